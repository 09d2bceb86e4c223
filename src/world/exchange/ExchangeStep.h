#pragma once

#include "core/utility/PositionHandler.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace Zorvik {

/// One timed part of a flight. By itself it is a wait, in which the object holds still.
class ExchangeStep {
public:
    virtual ~ExchangeStep() = default;

    void Begin(const SceneObject& object);
    /// Moves the object on by some seconds, if it still exists. True once the step is over.
    bool Advance(const Ref<SceneObject>& object, float seconds);
    /// The position at a progress of 0..1.
    virtual Vec3 Evaluate(float /*t*/) { return startPositionInternal; }

    Callback<> onStepComplete;
    float duration = 0;
    /// By default, where the object is when the step begins.
    std::optional<Vec3> startPosition;
    Vec3 startPositionInternal;
    float currentInterpolator = 0;
};

/// A step that travels, with a detour along the world's x and y axes that is widest half-way.
class AMovement : public ExchangeStep {
public:
    Vec3 Evaluate(float t) override;
    virtual Vec3 GetTargetPosition() = 0;

    Ease ease = Ease::Linear;
    Vec2 displacementRightUp;
    Ease displacementEase = Ease::Linear;
    float displacementOvershoot = 0;
};

/// Travels to a fixed point.
class Trajectory : public AMovement {
public:
    Vec3 GetTargetPosition() override { return finalPosition; }

    Vec3 finalPosition;
};

/// Travels to a transform that may be moving; if that is destroyed, to where it last was.
class TargetedMovement : public AMovement {
public:
    Vec3 GetTargetPosition() override { return target.Position(); }

    PositionHandler target;
};

/// A step while it is being configured by chained calls.
template <class Step>
struct StepSettings {
    StepSettings OnStepComplete(const Callback<>& callback) && {
        step.onStepComplete = callback;
        return std::move(*this);
    }
    StepSettings SetEase(Ease ease) && {
        step.ease = ease;
        return std::move(*this);
    }
    StepSettings SetDisplacementRightUp(Vec2 displacement, Ease ease = Ease::Linear, float overshoot = 1) && {
        step.displacementRightUp = displacement;
        step.displacementEase = ease;
        step.displacementOvershoot = overshoot;
        return std::move(*this);
    }

    Step step;
};

} // namespace Zorvik
