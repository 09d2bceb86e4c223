/*
 * Appends each event as a line of JSON to a file of limited size. Write builds the line and checks
 * the room on the disk, and Append decides whether the file grows, is halved or starts again. A
 * full disk or a failed write stops the journal for the rest of the run, so the warning appears
 * once.
 */
#include "services/backends/AnalyticsJournal.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

namespace Zorvik {

using Json = nlohmann::ordered_json;

namespace {

/// The whole lines in the newer half of the journal.
std::string NewerHalf(const std::string& text) {
    // The search starts in the middle and the cut falls after the next line end, so no broken line
    // is kept. Of three lines "aa", "bb" and "cc", only "cc" stays.
    const size_t lineEnd = text.find('\n', text.size() / 2);
    return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

} // namespace

AnalyticsJournal& AnalyticsJournal::Get() {
    return Engine::Get().System<AnalyticsJournal>();
}

std::filesystem::path AnalyticsJournal::Path() {
    return Engine::Get().Options().dataFolder / "analytics.jsonl";
}

void AnalyticsJournal::Write(std::string_view sink, std::string_view name, const EventParameters& parameters) {
    if (m_hasFailed)
        return;
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    const Json line = {{"time", int64_t(Time::UnixTime())}, {"sink", sink}, {"name", name}, {"parameters", values}};

    const std::optional<uintmax_t> room = Files::FreeSpace(Path());
    // If the free space cannot be found out, the event is still written.
    if (room && *room < roomForTheSave + kMaxSize) {
        m_hasFailed = true;
        Log::Warning("The disk of {} is nearly full. No more analytics events are kept in this run, to leave room for "
                     "the save.",
                     Path().string());
        return;
    }
    try {
        // Text that is not valid UTF-8 gets replacement characters; otherwise dump would throw an
        // error that the catch below does not handle.
        Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const FileError& error) {
        m_hasFailed = true;
        Log::Warning("{}. No more analytics events are kept in this run.", error.what());
    }
}

void AnalyticsJournal::Append(const std::string& line) {
    const std::filesystem::path path = Path();
    std::error_code isMissing;
    const uintmax_t size = std::filesystem::file_size(path, isMissing);
    // The error has to be tested first, because the size means nothing when it is set. A file
    // already over the limit is not read, but replaced by the new line alone.
    if (isMissing || size + line.size() <= kMaxSize)
        Files::Append(path, line);
    else if (size <= kMaxSize)
        Files::WriteAtomically(path, NewerHalf(Files::Read(path, kMaxSize).value_or("")) + line);
    else
        Files::WriteAtomically(path, line);
}

} // namespace Zorvik
