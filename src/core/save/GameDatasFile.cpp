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
void Report(const std::string& forPlayer, const std::string& forLog) {
    Log::Error("{}", forLog);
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

/// Reads a file over `target` and repairs it, or leaves it as it was and gives the reason.
Found ReadFile(GameDatas& target, const fs::path& path, std::string& reason) {
    GameDatas::FinishBackgroundWrites();
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(path, kMaxFileBytes);
    } catch (const FileError& error) {
        reason = error.what();
        return error.IsSystemError() ? Found::NoAccess : Found::Damage;
    }
    if (!bytes)
        return Found::Nothing;
    try {
        GameDatas copy = target;
        for (const std::string& mend :
             StoredJson::Read(Fields::Of(copy), Nrbf::UnwrapString(*bytes), kSectionsOfEverySave))
            Log::Warning("{}: {}", path.string(), mend);
        target = copy;
    } catch (const std::runtime_error& error) {
        reason = fmt::format("{}: {}", path.string(), error.what());
        return Found::Damage;
    }
    target.Initialize();
    Trace("Datas Loaded with override from Json.");
    return Found::Save;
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

/// The start-up load of a file that could not be used: the previous good save, else a new game.
void LoadInstead(GameDatas& target, const fs::path& path, Found found, const std::string& reason) {
    const bool isDamaged = found == Found::Damage;
    const std::string fate = isDamaged ? SetAsideOrKeep(path) : "left where it is, and not saved over";
    if (!isDamaged)
        GameDatas::isSaveBlocked = true;
    std::string previousReason;
    const fs::path previous = PreviousOf(path);
    const Found fallback = ReadFile(target, previous, previousReason);
    if (fallback == Found::Damage)
        Log::Error("{} ({})", previousReason, SetAsideOrKeep(previous));
    if (fallback != Found::Save)
        GameDatas::OverrideFromJson(target, GameDatas::DatasToJson(std::make_unique<GameDatas>().get()));
    const std::string whatIsLoaded = fallback == Found::Save ? "the save before it is loaded" : "a new game begins";
    const std::string problem = isDamaged ? "The save is damaged" : "The save cannot be read";
    const std::string blocked = GameDatas::isSaveBlocked ? " Nothing will be saved until it is mended." : "";
    Report(fmt::format("{} ({}); {}.{}", problem, fate, whatIsLoaded, blocked),
           fmt::format("{} ({}); {}.", reason, fate, whatIsLoaded));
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
    std::string reason;
    const Found found = ReadFile(*this, path, reason);
    if (found == Found::Nothing)
        OverrideFromJson(*this, DatasToJson(std::make_unique<GameDatas>().get()));
    else if (found != Found::Save)
        LoadInstead(*this, path, found, reason);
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
    std::string reason;
    const Found found = ReadFile(target, path, reason);
    if (found == Found::Save)
        return;
    if (found == Found::Damage)
        Log::Error("{} ({})", reason, SetAsideOrKeep(path));
    else if (found == Found::NoAccess)
        Log::Error("{}", reason);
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
