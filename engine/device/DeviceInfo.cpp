/*
 * Reaches the process-wide device information through a DeviceSlot, which builds DesktopDeviceInfo
 * on first use when none is installed.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/device/DesktopDeviceInfo.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

using DeviceInfoSlot = DeviceSlot<DeviceInfo, DesktopDeviceInfo>;

DeviceInfo& DeviceInfo::Current() { return *DeviceInfoSlot::Get(); }

void DeviceInfo::Install(std::unique_ptr<DeviceInfo> impl) { DeviceInfoSlot::Set(std::move(impl)); }

}  // namespace engine
