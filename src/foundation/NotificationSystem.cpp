/*
 * Prepares the reminder's title and text at start, then schedules it on focus loss or quit and
 * cancels it on focus gain. The text is drawn once in Start, so every reminder scheduled in that
 * run carries the same one.
 */
#include "src/foundation/NotificationSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Notifications.h"

namespace {
const char* const ChannelId = "channel_id";
}

void NotificationSystem::Start() {
    // Must come before TextSetup, which picks its texts by platform; anything that is not an
    // iPhone counts as Android.
    platform = engine::DeviceInfo::Current().IsIPhone() ? Platform::iOS : Platform::Android;
    TextSetup();
    SetupAndroidChannel();
    engine::Notifications::Current().CancelAllNotifications();
}

void NotificationSystem::OnApplicationFocus(bool hasFocus) {
    if (hasFocus)
        engine::Notifications::Current().CancelAllNotifications();
    else
        ScheduledAndroidNotification();
}

void NotificationSystem::OnApplicationQuit() { ScheduledAndroidNotification(); }

void NotificationSystem::TextSetup() {
    const bool ios = platform == Platform::iOS;
    title = ios ? titleIOS : titleAndroid;
    const std::vector<std::string>& texts = ios ? notificationIOS : notificationAndroid;
    if (texts.empty()) {
        engine::Log::Error("NotificationSystem has no notification texts for this platform");
        notificationText.clear();
        return;
    }
    notificationText = texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
}

void NotificationSystem::SetupAndroidChannel() {
    // The channel is registered under the same id that SendNotification passes later, so the two
    // must stay equal.
    engine::Notifications::Current().RegisterChannel({ChannelId, "Default Channel", "Generic notifications", 4});
}

engine::Clock::TimePoint NotificationSystem::NextFireTime(engine::Clock::TimePoint localNow, int hours, int minutes) {
    using namespace std::chrono;
    auto day = floor<days>(localNow);
    hh_mm_ss now{floor<seconds>(localNow - day)};
    const long long nowMinutes = now.hours().count() * 60 + now.minutes().count();
    // Compares whole minutes, so seconds are ignored. For a 9:00 reminder, 20:15 is minute 1215,
    // past 540, and the day moves to tomorrow; at 9:00:45 both are 540, so the result is today's
    // 9:00:00, slightly in the past.
    if (static_cast<long long>(hours) * 60 + minutes < nowMinutes) day += days{1};
    return day + std::chrono::hours{hours} + std::chrono::minutes{minutes};
}

void NotificationSystem::ScheduledAndroidNotification() {
    auto& service = engine::Notifications::Current();
    // Only one reminder may be pending: a focus loss followed by a quit would otherwise leave
    // two identical daily notifications.
    service.CancelAllNotifications();
    engine::Notification n;
    n.title = title;
    n.text = notificationText;
    n.largeIcon = "icon_0";
    // Worked out afresh on each scheduling from the current local time; the 24 hour interval then
    // repeats it daily until it is cancelled.
    n.fireTime = NextFireTime(engine::Clock::LocalNow(), specificHours, specificMinutes);
    n.repeatInterval = std::chrono::hours{24};
    androidNotificationId = service.SendNotification(n, ChannelId);
}
