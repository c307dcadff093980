#include <gtest/gtest.h>

#include "app/templates/PlayerTemplates.h"
#include "app/templates/PowerupTemplates.h"
#include "app/templates/RackTemplates.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/economy/CurrencyManager.h"
#include "src/economy/EconomyAssets.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/gameflow/GameModeLevelsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/powerups/PowerUp.h"
#include "src/rack/Match3Manager.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesManager.h"

using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;
using engine::GameObject;

namespace {

// The shipped currencies, rack, goal, frog and power-up buttons on the first level.
class PowerUpLevel : public ::testing::Test {
public:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Assets::Clear();
        Brio::Economy::EconomyAssets::RegisterSettingsTypes();
        RegisterPlayerTemplates();
        RegisterRackTemplates();
        RegisterPowerupTemplates();
        // The settings types were registered above, before this load. The mode is fully linked
        // before the provider receives it.
        modeSettings.AllSettings = {&Brio::GameModes::GameModeAssets::LoadSettings("CurrenciesSettings", "AlphaCurrencies")};
        levels.name = "Levels";
        mode.name = "Mode";
        mode.levelsContainer = &levels;
        mode.globalSettings = &modeSettings;
        {
            engine::WakeScope scope;
            GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
            GameObject::Create("GameMode")->AddComponent<Brio::GameModes::GameModeProvider>()->defaultGameMode = &mode;
        }
        currencies = GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        spawner = GameObject::Create("Lanes")->AddComponent<LanesSpawner>();
        spawner->allLevels = &PlayfieldContent::LoadAllLevels("AllLevelsConfig");
        // The unlock levels keep their defaults, so the clicks in the test also show that neither
        // button is locked on this level.
        GameObject::Create("Onboarding")->AddComponent<OnboardingSetup>();
        engine::Instantiate<LivesManager>(engine::Templates::Get("LivesManager"));
        hop = engine::Instantiate<PlayerHop>(engine::Templates::Get("Frog"));
        rack = engine::Instantiate<Match3Manager>(engine::Templates::Get("MatchRack"));
        goal = engine::Instantiate<ObjectivesManager>(engine::Templates::Get("LevelGoal"));
        // No lanes are generated in this fixture. The goal is set up directly for level index 0,
        // after the spawner has its level list, and Touch then picks from the goal's types.
        goal->StartGenerateObjectives(0);
        magnet = engine::Instantiate<PowerUp>(engine::Templates::Get("PowerUp_Magnet"));
        extraSlot = engine::Instantiate<PowerUp>(engine::Templates::Get("PowerUp_ExtraSlot"));
        // This frame starts the new objects, the buttons among them, before a test clicks
        // anything.
        world.Frame();
    }
    void TearDown() override {
        engine::Assets::Clear();
        engine::Log::SetQuiet(false);
    }

    // Drops items of these types onto the frog, one frame apart, and lets the rack settle.
    void Touch(const std::vector<int>& typeIndices) {
        // Each index refers to the goal's type list, and at() throws when it lies outside. The
        // item appears at the frog's own position, so it is picked up without a hop.
        for (int i : typeIndices) {
            const MatchType* type = goal->_types.at(static_cast<std::size_t>(i));
            engine::Instantiate(type->typeTemplate.Get(), hop->transform().position(), engine::Quaternion::Identity());
            world.Frame();
        }
        world.Seconds(3);
    }

    engine::testing::World world;
    // The provider points to mode, and mode points to levels and modeSettings. They are fixture
    // members because locals of SetUp would be gone before the test body runs.
    Brio::Settings::SettingsContainer modeSettings;
    Brio::GameModes::GameModeLevelsContainer levels;
    Brio::GameModes::GameMode mode;
    CurrencyManager* currencies = nullptr;
    LanesSpawner* spawner = nullptr;
    PlayerHop* hop = nullptr;
    Match3Manager* rack = nullptr;
    ObjectivesManager* goal = nullptr;
    PowerUp* magnet = nullptr;
    PowerUp* extraSlot = nullptr;
};

}  // namespace

TEST_F(PowerUpLevel, TheShippedButtonsDriveTheShippedRack) {
    // The starting stock is read rather than written down here, so the shipped amounts can change
    // as long as both stay above zero.
    const int magnets = currencies->GetAmountOf(Currency::Magnets);
    const int slots = currencies->GetAmountOf(Currency::ExtraSlots);
    ASSERT_GT(magnets, 0) << "the shipped stock lets a first level try both";
    ASSERT_GT(slots, 0);
    hop->blockMove = false;
    // One item of type 0 and two of type 1: the magnet takes the more frequent type 1, creates its
    // third item and leaves the type 0 item behind.
    Touch({0, 1, 1});
    ASSERT_EQ(rack->slotsFilled(), 3);

    ASSERT_TRUE(magnet->activeButton->Click());
    // The stock is charged at the click, while the merge counts at the goal later, once the
    // magnet's items have joined; hence the wait before the next checks.
    EXPECT_EQ(currencies->GetAmountOf(Currency::Magnets), magnets - 1);
    world.Seconds(1);
    EXPECT_EQ(goal->currentMatches, 1);
    EXPECT_EQ(rack->slotsFilled(), 1);
    EXPECT_EQ(rack->matchList[0]->id, goal->_types[0]->id);
    EXPECT_FALSE(rack->magnetInUse);

    ASSERT_TRUE(extraSlot->activeButton->Click());
    EXPECT_EQ(currencies->GetAmountOf(Currency::ExtraSlots), slots - 1);
    // The list of slots and the list of items have to grow together, here to eight entries each.
    EXPECT_EQ(rack->slotList.size(), 8u);
    EXPECT_EQ(rack->matchList.size(), 8u);
}
