#include "app/templates/ItemLooks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "app/templates/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/ContentError.h"
#include "engine/tweening/Ease.h"
#include "src/playfield/Billboard.h"
#include "src/playfield/PhysicsLayers.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/rack/CollectibleObj.h"

using engine::Shape;

namespace {

// Centred on the item's middle, about half a cell across.
std::vector<Shape> ShapesOf(const std::string& kind) {
    using A = Shape::Axis;
    if (kind == "Apple")
        return {Shape::Sphere({0, 0, 0}, {0.42f, 0.38f, 0.42f}),
                Shape::Cylinder({0, 0.22f, 0}, {0.04f, 0.12f, 0.04f}, A::Y, 1),
                Shape::Sphere({0.04f, 0.25f, 0.06f}, {0.05f, 0.04f, 0.12f}, 2)};
    if (kind == "Pear")
        return {Shape::Sphere({0, -0.06f, 0}, 0.36f), Shape::Cone({0, 0.1f, 0}, {0.26f, 0.28f, 0.26f}),
                Shape::Cylinder({0, 0.27f, 0}, {0.04f, 0.08f, 0.04f}, A::Y, 1)};
    if (kind == "Cherry")
        return {Shape::Sphere({0, -0.1f, 0.12f}, 0.24f), Shape::Sphere({0, -0.08f, -0.12f}, 0.24f),
                Shape::Box({0, 0.1f, 0}, {0.03f, 0.3f, 0.2f}, 1),
                Shape::Sphere({0, 0.26f, 0.04f}, {0.05f, 0.04f, 0.12f}, 2)};
    if (kind == "Grape")
        return {Shape::Sphere({0, 0.12f, 0.09f}, 0.17f),
                Shape::Sphere({0, 0.12f, -0.09f}, 0.17f),
                Shape::Sphere({0.09f, 0.12f, 0}, 0.17f),
                Shape::Sphere({0, -0.02f, 0.06f}, 0.17f),
                Shape::Sphere({0, -0.02f, -0.08f}, 0.17f),
                Shape::Sphere({0, -0.15f, 0}, 0.16f),
                Shape::Sphere({0, 0.26f, 0}, {0.05f, 0.04f, 0.14f}, 2)};
    if (kind == "Lemon")
        return {Shape::Sphere({0, 0, 0}, {0.33f, 0.33f, 0.46f}), Shape::Sphere({0, 0, 0.22f}, 0.08f),
                Shape::Sphere({0, 0, -0.22f}, 0.08f)};
    if (kind == "Plum")
        return {Shape::Sphere({0, 0, 0}, {0.36f, 0.4f, 0.36f}),
                Shape::Cylinder({0, 0.22f, 0}, {0.03f, 0.08f, 0.03f}, A::Y, 1)};
    if (kind == "Coin")
        return {Shape::Cylinder({0, 0, 0}, {0.46f, 0.46f, 0.07f}, A::Z),
                Shape::Cylinder({0, 0, 0.01f}, {0.3f, 0.3f, 0.07f}, A::Z, 1)};
    if (kind == "Heart")
        return {Shape::Sphere({0.1f, 0.06f, 0}, {0.24f, 0.24f, 0.16f}),
                Shape::Sphere({-0.1f, 0.06f, 0}, {0.24f, 0.24f, 0.16f}),
                Shape::Cone({0, -0.1f, 0}, {0.4f, -0.26f, 0.16f})};
    if (kind == "Star")
        return {Shape::Sphere({0, 0, 0}, {0.24f, 0.24f, 0.12f}),
                Shape::Cone({0, 0.17f, 0}, {0.16f, 0.2f, 0.1f}),
                Shape::Cone({0.16f, 0.04f, 0}, {0.2f, 0.14f, 0.1f}, A::X),
                Shape::Cone({-0.16f, 0.04f, 0}, {-0.2f, 0.14f, 0.1f}, A::X),
                Shape::Cone({0.1f, -0.15f, 0}, {0.14f, -0.2f, 0.1f}),
                Shape::Cone({-0.1f, -0.15f, 0}, {0.14f, -0.2f, 0.1f})};
    return {};
}

constexpr float BodyHeight = ItemLooks::BodyHeight;
// Looking for the holder below: from a little above the item, down past a tile's item height.
constexpr float SurfaceRayLift = 0.5f;
constexpr float SurfaceRayLength = 3;
// How far inside the ray's reach a holder's top must be to be taken without casting it.
constexpr float HolderMargin = 0.05f;
// Half a lane's width, the room an item has toward the lane beyond; what of it a look may fill;
// and the smallest a look is drawn in the field however flat its lane is seen.
constexpr float LaneHalfWidth = 0.5f;
constexpr float FitMargin = 0.95f;
constexpr float MinFieldScale = 0.35f;
// How far a coin, heart or star rises while it shrinks away.
constexpr float CollectRise = 0.6f;

float EaseOut(float t) { return engine::EaseValue(engine::Ease::OutQuad, t); }

}  // namespace

