/*
 * Checks that the swipe hint covers no playable cell the picture shows, first for the forward
 * swipe and then for the sideways one. The fixture opens the first level and keeps the hand's
 * object; at each step of a sweep it builds the draw list twice, with and without the hand, and
 * takes the difference as the hint's boxes. Points of the cells are projected through the main
 * camera and tested against those boxes. The hand has to be active when a sweep begins, and no
 * frame may run between the two builds, or other changes would pass for the hint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using frontend::DrawList;

namespace {

// Held as two corners with inclusive edges, so a cell point exactly on the hint's border counts as
// covered.
struct Box {
    float x0, y0, x1, y1;
    bool Holds(engine::Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Boxes are compared exactly, with no tolerance, which works because both lists are built from the
// same moment of the world. Items of different kinds, and polygons, never match.
bool SameUi(const DrawList::Item& a, const DrawList::Item& b) {
    auto same = [](const DrawList::Box& p, const DrawList::Box& q) {
        return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
    };
    if (auto* qa = std::get_if<DrawList::Quad>(&a))
        if (auto* qb = std::get_if<DrawList::Quad>(&b)) return same(qa->box, qb->box);
    if (auto* la = std::get_if<DrawList::Label>(&a))
        if (auto* lb = std::get_if<DrawList::Label>(&b)) return same(la->box, lb->box) && la->text == lb->text;
    return false;
}

// The first level with its swipe hand showing, in the window's 9:16 shape.
class SwipeHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture::OpenStartScene(world);
        world.Seconds(1);
        picture::PressStart();
        world.Seconds(2);
        ASSERT_NE(OnboardingSetup::Instance.Get(), nullptr);
        hand = &OnboardingSetup::Instance->handAnimator->gameObject();
        // HintBoxes switches the hand on again whatever its state was, so a hidden hand has to be
        // caught before the first sweep.
        ASSERT_TRUE(hand->activeSelf()) << "the first level shows the swipe hand";
    }

    // What the hand adds to the picture: the drawing with it, less the drawing without it.
    std::vector<Box> HintBoxes(const DrawList& with) {
        hand->SetActive(false);
        const DrawList without = frontend::DrawListBuilder::Build();
        hand->SetActive(true);
        // Each item of the second list can be used up once. If two equal quads are drawn with the
        // hand and one without it, one of them is still reported as the hint's.
        std::vector<bool> matched(without.items.size());
        std::vector<Box> boxes;
        for (const auto& item : with.items) {
            if (std::holds_alternative<DrawList::Polygon>(item)) continue;
            bool found = false;
            for (std::size_t j = 0; j < without.items.size() && !found; ++j)
                if (!matched[j] && SameUi(item, without.items[j])) found = matched[j] = true;
            if (found) continue;
            // Polygons were skipped above, so what is not a quad here is read as a label.
            const DrawList::Box& b = std::holds_alternative<DrawList::Quad>(item) ? std::get<DrawList::Quad>(item).box
                                                                                  : std::get<DrawList::Label>(item).box;
            boxes.push_back({b.x, b.y, b.x + b.width, b.y + b.height});
        }
        return boxes;
    }

    // The screen box of the rack's back plate: what lies under it is hidden whatever the hint does.
    static Box RackBack(const DrawList& list) {
        // Starts inside out, so the first point sets all four sides. If no such polygon is drawn,
        // it holds no point and no cell is left out.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& item : list.items)
            if (auto* p = std::get_if<DrawList::Polygon>(&item); p && p->renderer->gameObject().name() == "Back")
                for (int i = 0; i < p->count; ++i)
                    b = {std::min(b.x0, p->points[i].x), std::min(b.y0, p->points[i].y), std::max(b.x1, p->points[i].x),
                         std::max(b.y1, p->points[i].y)};
        return b;
    }

    // Over one whole sweep: the hint is drawn, and no point of a playable cell that the picture
    // shows lies under it (each cell's middle and four points near its corners).
    void ExpectTheSweepHidesNoCell(const char* phase) {
        SCOPED_TRACE(phase);
        const int last =
            static_cast<int>(LanesSpawner::Instance->levelRiverLanesSetConfig->riverLanesConfigArray.size()) - 1;
        const int zMax = LanesSpawner::Instance->zMax;
        const engine::Camera* camera = engine::Camera::main();
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        int drawnFrames = 0, cellPoints = 0;
        // Fourteen steps of 0.1 s sample 1.4 s of the sweep.
        for (int step = 0; step < 14; ++step) {
            world.Seconds(0.1f);
            const DrawList list = frontend::DrawListBuilder::Build();
            const std::vector<Box> hint = HintBoxes(list);
            drawnFrames += !hint.empty();
            const Box rack = RackBack(list);
            for (int lane = 0; lane <= last; ++lane)
                for (int z = -zMax; z <= zMax; ++z)
                    for (auto [dx, dz] :
                         {std::pair{0.0f, 0.0f}, {-0.35f, -0.35f}, {-0.35f, 0.35f}, {0.35f, -0.35f}, {0.35f, 0.35f}}) {
                        const engine::Vector3 at =
                            camera->WorldToScreenPoint({static_cast<float>(lane) + dx, 0, static_cast<float>(z) + dz});
                        const engine::Vector2 p{at.x, at.y};
                        // Leaves out points that are behind the camera, outside the screen or
                        // under the rack. Writing the depth test as a negation also drops a NaN
                        // depth.
                        if (!(at.z > 0) || p.x < 0 || p.x > w || p.y < 0 || p.y > h || rack.Holds(p)) continue;
                        ++cellPoints;
                        for (const Box& b : hint)
                            EXPECT_FALSE(b.Holds(p)) << "cell (" << lane << ", " << z << ") under the hint";
                    }
        }
        // At least 8 of the 14 samples must show a hint, since with no boxes the cell checks would
        // pass without testing anything.
        EXPECT_GT(drawnFrames, 7) << "the hint is seen for most of its sweep";
        // Likewise fails if every cell point was left out.
        EXPECT_GT(cellPoints, 0);
    }

    engine::testing::World world;
    GameObject* hand = nullptr;
};

}  // namespace

TEST_F(SwipeHintTest, TheForwardAndTheSidewaysHintHideNoPlayableCell) {
    auto* mark = hand->transform().Find("Mark")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(mark->text, "\u2191");
    ExpectTheSweepHidesNoCell("forward swipe");

    // Four lanes ahead the hand asks for the sideways swipe. The frog is set on lane 3 and hops
    // to lane 4 through the keys, kept from harm on the way.
    LivesManager::Instance->isStared = true;
    PlayerHop::Instance->transform().SetPosition({3, PlayerHop::RestHeight, 0});
    world.Seconds(0.5f);
    world.Key(engine::KeyCode::UpArrow);
    world.Seconds(1.5f);
    // The same component is read again below, so the hand must still be showing for its new arrow
    // to mean anything.
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_EQ(mark->text, "\u2192");
    ExpectTheSweepHidesNoCell("sideways swipe");
}
