#pragma once
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// Base of managers that live and die with their scene: a second live instance removes its own
// component at the end of the frame and raises an error out of its wake step.
// T is the deriving class (or an intermediate base of it, as for an abstract level manager).
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered instance; a destroyed one compares as absent and throws on use.
    inline static engine::Ref<T> Instance;

protected:
    // Overrides call this first; when it throws, their own work does not run.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (Instance && Instance.Raw() != self) {
            engine::Destroy(this);
            throw std::logic_error("An instance of this singleton already exists.");
        }
        Instance = self;
    }
};
