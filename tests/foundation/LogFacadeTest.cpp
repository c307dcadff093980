/*
 * Covers the log helpers in DebugsController, the lookup of settings by type, the difficulty event
 * and the rich text tags. Log output is read through a LogCapture opened shortly before the call
 * under test, so that counts start from nothing. The fixture's world carries the debug build flag,
 * which decides whether DebugsController writes at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/DifficultyProvider.h"
#include "src/foundation/SettingsContainer.h"
#include "src/ui/RichTextExtensions.h"

using namespace engine;
using Brio::DebugsController::DebugType;

namespace Brio::Test {
// The namespace is part of the test: the message for a failed lookup prints the type as
// Brio.Test.AudioSettings, so moving or renaming this struct changes the expected text.
struct AudioSettings : Brio::Settings::SettingsSO {
    int id = 0;
};
// Adds nothing to its base; it is there to show that a lookup of the base type accepts a derived
// asset.
struct LoudAudioSettings : AudioSettings {};
struct WindowLook : Brio::Settings::SettingsSO {};
}  // namespace Brio::Test

namespace {

using Brio::Test::AudioSettings;
using Brio::Test::LoudAudioSettings;
using Brio::Test::WindowLook;

class LogFacade : public ::testing::Test {
protected:
    engine::testing::World world;
};

}  // namespace

TEST_F(LogFacade, SendReachesItsChannelOnlyInDebugBuilds) {
    struct Case {
        bool debug;
        int type;
        int infos, warnings, errors;
    };
    // In a debug build types 0, 1 and 2 go to info, warning and error. The values 3 and -1 reach
    // none of them, and with the flag off nothing is logged whatever the type.
    const Case cases[] = {
        {true, 0, 1, 0, 0}, {true, 1, 0, 1, 0},  {true, 2, 0, 0, 1},  {true, 3, 0, 0, 0},
        {true, -1, 0, 0, 0}, {false, 0, 0, 0, 0}, {false, 1, 0, 0, 0}, {false, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        world.runtime().app.isDebugBuild = c.debug;
        // Opened anew for each case, so that counts from earlier cases do not add up.
        LogCapture log;
        Brio::DebugsController::Send("hello", static_cast<DebugType>(c.type));
        SCOPED_TRACE("debug " + std::to_string(c.debug) + " type " + std::to_string(c.type));
        EXPECT_EQ(log.CountType(LogType::Info), c.infos);
        EXPECT_EQ(log.CountType(LogType::Warning), c.warnings);
        EXPECT_EQ(log.CountType(LogType::Error), c.errors);
    }
}

TEST_F(LogFacade, MissingReferenceIsADebugBuildError) {
    {
        // The flag is left alone here, so this part relies on the world starting as a debug build.
        // The block closes this capture before the second one opens.
        LogCapture log;
        Brio::DebugsController::MissingReference("button");
        EXPECT_TRUE(log.Contains(LogType::Error, "Missing reference of: button."));
    }
    world.runtime().app.isDebugBuild = false;
    LogCapture log;
    Brio::DebugsController::MissingReference("button");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LogFacade, GetSettingsFindsTheFirstAssetOfTheType) {
    AudioSettings a1, a2;
    LoudAudioSettings loud;
    WindowLook look;
    Brio::Settings::SettingsContainer container;

    // The unrelated asset in front must be skipped, and of the two that match the earlier one
    // wins. The list holds pointers to locals, which have to outlive the lookups.
    container.AllSettings = {&look, &a1, &a2};
    EXPECT_EQ(container.GetSettings<AudioSettings>(), &a1);
    container.AllSettings = {&loud, &a1};
    EXPECT_EQ(container.GetSettings<AudioSettings>(), &loud);  // a subclass counts
    EXPECT_EQ(container.GetSettingsFromType<LoudAudioSettings>(), &loud);

    container.AllSettings = {&look};
    LogCapture log;
    // A failed lookup gives null and an info entry rather than an error, so callers have to check
    // the pointer.
    EXPECT_EQ(container.GetSettings<AudioSettings>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Info, "<color=#FF0000FF>Failed</color> to find SettingsSO with type "
                                            "Brio.Test.AudioSettings"));
}

TEST_F(LogFacade, ChangeDifficultyRaisesItsEvent) {
    auto* provider = GameObject::Create("Difficulty")->AddComponent<DifficultyProvider>();
    provider->ChangeDifficulty(Difficulty::Medium);  // no subscriber
    EXPECT_EQ(provider->CurrentDifficulty(), Difficulty::Medium);
    // Starts on a value other than the one set next, so the final comparison shows that the
    // handler ran and received the new difficulty.
    Difficulty seen = Difficulty::Easy;
    provider->OnDifficultyChange.Subscribe([&](Difficulty d) { seen = d; });
    provider->ChangeDifficulty(Difficulty::Hard);
    EXPECT_EQ(seen, Difficulty::Hard);
}

TEST(RichText, WrappersProduceTheRendererTags) {
    using Brio::UI::RichText::RichTextExtensions;
    // The bold call runs first and so ends up as the inner tag. Each colour channel becomes two
    // hex digits, with alpha last.
    EXPECT_EQ(RichTextExtensions::SetColor(RichTextExtensions::SetBold("Hi"), Color(1, 0, 0, 1)),
              "<color=#FF0000FF><b>Hi</b></color>");
    EXPECT_EQ(RichTextExtensions::SetColor("x", Color(0, 1, 0, 1)), "<color=#00FF00FF>x</color>");
    EXPECT_EQ(RichTextExtensions::SetColor("x", Color(1, 0, 1, 1)), "<color=#FF00FFFF>x</color>");
    // Channels scale by 255: 235 gives EB, and 4 gives 04 with its leading zero kept.
    EXPECT_EQ(RichTextExtensions::SetColor("x", Color(1, 235 / 255.0f, 4 / 255.0f, 1)), "<color=#FFEB04FF>x</color>");
    EXPECT_EQ(RichTextExtensions::SetSize("big", 50), "<size=#50%>big</size>");
    // Unlike the other wrappers this one has no closing tag; the gap just stands before the text.
    EXPECT_EQ(RichTextExtensions::SetHorizontalSpace("gap", 2), "<space=#2em>gap");
    EXPECT_EQ(RichTextExtensions::SetVerticalOffset("up", -1), "<voffset=#-1em>up</voffset>");
    EXPECT_EQ(RichTextExtensions::SetUnderline("u"), "<u>u</u>");
}
