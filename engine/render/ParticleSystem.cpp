/*
 * Runs an emitter's play clock and adds up requested particles, whether or not it is playing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
    // Playing again mid-play keeps the clock running; only a stopped system starts from 0.
    if (!isPlaying) time = 0;
    isPlaying = true;
}

void ParticleSystem::Stop() {
    isPlaying = false;
    time = 0;
}

void ParticleSystem::Emit(int count) {
    if (count > 0) emitted += count;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
    if (!isPlaying) return;
    time += Time::DeltaTime();
    if (!loop && time >= duration) Stop();
}

}  // namespace engine
