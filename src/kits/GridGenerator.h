#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Async.h"
#include "engine/routine/Routine.h"
#include "src/foundation/SceneSingleton.h"
#include "src/kits/GridElement.h"
#include "src/kits/GridGeneratorSettings.h"

namespace Brio::Grid {

// Fills a width x height board, centred on its own object, with copies of one element template.
class GridGenerator : public SceneSingleton<GridGenerator> {
public:
    const GridGeneratorSettings* settings = nullptr;
    int Height = 0;
    int Width = 0;

    // In creation order (x outer, y inner) until reordered. Destroyed elements read as absent.
    std::vector<engine::Ref<GridElement>>& GridElements() { return gridElements; }

    engine::Vector3 PositionAtCoordinates(int x, int y, int z) const;
    void DecreaseWidth() { --Width; }
    void DecreaseHeight() { --Height; }
    // Stable sort by unique id.
    void OrderList();
    void ReplaceGridElement(GridElement* old, GridElement* newElement);
    // The column above the removed element falls by one cell; the element's object stays.
    void RemoveAndFall(GridElement* elementRemoved);

protected:
    void Awake() override;
    void Start() override;

    // The kit's start and end animations and camera widening; a game's subclass may use them.
    void InitialAnimation();
    engine::Async<> StartWithAnimation(std::vector<engine::Ref<GridElement>> elements);
    void EndAnimation();
    // Stepped once per fixed step.
    engine::Routine ZoomCameraOut(int finalWidth, float duration);

private:
    void GenerateGrid();
    GridElement* AddGridElement(int x, int y, const engine::TemplateRef& elementToInstantiate);
    engine::Async<> AnimateEach(std::vector<engine::Ref<GridElement>> elements, bool complete);

    std::vector<engine::Ref<GridElement>> gridElements;
};

}  // namespace Brio::Grid
