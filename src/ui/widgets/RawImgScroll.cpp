/*
 * Scrolls a picture by moving its UV offset on every update. With neither cycle flag set, the
 * offset follows the real clock; otherwise Cycle sweeps to an end value, pauses and jumps back.
 * Canvas events can switch the component itself on and off.
 */
#include "ui/widgets/RawImgScroll.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "ui/Links.h"

namespace Zorvik {

void RawImgScroll::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("_img", _img);
    fields("scroolSpeedX", scroolSpeedX);
    fields("scroolSpeedY", scroolSpeedY);
    fields("startOffsetX", startOffsetX);
    fields("startOffsetY", startOffsetY);
    fields("m_useXCycleDelay", m_useXCycleDelay);
    fields("m_useYCycleDelay", m_useYCycleDelay);
    fields("m_interCycleDelay", m_interCycleDelay);
    fields("m_endCycleValue", m_endCycleValue);
    fields("m_activeOnEnable", m_activeOnEnable);
    fields("m_desactiveOnDisable", m_desactiveOnDisable);
}

void RawImgScroll::OnLink() {
    LinkSibling(*this, _img);
}

void RawImgScroll::OnCanvasParentEnabled() {
    if (m_activeOnEnable)
        SetEnabled(true);
}

void RawImgScroll::OnCanvasParentDisabled() {
    if (m_desactiveOnDisable)
        SetEnabled(false);
}

void RawImgScroll::OnUpdate() {
    // If both flags are set, the x axis alone decides when a sweep ends.
    if (m_useXCycleDelay || m_useYCycleDelay)
        Cycle(m_useXCycleDelay ? 0 : 1);
    else
        _img->uvOffset = Vec2(startOffsetX, startOffsetY) + Vec2(scroolSpeedX, scroolSpeedY) * float(Time::RealNow());
}

void RawImgScroll::Cycle(int axis) {
    const Vec2 speed(scroolSpeedX, scroolSpeedY);
    Vec2& offset = _img->uvOffset;
    // The product is positive while the end lies ahead in the direction of travel. With end 0.5
    // and speed 2, offset 0.4 gives 0.2 and moves on; 0.6 gives -0.2 and pauses.
    const bool isHeadingForEnd = (m_endCycleValue - offset[axis]) * speed[axis] > 0;
    if (isHeadingForEnd) {
        offset += speed * Time::RealDelta();
        return;
    }
    m_t += Time::RealDelta();
    if (m_t <= m_interCycleDelay)
        return;
    // Keeping the remainder carries the overshoot into the next pause.
    m_t -= m_interCycleDelay;
    // One whole picture back looks the same on a repeating texture, so 0.6 becomes -0.4 without a
    // visible jump.
    offset[axis] += speed[axis] > 0 ? -1 : 1;
}

} // namespace Zorvik
