#include "src/foundation/StaticCoroutine.h"

#include "engine/core/Log.h"

StaticCoroutine* StaticCoroutine::Build() {
    if (m_instance) return m_instance.Get();
    if (engine::Runtime::Exists()) {
        if (StaticCoroutine* found = engine::FindObjectOfType<StaticCoroutine>()) {
            m_instance = found;
        } else {
            engine::GameObject* go = engine::GameObject::Create("StaticCoroutine");
            m_instance = go->AddComponent<StaticCoroutine>();
        }
    }
    if (!m_instance) {
        engine::Log::Error("Build did not generate a replacement instance. Method Failed!");
        return nullptr;
    }
    return m_instance.Get();
}

engine::RoutineHandle StaticCoroutine::Start(engine::Routine routine) {
    StaticCoroutine* host = Build();
    return host ? host->StartCoroutine(std::move(routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle StaticCoroutine::Start(const std::string& methodName) {
    StaticCoroutine* host = Build();
    return host ? host->StartCoroutine(methodName) : engine::RoutineHandle{};
}

engine::RoutineHandle StaticCoroutine::Start(const std::string& methodName, std::any value) {
    StaticCoroutine* host = Build();
    return host ? host->StartCoroutine(methodName, std::move(value)) : engine::RoutineHandle{};
}

void StaticCoroutine::Stop(const engine::RoutineHandle& routine) {
    if (StaticCoroutine* host = Build()) host->StopCoroutine(routine);
}

void StaticCoroutine::Delay(float delay, std::function<void()> method) {
    Start(DelayCoroutine(delay, std::move(method)));
}

engine::Routine StaticCoroutine::DelayCoroutine(float delay, std::function<void()> methodToCall) {
    co_yield engine::Seconds(delay);
    if (methodToCall) methodToCall();
}

// The engine already ends a destroyed host's routines; this also covers a second host going away.
void StaticCoroutine::StopInstanceRoutines() {
    if (StaticCoroutine* host = m_instance.Get()) host->StopAllCoroutines();
}

void StaticCoroutine::OnDestroy() { StopInstanceRoutines(); }

void StaticCoroutine::OnApplicationQuit() { StopInstanceRoutines(); }
