/*
 * Takes NotificationManager through loading, pauses, changes of the setting and a restart, and
 * checks what then stands in NotificationCenter's schedule. Time passes by moving m_clock, which
 * Time::UnixTime() follows, so hours go by without a step.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/platform/Files.h"
#include "services/ServicesTest.h"

namespace Zorvik {
namespace {

constexpr double kHour = 3600;

class NotificationManagerTest : public ServicesTest {
protected:
    static const std::vector<NotificationCenter::Notification>& Scheduled() {
        return NotificationCenter::Get().scheduled();
    }

    // The id serves as the title too, so a test can tell its requests apart in the schedule.
    static void Schedule(const std::string& id, double delay) {
        NotificationManager::ScheduleNotification(id, id, "", "Text", Time::UnixTime() + delay);
    }
};

TEST_F(NotificationManagerTest, EachPauseMovesThePresetsOnAndInvalidOnesAreSkipped) {
    const auto content = Content::Get().Load<NotificationContent>("notifications/missed");
    // "Tomorrow" is due after 30 minutes, 2 hours and 1 day, which is 0.5 + 2 + 24 = 26.5 hours.
    // "NoDelay" has no wait at all and "Hole" has an empty entry among its contents, so both are
    // skipped.
    GameConfig::current().notifications.notificationPresets = {
        {"Tomorrow", 30, 2, 1, {content}}, {"NoDelay", 0, 0, 0, {content}}, {"Hole", 5, 0, 0, {content, nullptr}}};
    Load("notifications");

    m_engine->SetFocused(false);
    m_clock.Advance(40);
    m_engine->SetPaused(true);
    ASSERT_EQ(Scheduled().size(), 1u);
    // Counted from the pause and not from the loss of focus 40 seconds before. The size of 1 shows
    // that the earlier reminder was replaced and not joined by another.
    EXPECT_DOUBLE_EQ(Scheduled()[0].fireTime, Time::UnixTime() + 26.5 * kHour);
    EXPECT_EQ(Scheduled()[0].channel, "MainNotificationChannel");
    EXPECT_THAT(content->possibleTitles, testing::Contains(Scheduled()[0].title));
}

TEST_F(NotificationManagerTest, ALaterRunFindsTheChannelAndReplacesTheShippedReminders) {
    Load("notifications");
    const size_t count = GameConfig::current().notifications.notificationPresets.size();
    ASSERT_GT(count, 0u);
    ASSERT_EQ(Scheduled().size(), count);
    const int lastId = Scheduled().back().id;

    // Nothing is to be scheduled between this fixture's save and the quit.
    GameConfig::current().notifications.notificationPresets.clear();
    Relaunch();
    // The schedule outlives the run: it is there before the notifications service has been loaded
    // again.
    EXPECT_EQ(Scheduled().size(), count);
    Load("notifications");
    ASSERT_EQ(Scheduled().size(), count);
    // Ids go on from the last run's, so a new reminder can't be mistaken for an old one.
    EXPECT_GT(Scheduled().front().id, lastId);
    EXPECT_EQ(NotificationCenter::Get().channels().size(), 1u);
}

TEST_F(NotificationManagerTest, WhileSwitchedOffRequestsWaitAndThoseThatExpireAreDropped) {
    Load("notifications");
    GameDatas::Notification& saved = GameDatas::current().notification;
    saved.enableNotifications = false;
    NotificationManager::OnNotificationSettingChanged();
    Schedule("Older", kHour);
    Schedule("Soon", 10);
    Schedule("Newer", kHour);
    EXPECT_TRUE(Scheduled().empty());
    // Requests made while switched off are not entered in the save's list either.
    EXPECT_TRUE(saved.localNotifications.empty());

    // Takes "Soon" past its 10 seconds, so two of the three requests are left. They are scheduled
    // with the newest first.
    m_clock.Advance(20);
    saved.enableNotifications = true;
    NotificationManager::OnNotificationSettingChanged();
    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[0].title, "Newer");
}

TEST_F(NotificationManagerTest, WhileSwitchedOffTheLastPauseIsTheOneThatCounts) {
    const auto content = Content::Get().Load<NotificationContent>("notifications/missed");
    GameConfig::current().notifications.notificationPresets = {{"Tomorrow", 30, 2, 1, {content}}};
    Load("notifications");
    GameDatas::current().notification.enableNotifications = false;
    NotificationManager::OnNotificationSettingChanged();
    m_engine->SetPaused(true);
    m_clock.Advance(kHour);
    m_engine->SetPaused(false);

    GameDatas::current().notification.enableNotifications = true;
    NotificationManager::OnNotificationSettingChanged();
    ASSERT_EQ(Scheduled().size(), 1u);
    // The 26.5 hours run from now, an hour after the pause. A reminder kept from the pause itself
    // would be due an hour sooner.
    EXPECT_DOUBLE_EQ(Scheduled()[0].fireTime, Time::UnixTime() + 26.5 * kHour);
}

TEST_F(NotificationManagerTest, WithNoBackEndNothingIsWritten) {
    GameConfig::current().app.useNotifications = false;
    EXPECT_EQ(Load("notifications")->loadingState, LoadingState::Loaded);
    // Each of these calls must do nothing, since creating the schedule's file would already fail
    // the test.
    Schedule("Any", kHour);
    NotificationManager::CancelNotification("Any");
    NotificationManager::OnNotificationSettingChanged();
    EXPECT_FALSE(std::filesystem::exists(m_dataFolder / "notifications.json"));
}

TEST_F(NotificationManagerTest, ADamagedScheduleIsStartedAfresh) {
    // Valid JSON, but "channels" is a number. The whole file is dropped with one warning, and the
    // shipped reminders are scheduled as on a first start.
    Files::WriteAtomically(m_dataFolder / "notifications.json", R"({"lastId": 3, "channels": 7})");
    Load("notifications");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "notifications.json is ignored"), 1);
    EXPECT_FALSE(Scheduled().empty());
}

} // namespace
} // namespace Zorvik
