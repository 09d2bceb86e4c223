#include "world/stacks/StackEM.h"

#include "core/economy/Currency.h"
#include "core/economy/Upgrades.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/entities/Inventories.h"
#include "world/map/Map.h"
#include "world/missions/MissionManager.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/Items.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

constexpr float kBlinkDuration = 0.2f;
constexpr int kBlinkCount = 4;
/// Items face away from whoever carries them.
constexpr Vec3 kItemRotation{0, 180, 0};
/// Of the hop onto the pile, in which an item grows.
constexpr float kGrowingShare = 0.8f;

void DestroyModel(const CurrencyInstance& item) {
    if (item.currencyModel)
        item.currencyModel->DestroyObject();
}

} // namespace

void StackEM::Describe(Fields& fields) {
    fields.Required("m_stackOrigin", m_stackOrigin);
    fields("m_baseStackLimit", m_baseStackLimit);
    fields("m_maxRectTfmParent", m_maxRectTfmParent);
    fields("m_maxRtv", m_maxRtv);
    fields("m_maxRectTfmAnim", m_maxRectTfmAnim);
    fields("m_maxText", m_maxText);
    fields("m_maxBlinkColor", m_maxBlinkColor);
    fields("m_maxParentBaseYScaler", m_maxParentBaseYScaler);
    fields("m_maxParentBasePosY", m_maxParentBasePosY);
    fields("m_maxOffsetHeight", m_maxOffsetHeight);
    fields("m_maxOffset", m_maxOffset);
    fields("m_offsetSpring", m_offsetSpring);
    fields("m_fanAngles", m_fanAngles);
    fields("m_itemScale", m_itemScale);
}

void StackEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void StackEM::OnStart() {
    if (m_maxRtv)
        m_maxRtv->SetVisible(false, 0.0f);
}

void StackEM::OnDestroy() {
    // Items that are still flying in are not under the actor yet.
    std::ranges::for_each(m_stackedModels, DestroyModel);
    if (m_carriedCurrency)
        DestroyModel(*m_carriedCurrency);
}

void StackEM::Receive(const CurrencyInstance& item, std::optional<Exchange> customExchange) {
    const Ref<AEntityInventoryEM> inventory = linkedEntity()->inventory();
    AddCurrencyToStack(item, {inventory, [&] { inventory->AddCurrency(item.currencyType, 1); }},
                       std::move(customExchange));
}

std::optional<CurrencyInstance> StackEM::HandOver(CurrencyType type, CurrencyRemoveMode mode) {
    const Ref<AEntityInventoryEM> inventory = linkedEntity()->inventory();
    return TakeAndRemoveCurrencyFromStack(type, {inventory, [&] { inventory->SpendCurrency(type, 1, mode); }});
}

void StackEM::AddCurrencyToStack(const CurrencyInstance& currencyToAdd, const Callback<>& onAdd,
                                 std::optional<Exchange> customExchange) {
    const CurrencyInstance item = currencyToAdd;
    onAdd();

    StackedTarget& place = PlaceAt(m_stackedModels.size());
    place.SetHeight(item.currencyModel->EntityStackHeight());
    place.GetTransform().SetLocalRotation({});
    m_stackedModels.push_back(item);
    m_stackedModelsByType[item.currencyType].push_back(item);
    OrganizeElements();

    const auto land = [this, item] {
        OnStackedCurrencyArrived(item);
        item.currencyModel->GetTransform().SetLocalEuler(kItemRotation);
        item.currencyModel->GetTransform().SetLocalScale(1);
    };
    Transform& model = item.currencyModel->GetTransform();
    if (!customExchange) {
        // It grows on the way to the size of goods on a pile, rather than at once when it lands, and is done before.
        Tween::Scale(model, model.LocalScale() * m_itemScale, ZKExchange::kHopDuration * kGrowingShare);
    }
    Exchange flight =
        customExchange ? std::move(*customExchange) : ZKExchange::Hop(model.GetObject(), place.GetTransform());
    std::move(flight).OnComplete({this, land}).Start();

    onStackCountChanged(size());
    UpdateMaxFeedbackVisibility();
}

