/*
 * Converts each unit to seconds and hands the result to one coroutine that awaits the engine's
 * delay.
 */
#include "src/foundation/AsyncExtensions.h"

engine::Async<> AsyncExtensions::DelaySeconds(double seconds) { co_await engine::Delay(seconds); }

engine::Async<> AsyncExtensions::Minutes(float value) { return DelaySeconds(value * 60.0); }
engine::Async<> AsyncExtensions::Minutes(int value) { return DelaySeconds(value * 60.0); }
engine::Async<> AsyncExtensions::Seconds(float value) { return DelaySeconds(value); }
engine::Async<> AsyncExtensions::Seconds(int value) { return DelaySeconds(value); }
engine::Async<> AsyncExtensions::Milliseconds(float value) { return DelaySeconds(value / 1000.0); }
// The divisor is a double, so 250 gives 0.25 s; whole-number division would give 0.
engine::Async<> AsyncExtensions::Milliseconds(int value) { return DelaySeconds(value / 1000.0); }
