#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The materials a particle system's particles are drawn with.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() : Renderer(Kind::Particles) {}
};

}  // namespace engine
