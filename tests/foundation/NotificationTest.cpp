/*
 * Checks the daily reminder of NotificationSystem: how the next fire time is found, what is set up
 * at start, and how losing focus, regaining it and quitting schedule or cancel it. A recording
 * service takes the place of the device's one, so tests read its pending list and counters. The
 * order is to fill in the component, step a frame so that its start step runs, and then raise
 * application events.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/testing/World.h"
#include "src/foundation/NotificationSystem.h"

using namespace engine;
using namespace std::chrono;

namespace {

// Builds a UTC time point from calendar parts, with no time zone applied.
Clock::TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

class DailyNotification : public ::testing::Test {
protected:
    // Sets the fields right after creation, before the frame that starts the component. The two
    // platforms get different texts so that a result shows which set was used, and a single text
    // in each list leaves one possible outcome.
    NotificationSystem* Make() {
        auto* n = GameObject::Create("Notifications")->AddComponent<NotificationSystem>();
        n->specificHours = 20;
        n->specificMinutes = 0;
        n->titleAndroid = "Come back";
        n->notificationAndroid = {"The frog misses you"};
        n->titleIOS = "iOS title";
        n->notificationIOS = {"iOS text"};
        return n;
    }
    RecordingNotifications& service() { return RecordingNotifications::Current(); }
    engine::testing::World world;
};

}  // namespace

TEST(NotificationFireTime, NextOccurrenceOfTheSetTime) {
    struct Case {
        Clock::TimePoint now, fire;
    };
    // If 20:00 has gone by, the reminder moves to the next day, and that step has to carry over
    // month, year and leap day: 28 February 2028 leads to the 29th. The comparison uses whole
    // minutes, so at 20:00:45 the answer is still 20:00 today, 45 seconds back.
    const Case cases[] = {
        {At(2026, 5, 10, 21, 30), At(2026, 5, 11, 20, 0)},
        {At(2026, 5, 10, 19, 0), At(2026, 5, 10, 20, 0)},
        {At(2026, 5, 10, 20, 0, 45), At(2026, 5, 10, 20, 0)},  // the current minute is not passed
        {At(2026, 5, 10, 20, 1), At(2026, 5, 11, 20, 0)},
        {At(2026, 1, 31, 22, 0), At(2026, 2, 1, 20, 0)},
        {At(2028, 2, 28, 23, 0), At(2028, 2, 29, 20, 0)},
        {At(2026, 12, 31, 20, 30), At(2027, 1, 1, 20, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationSystem::NextFireTime(c.now, 20, 0), c.fire);
}

TEST_F(DailyNotification, StartRegistersTheChannelAndCancelsEverything) {
    Make();
    world.Frame();
    ASSERT_EQ(service().Channels().count("channel_id"), 1u);
    const NotificationChannel& ch = service().Channels().at("channel_id");
    EXPECT_EQ(ch.name, "Default Channel");
    EXPECT_EQ(ch.description, "Generic notifications");
    EXPECT_EQ(ch.importance, 4);
    // Start clears whatever was scheduled before, and does so once.
    EXPECT_EQ(service().CancelAllCount(), 1);
}

TEST_F(DailyNotification, FocusLossSchedulesTheReminderAndFocusGainCancelsIt) {
    // At 21:30 on the last day of March the set time of 20:00 has passed, so the reminder is
    // expected on 1 April.
    world.SetUtcNow(At(2026, 3, 31, 21, 30));
    Make();
    world.Frame();
    world.runtime().RaiseApplicationFocus(false);
    // Asserted rather than expected, because front() on an empty list is undefined.
    ASSERT_EQ(service().Pending().size(), 1u);
    const auto& s = service().Pending().front();
    EXPECT_EQ(s.channelId, "channel_id");
    EXPECT_EQ(s.notification.title, "Come back");
    EXPECT_EQ(s.notification.text, "The frog misses you");
    EXPECT_EQ(s.notification.largeIcon, "icon_0");
    EXPECT_EQ(s.notification.repeatInterval, hours{24});
    EXPECT_EQ(s.notification.fireTime, At(2026, 4, 1, 20, 0));

    world.runtime().RaiseApplicationFocus(true);
    EXPECT_TRUE(service().Pending().empty());
    // Repeated switching must not leave reminders piling up.
    for (int i = 0; i < 3; ++i) {
        world.runtime().RaiseApplicationFocus(false);
        world.runtime().RaiseApplicationFocus(true);
    }
    EXPECT_TRUE(service().Pending().empty());
}

TEST_F(DailyNotification, FocusLossThenQuitLeavesOneReminder) {
    Make();
    world.Frame();
    world.runtime().RaiseApplicationFocus(false);
    world.runtime().RaiseApplicationQuit();
    EXPECT_EQ(service().Pending().size(), 1u);
    // Both events send a reminder, yet one is pending: the second replaces the first instead of
    // joining it.
    EXPECT_EQ(service().SentCount(), 2);
}

TEST_F(DailyNotification, IPhoneTakesTheIOSTexts) {
    // Set before the component exists, so that it sees this platform from its start step on.
    RecordingDeviceInfo::Current().devicePlatform = DevicePlatform::IPhone;
    Make();
    world.Frame();
    world.runtime().RaiseApplicationQuit();
    ASSERT_EQ(service().Pending().size(), 1u);
    EXPECT_EQ(service().Pending().front().notification.title, "iOS title");
    EXPECT_EQ(service().Pending().front().notification.text, "iOS text");
}

TEST_F(DailyNotification, MissingTextsAreAnErrorNotACrash) {
    NotificationSystem* n = Make();
    // Empties the text list but keeps the title.
    n->notificationAndroid.clear();
    LogCapture log;
    world.Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "no notification texts"));
    world.runtime().RaiseApplicationQuit();
    // The error does not stop scheduling; a reminder is still sent on quit.
    EXPECT_EQ(service().Pending().size(), 1u);
}
