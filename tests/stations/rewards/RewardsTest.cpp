/*
 * Plays a booted world the way a player would, walking to reward spots, opening their popup and
 * ending a video in various ways, then checks the balance, the buffs, the timers and the offer
 * itself. The scene comes from YAML, and simulated time is stepped until something happens. Edits
 * to the save or settings that the world must start with come before BootWorld, and an offer has
 * to be up before its popup can open. A derived fixture reuses these helpers for the interstitial
 * warning, its countdown and its payment.
 */
#include "core/economy/AUpgradeAsset.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "progression/missions/MissionModules.h"
#include "progression/worlds/GameManager.h"
#include "screens/rewards/BuffDisplays.h"
#include "screens/rewards/InterstitialWarningTopCanvas.h"
#include "screens/rewards/RewardAssets.h"
#include "screens/rewards/RewardedVideoPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/InteractableRVManager.h"
#include "stations/rewards/WorldRewardedItem.h"
#include "support/Gestures.h"
#include "support/Videos.h"
#include "support/WorldTest.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {
namespace {

constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;
// These points repeat the positions written in kSpots. Move a station there and its constant must
// follow, or the player walks to an empty place and no popup opens.
constexpr Vec3 kMoneySpot{4, 0, 0};
constexpr Vec3 kToolSpot{-4, 0, 0};
constexpr Vec3 kOtherToolSpot{-4, 0, 4};
constexpr std::string_view kSpots = R"(
- {base: stations/rewards/money, with: {id: Cash}, position: [4, 0, 0]}
- {base: stations/rewards/tools, with: {id: Tools}, position: [-4, 0, 0]}
- {base: stations/rewards/tools, with: {id: MoreTools}, position: [-4, 0, 4]})";

class Rewards : public WorldTest {
protected:
    static InteractableRVManager& Spots() { return *InteractableRVManager::Instance(); }
    static bool IsPopupOpen() { return UIManager::Instance()->HaveAnActivePopup(); }
    bool IsOnOffer(std::string_view id) { return FindObject(id).Find("Offer")->IsActive(); }
    std::string TextOf(std::string_view parent, std::string_view name) {
        return FindObject(parent).FindDescendant(name)->GetComponentInChildren<Text>()->GetText();
    }

    // Waits for the spot to show instead of expecting it in the same frame. The ASSERT leaves just
    // this helper, so the calling test runs on after a failed wait.
    void Offer(const std::string& id, RewardType type, bool repeats = true) {
        Spots().CreateSpot(id, type, 0, repeats);
        ASSERT_TRUE(StepUntil([&] { return IsOnOffer(id); }));
    }
    void OpenPopupAt(Vec3 spot) {
        WalkTo(spot);
        // The order of the conditions matters: the popup is looked up and dereferenced once one is
        // open. CanClick() then holds the test back until a press on its buttons would count.
        ASSERT_TRUE(StepUntil([&] { return IsPopupOpen() && Find<RewardedVideoPopup>()->CanClick(); }, 2));
    }
    void Watch(std::string_view button, RewardedVideoEvent ending = RewardedVideoEvent::Rewarded) {
        Videos::Play(FindObject(button), ending);
        // The 3 seconds enter the sums of the tests: a buff of 20 seconds has about 17 left when
        // Watch returns.
        StepSeconds(3);
    }
};

