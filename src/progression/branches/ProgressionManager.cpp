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

constexpr uint64_t kDefaultPrice = 10;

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
    branchIndex = ParseNumber<int>(Name()).value_or(nextIndex);
    int place = 0;
    for (const auto& side : GetComponentsInChildren<SubProgressionBranch>(Inactive::Include)) {
        const std::vector<std::string> parts = ObjectsExtensions::Split(side->Name(), '_');
        side->branchIndex = parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(place) : place;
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
        nextIndex = step->branchIndex + 1;
    }
    for (const Ref<ChainLink>& link : Links()) {
        link->mapIndex = m_mapIndex;
        if (!link->spreadsheet)
            link->spreadsheet = m_spreadsheet;
    }
}

void ProgressionManager::OnCreate() {
    // Before the first frame, in which the pay zones take up their records.
    KeepSavedLevelsOnSale();
}

void ProgressionManager::KeepSavedLevelsOnSale() const {
    // Of each key, the levels that the world sells: a saved level beyond them, from other content or a damaged save,
    // would leave no level standing and none on sale.
    std::map<std::string, std::pair<uint64_t, uint64_t>> levels;
    const auto note = [&](const std::string& key, uint64_t level) {
        auto [entry, isNew] = levels.try_emplace(key, level, level);
        entry->second = {std::min(entry->second.first, level), std::max(entry->second.second, level)};
    };
    for (const Ref<ChainLink>& link : Links()) {
        if (const auto payZone = link.As<CurrenciesUnlockerInteractable>())
            note(payZone->Key(), payZone->interactLevel);
        else if (const auto tool = link.As<ToolUpgrader>())
            note(tool->Key(), tool->upgradeLevel);
    }
    for (const auto& [key, range] : levels) {
        const std::shared_ptr<UnlockableSavedInfos> record = GameDatas::current().FindRecord(key);
        if (!record)
            continue;
        const auto [lowest, highest] = range;
        const uint64_t saved = record->CurrentLevel();
        // The last level plays its last row, as an upgrade's level does; a bought key has at least its first level.
        if (saved > highest) {
            record->SetCurrentLevel(highest);
            record->SetState(UnlockableState::Unlocked);
        } else if (saved == 0 && lowest == 1 && record->State() == UnlockableState::Unlocked) {
            record->SetCurrentLevel(1);
        } else {
            continue;
        }
        Log::Warning(this, "The save has {} at level {}, which {} does not sell; it is now at level {}.", key, saved,
                     GetObject().Name(), record->CurrentLevel());
    }
}

void ProgressionManager::Check(ContentCheck& check) {
    CheckChain(check, Links());
    CheckZonesCanBeWalkedTo(check, *this);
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
    std::ranges::stable_sort(moneyUnlockableConfigs, {}, &CurrenciesUnlockerConfig::progressionIndex);
}

void ProgressionManager::Enlist(const Ref<ChainLink>& link) {
    SceneObject& object = link.As<Component>()->GetObject();
    const auto interaction = object.GetComponent<ACurrencyUnlockerInteraction>();
    const auto renovation = object.GetComponent<RenovationInteractable>();
    if (link->defaultCurrenciesCost->empty())
        link->defaultCurrenciesCost->Add(Currency::GetWorldMoney(m_mapIndex), kDefaultPrice);
    if (const auto payZone = link.As<CurrenciesUnlockerInteractable>()) {
        if (interaction)
            payZone->suffix = interaction->InteractableSuffix();
        payZone->UpdateProgressionName();
    }
    const ProgressionIndex index = IndexInTree(object, m_mapIndex);
    link->progressionIndex = index.ToString();
    link->mapIndex = m_mapIndex;
    if (index.branch < 0)
        return;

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
        link->defaultCurrenciesCost = std::make_shared<CurrencyTable>();
        for (const auto& [type, amount] : *entry.value.currencyCosts) {
            const CurrencyType paidIn = type == CurrencyType::AnyMoney ? Currency::GetWorldMoney(m_mapIndex) : type;
            (*link->defaultCurrenciesCost)[paidIn] += amount;
        }
        link->progressionIndex = entry.progressionIndex;
        const SceneObject& object = link.As<Component>()->GetObject();
        if (const auto renovation = object.GetComponent<RenovationInteractable>())
            renovation->renovationTime = entry.value.renovationTime;
        if (const auto interaction = object.GetComponent<ACurrencyUnlockerInteraction>())
            interaction->isElectric = entry.value.isElectric;
    }
}

Ref<CurrenciesUnlockerInteractable> ProgressionManager::FocusOnKey(const std::string& key, bool /*show*/) const {
    return FindLink(ChainLink::kStructure, key).As<CurrenciesUnlockerInteractable>();
}

std::vector<Ref<ChainLink>> ProgressionManager::Links() const {
    return GetComponentsInChildren<ChainLink>(Inactive::Include);
}

Ref<ChainLink> ProgressionManager::FindLink(std::string_view type, std::string_view name) const {
    for (const Ref<ChainLink>& link : Links()) {
        if (link->BalancingType() == type && link->BalancingName() == name)
            return link;
    }
    return {};
}

} // namespace Zorvik
