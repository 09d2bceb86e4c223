#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

class CanvasGroup;
class Image;
class Text;

/// A plain place to tap, for adverts: they are not part of the game's windows and do not use its buttons.
class TapArea : public Widget, public PressHandler {
public:
    void OnPointerClick(const PointerEvent&) override { onTapped(); }

    Event<> onTapped;
};

/// A full-screen advert. It counts down on real time and closes by itself, unless the player closes it first.
class AdvertCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the next of its posters.
    void Open(bool isRewarded);

    Event<> onClicked;
    /// Raised once, with whether the countdown ran to its end.
    Event<bool> onClosed;

private:
    void OnUpdate() override;
    void ShowCountdown();
    void Close(bool wasWatched);

    static inline Static<size_t> s_shownCount;

    float m_duration = 3;
    float m_fadeDuration = 0.15f;
    Ref<CanvasGroup> m_group;
    Ref<TapArea> m_posterArea;
    Ref<TapArea> m_closeButton;
    Ref<Text> m_countdownText;
    Ref<Image> m_countdownRing;
    Ref<SceneObject> m_rewardHint;
    std::vector<Ref<SceneObject>> m_posters;

    bool m_isOpen = false;
    float m_timeLeft = 0;
};

} // namespace Zorvik
