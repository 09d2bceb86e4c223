#include "core/save/BinaryStream.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

using namespace std::string_literals;
using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kStreamStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

class SaveFileTest : public ManagersTest {
protected:
    std::string ReadFile(std::string_view suffix = "") const {
        return Files::Read(SavePath().string() + std::string(suffix), SIZE_MAX / 2).value_or("missing");
    }
};

TEST_F(SaveFileTest, BalancesAndRecordsSurviveARestartToTheLastDigit) {
    constexpr uint64_t kFortune = 18'446'744'073'709'551'557u;
    Datas().AddCurrency(MoneyWorld001, kFortune);
    Datas().AddCurrency(Chicken, 4);
    Datas().OnMilestoneSet("Crème \"brûlée\"\n", 3);
    Datas().app.musicVolume = 0.1f;
    Datas().previousTimeSpend = std::numeric_limits<float>::infinity();
    const auto record = Datas().unlockableSavedInfosDictionary["Mill"] = std::make_shared<UnlockableSavedInfos>();
    record->SetCurrentCosts(std::make_shared<CurrencyTable>(CurrencyTable{{Stone, 8}, {Wood, 2}}));
    record->CurrentCosts()->At(Stone) = 3;
    Reboot();

    EXPECT_EQ(Datas().mainCurrency(), kFortune);
    EXPECT_EQ(Balance(Chicken), 0u);
    EXPECT_EQ(Datas().totalCurrenciesGot.At(Chicken), 4u);
    EXPECT_EQ(Datas().OnMilestoneRead("Crème \"brûlée\"\n"), 3);
    EXPECT_EQ(Datas().app.musicVolume, 0.1f);
    EXPECT_EQ(*Datas().FindRecord("Mill")->CurrentCosts(), (CurrencyTable{{Stone, 3}, {Wood, 2}}));
    EXPECT_FLOAT_EQ(Datas().FindRecord("Mill")->GetPurchasedRatio(), 0.5f);
}

TEST_F(SaveFileTest, TheFileIsOneStringOfJsonInABinaryStream) {
    GameDatas datas;
    datas.currencies = {{Wood, 15}};
    datas.events.checkpointsDone.Add("Mill");
    GameDatas::Save(&datas, "product.sav");
    const std::string file = ReadFile();
    const std::string json = file.substr(kStreamStart.size() + 2, file.size() - kStreamStart.size() - 3);

    EXPECT_EQ(file, kStreamStart + char(json.size() % 128 + 128) + char(json.size() / 128) + json + '\x0B');
    EXPECT_THAT(json, StartsWith(R"({"appVersion":"","firstLaunchVersion":"","app":{"hapticEnabled":true,)"
                                 R"("musicVolume":1,"sfxVolume":1},"game":{},"ui":{"fakeRVUsedList":[],)"));
    EXPECT_THAT(json, HasSubstr(R"("checkpointsDone":{"m_keys":["Mill"]}},)"
                                R"("firstOpenTimestamp":{"m_timestamp":0,"m_isInit":false},)"));
    EXPECT_THAT(json, HasSubstr(R"("currencies":{"keys":[2],"values":[15]},)"));
}

