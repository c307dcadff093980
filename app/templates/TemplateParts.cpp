/*
 * Small building steps that rest on one another: an inactive child is a plain child switched off,
 * a trigger is a box with its flag set, and a failed preset load becomes a logged null.
 */
#include "app/templates/TemplateParts.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "src/ui/HapticsSettings.h"

namespace TemplateParts {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    // Set after parenting, so the position is measured from the parent.
    go->transform().SetLocalPosition(localPosition);
    return go;
}

engine::GameObject* InactiveChild(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = Child(parent, name);
    go->SetActive(false);
    return go;
}

engine::BoxCollider* Box(engine::GameObject* go, engine::Vector3 size, engine::Vector3 center, bool trigger) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(trigger);
    return box;
}

engine::BoxCollider* Trigger(engine::GameObject* go, engine::Vector3 size, engine::Vector3 center) {
    return Box(go, size, center, true);
}

// The result points at the object the loader refers to, so the caller does not own it and must be
// ready for null.
const Brio::Haptics::HapticsSettings* Preset(const char* name) {
    try {
        return &Brio::Haptics::HapticsSettings::Load(name);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Templates: haptic preset '") + name + "': " + e.what());
        return nullptr;
    }
}

}  // namespace TemplateParts
