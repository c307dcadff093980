/*
 * Ties a cell's coordinates to an id and a position, both worked out from the GridGenerator
 * singleton, which must exist.
 */
#include "src/kits/GridElement.h"

#include "engine/tweening/Tweens.h"
#include "src/kits/GridGenerator.h"

namespace Brio::Grid {

void GridElement::SetId(GridId coordinates) {
    id = coordinates;
    uniqueId = id.y + id.x * GridGenerator::Instance->Width;
}

// Computed from the live width: cell (2, 1) gives 11 at width 5 but 9 at width 4.
int GridElement::GetUniqueId() const { return id.y + id.x * GridGenerator::Instance->Width; }

void GridElement::MoveToGridPosition() {
    tweener = engine::Tweens::LocalMove(transform(), GridGenerator::Instance->PositionAtCoordinates(id.x, id.y, 0), 1);
}

void GridElement::OnRemove() { tweener.Kill(false); }

}  // namespace Brio::Grid
