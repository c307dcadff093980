/*
 * Checks the components that wrap strings in rich text codes, first singly and then as a chain run
 * by RichTextUpdater. A component returns new strings, pairing string i with its own parameter i.
 * The updater gathers the components on its object in OnValidate, applies them to its strings at
 * start, and puts the results into the numbered placeholders of the label. OnValidate must
 * therefore follow the adding of the components and come before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "src/ui/BoldText.h"
#include "src/ui/ColoredText.h"
#include "src/ui/HorizontalSpaceText.h"
#include "src/ui/RichTextUpdater.h"
#include "src/ui/SizeText.h"
#include "src/ui/UnderlineText.h"
#include "src/ui/VerticalOffsetText.h"

using namespace engine;
using namespace Brio::UI::RichText;

TEST(RichTextComponents, EachWrapsStringIByItsOwnParameterAndLeavesTheInputAlone) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Rich");
    auto* bold = go->AddComponent<BoldText>();
    auto* under = go->AddComponent<UnderlineText>();
    auto* color = go->AddComponent<ColoredText>();
    // Channels from 0 to 1 become two hex digits each, alpha last, so (1, 0, 0, 1) turns into
    // FF0000FF.
    color->wantedColors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    auto* size = go->AddComponent<SizeText>();
    size->sizes = {50, 80};
    auto* space = go->AddComponent<HorizontalSpaceText>();
    // Spacing is the one code here without a closing part: it is put in front of the string and
    // nothing follows it.
    space->spacings = {1, 2};
    auto* offset = go->AddComponent<VerticalOffsetText>();
    offset->verticalOffsets = {3, -4};

    const std::vector<std::string> in = {"a", "b"};
    struct Case {
        const RichText* component;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {bold, {"<b>a</b>", "<b>b</b>"}},
        {under, {"<u>a</u>", "<u>b</u>"}},
        {color, {"<color=#FF0000FF>a</color>", "<color=#00FF00FF>b</color>"}},
        {size, {"<size=#50%>a</size>", "<size=#80%>b</size>"}},
        {space, {"<space=#1em>a", "<space=#2em>b"}},
        {offset, {"<voffset=#3em>a</voffset>", "<voffset=#-4em>b</voffset>"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->GetCodedStrings(in), c.out) << c.component->TypeName();
        EXPECT_EQ(in, (std::vector<std::string>{"a", "b"}));
    }
    // No strings means no output, even for a component that needs no parameters.
    EXPECT_TRUE(bold->GetCodedStrings({}).empty());
}

TEST(RichTextComponents, AShortParameterArrayLeavesTheExtraStringUnwrappedAndSaysSo) {
    engine::testing::World world;
    auto* size = GameObject::Create("Rich")->AddComponent<SizeText>();
    // One size for two strings: "a" is wrapped, "b" comes back bare, and the logged error names
    // the array that ran out.
    size->sizes = {50};
    LogCapture log;
    EXPECT_EQ(size->GetCodedStrings({"a", "b"}), (std::vector<std::string>{"<size=#50%>a</size>", "b"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "SizeText.sizes"));
}

namespace {

struct UpdaterFixture {
    GameObject* go;
    Text* text;
    RichTextUpdater* updater;
};

// Builds a label whose text is the format and whose updater holds the strings. OnValidate is left
// to the caller, who may first add wrapping components to the object.
UpdaterFixture MakeUpdater(const std::string& format, std::vector<std::string> strings) {
    UpdaterFixture f;
    f.go = GameObject::Create("Label");
    f.text = f.go->AddComponent<Text>();
    f.text->text = format;
    f.updater = f.go->AddComponent<RichTextUpdater>();
    f.updater->stringsToBeEdited = std::move(strings);
    return f;
}

}  // namespace

TEST(RichTextUpdaterTest, BoldThenColouredWrapsEachStringOnceAtStartAndFormatsTheText) {
    engine::testing::World world;
    UpdaterFixture f = MakeUpdater("{0} and {1}", {"Frog", "Fly"});
    // The order of adding sets the nesting: bold is applied first and ends up inside, and colour
    // wraps the result.
    f.go->AddComponent<BoldText>();
    f.go->AddComponent<ColoredText>()->wantedColors = {Color(0, 0, 1, 1), Color(0, 0, 1, 1)};
    f.updater->OnValidate();
    ASSERT_EQ(f.updater->richTexts.size(), 2u);
    EXPECT_EQ(f.updater->text.Get(), f.text);

    world.Frames(1);
    EXPECT_EQ(f.text->text, "<color=#0000FFFF><b>Frog</b></color> and <color=#0000FFFF><b>Fly</b></color>");
    EXPECT_EQ(f.updater->stringsToBeEdited[0], "<color=#0000FFFF><b>Frog</b></color>");
    // Start overwrote the updater's own strings with the wrapped ones. Wrapping again in a later
    // frame would nest the codes twice, so the strings must stay as they were after the first
    // frame.
    world.Frames(3);
    EXPECT_EQ(f.updater->stringsToBeEdited[1], "<color=#0000FFFF><b>Fly</b></color>");
}

TEST(RichTextUpdaterTest, NoRichTextsFormatsWithTheBareStringsAndAMissingPlaceholderKeepsTheText) {
    engine::testing::World world;
    UpdaterFixture plain = MakeUpdater("{0} and {1}", {"Frog", "Fly"});
    plain.updater->OnValidate();
    // Two strings fill indices 0 and 1, so placeholder 2 has no value. Formatting then fails as a
    // whole and the label keeps its text, with not even {0} replaced.
    UpdaterFixture past = MakeUpdater("{0} and {2}", {"Frog", "Fly"});
    past.updater->OnValidate();
    // Created after both OnValidate calls, so the single error counted below comes from the frame
    // itself.
    LogCapture log;
    world.Frames(1);
    EXPECT_EQ(plain.text->text, "Frog and Fly");
    EXPECT_EQ(past.text->text, "{0} and {2}");
    EXPECT_EQ(log.CountType(LogType::Error), 1);
}
