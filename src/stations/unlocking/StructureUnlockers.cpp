/*
 * Carries out what a completed unlocker does to a structure: build it, raise its level or swap it
 * for another. Each kind has two paths that must end in the same state. OnUnlock handles a
 * purchase made in play, completing the record, changing the structure and announcing the level,
 * while OnUnlockFromLoad restores the result without doing any of that bookkeeping again. Check
 * tests the content links and levels beforehand, and the structure interfaces are looked up on
 * first use and then kept. StandOnSpot is separate and only places its object.
 */
#include "stations/unlocking/StructureUnlockers.h"

#include "core/economy/StructuresUpgrades.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "screens/settings/RatingPopup.h"
#include "stations/electricity/ElectricityStructure.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/CurrenciesUnlockerVisual.h"
#include "ui/windows/UIManager.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

constexpr float kPopInDuration = 0.66f;

// Objects without an upgradable component pass. For the others each loaded table is asked for its
// level count: level 3 against a count of 2 is an error, against 3 it is fine.
void CheckTableRow(ContentCheck& check, const SceneObject& structure, uint64_t level) {
    const Ref<IUpgradableStructure> upgradable = structure.GetComponent<IUpgradableStructure>();
    if (!upgradable)
        return;
    for (const Ref<StructuresUpgrades>& tables : Content::Get().LoadAll<StructuresUpgrades>()) {
        // A table that gives no count falls back to the level itself, and since a level is not
        // greater than itself, no error follows.
        if (level > upgradable->LevelCount(*tables).value_or(level))
            check.Error(fmt::format("{} has no table row for level {}", structure.Path(), level));
    }
}

} // namespace

void CurrencyUnlockerStructureBuild::Describe(Fields& fields) {
    ACurrencyUnlockerInteraction::Describe(fields);
    fields("m_visualStructureToBuildGO", m_visualStructureToBuildGO);
    fields("m_currenciesUnlockerVisual", m_currenciesUnlockerVisual);
    fields.Required("m_buidableStructureGO", m_buidableStructureGO);
    fields("m_useDefaultScaleAnimation", m_useDefaultScaleAnimation);
    fields("m_showRatingPopupAfterBuild", m_showRatingPopupAfterBuild);
    fields("m_ruineGO", m_ruineGO);
}

void CurrencyUnlockerStructureBuild::Check(ContentCheck& check) {
    if (!StructureToBuild())
        check.Error(m_buidableStructureGO->Path() + " is nothing that can be built");
    CheckTableRow(check, *m_buidableStructureGO, 1);
}

// The lookup is kept after the first success. It is done on demand because Check and
// GetInteractionObject call it as well as the unlock paths.
Ref<IBuildableStructure> CurrencyUnlockerStructureBuild::StructureToBuild() {
    if (!m_structureToBuild)
        m_structureToBuild = m_buidableStructureGO->GetComponent<IBuildableStructure>();
    return m_structureToBuild;
}

void CurrencyUnlockerStructureBuild::OnCreate() {
    ACurrencyUnlockerInteraction::OnCreate();
    if (m_currenciesUnlockerVisual)
        m_currenciesUnlockerVisual->SetupTopIcon(false);
    // The starting state is the ruin shown and the new look hidden; InitStructure reverses both.
    SetRuinActive(true);
    if (m_visualStructureToBuildGO)
        m_visualStructureToBuildGO->SetActive(false);
}

// Also called by CurrencyUnlockerStructureUpgrade when a save is loaded, so it changes only what
// is visible and neither builds nor records anything.
void CurrencyUnlockerStructureBuild::InitStructure() const {
    SetRuinActive(false);
    if (m_visualStructureToBuildGO)
        m_visualStructureToBuildGO->SetActive(true);
}

Ref<ElectricityStructure> CurrencyUnlockerStructureBuild::GetElectricStructure() const {
    return m_buidableStructureGO->GetComponent<ElectricityStructure>();
}

void CurrencyUnlockerStructureBuild::OnUnlock() {
    CompleteRecord(1);
    // The look has to be active before Build runs and before the tween below scales it.
    InitStructure();
    // The structure sets itself up at full size, so that what it measures in the world is true.
    StructureToBuild()->Build();
    if (m_visualStructureToBuildGO && m_useDefaultScaleAnimation)
        Tween::Scale(m_visualStructureToBuildGO->GetTransform(), 1.0f, kPopInDuration)
            .From(0.0f)
            .SetEase(Ease::OutBack);
    AnnounceUnlock(1);
    // The flag is read at the purchase, not when the delay ends. The delay runs on real time.
    if (m_showRatingPopupAfterBuild && !GameDatas::current().meta.ratingPopupWasShown) {
        const float delay = GameConfig::current().game.delayBeforeOpeningRatingPopup;
        Tween::DelayedCall(this, delay, [] { UIManager::Instance()->OpenPopup<RatingPopup>(); }).SetRealTime();
    }
    if (const auto cable = ElectricStructure())
        cable->Setup();
    Celebrate();
}

// No pop-in, announcement, celebration or rating popup here: the structure simply stands there
// once the save is loaded.
void CurrencyUnlockerStructureBuild::OnUnlockFromLoad() {
    InitStructure();
    StructureToBuild()->BuildFromLoad();
    if (const auto cable = ElectricStructure())
        cable->SetupFromLoad();
}

void AStructureLevelUnlocker::Describe(Fields& fields) {
    ACurrencyUnlockerInteraction::Describe(fields);
    fields("m_structureBuildCurrencyUnlocker", m_structureBuildCurrencyUnlocker);
    fields.Required("m_structureToUpgradeGO", m_structureToUpgradeGO);
    fields("m_upgradeLevel", m_upgradeLevel);
}

