#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/WorldDrawing.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/playfield/RiverPlatform.h"

using namespace engine;
using frontend::DrawList;
using frontend::DrawListBuilder;
using frontend::WorldDrawing;

namespace {

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 < x0; }
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
};

class WorldDrawingTest : public ::testing::Test {
protected:
    WorldDrawingTest() { Screen::SetSize(900, 1600); }

    // At the origin looking along +z, level.
    Camera* FrontCamera(bool orthographic = false) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(Camera::MainCameraTag);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->fieldOfView = 60;
        return cam;
    }
    MeshRenderer* Place(const std::string& name, Vector3 at, Material* m = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        if (m) r->SetSharedMaterial(m);
        return r;
    }
    static std::vector<DrawList::Polygon> Of(const DrawList& list, const Renderer* r) {
        std::vector<DrawList::Polygon> out;
        for (const auto& item : list.items)
            if (auto* p = std::get_if<DrawList::Polygon>(&item); p && p->renderer == r) out.push_back(*p);
        return out;
    }
    static Bounds BoundsOf(const std::vector<DrawList::Polygon>& ps) {
        Bounds b;
        for (const auto& p : ps)
            for (int i = 0; i < p.count; ++i) {
                b.x0 = std::min(b.x0, p.points[i].x), b.y0 = std::min(b.y0, p.points[i].y);
                b.x1 = std::max(b.x1, p.points[i].x), b.y1 = std::max(b.y1, p.points[i].y);
            }
        return b;
    }
    static int IndexOf(const DrawList& list, const Renderer* r, bool last) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
            if (auto* p = std::get_if<DrawList::Polygon>(&list.items[static_cast<std::size_t>(i)]); p && p->renderer == r) {
                if (!last) return i;
                found = i;
            }
        return found;
    }

    engine::testing::World world;
};

}  // namespace

TEST_F(WorldDrawingTest, ABoxSeenFromAboveAndAsideShowsThreeShadedFacesAndNearerCoversFarther) {
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({2, 3, -4});
    cam->transform().LookAt({0, 0, 4});
    Material red("Red", Color::Red());
    MeshRenderer* far = Place("Far", {0, 0, 6}, &red);
    MeshRenderer* near = Place("Near", {0, 0, 4}, &red);
    world.Frame();
    DrawList list = DrawListBuilder::Build();

    auto faces = Of(list, near);
    ASSERT_EQ(faces.size(), 3u);  // top, front and one side; the three turned away are culled
    std::vector<float> shades;
    for (const auto& f : faces) {
        EXPECT_EQ(f.count, 4);
        EXPECT_EQ(f.color.g, 0);
        EXPECT_GE(f.color.r, WorldDrawing::Ambient - 1e-4f);
        shades.push_back(f.color.r);
    }
    std::sort(shades.begin(), shades.end());
    EXPECT_GT(shades[2] - shades[0], 0.05f);  // faces differ, so a box reads as a box
    EXPECT_LT(IndexOf(list, far, true), IndexOf(list, near, false));
}

TEST_F(WorldDrawingTest, OnlyWhatIsInFrontOfTheCameraIsDrawnAndAStripAcrossItIsClipped) {
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0, 2, 0});
    cam->transform().SetEulerAngles({30, 0, 0});
    MeshRenderer* behind = Place("Behind", {0, 0, -5});
    MeshRenderer* aside = Place("FarAside", {60, 0, 5});
    // A long strip under the camera, reaching from behind it to far ahead.
    MeshRenderer* strip = Place("Strip", {0, 0, 0});
    strip->SetShape(Shape::Box({0, -0.25f, 0}, {1, 0.5f, 60}));
    MeshRenderer* wide = Place("Lane", {0, 0, 6});
    wide->SetShape(Shape::Box({0, -0.25f, 0}, {56, 0.5f, 0.9f}));
    world.Frame();
    DrawList list = DrawListBuilder::Build();

    EXPECT_TRUE(Of(list, behind).empty());
    EXPECT_TRUE(Of(list, aside).empty());
    auto clipped = Of(list, strip);
    ASSERT_FALSE(clipped.empty());
    for (const auto& p : clipped)
        for (int i = 0; i < p.count; ++i) {
            EXPECT_TRUE(std::isfinite(p.points[i].x) && std::isfinite(p.points[i].y));
            EXPECT_LT(std::fabs(p.points[i].y), 1e5f);
        }
    // A lane across the view is a band: as wide as the screen, a small part of its height.
    Bounds lane = BoundsOf(Of(list, wide));
    EXPECT_LT(lane.x0, 0);
    EXPECT_GT(lane.x1, 900);
    EXPECT_LT(lane.y1 - lane.y0, 1600 / 4.0f);
    EXPECT_GT(lane.y1, 0);
}

