/*
 * Moves the camera rig towards a target pose each frame, and separately sets the wide opening view
 * and zooms it in. LocalizeConfig copies the config into the underscored fields, fitted to the
 * lane count and width held by LanesSpawner. LateUpdate runs it again before using them, so while
 * a config is set, a value written to those fields from elsewhere is replaced on the next frame.
 */
#include "src/playfield/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tweening/Tweens.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldFrog.h"

using engine::Vector3;

namespace {

// Drops the fraction towards zero, 3.9 to 3 and -0.5 to 0, and saturates where a plain cast would
// overflow.
std::int32_t Truncate(float x) { return engine::Mathf::SaturatingInt(std::trunc(static_cast<double>(x))); }

}  // namespace

void CameraManager::Awake() {
    SceneSingleton<CameraManager>::Awake();
    RegisterCurrent(*this);
}

void CameraManager::Start() {
    // Must come first, because the opening field of view below depends on maxLanes: with 21 lanes
    // it is 20, and the defaults give 60 + 10 + 0.5 * 20 = 80 degrees.
    LocalizeConfig();
    if (engine::GameObject* frog = player.Get()) highestXPos = Truncate(frog->transform().position().x);
    if (engine::Camera* camera = mainCamera.Get())
        camera->fieldOfView = finalFov + extraFov + incrementPerLane * static_cast<float>(maxLanes);
}

void CameraManager::LocalizeConfig() {
    const LanesSpawner* spawner = LanesSpawner::Instance.Get();
    const LevelRiverLanesSetConfig* lanes = spawner ? spawner->levelRiverLanesSetConfig : nullptr;
    // This is the index of the last lane, not the number of lanes; no spawner or an empty list
    // gives 0.
    maxLanes = lanes ? static_cast<std::int32_t>(lanes->riverLanesConfigArray.size()) - 1 : 0;
    if (maxLanes < 0) maxLanes = 0;
    const int zMax = spawner ? spawner->zMax : 0;
    if (!config) return;
    _forwardSpeed = config->forwardSpeed;
    _sideFollowSpeed = config->sideFollowSpeed;
    _offset = config->offset;
    _isMovingForward = config->isMovingForward;
    _minPosX = config->minPosX;
    _minRotX = config->minRotX;
    _maxRotX = config->maxRotX;
    _minPosY = config->minPosY;
    _maxPosY = config->maxPosY;
    _minPosZ = config->minPosZ;
    _maxPosZ = config->maxPosZ;
    // The configured end position fits a last lane index of 5, and each lane more or less moves it
    // by one unit: index 20 adds 15.
    _maxPosX = config->maxPosX + static_cast<float>(maxLanes - 5);
    _sideMax = static_cast<float>(zMax - 2);
    _zMax = static_cast<float>(zMax);
}

engine::Routine CameraManager::ZoomFOV() {
    engine::Ref<CameraManager> self(this);
    co_await engine::Seconds(beforeFOVZoomDelay);
    if (!self) co_return;
    engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        engine::Log::Error("CameraManager on '" + gameObject().name() +
                           "' has no camera to zoom; the frog is released");
        // Without a camera no tween would ever complete, so the frog is released here instead of
        // staying blocked.
        if (PlayfieldFrog* frog = PlayfieldFrog::Current()) frog->SetBlockMove(false);
        co_return;
    }
    engine::Tweens::FieldOfView(*camera, finalFov, FOVZoomDuration).SetEase(FOVZoomEase).OnComplete([] {
        if (PlayfieldFrog* frog = PlayfieldFrog::Current()) frog->SetBlockMove(false);
    });
}

// Overwrites the record outright, so it can drop back to the respawn lane; LateUpdate can only
// raise it.
void CameraManager::RespawnCameraAdjust(Vector3 respawnPos) { highestXPos = Truncate(respawnPos.x); }

void CameraManager::LateUpdate() {
    LocalizeConfig();
    engine::GameObject* frog = player.Get();
    if (!frog) return;
    const Vector3 frogPos = frog->transform().position();
    engine::Transform& rig = transform();
    const Vector3 current = rig.position();
    const engine::Quaternion rotation = rig.rotation();
    const Vector3 angles = anglesKept && rotation == keptRotation ? keptAngles : rig.eulerAngles();
    Vector3 target = current;
    float targetPitch = angles.x;
    if (_isMovingForward) {
        target.x = current.x + _forwardSpeed * engine::Time::DeltaTime();
        target.z = engine::Mathf::Clamp(frogPos.z - _offset.z, -_sideMax, _sideMax);
    } else {
        highestXPos = std::max(highestXPos, Truncate(frogPos.x));
        // Progress along the level drives x, height and pitch together: a frog at x = 10 with
        // maxLanes 20 gives 0.5, halfway between the start and end poses. The zero test avoids a
        // division by zero on a level with a single lane.
        const float p = maxLanes == 0 ? 0.0f : engine::Mathf::Clamp01(frogPos.x / static_cast<float>(maxLanes));
        // Maps z from -_zMax to _zMax onto 0 to 1, so the middle of the lane gives 0.5.
        const float s = _zMax == 0 ? 0.0f : engine::Mathf::Clamp01((frogPos.z + _zMax) / (2 * _zMax));
        target.x = _minPosX + p * (_maxPosX - _minPosX);
        target.y = _minPosY + p * (_maxPosY - _minPosY);
        targetPitch = _minRotX + p * (_maxRotX - _minRotX);
        // On a level wider than the asset's sideways range the edge cells and the playable edge
        // beyond them would leave the view: the rig then reaches as far as the forward mode's limit.
        const float sideLo = std::min(_minPosZ, -_sideMax), sideHi = std::max(_maxPosZ, _sideMax);
        target.z = sideLo + s * (sideHi - sideLo);
    }
    // The share of the remaining distance covered this frame: a speed of 3 at 60 frames a second
    // gives 0.05. The clamp stops a long frame from overshooting the target.
    const float t = engine::Mathf::Clamp01(_sideFollowSpeed * engine::Time::DeltaTime());
    // A pose that reached its target is left as it stands, so the view holds still.
    const Vector3 position = current + (target - current) * t;
    if (position != current) rig.SetPosition(position);
    // Plain numbers of degrees, not the shortest arc; only the pitch moves.
    const Vector3 next(angles.x + (targetPitch - angles.x) * t, angles.y, angles.z);
    if (anglesKept && next == angles && rotation == keptRotation) return;
    rig.SetEulerAngles(next);
    keptAngles = next;
    // Read back from the rig rather than computed, so next frame's equality test compares against
    // what the rig really holds. If something else turns the rig, the test fails and the angles
    // are taken from the rig again.
    keptRotation = rig.rotation();
    anglesKept = true;
}
