#include "app/scenes/HudBuilder.h"

#include <utility>

#include "app/templates/RackTemplates.h"
#include "app/templates/ScreenTemplates.h"
#include "app/templates/SwipeHandLook.h"
#include "app/templates/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/player/LivesManager.h"
#include "src/rack/ObjectivesManager.h"
#include "src/screens/HeartCounter.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Templates;

namespace {

// The start and power-up buttons stand just above the rack at the bottom of the view.
constexpr float HudButtonsY = 330;

// The level goal's start button joins the HUD canvas at the bottom of the screen, so it is drawn
// and can be pressed there.
void PlaceStartButton(ObjectivesManager& goal, GameObject* hud) {
    engine::Button* start = goal.startButton.Get();
    if (!start) return;
    GameObject& button = start->gameObject();
    button.transform().SetParent(&hud->transform(), false);
    auto* rect = button.GetComponent<engine::RectTransform>();
    if (!rect) rect = button.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = {420, 140};
    rect->SetAnchoredPosition({0, HudButtonsY});
    if (!button.GetComponent<engine::Image>()) button.AddComponent<engine::Image>()->color = {0.2f, 0.6f, 0.3f, 1};
    UiParts::Rect(&button, "Caption", {0, 0}, {420, 140})->AddComponent<engine::Text>()->text = "Start";
}

// The goal bar joins the HUD canvas, so "done/needed" and its fill are drawn.
void PlaceGoalBar(GameObject* bar, GameObject* hud) {
    if (!bar) return;
    bar->transform().SetParent(&hud->transform(), false);
    if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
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

// The first level's swipe hand on the HUD: a pointing hand, its shadow and the arrow of the
// swipe asked for, moving over the rack's picture (`band`) so it hides no cell of the level.
GameObject* AddSwipeHand(GameObject* hud, engine::Renderer* band) {
    GameObject* hand = UiParts::Rect(hud, "SwipeHand", {0, 0}, {150, 150});
    auto* look = hand->AddComponent<SwipeHandLook>();
    look->animator = hand->AddComponent<engine::Animator>();
    look->band = band;
    auto glyph = [hand](const char* name, const char* text, float size, engine::Vector2 offset) {
        return UiParts::Text(hand, name, text, {0.5f, 0.5f}, offset, {size, size}, size);
    };
    look->shadow = glyph("Shadow", "\u261D", 130, {4, -4});
    look->hand = glyph("Hand", "\u261D", 130, {0, 0});
    look->mark = glyph("Mark", "\u2191", 56, {52, 40});
    hand->SetActive(false);
    return hand;
}

}  // namespace

engine::Animator* BuildHud(LivesManager& lives, const GoalParts& goal, engine::Renderer* rackBack) {
    const HudParts hud = InstantiateHud();
    if (hud.hearts) {
        lives.heartCounterAnimator = hud.hearts->animator;
        lives.heartCounterTxt = hud.hearts->counterTxt;
    }
    lives.livesWarning = hud.livesWarning;
    lives.flashWarning = hud.flashWarning;
    if (goal.goal) {
        PlaceStartButton(*goal.goal, hud.root);
        PlaceGoalBar(goal.bar, hud.root);
    }
    PlacePowerUps(hud.root);
    GameObject* hand = AddSwipeHand(hud.root, rackBack);
    return hand->GetComponent<engine::Animator>();
}
