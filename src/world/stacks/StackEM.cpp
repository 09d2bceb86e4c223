/*
 * Keeps a pile of item models in step with the goods that an actor carries. An item's index in the
 * pile picks its place; items move between places as others are taken, while places are made on
 * demand and reused. Adding changes the inventory and both item lists, lays out the places, then
 * flies the model in. Taking removes the item, moves those above it down by one and then changes
 * the inventory. The layout runs again in each late update, with the sway from the last physics
 * step. The item in the hands takes a separate path with its own events.
 */
#include "world/stacks/StackEM.h"

#include "core/economy/Currency.h"
#include "core/economy/Upgrades.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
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
// An even number of yoyo passes ends where it began, on white.
constexpr int kBlinkCount = 4;
/// Items face away from whoever carries them.
constexpr Vec3 kItemRotation{0, 180, 0};
/// Of the hop onto the pile, in which an item grows.
constexpr float kGrowingShare = 0.8f;
/// Of its width, that a good takes in a row: round goods nestle a little into each other.
constexpr float kRowSpacing = 0.9f;

/// Rows one behind the other in a layer of the pile; the third only for goods too long to lie two abreast.
constexpr int kRowsDeep = 2;
constexpr int kMostRowsDeep = 3;

/// Metres that the item's model takes along its own x, which lies across the carrier's back, and along its z.
Vec2 FootprintOf(const CurrencyModel& model) {
    // Measuring in the item's own space cancels its present position, rotation and scale, so an
    // item gives the same footprint in flight as on the pile.
    const Mat4 toItem = glm::inverse(model.GetTransform().LocalToWorld());
    Bounds bounds;
    for (const Ref<ModelRenderer>& renderer : model.GetComponentsInChildren<ModelRenderer>()) {
        if (renderer->model())
            bounds.Add(
                renderer->model()->GetMesh()->bounds.Transformed(toItem * renderer->GetTransform().LocalToWorld()));
    }
    // Zero stands for an unknown size; LayerOf then gives such an item a layer of its own.
    return bounds.empty() ? Vec2(0) : Vec2(bounds.size().x, bounds.size().z);
}

/// Where the n-th good of a row lies, in widths from its middle. An odd row fills from the middle out, an even one
/// from its left, so that no good already there ever moves for the next one.
float SideInRow(int index, int across) {
    // Three across gives 0, -1, 1 for the indices 0, 1, 2.
    if (across % 2 == 1)
        return float((index + 1) / 2) * (index % 2 == 1 ? -1.0f : 1.0f);
    // Two across gives -0.5, 0.5: no good lies on the middle line.
    return (float(index / 2) + 0.5f) * (index % 2 == 0 ? -1.0f : 1.0f);
}

void DestroyModel(const CurrencyInstance& item) {
    if (item.currencyModel)
        item.currencyModel->DestroyObject();
}

} // namespace

// Only the origin is required. The label's parts may each be absent, so the code checks each of
// them before use.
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
    fields("m_rowWidth", m_rowWidth);
    fields("m_leastHeight", m_leastHeight);
    fields("m_mostHeight", m_mostHeight);
    fields("m_mostWidth", m_mostWidth);
    fields("m_mostAcross", m_mostAcross);
    fields("m_fanRoll", m_fanRoll);
}

// Here `this` is a `StackEM*`, so the player's and the workers' piles attach as plain stacks too.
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
    // The item in the hands is not in `m_stackedModels`, so it needs its own clean-up.
    if (m_carriedCurrency)
        DestroyModel(*m_carriedCurrency);
}

// The callback captures locals by reference. That holds because `onAdd` is called before
// AddCurrencyToStack returns; it must not be stored for later.
void StackEM::Receive(const CurrencyInstance& item, std::optional<Exchange> customExchange) {
    const Ref<AEntityInventoryEM> inventory = linkedEntity()->inventory();
    AddCurrencyToStack(item, {inventory, [&] { inventory->AddCurrency(item.currencyType, 1); }},
                       std::move(customExchange));
}

// With no item of the type, the callback never runs and nothing is spent.
std::optional<CurrencyInstance> StackEM::HandOver(CurrencyType type, CurrencyRemoveMode mode) {
    const Ref<AEntityInventoryEM> inventory = linkedEntity()->inventory();
    return TakeAndRemoveCurrencyFromStack(type, {inventory, [&] { inventory->SpendCurrency(type, 1, mode); }});
}

