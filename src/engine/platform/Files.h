#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvik {

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    /// `systemError` is the errno that the system gave, or 0 when the file itself is at fault.
    explicit FileError(const std::string& message, int systemError = 0)
        : std::runtime_error(message), m_systemError(systemError) {}

    /// Whether the system refused, as opposed to the file being of the wrong kind or size.
    bool IsSystemError() const { return m_systemError != 0; }
    int SystemError() const { return m_systemError; }

private:
    int m_systemError;
};

namespace Files {

/// Where a player's files live: $XDG_DATA_HOME/dustmeadow, or ~/.local/share/dustmeadow. Without HOME, the home
/// folder is the one the system's user database gives; throws FileError if there is none.
std::filesystem::path DefaultDataFolder();

/// A new, empty folder, which the caller removes. Those that killed runs left behind are removed first. Throws
/// FileError.
std::filesystem::path MakeTemporaryFolder();

/// Replaces a file, creating its folders. After a crash or a FileError it holds the old bytes or the new, whole. A
/// symbolic link stays one: the file it leads to is replaced, and a write fails if that file's folder is not there.
/// With `previous`, the old file, if any, is kept under that name just before the new one takes its place; at no moment
/// is `path` missing.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                     const std::filesystem::path& previous = {});

/// Renames a file that cannot be used to `<path>.bad`, or `<path>.2.bad` and so on: it never replaces another file.
/// Returns the new name. Throws FileError if it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// The bytes still free on the disk that holds `path` (or its nearest folder that exists); none if unknown.
std::optional<uintmax_t> FreeSpace(const std::filesystem::path& path);

/// Deletes the drafts of a file that WriteAtomically left when its process was killed. No write of it may be under way
/// in this process; the drafts of other running copies of the game stay.
void RemoveLeftDrafts(const std::filesystem::path& path);

/// Adds to the end of a file, creating it and its folders. Not flushed to the disk. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// The whole file, or nothing when there is none. Throws FileError when it is unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes);

} // namespace Files

/// Keeps a data folder to this process, so that two copies of the game never write over one another's save. The lock
/// is the system's, on the folder itself and on its lock file: it goes with the process however that ends, so a crash
/// never leaves the folder locked, and a lock file deleted meanwhile lets no second copy in. A save that is a link
/// locks the folder that it leads to as well, so that two folders that share one save are never played at once.
class FolderLock {
public:
    /// Makes the folder if need be. Throws FileError, in one line, when another process holds it, when the folder or a
    /// lock file that is there cannot be locked, or when `saveName` in it is a link that leads to nothing.
    explicit FolderLock(const std::filesystem::path& folder, std::string_view saveName = {});
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr std::string_view kFileName = "lock";

private:
    /// Whether the folder itself could be locked; nothing if this lock holds it already.
    std::optional<bool> LockFolder(const std::filesystem::path& folder);
    void LockFile(const std::filesystem::path& folder, bool isFolderLocked);

    std::vector<int> m_descriptors;
    /// Of each folder held: its disk and its number there.
    std::vector<std::pair<uint64_t, uint64_t>> m_folders;
};

} // namespace Zorvik
