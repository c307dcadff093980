#pragma once

namespace frontend {

// The window's frame timing: each frame gets the real seconds since the previous one, and the
// wait before the next keeps the runtime's target frame rate on average. Times are seconds of a
// steady clock, passed in so the arithmetic runs without one.
class FramePacer {
public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr int MaxFrameRate = 1000;

    // Seconds per frame. A target of 0 or below (the platform's default) paces at 60 frames per
    // second; targets above MaxFrameRate are held there.
    static double Interval(int targetFrameRate);

    // A frame starts at `now`: its delta time, the real seconds since the previous frame started
    // (never negative; the nominal interval for the first frame).
    double BeginFrame(double now, int targetFrameRate);

    // The frame's work is done at `now`: seconds to wait before the next frame is due (0 when
    // late). Falling more than one interval behind drops the lost time rather than rushing a
    // burst of frames to catch up.
    // With vertical sync on (`vSyncCount` above 0) the display paces the frames: no wait.
    double WaitAfter(double now, int targetFrameRate, int vSyncCount = 0);

private:
    bool started = false;
    double lastStart = 0;
    double nextDue = 0;
};

}  // namespace frontend
