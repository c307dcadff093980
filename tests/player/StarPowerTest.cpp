/*
 * Follows the star power from pickup to end: the glowing look, the warning, the blinking, the
 * restart by further stars and the landing check when it runs out. Tests pick a star up through
 * the lives manager, which holds isStared, while the star component holds the visible look. The
 * two differ during the blinking, when the look toggles but protection lasts. Times are counted
 * from the pickup with the short values set in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/Assets.h"
#include "tests/player/PlayerFixture.h"

using engine::Vector3;

namespace {

class StarPowerTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        star->starTime = 10;
        // Blinking starts at 10 - 2 = 8 s, and 2 / 0.25 gives eight toggles.
        star->warningTime = 2;
        star->blinkTime = 0.25f;
        star->hdrPowerStart = 0.2f;
        star->hdrPowerEnd = 3;
        star->hdrPowerDuration = 0.5f;
        star->endFLashDuration = 0.5f;
        // Differs from the shared "FrogBody" colour, 0.3 against 0.35 in red, so the end of the
        // timeline test can tell the frog's own material from the asset.
        star->normal1->SetColor("_BaseColor", {0.3f, 0.8f, 0.3f, 1});
        world.Frame();
    }
    engine::Material* Slot(int i) const { return star->frogMeshRenderer->sharedMaterials()[static_cast<size_t>(i)]; }
};

}  // namespace

TEST_F(StarPowerTest, TimelineOfOneStar) {
    const engine::Color bellyBefore = star->normal2->GetColor("_BaseColor");
    lives->CollectStar();
    // The time base for the loop below, which compares absolute times.
    const float picked = engine::Time::time();
    EXPECT_TRUE(lives->isStared);
    EXPECT_TRUE(star->IsStarPowerOn());
    EXPECT_EQ(Slot(0), star->glow1);
    EXPECT_EQ(Slot(1), star->glow2);
    EXPECT_TRUE(star->effect->enabled());
    EXPECT_TRUE(star->starMode->activeSelf());
    EXPECT_TRUE(star->obstacleCollider1->activeSelf());
    EXPECT_TRUE(star->starWarning->activeSelf());
    EXPECT_TRUE(star->flashMode->activeSelf());
    world.Seconds(0.6f);
    // The ramp from 0.2 to 3 takes 0.5 s, so at 0.6 s it rests at its end value.
    EXPECT_FLOAT_EQ(star->glow1->GetFloat("_power"), 3);
    world.Seconds(1.5f);
    EXPECT_FALSE(star->starWarning->activeSelf());

    // Blinking from 8 s: eight toggles, the first one off; the eighth turns the look on in the
    // frame the blinking ends and turns it off, so seven changes show.
    world.Seconds(5.85f);
    // 0.6 + 1.5 + 5.85 = 7.95 s: the last moment before the first toggle.
    ASSERT_TRUE(star->IsStarPowerOn());
    int toggles = 0;
    // Holds the look seen last. The loop samples it after every frame and counts only changes.
    bool look = true, firstToggleOff = false;
    while (engine::Time::time() < picked + 10.2f) {
        if (engine::Time::time() < picked + 9.99f) {
            EXPECT_TRUE(lives->isStared);
        }
        world.Frame();
        if (star->IsStarPowerOn() != look) {
            // Read before the flip below, so it still holds the old look: true means the first
            // change went from on to off.
            if (toggles == 0) firstToggleOff = look;
            look = !look;
            ++toggles;
        }
    }
    EXPECT_EQ(toggles, 7);
    EXPECT_FALSE(star->IsStarPowerOn());
    EXPECT_TRUE(firstToggleOff);
    EXPECT_FALSE(lives->isStared);
    EXPECT_FALSE(star->IsStarPowerOn());
    EXPECT_EQ(Slot(0), star->normal1);
    EXPECT_FALSE(star->effect->enabled());
    EXPECT_FALSE(star->obstacleCollider2->activeSelf());
    world.Seconds(0.6f);
    // The closing flash lasts 0.5 s, and this is read 0.6 s or more after the star's end.
    EXPECT_FALSE(star->flashMode->activeSelf());
    // Each material is back in its own colour, and the shared assets never changed.
    const engine::Color body = star->normal1->GetColor("_BaseColor");
    EXPECT_FLOAT_EQ(body.r, 0.3f);
    EXPECT_FLOAT_EQ(body.g, 0.8f);
    EXPECT_EQ(star->normal2->GetColor("_BaseColor"), bellyBefore);
    auto* sharedBody = engine::Assets::Find<engine::Material>("FrogBody");
    ASSERT_NE(sharedBody, nullptr);
    EXPECT_NE(sharedBody, star->normal1);
    EXPECT_EQ(sharedBody->GetColor("_BaseColor"), engine::Color(0.35f, 0.8f, 0.3f, 1));
}

TEST_F(StarPowerTest, StarsPickedDuringAStarRestartTheFullTime) {
    // Pickups at 0, 5 and 8 s would end at 10, 15 and 18 s. Only the last end may count, so
    // protection holds at 17.5 s and is gone at 18.1 s.
    lives->CollectStar();
    world.Seconds(5);
    engine::LogCapture log;
    lives->CollectStar();
    EXPECT_TRUE(log.Contains("STACKED STAR"));
    world.Seconds(3);
    lives->CollectStar();  // the third at 8 s
    world.Seconds(9.5f);   // 17.5 s: past the first two stars' ends
    EXPECT_TRUE(lives->isStared);
    EXPECT_FALSE(log.Contains("STAR ENDED"));
    world.Seconds(0.6f);
    EXPECT_FALSE(lives->isStared);
    EXPECT_EQ(log.Count("STAR ENDED"), 1);
}

TEST_F(StarPowerTest, LookStaysOnUntilTheSecondStarBlinks) {
    lives->CollectStar();
    world.Seconds(5);
    lives->CollectStar();
    // The first star alone would have blinked from 8 s and ended at 10 s, so a leftover timer
    // would show here.
    world.Seconds(7.5f);  // 12.5 s: the second star's blinking starts at 13 s
    EXPECT_TRUE(star->IsStarPowerOn());
    EXPECT_TRUE(lives->isStared);
}

TEST_F(StarPowerTest, DamageDuringAStarCostsNothing) {
    auto* crab = engine::GameObject::Create("Crab")->AddComponent<engine::Component>();
    lives->CollectStar();
    crab->StartCoroutine(lives->DoDamage(8));
    world.Seconds(0.05f);
    EXPECT_EQ(lives->CurrentLives(), 3);
    EXPECT_FALSE(hop->isRespawning);
    // A hop that lands shows that input was not left blocked by the dropped damage.
    hop->MoveVertical(1);
    world.Seconds(0.2f);
    ExpectNear(FrogPos(), {1, PlayerHop::RestHeight, 0});
}

TEST_F(StarPowerTest, StarEndReLandsOnATileOrChecksTheGround) {
    GroundLane(3);
    // Water lies under the tile as well, so the second case would cost a life if the tile were not
    // found first.
    Water(1);
    PlatformTile* tile = Tile({1, 0, 0}, RiverPlatform::PlatformType::Moving, WaterLane(false));
    Water(5);
    auto endStarAt = [&](float x) {
        // Detached first, since the previous case may have left the frog riding a tile.
        frogObject->transform().SetParent(nullptr, true);
        frogObject->transform().SetPosition({x, PlayerHop::RestHeight, 0});
        lives->CollectStar();
        // The star lasts 10 s, which leaves 0.2 s for the landing check and its damage to take
        // effect.
        world.Seconds(10.2f);
        EXPECT_FALSE(lives->isStared);
    };
    endStarAt(3);  // ground: nothing
    EXPECT_EQ(lives->CurrentLives(), 3);
    endStarAt(1);  // a log: the frog rides it again
    EXPECT_EQ(frogObject->transform().parent(), &tile->transform());
    EXPECT_EQ(lives->CurrentLives(), 3);
    endStarAt(5);  // open water: a life at once
    EXPECT_EQ(lives->CurrentLives(), 2);
}
