/*
 * Reaches the process-wide analytics service through a DeviceSlot, which builds DesktopAnalytics
 * on first use when none is installed.
 */
#include "engine/device/Analytics.h"

#include "engine/device/DesktopAnalytics.h"
#include "engine/device/DeviceSlot.h"

namespace engine {

using AnalyticsSlot = DeviceSlot<Analytics, DesktopAnalytics>;

Analytics& Analytics::Current() { return *AnalyticsSlot::Get(); }

void Analytics::Install(std::unique_ptr<Analytics> impl) { AnalyticsSlot::Set(std::move(impl)); }

}  // namespace engine