void StackEM::AddCurrencyToStack(const CurrencyInstance& currencyToAdd, const Callback<>& onAdd,
                                 std::optional<Exchange> customExchange) {
    // The copy stays valid even if `onAdd` changes whatever the reference points at.
    const CurrencyInstance item = currencyToAdd;
    // The inventory goes first, because IsFull reads it for the label at the end of this method.
    onAdd();

    StackedTarget& place = PlaceAt(m_stackedModels.size());
    place.SetHeight(item.currencyModel->EntityStackHeight());
    place.SetFootprint(FootprintOf(*item.currencyModel));
    place.GetTransform().SetLocalRotation({});
    m_stackedModels.push_back(item);
    m_stackedModelsByType[item.currencyType].push_back(item);
    // The new place needs its position before the flight starts, or the hop would aim at wherever
    // the place was last used.
    OrganizeElements();

    // The place itself carries `m_itemScale`, so a local scale of 1 leaves the model at pile size.
    // This also sets the size after a custom flight, which gets no growing tween.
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

// Makes at most one new place, so the index must not exceed the number of places. It can't as long
// as places are never removed: a pile that shrank from 5 to 3 items uses its spare places 3 and 4
// again.
StackedTarget& StackEM::PlaceAt(size_t index) {
    if (index == m_stackTargets.size())
        m_stackTargets.emplace_back(SceneObject::Create("stackTarget", m_stackOrigin).AddComponent<StackedTarget>());
    return *m_stackTargets[index];
}

// The item is looked up again because the pile may have changed during the flight. It lands at its
// present index, or in no place if it was taken off meanwhile.
void StackEM::OnStackedCurrencyArrived(const CurrencyInstance& item) {
    if (const int index = IndexOf(m_stackedModels, item); index >= 0)
        PutInPlace(index);
}

void StackEM::PutInPlace(size_t index) {
    CurrencyModel& model = *m_stackedModels[index].currencyModel;
    StackedTarget& place = *m_stackTargets[index];
    // A place keeps the measurements of its last item, so they must be replaced whenever another
    // moves in, or the layout would use the wrong size.
    place.SetHeight(model.EntityStackHeight());
    place.SetFootprint(FootprintOf(model));
    model.GetTransform().SetParent(place.GetTransform(), Keep::LocalPose);
    model.GetTransform().SetLocalPosition({});
}

std::optional<CurrencyInstance> StackEM::TakeAndRemoveCurrencyFromStack(CurrencyType type,
                                                                        const Callback<CurrencyType>& onRemoved) {
    if (!ContainCurrencyOfType(type))
        return {};
    // Items are appended to both lists in the same order, so the last of a type is also its
    // highest in the pile. In a pile A, B, A, B, taking A removes index 2.
    return TakeAndRemoveCurrencyFromStack(IndexOf(m_stackedModels, m_stackedModelsByType.At(type).back()), onRemoved);
}

std::optional<CurrencyInstance> StackEM::TakeAndRemoveLastCurrencyFromStack(const Callback<CurrencyType>& onRemoved) {
    if (m_stackedModels.empty())
        return {};
    return TakeAndRemoveCurrencyFromStack(size() - 1, onRemoved);
}

// The other two overloads end here. A negative index is logged as an error, one past the top is
// not; both return nothing and leave the pile as it was.
std::optional<CurrencyInstance> StackEM::TakeAndRemoveCurrencyFromStack(int index,
                                                                        const Callback<CurrencyType>& onRemoved) {
    if (index < 0)
        Log::Error(this, "Should not be null???");
    if (index < 0 || index >= size())
        return {};

    // Copied before the erase, which would otherwise leave nothing to return.
    const CurrencyInstance item = m_stackedModels[index];
    RemoveFirst(m_stackedModelsByType.At(item.currencyType), item);
    m_stackedModels.erase(m_stackedModels.begin() + index);
    // Taking index 1 of 4 leaves 3 items, so the loop moves the former items 2 and 3 into places 1
    // and 2. Place 3 stays behind empty for the next item.
    for (int above = index; above < size(); ++above)
        PutInPlace(above);
    // Off its place, which now belongs to another item or waits for a new one.
    item.currencyModel->GetTransform().SetParent(Map::CurrentRoot());

    // Listeners hear the new count before `onRemoved` runs, so the inventory may still hold the
    // item. When one is added, the inventory changes first. The label comes last because it
    // depends on the inventory.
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

// Counts the inventory rather than the models, and falls back on the pile's size only for an
// entity without an inventory.
bool StackEM::IsFull() const {
    const Ref<AEntityInventoryEM>& inventory = linkedEntity()->inventory();
    if (!inventory)
        return size() >= GetStackLimit();
    uint64_t carried = 0;
    for (const auto& [type, amount] : inventory->currencyInventory()) {
        if (amount > 0 && type != CurrencyType::Unknown && Currency::Of(type).isStackable)
            carried += amount;
    }
    // The sum is unsigned and the limit signed. A plain comparison would turn a limit of -1 into a
    // huge number; this one treats the pile as full.
    return std::cmp_greater_equal(carried, GetStackLimit());
}

// Calls during a running blink are ignored, so repeated attempts neither restart it nor stack up
// shakes.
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
    // SetOffsetRatio clamps the length, so 1.3 counts as 1. Without a movement module the ratio
    // stays as it was.
    if (const Ref<AMovementEM>& movement = linkedEntity()->movement())
        SetOffsetRatio(glm::length(movement->RelativeVelocity()));
}

void StackEM::OnLateUpdate() {
    // The spring eases towards the sway instead of jumping. The layout is redone even when it
    // rests, since places are set in world space from the actor's present facing.
    m_offsetSpring.target = m_offsetRatio * m_maxOffset;
    m_offsetSpring.Update(Time::Delta());
    OrganizeElements();
}

// Works out columns and rows from the size of one good and the stack limit, not from the number of
// items, so the layers keep their shape while the pile fills.
Vec2Int StackEM::LayerOf(const StackedTarget& place) const {
    const Vec2 footprint = place.footprint() * m_itemScale;
    if (m_rowWidth <= 0 || footprint.x <= 0)
        return {1, 1};
    const int mostAcross = std::max(m_mostAcross, 1);
    // Goods 0.3 wide in a row of 0.9 lie three abreast, if `m_mostAcross` allows it.
    Vec2Int layer(std::clamp(int(std::lround(m_rowWidth / footprint.x)), 1, mostAcross), 1);
    const float height = place.height() * m_itemScale;
    if (height <= 0)
        return layer;
    const int capacity = std::max(GetStackLimit(), 1);
    // Rounds up, so that many layers hold the whole capacity: 6 goods in 4 layers need (6 + 3) / 4
    // = 2 in each. Both inputs are at least 1, so the result is too. The 0.01 in the calls keeps a
    // rounding error in an exact quotient from adding or losing a layer.
    const auto perLayer = [&](int layers) { return (capacity + std::max(layers, 1) - 1) / std::max(layers, 1); };
    // A small capacity keeps its layers narrow enough for a full pile to rise well over the carrier's head.
    if (m_leastHeight > 0)
        layer.x = std::min(layer.x, perLayer(int(std::ceil(m_leastHeight / height - 0.01f))));
    if (m_mostHeight <= 0)
        return layer;
    // A greater one makes them larger rather than the pile taller: a row behind, then wider rows, then a third row.
    const int wanted = perLayer(int(m_mostHeight / height + 0.01f));
    // The lower bound is the present width, so this step can only widen the rows.
    const int widest = std::clamp(int(m_mostWidth / footprint.x), layer.x, mostAcross);
    // Take 3 abreast as the widest, a height of 0.25, a most height of 2 and a capacity of 60.
    // Eight layers must hold (60 + 7) / 8 = 8 goods each: 3x1 grows to 3x2, then to 3x3, which is
    // enough. If even the largest layer is too small, the pile grows taller than wanted.
    while (layer.x * layer.y < wanted) {
        if (layer.y < kRowsDeep)
            ++layer.y;
        else if (layer.x < widest)
            ++layer.x;
        else if (layer.y < kMostRowsDeep)
            ++layer.y;
        else
            break;
    }
    return layer;
}

void StackEM::OrganizeElements() {
    const Vec3 backward = -linkedEntity()->GetTransform().Forward();
    const Vec3 right = m_stackOrigin->Right();
    // The pile bends layer by layer: the goods in one layer share its sway and its lean.
    Vec3 layerBase = m_stackOrigin->Position();
    float height = 0;
    float layerHeight = 0;
    float lean = 0;
    int layerIndex = -1;
    Vec2Int layer(1);
    int inLayer = 0;
    // There may be more places than items; the spare ones are left alone.
    const size_t count = std::min(m_stackedModels.size(), m_stackTargets.size());
    for (size_t i = 0; i < count; ++i) {
        const StackedTarget& target = *m_stackTargets[i];
        // A change of type also starts a layer, even when the last is not full, so a layer holds
        // goods of one type and its first good can set its shape.
        if (i == 0 || inLayer == layer.x * layer.y ||
            m_stackedModels[i].currencyType != m_stackedModels[i - 1].currencyType) {
            // The shift adds up from layer to layer. With a sway of 0.5, a full-sway height of 1
            // and layers 0.4 tall, the first three shift by 0, 0.2 and 0.4, so the third lies 0.6
            // back.
            const Vec3 below = layerBase;
            height += layerHeight;
            layerBase +=
                kUp * layerHeight + backward * (InverseLerp(0, m_maxOffsetHeight, height) * m_offsetSpring.value);
            if (i > 0)
                lean = SignedAngle(kUp, m_stackOrigin->InverseTransformDirection(layerBase - below), kRight);
            ++layerIndex;
            layer = LayerOf(target);
            inLayer = 0;
            layerHeight = 0;
        }
        // The row against the back fills first, from the middle out, and the one behind it after.
        const float side = SideInRow(inLayer % layer.x, layer.x);
        const Vec2 step = target.footprint() * (m_itemScale * kRowSpacing);
        Transform& place = target.GetTransform();
        place.SetPosition(layerBase + right * (side * step.x) + backward * (float(inLayer / layer.x) * step.y));
        const float fan = m_fanAngles.empty() ? 0 : m_fanAngles[size_t(layerIndex + inLayer) % m_fanAngles.size()];
        place.SetLocalEuler({lean, fan, -m_fanRoll * side});
        place.SetLocalScale(m_itemScale);
        // The tallest good in a layer decides where the next layer starts.
        layerHeight = std::max(layerHeight, target.height() * m_itemScale);
        ++inLayer;
    }
    // The loop adds a layer's height only when the next begins, so the top layer is still missing
    // here.
    height += layerHeight;

    const Vec2 labelPosition(0, m_maxParentBaseYScaler * height + m_maxParentBasePosY);
    if (m_maxRectTfmParent && m_maxRectTfmParent->AnchoredPosition() != labelPosition)
        m_maxRectTfmParent->SetAnchoredPosition(labelPosition);
}

void StackEM::SetCarriedCurrency(const std::optional<CurrencyInstance>& item) {
    // Setting the same item again must not repeat the mission events, the sound and the flight.
    if (item == m_carriedCurrency)
        return;
    m_carriedCurrency = item;
    CharacterAnimationEM& animation = *linkedEntity()->CharacterAnimation();
    animation.SetIsCarrying(m_carriedCurrency.has_value());

    const auto& feedbacks = GameConfig::current().feedbacks;
    // Missions are told of one seed, whatever type the item has.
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
        // By the time it lands, the hands may be empty or hold another item. Then this model
        // belongs to whoever took it and must not be pulled back.
        if (m_carriedCurrency != bag)
            return;
        bag.currencyModel->GetTransform().SetParent(linkedEntity()->CharacterAnimation()->carryTransform);
        bag.currencyModel->GetTransform().SetLocalRotation({});
    };
    ZKExchange::Hop(bag.currencyModel->GetObject(), animation.carryTransform).OnComplete({this, land}).Start();
}

