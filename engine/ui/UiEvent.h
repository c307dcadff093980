#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace engine {

// A UI callback list with two kinds of listeners: persistent ones wired by scene data, and
// run-time ones added by code. RemoveAllListeners drops only the run-time ones, so a component
// that cleans up its own listeners never unhooks what the scene wired. Persistent listeners run
// first, then run-time ones, each in the order added. One failing listener is logged and the
// others still run.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    Subscription AddListener(Handler fn) { return runtime.Subscribe(Guarded(std::move(fn))); }
    // Dropped when `owner` is destroyed.
    Subscription AddListener(const Object* owner, Handler fn) {
        return runtime.Subscribe(owner, Guarded(std::move(fn)));
    }
    // A method of the owner, called while the owner lives: AddListener(this, &WinScreen::Reload).
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> Subscription AddListener(C* owner, M method) {
        return AddListener(owner, Handler([owner, method](Args... args) { std::invoke(method, owner, args...); }));
    }
    void RemoveListener(const Subscription& s) { runtime.Unsubscribe(s); }
    void RemoveAllListeners() { runtime.Clear(); }

    // Scene wiring: a handler that lives as long as `owner`.
    void AddPersistentListener(const Object* owner, Handler fn) { persistent.Subscribe(owner, Guarded(std::move(fn))); }
    // Scene wiring by method name: calls a method the target bound with BindMethod.
    void AddPersistentListener(Component* target, const std::string& methodName) {
        Ref<Component> ref(target);
        persistent.Subscribe(target, Guarded([ref, methodName](Args...) {
                                 if (Component* c = ref.Get()) c->CallMethod(methodName);
                             }));
    }

    std::size_t GetPersistentEventCount() const { return persistent.Count(); }
    std::size_t RuntimeListenerCount() const { return runtime.Count(); }

    void Invoke(Args... args) const {
        persistent.Raise(args...);
        runtime.Raise(args...);
    }

private:
    static Handler Guarded(Handler fn) {
        return [fn = std::move(fn)](Args... args) {
            Runtime::Guard(nullptr, "a UI event listener", [&] { fn(args...); });
        };
    }
    Event<Args...> persistent;
    Event<Args...> runtime;
};

}  // namespace engine
