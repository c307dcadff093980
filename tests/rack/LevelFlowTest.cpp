/*
 * Plays a level's item flow with shipped templates and content: items dropped on the frog go to
 * the rack, and merges either reach the goal or the rack fills up and loses. SetUp builds the
 * objects and sets the goal up directly for level index 0, so the first two tests need no lanes.
 * The last test runs the lane generator itself and inspects the tiles it made.
 */
#include <gtest/gtest.h>

#include "app/templates/HazardTemplates.h"
#include "app/templates/PlayerTemplates.h"
#include "app/templates/PlayfieldTemplates.h"
#include "app/templates/RackTemplates.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/store/Assets.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlatformTile.h"
#include "src/rack/CollectibleObj.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"

using engine::GameObject;

namespace {

// The shipped templates and content of a level: the frog picks items up with its trigger, the
// rack merges them and the goal wins or the rack loses.
class LevelFlow : public ::testing::Test {
public:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Assets::Clear();
        RegisterPlayerTemplates();
        RegisterRackTemplates();
        spawner = GameObject::Create("Lanes")->AddComponent<LanesSpawner>();
        // The level list is assigned before StartGenerateObjectives is called for one of its
        // levels.
        spawner->allLevels = &PlayfieldContent::LoadAllLevels("AllLevelsConfig");
        lives = engine::Instantiate<LivesManager>(engine::Templates::Get("LivesManager"));
        hop = engine::Instantiate<PlayerHop>(engine::Templates::Get("Frog"));
        rack = engine::Instantiate<Match3Manager>(engine::Templates::Get("MatchRack"));
        goal = engine::Instantiate<ObjectivesManager>(engine::Templates::Get("LevelGoal"));
        goal->StartGenerateObjectives(0);
        // Records each lose screen with its cause, so a test can check both the cause and that the
        // screen opened just once.
        lives->OnStartLoseUI.Subscribe([this](int cause) { loseScreens.push_back(cause); });
        world.Frame();
    }
    void TearDown() override {
        engine::Assets::Clear();
        engine::Log::SetQuiet(false);
    }

    // Drops items of these types onto the frog, one frame apart, and lets the rack settle.
    void Touch(const std::vector<int>& typeIndices, float settle = 3) {
        for (int i : typeIndices) {
            // at() throws for an index outside the goal's type list, so a test that asks for type
            // 3 needs at least four types in the level.
            const MatchType* type = goal->_types.at(static_cast<std::size_t>(i));
            engine::Instantiate(type->typeTemplate.Get(), hop->transform().position(), engine::Quaternion::Identity());
            world.Frame();
        }
        world.Seconds(settle);
    }

    engine::testing::World world;
    LanesSpawner* spawner = nullptr;
    LivesManager* lives = nullptr;
    PlayerHop* hop = nullptr;
    Match3Manager* rack = nullptr;
    ObjectivesManager* goal = nullptr;
    std::vector<int> loseScreens;
};

}  // namespace

TEST_F(LevelFlow, TriplesPickedByTheFrogReachTheGoalAndWin) {
    // The goal is read from the shipped content, so the loop below follows it when that number
    // changes.
    const float needed = goal->_totalMatchesNeeded;
    ASSERT_GE(needed, 1);
    ASSERT_EQ(goal->currentMatchesTxt->text, "0/" + engine::ToText(needed));
    hop->blockMove = false;
    // The limit of 100 rounds ends the loop if merges stop counting; the text check after it then
    // fails.
    for (int round = 0; goal->currentMatches < needed && round < 100; ++round) {
        EXPECT_FALSE(lives->won);
        // The pair rotates as 0 and 1, then 1 and 2, then 2 and 0, so t and u always differ.
        const int t = round % 3, u = (round + 1) % 3;
        // A mixed round yields two merges, so it runs while at least two are missing. A goal of 3,
        // for example, takes one mixed round and then one plain triple, and the win falls on the
        // last merge.
        if (needed - goal->currentMatches >= 2) {
            // Two types mixed, so each triple is grouped across the other type's items.
            Touch({t, u, t, u, t});
            // The third t has merged and two u are left on the rack; this one completes the second
            // triple.
            Touch({u});
        } else {
            Touch({t, t, t});
        }
    }
    EXPECT_EQ(goal->currentMatchesTxt->text, engine::ToText(needed) + "/" + engine::ToText(needed));
    EXPECT_EQ(rack->slotsFilled(), 0);
    EXPECT_TRUE(lives->won);
    EXPECT_TRUE(hop->blockMove);
    EXPECT_FALSE(hop->playerCollider->enabled());
    EXPECT_TRUE(loseScreens.empty());
}

