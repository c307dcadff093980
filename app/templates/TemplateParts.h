#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine
namespace Brio::Haptics {
struct HapticsSettings;
}

// The building steps every template file shares.
namespace TemplateParts {

// A new object under `parent` (at the scene root without one) at `localPosition`.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 localPosition = {});
// The same, switched off until its owner switches it on.
engine::GameObject* InactiveChild(engine::GameObject* parent, const std::string& name);
// A box collider in the object's space.
engine::BoxCollider* Box(engine::GameObject* go, engine::Vector3 size, engine::Vector3 center, bool trigger);
engine::BoxCollider* Trigger(engine::GameObject* go, engine::Vector3 size, engine::Vector3 center);
// The named haptic preset; a missing or malformed one costs the object its haptic (logged),
// not its existence.
const Brio::Haptics::HapticsSettings* Preset(const char* name);

// Instantiates, as `name`, the tree `build` makes, woken as a registered template's is; `build`
// hands back typed handles to what it made, its `root` among them. The scene wires those handles,
// so a renamed or moved child is a compile error there, not an object that silently goes unwired.
template <class Build>
auto InstantiateParts(const std::string& name, Build build, engine::Transform* parent = nullptr) {
    decltype(build()) parts{};
    const engine::Template tree(name, [&] {
        parts = build();
        return parts.root;
    });
    engine::Instantiate(tree, parent);
    return parts;
}

}  // namespace TemplateParts
