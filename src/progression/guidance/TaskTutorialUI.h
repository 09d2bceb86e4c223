#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "progression/guidance/OverlaySettings.h"

namespace Zorvik {

class Canvas;
class CanvasGroup;
class Image;
class Raycaster;
class Text;

/// The pointing hand. It sticks to its target, if it has one.
class HandHotSpot : public Widget {
public:
    Ref<RectTransform> target;

private:
    void OnLateUpdate() override;
};

/// One hole in the veil.
class Hole : public Widget {
public:
    void Init(const UIHolesParameters& holeParameters);

private:
    void OnLateUpdate() override;
    void SetDiameter(float diameter) const;

    UIHolesParameters parameters;
};

/// The overlay on which lessons and hints draw: a veil with holes, lifted controls, a hand and a line of text.
/// It moves on real time. Positions are anchored ones, in the overlay's units.
class TaskTutorialUI : public Component {
public:
    struct TaskTutorialUIParameters {
        void Describe(Fields& fields);

        float modalAlpha = 0.6f;
        float modalFadeDuration = 0.3f;
    };

    void Describe(Fields& fields) override;

    /// The fade is that of the whole overlay.
    void ShowModal(bool blockRaycast, std::optional<float> alpha, std::optional<float> duration);
    void HideModal();
    /// Lifts controls above the veil, where they can be seen and used.
    void HighlightContent(const std::vector<Ref<RectTransform>>& contentToHighlight);
    void CreateHighlightedHoles(const std::vector<UIHolesParameters>& holes);
    void ShowHotSpotFocus(Vec2 screenPos, const std::optional<HandFocusSettings>& overrideSettings);
    void ShowHotSpotFocus(const Ref<RectTransform>& target, const std::optional<HandFocusSettings>& overrideSettings);
    void ShowHandDrag(Vec2 fromScreenPos, Vec2 toScreenPos, const std::optional<HandDragSettings>& overrideSettings);
    void ShowBottomText(std::string_view text, const std::optional<BottomTextParameter>& overrideParameter);
    bool IsUsingHand() const { return m_handHotspot->GetObject().IsActive(); }
    /// Removes everything but the veil.
    void Clear();
    void OnBorderComputed(Vec2 size);

private:
    void Pulse(const HandFocusSettings& settings);
    void PlaceHand(Vec2 position, float alpha);

    Ref<Canvas> m_canvas;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Image> m_modal;
    Ref<Image> m_debugModal;
    Ref<HandHotSpot> m_handHotspot;
    Ref<CanvasGroup> m_handHotSpotGroup;
    Ref<Transform> m_holesContainer;
    Ref<Hole> m_holePrefab;
    Ref<Text> m_bottomText;
    TaskTutorialUIParameters m_preferences;

    std::vector<Ref<Raycaster>> raycasterList;
    std::vector<Ref<Canvas>> highlightedCanvasList;
    std::vector<Ref<Hole>> highlightHolesList;
    Tween m_dragSequence;
};

} // namespace Zorvik
