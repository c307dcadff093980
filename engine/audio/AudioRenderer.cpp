#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioRenderer::AudioRenderer(int sampleRate) : rate(sampleRate > 0 ? sampleRate : AudioClip::DefaultFrequency) {}

void AudioRenderer::Follow(const std::vector<AudioSource*>& sources) {
    std::map<int, Seen> now;
    std::vector<Voice> kept;
    for (AudioSource* s : sources) {
        if (!s->isActiveAndEnabled()) continue;
        const int id = s->GetInstanceID();
        Seen& was = seen[id];
        Seen& is = now[id] = was;
        // What it played before a stop, and a clip replaced by a new Play or another clip, ends.
        for (Voice& v : voices) {
            if (v.source != id || v.stops != s->stopCount()) continue;
            if (v.main && (v.play != s->playCount() || v.clip != s->clip)) continue;
            kept.push_back(v);
        }
        if (s->isPlaying && s->clip && s->playCount() != was.play) {
            kept.push_back({id, true, s->playCount(), s->stopCount(), s->clip, 1, 0});
            is.play = s->playCount();
        }
        for (const AudioSource::OneShot& o : s->oneShots()) {
            if (o.id <= was.oneShot || !o.clip) continue;
            kept.push_back({id, false, o.id, s->stopCount(), o.clip, o.volumeScale, 0});
            is.oneShot = std::max(is.oneShot, o.id);
        }
    }
    voices = std::move(kept);
    seen = std::move(now);
}

bool AudioRenderer::Mix(Voice& v, const AudioSource& source, std::span<float> out) const {
    float gain = source.volume * v.volumeScale;
    if (const AudioMixerGroup* group = source.outputGroup)
        if (const AudioMixer* mixer = group->audioMixer()) gain *= mixer->GroupGain(*group);
    if (!std::isfinite(gain)) gain = 0;
    const std::vector<float>& samples = v.clip->Samples();
    const double step = static_cast<double>(v.clip->frequency()) / rate;
    // A clip without samples is silence of its length.
    const double length = samples.empty() ? v.clip->length() * v.clip->frequency() : static_cast<double>(samples.size());
    const bool loop = v.main && source.loop && length >= 1;
    for (float& o : out) {
        if (v.position >= length) {
            if (!loop) return false;
            v.position = std::fmod(v.position, length);
        }
        if (!samples.empty() && gain != 0) {
            // Linear between neighbours, the one after the last being the first when it loops.
            const std::size_t i = static_cast<std::size_t>(v.position);
            const double frac = v.position - static_cast<double>(i);
            const float a = samples[i];
            const float b = i + 1 < samples.size() ? samples[i + 1] : (loop ? samples[0] : 0.0f);
            o += gain * static_cast<float>(a + (b - a) * frac);
        }
        v.position += step;
    }
    return v.position < length || loop;
}

void AudioRenderer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::vector<AudioSource*> sources = FindObjectsOfType<AudioSource>();
    Follow(sources);
    std::map<int, const AudioSource*> byId;
    for (const AudioSource* s : sources) byId[s->GetInstanceID()] = s;
    std::erase_if(voices, [&](Voice& v) { return !Mix(v, *byId.at(v.source), out); });
    // Up to the knee the mix passes as it is; above, it bends smoothly towards full scale rather
    // than clipping hard when loud sounds meet.
    constexpr float Knee = 0.8f;
    for (float& o : out) {
        const float a = std::fabs(o);
        if (a > Knee) o = std::copysign(Knee + (1 - Knee) * std::tanh((a - Knee) / (1 - Knee)), o);
    }
}

}  // namespace engine
