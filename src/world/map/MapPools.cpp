/*
 * Two pools that hand out an idle object if they find one, and otherwise make a new one under
 * their own transform. A slot is idle when its own switch is off, a bill when it is inactive in
 * the hierarchy. The bill pool also answers two events of the saved game data: one lands the bills
 * in flight, the other asks whether there are any.
 */
#include "world/map/MapPools.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "world/exchange/AnimatedCollectible.h"

namespace Zorvik {

Ref<Transform> SlotTransformPool::GetTransformFromPool() {
    // By its own switch: a slot whose station is hidden still holds that station's goods.
    const auto idle = std::ranges::find_if(
        m_allTransforms, [](const Ref<Transform>& slot) { return slot && !slot->GetObject().IsActive(); });
    if (idle == m_allTransforms.end())
        return m_allTransforms.emplace_back(SceneObject::Create("Slot", GetTransform()).GetTransform());

    const Ref<Transform> slot = *idle;
    // Runs backwards, so that removing a child does not shift the indices still to come.
    for (int i = slot->ChildCount() - 1; i >= 0; --i)
        slot->Child(i).DestroyObject();
    slot->SetObjectActive(true);
    return slot;
}

void AnimatedBillsPool::Describe(Fields& fields) {
    fields.Required("m_animatedBillTemplate", m_animatedBillTemplate);
}

void AnimatedBillsPool::OnCreate() {
    GameDatas::onLandGainsInFlight.Add(this, &AnimatedBillsPool::LandBills);
    GameDatas::onFindGainsInFlight.Add(this, &AnimatedBillsPool::FindBillsInFlight);
}

void AnimatedBillsPool::LandBills() {
    // A copy: whoever is paid may send more bills flying.
    for (const Ref<AnimatedCollectible>& bill : std::vector(m_allCollectibles)) {
        // A destroyed bill stays in the list as an absent reference.
        if (bill)
            bill->Land();
    }
}

void AnimatedBillsPool::FindBillsInFlight(bool& isAnyInFlight) const {
    // Sets the flag but does not clear it, so a true answer from another listener survives.
    if (std::ranges::any_of(m_allCollectibles, [](const auto& bill) { return bill && bill->IsFlying(); }))
        isAnyInFlight = true;
}

Ref<AnimatedCollectible> AnimatedBillsPool::GetTransformFromPool() {
    for (const Ref<AnimatedCollectible>& bill : m_allCollectibles) {
        if (bill && !bill->GetObject().IsActiveInHierarchy()) {
            bill->SetObjectActive(true);
            return bill;
        }
    }
    const Ref<AnimatedCollectible> bill = Instantiate(m_animatedBillTemplate, Vec3(), Quat(), GetTransform());
    bill->SetObjectActive(false);
    m_allCollectibles.push_back(bill);
    return bill;
}

} // namespace Zorvik