void AStructureLevelUnlocker::Check(ContentCheck& check) {
    if (!StructureToUpgrade())
        check.Error(m_structureToUpgradeGO->Path() + " is nothing that can be upgraded");
    CheckTableRow(check, *m_structureToUpgradeGO, m_upgradeLevel);
}

std::string AStructureLevelUnlocker::InteractableSuffix() const {
    // Level 2 gives "Upgrade_2", so unlockers for different levels of one structure have different
    // suffixes.
    return fmt::format("Upgrade_{}", m_upgradeLevel);
}

Ref<IUpgradableStructure> AStructureLevelUnlocker::StructureToUpgrade() {
    if (!m_structureToUpgrade)
        m_structureToUpgrade = m_structureToUpgradeGO->GetComponent<IUpgradableStructure>();
    return m_structureToUpgrade;
}

// A link set in content wins. Otherwise the first build unlocker under the same map that builds
// this structure is taken, which needs a Map among the parents. The result is not kept, so each
// call searches again, and callers must expect an empty one.
Ref<CurrencyUnlockerStructureBuild> AStructureLevelUnlocker::BuildUnlocker() const {
    if (m_structureBuildCurrencyUnlocker)
        return m_structureBuildCurrencyUnlocker;
    for (const auto& build : GetComponentInParent<Map>()->GetComponentsInChildren<CurrencyUnlockerStructureBuild>()) {
        if (build->Builds(m_structureToUpgradeGO))
            return build;
    }
    return {};
}

void CurrencyUnlockerStructureUpgrade::Describe(Fields& fields) {
    AStructureLevelUnlocker::Describe(fields);
    fields("m_ruineGO", m_ruineGO);
}

Ref<SceneObject> CurrencyUnlockerStructureUpgrade::GetInteractionObject() {
    return StructureToUpgrade()->GetObjectToUpgrade(m_upgradeLevel);
}

void CurrencyUnlockerStructureUpgrade::OnCreate() {
    AStructureLevelUnlocker::OnCreate();
    SetRuinActive(true);
}

Ref<ElectricityStructure> CurrencyUnlockerStructureUpgrade::GetElectricStructure() const {
    return m_structureToUpgradeGO->GetComponent<ElectricityStructure>();
}

// The ruin goes first, then the level is recorded, applied and announced. The build unlocker is
// not involved, unlike on loading.
void CurrencyUnlockerStructureUpgrade::OnUnlock() {
    SetRuinActive(false);
    CompleteRecord(m_upgradeLevel);
    StructureToUpgrade()->Upgrade(m_upgradeLevel);
    AnnounceUnlock(m_upgradeLevel);
    if (const auto cable = ElectricStructure())
        cable->Setup();
    Celebrate();
}

void CurrencyUnlockerStructureUpgrade::OnUnlockFromLoad() {
    SetRuinActive(false);
    // Brings up the building's look and removes its ruin without calling Build; the level is then
    // set directly.
    if (const Ref<CurrencyUnlockerStructureBuild> build = BuildUnlocker())
        build->InitStructure();
    StructureToUpgrade()->InitUpgradeLevel(m_upgradeLevel);
    if (const auto cable = ElectricStructure())
        cable->SetupFromLoad();
}

void CurrencyUnlockerStructureReplacer::Describe(Fields& fields) {
    AStructureLevelUnlocker::Describe(fields);
    fields.Required("m_structureToReplaceGO", m_structureToReplaceGO);
}

void CurrencyUnlockerStructureReplacer::Check(ContentCheck& check) {
    AStructureLevelUnlocker::Check(check);
    // Swap is what activates the new structure, so one that is already active would stand beside
    // the old one until the purchase.
    if (m_structureToUpgradeGO->IsActive())
        check.Error(m_structureToUpgradeGO->Path() + " replaces another structure, so it must start inactive");
}

// OnSurpassedFromLoad runs this alone, without setting a level.
void CurrencyUnlockerStructureReplacer::Swap() const {
    m_structureToReplaceGO->SetActive(false);
    m_structureToUpgradeGO->SetActive(true);
}

Ref<ElectricityStructure> CurrencyUnlockerStructureReplacer::GetElectricStructure() const {
    // Looks at the structure that goes away, whereas the upgrade kind looks at the one it raises.
    return m_structureToReplaceGO->GetComponent<ElectricityStructure>();
}

void CurrencyUnlockerStructureReplacer::OnUnlock() {
    CompleteRecord(m_upgradeLevel);
    // The replacement starts inactive, so it is switched on before it is given its level.
    Swap();
    StructureToUpgrade()->Upgrade(m_upgradeLevel);
    AnnounceUnlock(m_upgradeLevel);
    SendCheckpoint();
}

void CurrencyUnlockerStructureReplacer::OnUnlockFromLoad() {
    Swap();
    StructureToUpgrade()->InitUpgradeLevel(m_upgradeLevel);
}

void StandOnSpot::Describe(Fields& fields) {
    fields.Required("m_spot", m_spot);
    fields("m_turnsWithSpot", m_turnsWithSpot);
}

// Copies the place once, at linking; the code here does not follow the spot if it moves later.
// Without a spot the object stays where it is.
void StandOnSpot::OnLink() {
    if (!m_spot)
        return;
    GetTransform().SetPosition(m_spot->Position());
    if (m_turnsWithSpot)
        GetTransform().SetRotation(m_spot->Rotation());
}

} // namespace Zorvik
