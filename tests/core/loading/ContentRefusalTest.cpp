/*
 * Breaks the shipped content one value at a time and expects the start to be refused with the
 * file, the line and the reason. Each case runs the same cycle: stop the game, edit a file through
 * Change, start, boot, check the refusal, stop again and put the file back. Change also works out
 * the line number, which goes into the message looked for on the fail screen and in the log.
 */
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

/// Plays the shipped content with one line of one file changed.
class ContentRefusalTest : public GameTest {
protected:
    /// Replaces the first `from` in the file with `to`. Gives back the file as it was, and the line of the change.
    std::pair<std::string, int> Change(const std::string& path, std::string_view from, std::string_view to) {
        const std::string original = Files::Read(FindContentFolder() / path, SIZE_MAX / 2).value_or("");
        std::string changed = original;
        const size_t at = changed.find(from);
        // A case whose text has gone from the content must fail here. Without the throw, unchanged
        // content would boot and the case would blame the wrong thing.
        if (at == std::string::npos)
            throw std::runtime_error(fmt::format("{} has no '{}'.", path, from));
        changed.replace(at, from.size(), to);
        AddFile(path, changed);
        // The newlines before the match, plus one: a match on the first line has none before it
        // and gives 1, a match after eleven gives 12.
        return {original, 1 + int(std::count(original.begin(), original.begin() + std::ptrdiff_t(at), '\n'))};
    }
};

TEST_F(ContentRefusalTest, ContentThatTheGameCannotRunIsRefusedAtStartWithTheLineToMend) {
    const struct {
        const char* path;
        const char* from;
        const char* to;
        const char* what;
    } cases[] = {
        {"assets/settings/config.yaml", "maxCustomersOnMap: 24", "maxCustomersOnMap: 2000000000",
         "2000000000 is out of range: from 0 to 200"},
        {"assets/settings/config.yaml", "targetFramerate: 60", "targetFramerate: 2000000000",
         "2000000000 is out of range: from -1 to 240"},
        {"assets/settings/config.yaml", "maxCustomersPerLine: 6", "maxCustomersPerLine: -3",
         "-3 is out of range: from 1 to 200"},
        {"assets/missions/meadow.yaml", "amount: 10}", "amount: 2000000000}",
         "2000000000 is out of range: from 0 to 100000"},
        // Each of these leaves a new game stuck at a step, or saving never or at every change.
        {"assets/settings/config.yaml", "paddockCurrencyProductionDurationRatio: 0.985",
         "paddockCurrencyProductionDurationRatio: 1e30", "1e30 is out of range: from 0.05 to 1"},
        {"assets/settings/config.yaml", "Wood: {list: [0, 4,", "Wood: {list: [0, -400,",
         "-400 is out of range: from 0 to 10000"},
        {"assets/settings/config.yaml", "autosaveSeconds: 30", "autosaveSeconds: 1e30",
         "1e30 is out of range: from 5 to 300"},
        {"assets/settings/config.yaml", "autosaveSeconds: 30", "autosaveSeconds: 0",
         "0 is out of range: from 5 to 300"},
        {"assets/settings/structures.yaml", "conversionDuration: 9,", "conversionDuration: -9,",
         "-9 is out of range: from 0.1 to 3600"},
        {"assets/upgrades/player_speed.yaml", "m_customValues: [5,", "m_customValues: [-5,",
         "-5 is out of range: from 0 to 1000000"},
        {"project.yaml", "GameScene", "GameSceen", "there is no 'GameSceen' in scenes/"},
        {"templates/worlds/meadow/stations.yaml", "base: stations/mill,", "base: stations/mil,",
         "there is no 'stations/mil' in templates/"},
    };
    for (const auto& [path, from, to, what] : cases) {
        SCOPED_TRACE(what);
        // The edit is made between Stop and Start, so the next session finds it in place.
        Stop();
        const auto [original, line] = Change(path, from, to);
        const std::string mistake = fmt::format("content/{}:{}: {}", path, line, what);
        Start();
        EXPECT_THROW(Boot(), std::runtime_error);
        // These checks read the loading state and the fail screen that the refused boot left
        // behind, so they must come before the second Stop.
        EXPECT_EQ(*LoadingManager::state, LoadingState::Failed);
        EXPECT_THAT(Find<Text>("FailText")->GetText(), testing::StartsWith(mistake));
        EXPECT_EQ(TakeErrors(fmt::format("The game cannot run with mistakes in its content: {}", mistake)), 1);
        Stop();
        // Looked at after Stop, so that a save written while quitting would be caught too.
        EXPECT_FALSE(exists(SavePath()));
        TakeErrors("");
        // Without this, a later case on another file would run with two mistakes and might report
        // the earlier one.
        AddFile(path, original);
    }
}

} // namespace
} // namespace Zorvik
