/*
 * Queues whole-file writes and carries them out one by one on a worker thread. The callers and Run
 * share the queue, the outcomes and the flags under m_mutex; m_wake tells the worker of a job or
 * the end, and m_idle tells Finish that nothing is left.
 */
#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <utility>

namespace Zorvik {

FileWriter::FileWriter() : m_thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        // Without the lock, the worker could miss the flag between testing it and falling asleep.
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void FileWriter::Write(std::filesystem::path path, std::string bytes, std::filesystem::path previous) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto queued = std::ranges::find(m_queue, path, &Job::path);
        // The newer job takes the older one's place in the queue, and the older one leaves no
        // outcome.
        if (queued != m_queue.end())
            *queued = {std::move(path), std::move(bytes), std::move(previous)};
        else
            m_queue.push_back({std::move(path), std::move(bytes), std::move(previous)});
    }
    m_wake.notify_one();
}

void FileWriter::Finish() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, as a job leaves it before it is written.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_isWriting; });
}

std::vector<std::optional<FileError>> FileWriter::TakeOutcomes() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_outcomes, {});
}

void FileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_queue.empty() || m_isStopping; });
        // Stopping alone does not end the loop: with two jobs queued, both are written first.
        if (m_queue.empty())
            return;
        const Job job = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        m_isWriting = true;
        // Unlocked, so that Write does not wait for the disk.
        lock.unlock();
        std::optional<FileError> failure;
        try {
            Files::WriteAtomically(job.path, job.bytes, job.previous);
        } catch (const FileError& error) {
            failure = error;
        }
        lock.lock();
        m_isWriting = false;
        // Stored before m_idle is notified, so TakeOutcomes after Finish includes it.
        m_outcomes.push_back(std::move(failure));
        if (m_queue.empty())
            m_idle.notify_all();
    }
}

} // namespace Zorvik
