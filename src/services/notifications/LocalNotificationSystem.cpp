/*
 * Connects the game's own string ids to the integer ids of NotificationCenter, through a map kept
 * in the save. Init has to finish before anything is scheduled, since it settles the permission
 * and fills in the channel that each notification is sent on.
 */
#include "services/notifications/LocalNotificationSystem.h"

#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "engine/content/Content.h"

namespace Zorvik {

void ALocalNotificationSystem::CancelNotification(const std::string& ID) {
    GameDatas::current().notification.localNotifications.Remove(ID);
}

Routine AndroidLocalNotificationSystem::Init() {
    NotificationCenter& center = NotificationCenter::Get();
    center.RequestPermission();
    co_await Until([&] { return center.permission() != NotificationCenter::PermissionStatus::RequestPending; });

    const std::string& channelId = GameConfig::current().notifications.notificationChannel;
    m_channel = center.FindChannel(channelId);
    // FindChannel returns an empty id when it finds nothing, so a mismatch means the channel has
    // yet to be registered. Channels are saved by the center, so this normally happens once per
    // channel id.
    if (m_channel.id != channelId) {
        m_channel.id = channelId;
        m_channel.name = Content::Get().Project().name;
        m_channel.description = "Generic notifications";
        m_channel.importance = NotificationCenter::Importance::Default;
        center.RegisterChannel(m_channel);
    }
    co_await NextFrame();
}

void AndroidLocalNotificationSystem::ScheduleNotification(const LocalNotification& notification) {
    // The base calls the virtual CancelNotification, which lands in the override below: the
    // earlier notification leaves both the center and the save before the new id is stored.
    // Without this the old one would still fire, with its id lost.
    ALocalNotificationSystem::ScheduleNotification(notification);
    GameDatas::current().notification.localNotifications[notification.ID] = NotificationCenter::Get().Send({
        .channel = m_channel.id,
        .title = notification.title,
        .text = notification.content,
        .fireTime = notification.scheduledTime,
        .smallIcon = "notif_small_icon",
        .largeIcon = "notif_large_icon",
        .repeatMinutes = notification.repeatIntervalInMinutes.value_or(0),
    });
}

void AndroidLocalNotificationSystem::CancelNotification(const std::string& ID) {
    // The lookup must come before the base call, which removes the entry that holds the platform
    // id.
    if (const int* platformId = GameDatas::current().notification.localNotifications.Find(ID))
        NotificationCenter::Get().Cancel(*platformId);
    ALocalNotificationSystem::CancelNotification(ID);
}

} // namespace Zorvik
