/*
 * Checks render components inside a live testing World: when a renderer gets its own copy of a
 * material, how particle systems and the main camera react to being switched on and off, and how
 * cameras map world points to the screen and back. The material tests compare pointers to tell a
 * copy from the shared asset, then write to one side and read the other. The projection tests run
 * once in perspective and once in orthographic view, from one fixed pose and screen size. Bad
 * input is checked by counting logged errors or by asking for finite results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Compares axis by axis rather than by distance, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class RenderTest : public ::testing::Test {
protected:
    // As a fixture member it is built before the test body and torn down after the body's locals,
    // stack materials included, are gone.
    engine::testing::World world;
};

TEST_F(RenderTest, MaterialIsInstancedOnFirstWrite) {
    Material shared("Frog");
    shared.SetColor("_BaseColor", Color::Green());
    shared.SetFloat("_power", 1.0f);
    MeshRenderer* first = GameObject::Create("A")->AddComponent<MeshRenderer>();
    MeshRenderer* second = GameObject::Create("B")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(&shared);
    second->SetSharedMaterial(&shared);

    // Asking for material() is what makes the copy, even before anything is written;
    // sharedMaterial() makes none, but reports the copy from then on.
    Material* own = first->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->name(), "Frog (Instance)");
    EXPECT_EQ(own->GetColor("_BaseColor"), Color::Green());  // starts as a copy
    own->SetColor("_BaseColor", Color::Red());
    own->SetInt("_mode", 2);

    EXPECT_EQ(shared.GetColor("_BaseColor"), Color::Green());
    EXPECT_FALSE(shared.HasProperty("_mode"));
    EXPECT_EQ(second->sharedMaterial(), &shared);
    EXPECT_EQ(first->material(), own);  // made once
    EXPECT_EQ(first->sharedMaterial(), own);

    // Going back to the shared asset: the next write makes a fresh copy of it.
    first->SetSharedMaterial(&shared);
    Material* again = first->material();
    EXPECT_NE(again, &shared);
    // Green rather than the red written to the earlier copy: the new one was taken from the asset.
    EXPECT_EQ(again->GetColor("_BaseColor"), Color::Green());
}

TEST_F(RenderTest, SlotsAreSharedUntilAskedForAsOwnCopies) {
    Material normal("Normal"), glow("Glow");
    MeshRenderer* r = GameObject::Create("Frog")->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({&normal, &glow});
    glow.SetFloat("_power", 3.0f);  // a shared asset written directly is seen by its users
    // Read through sharedMaterials(), which keeps the slot tied to the asset; materials() would
    // have replaced it with a copy before the check.
    EXPECT_EQ(r->sharedMaterials()[1]->GetFloat("_power"), 3.0f);

    auto own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], &normal);
    EXPECT_NE(own[1], &glow);
    own[1]->SetFloat("_power", 0.5f);
    EXPECT_EQ(glow.GetFloat("_power"), 3.0f);
    // Equal vectors mean equal pointers, so a second call hands back the same copies instead of
    // making new ones.
    EXPECT_EQ(r->materials(), own);
}

TEST_F(RenderTest, ARendererWithoutAMaterialStillGivesOne) {
    MeshRenderer* r = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    ASSERT_NE(r->material(), nullptr);
    // Each line calls material() again and relies on getting the same instance, otherwise the blue
    // would be lost with a discarded copy.
    r->material()->SetColor(Color::Blue());
    EXPECT_EQ(r->material()->color(), Color::Blue());
    EXPECT_EQ(r->material()->GetColor(Material::MainColor), Color::Blue());
}

TEST_F(RenderTest, OwnInstancesSurviveSwapsAndLeaveTheAssetAlone) {
    // A component that swaps materials in and out and writes them (the star look) keeps writing
    // the same copies, never the asset.
    Material body("Body", Color::Green()), glow("Glow", Color::Yellow());
    EXPECT_EQ(body.GetColor("_BaseColor"), Color::Green());  // the main colour's one name
    SkinnedMeshRenderer* r = GameObject::Create("Frog")->AddComponent<SkinnedMeshRenderer>();
    Material* ownBody = r->OwnInstance(body);
    Material* ownGlow = r->OwnInstance(glow);
    EXPECT_EQ(r->OwnInstance(body), ownBody);
    // Handing in a copy the renderer already owns gives that copy back, so copies of copies do not
    // pile up.
    EXPECT_EQ(r->OwnInstance(*ownBody), ownBody);
    for (int i = 0; i < 3; ++i) {
        r->SetSharedMaterials({ownGlow});
        r->SetSharedMaterials({ownBody});
    }
    ownBody->SetColor(Color::White());
    // The last swap left ownBody in the slot, so the white written to it shows through the
    // renderer while the asset stays green.
    EXPECT_EQ(r->sharedMaterial()->color(), Color::White());
    EXPECT_EQ(body.color(), Color::Green());
}

TEST_F(RenderTest, ShapesAreRenderDataBesideTheMaterial) {
    MeshRenderer* r = GameObject::Create("Log")->AddComponent<MeshRenderer>();
    EXPECT_TRUE(r->shapes.empty());  // drawn as a unit box
    r->SetShape(Shape::Cylinder({0, 0.1f, -1}, {0.8f, 0.8f, 3}, Shape::Axis::Z));
    r->AddShape(Shape::Sphere({0, 0.5f, 0}, 0.3f, 1));
    ASSERT_EQ(r->shapes.size(), 2u);
    EXPECT_EQ(r->shapes[0].kind, Shape::Kind::Cylinder);
    EXPECT_EQ(r->shapes[0].axis, Shape::Axis::Z);
    // The sphere's 0.3 arrives in size.y unchanged, and its last argument becomes the material
    // slot.
    EXPECT_EQ(r->shapes[1].size.y, 0.3f);
    EXPECT_EQ(r->shapes[1].materialSlot, 1);
    // SetShape replaces the whole list where AddShape appends, so two shapes become one.
    r->SetShape(Shape::Box({}, {1, 0.5f, 56}));
    EXPECT_EQ(r->shapes.size(), 1u);
}

TEST_F(RenderTest, AnOwnCopyDiesWithItsRenderer) {
    Material shared("Shared");
    GameObject* go = GameObject::Create("Short-lived");
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(&shared);
    // A Ref rather than a raw pointer, because it can still be asked whether its target is alive
    // after the renderer has gone.
    Ref<Material> own = r->material();
    Destroy(go);
    world.Frame();
    EXPECT_FALSE(own.IsAlive());
}

TEST_F(RenderTest, BlendShapeWeightsByIndex) {
    SkinnedMeshRenderer* r = GameObject::Create("Frog")->AddComponent<SkinnedMeshRenderer>();
    r->SetBlendShapeCount(2);
    r->SetBlendShapeWeight(1, 75.0f);
    EXPECT_EQ(r->GetBlendShapeWeight(1), 75.0f);
    LogCapture log;
    // A count of 2 makes 0 and 1 the valid indices. Writing index 2 and reading index -1 log one
    // error each, and the read still answers 0.
    r->SetBlendShapeWeight(2, 10.0f);
    EXPECT_EQ(r->GetBlendShapeWeight(-1), 0.0f);
    EXPECT_EQ(log.CountType(LogType::Error), 2);
}

TEST_F(RenderTest, AParticleSystemPlaysWhenCreatedAndStopsAfterItsDuration) {
    GameObject* go = GameObject::Create("Poof");
    ParticleSystem* ps;
    {
        // The inner block closes the scope before isPlaying is read, with loop and duration
        // already set by then.
        WakeScope scope;
        ps = go->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.5f;
    }
    EXPECT_TRUE(ps->isPlaying);
    // 0.6 seconds runs past the 0.5 duration, and with loop off the system stops by itself.
    world.Seconds(0.6f);
    EXPECT_FALSE(ps->isPlaying);
    ps->Play();
    ps->Emit(10);
    EXPECT_TRUE(ps->isPlaying);
    EXPECT_EQ(ps->emitted, 10);
    // No time has passed since Play, so it is the deactivation and not the duration that stops it
    // here.
    go->SetActive(false);
    EXPECT_FALSE(ps->isPlaying);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first and enabled, yet never returned: the tag decides before the order of creation
    // does.
    GameObject::Create("Untagged")->AddComponent<Camera>();
    GameObject* a = GameObject::Create("A");
    a->SetTag("MainCamera");
    Camera* first = a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("B");
    b->SetTag("MainCamera");
    Camera* second = b->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Immediate, so the next line needs no frame in between. What remains is a disabled tagged
    // camera and an enabled untagged one, and neither counts.
    DestroyImmediate(b);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ScreenRefusesASizeWithoutArea) {
    Screen::SetSize(800, 600);
    LogCapture log;
    Screen::SetSize(0, 600);
    // The whole request is refused: the earlier width and height both stay.
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(log.CountType(LogType::Error), 1);
}

class CameraProjection : public RenderTest, public ::testing::WithParamInterface<bool> {
protected:
    // Sets both lens values whatever the projection, so a test can flip orthographic later and
    // still have a usable lens. The 1080 by 1920 screen puts the centre at (540, 960), which the
    // tests write out as numbers.
    Camera* MakeCamera() {
        Screen::SetSize(1080, 1920);
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition({2, 10, -8});
        go->transform().SetEulerAngles({35, 20, 0});
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = GetParam();
        cam->fieldOfView = 50;
        cam->orthographicSize = 6;
        return cam;
    }
};

TEST_P(CameraProjection, WorldToScreenToWorldRoundTrips) {
    Camera* cam = MakeCamera();
    const Vector3 points[] = {{0, 0, 0}, {5, 0, 12}, {-3, 2, 4}, {2.5f, -1, 30}};
    for (Vector3 p : points) {
        Vector3 screen = cam->WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0) << "in front of the camera";
        // The z of a screen point is its depth, and the way back needs it to pick one point on the
        // line of sight.
        ExpectNear(cam->ScreenToWorldPoint(screen), p);
    }
}

TEST_P(CameraProjection, ARayThroughTheScreenCentreRunsAlongTheView) {
    Camera* cam = MakeCamera();
    const Transform& t = cam->transform();
    Ray ray = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, t.forward());
    // The ray starts on the near plane, not at the camera, so a point 20 along it has depth 20
    // plus nearClipPlane.
    ExpectNear(ray.origin, t.position() + t.forward() * cam->nearClipPlane);
    // A point ahead on the view axis sits at the centre, its distance as depth.
    ExpectNear(cam->WorldToScreenPoint(ray.GetPoint(20)), {540, 960, 20 + cam->nearClipPlane});
}

TEST_P(CameraProjection, ARayThroughAnyPointPassesThroughWhatIsSeenThere) {
    Camera* cam = MakeCamera();
    Vector3 target{4, 0, 9};
    Vector3 screen = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // The dot product is the distance along the ray to the point nearest the target, which holds
    // only for a unit direction, hence the length check before it. If the ray misses the target,
    // that nearest point differs from it.
    float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
    if (cam->orthographic) ExpectNear(ray.direction, cam->transform().forward());
}

// The kept basis gives the very lines and screen points the camera gives afresh, after each change
// of what the view depends on: the pose of the camera or of its parent, the lens, the screen.
TEST_P(CameraProjection, TheKeptBasisFollowsEveryChangeOfTheView) {
    Camera* cam = MakeCamera();
    GameObject* rig = GameObject::Create("Rig");
    cam->transform().SetParent(&rig->transform());
    unsigned serial = 0;
    // Holds serial by reference, so each call compares with the view of the call before. Every
    // step between two calls must therefore really change the view, or the first check fails.
    const auto agree = [cam, &serial](const char* after) {
        SCOPED_TRACE(after);
        const Camera::Basis& b = cam->ViewBasis();
        EXPECT_NE(b.serial, serial) << "a new view, a new serial";
        serial = b.serial;
        EXPECT_EQ(cam->ViewBasis().serial, serial) << "the same view, the same serial";
        for (const Vector3 screen : {Vector3{0, 0, 0}, Vector3{540, 960, 0}, Vector3{1000, 300, 0}}) {
            Vector3 from, along;
            b.LineThrough(screen.x, screen.y, from, along);
            const Ray ray = cam->ScreenPointToRay(screen);
            ExpectNear(along.Normalized(), ray.direction, 1e-5f);
            const Vector3 off = ray.origin - from;
            // The two may start at different points of one line, so the part of the offset that
            // runs along the line is taken away and only the sideways gap must be zero. With along
            // (0, 0, 1) and an offset of (0, 0, 2), the dot product is 2 and nothing remains.
            ExpectNear(off - along.Normalized() * Vector3::Dot(off, along.Normalized()), {0, 0, 0}, 1e-4f);
        }
        for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{5, 0, 12}, Vector3{-3, 2, 40}})
            ExpectNear(b.ToScreen(p), cam->WorldToScreenPoint(p), 2e-3f);
    };
    agree("the first view");
    // Moves only the parent: the camera's local pose is untouched, so watching that alone would
    // miss the change.
    rig->transform().SetPosition({0, 0, 7});
    agree("the parent moved");
    rig->transform().SetEulerAngles({0, 30, 0});
    agree("the parent turned");
    cam->transform().SetLocalPosition({1, 12, -5});
    agree("the camera moved");
    cam->transform().SetLocalEulerAngles({50, -10, 0});
    agree("the camera turned");
    // Both values change because perspective depends on the first and orthographic on the second.
    cam->fieldOfView = 70;
    cam->orthographicSize = 4;
    agree("a new lens");
    cam->nearClipPlane = 2;
    agree("a new near plane");
    Screen::SetSize(700, 1920);
    agree("a narrower screen");
    // Flips the parameter, so each of the two runs ends in the projection the other one started
    // with.
    cam->orthographic = !cam->orthographic;
    agree("the other projection");
}

INSTANTIATE_TEST_SUITE_P(Render, CameraProjection, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST_F(RenderTest, ProjectionUsesVerticalFieldOfViewAndOrthographicHalfHeight) {
    Screen::SetSize(1000, 500);  // aspect 2
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->fieldOfView = 90;  // at depth 1 the view is 2 high and 4 wide
    // Half the view is 1 high and 2 wide at this depth. x = 1 is half of the way from centre to
    // right edge, so 750 of 1000; y = 1 is the top edge, so 500, with y counted from the bottom.
    ExpectNear(cam->WorldToScreenPoint({1, 1, 1}), {750, 500, 1});
    cam->orthographic = true;
    cam->orthographicSize = 2;  // 4 high and 8 wide at any depth
    // Half the view is 2 high and 4 wide. x = -4 is the left edge, so 0; y = 1 is half of the way
    // up from the centre, so 375 of 500; the depth of 7 changes neither.
    ExpectNear(cam->WorldToScreenPoint({-4, 1, 7}), {0, 375, 7});
}

TEST_F(RenderTest, DegenerateCamerasGiveFiniteAnswers) {
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    // A view with no height, which a plain scale to the screen would divide by.
    cam->orthographicSize = 0;
    cam->orthographic = true;
    Vector3 s = cam->WorldToScreenPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    cam->orthographic = false;
    cam->fieldOfView = 180;
    // Depth is 0 here, so a plain perspective divide would have nothing to divide by, on top of a
    // field of view whose half angle of 90 degrees has no finite tangent.
    s = cam->WorldToScreenPoint({0, 0, 0});  // the camera's own position
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    cam->nearClipPlane = 0;
    // With the near plane at 0 the ray must still come out with unit length, under the same 180
    // degree lens.
    EXPECT_NEAR(cam->ScreenPointToRay({10, 10, 0}).direction.Magnitude(), 1.0f, 1e-5f);
}

}  // namespace
