/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file in the data folder. The constructor reads the file once; after that Send, RegisterChannel
 * and a Cancel that removes something each rewrite it whole. The permission is not saved, so each
 * run starts from NotRequested.
 */
#include "services/backends/NotificationCenter.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "services/backends/AnswerLater.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace Zorvik {

// Both macros read each field with at(), so an entry that lacks one throws and Load fails: adding
// a field here makes files written without it unreadable. The importance is stored as its number.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationCenter::Channel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationCenter::Notification, id, channel, title, text, fireTime, smallIcon,
                                   largeIcon, repeatMinutes)

namespace {

constexpr const char* kFileName = "notifications.json";
constexpr size_t kMaxFileSize = 256 << 10;

std::filesystem::path FilePath() {
    return Engine::Get().Options().dataFolder / kFileName;
}

} // namespace

NotificationCenter::NotificationCenter() {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning("{} is ignored: {}", kFileName, error.what());
    }
}

NotificationCenter& NotificationCenter::Get() {
    return Engine::Get().System<NotificationCenter>();
}

void NotificationCenter::RequestPermission() {
    m_permission = PermissionStatus::RequestPending;
    AnswerLater({this, [this] { m_permission = PermissionStatus::Allowed; }});
}

NotificationCenter::Channel NotificationCenter::FindChannel(std::string_view id) const {
    const auto found = std::ranges::find(m_channels, id, &Channel::id);
    return found == m_channels.end() ? Channel() : *found;
}

void NotificationCenter::RegisterChannel(Channel channel) {
    m_channels.push_back(std::move(channel));
    Save();
}

int NotificationCenter::Send(Notification notification) {
    // The modulo comes before the increment so that the id cannot overflow: 7 gives 8, and INT_MAX
    // gives 0 + 1 = 1.
    m_lastId = m_lastId % INT_MAX + 1;
    notification.id = m_lastId;
    m_scheduled.push_back(std::move(notification));
    Save();
    return m_lastId;
}

void NotificationCenter::Cancel(int id) {
    if (std::erase_if(m_scheduled, [&](const Notification& notification) { return notification.id == id; }) > 0)
        Save();
}

void NotificationCenter::Load() {
    Files::RemoveLeftDrafts(FilePath());
    const std::optional<std::string> text = Files::Read(FilePath(), kMaxFileSize);
    if (!text)
        return;
    const nlohmann::json file = nlohmann::json::parse(*text);
    m_lastId = file.at("lastId").get<int>();
    m_channels = file.at("channels").get<std::vector<Channel>>();
    m_scheduled = file.at("scheduled").get<std::vector<Notification>>();
    // One that comes once and is already due is dropped, while a repeating one stays whatever its
    // fireTime.
    std::erase_if(m_scheduled, [](const Notification& notification) {
        return notification.repeatMinutes == 0 && notification.fireTime <= Time::UnixTime();
    });
}

void NotificationCenter::Save() {
    const nlohmann::json file = {{"lastId", m_lastId}, {"channels", m_channels}, {"scheduled", m_scheduled}};
    try {
        // With replace, invalid UTF-8 in a text becomes the replacement character. The default
        // handler would throw an error that the catch below does not take.
        Files::WriteAtomically(FilePath(), file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        // The exchange leaves the flag set, so only the first failed save of a run is logged.
        if (!std::exchange(m_hasSaveFailed, true))
            Log::Warning("{}", error.what());
    }
}

} // namespace Zorvik
