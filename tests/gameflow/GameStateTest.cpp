/*
 * Follows a state change from GameStateProvider through the static GameStateEvents to a
 * GameStateObjectsController, which shows the objects linked to the new state and hides those of
 * the old one. Plain objects switch off at once, while animated ones get a "Close" trigger and go
 * off after a delay, so many checks depend on simulated time. The controller reacts to events as
 * soon as it is awake, but picks up an already current state only on its first frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/testing/World.h"
#include "src/gameflow/AnimatedObject.h"
#include "src/gameflow/ChangeGameStateCommand.h"
#include "src/gameflow/GameStateEvents.h"
#include "src/gameflow/GameStateObjectsController.h"
#include "src/gameflow/GameStateProvider.h"

using namespace Brio::GameState;
using engine::GameObject;

namespace {

struct StatesFixture : ::testing::Test {
    engine::testing::World world;
    // Initialised after world, since members are built in declaration order and the object needs a
    // world to live in.
    GameStateProvider* provider = engine::GameObject::Create("States")->AddComponent<GameStateProvider>();
    std::vector<GameState> raised;

    StatesFixture() {
        GameStateEvents::OnGameStateChange.Subscribe(provider, [this](GameState s) { raised.push_back(s); });
    }
    static GameObject* Plain(const char* name) { return GameObject::Create(name); }
    static GameObject* Animated(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* anim = go->AddComponent<engine::Animator>();
        go->AddComponent<AnimatedObject>()->anim = anim;
        return go;
    }
    // Triggers are read through GetBool, so a trigger that is set reads as true.
    static bool Trigger(GameObject* go, const char* name) { return go->GetComponent<engine::Animator>()->GetBool(name); }
    GameStateObjectsController* Controller(std::vector<ObjectsStateLink> links) {
        // The links must be in place before the controller wakes, so its wake is held until the
        // function returns.
        engine::WakeScope scope;
        auto* c = GameObject::Create("Controller")->AddComponent<GameStateObjectsController>();
        c->AllLinks = std::move(links);
        return c;
    }
};

}  // namespace

// A change to the state already current is not filtered out. The controller relies on this to show
// its objects again.
TEST_F(StatesFixture, EveryChangeIsAnnouncedAlsoToTheSameState) {
    provider->ChangeGameState(GameState::Play);
    provider->ChangeGameState(GameState::Play);
    EXPECT_EQ(provider->CurrentState(), GameState::Play);
    EXPECT_EQ(raised, (std::vector<GameState>{GameState::Play, GameState::Play}));
}

TEST_F(StatesFixture, CommandSetsItsState) {
    auto* command = GameObject::Create("Button")->AddComponent<ChangeGameStateCommand>();
    command->TargetGameState = GameState::Pause;
    // Calls the method by its name, as a string, so renaming the method would make this return
    // false.
    ASSERT_TRUE(command->CallMethod("ChangeGameState"));
    EXPECT_EQ(provider->CurrentState(), GameState::Pause);
}

TEST_F(StatesFixture, ChangeShowsNewGroupClosesOldAndLeavesSharedAlone) {
    GameObject* hud = Plain("Hud");
    GameObject* shared = Plain("Shared");
    GameObject* pausePanel = Animated("PausePanel");
    GameObject* playOnly = Animated("PlayOnly");
    // Starts hidden, so that being active later proves the Pause link switched it on.
    pausePanel->SetActive(false);
    // Shared is in both groups and must stay on throughout. The two others in the Play group cover
    // the plain and the animated way of hiding.
    Controller({{GameState::Play, {hud, shared, playOnly}}, {GameState::Pause, {pausePanel, shared}}});
    provider->ChangeGameState(GameState::Play);
    world.Frame();

    provider->ChangeGameState(GameState::Pause);
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_TRUE(Trigger(pausePanel, "Open"));
    EXPECT_FALSE(hud->activeSelf()) << "a plain object goes off at once";
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_TRUE(playOnly->activeSelf()) << "an animated one plays its close first";
    EXPECT_TRUE(Trigger(playOnly, "Close"));
    EXPECT_FALSE(Trigger(playOnly, "Open")) << "triggers are reset before the close";
    // The delay is bracketed: still visible after 0.25 seconds, gone after a further 0.1, which is
    // 0.35 in total.
    world.Seconds(0.25f);
    EXPECT_TRUE(playOnly->activeSelf());
    world.Seconds(0.1f);
    EXPECT_FALSE(playOnly->activeSelf());
}

TEST_F(StatesFixture, SameStateAgainReenablesItsObjectsAndClosesNothing) {
    GameObject* a = Plain("A");
    auto* controller = Controller({{GameState::Play, {a}}});
    provider->ChangeGameState(GameState::Play);
    // Hidden behind the controller's back, so only a repeated Play can bring it up again.
    a->SetActive(false);
    provider->ChangeGameState(GameState::Play);
    EXPECT_TRUE(a->activeSelf());
    // The current link is a pointer into AllLinks, so it is valid only while that vector is not
    // reallocated.
    EXPECT_EQ(controller->CurrentLink(), &controller->AllLinks[0]);
}

TEST_F(StatesFixture, LinksMatchTheWholeValueAndAStateWithoutLinkChangesNothing) {
    GameObject* combined = Plain("Combined");
    GameObject* first = Plain("First");
    GameObject* second = Plain("Second");
    for (auto* go : {combined, first, second}) go->SetActive(false);
    // States can be combined as bits, but a link matches on equality: Play alone does not trigger
    // the Play | Pause link. The two Win links are walked in order, so index 2 ends up current and
    // the objects of index 1 are hidden again.
    auto* controller = Controller({{GameState::Play | GameState::Pause, {combined}},
                                   {GameState::Win, {first}},
                                   {GameState::Win, {second}}});
    provider->ChangeGameState(GameState::Play);
    EXPECT_FALSE(combined->activeSelf());
    provider->ChangeGameState(GameState::Win);
    EXPECT_TRUE(second->activeSelf()) << "the walk does not stop at the first match";
    EXPECT_FALSE(first->activeSelf()) << "the later link of the same state hides the earlier one's objects";
    EXPECT_EQ(controller->CurrentLink(), &controller->AllLinks[2]);
    // No link exists for Lose, so the objects of the last matched link stay as they are.
    provider->ChangeGameState(GameState::Lose);
    EXPECT_TRUE(second->activeSelf());
    provider->ChangeGameState(GameState::Play | GameState::Pause);
    EXPECT_TRUE(combined->activeSelf());
}

TEST_F(StatesFixture, ControllerStartingLateShowsTheCurrentState) {
    provider->ChangeGameState(GameState::Play);
    GameObject* hud = Plain("Hud");
    hud->SetActive(false);
    // Play was announced before this controller existed, so it has to ask for the current state on
    // its first frame. Until then the object stays hidden.
    Controller({{GameState::Play, {hud}}});
    EXPECT_FALSE(hud->activeSelf());
    world.Frame();
    EXPECT_TRUE(hud->activeSelf());
}

// A -> B -> A inside the close delay: the pending switch-off must not hide an object of the
// state that is current again.
TEST_F(StatesFixture, ReturningBeforeACloseEndsKeepsTheObjectShown) {
    GameObject* panel = Animated("Panel");
    Controller({{GameState::Play, {panel}}, {GameState::Pause, {}}});
    provider->ChangeGameState(GameState::Play);
    world.Frame();
    provider->ChangeGameState(GameState::Pause);
    world.Seconds(0.1f);
    provider->ChangeGameState(GameState::Play);
    EXPECT_TRUE(Trigger(panel, "Open"));
    // With the 0.1 seconds already spent this goes well past the close delay, so a switch-off left
    // over from Pause would have fired by now.
    world.Seconds(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    // A later close still works.
    provider->ChangeGameState(GameState::Pause);
    world.Seconds(0.4f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(StatesFixture, ACloseWaitingWhenItsObjectDiesDoesNothing) {
    GameObject* panel = Animated("Panel");
    panel->GetComponent<AnimatedObject>()->Close();
    // The object goes away while its delayed switch-off is still pending. Getting through the wait
    // without touching the dead object is the whole result.
    engine::Destroy(panel);
    world.Seconds(0.5f);
    SUCCEED();
}
