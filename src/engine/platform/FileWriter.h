#pragma once

#include "engine/platform/Files.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zorvik {

/// Writes files atomically on a thread of its own, so that no frame waits for the disk. A newer write to a path takes
/// the place of one that has not begun; the writes to one path never overlap.
class FileWriter {
public:
    FileWriter();
    /// Ends the writes handed over first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// As Files::WriteAtomically does, `previous` included.
    void Write(std::filesystem::path path, std::string bytes, std::filesystem::path previous = {});
    /// Waits until every write handed over has ended.
    void Finish();
    /// How each write ended since the last call, oldest first: nothing for one that succeeded.
    std::vector<std::optional<FileError>> TakeOutcomes();

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::filesystem::path previous;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Job> m_queue;
    std::vector<std::optional<FileError>> m_outcomes;
    bool m_isWriting = false;
    bool m_isStopping = false;
    // Last, so that it starts once everything above it exists.
    std::thread m_thread;
};

} // namespace Zorvik
