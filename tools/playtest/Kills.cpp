#include "core/economy/Currency.h"
#include "core/save/BinaryStream.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "engine/platform/Files.h"
#include "playtest/Commands.h"
#include "progression/missions/MainQuestManager.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>

namespace Zorvik {
namespace {

/// Real seconds that a copy of the game plays on, at most, once it has done the missions that it was to do.
constexpr double kLongestExtra = 1.5;
constexpr size_t kLargestSave = 1 << 24;
/// One kill in so many may come before the world stands.
constexpr uint64_t kOneInStartUps = 4;

using Json = nlohmann::json;

/// Tells one save's text from another's; the same in the parent as in the child.
std::string Fingerprint(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : text)
        hash = (hash ^ uint8_t(byte)) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

/// How far a bought thing has come: nothing paid, paid and under renovation, in place.
int64_t Standing(const Json& state) {
    switch (UnlockableState(state.get<int>())) {
    case UnlockableState::Renovation:
        return 1;
    case UnlockableState::Unlocked:
        return 2;
    default:
        return 0;
    }
}

/// What a save's text keeps that the player earned, by name: the missions' milestones, the balances, each station's
/// standing and level, and the upgrades' levels.
Json HoldingsOf(const Json& save) {
    const auto table = [](const Json& dictionary, const auto& nameOf, const auto& valueOf) {
        Json named = Json::object();
        for (size_t i = 0; i < dictionary.at("keys").size(); ++i)
            named[nameOf(dictionary["keys"][i])] = valueOf(dictionary.at("values").at(i));
        return named;
    };
    const auto itself = [](const Json& value) { return value; };
    const auto text = [](const Json& key) { return key.is_string() ? key.get<std::string>() : key.dump(); };
    const Json& records = save.at("unlockableSavedInfosDictionary");
    return {{"milestones", table(save.at("taskSavesDictionary"), text, itself)},
            {"balances", table(save.at("currencies"), text, itself)},
            {"stations", table(records, text, [](const Json& record) { return Standing(record.at("m_state")); })},
            {"levels", table(records, text, [](const Json& record) { return record.at("m_currentLevel"); })},
            {"upgrades", table(save.at("upgradeLevels"), text, itself)}};
}

/// What the running game holds that a save keeps. Only the missions' own milestones count, and only the balances that
/// are saved: the others start afresh with each run.
Json Holdings() {
    const GameDatas& datas = GameDatas::current();
    Json holdings = HoldingsOf(Json::parse(GameDatas::DatasToJson(&datas).value_or("{}")));
    Json milestones = Json::object();
    for (const Ref<MissionLibrairy>& library : MainQuestManager::Instance()->questLibrairies())
        milestones[library->Name()] = datas.OnMilestoneRead(library->Name());
    holdings["milestones"] = milestones;
    Json balances = Json::object();
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        const Ref<Currency> currency = GameAssets::current().currencies.ValueOr(type);
        if (currency && currency->isSaved)
            balances[std::to_string(int(type))] = datas.currencies.ValueOr(type);
    }
    holdings["balances"] = balances;
    return holdings;
}

/// The save file as it stands: its holdings and its fingerprint; nothing if there is no file.
struct SavedFile {
    Json holdings;
    std::string fingerprint;
};

std::optional<SavedFile> ReadSave(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::Read(path, kLargestSave);
    if (!bytes)
        return std::nullopt;
    const std::string text = Nrbf::UnwrapString(*bytes);
    return SavedFile{HoldingsOf(Json::parse(text)), Fingerprint(text)};
}

/// A milestone of -1 is a library finished.
int64_t Rank(int64_t milestone) {
    return milestone < 0 ? INT64_MAX : milestone;
}

/// What the restart lost of what the file held, told line by line. The missions and balances are those that the game
/// holds; every station and upgrade of the file must come back.
int CountLosses(const Json& saved, const Json& restored) {
    int losses = 0;
    const auto compare = [&](const char* table, const char* what, const Json& names, auto rank) {
        for (const auto& [name, value] : names.items()) {
            const int64_t before = rank(saved[table].value(name, int64_t(0)));
            const int64_t after = rank(restored[table].value(name, int64_t(-1)));
            if (after < before) {
                fmt::print("    {} {} went back from {} to {}\n", what, name, before, after);
                ++losses;
            }
        }
    };
    const auto plain = [](int64_t value) { return value; };
    compare("milestones", "the missions of", restored.at("milestones"), Rank);
    compare("balances", "currency", restored.at("balances"), plain);
    compare("stations", "the station", saved.at("stations"), plain);
    compare("levels", "the level of", saved.at("levels"), plain);
    compare("upgrades", "the upgrade", saved.at("upgrades"), plain);
    return losses;
}

/// One copy of the game, played by the bot in a child process that tells the parent, one line of JSON each, how many
/// missions are done and what it holds, first once its world stands and then at each mission, and from then on the
/// fingerprint of each save that it hands to the disk.
class Run {
public:
    explicit Run(Session& session) {
        std::array<int, 2> ends{};
        // What is still buffered would be printed by both.
        std::fflush(nullptr);
        if (pipe(ends.data()) != 0 || (m_child = fork()) < 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a process");
        if (m_child == 0) {
            close(ends[0]);
            Play(session, ends[1]);
        }
        close(ends[1]);
        m_output = ends[0];
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() { close(m_output); }

    /// Reads what it tells until it has done that many missions and played on for so many seconds, and then kills it;
    /// with -1 missions, the seconds count from its start. True if it ended by itself first.
    bool Follow(int missions, double seconds) {
        const RealClock clock;
        std::optional<double> end;
        while (!end || clock.Now() < *end) {
            pollfd output{m_output, POLLIN, 0};
            const double wait = end ? *end - clock.Now() : 0.1;
            if (poll(&output, 1, int(wait * 1000) + 1) > 0 && !ReadSome())
                return Wait();
            if (!end && (missions < 0 || (!m_lines.empty() && m_lines.back().value("missions", -1) >= missions)))
                end = clock.Now() + seconds;
        }
        kill(m_child, SIGKILL);
        Wait();
        while (ReadSome()) {
        }
        return false;
    }

    const std::vector<Json>& Lines() const { return m_lines; }
    bool ExitedWell() const { return m_exitedWell; }

private:
    [[noreturn]] static void Play(Session& session, int output) {
        const auto tell = [output](const Json& line) {
            const std::string text = line.dump() + "\n";
            if (write(output, text.data(), text.size()) < 0)
                std::_Exit(EXIT_FAILURE);
        };
        int exitCode = EXIT_FAILURE;
        try {
            PlayOptions options;
            bool isWatchingSaves = false;
            options.onProgress = [&](int missions, int total) {
                // Every save that the game hands to the disk is told, so that the parent knows which claims came
                // before the one that it finds there.
                if (!std::exchange(isWatchingSaves, true))
                    GameDatas::onAfterSave.AddStatic([&tell] {
                        tell({{"saved", Fingerprint(GameDatas::DatasToJson(&GameDatas::current()).value_or(""))}});
                    });
                tell({{"missions", missions},
                      {"total", total},
                      {"holdings", Holdings()},
                      {"errors", session.ErrorCount()}});
            };
            const Report report = Zorvik::Play(session, options);
            tell({{"report", report.figures}});
            exitCode = report.isSuccess ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
        }
        std::fflush(nullptr);
        // The session and its folder are the parent's.
        std::_Exit(exitCode);
    }

    /// False at the end of what it tells.
    bool ReadSome() {
        std::array<char, 4096> buffer{};
        const ssize_t count = read(m_output, buffer.data(), buffer.size());
        if (count <= 0)
            return false;
        m_pending.append(buffer.data(), size_t(count));
        for (size_t end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
            m_lines.push_back(Json::parse(m_pending.substr(0, end)));
            m_pending.erase(0, end + 1);
        }
        return true;
    }

    bool Wait() {
        int status = 0;
        waitpid(m_child, &status, 0);
        m_exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        return WIFEXITED(status);
    }

    pid_t m_child = -1;
    int m_output = -1;
    std::string m_pending;
    std::vector<Json> m_lines;
    bool m_exitedWell = false;
};

} // namespace

Report Kills(Session& session, int kills) {
    const std::filesystem::path savePath = session.Options().dataFolder / GameDatas::defaultSaveFile;
    std::mt19937_64 chance(session.Options().seed);
    std::uniform_real_distribution<double> extra(0, kLongestExtra);
    // Spread over the whole game once its size is known; -1 for a kill that may come during start-up.
    std::vector<int> moments{-1};
    int claimed = 0;
    // The missions that the last save on the disk had when it was handed over: no restart may lose them.
    int kept = 0;
    int missionsLost = 0;
    int missionsInTheAir = 0;
    int savedLost = 0;
    int errors = 0;
    std::optional<SavedFile> saved;
    for (int round = 0;; ++round) {
        const bool isLast = round == kills;
        Run run(session);
        // Until a copy has told how many missions there are, the next one is killed once its world stands: on a
        // machine too busy to start up within a kill's moment, every kill would otherwise come during start-up.
        const int moment = size_t(round) < moments.size() ? moments[size_t(round)] : round == 0 ? -1 : 0;
        const bool hasEnded = isLast ? run.Follow(INT_MAX, 0) : run.Follow(moment, extra(chance));
        const std::vector<Json>& lines = run.Lines();
        const auto first = std::ranges::find_if(lines, [](const Json& line) { return line.contains("missions"); });
        if (first != lines.end()) {
            const int restored = first->at("missions");
            if (restored < kept)
                fmt::print("    {} missions were saved before the kill, and {} came back\n", kept, restored);
            missionsLost += std::max(0, kept - restored);
            if (saved)
                savedLost += CountLosses(saved->holdings, first->at("holdings"));
            if (moments.size() == 1) {
                std::uniform_int_distribution<int> mission(0, first->at("total").get<int>() - 1);
                for (int i = 1; i < kills; ++i)
                    moments.push_back(mission(chance));
                std::ranges::sort(moments);
                for (int& moment : moments) {
                    if (chance() % kOneInStartUps == 0)
                        moment = -1;
                }
            }
        }
        for (const Json& line : lines) {
            if (line.contains("missions")) {
                claimed = std::max(claimed, line["missions"].get<int>());
                errors = std::max(errors, line["errors"].get<int>());
            }
        }
        if (isLast || hasEnded) {
            fmt::print("run {:2}: {:3} missions done when it ended\n", round, claimed);
            Json figures = !lines.empty() && lines.back().contains("report") ? lines.back()["report"] : Json::object();
            figures["kills"] = round;
            figures["missions_lost"] = missionsLost;
            figures["missions_in_the_air"] = missionsInTheAir;
            figures["saved_values_lost"] = savedLost;
            figures["save_bytes"] = std::filesystem::file_size(savePath);
            const bool isSound = run.ExitedWell() && missionsLost == 0 && savedLost == 0 && errors == 0;
            return {nlohmann::ordered_json::parse(figures.dump()), isSound};
        }
        saved = ReadSave(savePath);
        // The claims told before the save that the disk holds must all come back; those after it were in the air.
        int done = 0;
        for (const Json& line : lines) {
            if (line.contains("missions"))
                done = line["missions"].get<int>();
            else if (saved && line.value("saved", "") == saved->fingerprint)
                kept = std::max(kept, done);
        }
        missionsInTheAir += claimed - kept;
        fmt::print("run {:2}: {:3} missions done when it was killed, {} of them on the disk\n", round, claimed, kept);
    }
}

} // namespace Zorvik
