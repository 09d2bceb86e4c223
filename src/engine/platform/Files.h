#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zorvik {

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

/// Where a player's files live: $XDG_DATA_HOME/dustmeadow, or ~/.local/share/dustmeadow.
std::filesystem::path DefaultDataFolder();

/// A new, empty folder, which the caller removes. Throws FileError.
std::filesystem::path MakeTemporaryFolder();

/// Replaces a file, creating its folders. After a crash or a FileError it holds the old bytes or the new, whole.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the drafts of a file that WriteAtomically left when its process was killed. No write of it may be under way
/// in this process; the drafts of other running copies of the game stay.
void RemoveLeftDrafts(const std::filesystem::path& path);

/// Adds to the end of a file, creating it and its folders. Not flushed to the disk. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// The whole file, or nothing when there is none. Throws FileError when it is unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes);

} // namespace Files

} // namespace Zorvik
