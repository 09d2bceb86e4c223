/*
 * Tells for five kinds of mission which game event advances them, how far the player already is at
 * the start, and which count is wanted. FindEvent is the hinge: the content check, the
 * subscription and the context predicate all go through it, so a mission for which it gives null
 * cannot advance or find a target. Start values come largely from the saved game, so that earlier
 * deeds can count.
 */
#include "progression/missions/MissionInfo.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Sprite.h"
#include "progression/missions/MissionModules.h"
#include "progression/story/StoryCharacter.h"
#include "screens/dialogue/DialogueData.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "stations/electricity/Electricity.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"
#include "world/map/Map.h"
#include "world/missions/ContextInfo.h"
#include "world/missions/MissionManager.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

// A reward past this is never spent.
constexpr double kLargestReward = 1e12;

/// 0 for a record that does not exist yet.
uint64_t LevelOf(const std::string& key) {
    const auto record = GameDatas::current().FindRecord(key);
    return record ? record->CurrentLevel() : 0;
}

} // namespace

// Seeds and cows are looked up on the player entity's stack, everything else in the saved
// currencies. The conversion to bool makes a following cow count as 1, so a need of two cows is
// never met by this value.
uint64_t HeldByPlayer(CurrencyType type) {
    if (type == CurrencyType::Seed)
        return Map::Current()->playerEntity->Stack()->IsCarrying(type);
    if (type == CurrencyType::Cow)
        return bool(Map::Current()->playerEntity->Stack()->FollowingEntity());
    return GameDatas::current().currencies.ValueOr(type);
}

void MissionReward::Describe(Fields& fields) {
    fields("currencyRewards", currencyRewards).InRange(0, kLargestReward);
}

void MissionDialog::Describe(Fields& fields) {
    fields("trigger", trigger);
    fields("dialogContent", dialogContent);
}

void MissionInfo::Describe(Fields& fields) {
    fields("autoTitle", autoTitle);
    fields("customTitle", customTitle);
    fields("overrideTitle", overrideTitle);
    fields("autoIcon", autoIcon);
    fields("autoOutline", autoOutline);
    fields("customIcon", customIcon);
    fields("customOutline", customOutline);
    fields("overrideContextIcon", overrideContextIcon);
    fields.Required("m_context", m_context);
    fields("missionType", missionType);
    fields("missionAttributes", missionAttributes);
    fields("onValidateCurrencyNeed", onValidateCurrencyNeed);
    fields("rewards", rewards);
    fields("missionDialogs", missionDialogs);
    fields("onStartModules", onStartModules);
    fields("onCompleteModules", onCompleteModules);
    fields("savesForNextPurchase", savesForNextPurchase);
}

// Nothing else would tell of it: the main quest would wait at this mission for ever.
void MissionInfo::Check(ContentCheck& check) {
    // FindEvent gives null for a pairing that it does not know, such as a Get mission about a
    // character. The comparison of kinds is needed besides, because Spend, Increase and Buy
    // missions return their event whatever the context is.
    const MissionEvent* event = FindEvent();
    if (!GetCurrentContext())
        check.Error(fmt::format("m_context names the kind {} but holds no context of it", EnumName(contextType())));
    else if (!event || event->contextType != contextType())
        check.Error(fmt::format("{} missions count no {} event, so nothing would ever advance this one", EnumName(verb),
                                EnumName(contextType())));
}

std::string MissionInfo::GetMissionTitle() const {
    const ContextConfig* config = GetCurrentContextConfig();
    if (!config)
        return "Error";
    return GameConfig::current().mission.verbConfigDictionary.ValueOr(verb).VerbWording(config->key) +
           GetCurrentContext()->ContextWording();
}

// The predicate is bound to this object, which must therefore outlive the subscription. The caller
// keeps the returned event to unsubscribe from it later; null means that nothing was subscribed.
MissionEvent* MissionInfo::GetMissionEvent(const Ref<IMissionListener>& controller) const {
    MissionEvent* event = FindEvent();
    return event ? &event->Subscribe(controller, std::bind_front(&MissionInfo::ContextPredicate, this)) : nullptr;
}

uint64_t MissionInfo::CurrentMissionTargetValue() const {
    return GetCurrentContext() ? GetCurrentContext()->GetContextAmount() : 1;
}

// Serves both to filter events and to choose world targets, so what counts for the mission and
// what the player is led to follow one rule.
bool MissionInfo::ContextPredicate(const GenericContext& other) const {
    const MissionEvent* event = FindEvent();
    return event && event->contextType == contextType() && GetCurrentContext() &&
           GetCurrentContext()->IsContextMatching(other);
}

Ref<MissionTarget> MissionInfo::GetNearestTarget() const {
    return MissionManager::Instance()->GetNearestMissionTarget(verb, contextType(),
                                                               std::bind_front(&MissionInfo::ContextPredicate, this));
}

