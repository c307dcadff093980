/*
 * Swaps all device services together, either to recording versions or back to empty slots. Each
 * call replaces whatever was installed before.
 */
#include "engine/device/Devices.h"

#include <memory>

#include "engine/device/RecordingAnalytics.h"
#include "engine/device/RecordingApplication.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/RecordingHttp.h"
#include "engine/device/RecordingNotifications.h"

namespace engine {

void Devices::InstallRecording() {
    Notifications::Install(std::make_unique<RecordingNotifications>());
    Haptics::Install(std::make_unique<RecordingHaptics>());
    Analytics::Install(std::make_unique<RecordingAnalytics>());
    Http::Install(std::make_unique<RecordingHttp>());
    DeviceInfo::Install(std::make_unique<RecordingDeviceInfo>());
    Application::Install(std::make_unique<RecordingApplication>());
}

// A null implementation empties a DeviceSlot, and the next Current() builds the desktop default.
// References obtained earlier from Current() must not be used afterwards, since the old object may
// be gone.
void Devices::Reset() {
    Notifications::Install(nullptr);
    Haptics::Install(nullptr);
    Analytics::Install(nullptr);
    Http::Install(nullptr);
    DeviceInfo::Install(nullptr);
    Application::Install(nullptr);
}

}  // namespace engine
