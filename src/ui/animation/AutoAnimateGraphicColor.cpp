/*
 * Blends the graphic between colours 0 and 1 on every update, and switches itself on and off with
 * the parent canvas as its two flags allow.
 */
#include "ui/animation/AutoAnimateGraphicColor.h"

#include "engine/Essentials.h"
#include "engine/ui/Graphic.h"
#include "ui/Links.h"

namespace Zorvik {

void AutoAnimateGraphicColor::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_graphic", m_graphic);
    fields("m_curve", m_curve);
    fields("m_colors", m_colors);
    fields("m_speed", m_speed);
    fields("m_activateWithCanvas", m_activateWithCanvas);
    fields("m_deactivateWithCanvas", m_deactivateWithCanvas);
}

void AutoAnimateGraphicColor::OnLink() {
    LinkSibling(*this, m_graphic);
}

void AutoAnimateGraphicColor::ApplyColorIndex(int index) {
    // An index outside m_colors throws. While the component is enabled, the next update overwrites
    // this colour.
    m_graphic->color = m_colors.at(index);
}

void AutoAnimateGraphicColor::StoreGraphicColor(int index) {
    m_colors.at(index) = m_graphic->color;
}

void AutoAnimateGraphicColor::OnUpdate() {
    // At the default speed of 2, a quarter of a second advances the curve by 0.5. Its ping-pong
    // wrap takes one second to go there and back.
    m_graphic->color = Lerp(m_colors.at(0), m_colors.at(1), m_curve.Evaluate(float(Time::RealNow() * m_speed)));
}

void AutoAnimateGraphicColor::OnCanvasParentEnabled() {
    if (m_activateWithCanvas)
        SetEnabled(true);
}

void AutoAnimateGraphicColor::OnCanvasParentDisabled() {
    if (m_deactivateWithCanvas)
        SetEnabled(false);
}

} // namespace Zorvik
