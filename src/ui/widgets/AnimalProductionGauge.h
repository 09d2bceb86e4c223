#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class MoveFadeRTV;
class RectTransform;
class Text;

/// The bar over an animal in a paddock. It starts hidden.
class AnimalProductionGauge : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowGauge(bool visible);
    /// 0 or less leaves the bar as it is.
    void SetGaugeFillAmount(float fillAmount);
    void UpdateProductionCounter(std::string_view text);
    void PlayGaugeProducingAnimation(bool play);

protected:
    void OnCreate() override;

private:
    Ref<MoveFadeRTV> m_moveFadeRTV;
    Ref<Text> m_productionCounterText;
    Ref<RectTransform> m_gaugeImageTRS;
    Ref<RectTransform> m_stripedImageTRS;
};

} // namespace Zorvik
