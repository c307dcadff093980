// The content loaders read files that designers edit by hand. The first byte of an input picks a
// shipped file, the rest replaces it; the loader that reads it must load it or throw its own
// content error naming the file, nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "fuzz/FuzzSetup.h"
#include "src/economy/EconomyAssets.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/gameflow/LevelDataAssets.h"
#include "src/meta/BackgroundAssets.h"
#include "src/meta/MetaWorldAssets.h"
#include "src/meta/SlotMachineAssets.h"
#include "src/player/LivesConfig.h"
#include "src/playfield/CameraConfig.h"
#include "src/playfield/PlayfieldContent.h"
#include "src/rack/RackContent.h"
#include "src/ui/HapticsSettings.h"

namespace {

namespace fs = std::filesystem;

// Pairs a path inside the content folder with a call to a loader. The call drops what it loads, so
// only returning or throwing matters. It has to end up reading that file, or the replaced bytes
// reach no loader.
struct Target {
    const char* file;
    std::function<void()> load;
};

// Keep the order: a corpus input's first byte is its index here.
const std::vector<Target>& Targets() {
    using namespace Brio;
    // Built once and never changed, so references to its entries stay valid and the indexes match
    // those of originals.
    static const std::vector<Target> targets = {
        {"playfield/lanes/Crabs.json", [] { PlayfieldContent::LoadLane("Crabs"); }},
        {"playfield/lanes/Turtles.json", [] { PlayfieldContent::LoadLane("Turtles"); }},
        {"playfield/lanesets/Set_1.json", [] { PlayfieldContent::LoadLaneSet("Set_1"); }},
        {"playfield/levels/Level_1.json", [] { PlayfieldContent::LoadLevel("Level_1"); }},
        {"playfield/AllLevelsConfig.json", [] { PlayfieldContent::LoadAllLevels("AllLevelsConfig"); }},
        {"playfield/camera/CameraConfig.json", [] { CameraConfig::Load("CameraConfig"); }},
        {"rack/types/Apple.json", [] { RackContent::LoadType("Apple"); }},
        {"rack/items/Items_Basic.json", [] { RackContent::LoadItems("Items_Basic"); }},
        {"rack/objectives/Objectives_1.json", [] { RackContent::LoadObjectives("Objectives_1"); }},
        {"rack/match/MatchConfig.json", [] { RackContent::LoadMatchConfig("MatchConfig"); }},
        {"haptics/Soft.json", [] { Haptics::HapticsSettings::Load("Soft"); }},
        {"economy/CurrencyOverTime/SpinRefill.json", [] { Economy::EconomyAssets::LoadRefill("SpinRefill"); }},
        {"player/LivesConfig.json", [] { LivesConfig::Load("LivesConfig"); }},
        {"gamemodes/leveldata/Level_1.json", [] { GameLevels::LevelDataAssets::Load("Level_1"); }},
        {"gamemodes/levels/AlphaLevels.json", [] { GameModes::GameModeAssets::LoadLevelsContainer("AlphaLevels"); }},
        {"gamemodes/Alpha.json", [] { GameModes::GameModeAssets::LoadGameMode("Alpha"); }},
        {"settings/AlphaSettings.json", [] { GameModes::GameModeAssets::LoadSettingsContainer("AlphaSettings"); }},
        {"settings/AlphaCurrencies.json", [] { GameModes::GameModeAssets::LoadSettingsContainer("AlphaSettings"); }},
        {"meta/slotmachine/machines/SlotMachine.json", [] { SlotMachine::SlotMachineAssets::LoadConfig("SlotMachine"); }},
        {"meta/slotmachine/weights/SlotWeights.json", [] { SlotMachine::SlotMachineAssets::LoadWeights("SlotWeights"); }},
        {"meta/world/MetaWorldConfig.json", [] { MetaWorld::MetaWorldAssets::LoadConfig("MetaWorldConfig"); }},
        {"meta/world/buildings/Farm.json", [] { MetaWorld::MetaWorldAssets::LoadBuilding("Farm"); }},
        {"meta/backgrounds/Backgrounds.json", [] { BackgroundAssets::LoadList("Backgrounds"); }},
    };
    return targets;
}

// The scratch copy of the content folder. Inputs overwrite files here, not in the folder the copy
// was made from.
fs::path contentCopy;
// The unmodified text of each target's file, in the order of Targets().
std::vector<std::string> originals;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// loader opens the file. Truncating leaves no tail of a longer earlier text, and binary mode keeps
// the input's bytes as they are.
void WriteWhole(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// libFuzzer calls this once, before the first input. The folder is copied while Path() still gives
// the source, and only then does the override point the loaders at the copy.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // Static, so the runtime outlives this function and is there for every input.
    static engine::Runtime runtime;
    contentCopy = fuzz::ScratchFolder("content") / "content";
    fs::copy(engine::ContentFolder::Path(), contentCopy, fs::copy_options::recursive);
    engine::ContentFolder::SetOverride(contentCopy.string());
    RegisterScenes();
    // Every shipped file must load as it is, or the corpus tests nothing.
    for (const Target& t : Targets()) {
        // Saved before the load, so each original sits at its target's index. An exception from
        // the load is not caught here and stops the run at startup.
        originals.push_back(ReadWhole(contentCopy / t.file));
        engine::Assets::Clear();
        t.load();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to pick a file with. A single byte is enough and tests an empty
    // file.
    if (size == 0) return 0;
    // The remainder maps every byte to an entry. With 23 entries, byte 2 and byte 25 both pick
    // index 2. Adding an entry at the end keeps the small bytes in place, but the ones that wrap
    // around pick other files.
    const std::size_t index = data[0] % Targets().size();
    const Target& target = Targets()[index];
    WriteWhole(contentCopy / target.file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    // Loaded assets are dropped, so that the loader meets the new bytes and not a result kept from
    // an earlier input.
    engine::Assets::Clear();
    try {
        // Returning normally and throwing ContentError are both accepted. Any other exception
        // leaves the function, and libFuzzer reports it as a crash.
        target.load();
    } catch (const engine::ContentError& e) {
        fuzz::Require(!e.file().empty(), "a content error that names no file");
    }
    // Puts the shipped text back after a load or a content error, so the next input changes one
    // file only and a loader that reads several files finds the others intact.
    WriteWhole(contentCopy / target.file, originals[index]);
    return 0;
}
