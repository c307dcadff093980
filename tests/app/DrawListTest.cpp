/*
 * Builds small scenes of world objects and UI and checks the list of drawing items made from them:
 * position, colour, order and what is left out. The fixture fixes the screen at 1000 by 1000
 * pixels and gives a camera that looks straight down, so expected boxes can be worked out by hand.
 * Tests place objects, run a frame, build the list and then pick out its polygons, quads or
 * labels. Items are in painting order, so a later one covers an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

using namespace engine;
using frontend::DrawList;
using frontend::DrawListBuilder;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    // The expected pixel numbers in these tests rest on this size; the centre is at (500, 500).
    DrawListTest() { Screen::SetSize(1000, 1000); }

    // Looks straight down from y = 10; 100 pixels a unit; world +x is right, +z is up the screen.
    Camera* TopDownCamera() {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(Camera::MainCameraTag);
        go->transform().SetPosition({0, 10, 0});
        go->transform().SetEulerAngles({90, 0, 0});
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        // Half the height of the view: 10 units over 1000 pixels makes the 100 pixels a unit.
        cam->orthographicSize = 5;
        // The alpha is 0 on purpose: the list is expected to report an opaque background all the
        // same.
        cam->backgroundColor = {0.1f, 0.2f, 0.3f, 0};
        return cam;
    }
    template <class R>
    R* Place(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go->AddComponent<R>();
    }
    // A canvas with a higher order is drawn over one with a lower order, whichever was created
    // first.
    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // The position is the offset of the graphic's centre from the canvas centre, with y upwards.
    // At {0, 300} and 50 by 50, the box starts at (475, 775).
    template <class G>
    G* MakeGraphic(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        G* g = go->AddComponent<G>();
        g->color = color;
        return g;
    }

    // Returns copies in list order, so it can be given a temporary list and the result stays
    // usable afterwards.
    static std::vector<DrawList::Polygon> Polygons(const DrawList& list) {
        std::vector<DrawList::Polygon> out;
        for (const auto& item : list.items)
            if (auto* p = std::get_if<DrawList::Polygon>(&item)) out.push_back(*p);
        return out;
    }
    // The smallest upright box around the points. The limits start inside out so that the first
    // point replaces them all; the polygon needs at least one point for a meaningful result.
    static DrawList::Box Bounds(const DrawList::Polygon& p) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < p.count; ++i) {
            x0 = std::min(x0, p.points[i].x), y0 = std::min(y0, p.points[i].y);
            x1 = std::max(x1, p.points[i].x), y1 = std::max(y1, p.points[i].y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static std::vector<DrawList::Quad> Quads(const DrawList& list) {
        std::vector<DrawList::Quad> out;
        for (const auto& item : list.items)
            if (auto* q = std::get_if<DrawList::Quad>(&item)) out.push_back(*q);
        return out;
    }
    static void ExpectBox(const DrawList::Box& b, float x, float y, float w, float h) {
        EXPECT_NEAR(b.x, x, 0.01f);
        EXPECT_NEAR(b.y, y, 0.01f);
        EXPECT_NEAR(b.width, w, 0.01f);
        EXPECT_NEAR(b.height, h, 0.01f);
    }

    engine::testing::World world;
};

}  // namespace

TEST_F(DrawListTest, WorldObjectsAreShadedFacesAtTheirProjectedPlaceFarthestFirst) {
    TopDownCamera();
    Material green("Green");
    green.SetColor(Color::Green());
    auto* near = Place<MeshRenderer>("Near", {2, 3, 0});  // created first, but closer to the camera
    near->SetSharedMaterial(&green);
    auto* sprite = Place<SpriteRenderer>("Sprite", {0, 0, 1});
    sprite->color = {1, 0.5f, 0, 1};
    auto* plain = Place<MeshRenderer>("Plain", {-3, 0, 0});  // no material: grey
    world.Frame();

    DrawList list = DrawListBuilder::Build();
    EXPECT_EQ(list.screenWidth, 1000);
    EXPECT_EQ(list.background, (Color{0.1f, 0.2f, 0.3f, 1}));
    auto polygons = Polygons(list);
    // Seen from straight above, each box shows its top face only, lit by the fixed light.
    ASSERT_EQ(polygons.size(), 3u);
    // Near is at y = 3, 7 units below the camera, and the others are at y = 0, 10 units below, so
    // it is painted last although it was created first.
    EXPECT_EQ(polygons[2].renderer, near);
    // The centre is at 500 + 2 * 100 = 700 across and 500 up; half of a 100 pixel side less gives
    // 650 and 450.
    ExpectBox(Bounds(polygons[2]), 650, 450, 100, 100);
    EXPECT_EQ(polygons[2].color.r, 0);
    EXPECT_GT(polygons[2].color.g, 0.9f);
    // The sprite and the plain box are equally far away, so either may come first; they are told
    // apart by renderer, not by index.
    const Color lit = polygons[0].renderer == sprite ? polygons[0].color : polygons[1].color;
    EXPECT_NEAR(lit.g / lit.r, 0.5f, 1e-4f);  // shading keeps the hue
    const DrawList::Polygon& grey = polygons[0].renderer == plain ? polygons[0] : polygons[1];
    // The centre is at 500 - 3 * 100 = 200, so the left edge is at 150.
    ExpectBox(Bounds(grey), 150, 450, 100, 100);
    EXPECT_NEAR(grey.color.r, grey.color.b, 1e-6f);
    for (const auto& p : polygons) EXPECT_GE(p.depth, 0);
    EXPECT_GT(polygons[0].depth, polygons[2].depth);
}

TEST_F(DrawListTest, OnlyWhatTheCameraCanShowIsDrawn) {
    TopDownCamera();
    Place<MeshRenderer>("Disabled", {0, 0, 0})->SetEnabled(false);
    Place<MeshRenderer>("Inactive", {0, 0, 0})->gameObject().SetActive(false);
    // At y = 20 it is above the camera, which sits at y = 10 and looks down.
    Place<MeshRenderer>("Behind", {0, 20, 0});
    // It would land at 500 + 40 * 100 = 4500 pixels, far beyond the right edge.
    Place<MeshRenderer>("Aside", {40, 0, 0});
    auto* idle = Place<ParticleSystem>("Idle", {0, 0, 0});
    idle->playOnAwake = false;
    // Stopped and kept from starting by itself, so it has an enabled renderer but nothing to show.
    idle->Stop();
    idle->gameObject().AddComponent<ParticleSystemRenderer>();
    auto* burst = Place<ParticleSystem>("Burst", {1, 0, 0});
    burst->startColor = Color::Magenta();
    auto* burstLook = burst->gameObject().AddComponent<ParticleSystemRenderer>();
    burst->Play();
    world.Frame();

    auto polygons = Polygons(DrawListBuilder::Build());
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(polygons.empty());
    for (const auto& p : polygons) {
        EXPECT_EQ(p.renderer, burstLook);
        // Magenta has no green, and shading must not add any.
        EXPECT_EQ(p.color.g, 0);
    }
}

TEST_F(DrawListTest, ASpriteIsTintedByItsMaterialAndNoMainCameraDrawsNoWorld) {
    auto* sprite = Place<SpriteRenderer>("Sprite", {0, 0, 0});
    sprite->color = {1, 1, 1, 0.5f};
    Material half("Half");
    half.SetColor({0.5f, 1, 1, 1});
    sprite->SetSharedMaterial(&half);
    // The two colours are multiplied channel by channel: red is 1 * 0.5, and alpha is 0.5 * 1.
    EXPECT_EQ(DrawListBuilder::RendererColor(*sprite), (Color{0.5f, 1, 1, 0.5f}));

    // This test makes no camera, so the sprite yields no item and the background falls back to
    // black.
    DrawList list = DrawListBuilder::Build();
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.background, Color::Black());
}

TEST_F(DrawListTest, UiImagesAndTextsAreDrawnWithFillAlphaAndPlainText) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* bar = MakeGraphic<Image>(canvas, "Bar", {0, 0}, {200, 100}, Color::Blue());
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    auto* simple = MakeGraphic<Image>(canvas, "Simple", {0, 300}, {50, 50}, Color::White());
    simple->SetFillAmount(0.3f);  // only a filled image shows a part
    MakeGraphic<Image>(canvas, "Panel", {0, -300}, {400, 100}, Color::Clear());
    auto* label = MakeGraphic<Text>(canvas, "Label", {0, -300}, {400, 100}, Color::Red());
    label->text = "<b>Level</b> <color=#00FF00FF>3</color>";
    label->fontSize = 40;
    label->alignment = Text::Alignment::Left;
    // The group's alpha multiplies the text's own: opaque red comes out with alpha 0.5.
    label->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* verbatim = MakeGraphic<Text>(canvas, "Verbatim", {0, -400}, {400, 100}, Color::White());
    verbatim->text = "<b>as typed</b>";
    verbatim->richText = false;
    MakeGraphic<Text>(canvas, "Empty", {}, {10, 10}, Color::Red());
    MakeGraphic<Image>(canvas, "Hidden", {}, {10, 10}, Color::Red())->gameObject().SetActive(false);
    world.Frame();

    DrawList list = DrawListBuilder::Build();
    // Seven graphics are made and three are skipped; the remaining four keep their creation order,
    // which the indices below depend on.
    ASSERT_EQ(list.items.size(), 4u);  // the clear panel, the empty text and the hidden image draw nothing
    const auto& q0 = std::get<DrawList::Quad>(list.items[0]);
    // The box runs from its lower left corner: 500 - 200 / 2 = 400 and 500 - 100 / 2 = 450. It
    // keeps the full size, and the part to fill is given separately.
    ExpectBox(q0.box, 400, 450, 200, 100);
    EXPECT_EQ(q0.fill, DrawList::Quad::Fill::Horizontal);
    EXPECT_FLOAT_EQ(q0.fillAmount, 0.25f);
    const auto& q1 = std::get<DrawList::Quad>(list.items[1]);
    // The 0.3 set above is ignored because this image is not of the filled type.
    EXPECT_EQ(q1.fill, DrawList::Quad::Fill::Whole);
    EXPECT_FLOAT_EQ(q1.fillAmount, 1);
    const auto& l = std::get<DrawList::Label>(list.items[2]);
    EXPECT_EQ(l.text, "Level 3");
    EXPECT_EQ(l.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(l.fontSize, 40);
    EXPECT_EQ(l.align, DrawList::Label::Align::Left);
    // The label's centre is at (500, 500 - 300), so the corner is at (300, 150).
    ExpectBox(l.box, 300, 150, 400, 100);
    EXPECT_EQ(std::get<DrawList::Label>(list.items[3]).text, "<b>as typed</b>");
}

TEST_F(DrawListTest, WhatIsDrawnOnTopIsWhatAClickReaches) {
    // The later-created canvas has the lower order, so creation order alone would get it wrong.
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* back = MakeCanvas("Back", 0);
    // Each image gets a red value of its own, which serves as its identity when the drawn quad and
    // the clicked graphic are compared.
    auto* b1 = MakeGraphic<Image>(back, "BackButton", {0, 0}, {300, 300}, {0.1f, 0, 0, 1});
    b1->gameObject().AddComponent<Button>();
    MakeGraphic<Image>(back, "BackCover", {100, 0}, {300, 300}, {0.2f, 0, 0, 1});
    auto* f1 = MakeGraphic<Image>(front, "FrontButton", {-100, 0}, {100, 100}, {0.3f, 0, 0, 1});
    int clicks = 0;
    f1->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    world.Frame();

    DrawList list = DrawListBuilder::Build();
    // BackButton covers x 350 to 650, BackCover 450 to 750 and FrontButton 350 to 450. So the
    // points hit the front button over the back one, then the cover over the back button twice,
    // and last the back button alone, since y = 400 lies below the front button's 450 to 550.
    for (Vector2 p : {Vector2{400, 500}, Vector2{500, 500}, Vector2{640, 500}, Vector2{360, 400}}) {
        // Later items are painted over earlier ones, so the last quad that contains the point is
        // the visible one.
        const DrawList::Quad* top = nullptr;
        for (const auto& item : list.items)
            if (auto* q = std::get_if<DrawList::Quad>(&item))
                if (p.x >= q->box.x && p.x <= q->box.x + q->box.width && p.y >= q->box.y &&
                    p.y <= q->box.y + q->box.height)
                    top = q;
        Graphic* hit = UiInput::Raycast(p);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(top->color, hit->color) << p.x << "," << p.y;
    }
    UiInput::Click({400, 500});
    EXPECT_EQ(clicks, 1);
}

// A builder kept from frame to frame, as the program keeps it: each picture replaces the last
// (nothing of an earlier frame stays in it) in the memory the last one used, once it has grown.
TEST_F(DrawListTest, AKeptBuilderRedrawsInTheSameMemoryAndDropsWhatWentAway) {
    TopDownCamera();
    std::vector<MeshRenderer*> boxes;
    // The boxes run from x = -4 to -4 + 0.2 * 39 = 3.8, inside the 5 units visible on each side,
    // so none is left out.
    for (int i = 0; i < 40; ++i) boxes.push_back(Place<MeshRenderer>("Box", {-4.0f + 0.2f * i, 0, 0}));
    GameObject* ui = MakeCanvas("Canvas");
    MakeGraphic<Image>(ui, "Panel", {0, 0}, {100, 100}, Color::White());
    world.Frame();

    DrawListBuilder builder;
    DrawList list;
    builder.Build(list);
    const std::size_t drawn = list.items.size();
    // One top face for each of the 40 boxes and one quad for the panel: 41 items.
    ASSERT_EQ(drawn, boxes.size() + 1);
    // Taken after the first build, when the list has grown to its full size; later builds of the
    // same or a smaller size must not move it.
    const DrawList::Item* memory = list.items.data();
    for (int frame = 0; frame < 3; ++frame) {
        builder.Build(list);
        EXPECT_EQ(list.items.size(), drawn);
        EXPECT_EQ(list.items.data(), memory);
    }
    EXPECT_EQ(Polygons(list).size(), Polygons(DrawListBuilder::Build()).size());

    for (int i = 0; i < 10; ++i) Destroy(&boxes[static_cast<std::size_t>(i)]->gameObject());
    boxes[10]->gameObject().SetActive(false);
    // A frame passes before the rebuild so that the destroyed objects are gone.
    world.Frame();
    builder.Build(list);
    // Ten boxes destroyed and one switched off leave 41 - 11 = 30 items.
    EXPECT_EQ(list.items.size(), drawn - 11);
    EXPECT_EQ(list.items.data(), memory);
    // Compares with boxes[10] only, since the first ten pointers belong to destroyed objects.
    for (const auto& p : Polygons(list)) EXPECT_NE(p.renderer, boxes[10]);
    // The UI is drawn after the world, so the panel stays last.
    EXPECT_TRUE(std::holds_alternative<DrawList::Quad>(list.items.back()));
}
