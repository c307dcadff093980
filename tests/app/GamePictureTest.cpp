/*
 * Checks that the game's draw list shows what a player needs to see: the frog, the lane under it,
 * and the nearest water ahead with its platforms and items. Each test drives the real first level
 * with keys and clicks, lets the test world run, and builds a new draw list whenever it wants to
 * look. Faces are traced back to game objects through their renderers, then judged by screen
 * bounds, colour and position in the list. The fixture's main helper repeats the same checks for
 * several views of one run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/WorldDrawing.h"
#include "app/scenes/Scenes.h"
#include "app/templates/Looks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/rack/CollectibleObj.h"
#include "tests/app/PictureFixture.h"

using engine::Color;
using engine::GameObject;
using frontend::DrawList;
using frontend::DrawListBuilder;

namespace {

using picture::Bounds;
using picture::BoundsOf;
using picture::FacesOf;

// The picture of the game as a player sees it: the first level, in the window's 9:16 shape.
class GamePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture::OpenStartScene(world);
        // Gives the level a second to build its lanes and platforms before a test looks at them.
        world.Seconds(1);
    }

    float W() const { return static_cast<float>(engine::Screen::width()); }
    float H() const { return static_cast<float>(engine::Screen::height()); }

    // A face in `material`'s colour, lit or shaded by the fixed light.
    static bool InColor(const DrawList::Polygon& p, Color material) {
        // Light scales the three channels alike, so the ratio of the brightest channels gives the
        // shade, and the others must match under it. For a material of (0.8, 0.4, 0), a face of
        // (0.6, 0.3, 0) has shade 0.75 and matches, while (0.6, 0.6, 0) does not.
        const float top = std::max({material.r, material.g, material.b});
        // A black material has no channel to divide by, so only an exactly black face matches it.
        if (top <= 0) return p.color.r == 0 && p.color.g == 0 && p.color.b == 0;
        const float shade = std::max({p.color.r, p.color.g, p.color.b}) / top;
        if (shade < frontend::WorldDrawing::Ambient - 0.01f || shade > 1.01f) return false;
        return std::fabs(p.color.r - material.r * shade) < 0.02f && std::fabs(p.color.g - material.g * shade) < 0.02f &&
               std::fabs(p.color.b - material.b * shade) < 0.02f;
    }
    static bool AnyInColor(const std::vector<const DrawList::Polygon*>& ps, Color material) {
        return std::any_of(ps.begin(), ps.end(), [&](const auto* p) { return InColor(*p, material); });
    }

    static GameObject& Frog() { return PlayerHop::Instance->gameObject(); }
    // Lanes follow each other along x one unit apart, so the rounded x is the lane index, even
    // while the frog is slightly off centre.
    static int FrogLane() { return engine::Mathf::RoundToInt(Frog().transform().position().x); }
    static GameObject* GroundLaneAt(int x) {
        for (auto* g : engine::FindObjectsOfType<RiverBorderLaneManager>())
            if (engine::Mathf::RoundToInt(g->transform().position().x) == x) return &g->gameObject();
        // Null means that x has no ground lane, for instance because it is a water lane.
        return nullptr;
    }
    static RiverLaneManager* NearestWaterAhead(int x) {
        RiverLaneManager* best = nullptr;
        for (auto* w : engine::FindObjectsOfType<RiverLaneManager>()) {
            const int wx = engine::Mathf::RoundToInt(w->transform().position().x);
            // Only lanes strictly ahead count, so a frog on water would get the next water lane
            // and not its own.
            if (wx > x && (!best || wx < engine::Mathf::RoundToInt(best->transform().position().x))) best = w;
        }
        return best;
    }

    // What the player must see wherever the frog stands: the frog, its lane as a band in front of
    // which it stands, and the nearest water lane ahead with its platforms and their items.
    void ExpectTheFrogsSurroundingsDrawn(const char* when, int* items = nullptr) {
        SCOPED_TRACE(when);
        // The face vectors below point into this list, so it has to stay alive and unchanged until
        // the end of the method.
        DrawList list = DrawListBuilder::Build();
        const auto frog = FacesOf(list, Frog());
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(frog.empty());
        EXPECT_TRUE(BoundsOf(frog).Inside(W(), H()));
        const auto& frogSlots = Frog().GetComponentInChildren<engine::Renderer>()->sharedMaterials();
        EXPECT_TRUE(AnyInColor(frog, frogSlots[0]->color())) << "the body";
        EXPECT_TRUE(AnyInColor(frog, frogSlots[1]->color())) << "the belly";

        GameObject* lane = GroundLaneAt(FrogLane());
        ASSERT_NE(lane, nullptr);
        std::vector<const DrawList::Polygon*> ground;
        // Takes only renderers that are direct children of the lane. Faces of things nested deeper
        // would stretch the bounds beyond the lane's own ground.
        for (const auto* p : FacesOf(list, *lane))
            if (p->renderer->transform().parent() == &lane->transform()) ground.push_back(p);
        ASSERT_FALSE(ground.empty());
        const Bounds band = BoundsOf(ground);
        EXPECT_LE(band.x0, 0);
        EXPECT_GE(band.x1, W());
        EXPECT_LT(band.y1 - band.y0, H() / 3) << "a lane is a band, not the screen";
        EXPECT_TRUE(band.Meets(W(), H()));
        // Drawn later is drawn on top: the lane's faces under the frog come before the frog's.
        const Bounds frogBox = BoundsOf(frog);
        // The start values lie outside the range of indexes: -1 comes before any item and 1 << 30
        // after them. With no face found, the order check would pass by itself, which is why
        // `under` is counted and tested first.
        int lastUnder = -1, firstFrog = 1 << 30, under = 0;
        for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
            const auto* p = std::get_if<DrawList::Polygon>(&list.items[static_cast<std::size_t>(i)]);
            if (!p) continue;
            // Compares addresses, which works because `frog` and `ground` hold pointers to the
            // items of this same list.
            if (std::find(frog.begin(), frog.end(), p) != frog.end()) firstFrog = std::min(firstFrog, i);
            if (std::find(ground.begin(), ground.end(), p) == ground.end()) continue;
            const Bounds face = BoundsOf({p});
            // The test point is the middle of the frog's lower edge, where it touches the lane.
            // The face is tested by its bounding box, not by its exact outline.
            if (face.x0 <= frogBox.cx() && face.x1 >= frogBox.cx() && face.y0 <= frogBox.y0 && face.y1 >= frogBox.y0) {
                lastUnder = i;
                ++under;
            }
        }
        EXPECT_GT(under, 0) << "the frog stands on its lane on screen";
        EXPECT_LT(lastUnder, firstFrog);

        RiverLaneManager* water = NearestWaterAhead(FrogLane());
        ASSERT_NE(water, nullptr);
        const auto waterFaces = FacesOf(list, water->gameObject());
        ASSERT_FALSE(waterFaces.empty());
        EXPECT_TRUE(BoundsOf(waterFaces).Meets(W(), H()));
        int platformsShown = 0, itemsShown = 0;
        for (engine::Transform* child : water->platformsParent->Children()) {
            const auto faces = FacesOf(list, child->gameObject());
            // Platforms that are beyond the screen's edge, or have no faces, are passed over; the
            // count after the loop makes sure that at least one was really checked.
            if (faces.empty() || !BoundsOf(faces).Meets(W(), H())) continue;
            ++platformsShown;
            for (auto* item : child->gameObject().GetComponentsInChildren<CollectibleObj>()) {
                const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(item->transform().position());
                // An item is judged only if its own position falls on the screen, since a platform
                // may be partly visible while its item is still outside.
                if (at.x < 0 || at.x > W() || at.y < 0 || at.y > H()) continue;
                const auto itemFaces = FacesOf(list, item->gameObject());
                ASSERT_FALSE(itemFaces.empty()) << item->gameObject().name();
                const engine::Renderer* body = itemFaces.back()->renderer;
                bool colored = false;
                // One face in its own material's colour is enough, as an item may be built from
                // several renderers.
                for (const auto* f : itemFaces)
                    if (f->renderer->sharedMaterial() && InColor(*f, f->renderer->sharedMaterial()->color()))
                        colored = true;
                EXPECT_TRUE(colored) << item->gameObject().name() << " " << body->gameObject().name();
                ++itemsShown;
            }
        }
        EXPECT_GT(platformsShown, 0) << "the water lane's platforms are on screen";
        // Adds to the caller's total instead of replacing it, so items can be summed over several
        // views.
        if (items) *items += itemsShown;
    }

    // Members are destroyed in reverse order, so the log capture ends before the world it was made
    // in.
    engine::testing::World world;
    engine::LogCapture log;
};

}  // namespace

TEST_F(GamePictureTest, TheFrogItsLaneAndTheWaterAheadAreDrawnAtTheStartAndAfterHops) {
    int items = 0;
    ExpectTheFrogsSurroundingsDrawn("start view", &items);

    engine::Button* start = nullptr;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
        if (b->gameObject().name() == "StartButton") start = b;
    ASSERT_NE(start, nullptr);
    start->Click();
    world.Seconds(2);
    ExpectTheFrogsSurroundingsDrawn("zoomed play view", &items);

    world.Key(engine::KeyCode::UpArrow);
    world.Seconds(1);
    ASSERT_EQ(FrogLane(), 1);
    // The step right and the step left cancel out, so the frog ends on lane 1, a ground lane,
    // which the lookup in the helper needs.
    world.Key(engine::KeyCode::RightArrow);
    world.Seconds(0.5f);
    world.Key(engine::KeyCode::LeftArrow);
    world.Seconds(1);
    ExpectTheFrogsSurroundingsDrawn("after three hops", &items);
    // Checked on the sum, because whether an item is on screen in one particular view depends on
    // where the platforms are just then.
    EXPECT_GT(items, 0) << "items riding the platforms were seen";
}

TEST_F(GamePictureTest, TheDrawnFrogMovesDuringAHopAndTheCameraFollows) {
    picture::PressStart();
    world.Seconds(2);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float cameraBefore = camera->transform().position().x;
    // The list is a temporary that lasts until the end of the statement; only the bounds are kept,
    // so no pointer into it remains.
    const Bounds before = BoundsOf(FacesOf(DrawListBuilder::Build(), Frog()));

    world.Key(engine::KeyCode::UpArrow);
    world.Frames(2);  // inside the 0.1 s hop
    const Bounds during = BoundsOf(FacesOf(DrawListBuilder::Build(), Frog()));
    // Long enough to finish the hop, so `landed` shows the frog on its new lane while the camera
    // has not yet caught up.
    world.Seconds(0.15f);
    ASSERT_EQ(FrogLane(), 1);
    const Bounds landed = BoundsOf(FacesOf(DrawListBuilder::Build(), Frog()));
    world.Seconds(2);
    const Bounds followed = BoundsOf(FacesOf(DrawListBuilder::Build(), Frog()));

    // Forward is up the screen; the tween shows in between.
    EXPECT_GT(during.cy(), before.cy() + 5);
    EXPECT_GT(landed.cy(), before.cy() + 5);
    // The frog must be at different heights in the middle of the hop and after it; a jump straight
    // to the target would give equal values.
    EXPECT_GT(std::fabs(landed.cy() - during.cy()), 5);
    // The camera comes after the frog and brings it back toward where it stood on screen.
    EXPECT_GT(camera->transform().position().x, cameraBefore + 0.5f);
    // The camera has to win back more than half of the shift: if the frog went from 400 to 500
    // pixels, it must end up between 350 and 450.
    EXPECT_LT(std::fabs(followed.cy() - before.cy()), std::fabs(landed.cy() - before.cy()) / 2);
    EXPECT_TRUE(followed.Inside(W(), H()));
}

TEST_F(GamePictureTest, AStarMakesTheFrogGlowAndTheGlowFadesBackToItsColours) {
    LivesManager* lives = LivesManager::Instance.Get();
    ASSERT_NE(lives, nullptr);
    auto* mesh = Frog().GetComponentInChildren<engine::Renderer>();
    // Copied before the star is collected, because the glow changes the colours the frog is drawn
    // in.
    const Color body = mesh->sharedMaterials()[0]->color();
    lives->CollectStar();
    world.Frame();
    // Kept in a named variable, since `glowing` points into it and is read by several checks.
    const DrawList star = DrawListBuilder::Build();
    const auto glowing = FacesOf(star, Frog());
    EXPECT_TRUE(AnyInColor(glowing, Looks::Material("FrogGlowBody")->color()));
    EXPECT_TRUE(AnyInColor(glowing, Looks::Material("StarGlow")->color())) << "the halo";
    EXPECT_FALSE(AnyInColor(glowing, body));
    // Twelve seconds outlast the star, so the body colour must be back and the halo gone.
    world.Seconds(12);
    const DrawList later = DrawListBuilder::Build();
    const auto after = FacesOf(later, Frog());
    EXPECT_TRUE(AnyInColor(after, body));
    EXPECT_FALSE(AnyInColor(after, Looks::Material("StarGlow")->color()));
}
