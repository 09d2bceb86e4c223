#include "core/save/GameDatas.h"

#include "core/save/BinaryStream.h"
#include "core/save/StoredJson.h"
#include "core/settings/GameConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>

namespace Zorvik {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxFileBytes = 4 << 20;
constexpr std::string_view kPreviousEnding = ".prev";
constexpr std::string_view kCannotSave = "The game cannot be saved:";
/// Every save of this game has its balances; a text without them is something else.
constexpr std::array<std::string_view, 1> kSectionsOfEverySave{"currencies"};

/// What the last save of this run wrote; empty before it.
Static<std::string> s_lastSavedText;
/// Made at the first save in the background. The end of the run waits for its writes.
Static<std::unique_ptr<FileWriter>> s_writer;

void Trace(const char* text, LogLevel level = LogLevel::Info) {
    if (GameConfig::current().debug.showDatasLog)
        Log::Write(level, nullptr, text);
}

fs::path ResolvePath(std::string_view savePath, bool usePersistentPath) {
    const std::string path(savePath.empty() ? GameDatas::defaultSaveFile : savePath);
    const std::string folder = Engine::Get().Options().dataFolder.string();
    return usePersistentPath && !path.starts_with(folder) ? folder + "/" + path : path;
}

fs::path PreviousOf(const fs::path& path) {
    return path.string() + std::string(kPreviousEnding);
}

/// Tells the player, in one line, and the log, with the path and the reason.
void Report(const std::string& forPlayer, const std::string& forLog, LogLevel level = LogLevel::Error) {
    Log::Write(level, nullptr, forLog);
    GameDatas::trouble = forPlayer;
    GameDatas::onTroubleChanged();
}

void ReportWriteFailure(const FileError& error) {
    const std::string reason = error.IsSystemError() ? std::generic_category().message(error.SystemError())
                                                     : std::string("something is in the way of its file");
    Report(fmt::format("{} {}.", kCannotSave, reason), fmt::format("The game could not be saved. {}", error.what()));
}

void ClearWriteTrouble() {
    if (GameDatas::trouble->starts_with(kCannotSave)) {
        GameDatas::trouble = std::string();
        GameDatas::onTroubleChanged();
    }
}

/// The text of the save, with the stamps of this moment; nothing while this run may not write the file.
std::optional<std::string> PrepareSave(GameDatas& datas) {
    GameDatas::onLandGainsInFlight();
    GameDatas::onBeforeSave();
    // A file that this run could not read, or could not move aside, is the player's and stays as it is.
    if (*GameDatas::isSaveBlocked)
        return std::nullopt;
    return StoredJson::Write(Fields::Of(datas));
}

void EndSave(std::string text) {
    s_lastSavedText = std::move(text);
    Trace("Datas Saved.");
    GameDatas::onAfterSave();
}

/// What reading a file found.
enum class Found { Nothing, Save, Damage, NoAccess };

/// A file read over a save.
struct Reading {
    Found found = Found::Nothing;
    /// Why the file could not be used.
    std::string reason;
    /// The file as it was on the disk.
    std::string bytes;
    /// The values that had to be mended, each in a line.
    std::vector<std::string> mends;
    /// Whether the mends threw away something that the file held, rather than bring it to the nearest value that can
    /// be used.
    bool losesPart = false;
};

/// How a mend that keeps a value, brought into what can be used, ends; every other mend throws something away.
constexpr std::string_view kNearestValue = "; it is now ";

/// How deep a part of the save stands: a section is 1, its fields 2, and the lists of these 3. Anything deeper belongs
/// to one entry, and costs no more than that entry.
constexpr int kDeepestPart = 3;

/// Notes each part of the file that the save as read holds most of no longer: a section or a field that was of another
/// kind, and so kept nothing, or a list that kept less than half of its items.
void FindLosses(const DataNode& stored, const DataNode& read, const std::string& name, int depth,
                std::vector<std::string>& losses) {
    const bool isPart = depth > 0;
    if (read.IsList()) {
        if (!stored.IsList())
            losses.push_back(fmt::format("{}: it is not a list, and is lost", name));
        else if (stored.items.size() >= 2 && read.items.size() * 2 < stored.items.size())
            losses.push_back(fmt::format("{}: {} of its {} items are lost", name,
                                         stored.items.size() - read.items.size(), stored.items.size()));
        return;
    }
    if (!read.IsMap())
        return;
    if (!stored.IsMap() && isPart) {
        losses.push_back(fmt::format("{}: it is not a map, and is lost", name));
        return;
    }
    if (depth == kDeepestPart)
        return;
    for (const DataNode& item : read.items) {
        // A part that the file leaves out is of another version, and keeps what the game had.
        if (const DataNode* part = stored.Find(item.key))
            FindLosses(*part, item, isPart ? name + ": " + item.key : item.key, depth + 1, losses);
    }
}

/// Most records mended is as bad as most records lost: every station may stand where it should not.
bool MendsMostRecords(const DataNode& stored, const std::vector<std::string>& mends) {
    const DataNode* records = stored.Find("unlockableSavedInfosDictionary");
    const DataNode* keys = records ? records->Find("keys") : nullptr;
    const size_t count = keys && keys->IsList() ? keys->items.size() : 0;
    const size_t mended = size_t(std::ranges::count_if(
        mends, [](const std::string& mend) { return mend.starts_with("unlockableSavedInfosDictionary"); }));
    return count >= 2 && mended * 2 >= count;
}

/// Reads a file over `target` and repairs it, or leaves it as it was and gives the reason.
Reading ReadFile(GameDatas& target, const fs::path& path) {
    GameDatas::FinishBackgroundWrites();
    Reading reading;
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(path, kMaxFileBytes);
    } catch (const FileError& error) {
        reading.reason = error.what();
        reading.found = error.IsSystemError() ? Found::NoAccess : Found::Damage;
        return reading;
    }
    if (!bytes)
        return reading;
    reading.bytes = std::move(*bytes);
    try {
        GameDatas copy = target;
        DataNode stored;
        reading.mends =
            StoredJson::Read(Fields::Of(copy), Nrbf::UnwrapString(reading.bytes), kSectionsOfEverySave, &stored);
        // Before the repair fills in what every save has.
        std::vector<std::string> losses;
        FindLosses(stored, Fields::Of(copy).Write(), {}, 0, losses);
        copy.Initialize(&reading.mends);
        const bool throwsAway = std::ranges::any_of(
            reading.mends, [](const std::string& mend) { return mend.find(kNearestValue) == std::string::npos; });
        reading.losesPart = throwsAway || !losses.empty() || MendsMostRecords(stored, reading.mends);
        reading.mends.insert(reading.mends.end(), losses.begin(), losses.end());
        target = copy;
    } catch (const std::runtime_error& error) {
        reading.reason = fmt::format("{}: {}", path.string(), error.what());
        reading.found = Found::Damage;
        return reading;
    }
    for (const std::string& mend : reading.mends)
        Log::Warning("{}: {}", path.string(), mend);
    Trace("Datas Loaded with override from Json.");
    reading.found = Found::Save;
    return reading;
}

