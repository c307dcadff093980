/*
 * Loads game modes, level lists and settings containers from JSON content and checks both the
 * resulting objects and the errors for bad files. The fixture registers the templates and settings
 * types that the content refers to by name, and UseContent can point the loader to files written
 * by the test. Assets, templates and the content folder are global state, so they are set up and
 * reset around each test. Errors must name the file and the field at fault, which one table-driven
 * test checks case by case.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Template.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"
#include "app/templates/CheatTemplates.h"
#include "src/economy/EconomyAssets.h"
#include "src/foundation/SceneData.h"
#include "src/gameflow/GameModeAssets.h"
#include "src/ui/Window.h"
#include "src/ui/WindowSettings.h"

using namespace Brio::GameModes;

namespace {

struct AssetsFixture : ::testing::Test {
    engine::testing::World world;
    AssetsFixture() {
        // Loaded assets are kept globally; clearing them first keeps objects loaded earlier from
        // being handed out here.
        engine::Assets::Clear();
        engine::Templates::Register("AlphaLevelManager", [] { return engine::GameObject::Create("LevelManager"); });
        // The mode's settings list the cheat window and the currencies: whoever loads it registers both.
        RegisterCheatTemplates();
        Brio::Economy::EconomyAssets::RegisterSettingsTypes();
    }
    // This body runs before the world member is destroyed, so the override into the world's data
    // folder is dropped while that folder's owner still exists.
    ~AssetsFixture() override {
        engine::Assets::Clear();
        engine::Templates::Clear();
        engine::ContentFolder::Reset();
    }
    // A content folder of the test's own, with the given files.
    void UseContent(std::initializer_list<std::pair<const char*, const char*>> files) {
        const auto root = world.DataPath() / "content";
        // Files are written in list order, so a later entry with the same path replaces an earlier
        // one. ASSERT_TRUE returns from the enclosing function, which is why this helper is void;
        // a failed write leaves the override unset.
        for (auto& [path, text] : files) ASSERT_TRUE(engine::Files::WriteAllText(root / path, text));
        engine::ContentFolder::SetOverride(root.string());
    }
};

}  // namespace

TEST_F(AssetsFixture, TheGamesModeLoadsWithItsLevelsSceneAndSettings) {
    // UseContent is not called here, so the mode is read from the default content folder.
    GameMode& mode = GameModeAssets::LoadGameMode("Alpha");
    EXPECT_EQ(mode.name, "Alpha");
    ASSERT_NE(mode.sceneToLoad, nullptr);
    EXPECT_EQ(mode.sceneToLoad->Name, "Game");
    ASSERT_NE(mode.levelsContainer, nullptr);
    EXPECT_EQ(mode.levelsContainer->name, "AlphaLevels");
    EXPECT_EQ(mode.levelsContainer->gameLevels.size(), 5u);
    // The JSON names the level manager as a template, and the loader has to resolve it to the very
    // object that a lookup by name returns.
    EXPECT_EQ(mode.levelManager, engine::Templates::Find("AlphaLevelManager"));
    ASSERT_NE(mode.globalSettings, nullptr);
    EXPECT_NE(mode.globalSettings->GetSettings<Brio::UI::Windows::WindowSettings>(), nullptr);
    EXPECT_EQ(&GameModeAssets::LoadGameMode("Alpha"), &mode) << "one object per asset";
}

TEST_F(AssetsFixture, SettingsTypesOfOtherModulesJoinTheContainer) {
    // A settings type the loader does not know by itself. Its value starts at 0, so the 7 checked
    // below can only come from the file.
    struct Extra : Brio::Settings::SettingsSO {
        int value = 0;
    };
    // The loader function receives the parsed document and passes ownership of the new object to
    // its caller. It has to be registered before the container that lists the type is loaded.
    GameModeAssets::RegisterSettingsType("Extra", [](const engine::Json& doc, const std::string&) {
        auto e = std::make_unique<Extra>();
        e->value = doc.value("value", 0);
        return e;
    });
    // In the container entry, "type" selects the registered loader function and "name" leads to
    // settings/ExtraOne.json.
    UseContent({{"settings/Box.json", R"({"AllSettings":[{"type":"Extra","name":"ExtraOne"}]})"},
                {"settings/ExtraOne.json", R"({"value":7})"}});
    auto& box = GameModeAssets::LoadSettingsContainer("Box");
    ASSERT_NE(box.GetSettings<Extra>(), nullptr);
    EXPECT_EQ(box.GetSettings<Extra>()->value, 7);
}

TEST_F(AssetsFixture, MalformedContentNamesTheFileAndTheField) {
    // "Panel" is the one window template that resolves in the cases below; "Gone" and "Missing"
    // stand for names that do not.
    engine::Templates::Register("Panel", [] {
        auto* go = engine::GameObject::Create("Panel");
        go->AddComponent<Brio::UI::Windows::Window>();
        return go;
    });
    struct Case {
        const char* file;
        const char* text;
        const char* load;  // what to load: mode "M", container "L", settings container "S"
        const char* field;
        const char* inFile;  // the file the error names
    };
    // Indexes in field names start at 0: in ["Panel","Gone"] the first name resolves, so the error
    // is at additionalElements[1]. A restartOnLevel of 3 is just past the end of three levels,
    // whose indexes are 0 to 2. An unknown settings type is reported against the entry's own file,
    // X.json, but a missing name against the container, as there is no other file to point to. A
    // window listed twice is reported for the list as a whole, without an index.
    const Case cases[] = {
        {"gamemodes/M.json", R"({"levelsContainer":"L","globalSettings":"S"})", "M", "sceneToLoad", "M.json"},
        {"gamemodes/M.json", R"({"sceneToLoad":"Game","levelsContainer":"L","globalSettings":"S","levelManager":"Nope"})", "M", "levelManager", "M.json"},
        {"gamemodes/M.json", R"({"sceneToLoad":"Game","levelsContainer":"L","globalSettings":"S","additionalElements":["Panel","Gone"]})", "M", "additionalElements[1]", "M.json"},
        {"gamemodes/levels/L.json", R"({"restartOnLevel":3,"gameLevels":["a","b","c"]})", "L", "restartOnLevel", "L.json"},
        {"gamemodes/levels/L.json", R"({"gameLevels":"a"})", "L", "gameLevels", "L.json"},
        {"settings/S.json", R"({"AllSettings":[{"type":"Nope","name":"X"}]})", "S", "type", "X.json"},
        {"settings/S.json", R"({"AllSettings":[{"type":"WindowSettings"}]})", "S", "AllSettings[0].name", "S.json"},
        {"settings/S.json", R"({"AllSettings":[{"type":"WindowSettings","name":"W"}]})", "S", "windows[1]", "W.json"},
        {"settings/S.json", R"({"AllSettings":[{"type":"WindowSettings","name":"W2"}]})", "S", "windows", "W2.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases reuse the names M, L and S, so without this a later case could get an object
        // that an earlier one had loaded.
        engine::Assets::Clear();
        // Writes valid defaults first and the case's own file last, so that it replaces a default
        // of the same path. Everything else a case needs is well formed, which leaves one possible
        // cause for the error. An M.json from an earlier case may remain, but only mode cases load
        // it, and they write their own.
        UseContent({{"gamemodes/levels/L.json", R"({"gameLevels":["a"]})"},
                    {"settings/S.json", R"({"AllSettings":[]})"},
                    {"settings/W.json", R"({"windows":["Panel","Missing"]})"},
                    {"settings/W2.json", R"({"windows":["Panel","Panel"]})"},
                    {c.file, c.text}});
        try {
            if (std::string(c.load) == "M") GameModeAssets::LoadGameMode("M");
            if (std::string(c.load) == "L") GameModeAssets::LoadLevelsContainer("L");
            if (std::string(c.load) == "S") GameModeAssets::LoadSettingsContainer("S");
            // Reached only if the load did not throw. The failure is recorded and the loop goes on
            // with the next case.
            ADD_FAILURE() << "expected a content error";
        } catch (const engine::ContentError& e) {
            // The file is matched by its ending name within the text, since the error may carry a
            // longer path; the field has to match exactly.
            EXPECT_NE(e.file().find(c.inFile), std::string::npos) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

TEST_F(AssetsFixture, AMissingModeFileIsAContentError) {
    EXPECT_THROW(GameModeAssets::LoadGameMode("NoSuchMode"), engine::ContentError);
}
