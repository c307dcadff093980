#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tweening/Tween.h"

namespace Brio::Grid {

// Column x, row y of a grid cell.
struct GridId {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridId&) const = default;
};

// Base of a game's grid cells.
class GridElement : public engine::Component {
public:
    GridId id;
    // For subclasses; the kit itself does not use them.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    virtual void Action() {}
    virtual void StartAnimation() {}
    virtual void CompleteAnimation() {}

    void SetId(GridId coordinates);
    // Row + column x the generator's current width.
    int GetUniqueId() const;
    // A one-second local move to the cell of `id`.
    void MoveToGridPosition();
    void OnRemove();

    const engine::Tween& Tweener() const { return tweener; }

private:
    int uniqueId = 0;
    engine::Tween tweener;
};

}  // namespace Brio::Grid
