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

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

class GameObject : public Object {
public:
    // A new object in the active scene (or the scene being built).
    static GameObject* Create(const std::string& name = "New Game Object");
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(const std::string& n) { objectName = n; }
    int layer() const { return objectLayer; }
    void SetLayer(int l);
    const std::string& tag() const { return objectTag; }
    void SetTag(const std::string& t) { objectTag = t; }
    bool CompareTag(const std::string& t) const { return objectTag == t; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() { return trans; }
    const Transform& transform() const { return trans; }
    SceneData* scene() const { return sceneData; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ExecutionOrderOf<T>());
        return raw;
    }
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
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &trans; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    static GameObject* Find(const std::string& name);

    // Engine bookkeeping.
    unsigned long long Seq() const { return seq; }
    bool PendingDestroy() const { return pendingDestroy; }

private:
    friend class Runtime;
    friend class Transform;
    GameObject();
    static bool Usable(const Component& c);
    void ParentChanged(bool wasActiveInHierarchy);
    void Attach(std::unique_ptr<Component> c, int order);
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
    SceneData* sceneData = nullptr;
    Transform trans;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
