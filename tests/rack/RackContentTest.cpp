/*
 * Loads the shipped rack content and checks that levels, types and templates fit together, then
 * feeds the loaders broken files and checks which file and field they blame. The first test reads
 * the normal content folder; the second writes into a folder of its own, which replaces the normal
 * one for as long as the override stands. Loaded assets are cached by name, so the cache is
 * emptied around each test to keep one from seeing what another loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/templates/RackTemplates.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "src/player/LivesConfig.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/rack/CollectibleObj.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesConfig.h"
#include "src/rack/PlayerCollider.h"
#include "src/rack/RackContent.h"
#include "src/rack/Slot.h"

namespace fs = std::filesystem;

namespace {

class RackContentTest : public ::testing::Test {
public:
    void SetUp() override { engine::Assets::Clear(); }
    // The folder override is global as well; left in place, it would send later tests to this
    // test's own folder.
    void TearDown() override {
        engine::Assets::Clear();
        engine::ContentFolder::Reset();
    }
    // A content folder of its own for the broken files.
    void Write(const std::string& rel, const std::string& text) {
        const fs::path root = world.DataPath() / "content";
        engine::ContentFolder::SetOverride(root.string());
        fs::path p = root / "rack" / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // The file and field a load names when it refuses.
    template <class Load>
    std::string Refusal(Load load) {
        try {
            load();
        } catch (const engine::ContentError& e) {
            return e.file() + " " + e.field();
        }
        return "accepted";
    }
    engine::testing::World world;
};

}  // namespace

TEST_F(RackContentTest, ShippedLevelsResolveTheirGoalsAndTypesAndEveryTypeHasItsTemplate) {
    RegisterRackTemplates();
    AllLevelsConfig& all = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    // Loading gives the list of levels; this step fills in the goal and item configs that the loop
    // below follows.
    RackContent::ResolveAllLevels(all);
    ASSERT_FALSE(all.levels.empty());
    for (LevelConfig* level : all.levels) {
        SCOPED_TRACE(level->name);
        ASSERT_TRUE(level->objectivesConfig);
        ASSERT_TRUE(level->itemsConfig);
        EXPECT_GE(level->objectivesConfig->totalMatchesNeeded, 1);
        // Three is also the number of types that the adaptive difficulty leaves in place at the
        // least.
        EXPECT_GE(level->itemsConfig->types.size(), 3u);
        for (const MatchType* type : level->itemsConfig->types) {
            const engine::Template* t = type->typeTemplate.Find();
            ASSERT_TRUE(t) << type->name;
            auto* item = engine::Instantiate<CollectibleObj>(*t);
            ASSERT_TRUE(item);
            // Compares addresses: the template must carry the same cached type asset that the
            // level lists, not an equal copy.
            EXPECT_EQ(item->matchConfig, type);
            EXPECT_EQ(item->gameObject().layer(), 12);
            EXPECT_TRUE(Match3Manager::RackAnimation(item->gameObject()));
            EXPECT_TRUE(PlayerCollider::ShadowObject(*item));
        }
    }
    // The lives config names the rack's pick-ups.
    const LivesConfig& livesConfig = LivesConfig::Load("LivesConfig");
    for (const engine::TemplateRef* ref :
         {&livesConfig.lifeColletableTemplate, &livesConfig.coinCollectibleTemplate, &livesConfig.starCollectibleTemplate})
        EXPECT_TRUE(engine::Instantiate<CollectibleObj>(ref->Get())) << ref->name();
    // A type shared by levels is one asset.
    EXPECT_EQ(&RackContent::LoadType("Apple"), &RackContent::LoadType("Apple"));

    auto* rack = engine::Instantiate<Match3Manager>(engine::Templates::Get("MatchRack"));
    // The rack's slot and match lists are checked after a frame, once it has had the chance to
    // fill them.
    world.Frame();
    EXPECT_EQ(rack->_maxSlots, 7);
    EXPECT_EQ(rack->slotList.size(), 7u);
    EXPECT_EQ(rack->matchList.size(), 7u);
    // The template has an eighth slot object beyond the seven in use, and it must stay hidden.
    EXPECT_FALSE(rack->slotsParent->GetChild(7)->gameObject().activeSelf());
    for (const char* name : {"Heart", "Coin", "Star", "LevelGoal", "Countdown",
                             "MergeParticle", "ObjectiveCard"})
        EXPECT_TRUE(engine::Instantiate(engine::Templates::Get(name))) << name;
}

TEST_F(RackContentTest, MalformedFilesNameTheirFileAndField) {
    Write("objectives/Zero.json", R"({"totalMatchesNeeded": 0})");
    Write("objectives/Half.json", R"({"totalMatchesNeeded": 2.5})");
    Write("objectives/NoGoal.json", R"({"logSpawnRate": 3})");
    // The goal is valid here and in the next file, so the refusal has to come from the second
    // field.
    Write("objectives/Negative.json", R"({"totalMatchesNeeded": 4, "coinSpawnChance": -1})");
    Write("objectives/Text.json", R"({"totalMatchesNeeded": 4, "starMax": "two"})");
    Write("types/NoId.json", R"({"typeTemplate": "Item_X"})");
    Write("items/NoTypes.json", R"({})");
    // The list itself is well formed but points to the broken type above, so the refusal must name
    // the type's file and not the list's.
    Write("items/BadType.json", R"({"types": ["NoId"]})");
    Write("match/Empty.json", R"({"maxSlots": 0})");
    EXPECT_EQ(Refusal([] { RackContent::LoadObjectives("Zero"); }), "rack/objectives/Zero.json totalMatchesNeeded");
    EXPECT_EQ(Refusal([] { RackContent::LoadObjectives("Half"); }), "rack/objectives/Half.json totalMatchesNeeded");
    EXPECT_EQ(Refusal([] { RackContent::LoadObjectives("NoGoal"); }), "rack/objectives/NoGoal.json totalMatchesNeeded");
    EXPECT_EQ(Refusal([] { RackContent::LoadObjectives("Negative"); }), "rack/objectives/Negative.json coinSpawnChance");
    EXPECT_EQ(Refusal([] { RackContent::LoadObjectives("Text"); }), "rack/objectives/Text.json starMax");
    EXPECT_EQ(Refusal([] { RackContent::LoadType("NoId"); }), "rack/types/NoId.json id");
    EXPECT_EQ(Refusal([] { RackContent::LoadItems("NoTypes"); }), "rack/items/NoTypes.json types");
    EXPECT_EQ(Refusal([] { RackContent::LoadItems("BadType"); }), "rack/types/NoId.json id");
    EXPECT_EQ(Refusal([] { RackContent::LoadMatchConfig("Empty"); }), "rack/match/Empty.json maxSlots");
    // A missing file has no field to blame, so the check asks for the path alone.
    EXPECT_NE(Refusal([] { RackContent::LoadItems("Missing"); }).find("rack/items/Missing.json"), std::string::npos);
}
