/*
 * Plays music and effects through two sources that Start creates, and sets the mixer volumes.
 * Until Start has run there are no sources, so a valid play request logs an error and StopMusic
 * does nothing. A volume change goes to the mixer and to stored settings together, and Start reads
 * the stored values back.
 */
#include "src/foundation/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/StoredSettings.h"

void AudioManager::Start() {
    // A later copy destroys its whole object and leaves before adding sources or touching the
    // volumes, so the kept instance is undisturbed.
    if (instance) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    engine::AudioSource* music = gameObject().AddComponent<engine::AudioSource>();
    engine::AudioSource* fx = gameObject().AddComponent<engine::AudioSource>();
    music->outputGroup = musicMixerGroup;
    fx->outputGroup = fxMixerGroup;
    musicSource = music;
    fxSource = fx;
    // This must follow the assignment of musicSource, which PlayMusic reads. Index 4 needs at
    // least five tracks; with fewer, a warning is logged and no music starts.
    if (engine::SceneManager::GetActiveScene().buildIndex() == 2) PlayMusic(4);
    ApplyStoredVolume(fxMixerGroup, "FXVol");
    ApplyStoredVolume(musicMixerGroup, "MusicVol");
}

void AudioManager::PlayMusic(int index) {
    if (index < 0 || index >= static_cast<int>(musicTracks.size())) {
        engine::Log::Warning("Invalid music track index");
        return;
    }
    engine::AudioSource* source = musicSource.Get();
    if (!source) {
        engine::Log::Error("AudioManager on '" + gameObject().name() + "' has no music source; it has not started");
        return;
    }
    // There is one music source, so a new track takes the place of the current one.
    source->clip = musicTracks[static_cast<std::size_t>(index)];
    source->loop = true;
    source->Play();
}

void AudioManager::PlayFXIfPresent(SoundEffect effect) {
    // This reads the Instance inherited from the base class, not the `instance` that Start sets.
    if (AudioManager* audio = Instance.Get()) audio->PlayFX(effect);
}

void AudioManager::PlayFX(int index) {
    if (index < 0 || index >= static_cast<int>(fxClips.size())) {
        engine::Log::Warning("Invalid FX index");
        return;
    }
    engine::AudioSource* source = fxSource.Get();
    if (!source) {
        engine::Log::Error("AudioManager on '" + gameObject().name() + "' has no effects source; it has not started");
        return;
    }
    source->PlayOneShot(fxClips[static_cast<std::size_t>(index)]);
}

void AudioManager::StopMusic() {
    if (engine::AudioSource* source = musicSource.Get()) source->Stop();
}

void AudioManager::SetVolume(engine::AudioMixerGroup* group, const char* parameter, float volume, bool stored) {
    // A missing group or mixer is logged but does not stop the method, so the volume is still
    // stored below.
    if (group && group->audioMixer())
        group->audioMixer()->SetFloat(parameter, volume);
    else
        engine::Log::Error(std::string("AudioManager has no mixer group for \"") + parameter + "\"");
    using Write = engine::StoredSettings::Write;
    engine::StoredSettings::SetFloat(parameter, volume, stored ? Write::OnPurpose : Write::Fallback);
}

// The start step's volume: the stored one, else 0 dB, applied and stored.
void AudioManager::ApplyStoredVolume(engine::AudioMixerGroup* group, const char* parameter) {
    // Both reads finish before SetVolume writes, so HasKey tells whether a value was there
    // beforehand. With none, 0 is applied and written as Fallback; a stored -10 is applied and
    // written back as OnPurpose.
    SetVolume(group, parameter, engine::StoredSettings::GetFloat(parameter, 0),
              engine::StoredSettings::HasKey(parameter));
}

void AudioManager::SetMusicVolume(float volume) { SetVolume(musicMixerGroup, "MusicVol", volume); }

void AudioManager::SetFXVolume(float volume) { SetVolume(fxMixerGroup, "FXVol", volume); }
