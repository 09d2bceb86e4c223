#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class AutoAnimateGraphicColor;
class CurrencyDisplay;
class Image;
class ParticleSystem;
class RectTransformAnimation;

/// Floats over the incubator: the eggs in it against those that a chick takes, and what comes out.
class IncubatorBubble : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(CurrencyType requiredtype, int required, CurrencyType targetType);
    void UpdateValue(float value);
    void OnChickenCreated();
    void SetFull(bool isFulled);
    /// With no duration the animator takes its own; 0 is at once.
    void SetVisible(bool visible, std::optional<float> duration = {});

private:
    Ref<CurrencyDisplay> m_requiredCurrencyDisplay;
    std::vector<Ref<Image>> m_transformedOutline;
    std::vector<Ref<Image>> m_transformedIcon;
    Ref<RectTransformAnimation> m_transformedAnim;
    Ref<ParticleSystem> m_DonePS;
    /// Runs by itself.
    Ref<AutoAnimateGraphicColor> m_arrowBlink;
    Ref<ARectTransformVisibility> m_rtv;
    Ref<ARectTransformVisibility> m_maxedRtv;
    Ref<AutoAnimateGraphicColor> m_fullBlink;
};

} // namespace Zorvik
