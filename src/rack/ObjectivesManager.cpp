/*
 * Sets up a level's goal and item odds, hands out templates for the spawner to place, and counts
 * merges until the level is won. StartGenerateObjectives has to run first: it resolves the level's
 * configs, trims the item types, copies odds and caps into members, then builds one spawn pie per
 * platform type and resets the goal bar. GetItemForSpawning draws from those pies and uses up the
 * caps, which the three pies share. Each OnMerge event reaches AddMerge, and the merge that meets
 * the goal goes on to WinGame and, after a delay, DelayedWin.
 */
#include "src/rack/ObjectivesManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/store/StoredSettings.h"
#include "engine/tweening/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/AnimatorExtensions.h"
#include "src/foundation/AudioManager.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelConfig.h"
#include "src/rack/AdaptiveDifficulity.h"
#include "src/rack/ItemsConfig.h"
#include "src/rack/MatchType.h"
#include "src/rack/ObjectivesConfig.h"
#include "src/rack/RackContent.h"
#include "src/rack/RackPeers.h"
#include "src/ui/HapticsSettings.h"

using engine::Log;
using PlatformType = RiverPlatform::PlatformType;

namespace {

// Adaptive removal starts above this many types and stops once the list is down to it.
constexpr int MinimumTypes = 3;
// Losses needed per removed type when no adaptive range covers the level or the scene has no
// AdaptiveDifficulity. With this value 100 stored losses still take one type away.
constexpr int NoRangeLosses = 100;

// The lives manager, also before it has woken (the generator sets the level up first).
LivesManager* Lives() {
    if (LivesManager* lives = LivesManager::Instance.Get()) return lives;
    return engine::FindObjectOfType<LivesManager>();
}

}  // namespace

void ObjectivesManager::Awake() {
    SceneSingleton<ObjectivesManager>::Awake();
    RegisterCurrent(*this);
    // WinGame invokes DelayedWin by this string, so the two spellings have to stay equal.
    BindMethod("DelayedWin", &ObjectivesManager::DelayedWin);
}

