/*
 * Base fixture for the screen tests, with small helpers for coins, analytics and UI objects. SetUp
 * configures a saved game mode with 100 coins, then creates the managers that read it, so a
 * derived SetUp has to call this one before building any screen. Screens and tests then reach the
 * managers through their shared Instance pointers.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/templates/PlayerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SceneAppManager.h"
#include "src/foundation/SceneData.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "tests/SavedGameMode.h"

namespace screens_test {

using engine::GameObject;
using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;

// The app-wide managers a level screen talks to: saves, a game mode with a coin balance and a
// level sequence, and the scene manager.
class ScreensTest : public ::testing::Test, protected test_support::SavedGameMode {
protected:
    engine::testing::World world;
    Brio::SceneManagement::SceneData gameScene{"Game", "Game"};
    Brio::SceneManagement::SceneData homeScene{"Home", "Home"};

    void SetUp() override {
        // Comes before CreateSavesAndMode, which builds the mode from this configuration.
        ConfigureMode({{Currency::Coins, 100, false, 0}}, "Levels");
        {
            engine::WakeScope scope;
            CreateSavesAndMode();
            GameObject::Create("Scenes")->AddComponent<Brio::SceneManagement::SceneAppManager>();
            GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        }
        // Differs from the real level index, which is 0 at the start, so a test can tell which of
        // the two was used. Analytics names such as Restart_4 carry this one.
        Levels().SetShownLevelIndex(4);
    }

    Brio::GameModes::LevelsSystem& Levels() {
        return *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    }
    static int Coins() { return CurrencyManager::Instance->GetAmountOf(Currency::Coins); }
    // Spends the whole balance, then adds the wanted amount: going from 100 to 60 spends 100 and
    // adds 60. Listeners may therefore see two changes.
    static void SetCoins(int amount) {
        CurrencyManager::Instance->SpendCurrency(Currency::Coins, Coins());
        CurrencyManager::Instance->AddCurrency(Currency::Coins, amount);
    }
    // Counts the events where both the kind and the name match, adding each comparison as 0 or 1.
    static int AnalyticsCount(engine::RecordingAnalytics::Event::Kind kind, const std::string& name) {
        int n = 0;
        for (const auto& e : engine::RecordingAnalytics::Current().Events()) n += e.kind == kind && e.name == name;
        return n;
    }
    static engine::Button* MakeButton(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go->AddComponent<engine::Button>();
    }
    static engine::Text* MakeText(const std::string& name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }
    // Passing false lets the caller add components and fill their fields before switching the
    // object on.
    static GameObject* MakeObject(const std::string& name, bool active) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        return go;
    }
};

}  // namespace screens_test