TEST_F(Rewards, ASpotPaysOnceForAWatchedVideoAndNothingForAnyOther) {
    EditSave([](GameDatas& datas) { datas.progressionLevel = 2; });
    BootWorld(kSpots);
    Offer("Cash", RewardType::Soft);
    OpenPopupAt(kMoneySpot);
    const uint64_t worth = Spots().softRewardConfig.reward[1];
    EXPECT_EQ(TextOf("Soft", "Worth"), fmt::format("+{}", worth));
    const float timeLeft = Spots().rewardControllers[0]->CurrentDecayDelay();

    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings) {
        Watch("WatchForReward", ending);
        EXPECT_EQ(Balance(kMoney), 0);
        EXPECT_TRUE(IsPopupOpen());
    }
    // Exact equality, since the offer's clock has to stand still while the popup is open. Each
    // unpaid video was followed by 3 seconds, and none of them may be taken off the offer.
    EXPECT_EQ(Spots().rewardControllers[0]->CurrentDecayDelay(), timeLeft);
    EXPECT_FALSE(Player().movement()->allowedToMove());

    Watch("WatchForReward");
    EXPECT_EQ(Balance(kMoney), worth);
    EXPECT_FALSE(IsPopupOpen() || IsOnOffer("Cash"));
    WalkTo(Vec3(0));
    ASSERT_TRUE(StepUntil([&] { return IsOnOffer("Cash"); }, Spots().softRewardConfig.respawnDelay));
    OpenPopupAt(kMoneySpot);
}

TEST_F(Rewards, ADeclinedOfferIsNotPressedAgainAndAOneShotSpotRunsOutForGood) {
    BootWorld(kSpots);
    Offer("Cash", RewardType::Soft, false);
    OpenPopupAt(kMoneySpot);
    Gestures::Hit(Key::Back);
    StepSeconds(3);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(IsOnOffer("Cash"));

    // A whole decayDelay is at least what is left of the offer, so it has to be gone. With repeats
    // false the controller and its saved entry go with it instead of waiting for a respawn.
    StepSeconds(Spots().softRewardConfig.decayDelay);
    EXPECT_FALSE(IsOnOffer("Cash"));
    EXPECT_TRUE(Spots().rewardControllers.empty() && Datas().meta.availableRvs.empty());
}

TEST_F(Rewards, AnOfferThatIsNotActiveByDefaultRunsOutOnlyOnceActivated) {
    BootWorld(kSpots);
    // Both values are set before the spot is created. With a decayDelay of 1, surviving 3 seconds
    // shows that the clock has not started, and vanishing within 2 seconds of ActivateController
    // shows that it then does.
    Spots().softRewardConfig.isActiveByDefault = false;
    Spots().softRewardConfig.decayDelay = 1;
    Offer("Cash", RewardType::Soft);
    StepSeconds(3);
    EXPECT_TRUE(IsOnOffer("Cash"));
    Spots().ActivateController("Cash", {});
    StepSeconds(2);
    EXPECT_FALSE(IsOnOffer("Cash"));
}

TEST_F(Rewards, ASecondSpotRefillsTheOneBuffWhoseBadgeThenDrainsAndGoes) {
    BootWorld(kSpots);
    Offer("Tools", RewardType::ToolDamage);
    Offer("MoreTools", RewardType::ToolDamage);
    Spots().toolDamageRewardConfig.buffDuration = 20;
    Spots().toolDamageRewardConfig.respawnDelay = 1;
    OpenPopupAt(kToolSpot);
    Watch("WatchForReward");
    EXPECT_EQ(Spots().ToolDamageMultiplier(), 2);
    EXPECT_EQ(TextOf("ToolBuff", "Multiplier"), "x2");

    OpenPopupAt(kOtherToolSpot);
    Watch("WatchForReward");
    // 20 seconds less the 3 that Watch stepped. Adding the second buff to the rest of the first
    // would leave more than that.
    EXPECT_NEAR(Spots().currentBuffs.At(RewardType::ToolDamage)->CurrentBuffDuration(), 17, 0.5);
    EXPECT_EQ(FindObject("Badges").Children().size(), 1);
    WalkTo(Vec3(0));
    // More than the respawnDelay of 1 second has passed in Watch, so the delay does not explain
    // the absence: the running buff keeps the spot closed.
    EXPECT_FALSE(IsOnOffer("MoreTools"));

    ASSERT_TRUE(StepUntil([] { return Spots().currentBuffs.empty(); }));
    // The effect ends before its badge does: the multiplier is back to 1 while the badge still
    // reads 00:01, and a second later the badge is gone too.
    Step(3);
    EXPECT_EQ(TextOf("ToolBuff", "Time"), "00:01");
    EXPECT_EQ(Spots().ToolDamageMultiplier(), 1);
    StepSeconds(1);
    EXPECT_FALSE(Find<BuffDisplay>());
}