void ItemLooks::Apply(CollectibleObj& item, const std::string& kind) {
    const bool facesCamera = kind == "Coin" || kind == "Heart" || kind == "Star";
    const bool matchItem = !facesCamera;
    std::vector<Shape> shapes = ShapesOf(kind);
    if (shapes.empty())
        throw engine::ContentError(matchItem ? "rack/types/" + kind + ".json" : "player/LivesConfig.json",
                                   matchItem ? "typeTemplate" : kind,
                                   "no look for '" + kind + "' (template '" + item.gameObject().name() +
                                       "'): the item would be drawn as a blank");
    auto* look = item.gameObject().AddComponent<ItemLook>();
    float lowest = 0, highest = 0, reach = 0;
    for (const Shape& shape : shapes) {
        lowest = std::min(lowest, shape.center.y - std::fabs(shape.size.y) / 2);
        highest = std::max(highest, shape.center.y + std::fabs(shape.size.y) / 2);
        // Turned any way about its height (a spin, a look at the camera), it reaches this far.
        reach = std::max(reach, std::hypot(std::fabs(shape.center.x) + std::fabs(shape.size.x) / 2,
                                           std::fabs(shape.center.z) + std::fabs(shape.size.z) / 2));
    }
    look->restHeight = BodyHeight + lowest;
    look->lookHeight = highest - lowest;
    look->lookReach = reach;
    look->trigger = item.gameObject().GetComponent<engine::Collider>();
    look->animator = item.animator;
    look->collectsAway = facesCamera;
    if (item.delayAfterCollect > 0) look->collectTime = std::min(look->collectTime, item.delayAfterCollect);
    for (engine::MeshRenderer* r : item.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::GameObject& go = r->gameObject();
        if (engine::Transform* parent = go.transform().parent()) look->mesh = parent;
        if (go.name() == "Outline") {
            // Under the item's lowest point, where it touches the surface.
            r->SetShape(Shape::Cylinder({0, look->restHeight + 0.01f, 0}, {0.5f, 0.01f, 0.5f}));
            r->SetSharedMaterial(Looks::Material("ItemShadow"));
            look->shadow = r;
            continue;
        }
        go.transform().SetLocalPosition({0, BodyHeight, 0});
        r->shapes = shapes;
        const std::string base = matchItem ? "Item_" + kind : kind;
        r->SetSharedMaterials(
            {Looks::Material(base), Looks::Material(matchItem ? "Stem" : base + "Inner"), Looks::Material("Leaf")});
        if (facesCamera) go.AddComponent<Billboard>();
        look->body = r;
    }
    // The whole model goes down onto the surface; the rack's animation object under it stays put.
    if (engine::Transform* t = item.transform().childCount() > 0 ? item.transform().GetChild(0) : nullptr)
        look->stance = t;
    if (!look->body || !look->shadow || !look->stance || !look->mesh)
        throw engine::ContentError(
            matchItem ? "rack/types/" + kind + ".json" : "player/LivesConfig.json", matchItem ? "typeTemplate" : kind,
            "template '" + item.gameObject().name() + "' lacks the model, body or shadow its look needs");
}

// The looks of a runtime by creation order. The late update pass would call the first of them
// that is started, on and not going before any other, so that one runs the round; it is chosen
// again just before each pass, after everything that may take a look away in the frame.
class ItemLookRound : public engine::EngineService {
public:
    std::vector<ItemLook*> looks;
    ItemLook* leader = nullptr;
    long long ranOnFrame = -1;  // a leader that takes over within a frame does not run it again

