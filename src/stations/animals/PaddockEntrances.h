#pragma once

#include "world/interaction/AInteractable.h"

namespace Zorvik {

class CowPaddockManager;
class CurrencyModel;
class PaddockManager;

enum class RoamingAnimalType { CHICKEN, DUCK };

/// Tosses the birds that an actor carries over the fence, one each cycle.
class DropRoamingAnimalInPaddockInteractable final : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override { return EntityInteractPrediction(entity); }
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override;

private:
    /// Puts a live bird of the same plumage in place of the carried one.
    void Land(const Ref<CurrencyModel>& carried, Vec3 position) const;

    Ref<PaddockManager> m_paddockManager;
    Ref<Entity> m_inPaddockAnimal;
    RoamingAnimalType m_roamingAnimalType = RoamingAnimalType::CHICKEN;
    CurrencyType m_roamingAnimalTypeCurrency = CurrencyType::Unknown;
};

/// Takes the cow off an actor's leash and sends it through the gate.
class AddCowToPaddockInteractable final : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override { return EntityInteractPrediction(entity); }
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

private:
    Ref<CowPaddockManager> m_cowPaddockManager;
};

} // namespace Zorvik
