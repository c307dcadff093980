/*
 * Builds small canvases inside a test world, drives them through UiInput's click, typing and
 * submit calls, and checks which control answered and where the layout put things. Shared helpers
 * make canvases, centre-anchored rectangles and image-backed buttons; a button passed to Count
 * appends its object's name to the fixture's click record when it fires. Most click points are
 * written as an offset from the screen centre, because rectangles on a canvas are placed relative
 * to that same centre. gtest constructs a new fixture for each test, so the world and the record
 * start fresh, but a test that loops over cases has to clean up between them itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

using namespace engine;

namespace {

class Ui : public ::testing::Test {
protected:
    engine::testing::World world;

    // Asks for the size on each call, so the point follows a change of screen size; at 800 x 600
    // it is {400, 300}.
    Vector2 Center() const { return Canvas::ScreenSize() * 0.5f; }

    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // A centre-anchored rectangle whose pivot sits `pos` pixels from its parent's centre.
    RectTransform* MakeRect(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // sizeDelta is the full size only while both anchors coincide, as they do by default here.
        // Once a test spreads the anchors, the same number becomes a difference from the anchored
        // part of the parent.
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // The Image gives the raycast something to hit; the click then resolves to the Button on the
    // same object. The default size reaches 100 px left and right of `pos` and 50 px above and
    // below it.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 pos = {}, Vector2 size = {200, 100}) {
        RectTransform* rt = MakeRect(parent, name, pos, size);
        rt->gameObject().AddComponent<Image>();
        return rt->gameObject().AddComponent<Button>();
    }
    // Counts clicks of each button into `clicks` by name.
    void Count(Button* b) {
        // The name is copied at registration, so a later rename would not change what is recorded.
        // The listener also holds the fixture, whose `clicks` it appends to.
        std::string n = b->gameObject().name();
        b->onClick.AddListener([this, n] { clicks.push_back(n); });
    }
    // Names in the order the buttons fired, across all clicks since the last clear.
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Ui, ClickReachesTheTopmostButtonUnderThePoint) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* below = MakeButton(canvas, "below");
    Button* above = MakeButton(canvas, "above", {50, 0});  // later sibling, drawn on top
    Count(below);
    Count(above);

    // Measured from the centre, below spans x -100 to 100 and above spans -50 to 150. So 60 lies
    // in both, -80 in below alone and 400 in neither.
    EXPECT_EQ(UiInput::Click(Center() + Vector2{60, 0}), above);  // where they overlap
    EXPECT_EQ(UiInput::Click(Center() + Vector2{-80, 0}), below);  // only the lower one is there
    EXPECT_EQ(UiInput::Click(Center() + Vector2{400, 0}), nullptr);  // nothing there
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

    // Reordering siblings is enough to change the next hit; no frame or rebuild runs in between.
    above->transform().SetAsFirstSibling();  // now behind
    UiInput::Click(Center() + Vector2{60, 0});
    EXPECT_EQ(clicks.back(), "below");
}

TEST_F(Ui, HigherCanvasSortingOrderIsOnTopWhateverTheCreationOrder) {
    // The front canvas is made first, so if the later one simply won, as it does among equal
    // siblings, "back" would be recorded instead.
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* back = MakeCanvas("Back", 0);
    Count(MakeButton(front, "front"));
    Count(MakeButton(back, "back"));
    UiInput::Click(Center());
    EXPECT_EQ(clicks, std::vector<std::string>{"front"});
}

TEST_F(Ui, CoveredOrNonInteractableButtonsDoNotFire) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* under = MakeButton(canvas, "under");
    Count(under);

    // A plain image on top blocks the click; one that is no raycast target lets it through.
    RectTransform* cover = MakeRect(canvas, "cover", {}, {400, 400});
    Image* coverImage = cover->gameObject().AddComponent<Image>();
    // The cover has no Button on itself or above it, so the click ends there with null instead of
    // falling through to the button behind.
    EXPECT_EQ(UiInput::Click(Center()), nullptr);
    coverImage->raycastTarget = false;
    EXPECT_EQ(UiInput::Click(Center()), under);

    // A non-interactable button on top takes the click and does nothing with it.
    Button* disabled = MakeButton(canvas, "disabled");
    Count(disabled);
    disabled->interactable = false;
    EXPECT_EQ(UiInput::Click(Center()), nullptr);
    // Calling Click directly obeys the same flag and returns false. The list at the end shows that
    // neither attempt recorded "disabled".
    EXPECT_FALSE(disabled->Click());

    // Inactive objects are not there at all.
    disabled->gameObject().SetActive(false);
    EXPECT_EQ(UiInput::Click(Center()), under);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "under"}));
}

TEST_F(Ui, CanvasGroupsThatDoNotTakeInputLetClicksThrough) {
    struct Case {
        bool interactable, blocksRaycasts;
        const char* expected;
    };
    // A group with interactable off lets the click through to "bottom", unlike a single
    // non-interactable button, which swallows it. Either flag being off is enough.
    for (Case c : {Case{true, true, "top"}, Case{false, true, "bottom"}, Case{true, false, "bottom"}}) {
        SCOPED_TRACE(c.expected);
        // The fixture is shared by all three cases, so the record must be emptied or the exact
        // comparison below would see earlier clicks.
        clicks.clear();
        GameObject* canvas = MakeCanvas("Canvas");
        Count(MakeButton(canvas, "bottom"));
        RectTransform* panel = MakeRect(canvas, "panel", {}, {500, 500});
        auto* group = panel->gameObject().AddComponent<CanvasGroup>();
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        Count(MakeButton(&panel->gameObject(), "top"));
        UiInput::Click(Center());
        EXPECT_EQ(clicks, std::vector<std::string>{c.expected});
        // Destroyed at once, since no frame runs in the loop; otherwise the next case would have
        // two canvases of equal order under the same point.
        DestroyImmediate(canvas);
    }
}

TEST_F(Ui, ClickOnAButtonsLabelReachesTheButton) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(canvas, "button");
    Count(b);
    RectTransform* label = MakeRect(&b->gameObject(), "label", {}, {150, 50});
    label->gameObject().AddComponent<Text>()->text = "Go";
    // The raycast reports the label's own Text, the topmost graphic, while Click climbs from there
    // to the Button on the parent. A label therefore needs no change to raycastTarget.
    EXPECT_EQ(UiInput::Raycast(Center()), label->gameObject().GetComponent<Text>());
    EXPECT_EQ(UiInput::Click(Center()), b);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(Ui, RemovingRunTimeListenersKeepsSceneWiredOnes) {
    struct Target : Component {
        int calls = 0;
        // A persistent listener can name its method as a string; this ties the "Close" used below
        // to the member function.
        void Awake() override { BindMethod("Close", &Target::Close); }
        void Close() { ++calls; }
    };
    GameObject* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(canvas, "button");
    Target* target = canvas->AddComponent<Target>();
    std::vector<std::string> order;
    // Added before the scene-wired ones, yet expected after them: the kind of listener decides the
    // order, not the time of adding. These lambdas hold locals by reference, so the button may
    // only be clicked within this test body.
    b->onClick.AddListener([&] { order.push_back("runtime"); });
    b->onClick.AddPersistentListener(target, "Close");
    b->onClick.AddPersistentListener(canvas, [&] { order.push_back("scene"); });

    b->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "runtime"}));  // scene wiring runs first
    EXPECT_EQ(target->calls, 1);

    // Only the runtime entry goes. The next click adds one more "scene" and calls Close again, and
    // both persistent entries are still counted.
    b->onClick.RemoveAllListeners();
    b->Click();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "runtime", "scene"}));
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(b->onClick.GetPersistentEventCount(), 2u);
    EXPECT_EQ(b->onClick.RuntimeListenerCount(), 0u);
}

TEST_F(Ui, AFailingListenerIsLoggedAndTheOthersStillRun) {
    GameObject* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton(canvas, "button");
    int after = 0;
    // The throwing listener stands ahead of the counting one, so `after` reaches 1 only if the
    // exception is caught per listener and the loop goes on.
    b->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    b->onClick.AddListener([&] { ++after; });
    // A listener bound to a destroyed owner is dropped, not called.
    GameObject* owner = GameObject::Create("owner");
    b->onClick.AddListener(owner, [&] { ADD_FAILURE() << "called a dead listener"; });
    DestroyImmediate(owner);

    LogCapture log;
    // A listener's failure does not change the result: true says the button took the click.
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "listener broke"));
}

TEST_F(Ui, FillAmountIsClampedToZeroOne) {
    Image* image = GameObject::Create("image")->AddComponent<Image>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float in, out;
    };
    // NaN compares false with both bounds, so an ordinary clamp would pass it on; the setter has
    // to turn it into 0.
    for (Case c : {Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{1.7f, 1}, Case{nan, 0}, Case{1, 1}}) {
        image->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.out) << c.in;
    }
}

TEST_F(Ui, ScreenPointMapsToTheRightLocalPoint) {
    GameObject* canvas = MakeCanvas("Canvas");
    struct Case {
        const char* name;
        Vector3 parentScale;
        float parentRotationZ;
        Vector2 screenOffset;  // from the screen centre
        Vector2 local;
    };
    // A parent scale of 2 halves the offset, {150, 100} to {75, 50}. A quarter turn takes local
    // {150, 100} to {-100, 150} on screen, so mapping that screen point back must give {150, 100}.
    // All three results lie inside the 400 x 300 target, as the containment check needs.
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, {150, 100}, {150, 100}},
        {"scaled parent", {2, 2, 1}, 0, {150, 100}, {75, 50}},
        {"rotated parent", {1, 1, 1}, 90, {-100, 150}, {150, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeRect(canvas, "parent", {}, {400, 400});
        parent->transform().SetLocalScale(c.parentScale);
        parent->transform().SetLocalEulerAngles({0, 0, c.parentRotationZ});
        RectTransform* target = MakeRect(&parent->gameObject(), "target", {}, {400, 300});
        // No case expects {-1, -1}, so a call that returned true without writing its output would
        // be noticed.
        Vector2 local{-1, -1};
        ASSERT_TRUE(target->ScreenPointToLocalPoint(Center() + c.screenOffset, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        EXPECT_TRUE(target->ContainsScreenPoint(Center() + c.screenOffset));
        DestroyImmediate(&parent->gameObject());
    }

    // Seen edge-on, or squashed flat, no point maps; the output is left alone.
    RectTransform* edge = MakeRect(canvas, "edge", {}, {100, 100});
    edge->transform().SetLocalEulerAngles({0, 90, 0});
    Vector2 untouched{7, 7};
    EXPECT_FALSE(edge->ScreenPointToLocalPoint(Center(), untouched));
    // The turn is undone first, so that the zero x scale alone makes the second call fail.
    edge->transform().SetLocalEulerAngles({0, 0, 0});
    edge->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(edge->ScreenPointToLocalPoint(Center(), untouched));
    EXPECT_EQ(untouched, (Vector2{7, 7}));
}

TEST_F(Ui, AnchorsPivotAndSizeGiveTheRectangle) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(canvas, "panel", {0, 0}, {400, 200});
    RectTransform* child = MakeRect(&panel->gameObject(), "child", {}, {-20, 10});
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 0.5f};  // full width, lower half
    child->pivot = {0, 0};
    // With the pivot at {0, 0} the position counts from the lower-left anchor corner, the panel's
    // (-200, -100), so {5, 5} puts the pivot at (-195, -95). It is set after the anchors and pivot
    // it is measured against.
    child->SetAnchoredPosition({5, 5});

    Rect r = child->rect();
    EXPECT_FLOAT_EQ(r.width, 380);   // 400 x 1 - 20
    EXPECT_FLOAT_EQ(r.height, 110);  // 200 x 0.5 + 10
    // The rectangle is given relative to its own pivot, so a pivot on the left edge makes x 0
    // wherever the child stands.
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_EQ(child->anchoredPosition(), (Vector2{5, 5}));
    // The pivot sits 5 px in from the panel's bottom-left corner.
    EXPECT_EQ(child->transform().localPosition(), (Vector3{-195, -95, 0}));
    // MakeCanvas sets no size; the canvas rectangle takes the screen's.
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Canvas::ScreenSize());
}

TEST_F(Ui, VerticalLayoutStacksActiveChildrenFromTheTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* strip = MakeRect(canvas, "strip", {}, {200, 500});
    auto* layout = strip->gameObject().AddComponent<LayoutGroup>();
    layout->spacing = 10;
    layout->padding.top = 20;
    layout->childAlignment = {0.5f, 1};
    // Starts far from its slot in both directions, so the rebuild must replace x as well as y.
    RectTransform* a = MakeRect(&strip->gameObject(), "a", {300, 300}, {100, 50});
    RectTransform* hidden = MakeRect(&strip->gameObject(), "hidden", {}, {100, 50});
    hidden->gameObject().SetActive(false);
    RectTransform* b = MakeRect(&strip->gameObject(), "b", {-300, 0}, {80, 30});

    LayoutGroup::ForceRebuildLayoutImmediate(*strip);
    // Local positions are pivots (the centre) in the strip's space; its top edge is at y 250.
    EXPECT_EQ(a->transform().localPosition(), (Vector3{0, 250 - 20 - 25, 0}));
    // b's centre lands at 155. The inactive child between them takes neither height nor spacing;
    // if it did, b would be 60 lower, at 95.
    EXPECT_EQ(b->transform().localPosition(), (Vector3{0, 250 - 20 - 50 - 10 - 15, 0}));
    EXPECT_EQ(b->rect().size(), (Vector2{80, 30}));

    layout->axis = LayoutGroup::Axis::Horizontal;
    layout->childAlignment = {0, 1};
    // Changing the axis needs another layout pass, and this one is not told which group to
    // rebuild.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, -100 + 50);
    // The row starts at the strip's left edge, x -100: a is centred at -50, and b, after a's 100
    // and the spacing of 10, at 50.
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, -100 + 100 + 10 + 40);
}

TEST_F(Ui, InputFieldEditsWhileSelectedAndReportsSubmitAndDeselect) {
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect(canvas, "field", {}, {300, 80});
    rt->gameObject().AddComponent<Image>();
    auto* field = rt->gameObject().AddComponent<InputField>();
    RectTransform* labelRect = MakeRect(&rt->gameObject(), "label", {}, {300, 80});
    Text* label = labelRect->gameObject().AddComponent<Text>();
    // The field shows its text through this label. The label also covers the whole field, so a
    // click at the centre has to climb from it to the field.
    field->textComponent = label;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> events;
    field->onSubmit.AddListener([&](std::string t) { events.push_back("submit " + t); });
    field->onEndEdit.AddListener([&](std::string t) { events.push_back("end " + t); });
    field->onDeselect.AddListener([&](std::string t) { events.push_back("deselect " + t); });

    UiInput::TypeText("5");  // not selected: ignored
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(UiInput::Click(Center()), field);
    EXPECT_TRUE(field->isFocused());
    // The minus sign counts towards the limit: '-', '1', '2' and '3' fill the four places, and '4'
    // and '5' are cut.
    UiInput::TypeText("-1x2\n345");  // letters and line breaks dropped, cut at the limit
    EXPECT_EQ(field->text(), "-123");
    UiInput::Backspace();
    EXPECT_EQ(label->text, "-12");
    // Submitting raises submit and then end, and stops the editing, but raises no deselect.
    UiInput::Submit();
    EXPECT_FALSE(field->isFocused());
    UiInput::TypeText("9");  // the edit has ended
    EXPECT_EQ(field->text(), "-12");
    UiInput::Click(Center());  // a new edit
    EXPECT_TRUE(field->isFocused());
    // 500 px to the right is well outside the 300 px wide field. Leaving an open edit raises end
    // before deselect.
    UiInput::Click(Center() + Vector2{500, 0});  // elsewhere: deselects
    EXPECT_EQ(UiInput::Selected(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"submit -12", "end -12", "end -12", "deselect -12"}));

    // Unlike typed text, text set from code needs no focus, and it reaches the label too.
    field->SetText("7");
    EXPECT_EQ(label->text, "7");
}

TEST_F(Ui, RichTextTagsAreStrippedForPlainText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only known tags go. A bare '<' or an unknown tag stays as written, and the spaces around
    // removed tags are kept.
    for (Case c : {Case{"<color=#FF0000FF>Failed</color> to find", "Failed to find"},
                   Case{"<b><size=40>Big</size></b> <u>line</u>", "Big line"}, Case{"a < b and c > d", "a < b and c > d"},
                   Case{"<unknown>kept", "<unknown>kept"}}) {
        EXPECT_EQ(Text::StripTags(c.in), c.out);
    }
}

TEST_F(Ui, RootCanvasFollowsTheScreenSize) {
    Screen::SetSize(800, 600);
    GameObject* canvas = MakeCanvas("Canvas");
    // On an 800 x 600 screen the button's centre falls at {50, 50}, so it covers 0 to 100 both
    // ways and contains {10, 10}. That holds only with the screen origin at the bottom left and y
    // pointing up.
    Count(MakeButton(canvas, "corner", {-350, -250}, {100, 100}));  // bottom-left corner
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), (Vector2{800, 600}));
    EXPECT_NE(UiInput::Click({10, 10}), nullptr);
    EXPECT_EQ(clicks, std::vector<std::string>{"corner"});
}
