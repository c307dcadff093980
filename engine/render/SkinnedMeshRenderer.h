#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A mesh deformed by bones and blend shapes. The mesh's blend-shape count is scene data.
class SkinnedMeshRenderer : public Renderer {
public:
    int blendShapeCount() const { return static_cast<int>(weights.size()); }
    void SetBlendShapeCount(int count);
    // An index outside the mesh's blend shapes is an error: reads 0, writes nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

private:
    bool CheckIndex(int index) const;
    std::vector<float> weights;
};

}  // namespace engine
