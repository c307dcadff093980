/*
 * Checks small scene helpers one at a time: a teleport gate, a chain of joints, a restart button
 * and a progress adjuster. Each test builds its objects by hand in a fresh world, wires the public
 * fields of the component, and then either calls a method or runs frames so that physics, deferred
 * destruction or a scene load can take effect. Box supplies the colliders for the tests that need
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "src/cheats/DebugOptions.h"
#include "src/cheats/JointCreator.h"
#include "src/cheats/ProgressAdjusterTest.h"
#include "src/cheats/Teleport.h"
#include "src/ui/InstantProgressDisplay.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct AidsFixture : ::testing::Test {
    engine::testing::World world;
    AidsFixture() { engine::Log::SetQuiet(true); }

    // The box is one unit wide and centred on the position, so it reaches 0.5 to each side. Two
    // such boxes overlap when their centres are less than 1 apart on every axis.
    GameObject* Box(const std::string& name, Vector3 position, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 1, 1});
        box->SetIsTrigger(trigger);
        return go;
    }
};

}  // namespace

TEST_F(AidsFixture, TeleportCarriesAnEnteringObjectToTheEndKeepingItsOffset) {
    GameObject* gate = Box("Teleport", {10, 0, 0}, true);
    GameObject* end = GameObject::Create("End");
    end->transform().SetPosition({50, 2, -4});
    GameObject* carrier = GameObject::Create("Carrier");
    // Starts well away from the gate, so an offset wrongly taken from the carrier's old place
    // would show in the result.
    carrier->transform().SetPosition({-7, 0, 0});
    auto* teleport = gate->AddComponent<Teleport>();
    teleport->endPos = end;
    teleport->carrier = carrier;

    // The frog is created after the teleport has its end and carrier. Its offset from the gate is
    // (0.25, 0.5, 0), which added to the end at (50, 2, -4) gives (50.25, 2.5, -4).
    GameObject* frog = Box("Frog", {10.25f, 0.5f, 0}, false);
    world.Frames(3);
    // The frog has no parent once it arrives, so it does not stay attached to the carrier that
    // moved with it.
    EXPECT_EQ(frog->transform().parent(), nullptr);
    const Vector3 arrived = frog->transform().position();
    EXPECT_NEAR(arrived.x, 50.25f, 1e-4f);
    EXPECT_NEAR(arrived.y, 2.5f, 1e-4f);
    EXPECT_NEAR(arrived.z, -4, 1e-4f);
    EXPECT_EQ(carrier->transform().position(), Vector3(50, 2, -4));
    world.Frames(3);
    EXPECT_NEAR(frog->transform().position().x, 50.25f, 1e-4f) << "carried once";
}

TEST_F(AidsFixture, TeleportLeavesTheCarrierAloneWhenItEntersItself) {
    GameObject* gate = Box("Teleport", {0, 0, 0}, true);
    GameObject* end = GameObject::Create("End");
    end->transform().SetPosition({9, 0, 0});
    GameObject* carrier = Box("Carrier", {0.2f, 0, 0}, false);
    GameObject* rider = GameObject::Create("Rider");
    rider->transform().SetParent(&carrier->transform(), false);
    auto* teleport = gate->AddComponent<Teleport>();
    teleport->endPos = end;
    // Parenting the entering object to its own child would close a loop, so the teleport has to
    // leave both where they are.
    teleport->carrier = rider;  // the carrier is a child of what enters
    world.Frames(3);
    EXPECT_EQ(rider->transform().parent(), &carrier->transform()) << "no loop in the hierarchy";
    EXPECT_EQ(carrier->transform().position(), Vector3(0.2f, 0, 0));
}

TEST_F(AidsFixture, DestroyChainDestroysLiveLinksLastFirstAndAnnouncesOnce) {
    auto* creator = GameObject::Create("Chain")->AddComponent<JointCreator>();
    std::vector<std::string> destroyed;
    // Writes down the name of its object on destruction, which makes the order of destruction
    // visible.
    struct Watch : engine::Component {
        std::vector<std::string>* log = nullptr;
        void OnDestroy() override { log->push_back(gameObject().name()); }
    };
    for (const char* name : {"P0", "P1", "P2"}) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Watch>()->log = &destroyed;
        creator->chainsCreated.emplace_back(go->AddComponent<JointPiece>());
    }
    // Leaves a dead entry in the middle of the list, which DestroyChain has to step over.
    engine::DestroyImmediate(&creator->chainsCreated[1]->gameObject());
    // Removes the "P1" just recorded, so the list holds only what DestroyChain destroys.
    destroyed.clear();
    int announced = 0;
    creator->OnChainDestroyed.Subscribe([&] { ++announced; });
    creator->DestroyChain();
    // Gives destruction that waits for the end of a frame the chance to happen before the order is
    // read.
    world.Frame();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"P2", "P0"}));
    EXPECT_TRUE(creator->chainsCreated.empty());
    EXPECT_EQ(announced, 1);
    creator->DestroyChain();
    EXPECT_EQ(announced, 2) << "an empty chain still announces";
}

TEST_F(AidsFixture, AnAnchorIsHiddenUntouchableAndWeightless) {
    GameObject* go = Box("Anchor", {0, 0, 0}, false);
    auto* link = go->AddComponent<JointPiece>();
    link->jointSprite = go->AddComponent<engine::SpriteRenderer>();
    link->coll = go->GetComponent<engine::BoxCollider>();
    link->AnchorSetup();
    EXPECT_FALSE(link->jointSprite->enabled());
    EXPECT_FALSE(link->coll->enabled());
    EXPECT_EQ(link->rig.gravityScale, 0);

    // A link without sprite or collider must get through the same setup, with only its gravity
    // scale changed.
    auto* bare = GameObject::Create("Bare")->AddComponent<JointPiece>();
    bare->AnchorSetup();
    EXPECT_EQ(bare->rig.gravityScale, 0);
}

TEST_F(AidsFixture, RestartButtonLoadsTheSceneWithBuildIndexOne) {
    int gameBuilds = 0;
    engine::SceneManager::RegisterScene("Boot", 0, [] {});
    engine::SceneManager::RegisterScene("Game", 1, [&] { ++gameBuilds; });
    // Starting in the other scene keeps gameBuilds at 0 until the button is clicked.
    engine::SceneManager::LoadSceneNow("Boot");
    GameObject* go = GameObject::Create("Debug");
    auto* options = go->AddComponent<DebugOptions>();
    GameObject* buttonObject = GameObject::Create("Restart");
    options->restartButton = buttonObject->AddComponent<engine::Button>();
    // The button is assigned before this first frame, so the options component has it when it
    // starts and can listen for the click.
    world.Frame();
    options->restartButton->Click();
    world.Frame();
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(AidsFixture, ProgressAdjusterMovesItsDisplay) {
    auto* display = GameObject::Create("Bar")->AddComponent<InstantProgressDisplay>();
    auto* adjuster = GameObject::Create("Adjuster")->AddComponent<ProgressAdjusterTest>();
    adjuster->progressDisplay = display;
    adjuster->targetProgress = 0.75f;
    // The display holds the target as soon as the call returns; no frame runs and nothing is
    // animated.
    adjuster->SetProgress();
    EXPECT_FLOAT_EQ(display->CurrentProgress(), 0.75f);
}
