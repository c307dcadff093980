/*
 * Answers device queries from the runtime's debug flag and the power-supply entries under /sys.
 * ReadBattery scans those entries, and batteryLevel keeps its answer for ten seconds, including -1
 * for no battery.
 */
#include "engine/device/DesktopDeviceInfo.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

float ReadBattery() {
    std::error_code ec;
    std::filesystem::directory_iterator it("/sys/class/power_supply", ec);
    if (ec) return -1;
    for (const auto& entry : it) {
        std::ifstream type(entry.path() / "type");
        std::string kind;
        if (!(type >> kind) || kind != "Battery") continue;
        std::ifstream capacity(entry.path() / "capacity");
        int percent = -1;
        // A capacity of 57 returns 0.57; an unreadable or out-of-range one moves the search on to
        // the next entry.
        if (capacity >> percent && percent >= 0 && percent <= 100) return static_cast<float>(percent) / 100.0f;
    }
    return -1;
}

}  // namespace

bool DesktopDeviceInfo::isDevelopmentBuild() const {
    return Runtime::Exists() ? Runtime::Current().app.isDebugBuild : false;
}

float DesktopDeviceInfo::batteryLevel() const {
    auto now = std::chrono::steady_clock::now();
    if (!read || now - readAt > std::chrono::seconds(10)) {
        cachedBattery = ReadBattery();
        readAt = now;
        read = true;
    }
    return cachedBattery;
}

}  // namespace engine
