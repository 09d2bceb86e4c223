/*
 * Runs the popup's two tabs and reveals newly offered helpers one after another on the helper tab.
 * OnLoad makes one line for each worker, and the index in that array names a helper from then on,
 * also in newHelperIndexList. On opening, ShowCR sorts the lines, BeginReveal hides the new offers
 * and RevealHelpers scrolls to each and brings it in; LockedHelperAppearWhileInPopupCR does the
 * same in a popup that is already open. ReorderHelper has to come before the scrolling, which
 * works from sibling indices. While m_isRevealing is set, rows cannot give the clicks back.
 */
#include "screens/upgrades/UpgradePopup.h"

#include "core/economy/Upgrades.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTween.h"
#include "progression/guidance/Task.h"
#include "progression/guidance/TaskManager.h"
#include "screens/upgrades/OpenUpgradePopupBtn.h"
#include "screens/upgrades/UpgradeBtnGroup.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "screens/upgrades/UpgradeHelperUnlockLine.h"
#include "screens/upgrades/UpgradeHireContainer.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "stations/unlocking/HelperUnlocker.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/input/TouchInput.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {

namespace {

constexpr float kFirstRevealScrollDuration = 0.7f;
/// How many lines away the scroll to the first new helper starts.
constexpr int kRevealRunUp = 3;

bool CanBuyNextLevel(const AUpgradeAsset& upgrade) {
    return !upgrade.IsMaxedOut() && upgrade.HasEnoughCurrencyForCurrentUpgrade();
}

// What is bought depends on the state: the hire at the record's cost when Locked, the next level
// when Unlocked. In other states there is nothing to buy.
bool CanBuyOn(const UpgradeHelperUnlockLine& line) {
    const UnlockableSavedInfos& record = line.UnlockableSavedInfo();
    if (record.State() == UnlockableState::Locked)
        return record.HasEnoughSoftCurrencyForCurrentCost();
    return record.State() == UnlockableState::Unlocked && CanBuyNextLevel(*line.UpgradeAsset());
}

bool IsOfferedOrHired(const UpgradeHelperUnlockLine& line) {
    // The record is asked for only if there is one, since UnlockableSavedInfo would otherwise add
    // it.
    const UnlockableState state = line.HasSavedInfo() ? line.UnlockableSavedInfo().State() : UnlockableState::None;
    return state == UnlockableState::Locked || state == UnlockableState::Unlocked;
}

} // namespace

void UpgradePopup::Describe(Fields& fields) {
    AClosablePopup::Describe(fields);
    fields("m_tabButtonArray", m_tabButtonArray);
    fields("m_hudOpenBtn", m_hudOpenBtn);
    fields("m_tabBackImgArray", m_tabBackImgArray);
    fields("m_tabBackColorOffOnArray", m_tabBackColorOffOnArray);
    fields.Required("m_tabStrokeTfm", m_tabStrokeTfm);
    fields("m_upgradePlayerCapacityButton", m_upgradePlayerCapacityButton);
    fields("m_tabGOArray", m_tabGOArray);
    fields("m_playerUpgradeDisplayArray", m_playerUpgradeDisplayArray);
    fields.Required("m_helperUpgradePrefab", m_helperUpgradePrefab);
    fields.Required("m_helperUpgradeTabTfm", m_helperUpgradeTabTfm);
    fields("m_entryHeight", m_entryHeight);
    fields.Required("m_scrollContentRectTfm", m_scrollContentRectTfm);
    fields.Required("m_helperScrollRect", m_helperScrollRect);
    fields("m_needToClosePopupToUnlockNewHelper", m_needToClosePopupToUnlockNewHelper);
    fields("m_workerRevealDuration", m_workerRevealDuration);
    fields("m_multiWorkerRevealDelay", m_multiWorkerRevealDelay);
    fields("m_scrollToRevealWorkerDuration", m_scrollToRevealWorkerDuration);
    fields("m_delayBetweenScrollAndReveal", m_delayBetweenScrollAndReveal);
}

void UpgradePopup::Check(ContentCheck& check) {
    // The tab values serve as indices into these arrays. The colours are indexed by selection
    // instead: 0 for off, 1 for on.
    if (m_tabButtonArray.size() != kTabCount || m_tabBackImgArray.size() != kTabCount ||
        m_tabGOArray.size() != kTabCount || m_tabBackColorOffOnArray.size() != 2)
        check.Error("the tabs need two buttons, two backgrounds, two colours and two objects");
}

