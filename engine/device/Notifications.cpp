/*
 * Ties both static functions to the same DeviceSlot type, which names DesktopNotifications as its
 * default, so Install changes what Current returns.
 */
#include "engine/device/Notifications.h"

#include "engine/device/DesktopNotifications.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

using NotificationsSlot = DeviceSlot<Notifications, DesktopNotifications>;

Notifications& Notifications::Current() { return *NotificationsSlot::Get(); }

void Notifications::Install(std::unique_ptr<Notifications> impl) { NotificationsSlot::Set(std::move(impl)); }

}  // namespace engine
