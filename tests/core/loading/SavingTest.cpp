/*
 * Checks when the game writes its save, how often, and what happens when a write fails. A handler
 * on onAfterSave notes the time of each finished write, and the tests compare those times with the
 * frames and seconds they step through. What was written is read back from disk through
 * SavedBalance, while Balance and Datas give the live values.
 */
#include "core/loading/ApplicationManager.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using enum CurrencyType;

/// Counts the writes of the save, and notes when each happened in play time.
class SavingTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        // Added after the base SetUp, so m_saveTimes holds only the writes announced from here on.
        GameDatas::onAfterSave.AddStatic([this] { m_saveTimes.push_back(Time::RealNow()); });
    }

    // Loads a separate GameDatas, so the answer is what reached the file and not what the running
    // game holds in memory.
    uint64_t SavedBalance(CurrencyType type) const { return GameDatas::Load("")->currencies.At(type); }

    std::vector<double> m_saveTimes;
};

TEST_F(SavingTest, AsksInOneFrameMakeOneWriteAtItsEnd) {
    Datas().AddCurrency(Wood, 5);
    ApplicationManager::RequestSave();
    Datas().AddCurrency(Wood, 2);
    ApplicationManager::RequestSave();
    EXPECT_TRUE(m_saveTimes.empty());
    // The second 2 Wood came after the first request, yet the file holds 5 + 2 = 7: the write
    // takes the state at the end of the frame.
    Step(1);
    EXPECT_EQ(m_saveTimes.size(), 1u);
    EXPECT_EQ(SavedBalance(Wood), 7u);
    Step(30);
    EXPECT_EQ(m_saveTimes.size(), 1u);
}

TEST_F(SavingTest, PlayIsSavedEveryThirtySecondsWhileSomethingChangesAndNeverWhileNothingDoes) {
    for (int second = 0; second < 100; ++second) {
        Datas().AddCurrency(Wood, 1);
        StepSeconds(1);
    }
    // In 100 s, saves fall near 30, 60 and 90 s. The last is at most 31 s old at the end, so at
    // least 69 Wood is on disk.
    ASSERT_GE(m_saveTimes.size(), 3u);
    EXPECT_LE(m_saveTimes.front(), 31);
    for (size_t i = 1; i < m_saveTimes.size(); ++i)
        EXPECT_NEAR(m_saveTimes[i] - m_saveTimes[i - 1], 30, 0.1) << i;
    EXPECT_GE(SavedBalance(Wood), 100u - 31);

    // The changes made since the last periodic save are still unwritten. They cause one more save,
    // and after it 90 idle seconds cause none.
    const size_t saves = m_saveTimes.size();
    StepSeconds(31);
    EXPECT_EQ(m_saveTimes.size(), saves + 1) << "the last change";
    StepSeconds(90);
    EXPECT_EQ(m_saveTimes.size(), saves + 1);
    EXPECT_EQ(SavedBalance(Wood), 100u);
}

TEST_F(SavingTest, ASaveAskedForInMidFlightWaitsForTheLandingButNotForLong) {
    const Ref<Transform> place = UIManager::Instance()->GetTransform();
    // Icons that fly 10 s are paid at once when the save has waited 3 s.
    for (const auto& [lifetime, wait] : {std::pair{1.0f, 1.0}, {10.0f, 3.0}}) {
        m_saveTimes.clear();
        // Taken anew in each pass, since the 10 Wood of the first pass stay in the balance.
        const uint64_t before = Balance(CurrencyType::Wood);
        const double start = Time::RealNow();
        UIFlyToTargetManager::Instance()->Spawn(
            place, CurrencyType::Wood, 10,
            {.minLifeTime = lifetime, .maxLifeTime = lifetime, .amountToSpawn = 3, .target = place});
        ApplicationManager::RequestSave();
        // The limit of 5 s lies between the longest wait, 3 s, and the 10 s flight, so the second
        // pass cannot succeed by the icons landing on their own.
        ASSERT_TRUE(StepUntil([&] { return !m_saveTimes.empty(); }, 5)) << lifetime;
        EXPECT_NEAR(Time::RealNow() - start, wait, 0.2) << lifetime;
        EXPECT_FALSE(GameDatas::AreGainsInFlight());
        EXPECT_EQ(GameDatas::Load("")->currencies.At(CurrencyType::Wood) - before, 10u);
        // Icons paid early must not pay again afterwards: the gain stays at 10 and no second write
        // follows.
        Step(5);
        EXPECT_EQ(Balance(CurrencyType::Wood) - before, 10u);
        EXPECT_EQ(m_saveTimes.size(), 1u);
    }
}

TEST_F(SavingTest, AWriteThatFailsInTheBackgroundIsLoggedAndTriedAgain) {
    // A folder in the file's place lets nothing be renamed onto it.
    std::filesystem::remove(SavePath());
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
    // away.
    std::filesystem::create_directories(SavePath() / "in the way");
    const auto reports = [this] {
        // The write runs in the background, so it must be finished before a frame is stepped and
        // the errors are counted.
        GameDatas::FinishBackgroundWrites();
        Step(1);
        return TakeErrors("The game could not be saved");
    };
    Datas().AddCurrency(Wood, 3);
    ApplicationManager::RequestSave();
    Step(1);
    EXPECT_EQ(reports(), 1);
    EXPECT_THAT(*GameDatas::trouble, testing::StartsWith("The game cannot be saved"));
    // Nothing has changed since the failure. The second error therefore comes from a retry of the
    // same unsaved 3 Wood.
    StepSeconds(31);
    EXPECT_EQ(reports(), 1);

    std::filesystem::remove_all(SavePath());
    StepSeconds(31);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(*GameDatas::trouble, "");
    EXPECT_EQ(SavedBalance(Wood), 3u);
}

TEST_F(SavingTest, AKilledSessionCountsAsPlayUpToItsLastSave) {
    const float before = Datas().previousTimeSpend;
    for (int second = 0; second < 50; ++second) {
        Datas().AddCurrency(Wood, 1);
        StepSeconds(1);
    }
    ASSERT_EQ(m_saveTimes.size(), 1u);
    const uint64_t saved = SavedBalance(Wood);
    // Copied before Stop, because quitting writes a save of its own. Putting these bytes back
    // leaves the disk as it was at the save near 30 s.
    const std::string onDisk = *Files::Read(SavePath(), SIZE_MAX / 2);
    // The kill: the quit's own save never reaches the disk.
    Stop();
    Files::WriteAtomically(SavePath(), onDisk);
    m_clock.Advance(3600);
    Start();
    Boot();
    // The 20 s after the last save and the hour spent closed are both left out: about 30 s are
    // added, not 50 or 3630.
    EXPECT_NEAR(Datas().previousTimeSpend - before, 30, 2);
    EXPECT_EQ(Balance(Wood), saved);
}

} // namespace
} // namespace Zorvik
