#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlatformTile.h"
#include "tests/app/PictureFixture.h"

namespace {

// The drawn edge lines of the lane at world x `laneX`, the one at world +z first: on screen the
// least x first, as screen x grows toward -z (a lane may be turned). An end drawn nowhere on screen
// has empty bounds; there are none at all when the lane draws no lines.
std::vector<picture::Bounds> EdgeLinesOf(const frontend::DrawList& list, float laneX) {
    for (PlayableEdgeLook* look : engine::FindObjectsOfType<PlayableEdgeLook>()) {
        if (std::abs(look->transform().position().x - laneX) > 0.01f) continue;
        engine::GameObject* a = look->lines[0].Get();
        engine::GameObject* b = look->lines[1].Get();
        if (!a || !b) return {};
        if (a->transform().position().z < b->transform().position().z) std::swap(a, b);
        return {picture::BoundsOf(picture::FacesOf(list, *a)), picture::BoundsOf(picture::FacesOf(list, *b))};
    }
    return {};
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
            if (!lines[0].empty()) {
                EXPECT_GT(feet, lines[0].cx() - slack) << "unharmed at frame " << frame << " yet drawn past the edge";
            }
            if (!lines[1].empty()) {
                EXPECT_LT(feet, lines[1].cx() + slack) << "unharmed at frame " << frame << " yet drawn past the edge";
            }
            continue;
        }
        // Hit: past the line it drifted toward, and that line is on screen.
        const bool towardLow = lines[1].empty() || (!lines[0].empty() && feet - lines[0].cx() < lines[1].cx() - feet);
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

// On every shipped level, however wide, a frog on an edge cell sees the edge beyond it: the line
// and the frog are both inside the view once the camera has followed it there.
TEST(RideDeathTest, EveryLevelKeepsTheEdgeBesideAnEdgeCellInView) {
    engine::testing::World world;
    picture::OpenStartScene(world);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const int levels = static_cast<int>(LanesSpawner::Instance->allLevels->levels.size());
    ASSERT_GT(levels, 1);
    for (int level = 0; level < levels; ++level) {
        picture::OpenLevel(world, level);
        picture::PressStart();
        world.Seconds(2.5f);
        const int zMax = LanesSpawner::Instance->zMax;
        for (int side : {-1, 1}) {
            SCOPED_TRACE("level " + std::to_string(level + 1) + " side " + std::to_string(side));
            PlayerHop* hop = PlayerHop::Instance.Get();
            const engine::Vector3 at = hop->transform().position();
            hop->transform().SetPosition({std::round(at.x), at.y, static_cast<float>(side * zMax)});
            world.Seconds(1.5f);
            const frontend::DrawList list = frontend::DrawListBuilder::Build();
            const std::vector<picture::Bounds> lines = EdgeLinesOf(list, std::round(at.x));
            ASSERT_EQ(lines.size(), 2u);
            // Screen x grows toward -z.
            EXPECT_TRUE(lines[side < 0 ? 1 : 0].Inside(w, h)) << "the edge beside the frog is in view";
            EXPECT_TRUE(picture::BoundsOf(picture::FacesOf(list, hop->gameObject())).Inside(w, h));
        }
    }
}
