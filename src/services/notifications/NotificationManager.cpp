/*
 * Takes requests for reminders and either passes them to the platform system or keeps them in a
 * static queue. CanSchedule chooses between the two: it needs a finished SetUp, the player's
 * switch and the system's authorisation. DrainQueue sends the waiting requests back through
 * ScheduleNotification, both at the end of set-up and when the switch is turned on.
 */
#include "services/notifications/NotificationManager.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"

namespace Zorvik {

namespace {

double DelayInSeconds(const NotificationPreset& preset) {
    // For 1 day, 2 hours and 30 minutes: 26 hours, then 1590 minutes, then 95400 seconds. The 24.0
    // makes the whole sum a double.
    return ((preset.days * 24.0 + preset.hours) * 60 + preset.minutes) * 60;
}

} // namespace

void NotificationManager::OnLoad() {
    if (GameConfig::current().app.useNotifications)
        StartRoutine(SetUp());
    else
        m_loadingElement->EndLoading(true);
}

Routine NotificationManager::SetUp() {
    m_localNotificationSystem = std::make_shared<AndroidLocalNotificationSystem>();
    co_await m_localNotificationSystem->Init();
    // Must be set before DrainQueue, which does nothing while CanSchedule is false.
    m_isInit = true;
    CheckWasOpenFromNotification();
    DrainQueue();
    // Comes after the queue, so a preset replaces a waiting request with the same id. If the
    // switch is off, the presets go into the queue themselves.
    ScheduleDefaultNotifications();
    m_loadingElement->EndLoading(true);
}

void NotificationManager::ScheduleNotification(std::string ID, std::string title, std::string iosSubtitle,
                                               std::string content, double scheduledTime,
                                               std::optional<int> repeatIntervalInMinutes) {
    LocalNotification notification{std::move(ID),      std::move(title), std::move(iosSubtitle),
                                   std::move(content), scheduledTime,    repeatIntervalInMinutes};
    ScheduleNotification(std::make_shared<LocalNotification>(std::move(notification)));
}

void NotificationManager::ScheduleNotification(const std::shared_ptr<const LocalNotification>& notification) {
    // Checked again when the queue is drained, so a request that fell due while waiting is
    // dropped. As this comes first, a late request does not cancel or replace an earlier one with
    // its id.
    if (notification->scheduledTime <= Time::UnixTime())
        return;
    if (CanSchedule())
        return m_localNotificationSystem->ScheduleNotification(*notification);
    // A later request for the same id replaces the waiting one, as it would replace it once scheduled: otherwise the
    // queue, drained newest first, would leave the oldest in place, and it would grow with every pause.
    std::erase_if(*m_queuedNotifications, [&](const auto& queued) { return queued->ID == notification->ID; });
    m_queuedNotifications->push_back(notification);
}

void NotificationManager::CancelNotification(const std::string& ID) {
    if (*m_localNotificationSystem)
        m_localNotificationSystem->CancelNotification(ID);
}

void NotificationManager::ScheduleDefaultNotifications() {
    for (const NotificationPreset& preset : GameConfig::current().notifications.notificationPresets) {
        if (!preset.Validate())
            continue;
        const NotificationContent& content = preset.GetContent();
        const std::string& title = content.GetTitle();
        const std::string& text = content.GetText();
        // Scheduling under the preset's own id replaces the one from the last launch, so the delay
        // starts anew each time.
        ScheduleNotification(preset.notificationID, title, "", text, Time::UnixTime() + DelayInSeconds(preset));
    }
}

void NotificationManager::OnNotificationSettingChanged() {
    if (!*m_localNotificationSystem)
        return;
    const GameDatas::Notification& saved = GameDatas::current().notification;
    if (saved.enableNotifications) {
        CheckWasOpenFromNotification();
        DrainQueue();
        return;
    }
    // A copy, because CancelNotification removes entries from the saved map and would disturb a
    // loop over it.
    const auto scheduled = saved.localNotifications;
    for (const auto& [ID, platformId] : scheduled)
        CancelNotification(ID);
}

std::optional<std::string> NotificationManager::CheckWasOpenFromNotification() {
    // The system is tested first so that a call made before set-up does not use up the single
    // check. Later calls return the stored answer.
    if (*m_localNotificationSystem && !std::exchange(*m_openFromNotifWasChecked, true))
        m_openFromNotifID = m_localNotificationSystem->CheckWasOpenFromNotification();
    return *m_openFromNotifID;
}

bool NotificationManager::CanSchedule() {
    return m_isInit && GameDatas::current().notification.enableNotifications &&
           m_localNotificationSystem->AuthorizationGranted();
}

void NotificationManager::DrainQueue() {
    while (CanSchedule() && !m_queuedNotifications->empty()) {
        // Copied out before pop_back, which would otherwise destroy the queue's pointer while it
        // is still needed. ScheduleNotification does not put it back, since CanSchedule has just
        // been true, so the loop ends.
        const std::shared_ptr<const LocalNotification> newest = m_queuedNotifications->back();
        m_queuedNotifications->pop_back();
        ScheduleNotification(newest);
    }
}

} // namespace Zorvik