TEST_F(Rewards, ARestartEndsTheBuffAndStartsASpotFromItsCreationDelay) {
    AddFile("assets/spot.yaml", "{base: missions/modules/reward_spot, with: {id: Tools, kind: ToolDamage, delay: 9}}");
    BootWorld(kSpots);
    Content::Get().Load<AMissionModule>("spot")->RunModule({});
    ASSERT_TRUE(StepUntil([&] { return IsOnOffer("Tools"); }, 10));
    OpenPopupAt(kToolSpot);
    Watch("WatchForReward");
    ASSERT_FALSE(Spots().currentBuffs.empty());

    // A saved spot of an unknown type must cost a single warning and not keep the other spots from
    // loading.
    EditSave([](GameDatas& datas) { datas.meta.availableRvs["Odd"] = {.id = "Odd", .type = RewardType(9)}; });
    Reboot();
    ASSERT_TRUE(StepUntil([] { return !Spots().rewardControllers.empty(); }));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Odd is of no known type"), 1);
    EXPECT_TRUE(Spots().currentBuffs.empty());
    // The module's delay of 9 starts afresh at the restart: 8.5 seconds are too few, 9.5 are
    // enough.
    StepSeconds(8.5);
    EXPECT_FALSE(IsOnOffer("Tools"));
    StepSeconds(1);
    EXPECT_TRUE(IsOnOffer("Tools"));
}

TEST_F(Rewards, NoSpotAppearsWhileThereIsNoVideo) {
    EditSettings([](GameConfig& config) { config.app.enableAds = false; });
    BootWorld(kSpots);
    // Calls CreateSpot directly because Offer() would fail while waiting for a spot that must stay
    // hidden.
    Spots().CreateSpot("Cash", RewardType::Soft, 0, true);
    StepSeconds(3);
    EXPECT_FALSE(IsOnOffer("Cash"));
}

TEST_F(Rewards, AWorldSwitchClosesThePopupAndFreesTheTimersAndThePlayer) {
    BootWorld(kSpots);
    Offer("Cash", RewardType::Soft);
    OpenPopupAt(kMoneySpot);
    GameManager::Instance()->GoToWorld(1, false);
    StepSeconds(1);
    EXPECT_FALSE(IsPopupOpen() || Spots().freezeUpdate);
    WalkTo(Vec3(2, 0, 2));
}

TEST_F(Rewards, ABonusItemPaysOnceEvenIfItIsSwitchedOffWhileItLeaves) {
    BootWorld("- {base: stations/rewards/bonus_money, with: {amount: 70}, position: [4, 0, 0]}");
    const Ref<WorldRewardedItem> item = Find<WorldRewardedItem>();
    WalkTo(item);
    StepSeconds(1);
    for (const RewardedVideoEvent ending : Videos::kUnpaidEndings)
        Watch("BonusButton", ending);
    EXPECT_EQ(Balance(kMoney), 0);

    Watch("BonusButton");
    // Switching the item off and on interrupts its departure after the payment. It must still
    // vanish, and the balance must be 70, not 140.
    item->SetObjectActive(false);
    item->SetObjectActive(true);
    StepSeconds(1);
    EXPECT_FALSE(item);
    EXPECT_EQ(Balance(kMoney), 70);
}

TEST_F(Rewards, FreeBootsWaitWhileThePlayerStandsAtThemAndCostNothing) {
    EditSave([](GameDatas& datas) { datas.currencies[kMoney] = 500; });
    BootWorld("- {base: stations/rewards/bonus_boots, position: [4, 0, 0]}");
    const Ref<WorldRewardedItem> item = Find<WorldRewardedItem>();
    Find<ZorvikButton>("BonusButton")->useFakeRV = true;
    WalkTo(item);
    // Both pairs of boots get the same Init(1). The first outlasts 8 seconds with the player
    // beside it, while the one he does not visit is gone within 6.
    item->Init(1);
    StepSeconds(8);
    Gestures::Tap(FindObject("BonusButton"));
    EXPECT_EQ(Content::Get().Load<AUpgradeAsset>("upgrades/player_speed")->GetCurrentLevel(), 1);
    EXPECT_EQ(Balance(kMoney), 500);

    const auto unvisited = Place<WorldRewardedItem>("{base: stations/rewards/bonus_boots, position: [-4, 0, 0]}");
    unvisited->Init(1);
    StepSeconds(6);
    EXPECT_FALSE(item || unvisited);
}

