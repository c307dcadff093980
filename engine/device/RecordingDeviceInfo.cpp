/*
 * Decides whether this counts as a development build, and finds the installed recording device.
 */
#include "engine/device/RecordingDeviceInfo.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace engine {

bool RecordingDeviceInfo::isDevelopmentBuild() const {
    // A value set by the test wins, even false; otherwise the runtime's flag counts, and with no
    // runtime the answer is false.
    if (developmentBuild) return *developmentBuild;
    return Runtime::Exists() && Runtime::Current().app.isDebugBuild;
}

RecordingDeviceInfo& RecordingDeviceInfo::Current() {
    auto* r = dynamic_cast<RecordingDeviceInfo*>(&DeviceInfo::Current());
    if (!r) throw std::logic_error("The installed device info is not the recording one");
    return *r;
}

}  // namespace engine
