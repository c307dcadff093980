#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

// Whether FindObjectsOfType would give `c`, `prototypes` being the runtime's prototype scene:
// neither destroyed nor pending, no prototype, and active unless `includeInactive`. A registry's
// reader skips members with it.
inline bool Findable(const Component& c, const SceneData* prototypes, bool includeInactive = false) {
    const Component::EngineState& state = c.Engine();
    if (state.destroyed || state.pendingDestroy) return false;
    const GameObject& go = c.gameObject();
    if (go.scene() && go.scene() == prototypes) return false;
    return includeInactive || go.activeInHierarchy();
}

// The objects of one class in a runtime, in the order they were made, so that a reader (the
// drawing) walks them instead of every component. Each member holds a Membership that joins when
// the member is made and leaves when it is freed; members that are dead, pending, inactive or
// prototypes stay listed until freed, and the reader skips them as FindObjectsOfType would.
template <class T>
class Registry : public EngineService {
public:
    class Membership {
    public:
        Membership() = default;
        ~Membership() {
            if (registry) registry->Leave(*this);
        }
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;

        // Joins the current runtime's registry (none when no runtime exists).
        void Join(T* member) {
            if (registry || !Runtime::Exists()) return;
            registry = &Runtime::Current().template Service<Registry>();
            registry->Add(*this, member);
        }

    private:
        friend class Registry;
        Registry* registry = nullptr;
        std::size_t index = 0;
    };

    // Every member not yet freed, in the order they were made.
    const std::vector<T*>& Members() {
        if (holes) Compact();
        return members;
    }

private:
    void Add(Membership& m, T* member) {
        m.index = members.size();
        members.push_back(member);
        memberships.push_back(&m);
    }
    void Leave(Membership& m) {
        members[m.index] = nullptr;
        memberships[m.index] = nullptr;
        ++holes;
    }
    void Compact() {
        std::size_t n = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!members[i]) continue;
            members[n] = members[i];
            memberships[n] = memberships[i];
            memberships[n]->index = n;
            ++n;
        }
        members.resize(n);
        memberships.resize(n);
        holes = 0;
    }

    std::vector<T*> members;  // nullptr: the place of one freed since the last read
    std::vector<Membership*> memberships;
    std::size_t holes = 0;
};

}  // namespace engine
