/*
 * Follows an advert from the request to its result: which callback runs, what analytics reports,
 * and when the next advert may show. Most tests load the services with LoadAds, ask for a video
 * with Watch, let time pass in steps, and then compare the results gathered in m_results and the
 * events in the journal. Outcomes set on the PublisherKit slots force loading or showing to fail.
 * The last test uses the GameTest fixture and starts everything with BootManagers.
 */
#include "services/ads/AdsManager.h"

#include "core/loading/LoadingManager.h"
#include "engine/platform/Files.h"
#include "services/ServicesTest.h"
#include "services/backends/AdvertCard.h"
#include "services/backends/PublisherKit.h"
#include "services/rewards/InteractableRVManager.h"
#include "support/GameTest.h"
#include "support/Gestures.h"

namespace Zorvik {
namespace {

using enum RewardedVideoEvent;
using Outcome = AdvertSlot::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsManagerTest : public ServicesTest {
protected:
    // Global parameters go off first, so that events carry just their own fields. Tests call Watch
    // straight after this method, so the closing 0.6 seconds must be enough for a video to become
    // ready.
    void LoadAds() {
        SwitchOffGlobalParameters();
        for (const char* name : {"analytics", "common_events", "ads", "reward_spots"})
            EXPECT_EQ(Load(name)->loadingState, LoadingState::Loaded) << name;
        StepSeconds(0.6);
    }

    // Results are appended, so a request that is answered twice shows up as one element too many.
    // The callback belongs to the World and not to an object of the scene, because a callback
    // whose owner is gone is not called.
    void Watch(const std::string& placement = "Spot") {
        AdsManager::ShowRewardedVideo(
            {World::Get(), [this](RewardedVideoEvent result) { m_results.push_back(result); }}, placement);
    }

    static PublisherKit& Kit() { return PublisherKit::Get(); }

    std::vector<RewardedVideoEvent> m_results;
};

TEST_F(AdsManagerTest, AVideoWatchedToItsEndRewardsOnceEvenWhileTheGameStandsStill) {
    std::vector<bool> availability;
    // Added before the ads load, or the first change to true would be missed and the list below
    // would begin with false.
    AdsManager::onRvAvailabilityChanged.Add(World::Get(), [&](bool isReady) { availability.push_back(isReady); });
    LoadAds();
    Time::SetScale(0);
    Watch();
    // At 2.9 seconds the video is still running and may not have answered. By 7.9 seconds it has
    // ended, and one Rewarded must be there although game time is frozen.
    StepSeconds(2.9);
    EXPECT_THAT(m_results, IsEmpty());
    StepSeconds(5);

    EXPECT_THAT(m_results, ElementsAre(Rewarded));
    EXPECT_THAT(availability, ElementsAre(true, false, true));
    EXPECT_FALSE(Find<AdvertCard>());
    // The video closed some seconds ago, yet exact equality holds, because at scale 0 Time::Now()
    // does not advance.
    EXPECT_EQ(AdsManager::Instance()->lastInterWatchTime, Time::Now());
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr(R"(available {"ad_type":"rewarded","placement":"Spot","result":"success")"),
                            HasSubstr(R"("result":"start")"), HasSubstr(R"("result":"watched")")));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyGivesNoRewardEvenAfterOneThatDid) {
    LoadAds();
    Watch();
    StepSeconds(4);
    const double gapStart = AdsManager::Instance()->lastInterWatchTime;
    // This video follows a rewarded one, so a reward flag left over from the first would turn its
    // result into Rewarded.
    Watch();
    StepSeconds(1);
    Gestures::Tap(FindObject("CloseAdvert"));
    StepSeconds(5);
    EXPECT_THAT(m_results, ElementsAre(Rewarded, Closed));
    // A video closed early leaves the time of the last watched advert alone; the first video's end
    // still counts.
    EXPECT_EQ(AdsManager::Instance()->lastInterWatchTime, gapStart);
    EXPECT_THAT(TakeEvents().back(), HasSubstr(R"("result":"canceled")"));
}

