#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentFolder.h"
#include "engine/testing/World.h"
#include "src/playfield/LanesSpawner.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content with one file spoiled, for one test.
class SpoiltContent {
public:
    explicit SpoiltContent(const std::string& name) : root(fs::temp_directory_path() / ("frog-content-" + name)) {
        fs::remove_all(root);
        fs::copy(engine::ContentFolder::Path(), root, fs::copy_options::recursive);
        engine::ContentFolder::SetOverride(root.string());
    }
    ~SpoiltContent() {
        engine::ContentFolder::Reset();
        fs::remove_all(root);
    }
    fs::path File(const std::string& relative) const { return root / relative; }

private:
    fs::path root;
};

bool Shows(const frontend::DrawList& list, const std::string& part) {
    for (const auto& item : list.items)
        if (const auto* l = std::get_if<frontend::DrawList::Label>(&item); l && l->text.find(part) != std::string::npos)
            return true;
    return false;
}

// In a child process (the content cache is the process's): boots the program on the spoilt content
// and exits 0 when the player is shown the error and nothing of the level stands.
[[noreturn]] void BootAndCheck(const char* shown) {
    engine::Assets::Clear();
    engine::testing::World world;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    const frontend::DrawList list = frontend::DrawListBuilder::Build();
    bool ok = true;
    auto check = [&](bool c, const char* what) {
        if (!c) std::fprintf(stderr, "not so: %s (error '%s')\n", what, GameSceneError().c_str());
        ok = ok && c;
    };
    check(engine::SceneManager::GetActiveScene().name() == SceneNames::Game, "the game scene is the active one");
    check(GameSceneError().find(shown) != std::string::npos, "the error names the file and field");
    check(!LanesSpawner::Instance, "no half-built level");
    check(engine::GameObject::Find("StartButton") == nullptr, "no start button");
    check(Shows(list, "The level cannot be loaded") && Shows(list, shown), "the error is drawn");
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

}  // namespace

// A missing content file, or a level whose goal its lanes can never feed, stops the game scene:
// the player sees the error (file and field) instead of a dead start button, and the program
// learns it (it exits non-zero).
TEST(ContentErrorTest, AGameSceneThatCannotBeBuiltShowsItsErrorToThePlayer) {
    struct Case {
        const char* name;
        const char* file;
        const char* spoilt;  // nullptr: the file is removed
        const char* shown;
    };
    const Case cases[] = {
        {"missing", "playfield/AllLevelsConfig.json", nullptr, "playfield/AllLevelsConfig.json"},
        {"unreachable", "rack/objectives/Objectives_2.json",
         R"({ "totalMatchesNeeded": 0, "logSpawnRate": 50, "stoneSpawnRate": 50, "turtleSpawnRate": 50 })",
         "rack/objectives/Objectives_2.json: field \"totalMatchesNeeded\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpoiltContent content(c.name);
        if (c.spoilt)
            std::ofstream(content.File(c.file)) << c.spoilt;
        else
            fs::remove(content.File(c.file));
        EXPECT_EXIT(BootAndCheck(c.shown), ::testing::ExitedWithCode(0), "");
    }
    engine::testing::World world;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    EXPECT_EQ(GameSceneError(), "") << "the shipped content builds";
}
