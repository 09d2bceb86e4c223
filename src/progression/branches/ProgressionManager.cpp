/*
 * Numbers the purchases of a world, copies them to and from a balancing list, and brings saved
 * levels in line with what the world sells. OnLink has to come first: it numbers the steps and
 * side chains, and the indices that Enlist builds from the tree rest on those numbers.
 * ResetBalancingList then fills moneyUnlockableConfigs from the unlockers, and ApplyChanges
 * carries the entries back, matched by type and name. OnCreate works on the records in GameDatas
 * instead, comparing them with the links below this object.
 */
#include "progression/branches/ProgressionManager.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/sheets/Spreadsheet.h"
#include "core/utility/ParseNumber.h"
#include "engine/Essentials.h"
#include "progression/branches/WorldChecks.h"
#include "stations/forge/ToolUpgrader.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/RenovationInteractable.h"

namespace Zorvik {
namespace {

// In the world's own money, for an unlocker whose cost table is empty when it is enlisted.
constexpr uint64_t kDefaultPrice = 10;

/// Whether the chain has come to the purchase at that index: the save keeps the latest step reached of each branch.
bool IsReached(std::string_view index) {
    const std::optional<ProgressionIndex> own = ProgressionIndex::Parse(index);
    const auto isAtOrPast = [&](const std::string& saved) {
        const std::optional<ProgressionIndex> step = ProgressionIndex::Parse(saved);
        // Main steps compare only with main steps, and side steps with side steps. With a main
        // step saved at branch 5, branch 3 of the same world counts as reached; a side step needs
        // the same branch and side chain, and a saved position at or past its own.
        if (!step || step->world != own->world || step->side.has_value() != own->side.has_value())
            return false;
        if (!own->side)
            return step->branch >= own->branch;
        return step->branch == own->branch && step->side->branch == own->side->branch &&
               step->side->position >= own->side->position;
    };
    // The test of `own` must stay in front: the lambda dereferences it unchecked, and an index
    // that does not parse counts as not reached.
    return own && std::ranges::any_of(GameDatas::current().progressionSave, isAtOrPast);
}

// Reads the branchIndex values that Number sets. In a side chain the position is the object's
// place among its siblings, so moving it there changes its index; unlockers of one step outside
// any side chain share the same index.
ProgressionIndex IndexInTree(const SceneObject& unlocker, int world) {
    const auto step = unlocker.GetComponentInParent<MainProgressionBranch>(Inactive::Include);
    if (!step)
        throw std::runtime_error(unlocker.Path() + " is in no step of the chain");
    ProgressionIndex index{world, step->branchIndex, {}};
    if (const auto side = unlocker.GetComponentInParent<SubProgressionBranch>(Inactive::Include))
        index.side = {side->branchIndex, unlocker.GetTransform().SiblingIndex()};
    return index;
}

} // namespace

void MainProgressionBranch::Number(int nextIndex) {
    // A number in the name wins over the running one.
    branchIndex = ParseNumber<int>(Name()).value_or(nextIndex);
    int place = 0;
    for (const auto& side : GetComponentsInChildren<SubProgressionBranch>(Inactive::Include)) {
        const std::vector<std::string> parts = ObjectsExtensions::Split(side->Name(), '_');
        side->branchIndex = parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(place) : place;
        // Writes the number back into the name, so the next run reads the same one. Under step 3,
        // a side chain named 2_5 becomes 3_5, and an unnumbered one after it becomes 3_6.
        side->GetObject().SetName(fmt::format("{}_{}", branchIndex, side->branchIndex));
        place = side->branchIndex + 1;
    }
}

void ProgressionManager::UnlockerConfigValue::Describe(Fields& fields) {
    fields("currencyCosts", *currencyCosts);
    fields("renovationTime", renovationTime);
    fields("isElectric", isElectric);
    fields("showRenovation", showRenovation);
    fields("showElectricity", showElectricity);
}

std::string ProgressionManager::UnlockerConfigValue::PreviewFoldout() const {
    std::string text;
    // Shows just the first letter of each currency, so two with the same initial look alike here.
    // An empty table gives an empty text.
    for (const auto& [type, amount] : *currencyCosts)
        text += fmt::format("{}{} ", amount, EnumName(type).front());
    return text;
}

void ProgressionManager::CurrenciesUnlockerConfig::Describe(Fields& fields) {
    fields("progressionIndex", progressionIndex);
    fields("type", type);
    fields("name", name);
    fields("value", value);
}

void ProgressionManager::CurrenciesUnlockerConfig::Show() {
    onPreview(name, true);
    m_preview = true;
}

void ProgressionManager::Describe(Fields& fields) {
    fields("m_mapIndex", m_mapIndex);
    fields("m_spreadsheet", m_spreadsheet);
    fields("m_setup", m_setup);
    fields("moneyUnlockableConfigs", moneyUnlockableConfigs);
}

void ProgressionManager::OnLink() {
    int nextIndex = 0;
    for (const auto& step : GetComponentsInChildren<MainProgressionBranch>(Inactive::Include)) {
        step->Number(nextIndex);
        // Counting goes on from the last number used: after a step named 4, one without a number
        // becomes 5.
        nextIndex = step->branchIndex + 1;
    }
    for (const Ref<ChainLink>& link : Links()) {
        // The map index is overwritten on each link, while a sheet that the link already names is
        // kept.
        link->mapIndex = m_mapIndex;
        if (!link->spreadsheet)
            link->spreadsheet = m_spreadsheet;
    }
}

void ProgressionManager::OnCreate() {
    // Before the first frame, in which the pay zones take up their records.
    KeepSavedLevelsOnSale();
}

// Works in two passes: the first gathers the levels per key, as several links can share one key,
// and the second corrects the record of each key.
void ProgressionManager::KeepSavedLevelsOnSale() const {
    // Of each key, the levels that the world sells and the one that comes after the saved level: a saved level beyond
    // them, from other content or a damaged save, would leave no level standing and none on sale.
    struct Levels {
        uint64_t lowest = UINT64_MAX;
        uint64_t highest = 0;
        // Points at the component, not at the Ref in the temporary vector from Links, which is
        // gone by the second pass.
        const ChainLink* next = nullptr;
    };
    std::map<std::string, Levels> levels;
    const auto note = [&](const std::string& key, uint64_t level, const ChainLink& link) {
        Levels& entry = levels[key];
        entry.lowest = std::min(entry.lowest, level);
        entry.highest = std::max(entry.highest, level);
        const std::shared_ptr<UnlockableSavedInfos> record = GameDatas::current().FindRecord(key);
        // With level 2 saved, this is the link that sells level 3. It stays null when the saved
        // level is the last one.
        if (record && record->CurrentLevel() + 1 == level)
            entry.next = &link;
    };
    for (const Ref<ChainLink>& link : Links()) {
        if (const auto payZone = link.As<CurrenciesUnlockerInteractable>())
            note(payZone->Key(), payZone->interactLevel, *link);
        else if (const auto tool = link.As<ToolUpgrader>())
            note(tool->Key(), tool->upgradeLevel, *link);
    }
    for (const auto& [key, range] : levels) {
        const std::shared_ptr<UnlockableSavedInfos> record = GameDatas::current().FindRecord(key);
        if (!record)
            continue;
        // Level and state are kept from before any change, for the comparison with the record
        // further down.
        const uint64_t saved = record->CurrentLevel();
        const UnlockableState guessed = record->State();
        // The last level plays its last row, as an upgrade's level does; a bought key has at least its first level.
        if (saved > range.highest) {
            // With levels 1 to 3 on sale, a saved 7 becomes 3.
            record->SetCurrentLevel(range.highest);
            record->SetState(UnlockableState::Unlocked);
        } else if (saved == 0 && range.lowest == 1 && record->State() == UnlockableState::Unlocked) {
            record->SetCurrentLevel(1);
        } else if (record->isStateGuessed && range.next && !(saved == 0 && record->CurrentCosts()->empty())) {
            // The level after the saved one is on sale if the chain has come to it, and not offered yet if not.
            const bool isReached = IsReached(range.next->progressionIndex);
            // Saved level 2 gives Locked if its next purchase is reached and Unlocked if not;
            // saved level 0 gives Locked or None. A record at level 0 with empty current costs
            // does not get here and keeps its state.
            record->SetState(isReached   ? UnlockableState::Locked
                             : saved > 0 ? UnlockableState::Unlocked
                                         : UnlockableState::None);
        }
        // Cleared whichever case applied, so a second run does not work the state out from the
        // chain again.
        record->isStateGuessed = false;
        if (record->CurrentLevel() != saved)
            Log::Warning(this, "The save has {} at level {}, which {} does not sell; it is now at level {}.", key,
                         saved, GetObject().Name(), record->CurrentLevel());
        else if (record->State() != guessed)
            Log::Warning(this, "The state of {} in the save was none; it is now {}.", key, EnumName(record->State()));
    }
}

void ProgressionManager::Check(ContentCheck& check) {
    CheckChain(check, Links());
    CheckZonesCanBeWalkedTo(check, *this);
    // Looks for the Map above this component, and reports nothing if there is none or its player
    // has no capsule.
    CheckRoomToPass(check, *this);
}

int ProgressionManager::GetTotalAmountOfUnlockerCountedInProgression() const {
    const auto counts = [](const CurrenciesUnlockerConfig& entry) { return entry.type != ChainLink::kTool; };
    return int(std::ranges::count_if(moneyUnlockableConfigs, counts));
}

void ProgressionManager::ResetBalancingList() {
    m_setup = true;
    moneyUnlockableConfigs.clear();
    for (const Ref<ChainLink>& link : Links())
        Enlist(link);
    // Compares the indices as text. Being stable, it leaves unlockers with equal indices in the
    // order in which Links found them.
    std::ranges::stable_sort(moneyUnlockableConfigs, {}, &CurrenciesUnlockerConfig::progressionIndex);
}

void ProgressionManager::Enlist(const Ref<ChainLink>& link) {
    SceneObject& object = link.As<Component>()->GetObject();
    const auto interaction = object.GetComponent<ACurrencyUnlockerInteraction>();
    const auto renovation = object.GetComponent<RenovationInteractable>();
    // Has to come before the entry is built, so that the list shows the default price too.
    if (link->defaultCurrenciesCost->empty())
        link->defaultCurrenciesCost->Add(Currency::GetWorldMoney(m_mapIndex), kDefaultPrice);
    if (const auto payZone = link.As<CurrenciesUnlockerInteractable>()) {
        if (interaction)
            payZone->suffix = interaction->InteractableSuffix();
        // Renewed after the suffix is set and before BalancingName is read, since the list finds a
        // pay zone again by its progression name.
        payZone->UpdateProgressionName();
    }
    // Throws for an unlocker outside any step, which ends the listing with the entries made so
    // far.
    const ProgressionIndex index = IndexInTree(object, m_mapIndex);
    link->progressionIndex = index.ToString();
    link->mapIndex = m_mapIndex;
    // An unlocker in a step with a negative number still gets its index and map, but is neither
    // listed nor renamed.
    if (index.branch < 0)
        return;

    // Without the matching component, the time is 0 and the electric flag false, and the show flag
    // tells that apart from a real 0 or false.
    moneyUnlockableConfigs.push_back({.onPreview = {this, &ProgressionManager::FocusOnKey},
                                      .progressionIndex = link->progressionIndex,
                                      .type = std::string(link->BalancingType()),
                                      .name = link->BalancingName(),
                                      .value = {.currencyCosts = link->defaultCurrenciesCost,
                                                .renovationTime = renovation ? renovation->renovationTime : 0,
                                                .isElectric = interaction && interaction->isElectric,
                                                .showRenovation = bool(renovation),
                                                .showElectricity = bool(interaction)}});
    object.SetName(fmt::format("{}_{}", index.branch, link->BalancingName()));
}

void ProgressionManager::ApplyChanges() {
    for (const CurrenciesUnlockerConfig& entry : moneyUnlockableConfigs) {
        const Ref<ChainLink> link = FindLink(entry.type, entry.name);
        if (!link)
            continue;
        // A new table rather than a cleared one: the entry may hold the link's own table, which is
        // read just below.
        link->defaultCurrenciesCost = std::make_shared<CurrencyTable>();
        for (const auto& [type, amount] : *entry.value.currencyCosts) {
            // AnyMoney becomes this world's money and amounts are added up, so 50 AnyMoney beside
            // 100 of the world's money costs 150.
            const CurrencyType paidIn = type == CurrencyType::AnyMoney ? Currency::GetWorldMoney(m_mapIndex) : type;
            (*link->defaultCurrenciesCost)[paidIn] += amount;
        }
        // Changes the link's index but not its place in the tree; the next ResetBalancingList
        // derives the index from the tree again.
        link->progressionIndex = entry.progressionIndex;
        const SceneObject& object = link.As<Component>()->GetObject();
        if (const auto renovation = object.GetComponent<RenovationInteractable>())
            renovation->renovationTime = entry.value.renovationTime;
        if (const auto interaction = object.GetComponent<ACurrencyUnlockerInteraction>())
            interaction->isElectric = entry.value.isElectric;
    }
}

Ref<CurrenciesUnlockerInteractable> ProgressionManager::FocusOnKey(const std::string& key, bool /*show*/) const {
    // Searches structures alone, so the name of a tool finds nothing here unless a structure
    // shares it.
    return FindLink(ChainLink::kStructure, key).As<CurrenciesUnlockerInteractable>();
}

std::vector<Ref<ChainLink>> ProgressionManager::Links() const {
    return GetComponentsInChildren<ChainLink>(Inactive::Include);
}

// Walks the links anew on each call and returns the first match, so of two links with the same
// type and name the second is not found.
Ref<ChainLink> ProgressionManager::FindLink(std::string_view type, std::string_view name) const {
    for (const Ref<ChainLink>& link : Links()) {
        if (link->BalancingType() == type && link->BalancingName() == name)
            return link;
    }
    return {};
}

} // namespace Zorvik
