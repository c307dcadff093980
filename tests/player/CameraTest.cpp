/*
 * Runs the level camera rig on a small hand-set config and checks its field of view, its pose as
 * the frog moves, and the billboards that face it. Start builds the lane spawner and the rig and
 * has to come before any use of rig. After that a test places the frog or the rig, runs a frame
 * and compares positions. The rig holds a pointer to the fixture's cameraConfig, so a change to it
 * takes effect before or after Start. The expected poses blend each min and max by two shares, one
 * for progress across the lanes and one for the sideways position.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "src/playfield/Billboard.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "tests/player/PlayerFixture.h"

using engine::Vector3;

namespace {

class CameraTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Starts out blocked so that the zoom test can see the end of the zoom release it.
        hop->blockMove = true;
        cameraConfig.sideFollowSpeed = 2;
        cameraConfig.minPosX = -4;
        cameraConfig.maxPosX = 6;
        cameraConfig.minPosY = 8;
        cameraConfig.maxPosY = 10;
        cameraConfig.minPosZ = -2;
        cameraConfig.maxPosZ = 2;
        cameraConfig.minRotX = 40;
        cameraConfig.maxRotX = 60;
        cameraConfig.forwardSpeed = 1.5f;
        cameraConfig.offset = {0, 0, 1};
    }
    // A level of `lanes` lanes with half width zMax, and the rig started on it.
    void Start(int lanes, int zMax) {
        // Null entries are enough, since these tests need only the number of lanes: 21 entries
        // give a MaxLanes of 20.
        lanesSet.riverLanesConfigArray.assign(static_cast<size_t>(lanes), nullptr);
        engine::GameObject* spawnerObject = engine::GameObject::Create("LanesSpawner");
        spawner = spawnerObject->AddComponent<LanesSpawner>();
        spawner->levelRiverLanesSetConfig = &lanesSet;
        spawner->zMax = zMax;
        engine::GameObject* rigObject = engine::Instantiate(engine::Templates::Get("LevelCamera"));
        rig = rigObject->GetComponent<CameraManager>();
        // The template's own values are replaced before the first frame, so the rig starts with
        // the numbers the tests calculate from.
        rig->config = &cameraConfig;
        rig->player = frogObject;
        rig->finalFov = 50;
        rig->extraFov = 10;
        rig->incrementPerLane = 0.5f;
        rig->beforeFOVZoomDelay = 0.5f;
        rig->FOVZoomDuration = 1;
        // A frame of zero length starts the rig without letting it travel: the follow share is
        // speed x time, here 0.
        world.Frame(0);
    }
    // One frame whose share of the way is all of it (the asset is read again every frame).
    void Settle() {
        // 60 per second x 1/60 s = 1, so the rig arrives within this frame. The speed stays at 60
        // for the rest of the test.
        cameraConfig.sideFollowSpeed = 60;
        world.Frame(1.0f / 60);
    }
    Vector3 RigPos() const { return rig->transform().position(); }

    CameraConfig cameraConfig;
    LevelRiverLanesSetConfig lanesSet;
    LanesSpawner* spawner = nullptr;
    CameraManager* rig = nullptr;
};

}  // namespace

TEST_F(CameraTest, StartViewIsWideAndTheZoomReleasesTheFrog) {
    // Placed before Start because the furthest lane is taken when the rig starts; 2.7 counts as
    // lane 2.
    frogObject->transform().SetPosition({2.7f, PlayerHop::RestHeight, 0});
    Start(21, 4);
    EXPECT_EQ(rig->MaxLanes(), 20);
    EXPECT_EQ(rig->HighestXPos(), 2);
    // The final view plus the extra plus half a degree per lane: 50 + 10 + 0.5 x 20 = 70.
    EXPECT_FLOAT_EQ(rig->mainCamera->fieldOfView, 50 + 10 + 0.5f * 20);

    rig->StartCoroutine(rig->ZoomFOV());
    // The delay of 0.5 s and the zoom of 1 s end at 1.5 s. At 1.3 s the view is still closing in
    // and the frog is held; at 1.6 s both are done.
    world.Seconds(1.3f);
    EXPECT_TRUE(hop->blockMove);
    EXPECT_GT(rig->mainCamera->fieldOfView, 50);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(rig->mainCamera->fieldOfView, 50);
    EXPECT_FALSE(hop->blockMove);
}

TEST_F(CameraTest, FollowInterpolatesPoseByLaneProgressAndSidewaysPosition) {
    struct Case {
        // p is the frog's x over MaxLanes, held within 0 to 1, and s is (z + zMax) / (2 x zMax).
        // For x = 10 and z = -4 that gives p = 10 / 20 = 0.5 and s = 0, so the rig should be at
        // (8.5, 9, -2), tilted by 50 degrees.
        float frogX, frogZ;
        float p, s;
    };
    // maxLanes 20, zMax 4; the end pose's x is maxPosX + (20 - 5).
    const Case cases[] = {{10, -4, 0.5f, 0}, {-3, 4, 0, 1}, {25, 0, 1, 0.5f}, {20, 2, 1, 0.75f}};
    Start(21, 4);
    // The order of the cases matters. Going from 10 back to -3 shows that the pose follows the
    // frog's present x, while HighestXPos keeps the maximum and still reads 25 after the last case
    // at 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frogX);
        frogObject->transform().SetPosition({c.frogX, PlayerHop::RestHeight, c.frogZ});
        Settle();
        const float maxX = 6 + 15;
        ExpectNear(RigPos(), {-4 + c.p * (maxX + 4), 8 + c.p * 2, -2 + c.s * 4});
        EXPECT_NEAR(rig->transform().eulerAngles().x, 40 + c.p * 20, 0.01f);
    }
    EXPECT_EQ(rig->HighestXPos(), 25);
}

// With MaxLanes 0 and zMax 0 both shares would be 0 / 0. The pose must come out as the plain
// minimum values and not as NaN.
TEST_F(CameraTest, OneLaneLevelRestsAtTheStartPose) {
    frogObject->transform().SetPosition({0, PlayerHop::RestHeight, 0});
    Start(1, 0);
    EXPECT_EQ(rig->MaxLanes(), 0);
    Settle();
    ExpectNear(RigPos(), {-4, 8, -2});
    EXPECT_NEAR(rig->transform().eulerAngles().x, 40, 0.01f);
}

TEST_F(CameraTest, ShortFramesCoverTheirShareOfTheWay) {
    Start(21, 4);
    rig->transform().SetPosition({0, 0, 0});
    frogObject->transform().SetPosition({0, PlayerHop::RestHeight, 0});
    world.Frame(0.1f);  // 2 per second x 0.1 s: a fifth of the way
    // The target for x = 0, z = 0 is (-4, 8, 0), as the middle of the z range -2 to 2 is 0.
    ExpectNear(RigPos(), {-4 * 0.2f, 8 * 0.2f, 0});
}

TEST_F(CameraTest, ForwardModeDrivesOnAndFollowsTheFrogSideways) {
    cameraConfig.isMovingForward = true;
    Start(21, 4);
    rig->transform().SetPosition({3, 9, 0});
    frogObject->transform().SetPosition({0, PlayerHop::RestHeight, 7});
    Settle();
    // x moves by speed x time, z to the frog's z less the offset, held within zMax - 2.
    ExpectNear(RigPos(), {3 + 1.5f / 60, 9, 2});
}

TEST_F(CameraTest, RespawnResetsTheFurthestLane) {
    Start(21, 4);
    frogObject->transform().SetPosition({9, PlayerHop::RestHeight, 0});
    world.Frame();
    EXPECT_EQ(rig->HighestXPos(), 9);
    rig->RespawnCameraAdjust({-0.5f, 0, 0});
    // -0.5 gives lane 0, where plain rounding down would give -1.
    EXPECT_EQ(rig->HighestXPos(), 0);
}

TEST_F(CameraTest, TerrainEffectsAndBillboards) {
    Start(3, 2);
    PlayfieldCamera* effects = PlayfieldCamera::Current();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->WinterEffect(), rig->winterEffect.Get());
    EXPECT_EQ(effects->FallEffect(), rig->fallEffect.Get());
    EXPECT_EQ(engine::Camera::main(), rig->mainCamera.Get());

    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<Billboard>();
    sign->transform().SetPosition({0, 0, 0});
    rig->transform().SetPosition({0, 0, 5});
    // No time passes, so the rig stays where it was put and the sign turns towards a known point.
    world.Frame(0);
    ExpectNear(sign->transform().forward(), {0, 0, 1});
}

// A billboard turns again only when something it faces by changed: whatever moved (the camera,
// its own place, its parent's turn, a turn set on it by anything else), after the frame a fresh
// LookAt at the camera would leave its rotation as it is, bit for bit.
TEST_F(CameraTest, BillboardsFaceTheCameraAfterEveryKindOfMove) {
    Start(3, 2);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->transform().SetParent(&holder->transform(), false);
    sign->AddComponent<Billboard>();
    // Off the holder's centre, so turning the holder also moves the sign and not just its
    // rotation.
    sign->transform().SetLocalPosition({1, 0, 0});
    rig->transform().SetPosition({0, 0, 5});
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can't capture anything and get what they
        // move as arguments.
        void (*move)(engine::Transform& rig, engine::Transform& holder, engine::Transform& sign);
    };
    const Case cases[] = {
        {"nothing", [](engine::Transform&, engine::Transform&, engine::Transform&) {}},
        {"the camera", [](engine::Transform& r, engine::Transform&,
                          engine::Transform&) { r.SetPosition(r.position() + Vector3(0.5f, 1, -2)); }},
        {"its holder along", [](engine::Transform&, engine::Transform& h,
                                engine::Transform&) { h.SetLocalPosition(h.localPosition() + Vector3(0, 0, 0.3f)); }},
        {"its holder turned", [](engine::Transform&, engine::Transform& h,
                                 engine::Transform&) { h.SetLocalRotation(engine::Quaternion::Euler(0, 37, 0)); }},
        {"turned by another", [](engine::Transform&, engine::Transform&,
                                 engine::Transform& s) { s.SetLocalRotation(engine::Quaternion::Euler(10, 20, 30)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first argument is the main camera's transform, not the root of the rig. The moves
        // add up, as each case starts from what the one before it left.
        c.move(rig->mainCamera->transform(), holder->transform(), sign->transform());
        world.Frame(0);
        // Copied before LookAt overwrites the rotation. The comparison is exact on purpose, so
        // even a tiny drift from a fresh LookAt fails.
        const engine::Quaternion kept = sign->transform().localRotation();
        sign->transform().LookAt(rig->mainCamera->transform().position());
        const engine::Quaternion fresh = sign->transform().localRotation();
        EXPECT_TRUE(kept == fresh) << kept.x << " " << kept.y << " " << kept.z << " " << kept.w;
    }
}
