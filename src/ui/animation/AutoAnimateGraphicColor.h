#pragma once

#include "engine/base/Curve.h"
#include "ui/windows/UICanvasParent.h"

namespace Zorvik {

class Graphic;

/// Blinks a graphic between two colours along a curve, on real time, while it is enabled.
class AutoAnimateGraphicColor : public UIElementBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Lasts only while the component is disabled.
    void ApplyColorIndex(int index);
    void SetDefaultColor(Color color) { m_colors.at(0) = color; }
    void SetBlinkColor(Color color) { m_colors.at(1) = color; }
    void StoreGraphicColor(int index);

protected:
    void OnLink() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnUpdate() override;
    void OnCanvasParentEnabled() override;
    void OnCanvasParentDisabled() override;

private:
    Ref<Graphic> m_graphic;
    Curve m_curve{{{0, 0}, {1, 1}}, Curve::Wrap::PingPong};
    std::vector<Color> m_colors{kWhite, kWhite};
    float m_speed = 2;
    bool m_activateWithCanvas = true;
    bool m_deactivateWithCanvas = true;
};

} // namespace Zorvik
