#pragma once
#include "src/foundation/SceneSingleton.h"
#include "src/foundation/SoundEffects.h"

namespace Brio::Haptics {
struct HapticsSettings;
}
class CollectibleObj;

// On the frog's trigger collider: routes every touched collectible by its physics layer to the
// rack, the heart and coin counters or star power.
class PlayerCollider : public SceneSingleton<PlayerCollider> {
public:
    bool ignoreTile = false;  // authored, read by nothing
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;

    // The mesh renderer whose shadows a picked match item loses: under its animator's object, the
    // first child's second child, or that child's own first child.
    static engine::GameObject* ShadowObject(const CollectibleObj& item);

private:
    void PlayPickUp(SoundEffect fx) const;
};
