/*
 * Runs a pile of currency that goes to the player when collected. OnStart fills the slots and
 * CollectStack empties them. A stackable currency is put on the player's stack, while any other
 * flies over as a mere model and its value is paid by AddCurrency, which listens to the slot
 * manager. Collected piles are remembered by key.
 */
#include "world/handover/CurrencyStackInteractable.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "world/entities/Inventories.h"
#include "world/exchange/Exchange.h"
#include "world/interaction/InteractionZone.h"
#include "world/map/Map.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

constexpr float kFlightDuration = 0.33f;

} // namespace

void CurrencyStackInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_currencySlotManager", m_currencySlotManager);
    fields.Required("m_currencyType", m_currencyType);
    fields("m_amountWanted", m_amountWanted);
    fields("m_valuePerCurrency", m_valuePerCurrency);
    fields("m_isOneTimeUse", m_isOneTimeUse);
    fields.Required("m_key", m_key);
    fields("m_missionTargetOffset", m_missionTargetOffset);
}

void CurrencyStackInteractable::OnCreate() {
    m_missionTarget = MissionTarget::CreateInactive("Mission Target", GetTransform(), m_missionTargetOffset,
                                                    VerbType::Get, CurrencyContext(m_currencyType));
    m_missionTarget->SetObjectActive(true);
    // CollectStack pays nothing into the inventory itself; that is left to this listener.
    m_currencySlotManager->onCurrencyTakeFromSlot.Add(this, &CurrencyStackInteractable::AddCurrency);
}

void CurrencyStackInteractable::OnStart() {
    // The key is stored for every collected pile, but only a one-time pile looks it up. It must
    // leave before it registers with the zone and fills its slots.
    if (m_isOneTimeUse && Contains(GameDatas::current().currencyStackOneTimeUse, m_key)) {
        DestroyObject();
        return;
    }
    m_interactionZone->Init(*this);
    m_currencySlotManager->UpdateTotalAmountOfSlots(m_amountWanted);
    for (int i = 0; i < m_amountWanted; ++i)
        m_currencySlotManager->FillEmptySlot(SpawnItem(m_currencyType, GetTransform().Position()), true);
}

void CurrencyStackInteractable::CollectStack(Entity&) {
    // The goods go to the map's player, whichever entity set off the interaction.
    Entity& player = *Map::Current()->playerEntity;
    // Ends when the slots have no more to give. On an empty pile the body never runs, yet
    // onCollect is still invoked.
    while (const std::optional<CurrencyInstance> item = m_currencySlotManager->TakeFromSlot(m_currencyType)) {
        // The hop aims at where the player stands now and does not follow. It has no callback,
        // since the payment does not depend on its arrival.
        if (IsCarried())
            CarryAway(player, *item);
        else
            ZKExchange::Hop(item->currencyModel->GetObject(), player.GetTransform().Position(), kFlightDuration)
                .DestroyOnArrival()
                .Start();
    }
    onCollect.Invoke();
    // Once is enough: the player may walk over the empty pile again and again.
    std::vector<std::string>& collected = GameDatas::current().currencyStackOneTimeUse;
    if (!Contains(collected, m_key))
        collected.push_back(m_key);
    m_missionTarget->SetObjectActive(false);
}

void CurrencyStackInteractable::AddCurrency(CurrencyType type) const {
    // Paid per item taken: 4 items worth 5 each add 20. Carried goods are left out here because
    // CarryAway delivers them.
    if (!IsCarried())
        Map::Current()->playerEntity->inventory()->AddCurrency(type, m_valuePerCurrency);
}

bool CurrencyStackInteractable::IsCarried() const {
    return Currency::Of(m_currencyType).isStackable;
}

// Goods that are carried count with an item on the back, one for each unit, or no station could take them.
void CurrencyStackInteractable::CarryAway(Entity& player, const CurrencyInstance& item) const {
    StackEM& stack = *player.Stack();
    // Read before the stack receives the item, which may move the model. The extra units then
    // appear where it lay.
    const Vec3 position = item.currencyModel->GetTransform().Position();
    stack.Receive(item);
    // Counting starts at 1 because the item itself is the first unit: a value of 3 spawns two
    // more.
    for (int unit = 1; unit < m_valuePerCurrency; ++unit)
        stack.Receive(SpawnItem(m_currencyType, position));
}

} // namespace Zorvik
