#pragma once

#include "core/economy/CurrencyType.h"
#include "world/interaction/AInteractable.h"
#include "world/visuals/Tool.h"

namespace Zorvik {

class MissionTarget;
class NatureDestroyable;
class WorldMessageDisplay;

/// Has an actor who stands still beside a tree or a rock swing a tool at it, and hands over what comes off.
class NatureInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    void OnActorInteractStart(InteractData& data) override;
    void OnActorInteractEnd(InteractData& data) override { StopWork(*data.entity); }
    void OnActorZoneExit(Entity& entity) override { StopWork(entity); }
    /// The work hangs on the swing's clip event, not on the zone.
    void Interact(InteractData&) override {}
    bool InteractPredicate(Entity& entity) override;
    bool EntityInteractPrediction(Entity& entity) override;

    /// A swing of that actor has landed.
    void BreakNatureDestroyable(Entity& actor);
    /// Missions point here only while the tools can do damage.
    void UpdateMissionTargetAvailability(uint64_t toolLevel);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void StopWork(Entity& entity);
    void DropItem(Entity& actor);

    Ref<NatureDestroyable> m_natureDestroyable;
    CurrencyType m_currencyTypeToGive = CurrencyType::Unknown;
    Tool::Type m_toolTypeToUse = Tool::Type::None;
    float m_radiusToDropCurrency = 0;
    /// Seconds that an item lies on the ground.
    float m_stepTime = 0;
    float m_yOffset = 0;
    /// Says that the tools are too weak.
    Ref<WorldMessageDisplay> m_worldMessageDisplay;
    /// Each part that comes off drops a third of this.
    int m_totalAmountOfCurrenyToDrop = 12;
    Ref<MissionTarget> m_missionTarget;
};

/// Marks a rock.
class RockInteractable : public Component {};

} // namespace Zorvik
