/*
 * Checks when a fresh game may first be shown and what that picture holds. One test feeds made-up
 * lists and times to `FirstPicture::Ready`, which keeps state between calls, so the order of the
 * calls matters. The other runs the start scene frame by frame, builds a draw list after each
 * frame and stops at the first list `Ready` accepts. It then searches that same list for the lanes
 * and the frog.
 */
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "app/frontend/DrawListBuilder.h"
#include "app/frontend/FirstPicture.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverLaneManager.h"

using frontend::DrawList;
using frontend::FirstPicture;

namespace {

// The polygons are default ones without a renderer, so they serve only to be counted.
DrawList WithFaces(int n) {
    DrawList list;
    for (int i = 0; i < n; ++i) list.items.emplace_back(DrawList::Polygon{});
    return list;
}

}  // namespace

TEST(FirstPictureTest, WaitsForTheWorldToStopGrowingAtMostTwoSeconds) {
    FirstPicture growing;
    int faces = 100;
    double t = 0;
    // Each call brings 100 faces more than the one before, so growth alone has to keep the answer
    // false.
    for (; t < 1; t += 1.0 / 30, faces += 100) EXPECT_FALSE(growing.Ready(WithFaces(faces), t));
    EXPECT_FALSE(growing.Ready(WithFaces(faces), t));  // the last lane's faces arrive
    EXPECT_FALSE(growing.Ready(WithFaces(faces), t));
    EXPECT_FALSE(growing.Ready(WithFaces(faces - 1), t));  // a log gone is no growth
    EXPECT_TRUE(growing.Ready(WithFaces(faces), t));  // three steady frames
    EXPECT_TRUE(growing.Ready(WithFaces(0), t)) << "once shown, always shown";

    // Without a face the answer is no at 0 and 1.9 s and yes at MaxWait, so a world that draws
    // nothing cannot hold the window back for ever.
    FirstPicture empty;
    EXPECT_FALSE(empty.Ready(WithFaces(0), 0));
    EXPECT_FALSE(empty.Ready(WithFaces(0), 1.9));
    EXPECT_TRUE(empty.Ready(WithFaces(0), FirstPicture::MaxWait));
}

// The window's first shown picture of a fresh start holds the level: every lane and the frog.
TEST(FirstPictureTest, TheFirstShownPictureOfTheGameShowsTheWholeLevel) {
    engine::testing::World world;
    engine::Screen::SetSize(1080, 1920);
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    FirstPicture first;
    DrawList picture;
    double t = 0;
    for (;; t += engine::testing::World::FrameTime) {
        world.Frame();
        picture = frontend::DrawListBuilder::Build();
        if (first.Ready(picture, t)) break;
    }
    // Ending before MaxWait shows that the picture was accepted for being steady, not because the
    // time ran out.
    EXPECT_LT(t, FirstPicture::MaxWait);
    ASSERT_TRUE(LanesSpawner::Instance);
    std::set<int> lanesDrawn;
    bool frog = false;
    for (const auto& item : picture.items) {
        auto* p = std::get_if<DrawList::Polygon>(&item);
        if (!p) continue;
        // A face belongs to some child renderer, so the walk goes up through its parents to find
        // the lane or frog that owns it.
        for (const engine::Transform* t = &p->renderer->transform(); t; t = t->parent()) {
            const engine::GameObject& go = t->gameObject();
            if (go.GetComponent<RiverBorderLaneManager>() || go.GetComponent<RiverLaneManager>())
                lanesDrawn.insert(engine::Mathf::RoundToInt(go.transform().position().x));
            frog = frog || go.GetComponent<PlayerHop>();
        }
    }
    EXPECT_TRUE(frog);
    // Lanes stand at x = 0, 1, 2 and so on, so a lane's rounded x is its index, and a gap in the
    // set names the lane not drawn.
    for (int x = 0; x < LanesSpawner::Instance->LaneCount(); ++x) EXPECT_TRUE(lanesDrawn.count(x)) << "lane " << x;
}