TEST_F(Rewards, AnAmountIsThatOfTheNearestLevelListedAndNothingIfNoneIs) {
    BootManagers();
    CurrencyRewardConfig config;
    EXPECT_EQ(config.GetReward(), 0);
    config.reward = {10, 20};
    // Level 0 lies below the list and takes the first amount, level 7 lies above it and takes the
    // last. Level 2 takes the second entry, so levels count from 1.
    for (const auto& [level, amount] : {std::pair(0, 10), std::pair(2, 20), std::pair(7, 20)}) {
        Datas().progressionLevel = level;
        EXPECT_EQ(config.GetReward(), amount) << level;
    }
}

TEST_F(Rewards, AnAssetIsReceivedAtOnceOrWhenItsIconsHaveLanded) {
    AddFile("assets/logs.yaml", "{type: CurrencyReward, m_currency: Wood, m_amount: 12}");
    BootWorld();
    const Ref<ARewardAsset> logs = Content::Get().Load<ARewardAsset>("logs");
    std::vector<uint64_t> heldOnReceipt;
    const Callback<> note(logs, [&] { heldOnReceipt.push_back(Balance(CurrencyType::Wood)); });
    logs->GiveReward(note, {});
    logs->GiveReward(note, Player().GetTransform());
    // A single entry after two calls: without a transform the reward arrives inside GiveReward,
    // with one it is still on its way. The 12 noted also shows that the goods are credited before
    // the callback runs.
    EXPECT_THAT(heldOnReceipt, testing::ElementsAre(12));
    StepSeconds(4);
    EXPECT_THAT(heldOnReceipt, testing::ElementsAre(12, 24));
}

class Interstitials : public Rewards {
protected:
    bool IsWarningShown() { return Find<InterstitialWarningTopCanvas>()->CanvasEnabled(); }
    std::string Timer() { return TextOf("InterstitialWarning", "Timer"); }
    void BootAndAwaitTheWarning() {
        EditSettings([](GameConfig& config) { config.meta.timeBeforeVeryFirstInterstitial = 10; });
        BootWorld(kSpots);
        ASSERT_TRUE(StepUntil([&] { return IsWarningShown(); }));
    }
};

TEST_F(Interstitials, TheFirstComesAfterTenMinutesAndTheNextFiveMinutesLater) {
    BootWorld();
    const Ref<InterstitialWarningTopCanvas> warning = Find<InterstitialWarningTopCanvas>();
    ASSERT_TRUE(StepUntil([&] { return warning->CanvasEnabled(); }, 601));
    EXPECT_NEAR(Time::Now(), 600, 1);
    EXPECT_EQ(Timer(), "AD IN 5");
    ASSERT_TRUE(StepUntil(AdsManager::isWatchingAd, 5.5));
    EXPECT_EQ(Timer(), "AD IN 0");

    ASSERT_TRUE(StepUntil([] { return !AdsManager::isWatchingAd(); }));
    const double closedAt = Time::Now();
    StepSeconds(1.5);
    EXPECT_TRUE(IsWarningShown());
    EXPECT_EQ(Timer(), "AD WATCHED!");
    EXPECT_EQ(RectTransform::Of(*FindObject("InterstitialWarning").FindDescendant("Fill"))->AnchorMax().x, 1);
    StepSeconds(2);
    EXPECT_EQ(Balance(kMoney), 15);
    // The old warning must have gone by now. Were it still up, this wait would end at once and the
    // time since closing would be about 3.5 instead of 300.
    ASSERT_TRUE(StepUntil([&] { return warning->CanvasEnabled(); }, 301));
    EXPECT_NEAR(Time::Now() - closedAt, 300, 1);
}

