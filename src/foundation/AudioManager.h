#pragma once
#include <vector>

#include "src/foundation/SceneSingleton.h"
#include "src/foundation/SoundEffects.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

// All sound of the game: one looping music track and overlapping one-shot effects, chosen by
// index (SoundEffect names the effects), each through its own mixer group whose volume (dB) is kept in stored settings.
// The first instance to start keeps itself across scene loads.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    // The kept instance, set by the first instance's start step.
    inline static engine::Ref<AudioManager> instance;

    engine::AudioMixerGroup* musicMixerGroup = nullptr;  // its mixer exposes "MusicVol"
    engine::AudioMixerGroup* fxMixerGroup = nullptr;     // its mixer exposes "FXVol"
    std::vector<engine::AudioClip*> fxClips;
    std::vector<engine::AudioClip*> musicTracks;

    void PlayMusic(int index);
    void PlayFX(int index);
    void PlayFX(SoundEffect effect) { PlayFX(static_cast<int>(effect)); }
    // PlayFX on the scene's manager; nothing when the scene has none.
    static void PlayFXIfPresent(SoundEffect effect);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetFXVolume(float volume);

    void Start() override;

private:
    // `stored` false: the volume stands in for one that was not read (a default), and gives way to
    // a stored one that reads later.
    static void SetVolume(engine::AudioMixerGroup* group, const char* parameter, float volume, bool stored = true);
    static void ApplyStoredVolume(engine::AudioMixerGroup* group, const char* parameter);

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> fxSource;
};
