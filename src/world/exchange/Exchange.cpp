/*
 * Builds flights by chained calls and runs their steps in order. Each chained call moves the
 * flight out of a temporary and returns it, until Start hands it to the manager's list. From then
 * on Advance drives the current step and begins the next, and Land runs the same code in a loop to
 * finish at once.
 */
#include "world/exchange/Exchange.h"

#include "engine/base/Log.h"
#include "world/exchange/ObjectExchangeManager.h"

namespace Zorvik {

Exchange Exchange::OnComplete(const Callback<SceneObject&>& callback) && {
    onComplete = callback;
    return std::move(*this);
}

Exchange Exchange::DestroyOnArrival() && {
    m_destroysObject = true;
    return std::move(*this);
}

Exchange Exchange::PaysOnArrival() && {
    m_paysOnArrival = true;
    return std::move(*this);
}

void Exchange::Start() && {
    // With no object there is no flight, and the completion callback never comes.
    if (!objectExchanged)
        return;
    if (exchangeSteps.empty()) {
        Log::Error("Exchange of {}can't start because no step has been setup", objectExchanged->DebugName());
        return;
    }
    currentStepIndex = 0;
    // The first step begins now and not on the first Advance, so by default it starts from where
    // the object is at this call.
    exchangeSteps.front()->Begin(*objectExchanged);
    ObjectExchangeManager::Instance()->allExchangeList.push_back(std::make_shared<Exchange>(std::move(*this)));
}

bool Exchange::Advance(float seconds) {
    ExchangeStep& step = *exchangeSteps[currentStepIndex];
    // The step keeps time even when the object is gone. Its own callback still runs at its end,
    // but then the flight stops without onComplete.
    if (!step.Advance(objectExchanged, seconds))
        return true;
    step.onStepComplete();
    // Tested after the step's callback, because that callback may have destroyed the object.
    if (!objectExchanged)
        return false;
    // Time left over is not carried into the next step: if a step needs 0.01 s more and the frame
    // lasts 0.03 s, the other 0.02 s are dropped.
    if (++currentStepIndex < exchangeSteps.size()) {
        exchangeSteps[currentStepIndex]->Begin(*objectExchanged);
        return true;
    }
    if (m_destroysObject)
        objectExchanged->Destroy();
    onComplete(*objectExchanged);
    return false;
}

// Each pass ends one step, so a flight in the second of three steps takes two passes. Waits are
// cut short too, and every step callback still runs.
void Exchange::Land() {
    // A step's own duration takes it from any progress to its end.
    while (Advance(exchangeSteps[currentStepIndex]->duration)) {
    }
}

namespace {

constexpr Vec2 kHopDisplacement{0, 1};

template <class Step>
StepSettings<Step> MakeStep(float duration, const std::optional<Vec3>& startPosition) {
    StepSettings<Step> settings;
    settings.step.duration = duration;
    settings.step.startPosition = startPosition;
    return settings;
}

} // namespace

Exchange ZKExchange::Exchange(const Ref<SceneObject>& object) {
    // The class needs its namespace here, since plain Exchange would name this function.
    return Zorvik::Exchange(object);
}

StepSettings<ExchangeStep> ZKExchange::ExchangeStep(float duration) {
    return MakeStep<Zorvik::ExchangeStep>(duration, {});
}

StepSettings<Trajectory> ZKExchange::Trajectory(Vec3 finalPosition, float duration,
                                                const std::optional<Vec3>& startPosition) {
    auto settings = MakeStep<Zorvik::Trajectory>(duration, startPosition);
    settings.step.finalPosition = finalPosition;
    return settings;
}

StepSettings<TargetedMovement> ZKExchange::TargetedMovement(const Ref<Transform>& target, float duration,
                                                            const std::optional<Vec3>& startPosition) {
    auto settings = MakeStep<Zorvik::TargetedMovement>(duration, startPosition);
    settings.step.target = target;
    return settings;
}

Exchange ZKExchange::Hop(const Ref<SceneObject>& object, Vec3 finalPosition, float duration) {
    return Exchange(object).Step(Trajectory(finalPosition, duration).SetDisplacementRightUp(kHopDisplacement));
}

Exchange ZKExchange::Hop(const Ref<SceneObject>& object, const Ref<Transform>& target, float duration) {
    return Exchange(object).Step(TargetedMovement(target, duration).SetDisplacementRightUp(kHopDisplacement));
}

} // namespace Zorvik
