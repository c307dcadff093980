// The save loaders read files that a crash, a full disk or a curious player may have changed.
// The first byte of an input picks a save, the rest is its file. Loading must never crash, and
// what was loaded must survive a save and a load unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "fuzz/FuzzSetup.h"
#include "src/economy/CurrencyManager.h"
#include "src/gameflow/LevelsSystem.h"
#include "tests/SavedGameMode.h"

namespace {

namespace fs = std::filesystem;
using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;

// The game's save setup: the save folders, a game mode with one currency and a level list.
struct Saves : test_support::SavedGameMode {
    engine::testing::World world;

    Saves() {
        ConfigureMode({{Currency::Coins, 10, false, 0}}, "AlphaLevels", 3);
        engine::WakeScope scope;
        CreateSavesAndMode();
    }
    fs::path Root() const { return world.DataPath(); }
};

std::unique_ptr<Saves> saves;

void WriteWhole(const fs::path& path, const char* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

// Damaged files are kept aside; clear them so the folder does not fill up.
void ClearFolder() {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(saves->Root(), ec))
        if (e.is_regular_file(ec)) fs::remove(e.path(), ec);
}

void StoredSettingsRoundTrip() {
    engine::StoredSettings::Reload();
    const int haptic = engine::StoredSettings::GetInt("haptic", -7);
    const float music = engine::StoredSettings::GetFloat("MusicVol", -7.5f);
    const std::string id = engine::StoredSettings::GetString("PLAYER_ID", "NONE");
    const bool has = engine::StoredSettings::HasKey("LossesInLevel");
    engine::StoredSettings::Save();
    engine::StoredSettings::Reload();
    fuzz::Require(engine::StoredSettings::GetInt("haptic", -7) == haptic, "haptic changed in a round trip");
    fuzz::Require(engine::StoredSettings::GetFloat("MusicVol", -7.5f) == music, "MusicVol changed in a round trip");
    fuzz::Require(engine::StoredSettings::GetString("PLAYER_ID", "NONE") == id, "PLAYER_ID changed in a round trip");
    fuzz::Require(engine::StoredSettings::HasKey("LossesInLevel") == has, "a key came or went in a round trip");
}

void LevelsRoundTrip() {
    Brio::GameModes::LevelsSystem first;
    first.Init(&saves->levels);
    first.SaveCurrentLevelData();
    Brio::GameModes::LevelsSystem second;
    second.Init(&saves->levels);
    fuzz::Require(first.LevelIndex() == second.LevelIndex() && first.HighestLevelIndex() == second.HighestLevelIndex() &&
                      first.ShownLevelIndex() == second.ShownLevelIndex(),
                  "level progress changed in a round trip");
}

void CurrencyRoundTrip() {
    auto* first = engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
    const int amount = first->GetAmountOf(Currency::Coins);
    first->SaveData();
    engine::DestroyImmediate(&first->gameObject());
    auto* second = engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
    fuzz::Require(second->GetAmountOf(Currency::Coins) == amount, "a balance changed in a round trip");
    engine::DestroyImmediate(&second->gameObject());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    saves = std::make_unique<Saves>();
    std::atexit([] { saves.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data) + 1;
    switch (data[0] % 3) {
        case 0:
            WriteWhole(engine::StoredSettings::FilePath(), text, size - 1);
            StoredSettingsRoundTrip();
            break;
        case 1:
            WriteWhole(saves->Root() / "Levels" / "AlphaLevels.json", text, size - 1);
            LevelsRoundTrip();
            break;
        default:
            WriteWhole(saves->Root() / "Economy" / "Coins.json", text, size - 1);
            CurrencyRoundTrip();
            break;
    }
    ClearFolder();
    engine::Runtime::Current().RunEndOfFrame();  // frees what was destroyed
    return 0;
}