void UpgradePopup::OnCreate() {
    AClosablePopup::OnCreate();
    m_tabButtonArray.at(kPlayerTab)->onClick.Add(this, &UpgradePopup::OnClickPlayerTab);
    m_tabButtonArray.at(kHelperTab)->onClick.Add(this, &UpgradePopup::OnClickHelperTab);
    UpgradeHireContainer::onSetCanClickAction.Add(this, &UpgradePopup::OnRowSetCanClick);
    UpgradeHelperUnlockLine::onSetCanClickAction.Add(this, &UpgradePopup::OnRowSetCanClick);
    UpgradeBtnGroup::onSetCanClickAction.Add(this, &UpgradePopup::OnRowSetCanClick);
    OnClickPlayerTab();
    HelperUnlocker::onHelperLocked.Add(this, &UpgradePopup::OnNewHelperUnlockable);
}

void UpgradePopup::OnLoad() {
    // The lines are stored in the registry's order, so index 2 means the third worker everywhere
    // in this class. Each record gets its price before Init binds the line, because a bound line
    // draws itself from that record.
    for (const Ref<WorkerEM>& worker : gameAssets().workers) {
        const Ref<UpgradeHelperUnlockLine> line = Instantiate(m_helperUpgradePrefab, m_helperUpgradeTabTfm);
        line->GetObject().SetName(worker->upgradeAsset()->saveKey());
        line->SetupLinkedSavedInfos(*worker->upgradeAsset());
        m_helperUpgradeDisplayArray.push_back(line);
        line->Display()->Init(worker->upgradeAsset());
    }
}

void UpgradePopup::ResetToHiddenValue() {
    AClosablePopup::ResetToHiddenValue();
    for (const Ref<UpgradeHelperUnlockLine>& line : m_helperUpgradeDisplayArray) {
        // The currency is set again along with the face, as both depend on the current world.
        line->UpdateHireBtnCurrency();
        line->UpdateFace();
    }
}

// Each step needs the one before it: without a tab only the running hints are cleared, and without
// a target only the tab changes. Just the helper tab scrolls. The hand depends on the caller's
// flag; no balance is read here.
void UpgradePopup::Init(std::optional<bool> playerTab, const Ref<RectTransform>& target, bool currencyNeedValidated) {
    TaskManager::Instance()->ClearAllUITutorial();
    if (!playerTab)
        return;
    UpdateTabColorAndStroke(*playerTab ? kPlayerTab : kHelperTab);
    if (!target)
        return;
    if (!*playerTab)
        ScrollToTarget(*target);
    if (!currencyNeedValidated)
        return;
    // The back key closes the popup without a touch: the hand goes as the popup starts to fade, not over where the
    // price was once it has faded.
    ZKTask::CreateTask(*TouchInput::onTouchDownTask)
        ->SetHandHotSpot(target, true)
        ->SetCancel({this, [this] { return !CanvasEnabled() || IsHiding(); }})
        ->Start();
}

void UpgradePopup::UpdateTabColorAndStroke(Tab tab) {
    // The stroke goes last before the loop, and the chosen button then goes behind it in the list.
    // Among shared siblings the order ends as other button, stroke, chosen button, whichever tab
    // is picked.
    m_tabStrokeTfm->SetAsLastSibling();
    for (const Tab each : {kPlayerTab, kHelperTab}) {
        const bool isSelected = each == tab;
        ZorvikButton& button = *m_tabButtonArray.at(each);
        if (isSelected)
            button.GetTransform().SetAsLastSibling();
        else
            button.GetTransform().SetAsFirstSibling();
        button.SetHighlighted(isSelected);
        m_tabGOArray.at(each)->SetActive(isSelected);
        m_tabBackImgArray.at(each)->color = m_tabBackColorOffOnArray.at(isSelected ? 1 : 0);
    }
}

// Counts rows, not purchases. Each row is tested by itself against the full balance: with 100 in
// hand, two rows at 100 give 2, and one row with several affordable levels gives 1.
int UpgradePopup::GetPossiblePurchaseCount() const {
    const auto canBuyStat = [](const Ref<UpgradeDisplay>& row) { return CanBuyNextLevel(*row->UpgradeAsset()); };
    const auto canBuyHelper = [](const Ref<UpgradeHelperUnlockLine>& line) {
        return line->IsAvailableInCurrentWorld() && CanBuyOn(*line);
    };
    return int(std::ranges::count_if(m_playerUpgradeDisplayArray, canBuyStat) +
               std::ranges::count_if(m_helperUpgradeDisplayArray, canBuyHelper));
}

