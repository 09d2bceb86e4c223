#include "engine/content/ReadAhead.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Zorvik {
namespace {

/// Enough to stay well ahead of the main thread, and to leave the other cores to drawing.
constexpr unsigned kMostThreads = 4;

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream)
        return std::nullopt;
    std::string text(size_t(stream.tellg()), '\0');
    stream.seekg(0).read(text.data(), std::ssize(text));
    return stream ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace

ReadAhead::ReadAhead(std::vector<File> files) {
    for (File& file : files) {
        m_slots.push_back(std::make_unique<Slot>());
        m_slots.back()->file = std::move(file);
    }
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    const size_t count = std::min<size_t>({cores - 1, kMostThreads, m_slots.size()});
    try {
        for (size_t i = 0; i < count; ++i)
            m_threads.emplace_back(&ReadAhead::Work, this);
    } catch (const std::system_error&) {
        // With no thread to spare, what is not parsed ahead is parsed when it is asked for.
    }
}

ReadAhead::~ReadAhead() {
    m_isStopping = true;
    for (std::thread& thread : m_threads)
        thread.join();
}

std::optional<ReadAhead::Parsed> ReadAhead::Take(std::string_view path) {
    const auto found = std::ranges::lower_bound(m_slots, path, {},
                                                [](const auto& slot) -> std::string_view { return slot->file.path; });
    if (found == m_slots.end() || (*found)->file.path != path)
        return std::nullopt;
    Slot& slot = **found;
    State state = State::Waiting;
    if (slot.state.compare_exchange_strong(state, State::Taken))
        return std::nullopt;
    if (state == State::Parsing) {
        std::unique_lock lock(m_mutex);
        m_parsed.wait(lock, [&] { return slot.state != State::Parsing; });
    }
    state = State::Parsed;
    if (!slot.state.compare_exchange_strong(state, State::Taken))
        return std::nullopt;
    return std::move(slot.parsed);
}

void ReadAhead::Work() {
    for (size_t i = m_next++; i < m_slots.size() && !m_isStopping; i = m_next++) {
        Slot& slot = *m_slots[i];
        State state = State::Waiting;
        if (!slot.state.compare_exchange_strong(state, State::Parsing))
            continue;
        // A file that cannot be read is left to the main thread, which reports it as it always has.
        bool isParsed = false;
        try {
            if (const std::optional<std::string> text = ReadWhole(slot.file.diskPath)) {
                slot.parsed.node = ParseYaml(*text, slot.file.displayPath, slot.parsed.errors);
                isParsed = true;
            }
        } catch (const std::exception&) {
            slot.parsed = {};
        }
        {
            const std::scoped_lock lock(m_mutex);
            slot.state = isParsed ? State::Parsed : State::Taken;
        }
        m_parsed.notify_all();
    }
}

} // namespace Zorvik
