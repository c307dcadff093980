/*
 * Turns on the wanted parts at start, then refreshes them in each update from the device's battery
 * level and the local clock. A part whose flag is off is not updated, and its parent object keeps
 * the state it already had.
 */
#include "src/cheats/StatusBarDisplay.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/device/DeviceInfo.h"

void StatusBarDisplay::Start() {
    if (showBattery && batteryParent) batteryParent->SetActive(true);
    if (showTime && timeParent) timeParent->SetActive(true);
}

void StatusBarDisplay::Update() {
    if (showBattery) UpdateBattery();
    if (showTime) UpdateTime();
}

void StatusBarDisplay::UpdateBattery() {
    // A device that cannot tell reports a negative level, which the fill shows as empty.
    if (batteryFillImage) batteryFillImage->SetFillAmount(engine::DeviceInfo::Current().batteryLevel());
}

void StatusBarDisplay::UpdateTime() {
    if (!timeText) return;
    using namespace std::chrono;
    const auto local = engine::Clock::LocalNow();
    // Taking away the start of the day leaves the time since midnight: 14:05:30 gives 14 hours and
    // 5 minutes, shown as 14:05.
    const hh_mm_ss clock{floor<seconds>(local - floor<days>(local))};
    timeText->text = engine::Format("{0:00}:{1:00}", static_cast<int>(clock.hours().count()),
                                    static_cast<int>(clock.minutes().count()));
}
