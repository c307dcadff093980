#include "app/scenes/Scenes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SaveNoticeBanner.h"
#include "app/templates/CheatTemplates.h"
#include "app/templates/SwipeHandLook.h"
#include "app/templates/HazardTemplates.h"
#include "app/templates/PlayerTemplates.h"
#include "app/templates/PlayfieldTemplates.h"
#include "app/templates/PowerupTemplates.h"
#include "app/templates/RackTemplates.h"
#include "app/templates/ScreenTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/store/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/alpha/OnboardingSetup.h"
#include "src/economy/CurrencyManager.h"
#include "src/economy/EconomyAssets.h"
#include "src/foundation/AudioManager.h"
#include "src/foundation/GameManager.h"
#include "src/foundation/NotificationSystem.h"
#include "src/foundation/SaveManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SceneAppManager.h"
#include "src/foundation/SceneData.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/gameflow/LevelDataAssets.h"
#include "src/gameflow/LevelManagerInstatiator.h"
#include "src/hazards/GameOverCollider.h"
#include "src/player/LivesManager.h"
#include "src/player/PlayerHop.h"
#include "src/player/StarPower.h"
#include "src/playfield/AllLevelsConfig.h"
#include "src/playfield/CameraManager.h"
#include "src/playfield/LanesSpawner.h"
#include "src/playfield/LevelConfig.h"
#include "src/playfield/LevelRiverLanesSetConfig.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/playfield/PlayfieldGeometry.h"
#include "src/rack/GoalReachability.h"
#include "src/rack/ObjectivesManager.h"
#include "src/rack/RackContent.h"
#include "src/screens/HeartCounter.h"
#include "src/screens/LoseScreenController.h"
#include "src/screens/SettingsManager.h"
#include "src/screens/WinScreenController.h"
#include "src/ui/HapticsProvider.h"
#include "src/ui/UiRoot.h"
#include "src/ui/WindowCreator.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Templates;
using Brio::SceneManagement::SceneData;