// Removes one type per full group of `needed` losses and drops the remainder: 7 losses with 3
// needed give 2.33, so 2 types. NaN and infinite losses remove nothing.
int ObjectivesManager::TypesToRemove(float losses, int needed) {
    if (needed <= 0 || !std::isfinite(losses)) return 0;
    const float quotient = losses / static_cast<float>(needed);
    if (quotient <= 0) return 0;
    // Converting a float outside the int range is undefined behaviour, so a huge quotient is cut
    // off before the cast.
    if (quotient >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(quotient);
}

void ObjectivesManager::StartGenerateObjectives(int level) {
    LanesSpawner* spawner = LanesSpawner::Instance.Get();
    const AllLevelsConfig* all = spawner ? spawner->allLevels : nullptr;
    // The level is a zero-based index, and a null entry in the list is refused like an index out
    // of range. Returning here leaves the earlier types, odds, pies and progress untouched.
    if (!all || level < 0 || level >= static_cast<int>(all->levels.size()) ||
        !all->levels[static_cast<std::size_t>(level)]) {
        Log::Error("ObjectivesManager: no level " + std::to_string(level) + " in the level list; no goal is set up");
        return;
    }
    LevelConfig& levelConfig = *all->levels[static_cast<std::size_t>(level)];
    // Turns the config names of the level into pointers. A level that names no config keeps a null
    // pointer, which the check below reports.
    RackContent::ResolveLevel(levelConfig);
    objectivesConfig = levelConfig.objectivesConfig;
    itemsConfig = levelConfig.itemsConfig;
    if (!objectivesConfig || !itemsConfig) {
        Log::Error("Level '" + levelConfig.name + "' names no " +
                   (objectivesConfig ? "itemsConfig" : "objectivesConfig") + "; no goal is set up");
        return;
    }

    // The loss count comes from stored settings and counts as 0 when nothing has been stored.
    const float losses = engine::StoredSettings::GetFloat("LossesInLevel", 0);
    Log::Info("LOSEES" + engine::ToText(losses));
    int remove = 0;
    if (itemsConfig->types.size() > static_cast<std::size_t>(MinimumTypes)) {
        int needed = NoRangeLosses;
        if (AdaptiveDifficulity* adaptive = AdaptiveDifficulity::Instance.Get()) {
            // The first range whose cut-off lies above the current level wins, so the ranges have
            // to be ordered by rising cut-off. With cut-offs 5 and 10, level 4 takes the first
            // range and level 5 the second.
            for (const auto& range : adaptive->adaptiveRanges) {
                if (spawner->currentLevel < range.levelCutOff) {
                    needed = range.numberOfLosses;
                    break;
                }
            }
        } else {
            Log::Error("Level '" + levelConfig.name +
                       "' has more than 3 item types but the scene has no AdaptiveDifficulity");
        }
        Log::Info("LOSEES NEEDED" + std::to_string(needed));
        // Fewer losses than one full group skip the removal. A range that asks for 0 losses gets
        // in here, but TypesToRemove answers 0 for it.
        if (losses >= static_cast<float>(needed)) {
            remove = TypesToRemove(losses, needed);
            Log::Info("ITEMS TO REMOVE" + std::to_string(remove));
        }
    }
    // The pointers are copied into a list of their own, so trimming it leaves the shared
    // ItemsConfig whole for the next setup.
    _types.assign(itemsConfig->types.begin(), itemsConfig->types.end());
    // Types go from the end, so the order in the config decides which ones survive. With 5 types
    // and 4 to remove, two pops reach the minimum and the loop stops at 3.
    for (int i = 0; i < remove && _types.size() > static_cast<std::size_t>(MinimumTypes); ++i) _types.pop_back();

    _logSpawnRate = objectivesConfig->logSpawnRate;
    _stoneSpawnRate = objectivesConfig->stoneSpawnRate;
    _turtleSpawnRate = objectivesConfig->turtleSpawnRate;
    _livesSpawnChance = objectivesConfig->livesSpawnChance;
    _starSpawnChance = objectivesConfig->starSpawnChance;
    _coinSpawnChance = objectivesConfig->coinSpawnChance;
    _nothingSpawnChance = objectivesConfig->nothingSpawnChance;
    // Capped counts these copies down as items are handed out. Setting the level up again refills
    // them from the config.
    _maxLives = objectivesConfig->livesMax;
    _maxStars = objectivesConfig->starMax;
    _maxCoins = objectivesConfig->coinsMax;
    // The lives manager reads the level's odds too; it may not have started yet.
    if (LivesManager* lives = Lives()) lives->SetSpawnChances(_coinSpawnChance, _starSpawnChance, _livesSpawnChance);

    // One listener each, even if a level is set up twice in one scene.
    OnMerge.Unsubscribe(mergeSubscription);
    mergeSubscription = OnMerge.Subscribe(this, &ObjectivesManager::AddMerge);

    // The pies are built from the member rates, so this has to follow the copying above.
    GenerateSpawnPies();
    GenerateObjectivesBar();
    // The flag keeps a second setup from adding another listener, which would run StartPressed
    // twice per press. Without a button it stays false, so a later setup can still attach.
    if (engine::Button* button = startButton.Get(); button && !startListening) {
        button->onClick.AddListener(this, &ObjectivesManager::StartPressed);
        startListening = true;
    }
}

void ObjectivesManager::GenerateSpawnPies() {
    GenerateSpawnPie(PlatformType::Moving);
    GenerateSpawnPie(PlatformType::Static);
    GenerateSpawnPie(PlatformType::Sinking);
}

// Only the first slice differs in its rate between platform types; coin, star, heart and nothing
// use the same level odds, apart from the missing star share on logs.
void ObjectivesManager::GenerateSpawnPie(PlatformType type) {
    float base = 0;
    SpawnPie* pie = nullptr;
    switch (type) {
        case PlatformType::Moving:
            base = _logSpawnRate;
            pie = &logsSpawnPie;
            break;
        case PlatformType::Sinking:
            base = _turtleSpawnRate;
            pie = &turtleSpawnPie;
            break;
        case PlatformType::Static:
            base = _stoneSpawnRate;
            pie = &stoneSpawnPie;
            break;
    }
    // A value outside the three cases changes no pie.
    if (!pie) return;
    const float coin = base + _coinSpawnChance;
    // Logs never carry stars.
    const float star = type == PlatformType::Moving ? coin : coin + _starSpawnChance;
    const float heart = star + _livesSpawnChance;
    const float nothing = heart + _nothingSpawnChance;
    // The entries are running totals in the order of the Slice enum. Base 50, coin 20, star 10,
    // lives 5 and nothing 15 give 50, 70, 80, 85, 100 for stones and turtles. Logs get 50, 70, 70,
    // 75, 90, where the repeated 70 is a star slice of no width. The weights need not add up to
    // 100, because the roll is scaled to pieSize.
    pie->pieRanges = {base, coin, star, heart, nothing};
    pie->pieSize = nothing;
}

void ObjectivesManager::ShowProgress() {
    // A goal of 0 would divide by zero, so it shows an empty bar. Merges beyond the goal push the
    // fraction over 1, which the clamp below holds at a full bar.
    const float fill = _totalMatchesNeeded > 0 ? currentMatches / _totalMatchesNeeded : 0;
    if (engine::Image* bar = fillBar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    if (engine::Text* text = currentMatchesTxt.Get())
        text->text = engine::ToText(currentMatches) + "/" + engine::ToText(_totalMatchesNeeded);
}

void ObjectivesManager::GenerateObjectivesBar() {
    _totalMatchesNeeded = objectivesConfig ? objectivesConfig->totalMatchesNeeded : 0;
    // The count goes back to zero before ShowProgress, so a new setup starts with an empty bar and
    // "0/goal" as its text.
    currentMatches = 0;
    ShowProgress();
    if (engine::Text* text = quantity.Get()) text->text = engine::ToText(_totalMatchesNeeded);
}

void ObjectivesManager::StartPressed() {
    AnimatorExtensions::SetTrigger(objectivesBarAnimator, "Start");
    AnimatorExtensions::SetTrigger(topAnimator, "Start");
    AnimatorExtensions::SetTrigger(botAnimator, "Start");
    if (hapticsSettings) hapticsSettings->PlayHaptic();
    AudioManager::PlayFXIfPresent(SoundEffect::Click);
    // Hiding the button takes it away after the first press; the listener stays attached.
    if (engine::Button* button = startButton.Get()) button->gameObject().SetActive(false);
    // The zoom is the camera manager's routine, but it runs as a coroutine of this object.
    if (CameraManager* camera = CameraManager::Instance.Get()) StartCoroutine(camera->ZoomFOV());
    if (RackOnboarding* onboarding = RackOnboarding::Current()) onboarding->SpawnOnboarding();
}

void ObjectivesManager::AddMerge() {
    currentMatches += 1;
    ShowProgress();
    AnimatorExtensions::SetTrigger(objectivesBarAnimator, "Fill");
    // Testing for equality lets the win fire on one merge and not again on those after it. This
    // needs a whole-number goal, which RackContent enforces on loading; a goal of 12.5 would be
    // stepped over from 12 to 13.
    if (currentMatches == _totalMatchesNeeded) WinGame();
}

// Marks the level as won, stops the frog, plays the win effects and schedules the win screen. A
// missing frog skips its own steps, while the sound, the level event and the screen still follow.
void ObjectivesManager::WinGame() {
    LivesManager* lives = LivesManager::Instance.Get();
    // A level that is already lost cannot be won afterwards, even if a merge still in progress
    // reaches the goal.
    if (lives && lives->lost) return;
    if (lives) lives->won = true;
    PlayerHop* hop = PlayerHop::Instance.Get();
    engine::Animator* frogModel = hop ? hop->frogAnimator.Get() : nullptr;
    if (hop) {
        // Movement and collider are switched off before the win turn starts, so the frog takes no
        // further hop or contact through them during the delay.
        hop->blockMove = true;
        if (engine::Collider* collider = hop->playerCollider.Get()) collider->SetEnabled(false);
        // The crab and the shark treat it like a respawn.
        if (hop->OnTrampoline.Count() > 0) hop->OnTrampoline.Raise();
    }
    if (frogModel)
        engine::Tweens::LocalRotate(frogModel->transform(), engine::Vector3{0, -90, 0}, winRotationTime)
            .SetEase(winRotationEase);
    AudioManager::PlayFXIfPresent(SoundEffect::LevelWon);
    AnimatorExtensions::SetTrigger(frogModel, "Win");
    using Brio::GameModes::GameModeProvider;
    if (GameModeProvider* provider = GameModeProvider::Instance.Get(); provider && provider->CurrentLevelsSystem)
        provider->CurrentLevelsSystem->CompleteEvent();
    // The name is the one bound in Awake. The delay leaves the frog's turn, 0.5 by default, time
    // to finish before the screen appears.
    Invoke("DelayedWin", 1);
}

// Shows the screen before triggering its frog. A screen without a RackWinScreen component is still
// shown, just without that animation.
void ObjectivesManager::DelayedWin() {
    engine::GameObject* screen = winScreen.Get();
    if (!screen) return;
    screen->SetActive(true);
    if (auto* controller = screen->GetComponent<RackWinScreen>())
        AnimatorExtensions::SetTrigger(controller->EolFrogAnimator(), "Win");
}

const engine::Template* ObjectivesManager::RandomTypeTemplate() const {
    if (_types.empty()) return nullptr;
    // Each remaining type is equally likely. The index stays inside the list because the integer
    // Range leaves out its upper bound.
    const MatchType* type = _types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_types.size())))];
    return type ? type->typeTemplate.Find() : nullptr;
}

