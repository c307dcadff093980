/*
 * Builds the scene, settings and managers that the cheat tests run against, and offers helpers to
 * find and click parts of a window. The constructor links the settings objects by address, loads
 * the Game scene and then adds the managers; SetUp runs the frame in which they start and clears
 * the log. Tests then reach the app through creator, provider and wallet, and watch it through log
 * and gameSceneBuilds.
 */
#pragma once
#include <gtest/gtest.h>

#include "app/templates/CheatTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/testing/World.h"
#include "src/cheats/CheatManager.h"
#include "src/cheats/CheatsWindow.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/ui/UiRoot.h"
#include "src/ui/WindowCreator.h"
#include "src/ui/WindowSettings.h"

namespace cheats_test {

using Brio::Economy::Currency;

// A game scene with the app-wide managers the cheats talk to: a game mode of 20 levels whose
// settings hold the cheat window and two currencies (Coins uncapped, Magnets capped at 5).
class CheatsFixture : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members and before the constructor
    // body creates objects.
    engine::testing::World world;
    engine::LogCapture log;
    // The settings objects from here to mode refer to one another by address, so they are members
    // and keep their place for the whole test.
    Brio::UI::Windows::WindowSettings windowSettings;
    Brio::Economy::CurrenciesSettings currencies;
    Brio::Settings::SettingsContainer settings;
    Brio::GameModes::GameModeLevelsContainer levels;
    Brio::GameModes::GameMode mode;
    Brio::UI::Windows::WindowCreator* creator = nullptr;
    Brio::GameModes::GameModeProvider* provider = nullptr;
    Brio::Economy::CurrencyManager* wallet = nullptr;
    // Counts runs of the Game scene's builder. The load in the constructor makes it 1 before a
    // test body begins.
    int gameSceneBuilds = 0;

    CheatsFixture() {
        // Has to come before the template lookup on the next line, which asks for CheatsWindow by
        // name.
        RegisterCheatTemplates();
        windowSettings.windows = {&engine::Templates::Get("CheatsWindow")};
        // Coins start at 10 without a cap; Magnets start at 2 with a cap of 5.
        currencies.currencySettings = {{Currency::Coins, 10, false, 0}, {Currency::Magnets, 2, true, 5}};
        settings.AllSettings = {&windowSettings, &currencies};
        levels.name = "Levels";
        levels.gameLevels.assign(20, nullptr);
        mode.name = "Alpha";
        mode.levelsContainer = &levels;
        mode.globalSettings = &settings;
        // The builder runs on each load, so every reload of the scene gets a new UiRoot and is
        // counted.
        engine::SceneManager::RegisterScene("Game", 1, [this] {
            ++gameSceneBuilds;
            engine::GameObject::Create("Canvas")->AddComponent<Brio::UI::Windows::UiRoot>();
        });
        engine::SceneManager::LoadSceneNow("Game");
        // Stays open to the end of the constructor, so the provider has its defaultGameMode before
        // the scope closes.
        engine::WakeScope scope;
        engine::GameObject::Create("Saves")->AddComponent<Brio::Saves::SavesDirectories>();
        provider = engine::GameObject::Create("GameMode")->AddComponent<Brio::GameModes::GameModeProvider>();
        provider->defaultGameMode = &mode;
        creator = engine::GameObject::Create("Windows")->AddComponent<Brio::UI::Windows::WindowCreator>();
        wallet = engine::GameObject::Create("Currencies")->AddComponent<Brio::Economy::CurrencyManager>();
    }
    void SetUp() override {
        engine::Log::SetQuiet(true);
        world.Frame();  // the managers start (the mode has no scene of its own to load)
        // Drops what the managers logged at their start, so counts in a test cover only its own
        // messages.
        log.Clear();
    }

    void SetDevelopmentBuild(bool development) {
        engine::RecordingDeviceInfo::Current().developmentBuild = development;
    }
    Brio::Cheats::CheatsWindow* OpenWindow() {
        return creator->CreateWindow<Brio::Cheats::CheatsWindow>();
    }
    // A named object under `root`, searched depth first.
    static engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
        // The root itself can match. If several objects share a name, the first in depth-first
        // order is returned.
        if (root.name() == name) return &root;
        for (int i = 0; i < root.transform().childCount(); ++i)
            if (auto* found = Find(root.transform().GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }
    template <class T>
    static T* FindIn(engine::GameObject& root, const std::string& name) {
        engine::GameObject* go = Find(root, name);
        // Null means either that no object has the name or that the first one found lacks the
        // component.
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Selects a tab by clicking its header, as a player would.
    static void SelectTab(engine::GameObject& window, const std::string& title) {
        // Header objects are named after their title, so "Speed" finds "SpeedTab".
        auto* header = FindIn<MultipleImageButton>(window, title + "Tab");
        header->GetStateButton(header->state)->button->Click();
    }
    int OpenCheatWindows() const {
        int n = 0;
        // An entry whose window is gone gives a null pointer, which dynamic_cast keeps null, so it
        // is not counted.
        for (const auto& w : creator->CurrentWindows())
            if (dynamic_cast<Brio::Cheats::CheatsWindow*>(w.Get())) ++n;
        return n;
    }
};

}  // namespace cheats_test