void MissionInfo::RefreshAutoTitle() {
    if (const ContextConfig* config = GetCurrentContextConfig()) {
        autoIcon = config->icon;
        autoOutline = config->iconOutline;
    }
}

MissionEvent* GetMissionInfo::FindEvent() const {
    if (contextType() == ContextType::Structure)
        return &ACurrencyUnlockerInteraction::onStructureUnlocked;
    return contextType() == ContextType::Currency ? &MissionManager::onCurrencyGot : nullptr;
}

// A structure starts at its saved level, whatever the mission type: at level 2 with 4 wanted, the
// mission begins at 2 of 4. For currencies a Quest counts from 0, an Achievement from all that was
// ever gained, and other types from what is held now.
uint64_t GetMissionInfo::MissionStartProgress() const {
    if (const auto* structure = GetCurrentContext<StructureContext>())
        return LevelOf(structure->key);
    const auto* currency = GetCurrentContext<CurrencyContext>();
    if (!currency || missionType == MissionType::Quest)
        return 0;
    if (missionType == MissionType::Achievement)
        return GameDatas::current().totalCurrenciesGot.ValueOr(currency->currencyType);
    return HeldByPlayer(currency->currencyType);
}

uint64_t GetMissionInfo::CurrentMissionTargetValue() const {
    const auto* structure = GetCurrentContext<StructureContext>();
    // Has to be a level, because the start value for a structure is one too.
    return structure ? structure->level : MissionInfo::CurrentMissionTargetValue();
}

MissionEvent* SpendMissionInfo::FindEvent() const {
    return &MissionManager::onCurrencySpent;
}

uint64_t SpendMissionInfo::MissionStartProgress() const {
    const auto* currency = GetCurrentContext<CurrencyContext>();
    if (!currency || missionType == MissionType::Quest)
        return 0;
    const CurrencyType type = currency->currencyType;
    // Chickens and cows start from the total spent so far even outside achievements; other
    // currencies start at 0 there.
    const bool isAnimal = type == CurrencyType::Chicken || type == CurrencyType::Cow;
    return missionType == MissionType::Achievement || isAnimal ? GameDatas::current().totalCurrenciesSpent.ValueOr(type)
                                                               : 0;
}

MissionEvent* IncreaseMissionInfo::FindEvent() const {
    return &UpgradeDisplay::onUpgradeDone;
}

// A helper's levels are shown counted from 1.
uint64_t IncreaseMissionInfo::MissionStartProgress() const {
    const auto* player = GetCurrentContext<PlayerContext>();
    // A stored value below 0 counts as 0. The flag adds 1 for a worker, so a stored 2 starts at 3,
    // while for the player it stays 2.
    return player ? std::max(GameDatas::current().upgradeLevels.ValueOr(player->upgradeKey), 0) + player->isWorker : 0;
}

uint64_t IncreaseMissionInfo::CurrentMissionTargetValue() const {
    const auto* player = GetCurrentContext<PlayerContext>();
    // Shifted by the same 1 as the start value. Both must change together, or a worker's mission
    // would end one level too early or too late.
    return player ? player->level + player->isWorker : MissionInfo::CurrentMissionTargetValue();
}

MissionEvent* BuyMissionInfo::FindEvent() const {
    return &ACurrencyUnlockerInteraction::onStructureBought;
}

// Yields 0 or 1. With level 3 wanted, a record at 3 or above counts as bought, and so does one at
// 2 that is in renovation, since that purchase is already under way; at 2 in another state, or at
// 1, it is still to be made.
uint64_t BuyMissionInfo::MissionStartProgress() const {
    const auto* structure = GetCurrentContext<StructureContext>();
    const auto record = structure ? GameDatas::current().FindRecord(structure->key) : nullptr;
    if (!record)
        return 0;
    if (record->CurrentLevel() + 1 == structure->level)
        return record->State() == UnlockableState::Renovation;
    return record->CurrentLevel() >= structure->level;
}

// Other kinds of context give null, which the content check reports.
MissionEvent* InteractMissionInfo::FindEvent() const {
    if (contextType() == ContextType::Character)
        return &StoryCharacterInteractable::onCharacterInteraction;
    return contextType() == ContextType::Structure ? &AInteractable::onInteractMissionEvent : nullptr;
}

uint64_t InteractMissionInfo::MissionStartProgress() const {
    const auto* structure = GetCurrentContext<StructureContext>();
    // With the electricity already active, a mission about the water wheel starts at 1; other
    // interactions start at 0, whatever was done before.
    return structure && structure->structureLayer == StructureContext::StructureLayer::WATER_WHEEL &&
           Electricity::IsActive();
}

} // namespace Zorvik