// A hire's animation outlasts the opening in which it began; its end must not unblock a reveal or a hide.
void UpgradePopup::OnRowSetCanClick(bool canClick) {
    SetCanClick(canClick && !m_isRevealing && !IsHiding());
}

UpgradeHelperUnlockLine& UpgradePopup::Line(int helperIndex) const {
    return *m_helperUpgradeDisplayArray.at(helperIndex);
}

void UpgradePopup::OnNewHelperUnlockable() {
    for (int index = 0; index < std::ssize(m_helperUpgradeDisplayArray); ++index) {
        // A helper is queued if it is for hire, still listed in the save as unrevealed, and not
        // queued already. The last test keeps an index from being revealed twice when the event is
        // raised again.
        if (Line(index).UnlockableSavedInfo().State() == UnlockableState::Locked &&
            Contains(gameData().helperToBeRevealedSaveKeyList, Line(index).Key()) &&
            !Contains(newHelperIndexList, index))
            newHelperIndexList.push_back(index);
    }
    m_hudOpenBtn->UpdateNotif();
    // During a reveal no second routine is started, because the running one reads the list's size
    // on each pass and picks up the newcomer.
    if (!m_needToClosePopupToUnlockNewHelper && CanvasEnabled() && !IsHiding() && !m_isRevealing)
        m_lockHelperCR = StartRoutine(LockedHelperAppearWhileInPopupCR());
}

// Sorts the lines as settled helpers in registry order, then new ones in order of reveal, then
// those not offered, then those of other worlds. With 0 and 3 hired, 1 from another world, 2 new
// and 4 not offered, the list becomes 0, 3, 2, followed by 4 and 1.
void UpgradePopup::ReorderHelper() {
    m_childIndexList.clear();
    for (int index = 0; index < std::ssize(m_helperUpgradeDisplayArray); ++index) {
        const bool isAvailable = Line(index).IsAvailableInCurrentWorld();
        Line(index).SetObjectActive(isAvailable);
        if (!isAvailable) {
            // A hidden line cannot be scrolled to or revealed, so it leaves the queue. Its key
            // stays in the saved list.
            RemoveFirst(newHelperIndexList, index);
            // Behind every line that shows, so that a sibling index counts only those.
            Line(index).GetTransform().SetAsLastSibling();
        } else if (IsOfferedOrHired(Line(index)) && !Contains(newHelperIndexList, index)) {
            m_childIndexList.push_back(index);
        }
    }
    m_childIndexList.insert(m_childIndexList.end(), newHelperIndexList.begin(), newHelperIndexList.end());
    for (int place = 0; place < std::ssize(m_childIndexList); ++place)
        Line(m_childIndexList[place]).GetTransform().SetSiblingIndex(place);
}

Routine UpgradePopup::ShowCR(float delay, bool instant) {
    if (delay != 0)
        co_await RealSeconds(delay);
    if (WorldMapBtnTopCanvas::IsLearnt())
        UIManager::Instance()->HideTopCanvas<WorldMapBtnTopCanvas>();
    // Done before the popup is animated in, so the player does not see lines move, and before any
    // sibling index is read.
    ReorderHelper();
    m_hudOpenBtn->UpdateNotif();
    // The exchange clears the request as it reads it, so it holds for one opening. The queued
    // helpers are left untouched.
    if (std::exchange(m_opensOnPlayerTab, false)) {
        OnClickPlayerTab();
    } else if (!newHelperIndexList.empty()) {
        BeginReveal();
        ResetScrollPosForScrollAnim(Line(newHelperIndexList.front()).GetTransform().SiblingIndex());
    }
    // Noted before the wait, because a helper offered during Animate can start a reveal of its
    // own. This routine must run only the reveal that it began.
    const bool reveals = m_isRevealing;
    co_await Animate(true, instant);
    if (reveals) {
        co_await RevealHelpers(false);
        // The event is emptied before its handlers run, so one that subscribes again from inside
        // its call is kept for the next reveal.
        std::exchange(OnWorkerRevealCompleted, {})();
    }
    if (!m_isRevealing)
        OnShowFinished();
}

Routine UpgradePopup::HideCR(float delay, bool instant) {
    // The stopped routine can no longer reset m_isRevealing, so that is done here. The queue is
    // emptied only at the end of a reveal; after one cut short, the next opening starts again from
    // its first helper.
    m_lockHelperCR.Stop();
    m_isRevealing = false;
    if (WorldMapBtnTopCanvas::IsLearnt())
        UIManager::Instance()->ShowTopCanvas<WorldMapBtnTopCanvas>();
    co_await AClosablePopup::HideCR(delay, instant);
}

