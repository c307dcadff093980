/*
 * Gives tests the installed application as the recording type, and throws std::logic_error when
 * another kind is installed.
 */
#include "engine/device/RecordingApplication.h"

#include <stdexcept>

namespace engine {

RecordingApplication& RecordingApplication::Current() {
    auto* r = dynamic_cast<RecordingApplication*>(&Application::Current());
    if (!r) throw std::logic_error("The installed application is not the recording one");
    return *r;
}

}  // namespace engine
