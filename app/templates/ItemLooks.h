#pragma once
#include <string>

#include "app/templates/PoseStamp.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class CollectibleObj;
class ItemLookRound;
namespace engine {
class Animator;
class Camera;
class Collider;
class Renderer;
class Transform;
}  // namespace engine

// The looks of the collectibles: each match item type in its own shape and colour (the colour
// from content, material "Item_" + type), coins, hearts and stars turned to face the camera, and a
// soft shadow under each.
class ItemLooks {
public:
    // The look's middle above the item's origin: turning to the camera or spinning turns it in
    // place, and a slot centres an item by it.
    static constexpr float BodyHeight = 0.3f;

    // `kind` is a match item type ("Apple", ...) or "Coin", "Heart", "Star". A kind without a look
    // throws engine::ContentError naming the type's file, so no item is drawn as a blank.
    static void Apply(CollectibleObj& item, const std::string& kind);
};

// What a collectible shows over its life. Where it lies (a tile, a ground cell), the item stands
// where it is picked up but is drawn on the surface of its holder, shadow and all, so at the
// camera's pitch it never covers the lane beyond. Its "Selected" spin turns it once while it rises
// back to its own height; a coin, heart or star shrinks away on "Collect" and is gone. Out of its
// holder (flying, racked, on the magnet) the shadow is off, as the pick-up's shadow switch says.
class ItemLook : public engine::Component {
    // What a lying look reads every frame stands side by side here, as every lying item in play
    // reads it each frame.
    bool gone = false;
    bool stood = false;
    bool surfaceFound = false;
    bool fitted = false;
    bool shadowShown = true;
    // The holder the surface was found on.
    const engine::Transform* heldBy = nullptr;

public:
    // Template wiring: the item's trigger, the rack animation, the part lowered onto the surface,
    // the part that spins and shrinks, and the two renderers.
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::Renderer> body;
    // The look's height from its lowest point to its highest, at size 1.
    float lookHeight = 0;

private:
    // The lane the item lies in (none: the item lies on its own, and the fit reads its whole world
    // place).
    engine::Ref<engine::Transform> band;
    // The view and the pose the look was last fitted to its lane for.
    engine::Ref<engine::Camera> viewer;
    engine::Vector3 fittedFor;
    PoseStamp placeInBand;

public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> stance;
    engine::Ref<engine::Transform> mesh;
    engine::Ref<engine::Renderer> shadow;
    // Coins, hearts and stars: "Collect" takes the look away where it was picked.
    bool collectsAway = false;
    float spinTime = 0.25f;
    // Lying in the field the look is at most this much smaller than in the rack; a lane seen flat
    // takes it smaller still, so that it always ends below the line where its lane meets the next.
    float fieldScale = 0.72f;
    // The height of the look's lowest point above its origin, where it touches the surface.
    float restHeight = 0;
    // How far the look reaches out from its middle, at size 1.
    float lookReach = 0;
    float collectTime = 0.4f;

    // The holder's surface below the item (world y), once the item has been stood on it.
    bool standing() const { return stood && surfaceFound; }

    // A lying look is fitted to its lane again only when the eye, the lane or the surface's place
    // across the lane moved. Off, it is fitted every frame: the reference the shortcut is held
    // against.
    static inline bool fitOnlyOnChange = true;
    // Fits looked at again for a look already fitted, counted for the tests of the shortcut.
    static inline unsigned long long refits = 0;
    // A look laid in a tile or a ground lane takes the holder's surface without casting a ray down
    // when the ray surely meets that holder first. Off, the ray is always cast: the reference.
    static inline bool standByHolder = true;
    // Looks laid so, counted for the tests of the shortcut.
    static inline unsigned long long holderStands = 0;

    // The looks of a runtime take their late update in one round, run in the place of the oldest,
    // each as its own would have run: the others stand out of the late update. Off, each runs its
    // own: the reference the round is held against. Set before the looks are made.
    static inline bool oneRound = true;

    ~ItemLook() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // What a round reads once for all its looks: the view checked on, and its eye. Nothing a look
    // does in its late update turns a camera off or moves it.
    struct View {
        const engine::Camera* camera = nullptr;
        engine::Vector3 eye;
    };
    friend class ItemLookRound;
    void Work(View& view);
    void WorkFully(View& view);
    // The round it is in while enabled.
    ItemLookRound* round = nullptr;
    bool roundMember = false;
    void Stand();
    const engine::Transform* HolderUnder(engine::Vector3 at) const;
    void Lay(float size);
    void FitToLane(View& view);
    const engine::Camera* FindViewer();
    void Refit(engine::Vector3 eye, bool placeMoved);
    engine::Vector3 Surface() const;
    void ShowShadow(bool shown);
    void Spin(float dt);
    void Rise(float dt);
    void CollectAway(float dt);

    bool spun = false;
    float spinClock = -1;
    float collectClock = -1;
    float riseClock = 0;
    float laidScale = 1;
    engine::Vector3 surfaceAt;  // the holder's surface under the item, in the item's space
    engine::Vector3 laidAt;
    engine::Vector3 fittedOn;
    float fittedEdge = 0;  // the line where the lane fitted on meets the next
};
