/*
 * Checks the win and lose screens and the button rows they are built from. The debug buttons open
 * the screens, simulated rewarded videos end in the different possible ways, and the tests look at
 * the balance, the current panel and the scale of the refusal button, which is 0 while hidden and
 * 1 when shown. The second fixture builds rows in a panel of its own and records the events they
 * send, which separates what a row reports from what it pays.
 */
#include "screens/results/ResultScreens.h"

#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/results/BtnGroups.h"
#include "support/ScreenTest.h"
#include "support/Videos.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/counters/CounterDisplay.h"

namespace Zorvik {
namespace {

constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;

class ResultScreens : public ScreenTest {
protected:
    void BootWithDebugButtons() {
        EditSettings([](GameConfig& config) { config.app.showDebugBtnInGamePanel = true; });
        BootWorld();
        StepSeconds(1);
    }
    SceneObject& NoThanksOf(std::string_view window) { return *FindObject(window).FindDescendant("NoThanks"); }
    template <class T>
    static bool IsCurrent() {
        return bool(UIManager::Instance()->currentPanel().As<T>());
    }
};

TEST_F(ResultScreens, AWinPaysTripleForAWatchedVideoAndTheGainForARefusal) {
    BootWithDebugButtons();
    Tap("DebugWin", 2);
    // A video that ends without a reward must leave the window open and the offer usable, since
    // the same button is played again afterwards.
    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings) {
        Videos::Play(FindObject("CollectTriple"), ending);
        StepSeconds(3);
    }
    EXPECT_EQ(Balance(kMoney), 0);
    Videos::Play(FindObject("CollectTriple"), RewardedVideoEvent::Rewarded);
    StepSeconds(6);
    // The win is worth 100: three times that for the video here, and 100 more for the refusal
    // below, which makes 400.
    EXPECT_EQ(Balance(kMoney), 300);
    EXPECT_TRUE(IsCurrent<MainPanel>());
    EXPECT_EQ(NoThanksOf("WinPanel").GetTransform().LocalScale().x, 1);

    // One second for the row, two while the screen is blocked, and then the refusal's own delay.
    Tap("DebugWin", 1);
    Find<WinPanel>()->SetCanClick(false);
    StepSeconds(2);
    Find<WinPanel>()->SetCanClick(true);
    // The delay may count only from the moment the screen can be clicked. If the two blocked
    // seconds counted as well, the button would be out by now. It is still hidden 0.3 seconds
    // before the delay is over, and one more second takes it past the end.
    StepSeconds(GameConfig::current().ui.noThanksApparitionDelay - 0.3);
    EXPECT_EQ(NoThanksOf("WinPanel").GetTransform().LocalScale().x, 0);
    StepSeconds(1);
    Tap(NoThanksOf("WinPanel"), 6);
    EXPECT_EQ(Balance(kMoney), 400);
    Tap("DebugGame", 1);
    EXPECT_TRUE(IsCurrent<GamePanel>());
}

TEST_F(ResultScreens, WithAdvertsOffAWinIsSimplyCollected) {
    EditSettings([](GameConfig& config) { config.app.enableAds = false; });
    BootWithDebugButtons();
    Tap("DebugWin", 2);
    // With no advert to refuse, both the triple offer and the refusal make way for one plain
    // button.
    EXPECT_FALSE(FindObject("CollectTriple").IsActive() || NoThanksOf("WinPanel").IsActive());
    Tap("CollectPlain", 6);
    Tap("DebugCoins", 3);
    // The win brings its plain 100, which leaves 50 for the debug coins.
    EXPECT_EQ(Balance(kMoney), 150);
}

TEST_F(ResultScreens, ALossReturnsToTheGameForAWatchedVideoAndToTheMainPanelForARefusal) {
    BootWithDebugButtons();
    Tap("DebugLose", 2);
    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings) {
        Videos::Play(FindObject("Revive"), ending);
        StepSeconds(3);
        EXPECT_TRUE(UIManager::Instance()->HaveAnActivePopup());
    }
    Videos::Play(FindObject("Revive"), RewardedVideoEvent::Rewarded);
    StepSeconds(1.5);
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    EXPECT_TRUE(IsCurrent<GamePanel>());

    // A hide must not set the refusal's delay going again.
    Find<RVBtnGroup>()->ResetToHiddenState();
    // Making the screen clickable is what starts the refusal's delay on a visible row. This row
    // has been hidden, so the button must still have scale 0 after four seconds.
    Find<LosePopup>()->SetCanClick(true);
    StepSeconds(4);
    EXPECT_EQ(NoThanksOf("LosePopup").GetTransform().LocalScale().x, 0);

