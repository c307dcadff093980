#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
using Type = AnimatorControllerParameterType;

// A frame spanning more plays of a short looping clip than this runs the events of the last ones only.
constexpr long long MaxCyclesPerStep = 64;

const char* KindName(Type t) {
    switch (t) {
        case Type::Float: return "float";
        case Type::Int: return "int";
        case Type::Bool: return "bool";
        case Type::Trigger: return "trigger";
    }
    return "?";
}

bool Accepts(Type have, Type want) {
    // Bool reads and writes work on triggers too.
    return have == want || (want == Type::Bool && have == Type::Trigger);
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

Animator::Animator() {
    paramInfo.reserve(ParameterRoom);
    values.reserve(ParameterRoom);
    // A bare animator has nothing to move in the update: it joins it with a controller.
    SetPhaseResting(PhaseUpdate, true);
}

int Animator::StringToHash(const std::string& name) {
    // CRC-32 (reflected, polynomial 0xEDB88320): stable across runs and platforms.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) {
        crc ^= ch;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

void Animator::SetController(AnimatorController* c) {
    Changed();
    ctrl = c;
    SetPhaseResting(PhaseUpdate, !ctrl);
    bareState.clear();
    paramInfo.clear();
    values.clear();
    cur = {};
    nxt = {};
    ++generation;
    if (!ctrl) return;
    paramInfo.reserve(ctrl->parameters().size());
    values.reserve(ctrl->parameters().size());
    for (const auto& p : ctrl->parameters()) {
        paramInfo.push_back(p);
        values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (ctrl->defaultState() >= 0) Enter(ctrl->defaultState(), 0);
}

// ---- parameters ----

int Animator::Find(const std::string& name) const {
    for (std::size_t i = 0; i < paramInfo.size(); ++i)
        if (paramInfo[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::Find(int id) const {
    for (std::size_t i = 0; i < paramInfo.size(); ++i)
        if (paramInfo[i].nameHash == id) return static_cast<int>(i);
    return -1;
}

bool Animator::CheckType(int index, Type type) const {
    if (Accepts(paramInfo[index].type, type)) return true;
    Log::Warning("Parameter '" + paramInfo[index].name + "' of the animator on '" + gameObject().name() +
                 "' is of kind " + KindName(paramInfo[index].type) + ", not " + KindName(type));
    return false;
}

int Animator::ForWrite(const std::string& name, Type type) {
    int index = Find(name);
    if (index < 0 && !ctrl) {
        AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        p.nameHash = StringToHash(name);
        paramInfo.push_back(p);
        values.push_back({});
        return static_cast<int>(paramInfo.size()) - 1;
    }
    return ForRead(name, type);
}

int Animator::ForRead(const std::string& name, Type type) const {
    int index = Find(name);
    if (index < 0) {
        // A bare animator reads an unset parameter as its default, quietly.
        if (ctrl)
            Log::Warning("Parameter '" + name + "' does not exist on the animator of '" + gameObject().name() + "'");
        return -1;
    }
    return CheckType(index, type) ? index : -1;
}

int Animator::ById(int id, Type type) const {
    int index = Find(id);
    if (index < 0) {
        if (!ctrl) return -1;
        Log::Warning("Parameter hash " + std::to_string(id) + " does not exist on the animator of '" +
                     gameObject().name() + "'");
        return -1;
    }
    return CheckType(index, type) ? index : -1;
}

void Animator::WriteBool(const std::string& name, bool value, Type kind) {
    if (int i = ForWrite(name, kind); i >= 0) {
        values[i].b = value;
        Changed();
    }
}

void Animator::SetTrigger(const std::string& name) { WriteBool(name, true, Type::Trigger); }
void Animator::SetTrigger(int id) {
    if (int i = ById(id, Type::Trigger); i >= 0) {
        values[i].b = true;
        Changed();
    }
}
void Animator::ResetTrigger(const std::string& name) {
    // Resetting what a bare animator never had is nothing to reset.
    if (ctrl || Find(name) >= 0) WriteBool(name, false, Type::Trigger);
}
void Animator::ResetTrigger(int id) {
    if (int i = ById(id, Type::Trigger); i >= 0) {
        values[i].b = false;
        Changed();
    }
}

void Animator::SetBool(const std::string& name, bool value) { WriteBool(name, value, Type::Bool); }
void Animator::SetBool(int id, bool value) {
    if (int i = ById(id, Type::Bool); i >= 0) {
        values[i].b = value;
        Changed();
    }
}
bool Animator::GetBool(const std::string& name) const {
    int i = ForRead(name, Type::Bool);
    return i >= 0 && values[i].b;
}
bool Animator::GetBool(int id) const {
    int i = ById(id, Type::Bool);
    return i >= 0 && values[i].b;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ForWrite(name, Type::Float); i >= 0) {
        values[i].f = value;
        Changed();
    }
}
void Animator::SetFloat(int id, float value) {
    if (int i = ById(id, Type::Float); i >= 0) {
        values[i].f = value;
        Changed();
    }
}
float Animator::GetFloat(const std::string& name) const {
    int i = ForRead(name, Type::Float);
    return i >= 0 ? values[i].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int i = ById(id, Type::Float);
    return i >= 0 ? values[i].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ForWrite(name, Type::Int); i >= 0) {
        values[i].i = value;
        Changed();
    }
}
void Animator::SetInteger(int id, int value) {
    if (int i = ById(id, Type::Int); i >= 0) {
        values[i].i = value;
        Changed();
    }
}
int Animator::GetInteger(const std::string& name) const {
    int i = ForRead(name, Type::Int);
    return i >= 0 ? values[i].i : 0;
}
int Animator::GetInteger(int id) const {
    int i = ById(id, Type::Int);
    return i >= 0 ? values[i].i : 0;
}

// ---- states ----

float Animator::LengthOf(int state) const {
    float length = ctrl->state(state).length;
    if (!(length > 0)) return 1.0f;
    return std::max(length, 1e-4f);  // so a step never turns into an infinite normalized time
}

void Animator::Enter(int state, float normalizedTime) {
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    Changed();
    cur = {state, normalizedTime, true};
    nxt = {};
    fadeElapsed = fadeDuration = 0;
    ++generation;
}

void Animator::StartTransition(int state, float seconds, float normalizedTime) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Enter(state, normalizedTime);
        return;
    }
    Changed();
    nxt = {state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f, true};
    fadeElapsed = 0;
    fadeDuration = seconds;
    ++generation;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!ctrl) {
        bareState = stateName;
        return;
    }
    int index = ctrl->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no state '" + stateName + "' to play");
        return;
    }
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (index == cur.state && !IsInTransition()) return;
        normalizedTime = 0;
    }
    Enter(index, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, float normalizedTimeOffset) {
    if (!ctrl) {
        bareState = stateName;
        return;
    }
    int index = ctrl->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no state '" + stateName + "' to cross-fade to");
        return;
    }
    float seconds = cur.state >= 0 ? normalizedTransitionDuration * LengthOf(cur.state) : 0.0f;
    StartTransition(index, seconds, normalizedTimeOffset);
}

