#pragma once

#include "core/economy/CurrencyModel.h"
#include "core/utility/Spring.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "world/entities/EntityModule.h"
#include "world/exchange/Exchange.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class AUpgradeAsset;
class RectTransform;
class RectTransformAnimation;
class Text;

/// One place in a carried pile.
class StackedTarget : public Component {
public:
    /// Of the item in it.
    float height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    /// Metres that the item takes across the back and front to back, before the pile scales it; 0 when not known.
    Vec2 footprint() const { return m_footprint; }
    void SetFootprint(Vec2 footprint) { m_footprint = footprint; }

private:
    float m_height = 0.2f;
    Vec2 m_footprint{0};
};

/// The pile of goods on an actor's back, which bends as the actor runs. It shows the inventory: whoever adds or takes
/// an item changes that by one in the same call. It never refuses an item, so ask IsFull first.
class StackEM : public EntityModule {
public:
    void Describe(Fields& fields) override;

    /// Puts the item on top and adds one to the inventory.
    void Receive(const CurrencyInstance& item, std::optional<Exchange> customExchange = {});
    /// Takes the topmost item of a type off and spends one from the inventory; nothing if there is none.
    std::optional<CurrencyInstance> HandOver(CurrencyType type, CurrencyRemoveMode mode);

    /// Calls `onAdd`, then flies the item to the top. A custom flight is given unstarted, and loses its OnComplete.
    void AddCurrencyToStack(const CurrencyInstance& currencyToAdd, const Callback<>& onAdd = {},
                            std::optional<Exchange> customExchange = {});
    /// The model is left under the map, for the caller to fly on or destroy.
    std::optional<CurrencyInstance> TakeAndRemoveCurrencyFromStack(CurrencyType type,
                                                                   const Callback<CurrencyType>& onRemoved = {});
    /// 0 is the bottom.
    std::optional<CurrencyInstance> TakeAndRemoveCurrencyFromStack(int index,
                                                                   const Callback<CurrencyType>& onRemoved = {});
    std::optional<CurrencyInstance> TakeAndRemoveLastCurrencyFromStack(const Callback<CurrencyType>& onRemoved = {});

    /// Items count from the moment that they start flying in.
    int size() const { return int(m_stackedModels.size()); }
    int GetTotalAmountOfCurrenciesInStack() const { return size(); }
    int GetCurrencyAmountOfType(CurrencyType type) const;
    bool ContainCurrencyOfType(CurrencyType type) const { return GetCurrencyAmountOfType(type) > 0; }
    /// Bottom to top.
    const std::vector<CurrencyInstance>& Items() const { return m_stackedModels; }
    virtual int GetStackLimit() const { return m_baseStackLimit; }
    /// Whether the stackable goods in the inventory reach the limit.
    bool IsFull() const;

    /// Shakes and blinks the label, for an actor that tries to take more than it can carry.
    void ShakeBlinkMaxFeedback();
    void UpdateMaxFeedbackVisibility();
    /// How much the pile leans, 0..1.
    void SetOffsetRatio(float ratio) { m_offsetRatio = Clamp01(ratio); }
    const Ref<Transform>& stackOrigin() const { return m_stackOrigin; }

    /// The item that is held in the hands, apart from the pile: a bag of seed.
    const std::optional<CurrencyInstance>& CarriedCurrency() const { return m_carriedCurrency; }
    bool IsCarrying(CurrencyType type) const { return m_carriedCurrency && m_carriedCurrency->currencyType == type; }
    /// Whoever empties the hands moves or destroys the old model.
    void SetCarriedCurrency(const std::optional<CurrencyInstance>& item);
    /// Empties the hands and leaves the model under the map.
    std::optional<CurrencyInstance> TakeCarriedCurrency();

    /// The animal on the actor's leash.
    const Ref<Entity>& FollowingEntity() const { return m_followingEntity; }
    void SetFollowingEntity(const Ref<Entity>& entity) { m_followingEntity = entity; }

    /// With the new number of items.
    Event<int> onStackCountChanged;

protected:
    void AttachModule() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Lays the places out along the bent pile, row by row, and lifts the label above them.
    virtual void OrganizeElements();
    virtual void OnStackedCurrencyArrived(const CurrencyInstance& item);

private:
    StackedTarget& PlaceAt(size_t index);
    /// How many goods like the one in that place lie in one layer of the pile, side by side and one behind the other.
    Vec2Int LayerOf(const StackedTarget& place) const;
    void PutInPlace(size_t index);

    Ref<Transform> m_stackOrigin;
    int m_baseStackLimit = 5;
    /// The label that says that the pile is full. An actor may have none.
    Ref<RectTransform> m_maxRectTfmParent;
    Ref<ARectTransformVisibility> m_maxRtv;
    Ref<RectTransformAnimation> m_maxRectTfmAnim;
    Ref<Text> m_maxText;
    Color m_maxBlinkColor = kWhite;
    /// Canvas units per metre of pile.
    float m_maxParentBaseYScaler = 100;
    float m_maxParentBasePosY = 0;
    float m_offsetRatio = 0;
    /// From this height up, each item shifts back by the whole sway.
    float m_maxOffsetHeight = 1;
    /// The sway at full speed.
    float m_maxOffset = 0.5f;
    /// Degrees about the vertical by which each place is turned, in turn from the bottom, so that the goods fan out.
    std::vector<float> m_fanAngles;
    /// Goods on a pile are drawn larger than elsewhere, and take their height on it in proportion.
    float m_itemScale = 1;
    /// Small goods lie side by side in rows about this wide, so that a pile of eggs is as broad as one of sheaves.
    /// With 0, each layer of the pile holds one item.
    float m_rowWidth = 0;
    /// A full pile is at least about this tall, in metres above its origin: a small capacity narrows the rows.
    float m_leastHeight = 0;
    /// And at most about this tall: when the capacity is greater, its layers take more rows behind and widen up to
    /// `m_mostWidth`. With 0, it grows as tall as it must.
    float m_mostHeight = 0;
    float m_mostWidth = 1.6f;
    int m_mostAcross = 3;
    /// Degrees by which a good leans outward for each width that it lies off the middle of its row.
    float m_fanRoll = 0;
    Spring m_offsetSpring;
    std::vector<Ref<StackedTarget>> m_stackTargets;
    std::vector<CurrencyInstance> m_stackedModels;
    OrderedMap<CurrencyType, std::vector<CurrencyInstance>> m_stackedModelsByType;
    Tween m_maxBlinkTween;
    std::optional<CurrencyInstance> m_carriedCurrency;
    Ref<Entity> m_followingEntity;
};

/// The player's pile: as tall as an upgrade allows, and built again from the saved balances in each world.
class PlayerStackEM : public StackEM {
public:
    void Describe(Fields& fields) override;
    int GetStackLimit() const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<AUpgradeAsset> m_capacityUpgradeAsset;
};

/// A helper's pile: as tall as the helper's own upgrade allows.
class WorkerStackEM : public StackEM {
public:
    int GetStackLimit() const override;
};

} // namespace Zorvik
