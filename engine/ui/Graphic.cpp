/*
 * Looks up a graphic's rectangle and canvas afresh on each call and works out its final alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// A colour alpha of 0.5 under one group at 0.5 gives 0.25.
float Graphic::DrawnAlpha() const { return Mathf::Clamp01(color.a) * CanvasGroup::AlphaOf(gameObject()); }

}  // namespace engine
