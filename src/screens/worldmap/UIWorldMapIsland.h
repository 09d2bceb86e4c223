#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class CanvasParticles;
class Graphic;
class HoldArea;
class Image;
class MapConfig;
class MultiCurrencyDisplay;
class ParticleSystem;
class RectTransform;
class RectTransformAnimation;
class RectTransformMultiAnimation;
class Sprite;
class Text;
class UnlockableSavedInfos;
class ZorvikButton;

/// One world on the map: out of reach, for sale by holding a finger on it, or open to travel, with its completion.
class UIWorldMapIsland : public Component {
public:
    void Describe(Fields& fields) override;

    const MapConfig& Config() const;
    /// The panel makes the record.
    UnlockableSavedInfos& SavedInfo() const;
    /// The costs as the picture shows them: they fall as the icons land, later than the record's.
    CurrencyTable& LocalCurrentCosts();
    Ref<ZorvikButton> TravelButton() const { return m_btn; }

    void UpdateStatus(bool highlighted, bool instant);
    /// The hand points at the travel button once that is out, and at the island until then.
    void PlayHandTween(bool play);
    /// Springs the padlock open.
    void PlaySetToLockedAnimation();
    /// Whether the gauge lags behind the save.
    bool HasCompletionToUpdate();
    void AnimateHCompletion(bool animate);

    /// False while nothing on the map may be tapped.
    static inline StaticEvent<bool> onCanClick;
    /// True when a hold begins to pay, false when any hold ends.
    static inline StaticEvent<bool> onFill;

private:
    void OnCreate() override;
    /// Where the hand points now; it glides there unless `instant`.
    void PlaceHand(bool instant);
    void Travel();
    void RefreshCosts();

    void OnPressed(bool isPressed);
    Routine Hold();
    void Squeeze(float scale);
    /// Those that are still owed, and of which the player has some.
    std::vector<CurrencyType> PayableCurrencies() const;
    void Pay(uint64_t totalAtStart);
    void OnIconArrived(CurrencyType type, uint64_t amount);
    Routine RunFillEffect();

    /// Nothing for a world that is not playable or has no counter yet.
    std::optional<float> Completion() const;
    float GaugeShare() const;
    void SetGaugeShare(float share);
    void PaintGauge();
    void OnGaugeFilled();

    int m_index = 0;
    float m_startFillDelay = 0.2f;
    float m_spawnCoinFrq = 0.05f;
    float m_percentageOfCurrencyToTake = 10;
    float m_fillPSMinDuration = 1;
    float m_horizontalgaugeCompletionDuration = 0.5f;
    /// x is the scale while pressed.
    Vec2 m_minMaxClickScale;
    Ref<ARectTransformVisibility> m_neededCurrencyBubbleRtv;
    Ref<MultiCurrencyDisplay> m_neededCurrencyDisplay;
    Ref<ARectTransformVisibility> m_lockPadRtv;
    Ref<RectTransformMultiAnimation> m_lockPadAnim;
    Ref<Image> m_lockPadImg;
    std::vector<Ref<Sprite>> m_lockPadSpriteClosedOpen;
    Ref<RectTransform> m_anchorMinYMaskRectTfm;
    Ref<ParticleSystem> m_unlockPS;
    Ref<ParticleSystem> m_fillPS;
    Ref<ParticleSystem> m_horizontalGaugeCompletedPS;
    Ref<Transform> m_fillFXParent;
    Ref<RectTransformAnimation> m_bounceRtmAnim;
    Ref<RectTransformAnimation> m_completionBubbleRectAnim;
    Ref<ARectTransformVisibility> m_completionBubbleFadeRtv;
    Ref<ARectTransformVisibility> m_completionBubbleScaleRtv;
    Ref<RectTransform> m_completionAnchorMaxXRtm;
    /// Not full, then full.
    std::vector<Color> m_gaugeColorArray;
    std::vector<Color> m_gaugeInnerColorArray;
    Ref<Graphic> m_gaugeGraphic;
    Ref<Graphic> m_gaugeInnerGraphic;
    Ref<Text> m_completionText;
    Ref<ZorvikButton> m_btn;
    Ref<ARectTransformVisibility> m_glowRtv;
    Ref<ARectTransformVisibility> m_isleScaleRtv;
    Ref<ARectTransformVisibility> m_resourceBubbleRtv;
    Ref<HoldArea> m_holdArea;
    Ref<Transform> m_handImageTRS;
    /// Anchored positions of the fingertip: beside the travel button, and on the island while it has none.
    Vec2 m_handAtTravel;
    Vec2 m_handAtIsle;
    Ref<CanvasParticles> m_flyDirectPI;
    Ref<RectTransform> m_clickScaleRtm;

    CurrencyTable m_localCurrentCosts;
    bool m_isPressed = false;
    bool m_hasPlayedUnlock = false;
    float m_fillTimeLeft = 0;
    RoutineHandle m_hold;
    RoutineHandle m_fillEffect;
    Tween m_gaugeTween;
    Tween m_pressTween;
    std::optional<Vec2> m_handAim;
    Tween m_handMove;
};

} // namespace Zorvik
