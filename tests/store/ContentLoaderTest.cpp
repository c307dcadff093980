/*
 * Checks how content records become typed assets that are registered by name, using files written
 * into a content folder of the test's own. LoadSpeed gives ContentLoader::Load a callback that
 * builds a Speed from its record, and reads counts how often that callback runs. Read takes a
 * similar callback but hands its result straight back and registers nothing.
 */
#include <gtest/gtest.h>

#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/Files.h"
#include "engine/testing/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Speed {
    // Differs from the values in the test files, so a field that was not read would show.
    float value = 1;
};

struct ContentLoaderTest : ::testing::Test {
    engine::testing::World world;
    fs::path content = world.DataPath() / "content";
    int reads = 0;
    ContentLoaderTest() { ContentFolder::SetOverride(content.string()); }
    ~ContentLoaderTest() override {
        // The override and the registry outlive the fixture, so an asset left here would be found
        // by the next test under the same name.
        ContentFolder::Reset();
        Assets::Clear();
    }
    void Write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(content / relative, text));
    }
    // The name serves twice: "Fast" is the asset's name and also gives the file speeds/Fast.json.
    Speed& LoadSpeed(const std::string& name) {
        return ContentLoader::Load<Speed>(name, "speeds/" + name + ".json",
                                          [this](const Json& record, const auto& context) {
                                              ++reads;
                                              auto speed = std::make_unique<Speed>();
                                              JsonRead::Field(record, "value", speed->value, context);
                                              return speed;
                                          });
    }
};

}  // namespace

TEST_F(ContentLoaderTest, AnAssetIsReadOnceAndSharedByName) {
    Write("speeds/Fast.json", R"({"value": 3})");
    Speed& first = LoadSpeed("Fast");
    // With the file gone, the second load can succeed only from the registry.
    fs::remove(content / "speeds/Fast.json");
    EXPECT_EQ(&LoadSpeed("Fast"), &first);
    EXPECT_EQ(Assets::Find<Speed>("Fast"), &first);
    EXPECT_FLOAT_EQ(first.value, 3);
    EXPECT_EQ(reads, 1);
}

TEST_F(ContentLoaderTest, ErrorsNameTheFileAndFieldAndRegisterNothing) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* field;
    };
    // The three ways to fail, in turn: no file, text that is not JSON, and a field of the wrong
    // type. Only the last has a field to name. The missing file must come first, since the later
    // cases write Bad.json.
    for (const Case& c : {Case{nullptr, ""}, Case{"{\"value\": ", ""}, Case{R"({"value": "quick"})", "value"}}) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        if (c.text) Write("speeds/Bad.json", c.text);
        try {
            LoadSpeed("Bad");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // A file that cannot be read is named by its full path, a field by the content path.
            EXPECT_TRUE(e.file().ends_with("speeds/Bad.json")) << e.file();
            EXPECT_EQ(e.field(), c.field);
        }
        EXPECT_EQ(Assets::Find<Speed>("Bad"), nullptr);
    }
    // Mended, the same name loads: the failures left nothing behind under it.
    Write("speeds/Bad.json", R"({"value": 2})");
    EXPECT_FLOAT_EQ(LoadSpeed("Bad").value, 2);
}

TEST_F(ContentLoaderTest, ReadHandsOverTheRecordWithoutKeepingIt) {
    Write("speeds/Once.json", R"({"value": 5})");
    // The callback's own return type is what Read returns, here a plain float.
    const float value = ContentLoader::Read("speeds/Once.json", [](const Json& record, const auto& context) {
        float v = 0;
        JsonRead::Field(record, "value", v, context);
        return v;
    });
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(Assets::Find<Speed>("Once"), nullptr);
}
