/*
 * Plays a single hop onto a tile or ground cell that holds an item and follows the item from there
 * to the rack. The test parameter is a platform template's name, or "Ground" for a plain lane. An
 * item counts as picked up when its collider goes off, and as arrived when it hangs under a rack
 * slot. The fixture supplies the objectives, the rack, the starting lane and the frog.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/Scenes.h"
#include "app/templates/PlayfieldTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/PlatformTile.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/playfield/PlayfieldObjectives.h"
#include "src/playfield/RiverBorderLaneManager.h"
#include "src/playfield/RiverPlatform.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/Slot.h"

using engine::GameObject;
using engine::Templates;

namespace {

// Every tile gets an apple.
class AppleObjectives : public engine::Component, public PlayfieldObjectives {
public:
    void StartGenerateObjectives(int) override {}
    // The platform type is ignored, so logs, stones and turtles all offer the same item.
    const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType) override {
        return Templates::Find("Item_Apple");
    }
    const engine::Template* GetSpecificItemForSpawning(int) override { return nullptr; }
    const engine::Template* GetStar() override { return nullptr; }
};

class PickUpTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        RegisterScenes();
        ApplyPlayfieldLayerMatrix();
        // Registered before a test creates its platform, because the tile asks for its item only
        // later, when it fills itself.
        PlayfieldObjectives::RegisterCurrent(*GameObject::Create("Objectives")->AddComponent<AppleObjectives>());
        rack = engine::Instantiate(Templates::Get("MatchRack"))->GetComponent<Match3Manager>();
        engine::Instantiate(Templates::Get("GroundLane"))->transform().SetPosition({0, 0, 0});
        GameObject* frog = engine::Instantiate(Templates::Get("Frog"));
        frog->transform().SetPosition({0, PlayerHop::RestHeight, 0});
        hop = frog->GetComponent<PlayerHop>();
        // No start button is pressed in this test, so the block on moving is lifted by hand.
        hop->blockMove = false;
    }

    // A ground lane at x 1 with items on cells 0 and 1, placed where the lane places them.
    CollectibleObj* GroundItems(CollectibleObj*& neighbour) {
        // The item at z 0 lies straight ahead of the frog and is returned; the one at z 1 comes
        // back through the reference.
        GameObject* lane = engine::Instantiate(Templates::Get("GroundLane"));
        lane->transform().SetPosition({1, 0, 0});
        engine::Transform* parent = lane->GetComponent<RiverBorderLaneManager>()->obstaclesParent.Get();
        auto place = [&](float z) {
            GameObject* item = engine::Instantiate(Templates::Get("Item_Apple"), parent);
            item->transform().SetLocalPosition({0, PlayfieldGeometry::GroundItemHeight, z});
            return item->GetComponent<CollectibleObj>();
        };
        neighbour = place(1);
        return place(0);
    }

    bool InRack(const CollectibleObj* item) const {
        // Compares object identity with the first child under each slot, so an item still in
        // flight under another parent does not count. Empty slot entries are skipped.
        for (const auto& slot : rack->slotList)
            if (slot && slot->itemParent && slot->itemParent->childCount() > 0 &&
                &slot->itemParent->GetChild(0)->gameObject() == &item->gameObject())
                return true;
        return false;
    }

    engine::testing::World world;
    // Both pointers refer to objects living in the world above and stay null until SetUp has run.
    Match3Manager* rack = nullptr;
    PlayerHop* hop = nullptr;
};

// A disabled collider is the mark of a taken item; the item must carry a collider for this to be
// asked.
bool Routed(const CollectibleObj* item) { return !item->gameObject().GetComponent<engine::Collider>()->enabled(); }

}  // namespace

// The frog hops from its ground lane onto a platform (or a ground cell) one lane ahead that holds
// an item: the item is picked up from where the lanes and tiles place it, and flies into the rack;
// nothing on the next lane or the next cell is touched.
TEST_P(PickUpTest, TheFrogPicksUpTheItemOfTheTileOrCellItLandsOn) {
    // The tile stays null for "Ground" and the neighbour stays null for platforms; the checks
    // after the hop are chosen by these nulls.
    PlatformTile* tile = nullptr;
    CollectibleObj* item = nullptr;
    CollectibleObj* neighbour = nullptr;
    if (GetParam() == "Ground") {
        item = GroundItems(neighbour);
    } else {
        GameObject* go = engine::Instantiate(Templates::Get(GetParam()));
        go->transform().SetPosition({1, 0, 0});
        tile = go->GetComponentInChildren<PlatformTile>();
        world.Seconds(1.2f);  // a tile fills itself a second after it starts
        ASSERT_TRUE(tile->hasItem);
        item = tile->currentItem->GetComponent<CollectibleObj>();
    }
    ASSERT_NE(item, nullptr);
    // Time passes with the frog one lane short, so a trigger that reached too far would take the
    // item here.
    world.Seconds(0.2f);
    EXPECT_FALSE(Routed(item)) << "an item on the next lane is out of the frog's reach";

    world.Key(engine::KeyCode::UpArrow);
    world.Seconds(0.2f);
    EXPECT_NEAR(hop->transform().position().x, 1, 1e-3);
    EXPECT_TRUE(Routed(item)) << "the frog's trigger meets the item where it lands";
    if (tile) {
        // The tile has to give up its item too, or it would still report one that is on its way to
        // the rack.
        EXPECT_FALSE(tile->hasItem);
    }
    if (neighbour) {
        EXPECT_FALSE(Routed(neighbour)) << "the item on the next cell stays";
    }
    world.Seconds(1);
    EXPECT_TRUE(InRack(item)) << "the item flew into a slot";
    // Exactly one filled slot also shows that nothing else was collected along the way.
    EXPECT_EQ(rack->slotsFilled(), 1);
}

// The parameter doubles as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, PickUpTest, ::testing::Values("Log_Small", "Stone", "Turtle", "Ground"),
                         [](const auto& info) { return info.param; });
