/*
 * Lays bills into a grid, counts those that no longer fit, and hands the pile's worth to the
 * entity that collects it. AddObject goes through LayBill until the grid is full, then only raises
 * m_overCreatedBillsAmount. CollectStack empties the grid first and pays afterwards through
 * FlyBill, bill by bill or in one lump. MarkLot follows each change of m_billStack, while
 * ShowTarget also heeds bills still on their way.
 */
#include "stations/selling/MoneyStackInteractable.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Sprite.h"
#include "world/entities/Inventories.h"
#include "world/exchange/AnimatedCollectible.h"
#include "world/interaction/InteractionZone.h"
#include "world/map/Map.h"
#include "world/map/MapPools.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr float kGrowDuration = 0.3f;
/// For the whole pile, top first.
constexpr float kVanishDuration = 0.5f;

} // namespace

void MoneyStackInteractable::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_billsContainer", m_billsContainer);
    fields.Required("m_billTemplate", m_billTemplate);
    fields("m_lot", m_lot);
    fields("m_isOneTimeUse", m_isOneTimeUse);
    fields("m_key", m_key);
    fields("m_amountToSpawnOnStart", m_amountToSpawnOnStart);
    fields("m_amountTresholdBeforeLimit", m_amountTresholdBeforeLimit);
    fields("width", width);
    fields("height", height);
    fields("depth", depth);
    fields("spacingX", spacingX);
    fields("spacingY", spacingY);
    fields("spacingZ", spacingZ);
    fields("m_missionTargetOffset", m_missionTargetOffset);
    fields("m_dollarIcone", m_dollarIcone);
    fields("m_debugAmountToAdd", m_debugAmountToAdd);
}

void MoneyStackInteractable::Check(ContentCheck& check) {
    AInteractable::Check(check);
    if (m_isOneTimeUse && m_key.empty())
        check.Error("a one-time pile needs a key");
    // LayBill divides by width and depth, and a threshold below 1 would make CollectStack clear
    // the pile without flying, and so crediting, a single bill.
    if (std::min({width, height, depth, m_amountTresholdBeforeLimit}) < 1)
        check.Error("a pile needs room for a bill, and at least one bill must fly");
}

void MoneyStackInteractable::OnCreate() {
    m_missionTarget = MissionTarget::CreateInactive("Mission Target", GetTransform(), m_missionTargetOffset,
                                                    VerbType::Get, CurrencyContext(CurrencyType::AnyMoney));
}

void MoneyStackInteractable::OnStart() {
    // Returns before the zone is set up and bills are laid, so a pile collected in an earlier run
    // takes no part in this one.
    if (m_isOneTimeUse && Contains(GameDatas::current().currencyStackOneTimeUse, m_key)) {
        DestroyObject();
        return;
    }
    m_interactionZone->Init(*this);
    for (int i = 0; i < m_amountToSpawnOnStart; ++i)
        AddObject();
    // Needed for an empty start: with no bill laid, LayBill has not set the mark.
    MarkLot();
}

void MoneyStackInteractable::AddObject() {
    if (IsVisuallyFull()) {
        ++m_overCreatedBillsAmount;
        return;
    }
    Transform& bill = LayBill(GetTransform().Rotation());
    Tween::Scale(bill, bill.LocalScale(), kGrowDuration).From(Vec3(0)).SetEase(Ease::OutBack);
    ShowTarget();
}

void MoneyStackInteractable::SetBillsComing(bool areComing) {
    m_areBillsComing = areComing;
    ShowTarget();
}

void MoneyStackInteractable::ShowTarget() {
    const bool isOn = m_billCount() > 0 || m_areBillsComing;
    if (isOn)
        m_missionTarget->SetObjectActive(true);
    if (m_missionTarget->IsEnabled() != isOn)
        m_missionTarget->SetEnabled(isOn);
}

Transform& MoneyStackInteractable::LayBill(Quat rotation) {
    const int index = m_billCount();
    // Fills x first, then z, then y. With width 5 and depth 5, index 37 gives x = 37 % 5 = 2, y =
    // 37 / 25 = 1 and z = 37 / 5 % 5 = 2.
    const Vec3 cell(index % width, index / (width * depth), index / width % depth);
    const Vec3 position = GetTransform().Position() + rotation * (cell * Vec3(spacingX, spacingY, spacingZ));
    Transform& bill =
        m_billStack.emplace_back(Instantiate(m_billTemplate, position, rotation, m_billsContainer))->GetTransform();
    MarkLot();
    return bill;
}

void MoneyStackInteractable::CreateObjects(int amount) {
    ClearBills(0);
    for (int i = 0; i < amount; ++i)
        LayBill({});
}

void MoneyStackInteractable::ClearBills(float duration) {
    const int count = m_billCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& bill = *m_billStack[count - 1 - i];
        // The bill may still be growing in when it is taken.
        Tween::KillAll(bill.GetTransform());
        // Of 10 bills over 0.5 seconds, the top one goes at once and the lowest after 0.45. An
        // empty pile does not reach the division.
        bill.Destroy(float(i) * duration / float(count));
    }
    // The pile counts as empty at once, though its bills are still vanishing, so new ones start
    // again at the first cell.
    m_billStack.clear();
    MarkLot();
}

void MoneyStackInteractable::MarkLot() const {
    if (m_lot)
        m_lot->SetActive(!m_billStack.empty());
}

void MoneyStackInteractable::CollectStack(Entity& entity) {
    const int count = m_billCount();
    if (count == 0)
        return;
    ClearBills(kVanishDuration);

    // With a threshold of 30, a pile of 12 flies 12 bills worth 1 each; one of 100 flies 30, the
    // first worth 100 and the rest 0.
    const bool paysInOneGo = count >= m_amountTresholdBeforeLimit;
    for (int i = 0; i < std::min(count, m_amountTresholdBeforeLimit); ++i) {
        const int lumpSum = i == 0 ? count : 0;
        FlyBill(entity, paysInOneGo ? lumpSum : 1);
    }
    if (const int unseen = std::exchange(m_overCreatedBillsAmount, 0))
        entity.inventory()->AddCurrency(Currency::CurrentWorldMoney(), unseen);
    onCollect.Invoke();
    ShowTarget();
}

void MoneyStackInteractable::FlyBill(Entity& entity, int worth) {
    // Inventory and currency are settled at take-off, the payment on arrival.
    const auto credit = [this, inventory = entity.inventory(), money = Currency::CurrentWorldMoney(), worth] {
        if (worth == 0 || !inventory)
            return;
        inventory->AddCurrency(money, worth);
        RecordCollected();
    };
    const Ref<AnimatedCollectible> bill = Map::Current()->animatedBillPool->GetTransformFromPool();
    bill->GetTransform().SetPosition(entity.GetTransform().Position());
    bill->GoToTransform(entity.GetTransform(), {this, credit});
}

void MoneyStackInteractable::RecordCollected() const {
    std::vector<std::string>& collected = GameDatas::current().currencyStackOneTimeUse;
    // Each bill that pays gets here, hence the test against adding the key twice. The key is saved
    // on payment, not on pick-up.
    if (m_isOneTimeUse && !Contains(collected, m_key))
        collected.push_back(m_key);
}

} // namespace Zorvik
