#pragma once

#include "engine/time/Routine.h"
#include "services/backends/NotificationCenter.h"

#include <optional>
#include <string>

namespace Zorvik {

/// A message for the player at a later time. One with the same `ID` replaces it.
struct LocalNotification {
    std::string ID;
    std::string title;
    std::string iosSubTitle;
    std::string content;
    /// In seconds since 1970.
    double scheduledTime = 0;
    std::optional<int> repeatIntervalInMinutes;
};

/// A platform's way of scheduling notifications.
class ALocalNotificationSystem {
public:
    virtual ~ALocalNotificationSystem() = default;

    virtual Routine Init() = 0;
    virtual bool AuthorizationGranted() const { return true; }
    /// An override calls its base first, which cancels the notification that this one replaces.
    virtual void ScheduleNotification(const LocalNotification& notification) { CancelNotification(notification.ID); }
    /// The base forgets the id in the save.
    virtual void CancelNotification(const std::string& ID);
    /// The id of the notification that the player opened the game from.
    virtual std::optional<std::string> CheckWasOpenFromNotification() const { return std::nullopt; }
};

/// Schedules through a facility with channels and a permission.
class AndroidLocalNotificationSystem : public ALocalNotificationSystem {
public:
    Routine Init() override;
    void ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(const std::string& ID) override;

private:
    NotificationCenter::Channel m_channel;
};

} // namespace Zorvik
