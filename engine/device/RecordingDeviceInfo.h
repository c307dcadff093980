#pragma once
#include <optional>

#include "engine/device/DeviceInfo.h"

namespace engine {

// A device whose answers the test sets. By default it runs on Android (the game's first
// platform) with a full battery, and it is a development build exactly when the runtime's
// debug-build flag says so, so a test flips one flag for both.
class RecordingDeviceInfo : public DeviceInfo {
public:
    std::optional<bool> developmentBuild;
    DevicePlatform devicePlatform = DevicePlatform::Android;
    float battery = 1;

    bool isDevelopmentBuild() const override;
    DevicePlatform platform() const override { return devicePlatform; }
    float batteryLevel() const override { return battery; }

    static RecordingDeviceInfo& Current();
};

}  // namespace engine
