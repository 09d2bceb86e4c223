#pragma once

#include "engine/base/Object.h"
#include "services/analytics/EventParameters.h"

#include <filesystem>
#include <string_view>

namespace Zorvik {

/// Where every analytics service ends: a file in the data folder with one line of JSON per event. Nothing is sent. It
/// never takes the room on the disk that the save needs.
class AnalyticsJournal : public Object {
public:
    /// When the file would grow past this, its older half is dropped.
    static constexpr size_t kMaxSize = 1 << 20;
    /// The room on the disk that is left to the save and the settings: below it, no more events are kept in the run.
    static constexpr uintmax_t kRoomForTheSave = 64 << 20;

    static AnalyticsJournal& Get();
    static std::filesystem::path Path();

    void Write(std::string_view sink, std::string_view name, const EventParameters& parameters = {});

    /// Bytes of the disk left free for the save; a test sets it above what is free to stand for a full disk.
    uintmax_t roomForTheSave = kRoomForTheSave;

private:
    void Append(const std::string& line);

    bool m_hasFailed = false;
};

} // namespace Zorvik
