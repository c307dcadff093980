/*
 * Runs UI tweens on engine components and compares the fields they write after a given number of
 * steps. A test creates a component through Make, starts a tween with AnimateUI, moves time on
 * with Step, then reads the component or the fixture's events list. The first Step after a call
 * still shows the start value, so a tween needs one step more than its duration alone suggests.
 * Calls with bad arguments are expected to throw at once, before any step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "src/tween/AnimateUI.h"
#include "tests/tween/TweenFixture.h"

using namespace Brio::Tween;
using namespace Brio::Tween::UI;
using engine::Color;

namespace {
// Counts living objects named TaskManager, which lets a test show that a rejected call did not
// create one.
int Hosts() {
    int n = 0;
    for (auto& o : engine::Runtime::Current().Objects())
        if (o->IsAlive() && o->name() == "TaskManager") ++n;
    return n;
}
}  // namespace

class UiTweens : public TweenTest {
protected:
    template <class T>
    T& Make() {
        return *engine::GameObject::Create("ui")->AddComponent<T>();
    }
};

TEST_F(UiTweens, FillToOnlyStartsFromTheCurrentAmountAndEndsExactlyThenCompletes) {
    auto& image = Make<engine::Image>();
    image.SetFillAmount(0.4f);
    Task task = AnimateUI::Fill(image, 0.6f, 1.0f, Easing::Type::QuadraticOut);
    // The handler reads the amount at the moment of completion, so the event text proves that the
    // exact end value is written before completion is announced.
    task.OnComplete().Subscribe([&] { events.push_back("complete at " + std::to_string(image.fillAmount())); });
    Step();
    EXPECT_EQ(image.fillAmount(), 0.4f);
    Step(10);
    // After 10 of about 50 steps a linear tween would stand at 0.4 + 0.2 * 0.2 = 0.44. Quadratic
    // out at 0.2 gives 1 - 0.8 * 0.8 = 0.36, so about 0.472.
    EXPECT_GT(image.fillAmount(), 0.4f + 0.2f * 0.2f) << "quadratic out runs ahead of linear";
    Step(41);
    EXPECT_EQ(image.fillAmount(), 0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete at " + std::to_string(0.6f)}));
}

TEST_F(UiTweens, FillPercentageWritesNumbersItCanReadBack) {
    auto& text = Make<engine::Text>();
    AnimateUI::FillPercentage(text, 0, 37.5f, 0.5f, Easing::Type::CubicIn);
    Step(10);
    const float mid = AnimateUI::ParseNumber(text.text);
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 37.5f);
    Step(20);
    EXPECT_EQ(text.text, "37.5");
    // With no start argument the call parses the label for it, which is why the text a tween
    // writes must stay a plain number.
    AnimateUI::FillPercentage(text, 12, 0.1f);
    Step();
    EXPECT_EQ(text.text, "37.5") << "the to-only form starts from the number shown";
    Step(10);
    EXPECT_EQ(text.text, "12");

    for (const char* bad : {"", "50%", "abc", "  "}) {
        auto& other = Make<engine::Text>();
        other.text = bad;
        EXPECT_THROW(AnimateUI::FillPercentage(other, 1, 1), std::invalid_argument) << '"' << bad << '"';
    }
}

TEST_F(UiTweens, ImageByKindWithAndWithoutFrom) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    struct Case {
        const char* name;
        std::function<std::optional<Task>(engine::Image&)> start;
        Color expected;
    };
    std::vector<Case> cases = {
        {"colour", [&](engine::Image& i) { return AnimateUI::Image(i, AnimationUIType::Image::Color, red, blue, 0.1f); }, blue},
        {"colour to-only", [&](engine::Image& i) { return AnimateUI::Image(i, AnimationUIType::Image::Color, blue, 0.1f); }, blue},
        {"opacity", [&](engine::Image& i) { return AnimateUI::Image(i, AnimationUIType::Image::Opacity, 1.0f, 0.25f, 0.1f); },
         Color{0.2f, 0.4f, 0.6f, 0.25f}},
        {"opacity to-only", [&](engine::Image& i) { return AnimateUI::Image(i, AnimationUIType::Image::Opacity, 0.0f, 0.1f); },
         Color{0.2f, 0.4f, 0.6f, 0.0f}},
    };
    for (auto& c : cases) {
        auto& image = Make<engine::Image>();
        image.color = {0.2f, 0.4f, 0.6f, 1};
        auto task = c.start(image);
        ASSERT_TRUE(task.has_value()) << c.name;
        Step(8);
        EXPECT_EQ(image.color, c.expected) << c.name;
    }
    auto& image = Make<engine::Image>();
    EXPECT_THROW(AnimateUI::Image(image, AnimationUIType::Image::Color, 1.0f, 0.1f), InvalidCastException);
    EXPECT_THROW(AnimateUI::Image(image, AnimationUIType::Image::Opacity, red, 0.1f), InvalidCastException);
    EXPECT_THROW(AnimateUI::Image(image, AnimationUIType::Image::Opacity, 1, 0.1f), InvalidCastException)
        << "an int is not a float";
    // A kind outside the handled ones gives an empty optional instead of an exception, so callers
    // must check before using the task.
    EXPECT_FALSE(AnimateUI::Image(image, static_cast<AnimationUIType::Image>(7), red, 0.1f).has_value());
}

TEST_F(UiTweens, SpeedModeFadesInAsLongAsOut) {
    auto& image = Make<engine::Image>();
    auto& text = Make<engine::Text>();
    auto& group = Make<engine::CanvasGroup>();
    image.color.a = 0;
    text.color.a = 1;
    group.alpha = 0.25f;
    int done = 0;
    // 0.5 of alpha at 2 per second: 0.25 s, 13 steps after the start.
    AnimateUI::Opacity(image, 0.5f, 2.0f, Easing::Type::Linear, Mode::Speed).OnComplete().Subscribe([&] { ++done; });
    // Duration is distance over speed, with the sign of the distance dropped: alpha falls from 1
    // to 0.5 here, and 0.5 / 2 is 0.25 s just as for the rising image.
    AnimateUI::Opacity(text, 0.5f, 2.0f, Easing::Type::Linear, Mode::Speed).OnComplete().Subscribe([&] { ++done; });
    AnimateUI::Opacity(group, 0.75f, 2.0f, Easing::Type::Linear, Mode::Speed).OnComplete().Subscribe([&] { ++done; });
    Step(13);
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 3);
    EXPECT_EQ(image.color.a, 0.5f);
    EXPECT_EQ(text.color.a, 0.5f);
    EXPECT_EQ(group.alpha, 0.75f);
}

TEST_F(UiTweens, OpacityKeepsTheColourOfTheCallOverOutsideChanges) {
    auto& image = Make<engine::Image>();
    image.color = {1, 0, 0, 1};
    AnimateUI::Opacity(image, 1.0f, 0.0f, 0.2f);
    Step(3);
    // Alpha is kept while red is swapped for green. The next step writes the whole colour using
    // the red, green and blue held since the call, so red returns.
    image.color = {0, 1, 0, image.color.a};
    Step();
    EXPECT_EQ(image.color.r, 1.0f);
    EXPECT_EQ(image.color.g, 0.0f);
}

TEST_F(UiTweens, BadInputFailsAtTheCallWithoutATask) {
    auto& text = Make<engine::Text>();
    text.text = "12%";
    EXPECT_THROW(AnimateUI::FillPercentage(text, 50, 1), std::invalid_argument);
    auto& image = Make<engine::Image>();
    EXPECT_THROW(AnimateUI::Image(image, AnimationUIType::Image::Color, 0.5f, 1.0f, 1.0f), InvalidCastException);
    EXPECT_EQ(Hosts(), 0);
}

TEST_F(UiTweens, DestroyedImageEndsItsTweenSilently) {
    auto& image = Make<engine::Image>();
    Task task = AnimateUI::Fill(image, 0, 1, 1);
    Record(task);
    Step(5);
    // The object goes after 5 steps of a one-second tween. The 60 steps that follow pass its
    // planned end, so a late completion would show up in events.
    engine::Destroy(&image.gameObject());
    Step(60);
    EXPECT_TRUE(events.empty());
}
