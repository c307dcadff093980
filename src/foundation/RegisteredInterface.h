#pragma once
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Base of an interface that a lower module owns and a component of a higher module implements,
// so the lower module reaches the higher one without including it. The implementing component
// registers itself once it is its scene's (or the app's) singleton; `Current()` is absent again
// once that component is destroyed. Use: class PlayfieldFrog : public RegisteredInterface<PlayfieldFrog>.
template <class I>
class RegisteredInterface {
public:
    // The registered implementation, or nullptr when none is registered or it was destroyed.
    static I* Current() { return owner ? implementation : nullptr; }

    // Called by the implementing component, typically right after its singleton base's Awake.
    template <class C>
    static void RegisterCurrent(C& component) {
        static_assert(std::is_base_of_v<engine::Component, C> && std::is_base_of_v<I, C>,
                      "the implementation registers itself, a component that implements the interface");
        owner = static_cast<engine::Component*>(&component);
        implementation = &component;
    }

protected:
    RegisteredInterface() = default;
    ~RegisteredInterface() = default;

private:
    inline static engine::Ref<engine::Component> owner;
    inline static I* implementation = nullptr;
};
