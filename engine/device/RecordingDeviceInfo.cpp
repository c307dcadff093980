#include "engine/device/RecordingDeviceInfo.h"

#include <stdexcept>

namespace engine {

RecordingDeviceInfo& RecordingDeviceInfo::Current() {
    auto* r = dynamic_cast<RecordingDeviceInfo*>(&DeviceInfo::Current());
    if (!r) throw std::logic_error("The installed device info is not the recording one");
    return *r;
}

}  // namespace engine
