/*
 * Advances the runtime's shared TimeState first, so every later stage sees this frame's times,
 * then runs the stages in order.
 */
#include "engine/core/Loop.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/routine/Async.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/Routine.h"

namespace engine {

void Loop::Frame(float dt) {
    Runtime& rt = Runtime::Current();
    TimeState& t = rt.time;
    // Written as a negation so that NaN becomes 0 too.
    if (!(dt >= 0.0f)) dt = 0.0f;
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    // The cap also limits how many fixed steps one slow frame can cause.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    rt.ForEachService(&EngineService::OnFrameInput);
    rt.RunStarts();

    if (t.timeScale > 0.0f) {
        t.fixedAccumulator += t.deltaTime;
        const double step = t.fixedDeltaTime;
        // With 0.05 stored and a step of 0.02, two steps run and 0.01 carries over. The tolerance
        // absorbs rounding error.
        while (t.fixedAccumulator + 1e-7 >= step) {
            t.fixedAccumulator -= step;
            t.fixedStepCount += 1;
            t.fixedTime += step;
            t.inFixedStep = true;
            rt.RunFixedUpdates();
            rt.routines().RunFixedStep();
            rt.ForEachService(&EngineService::OnPhysicsStep);
            t.inFixedStep = false;
        }
        if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
    }

    rt.async().RunFrameUpdateStep();
    rt.RunUpdates();
    rt.routines().RunFrame();
    rt.invokes().RunDue();
    rt.ForEachService(&EngineService::OnTweens);
    rt.RunLateUpdates();
    rt.RunEndOfFrame();
}

}  // namespace engine
