/*
 * Spoils one setting of the loaded configuration at a time and checks which mistake is reported,
 * with an untouched configuration as the first row.
 */
#include "core/settings/GameConfig.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using GameConfigTest = GameTest;

TEST_F(GameConfigTest, TheCheckFindsNumbersThatWouldStallTheGame) {
    const struct {
        std::function<void(GameConfig&)> slip;
        const char* mistake;
    } cases[] = {
        {[](GameConfig&) {}, ""},
        {[](GameConfig& config) { config.app.targetPhysicsFramerate = 0; }, "frame rates must be above 0"},
        {[](GameConfig& config) { config.chunk.chunkSize = 0; }, "chunkSize must be above 0"},
        {[](GameConfig& config) { config.mission.mainQuestControllerSettings.speedMultiplier = 0; },
         "speedMultiplier must be above 0"},
        {[](GameConfig& config) { config.feedbacks.zorvikButtonFeedbacks.Remove(ButtonType::Claim); },
         "zorvikButtonFeedbacks needs a feedback for Claim buttons"},
    };
    for (const auto& row : cases) {
        const Ref<GameConfig> config = Content::Get().Load<GameConfig>("settings/config");
        row.slip(*config);
        // Only an error added after this point counts as the mistake of the row.
        const size_t known = Content::Get().Errors().size();
        ContentCheck check(Content::Get(), config->Where());
        config->Check(check);
        const std::string mistake = known < Content::Get().Errors().size() ? Content::Get().Errors().back().what : "";
        // Needed beside the search for the text, because an empty text is found in any message and
        // would let a false alarm pass in the first row.
        EXPECT_EQ(mistake.empty(), *row.mistake == 0) << row.mistake;
        EXPECT_THAT(mistake, testing::HasSubstr(row.mistake));
        // The slip changed the loaded object itself, so the next row starts anew.
        Restart();
    }
}

} // namespace
} // namespace Zorvik
