#pragma once
#include "engine/device/DeviceInfo.h"

namespace engine {

// A device whose answers the test sets. By default: a development build on Android (the game's
// first platform), battery 1.
class RecordingDeviceInfo : public DeviceInfo {
public:
    bool developmentBuild = true;
    DevicePlatform devicePlatform = DevicePlatform::Android;
    float battery = 1;

    bool isDevelopmentBuild() const override { return developmentBuild; }
    DevicePlatform platform() const override { return devicePlatform; }
    float batteryLevel() const override { return battery; }

    static RecordingDeviceInfo& Current();
};

}  // namespace engine
