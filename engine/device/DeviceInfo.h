#pragma once
#include <memory>

namespace engine {

enum class DevicePlatform { Desktop, Android, IPhone };

// What the game asks about the device and the build.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual bool isDevelopmentBuild() const = 0;
    virtual DevicePlatform platform() const = 0;
    // 0 to 1; -1 when the device cannot tell (no battery).
    virtual float batteryLevel() const = 0;

    bool IsIPhone() const { return platform() == DevicePlatform::IPhone; }

    static DeviceInfo& Current();
    static void Install(std::unique_ptr<DeviceInfo> impl);
};

}  // namespace engine