TEST_F(WorldDrawingTest, RoundShapesAndFlattenedOrMirroredOnesDraw) {
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0, 4, -10});
    cam->transform().LookAt({0, 0, 3});
    struct Case {
        const char* name;
        Shape shape;
        Vector3 scale;
        std::size_t minFaces;
    };
    const Case cases[] = {
        {"Log", Shape::Cylinder({}, {0.5f, 0.5f, 3}, Shape::Axis::Z), {1, 1, 1}, 5},
        {"Item", Shape::Sphere({}, 0.4f), {1, 1, 1}, 20},
        {"Tree", Shape::Cone({}, {0.8f, 1.2f, 0.8f}), {1, 1, 1}, 5},
        {"FlatCoin", Shape::Cylinder({}, {0.5f, 0, 0.5f}), {1, 1, 1}, 1},
        {"Mirrored", Shape::Box({}, {1, 1, 1}), {-1, 1, 1}, 3},
    };
    std::vector<MeshRenderer*> rs;
    float x = -4;
    for (const Case& c : cases) {
        MeshRenderer* r = Place(c.name, {x, 0, 3});
        r->SetShape(c.shape);
        r->transform().SetLocalScale(c.scale);
        rs.push_back(r);
        x += 2;
    }
    world.Frame();
    DrawList list = DrawListBuilder::Build();
    for (std::size_t i = 0; i < rs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_GE(Of(list, rs[i]).size(), cases[i].minFaces);
    }
    // A mirrored box still shows its near faces, not its far ones: same faces as an unmirrored one.
    EXPECT_EQ(Of(list, rs[4]).size(), 3u);
}

TEST_F(WorldDrawingTest, BadInputSkipsOrFallsBackAndNeverCrashes) {
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0, 0, -5});
    Material bright("Bright", Color(2, -1, Nan, 3));
    MeshRenderer* bare = Place("NoShape", {-1, 0, 0}, &bright);
    MeshRenderer* boxed = Place("UnitBox", {1, 0, 0});
    boxed->SetShape(Shape::Box({}, {1, 1, 1}));
    MeshRenderer* broken = Place("Broken", {0, 0, 0});
    world.Frame();
    broken->transform().SetLocalScale({Nan, 1, 1});

    DrawList list = DrawListBuilder::Build();
    auto bareFaces = Of(list, bare), boxFaces = Of(list, boxed);
    ASSERT_EQ(bareFaces.size(), boxFaces.size());  // no shape: a unit box
    EXPECT_NEAR(BoundsOf(bareFaces).y1 - BoundsOf(bareFaces).y0, BoundsOf(boxFaces).y1 - BoundsOf(boxFaces).y0, 0.5f);
    EXPECT_TRUE(Of(list, broken).empty());
    for (const auto& p : bareFaces) {
        EXPECT_EQ(p.color.g, 0);
        EXPECT_EQ(p.color.b, 0);
        EXPECT_EQ(p.color.a, 1);
        EXPECT_GT(p.color.r, 0);
        EXPECT_LE(p.color.r, 1);
    }

    // A camera that cannot project draws no world, whatever is wrong with it.
    struct CameraCase {
        const char* what;
        void (*spoil)(Camera&);
    };
    const CameraCase spoiled[] = {
        {"fov 0", [](Camera& c) { c.fieldOfView = 0; }},
        {"fov 180", [](Camera& c) { c.fieldOfView = 180; }},
        {"fov nan", [](Camera& c) { c.fieldOfView = Nan; }},
        {"near 0", [](Camera& c) { c.nearClipPlane = 0; }},
        {"far before near", [](Camera& c) { c.farClipPlane = 0.1f; }},
        {"ortho size 0", [](Camera& c) { c.orthographic = true; c.orthographicSize = 0; }},
        {"position nan", [](Camera& c) { c.transform().SetPosition({Nan, 0, 0}); }},
    };
    for (const CameraCase& c : spoiled) {
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create("Spoiled");
        Camera* other = go->AddComponent<Camera>();
        c.spoil(*other);
        EXPECT_FALSE(WorldDrawing::CameraUsable(*other));
        std::vector<DrawList::Item> items;
        WorldDrawing::Add(*other, items);
        EXPECT_TRUE(items.empty());
        DestroyImmediate(go);
    }
    EXPECT_TRUE(WorldDrawing::CameraUsable(*cam));
}

TEST_F(WorldDrawingTest, ASinkingTurtleIsSeenToGoUnder) {
    RegisterScenes();
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0, 4, -5});
    cam->transform().LookAt({0, 0, 0});
    GameObject* turtle = Instantiate(Templates::Get("Turtle"));
    world.Frame();
    auto* look = turtle->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    const Bounds before = BoundsOf(Of(DrawListBuilder::Build(), look));
    ASSERT_FALSE(before.empty());
    turtle->GetComponent<RiverPlatform>()->SinkPlatform();
    world.Seconds(3.6f);
    const Bounds under = BoundsOf(Of(DrawListBuilder::Build(), look));
    ASSERT_FALSE(under.empty());
    EXPECT_LT(under.cy(), before.cy() - 50);
}
