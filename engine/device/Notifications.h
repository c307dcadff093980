#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // empty: the service's default
    std::string largeIcon;
    // Local wall time, in the form of Clock::LocalNow.
    Clock::TimePoint fireTime;
    // Zero: fires once.
    std::chrono::seconds repeatInterval{0};
};

// Local notifications of the device: channels, scheduled (optionally repeating) notifications,
// and cancelling all of the app's notifications, scheduled and shown.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the scheduled notification; -1 and an error log when the channel is unknown.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAllNotifications() = 0;

    static Notifications& Current();
    // Replaces the implementation; nullptr goes back to the desktop one.
    static void Install(std::unique_ptr<Notifications> impl);
};

}  // namespace engine
