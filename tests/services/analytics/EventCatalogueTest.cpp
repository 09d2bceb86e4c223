/*
 * Pins down the exact journal line, or the logged error, that calls to the event classes produce.
 * Most tests hand tables of calls to Expect, which runs the rows in order and reads the journal
 * after each one. Rows build on the progress left by those before them, such as a mission under
 * way or the last step finished, so they can't be reordered freely. Relaunch stands where that
 * progress has to come back from the save.
 */
#include "services/ServicesTest.h"
#include "services/analytics/CommonEvents.h"
#include "services/analytics/DustmeadowEvents.h"
#include "services/analytics/ProgressionEvents.h"

namespace Zorvik {
namespace {

using enum ProgressionStatus;
using testing::ElementsAre;
using Common = CommonEvents;
using Farm = DustmeadowEvents;
using Progress = ProgressionEvents;

class EventCatalogueTest : public ServicesTest {
protected:
    /// A call, the line that it writes (or none) and the error that it logs (or none).
    struct Row {
        // A plain function pointer, so the lambdas in the tables can't capture anything from the
        // test around them.
        void (*call)();
        std::string line;
        std::string error;
    };

    // Runs at SetUp and again in Relaunch, so that the second run also has analytics loaded and
    // global parameters off.
    void LoadServices() override {
        ServicesTest::LoadServices();
        SwitchOffGlobalParameters();
        Load("analytics");
    }

    void Expect(const std::vector<Row>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].call();
            // All events since the last row are joined, so a call that writes two lines where one
            // is expected fails here, as does one that writes where the row has no line.
            EXPECT_EQ(fmt::to_string(fmt::join(TakeEvents(), "\n")), rows[i].line) << "row " << i;
            EXPECT_EQ(TakeErrors(rows[i].error), rows[i].error.empty() ? 0 : 1) << "row " << i;
        }
    }
};

TEST_F(EventCatalogueTest, EachCallWritesItsLine) {
    // Names with spaces become lower case with underscores and lose a part in brackets: "Big (old)
    // Barn" turns into big_barn, while hireHelper_RV goes through as it is. The mission can't be
    // completed in its third row because the Failed before it has already ended it. A row with
    // neither line nor error, such as the Tutorial call, must stay silent.
    Expect({
        {[] { Common::VideoAdsAvailable(AdType::Banner, "Big (old) Barn", false); },
         R"(video_ads_available {"ad_type":"banner","placement":"big_barn","result":"not_available","connection":true})"},
        {[] { Common::VideoAdsStarted(AdType::Interstitial, "hireHelper_RV"); },
         R"(video_ads_started {"ad_type":"interstitial","placement":"hireHelper_RV","result":"start","connection":true})"},
        {[] { Common::LevelUp(4); }, R"(level_up {"level":4})"},
        {[] { Common::SkinUnlocked("Hat", "Straw Hat", "rare", "shop"); },
         R"(skin_unlock {"skin_type":"Hat","skin_name":"straw_hat","skin_rarity":"rare","unlock_type":"shop"})"},
        {[] { Common::RateUs("RatingPopup", 5); }, R"(rate_us {"show_reason":"RatingPopup","rate_result":5})"},
        {[] { Common::Tutorial(1, "Old"); }},
        {[] { Progress::MissionStep("Sell Eggs", Started); },
         R"(Mission {"missionName":"sell_eggs","missionStatus":"Started"})"},
        {[] { Progress::MissionStep("Sell Eggs", Failed); },
         R"(Mission {"missionName":"sell_eggs","missionStatus":"Failed"})"},
        {[] { Progress::MissionStep("Sell Eggs", Completed); }, "",
         "Tried to finish mission Sell Eggs but it was not started."},
        {[] { Progress::Checkpoint("Old Tom_Hire"); }, R"(Checkpoint {"checkpointName":"old_tom__hire"})"},
        {[] { Progress::Checkpoint(""); }, "", "Tried to set a checkpoint with a null name."},
        {[] { Progress::GameEnded(); }, "GameEnded {}"},
        {[] { Farm::EnterWorld("world_2", 2); }, R"(enter_world {"world_name":"world_2","world_index":2})"},
        {[] { Farm::EnterWorld("world_1", 1); }, R"(enter_world {"world_name":"world_1","world_index":1})"},
        {[] { Farm::CatchAnimal("Cow"); }, R"(catch_animal {"animal_type":"Cow"})"},
        {[] { Farm::CatchAnimal("OysterCurrency"); }, R"(catch_animal {"animal_type":"Oyster"})"},
        {[] { Farm::IncubatorSpawnedAnimal("Chicken"); }, R"(incubator_spawned_animal {"animal_type":"Chicken"})"},
        {[] { Farm::WaterWheelBoostActivation(); }, "water_wheel_boost {}"},
        {[] {
             // The currency's name becomes the parameter and the amount its value.
             Farm::WaterWheelProduction({{CurrencyType::Wood, 3}});
         },
         R"(water_wheel_production {"Wood":3})"},
    });
    // The save remembers both the world and the checkpoint. Entering world_1 a second time is
    // therefore silent, while repeating the checkpoint logs an error.
    Relaunch();
    Expect({
        {[] { Farm::EnterWorld("world_1", 1); }},
        {[] { Progress::Checkpoint("Old Tom_Hire"); }, "", "checkpoint Old Tom_Hire but it was already done."},
    });
}

