#pragma once

#include "core/loading/LoadingElement.h"
#include "services/notifications/LocalNotificationSystem.h"

#include <memory>

namespace Zorvik {

/// Schedules the reminders that bring the player back. Until it is ready, and while the player has them switched off,
/// requests wait in a queue.
class NotificationManager : public Manager<NotificationManager> {
public:
    /// The time is in seconds since 1970. One that has passed is dropped.
    static void ScheduleNotification(std::string ID, std::string title, std::string iosSubtitle, std::string content,
                                     double scheduledTime, std::optional<int> repeatIntervalInMinutes = {});
    static void ScheduleNotification(const std::shared_ptr<const LocalNotification>& notification);
    static void CancelNotification(const std::string& ID);
    /// Schedules every preset of the settings afresh, counted from now.
    static void ScheduleDefaultNotifications();
    /// Acts on the player's switch: sends what has been waiting, or cancels what is scheduled.
    static void OnNotificationSettingChanged();
    /// The id of the notification that the player opened the game from.
    static std::optional<std::string> CheckWasOpenFromNotification();

protected:
    void OnLoad() override;

private:
    Routine SetUp();
    static bool CanSchedule();
    static void DrainQueue();

    static inline Static<bool> m_isInit{false};
    static inline Static<std::shared_ptr<ALocalNotificationSystem>> m_localNotificationSystem;
    static inline Static<std::vector<std::shared_ptr<const LocalNotification>>> m_queuedNotifications;
    static inline Static<bool> m_openFromNotifWasChecked{false};
    static inline Static<std::optional<std::string>> m_openFromNotifID;
};

} // namespace Zorvik
