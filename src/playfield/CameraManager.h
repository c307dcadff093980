#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tweening/Ease.h"
#include "src/foundation/SceneSingleton.h"
#include "src/playfield/CameraConfig.h"
#include "src/playfield/PlayfieldCamera.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The level camera rig: a wide start view that zooms in to release the frog, then a glide after
// the frog between the configured start and end poses (or a constant forward drive).
class CameraManager : public SceneSingleton<CameraManager>, public PlayfieldCamera {
public:
    const CameraConfig* config = nullptr;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> player;
    float _forwardSpeed = 0;
    float _sideFollowSpeed = 0;
    float _sideMax = 0;
    float _zMax = 0;
    engine::Vector3 _offset;
    bool _isMovingForward = false;
    float _minPosX = 0;
    float _maxPosX = 0;
    float _minRotX = 0;
    float _maxRotX = 0;
    float _minPosY = 0;
    float _maxPosY = 0;
    float _minPosZ = 0;
    float _maxPosZ = 0;
    float beforeFOVZoomDelay = 0.5f;
    float FOVZoomDuration = 1;
    engine::Ease FOVZoomEase = engine::Ease::InOutSine;
    float extraFov = 10;
    float finalFov = 60;
    float incrementPerLane = 0.5f;
    engine::Ref<engine::GameObject> winterEffect;
    engine::Ref<engine::GameObject> fallEffect;

    engine::GameObject* WinterEffect() override { return winterEffect.Get(); }
    engine::GameObject* FallEffect() override { return fallEffect.Get(); }

    void LocalizeConfig();
    engine::Routine ZoomFOV();
    void RespawnCameraAdjust(engine::Vector3 respawnPos);

    std::int32_t HighestXPos() const { return highestXPos; }
    std::int32_t MaxLanes() const { return maxLanes; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::int32_t highestXPos = 0;
    std::int32_t maxLanes = 0;
    // The angles the follow last set, and the rotation they gave: while nothing else turned the
    // rig, they are its current angles, free of the low bits a read back through the rotation
    // would change each frame (which would make everything that watches the view redo its work).
    engine::Vector3 keptAngles;
    engine::Quaternion keptRotation;
    bool anglesKept = false;
};
