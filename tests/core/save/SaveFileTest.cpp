/*
 * Checks the save from its bytes on disk up to the balances and play time that a restart gives
 * back. Many tests write a file by hand, load it, and look at the data, the log, the message in
 * GameDatas::trouble and the files kept beside the save. The names beside it matter: ".prev" is
 * the save before, ".bad" a damaged file set aside, and ".original" a file whose values had to be
 * mended. The last tests cover the rules of the data itself: currency limits, progression steps
 * and the counting of play time and days.
 */
#include "core/save/BinaryStream.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace Zorvik {
namespace {

using namespace std::string_literals;
using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The s suffix keeps the zero bytes inside the string. Converted from a plain literal, it would
// end at the first of them.
const std::string kStreamStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

class SaveFileTest : public ManagersTest {
protected:
    // The suffix picks a file beside the save, such as ".prev". One that cannot be read gives
    // "missing", so a comparison with the expected bytes fails instead of throwing.
    std::string ReadFile(std::string_view suffix = "") const {
        return Files::Read(SavePath().string() + std::string(suffix), SIZE_MAX / 2).value_or("missing");
    }
};

TEST_F(SaveFileTest, BalancesAndRecordsSurviveARestartToTheLastDigit) {
    // This is 58 below the largest uint64_t. Doubles of that size lie 2048 apart, so a balance
    // that passed through one would come back changed.
    constexpr uint64_t kFortune = 18'446'744'073'709'551'557u;
    Datas().AddCurrency(MoneyWorld001, kFortune);
    Datas().AddCurrency(Chicken, 4);
    // The accents, quotes and line break must survive the escaping of JSON, here in a key rather
    // than a value.
    Datas().OnMilestoneSet("Crème \"brûlée\"\n", 3);
    Datas().app.musicVolume = 0.1f;
    // JSON has no number for infinity. The value must not make the rest of the save unreadable.
    Datas().previousTimeSpend = std::numeric_limits<float>::infinity();
    // The dictionary and record share one object, so the changes made through record below are
    // what gets saved.
    const auto record = Datas().unlockableSavedInfosDictionary["Mill"] = std::make_shared<UnlockableSavedInfos>();
    record->SetCurrentCosts(std::make_shared<CurrencyTable>(CurrencyTable{{Stone, 8}, {Wood, 2}}));
    record->CurrentCosts()->At(Stone) = 3;
    Reboot();

    EXPECT_EQ(Datas().mainCurrency(), kFortune);
    // The balance of Chicken does not outlive the session, but the total ever gained does.
    EXPECT_EQ(Balance(Chicken), 0u);
    EXPECT_EQ(Datas().totalCurrenciesGot.At(Chicken), 4u);
    EXPECT_EQ(Datas().OnMilestoneRead("Crème \"brûlée\"\n"), 3);
    EXPECT_EQ(Datas().app.musicVolume, 0.1f);
    EXPECT_EQ(*Datas().FindRecord("Mill")->CurrentCosts(), (CurrencyTable{{Stone, 3}, {Wood, 2}}));
    // The full cost was 8 + 2 = 10 and 3 + 2 = 5 is still owed, so half is paid.
    EXPECT_FLOAT_EQ(Datas().FindRecord("Mill")->GetPurchasedRatio(), 0.5f);
}

TEST_F(SaveFileTest, TheFileIsOneStringOfJsonInABinaryStream) {
    GameDatas datas;
    datas.currencies = {{Wood, 15}};
    datas.events.checkpointsDone.Add("Mill");
    GameDatas::Save(&datas, "product.sav");
    const std::string file = ReadFile();
    // The JSON lies between the start with its two length bytes and the single end byte, hence + 2
    // in front and - 3 in all.
    const std::string json = file.substr(kStreamStart.size() + 2, file.size() - kStreamStart.size() - 3);

    // The length is stored seven bits at a time, lowest first, with the top bit set when another
    // byte follows. A length of 1000 gives 1000 % 128 + 128 = 232 and then 1000 / 128 = 7. Two
    // bytes fit lengths from 128 to 16383.
    EXPECT_EQ(file, kStreamStart + char(json.size() % 128 + 128) + char(json.size() / 128) + json + '\x0B');
    EXPECT_THAT(json, StartsWith(R"({"appVersion":"","firstLaunchVersion":"","app":{"hapticEnabled":true,)"
                                 R"("musicVolume":1,"sfxVolume":1},"game":{},"ui":{"fakeRVUsedList":[],)"));
    EXPECT_THAT(json, HasSubstr(R"("checkpointsDone":{"m_keys":["Mill"]}},)"
                                R"("firstOpenTimestamp":{"m_timestamp":0,"m_isInit":false},)"));
    // A table is stored as two parallel lists: key 2 is Wood and its value is 15.
    EXPECT_THAT(json, HasSubstr(R"("currencies":{"keys":[2],"values":[15]},)"));
}

TEST_F(SaveFileTest, AnOlderFileWrittenByHandLoadsAndIsCompleted) {
    const std::string json = R"({"retired":[1,{}],"currentMapIndex":64,"currencies":{"keys":[27,2],"values":[900,15]},)"
                             R"("unlockableSavedInfosDictionary":{"keys":["Mill","Coop"],"values":[{"m_state":4,)"
                             R"("m_currentCosts":null,"m_currentLevel":2,"unlockTime":30.0},null]}})";
    // The game is stopped first, so that the save it makes on quitting cannot replace the file
    // written here.
    Stop();
    Files::WriteAtomically(SavePath(),
                           kStreamStart + char(json.size() % 128 + 128) + char(json.size() / 128) + json + '\x0B');
    Reboot();

    EXPECT_EQ(Balance(MoneyWorld001), 900u);
    EXPECT_EQ(Balance(Wood), 15u);
    // Only two currencies were stored. The missing ones are filled in, as are the upgrade levels.
    EXPECT_EQ(Datas().currencies.size(), 29u);
    EXPECT_EQ(Datas().upgradeLevels.size(), GameAssets::current().upgrades.size());
    EXPECT_EQ(Datas().progressionLevel, 1);
    // The stored index, 64, is replaced by the first map.
    EXPECT_EQ(Datas().currentMapIndex, 0);
    EXPECT_EQ(Datas().FindRecord("Mill")->State(), UnlockableState::Renovation);
    // The stored costs were null. The record gets an empty table, so callers can use the pointer.
    EXPECT_TRUE(Datas().FindRecord("Mill")->CurrentCosts()->empty());
    // An empty record would hold its station at "not offered"; without one, the station makes its own.
    EXPECT_EQ(Datas().FindRecord("Coop"), nullptr);
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideUnderANameOfItsOwnAndThePreviousSaveIsLoaded) {
    // Supplies a header and the currencies, so that a case is refused for the field it adds and
    // for nothing else.
    const auto with = [](const std::string& field) {
        return Nrbf::WrapString(R"({"retention":9,"currencies":{"keys":[],"values":[]},)" + field + "}");
    };
    std::string longList;
    for (int i = 0; i < 100'000; ++i)
        longList += fmt::format("{},", i);
    // A field that is merely absent may come from an older file and is filled in. An absent field
    // next to an unknown one with almost the same name, such as 'upgradeLevelr', is taken as
    // damage. Currencies are required in either case.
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
        {Nrbf::WrapString(R"({"retention":9,"currencies":7})"), "no 'currencies'"},
        {Nrbf::WrapString(R"({"retention":9,"currencieq":{"keys":[2],"values":[8]}})"), "no 'currencies'"},
        {with(R"("upgradeLevelr":{"keys":[],"values":[]})"), "'upgradeLevels' is missing and 'upgradeLevelr'"},
        {with(R"("app":{"musicVolume":1,"sfxVolumf":1})"), "'sfxVolume' is missing"},
    };
    // Two saves are needed to fill ".prev": it then holds 7 Wood and the main file 8. A balance of
    // 7 below shows which of them was loaded.
    Datas().AddCurrency(Wood, 7);
    Datas().Save();
    Datas().AddCurrency(Wood, 1);
    Datas().Save();
    const std::string previous = ReadFile(".prev");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [bytes, message] = cases[i];
        SCOPED_TRACE(message);
        Files::WriteAtomically(SavePath(), bytes);
        // Cleared in each pass, so the message checked below belongs to this case.
        GameDatas::trouble = std::string();
        Datas().Load();
        EXPECT_EQ(TakeErrors(message), 1);
        EXPECT_EQ(Balance(Wood), 7u);
        // At once, so that a session that ends before its first save still leaves a save.
        EXPECT_TRUE(ReadFile() == previous);
        // The previous save has to come through unchanged, since the next case falls back on it
        // again.
        EXPECT_EQ(ReadFile(".prev"), previous);
        // The first damaged file is kept as ".bad", the second as ".2.bad", and so on, so none
        // replaces an earlier one.
        const std::string aside = i == 0 ? ".bad" : fmt::format(".{}.bad", i + 1);
        // A plain comparison keeps a mismatch from printing both contents, one of which is 5 MB
        // long.
        EXPECT_TRUE(ReadFile(aside) == bytes);
        EXPECT_EQ(*GameDatas::trouble,
                  fmt::format("The save is damaged (kept as product.sav{}); the save before it is loaded.", aside));
    }
    // With the previous save damaged too, both are kept and a new game begins.
    Files::WriteAtomically(SavePath(), "");
    Files::WriteAtomically(SavePath().string() + ".prev", "");
    Datas().Load();
    // One error for the save and one for the previous save.
    EXPECT_EQ(TakeErrors("ends too early"), 2);
    EXPECT_EQ(Balance(Wood), 0u);
    EXPECT_EQ(ReadFile(".prev.bad"), "");
    EXPECT_THAT(*GameDatas::trouble, testing::EndsWith("a new game begins."));
}

