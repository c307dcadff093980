#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject() : trans(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Runtime::Current().CreateObject(name); }

void GameObject::SetLayer(int l) {
    if (l < 0 || l > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    if (l == objectLayer) return;
    objectLayer = l;
    trans.LayerChanged();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &trans; t; t = t->parent())
        if (!t->gameObject().active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == active || !IsAlive()) return;
    bool before = activeInHierarchy();
    active = value;
    bool after = activeInHierarchy();
    if (before != after) Runtime::Current().ActivationChanged(*this, after);
}

void GameObject::ParentChanged(bool wasActiveInHierarchy) {
    bool underPending = false;
    for (const Transform* a = trans.parent(); a && !underPending; a = a->parent())
        underPending = a->gameObject().pendingDestroy;
    FollowParent(underPending);
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) Runtime::Current().ActivationChanged(*this, now);
}

// Children follow their parent's scene, and whether they go with a subtree being destroyed: what is
// moved out before the end of the frame lives on fully, what is moved in goes with it.
void GameObject::FollowParent(bool underPendingDestroy) {
    const bool going = underPendingDestroy || pendingDestroy;
    for (auto& c : components) {
        auto& st = c->engineState;
        st.pendingDestroy = st.destroyRequested || going;
    }
    for (Transform* child : trans.Children()) {
        child->gameObject().sceneData = sceneData;
        child->gameObject().FollowParent(going);
    }
}

bool GameObject::Usable(const Component& c) { return !c.Engine().destroyed; }

void GameObject::Attach(std::unique_ptr<Component> c, int order, unsigned char phases) {
    Component* raw = c.get();
    raw->owner = this;
    raw->engineState.phases = phases;
    // Room for the few components an object usually has, instead of growing one at a time.
    if (components.empty()) components.reserve(4);
    components.push_back(std::move(c));
    if (!IsAlive()) {
        // Freed with its object at the end of the frame; it must never join the phases.
        Log::Error("Cannot add a component to the destroyed object '" + objectName + "'");
        raw->engineState.destroyed = true;
        raw->LifeHandle()->alive = false;
        return;
    }
    Runtime::Current().RegisterComponent(raw, order);
}

GameObject* GameObject::Find(const std::string& name) {
    Runtime& rt = Runtime::Current();
    for (auto& o : rt.Objects()) {
        if (!o->IsAlive() || o->pendingDestroy || !o->activeInHierarchy()) continue;
        if (o->scene() == rt.prototypeScene) continue;
        if (o->name() == name) return o.get();
    }
    return nullptr;
}

}  // namespace engine
