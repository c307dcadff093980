#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class GameObject;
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

}  // namespace TemplateParts
