/*
 * Reads and adjusts the clock of the current Runtime. In a fixed step, the delta and time readings
 * switch to the fixed clock, so the same code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& T() { return Runtime::Current().time; }
}  // namespace

float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0.0001f)) {
        Log::Error("Fixed delta time must be above 0.0001 seconds");
        return;
    }
    T().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
    // Both 0 and 100 are accepted; NaN is not.
    if (!(scale >= 0.0f) || scale > 100.0f) {
        Log::Error("Time scale must be between 0 and 100");
        return;
    }
    T().timeScale = scale;
}
// Float precision fades: past 262144 seconds, neighbouring values are 1/32 second apart.
// timeAsDouble avoids the narrowing.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().realtime); }
long long Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

}  // namespace engine
