/*
 * Turns a model by pointer drags, but only between a press and its release, and tells listeners of
 * both.
 */
#include "ui/widgets/RotateModelOnTouchUI.h"

#include "engine/Essentials.h"

namespace Zorvik {

void RotateModelOnTouchUI::Describe(Fields& fields) {
    fields("targetTfm", targetTfm);
    fields("xInputRotSpeed", xInputRotSpeed);
    fields("yInputRotSpeed", yInputRotSpeed);
}

void RotateModelOnTouchUI::OnDrag(const PointerEvent& event) {
    if (!m_isTouched || !targetTfm)
        return;
    const Vec2 push = event.delta * Time::RealDelta();
    // Multiplying on the right turns the model about its own axes. At the default speed, 10 pixels
    // across in a 0.02 s frame give -10 * 0.2 = -2 degrees about y.
    targetTfm->SetLocalRotation(targetTfm->LocalRotation() * FromEuler(xInputRotSpeed * push.x) *
                                FromEuler(yInputRotSpeed * push.y));
}

void RotateModelOnTouchUI::SetTouched(bool isTouched) {
    m_isTouched = isTouched;
    onTouchStatusChanged(isTouched);
}

} // namespace Zorvik