TEST_F(EventCatalogueTest, StepsGoUpByOneEachStartedAndThenFinished) {
    // The first tutorial step may have any number, here 3. While it is open, starting it again or
    // completing the older step 2 is silent, but touching step 4 is an error. Once 3 is completed,
    // only 4 may follow, so another start of 3 is refused. Levels differ in one point: starting
    // the completed level 1 again is silent, while jumping to 3 is an error.
    Expect({
        {[] { Progress::TutorialStep(3, "Cut Wheat", Started); },
         R"(TutorialStep {"stepIndex":3,"stepName":"3_cut_wheat","stepStatus":"Started"})"},
        {[] { Progress::TutorialStep(3, "", Started); }},
        {[] { Progress::TutorialStep(2, "", Completed); }},
        {[] { Progress::TutorialStep(4, "", Started); }, "", "A tutorial step has been started while another one"},
        {[] { Progress::TutorialStep(4, "", Completed); }, "",
         "Tried to finish tutorial #4 but current tutorial is #3"},
        {[] { Progress::TutorialStep(3, "a", Completed); },
         R"(TutorialStep {"stepIndex":3,"stepName":"3_a","stepStatus":"Completed"})"},
        {[] { Progress::TutorialStep(3, "", Failed); }, "", "completed while no tutorial step was in progress"},
        {[] { Progress::TutorialStep(3, "", Started); }, "", "Tried to start tutorial #3 but previous tutorial was #3"},

        {[] { Progress::LevelStep(1, "world_1", Started); },
         R"(LevelStep {"stepIndex":1,"stepName":"1_world_1","stepStatus":"Started"})"},
        {[] { Progress::LevelStep(2, "", Started); }, "", "Please check your code. (2 - 1)"},
        {[] { Progress::LevelStep(1, "world_1", Completed); },
         R"(LevelStep {"stepIndex":1,"stepName":"1_world_1","stepStatus":"Completed"})"},
        {[] { Progress::LevelStep(1, "", Started); }},
        {[] { Progress::LevelStep(3, "", Started); }, "", "Tried to start level #3 but previous level was #1"},
    });
}

TEST_F(EventCatalogueTest, ALevelIsStartedOnceAndFinishedOnce) {
    // Shared by the events below: while a level is open, its fields are added to advert events as
    // well. The refused start of level 3 must leave them as they are, and the blank fifth argument
    // of LevelStart adds no field.
    const std::string level = R"("level_number":2,"level_name":"the_mill","level_count":1,"level_loop":3,)"
                              R"("level_random":true,"level_type":"normal","game_mode":"classic")";
    Expect({
        {[] { Common::LevelFinish(Common::LevelResult::Win); }, "", "Can't call level finish when no level started!"},
        {[] { Common::LevelStart(2, "The Mill", "normal", "classic", " ", true, 3); }, "level_start {" + level + "}"},
        {[] { Common::LevelStart(3, "Next"); }, "", "Can't call level start multiple times"},
        {[] { Common::VideoAdsWatch(AdType::Rewarded, "Revive", "watched"); },
         R"(video_ads_watch {"ad_type":"rewarded","placement":"Revive","result":"watched","connection":true,)" + level +
             "}"},
    });
    m_clock.Advance(42);
    // The time is the 42 seconds by which the clock was moved, and a progress of 250 is cut to
    // 100.
    Expect({{[] { Common::LevelFinish(Common::LevelResult::Lose, 1, 250); },
             "level_finish {" + level + R"(,"result":"lose","time":42,"progress":100,"continue":1})"}});

    // Left open on purpose. The level goes into the save, and the next run finishes it with the
    // result "game_closed".
    Common::LevelStart(3, "Next");
    Relaunch();
    TakeEvents();
    // LoadServices does not load the common events in this fixture, so the report about the old
    // level is written at this point, after the first run's lines have been taken.
    Load("common_events");
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::ContainsRegex(R"("result":"game_closed","time":.,"continue":0)")));
}

TEST_F(EventCatalogueTest, SkippingMissionsEndsOnTheLastOfTheQuest) {
    const std::vector<std::string> titles = {"a", "b", "c"};
    // Steps 10 to 12 stand for the titles "a" to "c", and "b" is open. Skipping to 12 first
    // completes 11, then starts and completes 12, which keeps the steps in order without a gap.
    // The second call, with 10, lies behind that progress and writes nothing.
    Progress::TutorialStep(11, "b", Started);
    TakeEvents();
    Farm::SkipMissions(titles, 12);
    Farm::SkipMissions(titles, 10);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(missions_skipped {"last_mission_index":11})",
                            R"(TutorialStep {"stepIndex":11,"stepName":"11_b","stepStatus":"Completed"})",
                            R"(TutorialStep {"stepIndex":12,"stepName":"12_c","stepStatus":"Started"})",
                            R"(TutorialStep {"stepIndex":12,"stepName":"12_c","stepStatus":"Completed"})"));
}

} // namespace
} // namespace Zorvik