namespace {

constexpr const char* GameModeName = "Alpha";
// The audio manager's music by index; its effects are SoundEffectClips.
constexpr const char* MusicTracks[] = {"MusicSummer", "MusicWinter", "MusicFall", "MusicCandy", "MusicHome"};
// Long enough to flank every lane of a level, its decorative lanes included.
constexpr float KillVolumeCentreX = 50;
constexpr float KillVolumeLength = 130;
// The start and power-up buttons stand just above the rack at the bottom of the view.
constexpr float HudButtonsY = 330;

SceneData* SceneDataNamed(const std::string& name) {
    if (auto* found = engine::Assets::Find<SceneData>(name)) return found;
    auto fresh = std::make_unique<SceneData>();
    fresh->name = fresh->Name = name;
    return &engine::Assets::Register(name, std::move(fresh));
}

GameObject* Manager(const std::string& name) { return GameObject::Create(name); }

// The app's audio: one mixer with a music and an effects group whose levels are the exposed
// "MusicVol" and "FXVol" (-50 dB is the settings screen's off, so it is silence), and the clip
// lists by index, synthesised from content/audio.
struct AudioContent {
    std::vector<engine::AudioClip*> fxClips;
    std::vector<engine::AudioClip*> musicTracks;
};

AudioContent LoadAudioContent() {
    AudioContent content;
    for (const char* name : SoundEffectClips) content.fxClips.push_back(&engine::ClipSynth::Load(name));
    for (const char* name : MusicTracks) content.musicTracks.push_back(&engine::ClipSynth::Load(name));
    return content;
}

void AddAudio(GameObject* go, AudioContent clips) {
    auto* mixer = engine::Assets::Find<engine::AudioMixer>("MainMixer");
    if (!mixer) {
        auto fresh = std::make_unique<engine::AudioMixer>("MainMixer");
        fresh->AddGroup("Music").volumeParameter = "MusicVol";
        fresh->AddGroup("FX").volumeParameter = "FXVol";
        fresh->ExposeParameter("MusicVol", 0);
        fresh->ExposeParameter("FXVol", 0);
        fresh->floorDecibels = -50;
        mixer = &engine::Assets::Register("MainMixer", std::move(fresh));
    }
    auto* audio = go->AddComponent<AudioManager>();
    audio->musicMixerGroup = mixer->FindGroup("Music");
    audio->fxMixerGroup = mixer->FindGroup("FX");
    audio->fxClips = std::move(clips.fxClips);
    audio->musicTracks = std::move(clips.musicTracks);
}

// The daily reminder, sent while nobody plays.
void AddDailyReminder(GameObject* go) {
    auto* reminder = go->AddComponent<NotificationSystem>();
    reminder->specificHours = 19;
    reminder->specificMinutes = 0;
    reminder->titleAndroid = reminder->titleIOS = "The frog misses you!";
    reminder->notificationAndroid = reminder->notificationIOS = {
        "The lanes are waiting: hop back in.",
        "Three of a kind are waiting on the river.",
        "Your frog has a new level to cross.",
    };
}

// The first scene: the app-wide managers. The game mode provider loads the mode's game scene when
// it starts.
void BuildStart() {
    // Content first (the game mode with its level list and currencies, every clip), so a bad file
    // stops the build before any manager stands half-made or starts loading the game.
    Brio::GameModes::GameMode& mode = Brio::GameModes::GameModeAssets::LoadGameMode(GameModeName);
    AudioContent clips = LoadAudioContent();

    Manager("SaveManager")->AddComponent<SaveManager>();
    Manager("SavesDirectories")->AddComponent<Brio::Saves::SavesDirectories>();
    Manager("GameManager")->AddComponent<GameManager>();
    AddDailyReminder(Manager("NotificationSystem"));
    auto* modes = Manager("GameModeProvider")->AddComponent<Brio::GameModes::GameModeProvider>();
    modes->defaultGameMode = &mode;
    Manager("GameStateProvider")->AddComponent<Brio::GameState::GameStateProvider>();
    Manager("SceneAppManager")->AddComponent<Brio::SceneManagement::SceneAppManager>();
    Manager("WindowCreator")->AddComponent<Brio::UI::Windows::WindowCreator>();
    Manager("HapticsProvider")->AddComponent<Brio::Haptics::HapticsProvider>();
    Manager("CurrencyManager")->AddComponent<Brio::Economy::CurrencyManager>();
    AddAudio(Manager("AudioManager"), std::move(clips));
    SaveNoticeBanner::Create();
}

// The level's level list and the playfield's must agree: the same index picks both.
void CheckLevelLists(const AllLevelsConfig& lanes) {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    const auto* mode = provider ? provider->CurrentGameMode : nullptr;
    if (!mode || !mode->levelsContainer) return;
    const std::size_t levels = mode->levelsContainer->gameLevels.size();
    if (levels > lanes.levels.size())
        engine::Log::Error("The level list '" + mode->levelsContainer->name + "' has " + std::to_string(levels) +
                           " levels but the lane levels '" + lanes.name + "' only " +
                           std::to_string(lanes.levels.size()) + "; the levels beyond have no lanes.");
}

// Kill volumes along both sides of the level, a cell beyond its outermost cells: a frog carried off
// the playfield on a log loses a life there. They are no enemy volumes: the logs' items drift
// through them on their way into the field and must arrive.
void AddSideKillVolumes(const AllLevelsConfig& lanes) {
    auto* provider = Brio::GameModes::GameModeProvider::Instance.Get();
    const int level = provider && provider->CurrentLevelsSystem ? provider->CurrentLevelsSystem->LevelIndex() : 0;
    if (level < 0 || level >= static_cast<int>(lanes.levels.size()) || !lanes.levels[level]) return;
    const float side = static_cast<float>(lanes.levels[level]->horizontalSize) + 1.5f;
    for (float z : {-side, side}) {
        GameObject* volume = Instantiate(Templates::Get("KillVolume"));
        volume->transform().SetPosition({KillVolumeCentreX, PlayfieldGeometry::KillVolumeCentreY, z});
        volume->transform().SetLocalScale({KillVolumeLength, 1, 1});
        auto* killer = volume->GetComponent<GameOverCollider>();
        killer->damageOptions = GameOverCollider::DamageOptions::LoseLife;
        killer->isEnemy = false;
    }
}

void WireLoseScreen(LoseScreenController* lose, LivesManager* lives) {
    lose->sceneData = SceneDataNamed(SceneNames::Game);
    lose->sceneDataHome = SceneDataNamed(SceneNames::Home);
    lives->loseScreen = lose->loseScreen;
    engine::Ref<LoseScreenController> screen(lose);
    lives->OnStartLoseUI.Subscribe(lose, [screen](int cause) {
        if (LoseScreenController* s = screen.Get()) s->StartLoseUI(cause);
    });
    lives->OnGiveUp.Subscribe(lose, [screen] {
        if (LoseScreenController* s = screen.Get()) s->ShowLevelFailed();
    });
}

// The level goal's start button joins the HUD canvas at the bottom of the screen, so it is drawn
// and can be pressed there.
void PlaceStartButton(ObjectivesManager* goal, GameObject* hud) {
    engine::Button* start = goal->startButton.Get();
    if (!start) return;
    GameObject& button = start->gameObject();
    button.transform().SetParent(&hud->transform(), false);
    auto* rect = button.GetComponent<engine::RectTransform>();
    if (!rect) rect = button.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = {420, 140};
    rect->SetAnchoredPosition({0, HudButtonsY});
    if (!button.GetComponent<engine::Image>()) button.AddComponent<engine::Image>()->color = {0.2f, 0.6f, 0.3f, 1};
    GameObject* caption = GameObject::Create("Caption");
    caption->transform().SetParent(&button.transform(), false);
    caption->AddComponent<engine::RectTransform>()->sizeDelta = {420, 140};
    caption->AddComponent<engine::Text>()->text = "Start";
}

// The goal bar joins the HUD canvas, so "done/needed" and its fill are drawn.
void PlaceGoalBar(ObjectivesManager* goal, GameObject* hud) {
    engine::Image* fill = goal->fillBar.Get();
    engine::Transform* bar = fill ? fill->transform().parent() : nullptr;
    if (!bar) return;
    bar->SetParent(&hud->transform(), false);
    if (auto* rect = bar->gameObject().GetComponent<engine::RectTransform>()) {
        // Under the level's number at the top of the screen.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->SetAnchoredPosition({0, -190});
    }
}

// The power-up buttons sit at the bottom of the HUD, either side of the start button; each locks
// itself below its unlock level, which the onboarding setup holds.
void PlacePowerUps(GameObject* hud) {
    for (const auto& [name, x] : {std::pair<const char*, float>{"PowerUp_ExtraSlot", -330}, {"PowerUp_Magnet", 330}}) {
        GameObject* powerUp = Instantiate(Templates::Get(name), &hud->transform());
        auto* rect = powerUp->GetComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->SetAnchoredPosition({x, HudButtonsY});
    }
}

// The cheat menu's way in, on a root canvas of its own above the HUD and the windows.
void AddCheatMenu() {
    GameObject* canvas = GameObject::Create("CheatCanvas");
    canvas->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 50;
    Instantiate(Templates::Get("CheatMenu"), &canvas->transform());
}

// Giving up ends the level as a loss the player chose: the panel closes and the level-failed
// screen opens with its restart and home; no revive is offered.
void WireGiveUp(GameObject* settingsRoot) {
    auto* settings = settingsRoot->GetComponent<SettingsManager>();
    engine::Button* button = nullptr;
    for (engine::Button* b : settingsRoot->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject().name() == "GiveUpConfirmButton") button = b;
    if (!settings || !button) return;
    engine::Ref<SettingsManager> panel(settings);
    button->onClick.AddPersistentListener(settings, [panel] {
        SettingsManager* s = panel.Get();
        if (!s) return;
        s->OnContinueButton();
        if (LivesManager* lives = LivesManager::Instance.Get()) lives->GiveUp();
    });
}

// The first level's swipe hand on the HUD: a pointing hand, its shadow and the arrow of the
// swipe asked for, moving over the rack's picture (`band`) so it hides no cell of the level.
GameObject* AddSwipeHand(GameObject* hud, engine::Renderer* band) {
    GameObject* hand = GameObject::Create("SwipeHand");
    hand->transform().SetParent(&hud->transform(), false);
    hand->AddComponent<engine::RectTransform>()->sizeDelta = {150, 150};
    auto* look = hand->AddComponent<SwipeHandLook>();
    look->animator = hand->AddComponent<engine::Animator>();
    look->band = band;
    auto glyph = [hand](const char* name, const char* text, float size, engine::Vector2 offset) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&hand->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {size, size};
        rect->SetAnchoredPosition(offset);
        auto* label = go->AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = size;
        return label;
    };
    look->shadow = glyph("Shadow", "\u261D", 130, {4, -4});
    look->hand = glyph("Hand", "\u261D", 130, {0, 0});
    look->mark = glyph("Mark", "\u2191", 56, {52, 40});
    hand->SetActive(false);
    return hand;
}

