/*
 * Gives economy tests a simulated world with save folders, a game mode and a running record of
 * balance events. SetUp configures the mode before it creates the objects that use it, then
 * subscribes three handlers that append to one shared list. Tests create the manager themselves,
 * so a save can be written before or after it exists.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyEvents.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/GameModeLevelsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "tests/SavedGameMode.h"

namespace economy_test {

using namespace Brio::Economy;

// A world with the save folders, a game mode whose settings hold a currencies asset, and a record
// of every balance event ("Gained Coins 15 10", "Updated Coins 15").
class EconomyTest : public ::testing::Test, protected test_support::SavedGameMode {
protected:
    engine::testing::World world;
    std::vector<std::string> events;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Coins start at 10 without a cap, Spin at 90 with a cap of 100. Other tests count on
        // these numbers.
        ConfigureMode({{Currency::Coins, 10, false, 0}, {Currency::Spin, 90, true, 100}}, "Levels");
        {
            engine::WakeScope scope;
            CreateSavesAndMode();
        }
        subscriptions[0] = CurrencyEvents::OnCurrencyGained.Subscribe([this](Currency c, int n, int a) {
            events.push_back(engine::Format("Gained {0} {1} {2}", CurrencyName(c), n, a));
        });
        subscriptions[1] = CurrencyEvents::OnCurrencySpent.Subscribe([this](Currency c, int n, int a) {
            events.push_back(engine::Format("Spent {0} {1} {2}", CurrencyName(c), n, a));
        });
        subscriptions[2] = CurrencyEvents::OnCurrencyUpdated.Subscribe(
            [this](Currency c, int n) { events.push_back(engine::Format("Updated {0} {1}", CurrencyName(c), n)); });
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so one left subscribed
        // would be called after the fixture is gone.
        CurrencyEvents::OnCurrencyGained.Unsubscribe(subscriptions[0]);
        CurrencyEvents::OnCurrencySpent.Unsubscribe(subscriptions[1]);
        CurrencyEvents::OnCurrencyUpdated.Unsubscribe(subscriptions[2]);
    }

    CurrencyManager* MakeManager() {
        return engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
    }
    std::string SaveFile(const std::string& name) const {
        return Brio::Saves::SavesDirectories::Instance->GetPathByType(Brio::Saves::SaveType::Economy, name);
    }
    void WriteSave(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves only this helper; the calling test carries on, already marked as
        // failed.
        ASSERT_TRUE(engine::Files::WriteAllText(SaveFile(name), text));
    }
    std::string ReadSave(const std::string& name) const {
        // A missing file reads as a visible marker, which keeps it apart from an empty one.
        return engine::Files::ReadAllText(SaveFile(name)).value_or("<missing>");
    }

private:
    // Slots 0, 1 and 2 hold gained, spent and updated; TearDown relies on that order.
    engine::Subscription subscriptions[3];
};

}  // namespace economy_test
