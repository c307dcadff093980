/*
 * Checks the polygons a draw list holds for the 3D world: which faces appear, in what order, at
 * which pixels and in what shade. A test puts objects and a camera into a fresh World, steps some
 * frames, builds the list and then picks out the polygons by renderer pointer. Two tests compare
 * the entire world drawing with reference::Faces through SameFace and ExpectSameFaces, while the
 * others measure single objects by face count, bounds or place in the list. Objects must be in
 * place before the list is built, since it is a picture of that moment.
 */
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
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "src/playfield/RiverPlatform.h"
#include "tests/app/ReferenceDrawing.h"
#include "tests/app/PictureFixture.h"

using namespace engine;
using frontend::DrawList;
using frontend::DrawListBuilder;
using frontend::WorldDrawing;

namespace {

// NaN compares false with every number, so a range test such as x < low lets it through; it is
// used below as a colour channel, a scale, a field of view and a position.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

// Starts inside out, so the first point added sets all four sides. With no point, x1 (-1e9) stays
// below x0 (1e9) and empty() is true; a single point gives x0 == x1, which is not empty.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 < x0; }
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
};

// The fixture is built anew for each test, so no object placed by one test is left for the next.
// Its helpers tell objects apart by renderer address, never by name.
class WorldDrawingTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the size is set with the World already standing.
    // The pixel limits in the tests below count on 900 by 1600.
    WorldDrawingTest() { Screen::SetSize(900, 1600); }

    // At the origin looking along +z, level.
    Camera* FrontCamera(bool orthographic = false) {
        GameObject* go = GameObject::Create("Camera");
        // DrawListBuilder::Build() is handed no camera, so this one carries the main camera tag.
        go->SetTag(Camera::MainCameraTag);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->fieldOfView = 60;
        return cam;
    }
    // Leaves the shape unset, and such a renderer is drawn as a unit box around its position: one
    // placed at z 6 covers z 5.5 to 6.5. Scenes needing another form call SetShape on the result.
    MeshRenderer* Place(const std::string& name, Vector3 at, Material* m = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        if (m) r->SetSharedMaterial(m);
        return r;
    }
    // Keeps the list's order and returns the polygons by value, so a caller may pass a temporary
    // list, as the turtle test does. A renderer that was not drawn gives an empty vector.
    static std::vector<DrawList::Polygon> Of(const DrawList& list, const Renderer* r) {
        std::vector<DrawList::Polygon> out;
        for (const auto& item : list.items)
            if (auto* p = std::get_if<DrawList::Polygon>(&item); p && p->renderer == r) out.push_back(*p);
        return out;
    }
    // Points are not cut to the screen, so the bounds may lie partly outside it; the lane test
    // relies on this. No polygons give an empty Bounds.
    static Bounds BoundsOf(const std::vector<DrawList::Polygon>& ps) {
        Bounds b;
        for (const auto& p : ps)
            for (int i = 0; i < p.count; ++i) {
                b.x0 = std::min(b.x0, p.points[i].x), b.y0 = std::min(b.y0, p.points[i].y);
                b.x1 = std::max(b.x1, p.points[i].x), b.y1 = std::max(b.y1, p.points[i].y);
            }
        return b;
    }
    // Gives the place of the renderer's first polygon, or of its last one if `last` is set,
    // counted over all items and not just polygons. It is -1 when the renderer has none.
    static int IndexOf(const DrawList& list, const Renderer* r, bool last) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
            if (auto* p = std::get_if<DrawList::Polygon>(&list.items[static_cast<std::size_t>(i)]);
                p && p->renderer == r) {
                if (!last) return i;
                found = i;
            }
        return found;
    }

    engine::testing::World world;
};

// Other kinds of item are dropped, so an index into the result counts polygons only.
std::vector<DrawList::Polygon> FacesOf(const DrawList& list) {
    std::vector<DrawList::Polygon> out;
    for (const auto& item : list.items)
        if (auto* p = std::get_if<DrawList::Polygon>(&item)) out.push_back(*p);
    return out;
}

// Corners are compared index by index, so the same outline started from another corner is a
// different face. Depths 5.00005 and 5 match, 5.0002 and 5 do not.
bool SameFace(const DrawList::Polygon& a, const DrawList::Polygon& b) {
    // The shade tolerance is far below one step of an 8-bit channel (1/255, about 0.004), so only
    // rounding is forgiven.
    constexpr float Pixels = 0.01f, Shade = 1e-5f;
    if (a.renderer != b.renderer || a.count != b.count || std::fabs(a.depth - b.depth) > 1e-4f) return false;
    for (int i = 0; i < a.count; ++i)
        if (std::fabs(a.points[i].x - b.points[i].x) > Pixels || std::fabs(a.points[i].y - b.points[i].y) > Pixels)
            return false;
    return std::fabs(a.color.r - b.color.r) <= Shade && std::fabs(a.color.g - b.color.g) <= Shade &&
           std::fabs(a.color.b - b.color.b) <= Shade && std::fabs(a.color.a - b.color.a) <= Shade;
}

