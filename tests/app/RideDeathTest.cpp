#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/frontend/DrawListBuilder.h"
#include "app/templates/PlayableEdgeLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PlatformTile.h"
#include "tests/app/PictureFixture.h"

namespace {

// The drawn edge lines of the lane at world x `laneX`, in screen x, least first; empty when the
// lane draws none.
std::vector<picture::Bounds> EdgeLinesOf(const frontend::DrawList& list, float laneX) {
    std::vector<picture::Bounds> found;
    for (PlayableEdgeLook* look : engine::FindObjectsOfType<PlayableEdgeLook>()) {
        if (std::abs(look->transform().position().x - laneX) > 0.01f) continue;
        for (auto& line : look->lines)
            if (line) found.push_back(picture::BoundsOf(picture::FacesOf(list, *line.Get())));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.cx() < b.cx(); });
    return found;
}

// The screen x of the middle of what the frog draws at its feet (the lowest tenth of its drawing):
// where a player sees it stand on the lane, away from the lean of its raised body in perspective.
float FeetX(const std::vector<const frontend::DrawList::Polygon*>& faces) {
    const picture::Bounds all = picture::BoundsOf(faces);
    const float floor = all.y1 - 0.1f * (all.y1 - all.y0);
    picture::Bounds feet;
    for (const auto* face : faces)
        for (int i = 0; i < face->count; ++i)
            if (face->points[i].y >= floor) feet.Add(face->points[i]);
    return feet.cx();
}

}  // namespace

// Level 1 as a player starts it: one cell aside, two lanes ahead onto a log of the first water lane,
// then riding it until it carries the frog off the side. The lane shows where its playable cells
// end; the frog is drawn inside those lines for as long as it is unharmed, and is hit only once it
// is drawn past one.
TEST(RideDeathTest, ALogCarriesTheFrogOffOnlyWhereTheDrawingShowsItLeaving) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    picture::OpenLevel(world, 0);
    picture::PressStart();
    world.Seconds(2.5f);
    for (engine::KeyCode key : {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow, engine::KeyCode::UpArrow}) {
        world.PressKey(key);
        world.Frame();
        world.ReleaseKey(key);
        world.Seconds(0.3f);
    }
    PlayerHop* hop = PlayerHop::Instance.Get();
    LivesManager* lives = LivesManager::Instance.Get();
    ASSERT_NE(hop, nullptr);
    ASSERT_NE(lives, nullptr);
    ASSERT_NE(hop->transform().parent(), nullptr);
    ASSERT_NE(hop->transform().parent()->gameObject().GetComponent<PlatformTile>(), nullptr) << "the frog rides a log";
    const int livesAtStart = lives->CurrentLives();
    bool hit = false;
    int ridden = 0;
    for (int frame = 0; frame < 600 && !hit; ++frame) {
        world.Frame();
        const float laneX = std::round(hop->transform().position().x);
        const frontend::DrawList list = frontend::DrawListBuilder::Build();
        const auto faces = picture::FacesOf(list, hop->gameObject());
        const picture::Bounds frog = picture::BoundsOf(faces);
        const float feet = FeetX(faces);
        const std::vector<picture::Bounds> lines = EdgeLinesOf(list, laneX);
        ASSERT_EQ(lines.size(), 2u) << "the frog's lane draws both ends of its playable cells";
        ASSERT_FALSE(frog.empty());
        // The frog's raised body leans in perspective away from a line on the lane's surface: a
        // quarter of its drawn width is the room its feet may seem to stand past the line.
        const float slack = 0.25f * (frog.x1 - frog.x0);
        hit = hop->isRespawning;
        if (!hit) {
            ++ridden;
            EXPECT_GT(feet, lines[0].cx() - slack) << "unharmed at frame " << frame << " yet drawn past the edge";
            EXPECT_LT(feet, lines[1].cx() + slack) << "unharmed at frame " << frame << " yet drawn past the edge";
            continue;
        }
        // Hit: past the line it drifted toward, and that line is on screen.
        const bool towardLow = feet < (lines[0].cx() + lines[1].cx()) / 2;
        const picture::Bounds& edge = towardLow ? lines[0] : lines[1];
        EXPECT_TRUE(
            edge.Inside(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())))
            << "the edge the frog is carried over is in view";
        if (towardLow)
            EXPECT_LT(feet, edge.cx()) << "hit while drawn inside the playfield";
        else
            EXPECT_GT(feet, edge.cx()) << "hit while drawn inside the playfield";
    }
    ASSERT_TRUE(hit) << "the log carries the frog off";
    EXPECT_GT(ridden, 30) << "the frog rode the log before it was carried off";
    world.Seconds(0.5f);
    EXPECT_EQ(lives->CurrentLives(), livesAtStart - 1) << "carried off the playfield costs one life";
}
