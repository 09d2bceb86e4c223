#pragma once

#include "world/exchange/ExchangeStep.h"

#include <memory>
#include <vector>

namespace Zorvik {

/// The flight of one object through a list of steps, on scaled time. Build it with ZKExchange:
///
///     ZKExchange::Hop(sheaf, hopper.Position()).OnComplete({this, &Mill::Receive}).Start();
///     ZKExchange::Exchange(bill).Step(ZKExchange::Trajectory(till, 0.5f).SetEase(Ease::InQuad)).Start();
class [[nodiscard]] Exchange {
public:
    explicit Exchange(const Ref<SceneObject>& object) : objectExchanged(object) {}

    template <class T>
    Exchange Step(StepSettings<T> settings) && {
        exchangeSteps.push_back(std::make_unique<T>(std::move(settings.step)));
        return std::move(*this);
    }
    /// Replaces any earlier callback. It is not called if the object, or the callback's owner, is destroyed first.
    Exchange OnComplete(const Callback<SceneObject&>& callback) &&;
    /// Destroys the object when it lands, even if whoever sent it is gone by then.
    Exchange DestroyOnArrival() &&;
    /// For a flight whose callback pays the player, which its source has already given up: it lands at once before
    /// a save and before a journey, so that the gain is never lost on the way.
    Exchange PaysOnArrival() &&;
    /// Hands the flight to the ObjectExchangeManager.
    void Start() &&;

    /// Moves on by some seconds. False once the flight is over.
    bool Advance(float seconds);
    /// Runs what is left of every step, and calls back as on arrival.
    void Land();
    bool paysOnArrival() const { return m_paysOnArrival; }

    Callback<SceneObject&> onComplete;
    Ref<SceneObject> objectExchanged;
    std::vector<std::unique_ptr<ExchangeStep>> exchangeSteps;
    size_t currentStepIndex = 0;

private:
    bool m_destroysObject = false;
    bool m_paysOnArrival = false;
};

/// Makes flights and their steps.
namespace ZKExchange {

inline constexpr float kHopDuration = 0.25f;

/// A flight with no steps yet.
Zorvik::Exchange Exchange(const Ref<SceneObject>& object);
/// A wait.
StepSettings<Zorvik::ExchangeStep> ExchangeStep(float duration);
StepSettings<Zorvik::Trajectory> Trajectory(Vec3 finalPosition, float duration,
                                            const std::optional<Vec3>& startPosition = {});
StepSettings<Zorvik::TargetedMovement> TargetedMovement(const Ref<Transform>& target, float duration,
                                                        const std::optional<Vec3>& startPosition = {});

/// The usual flight of goods: one linear step with a hop of one metre.
Zorvik::Exchange Hop(const Ref<SceneObject>& object, Vec3 finalPosition, float duration = kHopDuration);
/// The same, after a target that may be moving.
Zorvik::Exchange Hop(const Ref<SceneObject>& object, const Ref<Transform>& target, float duration = kHopDuration);

} // namespace ZKExchange
} // namespace Zorvik