// The drawing's faces are the reference's, in its order. Only among faces at one depth (within
// rounding, where the reference's order is that of making and the painter cannot tell them
// apart) may the order differ; a run of such faces must hold the same faces.
void ExpectSameFaces(const std::vector<DrawList::Polygon>& got, const std::vector<DrawList::Polygon>& want) {
    // A failed ASSERT leaves only this function, not the test that called it. Past this line, an
    // index valid in `want` is valid in `got` too.
    ASSERT_EQ(got.size(), want.size());
    constexpr float Tie = 1e-4f;
    for (std::size_t run = 0; run < want.size();) {
        // The reference goes from far to near, and a run grows while each neighbour is within Tie
        // of the one before. Depths 5, 4.99995, 4.9999 and 4.5 give a run of three and then a run
        // of one. The gaps chain, so a long run may span more than Tie in all.
        std::size_t end = run + 1;
        while (end < want.size() && want[end - 1].depth - want[end].depth <= Tie) ++end;
        // Marks the reference faces already claimed, indexed from the start of the run. Each can
        // be claimed once, so two equal faces in `got` need two in `want`; as both runs have the
        // same length, matching every face of `got` uses up every one of `want`.
        std::vector<bool> used(end - run, false);
        for (std::size_t i = run; i < end; ++i) {
            // The face's own place is tried first; the search through the run is needed only when
            // tied faces have changed places.
            if (SameFace(got[i], want[i]) && !used[i - run]) {
                used[i - run] = true;
                continue;
            }
            bool found = false;
            for (std::size_t j = run; j < end && !found; ++j)
                if (!used[j - run] && SameFace(got[i], want[j])) found = used[j - run] = true;
            if (!found) {
                ADD_FAILURE() << "face " << i << " of " << got.size() << " (depth " << got[i].depth
                              << ") is not the reference's at that place";
                return;
            }
        }
        run = end;
    }
}

}  // namespace

// The drawing against the plain builder it replaced, on the shipped game as a player sees it:
// the start view of the whole level, then the play view after the start button, a few hops and
// some seconds of play (things made and destroyed), with one builder kept from frame to frame as
// the program keeps it.
TEST_F(WorldDrawingTest, TheGameIsDrawnWithTheSameFacesInTheSameOrderAsThePlainBuilder) {
    engine::Screen::SetSize(1080, 1920);
    // Must come before the load, which asks for the scene by name.
    RegisterScenes();
    SceneManager::LoadSceneNow(SceneNames::Start);
    world.Seconds(3);
    DrawListBuilder builder;
    // The same list is passed to every check, so Build has to replace its contents: items left
    // from the start view would upset the count in the play view.
    DrawList list;
    // The ASSERTs in here return from the lambda alone, so a failed view does not keep the later
    // ones from being checked.
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        builder.Build(list);
        const std::vector<DrawList::Polygon> want = reference::Faces(*cam);
        // Two empty drawings would agree, so the reference must hold a real amount of world before
        // the comparison means anything.
        ASSERT_GT(want.size(), 100u);
        ExpectSameFaces(FacesOf(list), want);
        // The world comes first, the UI after it.
        for (std::size_t i = 0; i < want.size(); ++i)
            ASSERT_TRUE(std::holds_alternative<DrawList::Polygon>(list.items[i]));
    };
    check("start view");
    picture::PressStart();
    world.Seconds(2);
    check("play view");
    // Each key gets half a second to play out before the next. Four keys take 2 seconds and the
    // wait after them 4, so the last check looks at the game 6 seconds after the second.
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::UpArrow}) {
        world.Key(key);
        world.Seconds(0.5f);
    }
    world.Seconds(4);
    check("after play");
}

