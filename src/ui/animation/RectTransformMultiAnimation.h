/*
 * Holds the curves and the tween handle for an animation whose whole pose follows from a single
 * progress value.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class Graphic;
class RectTransform;

/// Plays position, scale, rotation and alpha together, along curves over 0..1.
class RectTransformMultiAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayAnimation();
    void ResetAnim();

private:
    // Const covers the references, not what they point to, so this can still change the transform
    // and the graphic.
    void Show(float progress) const;

    Ref<RectTransform> m_rtm;
    Ref<Graphic> m_graphic;
    Curve m_xCurve;
    Curve m_yCurve;
    Curve m_xScaleCurve = Curve::Linear(0, 1, 1, 1);
    Curve m_yScaleCurve = Curve::Linear(0, 1, 1, 1);
    Curve m_alphaCurve = Curve::Linear(0, 1, 1, 1);
    Vec3 m_finalRot;
    float m_duration = 1;
    Tween m_tween;
};

} // namespace Zorvik
