#pragma once
#include <vector>

#include "app/frontend/DrawList.h"

namespace engine {
class Camera;
}

namespace reference {

// The world's faces through `camera`, farthest first, built the plain way (see the source).
std::vector<frontend::DrawList::Polygon> Faces(const engine::Camera& camera);

}  // namespace reference
