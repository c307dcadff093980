#include "app/scenes/StartScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SaveNoticeBanner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/store/Assets.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/AudioManager.h"
#include "src/foundation/GameManager.h"
#include "src/foundation/NotificationSystem.h"
#include "src/foundation/SaveManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SceneAppManager.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/GameStateProvider.h"
#include "src/ui/HapticsProvider.h"
#include "src/ui/WindowCreator.h"

using engine::GameObject;

namespace {

constexpr const char* GameModeName = "Alpha";
// The audio manager's music by index; its effects are SoundEffectClips.
constexpr const char* MusicTracks[] = {"MusicSummer", "MusicWinter", "MusicFall", "MusicCandy", "MusicHome"};

GameObject* Manager(const std::string& name) { return GameObject::Create(name); }

// The app's audio: one mixer with a music and an effects group whose levels are the exposed
// "MusicVol" and "FXVol" (-50 dB is the settings screen's off, so it is silence), and the clip
// lists by index, synthesised from content/audio.
struct AudioContent {
    std::vector<engine::AudioClip*> fxClips;
    std::vector<engine::AudioClip*> musicTracks;
};

AudioContent LoadAudioContent() {
    AudioContent content;
    for (const char* name : SoundEffectClips) content.fxClips.push_back(&engine::ClipSynth::Load(name));
    for (const char* name : MusicTracks) content.musicTracks.push_back(&engine::ClipSynth::Load(name));
    return content;
}

void AddAudio(GameObject* go, AudioContent clips) {
    auto* mixer = engine::Assets::Find<engine::AudioMixer>("MainMixer");
    if (!mixer) {
        auto fresh = std::make_unique<engine::AudioMixer>("MainMixer");
        fresh->AddGroup("Music").volumeParameter = "MusicVol";
        fresh->AddGroup("FX").volumeParameter = "FXVol";
        fresh->ExposeParameter("MusicVol", 0);
        fresh->ExposeParameter("FXVol", 0);
        fresh->floorDecibels = -50;
        mixer = &engine::Assets::Register("MainMixer", std::move(fresh));
    }
    auto* audio = go->AddComponent<AudioManager>();
    audio->musicMixerGroup = mixer->FindGroup("Music");
    audio->fxMixerGroup = mixer->FindGroup("FX");
    audio->fxClips = std::move(clips.fxClips);
    audio->musicTracks = std::move(clips.musicTracks);
}

// The daily reminder, sent while nobody plays.
void AddDailyReminder(GameObject* go) {
    auto* reminder = go->AddComponent<NotificationSystem>();
    reminder->specificHours = 19;
    reminder->specificMinutes = 0;
    reminder->titleAndroid = reminder->titleIOS = "The frog misses you!";
    reminder->notificationAndroid = reminder->notificationIOS = {
        "The lanes are waiting: hop back in.",
        "Three of a kind are waiting on the river.",
        "Your frog has a new level to cross.",
    };
}

}  // namespace

void BuildStart() {
    // Content first (the game mode with its level list and currencies, every clip), so a bad file
    // stops the build before any manager stands half-made or starts loading the game.
    Brio::GameModes::GameMode& mode = Brio::GameModes::GameModeAssets::LoadGameMode(GameModeName);
    AudioContent clips = LoadAudioContent();

    Manager("SaveManager")->AddComponent<SaveManager>();
    Manager("SavesDirectories")->AddComponent<Brio::Saves::SavesDirectories>();
    Manager("GameManager")->AddComponent<GameManager>();
    AddDailyReminder(Manager("NotificationSystem"));
    auto* modes = Manager("GameModeProvider")->AddComponent<Brio::GameModes::GameModeProvider>();
    modes->defaultGameMode = &mode;
    Manager("GameStateProvider")->AddComponent<Brio::GameState::GameStateProvider>();
    Manager("SceneAppManager")->AddComponent<Brio::SceneManagement::SceneAppManager>();
    Manager("WindowCreator")->AddComponent<Brio::UI::Windows::WindowCreator>();
    Manager("HapticsProvider")->AddComponent<Brio::Haptics::HapticsProvider>();
    Manager("CurrencyManager")->AddComponent<Brio::Economy::CurrencyManager>();
    AddAudio(Manager("AudioManager"), std::move(clips));
    SaveNoticeBanner::Create();
}
