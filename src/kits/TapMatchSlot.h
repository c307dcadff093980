#pragma once
#include "engine/core/Component.h"
#include "src/kits/IMatchable.h"

namespace Brio::Match {

// Holds one element for games that collect elements.
class TapMatchSlot : public engine::Component {
public:
    // The held element; none once its object is destroyed.
    IMatchable* matchable() const;
    bool IsEmpty() const { return matchable() == nullptr; }
    // Holds the element and puts its object on the slot at once.
    void Add(IMatchable* newMatchable);
    // Forgets the element; its object is not touched.
    void Remove();

private:
    IMatchable* held = nullptr;
    engine::Ref<engine::GameObject> heldObject;
};

}  // namespace Brio::Match