TEST_F(AdsManagerTest, TheCardTakesAllInputWhileItShows) {
    LoadAds();
    // The window has a very high sort order, so the card must hold back input even from something
    // drawn this far in front.
    const auto window =
        Spawn<TapArea>("{rect: {}, components: [Canvas: {sortOrder: 9999}, Raycaster, Graphic, TapArea]}");
    int taps = 0;
    window->onTapped.Add(window, [&] { ++taps; });
    // The key goes down before the advert and is not released. Vertical() therefore reads 0 while
    // the card shows and 1 again afterwards, with no new key press.
    Input::FeedKey(Key::W, true);
    Watch();

    Gestures::Press(Gestures::ScreenPointOf(window->GetObject()));
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_EQ(Input::Vertical(), 0);
    Gestures::Release(Gestures::ScreenPointOf(window->GetObject()));
    EXPECT_EQ(taps, 0);

    StepSeconds(3.5);
    Gestures::Tap(window);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Input::Vertical(), 1);
}

TEST_F(AdsManagerTest, ARequestRefusedDuringAnAdvertLeavesThatAdvertsReportAlone) {
    LoadAds();
    Watch("First");
    // The tap changes the first advert's final result from "watched" to "clicked". That is the
    // state which the refused second request must not overwrite.
    Gestures::Tap(FindObject("Posters"));
    TakeEvents();
    Watch("Second");
    EXPECT_EQ(TakeErrors("COULDN'T SHOW AD - NOT ENABLED OR ALREADY WATCHING"), 1);
    StepSeconds(4);
    // Failed stands first because the refusal is answered while the first video is still playing.
    EXPECT_THAT(m_results, ElementsAre(Failed, Rewarded));
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr(R"("placement":"Second","result":"not_available")"),
                                          HasSubstr(R"("placement":"First","result":"clicked")")));
}

TEST_F(AdsManagerTest, AnAdvertEndsProperlyWhenItsRequesterAndItsSceneAreGone) {
    LoadAds();
    bool wasCalled = false;
    // The callback's owner is a scene object, which goes away when the next scene loads while the
    // advert is showing.
    AdsManager::ShowInterstitial({SceneObject::Create("Requester"), [&] { wasCalled = true; }}, "Break");
    AddFile("scenes/Empty.yaml", "children: []");
    World::Get().LoadScene("Empty");
    StepSeconds(4);
    // The callback is dropped with its owner, but the rest of the closing work must still run: the
    // watching state ends, the save is marked and the event is sent.
    EXPECT_FALSE(wasCalled);
    EXPECT_FALSE(AdsManager::isWatchingAd());
    EXPECT_TRUE(GameDatas::current().firstInterstitialWatched);
    EXPECT_THAT(TakeEvents().back(), HasSubstr(R"("ad_type":"interstitial","placement":"Break","result":"watched")"));
}

// Four requests fail in four ways: no manager is loaded yet, showing throws, showing fails, and
// adverts are switched off. The list of four at the end proves that each one answered exactly
// once.
TEST_F(AdsManagerTest, EveryWayOfNotShowingReportsFailedOnce) {
    Watch();
    LoadAds();

    Kit().rewardedVideo.showOutcome = Outcome::Throws;
    // The exception reaches the caller, and the callback must still get its Failed.
    EXPECT_THROW(Watch(), std::runtime_error);
    EXPECT_EQ(TakeErrors("refused to show"), 1);

    Kit().rewardedVideo.showOutcome = Outcome::Fails;
    Watch();
    StepSeconds(1);
    EXPECT_EQ(Kit().interstitial.loadCount, 2);
    EXPECT_TRUE(AdsManager::rewardedIsAvailable());

    // Switched off after loading, so the setting has to be looked up at the request and not just
    // at start-up.
    GameConfig::current().app.enableAds = false;
    Watch();
    EXPECT_EQ(TakeErrors("COULDN'T SHOW AD"), 1);
    EXPECT_THAT(m_results, ElementsAre(Failed, Failed, Failed, Failed));
    EXPECT_FALSE(AdsManager::isWatchingAd());
    EXPECT_FALSE(AdsManager::IsRewardedReady());
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedAfterDoublingWaitsUntilOneSucceeds) {
    AdvertSlot& slot = Kit().rewardedVideo;
    // Measures the time until the slot's next load attempt by waiting for loadCount to rise. Calls
    // made one after another measure consecutive waits.
    const auto nextWait = [&] {
        const double start = Time::Now();
        const int count = slot.loadCount;
        EXPECT_TRUE(StepUntil([&] { return slot.loadCount > count; }));
        return Time::Now() - start;
    };
    slot.loadOutcome = Outcome::Fails;
    // Even a load that throws must leave the service Loaded, since the retries come later.
    Kit().interstitial.loadOutcome = Outcome::Throws;
    EXPECT_EQ(Load("ads")->loadingState, LoadingState::Loaded);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Failed Load Interstitials : Please Check Ad Unit"), 1);
    for (const double wait : {2, 4, 8})
        EXPECT_NEAR(nextWait(), wait, 0.1);

    slot.loadOutcome = Outcome::Succeeds;
    Step(2);
    // The video that has just loaded can still be shown; it is the loads after it that fail. The
    // next attempt comes when the video ends, about 3 seconds on, and the wait after that is 2
    // seconds and not 16, because the success reset the doubling.
    slot.loadOutcome = Outcome::Fails;
    Watch();
    EXPECT_NEAR(nextWait(), 3, 0.1);
    EXPECT_NEAR(nextWait(), 2, 0.1);
}

