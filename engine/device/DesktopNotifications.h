#pragma once
#include "engine/device/RecordingNotifications.h"

namespace engine {

// The desktop has no notification service: notifications are kept in memory and never shown.
class DesktopNotifications : public RecordingNotifications {};

}  // namespace engine
