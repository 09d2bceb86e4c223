/*
 * Runs one row of the upgrade popup. Init binds the row to an upgrade, hands that to the elements
 * and listens for its levels. Each level bought goes to the missions, then to the elements, and at
 * the end of the frame to the row's mission target. The target is created some time after the
 * binding, and is then registered again whenever the world, a helper's costs or the level change.
 */
#include "screens/upgrades/UpgradeDisplay.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/save/GameDatas.h"
#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "progression/worlds/GameManager.h"
#include "screens/upgrades/UpgradeBtnGroup.h"
#include "ui/animation/RectTransformAnimation.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {

namespace {

/// Real seconds after the binding.
constexpr float kMissionTargetDelay = 3;

// At the last level the cost is 0, and the price is not asked for.
SharedCosts NextLevelCost(const AUpgradeAsset& upgrade) {
    auto cost = std::make_shared<CurrencyTable>();
    cost->Add(upgrade.currencyType(), upgrade.IsMaxedOut() ? 0 : upgrade.GetCurrentPrice());
    return cost;
}

} // namespace

void UpgradeDisplay::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields("m_upgradeAsset", m_upgradeAsset);
    fields.Required("m_shineParentGO", m_shineParentGO);
    fields.Required("m_shineAnimation", m_shineAnimation);
    fields("m_initAtAwake", m_initAtAwake);
    fields("m_entityDisplayType", m_entityDisplayType);
    fields("m_upgradeDisplayElementList", m_upgradeDisplayElementList);
    fields.Required("m_uiMissionTargetPrefab", m_uiMissionTargetPrefab);
}

void UpgradeDisplay::OnCreate() {
    UIElementBehaviour::OnCreate();
    // Rows with no upgrade set here wait for someone to call Init.
    if (m_initAtAwake && m_upgradeAsset)
        Init(m_upgradeAsset);
}

void UpgradeDisplay::Init(const Ref<AUpgradeAsset>& asset) {
    // A second binding would add the listeners twice and create another mission target.
    if (m_initialized)
        return;
    m_upgradeAsset = asset;
    Tween::DelayedCall(this, kMissionTargetDelay, &UpgradeDisplay::InitMissionTarget).SetRealTime();
    m_shineParentGO->SetActive(false);
    // The elements get the upgrade before the row listens to it, so none of them hears of a level
    // while it has no upgrade.
    for (const Ref<AUpgradeElementDisplay>& element : m_upgradeDisplayElementList)
        element->Init(asset);
    asset->onUpgradeDone.Add(this, &UpgradeDisplay::OnUpgradeDone);
    asset->onMaxedOut.Add(this, &UpgradeDisplay::OnMaxedOut);
    m_initialized = true;
}

// The world, and with it the money, may have changed since the row was last seen.
void UpgradeDisplay::OnCanvasParentEnabled() {
    // The canvas can be enabled before Init, when the elements have no upgrade to draw.
    if (!m_initialized)
        return;
    for (const Ref<AUpgradeElementDisplay>& element : m_upgradeDisplayElementList)
        element->UpdateDisplay(true);
}

void UpgradeDisplay::OnUpgradeDone() {
    onUpgradeDone.Invoke(PlayerContext(m_upgradeAsset->saveKey(), uint64_t(m_upgradeAsset->GetCurrentLevel())));
    for (const Ref<AUpgradeElementDisplay>& element : m_upgradeDisplayElementList)
        element->OnUpgradeDone();
    UpdateMissionTarget();
}

void UpgradeDisplay::OnMaxedOut() {
    DoShine();
    for (const Ref<AUpgradeElementDisplay>& element : m_upgradeDisplayElementList)
        element->OnMaxedOut();
}

void UpgradeDisplay::DoShine() {
    // A shine that is cut short hides itself, so it has to end before the next one shows.
    m_shineAnimation->ResetOneShotPos();
    m_shineParentGO->SetActive(true);
    m_shineAnimation->DoAnchorPos({this, [this] { m_shineParentGO->SetActive(false); }});
}

void UpgradeDisplay::InitMissionTarget() {
    m_missionTarget = Instantiate(m_uiMissionTargetPrefab, GetTransform());
    for (const Ref<AUpgradeElementDisplay>& element : m_upgradeDisplayElementList) {
        // Puts the target on the buy button. With several button groups the last one counts, and
        // with none the target stays where it was created.
        if (element.As<UpgradeBtnGroup>())
            m_missionTarget->GetTransform().SetPosition(element->GetTransform().Position());
    }
    // The target gets its verb, context and cost before it is switched on.
    RefreshMissionTarget();
    m_missionTarget->SetObjectActive(true);

    GameManager::onWorldEntered.Add(this, &UpgradeDisplay::RefreshMissionTarget);
    // Only a helper has a record whose costs can change; for the player's upgrades this is
    // skipped.
    if (const auto record = HelperRecord())
        record->onCurrentCostsChanged.Add(this, &UpgradeDisplay::RefreshMissionTarget);
}

void UpgradeDisplay::UpdateMissionTarget() {
    // Not a routine of the row's own: that would not start on a hidden tab.
    Engine::Get().Routines().Start(this, RefreshMissionTargetAtEndOfFrame());
}

Routine UpgradeDisplay::RefreshMissionTargetAtEndOfFrame() {
    // Waiting lets the other listeners of the same purchase finish before the level and costs are
    // read.
    co_await EndOfFrame();
    RefreshMissionTarget();
}

void UpgradeDisplay::RefreshMissionTarget() {
    // Null until the delay after Init has passed, though a level can be bought before that.
    if (!m_missionTarget)
        return;
    MissionTarget& target = *m_missionTarget;
    // The target is taken out before its verb, context and cost change, and registered again at
    // the end, so it is never registered with half of the new values.
    target.ForceRemoveTarget();
    const auto record = HelperRecord();
    // A helper not yet unlocked is a hire, with the verb Get and the costs from its record. Once
    // unlocked it is treated like an upgrade of the player, with the verb Increase and the price
    // of the next level. A helper without a record also takes that second way.
    if (record && record->State() != UnlockableState::Unlocked) {
        StructureContext hire(m_upgradeAsset->saveKey());
        hire.structureLayer = StructureContext::StructureLayer::WORKER;
        target.verbType = VerbType::Get;
        target.context = hire;
        target.currencyNeed = record->CurrentCosts();
    } else {
        target.verbType = VerbType::Increase;
        target.context = PlayerContext(m_upgradeAsset->saveKey());
        target.currencyNeed = NextLevelCost(*m_upgradeAsset);
    }
    target.ForceTargetInitialization();
}

std::shared_ptr<UnlockableSavedInfos> UpgradeDisplay::HelperRecord() const {
    if (m_entityDisplayType != EntityDisplayType::WORKER)
        return nullptr;
    return GameDatas::current().FindRecord(m_upgradeAsset->saveKey());
}

} // namespace Zorvik