TEST_F(LevelFlow, AFullRackLosesTheLevelAndTheReviveEmptiesIt) {
    // Items wait their turn: each placement takes spinAnimDelay + the move.
    // Six items in four types, two of them pairs: a seventh that only pairs its type fills the rack.
    Touch({0, 0, 1, 1, 2, 3}, 6);
    // No type occurs three times, so nothing merged and the six items are still there. The next
    // item of type 2 makes a pair, not a triple, and takes the seventh slot.
    ASSERT_EQ(rack->slotsFilled(), 6);
    engine::LogCapture log;
    Touch({2});
    EXPECT_TRUE(log.Contains("LOSE 1"));
    EXPECT_TRUE(lives->lost);
    EXPECT_EQ(lives->GameOverReason(), 1);
    // Equality with a list of one also shows that the lose screen was not opened a second time.
    EXPECT_EQ(loseScreens, std::vector<int>{1});
    EXPECT_FALSE(hop->playerCollider->enabled());
    // A lost level is not won by a merge still under way.
    goal->OnMerge.Raise();
    EXPECT_FALSE(lives->won);

    // Revive is a coroutine that works over several frames, so its results are checked after the
    // wait.
    lives->StartCoroutine(lives->Revive());
    world.Seconds(2.5f);
    EXPECT_FALSE(lives->lost);
    EXPECT_EQ(rack->slotsFilled(), 0);
    // The rack must not be left in the middle of an addition, and the frog needs its collider
    // back. The fresh item at the end shows that picking up works again.
    EXPECT_FALSE(rack->addingObj);
    EXPECT_TRUE(hop->playerCollider->enabled());
    Touch({2});
    EXPECT_EQ(rack->slotsFilled(), 1);
}

TEST_F(LevelFlow, TheLaneGeneratorSetsTheGoalUpAndTheTilesCarryTheLevelsItems) {
    RegisterPlayfieldTemplates();
    RegisterHazardTemplates();
    ApplyPlayfieldLayerMatrix();
    // Opened after SetUp has already set the goal up once, so the line found below must come from
    // the generator's own run.
    engine::LogCapture log;
    // Assigned before StartGeneration, which builds the lanes.
    spawner->outOffBoundsLanesSetConfig = &PlayfieldContent::LoadLaneSet("OutOfBounds");
    spawner->StartGeneration(1, 2);
    EXPECT_TRUE(log.Contains("LOSEES0"));
    EXPECT_EQ(goal->currentMatchesTxt->text, "0/" + engine::ToText(goal->_totalMatchesNeeded));
    world.Seconds(5);
    EXPECT_EQ(log.CountType(engine::LogType::Error), 0);
    int matchItems = 0;
    for (PlatformTile* tile : engine::FindObjectsOfType<PlatformTile>()) {
        if (!tile->hasItem || !tile->currentItem) continue;
        // Tile and item must refer to each other. An item without a matchConfig is accepted but
        // not counted as a match item.
        auto* item = tile->currentItem->GetComponent<CollectibleObj>();
        ASSERT_TRUE(item) << tile->currentItem->name();
        EXPECT_EQ(item->platformTile.Get(), tile);
        if (item->matchConfig) {
            ++matchItems;
            // Compares pointers: the item must carry the very type object the goal lists, not one
            // that merely looks the same.
            EXPECT_NE(std::find(goal->_types.begin(), goal->_types.end(), item->matchConfig), goal->_types.end());
        }
    }
    // Without this the loop would also pass when no tile carried a match item.
    EXPECT_GT(matchItems, 0);
}
