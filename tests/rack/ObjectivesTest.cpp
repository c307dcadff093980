/*
 * Checks how a level's goal is set up, counted and won, and how items are drawn for platforms. The
 * fixture hands the manager a one-level list, and StartGenerateObjectives turns the level's
 * configs, the stored loss count and the adaptive ranges into a type list, goal texts and spawn
 * pies. Tests therefore fill in the configs before that call. After it they raise OnMerge to move
 * the goal, or call the item queries to sample the pies. The lives manager from the base fixture
 * holds the won and lost flags that decide whether a win may happen.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelConfig.h"
#include "src/rack/AdaptiveDifficulity.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/ObjectivesConfig.h"
#include "tests/rack/RackFixture.h"

using namespace racktest;
using engine::LogCapture;
using PlatformType = RiverPlatform::PlatformType;

namespace {

// Stands in for the start hint and counts how often it is asked for. Registering itself at wake is
// what lets the manager reach it, as the test never passes it over.
class FakeOnboarding : public engine::Component, public RackOnboarding {
public:
    int spawned = 0;
    void Awake() override { RegisterCurrent(*this); }
    void SpawnOnboarding() override { ++spawned; }
};

// Unlike the onboarding fake it registers nowhere: the goal test puts it on the object it assigns
// as winScreen. The animator has to be set before the win, since the null default is handed out as
// it is.
class FakeWinScreen : public engine::Component, public RackWinScreen {
public:
    engine::Animator* frog = nullptr;
    engine::Animator* EolFrogAnimator() override { return frog; }
};

engine::GameObject* BuildNamed(const std::string& name) { return engine::GameObject::Create(name); }

// A level list of one level whose types are registered templates "RackTest_A" ... "RackTest_F".
class Objectives : public RackWorld {
public:
    void SetUp() override {
        RackWorld::SetUp();
        for (auto& t : types) {
            const std::string name = "RackTest_" + t->name;
            // The builder runs later, when the template is instantiated, so it captures the name
            // by value; the loop's own string is gone by then.
            engine::Templates::Register(name, [name] { return BuildNamed(name); });
            t->typeTemplate = engine::TemplateRef(name);
        }
        level.name = "L";
        // The level holds plain pointers to the fixture's configs, so a test can change config or
        // items afterwards and the next StartGenerateObjectives sees the change.
        level.objectivesConfig = &config;
        level.itemsConfig = &items;
        all.levels = {&level};
        spawner = GameObject::Create("Lanes")->AddComponent<LanesSpawner>();
        spawner->allLevels = &all;
        adaptive = GameObject::Create("Adaptive")->AddComponent<AdaptiveDifficulity>();
        manager = GameObject::Create("Objectives")->AddComponent<ObjectivesManager>();
        world.Frame();
    }

    // Puts the first count types in the level, in letter order, which matters because removal
    // starts from the end. The base fixture builds seven types and the index is not checked, so
    // count must not exceed 7.
    void UseTypes(int count) {
        items.types.clear();
        for (int i = 0; i < count; ++i) items.types.push_back(types[static_cast<std::size_t>(i)].get());
    }

    // Reads the manager's own list, which is what remains after the adaptive removal, rather than
    // the list in the config.
    std::string TypeNames() const {
        std::string out;
        for (const MatchType* t : manager->_types) out += t->name;
        return out;
    }

    ObjectivesConfig config;
    ItemsConfig items;
    LevelConfig level;
    AllLevelsConfig all;
    LanesSpawner* spawner = nullptr;
    AdaptiveDifficulity* adaptive = nullptr;
    ObjectivesManager* manager = nullptr;
};

}  // namespace

// The number removed is the losses divided by the losses needed per type, rounded down, and three
// types are kept at the least. With 6 types, 5 losses and 2 needed, 5 / 2 gives 2 and "ABCD"
// remains; with 5 types and 1 needed the result is 5, yet "ABC" stays.
TEST_F(Objectives, AdaptiveDifficultyRemovesTypesFromTheEndAfterLosses) {
    // A range pairs a level bound with the losses needed per type: with {10, 3} and {100, 2},
    // level 4 needs 3 and level 50 needs 2. Level 150 is past both bounds; there the needed count
    // reads 100, so 6 losses remove nothing.
    struct Case {
        int types;
        std::vector<AdaptiveDifficulity::Adaptive> ranges;
        int level;
        float losses;
        const char* remaining;
        std::vector<const char*> logs;
        const char* absent;
    };
    const Case cases[] = {
        {3, {{10, 1}}, 0, 10, "ABC", {"LOSEES10"}, "LOSEES NEEDED"},
        {5, {{10, 3}, {100, 2}}, 4, 6, "ABC", {"LOSEES6", "LOSEES NEEDED3", "ITEMS TO REMOVE2"}, ""},
        {5, {{10, 3}, {100, 2}}, 150, 6, "ABCDE", {"LOSEES NEEDED100"}, "ITEMS TO REMOVE"},
        {5, {{10, 3}, {100, 2}}, 50, 2, "ABCD", {"LOSEES NEEDED2", "ITEMS TO REMOVE1"}, ""},
        {5, {{10, 1}}, 0, 5, "ABC", {"ITEMS TO REMOVE5"}, ""},
        {6, {{10, 2}}, 0, 5, "ABCD", {"ITEMS TO REMOVE2"}, ""},
        // A range of 0 losses per type would divide by zero: nothing is removed.
        {5, {{10, 0}}, 0, 0, "ABCDE", {"LOSEES NEEDED0", "ITEMS TO REMOVE0"}, ""},
        {5, {{10, 3}}, 0, 2, "ABCDE", {"LOSEES2"}, "ITEMS TO REMOVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.types) + " types, level " + std::to_string(c.level) + ", losses " +
                     std::to_string(c.losses));
        UseTypes(c.types);
        adaptive->adaptiveRanges = c.ranges;
        spawner->currentLevel = c.level;
        // The loss count reaches the manager through the stored settings, not through a parameter,
        // so it has to be written before the call.
        engine::StoredSettings::SetFloat("LossesInLevel", c.losses);
        // A new capture for each case keeps lines of earlier cases from spoiling the check for an
        // absent line.
        LogCapture log;
        manager->StartGenerateObjectives(0);
        EXPECT_EQ(TypeNames(), c.remaining);
        for (const char* line : c.logs) EXPECT_TRUE(log.Contains(line)) << line;
        if (*c.absent) {
            EXPECT_FALSE(log.Contains(c.absent));
        }
    }
    EXPECT_EQ(ObjectivesManager::TypesToRemove(5, 0), 0);
    // A quotient too large for an int is held at INT_MAX, because converting such a float directly
    // is undefined behaviour in C++.
    EXPECT_EQ(ObjectivesManager::TypesToRemove(1e30f, 1), INT_MAX);
}

TEST_F(Objectives, TheGoalBarCountsMergesAndTheGoalWinsOnce) {
    config.totalMatchesNeeded = 12;
    UseTypes(3);
    auto* bar = GameObject::Create("Bar");
    manager->currentMatchesTxt = bar->AddComponent<engine::Text>();
    manager->quantity = GameObject::Create("Quantity")->AddComponent<engine::Text>();
    manager->fillBar = GameObject::Create("Fill")->AddComponent<engine::Image>();
    manager->objectivesBarAnimator = bar->AddComponent<engine::Animator>();
    GameObject* screen = GameObject::Create("WinScreen");
    auto* winScreen = screen->AddComponent<FakeWinScreen>();
    winScreen->frog = Child(screen, "EolFrog")->AddComponent<engine::Animator>();
    // The screen starts hidden so that the test can see the win show it, which comes about a
    // second after the goal is reached.
    screen->SetActive(false);
    manager->winScreen = screen;
    GameObject* frogObject = GameObject::Create("Frog");
    auto* frog = frogObject->AddComponent<PlayerHop>();
    // Set to false by hand so that the later check proves the win itself blocked the frog.
    frog->blockMove = false;
    frog->playerCollider = frogObject->AddComponent<engine::BoxCollider>();
    frog->frogAnimator = Child(frogObject, "Model")->AddComponent<engine::Animator>();
    int trampolines = 0;
    frog->OnTrampoline.Subscribe([&] { ++trampolines; });

    manager->StartGenerateObjectives(0);
    EXPECT_EQ(manager->currentMatchesTxt->text, "0/12");
    EXPECT_EQ(manager->quantity->text, "12");
    EXPECT_EQ(manager->fillBar->fillAmount(), 0);
    // Eleven merges leave the goal one short, which shows that the win waits for the full count of
    // 12.
    for (int i = 0; i < 11; ++i) manager->OnMerge.Raise();
    EXPECT_EQ(manager->currentMatchesTxt->text, "11/12");
    EXPECT_FALSE(lives->won);
    manager->OnMerge.Raise();
    EXPECT_EQ(manager->currentMatchesTxt->text, "12/12");
    EXPECT_FLOAT_EQ(manager->fillBar->fillAmount(), 1);
    EXPECT_TRUE(manager->objectivesBarAnimator->GetBool("Fill"));
    EXPECT_TRUE(lives->won);
    EXPECT_TRUE(frog->blockMove);
    EXPECT_FALSE(frog->playerCollider->enabled());
    EXPECT_EQ(trampolines, 1);
    EXPECT_TRUE(frog->frogAnimator->GetBool("Win"));
    EXPECT_EQ(Effects().back(), 14);
    // The two looks, at 0.9 s and 1.1 s, bracket the moment the win screen appears.
    world.Seconds(0.9f);
    EXPECT_FALSE(screen->activeSelf());
    world.Seconds(0.2f);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(winScreen->frog->GetBool("Win"));
    EXPECT_NEAR(frog->Model().localEulerAngles().y, 270, 0.5f);
    // A merge already under way still counts, but the level is not won twice.
    manager->OnMerge.Raise();
    EXPECT_EQ(manager->currentMatchesTxt->text, "13/12");
    EXPECT_EQ(trampolines, 1);
}

TEST_F(Objectives, ALostLevelIsNotWon) {
    config.totalMatchesNeeded = 1;
    UseTypes(3);
    // The loss is set before the only merge the goal needs, so the count is reached while the
    // level is already lost.
    lives->lost = true;
    manager->StartGenerateObjectives(0);
    manager->OnMerge.Raise();
    EXPECT_FALSE(lives->won);
    // Waits longer than the second a win takes to show its screen, so a late win effect, number
    // 14, would be caught too.
    world.Seconds(1.5f);
    const auto fx = Effects();
    EXPECT_EQ(std::count(fx.begin(), fx.end(), 14), 0);
}

TEST_F(Objectives, TheStartButtonStartsTheHudZoomsAndShowsTheHint) {
    UseTypes(3);
    auto* button = GameObject::Create("Start")->AddComponent<engine::Button>();
    manager->startButton = button;
    manager->topAnimator = GameObject::Create("Top")->AddComponent<engine::Animator>();
    auto* frog = GameObject::Create("Frog")->AddComponent<PlayerHop>();
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraManager>();
    camera->beforeFOVZoomDelay = 0.5f;
    auto* onboarding = GameObject::Create("Onboarding")->AddComponent<FakeOnboarding>();
    world.Frame();
    manager->StartGenerateObjectives(0);
    button->Click();
    EXPECT_TRUE(manager->topAnimator->GetBool("Start"));
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(Effects().back(), 1);
    EXPECT_EQ(onboarding->spawned, 1);
    // The zoom runs on the goal's object and releases the frog when it ends.
    EXPECT_TRUE(frog->blockMove);
    // Outlasts the 0.5 s set as beforeFOVZoomDelay; until then the frog stays blocked.
    world.Seconds(0.6f);
    EXPECT_FALSE(frog->blockMove);
}

TEST_F(Objectives, SpawnPiesFollowTheOddsAndTheCaps) {
    UseTypes(3);
    // Logs: match 1, coin 1, (no star), heart 1, nothing 1.
    config.logSpawnRate = 1;
    config.stoneSpawnRate = 0;
    config.turtleSpawnRate = 0;
    config.coinSpawnChance = 1;
    config.starSpawnChance = 50;
    config.livesSpawnChance = 1;
    config.nothingSpawnChance = 1;
    config.coinsMax = 2;
    config.starMax = 100;
    config.livesMax = 100;
    manager->StartGenerateObjectives(0);
    // Each entry is the running sum of the slices in the order match, coin, star, heart, nothing.
    // Logs give the star no width, so 2 repeats: 1, 2, 2, 3, 4. Stones have a match rate of 0 and
    // a star slice of 50, hence 0, 1, 51, 52, 53.
    EXPECT_EQ(manager->logsSpawnPie.pieRanges, (std::vector<float>{1, 2, 2, 3, 4}));
    EXPECT_EQ(manager->stoneSpawnPie.pieRanges, (std::vector<float>{0, 1, 51, 52, 53}));
    EXPECT_FLOAT_EQ(manager->turtleSpawnPie.pieSize, 53);

    std::set<std::string> seen;
    int coins = 0, nothing = 0;
    for (int i = 0; i < 400; ++i) {
        const engine::Template* t = manager->GetItemForSpawning(PlatformType::Moving);
        // A null template means that the platform stays empty, which is a normal result of a draw.
        if (!t) {
            ++nothing;
            continue;
        }
        seen.insert(t->name());
        if (t->name() == "RackTest_Coin") ++coins;
    }
    // Logs never carry stars; the coin cap of 2 turns later coin draws into nothing.
    EXPECT_EQ(seen.count("RackTest_Star"), 0u);
    EXPECT_EQ(coins, 2);
    // The cap counts down as coins are handed out, from coinsMax to 0.
    EXPECT_EQ(manager->_maxCoins, 0);
    EXPECT_TRUE(seen.count("RackTest_Heart") && seen.count("RackTest_A") && seen.count("RackTest_C"));
    EXPECT_EQ(seen.count("RackTest_D"), 0u);
    // Four equal slices give about 100 empty draws in 400, and the roughly 98 coin draws beyond
    // the cap come up empty as well. Near 200 is expected; the bounds are wide because the draws
    // are random.
    EXPECT_GT(nothing, 100);
    EXPECT_LT(nothing, 300);
    // Stones get stars.
    bool star = false;
    // A star fills 50 of the 53 parts of the stone pie, so fifty draws without one are practically
    // impossible.
    for (int i = 0; i < 50 && !star; ++i) {
        const engine::Template* t = manager->GetItemForSpawning(PlatformType::Static);
        star = t && t->name() == "RackTest_Star";
    }
    EXPECT_TRUE(star);
}

TEST_F(Objectives, AnEmptyPieYieldsAMatchItemAndTheStarAndCellQueriesHoldTheirEdges) {
    UseTypes(5);
    // One loss at one per type removes a single type, E, from the end of the five.
    adaptive->adaptiveRanges = {{10, 1}};
    engine::StoredSettings::SetFloat("LossesInLevel", 1);
    config.starMax = 0;
    manager->StartGenerateObjectives(0);
    ASSERT_EQ(TypeNames(), "ABCD");
    for (int i = 0; i < 20; ++i) {
        const engine::Template* t = manager->GetItemForSpawning(PlatformType::Sinking);
        ASSERT_TRUE(t);
        // Match templates end in one letter, so comparing lengths tells them from RackTest_Coin,
        // RackTest_Star and RackTest_Heart, which are longer.
        EXPECT_EQ(t->name().size(), std::string("RackTest_A").size());
    }
    // GetStar still answers with starMax at 0, so the cap does not bind this query.
    ASSERT_TRUE(manager->GetStar());
    EXPECT_EQ(manager->GetStar()->name(), "RackTest_Star");
    // Codes for match items start at 4, and the index is the code less 4: 4 gives A, 7 gives D,
    // and 8 would be the removed E.
    EXPECT_EQ(manager->GetSpecificItemForSpawning(4)->name(), "RackTest_A");
    EXPECT_EQ(manager->GetSpecificItemForSpawning(7)->name(), "RackTest_D");
    // The type E was removed; codes past the list and below 4 name nothing.
    EXPECT_EQ(manager->GetSpecificItemForSpawning(8), nullptr);
    EXPECT_EQ(manager->GetSpecificItemForSpawning(3), nullptr);
    EXPECT_EQ(manager->GetSpecificItemForSpawning(1000), nullptr);
}
