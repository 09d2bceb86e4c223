#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/content/Asset.h"
#include "world/missions/MissionEvent.h"
#include "world/missions/VerbType.h"

namespace Zorvik {

class AMissionModule;
class DialogueData;
class MissionTarget;
class Sprite;

/// What the player has of a currency. Seed bags and cows are not in the inventory: one is carried, the other led.
uint64_t HeldByPlayer(CurrencyType type);

/// What counts as done before the mission starts.
enum class MissionType {
    /// Nothing.
    Quest,
    /// The totals of the whole game.
    Achievement,
    /// What the player holds.
    Requirement,
};

/// The kinds of guidance.
enum class MissionAttributes {
    None = 0,
    Arrow = 1,
    Line = 2,
    Selector = 4,
    Camera = 8,
    ShowUpgradeHelper = 16,
    ShowUpgradePlayer = 32,
    ShowMap = 64,
    Everything = -1,
};

template <>
inline constexpr bool kIsFlags<MissionAttributes> = true;

enum class MissionDialogTrigger { Start, End };

struct MissionReward {
    void Describe(Fields& fields);

    /// `AnyMoney` pays the money of the current world.
    CurrencyTable currencyRewards;
};

struct MissionDialog {
    void Describe(Fields& fields);

    MissionDialogTrigger trigger = MissionDialogTrigger::Start;
    Ref<DialogueData> dialogContent;
};

/// One objective: what counts for it, how the player is led to it, and what it pays. There is a kind for each verb.
class MissionInfo : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    const std::string& title() const { return overrideTitle ? customTitle : autoTitle; }
    Ref<Sprite> contextIcon() const { return overrideContextIcon ? customIcon : autoIcon; }
    Ref<Sprite> contextOutline() const { return overrideContextIcon ? customOutline : autoOutline; }
    ContextType contextType() const { return m_context.contextType; }

    /// A title composed of the verb's and the context's wording.
    virtual std::string GetMissionTitle() const;
    /// Subscribes the controller to the event that counts for this mission. Null if its verb has none for its context.
    MissionEvent* GetMissionEvent(const Ref<IMissionListener>& controller) const;
    virtual uint64_t MissionStartProgress() const { return 0; }
    virtual uint64_t CurrentMissionTargetValue() const;
    /// Whether an event or a place counts for this mission.
    bool ContextPredicate(const GenericContext& other) const;
    Ref<MissionTarget> GetNearestTarget() const;

    const Context* GetCurrentContext() const { return m_context.GetCurrentContext(); }
    template <class T>
    const T* GetCurrentContext() const {
        return m_context.GetCurrentContext<T>();
    }
    const ContextConfig* GetCurrentContextConfig() const { return m_context.GetCurrentContextConfig(); }
    /// Takes the automatic icons from the context's configuration.
    void RefreshAutoTitle();

    std::string autoTitle;
    std::string customTitle;
    bool overrideTitle = false;
    Ref<Sprite> autoIcon;
    Ref<Sprite> autoOutline;
    Ref<Sprite> customIcon;
    Ref<Sprite> customOutline;
    bool overrideContextIcon = false;
    const VerbType verb;
    MissionType missionType = MissionType::Quest;
    /// The guidance while the player lacks what the target needs, and once he has it.
    MissionAttributes missionAttributes = MissionAttributes::None;
    MissionAttributes onValidateCurrencyNeed = MissionAttributes::None;
    MissionReward rewards;
    std::vector<MissionDialog> missionDialogs;
    std::vector<Ref<AMissionModule>> onStartModules;
    /// Run after the reward is claimed.
    std::vector<Ref<AMissionModule>> onCompleteModules;
    /// Its amount is the price of the next purchase that the missions after it name; `check` holds it to that.
    bool savesForNextPurchase = false;

protected:
    explicit MissionInfo(VerbType kind) : verb(kind) {}

    /// Null for a kind of context that the verb does not go with.
    virtual MissionEvent* FindEvent() const = 0;

    GenericContext m_context;
};

/// A mission that can also stand for one direction in which a needed currency changes.
class CurrencyMissionInfo : public MissionInfo {
public:
    void Init(const GenericContext& context) { m_context = context; }
    CurrencyNeedMatch CurrencyNeedContextPredicate(const GenericContext& other) const {
        return {ContextPredicate(other), verb == VerbType::Get};
    }

protected:
    using MissionInfo::MissionInfo;
};

/// Get an amount of a currency, or have a structure at a level.
class GetMissionInfo final : public CurrencyMissionInfo {
public:
    GetMissionInfo() : CurrencyMissionInfo(VerbType::Get) {}
    uint64_t MissionStartProgress() const override;
    uint64_t CurrentMissionTargetValue() const override;

private:
    MissionEvent* FindEvent() const override;
};

/// Give up an amount of a currency.
class SpendMissionInfo final : public CurrencyMissionInfo {
public:
    SpendMissionInfo() : CurrencyMissionInfo(VerbType::Spend) {}
    uint64_t MissionStartProgress() const override;

private:
    MissionEvent* FindEvent() const override;
};

/// Raise an upgrade to a level.
class IncreaseMissionInfo final : public MissionInfo {
public:
    IncreaseMissionInfo() : MissionInfo(VerbType::Increase) {}
    uint64_t MissionStartProgress() const override;
    uint64_t CurrentMissionTargetValue() const override;

private:
    MissionEvent* FindEvent() const override;
};

/// Pay for a level of a structure; its renovation may still be running.
class BuyMissionInfo final : public MissionInfo {
public:
    BuyMissionInfo() : MissionInfo(VerbType::Buy) {}
    uint64_t MissionStartProgress() const override;

private:
    MissionEvent* FindEvent() const override;
};

/// Talk to a character, or use a structure.
class InteractMissionInfo final : public MissionInfo {
public:
    InteractMissionInfo() : MissionInfo(VerbType::Interact) {}
    uint64_t MissionStartProgress() const override;

private:
    MissionEvent* FindEvent() const override;
};

} // namespace Zorvik
