/*
 * Offers delays in three units for three number types, all of which end in one private coroutine
 * that counts seconds.
 */
#pragma once
#include "engine/routine/Async.h"

// Awaitable delays of scaled game time, resumed at the frame-update step.
class AsyncExtensions {
public:
    static engine::Async<> Minutes(float value);
    static engine::Async<> Minutes(int value);
    // Without a double overload, a call such as Minutes(0.5) would be ambiguous between float and
    // int. The value is narrowed to float precision on the way.
    static engine::Async<> Minutes(double value) { return Minutes(static_cast<float>(value)); }
    static engine::Async<> Seconds(float value);
    static engine::Async<> Seconds(int value);
    static engine::Async<> Seconds(double value) { return Seconds(static_cast<float>(value)); }
    static engine::Async<> Milliseconds(float value);
    static engine::Async<> Milliseconds(int value);
    static engine::Async<> Milliseconds(double value) { return Milliseconds(static_cast<float>(value)); }

private:
    static engine::Async<> DelaySeconds(double seconds);
};
