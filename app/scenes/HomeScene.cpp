/*
 * Builds the home screen on one canvas: coloured background images, a title, and a play button
 * that asks the scene manager to load the game scene. The menu's settings screen is instantiated
 * last, from its own template.
 */
#include "app/scenes/HomeScene.h"

#include "app/scenes/SceneParts.h"
#include "app/scenes/Scenes.h"
#include "app/templates/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/SceneAppManager.h"

void BuildHome() {
    engine::GameObject* canvas = UiParts::ScreenCanvas("HomeCanvas", 0);
    UiParts::Span(canvas, "Background")->AddComponent<engine::Image>()->color = {0.3f, 0.62f, 0.35f, 1};
    UiParts::Span(canvas, "Water", {0, 0}, {1, 0.35f})->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.8f, 1};
    UiParts::Text(canvas, "Title", "Hop, pick, match!", {0.5f, 0.5f}, {0, 330}, {640, 140}, 72);
    engine::GameObject* play = UiParts::Rect(canvas, "PlayButton", {0, 0}, {420, 150});
    play->AddComponent<engine::Image>()->color = {0.95f, 0.7f, 0.15f, 1};
    auto* button = play->AddComponent<engine::Button>();
    UiParts::Text(play, "Caption", "Play", {0.5f, 0.5f}, {0, 0}, {420, 150}, 72);
    button->onClick.AddPersistentListener(button, [] {
        // The manager is looked up at each press, not when the scene is built, so it need not
        // exist yet at that point. If there is none, the press does nothing.
        if (auto* scenes = Brio::SceneManagement::SceneAppManager::Instance.Get())
            scenes->LoadSingle(SceneParts::SceneDataNamed(SceneNames::Game));
    });
    engine::Instantiate(engine::Templates::Get("MenuSettingsScreen"));
}
