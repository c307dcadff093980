#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/templates/ItemLooks.h"
#include "app/templates/PoseStamp.h"
#include "app/templates/SlotLook.h"
#include "app/templates/TrainSignalLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/rack/CollectibleObj.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Once the camera has reached the pose the follow asks for, nothing that watches the view does its
// work again: the rig is not set anew, the lamps and the rack's items are not placed and the lying
// items, those riding logs down lanes turned either way among them, are not fitted again.
struct StillView {
    unsigned long long rigVersions = 0, refits = 0, placements = 0, slotPlacements = 0;
    int logItemsOnTurnedLanes = 0, logItemsOnPlainLanes = 0, lampsShown = 0;
};

StillView WatchStillView(int levelIndex) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    if (levelIndex > 0) picture::OpenLevel(world, levelIndex);
    picture::PressStart();
    world.Seconds(20);  // the zoom, then the glide to the start pose, to the last bit
    const Transform& rig = CameraManager::Instance.Get()->transform();
    const unsigned long long rig0 = rig.axesVersion + rig.positionVersion;
    const unsigned long long refits0 = ItemLook::refits, placements0 = TrainSignalLook::placements,
                             slots0 = SlotLook::placements;
    world.Seconds(2);
    StillView out;
    out.rigVersions = rig.axesVersion + rig.positionVersion - rig0;
    out.refits = ItemLook::refits - refits0;
    out.placements = TrainSignalLook::placements - placements0;
    out.slotPlacements = SlotLook::placements - slots0;
    for (CollectibleObj* item : engine::FindObjectsOfType<CollectibleObj>()) {
        const RiverPlatform* log = item->gameObject().GetComponentInParent<RiverPlatform>();
        const auto* collider = item->gameObject().GetComponent<engine::Collider>();
        if (!log || log->platformTypeOption != RiverPlatform::PlatformType::Moving || !collider || !collider->enabled())
            continue;
        const RiverLaneManager* lane = item->gameObject().GetComponentInParent<RiverLaneManager>();
        const bool turned = lane && lane->transform().localRotation() != Quaternion::Identity();
        (turned ? out.logItemsOnTurnedLanes : out.logItemsOnPlainLanes) += 1;
    }
    for (TrainSignalLook* look : engine::FindObjectsOfType<TrainSignalLook>())
        if (look->lamp && look->lamp->activeInHierarchy()) ++out.lampsShown;
    return out;
}

}  // namespace

TEST(StillViewTest, OnceTheCameraRestsNoLookRedoesItsWork) {
    int turned = 0, plain = 0, lamps = 0;
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        const StillView still = WatchStillView(level);
        EXPECT_EQ(still.rigVersions, 0u) << "the rig was set again";
        EXPECT_EQ(still.refits, 0u) << "lying items were fitted again";
        EXPECT_EQ(still.placements, 0u) << "lamps were placed again";
        EXPECT_EQ(still.slotPlacements, 0u) << "racked items were put on their line of sight again";
        turned += still.logItemsOnTurnedLanes;
        plain += still.logItemsOnPlainLanes;
        lamps += still.lampsShown;
    }
    EXPECT_GT(turned, 0) << "items rode logs on lanes turned back";
    EXPECT_GT(plain, 0) << "items rode logs on lanes as built";
    EXPECT_GT(lamps, 0) << "train lamps were in play";
}

// The rig turned by something else than its follow (a shake, a cut) is followed from the angles
// it now has, as the follow reads them, not from those it kept.
TEST(StillViewTest, TheFollowStartsFromARotationSetByAnythingElse) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    picture::PressStart();
    world.Seconds(20);
    Transform& rig = CameraManager::Instance.Get()->transform();
    const Vector3 rested = rig.eulerAngles();
    rig.SetEulerAngles({rested.x + 10, rested.y, rested.z});
    world.Frame();
    const Vector3 after = rig.eulerAngles();
    EXPECT_GT(after.x, rested.x + 5) << "moved back from the new pitch, a share of the way";
    EXPECT_LT(after.x, rested.x + 10);
    EXPECT_NEAR(after.y, rested.y, 1e-3f);
}

// Whether a point below a lane moved across or up it, told from the links between them.
TEST(PoseStampTest, AMoveAlongTheLaneOnlyCountsWhereNoLinkBetweenTurns) {
    struct Case {
        const char* what;
        Vector3 holderMove;     // the holder's local position moves by this
        Quaternion middleTurn;  // the link between the holder and the lane turns so
        Quaternion laneTurn;    // the lane turns so
        bool throughLane;       // measured against the lane (else the whole chain)
        bool changed;
    };
    const Quaternion none = Quaternion::Identity(), back = Quaternion::Euler(0, 180, 0);
    const Case cases[] = {
        {"along the lane", {0, 0, 2}, none, none, true, false},
        {"along a lane turned back", {0, 0, 2}, none, back, true, false},
        {"across the lane", {0.5f, 0, 0}, none, none, true, true},
        {"up", {0, 0.25f, 0}, none, none, true, true},
        {"along, under a turned link", {0, 0, 2}, back, none, true, true},
        {"along, with no lane", {0, 0, 2}, none, none, false, true},
        {"set to where it was", {0, 0, 0}, none, none, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::World world;
        GameObject* lane = GameObject::Create("Lane");
        GameObject* middle = GameObject::Create("Platforms");
        GameObject* holder = GameObject::Create("Log");
        GameObject* item = GameObject::Create("Item");
        middle->transform().SetParent(&lane->transform(), false);
        holder->transform().SetParent(&middle->transform(), false);
        item->transform().SetParent(&holder->transform(), false);
        lane->transform().SetLocalRotation(c.laneTurn);
        middle->transform().SetLocalRotation(c.middleTurn);
        item->transform().SetLocalPosition({0, 1, 0});
        const Transform* band = c.throughLane ? &lane->transform() : nullptr;
        PoseStamp stamp;
        EXPECT_TRUE(stamp.Changed(&item->transform(), band)) << "never seen";
        EXPECT_FALSE(stamp.Changed(&item->transform(), band)) << "nothing moved";
        Transform& h = holder->transform();
        h.SetLocalPosition(h.localPosition() + c.holderMove);
        EXPECT_EQ(stamp.Changed(&item->transform(), band), c.changed);
        EXPECT_FALSE(stamp.Changed(&item->transform(), band)) << "recorded";
        // Whatever moved below, a turn of the lane itself changes the point's place in the world.
        lane->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0) * c.laneTurn);
        EXPECT_TRUE(stamp.Changed(&item->transform(), band));
    }
}
