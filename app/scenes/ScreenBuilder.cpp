/*
 * Assembles the level's screens from templates and connects them to the lives manager and the
 * goal. Control flows back through events: the lives manager raises its lose and give-up events,
 * and the lose screen's subscribed methods answer. The pause panel's confirm button feeds that
 * same path by calling GiveUp. A separate function puts up the plain error screen used when a
 * scene's build throws.
 */
#include "app/scenes/ScreenBuilder.h"

#include "app/scenes/SceneParts.h"
#include "app/scenes/Scenes.h"
#include "app/templates/ScreenTemplates.h"
#include "app/templates/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/rack/ObjectivesManager.h"
#include "src/screens/LoseScreenController.h"
#include "src/screens/SettingsManager.h"
#include "src/screens/WinScreenController.h"
#include "src/ui/UiRoot.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Templates;
using SceneParts::SceneDataNamed;

namespace {

// Needs a non-null controller, so the LoseScreen template's root must carry one. The lives manager
// gets the controller's own loseScreen reference, so both work on the same screen.
void WireLoseScreen(LoseScreenController* lose, LivesManager& lives) {
    lose->sceneData = SceneDataNamed(SceneNames::Game);
    lose->sceneDataHome = SceneDataNamed(SceneNames::Home);
    lives.loseScreen = lose->loseScreen;
    lives.OnStartLoseUI.Subscribe(lose, &LoseScreenController::StartLoseUI);
    lives.OnGiveUp.Subscribe(lose, &LoseScreenController::ShowLevelFailed);
}

// Giving up ends the level as a loss the player chose: the panel closes and the level-failed
// screen opens with its restart and home; no revive is offered.
void WireGiveUp(const SettingsParts& panel) {
    // A panel without settings or a confirm button is left unwired, and the level still builds.
    if (!panel.settings || !panel.giveUpConfirm) return;
    // The listener holds a Ref and looks the settings up on each click, so it does nothing once
    // they are gone.
    engine::Ref<SettingsManager> settings(panel.settings);
    panel.giveUpConfirm->onClick.AddPersistentListener(panel.settings, [settings] {
        SettingsManager* s = settings.Get();
        if (!s) return;
        // The panel is closed before GiveUp runs, so the loss does not start with the pause panel
        // still open.
        s->OnContinueButton();
        if (LivesManager* lives = LivesManager::Instance.Get()) lives->GiveUp();
    });
}

// The cheat menu's way in, on a root canvas of its own above the HUD and the windows.
void AddCheatMenu() {
    GameObject* canvas = UiParts::ScreenCanvas("CheatCanvas", 50);
    Instantiate(Templates::Get("CheatMenu"), &canvas->transform());
}

}  // namespace

engine::Transform* BuildGameScreens(LivesManager& lives, ObjectivesManager* goal) {
    GameObject* loseRoot = Instantiate(Templates::Get("LoseScreen"));
    WireLoseScreen(loseRoot->GetComponent<LoseScreenController>(), lives);
    GameObject* winRoot = Instantiate(Templates::Get("WinScreen"));
    winRoot->GetComponent<WinScreenController>()->sceneData = SceneDataNamed(SceneNames::Game);
    // The goal is optional: without one the win screen still exists, but no goal refers to it.
    if (goal) goal->winScreen = winRoot;
    WireGiveUp(InstantiateSettings());

    GameObject* uiRoot = UiParts::ScreenCanvas("UiRoot", 40);
    uiRoot->AddComponent<Brio::UI::Windows::UiRoot>();

    AddCheatMenu();
    // The caller gets the transform of the windows' root, not of the lose, win or cheat objects.
    return &uiRoot->transform();
}

void ShowSceneError(const char* title, const std::string& error) {
    // Uses UiParts directly and no template, so it does not depend on any registered template. The
    // background's alpha is 1, so nothing half-built shows through it.
    GameObject* canvas = UiParts::ScreenCanvas("ErrorCanvas", 60);
    UiParts::Span(canvas, "Background")->AddComponent<engine::Image>()->color = {0.25f, 0.05f, 0.05f, 1};
    UiParts::Text(canvas, "ErrorTitle", title, {0.5f, 0.65f}, {0, 0}, {660, 120}, 44);
    UiParts::Text(canvas, "ErrorDetail", error, {0.5f, 0.45f}, {0, 0}, {660, 400}, 28);
}
