#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace Zorvik::Files {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "dustmeadow";
constexpr mode_t kFileMode = 0644;
constexpr std::string_view kDraftEnding = ".tmp";
/// Then the process id of the run that made it.
constexpr std::string_view kTemporaryPrefix = "dustmeadow-";

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

constexpr int kMostSetAside = 1000;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason, int systemError = 0) {
    throw FileError(fmt::format("Could not {} {}: {}", verb, path.string(), reason), systemError);
}

/// Fails with the system's last error, which is read before anything can change it.
[[noreturn]] void FailWithSystemError(std::string_view verb, const fs::path& path) {
    const int systemError = errno;
    Fail(verb, path, std::generic_category().message(systemError), systemError);
}

/// The file that a chain of symbolic links leads to, or the path itself.
fs::path FollowLinks(const fs::path& path) {
    std::error_code error;
    fs::path target = path;
    constexpr int kMostLinks = 40;
    for (int step = 0; step < kMostLinks && fs::is_symlink(target, error); ++step) {
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

/// The home folder from the system's user database, for a process started without HOME.
std::optional<fs::path> HomeOfUser() {
    constexpr size_t kBufferSize = 4096;
    std::string buffer(kBufferSize, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        !fs::path(found->pw_dir).is_absolute())
        return std::nullopt;
    return fs::path(found->pw_dir);
}

fs::path CreateFolderOf(const fs::path& path) {
    fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", path, error.message(), error.value());
    return folder;
}

// The process id keeps two running copies of the game from writing into one another's draft.
fs::path DraftOf(const fs::path& path, pid_t writer) {
    return fmt::format("{}.{}{}", path.string(), writer, kDraftEnding);
}

/// Which process wrote `name`, if it is a draft of `fileName`.
std::optional<pid_t> WriterOfDraft(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.ends_with(kDraftEnding))
        return std::nullopt;
    name.remove_prefix(fileName.size());
    name.remove_suffix(kDraftEnding.size());
    const char* end = name.data() + name.size();
    pid_t writer = 0;
    if (!name.starts_with('.') || std::from_chars(name.data() + 1, end, writer).ptr != end || writer <= 0)
        return std::nullopt;
    return writer;
}

bool IsRunning(pid_t process) {
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

/// A run that was killed could not remove its temporary folder; the next one does.
void RemoveFoldersOfEndedRuns(const fs::path& temporary) {
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(kTemporaryPrefix))
            continue;
        const char* start = name.data() + kTemporaryPrefix.size();
        pid_t owner = 0;
        const auto [stop, failure] = std::from_chars(start, name.data() + name.size(), owner);
        std::error_code ignored;
        if (failure == std::errc() && *stop == '-' && owner > 0 && !IsRunning(owner))
            fs::remove_all(entry->path(), ignored);
    }
}

/// Whether a draft's writer may still be at it. This one writes none while it tidies; one that it may not signal runs
/// all the same.
bool IsWriting(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

fs::path DefaultDataFolder() {
    // The XDG rules say that a relative path in the variable is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / kFolderName;
    const char* home = std::getenv("HOME");
    const std::optional<fs::path> folder = home && fs::path(home).is_absolute() ? fs::path(home) : HomeOfUser();
    // A save under the working folder would be lost the next time the game starts anywhere else.
    if (!folder)
        throw FileError("There is no home folder to keep the save in: set HOME or XDG_DATA_HOME");
    return *folder / ".local" / "share" / kFolderName;
}

std::filesystem::path MakeTemporaryFolder() {
    const fs::path temporary = fs::temp_directory_path();
    RemoveFoldersOfEndedRuns(temporary);
    std::string pattern = temporary / fmt::format("{}{}-XXXXXX", kTemporaryPrefix, getpid());
    if (!mkdtemp(pattern.data()))
        FailWithSystemError("create", pattern);
    return pattern;
}

void WriteAtomically(const fs::path& linkOrPath, std::string_view bytes, const fs::path& previous) {
    const fs::path path = FollowLinks(linkOrPath);
    // The folder that a link leads to is never made: it may be a drive that is not mounted.
    const fs::path folder = path == linkOrPath ? CreateFolderOf(path) : path.parent_path();
    const fs::path draftPath = DraftOf(path, getpid());
    const fs::path previousDraft = previous.empty() ? fs::path() : DraftOf(previous, getpid());
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    const bool isWritten = draft.IsOpen() && WriteAll(draft, bytes) && fsync(draft.Number()) == 0;
    // A second name for the old file, then a rename over the previous one, keeps both names whole throughout.
    const bool keepsPrevious = isWritten && !previous.empty() && link(path.c_str(), previousDraft.c_str()) == 0;
    if (!isWritten || (keepsPrevious && std::rename(previousDraft.c_str(), previous.c_str()) != 0) ||
        std::rename(draftPath.c_str(), path.c_str()) != 0) {
        const int systemError = errno;
        unlink(draftPath.c_str());
        if (keepsPrevious)
            unlink(previousDraft.c_str());
        Fail("write", path, std::generic_category().message(systemError), systemError);
    }
    // The new name survives a power cut only once the folder is flushed too.
    if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen())
        fsync(entries.Number());
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        const fs::path aside =
            number == 1 ? fmt::format("{}.bad", path.string()) : fmt::format("{}.{}.bad", path.string(), number);
        // A link fails rather than replace a file of that name, as a rename would.
        if (link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST)
            continue;
        std::error_code exists;
        if (fs::exists(aside, exists) || std::rename(path.c_str(), aside.c_str()) != 0)
            FailWithSystemError("set aside", path);
        return aside;
    }
    Fail("set aside", path, fmt::format("{} damaged copies are already kept beside it", kMostSetAside));
}