TEST_F(AdsManagerTest, AnAdvertCutShortByQuittingIsReportedByTheNextRun) {
    LoadAds();
    Watch("Barn");
    // Saves while the video is showing, so wasWatchingAd goes into the save. The next run turns it
    // into a "failed" report under the old placement and clears it, or a later start could report
    // the same advert again.
    Relaunch();
    TakeEvents();
    LoadAds();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr(R"(watch {"ad_type":"rewarded","placement":"Barn","result":"failed")")));
    EXPECT_FALSE(GameDatas::current().events.wasWatchingAd);
}

TEST_F(AdsManagerTest, TheBannerStartsByItselfAfterItsRemoteDelay) {
    // Written before LoadAds, because the remote values are fetched while analytics loads.
    Files::WriteAtomically(m_dataFolder / "remote-config.json",
                           R"({"timeBeforeShowingBanners": 7, "autoStartBanners": true})");
    LoadAds();
    // The test loads its elements one by one, so it sets the state of a finished loading by hand;
    // the banner waits for that.
    LoadingManager::state = LoadingState::Loaded;
    LoadingManager::despawned = true;
    ASSERT_TRUE(StepUntil([] { return World::Get().Find("AdvertBanner") != nullptr; }));
    EXPECT_NEAR(Time::Now(), 7.25, 0.3);

    LoadingManager::despawned = false;
    EXPECT_FALSE(AdsManager::IsBannerReady());
}

// The event may move just the first manager's time. The second one's stays negative, which shows
// that it did not listen.
TEST_F(AdsManagerTest, ASecondManagerDoesNotListenOnItsWayOut) {
    LoadAds();
    const AdsManager& second = *Instantiate(Content::Get().Load<AdsManager>("loading/ads"));
    InteractableRVManager::onRewardBuffEnd("Tools");
    EXPECT_EQ(AdsManager::Instance()->lastInterWatchTime, Time::Now());
    EXPECT_LT(second.lastInterWatchTime, 0);
}

using AdsInTheGame = GameTest;

TEST_F(AdsInTheGame, RemoteValuesChangeTheInterstitialTimers) {
    Files::WriteAtomically(m_dataFolder / "remote-config.json",
                           R"({"timeBeforeVeryFirstInterstitial": 20, "timeBetweenInterstitials": 10})");
    BootManagers();
    ASSERT_TRUE(StepUntil(AdsManager::interIsAvailable));
    EXPECT_NEAR(Time::Now(), 20.25, 0.3);

    // Once one has been seen, the shipped wait for a session's first no longer applies.
    AdsManager::ShowInterstitial({}, "default");
    ASSERT_TRUE(StepUntil([] { return !AdsManager::isWatchingAd(); }));
    // The wait between interstitials is measured from the closing of the last one, not from the
    // request for it.
    const double closed = Time::Now();
    ASSERT_TRUE(StepUntil(AdsManager::interIsAvailable));
    EXPECT_NEAR(Time::Now() - closed, 10.25, 0.3);
}

} // namespace
} // namespace Zorvik
