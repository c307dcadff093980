/*
 * Opens scenes, finds buttons by name and measures what an object draws. FacesOf keeps the faces
 * whose renderer sits at or below a root, tested by Under, and BoundsOf folds their corners into
 * one box. OpenLevel works through the current game mode, which must exist by then.
 */
#include "tests/app/PictureFixture.h"

#include <algorithm>
#include <variant>

#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/gameflow/GameModeProvider.h"

using frontend::DrawList;

namespace picture {

void Bounds::Add(engine::Vector2 p) {
    // An empty box starts inverted, so the first point sets both ends: adding (3, 5) gives x0 = x1
    // = 3 and y0 = y1 = 5.
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
}

bool Under(const engine::Transform* t, const engine::GameObject& root) {
    for (; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

std::vector<const DrawList::Polygon*> FacesOf(const DrawList& list, const engine::GameObject& root) {
    // The pointers lead into the given list, so it must outlive the result.
    std::vector<const DrawList::Polygon*> out;
    for (const auto& item : list.items)
        if (auto* p = std::get_if<DrawList::Polygon>(&item); p && p->renderer && Under(&p->renderer->transform(), root))
            out.push_back(p);
    return out;
}

Bounds BoundsOf(const std::vector<const DrawList::Polygon*>& faces) {
    Bounds b;
    for (const auto* p : faces)
        for (int i = 0; i < p->count; ++i) b.Add(p->points[i]);
    return b;
}

void OpenStartScene(engine::testing::World& world) {
    engine::Screen::SetSize(1080, 1920);
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
}

void OpenLevel(engine::testing::World& world, int index) {
    auto& levels = *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    levels.SetCurrentLevelIndex(index);
    // The shown number counts from 1: index 0 is shown as level 1.
    levels.SetShownLevelIndex(index + 1);
    levels.Reload();
    world.Frames(3);
}

void PressStart() {
    // Calls the button directly, without a screen position, and does nothing if there is none.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
        if (b->gameObject().name() == "StartButton") b->Click();
}

engine::Button* ButtonNamed(const std::string& name) {
    // The activeInHierarchy check keeps a hidden button of the same name from being returned.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
        if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

}  // namespace picture