    static bool Called(const ItemLook& look) {
        const auto& st = look.Engine();
        return st.started && st.enabledCalled && !st.pendingDestroy && !st.destroyed;
    }
    void Lead() {
        ItemLook* first = nullptr;
        for (ItemLook* look : looks)
            if (Called(*look)) {
                first = look;
                break;
            }
        if (!first && !looks.empty()) first = looks.front();
        if (first == leader) return;
        if (leader) leader->SetPhaseResting(engine::PhaseLateUpdate, true);
        leader = first;
        if (leader) leader->SetPhaseResting(engine::PhaseLateUpdate, false);
    }
    void OnTweens() override {
        if (leader && Called(*leader)) return;
        Lead();
    }
    void Run() {
        const long long frame = engine::Time::FrameCount();
        if (ranOnFrame == frame) return;
        ranOnFrame = frame;
        ItemLook::View view;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            ItemLook* look = looks[i];
            if (!Called(*look)) continue;
            try {
                look->Work(view);
            } catch (...) {
                engine::Runtime::Guard(look, "LateUpdate",
                                       [e = std::current_exception()] { std::rethrow_exception(e); });
            }
        }
    }
};

void ItemLook::Awake() {
    roundMember = oneRound;
    if (roundMember) SetPhaseResting(engine::PhaseLateUpdate, true);
}

void ItemLook::OnEnable() {
    if (!roundMember || round) return;
    round = &engine::Runtime::Current().Service<ItemLookRound>();
    auto& looks = round->looks;
    looks.insert(
        std::upper_bound(looks.begin(), looks.end(), this,
                         [](const ItemLook* a, const ItemLook* b) { return a->Engine().seq < b->Engine().seq; }),
        this);
    if (!round->leader) round->Lead();
}

void ItemLook::OnDisable() {
    if (!round) return;
    ItemLookRound* r = round;
    std::erase(r->looks, this);
    round = nullptr;
    if (r->leader != this) return;
    SetPhaseResting(engine::PhaseLateUpdate, true);
    r->leader = nullptr;
    r->Lead();
}

ItemLook::~ItemLook() {
    // Reached while in a round only when the whole runtime is torn down, its services after it.
    if (!round) return;
    std::erase(round->looks, this);
    if (round->leader == this) round->leader = nullptr;
}

void ItemLook::LateUpdate() {
    if (round && round->leader == this) {
        round->Run();
        return;
    }
    View view;
    Work(view);
}

// The fit reads only the eye's place and the surface's x and y, so while the eye, the lane and
// the surface's place across the lane stand as they were, the last fit still holds. Every lying
// look asks this every frame, so the asking is kept apart from the fitting.
[[gnu::always_inline]] inline void ItemLook::FitToLane(View& view) {
    const engine::Camera* camera = viewer.Get();
    if (!camera || camera != view.camera) {
        if (!camera || !camera->isActiveAndEnabled()) camera = FindViewer();
        if (!camera) return;
        view.camera = camera;
        view.eye = camera->transform().position();
    }
    if (lookHeight <= 0) return;
    const engine::Vector3 eye = view.eye;
    bool placeMoved = true;
    if (fitOnlyOnChange) {
        placeMoved = placeInBand.Changed(&transform(), band.Get());
        if (fitted && eye == fittedFor && !placeMoved) return;
    }
    Refit(eye, placeMoved);
}

// Most looks lie where they were stood, with nothing to do: that case stays in the round's loop.
[[gnu::always_inline]] inline void ItemLook::Work(View& view) {
    if (gone) return;
    const engine::Collider* c = trigger.Get();
    if (!c || !c->enabled() || !stood || !surfaceFound || transform().parent() != heldBy) return WorkFully(view);
    FitToLane(view);
    const engine::Renderer* b = body.Get();
    ShowShadow(b && b->shadowCastingMode != engine::ShadowCastingMode::Off);
}

void ItemLook::WorkFully(View& view) {
    const engine::Collider* c = trigger.Get();
    const engine::Renderer* b = body.Get();
    // The shadow lies on the holder's surface only; the pick-up's shadow switch takes it away.
    const bool casts = b && b->shadowCastingMode != engine::ShadowCastingMode::Off;
    if (c && c->enabled()) {
        // Lying where it can be picked up: nothing moves but what the view asks. Laid on another
        // holder, it looks for its surface again.
        if (!stood || transform().parent() != heldBy) Stand();
        if (surfaceFound) FitToLane(view);
        ShowShadow(surfaceFound && casts);
        return;
    }
    const float dt = engine::Time::DeltaTime();
    Spin(dt);
    Rise(dt);
    if (collectsAway) CollectAway(dt);
    if (!gone) ShowShadow(standing() && casts && collectsAway);
}

