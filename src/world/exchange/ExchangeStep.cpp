/*
 * Times a step and places its object, clamping the progress so that a long frame cannot overshoot
 * the end.
 */
#include "world/exchange/ExchangeStep.h"

#include "engine/time/Progress.h"

namespace Zorvik {

void ExchangeStep::Begin(const SceneObject& object) {
    currentInterpolator = 0;
    startPositionInternal = startPosition.value_or(object.GetTransform().Position());
}

bool ExchangeStep::Advance(const Ref<SceneObject>& object, float seconds) {
    currentInterpolator = AdvanceProgress(currentInterpolator, seconds, duration);
    if (object)
        object->GetTransform().SetPosition(Evaluate(std::min(currentInterpolator, 1.0f)));
    return currentInterpolator >= 1;
}

Vec3 AMovement::Evaluate(float t) {
    const Vec3 onLine = glm::mix(startPositionInternal, GetTargetPosition(), Eased(ease, t));
    const float detour = Eased(displacementEase, t, displacementOvershoot);
    // The factor is 0 at both ends and 1 at a detour of 0.5. At 0.25 it is 4 * 0.25 * 0.75 = 0.75.
    return onLine + Vec3(displacementRightUp, 0) * (4 * detour * (1 - detour));
}

} // namespace Zorvik
