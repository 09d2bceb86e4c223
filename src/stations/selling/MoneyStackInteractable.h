#pragma once

#include "core/tasks/TaskableAction.h"
#include "world/interaction/AInteractable.h"

namespace Zorvik {

class MissionTarget;
class Sprite;

/// A pile of bills, each worth one of the world's money, which an actor collects all at once.
class MoneyStackInteractable : public AInteractable {
public:
    /// Where it makes the target that missions send the player to, from its own place.
    Vec3 MissionTargetOffset() const { return m_missionTargetOffset; }
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Lays one bill. Beyond what the grid holds, bills are only counted.
    void AddObject();
    /// The money is credited as the bills reach the actor; that of the unseen bills at once.
    void CollectStack(Entity& entity);
    bool IsVisuallyFull() const { return m_billCount() >= m_totalAmountVisuallyPossible(); }
    /// Replaces the bills with that many, laid at once along the world's axes: for judging a pile's spacing.
    void CreateObjects(int amount);
    /// What a collection would bring.
    int Worth() const { return m_billCount() + m_overCreatedBillsAmount; }
    /// Bills are on their way to it from a sale: its target stays on while it is empty, to show where they will land.
    void SetBillsComing(bool areComing);

    void Interact(InteractData& data) override { CollectStack(*data.entity); }
    bool InteractPredicate(Entity&) override { return true; }
    bool EntityInteractPrediction(Entity&) override { return true; }

    /// Raised after each collection that took bills.
    TaskableAction onCollect;
    /// Columns to the right, layers upward, rows forward.
    int width = 5;
    int height = 10;
    int depth = 5;
    float spacingX = 1;
    float spacingY = 1;
    float spacingZ = 1;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int m_billCount() const { return int(m_billStack.size()); }
    int m_totalAmountVisuallyPossible() const { return width * height * depth; }
    /// Puts a bill in the next cell of a grid that is turned that way.
    Transform& LayBill(Quat rotation);
    void ClearBills(float duration);
    /// Marks the ground for a plate's price and name to keep off while bills lie there, and only then.
    void MarkLot() const;
    void FlyBill(Entity& entity, int worth);
    void RecordCollected() const;
    /// On while bills lie here or are coming.
    void ShowTarget();

    Ref<Transform> m_billsContainer;
    /// Where the bills lie, as a price or a name on the ground sees it.
    Ref<SceneObject> m_lot;
    Ref<SceneObject> m_billTemplate;
    /// Whether it stays away in later runs, once collected.
    bool m_isOneTimeUse = false;
    /// Its name in the save.
    std::string m_key;
    int m_amountToSpawnOnStart = 0;
    /// From this many bills on, only this many fly, and the first brings all the money.
    int m_amountTresholdBeforeLimit = 30;
    /// Layer by layer, row by row.
    std::vector<Ref<SceneObject>> m_billStack;
    Vec3 m_missionTargetOffset;
    /// For a designer's own use: the pile shows no icon, and lays only the bills that it is given.
    Ref<Sprite> m_dollarIcone;
    int m_debugAmountToAdd = 1;
    Ref<MissionTarget> m_missionTarget;
    int m_overCreatedBillsAmount = 0;
    bool m_areBillsComing = false;
};

} // namespace Zorvik
