#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view onto the scene. Looks along its transform's +z; screen points are in pixels from the
// bottom-left corner of Screen, with z the distance in front of the camera in world units.
class Camera : public Component {
public:
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    bool orthographic = false;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    static constexpr const char* MainCameraTag = "MainCamera";

    float aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The view in world space, for the many points some looks project each frame the view moves:
    // where the eye stands, its axes, the picture's half extents at depth 1 (perspective) or its
    // half size (orthographic), and the screen's size. Kept while the camera's world pose, its
    // lens and the screen's size hold.
    struct Basis {
        Vector3 at, right, up, forward;
        float halfWidth = 0, halfHeight = 0;
        float nearClip = 0;
        bool orthographic = false;
        float width = 0, height = 0;  // pixels
        // Changes whenever the basis is measured again: what was placed for a serial stays placed
        // while the same camera's basis keeps it. Never 0 once measured.
        unsigned serial = 0;
        // The screen point of a world point, as WorldToScreenPoint gives it.
        Vector3 ToScreen(Vector3 world) const;
        // The line through the pixel (x, y): a point on it and its direction, not of unit length.
        // The line of ScreenPointToRay, which starts it on the near plane instead.
        void LineThrough(float x, float y, Vector3& origin, Vector3& direction) const;
    };
    const Basis& ViewBasis() const;

    void Awake() override;

private:
    // Half the view's height at `depth` in front of the camera.
    float HalfHeightAt(float depth) const;
    // The pose and the screen's size, read once for the points of one call.
    struct View {
        Vector3 at;
        Quaternion turn;
        float w, h;
    };
    View ReadView() const;
    // The world point of a screen point (z: the depth in front) in that view.
    Vector3 PointIn(const View& v, Vector3 screen) const;
    // The tangent of half the field of view, kept for the field of view it was found for: the
    // looks and lamps project a few points every frame the view moves.
    float TanHalfView() const;
    mutable unsigned tanFor = 0;
    mutable bool tanKept = false;
    mutable float tanHalf = 0;
    // ViewBasis() as last measured, with the camera's world pose version and the lens it was for.
    mutable Basis basis;
    mutable bool basisKept = false;
    mutable unsigned basisPose = 0, basisFov = 0, basisSize = 0, basisNear = 0;
};

}  // namespace engine
