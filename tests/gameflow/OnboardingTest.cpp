/*
 * Drives three onboarding pieces inside a simulated world: the setup that shows a hand or a hint
 * after a delay, the hint pop-up that holds the frog, and the manager that runs a step for the
 * shown level. The fixture registers the templates, then builds the frog, lane spawner and setup
 * that the tests share. Game time advances as a test steps the world, so delays are checked by
 * stepping to just before and just after them. Hops are simulated by placing the frog and raising
 * its jump event. The manager test builds its own provider, steps and manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/templates/PlayerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/alpha/OnBoarding.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/OnboardingManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A hint pop-up template: the pop-up with its dismiss button and that button's inactive look.
GameObject* MakeHint(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    // The root stays inactive until both buttons are assigned, so the pop-up does not come alive
    // with null buttons.
    root->SetActive(false);
    auto* hint = root->AddComponent<OnBoarding>();
    // Each button gets its own child object, because the pop-up swaps them by switching their
    // objects on and off separately from the root.
    auto button = [&](const std::string& n) {
        GameObject* go = GameObject::Create(n);
        go->transform().SetParent(&root->transform(), false);
        return go->AddComponent<engine::Button>();
    };
    hint->onBoardingButton = button("Dismiss");
    hint->onBoardingButtonInactive = button("DismissInactive");
    root->SetActive(true);
    return root;
}

class OnboardingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates must be registered before the Get and Find calls below look them up by name.
        RegisterPlayerTemplates();
        engine::Templates::Register("HintA", [] { return MakeHint("HintA"); });
        engine::Templates::Register("HintB", [] { return MakeHint("HintB"); });
        frog = engine::Instantiate(engine::Templates::Get("Frog"))->GetComponent<PlayerHop>();
        frog->blockMove = false;
        lanes = GameObject::Create("LanesSpawner")->AddComponent<LanesSpawner>();

        GameObject* go = GameObject::Create("OnboardingSetup");
        // Kept inactive while the fields are filled, so the component goes live with its parent,
        // delays, hand and list already set.
        go->SetActive(false);
        setup = go->AddComponent<OnboardingSetup>();
        setup->parent = &GameObject::Create("HintParent")->transform();
        // The tests step 0.9 seconds and then 0.2 more, which puts one check before this
        // one-second delay and one after it, at 1.1.
        setup->onboardingDelay = 1;
        setup->dismissTime = 0.5f;
        GameObject* hand = GameObject::Create("Hand");
        hand->SetActive(false);
        setup->handAnimator = hand->AddComponent<engine::Animator>();
        // Level 2 is listed twice to show that the earlier entry wins, and level 0 is listed to
        // show that the hand replaces its hint. Level 5, used by a test below, has no entry.
        setup->onboardingList = {{0, engine::Templates::Find("HintA")},
                                 {2, engine::Templates::Find("HintA")},
                                 {2, engine::Templates::Find("HintB")}};
        go->SetActive(true);
    }

    GameObject* Hand() const { return &setup->handAnimator->gameObject(); }
    int HintsUnderParent() const { return setup->parent->childCount(); }
    // A hop that ends at this point.
    void HopTo(Vector3 p) {
        // The frog is moved before the event is raised, so a listener reading the transform sees
        // the same point as the one passed to it.
        frog->transform().SetPosition(p);
        frog->OnJump.Raise(p);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own world. The
    // pointers below do not own their objects and are null until SetUp fills them.
    engine::testing::World world;
    PlayerHop* frog = nullptr;
    LanesSpawner* lanes = nullptr;
    OnboardingSetup* setup = nullptr;
};

}  // namespace

TEST_F(OnboardingTest, TheFirstLevelShowsTheHandAfterTheDelayAndNeverAHint) {
    lanes->currentLevel = 0;
    setup->SpawnOnboarding();
    world.Seconds(0.9f);
    EXPECT_FALSE(Hand()->activeSelf());
    world.Seconds(0.2f);
    EXPECT_TRUE(Hand()->activeSelf());
    EXPECT_TRUE(setup->handAnimator->GetBool("SwipeUp"));
    EXPECT_EQ(HintsUnderParent(), 0) << "level 0 is listed, but the hand wins";
}

TEST_F(OnboardingTest, ALaterLevelShowsOnlyItsFirstListedHintAndAnUnlistedLevelNothing) {
    lanes->currentLevel = 2;
    setup->SpawnOnboarding();
    EXPECT_EQ(setup->level, 2);
    world.Seconds(0.9f);
    EXPECT_EQ(HintsUnderParent(), 0);
    world.Seconds(0.2f);
    ASSERT_EQ(HintsUnderParent(), 1);
    EXPECT_EQ(setup->parent->GetChild(0)->gameObject().name(), "HintA");
    EXPECT_FALSE(Hand()->activeSelf());

    // The hint from level 2 is still under the parent, so a count that stays at one after two
    // seconds, twice the delay, means that level 5 added nothing.
    lanes->currentLevel = 5;
    setup->SpawnOnboarding();
    world.Seconds(2);
    EXPECT_EQ(HintsUnderParent(), 1);
}

TEST_F(OnboardingTest, TwoCellsToTheSideHidesTheHandAndEndsItsBinding) {
    lanes->currentLevel = 0;
    setup->SpawnOnboarding();
    world.Seconds(1.1f);
    // Counted after the hand has appeared, when its own binding is included. The later check for
    // one less shows that just that binding ended and the other listeners stayed.
    const std::size_t bound = frog->OnJump.Count();

    // Lanes advance along x and cells to the side lie along z, so (3, 0, -2) is three lanes ahead
    // and two cells aside.
    HopTo({1, 0, 0});
    HopTo({3, 0, -2});  // far to the side, but not yet four lanes ahead: the hand hides
    EXPECT_FALSE(Hand()->activeSelf());
    EXPECT_EQ(frog->OnJump.Count(), bound - 1);
}

TEST_F(OnboardingTest, AtFourLanesAheadAndAlreadyToTheSideTheTurnComesFirstThenTheNextHopHides) {
    lanes->currentLevel = 0;
    setup->SpawnOnboarding();
    world.Seconds(1.1f);
    // This one hop meets both conditions: x 4 is four lanes ahead, and z -3 is more than two cells
    // aside. It gives just the turn, and the hand stays until the next hop, which at z -2 is still
    // far enough to the side.
    HopTo({4, 0, -3});
    EXPECT_TRUE(setup->handAnimator->GetBool("SwipeR"));
    EXPECT_TRUE(setup->TurnedLeft());
    EXPECT_TRUE(Hand()->activeSelf());
    HopTo({4, 0, -2});
    EXPECT_FALSE(Hand()->activeSelf());
}

TEST_F(OnboardingTest, AHintHoldsTheFrogAndOnlyItsAwakeButtonDismissesIt) {
    GameObject* hint = engine::Instantiate(engine::Templates::Get("HintA"));
    auto* popup = hint->GetComponent<OnBoarding>();
    world.Frame();
    EXPECT_TRUE(frog->blockMove);
    EXPECT_FALSE(popup->onBoardingButton->gameObject().activeSelf());
    EXPECT_TRUE(popup->onBoardingButtonInactive->gameObject().activeSelf());

    popup->onBoardingButtonInactive->Click();
    world.Frame();
    EXPECT_TRUE(hint->activeSelf()) << "the inactive look only clicks";

    // Something else clearing the flag must not free the frog: the visible hint sets it again
    // within a frame.
    frog->blockMove = false;  // the start zoom ending meanwhile
    world.Frame();
    EXPECT_TRUE(frog->blockMove) << "the hint's hold wins while it shows";

    world.Seconds(0.5f);
    EXPECT_TRUE(popup->onBoardingButton->gameObject().activeSelf());
    EXPECT_FALSE(popup->onBoardingButtonInactive->gameObject().activeSelf());
    popup->onBoardingButton->Click();
    EXPECT_FALSE(hint->activeSelf());
    // The hold outlasts the pop-up: the flag is still set 0.25 seconds after the click and clear
    // at 0.35, although the pop-up's object went inactive at the click itself.
    world.Seconds(0.25f);
    EXPECT_TRUE(frog->blockMove) << "still held just after the dismiss";
    world.Seconds(0.1f);
    EXPECT_FALSE(frog->blockMove);
}

namespace {
// Counts its Setup calls, so the test can tell which of several steps ran and that it ran once.
class CountingStep : public Brio::Onboarding::Onboarding {
public:
    int runs = 0;
    void Setup() override { ++runs; }
};
}  // namespace

TEST_F(OnboardingTest, TheManagerRunsTheFirstStepOfTheShownLevel) {
    GameObject* go = GameObject::Create("Managers");
    auto* provider = go->AddComponent<Brio::GameModes::GameModeProvider>();
    provider->SetEnabled(false);
    provider->CurrentLevelsSystem = std::make_unique<Brio::GameModes::LevelsSystem>();
    // Shown level 3 selects the entries listed under 2, so the list's numbers are one below the
    // shown index.
    provider->CurrentLevelsSystem->SetShownLevelIndex(3);
    auto* first = go->AddComponent<CountingStep>();
    auto* second = go->AddComponent<CountingStep>();
    auto* other = go->AddComponent<CountingStep>();

    GameObject* managerObject = GameObject::Create("OnboardingManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<Brio::Onboarding::OnboardingManager>();
    // The step for another level comes first, so a manager that took the first entry without
    // comparing levels would fail the test.
    manager->allOnboardings = {{other, 0}, {first, 2}, {second, 2}};
    // Capturing starts before the manager is activated, so its level message is caught whether it
    // is logged on activation or in the next frame.
    engine::LogCapture log;
    managerObject->SetActive(true);
    world.Frame();
    EXPECT_TRUE(log.Contains("Current level: 3"));
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 0);
    EXPECT_EQ(other->runs, 0);
}
