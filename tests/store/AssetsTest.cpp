/*
 * Checks the registry of assets by name, the reading of JSON content and the lookup of resources,
 * with files each test writes for itself. ContentWorld points the content folder into the test
 * world's data path, then resets it and clears the registry, because both are shared by the whole
 * process. Sharing and caching are proved by comparing addresses, and failures by the text of the
 * error or of the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"
#include "engine/store/Resources.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Look {
    std::string colour;
};
struct Item {
    const Look* look = nullptr;
};

// A world with its own content folder.
struct ContentWorld : ::testing::Test {
    engine::testing::World world;
    // Built from world, so it must be declared after it: members are initialised in the order they
    // are declared.
    fs::path content = world.DataPath() / "content";
    ContentWorld() { ContentFolder::SetOverride(content.string()); }
    ~ContentWorld() override {
        ContentFolder::Reset();
        Assets::Clear();
    }
    void Write(const std::string& relative, const std::string& text) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Files::WriteAllText(content / relative, text));
    }
};

// Turns a thrown error into its text. When nothing is thrown, the text is "no error", so a search
// for the expected words fails.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

using AssetsTest = ContentWorld;

TEST_F(AssetsTest, SharedAssetIsOneObject) {
    // Red is handed over to the registry, while Blue is only lent: the registry points at a local
    // variable.
    Look& red = Assets::Register("Red", std::make_unique<Look>(Look{"red"}));
    Look blue{"blue"};
    Assets::Register("Blue", &blue);
    // Get and Find reach the same object but differ on an unknown name: Get throws, Find gives
    // null.
    Item a{&Assets::Get<Look>("Red")}, b{Assets::Find<Look>("Red")};
    EXPECT_EQ(a.look, &red);
    EXPECT_EQ(a.look, b.look);
    EXPECT_EQ(Assets::Find<Look>("Blue"), &blue);
    EXPECT_EQ(Assets::Find<Look>("Green"), nullptr);
    EXPECT_EQ(Assets::Find<Item>("Red"), nullptr);  // registries are per type
    // Red comes before Blue, as they were registered and not by name.
    EXPECT_EQ(Assets::All<Look>(), (std::vector<Look*>{&red, &blue}));

    EXPECT_NE(ErrorOf([] { Assets::Get<Look>("Green"); }).find("Look asset named \"Green\""), std::string::npos);
    // A second asset under a taken name would leave holders of the first dangling.
    EXPECT_NE(ErrorOf([] { Assets::Register("Red", std::make_unique<Look>()); }).find("already taken"),
              std::string::npos);
    // The refused registration left the first asset in place.
    EXPECT_EQ(&Assets::Get<Look>("Red"), &red);

    Assets::Clear();
    EXPECT_EQ(Assets::Find<Look>("Red"), nullptr);
    EXPECT_TRUE(Assets::All<Look>().empty());
}

TEST_F(AssetsTest, ContentFileErrorsNameTheFile) {
    Write("Items.json", R"({"items": [1, 2]})");
    Write("Broken.json", R"({"items": [1, )");
    EXPECT_EQ(Assets::LoadJson("Items.json")["items"].size(), 2u);

    const std::string missing = Files::Combine(content.string(), "Lanes.json");
    try {
        Assets::LoadJson("Lanes.json");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), missing);
        EXPECT_EQ(e.what(), missing + ": file not found");
    }
    EXPECT_NE(ErrorOf([] { Assets::LoadJson("Broken.json"); }).find("Broken.json: not valid JSON"), std::string::npos);
    EXPECT_NE(ErrorOf([] { Assets::LoadJson("../outside.json"); }).find("refused"), std::string::npos);
}

using ResourcesTest = ContentWorld;

// Each file shows one step of the search: NamesList exists with both endings and the JSON one
// wins, Readme is found only as .txt, and Exact has no ending at all.
TEST_F(ResourcesTest, TextTriesThePathThenJsonThenTxtAndIsCached) {
    Write("resources/Names/NamesList.json", R"({"names": ["Ann"]})");
    Write("resources/Names/NamesList.txt", "not this one");
    Write("resources/Notes/Readme.txt", "plain");
    Write("resources/Exact", "as given");

    TextAsset* names = Resources::LoadText("Names/NamesList");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text, R"({"names": ["Ann"]})");
    EXPECT_EQ(names->file, (content / "resources/Names/NamesList.json").string());
    ASSERT_NE(Resources::LoadText("Notes/Readme"), nullptr);
    EXPECT_EQ(Resources::LoadText("Notes/Readme")->text, "plain");
    EXPECT_EQ(Resources::LoadText("Exact")->text, "as given");

    // Read once: a later change on disk is not seen until the cache is dropped.
    Write("resources/Names/NamesList.json", R"({"names": []})");
    // The same address, so the text was not read again. After the Clear below, this pointer must
    // not be used.
    EXPECT_EQ(Resources::LoadText("Names/NamesList"), names);
    Resources::Clear();
    EXPECT_EQ(Resources::LoadText("Names/NamesList")->text, R"({"names": []})");
}

TEST_F(ResourcesTest, MissingOrRefusedGivesNothingAndNeverThrows) {
    // This file really lies where "../secret" would lead with .txt added, so getting null is a
    // refusal and not just a missing file.
    Write("secret.txt", "outside the resources folder");
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Levels/Level_9"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Levels/Level_9"));
    for (const std::string path : {"../secret", "../secret.txt", "Levels/../../secret", "/etc/hostname", ""}) {
        // Emptied for each path, so that the error of an earlier one cannot satisfy the check.
        log.Clear();
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogType::Error, "refused")) << path;
    }

    struct Level {
        int lanes = 0;
    };
    // This null is not remembered: the same path loads below once a loader is set.
    EXPECT_EQ(Resources::Load<Level>("Levels/Level_1"), nullptr);  // no loader yet
    int calls = 0;
    // The loader counts its calls in a local variable held by reference, so it must be taken out
    // again before the test ends.
    Resources::SetLoader<Level>([&](const std::string& path) -> std::unique_ptr<Level> {
        ++calls;
        if (path == "Levels/Bad") throw std::runtime_error("bad level");
        if (path != "Levels/Level_1") return nullptr;
        return std::make_unique<Level>(Level{5});
    });
    Level* level = Resources::Load<Level>("Levels/Level_1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->lanes, 5);
    EXPECT_EQ(Resources::Load<Level>("Levels/Level_1"), level);
    // Two loads, one call: the second came from the cache.
    EXPECT_EQ(calls, 1);
    log.Clear();
    // What a loader throws ends as a logged error and null, and does not reach the caller.
    EXPECT_EQ(Resources::Load<Level>("Levels/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "bad level"));
    Resources::SetLoader<Level>(nullptr);
}
