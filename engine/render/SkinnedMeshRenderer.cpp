/*
 * Holds one weight per blend shape; the vector's length is the shape count, and CheckIndex tests
 * against it before an element is touched.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Growing keeps the weights already set and adds zeros; a negative count empties the list.
void SkinnedMeshRenderer::SetBlendShapeCount(int count) { weights.resize(count > 0 ? count : 0, 0.0f); }

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < blendShapeCount()) return true;
    Log::Error("Blend shape index " + std::to_string(index) + " out of range on '" + gameObject().name() +
               "' (" + std::to_string(blendShapeCount()) + " blend shapes)");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const { return CheckIndex(index) ? weights[index] : 0.0f; }

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (CheckIndex(index)) weights[index] = weight;
}

}  // namespace engine