// The game scene: lanes, frog, camera, lives, HUD, screens and the UI root; the level manager
// comes last, so everything it starts is awake by then.
void BuildGame() {
    ApplyPlayfieldLayerMatrix();
    // Content first, so a bad file stops the build before any object stands half-made.
    AllLevelsConfig& allLevels = PlayfieldContent::LoadAllLevels("AllLevelsConfig");
    LevelRiverLanesSetConfig& outOfBounds = PlayfieldContent::LoadLaneSet("OutOfBounds");
    RackContent::ResolveAllLevels(allLevels);
    for (const LevelConfig* level : allLevels.levels)
        if (level) GoalReachability::Check(*level);
    auto* lanes = GameObject::Create("LanesSpawner")->AddComponent<LanesSpawner>();
    lanes->allLevels = &allLevels;
    lanes->outOffBoundsLanesSetConfig = &outOfBounds;
    CheckLevelLists(*lanes->allLevels);
    AddSideKillVolumes(*lanes->allLevels);

    GameObject* frog = Instantiate(Templates::Get("Frog"));
    frog->transform().SetPosition({0, PlayerHop::RestHeight, 0});

    GameObject* cameraRig = Instantiate(Templates::Get("LevelCamera"));
    cameraRig->GetComponent<CameraManager>()->player = frog;

    auto* lives = Instantiate(Templates::Get("LivesManager"))->GetComponent<LivesManager>();
    lives->starPower = frog->GetComponent<StarPower>();

    // The rack rides on the camera, fixed to the bottom of the view.
    GameObject* rackAnchor = Instantiate(Templates::Get("RackAnchor"), &cameraRig->transform());
    GameObject* rack = Instantiate(Templates::Get("MatchRack"), &rackAnchor->transform());
    engine::Renderer* rackBack = nullptr;
    for (engine::Transform* child : rack->transform().Children())
        if (child->gameObject().name() == "Back") rackBack = child->gameObject().GetComponent<engine::Renderer>();
    auto* goal = Instantiate(Templates::Get("LevelGoal"))->GetComponent<ObjectivesManager>();

    GameObject* hud = Instantiate(Templates::Get("Hud"));
    if (auto* hearts = hud->GetComponentInChildren<HeartCounter>(true)) {
        lives->heartCounterAnimator = hearts->animator;
        lives->heartCounterTxt = hearts->counterTxt;
    }
    for (engine::Transform* child : hud->transform().Children()) {
        if (child->gameObject().name() == "LivesWarning") lives->livesWarning = &child->gameObject();
        if (child->gameObject().name() == "FlashWarning") lives->flashWarning = &child->gameObject();
    }
    if (goal) {
        PlaceStartButton(goal, hud);
        PlaceGoalBar(goal, hud);
    }
    PlacePowerUps(hud);
    GameObject* hand = AddSwipeHand(hud, rackBack);
    hand->SetActive(false);

    GameObject* loseRoot = Instantiate(Templates::Get("LoseScreen"));
    WireLoseScreen(loseRoot->GetComponent<LoseScreenController>(), lives);
    GameObject* winRoot = Instantiate(Templates::Get("WinScreen"));
    winRoot->GetComponent<WinScreenController>()->sceneData = SceneDataNamed(SceneNames::Game);
    if (goal) goal->winScreen = winRoot;
    WireGiveUp(Instantiate(Templates::Get("SettingsScreen")));

    GameObject* uiRoot = GameObject::Create("UiRoot");
    uiRoot->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    uiRoot->AddComponent<engine::Canvas>()->sortingOrder = 40;
    uiRoot->AddComponent<Brio::UI::Windows::UiRoot>();

    AddCheatMenu();

    auto* onboarding = GameObject::Create("OnboardingSetup")->AddComponent<OnboardingSetup>();
    onboarding->parent = &uiRoot->transform();
    onboarding->handAnimator = hand->GetComponent<engine::Animator>();
    // Shorter than the start zoom (0.5 s delay and 1 s zoom): a hint pops up while the zoom still
    // holds the frog on the start lane, never once the frog may stand in a hazard's way.
    onboarding->onboardingDelay = 0.25f;
    onboarding->dismissTime = 1;
    onboarding->onboardingList = {{1, Templates::Find("RackHint")}};
    onboarding->extraSlotUnlockLevel = 2;
    onboarding->magnetUnlockLevel = 4;

    GameObject::Create("LevelManagerInstatiator")->AddComponent<Brio::GameModes::LevelManagerInstatiator>();
}

