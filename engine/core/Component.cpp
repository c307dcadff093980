/*
 * Carries out a component's enabling, coroutines and delayed calls, mostly by passing itself to
 * the current Runtime and its schedulers. Calls by name use two maps filled by BindMethod and
 * BindRoutine: CallMethod looks among the plain methods first, then among the routines, which it
 * starts. A name has to be bound before it is called; CallMethod and StartCoroutine log an unknown
 * one rather than throw.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routine/InvokeScheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

// The owner is still null while constructors run, so a derived constructor must not ask for the
// name.
const std::string& Component::name() const { return owner->name(); }

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // When demangling fails the raw type name is used; the buffer is then null, which free
    // accepts.
    std::string out = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return out;
}

void Component::SetEnabled(bool value) {
    if (value == enabledFlag || engineState.destroyed) return;
    // Set before the runtime is told, so code reached from EnabledChanged already reads the new
    // value.
    enabledFlag = value;
    Runtime::Current().EnabledChanged(*this, value);
}

bool Component::isActiveAndEnabled() const {
    // The owner is looked up last, so a destroyed component answers false without touching it.
    return enabledFlag && !engineState.destroyed && owner->activeInHierarchy();
}

void Component::SetPhaseResting(unsigned char phases, bool resting) {
    const unsigned char before = engineState.resting;
    // Only the given bits change: with 5 resting, phases 3 gives 7 when resting and 4 when coming
    // back.
    engineState.resting = resting ? before | phases : before & ~phases;
    // Out of the phases while not enabled: joining reads the bits then.
    if (engineState.resting != before && engineState.enabledCalled && !engineState.destroyed)
        Runtime::Current().RestingChanged(this, before);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().routines().Start(this, std::move(routine));
}

RoutineHandle Component::StartCoroutine(const std::string& methodName) { return StartCoroutine(methodName, {}); }

RoutineHandle Component::StartCoroutine(const std::string& methodName, std::any value) {
    auto it = routineMethods.find(methodName);
    if (it == routineMethods.end()) {
        Log::Error("Coroutine '" + methodName + "' couldn't be started: no such routine on " + TypeName() + " of '" +
                   name() + "'");
        return {};
    }
    Routine r;
    try {
        r = it->second(std::move(value));
    } catch (const std::exception& e) {
        Log::Error("Exception starting coroutine '" + methodName + "' on '" + name() + "': " + e.what());
        return {};
    }
    // Outside the try: only making the routine is guarded, and an exception from starting it
    // reaches the caller.
    return StartCoroutine(std::move(r));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle that is empty or belongs to another component's routine is ignored.
    if (handle.State() && handle.State()->host == this) Runtime::Current().routines().Stop(handle.State());
}

void Component::StopAllCoroutines() { Runtime::Current().routines().StopAll(this); }

void Component::Invoke(std::string_view methodName, float delay) {
    Runtime::Current().invokes().Add(this, methodName, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    if (repeatRate <= 0.0f) {
        Log::Error("InvokeRepeating of '" + std::string(methodName) +
                   "' needs a repeat rate above 0; called once instead");
        // The same value Invoke passes for a single call.
        repeatRate = -1.0f;
    }
    Runtime::Current().invokes().Add(this, methodName, delay, repeatRate);
}

void Component::CancelInvoke() { Runtime::Current().invokes().Cancel(this, nullptr); }
void Component::CancelInvoke(std::string_view methodName) { Runtime::Current().invokes().Cancel(this, &methodName); }
bool Component::IsInvoking() const { return Runtime::Current().invokes().IsInvoking(this, nullptr); }
bool Component::IsInvoking(std::string_view methodName) const {
    return Runtime::Current().invokes().IsInvoking(this, &methodName);
}

void Component::BindMethod(const std::string& methodName, std::function<void()> fn) {
    methods[methodName] =
        std::allocate_shared<const std::function<void()>>(PoolAllocator<std::function<void()>>(), std::move(fn));
}

void Component::BindRoutine(const std::string& methodName, std::function<Routine(std::any)> fn) {
    routineMethods[methodName] = std::move(fn);
}

bool Component::HasMethod(const std::string& methodName) const {
    return methods.count(methodName) > 0 || routineMethods.count(methodName) > 0;
}

// A plain method hides a routine bound to the same name. For a routine, true means only that the
// name was found: a failure while making it is logged and its empty handle dropped.
bool Component::CallMethod(const std::string& methodName) {
    auto it = methods.find(methodName);
    if (it == methods.end()) {
        auto r = routineMethods.find(methodName);
        if (r != routineMethods.end()) {
            StartCoroutine(methodName);
            return true;
        }
        Log::Error("Method '" + methodName + "' has no receiver on " + TypeName() + " of '" + name() + "'");
        return false;
    }
    auto fn = it->second;  // the call may rebind names
    (*fn)();
    return true;
}

}  // namespace engine