const std::string& Animator::currentStateName() const {
    if (!ctrl) return bareState;
    return cur.state >= 0 ? ctrl->state(cur.state).name : Empty();
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    if (!ctrl) return {&p == &cur ? bareState : std::string(), 0, 0, false};
    if (p.state < 0) return {};
    const AnimatorState& s = ctrl->state(p.state);
    return {s.name, p.time, LengthOf(p.state), s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return Info(cur); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(nxt); }

// ---- the step ----

void Animator::Update() {
    if (!ctrl) return;  // a bare animator has no clock or transitions to move
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (idle) {
        // What Advance would do when nothing is due: the clock moves, no transition is tried.
        float step = dt * speed;
        if (!(step >= 0)) step = 0;
        cur.fresh = false;
        cur.time += step / LengthOf(cur.state);
        return;
    }
    Advance(dt);
}

bool Animator::NothingDue() const {
    if (!ctrl || cur.state < 0 || IsInTransition()) return false;
    const AnimatorState& s = ctrl->state(cur.state);
    if (!s.events.empty()) return false;
    auto waits = [this](const AnimatorStateTransition& t) {
        if (!t.hasExitTime && t.conditions.empty()) return true;  // never taken
        return !t.conditions.empty() && !ConditionsHold(t);
    };
    for (const auto& t : ctrl->anyStateTransitions())
        if (!waits(t)) return false;
    for (const auto& t : s.transitions)
        if (!waits(t)) return false;
    return true;
}

bool Animator::Fire(const std::string& functionName) {
    const unsigned before = generation;
    bool received = false;
    for (Component* c : gameObject().GetComponents<Component>()) {
        if (!c->HasMethod(functionName)) continue;
        received = true;
        // An earlier receiver may have destroyed this one.
        if (c->Engine().destroyed || c->Engine().pendingDestroy) continue;
        Runtime::Guard(c, "animation event", [&] { c->CallMethod(functionName); });
        if (Engine().destroyed || Engine().pendingDestroy) return false;
    }
    if (!received)
        Log::Error("Animation event '" + functionName + "' of the animator on '" + gameObject().name() +
                   "' has no receiver");
    return generation == before && isActiveAndEnabled();
}

bool Animator::Step(Playing& p, float seconds, float& before) {
    const AnimatorState& s = ctrl->state(p.state);
    before = p.time;
    const bool inclusive = p.fresh;
    p.fresh = false;
    p.time += seconds / LengthOf(p.state);
    const float now = p.time;
    if (s.events.empty()) return true;

    // Events due in (before, now] (or [before, now] for a state just entered), in time order.
    long long first = s.loop ? Mathf::FloorToInt(before) : 0;
    long long last = s.loop ? Mathf::FloorToInt(now) : 0;
    first = std::max(first, last - MaxCyclesPerStep);
    auto isDue = [&](float t) { return (inclusive ? t >= before : t > before) && t <= now; };
    std::vector<std::pair<float, std::string>> due;
    for (long long k = first; k <= last; ++k)
        for (const auto& e : s.events)
            if (float t = static_cast<float>(k) + e.normalizedTime; isDue(t)) due.emplace_back(t, e.functionName);
    if (due.empty()) return true;
    // Names are copied above: an event may swap the controller out from under us.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& d : due)
        if (!Fire(d.second)) return false;
    return true;
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        int i = Find(c.parameter);
        if (i < 0) return false;
        const Value& v = values[i];
        const Type type = paramInfo[i].type;
        const float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = (type == Type::Bool || type == Type::Trigger) && v.b; break;
            case AnimatorConditionMode::IfNot: ok = (type == Type::Bool || type == Type::Trigger) && !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorStateTransition& t, float before, float now, bool loop) const {
    if (!t.hasExitTime) return true;
    // Past the end of a clip, or an exit time beyond the first play, the exit stays open.
    if (!loop || t.exitTime >= 1.0f) return now >= t.exitTime;
    // A looping clip opens the exit once per play, as it passes the exit time.
    float k = std::floor(now - t.exitTime);
    float crossing = k + t.exitTime;
    return crossing > before && crossing <= now;
}

bool Animator::TryTransitions(float before) {
    const AnimatorState& s = ctrl->state(cur.state);
    auto attempt = [&](const AnimatorStateTransition& t, bool anyState) {
        if (!t.hasExitTime && t.conditions.empty()) return false;  // nothing would ever end it
        if (!ExitReached(t, before, cur.time, s.loop) || !ConditionsHold(t)) return false;
        int dest = ctrl->FindState(t.destination);
        if (dest < 0) {
            Log::Error("Animator controller '" + ctrl->name() + "' has a transition to a missing state '" +
                       t.destination + "'");
            return false;
        }
        if (anyState && dest == cur.state && !t.canTransitionToSelf) return false;
        for (const auto& c : t.conditions)
            if (int i = Find(c.parameter); i >= 0 && paramInfo[i].type == Type::Trigger) values[i].b = false;
        StartTransition(dest, t.duration, 0);
        return true;
    };
    for (const auto& t : ctrl->anyStateTransitions())
        if (attempt(t, true)) return true;
    for (const auto& t : s.transitions)
        if (attempt(t, false)) return true;
    return false;
}

void Animator::Advance(float seconds) {
    if (!ctrl) return;
    if (cur.state < 0) {
        if (ctrl->defaultState() < 0) return;
        Enter(ctrl->defaultState(), 0);
    }
    float dt = seconds * speed;
    if (!(dt >= 0)) dt = 0;  // no playing backwards; NaN stands still

    float before = 0;
    if (!Step(cur, dt, before)) return;
    if (IsInTransition()) {
        float ignored = 0;
        if (!Step(nxt, dt, ignored)) return;
        fadeElapsed += dt;
        if (fadeElapsed >= fadeDuration) {
            cur = nxt;
            nxt = {};
            fadeElapsed = fadeDuration = 0;
            ++generation;
        }
        return;
    }
    if (!TryTransitions(before)) idle = NothingDue();
}

}  // namespace engine