// In place of a scene that cannot be built: what went wrong, on a screen of its own.
void ShowSceneError(const char* title, const std::string& error) {
    GameObject* canvas = GameObject::Create("ErrorCanvas");
    canvas->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 60;
    auto node = [&](const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&canvas->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition({0, 0});
        return go;
    };
    node("Background", {0, 0}, {1, 1}, {0, 0})->AddComponent<engine::Image>()->color = {0.25f, 0.05f, 0.05f, 1};
    auto* heading = node("ErrorTitle", {0.5f, 0.65f}, {0.5f, 0.65f}, {660, 120})->AddComponent<engine::Text>();
    heading->text = title;
    heading->fontSize = 44;
    auto* detail = node("ErrorDetail", {0.5f, 0.45f}, {0.5f, 0.45f}, {660, 400})->AddComponent<engine::Text>();
    detail->text = error;
    detail->fontSize = 28;
}

// A scene whose content is bad shows the error to the player, then fails its build, so the engine
// records it and the program ends with an error.
template <class Build>
void BuildOrShowError(const char* title, Build build) {
    try {
        build();
    } catch (const std::exception& e) {
        ShowSceneError(title, e.what());
        throw;
    }
}

// The home scene: a play button and the menu variant of the settings panel.
void BuildHome() {
    GameObject* canvas = GameObject::Create("HomeCanvas");
    canvas->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    canvas->AddComponent<engine::Canvas>();
    auto node = [](GameObject* parent, const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                   engine::Vector2 offset, engine::Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(offset);
        return go;
    };
    node(canvas, "Background", {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<engine::Image>()->color = {0.3f, 0.62f, 0.35f, 1};
    node(canvas, "Water", {0, 0}, {1, 0.35f}, {0, 0}, {0, 0})->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.8f, 1};
    auto* title = node(canvas, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {640, 140})->AddComponent<engine::Text>();
    title->text = "Hop, pick, match!";
    title->fontSize = 72;
    GameObject* play = node(canvas, "PlayButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 150});
    play->AddComponent<engine::Image>()->color = {0.95f, 0.7f, 0.15f, 1};
    auto* button = play->AddComponent<engine::Button>();
    auto* caption = node(play, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 150})->AddComponent<engine::Text>();
    caption->text = "Play";
    caption->fontSize = 72;
    button->onClick.AddPersistentListener(button, [] {
        if (auto* scenes = Brio::SceneManagement::SceneAppManager::Instance.Get())
            scenes->LoadSingle(SceneDataNamed(SceneNames::Game));
    });
    Instantiate(Templates::Get("MenuSettingsScreen"));
}

}  // namespace

void RegisterScenes() {
    Brio::Economy::EconomyAssets::RegisterSettingsTypes();
    Brio::GameLevels::LevelDataAssets::InstallResolver();
    RegisterPlayfieldTemplates();
    RegisterPlayerTemplates();
    RegisterHazardTemplates();
    RegisterRackTemplates();
    RegisterScreenTemplates();
    RegisterPowerupTemplates();
    RegisterCheatTemplates();
    engine::SceneManager::RegisterScene(SceneNames::Start, 0,
                                        [] { BuildOrShowError("The game cannot be started", BuildStart); });
    engine::SceneManager::RegisterScene(SceneNames::Game, 1,
                                        [] { BuildOrShowError("The level cannot be loaded", BuildGame); });
    engine::SceneManager::RegisterScene(SceneNames::Home, 2,
                                        [] { BuildOrShowError("The menu cannot be loaded", BuildHome); });
}