TEST_F(SaveFileTest, AValueThatCannotBeUsedIsMendedAndTheRestOfTheSaveKept) {
    const auto with = [](const std::string& fields) {
        return Nrbf::WrapString(R"({"retention":9,"currencies":{"keys":[2,3],"values":[5,6]})" + fields + "}");
    };
    // Numbers are brought to the nearest allowed value: a balance of -1 becomes 0, 1.5 becomes 1
    // and 1e30 the largest uint64_t. Of a key stored twice, the first value counts. An unknown key
    // is skipped without losing its neighbours, and lists of unequal length are paired as far as
    // both go. isMended is asked after the load, so it looks at the live data.
    const struct {
        std::string bytes;
        const char* warning;
        std::function<bool()> isMended;
    } cases[] = {
        {with(R"(,"sessionCount":[3])"), "sessionCount: expected a plain value",
         [] { return Datas().sessionCount == 0; }},
        {with(R"(,"sessionCount":99999999999)"), "it is now 2147483647",
         [] { return Datas().sessionCount == std::numeric_limits<int>::max(); }},
        {with(R"(,"app":{"musicVolume":4,"sfxVolume":-2})"), "musicVolume: 4 is out of range",
         [] { return Datas().app.musicVolume == 1 && Datas().app.sfxVolume == 0; }},
        {Nrbf::WrapString(R"({"currencies":{"keys":[2,3,27],"values":[-1,1.5,1e30]}})"), "found '1.5'; it is now 1",
         [] { return Balance(Wood) == 0 && Balance(Stone) == 1 && Balance(MoneyWorld001) == UINT64_MAX; }},
        {Nrbf::WrapString(R"({"currencies":{"keys":[99,0,2],"values":[4,1,5]}})"), "'99' is not one of",
         [] { return Balance(Wood) == 5; }},
        {Nrbf::WrapString(R"({"currencies":{"keys":[2,2,3],"values":[1,3,6]}})"), "the key 2 is stored twice",
         [] { return Balance(Wood) == 1 && Balance(Stone) == 6; }},
        {Nrbf::WrapString(R"({"currencies":{"keys":[2,3,4],"values":[1,6]}})"), "3 keys and 2 values",
         [] { return Balance(Wood) == 1 && Balance(Stone) == 6 && Balance(CurrencyType(4)) == 0; }},
        {with(R"(,"retired":{"keys":[1]},"progressionLevel":4)"), "", [] { return Datas().progressionLevel == 4; }},
        {with("").substr(0, with("").size() - 1), "", [] { return Balance(Stone) == 6; }},
    };
    // Without a previous save to fall back on, what could be read is kept, and so is the file as it was.
    std::filesystem::remove(SavePath().string() + ".prev");
    // Counts only the cases that needed mending, since the others leave no ".original" and use up
    // no number.
    int originals = 0;
    for (const auto& [bytes, warning, isMended] : cases) {
        SCOPED_TRACE(warning);
        Files::WriteAtomically(SavePath(), bytes);
        Datas().sessionCount = 0;
        GameDatas::trouble = std::string();
        Datas().Load();
        if (*warning)
            EXPECT_EQ(TakeLog(LogLevel::Warning, warning), 1);
        else
            EXPECT_EQ(TakeLog(LogLevel::Warning, "product.sav"), 0);
        TakeLog(LogLevel::Warning, "");
        EXPECT_TRUE(isMended());
        // Loading does not rewrite the save, even when values were mended.
        EXPECT_TRUE(ReadFile() == bytes);
        if (!*warning) {
            EXPECT_EQ(*GameDatas::trouble, "");
            continue;
        }
        // The same numbering as for damaged files: ".original", then ".2.original".
        const std::string original = ++originals == 1 ? ".original" : fmt::format(".{}.original", originals);
        EXPECT_TRUE(ReadFile(original) == bytes);
        EXPECT_EQ(*GameDatas::trouble,
                  fmt::format("Part of the save was mended (the original is kept as product.sav{}).", original));
    }
}