// The same on a small scene of what the game rarely shows: turned, mirrored, flattened and
// nested objects, sprites, a playing and a stopped particle puff, a shape across the near plane,
// and what must not be drawn (disabled, inactive, destroyed this frame, a template's prototype).
TEST_F(WorldDrawingTest, AwkwardScenesAreDrawnAsThePlainBuilderDrawsThem) {
    RegisterScenes();
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0.3f, 2, -6});
    // LookAt aims from where the camera stands now, so the position has to be set first.
    cam->transform().LookAt({0, 0, 2});
    Material red("Red", Color::Red());
    Material blue("Blue", Color::Blue());

    GameObject* turned = GameObject::Create("Turned");
    turned->transform().SetPosition({-1, 0.5f, 3});
    turned->transform().SetEulerAngles({10, 35, -20});
    turned->transform().SetLocalScale({1.5f, -0.5f, 2});  // mirrored in y
    MeshRenderer* inner = Place("Inner", {0, 0, 0}, &red);
    // The child takes on its parent's turn and its uneven, mirrored scale. With its own 45 degree
    // turn below that, the combined matrix is sheared, which no single position, rotation and
    // scale can express.
    inner->transform().SetParent(&turned->transform(), false);
    inner->transform().SetLocalPosition({0.5f, 0.2f, -0.4f});
    inner->transform().SetLocalEulerAngles({0, 0, 45});
    inner->SetShape(Shape::Box({0.1f, 0, 0}, {1, 0.3f, 0.6f}));
    inner->AddShape(Shape::Cylinder({0, 0.5f, 0}, {0.4f, 1, 0.4f}, Shape::Axis::Z));
    inner->SetSharedMaterials({&red, &blue});
    // shapes.back() is the cylinder just added, and slot 1 is the second of the two materials, so
    // one renderer yields both red and blue faces.
    inner->shapes.back().materialSlot = 1;
    Place("Ball", {1.5f, 0, 4}, &blue)->SetShape(Shape::Sphere({}, {1.2f, 1.2f, 1.2f}));
    Place("Cone", {0, 1, 5}, &red)->SetShape(Shape::Cone({}, {1, 1.5f, 1}, Shape::Axis::Y));
    // A scale of 0 in y leaves a matrix that has no inverse.
    Place("Flat", {-2, 0, 2}, &blue)->transform().SetLocalScale({1, 0, 1});
    Place("Strip", {0, -0.5f, 0}, &red)->transform().SetLocalScale({0.5f, 0.2f, 40});  // across the near plane

    GameObject* card = GameObject::Create("Card");
    card->transform().SetPosition({2, 1, 3});
    card->transform().SetEulerAngles({0, 0, 30});
    card->AddComponent<SpriteRenderer>()->color = {0.2f, 0.9f, 0.4f, 0.8f};
    for (bool playing : {true, false}) {
        GameObject* puff = GameObject::Create(playing ? "Puff" : "StoppedPuff");
        puff->transform().SetPosition({playing ? -2.0f : -3.0f, 1, 5});
        auto* ps = puff->AddComponent<ParticleSystem>();
        ps->startColor = {1, 1, 0, 1};
        puff->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(&blue);
        if (playing) ps->Play();
    }
    Place("Disabled", {0, 0, 3}, &red)->SetEnabled(false);
    Place("Inactive", {0, 0, 4}, &red)->gameObject().SetActive(false);
    MeshRenderer* doomed = Place("Doomed", {0.5f, 0, 3}, &red);
    Instantiate(Templates::Get("Turtle"), Vector3{0, 0, 6}, Quaternion{});
    world.Frames(3);
    // No frame runs between this call and the drawing, so the object is still present and has to
    // be left out on purpose.
    Destroy(&doomed->gameObject());

    std::vector<DrawList::Item> items;
    WorldDrawing::Add(*cam, items);
    std::vector<DrawList::Polygon> got;
    // std::get throws on any other kind of item, so this also demands that WorldDrawing::Add puts
    // out nothing but polygons.
    for (const auto& item : items) got.push_back(std::get<DrawList::Polygon>(item));
    const std::vector<DrawList::Polygon> want = reference::Faces(*cam);
    ASSERT_GT(want.size(), 30u);
    ExpectSameFaces(got, want);
    // Checked apart from the comparison, which would also pass if both drawings wrongly held the
    // object.
    for (const auto& p : got) EXPECT_NE(p.renderer, doomed);
}

TEST_F(WorldDrawingTest, ABoxSeenFromAboveAndAsideShowsThreeShadedFacesAndNearerCoversFarther) {
    Camera* cam = FrontCamera();
    // The near box spans x and y from -0.5 to 0.5 and z from 3.5 to 4.5. The camera is beyond its
    // planes x 0.5, y 0.5 and z 3.5 and behind none of the others, which makes exactly three faces
    // visible.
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
        // Shading scales the colour, so a channel that is 0 in the material stays exactly 0. Red
        // is 1 in r, so r is the shade itself, and Ambient is the least a face can get.
        EXPECT_EQ(f.color.g, 0);
        EXPECT_GE(f.color.r, WorldDrawing::Ambient - 1e-4f);
        shades.push_back(f.color.r);
    }
    std::sort(shades.begin(), shades.end());
    EXPECT_GT(shades[2] - shades[0], 0.05f);  // faces differ, so a box reads as a box
    // Later items are painted over earlier ones, so even the last face of the far box must come
    // before the first face of the near one.
    EXPECT_LT(IndexOf(list, far, true), IndexOf(list, near, false));
}