TEST_F(SaveFileTest, AnOlderFileWrittenByHandLoadsAndIsCompleted) {
    const std::string json = R"({"retired":[1,{}],"currentMapIndex":64,"currencies":{"keys":[27,2],"values":[900,15]},)"
                             R"("unlockableSavedInfosDictionary":{"keys":["Mill","Coop"],"values":[{"m_state":4,)"
                             R"("m_currentCosts":null,"m_currentLevel":2,"unlockTime":30.0},null]}})";
    Stop();
    Files::WriteAtomically(SavePath(),
                           kStreamStart + char(json.size() % 128 + 128) + char(json.size() / 128) + json + '\x0B');
    Reboot();

    EXPECT_EQ(Balance(MoneyWorld001), 900u);
    EXPECT_EQ(Balance(Wood), 15u);
    EXPECT_EQ(Datas().currencies.size(), 29u);
    EXPECT_EQ(Datas().upgradeLevels.size(), GameAssets::current().upgrades.size());
    EXPECT_EQ(Datas().progressionLevel, 1);
    EXPECT_EQ(Datas().currentMapIndex, 0);
    EXPECT_EQ(Datas().FindRecord("Mill")->State(), UnlockableState::Renovation);
    EXPECT_TRUE(Datas().FindRecord("Mill")->CurrentCosts()->empty());
    EXPECT_EQ(Datas().FindRecord("Coop")->CurrentLevel(), 0u);
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndChangesNothing) {
    const auto with = [](const std::string& field) { return Nrbf::WrapString(R"({"retention":9,)" + field + "}"); };
    std::string longList;
    for (int i = 0; i < 100'000; ++i)
        longList += fmt::format("{},", i);
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends too early"},
        {R"({"retention":9})", "header"},
        {kStreamStart + "\xFF\xFF\xFF\xFF\x07{}", "ends too early"},
        {kStreamStart + "\xFF\xFF\xFF\xFF\xFF\xFF", "malformed length"},
        {kStreamStart.substr(0, 17) + "\x0F\1\0\0\0\0\0\0\0\x08\x0B"s, "other than a string"},
        {std::string(5 << 20, '\0'), "product.sav"},
        {Nrbf::WrapString(R"({"retention":9)"), "parse error"},
        {Nrbf::WrapString("[]"), "not an object"},
        {with(R"("x":)" + std::string(100'000, '[')), "too deeply"},
        {with(R"("lastWorldSave":{"keys":[)" + longList + "0]}"), "too many"},
        {with(R"("sessionCount":[3])"), "wrong value"},
        {with(R"("sessionCount":99999999999)"), "wrong value"},
        {with(R"("currencies":{"keys":[2],"values":[-1]})"), "wrong value"},
        {with(R"("currencies":{"keys":[29],"values":[1]})"), "wrong value"},
        {with(R"("currencies":{"keys":[2,2],"values":[1,1]})"), "twice"},
        {with(R"("currencies":{"keys":[2,3,4],"values":[1,1]})"), "3 keys and 2 values"},
    };
    Datas().AddCurrency(Wood, 7);
    const std::optional<std::string> before = GameDatas::DatasToJson(&Datas());
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        Files::WriteAtomically(SavePath(), bytes);
        Datas().Load();
        EXPECT_EQ(TakeErrors(message), 1);
        EXPECT_EQ(GameDatas::DatasToJson(&Datas()), before);
        EXPECT_EQ(ReadFile(), "missing");
        EXPECT_TRUE(ReadFile(".bad") == bytes);
    }
}

TEST_F(SaveFileTest, EveryTruncationIsRefusedAndEveryFlippedByteLeavesAUsableSave) {
    Datas().Save();
    const std::string file = ReadFile();
    for (size_t at = 0; at < file.size(); ++at) {
        EXPECT_THROW(Nrbf::UnwrapString(file.substr(0, at)), std::runtime_error) << at;
        std::string flipped = file;
        flipped[at] = char(flipped[at] ^ (1 << at % 8));
        std::optional<std::string> json;
        Guarded(nullptr, [&] { json = Nrbf::UnwrapString(flipped); });
        EXPECT_EQ(GameDatas::LoadFromJson(json)->currencies.size(), 29u) << at;
    }
    EXPECT_GT(TakeErrors(""), 0);
}

TEST_F(SaveFileTest, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    Stop();
    remove_all(m_dataFolder);
    Files::WriteAtomically(m_dataFolder, "A file is in the folder's place.");
    Reboot();
    GameDatas::onAfterSave.AddStatic([] { ADD_FAILURE() << "A failed save was announced as done."; });
    m_engine->SetFocused(false);
    EXPECT_EQ(TakeErrors("The game could not be saved"), 1);

    Datas().AddCurrency(Wood, 2);
    StepSeconds(1);
    EXPECT_EQ(Balance(Wood), 2u);
    Stop();
    TakeErrors(m_dataFolder.string());
}

TEST_F(SaveFileTest, CurrencyEventsComeInOrderAndABalanceStopsAtZero) {
    std::vector<std::string> events;
    const auto note = [&](std::string_view what, uint64_t amount) {
        events.push_back(fmt::format("{} {} of {}", what, amount, Balance(Wood)));
    };
    GameDatas::onCurrencyChanged.AddStatic([&] { events.emplace_back("changed"); });
    GameDatas::onCurrencyAdded.AddStatic([&](CurrencyType, uint64_t amount) { note("added", amount); });
    GameDatas::onCurrencyRemoved.AddStatic(
        [&](CurrencyType, uint64_t amount, CurrencyRemoveMode) { note("removed", amount); });
    Datas().AddCurrency(Wood, 5);
    Datas().RemoveCurrency(Wood, 1);
    Datas().RemoveCurrency(Wood, 10);

    EXPECT_THAT(events,
                ElementsAre("changed", "added 5 of 5", "removed 1 of 4", "changed", "removed 4 of 4", "changed"));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "TRIED TO REMOVE MORE CURRENCY Wood THAN POSSESSED (4 - 10)"), 1);
    EXPECT_EQ(Balance(Wood), 0u);
    EXPECT_EQ(Datas().totalCurrenciesSpent.At(Wood), 5u);
}

TEST_F(SaveFileTest, ABalanceAndItsTotalsStopAtTheTopInsteadOfWrappingRound) {
    constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
    std::vector<uint64_t> announced;
    GameDatas::onCurrencyAdded.AddStatic([&](CurrencyType, uint64_t amount) { announced.push_back(amount); });
    Datas().currencies.At(Wood) = kTop - 3;
    Datas().totalCurrenciesSpent.At(Wood) = kTop - 1;
    Datas().AddCurrency(Wood, 10);
    Datas().AddCurrency(Wood, 10);
    EXPECT_EQ(Balance(Wood), kTop);
    EXPECT_THAT(announced, ElementsAre(3u, 0u));
    EXPECT_EQ(Datas().totalCurrenciesGot.At(Wood), 20u);
    Datas().RemoveCurrency(Wood, 5);
    EXPECT_EQ(Datas().totalCurrenciesSpent.At(Wood), kTop);
    EXPECT_EQ(Balance(Wood), kTop - 5);
}

TEST_F(SaveFileTest, AChainKeepsOnlyItsLatestStepAndMalformedIdsMatchNothing) {
    Datas().progressionSave = {"01.-01",      "01.01", "01.05", "02.02", "01.03_02.01",
                               "01.02_02.01", "01",    "01.x",  "01.03_"};
    Datas().AddProgressionSave("01.03");
    Datas().AddProgressionSave("01.03_02.02");
    EXPECT_THAT(Datas().progressionSave,
                ElementsAre("01.05", "02.02", "01.02_02.01", "01", "01.x", "01.03_", "01.03", "01.03_02.02"));
}

TEST_F(SaveFileTest, PlayTimeAddsUpAndOnlyASessionOverMidnightCountsADay) {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    m_clock.Advance(kHour);
    Reboot(3 * kDay);
    EXPECT_NEAR(Datas().previousTimeSpend, kHour, 5);
    EXPECT_EQ(Datas().retention, 1);
    EXPECT_NEAR(*TimeManager::timeSincePrevSessionSave, 3 * kDay, 2);

    const int64_t leftMeadow = Datas().lastWorldSave.At(0).timestamp();
    const int tenToMidnight = kDay - 600;
    m_clock.SetUtcOffset(tenToMidnight - int(TimeManager::GetTimestamp() % kDay));
    m_clock.Advance(1200);
    Datas().currentMapIndex = 1;
    Reboot();
    EXPECT_EQ(Datas().retention, 2);
    EXPECT_NEAR(TimeManager::totalPlaytime(), kHour + 1200, 15);
    EXPECT_EQ(Datas().lastWorldSave.At(0).timestamp(), leftMeadow);
    EXPECT_LT(Datas().lastWorldSave.At(1).elapsedTime(), 10);
}

TEST_F(SaveFileTest, ASessionKilledBeforeItSavedAddsNeitherPlayNorADay) {
    constexpr int kDay = 24 * 3600;
    m_clock.Advance(600);
    Reboot();
    const float played = Datas().previousTimeSpend;
    const int days = Datas().retention;
    // A session that began two days after that save and never saved.
    EditSave(
        [](GameDatas& datas) { datas.openTimestamp.SetTimestamp(datas.lastSaveTimestamp.timestamp() + 2 * kDay); });
    Reboot(3 * kDay);
    EXPECT_EQ(Datas().previousTimeSpend, played);
    EXPECT_EQ(Datas().retention, days);
    EXPECT_NEAR(*TimeManager::timeSincePrevSessionLaunch, kDay, 5);
}

} // namespace
} // namespace Zorvik