std::optional<uintmax_t> FreeSpace(const fs::path& path) {
    fs::path folder = path;
    std::error_code error;
    while (!folder.empty() && !fs::is_directory(folder, error) && folder.has_parent_path() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0)
        return std::nullopt;
    return uintmax_t(disk.f_bavail) * disk.f_frsize;
}

void RemoveLeftDrafts(const fs::path& path) {
    const std::string fileName = path.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOfDraft(entry->path().filename().string(), fileName);
        std::error_code ignored;
        if (writer && !IsWriting(*writer))
            fs::remove(entry->path(), ignored);
    }
}

void Append(const fs::path& path, std::string_view bytes) {
    CreateFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen() || !WriteAll(file, bytes))
        FailWithSystemError("write", path);
}

std::optional<std::string> Read(const fs::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe that has no writer would never return.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;

    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0)
        FailWithSystemError("read", path);
    if (!S_ISREG(status.st_mode))
        Fail("read", path, "it is not a regular file");
    if (static_cast<size_t>(status.st_size) > maxBytes)
        Fail("read", path, fmt::format("it is larger than {} bytes", maxBytes));

    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            FailWithSystemError("read", path);
        if (count > 0)
            filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace Zorvik::Files

namespace Zorvik {

namespace {

/// Takes the lock of an open file or folder for good; the descriptor is closed if it cannot be had.
void TakeLock(int descriptor, const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int systemError = errno;
    close(descriptor);
    if (systemError == EWOULDBLOCK)
        throw FileError(fmt::format("{} is in use by another copy of the game", folder.string()));
    throw FileError(fmt::format("Could not lock {}: {}", path.string(), std::generic_category().message(systemError)),
                    systemError);
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view saveName) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::vector<fs::path> folders{folder};
    if (!saveName.empty()) {
        const fs::path save = folder / saveName;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(save, error))) {
            // A link to a drive that is not mounted, say: a new game there would be written over the player's own.
            const fs::path target = Files::FollowLinks(save);
            if (!fs::exists(save, error))
                throw FileError(
                    fmt::format("The save {} leads to {}, which is not there", save.string(), target.string()));
            folders.push_back(target.parent_path());
        }
    }
    try {
        // Every folder first: a copy that is refused leaves no lock file behind.
        std::vector<std::pair<fs::path, bool>> held;
        for (const fs::path& each : folders) {
            if (const std::optional<bool> isLocked = LockFolder(each))
                held.emplace_back(each, *isLocked);
        }
        for (const auto& [each, isLocked] : held)
            LockFile(each, isLocked);
    } catch (const FileError&) {
        for (const int descriptor : m_descriptors)
            close(descriptor);
        throw;
    }
}

std::optional<bool> FolderLock::LockFolder(const std::filesystem::path& folder) {
    const int entries = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat identity {};
    if (entries < 0 || fstat(entries, &identity) != 0) {
        const int systemError = errno;
        if (entries >= 0)
            close(entries);
        throw FileError(
            fmt::format("Could not lock {}: {}", folder.string(), std::generic_category().message(systemError)),
            systemError);
    }
    const std::pair<uint64_t, uint64_t> id{identity.st_dev, identity.st_ino};
    if (std::ranges::find(m_folders, id) != m_folders.end()) {
        close(entries);
        return std::nullopt;
    }
    // The folder's own lock holds while its lock file is deleted or replaced. Some network disks lock only files: there
    // the lock file does it alone.
    const bool isLocked = flock(entries, LOCK_EX | LOCK_NB) == 0;
    if (!isLocked && errno == EWOULDBLOCK) {
        close(entries);
        throw FileError(fmt::format("{} is in use by another copy of the game", folder.string()));
    }
    m_descriptors.push_back(entries);
    m_folders.push_back(id);
    return isLocked;
}

void FolderLock::LockFile(const std::filesystem::path& folder, bool isFolderLocked) {
    // The lock file keeps out the older copies of the game, which lock nothing else, and holds alone where a folder
    // cannot be locked. A link is never followed.
    const std::filesystem::path path = folder / kFileName;
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0 && errno == EACCES)
        file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) {
        const int systemError = errno;
        struct stat status {};
        // A folder that may only be read has no lock file, and needs none while it is locked itself.
        if (isFolderLocked && lstat(path.c_str(), &status) != 0 && errno == ENOENT)
            return;
        throw FileError(
            fmt::format("Could not lock {}: {}", path.string(), std::generic_category().message(systemError)),
            systemError);
    }
    TakeLock(file, path, folder);
    m_descriptors.push_back(file);
}

FolderLock::~FolderLock() {
    for (const int descriptor : m_descriptors)
        close(descriptor);
}

} // namespace Zorvik
