#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"

// A shared host that runs routines for static code. It belongs to the scene that is active when it
// is made, so a single scene load ends it and its routines; the next use makes a new one.
class StaticCoroutine : public engine::Component {
public:
    inline static engine::Ref<StaticCoroutine> m_instance;

    // Each returns an empty handle when no host could be made.
    static engine::RoutineHandle Start(engine::Routine routine);
    static engine::RoutineHandle Start(const std::string& methodName);
    static engine::RoutineHandle Start(const std::string& methodName, std::any value);
    static void Stop(const engine::RoutineHandle& routine);
    // Calls `method` after `delay` seconds of scaled time.
    static void Delay(float delay, std::function<void()> method);
    static engine::Routine DelayCoroutine(float delay, std::function<void()> methodToCall);
    // The live host, found or created; nullptr (after an error log) when none could be made.
    static StaticCoroutine* Build();

    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static void StopInstanceRoutines();
};
