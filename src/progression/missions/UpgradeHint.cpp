// The part of MissionController that leads the player through the upgrade popup.

#include "progression/missions/UpgradeHint.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "progression/missions/MissionController.h"
#include "screens/hud/GamePanel.h"
#include "screens/upgrades/UpgradePopup.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {

namespace {

constexpr float kHoleMargin = 128;
/// How long the popup takes to open and reveal one helper.
constexpr float kRevealDelay = 1.66f;

/// Empty unless the mission's guidance is exactly one of the two hints.
std::string MilestoneOf(MissionAttributes guidance) {
    // Compares the whole value instead of testing a flag: ShowUpgradePlayer combined with Arrow is
    // 33, not 32, and gives no milestone.
    if (guidance == MissionAttributes::ShowUpgradePlayer)
        return std::string(UpgradeHint::kUpgradeStatKey);
    if (guidance == MissionAttributes::ShowUpgradeHelper)
        return std::string(UpgradeHint::kHireHelperKey);
    return {};
}

Ref<UpgradePopup> Popup() {
    return UIManager::Instance()->GetPopup<UpgradePopup>();
}

} // namespace

// Builds a hint of two steps, pressing the upgrade button and then buying at the current target.
// Both steps run on every visit, so the right tab is still opened later on, but the hand, the
// highlights and the modal state are added only the first time.
void MissionController::ShowUIHand() {
    if (!m_currentTarget)
        return;
    // Has to come before the tab request below, because cancelling resets that request to false.
    CancelUIHand();
    const std::string milestone = MilestoneOf(Info().onValidateCurrencyNeed);
    const bool isFirstTime = !milestone.empty() && !GameDatas::current().taskSavesDictionary.Contains(milestone);

    const Ref<ZorvikButton> button = UIManager::Instance()->GetPanel<GamePanel>()->UpgradeBtn();
    button->SetVisible(true);

    const bool leadsToPlayerTab = Info().onValidateCurrencyNeed == MissionAttributes::ShowUpgradePlayer;
    Popup()->SetNextOpeningOnPlayerTab(leadsToPlayerTab);
    const bool revealsHelpers = !leadsToPlayerTab && !Popup()->newHelperIndexList.empty();
    const TaskPtr open = ZKTask::CreateTask(Ref<ITaskableAction>(button));
    // Closing the popup ends the step as well as reaching the target value, so a player who leaves
    // without buying is not held in the hint.
    const auto isOver = [this] { return m_current >= m_targetValue || !UIManager::Instance()->HaveAnActivePopup(); };
    const TaskPtr buy = ZKTask::CreateTask({this, isOver});
    buy->OnStart({this, [this, isFirstTime] { BringTargetIntoView(isFirstTime); }});
    if (isFirstTime) {
        const Ref<RectTransform> buttonRect = button->rectTransform();
        open->SetHandHotSpot(buttonRect, true)
            ->SetHighlightedHoles(std::nullopt, true, {UIHolesParameters(buttonRect, buttonRect, kHoleMargin, 1)})
            ->SetHighlightedUIContent(true, {buttonRect});
        buy->SetHandHotSpot(m_currentTarget->GetComponent<RectTransform>(), true)
            ->SetDelay(revealsHelpers ? kRevealDelay : 0)
            ->SetModal(true, true)
            ->SetHighlightedUIContent(true, {m_currentTarget->GetTransform().Parent().As<RectTransform>()});
    }

    m_showHandSequence = ZKTask::Sequence()->Step(open)->Step(buy);
    m_showHandSequence->OnComplete({this, [this] { OnUIHandEnd("complete"); }})
        ->OnCancel({this, [this] { OnUIHandEnd("cancel"); }})
        ->Start();
}

void MissionController::BringTargetIntoView(bool isFirstTime) {
    const Ref<UpgradePopup> popup = Popup();
    if (Info().onValidateCurrencyNeed == MissionAttributes::ShowUpgradePlayer) {
        // Runs when the buy step starts, not when the hint is built. The target can have gone in
        // the meantime, hence the second null test in the helper branch.
        popup->OnClickPlayerTab();
    } else if (Info().onValidateCurrencyNeed == MissionAttributes::ShowUpgradeHelper && m_currentTarget) {
        popup->OnClickHelperTab();
        const Ref<Transform> target = m_currentTarget->GetTransform();
        const Callback<> scroll(target, [popup, target] { popup->ScrollToTarget(*target); });
        // With helpers still to be revealed, scrolling waits for the reveal to finish; otherwise
        // it happens at once.
        if (popup->newHelperIndexList.empty())
            scroll();
        else
            popup->OnWorkerRevealCompleted.Add(scroll);
    }
    // Holds the list still under the hand on the first visit. OnUIHandEnd enables scrolling again,
    // whether the hint completes or is cancelled.
    popup->SetHelperScrollEnabled(!isFirstTime);
}

void MissionController::CancelUIHand() {
    // Works on a local copy because OnUIHandEnd, the cancel handler, sets the member to null.
    if (const TaskPtr hint = m_showHandSequence)
        hint->Cancel();
    const Ref<UIManager> windows = UIManager::Instance();
    if (const Ref<UpgradePopup> popup = windows ? windows->GetPopup<UpgradePopup>() : nullptr)
        popup->SetNextOpeningOnPlayerTab(false);
}

void MissionController::OnUIHandEnd(std::string_view how) {
    m_showHandSequence = nullptr;
    Popup()->SetHelperScrollEnabled(true);
    if (m_activePopup) {
        // Unhooks ShowUIHand, so that closing this popup later does not start the hint again.
        m_activePopup->onWindowClosed.Remove(this, &MissionController::ShowUIHand);
        Log::Debug("show hand sequence {}", how);
    }
    const std::string milestone = MilestoneOf(Info().onValidateCurrencyNeed);
    // Reached on cancel too, so a hint that was cut short also counts as the first visit.
    if (!milestone.empty())
        GameDatas::current().taskSavesDictionary.Add(milestone, GameDatas::kCompletedMilestone);
}

} // namespace Zorvik
