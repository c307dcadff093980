/*
 * Stores channels by id and appends each accepted notification to a pending list; nothing here
 * fires one. A channel has to be registered before a send to it, and registering the same id again
 * replaces the entry.
 */
#include "engine/device/RecordingNotifications.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }

int RecordingNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    if (!channels.count(channelId)) {
        Log::Error("Notification not sent: channel \"" + channelId + "\" is not registered");
        return -1;
    }
    Notification n = notification;
    // A negative interval is stored as zero, which means firing once.
    if (n.repeatInterval.count() < 0) n.repeatInterval = std::chrono::seconds(0);
    int id = nextId++;
    pending.push_back({id, channelId, std::move(n)});
    ++sent;
    return id;
}

void RecordingNotifications::CancelAllNotifications() {
    // Ids and the sent count carry on: after ids 1 and 2 are cancelled, the next send returns 3.
    pending.clear();
    ++cancels;
}

RecordingNotifications& RecordingNotifications::Current() {
    auto* r = dynamic_cast<RecordingNotifications*>(&Notifications::Current());
    if (!r) throw std::logic_error("The installed notifications are not the recording ones");
    return *r;
}

}  // namespace engine
