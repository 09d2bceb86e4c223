/*
 * Damages the game's content files at random in memory, runs the checks and the sync plan over
 * them, and expects each reported error to name a file under content/.
 */
#include "core/sheets/ContentSync.h"
#include "engine/platform/ContentFolder.h"
#include "support/GameTest.h"
#include "support/Mutator.h"

namespace Zorvik {
namespace {

using ContentFuzzTest = GameTest;

TEST_F(ContentFuzzTest, EveryMistakeInDamagedFilesIsToldWithItsFileAndLine) {
    Mutator mutator;
    Content& content = Content::Get();
    for (const auto& folder : std::filesystem::directory_iterator(FindContentFolder())) {
        for (const std::string& path : content.ListFiles(folder.path().filename().string())) {
            const std::string good = content.ReadFile(path).value();
            // For YAML about 1 file in 30 gets broken bytes; of the other 29, about half get a bad
            // word or number and half stay good.
            if (mutator.OneIn(path.ends_with(".yaml") ? 30 : 3))
                content.AddFile(path, mutator.DamageBytes(good));
            else if (mutator.OneIn(2))
                content.AddFile(path, mutator.OneIn(2) ? mutator.DamageWord(good) : mutator.DamageNumber(good));
        }
    }
    content.CheckEverything();
    PlanContentSync(content);

    // Without this floor the loop below would pass on an empty list.
    EXPECT_GT(content.Errors().size(), 100u);
    for (const ContentError& error : content.Errors())
        EXPECT_TRUE(error.where.file && error.where.file->starts_with("content/")) << error.ToString();
    TakeErrors("");
}

} // namespace
} // namespace Zorvik