TEST_F(Interstitials, TheWarningKeepsToTheTopClearOfTheCountersAndTheButtons) {
    EditSave([](GameDatas& datas) {
        datas.currencies[CurrencyType::Wood] = 40;
        datas.currencies[CurrencyType::Stone] = 40;
    });
    BootAndAwaitTheWarning();
    StepSeconds(1);
    const auto screenRectOf = [](const SceneObject& object) {
        const RectTransform& rect = *RectTransform::Of(object);
        return Rect{*rect.LocalToScreen(rect.LocalRect().min), *rect.LocalToScreen(rect.LocalRect().max)};
    };
    std::vector<const SceneObject*> hud{FindObject("GamePanel").FindDescendant("SettingsButton")};
    for (const char* bar : {"MoneyBar", "MaterialBar"}) {
        for (const auto& row : FindObject(bar).FindDescendant("Rows")->Children()) {
            // A closed row is the money of another world. A counter's icon stands out of its pill.
            if (RectTransform::Of(*row)->Size().y > 0) {
                hud.push_back(row->FindDescendant("Pill"));
                hud.push_back(row->FindDescendant("Icon"));
            }
        }
    }
    // One button plus a pill and an icon for each of three open rows: one of money, and wood and
    // stone from the save. The count keeps the overlap checks from passing over an empty list.
    ASSERT_EQ(hud.size(), 7u);

    const SceneObject& warning = FindObject("InterstitialWarning");
    for (const char* part : {"Card", "Reward"}) {
        SCOPED_TRACE(part);
        const Rect box = screenRectOf(*warning.FindDescendant(part));
        // The middle of the screen is the player's, and the bubbles of the stations around him.
        EXPECT_GT(box.min.y, 0.75f * float(Screen::height()));
        for (const SceneObject* other : hud)
            EXPECT_FALSE(box.Overlaps(screenRectOf(*other))) << other->Name();
    }
}

TEST_F(Interstitials, AFailedOneIsTriedAgainThriceAndPaidOnceToo) {
    BootAndAwaitTheWarning();
    int shown = 0;
    AdsManager::onInterWatchRequest.Add(World::Get(), [&](bool shows) { shown += shows; });
    PublisherKit::Get().interstitial.showOutcome = AdvertSlot::Outcome::Fails;
    StepSeconds(9);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(TakeErrors("COULDN'T SHOW AD"), 0);
    // The first try and three more make four requests. The reward comes although nothing was
    // shown, and 15 rather than 60 means that it is paid once for all of them.
    EXPECT_EQ(Balance(kMoney), 15);
}

TEST_F(Interstitials, APopupOrABuffCallsTheCountdownOff) {
    BootAndAwaitTheWarning();
    StepSeconds(3);
    UIManager::Instance()->OpenPopup<SettingsPopup>();
    // 3 and 6 seconds add up to more than the countdown of 5, so a count that merely went on
    // behind the popup would have run out by now.
    StepSeconds(6);
    EXPECT_FALSE(IsWarningShown());
    UIManager::Instance()->CloseActivePopup(true);
    ASSERT_TRUE(StepUntil([&] { return IsWarningShown(); }, 2));
    // The count starts over from 5 and does not resume at the 2 that were left.
    EXPECT_EQ(Timer(), "AD IN 5");

    Offer("Tools", RewardType::ToolDamage);
    Spots().OnRvWatched("Tools", RewardType::ToolDamage);
    EXPECT_FALSE(IsWarningShown());
    // Puts the last ad at least 1000 seconds back, beyond the five-minute interval, so the buff
    // remains as the reason for not being ready.
    AdsManager::Instance()->lastInterWatchTime = -1000;
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    EXPECT_EQ(Balance(kMoney), 0);
}

} // namespace
} // namespace Zorvik
