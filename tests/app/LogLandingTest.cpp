#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "app/templates/PlayfieldTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/RiverLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "tests/app/PictureFixture.h"

using engine::GameObject;
using engine::Templates;
using engine::Vector2;
using engine::Vector3;
using frontend::DrawList;

namespace {

constexpr int ScreenSize = 800;

// The frog on a ground lane at x 0, cell 0; a moving water lane at x 1 whose log the test places
// itself; the lives manager; and a camera looking straight down, so that what the drawing shows
// at a point is what lies under it.
struct Crossing {
    engine::testing::World world;
    PlayerHop* hop = nullptr;
    LivesManager* lives = nullptr;
    RiverLaneManager* lane = nullptr;

    Crossing() {
        engine::Screen::SetSize(ScreenSize, ScreenSize);
        RegisterScenes();
        ApplyPlayfieldLayerMatrix();
        engine::Instantiate(Templates::Get("GroundLane"))->transform().SetPosition({0, 0, 0});
        GameObject* water = engine::Instantiate(Templates::Get("RiverLaneMoving"));
        water->transform().SetPosition({1, 0, 0});
        lane = water->GetComponent<RiverLaneManager>();
        lives = engine::Instantiate(Templates::Get("LivesManager"))->GetComponent<LivesManager>();
        GameObject* frog = engine::Instantiate(Templates::Get("Frog"));
        frog->transform().SetPosition({0, PlayerHop::RestHeight, 0});
        hop = frog->GetComponent<PlayerHop>();
        hop->blockMove = false;
        GameObject* eye = GameObject::Create("TopView");
        eye->SetTag(engine::Camera::MainCameraTag);
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 50;
        eye->transform().SetPosition({1, 10, 0});
        eye->transform().SetEulerAngles({90, 0, 0});
        world.Frames(2);
    }

    // A log of the template, its front tile at lane-local z `front`, drifting at `speed`.
    RiverPlatform* PlaceLog(const std::string& name, float front, float speed) {
        GameObject* log = engine::Instantiate(Templates::Get(name), lane->platformsParent.Get());
        log->transform().SetLocalPosition({0, 0, front});
        auto* platform = log->GetComponent<RiverPlatform>();
        platform->riverLaneManager = lane;
        platform->platformSpeed = speed;
        return platform;
    }
};

using picture::Under;

bool Inside(const DrawList::Polygon& p, Vector2 q) {
    bool anyLeft = false, anyRight = false;
    for (int i = 0; i < p.count; ++i) {
        const Vector2 a = p.points[i], b = p.points[(i + 1) % p.count];
        const float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        anyLeft = anyLeft || cross > 0;
        anyRight = anyRight || cross < 0;
    }
    return !(anyLeft && anyRight);
}

// Whether the picture shows the log's own look (not an item riding it) at a world point.
bool DrawnAt(const GameObject& log, Vector3 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    const DrawList list = frontend::DrawListBuilder::Build();
    for (const auto& item : list.items) {
        const auto* p = std::get_if<DrawList::Polygon>(&item);
        if (!p || !Under(&p->renderer->transform(), log)) continue;
        if (p->renderer->gameObject().GetComponentInParent<PlatformTile>()) continue;
        if (Inside(*p, {s.x, s.y})) return true;
    }
    return false;
}

enum class Outcome { Rides, Drowns, Unclear };

// Hops forward with the arrow key, as a player does, and tells what came of it.
Outcome HopAndSee(Crossing& c, const GameObject& log) {
    const int livesBefore = c.lives->CurrentLives();
    c.world.Key(engine::KeyCode::UpArrow);
    c.world.Seconds(0.3f);
    const engine::Transform* parent = c.hop->transform().parent();
    const bool onLog = parent && Under(parent, log) && parent->gameObject().GetComponent<PlatformTile>();
    const bool lost = c.lives->CurrentLives() < livesBefore;
    if (onLog && !lost && !c.hop->isRespawning) return Outcome::Rides;
    if (lost && !onLog) return Outcome::Drowns;
    return Outcome::Unclear;
}

std::string Name(Outcome o) { return o == Outcome::Rides ? "rides" : o == Outcome::Drowns ? "drowns" : "unclear"; }

}  // namespace

// Wherever a log lies under the frog's landing point, the picture and the play agree: where the
// drawing shows the trunk under the frog's centre the frog rides it, where it shows water the frog
// drowns. Offsets step by 0.02 cell, halfway between hundredths: every drawn edge lies on a
// twentieth of a cell, so no sample sits exactly on one.
TEST(LogLandingTest, TheFrogRidesWhereverTheDrawingShowsTheLogUnderItAndDrownsWhereItShowsWater) {
    struct LogKind {
        const char* name;
        int cells;
    };
    // Stones and turtles hold to the same rule where a frog riding a log reaches them at any offset.
    for (const LogKind kind : {LogKind{"Log_Small", 2}, LogKind{"Log_Medium", 3}, LogKind{"Log_Large", 4},
                               LogKind{"Stone", 1}, LogKind{"Turtle", 1}}) {
        int rides = 0, drowns = 0;
        for (int step = 0;; ++step) {
            const float front = -0.785f + 0.02f * static_cast<float>(step);
            if (front > static_cast<float>(kind.cells) - 0.2f) break;
            SCOPED_TRACE(std::string(kind.name) + " front tile at z " + std::to_string(front));
            Crossing c;
            RiverPlatform* log = c.PlaceLog(kind.name, front, 0);
            c.world.Frame();
            const bool drawn = DrawnAt(log->gameObject(), {1, PlayerHop::RestHeight, 0});
            const Outcome outcome = HopAndSee(c, log->gameObject());
            ASSERT_EQ(Name(outcome), Name(drawn ? Outcome::Rides : Outcome::Drowns))
                << "the drawing shows " << (drawn ? "the log" : "water") << " under the frog's centre";
            (drawn ? rides : drowns) += 1;
        }
        // The sweep ran from water before the log, over all of it, to water behind it.
        EXPECT_GT(rides, 40 * kind.cells) << kind.name;
        EXPECT_GT(drowns, 10) << kind.name;
    }
}

// The ray that finds a tile looks where the frog is when the hop begins; a log whose end drifts
// under the landing point during the hop is drawn under the frog when it lands, and carries it.
TEST(LogLandingTest, ALogThatDriftsUnderTheLandingPointDuringTheHopCarriesTheFrog) {
    Crossing c;
    // The front end a twentieth of a cell short of the landing point, drifting toward it at 2 cells
    // a second: a fifth of a cell under it by the end of the tenth-of-a-second hop.
    RiverPlatform* log = c.PlaceLog("Log_Medium", -0.55f, 2);
    EXPECT_FALSE(DrawnAt(log->gameObject(), {1, PlayerHop::RestHeight, 0})) << "water under the frog as it sets off";
    EXPECT_EQ(Name(HopAndSee(c, log->gameObject())), Name(Outcome::Rides));
    EXPECT_EQ(c.lives->CurrentLives(), c.lives->livesConfig->maxLives);
}
