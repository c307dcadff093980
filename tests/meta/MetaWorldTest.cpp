/*
 * Exercises the meta world end to end: building slots bought in the player's own world, lost to
 * attacks, and struck in an opponent's world. The fixture registers a template that BuildWorld
 * fills on demand. Generate asks the manager for a world in a given state and runs a frame, and
 * the tests then drive the returned controller. Two kinds of state outlive a controller: the
 * stored integers named by Key and the config objects owned by the fixture. Costs therefore has to
 * run before Generate, because the template takes its slot count from the config.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/meta/MetaBuildingsCounter.h"
#include "src/meta/MetaWorldManager.h"
#include "tests/economy/EconomyFixture.h"

using namespace Brio::MetaWorld;
using Brio::Economy::Currency;
using engine::GameObject;
using engine::StoredSettings;

namespace {

constexpr const char* WorldTemplate = "MetaTestWorld";
constexpr const char* VisualTemplate = "MetaTestVisual";

// A world of N building slots, each with an attack button and a buy button (Active and
// Inactive looks), a manager and a currency manager with Shields.
class MetaWorldTest : public economy_test::EconomyTest {
protected:
    // Owns the building data. village.buildingData holds raw pointers into it, and the tests
    // compare those addresses to tell which building was meant, so the objects sit behind
    // unique_ptr and keep their address when the vector grows.
    std::vector<std::unique_ptr<MetaWorldBuildingData>> data;
    MetaWorld village;
    MetaWorldConfig worlds;
    // The trailing underscore sets the manager apart from the inherited `currencies`, which holds
    // the settings it is made from.
    Brio::Economy::CurrencyManager* currencies_ = nullptr;
    MetaWorldManager* manager = nullptr;
    GameObject* root = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        currencies.currencySettings = {{Currency::Coins, 0, false, 0}, {Currency::Shield, 0, true, 3}};
        // Five slots with no two costs alike; a test that needs other prices calls Costs again
        // before it generates a world.
        Costs({20, 10, 30, 25, 40});
        village.controller = engine::TemplateRef(WorldTemplate);
        village.minReward = 10;
        village.maxReward = 20;
        worlds.worlds = {&village};
        engine::Templates::Register(VisualTemplate, [] {
            GameObject* go = GameObject::Create("Visual");
            go->AddComponent<AnimatedVisual>();
            return go;
        });
        // The slot count is read when the template is instantiated, not here, so a later
        // Costs({30, 10, 10}) yields a world of three slots without registering again.
        engine::Templates::Register(WorldTemplate, [this] { return BuildWorld(village.buildingData.size()); });
        // The scope stays open to the end of SetUp, so WorldConfig is already assigned when it
        // closes.
        engine::WakeScope scope;
        currencies_ = MakeManager();
        manager = GameObject::Create("MetaWorld")->AddComponent<MetaWorldManager>();
        manager->WorldConfig = &worlds;
        root = GameObject::Create("Root");
    }

    // Replaces all the building data with one entry per cost, in slot order. The owners and the
    // raw pointers are cleared together, since pointers kept from an earlier call would refer to
    // destroyed objects.
    void Costs(std::vector<int> costs) {
        data.clear();
        village.buildingData.clear();
        for (int cost : costs) {
            data.push_back(std::make_unique<MetaWorldBuildingData>());
            data.back()->cost = cost;
            data.back()->buildingTemplate = engine::TemplateRef(VisualTemplate);
            village.buildingData.push_back(data.back().get());
        }
    }

    // Builds the object tree of a world with bare buildings: no cost or visual is set here, only
    // the references a designer would wire by hand. Slot i of the tree becomes Buildings[i], the
    // order on which the stored keys and the tests rely.
    static GameObject* BuildWorld(std::size_t slots) {
        GameObject* go = GameObject::Create("World");
        auto* controller = go->AddComponent<MetaWorldController>();
        for (std::size_t i = 0; i < slots; ++i) {
            GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&go->transform(), false);
            auto* building = slot->AddComponent<MetaWorldBuilding>();
            GameObject* attack = GameObject::Create("Attack");
            attack->transform().SetParent(&slot->transform(), false);
            // Both buttons start hidden, so a test that finds one shown knows that the world's own
            // code showed it.
            attack->SetActive(false);
            building->ManualAttackButton = attack->AddComponent<engine::Button>();
            GameObject* buy = GameObject::Create("Buy");
            buy->transform().SetParent(&slot->transform(), false);
            buy->SetActive(false);
            auto* states = buy->AddComponent<MultipleImageButton>();
            // Each look is a child with its own Button, listed under its state. GetStateButton can
            // then hand a test the button of one look to click.
            for (ButtonState s : {ButtonState::Active, ButtonState::Inactive}) {
                GameObject* child = GameObject::Create(ToString(s));
                child->transform().SetParent(&buy->transform(), false);
                ImageButtonData entry;
                entry.state = s;
                entry.button = child->AddComponent<engine::Button>();
                states->ButtonsData.push_back(std::move(entry));
            }
            auto* choose = buy->AddComponent<IconSelectionButton>();
            choose->Button = states;
            choose->Icons = {buy->AddComponent<engine::Image>()};
            building->ChooseToBuyButton = choose;
            controller->Buildings.emplace_back(building);
        }
        return go;
    }

    // Makes a world under root and runs one frame before handing it over. The manager's result is
    // passed on unchanged, so a null reaches the caller, who has to check for it.
    MetaWorldController* Generate(WorldState state) {
        MetaWorldController* world_ = manager->GenerateWorld(&root->transform(), state);
        world.Frame();  // starts the buttons
        return world_;
    }
    // The stored name for a slot of world 0, the sole configured world: Key(3) is
    // "PLAYER_WORLD_0_3". The tests store 1 for a standing building and 0 for a lost one.
    static std::string Key(int slot) { return "PLAYER_WORLD_0_" + std::to_string(slot); }
    static bool Shown(const engine::Ref<MetaWorldBuilding>& b) { return b->Visual()->gameObject().activeSelf(); }
    static bool BuyShown(const engine::Ref<MetaWorldBuilding>& b) {
        return b->ChooseToBuyButton->gameObject().activeSelf();
    }
    static bool AttackShown(const engine::Ref<MetaWorldBuilding>& b) {
        return b->ManualAttackButton->gameObject().activeSelf();
    }
    // Makes a counter and binds it to the controller inside one scope, so its text component is
    // assigned before Init runs. The text can be read straight after the call, without a frame.
    MetaBuildingsCounter* Counter(MetaWorldController* controller) {
        engine::WakeScope scope;
        GameObject* go = GameObject::Create("Counter");
        auto* counter = go->AddComponent<MetaBuildingsCounter>();
        counter->counterText = go->AddComponent<engine::Text>();
        counter->Init(controller);
        return counter;
    }
};

}  // namespace

// With nothing stored, all five slots are unbuilt and on offer. The argument-free
// ConstructBuilding takes the first unbuilt slot each time, so two calls fill slots 0 and 1.
TEST_F(MetaWorldTest, AFreshPlayerWorldOffersEveryBuildingAndBuildsThemInSlotOrder) {
    MetaWorldController* player = Generate(WorldState::Player);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(manager->CurrentWorldController(), player);
    EXPECT_EQ(manager->CurrentWorldConfig(), &village);
    EXPECT_TRUE(player->PlayerWorld);
    EXPECT_EQ(player->Owner, nullptr);
    for (auto& b : player->Buildings) {
        EXPECT_FALSE(b->State);
        EXPECT_FALSE(Shown(b));
        EXPECT_TRUE(BuyShown(b));
        EXPECT_EQ(b->Visual()->transform().parent(), &b->transform());
    }
    // The counter is made before anything is built, so the later change from \"0/5\" to \"2/5\"
    // shows that it follows the controller by itself.
    MetaBuildingsCounter* counter = Counter(player);
    EXPECT_EQ(counter->counterText->text, "0/5");
    EXPECT_FALSE(player->IsFull());

    player->ConstructBuilding();
    player->ConstructBuilding();
    // The default of -1 tells a key that was never written apart from a stored 0.
    EXPECT_EQ(StoredSettings::GetInt(Key(0), -1), 1);
    EXPECT_EQ(StoredSettings::GetInt(Key(1), -1), 1);
    EXPECT_FALSE(StoredSettings::HasKey(Key(2)));
    EXPECT_EQ(counter->counterText->text, "2/5");
    EXPECT_TRUE(Shown(player->Buildings[1]));
    EXPECT_FALSE(BuyShown(player->Buildings[1]));

    // The next visit shows what was stored.
    player->Close();
    world.Frame();
    MetaWorldController* again = Generate(WorldState::Player);
    EXPECT_EQ(again->ActiveBuildings.size(), 2u);
    EXPECT_TRUE(again->Buildings[0]->State);
    EXPECT_FALSE(BuyShown(again->Buildings[0]));
    EXPECT_TRUE(BuyShown(again->Buildings[2]));
    // Two buildings come back from storage, and three more calls fill the remaining slots: 2 + 3 =
    // 5.
    for (int i = 0; i < 3; ++i) again->ConstructBuilding();
    EXPECT_TRUE(again->IsFull());
    again->ConstructBuilding();  // nothing left to build
    EXPECT_EQ(again->ActiveBuildings.size(), 5u);
}

TEST_F(MetaWorldTest, BuildingAChosenKindTakesItsFirstUnbuiltSlotAndPointsAtTheCheapestLeft) {
    // Slots 1 and 2 tie at 10. The earlier one is chosen first, and the later one is offered once
    // slot 1 stands.
    Costs({30, 10, 10});
    MetaWorldController* player = Generate(WorldState::Player);
    std::vector<MetaWorldBuildingData*> chosen;
    for (auto& b : player->Buildings)
        b->OnBuildingChosen.Subscribe([&](MetaWorldBuildingData* d) { chosen.push_back(d); });

    player->SelectCheapestBuilding();
    // Each building is subscribed, so comparing the whole list also proves that no second building
    // announced itself.
    EXPECT_EQ(chosen, std::vector<MetaWorldBuildingData*>{data[1].get()});
    EXPECT_EQ(player->Buildings[1]->ChooseToBuyButton->Button->state, ButtonState::Active);

    MetaBuildingsCounter* counter = Counter(player);
    player->ConstructBuilding(data[1].get());
    EXPECT_EQ(StoredSettings::GetInt(Key(1)), 1);
    EXPECT_EQ(chosen.back(), data[2].get()) << "the cheapest unbuilt one is offered next";
    EXPECT_EQ(counter->counterText->text, "1/3");

    // A kind whose slots all stand is not built, nor counted, again.
    player->ConstructBuilding(data[1].get());
    EXPECT_EQ(player->ActiveBuildings.size(), 1u);
    EXPECT_EQ(counter->counterText->text, "1/3");

    // Clicking an unbuilt building's buy button chooses it.
    chosen.clear();
    // Building 0 is not the selected one, so the click goes to the button of its Inactive look.
    player->Buildings[0]->ChooseToBuyButton->Button->GetStateButton(ButtonState::Inactive)->button->Click();
    EXPECT_EQ(chosen, std::vector<MetaWorldBuildingData*>{data[0].get()});
}

// The player's buildings are attacked through the stored keys alone; no world is generated in this
// test. The F key and a direct GetAttacked call both lead to an attack.
TEST_F(MetaWorldTest, AnAttackIsBlockedByAShieldOrCostsOneStandingBuilding) {
    // Writes the amount directly, so a test can set the shield count without earning or spending.
    auto shields = [&](int n) { currencies_->GetCurrencyData(Currency::Shield)->_amount = n; };
    StoredSettings::SetInt(Key(1), 1);
    StoredSettings::SetInt(Key(3), 1);

    shields(2);
    engine::LogCapture log;
    world.Key(engine::KeyCode::F);
    EXPECT_EQ(currencies_->GetAmountOf(Currency::Shield), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SHIELD ACTIVATED!"));
    // Both stored values are still 1, so the shield took the whole attack: shields go from 2 to 1
    // and the sum stays 2.
    EXPECT_EQ(StoredSettings::GetInt(Key(1)) + StoredSettings::GetInt(Key(3)), 2);

    // Without a shield one of the standing two is lost; which one follows the shuffle.
    shields(0);
    std::set<int> lost;
    // Each pass restores both buildings and fixes the clock at another tick. The loop stops once
    // each slot has been lost at least once, or after 40 passes.
    for (std::int64_t tick = 0; tick < 40 && lost.size() < 2; ++tick) {
        StoredSettings::SetInt(Key(1), 1);
        StoredSettings::SetInt(Key(3), 1);
        engine::Clock::SetTickCount([tick] { return tick; });
        manager->GetAttacked();
        ASSERT_EQ(StoredSettings::GetInt(Key(1)) + StoredSettings::GetInt(Key(3)), 1);
        // The sum was just asserted to be 1, so exactly one of the two is down: if slot 1 is not
        // 0, it was slot 3.
        lost.insert(StoredSettings::GetInt(Key(1)) == 0 ? 1 : 3);
        for (int other : {0, 2, 4}) EXPECT_EQ(StoredSettings::GetInt(Key(other)), 0);
    }
    EXPECT_EQ(lost, (std::set<int>{1, 3}));

    StoredSettings::SetInt(Key(1), 0);
    StoredSettings::SetInt(Key(3), 0);
    // With nothing standing, an attack has no building to take and leaves the stored values at 0.
    manager->GetAttacked();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StoredSettings::GetInt(Key(i)), 0);
}

TEST_F(MetaWorldTest, AnOpponentsWorldStandsTwoOrThreeBuildingsAndTakesOneAttack) {
    std::set<std::size_t> counts;
    int defended = 0, destroyed = 0;
    for (int visit = 0; visit < 30; ++visit) {
        // A different fixed tick for each visit, from 0 to 203 in steps of 7. Over the 30 visits
        // both building counts and both outcomes have to appear.
        engine::Clock::SetTickCount([visit] { return visit * 7; });
        MetaWorldController* enemy = Generate(WorldState::Attack);
        ASSERT_NE(enemy->Owner, nullptr);
        EXPECT_FALSE(enemy->Owner->Name.empty());
        EXPECT_NE(enemy->Owner->Icon, nullptr);
        const std::size_t standing = enemy->ActiveBuildings.size();
        counts.insert(standing);
        for (auto& b : enemy->Buildings) {
            EXPECT_EQ(AttackShown(b), b->State);
            EXPECT_FALSE(BuyShown(b));
        }
        // A fresh capture for each visit, so a defence logged on an earlier visit cannot decide
        // this one.
        engine::LogCapture log;
        // Holds its own reference, so the target can still be examined after the attack.
        engine::Ref<MetaWorldBuilding> target = enemy->ActiveBuildings[0];
        ASSERT_TRUE(target->ManualAttackButton->Click());
        for (auto& b : enemy->Buildings) EXPECT_FALSE(AttackShown(b)) << "one attack per visit";
        if (log.Contains("ENEMY DEFENDED")) {
            ++defended;
            EXPECT_TRUE(target->State);
        } else {
            ++destroyed;
            EXPECT_FALSE(target->State);
        }
        // State tells whether a building stands; in an attacked world the length of
        // ActiveBuildings does not.
        EXPECT_EQ(enemy->ActiveBuildings.size(), standing) << "a destroyed building stays listed";
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(StoredSettings::HasKey(Key(i))) << "nothing of the player's is stored";
        enemy->Close();
        world.Frame();
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
    EXPECT_GT(defended, 0);
    EXPECT_GT(destroyed, 0);
}

// minReward is 10 and maxReward is 20, with the maximum excluded, so the draws range from 10 to
// 19.
TEST_F(MetaWorldTest, TheRewardIsDrawnBelowItsUpperBound) {
    EXPECT_EQ(manager->Reward(), 0) << "no world made yet";
    Generate(WorldState::Player);
    std::set<int> seen;
    // With ten possible values, 500 even draws miss a given one with a chance of 0.9 to the power
    // 500, so both ends are as good as certain to appear. The set is ordered, so its first and
    // last elements are the smallest and largest draw.
    for (int i = 0; i < 500; ++i) seen.insert(manager->Reward());
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 19);
}

TEST_F(MetaWorldTest, AStoredWorldOutsideTheConfigurationMakesNoWorld) {
    // Index 3 lies beyond the single configured world. The call gives null and an error, and the
    // stored id is kept as it is instead of being reset to 0.
    StoredSettings::SetInt("CURRENT_WORLD", 3);
    engine::LogCapture log;
    EXPECT_EQ(manager->GenerateWorld(&root->transform(), WorldState::Player), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No meta world 3"));
    EXPECT_EQ(manager->CurrentWorldId(), 3);
}
