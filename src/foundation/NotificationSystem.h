#pragma once
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "src/foundation/PersistentSingleton.h"

// Reminds the player once a day at a set local time: the reminder is scheduled when the app
// leaves the foreground and cancelled when it comes back, so it only fires while nobody plays.
class NotificationSystem : public PersistentSingleton<NotificationSystem> {
public:
    enum class Platform { Android = 0, iOS = 1 };

    int specificHours = 0;    // 0 to 23, local time
    int specificMinutes = 0;  // 0 to 59
    std::string titleAndroid;
    std::vector<std::string> notificationAndroid;
    std::string titleIOS;
    std::vector<std::string> notificationIOS;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // The next local time at hours:minutes:00; the current minute counts as not passed.
    static engine::Clock::TimePoint NextFireTime(engine::Clock::TimePoint localNow, int hours, int minutes);

private:
    void TextSetup();
    void SetupAndroidChannel();
    void ScheduledAndroidNotification();

    std::string title;
    std::string notificationText;
    int androidNotificationId = 0;
    Platform platform = Platform::Android;
};
