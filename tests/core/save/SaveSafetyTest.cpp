/*
 * Interrupts saving at every possible step and feeds randomly damaged files to the loader. The
 * first test forks the process and traces the child, so that a save can be cut off at a chosen
 * system call and the files it leaves compared with the old and new contents. The other tests
 * start from the late game's JSON, change it with a mutator or replace it with a handwritten save,
 * and require either a refusal or a state that can be used.
 */
#include "core/save/BinaryStream.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"
#include "support/Mutator.h"
#include "world/map/Map.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zorvik {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    return Files::Read(path, SIZE_MAX / 2).value_or("missing");
}

/// Does some work in a copy of this process, and kills that after so many entries into and returns from the system.
/// Nothing else can change a file. False if the work was done before then.
bool KillAfter(int steps, const std::function<void()>& work) {
    // The child stops itself once, and the parent then lets it run from one system call boundary
    // to the next. With 2 steps it is resumed at the first and second stops and killed at the
    // third, where the count falls to -1. If the work ends earlier, the count never goes below 0.
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("The process cannot be copied.");
    if (child == 0) {
        // Where tracing is refused, the work is skipped and the child ends without a stop, so the
        // parent returns false.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        // Ends the copy without destructors or exit handlers, which would otherwise run the test's
        // clean-up a second time on the same files.
        raise(SIGKILL);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (steps-- > 0)
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        else
            kill(child, SIGKILL);
    }
    return steps < 0;
}

/// The names in the save's folders that are not the files themselves.
std::vector<std::string> Drafts(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp")
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, while the test compares the names in order.
    std::ranges::sort(names);
    return names;
}

using KilledSaveTest = ManagersTest;

TEST_F(KilledSaveTest, AKillAtAnyMomentLeavesTheOldFileOrTheNewAndTheNextStartClearsItsDraft) {
    Datas().Save();
    const std::string oldFile = ReadAll(SavePath());
    Datas().AddCurrency(CurrencyType::Wood, 7);
    Datas().Save();
    const std::string newFile = ReadAll(SavePath());

    std::string outcomes;
    // The number of outcomes so far is the number of steps, so each round kills one step later.
    // The loop ends with the first round in which the save is completed.
    for (bool wasKilled = true; wasKilled;) {
        // Undoes what the last child wrote. The added wood lives in this process's memory, which
        // each child inherits.
        Files::WriteAtomically(SavePath(), oldFile);
        wasKilled = KillAfter(int(outcomes.size()), [] { Datas().Save(); });
        const std::string file = ReadAll(SavePath());
        outcomes += file == oldFile ? 'o' : file == newFile ? 'n' : '?';
    }
    // With tracing, even 0 steps counts as a kill and a second round follows. A single outcome
    // therefore means that the first child did no work.
    if (outcomes == "o")
        GTEST_SKIP() << "This system does not let a process trace its child.";
    EXPECT_THAT(outcomes, testing::MatchesRegex("o+n+"));

    // Without a draft from a kill, the check after the reboot would prove nothing about clearing.
    const std::vector<std::string> killedDrafts = Drafts(m_dataFolder);
    ASSERT_FALSE(killedDrafts.empty());
    // Yields the number of a process that has ended; waiting for it also removes its entry from
    // the process table.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string soundDraft = fmt::format("sound.settings.{}.tmp", ended);
    Files::Append(m_dataFolder / "SavedData" / "SoundManager" / soundDraft, "x");
    // Another copy of the game, playing on the same folder, may be writing this one.
    const std::string livingDraft = fmt::format("product.sav.{}.tmp", getppid());
    Files::Append(m_dataFolder / livingDraft, "x");
    Files::Append(m_dataFolder / "product.sav.old.tmp", "x");
    Reboot();
    EXPECT_THAT(Drafts(m_dataFolder), testing::ElementsAre(livingDraft, "product.sav.old.tmp"));
}

/// Starts from what the bot saved near the end of the game.
class SaveFuzzTest : public GameTest {
protected:
    void WriteSave(const std::string& bytes) const {
        // The write below appends, so the old file has to go first.
        std::filesystem::remove(SavePath());
        Files::Append(SavePath(), bytes);
    }

    const std::string m_json = Nrbf::UnwrapString(ReadAll(FindContentFolder() / "../tests/support/late-game.sav"));
    Mutator m_mutator;
};

TEST_F(SaveFuzzTest, AFileIsEitherSetAsideOrReadIntoASaveThatCanBeReadAgain) {
    BootManagers();
    // What loading nothing gives, which is also what a refused file must give.
    const std::optional<std::string> fresh = GameDatas::DatasToJson(GameDatas::LoadFromJson({}).get());
    int refusals = 0;
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        // Takes turns at three depths: the wrapped bytes, the JSON text inside an intact wrapping,
        // and a word of that text.
        WriteSave(round % 3 == 0   ? m_mutator.DamageBytes(Nrbf::WrapString(m_json))
                  : round % 3 == 1 ? Nrbf::WrapString(m_mutator.DamageBytes(m_json))
                                   : Nrbf::WrapString(m_mutator.DamageWord(m_json)));
        const std::optional<std::string> read = GameDatas::DatasToJson(GameDatas::Load({}, true).get());
        const bool isRefused = TakeErrors("") > 0;
        refusals += isRefused;
        // A refused file must have left the save path, and an accepted one must still be there.
        ASSERT_EQ(std::filesystem::exists(SavePath()), !isRefused) << round;
        ASSERT_EQ(isRefused ? fresh : GameDatas::DatasToJson(GameDatas::LoadFromJson(read).get()), read) << round;
    }
    // Both outcomes must have occurred, or one half of the checks above was never tried.
    EXPECT_GT(refusals, 0);
    EXPECT_LT(refusals, kRounds);
}

TEST_F(SaveFuzzTest, TheGameStartsWhateverNumbersItsSaveHolds) {
    constexpr int kNumbersChanged = 60;
    Boot();
    std::string json = m_json;
    for (int changed = 0; changed < kNumbersChanged;) {
        const std::string candidate = m_mutator.DamageNumber(json);
        GameDatas::LoadFromJson(candidate);
        // A change that the loader complains about is dropped and not counted, so the text gathers
        // 60 accepted ones.
        if (TakeErrors("") == 0) {
            json = candidate;
            ++changed;
        }
    }
    Stop();
    WriteSave(Nrbf::WrapString(json));
    Reboot();
    StepSeconds(5);
    EXPECT_TRUE(Map::Current());
    // It may well complain of numbers that contradict each other.
    Stop();
    TakeErrors("");
}

TEST_F(SaveFuzzTest, AnImpossibleLoadOrPriceIsCutDown) {
    WriteSave(Nrbf::WrapString(R"({"currencies":{"keys":[)" + std::to_string(int(CurrencyType::Wheat)) +
                               R"(],"values":[2147483647]},"unlockableSavedInfosDictionary":{"keys":["Mill"],)"
                               R"("values":[{"m_currentCosts":{"keys":[0,2],"values":[5,7]}}]}})"));
    Boot();
    EXPECT_EQ(Balance(CurrencyType::Wheat), 100u);
    // Of the two costs, the 5 under key 0 must vanish and the 7 for wood must stay.
    EXPECT_EQ(*Datas().FindRecord("Mill")->CurrentCosts(), (CurrencyTable{{CurrencyType::Wood, 7}}));
}

} // namespace
} // namespace Zorvik
