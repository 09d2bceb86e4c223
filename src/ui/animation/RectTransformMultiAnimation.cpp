/*
 * Runs one tween from 0 to 1 and hands its progress to `Show`, which sets position, scale,
 * rotation and alpha together; a reset shows progress 0.
 */
#include "ui/animation/RectTransformMultiAnimation.h"

#include "engine/Essentials.h"
#include "engine/ui/Graphic.h"

namespace Zorvik {

void RectTransformMultiAnimation::Describe(Fields& fields) {
    fields.Required("m_rtm", m_rtm);
    fields.Required("m_graphic", m_graphic);
    fields("m_xCurve", m_xCurve);
    fields("m_yCurve", m_yCurve);
    fields("m_xScaleCurve", m_xScaleCurve);
    fields("m_yScaleCurve", m_yScaleCurve);
    fields("m_alphaCurve", m_alphaCurve);
    fields("m_finalRot", m_finalRot);
    fields("m_duration", m_duration);
}

void RectTransformMultiAnimation::PlayAnimation() {
    m_tween = Tween::Value(this, 0.0f, 1.0f, m_duration, [this](float progress) { Show(progress); });
}

void RectTransformMultiAnimation::ResetAnim() {
    // Killed first, or a running tween would overwrite the reset pose with its next step.
    m_tween.Kill();
    Show(0);
}

void RectTransformMultiAnimation::Show(float progress) const {
    m_rtm->SetAnchoredPosition({m_xCurve.Evaluate(progress), m_yCurve.Evaluate(progress)});
    m_rtm->SetLocalScale({m_xScaleCurve.Evaluate(progress), m_yScaleCurve.Evaluate(progress), 1});
    // Rotation has no curve and grows evenly: with a final angle of 90, half the progress gives
    // 45.
    m_rtm->SetEuler(m_finalRot * Clamp01(progress));
    m_graphic->color.a = m_alphaCurve.Evaluate(progress);
}

} // namespace Zorvik
