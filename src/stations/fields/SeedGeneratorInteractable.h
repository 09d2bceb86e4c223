#pragma once

#include "core/economy/CurrencyModel.h"
#include "stations/common/ARingInteractable.h"

#include <optional>

namespace Zorvik {

/// Gives a free bag of seed to an actor who stands here with empty hands, and makes the next when the actor leaves.
class SeedGeneratorInteractable : public ARingInteractable {
public:
    void Describe(Fields& fields) override;

    /// The bag is ready when it has landed.
    void GenerateSeedBag();

    void OnActorZoneExit(Entity& entity) override;
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override;

private:
    void OnBagLanded(SceneObject& bag);

    /// Where the ready bag waits.
    Ref<Transform> m_sendTransform;
    std::optional<CurrencyInstance> m_currentSeedBag;
};

/// A bag of seed.
class SeedBagModel : public CurrencyModel {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> seedGrain;
};

} // namespace Zorvik
