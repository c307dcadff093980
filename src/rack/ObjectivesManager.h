#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/tweening/Ease.h"
#include "src/foundation/SceneSingleton.h"
#include "src/playfield/PlayfieldObjectives.h"

namespace Brio::Haptics {
struct HapticsSettings;
}
namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
struct ItemsConfig;
struct MatchType;
struct ObjectivesConfig;

// A level's goal and item odds: adaptive removal of item types after losses, one spawn pie per
// platform type, the goal bar, and the win when the merges reach the goal.
class ObjectivesManager : public SceneSingleton<ObjectivesManager>, public PlayfieldObjectives {
public:
    // Five cumulative upper bounds: match item, coin, star, heart, nothing.
    struct SpawnPie {
        float pieSize = 0;
        std::vector<float> pieRanges;
    };
    enum Slice { MatchItemSlice = 0, CoinSlice, StarSlice, HeartSlice, NothingSlice };

    const ObjectivesConfig* objectivesConfig = nullptr;
    const ItemsConfig* itemsConfig = nullptr;
    engine::Ref<engine::GameObject> objectivesParent;
    engine::Ref<engine::GameObject> introObjectivesParent;
    std::vector<engine::Ref<engine::GameObject>> objectivesList;
    std::vector<engine::Ref<engine::GameObject>> introObjectivesList;
    float objectivesXIncrement = 0;  // read by nothing
    engine::TemplateRef objectiveTemplate;
    float currentMatches = 0;
    float _totalMatchesNeeded = 0;
    // Raised when an item lands in its rack slot.
    engine::Event<const MatchType*> OnCatchItem;
    // Raised after each merge; AddMerge listens.
    engine::Event<> OnMerge;
    std::vector<int> _amountPerType;
    // The level's item types after adaptive removal.
    std::vector<const MatchType*> _types;
    engine::Ref<engine::GameObject> winScreen;
    SpawnPie logsSpawnPie;
    SpawnPie stoneSpawnPie;
    SpawnPie turtleSpawnPie;
    std::vector<engine::Ref<engine::GameObject>> spawnablesList;  // read by nothing
    float cardFlipDelay = 0.2f;
    engine::Ref<engine::Button> startButton;
    const Brio::Haptics::HapticsSettings* hapticsSettings = nullptr;
    engine::Ref<engine::Text> currentMatchesTxt;
    engine::Ref<engine::Text> quantity;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Animator> objectivesBarAnimator;
    engine::Ref<engine::Animator> botAnimator;
    engine::Ref<engine::Animator> topAnimator;
    float winRotationTime = 0.5f;
    engine::Ease winRotationEase = engine::Ease::Unset;
    float _logSpawnRate = 0;
    float _stoneSpawnRate = 0;
    float _turtleSpawnRate = 0;
    float _livesSpawnChance = 0;
    float _starSpawnChance = 0;
    float _coinSpawnChance = 0;
    float _timerSpawnChance = 0;  // never set, read by nothing
    float _nothingSpawnChance = 0;
    float _maxLives = 0;
    float _maxStars = 0;
    float _maxCoins = 0;

    void Awake() override;

    void StartGenerateObjectives(int level) override;
    void GenerateSpawnPies();
    void GenerateSpawnPie(RiverPlatform::PlatformType type);
    void GenerateObjectivesBar();
    void StartPressed();
    void AddMerge();
    void WinGame();
    void DelayedWin();
    const engine::Template* GetItemForSpawning(RiverPlatform::PlatformType type) override;
    const engine::Template* GetSpecificItemForSpawning(int spawnIndex) override;
    const engine::Template* GetStar() override;

    // The objective cards; nothing in the game calls these.
    void GenerateObjectives();
    engine::Routine AnimateObjectivesIntro();
    void CheckForWin();
    void FillUsefulTypesList();

    // How many types adaptive difficulty takes from a list of more than 3 after `losses`, when
    // `needed` losses remove one; 0 when `needed` is 0 or less.
    static int TypesToRemove(float losses, int needed);

private:
    const engine::Template* RandomTypeTemplate() const;
    const engine::Template* Capped(float& cap, const engine::Template* item);
    void ShowProgress();
    engine::Subscription mergeSubscription;
    bool startListening = false;
};
