#pragma once

#include "engine/base/Object.h"

#include <string>
#include <vector>

namespace Zorvik {

/// The machine's facility for local notifications. Ours keeps its channels and its schedule in notifications.json in
/// the data folder, with ids that survive a restart.
class NotificationCenter : public Object {
public:
    enum class PermissionStatus {
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        RequestPending,
        NotificationsBlockedForApp,
    };

    enum class Importance { None, Low = 2, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        /// In seconds since 1970.
        double fireTime = 0;
        std::string smallIcon;
        std::string largeIcon;
        /// 0 for one that comes once.
        int repeatMinutes = 0;
    };

    NotificationCenter();

    static NotificationCenter& Get();

    /// It is granted on the next frame.
    void RequestPermission();
    PermissionStatus permission() const { return m_permission; }

    /// A channel with an empty id if there is none.
    Channel FindChannel(std::string_view id) const;
    void RegisterChannel(Channel channel);
    const std::vector<Channel>& channels() const { return m_channels; }

    /// Schedules it under a new id, which is returned.
    int Send(Notification notification);
    void Cancel(int id);
    const std::vector<Notification>& scheduled() const { return m_scheduled; }

private:
    void Load();
    void Save();

    PermissionStatus m_permission = PermissionStatus::NotRequested;
    std::vector<Channel> m_channels;
    std::vector<Notification> m_scheduled;
    int m_lastId = 0;
    bool m_hasSaveFailed = false;
};

} // namespace Zorvik