TEST_F(SaveFileTest, EveryTruncationButOfTheEndMarkIsRefusedAndEveryFlippedByteLeavesAUsableSave) {
    Datas().Save();
    const std::string file = ReadFile();
    // Without its last byte the file still yields the same JSON, which is why the loop below stops
    // one byte short of the end.
    EXPECT_EQ(Nrbf::UnwrapString(file.substr(0, file.size() - 1)), Nrbf::UnwrapString(file));
    for (size_t at = 0; at + 1 < file.size(); ++at) {
        EXPECT_THROW(Nrbf::UnwrapString(file.substr(0, at)), std::runtime_error) << at;
        std::string flipped = file;
        // % binds tighter than <<, so the bit moves along with the position: byte 0 has bit 0
        // flipped, byte 9 bit 1.
        flipped[at] = char(flipped[at] ^ (1 << at % 8));
        std::optional<std::string> json;
        // When unwrapping throws, json stays without a value. LoadFromJson must turn that into a
        // complete set of 29 currencies too.
        Guarded(nullptr, [&] { json = Nrbf::UnwrapString(flipped); });
        EXPECT_EQ(GameDatas::LoadFromJson(json)->currencies.size(), 29u) << at;
    }
    EXPECT_GT(TakeErrors(""), 0);
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsShownToThePlayerAndLeavesTheFileAsItWas) {
    Datas().AddCurrency(Wood, 3);
    Datas().Save();
    const std::string saved = ReadFile();
    // The name under which the save is first written, made from the process id. If the writer
    // changes how it names this file, the folder made here no longer blocks it.
    const std::filesystem::path inTheWay = SavePath().string() + "." + std::to_string(getpid()) + ".tmp";
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"Is a directory", [&](bool isOn) { isOn ? create_directory(inTheWay) : remove(inTheWay); }},
        {"File too large",
         [](bool isOn) {
             // A limit on the size of files stands in for a full disk.
             static rlimit limit{};
             // The old limit is kept in a static, because switching on and switching off are two
             // separate calls.
             if (isOn)
                 getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit drops to 100 bytes. A process without privileges could not
             // raise the hard limit again.
             const rlimit tight{100, limit.rlim_max};
             // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
             // signal ignored, the write fails with "File too large" instead.
             std::signal(SIGXFSZ, isOn ? SIG_IGN : SIG_DFL);
             setrlimit(RLIMIT_FSIZE, isOn ? &tight : &limit);
         }},
    };
    GameDatas::onAfterSave.AddStatic([] { ADD_FAILURE() << "A failed save was announced as done."; });
    for (const auto& [reason, block] : ways) {
        SCOPED_TRACE(reason);
        block(true);
        // Gives the game something new to save; losing and regaining focus then ask for a save
        // each, hence the two errors.
        Datas().AddCurrency(Wood, 1);
        m_engine->SetFocused(false);
        m_engine->SetFocused(true);
        // Lifted before the checks, since the size limit holds for the whole process and for
        // whatever else it writes to a file.
        block(false);
        EXPECT_EQ(
            TakeErrors(fmt::format("The game could not be saved. Could not write {}: {}", SavePath().string(), reason)),
            2);
        EXPECT_EQ(*GameDatas::trouble, fmt::format("The game cannot be saved: {}.", reason));
        EXPECT_TRUE(ReadFile() == saved);
    }
    // The next save succeeds and is announced, which the handler above would count as a failure.
    GameDatas::onAfterSave.Clear();
    Datas().Save();
    EXPECT_EQ(*GameDatas::trouble, "");
}

