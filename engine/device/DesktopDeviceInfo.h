#pragma once
#include <chrono>

#include "engine/device/DeviceInfo.h"

namespace engine {

// The desktop: development builds follow the runtime's debug-build setting; the battery is read
// from the system's power-supply files, at most every few seconds.
class DesktopDeviceInfo : public DeviceInfo {
public:
    bool isDevelopmentBuild() const override;
    DevicePlatform platform() const override { return DevicePlatform::Desktop; }
    float batteryLevel() const override;

private:
    mutable float cachedBattery = -1;
    mutable std::chrono::steady_clock::time_point readAt{};
    mutable bool read = false;
};

}  // namespace engine
