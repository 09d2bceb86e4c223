#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class Canvas;
class CanvasParticles;
class ParticleSystem;
class RectTransform;
class RoundedImage;
class SoundInfo;
class Text;
class ZorvikButton;

/// A building site: its dust and scaffold, the bubble with the countdown, and the marker that invites the player to
/// finish the work.
class RenovationInteractableVisual : public Component {
public:
    void Describe(Fields& fields) override;
    /// The marker on which the player finishes the work.
    const Ref<SceneObject>& GroundVisual() const { return m_groundVisualContainer; }

    void Show(std::string_view displayName, const Transform& target);
    void OnTimeChanged(float seconds, float initialTimer);
    /// The time has run out.
    void OnInit();
    void Hide();
    void StartHammerSequence();
    void OnClickSkipBtn();

    Ref<Canvas> canvas;
    Ref<Transform> bubbleTransform;
    Ref<Text> titleText;
    Ref<Text> renovationTimeText;
    Ref<RoundedImage> renovationFill;
    Ref<RectTransform> upIconContainer;
    Ref<RectTransform> hammerIconContainer;
    /// A video was watched to its end.
    Event<> onSkip;

protected:
    void OnCreate() override;

private:
    void PutAwayBubble();

    TweenSequence m_hammerSeq;
    Ref<SceneObject> m_groundVisualContainer;
    float m_groundVisualSize = 0.83f;
    /// Whatever stands under it comes and goes with it.
    Ref<ParticleSystem> m_renovationFX;
    /// Once a second, and when the time has run out.
    Ref<SoundInfo> m_hammerSound;
    Ref<SoundInfo> m_readySound;
    Ref<ZorvikButton> m_skipBtn;
    Ref<CanvasParticles> m_skipParticles;
    /// What the texts say, so that they are written once a second.
    float m_shownSeconds = -1;
};

} // namespace Zorvik