void UpgradePopup::BeginReveal() {
    // Set ahead of the rest, so that a hire's animation ending now cannot give the clicks back.
    m_isRevealing = true;
    SetCanClick(false);
    OnClickHelperTab();
    // The offers are hidden at once, leaving RevealHelpers something to bring in.
    for (const int index : newHelperIndexList)
        Line(index).SetLockedRTV(false, 0);
}

// With the default delays, three helpers take 0.7 s for the first, 0.35 + 0.2 s for each of the
// other two and 0.6 s for the last offer to settle: 2.4 s in all.
Routine UpgradePopup::RevealHelpers(bool shines) {
    // By position: a helper that is offered meanwhile joins the list.
    size_t revealed = 0;
    while (revealed < newHelperIndexList.size()) {
        UpgradeHelperUnlockLine& line = Line(newHelperIndexList[revealed]);
        const bool isFirst = revealed == 0;
        if (!isFirst)
            co_await Seconds(m_multiWorkerRevealDelay);
        ScrollToIndex(line.GetTransform().SiblingIndex(),
                      isFirst ? kFirstRevealScrollDuration : m_scrollToRevealWorkerDuration);
        // The first helper waits for its whole scroll. For later ones the default delay of 0.2 s
        // is shorter than the 0.3 s scroll, so the offer starts to appear while the list still
        // moves.
        co_await Seconds(isFirst ? kFirstRevealScrollDuration : m_delayBetweenScrollAndReveal);
        line.SetLockedRTV(true, m_workerRevealDuration,
                          shines ? Callback<>(line.Display(), &UpgradeDisplay::DoShine) : nullptr);
        // Struck off one at a time, so if the reveal is broken off, the save still lists those not
        // reached.
        std::erase(gameData().helperToBeRevealedSaveKeyList, line.Key());
        // Only the last helper's transition is waited out in full. A helper that joins during this
        // wait still gets its turn, as the loop then checks the size again.
        if (++revealed == newHelperIndexList.size())
            co_await Seconds(m_workerRevealDuration);
    }
    newHelperIndexList.clear();
    m_isRevealing = false;
    m_hudOpenBtn->UpdateNotif();
}

Routine UpgradePopup::LockedHelperAppearWhileInPopupCR() {
    BeginReveal();
    // A scroll already under way is allowed to finish, since ScrollToIndex would kill it midway.
    while (m_scrollTween.IsPlaying())
        co_await NextFrame();
    co_await RevealHelpers(true);
    SetCanClick(true);
}

Vec2 UpgradePopup::ScrollPosition(int linesAbove) const {
    // Within the ends of the list as it stands: beyond them the view springs back against the tween, and the list
    // halts on its way to the helper.
    Layout::Update();
    return m_helperScrollRect->WithinEnds({0, m_entryHeight * float(linesAbove)});
}

void UpgradePopup::ScrollToIndex(int childIndex, float duration) {
    m_scrollTween.Kill();
    m_helperScrollRect->velocity = {};
    m_scrollTween =
        UiTween::AnchoredPosition(m_scrollContentRectTfm, ScrollPosition(childIndex - 1), duration).SetRealTime();
}

// The target has to be a direct child of its line, because its parent's sibling index is taken as
// the line's place.
void UpgradePopup::ScrollToTarget(const Transform& target) {
    // The top line is shown as it stands, not pulled a line down.
    ScrollToIndex(std::max(target.Parent()->SiblingIndex(), 1), 0);
}

void UpgradePopup::ResetScrollPosForScrollAnim(int childIndex) {
    m_scrollTween.Kill();
    // From below when the list goes on that far, else from above, and from below after all when the top leaves no
    // room to run. Lines of other worlds are hidden, and do not count.
    Layout::Update();
    const Vec2 below{0, m_entryHeight * float(childIndex + kRevealRunUp)};
    Vec2 from = m_helperScrollRect->WithinEnds(below) == below ? below : ScrollPosition(childIndex - kRevealRunUp);
    if (from == ScrollPosition(childIndex - 1))
        from = ScrollPosition(childIndex + kRevealRunUp);
    // Sets only the starting point, without a tween; the first ScrollToIndex of RevealHelpers
    // makes the run from here.
    m_scrollContentRectTfm->SetAnchoredPosition(from);
}

void UpgradePopup::SetHelperScrollEnabled(bool isEnabled) const {
    m_helperScrollRect->SetEnabled(isEnabled);
}

} // namespace Zorvik
