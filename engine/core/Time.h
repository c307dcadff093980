#pragma once

namespace engine {

// The frame's clock. Inside a fixed step DeltaTime reads the fixed step's length.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float RealtimeSinceStartup();
    static long long FrameCount();
    static bool InFixedStep();
};

}  // namespace engine
