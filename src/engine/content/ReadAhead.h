#pragma once

#include "engine/content/DataNode.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace Zorvik {

/// Reads and parses content files on threads of its own, ahead of their first use. A start reads a thousand files one
/// after another, and parsing is most of that.
class ReadAhead {
public:
    struct File {
        /// As the content knows it, such as "templates/ui/hud.yaml".
        std::string path;
        std::filesystem::path diskPath;
        /// What errors name it by.
        std::string displayPath;
    };
    struct Parsed {
        std::optional<DataNode> node;
        std::vector<ContentError> errors;
    };

    /// `files` are sorted by path.
    explicit ReadAhead(std::vector<File> files);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// The file as parsed ahead, waiting for it if it is being parsed. Nothing if no thread has begun it, or it was
    /// taken already: it is then the caller's to read, and no thread will touch it.
    std::optional<Parsed> Take(std::string_view path);

private:
    enum class State { Waiting, Parsing, Parsed, Taken };
    struct Slot {
        File file;
        std::atomic<State> state = State::Waiting;
        Parsed parsed;
    };

    void Work();

    std::vector<std::unique_ptr<Slot>> m_slots;
    std::atomic<size_t> m_next = 0;
    std::atomic<bool> m_isStopping = false;
    std::mutex m_mutex;
    std::condition_variable m_parsed;
    std::vector<std::thread> m_threads;
};

} // namespace Zorvik
