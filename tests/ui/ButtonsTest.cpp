/*
 * Checks multi-look buttons, tab selection, icon setup and layout rebuilding by building small
 * object trees in a test world and clicking or selecting in code. A click travels from a child's
 * engine button to its MultipleImageButton, which raises the OnClick of that entry's state. A
 * selection travels from a SelectionButton through its OnSelect event to the group controller,
 * which deselects the siblings, and to the feedback component, which sets an animator flag. Child
 * clicks are connected at start, so click tests run a frame before they click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/HapticButton.h"
#include "src/ui/HapticsProvider.h"
#include "src/ui/IconSelectionButton.h"
#include "src/ui/LayoutGroupAutoUpdate.h"
#include "src/ui/MultipleImageButton.h"
#include "src/ui/SelectionButton.h"
#include "src/ui/SelectionButtonFeedbacks.h"
#include "src/ui/SingleSelectButtonController.h"

using engine::GameObject;

namespace {

// A MultipleImageButton with one child (button, text, animator) per given state.
MultipleImageButton* MakeButton(GameObject* owner, std::vector<ButtonState> states) {
    // Components added inside the scope wake when it ends, so the entries below are in place
    // before the button's own wake code runs.
    engine::WakeScope scope;
    auto* mib = owner->AddComponent<MultipleImageButton>();
    // A state may occur more than once; entries keep the order of the list, and the tests index
    // ButtonsData by that order.
    for (ButtonState s : states) {
        GameObject* child = GameObject::Create(owner->name() + "_" + ToString(s));
        child->transform().SetParent(&owner->transform(), false);
        ImageButtonData data;
        data.state = s;
        data.button = child->AddComponent<engine::Button>();
        data.textDisplay = child->AddComponent<engine::Text>();
        // A known starting text lets a test tell a label that was left alone from one that was
        // written.
        data.textDisplay->text = "start";
        data.anim = child->AddComponent<engine::Animator>();
        data.clickedString = "Clicked";
        mib->ButtonsData.push_back(std::move(data));
    }
    return mib;
}

// The capture has to exist before a test creates its objects, because some of the messages looked
// for are logged while components wake.
struct ButtonsFixture : ::testing::Test {
    engine::testing::World world;
    engine::LogCapture log;
};

}  // namespace

TEST_F(ButtonsFixture, SetStateShowsOnlyTheChildrenOfThatState) {
    auto* b = MakeButton(GameObject::Create("Buy"),
                         {ButtonState::Active, ButtonState::Inactive, ButtonState::Locked, ButtonState::Inactive});
    // Reads activeSelf anew on each call, so the same helper reports visibility before and after a
    // state change, in entry order.
    auto shown = [b] {
        std::vector<bool> out;
        for (auto& e : b->ButtonsData) out.push_back(e.button->gameObject().activeSelf());
        return out;
    };
    b->SetState(true, "");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(b->state, ButtonState::Active);
    for (auto& e : b->ButtonsData) EXPECT_EQ(e.textDisplay->text, "start");

    // The enum overload reaches states the bool overload has no value for, such as Locked.
    // Inactive matches entries 1 and 3 here, so both are shown and 0 and 2 are hidden.
    b->SetState(ButtonState::Inactive, "50");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true})) << "two entries of one state both show";
    EXPECT_EQ(b->state, ButtonState::Inactive);
    for (auto& e : b->ButtonsData) EXPECT_EQ(e.textDisplay->text, "50") << "hidden children get the text too";

    b->SetState(false, "");
    EXPECT_EQ(b->state, ButtonState::Inactive);
}

TEST_F(ButtonsFixture, AClickRunsTheStatesCallbacksAndItsTriggerWhenAnimated) {
    auto* b = MakeButton(GameObject::Create("Spin"), {ButtonState::Active, ButtonState::Inactive});
    b->ButtonsData[0].hasAnimations = true;
    int active = 0, inactive = 0;
    bool triggerSetBeforeCallback = false;
    b->GetStateButton(ButtonState::Active)->OnClick.Subscribe([&] {
        ++active;
        // Sampled inside the callback because the order matters: a handler can rely on the click
        // animation having been triggered already.
        triggerSetBeforeCallback = b->ButtonsData[0].anim->GetBool("Clicked");
    });
    b->GetStateButton(ButtonState::Inactive)->OnClick.Subscribe([&] { ++inactive; });
    world.Frame();  // the children's clicks are connected at start
    b->ButtonsData[0].button->Click();
    b->ButtonsData[1].button->Click();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(inactive, 1);
    EXPECT_TRUE(triggerSetBeforeCallback);
    EXPECT_FALSE(b->ButtonsData[1].anim->GetBool("Clicked")) << "no trigger without hasAnimations";
}

TEST_F(ButtonsFixture, AMissingStateIsAnErrorAndNothing) {
    auto* b = MakeButton(GameObject::Create("Cheat"), {ButtonState::Active});
    // Callers get a null pointer as well as the logged error, so the result has to be checked
    // before subscribing to its OnClick.
    EXPECT_EQ(b->GetStateButton(ButtonState::Locked), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "This Button Controller does not have type Locked"));
}

TEST_F(ButtonsFixture, ClickAfterTheButtonIsDestroyedDoesNothing) {
    auto* b = MakeButton(GameObject::Create("Gone"), {ButtonState::Active});
    int clicks = 0;
    b->GetStateButton(ButtonState::Active)->OnClick.Subscribe([&] { ++clicks; });
    world.Frame();
    GameObject* child = GameObject::Create("Keep");
    // Move the child out, so it survives the button.
    b->ButtonsData[0].button->transform().SetParent(&child->transform(), false);
    // Taken before the destruction, since the entry list belongs to the button component and must
    // not be read once that is gone.
    engine::Ref<engine::Button> childButton(b->ButtonsData[0].button.Get());
    engine::Destroy(b);
    // This frame lets the destruction take effect, so the click below meets a child whose handler
    // has lost its target.
    world.Frame();
    childButton->Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsFixture, HapticButtonFlipsTheSwitchFromEitherLook) {
    // The switch is static and outlives a test's world, so it is set here rather than taken over
    // from whichever test ran before.
    Brio::Haptics::HapticsProvider::haptic = false;
    GameObject* go = GameObject::Create("HapticsToggle");
    MultipleImageButton* b = MakeButton(go, {ButtonState::Active, ButtonState::Inactive});
    go->AddComponent<Brio::Haptics::HapticButton>();
    b->SetState(true, "");
    world.Frame();
    b->ButtonsData[0].button->Click();
    EXPECT_TRUE(Brio::Haptics::HapticsProvider::haptic);
    EXPECT_EQ(b->state, ButtonState::Active) << "the button does not change its look";
    // The look is changed by hand because the click did not do it. This makes the second child the
    // visible one, and its click must flip the same switch back to false.
    b->SetState(false, "");
    b->ButtonsData[1].button->Click();
    EXPECT_FALSE(Brio::Haptics::HapticsProvider::haptic);
    EXPECT_EQ(b->state, ButtonState::Inactive);
}

namespace {

// Holds one tab group and the log of its selection events. Handlers capture the Group by
// reference, so it must stay in place while events can still be raised.
struct Group {
    GameObject* root;
    std::vector<SelectionButton*> members;
    std::vector<std::pair<int, bool>> raised;  // member index, state
};

Group MakeGroup(int n) {
    Group g;
    engine::WakeScope scope;
    g.root = GameObject::Create("Tabs");
    for (int i = 0; i < n; ++i) {
        GameObject* tab = GameObject::Create("Tab" + std::to_string(i));
        tab->transform().SetParent(&g.root->transform(), false);
        auto* sb = tab->AddComponent<SelectionButton>();
        sb->Button = MakeButton(tab, {ButtonState::Active, ButtonState::Inactive});
        g.members.push_back(sb);
    }
    // The controller is added last and in the same scope as the tabs, so the finished tree with
    // its SelectionButtons is there when it wakes.
    g.root->AddComponent<Brio::UI::SingleSelectButtonController>();
    return g;
}

}  // namespace

TEST_F(ButtonsFixture, SelectingOneTabDeselectsTheOthersWithoutCascade) {
    Group g = MakeGroup(3);
    for (int i = 0; i < 3; ++i)
        g.members[i]->OnSelect().Subscribe([&g, i](ISelectable*, bool s) { g.raised.emplace_back(i, s); });
    g.members[1]->SetSelection(true);
    // The controller's notification order is not part of the contract. Sorting by member index
    // makes the comparison independent of it while still catching a tab that raised twice.
    std::sort(g.raised.begin(), g.raised.end());
    EXPECT_EQ(g.raised, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}));
    EXPECT_EQ(g.members[0]->Button->state, ButtonState::Inactive);
    EXPECT_EQ(g.members[1]->Button->state, ButtonState::Active);
    EXPECT_EQ(g.members[2]->Button->state, ButtonState::Inactive);

    g.raised.clear();
    // Makes tab 0 look active without raising a selection event. If deselecting tab 2 reached the
    // other tabs, this look would turn Inactive and raised would hold more than one pair.
    g.members[0]->Button->SetState(true, "");
    g.members[2]->SetSelection(false);
    EXPECT_EQ(g.raised, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_EQ(g.members[0]->Button->state, ButtonState::Active) << "a deselection changes nobody else";
}

TEST_F(ButtonsFixture, ADestroyedTabIsSkipped) {
    Group g = MakeGroup(3);
    // The controller now has a dead tab in front of the living ones. It must pass over it and
    // still deselect tab 2; members[0] dangles from here on and is not used again.
    engine::DestroyImmediate(&g.members[0]->gameObject());
    g.members[1]->SetSelection(true);
    EXPECT_EQ(g.members[2]->Button->state, ButtonState::Inactive);
}

TEST_F(ButtonsFixture, SelectionFeedbackMirrorsIntoTheAnimator) {
    GameObject* tab = GameObject::Create("Tab");
    SelectionButtonFeedbacks* fb;
    SelectionButton* sb;
    {
        // Both components and the flag name have to be in place before waking, because the
        // feedback looks for its ISelectable at that moment.
        engine::WakeScope scope;
        sb = tab->AddComponent<SelectionButton>();
        fb = tab->AddComponent<SelectionButtonFeedbacks>();
        fb->selectedBoolString = "Selected";
    }
    EXPECT_TRUE(log.Contains("Found ISelectable component from game object Tab. This script is good to go!"));
    sb->SetSelection(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Animator from game object Tab. No animations will be played"));
    EXPECT_TRUE(log.Contains("ISelectable component on game object named Tab was called. Result: True"));
    // The animator is looked at on each selection and not just once at wake, so one assigned later
    // works from the next SetSelection on.
    fb->anim = tab->AddComponent<engine::Animator>();
    sb->SetSelection(true);
    EXPECT_TRUE(fb->anim->GetBool("Selected"));
    sb->SetSelection(false);
    EXPECT_FALSE(fb->anim->GetBool("Selected"));
    EXPECT_TRUE(log.Contains("Result: False"));

    GameObject* lone = GameObject::Create("Lone");
    // Created outside a scope, the component wakes within AddComponent, so the warning is already
    // logged when the next statement runs.
    lone->AddComponent<SelectionButtonFeedbacks>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Failed to get ISelectable component from game object Lone. This script will do nothing!"));
}

TEST_F(ButtonsFixture, IconSetupFillsEveryImage) {
    auto* icons = GameObject::Create("Building")->AddComponent<IconSelectionButton>();
    auto* a = GameObject::Create("A")->AddComponent<engine::Image>();
    auto* b = GameObject::Create("B")->AddComponent<engine::Image>();
    icons->Icons = {a, b};
    engine::Sprite sprite("House");
    icons->Setup(&sprite);
    EXPECT_EQ(a->sprite, &sprite);
    EXPECT_EQ(b->sprite, &sprite);
}

TEST_F(ButtonsFixture, LayoutIsRebuiltBeforeTheFirstFrameIsDrawn) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* list = GameObject::Create("List");
    list->transform().SetParent(&canvas->transform(), false);
    auto* rect = list->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {100, 300};
    auto* group = list->AddComponent<engine::LayoutGroup>();
    group->spacing = 10;
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < 2; ++i) {
        GameObject* row = GameObject::Create("Row");
        row->transform().SetParent(&list->transform(), false);
        rows.push_back(row->AddComponent<engine::RectTransform>());
        rows.back()->sizeDelta = {100, 50};
    }
    list->AddComponent<LayoutGroupAutoUpdate>()->layoutGroupTransform = rect;
    // The position before any layout pass, kept so that the check below proves the rows were
    // really moved.
    const engine::Vector2 before = rows[1]->anchoredPosition();
    // Runs the start callbacks alone, without a whole frame, so a rebuild put off to a later
    // update would fail the test.
    world.runtime().RunStarts();
    EXPECT_NE(rows[1]->anchoredPosition(), before);
    EXPECT_NE(rows[0]->anchoredPosition(), rows[1]->anchoredPosition());
}

TEST_F(ButtonsFixture, EntriesAddedAfterStartDoNotBreakEarlierClicks) {
    auto* b = MakeButton(GameObject::Create("Grow"), {ButtonState::Active});
    int clicks = 0;
    b->GetStateButton(ButtonState::Active)->OnClick.Subscribe([&] { ++clicks; });
    world.Frame();
    // Growing the vector relocates its entries. A click handler that kept the address of entry 0
    // from start would now read freed memory, so it must find its state and callbacks in another
    // way.
    for (int i = 0; i < 16; ++i) b->ButtonsData.emplace_back();  // moves the first entry
    b->ButtonsData[0].button->Click();
    EXPECT_EQ(clicks, 1);
}
