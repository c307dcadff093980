#pragma once
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
class Outline;
class SkinnedMeshRenderer;
}  // namespace engine

// The look of star power on the frog: glowing materials, an outline, the star-mode object and two
// extra obstacle colliders, a brightness flash at the start, blinking at the end and a colour fade.
// The invulnerability itself is LivesManager::isStared.
class StarPower : public engine::Component {
public:
    float starTime = 10;
    float warningTime = 2;
    float blinkTime = 0.25f;
    float hdrPowerStart = 0;
    float hdrPowerEnd = 1;
    float hdrPowerDuration = 0.5f;
    float endFLashDuration = 0.5f;
    engine::Material* normal1 = nullptr;
    engine::Material* normal2 = nullptr;
    engine::Material* glow1 = nullptr;  // has "_power"
    engine::Material* glow2 = nullptr;
    engine::Ref<engine::Outline> effect;
    engine::Ref<engine::GameObject> starMode;
    engine::Ref<engine::GameObject> flashMode;
    engine::Ref<engine::SkinnedMeshRenderer> frogMeshRenderer;
    engine::Ref<engine::GameObject> starWarning;
    engine::Ref<engine::GameObject> obstacleCollider1;
    engine::Ref<engine::GameObject> obstacleCollider2;

    void StarPowerOn();
    void StarPowerOff();
    engine::Routine StartStarPower();
    engine::Routine StartFlash();
    engine::Routine Blink();
    engine::Routine EndFlash();
    void DelayedStarWarning();

    bool IsStarPowerOn() const { return isStarPowerOn; }

protected:
    void Awake() override;

private:
    void SetMaterials(engine::Material* first, engine::Material* second);

    bool isStarPowerOn = false;
};
