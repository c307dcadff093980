/*
 * Defines the game object, which owns its components and its place in the hierarchy, and the
 * compile-time helpers that describe a component class to the runtime. AddComponent builds a
 * component, works out its order and phases from its type, and passes it to Attach, which
 * registers it with Runtime if the object is alive. The component queries filter the same list by
 * dynamic type and skip destroyed entries. Searches up and down the hierarchy go through the
 * object's Transform.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
struct SceneData;

// A class opts in by declaring a static ExecutionOrder; others get 0. A derived class inherits its
// base's value unless it declares its own.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

// The frame phases a component class takes part in: those whose method it overrides, so a phase
// visits only components that do something in it.
enum PhaseBits : unsigned char {
    PhaseStart = 1,
    PhaseUpdate = 2,
    PhaseFixedUpdate = 4,
    PhaseLateUpdate = 8,
    // The four bits together, 1 + 2 + 4 + 8; Attach assumes this when it is given no phases.
    AllPhases = 15,
};

// The base methods are public: a name that resolves to another method, or to one this code may not
// reach (an override made protected or private), is an override.
template <class T>
constexpr bool OverridesStart() {
    // When no class below Component declares Start, the name is found in Component and the pointer
    // has exactly the type compared here. An override in T, or in a class between the two, changes
    // the class part of that type.
    if constexpr (requires { &T::Start; })
        return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else
        return true;
}

// A class that overrides only Update and LateUpdate gives 2 | 8 = 10.
template <class T>
constexpr unsigned char PhasesOf() {
    return static_cast<unsigned char>(
        (OverridesStart<T>() ? PhaseStart : 0) | (OverridesUpdate<T>() ? PhaseUpdate : 0) |
        (OverridesFixedUpdate<T>() ? PhaseFixedUpdate : 0) | (OverridesLateUpdate<T>() ? PhaseLateUpdate : 0));
}

class GameObject : public Object {
public:
    // A new object in the active scene (or the scene being built).
    static GameObject* Create(const std::string& name = "New Game Object");
    // Defined in the .cpp file, because deleting the components needs the full Component type,
    // which is only declared here.
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(const std::string& n) { objectName = n; }
    int layer() const { return objectLayer; }
    // A layer outside 0 to 31 is logged and ignored; a real change is passed on to the transform.
    void SetLayer(int l);
    const std::string& tag() const { return objectTag; }
    void SetTag(const std::string& t) { objectTag = t; }
    bool CompareTag(const std::string& t) const { return objectTag == t; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // The runtime hears of it only if activeInHierarchy changes. Switching an object under an
    // inactive parent just changes activeSelf.
    void SetActive(bool value);

    Transform& transform() { return trans; }
    const Transform& transform() const { return trans; }
    SceneData* scene() const { return sceneData; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // Order and phases must be worked out here, since Attach sees only a Component and no
        // longer knows T. The returned pointer doesn't own the component, and is not null even
        // when the object was already destroyed.
        Attach(std::move(c), ExecutionOrderOf<T>(), PhasesOf<T>());
        return raw;
    }
    // Gives the first match in the order of adding. T may also be a base class, as the test is a
    // dynamic_cast.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (Usable(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (Usable(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Collects the whole subtree before taking the first entry, so it costs as much as the full
    // list.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Begins with this object itself, and doesn't check whether the objects are active.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &trans; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Unlike the queries above, this includes destroyed components that are still held.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    static GameObject* Find(const std::string& name);

    // Engine bookkeeping.
    unsigned long long Seq() const { return seq; }
    // Destroy was called on this object itself (its subtree goes with it at the end of the frame).
    bool PendingDestroy() const { return pendingDestroy; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject();
    // Kept out of line so that these templates don't need Component's definition for the check.
    static bool Usable(const Component& c);
    // The argument is the state before the move, so the caller has to read it before changing the
    // parent.
    void ParentChanged(bool wasActiveInHierarchy);
    void FollowParent(bool underPendingDestroy);
    void Attach(std::unique_ptr<Component> c, int order, unsigned char phases = AllPhases);
    // Depth first, with an object's own components ahead of its children's. Unless inactive ones
    // are wanted, an inactive object ends the search for its whole subtree.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components)
            if (Usable(*c))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : trans.Children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    std::string objectName;
    int objectLayer = 0;
    std::string objectTag = "Untagged";
    bool active = true;
    bool pendingDestroy = false;
    unsigned long long seq = 0;
    std::size_t slot = 0;  // its entry in the runtime's object list
    SceneData* sceneData = nullptr;
    Transform trans;
    // Declared after trans, so the components are destroyed while the transform still exists.
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
