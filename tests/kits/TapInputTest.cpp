/*
 * Drives CastInputController with simulated taps and mouse clicks and checks which touchable, if
 * any, receives them. The fixture builds a camera, a state provider and the controller; tests
 * place boxes in front of the camera, run a frame so that components start, then tap at world
 * coordinates. Whether a tap counts depends on the provider's current state measured against the
 * controller's mask. Outcomes are read from the positions each Target records and from the hit
 * messages in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/gameflow/GameStateEvents.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/kits/CastInputController.h"
#include "src/kits/ITouchable.h"

using Brio::GameState::GameState;
using Brio::GameState::GameStateProvider;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Records every touch instead of reacting to it, so a test can check both how many taps arrived
// and at which world point. Clearing state makes the target refuse taps while its collider can
// still be hit.
struct Target : engine::Component, ITouchable {
    bool state = true;
    std::vector<Vector2> taps;
    bool State() const override { return state; }
    void SetState(bool s) override { state = s; }
    void Touched(Vector2 touchPos) override { taps.push_back(touchPos); }
    bool UpdateState() override { return state; }
};

constexpr int TouchLayer = 9;

// An orthographic main camera at z = -10 looking along +z; 800 x 1000 pixels show x in [-4, 4]
// and y in [-5, 5], so a pixel maps to world x = (px - 400) / 100, y = (py - 500) / 100.
struct TapInput : ::testing::Test {
    engine::testing::World world;
    GameStateProvider* states = GameObject::Create("States")->AddComponent<GameStateProvider>();
    CastInputController* input = nullptr;

    // The state is set to Play before the controller exists, so a controller that starts without
    // further changes finds input allowed. The WakeScope lives until the constructor ends, which
    // keeps the layer, cast size and mask assignments inside it.
    TapInput() {
        engine::Screen::SetSize(800, 1000);
        GameObject* camObject = GameObject::Create("Camera");
        camObject->SetTag(engine::Camera::MainCameraTag);
        camObject->transform().SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        states->ChangeGameState(GameState::Play);

        engine::WakeScope scope;
        input = GameObject::Create("Input")->AddComponent<CastInputController>();
        // This is a bit mask, while SetLayer takes an index: layer 9 becomes 1 << 9 = 512. Passing
        // the bare 9 (binary 1001) would select layers 0 and 3 instead.
        input->targetLayer = 1 << TouchLayer;
        input->castSizeVector = {1, 1, 0.1f};
        input->GameStatesThatAllowTouch = GameState::Play;
    }
    static GameObject* Box(const std::string& name, Vector3 at, int layer = TouchLayer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        return go;
    }
    static Target* Touchable(const std::string& name, Vector3 at) { return Box(name, at)->AddComponent<Target>(); }
    // A tap at world (x, y) through the camera.
    void TapAt(float x, float y) { world.Tap({x * 100 + 400, y * 100 + 500}); }
};

}  // namespace

// The mask is matched by bits and not by equality: with Play | Pause allowed, Pause alone counts
// and Win does not. The last case passes a combined value as the state itself.
TEST_F(TapInput, TapsCountOnlyInAllowedStates) {
    Target* t = Touchable("T", {1, 0, 5});
    world.Frame();
    struct Case {
        GameState mask;
        GameState state;
        bool counts;
    };
    const Case cases[] = {
        {GameState::Play, GameState::Play, true},
        {GameState::Play, GameState::Pause, false},
        {GameState::Play, GameState::Win, false},
        {GameState::Play, GameState::Lose, false},
        {GameState::Play | GameState::Pause, GameState::Pause, true},
        {GameState::Play | GameState::Pause, GameState::Win, false},
        {GameState::Play | GameState::Pause, GameState::Play | GameState::Pause, true},
    };
    for (const Case& c : cases) {
        // The mask goes in before the state change, because CanInput is refreshed when the state
        // changes.
        input->GameStatesThatAllowTouch = c.mask;
        states->ChangeGameState(c.state);
        // One target serves all cases and its list keeps growing, so each case compares against
        // the count taken just before its tap.
        const std::size_t before = t->taps.size();
        TapAt(1, 0);
        EXPECT_EQ(t->taps.size() - before, c.counts ? 1u : 0u)
            << "mask " << static_cast<int>(c.mask) << ", state " << static_cast<int>(c.state);
    }
}

TEST_F(TapInput, StartReadsTheCurrentStateAndAMouseClickTaps) {
    states->ChangeGameState(GameState::Pause);
    Target* t = Touchable("T", {-2, 1, 0});
    world.Frame();  // the controller starts in Pause
    EXPECT_FALSE(input->CanInput);
    states->ChangeGameState(GameState::Play);
    EXPECT_TRUE(input->CanInput);

    // Pixel (200, 600) is world (-2, 1), the centre of the target: (200 - 400) / 100 = -2 and (600
    // - 500) / 100 = 1.
    world.MoveMouse({200, 600});
    world.PressMouse();
    world.Frame();
    world.Frame();  // held, not a new tap
    world.ReleaseMouse();
    world.Frame();
    ASSERT_EQ(t->taps.size(), 1u);
    EXPECT_NEAR(t->taps[0].x, -2, 1e-4f);
    EXPECT_NEAR(t->taps[0].y, 1, 1e-4f);
}

// The tap at x = 1 is 0.2 from DeepNear and 0.8 from CloseAside, and the cast hits both. A choice
// by depth would pick CloseAside at z = 2; the distance on screen picks DeepNear at z = 20. The
// reported position is the tap point, 1, and not the target's centre, 0.8.
TEST_F(TapInput, TheTouchableNearestTheTapOnScreenGetsItWhateverItsDepth) {
    Target* deepButNear = Touchable("DeepNear", {0.8f, 0, 20});
    Target* closeButAside = Touchable("CloseAside", {0.2f, 0, 2});
    world.Frame();
    engine::LogCapture log;
    TapAt(1, 0);
    EXPECT_TRUE(closeButAside->taps.empty());
    ASSERT_EQ(deepButNear->taps.size(), 1u);
    EXPECT_NEAR(deepButNear->taps[0].x, 1, 1e-4f);
    EXPECT_TRUE(log.Contains("Hits detected amount: 2"));
}

// Three boxes stand in line behind the same tap. Plain has no touchable and Asleep refuses, yet
// both count as hits because the cast looks at colliders on the target layer. Other sits on layer
// 3, outside the mask, so the total is 2 and not 3.
TEST_F(TapInput, HitsWithoutAnAcceptingTouchableTouchNothing) {
    Box("Plain", {1, 0, 3});
    Target* asleep = Touchable("Asleep", {1, 0, 6});
    asleep->state = false;
    Target* otherLayer = Box("Other", {1, 0, 9}, 3)->AddComponent<Target>();
    world.Frame();

    engine::LogCapture log;
    TapAt(1, 0);
    EXPECT_TRUE(log.Contains("Hits detected amount: 2"));
    EXPECT_TRUE(log.Contains("No touchable objects were hit."));
    EXPECT_TRUE(asleep->taps.empty());
    EXPECT_TRUE(otherLayer->taps.empty());

    // The capture still holds the messages of the first tap; without clearing it the check for
    // silence below would fail.
    log.Clear();
    TapAt(-3, -4);  // nothing there
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TapInput, ADestroyedControllerHearsNoMoreStateChanges) {
    world.Frame();
    engine::Destroy(&input->gameObject());
    // This frame lets the destruction finish before the state changes. The test passes by getting
    // through that change without a crash.
    world.Frame();
    states->ChangeGameState(GameState::Pause);  // must not reach the dead controller
    SUCCEED();
}
