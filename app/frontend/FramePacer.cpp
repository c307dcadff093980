/*
 * Measures deltas from lastStart, while nextDue advances by whole intervals, so a slightly late
 * frame is followed by a shorter wait.
 */
#include "app/frontend/FramePacer.h"

#include <algorithm>

namespace frontend {

double FramePacer::Interval(int targetFrameRate) {
    int rate = targetFrameRate > 0 ? std::min(targetFrameRate, MaxFrameRate) : DefaultFrameRate;
    return 1.0 / rate;
}

double FramePacer::BeginFrame(double now, int targetFrameRate) {
    if (!started) {
        started = true;
        lastStart = nextDue = now;
        return Interval(targetFrameRate);
    }
    double dt = std::max(0.0, now - lastStart);
    lastStart = std::max(lastStart, now);
    return dt;
}

double FramePacer::WaitAfter(double now, int targetFrameRate, int vSyncCount) {
    if (vSyncCount > 0) {
        // Pacing restarts from here when vertical sync is switched off again.
        nextDue = now;
        return 0;
    }
    const double interval = Interval(targetFrameRate);
    nextDue += interval;
    // At 10 frames per second with 1.1 due, finishing at 1.15 keeps 1.1 and waits 0; finishing at
    // 1.25 moves the due time to 1.25.
    if (now - nextDue > interval) nextDue = now;
    return std::max(0.0, nextDue - now);
}

}  // namespace frontend
