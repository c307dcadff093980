/*
 * Maps points between world space and screen pixels, and picks the main camera from a list that
 * Awake() fills. Both directions go through the view's half height at a depth, which comes from
 * the cached tangent or the orthographic size. Single points read the pose and screen afresh,
 * while ViewBasis() keeps a measured basis for callers with many points. Both caches are mutable
 * and are checked against their inputs on use, so the public lens fields can be written directly.
 */
#include "engine/render/Camera.h"

#include <bit>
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
    // Dead references must go first, as the loop below uses what Get() returns without a null
    // check.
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

float Camera::TanHalfView() const {
    const unsigned bits = std::bit_cast<unsigned>(fieldOfView);
    // The flag is needed because tanFor starts at 0, which is also the bit pattern of a field of
    // view of 0. Comparing bits lets even a NaN match itself.
    if (!tanKept || tanFor != bits) {
        // A field of view of 0 or 180 degrees has no finite projection.
        const float fov = Mathf::Clamp(fieldOfView, 1e-5f, 179.0f);
        tanHalf = std::tan(fov * 0.5f * Mathf::Deg2Rad);
        tanFor = bits;
        tanKept = true;
    }
    return tanHalf;
}

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    return TanHalfView() * depth;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float depth = local.z;
    // Only depths within MinDepth of zero are replaced, to keep the divisions below finite. A
    // point behind the camera keeps its negative depth, so its x and y come out mirrored and the
    // returned z is negative.
    float halfH = HalfHeightAt(orthographic ? 1.0f : (std::fabs(depth) < MinDepth ? MinDepth : depth));
    if (std::fabs(halfH) < MinDepth) halfH = MinDepth;  // an orthographic size of 0
    // The screen's size read once; the aspect is its ratio, as aspect() gives it.
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float halfW = halfH * (w / h);
    return {(local.x / halfW + 1.0f) * 0.5f * w, (local.y / halfH + 1.0f) * 0.5f * h, depth};
}

Camera::View Camera::ReadView() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector3 Camera::PointIn(const View& v, Vector3 screen) const {
    // Pixels become -1 to 1 across the view: x = 1440 on a screen 1920 wide gives 0.5, halfway
    // from the centre to the right edge.
    float ndcX = screen.x / v.w * 2.0f - 1.0f, ndcY = screen.y / v.h * 2.0f - 1.0f;
    float halfH = HalfHeightAt(screen.z);
    Vector3 local{ndcX * halfH * (v.w / v.h), ndcY * halfH, screen.z};
    return v.at + v.turn * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return PointIn(ReadView(), screen); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Both points from one read of the pose and the screen: lamps and looks cast a few of these
    // every frame the view moves.
    const View v = ReadView();
    const Vector3 nearPoint = PointIn(v, {screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, v.turn * Vector3::Forward()};
    // Through the point at depth 1, so a near plane at 0 still gives a direction.
    return {nearPoint, (PointIn(v, {screen.x, screen.y, 1.0f}) - v.at).Normalized()};
}

const Camera::Basis& Camera::ViewBasis() const {
    const unsigned pose = transform().WorldPoseVersion();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const unsigned fov = std::bit_cast<unsigned>(fieldOfView), size = std::bit_cast<unsigned>(orthographicSize),
                   near = std::bit_cast<unsigned>(nearClipPlane);
    // The flag comes first, since the stored keys mean nothing before the first measurement. The
    // projection kind and screen size are compared with the copies in the basis itself.
    if (basisKept && basisPose == pose && basisFov == fov && basisSize == size && basisNear == near &&
        basis.orthographic == orthographic && basis.width == w && basis.height == h)
        return basis;
    const View v = ReadView();
    basis.at = v.at;
    basis.right = v.turn * Vector3::Right();
    basis.up = v.turn * Vector3::Up();
    basis.forward = v.turn * Vector3::Forward();
    basis.halfHeight = HalfHeightAt(1.0f);
    basis.halfWidth = h > 0 ? basis.halfHeight * (w / h) : 0;
    basis.nearClip = nearClipPlane;
    basis.orthographic = orthographic;
    basis.width = w;
    basis.height = h;
    // When the counter wraps it skips 0, which stands for a basis not yet measured.
    if (++basis.serial == 0) basis.serial = 1;
    basisKept = true;
    basisPose = pose;
    basisFov = fov;
    basisSize = size;
    basisNear = near;
    return basis;
}

Vector3 Camera::Basis::ToScreen(Vector3 world) const {
    const Vector3 d = world - at;
    // Dot products with the view's axes give the local coordinates without inverting the rotation
    // again.
    const float depth = Vector3::Dot(d, forward);
    float halfH = orthographic ? halfHeight : halfHeight * (std::fabs(depth) < MinDepth ? MinDepth : depth);
    if (std::fabs(halfH) < MinDepth) halfH = MinDepth;  // an orthographic size of 0
    const float halfW = halfH * (width / height);
    return {(Vector3::Dot(d, right) / halfW + 1.0f) * 0.5f * width,
            (Vector3::Dot(d, up) / halfH + 1.0f) * 0.5f * height, depth};
}

void Camera::Basis::LineThrough(float x, float y, Vector3& origin, Vector3& direction) const {
    const float ndcX = x / width * 2.0f - 1.0f, ndcY = y / height * 2.0f - 1.0f;
    const Vector3 across = right * (ndcX * halfWidth) + up * (ndcY * halfHeight);
    if (orthographic) {
        origin = at + across + forward * nearClip;
        direction = forward;
    } else {
        origin = at;
        // The part along forward is exactly 1, so origin + direction * t lies at depth t;
        // normalizing would lose that.
        direction = across + forward;
    }
}

}  // namespace engine
