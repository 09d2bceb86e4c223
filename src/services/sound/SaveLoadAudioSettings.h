#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zorvik {

struct SoundManagerSettings;

/// The sound settings on disk, as an MS-NRBF stream that holds one object. Failures are logged.
namespace SaveLoadAudioSettings {

std::filesystem::path DetermineSavePath();
void Save(const SoundManagerSettings& saveObject, std::string_view fileName);
/// Nothing when there is no such file, or when it is damaged.
std::optional<SoundManagerSettings> Load(std::string_view fileName);
void DeleteSave(std::string_view fileName);
void DeleteSaveFolder();
void DeleteDirectory(const std::filesystem::path& path);

} // namespace SaveLoadAudioSettings

} // namespace Zorvik
