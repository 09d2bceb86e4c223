#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// What becomes of a collectible after its flight.
enum class OnDoneBehavior { Destroy, Hide, Reset };

/// Something that leaps up, tumbles and homes in on whoever collects it. Its curves run over 0..1.
class AnimatedCollectible : public Component {
public:
    void Describe(Fields& fields) override;

    /// Records the pose to return to; only the first call counts.
    void Init();
    /// Activates the object and flies it. If the target is destroyed, the flight ends where that last was.
    void GoToTransform(const Ref<Transform>& target, const Callback<>& onCollectDone = {});
    void SetOffset(Vec3 offset) { m_targetOffset = offset; }
    void OnCollectDone() const { m_onCollectDoneAction(); }
    /// Ends the flight with no callback, and applies `m_onDoneBehavior`.
    void Hide();
    /// Ends a flight at once as if it had arrived, callback and all. One that is not flying is left alone.
    void Land();
    bool IsFlying() const { return m_goToTfmRoutine.IsRunning(); }

protected:
    void OnStart() override { Init(); }

private:
    Routine Fly();

    OnDoneBehavior m_onDoneBehavior = OnDoneBehavior::Hide;
    Vec3 m_targetOffset;
    Curve m_followCurve;
    Curve m_scaleRatioCurve;
    Curve m_heightCurve;
    float m_heightCurveMult = 1;
    float m_heightRandomOffset = 1;
    Curve m_randomRotationCurve;
    Curve m_randomXZOffsetCurve;
    float m_xzMaxOffset = 3;
    float m_collectDuration = 3;
    Ref<Transform> m_targetTfm;
    Quat m_randomRot;
    RoutineHandle m_goToTfmRoutine;
    bool m_init = false;
    Vec3 m_initialPosition;
    Quat m_initialRotation;
    Vec3 m_initialScale{1};
    Callback<> m_onCollectDoneAction;
};

/// Flies a collectible to whatever enters its trigger, for trying out the curves.
class AnimatedCollectibleTester : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<AnimatedCollectible> m_animatedCollectible;
};

} // namespace Zorvik
