#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An emitter's state; the front end draws the particles. A system with playOnAwake plays each time
// its object becomes active; one that does not loop stops by itself after `duration` seconds.
class ParticleSystem : public Component {
public:
    Color startColor = Color::White();
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;

    bool isPlaying = false;  // read-only: set by Play and Stop
    float time = 0;          // seconds into the current play
    int emitted = 0;         // particles asked for by Emit

    void Play();
    void Stop();
    void Emit(int count);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace engine
