#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Behaviour attached to a GameObject. The engine calls the lifecycle methods below; a class may
// declare `static constexpr int ExecutionOrder` to run earlier (negative) or later (positive).
class Component : public Object {
public:
    static constexpr int ExecutionOrder = 0;

    Component();
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;  // inline below: the per-frame code reads it all the time
    const std::string& name() const;
    // The run-time class name, for logs.
    std::string TypeName() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // A component with nothing to do in a phase (PhaseBits) may stand out of it until it has work
    // again. It keeps its place in the order, so coming back is as if it had never left; one that
    // comes back during a pass is called in it when it stands later in the order.
    void SetPhaseResting(unsigned char phases, bool resting);

    // Lifecycle; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Routines run on this component and end when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& methodName);
    RoutineHandle StartCoroutine(const std::string& methodName, std::any value);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by method name; they count scaled time and fire while the object is inactive.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Named methods, for calls by name from delayed calls, animation events and scene wiring.
    void BindMethod(const std::string& methodName, std::function<void()> fn);
    template <class C>
    void BindMethod(const std::string& methodName, void (C::*fn)()) {
        C* self = static_cast<C*>(this);
        BindMethod(methodName, [self, fn] { (self->*fn)(); });
    }
    void BindRoutine(const std::string& methodName, std::function<Routine(std::any)> fn);
    bool HasMethod(const std::string& methodName) const;
    // Calls a bound method; false and an error log when there is none.
    bool CallMethod(const std::string& methodName);

    template <class T>
    T* GetComponent() const;

    // Engine bookkeeping, read by the runtime.
    struct EngineState {
        int executionOrder = 0;
        unsigned long long seq = 0;
        bool awoken = false;
        bool started = false;
        bool enabledCalled = false;     // OnEnable ran and OnDisable has not
        bool pendingDestroy = false;    // asked for itself, or its object is in a subtree being destroyed
        bool destroyRequested = false;  // Destroy was called on the component itself
        bool destroyed = false;
        bool queuedStart = false;   // in the runtime's to-start list
        bool collider = false;      // a physics collider (found without a cast)
        unsigned char phases = 15;  // PhaseBits of the methods the class overrides
        unsigned char resting = 0;  // PhaseBits it stands out of for now
        std::size_t slot = 0;       // its entry in the runtime's creation order
    };
    EngineState& Engine() { return engineState; }
    const EngineState& Engine() const { return engineState; }
    RoutineList& Routines() { return routines; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner = nullptr;
    bool enabledFlag = true;
    EngineState engineState;
    RoutineList routines;
    // Shared, so a call holds its method without copying the callable while the call may rebind it.
    // Bound as a component wakes, so a spawn binds many: their records come from the block pool.
    using Method = std::shared_ptr<const std::function<void()>>;
    using RoutineMethod = std::function<Routine(std::any)>;
    std::map<std::string, Method, std::less<>, PoolAllocator<std::pair<const std::string, Method>>> methods;
    std::map<std::string, RoutineMethod, std::less<>, PoolAllocator<std::pair<const std::string, RoutineMethod>>>
        routineMethods;
};

}  // namespace engine

#include "engine/core/GameObject.h"

inline engine::Transform& engine::Component::transform() const { return owner->transform(); }

template <class T>
T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
