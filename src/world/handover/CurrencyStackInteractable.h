#pragma once

#include "core/tasks/TaskableAction.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

class CurrencySlotManager;
struct CurrencyInstance;
class MissionTarget;

/// A pile that lies in the world, and that the player picks up all at once.
class CurrencyStackInteractable : public AInteractable {
public:
    /// Where it makes the target that missions send the player to, from its own place.
    Vec3 MissionTargetOffset() const { return m_missionTargetOffset; }
    void Describe(Fields& fields) override;

    void CollectStack(Entity& entity);
    /// Credits the player with the worth of one item, unless it is carried on the stack.
    void AddCurrency(CurrencyType type) const;

    void Interact(InteractData& data) override { CollectStack(*data.entity); }
    bool InteractPredicate(Entity&) override { return true; }
    bool EntityInteractPrediction(Entity&) override { return true; }

    TaskableAction onCollect;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Whether its goods ride on the player's stack.
    bool IsCarried() const;
    void CarryAway(Entity& player, const CurrencyInstance& item) const;

    Ref<CurrencySlotManager> m_currencySlotManager;
    CurrencyType m_currencyType = CurrencyType::Unknown;
    int m_amountWanted = 1;
    int m_valuePerCurrency = 1;
    /// Whether it stays away in later runs, once collected.
    bool m_isOneTimeUse = true;
    /// Its name in the save.
    std::string m_key;
    Vec3 m_missionTargetOffset;
    Ref<MissionTarget> m_missionTarget;
};

} // namespace Zorvik