StackedTarget& StackEM::PlaceAt(size_t index) {
    if (index == m_stackTargets.size())
        m_stackTargets.emplace_back(SceneObject::Create("stackTarget", m_stackOrigin).AddComponent<StackedTarget>());
    return *m_stackTargets[index];
}

void StackEM::OnStackedCurrencyArrived(const CurrencyInstance& item) {
    if (const int index = IndexOf(m_stackedModels, item); index >= 0)
        PutInPlace(index);
}

void StackEM::PutInPlace(size_t index) {
    CurrencyModel& model = *m_stackedModels[index].currencyModel;
    StackedTarget& place = *m_stackTargets[index];
    place.SetHeight(model.EntityStackHeight());
    model.GetTransform().SetParent(place.GetTransform(), Keep::LocalPose);
    model.GetTransform().SetLocalPosition({});
}

std::optional<CurrencyInstance> StackEM::TakeAndRemoveCurrencyFromStack(CurrencyType type,
                                                                        const Callback<CurrencyType>& onRemoved) {
    if (!ContainCurrencyOfType(type))
        return {};
    return TakeAndRemoveCurrencyFromStack(IndexOf(m_stackedModels, m_stackedModelsByType.At(type).back()), onRemoved);
}

std::optional<CurrencyInstance> StackEM::TakeAndRemoveLastCurrencyFromStack(const Callback<CurrencyType>& onRemoved) {
    if (m_stackedModels.empty())
        return {};
    return TakeAndRemoveCurrencyFromStack(size() - 1, onRemoved);
}

std::optional<CurrencyInstance> StackEM::TakeAndRemoveCurrencyFromStack(int index,
                                                                        const Callback<CurrencyType>& onRemoved) {
    if (index < 0)
        Log::Error(this, "Should not be null???");
    if (index < 0 || index >= size())
        return {};

    const CurrencyInstance item = m_stackedModels[index];
    RemoveFirst(m_stackedModelsByType.At(item.currencyType), item);
    m_stackedModels.erase(m_stackedModels.begin() + index);
    for (int above = index; above < size(); ++above)
        PutInPlace(above);
    item.currencyModel->GetTransform().SetParent(Map::CurrentRoot());

    onStackCountChanged(size());
    onRemoved(item.currencyType);
    OrganizeElements();
    UpdateMaxFeedbackVisibility();
    return item;
}

int StackEM::GetCurrencyAmountOfType(CurrencyType type) const {
    const std::vector<CurrencyInstance>* items = m_stackedModelsByType.Find(type);
    return items ? int(items->size()) : 0;
}

bool StackEM::IsFull() const {
    const Ref<AEntityInventoryEM>& inventory = linkedEntity()->inventory();
    if (!inventory)
        return size() >= GetStackLimit();
    uint64_t carried = 0;
    for (const auto& [type, amount] : inventory->currencyInventory()) {
        if (amount > 0 && type != CurrencyType::Unknown && Currency::Of(type).isStackable)
            carried += amount;
    }
    return std::cmp_greater_equal(carried, GetStackLimit());
}

void StackEM::ShakeBlinkMaxFeedback() {
    if (!m_maxText || m_maxBlinkTween.IsPlaying())
        return;
    if (m_maxRectTfmAnim)
        m_maxRectTfmAnim->DoPunchAnchorPosition();
    m_maxText->color = kWhite;
    m_maxBlinkTween = UiTween::Tint(m_maxText, m_maxBlinkColor, kBlinkDuration)
                          .SetEase(Ease::Linear)
                          .SetLoops(kBlinkCount, LoopType::Yoyo);
}

void StackEM::UpdateMaxFeedbackVisibility() {
    if (m_maxRtv)
        m_maxRtv->SetVisible(IsFull());
}

void StackEM::OnPhysicsStep() {
    if (const Ref<AMovementEM>& movement = linkedEntity()->movement())
        SetOffsetRatio(glm::length(movement->RelativeVelocity()));
}

void StackEM::OnLateUpdate() {
    m_offsetSpring.target = m_offsetRatio * m_maxOffset;
    m_offsetSpring.Update(Time::Delta());
    OrganizeElements();
}

