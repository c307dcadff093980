// Copies of the shipped content for the benchmarks that play the game: level 5 with its lane set
// cut or stretched to a given number of lanes (its middle lanes repeated), and the level started
// by its start button on a fresh world. Shared by the benchmarks that compare frame costs across
// level lengths, so each measures the same levels.
//
//   engine::testing::World world(seed);
//   bench::OpenLevelCopy(world, bench::LongLevelIndex, 30);
#pragma once

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelsSystem.h"
#include "src/player/LivesManager.h"

namespace bench {

// Level 5 of the shipped content; the longer copies repeat its middle lanes.
inline constexpr int LongLevelIndex = 4;
inline constexpr const char* LongLaneSet = "Set_5";

// Reads the lane names of a lane set file: the strings of its one array.
inline std::vector<std::string> LaneNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read lane set: " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    if (open == std::string::npos || close == std::string::npos)
        throw std::runtime_error("lane set without an array: " + file.string());
    for (std::size_t q = text.find('"', open); q != std::string::npos && q < close;) {
        const std::size_t end = text.find('"', q + 1);
        if (end == std::string::npos) break;
        names.push_back(text.substr(q + 1, end - q - 1));
        q = text.find('"', end + 1);
    }
    return names;
}

// A copy of the shipped content at `root` with the long level's lane set made `lanes` long: its
// first lane, then its middle lanes over and over, then its last lane. `lanes` <= 0 copies the
// content as shipped.
inline void MakeContent(const std::filesystem::path& root, int lanes) {
    namespace fs = std::filesystem;
    fs::copy(FROG_CONTENT_DIR, root, fs::copy_options::recursive);
    if (lanes <= 0) return;
    const fs::path set = root / "playfield" / "lanesets" / (std::string(LongLaneSet) + ".json");
    const std::vector<std::string> shipped = LaneNames(set);
    if (shipped.size() < 3) throw std::runtime_error("lane set too short to repeat: " + set.string());
    std::vector<std::string> names{shipped.front()};
    for (std::size_t i = 0; static_cast<int>(names.size()) < lanes - 1; ++i)
        names.push_back(shipped[1 + i % (shipped.size() - 2)]);
    names.push_back(shipped.back());
    std::ofstream out(set);
    out << "{ \"riverLanesConfigArray\": [";
    for (std::size_t i = 0; i < names.size(); ++i) out << (i ? ", \"" : "\"") << names[i] << "\"";
    out << "] }\n";
}

inline engine::Button* ButtonNamed(const std::string& name) {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true))
        if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

// The game scene on `levelIndex`, started by its start button; the camera's zoom waited out.
inline void StartLevel(engine::testing::World& world, int levelIndex) {
    auto& levels = *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    levels.SetCurrentLevelIndex(levelIndex);
    levels.SetShownLevelIndex(levelIndex + 1);
    levels.Reload();
    world.Frames(3);
    engine::Button* start = ButtonNamed("StartButton");
    if (!start) throw std::runtime_error("no start button on the game scene");
    start->Click();
    world.Seconds(2);
}

// True once the level ended (lives lost or goal reached), or when no level is running.
inline bool LevelOver() {
    LivesManager* lives = LivesManager::Instance.Get();
    return !lives || lives->lost || lives->won;
}

// The program's scenes on a fresh copy of the content in `world`'s data folder, with the level
// `levelIndex` started (`lanes` as for MakeContent). Undo with CloseLevelCopy.
inline void OpenLevelCopy(engine::testing::World& world, int levelIndex, int lanes) {
    const std::filesystem::path content = world.DataPath() / "content";
    MakeContent(content, lanes);
    engine::ContentFolder::SetOverride(content.string());
    engine::Assets::Clear();
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    StartLevel(world, levelIndex);
}

// Drops what OpenLevelCopy loaded, so the next copy starts clean.
inline void CloseLevelCopy() {
    engine::Assets::Clear();
    engine::ContentFolder::Reset();
}

// The thread's own CPU time: on a machine shared with other work, wall time also counts the
// moments this thread waited for a core.
inline double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The scripted player of the benchmarks that play: a key every `HopEvery` frames, held for one
// frame, forward most of the time, with a step back and sideways hops so the frog stays in play.
constexpr int HopEvery = 10;
constexpr engine::KeyCode HopPattern[] = {engine::KeyCode::UpArrow,    engine::KeyCode::UpArrow,
                                          engine::KeyCode::LeftArrow,  engine::KeyCode::DownArrow,
                                          engine::KeyCode::RightArrow, engine::KeyCode::UpArrow};

class ScriptedHops {
public:
    // Before frame `f`: the key held since the last frame is let go, and every `HopEvery` frames
    // the next key of the pattern goes down.
    void Before(engine::testing::World& world, int f) {
        if (held) {
            world.input().ReleaseKey(Last());
            held = false;
        }
        if (f % HopEvery == 0) {
            world.input().PressKey(HopPattern[hop % 6]);
            ++hop;
            held = true;
        }
    }
    // The level ended: its last key is let go before it starts again.
    void LetGo(engine::testing::World& world) {
        world.input().ReleaseKey(Last());
        held = false;
    }

private:
    engine::KeyCode Last() const { return HopPattern[(hop + 5) % 6]; }
    int hop = 0;
    bool held = false;
};

}  // namespace bench
