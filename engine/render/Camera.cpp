#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Cameras in creation order; a short list, so finding the main one stays cheap every frame.
struct CameraList : EngineService {
    std::vector<Ref<Camera>> cameras;
};

constexpr float MinDepth = 1e-5f;
}  // namespace

void Camera::Awake() { Runtime::Current().Service<CameraList>().cameras.emplace_back(this); }

Camera* Camera::main() {
    auto& list = Runtime::Current().Service<CameraList>().cameras;
    Camera* found = nullptr;
    std::erase_if(list, [](const Ref<Camera>& c) { return !c.IsAlive(); });
    for (auto& ref : list) {
        Camera* c = ref.Get();
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag(MainCameraTag)) {
            found = c;
            break;
        }
    }
    return found;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    // A field of view of 0 or 180 degrees has no finite projection.
    float fov = Mathf::Clamp(fieldOfView, 1e-5f, 179.0f);
    return std::tan(fov * 0.5f * Mathf::Deg2Rad) * depth;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float depth = local.z;
    float halfH = HalfHeightAt(orthographic ? 1.0f : (std::fabs(depth) < MinDepth ? MinDepth : depth));
    if (std::fabs(halfH) < MinDepth) halfH = MinDepth;  // an orthographic size of 0
    float halfW = halfH * aspect();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {(local.x / halfW + 1.0f) * 0.5f * w, (local.y / halfH + 1.0f) * 0.5f * h, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float ndcX = screen.x / w * 2.0f - 1.0f, ndcY = screen.y / h * 2.0f - 1.0f;
    float halfH = HalfHeightAt(screen.z);
    Vector3 local{ndcX * halfH * aspect(), ndcY * halfH, screen.z};
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Both points as ScreenToWorldPoint finds them, the same numbers, from one read of the pose,
    // the screen and the lens: lamps and looks cast a few of these every frame the view moves.
    const Transform& t = transform();
    const Vector3 at = t.position();
    const Quaternion turn = t.rotation();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float ndcX = screen.x / w * 2.0f - 1.0f, ndcY = screen.y / h * 2.0f - 1.0f;
    const float aspectNow = w / h;
    const float tanHalf =
        orthographic ? 0.0f : std::tan(Mathf::Clamp(fieldOfView, 1e-5f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    auto pointAt = [&](float depth) {
        const float halfH = orthographic ? orthographicSize : tanHalf * depth;
        return at + turn * Vector3{ndcX * halfH * aspectNow, ndcY * halfH, depth};
    };
    const Vector3 nearPoint = pointAt(nearClipPlane);
    if (orthographic) return {nearPoint, turn * Vector3::Forward()};
    // Through the point at depth 1, so a near plane at 0 still gives a direction.
    return {nearPoint, (pointAt(1.0f) - at).Normalized()};
}

}  // namespace engine
