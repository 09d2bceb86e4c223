/*
 * Follows events from AnalyticsManager through its modules into the journal, and remote values
 * from remote-config.json back to GetRemoteConfig. TakeEvents reads the journal one sink at a
 * time, which shows how each service received the same call. A test that needs remote values
 * writes the file before LoadAnalytics, since loading starts the fetch. The last two tests write
 * to the journal directly and check its limits.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/platform/Files.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsModules.h"
#include "services/backends/AnalyticsJournal.h"
#include "services/backends/CloudService.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsManagerTest : public ServicesTest {
protected:
    void WriteRemoteConfig(std::string_view text) { Files::WriteAtomically(m_dataFolder / "remote-config.json", text); }

    /// How long start-up had to wait.
    double LoadAnalytics() {
        // Load steps the engine until the element has finished, so the clock moves on by the time
        // that loading held up the start.
        const double start = m_clock.Now();
        EXPECT_EQ(Load("analytics")->loadingState, LoadingState::Loaded);
        return m_clock.Now() - start;
    }
};

TEST_F(AnalyticsManagerTest, GlobalParametersFollowTheEventsOwn) {
    // No module is loaded yet, so this event reaches no sink and must be absent from the list
    // below.
    AnalyticsManager::SendEvent("lost");
    EXPECT_LT(LoadAnalytics(), 0.5);
    // Noon UTC on the day that the event shows as 2026.3.5, so the local date is the same in
    // nearly every time zone.
    GameDatas::current().firstOpenTimestamp.SetTimestamp(int64_t(1'772'712'000));
    GameDatas::current().firstLaunchVersion = "0.9";
    GameDatas::current().previousTimeSpend = 100;
    EventParameters properties{{"world_index", 7}};
    AnalyticsManager::SendEvent("seen", properties);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(seen {"world_index":7,"session_count":1,"total_playtime":"100",)"
                            R"("first_open_date":"2026.3.5","first_open_version":"0.9","device_tier":"Tier3",)"
                            R"("FPS":"High","max_world_index":0,"build_number":107,"retention":"D1"})"));
    // One parameter of its own and nine global ones. A caller that uses its map for a second event
    // starts with all ten in it.
    EXPECT_EQ(properties.size(), 10u) << "the caller's own map keeps what was added";
    EXPECT_EQ(std::get<std::string>(properties.ValueOr("retention")), "D1");
}

TEST_F(AnalyticsManagerTest, EachServiceGetsEventsInItsOwnTerms) {
    // Given before loading, because the "secondary" sink keeps nothing without this consent.
    GameDatas::current().gdpr.ATTAccepted = true;
    SwitchOffGlobalParameters();
    LoadAnalytics();
    AnalyticsManager::SendEvent("e", {{"on", true}, {"n", 2}, {"u", 3u}, {"big", uint64_t(4)}});
    // The same four values arrive in three forms. "cloud" keeps the int as a number, turns the
    // bool and the unsigned 3 into text and the 64-bit 4 into 4.0; "secondary" gets text
    // throughout; "publisher" gets the values with their types unchanged.
    EXPECT_THAT(TakeEvents("cloud"), ElementsAre(R"(e {"on":"True","n":2,"u":"3","big":4.0})"));
    EXPECT_THAT(TakeEvents("secondary"), ElementsAre(R"(e {"on":"True","n":"2","u":"3","big":"4"})"));
    EXPECT_THAT(TakeEvents("publisher"), ElementsAre(R"(e {"on":true,"n":2,"u":3,"big":4})"));

    // With generic events off, a module passes on just what it has its own handling for and what
    // is addressed to it by type. That is why the three sinks below get such different lists.
    for (const Ref<AnalyticsModule>& loaded : World::Get().FindAll<AnalyticsModule>())
        loaded->allowGenericEvents = false;
    ProgressionEvents::TutorialStep(0, "Walk", ProgressionStatus::Started);
    ProgressionEvents::LevelStep(1, "w", ProgressionStatus::Started);
    ProgressionEvents::LevelStep(1, "w", ProgressionStatus::Failed);
    AdsManager::onAdRevenue({0.5, "USD", "unit", "default", "net", "mediator", "US"});
    AnalyticsManager::SendEvent<RuxaAnalyticsModule>("direct");
    AnalyticsManager::SendEvent<DebugAnalyticsModule>("skipped");
    EXPECT_THAT(TakeEvents("cloud"), ElementsAre(testing::HasSubstr(R"("source":"net","value":0.5)")));
    EXPECT_THAT(TakeEvents("secondary"),
                ElementsAre(R"(progression {"status":"Started","environment":"Tutorial","stage":"0_Walk"})"));
    EXPECT_THAT(TakeEvents("publisher"),
                ElementsAre(R"(tutorial_step_started {"step":0})", R"(level_started {"level":1})",
                            R"(level_failed {"reason":"Setp Failed"})", "direct {}"));
    EXPECT_EQ(TakeErrors("Can't send event to module DebugAnalyticsModule"), 1);
}

TEST_F(AnalyticsManagerTest, WithoutConsentTheTrackingServiceKeepsNothing) {
    LoadAnalytics();
    AnalyticsManager::SendEvent("e");
    EXPECT_THAT(TakeEvents("secondary"), IsEmpty());
}

TEST_F(AnalyticsManagerTest, EqualRequestsBecomeOneEventOnceTheyGoQuiet) {
    SwitchOffGlobalParameters();
    LoadAnalytics();
    AnalyticsManager::SendSpamEvent("tap");
    // Parameters are compared without regard to their order, so this request and the one ten
    // seconds later count as the same event, while the bare "tap" is kept apart.
    AnalyticsManager::SendSpamEvent("tap", EventParameters{{"a", 1}, {"b", 2}});
    StepSeconds(10);
    AnalyticsManager::SendSpamEvent("tap", EventParameters{{"b", 2}, {"a", 1}});
    // 39 seconds in, the bare "tap" has long been quiet and is out. The other was renewed at 10
    // seconds and has been quiet for just 29; two more seconds take it past its wait, and it goes
    // out with a count of 2.
    StepSeconds(29);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(tap {"event_count":1})"));
    StepSeconds(2);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(tap {"a":1,"b":2,"event_count":2})"));
}

TEST_F(AnalyticsManagerTest, RemoteValuesAreReadAsTheirDefaultsAreTyped) {
    WriteRemoteConfig(R"({"whole": 45, "quoted": "2.5", "flag": true, "word": "soon", "huge": 1e300})");
    // Nothing has been fetched yet, so the default comes back.
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("whole", 60.0f), 60);
    LoadAnalytics();
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("whole", 60.0f), 45);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("whole", 1), 45);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("quoted", 0.0), 2.5);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("flag", false), true);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig<std::string>("word", ""), "soon");
    // The default also stands in for a value that is missing, is not a number, or does not fit the
    // type: 1e300 is far beyond the range of a float.
    for (const char* unusable : {"absent", "word", "huge"})
        EXPECT_EQ(AnalyticsManager::GetRemoteConfig(unusable, 60.0f), 60) << unusable;
}

TEST_F(AnalyticsManagerTest, AMalformedRemoteConfigurationIsLoggedAndTheDefaultsHold) {
    // The first text is cut off. The second is valid JSON, but one value is a list, and that costs
    // the whole file, "n" included. The third is nested 30,000 deep, which could exhaust the stack
    // of a parser that recursed at each level.
    for (const std::string& text : {std::string(R"({"n": 1, )"), std::string(R"({"n": 1, "m": [2]})"),
                                    std::string(30'000, '[') + std::string(30'000, ']')}) {
        WriteRemoteConfig(text);
        // An unusable file counts as a fetch that has not arrived, so start-up waits out its full
        // five seconds.
        EXPECT_NEAR(LoadAnalytics(), 5, 0.2);
        EXPECT_EQ(TakeErrors("remote-config.json is ignored"), 1);
        EXPECT_EQ(AnalyticsManager::GetRemoteConfig("n", 9), 9);
        Relaunch();
    }
}

TEST_F(AnalyticsManagerTest, ASlowFetchHoldsStartUpForFiveSecondsAndStillArrives) {
    WriteRemoteConfig(R"({"n": 1})");
    CloudService::Get().fetchSeconds = 8;
    EXPECT_NEAR(LoadAnalytics(), 5, 0.2);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("n", 9), 9);
    // The fetch needs 8 seconds and loading gave up waiting at 5, so 4 more seconds take it past
    // its arrival.
    StepSeconds(4);
    EXPECT_EQ(AnalyticsManager::GetRemoteConfig("n", 9), 1);
}

TEST_F(AnalyticsManagerTest, AModuleThatFailsIsNamedAndTheOthersWork) {
    CloudService::Get().dependencyStatus = CloudService::DependencyStatus::Missing;
    EXPECT_EQ(Load("analytics")->errorMsg(), "Failed to load module:\nCloudAnalytics");
    EXPECT_EQ(TakeErrors("dependencies: Missing"), 1);
    // The module that failed must not stay subscribed to advert revenue.
    EXPECT_FALSE(AdsManager::onAdRevenue.HasListeners());
    AnalyticsManager::SendEvent("e");
    EXPECT_THAT(TakeEvents("cloud"), IsEmpty());
    EXPECT_EQ(TakeEvents().size(), 1u);
}

TEST_F(AnalyticsManagerTest, TheJournalKeepsItsNewestLinesWithinItsSize) {
    // Writes more than 1,500,000 bytes in all. Room is made at the old end, so the last line kept
    // must still be number 299.
    for (int i = 0; i < 300; ++i)
        AnalyticsJournal::Get().Write("test", std::to_string(i), {{"filler", std::string(5000, 'x')}});
    EXPECT_LE(std::filesystem::file_size(AnalyticsJournal::Path()), AnalyticsJournal::kMaxSize);
    const std::vector<std::string> events = TakeEvents("test");
    ASSERT_GT(events.size(), 100u);
    EXPECT_THAT(events.back(), testing::StartsWith("299 "));
}

TEST_F(AnalyticsManagerTest, OnANearlyFullDiskTheJournalStopsAndLeavesTheRoomToTheSave) {
    AnalyticsJournal::Get().Write("test", "before");
    // Asking for all the free space to be kept leaves no room for another line.
    AnalyticsJournal::Get().roomForTheSave = *Files::FreeSpace(m_dataFolder);
    AnalyticsJournal::Get().Write("test", "full");
    AnalyticsJournal::Get().roomForTheSave = AnalyticsJournal::kRoomForTheSave;
    // There is room again, yet this line is not written either: once stopped, the journal stays
    // stopped, and it warns once, not at each write.
    AnalyticsJournal::Get().Write("test", "after");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "nearly full"), 1);
    EXPECT_THAT(TakeEvents("test"), testing::ElementsAre(testing::StartsWith("before")));
}

} // namespace
} // namespace Zorvik