    Tap("DebugLose", 5);
    Tap(NoThanksOf("LosePopup"), 4);
    EXPECT_FALSE(UIManager::Instance()->HaveAnActivePopup());
    EXPECT_TRUE(IsCurrent<MainPanel>());
}

/// The rows that no shipped screen holds.
class BtnGroups : public ScreenTest {
protected:
    /// Shows a row with a gain of 100 in a panel of its own. What it tells its screen goes into `m_told`.
    void Show(std::string_view row) {
        m_told.clear();
        // In this format string doubled braces stand for single ones in the YAML, and the lone
        // pair takes the component given in `row`. The paths in that component, such as `./Video`,
        // refer to the children named here.
        const auto group = Spawn<ABtnGroup>(fmt::format(R"(
            base: ui/kit/panel
            with: {{class: MainPanel}}
            components: [Canvas: {{sortOrder: 50}}]
            children:
              - name: Row
                rect: {{}}
                components: [ScaleRTV: {{m_specifyVisibleScale: true}}, {}]
                children:
                  - {{name: Video, base: ui/kit/video_amount_button, rect: {{position: [0, 300]}}}}
                  - {{name: Plain, base: ui/kit/price_button}}
                  - {{base: ui/results/no_thanks}})",
                                                        row));
        m_row = group->GetObject();
        // The listeners are added before the row is prepared and shown, so an event sent while it
        // appears is recorded too.
        group->onInputValidated.Add(group, [this](RectTransform& chosen) { m_told.push_back(chosen.Name()); });
        group->onAnimationEnded.Add(group, [this] { m_told.emplace_back("ended"); });
        group->ResetToHiddenState();
        group->Init(100);
        group->SetVisible(true);
        // The wait outlasts the delay of the refusal button, so a test can tap it as soon as this
        // returns.
        StepSeconds(GameConfig::current().ui.noThanksApparitionDelay + 1);
    }

    Ref<SceneObject> m_row;
    std::vector<std::string> m_told;
};

TEST_F(BtnGroups, TheEarningsRowReportsAWatchedVideoOrARefusalAndPaysNothingItself) {
    Play();
    Show("CollectRVBtnGroup: {m_visibility: ., m_collectRVBtn: ./Video, m_noThanksBtn: ./NoThanks, "
         "m_collectBtn: ./Plain, m_multiplier: 2.5}");
    // The gain of 100 times the multiplier of 2.5 is the 250 on the video button.
    EXPECT_EQ(m_row->Find("Video")->GetComponentInChildren<CounterDisplay>()->FinalValue(), 250);
    for (const RewardedVideoEvent ending :
         {RewardedVideoEvent::Closed, RewardedVideoEvent::Failed, RewardedVideoEvent::Rewarded}) {
        Videos::Play(*m_row->Find("Video"), ending);
        StepSeconds(3);
        // The rewarded ending comes last in the list, so the flag must stay false through the two
        // unpaid ones first.
        EXPECT_EQ(m_row->GetComponent<ABtnGroup>()->RVValidated(), ending == RewardedVideoEvent::Rewarded);
    }
    EXPECT_EQ(AdsManager::currentRewardedPlacement(), "CollectEarnings");
    Tap(*m_row->Find("NoThanks"), 3);
    // The refusal also clears the flag that the watched video had set, so a screen that asks now
    // does not multiply the gain.
    EXPECT_FALSE(m_row->GetComponent<ABtnGroup>()->RVValidated());
    EXPECT_THAT(m_told, testing::ElementsAre("Video", "NoThanks"));
    EXPECT_EQ(Balance(kMoney), 0);
}

TEST_F(BtnGroups, OfTheOneButtonRowsOnlyCollectPays) {
    Play();
    // The row that pays nothing goes first, so the balance of 0 it is checked against cannot be
    // mixed up with the 100 from the other.
    for (const auto& [row, money] : {std::pair("NextOnlyBtnGroup: {m_visibility: ., m_nextBtn: ./Plain}", 0),
                                     std::pair("CollectOnlyBtnGroup: {m_visibility: ., m_collectBtn: ./Plain}", 100)}) {
        Show(row);
        Tap(*m_row->Find("Plain"), 4);
        EXPECT_THAT(m_told, testing::ElementsAre("ended")) << row;
        EXPECT_EQ(Balance(kMoney), money) << row;
        m_row->Destroy();
    }
}

} // namespace
} // namespace Zorvik