TEST_F(SaveFileTest, AFolderThatCannotBeMadeIsReportedAndPlayGoesOn) {
    Stop();
    remove_all(m_dataFolder);
    // With a plain file under the folder's name, the folder cannot be created and nothing can be
    // written inside it.
    Files::WriteAtomically(m_dataFolder, "A file is in the folder's place.");
    Reboot();
    m_engine->SetFocused(false);
    EXPECT_EQ(TakeErrors("The game could not be saved"), 1);
    EXPECT_THAT(*GameDatas::trouble, StartsWith("The game cannot be saved: "));

    Datas().AddCurrency(Wood, 2);
    StepSeconds(1);
    EXPECT_EQ(Balance(Wood), 2u);
    Stop();
    // Taken after Stop, so that errors from quitting are included.
    TakeErrors(m_dataFolder.string());
}

TEST_F(SaveFileTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    Datas().AddCurrency(Wood, 3);
    Datas().Save();
    Stop();
    // Quitting saved once more, which moved the save with 3 Wood to ".prev". Its bytes are kept to
    // show later that nothing touched it.
    const std::string previous = ReadFile(".prev");
    // A loop of links cannot be read even by the superuser, whom no permission stops.
    std::filesystem::remove(SavePath());
    // The two links point at each other. Their targets are bare file names because a relative link
    // is resolved from its own folder.
    std::filesystem::create_symlink(SavePath().filename().string() + ".loop", SavePath());
    std::filesystem::create_symlink(SavePath().filename(), SavePath().string() + ".loop");
    Reboot();
    EXPECT_EQ(TakeErrors(fmt::format("Could not read {}: Too many levels of symbolic links", SavePath().string())), 1);
    EXPECT_EQ(*GameDatas::trouble,
              "The save cannot be read (left where it is, and not saved over); the save before it is "
              "loaded. Nothing will be saved until it is mended.");
    EXPECT_EQ(Balance(Wood), 3u);
    Datas().AddCurrency(Wood, 1);
    // Neither the new Wood nor the quit may lead to a write: the link must still be there and the
    // previous save unchanged.
    Stop();
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
    EXPECT_EQ(ReadFile(".prev"), previous);
}

