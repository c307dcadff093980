/*
 * A renderer type that adds nothing to its base class.
 */
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
