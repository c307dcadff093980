#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class Transform;

// A named builder of an object tree (a prefab). The builder creates the tree, wires its internal
// references and returns the root; Instantiate then wakes the new objects.
class Template {
public:
    using Builder = std::function<GameObject*()>;
    Template() = default;
    Template(std::string name, Builder builder) : templateName(std::move(name)), build(std::move(builder)) {}

    const std::string& name() const { return templateName; }
    bool IsValid() const { return static_cast<bool>(build); }
    // An inactive copy, built once per runtime, for reading the template's own values.
    GameObject* Prototype() const;
    // Runs the builder without waking; callers hold a WakeScope.
    GameObject* BuildTree() const;

private:
    std::string templateName;
    Builder build;
};

// The templates of the program, registered by name at start-up.
class Templates {
public:
    static void Register(const std::string& name, Template::Builder builder);
    static const Template* Find(const std::string& name);
    // Throws std::out_of_range naming the template when it is not registered.
    static const Template& Get(const std::string& name);
    static void Clear();
};

// A template named by configuration, resolved when it is used so content can load before or after
// the program registers its templates.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : templateName(std::move(name)) {}
    const std::string& name() const { return templateName; }
    bool IsSet() const { return !templateName.empty(); }
    // Nullptr when unset or not registered.
    const Template* Find() const { return templateName.empty() ? nullptr : Templates::Find(templateName); }
    // Throws std::out_of_range naming the template when it is unset or not registered.
    const Template& Get() const;

private:
    std::string templateName;
};

GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

template <class T>
T* Instantiate(const Template& t, Transform* parent = nullptr) {
    GameObject* go = Instantiate(t, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    GameObject* go = Instantiate(t, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
