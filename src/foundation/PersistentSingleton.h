#pragma once
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

// Base of app-wide managers: the first instance registers, moves to the scene root and survives
// scene loads; a later one destroys its whole object at once and sets `wasDestroyed`.
// T is the deriving class (or an intermediate base of it).
template <class T>
class PersistentSingleton : public engine::Component {
public:
    // The registered instance; a destroyed one compares as absent and throws on use.
    inline static engine::Ref<T> Instance;

protected:
    // Overrides call this first, then return when `wasDestroyed` is set.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!Instance || Instance.Raw() == self) {
            Instance = self;
            if (transform().parent()) {
                engine::Log::Warning("Object was a child of something. Removed parenting hierarchy.");
                transform().SetParent(nullptr, true);
            }
            engine::DontDestroyOnLoad(&gameObject());
            return;
        }
        // The memory stays until the end of the frame, so the override may still test the flag.
        engine::DestroyImmediate(&gameObject());
        wasDestroyed = true;
    }

    bool wasDestroyed = false;
};
