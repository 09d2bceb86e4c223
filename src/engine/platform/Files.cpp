#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Zorvik::Files {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "dustmeadow";
constexpr mode_t kFileMode = 0644;
constexpr std::string_view kDraftEnding = ".tmp";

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

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason) {
    throw FileError(fmt::format("Could not {} {}: {}", verb, path.string(), reason));
}

std::string LastSystemError() {
    return std::generic_category().message(errno);
}

fs::path CreateFolderOf(const fs::path& path) {
    fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", path, error.message());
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
    return fs::path(home && *home ? home : ".") / ".local" / "share" / kFolderName;
}

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dustmeadow-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail("create", pattern, LastSystemError());
    return pattern;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = CreateFolderOf(path);
    const fs::path draftPath = DraftOf(path, getpid());
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.IsOpen() || !WriteAll(draft, bytes) || fsync(draft.Number()) != 0 ||
        std::rename(draftPath.c_str(), path.c_str()) != 0) {
        const std::string reason = LastSystemError();
        unlink(draftPath.c_str());
        Fail("write", path, reason);
    }
    // The new name survives a power cut only once the folder is flushed too.
    if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen())
        fsync(entries.Number());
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
        Fail("write", path, LastSystemError());
}

std::optional<std::string> Read(const fs::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe that has no writer would never return.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;

    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0)
        Fail("read", path, LastSystemError());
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
            Fail("read", path, LastSystemError());
        if (count > 0)
            filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace Zorvik::Files