TEST_F(SaveFileTest, ALinkedSaveStaysALinkAndItsTargetIsReplaced) {
    Stop();
    const std::filesystem::path target = m_dataFolder / "kept" / "real.sav";
    // The folder must exist, but the target file does not yet, so the first reboot meets a link
    // that leads nowhere.
    create_directories(target.parent_path());
    std::filesystem::remove(SavePath());
    std::filesystem::create_symlink(target, SavePath());
    Reboot();
    Datas().AddCurrency(Wood, 4);
    // Quitting writes the 4 Wood through the link, and the new session reads them back through it.
    Reboot();
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath()));
    EXPECT_EQ(Balance(Wood), 4u);
    // Renaming a new file onto the link would have replaced it and left the target without the
    // data. Both paths must give the same JSON.
    EXPECT_EQ(Nrbf::UnwrapString(ReadFile()), Nrbf::UnwrapString(*Files::Read(target, SIZE_MAX / 2)));
}

TEST_F(SaveFileTest, CurrencyEventsComeInOrderAndABalanceStopsAtZero) {
    std::vector<std::string> events;
    // Reads the balance at the time of the event, which shows that it has already changed when the
    // handlers run.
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
    // What was really taken counts as spent: 1 + 4 = 5, not 11.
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
    // Only 3 of the first 10 fit below the top, and none of the second 10. The second gain is
    // still announced, with 0.
    EXPECT_THAT(announced, ElementsAre(3u, 0u));
    // The total counts what was offered, 10 + 10, not the 3 that fitted into the balance.
    EXPECT_EQ(Datas().totalCurrenciesGot.At(Wood), 20u);
    Datas().RemoveCurrency(Wood, 5);
    // The total was 1 below the top, so adding 5 stops there, while the balance drops by the full
    // 5.
    EXPECT_EQ(Datas().totalCurrenciesSpent.At(Wood), kTop);
    EXPECT_EQ(Balance(Wood), kTop - 5);
}

