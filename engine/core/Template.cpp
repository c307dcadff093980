/*
 * Stores named object builders and turns them into live trees or cached prototypes. The registry
 * is shared by the process, while prototypes belong to a runtime and are keyed by the template's
 * address. Registering or clearing templates therefore also drops the prototypes built from them.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::map<std::string, Template>& Registry() {
    // Created on first use, so registration works even during static initialisation. Map nodes
    // don't move, which keeps Template addresses usable as cache keys.
    static std::map<std::string, Template> r;
    return r;
}

// Prototypes belong to one runtime; they die with it.
struct PrototypeCache : EngineService {
    std::map<const Template*, Ref<GameObject>> built;
};

// A template registered again, or a new one where a cleared one lived, must not read an old tree.
void ForgetPrototypes(const Template* t) {
    if (!Runtime::Exists()) return;
    if (auto* cache = Runtime::Current().FindService<PrototypeCache>()) {
        if (t)
            cache->built.erase(t);
        else
            cache->built.clear();
    }
}
}  // namespace

// Throws rather than return null, so callers use the root without a test.
GameObject* Template::BuildTree() const {
    if (!build) throw std::logic_error("Template '" + templateName + "' has no builder");
    GameObject* root = build();
    if (!root) throw std::logic_error("Template '" + templateName + "' built no object");
    return root;
}

GameObject* Template::Prototype() const {
    Runtime& rt = Runtime::Current();
    auto& cache = rt.Service<PrototypeCache>().built;
    auto it = cache.find(this);
    if (it != cache.end() && it->second) return it->second.Get();
    SceneData* saved = rt.buildingScene;
    rt.buildingScene = rt.prototypeScene;
    GameObject* root = nullptr;
    try {
        WakeScope scope;
        root = BuildTree();
        // Done while the wake scope is still open, so the root is already inactive when the scope
        // ends.
        root->SetActive(false);
    } catch (...) {
        // Without this, objects created after a failed build would land in the prototype scene.
        rt.buildingScene = saved;
        throw;
    }
    rt.buildingScene = saved;
    // Stored only after success, so a build that threw is tried again on the next call.
    cache[this] = Ref<GameObject>(root);
    return root;
}

void Templates::Register(const std::string& name, Template::Builder builder) {
    Template& slot = Registry()[name];
    // Assigns into the existing slot: pointers from Find stay valid and see the new builder.
    slot = Template(name, std::move(builder));
    ForgetPrototypes(&slot);
}

const Template* Templates::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

const Template& Templates::Get(const std::string& name) {
    if (const Template* t = Find(name)) return *t;
    throw std::out_of_range("No template named '" + name + "'");
}

const Template& TemplateRef::Get() const {
    if (templateName.empty()) throw std::out_of_range("A template reference was used but names no template");
    return Templates::Get(templateName);
}

void Templates::Clear() {
    Registry().clear();
    ForgetPrototypes(nullptr);
}

GameObject* Instantiate(const Template& t, Transform* parent) {
    WakeScope scope;
    GameObject* root = t.BuildTree();
    if (parent) root->transform().SetParent(parent, false);
    return root;
}

GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    WakeScope scope;
    GameObject* root = t.BuildTree();
    if (parent) root->transform().SetParent(parent, false);
    // Position and rotation are in world space, so they are set after the parent. Under an
    // unrotated, unscaled parent at x 10, position x 12 becomes local x 2.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

}  // namespace engine