TEST_F(WorldDrawingTest, OnlyWhatIsInFrontOfTheCameraIsDrawnAndAStripAcrossItIsClipped) {
    Camera* cam = FrontCamera();
    cam->transform().SetPosition({0, 2, 0});
    cam->transform().SetEulerAngles({30, 0, 0});
    MeshRenderer* behind = Place("Behind", {0, 0, -5});
    // In front of the camera but far outside the view: about 5.3 units ahead, a 60 degree view
    // reaches some 3 units to a side at most, and this box is 60 away.
    MeshRenderer* aside = Place("FarAside", {60, 0, 5});
    // A long strip under the camera, reaching from behind it to far ahead.
    MeshRenderer* strip = Place("Strip", {0, 0, 0});
    // The top lies at y 0, 2 units under the camera, and the length runs from z -30 to 30, so the
    // camera is above the middle of the strip.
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
            // Projection divides by depth, so a corner left close to the camera's own plane would
            // land at an enormous coordinate. Cutting at the near plane keeps the depth away from
            // 0.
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
    // minFaces is a lower limit, because how many facets of a round shape face the camera depends
    // on where it stands.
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
    // Filled in the order of `cases`, so both share an index. The last check takes rs[4] as the
    // mirrored box, and a case inserted before it would shift that.
    std::vector<MeshRenderer*> rs;
    float x = -4;
    for (const Case& c : cases) {
        MeshRenderer* r = Place(c.name, {x, 0, 3});
        r->SetShape(c.shape);
        // A negative scale on one axis reverses the winding of every face, so culling by winding
        // alone would keep the far faces and drop the near ones.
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
    // One fault per channel: r too high, g negative, b not a number, a too high. The checks expect
    // r in range after shading, g and b at 0 and a at 1.
    Material bright("Bright", Color(2, -1, Nan, 3));
    MeshRenderer* bare = Place("NoShape", {-1, 0, 0}, &bright);
    MeshRenderer* boxed = Place("UnitBox", {1, 0, 0});
    boxed->SetShape(Shape::Box({}, {1, 1, 1}));
    MeshRenderer* broken = Place("Broken", {0, 0, 0});
    world.Frame();
    // Set after the frame, so the bad scale first turns up when the list is built.
    broken->transform().SetLocalScale({Nan, 1, 1});

    DrawList list = DrawListBuilder::Build();
    auto bareFaces = Of(list, bare), boxFaces = Of(list, boxed);
    ASSERT_EQ(bareFaces.size(), boxFaces.size());  // no shape: a unit box
    // The two boxes stand at x -1 and 1, mirror images about the camera's axis, so their heights
    // on screen should agree to within half a pixel.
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
    // Perspective needs the tangent of half the field of view: at 0 degrees that is 0 and nothing
    // can be divided by it, and at 180 it has no finite value. The lambdas capture nothing, so
    // they fit the plain function pointer.
    const CameraCase spoiled[] = {
        {"fov 0", [](Camera& c) { c.fieldOfView = 0; }},
        {"fov 180", [](Camera& c) { c.fieldOfView = 180; }},
        {"fov nan", [](Camera& c) { c.fieldOfView = Nan; }},
        {"near 0", [](Camera& c) { c.nearClipPlane = 0; }},
        {"far before near", [](Camera& c) { c.farClipPlane = 0.1f; }},
        {"ortho size 0",
         [](Camera& c) {
             c.orthographic = true;
             c.orthographicSize = 0;
         }},
        {"position nan",
         [](Camera& c) {
             c.transform().SetPosition({Nan, 0, 0});
         }},
    };
    for (const CameraCase& c : spoiled) {
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create("Spoiled");
        Camera* other = go->AddComponent<Camera>();
        // The spoiled camera is passed to WorldDrawing directly and has no main camera tag, so the
        // good one stays as it was for the last check.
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
    // Gives the new turtle a frame to start up before it is measured and told to sink.
    world.Frame();
    auto* look = turtle->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    const Bounds before = BoundsOf(Of(DrawListBuilder::Build(), look));
    ASSERT_FALSE(before.empty());
    turtle->GetComponent<RiverPlatform>()->SinkPlatform();
    world.Seconds(3.6f);
    const Bounds under = BoundsOf(Of(DrawListBuilder::Build(), look));
    // An empty Bounds has its centre at (1e9 - 1e9) / 2 = 0, which could pass the check below, so
    // a turtle that was not drawn at all must fail here.
    ASSERT_FALSE(under.empty());
    // Screen y grows upward, so sinking lowers the centre; it must drop by more than 50 pixels.
    EXPECT_LT(under.cy(), before.cy() - 50);
}
