#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/device/Notifications.h"

namespace engine {

// Keeps channels and scheduled notifications in memory. The desktop has no notification
// service, so it uses this too; tests read what was scheduled.
class RecordingNotifications : public Notifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        Notification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;

    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
    // Scheduled and not cancelled, in send order.
    const std::vector<Scheduled>& Pending() const { return pending; }
    int SentCount() const { return sent; }
    int CancelAllCount() const { return cancels; }

    // The installed implementation, when it is a recording one (tests); throws otherwise.
    static RecordingNotifications& Current();

private:
    std::map<std::string, NotificationChannel> channels;
    std::vector<Scheduled> pending;
    int nextId = 1;
    int sent = 0;
    int cancels = 0;
};

}  // namespace engine