void ItemLook::ShowShadow(bool shown) {
    if (shown == shadowShown) return;
    shadowShown = shown;
    if (engine::Renderer* s = shadow.Get()) s->SetEnabled(shown);
}

void ItemLook::Stand() {
    stood = true;
    surfaceFound = false;
    fitted = false;
    heldBy = transform().parent();
    engine::Transform* model = stance.Get();
    if (!model) return;
    const engine::Vector3 at = transform().position();
    const engine::Transform* holder = standByHolder ? HolderUnder(at) : nullptr;
    if (!holder) {
        const int holders = (1 << PhysicsLayers::PlatformTileLayer) | (1 << PhysicsLayers::GroundLaneLayer);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(at + engine::Vector3(0, SurfaceRayLift, 0), engine::Vector3::Down(), hit,
                                      SurfaceRayLength, holders) ||
            !hit.transform()) {
            engine::Log::Error("Item '" + gameObject().name() + "' lies at (" + std::to_string(at.x) + ", " +
                               std::to_string(at.y) + ", " + std::to_string(at.z) +
                               ") with no tile or ground lane below it: it is drawn without a shadow");
            return;
        }
        holder = hit.transform();
    } else {
        ++holderStands;
    }
    // A tile's and a lane's origin is the level of its surface.
    surfaceAt = transform().InverseTransformPoint({at.x, holder->position().y, at.z});
    surfaceFound = true;
    engine::Transform* lane = nullptr;
    if (const auto* water = gameObject().GetComponentInParent<RiverLaneManager>())
        lane = &water->transform();
    else if (const auto* ground = gameObject().GetComponentInParent<RiverBorderLaneManager>())
        lane = &ground->transform();
    band = lane;
    placeInBand.Forget();
    Lay(fieldScale);
}

// The tile or ground lane the item was laid in, when the ray down from above the item surely
// meets it first: the ray passes well inside its box and starts above the box's top, within
// reach. Tiles' and ground lanes' boxes never overlap, so nothing else on their layers lies
// between. None: the ray is cast (an item dropped on its own, a holder switched off or turned).
const engine::Transform* ItemLook::HolderUnder(engine::Vector3 at) const {
    for (const engine::Transform* a = transform().parent(); a; a = a->parent()) {
        const int layer = a->gameObject().layer();
        if (layer != PhysicsLayers::PlatformTileLayer && layer != PhysicsLayers::GroundLaneLayer) continue;
        const auto* box = a->gameObject().GetComponent<engine::BoxCollider>();
        if (!box) continue;
        if (!box->isActiveAndEnabled()) return nullptr;
        // Turned about y alone and not flipped, the ray stays straight down in the box's space.
        const engine::Quaternion q = a->rotation();
        if (q.x != 0 || q.z != 0 || !(a->lossyScale().y > 0)) return nullptr;
        const engine::Vector3 p = a->InverseTransformPoint(at), c = box->center(), size = box->size();
        if (!(std::fabs(p.x - c.x) <= std::fabs(size.x) / 4 && std::fabs(p.z - c.z) <= std::fabs(size.z) / 4))
            return nullptr;
        const float top = a->TransformPoint({p.x, c.y + std::fabs(size.y) / 2, p.z}).y;
        const float from = at.y + SurfaceRayLift;
        if (!(from > top + HolderMargin && from - SurfaceRayLength < top - HolderMargin)) return nullptr;
        return a;
    }
    return nullptr;
}

// The surface under the item, in the world. In a lane, it is taken where the lane's middle line
// passes (along the lane, z in its space, counts for nothing): the fit reads the lane and the
// height, which a holder drifting down its lane leaves as they are.
engine::Vector3 ItemLook::Surface() const {
    const engine::Transform* lane = band.Get();
    if (!lane) return transform().TransformPoint(surfaceAt);
    engine::Vector3 p = surfaceAt;
    for (const engine::Transform* a = &transform(); a && a != lane; a = a->parent())
        p = a->localRotation() * engine::Vector3::Scale(a->localScale(), p) + a->localPosition();
    return lane->TransformPoint({p.x, p.y, 0});
}

