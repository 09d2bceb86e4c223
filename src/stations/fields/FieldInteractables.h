#pragma once

#include "stations/common/ARingInteractable.h"
#include "stations/fields/PlantingPatch.h"

namespace Zorvik {

class FieldsManager;
class SoundInfo;

/// Takes the bag of seed that an actor holds, and plants every dry patch of its set of fields.
class FieldInteractable : public ARingInteractable {
public:
    void Describe(Fields& fields) override;

    const Ref<FieldsManager>& fieldManager() const { return m_fieldManager; }
    PlantingPatch::PlantingState GetFieldState() const;

    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override { Release(*data.entity); }
    void OnActorZoneExit(Entity& entity) override { Release(entity); }
    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override { return EntityInteractPrediction(entity); }
    bool EntityInteractPrediction(Entity& entity) override;

protected:
    void OnStart() override { Init(); }

private:
    /// Zones that overlap share the actor's ring, so the last to let go hides it.
    void Release(Entity& entity);

    Ref<FieldsManager> m_fieldManager;
};

/// Cuts the ripe plant of one patch, onto the stack of whoever walks over it.
class PlantCutInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void Interact(InteractData& data) override;
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

    CurrencyType currencyType = CurrencyType::Unknown;

protected:
    void OnStart() override { Init(); }

private:
    Ref<PlantingPatch> m_plant;
    Ref<SoundInfo> m_cutSound;
};

} // namespace Zorvik