std::optional<CurrencyInstance> StackEM::TakeCarriedCurrency() {
    // Copied first, because the next call clears the member. With empty hands that call returns
    // early, so no event is raised.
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

// The cast drops any fraction: a value of 7.9 gives a limit of 7.
int PlayerStackEM::GetStackLimit() const {
    return int(m_capacityUpgradeAsset->GetCurrentValue());
}

void PlayerStackEM::OnCreate() {
    // An upgrade changes the limit without changing the pile, so the label would otherwise stay
    // until the next item came or went.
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
        // `balance` is a reference, so the cap also lowers the stored balance: 250 becomes 100.
        balance = std::min(balance, kMostOfOneGood);
        // Counting starts from what the pile already shows: with a balance of 3 and 1 shown, 2 are
        // added. No `onAdd` is passed, since the balance already includes them.
        for (uint64_t shown = GetCurrencyAmountOfType(type); shown < balance; ++shown)
            AddCurrencyToStack(SpawnItem(type, stackOrigin()->Position()));
    }
    // Places the label even when no goods were saved and nothing above laid out the pile.
    OrganizeElements();
}

int WorkerStackEM::GetStackLimit() const {
    return int(linkedEntity()->Worker()->upgradeAsset()->GetCurrentValue());
}

} // namespace Zorvik
