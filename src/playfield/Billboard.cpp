/*
 * Aims the object at the main camera with LookAt, skipping frames in which neither pose has
 * changed.
 */
#include "src/playfield/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Billboard::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform& t = transform();
    const engine::Transform& eye = camera->transform();
    if (facing.Get() == camera && eye.WorldPoseVersion() == eyeVersion && t.WorldPoseVersion() == ownVersion) return;
    t.LookAt(eye.position());
    if (facing.Get() != camera) facing = camera;
    eyeVersion = eye.WorldPoseVersion();
    // Read after LookAt, so the object's own turn doesn't count as a change next frame.
    ownVersion = t.WorldPoseVersion();
}
