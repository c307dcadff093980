/*
 * Hops the frog across lanes made from the playfield's real templates instead of hand-placed
 * boxes, checking that template colliders and layers work together with the hop and the lives
 * manager.
 */
#include <gtest/gtest.h>

#include "app/templates/PlayfieldTemplates.h"
#include "tests/player/PlayerFixture.h"

namespace {

// The frog on lanes built from the playfield's own templates.
class PlayfieldHopTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterPlayfieldTemplates();
        // Sets the layer matrix for the playfield's templates before a test places any of them.
        ApplyPlayfieldLayerMatrix();
    }
    static engine::GameObject* At(const char* templateName, Vector3 position) {
        engine::GameObject* go = engine::Instantiate(engine::Templates::Get(templateName));
        go->transform().SetPosition(position);
        return go;
    }
};

}  // namespace

TEST_F(PlayfieldHopTest, GroundStoneGroundThenOpenWater) {
    At("GroundLane", {0, 0, 0});
    engine::GameObject* water = At("RiverLaneStatic", {1, 0, 0});
    engine::GameObject* stone = At("Stone", {1, 0, 0});
    // The stone is placed separately from its lane, so the link between them is made by hand.
    stone->GetComponent<RiverPlatform>()->riverLaneManager = water->GetComponent<RiverLaneManager>();
    water->GetComponent<RiverLaneManager>()->isStatic = true;
    At("GroundLane", {2, 0, 0});
    At("RiverLaneStatic", {3, 0, 0});
    world.Frame();

    hop->MoveVertical(1);
    world.Seconds(0.2f);
    ASSERT_NE(frogObject->transform().parent(), nullptr);
    // The direct parent is a part of the stone, hence the step up to the grandparent.
    EXPECT_EQ(frogObject->transform().parent()->parent(), &stone->transform());

    frogObject->transform().SetPosition({1, PlayerHop::RestHeight, 0.3f});  // drifted a little
    hop->MoveVertical(1);
    world.Seconds(0.2f);
    EXPECT_EQ(frogObject->transform().parent(), nullptr);
    // The drift of 0.3 is gone: landing on ground snaps z back to the whole cell 0.
    ExpectNear(FrogPos(), {2, PlayerHop::RestHeight, 0});

    hop->MoveVertical(1);
    world.Seconds(0.2f);
    EXPECT_EQ(lives->CurrentLives(), 2);
}
