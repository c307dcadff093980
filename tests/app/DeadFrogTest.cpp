#include <gtest/gtest.h>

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
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "src/player/FrogDeathLook.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"

using engine::GameObject;
using engine::Templates;
using frontend::DrawList;

namespace {

// The frog on a ground lane with open water ahead, its lives manager, and a camera over it.
class DeadFrogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(800, 800);
        RegisterScenes();
        ApplyPlayfieldLayerMatrix();
        engine::Instantiate(Templates::Get("GroundLane"))->transform().SetPosition({0, 0, 0});
        engine::Instantiate(Templates::Get("RiverLaneMoving"))->transform().SetPosition({1, 0, 0});
        lives = engine::Instantiate(Templates::Get("LivesManager"))->GetComponent<LivesManager>();
        frog = engine::Instantiate(Templates::Get("Frog"));
        frog->transform().SetPosition({0, PlayerHop::RestHeight, 0});
        hop = frog->GetComponent<PlayerHop>();
        hop->blockMove = false;
        GameObject* eye = GameObject::Create("Camera");
        eye->SetTag(engine::Camera::MainCameraTag);
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = 50;
        eye->transform().SetPosition({-3, 5, 0});
        eye->transform().SetEulerAngles({50, 90, 0});
        world.Frames(2);
    }

    // Faces drawn this frame for the frog's living look and for its dead one.
    struct Drawn {
        int alive = 0, dead = 0;
    };
    Drawn Look() const {
        const engine::Renderer* alive = frog->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        const GameObject* deadLook = frog->GetComponent<FrogDeathLook>()->deadLook.Get();
        Drawn d;
        const DrawList list = frontend::DrawListBuilder::Build();
        for (const auto& item : list.items)
            if (const auto* p = std::get_if<DrawList::Polygon>(&item)) {
                if (p->renderer == alive) ++d.alive;
                if (deadLook && &p->renderer->gameObject() == deadLook) ++d.dead;
            }
        return d;
    }

    engine::testing::World world;
    LivesManager* lives = nullptr;
    GameObject* frog = nullptr;
    PlayerHop* hop = nullptr;
};

}  // namespace

// The frog hops into open water. The frame its landing is found deadly it is drawn dead; it stays
// so while the death plays out at the lives manager's own pace, the puff after `animationTime`,
// and is drawn alive again once it respawns.
TEST_F(DeadFrogTest, AFrogIsDrawnDeadFromTheFrameItIsHitUntilItRespawns) {
    ASSERT_GT(Look().alive, 0);
    ASSERT_EQ(Look().dead, 0);
    world.Key(engine::KeyCode::UpArrow);
    int frame = 0;
    for (; frame < 60 && !hop->isRespawning; ++frame) {
        const Drawn before = Look();
        ASSERT_GT(before.alive, 0) << "alive in mid-hop, frame " << frame;
        world.Frame();
    }
    ASSERT_TRUE(hop->isRespawning) << "the landing in the water was a hit";
    const Drawn hit = Look();
    EXPECT_EQ(hit.alive, 0) << "the living look is gone the frame the frog is hit";
    EXPECT_GT(hit.dead, 0) << "and the dead look is drawn that same frame";
    EXPECT_EQ(lives->CurrentLives(), lives->livesConfig->maxLives) << "the life itself goes after the short wait";

    world.Seconds(lives->animationTime - 0.1f);
    EXPECT_EQ(GameObject::Find("DeathPoof"), nullptr) << "the puff keeps its time";
    EXPECT_GT(Look().dead, 0);
    world.Seconds(0.2f);
    EXPECT_NE(GameObject::Find("DeathPoof"), nullptr);
    EXPECT_GT(Look().dead, 0) << "dead until the respawn";
    world.Seconds(lives->respawnDelay);
    const Drawn back = Look();
    EXPECT_GT(back.alive, 0) << "alive again at the respawn";
    EXPECT_EQ(back.dead, 0);
    EXPECT_NEAR(frog->transform().position().x, 0, 1e-3f);
}

// Damage that costs nothing (star power) changes nothing of the look; a lost level shows the frog
// dead until a revive brings it back.
TEST_F(DeadFrogTest, OnlyAHitThatCostsALifeOrALostLevelShowsTheFrogDead) {
    lives->isStared = true;
    lives->StartCoroutine(lives->DoDamage(4));
    world.Frame();
    EXPECT_EQ(Look().dead, 0) << "a shielded frog is not drawn dead";
    world.Seconds(0.1f);
    EXPECT_EQ(Look().dead, 0);
    EXPECT_GT(Look().alive, 0);

    lives->isStared = false;
    lives->StartCoroutine(lives->GameOver(1));
    world.Frame();
    EXPECT_GT(Look().dead, 0) << "a full rack ends the level with the frog dead";
    EXPECT_EQ(Look().alive, 0);
    lives->StartCoroutine(lives->Revive());
    world.Seconds(2);
    EXPECT_GT(Look().alive, 0) << "revived";
    EXPECT_EQ(Look().dead, 0);
}