const engine::Template* ObjectivesManager::Capped(float& cap, const engine::Template* item) {
    // A cap counts placed items, so a draw that has no template to place costs nothing.
    if (cap <= 0 || !item) return nullptr;
    cap -= 1;
    return item;
}

// A null result means that the cell stays empty. That comes from the nothing slice, but also from
// a used-up cap or a missing template, since no second draw is made.
const engine::Template* ObjectivesManager::GetItemForSpawning(PlatformType type) {
    const SpawnPie& pie = type == PlatformType::Moving    ? logsSpawnPie
                          : type == PlatformType::Sinking ? turtleSpawnPie
                                                          : stoneSpawnPie;
    const float roll = engine::Random::Range(0.0f, pie.pieSize);
    float previous = 0;
    int hit = -1;
    for (int i = 0; i < static_cast<int>(pie.pieRanges.size()); ++i) {
        const float bound = pie.pieRanges[static_cast<std::size_t>(i)];
        // Skipping a bound equal to the previous one matters for a roll of exactly 0, which would
        // otherwise land in a first slice of no width. On the log pie 50, 70, 70, 75, 90 a roll of
        // 60 hits the coin, and 72 passes the empty star slice and hits the heart.
        if (bound != previous && roll <= bound) {
            hit = i;
            break;
        }
        previous = bound;
    }
    LivesManager* lives = Lives();
    // The slice numbers are positions in pieRanges, so the enum and the list built in
    // GenerateSpawnPie have to keep the same order.
    switch (hit) {
        case MatchItemSlice: return RandomTypeTemplate();
        case CoinSlice: return Capped(_maxCoins, lives ? lives->CoinCollectableTemplate() : nullptr);
        case StarSlice: return Capped(_maxStars, lives ? lives->StarCollectableTemplate() : nullptr);
        case HeartSlice: return Capped(_maxLives, lives ? lives->LifeCollectableTemplate() : nullptr);
        case NothingSlice: return nullptr;
        default: return RandomTypeTemplate();  // an empty pie
    }
}

