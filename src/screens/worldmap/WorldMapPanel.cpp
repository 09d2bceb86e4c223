/*
 * Shows the islands as a vertical list that always comes to rest on one of them, the highlighted
 * one. FitToWindow works out the scale and the scroll distance per island, on which the positions
 * rest. A drag drops the highlight, its end slows the list down, and Snap picks the nearest island
 * and highlights it again. ShowCR brings the map in, animates the gauges and, when the save says a
 * new world is ready, plays RevealNextWorld. Scroll tweens share m_snapTween, so each start kills
 * the one before.
 */
#include "screens/worldmap/WorldMapPanel.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTween.h"
#include "screens/worldmap/UIWorldMapIsland.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/widgets/PointerAreas.h"
#include "ui/windows/UIManager.h"
#include "world/map/MapConfig.h"

namespace Zorvik {
namespace {

constexpr float kSlowDownDuration = 1;
/// How near an island, in canvas units, a coasting list is caught.
constexpr float kSnapReach = 100;
constexpr float kSnapDuration = 0.3f;

// The beats of a reveal, in real seconds.
constexpr float kRevealPause = 1.5f;
constexpr float kRevealMove = 1;
constexpr float kRevealPoint = 0.3f;
constexpr float kRevealUnlock = 1.1f;

void ShowBars(CurrencyType money, bool showsMaterials) {
    const auto& bars = UIManager::Instance()->topCanvasesDictionary();
    bars.At(CurrencyType::MoneyWorld000)->DisplaySpecificCurrencyOnly(money);
    bars.At(CurrencyType::Stone)->SetVisible(showsMaterials);
}

} // namespace

void WorldMapPanel::Describe(Fields& fields) {
    AUIPanel::Describe(fields);
    fields.Required("m_worldMapIslandArray", m_worldMapIslandArray);
    fields.Required("m_scrollRect", m_scrollRect);
    fields.Required("m_scrollingContainerRectTfm", m_scrollingContainerRectTfm);
    fields.Required("m_scrollRectEndDrag", m_scrollRectEndDrag);
    fields("m_elementHeight", m_elementHeight);
    fields.Required("m_verticalLayout", m_verticalLayout);
    fields("m_windowMargin", m_windowMargin);
    fields("m_minIslandStep", m_minIslandStep);
}

void WorldMapPanel::OnCreate() {
    AUIPanel::OnCreate();
    m_scrollRectEndDrag->onBeginDrag.Add(this, &WorldMapPanel::OnBeginScroll);
    m_scrollRectEndDrag->onEndDrag.Add(this, &WorldMapPanel::OnEndScroll);
    UIWorldMapIsland::onCanClick.Add(this, &WorldMapPanel::SetCanClick);
    UIWorldMapIsland::onFill.Add(this, &WorldMapPanel::OnFill);

    for (const Ref<UIWorldMapIsland>& island : m_worldMapIslandArray) {
        // The lookup adds an empty entry for an unknown key, and the reference lets the new record
        // be stored in it. Records already in the save stay as they are. All must exist before
        // MoveScrollToCurrentWorldIndex, as UpdateStatus reads them.
        std::shared_ptr<UnlockableSavedInfos>& record =
            gameData().unlockableSavedInfosDictionary[island->Config().saveKey];
        if (record)
            continue;
        record = std::make_shared<UnlockableSavedInfos>();
        if (island == m_worldMapIslandArray.front())
            record->SetState(UnlockableState::Unlocked);
    }
    AnimateGauges(false);
    FitToWindow();
    MoveScrollToCurrentWorldIndex();
}

void WorldMapPanel::OnRegister() {
    AUIPanel::OnRegister();
    AnimateGauges(false);
}

// The window can change its shape at any time.
void WorldMapPanel::OnUpdate() {
    FitToWindow();
}

void WorldMapPanel::FitToWindow() {
    const float view = UIManager::Instance()->ScreenHeightScaled();
    const float room = std::max(view - 2 * m_windowMargin, 1.0f);
    const auto gaps = float(LastIndex());
    const float islands = m_elementHeight * (gaps + 1);
    // With a view of 1000, a window margin of 100, three islands of 300 and a minimum step of 50,
    // room is 800 and the scale 800 / 1000 = 0.8.
    const float scale = std::min(room / (islands + m_minIslandStep * gaps), 1.0f);
    // The scroll distance from one island to the next, at most one scaled island. In the same
    // example (800 - 720) / 2 = 40; a single island has no step.
    const float step = gaps > 0 ? std::min((room - scale * islands) / gaps, scale * m_elementHeight) : 0;
    // With a whole island of travel this centres each island in turn; with less, the ends of the list stay in view.
    const float margin = std::trunc(((view + step * gaps) / scale - islands) / 2);

    RectTransform& list = *m_scrollingContainerRectTfm;
    if (list.LocalScale().y != scale)
        list.SetLocalScale(scale);
    // A list at rest is moved along with the new step; one in motion is left to its drag or tween.
    if (std::exchange(m_islandStep, step) != step && IsStopped())
        list.SetAnchoredPosition({0, ScrollOf(m_currentHighlightedIndex)});
    Margins padding = m_verticalLayout->Padding();
    // This runs on every update, so unchanged padding is not set again.
    if (padding.bottom == margin)
        return;
    padding.bottom = padding.top = margin;
    m_verticalLayout->SetPadding(padding);
}

bool WorldMapPanel::CanScroll() const {
    return m_scrollRect->IsEnabled();
}

void WorldMapPanel::SetCanScroll(bool canScroll) {
    m_scrollRect->SetEnabled(canScroll);
    // The end of a drag that is cut short will not be heard.
    if (!canScroll && std::exchange(m_scrollIsDragged, false))
        Snap();
}

void WorldMapPanel::MoveScrollToCurrentWorldIndex() {
    OnSnapFinished();
    m_isSlowingDown = false;
    // A saved index beyond the islands on this map lands on the last one.
    m_currentHighlightedIndex = std::clamp(gameData().currentMapIndex, 0, LastIndex());
    m_scrollingContainerRectTfm->SetAnchoredPosition({0, ScrollOf(m_currentHighlightedIndex)});
    for (int i = 0; i <= LastIndex(); ++i)
        m_worldMapIslandArray[i]->UpdateStatus(i == m_currentHighlightedIndex, true);
}

bool WorldMapPanel::HasCompletionAnimation() const {
    return std::ranges::any_of(m_worldMapIslandArray,
                               [](const auto& island) { return island->HasCompletionToUpdate(); });
}

void WorldMapPanel::AnimateGauges(bool animate) const {
    for (const Ref<UIWorldMapIsland>& island : m_worldMapIslandArray)
        island->AnimateHCompletion(animate);
}

// The list is held still while a payment runs, so a moving finger does not drag the island away.
// In the FTUE state the scroll lock is left alone.
void WorldMapPanel::OnFill(bool nowHolding) {
    if (!isInFTUEState)
        SetCanScroll(!nowHolding);
}

void WorldMapPanel::OnBeginScroll() {
    if (!CanScroll())
        return;
    m_isSlowingDown = false;
    m_scrollIsDragged = true;
    m_snapTween.Kill();
    Highlighted().UpdateStatus(false, false);
}

void WorldMapPanel::OnEndScroll() {
    if (!CanScroll())
        return;
    m_scrollIsDragged = false;
    ReduceScrollRectVelocityUntilSnap();
}

void WorldMapPanel::ReduceScrollRectVelocityUntilSnap() {
    // Snap, a new drag or a jump to the current world clears the flag; until then a second call
    // changes nothing.
    if (std::exchange(m_isSlowingDown, true))
        return;
    m_snapTween.Kill();
    m_snapTween = Tween::Value(this, m_scrollRect->velocity, Vec2(0), kSlowDownDuration,
                               [this](Vec2 velocity) { SlowDownTo(velocity); })
                      .SetEase(Ease::InQuint)
                      .OnComplete({this, &WorldMapPanel::Snap});
}

// Called for each step of the braking tween. With an island step of 240, a list at -530 is nearest
// to index 2 at -480; 50 is within kSnapReach, so it stops and snaps. Beyond either end it is
// caught at once.
void WorldMapPanel::SlowDownTo(Vec2 velocity) {
    m_currentHighlightedIndex = NearestIndex();
    const float y = m_scrollingContainerRectTfm->AnchoredPosition().y;
    const bool isPastAnEnd = y >= 0 || y <= ScrollOf(LastIndex());
    const bool isCaught = isPastAnEnd || std::abs(y - ScrollOf(m_currentHighlightedIndex)) < kSnapReach;
    m_scrollRect->velocity = isCaught ? Vec2(0) : velocity;
    if (isCaught)
        Snap();
}

int WorldMapPanel::NearestIndex() const {
    // A lone island has a step of 0, which must not be divided by.
    if (m_islandStep <= 0)
        return 0;
    return std::clamp(int(Round(-m_scrollingContainerRectTfm->AnchoredPosition().y / m_islandStep)), 0, LastIndex());
}

void WorldMapPanel::Snap() {
    m_snapTween.Kill();
    m_currentHighlightedIndex = NearestIndex();
    // The highlight comes back as the snap starts, not when the list has settled.
    Highlighted().UpdateStatus(true, false);
    m_snapTween =
        UiTween::AnchoredAxis(m_scrollingContainerRectTfm, 1, ScrollOf(m_currentHighlightedIndex), kSnapDuration)
            .OnComplete({this, &WorldMapPanel::OnSnapFinished});
    m_isSlowingDown = false;
}

void WorldMapPanel::OnSnapFinished() {
    // Speed left in the scroll view would carry the list off the island again.
    m_scrollRect->velocity = {};
    m_snapTween.Kill();
}

void WorldMapPanel::ResetToHiddenValue() {
    AUIPanel::ResetToHiddenValue();
    // A reveal still to come starts from the current world, so the list is put back there.
    if (gameData().hasNewFarmReadyToUnlock)
        MoveScrollToCurrentWorldIndex();
    SetCanScroll(true);
    UIManager::Instance()->GetTopCanvas<WorldMapBtnTopCanvas>()->WorldMapBtn()->HideNotification();
}

void WorldMapPanel::OnEnableCanvas() {
    AUIPanel::OnEnableCanvas();
    // A list that has no height yet would spring back from every island but the first.
    FitToWindow();
    Layout::Update();
    Highlighted().UpdateStatus(true, false);
}

Routine WorldMapPanel::ShowCR(float delay, bool instant) {
    SetCanClick(false);
    if (delay != 0)
        co_await RealSeconds(delay);
    ShowBars(CurrencyType::AnyMoney, false);
    co_await Animate(true, instant);
    // The gauges run alongside what follows, while the reveal is awaited and holds back
    // OnShowFinished.
    if (HasCompletionAnimation())
        AnimateGauges(true);
    if (gameData().hasNewFarmReadyToUnlock)
        co_await RevealNextWorld();
    OnShowFinished();
}

Routine WorldMapPanel::RevealNextWorld() {
    const int next = gameData().currentMapIndex + 1;
    if (next > LastIndex()) {
        // With no island left to reveal, the flag is cleared, or each opening of the map would try
        // again.
        gameData().hasNewFarmReadyToUnlock = false;
        co_return;
    }
    co_await RealSeconds(kRevealPause);

    SetCanScroll(false);
    Highlighted().UpdateStatus(false, false);
    m_currentHighlightedIndex = next;
    // Switching the scroll off may just have started a snap to the nearest island, which would
    // pull against this move.
    m_snapTween.Kill();
    m_snapTween =
        UiTween::AnchoredPosition(m_scrollingContainerRectTfm, {0, ScrollOf(next)}, kRevealMove).SetRealTime();
    co_await RealSeconds(kRevealMove);

    UIWorldMapIsland& island = Highlighted();
    island.UpdateStatus(true, false);
    // The record is not unlocked yet, so unless the travel button is already out the hand points
    // at the island.
    island.PlayHandTween(true);
    co_await RealSeconds(kRevealPoint);

    // Together, so that no save has used up the reveal without having the world.
    gameData().hasNewFarmReadyToUnlock = false;
    island.SavedInfo().SetState(UnlockableState::Unlocked);
    island.PlaySetToLockedAnimation();
    co_await RealSeconds(kRevealUnlock);

    SetCanScroll(true);
    // Waits until the padlock has had its time, then reads the new state: the padlock goes, the
    // travel button comes out and the hand glides over to it.
    island.UpdateStatus(true, false);
    onNewWorldSetToLocked();
}

Routine WorldMapPanel::HideCR(float delay, bool instant) {
    SetCanClick(false);
    if (delay != 0)
        co_await RealSeconds(delay);
    // The map may be opened again before it has gone, and a reveal that is cut short has left it locked.
    SetCanScroll(true);
    // Brings the highlight back if the reveal was cut short between two islands.
    if (IsStopped())
        Highlighted().UpdateStatus(true, false);
    ShowBars(Currency::CurrentWorldMoney(), true);
    co_await Animate(false, instant);
    OnHideFinished();
}

} // namespace Zorvik
