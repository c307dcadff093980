#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/templates/PowerupTemplates.h"
#include "engine/core/Template.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/GameModeLevelsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "tests/SavedGameMode.h"
#include "src/playfield/LanesSpawner.h"
#include "src/powerups/PowerUp.h"
#include "tests/rack/RackFixture.h"

namespace poweruptest {

using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;
using engine::GameObject;
using engine::Vector3;

// The rack world of the rack tests, plus what the power-ups reach: a magnet of three slots, item
// templates for the magnet to create, a currency manager with coins and both stocks, the level
// index of the lane generator, the unlock levels of onboarding and the level sequence.
class PowerUpWorld : public racktest::RackWorld, public test_support::SavedGameMode {
public:
    void SetUp() override {
        RackWorld::SetUp();
        ConfigureMode(
            {{Currency::Coins, 0, false, 0}, {Currency::Magnets, 0, false, 0}, {Currency::ExtraSlots, 0, false, 0}},
            "Levels");
        {
            engine::WakeScope scope;
            CreateSavesAndMode();
        }
        currencyManager = GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        lanes = GameObject::Create("Lanes")->AddComponent<LanesSpawner>();
        onboarding = GameObject::Create("Onboarding")->AddComponent<OnboardingSetup>();
        for (auto& type : types) {
            const std::string name = "PowerTestItem" + type->name;
            const char letter = type->name[0];
            engine::Templates::Register(name, [this, letter] { return &MakeItem(letter)->gameObject(); });
            type->typeTemplate = engine::TemplateRef(name);
        }
        MakeRack();
        GameObject* magnet = racktest::Child(&rack->gameObject(), "Magnet");
        for (int i = 0; i < 3; ++i) {
            GameObject* s = racktest::Child(magnet, "MagnetSlot" + std::to_string(i));
            auto* slot = s->AddComponent<Slot>();
            slot->itemParent = &racktest::Child(s, "Item")->transform();
        }
        rack->magnet = magnet;
        rack->magnetMoveToSlotTime = 0.2f;
        rack->magnetMergeJoinTime = 0.1f;
        SetTypes("ABD");
        engine::RecordingAnalytics::Current().Clear();
    }

    void SetTypes(const std::string& letters) {
        objectives->_types.clear();
        for (char c : letters) objectives->_types.push_back(T(c));
    }
    void SetBalance(Currency c, int amount) { currencyManager->GetCurrencyData(c)->_amount = amount; }
    int Balance(Currency c) { return currencyManager->GetAmountOf(c); }
    void SetShownLevel(int shown) {
        Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem->SetShownLevelIndex(shown);
    }

    // The custom events sent so far.
    std::vector<std::string> CustomEvents() const {
        std::vector<std::string> out;
        for (auto& e : engine::RecordingAnalytics::Current().Events())
            if (e.kind == engine::RecordingAnalytics::Event::Kind::Custom) out.push_back(e.name);
        return out;
    }

    // The items on the magnet's slots, as letters, '.' for none.
    std::string MagnetContents() const {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            GameObject* item = rack->magnet->transform().GetChild(i)->gameObject().GetComponent<Slot>()->Item();
            const CollectibleObj* c = item ? item->GetComponent<CollectibleObj>() : nullptr;
            out += c && c->matchConfig ? c->matchConfig->name : ".";
        }
        return out;
    }

    // A button group from the shipped template, started by one frame.
    PowerUp* MakeButton(const std::string& templateName, int coinCost, bool oneUse = false) {
        RegisterPowerupTemplates();
        PowerUp* button = engine::Instantiate<PowerUp>(engine::Templates::Get(templateName));
        button->coinCost = coinCost;
        button->oneUsePerLevel = oneUse;
        world.Frame();
        return button;
    }
    static bool Shown(engine::Component* c) { return c->gameObject().activeSelf(); }
    static bool BadgeShown(engine::Text* t) { return t->transform().parent()->gameObject().activeSelf(); }
    // The look as the player sees it: which button shows and what the badges say.
    static std::string Look(PowerUp* p) {
        std::string out;
        if (Shown(p->lockedButton.Get())) out += "locked ";
        if (Shown(p->activeButton.Get())) out += "active ";
        if (Shown(p->inactiveButton.Get())) out += "inactive ";
        if (BadgeShown(p->stockText.Get())) out += "stock:" + p->stockText->text + " ";
        if (BadgeShown(p->priceText.Get())) out += "price:" + p->priceText->text + " ";
        if (!out.empty()) out.pop_back();
        return out;
    }
    // A player's tap on the active look.
    static bool Tap(PowerUp* p) { return p->activeButton->Click(); }

    CurrencyManager* currencyManager = nullptr;
    LanesSpawner* lanes = nullptr;
    OnboardingSetup* onboarding = nullptr;
};

}  // namespace poweruptest