TEST_F(SaveFileTest, AChainKeepsOnlyItsLatestStepAndMalformedIdsMatchNothing) {
    Datas().progressionSave = {"01.-01",      "01.01", "01.05", "02.02", "01.03_02.01",
                               "01.02_02.01", "01",    "01.x",  "01.03_"};
    Datas().AddProgressionSave("01.03");
    Datas().AddProgressionSave("01.03_02.02");
    // Adding 01.03 drops the lower steps 01.-01 and 01.01 but keeps 01.05 and the other chain, 02.
    // Adding 01.03_02.02 drops 01.03_02.01, while 01.02_02.01 has another parent and stays. New
    // steps go to the end.
    EXPECT_THAT(Datas().progressionSave,
                ElementsAre("01.05", "02.02", "01.02_02.01", "01", "01.x", "01.03_", "01.03", "01.03_02.02"));
}

TEST_F(SaveFileTest, PlayTimeAddsUpAndOnlyASessionOverMidnightCountsADay) {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    m_clock.Advance(kHour);
    // One hour is played, then three days pass with the game closed. These count neither as play
    // nor as days.
    Reboot(3 * kDay);
    EXPECT_NEAR(Datas().previousTimeSpend, kHour, 5);
    EXPECT_EQ(Datas().retention, 1);
    EXPECT_NEAR(*TimeManager::timeSincePrevSessionSave, 3 * kDay, 2);

    const int64_t leftMeadow = Datas().lastWorldSave.At(0).timestamp();
    const int tenToMidnight = kDay - 600;
    // Shifts local time to 23:50 whatever the clock says. At 10:00, or 36000 s into the day, the
    // offset is 85800 - 36000 = 49800. The 20 minutes that follow then cross midnight.
    m_clock.SetUtcOffset(tenToMidnight - int(TimeManager::GetTimestamp() % kDay));
    m_clock.Advance(1200);
    // The save on quitting now stamps world 1, so the time stored for world 0 has to stay as it
    // was.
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
    // The stored session starts two days after the last save. Taking one from the other would give
    // minus two days of play, so nothing may be added.
    EXPECT_EQ(Datas().previousTimeSpend, played);
    EXPECT_EQ(Datas().retention, days);
    // The launch comes three days after the save and the lost session began two days after it,
    // which leaves one day.
    EXPECT_NEAR(*TimeManager::timeSincePrevSessionLaunch, kDay, 5);
}

} // namespace
} // namespace Zorvik
