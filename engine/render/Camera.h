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
};

}  // namespace engine