/// Moves a damaged file out of the way, under a name of its own, in case it can be rescued by hand. Gives that name,
/// or nothing if the file stays where it is.
std::optional<fs::path> SetAside(const fs::path& path) {
    try {
        return Files::SetAside(path);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

/// Sets a damaged file aside; one that cannot be moved is never written over.
std::string SetAsideOrKeep(const fs::path& path) {
    const std::optional<fs::path> aside = SetAside(path);
    if (!aside)
        GameDatas::isSaveBlocked = true;
    return aside ? "kept as " + aside->filename().string() : "left where it is, and not saved over";
}

/// Keeps a file as it was before it was mended, under a name that no other file has: "<name>.original", then
/// "<name>.2.original" and so on. Gives that name, or nothing if no copy could be made.
std::optional<fs::path> KeepOriginal(const fs::path& path, const std::string& bytes) {
    constexpr int kMostOriginals = 1000;
    for (int number = 1; number <= kMostOriginals; ++number) {
        const fs::path copy = number == 1 ? fmt::format("{}.original", path.string())
                                          : fmt::format("{}.{}.original", path.string(), number);
        std::error_code error;
        if (fs::exists(copy, error) || fs::is_symlink(copy, error))
            continue;
        try {
            Files::WriteAtomically(copy, bytes);
            return copy;
        } catch (const FileError& failure) {
            Log::Error("{}", failure.what());
            return std::nullopt;
        }
    }
    Log::Error("Could not keep {}: {} originals are already kept beside it", path.string(), kMostOriginals);
    return std::nullopt;
}

/// Keeps the original of a mended file, or, if that cannot be done, keeps the file itself from being saved over.
std::string KeepOriginalOrBlock(const fs::path& path, const std::string& bytes) {
    const std::optional<fs::path> copy = KeepOriginal(path, bytes);
    if (!copy)
        GameDatas::isSaveBlocked = true;
    return copy ? "the original is kept as " + copy->filename().string()
                : "its original could not be kept, and is not saved over";
}

/// Puts the previous save in the place of the save at once, so that the session may end at any moment after this and
/// the next start still finds it; the saves of this run then push it into the place of the previous save in turn.
void RestoreFromPrevious(const fs::path& path, const Reading& previous) {
    try {
        Files::WriteAtomically(path, previous.bytes);
    } catch (const FileError& error) {
        Log::Error("The save before could not be put back: {}", error.what());
    }
}

/// Reads the previous save, setting it aside if it is damaged, and puts it in the place of the save. Tells whether it
/// is loaded; if it is not, `why` says why, for the player.
bool LoadPrevious(GameDatas& target, const fs::path& path, std::string& why) {
    const fs::path previous = PreviousOf(path);
    const Reading reading = ReadFile(target, previous);
    if (reading.found == Found::Save) {
        if (!reading.mends.empty())
            Log::Warning("{} is mended too ({}).", previous.string(), KeepOriginalOrBlock(previous, reading.bytes));
        if (!*GameDatas::isSaveBlocked)
            RestoreFromPrevious(path, reading);
        return true;
    }
    if (reading.found == Found::Damage) {
        const std::string fate = SetAsideOrKeep(previous);
        Log::Error("{} ({})", reading.reason, fate);
        why = fmt::format(", and the one before it is damaged ({})", fate);
    } else if (reading.found == Found::NoAccess) {
        Log::Error("{}", reading.reason);
        GameDatas::isSaveBlocked = true;
        why = ", and the one before it cannot be read (left where it is, and not saved over)";
    }
    return false;
}

void StartNewGame(GameDatas& target) {
    GameDatas::OverrideFromJson(target, GameDatas::DatasToJson(std::make_unique<GameDatas>().get()));
}

/// Ends the player's line with what is loaded and whether anything will be saved.
std::string Outcome(bool isPreviousLoaded) {
    const std::string blocked = *GameDatas::isSaveBlocked ? " Nothing will be saved until it is mended." : "";
    return fmt::format("{}{}", isPreviousLoaded ? "the save before it is loaded." : "a new game begins.", blocked);
}

/// The start-up load of a file that could not be used: the previous good save, else a new game.
void LoadInstead(GameDatas& target, const fs::path& path, const Reading& reading) {
    const bool isDamaged = reading.found == Found::Damage;
    const std::string fate = isDamaged ? SetAsideOrKeep(path) : "left where it is, and not saved over";
    if (!isDamaged)
        GameDatas::isSaveBlocked = true;
    std::string why;
    const bool isPreviousLoaded = LoadPrevious(target, path, why);
    if (!isPreviousLoaded)
        StartNewGame(target);
    const std::string problem = isDamaged ? "The save is damaged" : "The save cannot be read";
    Report(fmt::format("{} ({}); {}", problem, fate, Outcome(isPreviousLoaded)),
           fmt::format("{} ({}); {}", reading.reason, fate, Outcome(isPreviousLoaded)));
}

/// The start-up load when there is no save but there is a previous one, as after a kill at the wrong moment.
void LoadWithoutSave(GameDatas& target, const fs::path& path) {
    std::error_code error;
    const fs::path previous = PreviousOf(path);
    if (!fs::exists(previous, error) && !fs::is_symlink(previous, error)) {
        StartNewGame(target);
        return;
    }
    std::string why;
    const bool isPreviousLoaded = LoadPrevious(target, path, why);
    if (!isPreviousLoaded)
        StartNewGame(target);
    Report(fmt::format("The save is missing{}; {}", why, Outcome(isPreviousLoaded)),
           fmt::format("{} is missing{}; {}", path.string(), why, Outcome(isPreviousLoaded)),
           isPreviousLoaded ? LogLevel::Warning : LogLevel::Error);
}

/// The start-up load of a file that had to be mended. Its original is kept; if the mends threw anything away, the
/// previous save, which is at most a few moments older, is loaded instead, if it needs no mending.
void TakeMended(GameDatas& target, const GameDatas& unread, const fs::path& path, const Reading& reading) {
    const std::string kept = KeepOriginalOrBlock(path, reading.bytes);
    if (reading.losesPart && !*GameDatas::isSaveBlocked) {
        GameDatas instead = unread;
        const Reading previous = ReadFile(instead, PreviousOf(path));
        if (previous.found == Found::Save && previous.mends.empty()) {
            target = instead;
            RestoreFromPrevious(path, previous);
            Report(fmt::format("Part of the save is lost ({}); the save before it is loaded.", kept),
                   fmt::format("{} lost part of itself ({}); the save before it is loaded.", path.string(), kept));
            return;
        }
    }
    const std::string blocked = *GameDatas::isSaveBlocked ? " Nothing will be saved until it is mended." : "";
    Report(fmt::format("Part of the save was mended ({}).{}", kept, blocked),
           fmt::format("{} was mended ({}).", path.string(), kept), LogLevel::Warning);
}

} // namespace

std::optional<std::string> GameDatas::DatasToJson(const GameDatas* datas) {
    return datas ? std::optional(StoredJson::Write(Fields::Of(*datas))) : std::nullopt;
}

bool GameDatas::Save(GameDatas* datas, std::string_view savePath, bool usePersistentPath) {
    if (!datas)
        return false;
    // An older write in the background must not land after this one.
    FinishBackgroundWrites();
    CheckBackgroundWrites();
    std::optional<std::string> text = PrepareSave(*datas);
    if (!text)
        return false;
    const fs::path path = ResolvePath(savePath, usePersistentPath);
    try {
        Files::WriteAtomically(path, Nrbf::WrapString(*text), PreviousOf(path));
    } catch (const FileError& error) {
        ReportWriteFailure(error);
        return false;
    }
    ClearWriteTrouble();
    EndSave(std::move(*text));
    return true;
}

void GameDatas::SaveInBackground(GameDatas& datas) {
    CheckBackgroundWrites();
    std::optional<std::string> text = PrepareSave(datas);
    if (!text)
        return;
    if (!*s_writer)
        s_writer = std::make_unique<FileWriter>();
    const fs::path path = ResolvePath({}, true);
    (*s_writer)->Write(path, Nrbf::WrapString(*text), PreviousOf(path));
    EndSave(std::move(*text));
}

void GameDatas::FinishBackgroundWrites() {
    if (*s_writer)
        (*s_writer)->Finish();
}

void GameDatas::CheckBackgroundWrites() {
    if (!*s_writer)
        return;
    for (const std::optional<FileError>& failure : (*s_writer)->TakeOutcomes()) {
        if (!failure) {
            ClearWriteTrouble();
            continue;
        }
        ReportWriteFailure(*failure);
        // So that the next autosave tries again.
        s_lastSavedText = std::string();
    }
}

bool GameDatas::IsSaved() const {
    return StoredJson::Write(Fields::Of(*this)) == *s_lastSavedText;
}

void GameDatas::Load() {
    onBeforeLoad();
    const fs::path path = ResolvePath({}, true);
    FinishBackgroundWrites();
    Files::RemoveLeftDrafts(path);
    Files::RemoveLeftDrafts(PreviousOf(path));
    const GameDatas unread = *this;
    const Reading reading = ReadFile(*this, path);
    if (reading.found == Found::Nothing)
        LoadWithoutSave(*this, path);
    else if (reading.found != Found::Save)
        LoadInstead(*this, path, reading);
    else if (!reading.mends.empty())
        TakeMended(*this, unread, path, reading);
    onAfterLoad();
}

std::unique_ptr<GameDatas> GameDatas::Load(std::string_view savePath, bool usePersistentPath) {
    onBeforeLoad();
    auto datas = std::make_unique<GameDatas>();
    Override(*datas, savePath, usePersistentPath);
    onAfterLoad();
    return datas;
}

std::unique_ptr<GameDatas> GameDatas::LoadFromJson(const std::optional<std::string>& json) {
    auto datas = std::make_unique<GameDatas>();
    const bool isGood = OverrideFromJson(*datas, json);
    if (isGood)
        Trace(json ? "Datas Loaded from Json." : "Empty Datas Loaded.");
    return datas;
}

void GameDatas::Override(GameDatas& target, std::string_view savePath, bool usePersistentPath) {
    const fs::path path = ResolvePath(savePath, usePersistentPath);
    const Reading reading = ReadFile(target, path);
    if (reading.found == Found::Save)
        return;
    if (reading.found == Found::Damage)
        Log::Error("{} ({})", reading.reason, SetAsideOrKeep(path));
    else if (reading.found == Found::NoAccess)
        Log::Error("{}", reading.reason);
    target.Initialize();
}

bool GameDatas::OverrideFromJson(GameDatas& target, const std::optional<std::string>& json) {
    bool isGood = true;
    if (json) {
        try {
            GameDatas copy = target;
            for (const std::string& mend : StoredJson::Read(Fields::Of(copy), *json, kSectionsOfEverySave))
                Log::Warning("{}", mend);
            target = copy;
            Trace("Datas Loaded with override from Json.");
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            isGood = false;
        }
    } else {
        Trace("couldn't override datas : Json null", LogLevel::Warning);
    }
    target.Initialize();
    return isGood;
}

} // namespace Zorvik
