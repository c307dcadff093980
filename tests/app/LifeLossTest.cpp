/*
 * Costs the frog one life in the loaded start scene by running the lives manager's damage
 * coroutine, then follows the effects in time order. The recorded haptic call comes first, then
 * the detached puff once the death animation is over, and last the puff's end a second later.
 */
#include <gtest/gtest.h>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"

// A lost life in the game: the phone vibrates and a puff stays where the frog was.
TEST(LifeLossTest, ALostLifeVibratesAndLeavesTheDeathPuffWhereTheFrogWas) {
    engine::testing::World world;
    engine::StoredSettings::SetInt("haptic", 1);
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    LivesManager* lives = LivesManager::Instance.Get();
    ASSERT_NE(lives, nullptr);
    ASSERT_NE(lives->warningHaptic, nullptr);
    ASSERT_NE(lives->deathPoof, nullptr);
    // Read before the damage, because the respawn moves the frog; the puff's x and z are held
    // against this spot.
    const engine::Vector3 frogAt = PlayerHop::Instance->transform().position();

    auto& haptics = engine::RecordingHaptics::Current();
    // Emptied so that the first recorded call belongs to this lost life and not to the scene's
    // opening frames.
    haptics.Clear();
    lives->StartCoroutine(lives->DoDamage(4));
    world.Seconds(0.1f);
    ASSERT_FALSE(haptics.Calls().empty()) << "a lost life vibrates";
    EXPECT_EQ(haptics.Calls()[0].preset, engine::HapticPreset::Failure);

    world.Seconds(lives->animationTime + 0.05f);
    engine::GameObject* puff = engine::GameObject::Find("DeathPoof");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().parent(), nullptr) << "the puff stays behind when the frog respawns";
    EXPECT_NEAR(puff->transform().position().x, frogAt.x, 1e-4f);
    EXPECT_NEAR(puff->transform().position().z, frogAt.z, 1e-4f);
    auto* look = puff->GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(frontend::DrawListBuilder::RendererColor(*look).has_value()) << "drawn while it plays";
    // The puff and its renderer are read again after this second, so it has to end by stopping,
    // not by being destroyed.
    world.Seconds(1);
    EXPECT_FALSE(puff->GetComponent<engine::ParticleSystem>()->isPlaying) << "it plays once";
    EXPECT_FALSE(frontend::DrawListBuilder::RendererColor(*look).has_value()) << "and is gone";
}