void ItemLook::Lay(float size) {
    engine::Transform* model = stance.Get();
    if (!model) return;
    laidScale = size;
    laidAt = surfaceAt - engine::Vector3(0, restHeight * size, 0);
    model->SetLocalPosition(laidAt);
    model->SetLocalScale({size, size, size});
}

const engine::Camera* ItemLook::FindViewer() {
    viewer = engine::Camera::main();
    return viewer.Get();
}

// The camera looks across the lanes (along +x), so a point's height on screen depends only on its
// x and y. The look's highest, farthest point stays below the line of sight to the line where its
// lane meets the next: with m the slope of that line of sight, its size is at most
// half a lane / (height / m + reach). Far lanes, seen flat, take the look a little smaller.
[[gnu::always_inline]] inline void ItemLook::Refit(engine::Vector3 eye, bool placeMoved) {
    if (fitted) ++refits;
    // Only the eye moved: the surface is where it was fitted on.
    const engine::Vector3 surface = fitted && !placeMoved ? fittedOn : Surface();
    if (fitted && eye == fittedFor && surface.x == fittedOn.x && surface.y == fittedOn.y && fitOnlyOnChange) return;
    // The edge follows the surface alone (fitting every frame works it out afresh).
    if (!fitted || !fitOnlyOnChange || surface.x != fittedOn.x) fittedEdge = std::round(surface.x) + LaneHalfWidth;
    fitted = true;
    fittedFor = eye;
    fittedOn = surface;
    const float farEdge = fittedEdge;
    const float ahead = farEdge - eye.x, below = eye.y - surface.y;
    float size = fieldScale;
    if (ahead > 0 && below > 0)
        size = std::min(size, FitMargin * LaneHalfWidth / (lookHeight * ahead / below + lookReach));
    size = std::max(size, MinFieldScale);
    if (std::fabs(size - laidScale) > 1e-3f) Lay(size);
}

void ItemLook::Spin(float dt) {
    engine::Transform* m = mesh.Get();
    const engine::Animator* a = animator.Get();
    if (!m) return;
    if (spinClock < 0) {
        if (spun || !a || !a->GetBool("Selected")) return;
        spinClock = 0;
    }
    spinClock += dt;
    const float t = spinTime > 0 ? std::min(1.0f, spinClock / spinTime) : 1;
    m->SetLocalRotation(engine::Quaternion::Euler(0, 360 * EaseOut(t), 0));
    if (t >= 1) {
        m->SetLocalRotation(engine::Quaternion::Identity());
        spinClock = -1;
        spun = true;
    }
}

// Picked up: the look goes back to its own height over the spin, so it leaves for the rack from
// where the item is, not from the surface.
void ItemLook::Rise(float dt) {
    engine::Transform* model = stance.Get();
    if (!model || collectsAway || riseClock >= spinTime) return;
    if (model->localPosition() == engine::Vector3::Zero() && model->localScale() == engine::Vector3(1, 1, 1)) return;
    riseClock = std::min(spinTime, riseClock + dt);
    const float t = spinTime > 0 ? riseClock / spinTime : 1;
    model->SetLocalPosition(engine::Vector3::Lerp(laidAt, engine::Vector3::Zero(), t));
    const float size = laidScale + (1 - laidScale) * t;
    model->SetLocalScale({size, size, size});
}

void ItemLook::CollectAway(float dt) {
    engine::Transform* m = mesh.Get();
    const engine::Animator* a = animator.Get();
    if (!m) return;
    if (collectClock < 0) {
        const engine::Collider* c = trigger.Get();
        if (!a || !a->GetBool("Collect") || (c && c->enabled())) return;
        collectClock = 0;
    }
    collectClock += dt;
    const float t = collectTime > 0 ? std::min(1.0f, collectClock / collectTime) : 1;
    const float size = 1 - EaseOut(t);
    m->SetLocalScale({size, size, size});
    m->SetLocalPosition({0, CollectRise * EaseOut(t), 0});
    if (t < 1) return;
    // Gone: nothing of it is drawn again, though the object stays with its holder.
    gone = true;
    if (engine::Renderer* b = body.Get()) b->SetEnabled(false);
    ShowShadow(false);
}
