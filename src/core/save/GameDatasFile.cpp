#include "core/save/GameDatas.h"

#include "core/save/BinaryStream.h"
#include "core/save/StoredJson.h"
#include "core/settings/GameConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/platform/Files.h"

#include <filesystem>

namespace Zorvik {

namespace {

constexpr size_t kMaxFileBytes = 4 << 20;

/// What the last save of this run wrote; empty before it.
Static<std::string> s_lastSavedText;

void Trace(const char* text, LogLevel level = LogLevel::Info) {
    if (GameConfig::current().debug.showDatasLog)
        Log::Write(level, nullptr, text);
}

std::filesystem::path ResolvePath(std::string_view savePath, bool usePersistentPath) {
    const std::string path(savePath.empty() ? GameDatas::defaultSaveFile : savePath);
    const std::string folder = Engine::Get().Options().dataFolder.string();
    return usePersistentPath && !path.starts_with(folder) ? folder + "/" + path : path;
}

/// Moves a damaged file out of the way of the next save, in case it can still be rescued by hand.
void SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".bad", error);
    if (error)
        Log::Error("Could not set {} aside: {}", path.string(), error.message());
}

/// Nothing for a missing file, and for an unreadable one, which is set aside.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    try {
        const std::optional<std::string> bytes = Files::Read(path, kMaxFileBytes);
        return bytes ? std::optional(Nrbf::UnwrapString(*bytes)) : std::nullopt;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        SetAside(path);
        return std::nullopt;
    }
}

/// All or nothing.
bool ReadJson(GameDatas& target, const std::string& json) {
    try {
        GameDatas copy = target;
        StoredJson::Read(Fields::Of(copy), json);
        target = copy;
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

/// False if the text is bad.
bool FillNewDatas(GameDatas& datas, const std::optional<std::string>& json) {
    const bool isGood = !json || ReadJson(datas, *json);
    if (isGood)
        Trace(json ? "Datas Loaded from Json." : "Empty Datas Loaded.");
    datas.Initialize();
    return isGood;
}

} // namespace

std::optional<std::string> GameDatas::DatasToJson(const GameDatas* datas) {
    return datas ? std::optional(StoredJson::Write(Fields::Of(*datas))) : std::nullopt;
}

bool GameDatas::Save(GameDatas* datas, std::string_view savePath, bool usePersistentPath) {
    if (!datas)
        return false;
    onLandGainsInFlight();
    onBeforeSave();
    std::string text = StoredJson::Write(Fields::Of(*datas));
    try {
        Files::WriteAtomically(ResolvePath(savePath, usePersistentPath), Nrbf::WrapString(text));
    } catch (const FileError& error) {
        Log::Error("The game could not be saved. {}", error.what());
        return false;
    }
    s_lastSavedText = std::move(text);
    Trace("Datas Saved.");
    onAfterSave();
    return true;
}

bool GameDatas::IsSaved() const {
    return StoredJson::Write(Fields::Of(*this)) == *s_lastSavedText;
}

void GameDatas::Load() {
    onBeforeLoad();
    const std::filesystem::path path = ResolvePath({}, true);
    Files::RemoveLeftDrafts(path);
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        Override(*this);
    } else {
        const GameDatas fresh;
        OverrideFromJson(*this, DatasToJson(&fresh));
    }
    onAfterLoad();
}

std::unique_ptr<GameDatas> GameDatas::Load(std::string_view savePath, bool usePersistentPath) {
    onBeforeLoad();
    const std::filesystem::path path = ResolvePath(savePath, usePersistentPath);
    auto datas = std::make_unique<GameDatas>();
    if (!FillNewDatas(*datas, ReadText(path)))
        SetAside(path);
    onAfterLoad();
    return datas;
}

std::unique_ptr<GameDatas> GameDatas::LoadFromJson(const std::optional<std::string>& json) {
    auto datas = std::make_unique<GameDatas>();
    FillNewDatas(*datas, json);
    return datas;
}

void GameDatas::Override(GameDatas& target, std::string_view savePath, bool usePersistentPath) {
    const std::filesystem::path path = ResolvePath(savePath, usePersistentPath);
    if (!OverrideFromJson(target, ReadText(path)))
        SetAside(path);
}

bool GameDatas::OverrideFromJson(GameDatas& target, const std::optional<std::string>& json) {
    const bool isGood = !json || ReadJson(target, *json);
    if (!json)
        Trace("couldn't override datas : Json null", LogLevel::Warning);
    else if (isGood)
        Trace("Datas Loaded with override from Json.");
    target.Initialize();
    return isGood;
}

} // namespace Zorvik
