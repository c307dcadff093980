/*
 * Builds a board of GridElement copies and keeps it in order as cells are swapped or removed.
 * Awake copies the size from the settings, and Start fills the board and may fit the camera.
 * GridElement calls back into PositionAtCoordinates and Width, so ids and positions follow the
 * current size. The list holds Refs, because games may destroy elements while they are still
 * listed. The start and end animations share AnimateEach, which spreads them over time.
 */
#include "src/kits/GridGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "src/foundation/AsyncExtensions.h"

namespace Brio::Grid {

void GridGenerator::Awake() {
    SceneSingleton<GridGenerator>::Awake();
    // Without settings the size keeps its defaults of 0, and Start returns early as well.
    if (!settings) {
        engine::Log::Error("GridGenerator '" + name() + "' has no settings; it builds no grid.");
        return;
    }
    // The size is copied so that DecreaseWidth and DecreaseHeight change this board and not the
    // shared settings.
    Height = settings->height;
    Width = settings->width;
}

void GridGenerator::Start() {
    if (!settings) return;
    GenerateGrid();
    // With an offset of 0.7 and a width of 6 the orthographic size becomes 6.7; the height plays
    // no part.
    if (settings->controlCamera) {
        if (engine::Camera* cam = engine::Camera::main())
            cam->orthographicSize = settings->cameraOffset + static_cast<float>(Width);
        else
            engine::Log::Error("GridGenerator: no main camera to fit to the grid.");
    }
}

void GridGenerator::GenerateGrid() {
    if (Width <= 0 || Height <= 0) return;
    // Checked once up front, so a missing template logs one error instead of failing silently in
    // every cell.
    if (!settings->gridElement.Find()) {
        engine::Log::Error("GridGenerator: no template named '" + settings->gridElement.name() + "' for the grid element.");
        return;
    }
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) AddGridElement(x, y, settings->gridElement);
}

GridElement* GridGenerator::AddGridElement(int x, int y, const engine::TemplateRef& elementToInstantiate) {
    const engine::Template* t = elementToInstantiate.Find();
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t, &transform());
    auto* element = go->GetComponent<GridElement>();
    // The copy already exists at this point, so it is destroyed again rather than left on the
    // board unlisted.
    if (!element) {
        engine::Log::Error("GridGenerator: template '" + t->name() + "' has no GridElement on its root.");
        engine::Destroy(go);
        return nullptr;
    }
    element->transform().SetLocalPosition(PositionAtCoordinates(x, y, 0));
    element->transform().SetLocalEulerAngles(settings->initialRotation);
    element->SetId({x, y});
    gridElements.emplace_back(element);
    return element;
}

engine::Vector3 GridGenerator::PositionAtCoordinates(int x, int y, int z) const {
    const float cell = settings ? settings->cellSize : 1.0f;
    return {(static_cast<float>(x) - static_cast<float>(Width) / 2.0f + 0.5f) * cell,
            (static_cast<float>(y) - static_cast<float>(Height) / 2.0f + 0.5f) * cell, static_cast<float>(z) * cell};
}

void GridGenerator::OrderList() {
    // Destroyed elements have no id left to read; they go to the back in their current order.
    auto live = std::stable_partition(gridElements.begin(), gridElements.end(),
                                      [](const engine::Ref<GridElement>& e) { return e.IsAlive(); });
    // Only the live front part is sorted, since the comparison dereferences both elements.
    std::stable_sort(gridElements.begin(), live, [](const engine::Ref<GridElement>& a, const engine::Ref<GridElement>& b) {
        return a->GetUniqueId() < b->GetUniqueId();
    });
}

// Swaps the list entry alone; id and position of the new element are left to the caller. An old
// element that is not listed changes nothing.
void GridGenerator::ReplaceGridElement(GridElement* old, GridElement* newElement) {
    auto it = std::find_if(gridElements.begin(), gridElements.end(),
                           [old](const engine::Ref<GridElement>& e) { return e.Raw() == old; });
    if (it != gridElements.end()) *it = engine::Ref<GridElement>(newElement);
}

void GridGenerator::RemoveAndFall(GridElement* elementRemoved) {
    // A game may destroy the element at once before this call; its fields stay readable this frame.
    if (!elementRemoved) return;
    // Raw pointers are compared so that an element already destroyed is still found.
    auto it = std::find_if(gridElements.begin(), gridElements.end(),
                           [elementRemoved](const engine::Ref<GridElement>& e) { return e.Raw() == elementRemoved; });
    if (it != gridElements.end()) gridElements.erase(it);
    elementRemoved->OnRemove();
    const GridId removed = elementRemoved->id;
    // Removing y 1 from a column of 0 to 3 moves 2 to 1 and 3 to 2; cells below and other columns
    // stay.
    for (auto& e : gridElements) {
        if (!e || e->id.x != removed.x || e->id.y <= removed.y) continue;
        // The id must change before the move, because MoveToGridPosition reads its target from it.
        e->SetId({e->id.x, e->id.y - 1});
        e->MoveToGridPosition();
    }
}

void GridGenerator::InitialAnimation() { StartWithAnimation(gridElements); }

engine::Async<> GridGenerator::StartWithAnimation(std::vector<engine::Ref<GridElement>> elements) {
    return AnimateEach(std::move(elements), false);
}

void GridGenerator::EndAnimation() { AnimateEach(gridElements, true); }

// The list is taken by value: the run waits between elements, and gridElements may be changed
// meanwhile.
engine::Async<> GridGenerator::AnimateEach(std::vector<engine::Ref<GridElement>> elements, bool complete) {
    if (elements.empty()) co_return;
    // A total of 2 seconds over 20 elements gives steps of 0.1. The empty check above also keeps
    // this from dividing by zero.
    const float step = (settings ? settings->totalStartDelay : 0.0f) / static_cast<float>(elements.size());
    for (auto& e : elements) {
        // Elements may die with their scene while the run waits.
        if (e) {
            if (complete)
                e->CompleteAnimation();
            else
                e->StartAnimation();
        }
        // The wait follows dead elements too, so the others keep their rhythm.
        co_await AsyncExtensions::Seconds(step);
    }
}

engine::Routine GridGenerator::ZoomCameraOut(int finalWidth, float duration) {
    const float target = (settings ? settings->cameraOffset : 0.0f) + static_cast<float>(finalWidth);
    float t = 0;
    while (t < duration) {
        // Each step blends from the current size, not from the starting one, so the approach is
        // not linear: at half the duration a single step closes half of the gap that is left.
        if (engine::Camera* cam = engine::Camera::main())
            cam->orthographicSize = engine::Mathf::Lerp(cam->orthographicSize, target, engine::Mathf::Clamp01(t / duration));
        co_yield engine::NextFixedStep();
        t += engine::Time::FixedDeltaTime();
    }
}

}  // namespace Brio::Grid