const engine::Template* ObjectivesManager::GetSpecificItemForSpawning(int spawnIndex) {
    // A cell code may name a type that adaptive difficulty removed, or one the level never had.
    const int index = spawnIndex - 4;
    // Code 4 stands for the first type. With three types left, codes 4 to 6 give an item and code
    // 7 gives null.
    if (index < 0 || index >= static_cast<int>(_types.size())) return nullptr;
    const MatchType* type = _types[static_cast<std::size_t>(index)];
    return type ? type->typeTemplate.Find() : nullptr;
}

// Returns the star template without touching _maxStars, unlike a star drawn from a pie.
const engine::Template* ObjectivesManager::GetStar() {
    LivesManager* lives = Lives();
    return lives ? lives->StarCollectableTemplate() : nullptr;
}

void ObjectivesManager::GenerateObjectives() {
    const engine::Template* card = objectiveTemplate.Find();
    auto makeCard = [&](engine::GameObject* parent, std::size_t i) -> engine::GameObject* {
        if (!card || !parent) return nullptr;
        engine::GameObject* go = engine::Instantiate(*card, &parent->transform());
        engine::Transform* face = go->transform().childCount() > 0 ? go->transform().GetChild(0) : nullptr;
        // The card's first child is its face, whose second child holds the type's image and third
        // child the amount. The index is checked because _amountPerType can be longer than the
        // trimmed type list.
        if (face && face->childCount() > 1 && i < _types.size() && _types[i])
            if (auto* image = face->GetChild(1)->gameObject().GetComponent<engine::Image>())
                image->sprite = _types[i]->typeSprite;
        if (face && face->childCount() > 2)
            if (auto* text = face->GetChild(2)->gameObject().GetComponent<engine::Text>())
                text->text = std::to_string(_amountPerType[i]);
        return go;
    };
    for (std::size_t i = 0; i < _amountPerType.size(); ++i) {
        if (_amountPerType[i] == 0) {
            // An empty reference keeps objectivesList in step with the indices of _amountPerType.
            // The intro list gets no such filler, so its indices can differ.
            objectivesList.emplace_back();
            continue;
        }
        objectivesList.emplace_back(makeCard(objectivesParent.Get(), i));
        for (auto& c : objectivesList)
            if (c && c->transform().childCount() > 0)
                AnimatorExtensions::SetTrigger(
                    c->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>(), "Flip");
        introObjectivesList.emplace_back(makeCard(introObjectivesParent.Get(), i));
        if (engine::GameObject* p = objectivesParent.Get()) p->SetActive(false);
    }
}

engine::Routine ObjectivesManager::AnimateObjectivesIntro() {
    for (std::size_t i = 0; i < introObjectivesList.size(); ++i) {
        if (engine::GameObject* c = introObjectivesList[i].Get(); c && c->transform().childCount() > 0)
            AnimatorExtensions::SetTrigger(c->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>(),
                                           "Flip");
        // The wait follows every entry, including one whose card is gone: four entries at 0.2 take
        // 0.8 in all.
        co_await engine::Seconds(cardFlipDelay);
    }
}

// Wins once every amount is exactly zero, which also holds for an empty list.
void ObjectivesManager::CheckForWin() {
    for (int amount : _amountPerType)
        if (amount != 0) return;
    WinGame();
}

// Reads the amounts and keeps nothing of them.
void ObjectivesManager::FillUsefulTypesList() {}