void StackEM::OrganizeElements() {
    const Vec3 backward = -linkedEntity()->GetTransform().Forward();
    Vec3 top = m_stackOrigin->Position();
    float height = 0;
    for (size_t i = 0; i < m_stackedModels.size(); ++i) {
        const StackedTarget& target = *m_stackTargets[i];
        Transform& place = target.GetTransform();
        top += backward * (InverseLerp(0, m_maxOffsetHeight, height) * m_offsetSpring.value);
        place.SetPosition(top);
        Vec3 euler(0, m_fanAngles.empty() ? 0 : m_fanAngles[i % m_fanAngles.size()], 0);
        if (i > 0) {
            const Vec3 along = place.LocalPosition() - m_stackTargets[i - 1]->GetTransform().LocalPosition();
            euler.x = SignedAngle(kUp, along, kRight);
        }
        place.SetLocalEuler(euler);
        place.SetLocalScale(m_itemScale);
        top += kUp * (target.height() * m_itemScale);
        height += target.height() * m_itemScale;
    }

    const Vec2 labelPosition(0, m_maxParentBaseYScaler * height + m_maxParentBasePosY);
    if (m_maxRectTfmParent && m_maxRectTfmParent->AnchoredPosition() != labelPosition)
        m_maxRectTfmParent->SetAnchoredPosition(labelPosition);
}

void StackEM::SetCarriedCurrency(const std::optional<CurrencyInstance>& item) {
    if (item == m_carriedCurrency)
        return;
    m_carriedCurrency = item;
    CharacterAnimationEM& animation = *linkedEntity()->CharacterAnimation();
    animation.SetIsCarrying(m_carriedCurrency.has_value());

    const auto& feedbacks = GameConfig::current().feedbacks;
    const CurrencyContext oneBag(CurrencyType::Seed, 1);
    if (!m_carriedCurrency) {
        MissionManager::onCurrencySpent.Invoke(oneBag);
        feedbacks.removeCurrencyFeedback.Play(FeedbackFlags::Sound);
        return;
    }
    const CurrencyInstance bag = *m_carriedCurrency;
    MissionManager::onCurrencyGot.Invoke(oneBag);
    feedbacks.addCurrencyFeedback.Play(FeedbackFlags::Sound);

    const auto land = [this, bag] {
        if (m_carriedCurrency != bag)
            return;
        bag.currencyModel->GetTransform().SetParent(linkedEntity()->CharacterAnimation()->carryTransform);
        bag.currencyModel->GetTransform().SetLocalRotation({});
    };
    ZKExchange::Hop(bag.currencyModel->GetObject(), animation.carryTransform).OnComplete({this, land}).Start();
}

std::optional<CurrencyInstance> StackEM::TakeCarriedCurrency() {
    const std::optional<CurrencyInstance> item = m_carriedCurrency;
    SetCarriedCurrency({});
    if (item)
        item->currencyModel->GetTransform().SetParent(Map::CurrentRoot());
    return item;
}

void PlayerStackEM::Describe(Fields& fields) {
    StackEM::Describe(fields);
    fields.Required("m_capacityUpgradeAsset", m_capacityUpgradeAsset);
}

int PlayerStackEM::GetStackLimit() const {
    return int(m_capacityUpgradeAsset->GetCurrentValue());
}

void PlayerStackEM::OnCreate() {
    m_capacityUpgradeAsset->onUpgradeDone.Add(this, &StackEM::UpdateMaxFeedbackVisibility);
}

void PlayerStackEM::OnStart() {
    // Far beyond any capacity. A damaged save may claim billions, and start-up would never end.
    constexpr uint64_t kMostOfOneGood = 100;
    StackEM::OnStart();
    for (const auto& [type, currency] : GameAssets::current().currencies) {
        if (!currency->isSaved || !currency->isStackable)
            continue;
        uint64_t& balance = GameDatas::current().currencies.At(type);
        balance = std::min(balance, kMostOfOneGood);
        for (uint64_t shown = GetCurrencyAmountOfType(type); shown < balance; ++shown)
            AddCurrencyToStack(SpawnItem(type, stackOrigin()->Position()));
    }
    OrganizeElements();
}

int WorkerStackEM::GetStackLimit() const {
    return int(linkedEntity()->Worker()->upgradeAsset()->GetCurrentValue());
}

} // namespace Zorvik
