/*
 * Recomputes the object's local pose from the camera on every call and keeps nothing between
 * calls.
 */
#include "app/templates/ViewAnchor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void ViewAnchor::Apply() {
    engine::Transform* parent = transform().parent();
    engine::Camera* camera = parent ? parent->gameObject().GetComponent<engine::Camera>() : nullptr;
    // Written as !(x > 0) so that NaN is refused along with zero and negatives; the last pose then
    // stays.
    if (!camera || !(distance > 0) || !(contentWidth > 0)) return;
    constexpr float DegToRad = 3.14159265f / 180;
    const float halfHeight = camera->orthographic ? camera->orthographicSize
                                                  : distance * std::tan(camera->fieldOfView * 0.5f * DegToRad);
    const float halfWidth = halfHeight * camera->aspect();
    if (!std::isfinite(halfHeight) || !std::isfinite(halfWidth) || !(halfHeight > 0) || !(halfWidth > 0)) return;
    const float scale = widthShare * 2 * halfWidth / contentWidth;
    // The centre lies half the scaled height above the margin: halfHeight 1, margin 0.03, height 1
    // and scale 0.2 give -1 + 0.06 + 0.1 = -0.84.
    const float y = -halfHeight + bottomMargin * 2 * halfHeight + contentHeight * scale / 2;
    transform().SetLocalRotation(engine::Quaternion::Identity());
    transform().SetLocalScale({scale, scale, scale});
    transform().SetLocalPosition({0, y, distance});
}
