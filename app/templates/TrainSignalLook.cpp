#include "app/templates/TrainSignalLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/RiverBorderLaneManager.h"

namespace {
// Beside the rails, just beyond the last playable cell; inside the view by a margin of the screen's
// width and a little more of the lane.
constexpr float LampX = -0.42f;
constexpr float BeyondEdge = 0.65f;
constexpr float ScreenMargin = 0.04f;
constexpr float ViewInset = 0.3f;
}  // namespace

void TrainSignalLook::Start() {
    const auto* lane = gameObject().GetComponentInParent<RiverBorderLaneManager>();
    const bool train = lane && lane->isTrain;
    if (engine::GameObject* go = lamp.Get()) {
        go->SetActive(train);
        const LanesSpawner* spawner = LanesSpawner::Instance.Get();
        const float zMax = spawner ? static_cast<float>(spawner->zMax) : 0;
        edgeZ = side * (zMax + BeyondEdge);
        go->transform().SetLocalPosition({LampX, 0, edgeZ});
    }
    SetLit(false);
    // A lane without trains keeps its lamp hidden for good, the bulb and its glow with it: there
    // is nothing for the lamp to place or light.
    if (!train) SetPhaseResting(engine::PhaseUpdate | engine::PhaseLateUpdate, true);
}

void TrainSignalLook::LateUpdate() {
    engine::GameObject* go = lamp.Get();
    if (!go || !go->activeSelf()) return;
    // The view it was placed for stays its view while that camera is on, as for the items.
    engine::Camera* camera = placedFor.Get();
    if (!camera || !camera->isActiveAndEnabled()) camera = engine::Camera::main();
    if (!camera) return;
    const engine::Camera::Basis& view = camera->ViewBasis();
    if (ViewUnchanged(*camera, view, go->transform()) && placeOnlyOnChange) return;
    ++placements;
    // Where the screen's side edges meet the lane's ground, at the lane's row on the screen.
    const LaneFrame& lane = Lane();
    const engine::Vector3 row = view.ToScreen(lane.base);
    float z = edgeZ;
    if (row.z > 0 && view.width > 0 && view.height > 0) {
        float lo = 1e9f, hi = -1e9f;
        for (const float x : {ScreenMargin * view.width, (1 - ScreenMargin) * view.width}) {
            engine::Vector3 from, along;
            view.LineThrough(x, row.y, from, along);
            // A line that does not come down to the ground (within 1e-4 of level) meets it nowhere
            // the lamp could stand.
            if (along.y > -1e-4f * along.Magnitude()) {
                lampVersion = go->transform().positionVersion;
                return;
            }
            const float t = (lane.base.y - from.y) / along.y;
            const float localZ = engine::Vector3::Dot(lane.toLocalZ, (from - lane.origin) + along * t);
            lo = std::min(lo, localZ);
            hi = std::max(hi, localZ);
        }
        z = side > 0 ? std::min(edgeZ, hi - ViewInset) : std::max(edgeZ, lo + ViewInset);
    }
    go->transform().SetLocalPosition({LampX, 0, z});
    lampVersion = go->transform().positionVersion;
}

// The lane's ground as the lamp is placed on it: measured again only when this transform's world
// pose changed, since lanes hold still while their lamps follow the view.
const TrainSignalLook::LaneFrame& TrainSignalLook::Lane() {
    const engine::Transform& t = transform();
    if (!laneKeptAt.Changed(&t)) return laneKept;
    laneKept.origin = t.TransformPoint({0, 0, 0});
    laneKept.base = t.TransformPoint({LampX, 0, 0});
    // The world images of the local axes, carried up the chain by each link's turn and scale.
    engine::Vector3 axes[3] = {engine::Vector3::Right(), engine::Vector3::Up(), engine::Vector3::Forward()};
    for (const engine::Transform* a = &t; a; a = a->parent())
        for (engine::Vector3& v : axes) v = a->localRotation() * engine::Vector3::Scale(a->localScale(), v);
    // The third row of the inverse of the matrix with these columns; a flattened lane has none.
    const engine::Vector3 across = engine::Vector3::Cross(axes[0], axes[1]);
    const float det = engine::Vector3::Dot(axes[2], across);
    laneKept.toLocalZ = det != 0 ? across / det : engine::Vector3::Zero();
    return laneKept;
}

// Records the view it is asked about, so a change found here is placed for this frame. The
// camera's basis stands for its pose, its lens and the screen's size: a new serial, a new view.
bool TrainSignalLook::ViewUnchanged(engine::Camera& camera, const engine::Camera::Basis& view,
                                    const engine::Transform& lampPose) {
    const bool sameView = placedFor.Get() == &camera && viewSerial == view.serial && placedSide == side &&
                          lampVersion == lampPose.positionVersion;
    if (!sameView) {
        if (placedFor.Get() != &camera) placedFor = &camera;
        viewSerial = view.serial;
        placedSide = side;
        // Placed anyway: the lane is looked at afresh once the view holds still.
        lanePose.Forget();
        return false;
    }
    return !lanePose.Changed(&transform());
}

void TrainSignalLook::Update() {
    static const int TrainBool = engine::Animator::StringToHash("Train");
    const engine::Animator* a = signal.Get();
    const bool warning = a && a->GetBool(TrainBool);
    if (warning && !wasWarning) warningTime = 0;
    wasWarning = warning;
    if (!warning) {
        SetLit(false);
        return;
    }
    SetLit(std::fmod(warningTime, BlinkPeriod) < BlinkPeriod / 2);
    warningTime += engine::Time::DeltaTime();
}

void TrainSignalLook::SetLit(bool on) {
    if (shown && on == isLit) return;
    shown = true;
    isLit = on;
    if (engine::MeshRenderer* r = bulb.Get())
        for (engine::Shape& shape : r->shapes)
            if (shape.materialSlot == OffSlot || shape.materialSlot == LitSlot)
                shape.materialSlot = on ? LitSlot : OffSlot;
    if (engine::GameObject* g = glow.Get()) g->SetActive(on);
}
