/*
 * Drives StatusBarDisplay and CursorVideo through frames of a test World and reads the outcome
 * from their texts, images and active flags. Each step sets the clock, battery or mouse first and
 * then runs a frame, because the components respond during a frame and not at the moment an input
 * changes. The clock offset and device info are reached through static calls, so the cases set
 * them explicitly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/RecordingDeviceInfo.h"
#include "engine/render/Sprite.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "src/cheats/CursorVideo.h"
#include "src/cheats/StatusBarDisplay.h"

using engine::GameObject;
using namespace std::chrono;

namespace {

struct CaptureFixture : ::testing::Test {
    engine::testing::World world;
    CaptureFixture() { engine::Log::SetQuiet(true); }
};

// The status bar's parts start inactive, so finding them active later shows that the display
// switched them on.
GameObject* Child(GameObject* parent, const char* name, bool active) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    go->SetActive(active);
    return go;
}

}  // namespace

TEST_F(CaptureFixture, StatusBarShowsTheLocalTimeAndTheBattery) {
    GameObject* bar = GameObject::Create("StatusBar");
    GameObject* battery = Child(bar, "Battery", false);
    GameObject* time = Child(bar, "Time", false);
    auto* display = bar->AddComponent<StatusBarDisplay>();
    // The parts are wired up before the first frame, so the display never runs half connected in
    // this test.
    display->batteryParent = battery;
    display->batteryFillImage = battery->AddComponent<engine::Image>();
    display->timeParent = time;
    display->timeText = time->AddComponent<engine::Text>();

    struct Case {
        int hour, minute;
        std::int64_t offsetSeconds;
        const char* shown;
    };
    const auto day = sys_days{year{2026} / 3 / 14};
    // The offset can carry the time across midnight: 22:30 plus 7200 seconds shows 00:30, and
    // 00:15 minus 3600 shows 23:15. Hours and minutes keep their leading zero.
    for (Case c : {Case{9, 5, 0, "09:05"}, Case{23, 59, 0, "23:59"}, Case{0, 0, 0, "00:00"},
                   Case{22, 30, 2 * 3600, "00:30"}, Case{0, 15, -3600, "23:15"}}) {
        SCOPED_TRACE(c.shown);
        // The 42 seconds must be dropped, not rounded: 23:59:42 still reads 23:59.
        world.SetUtcNow(day + hours(c.hour) + minutes(c.minute) + seconds(42));
        engine::Clock::SetLocalOffset(c.offsetSeconds);
        world.Frame();
        EXPECT_EQ(display->timeText->text, c.shown);
    }
    EXPECT_TRUE(battery->activeSelf());
    EXPECT_TRUE(time->activeSelf());

    // A negative level is shown as an empty bar, so -1 gives a fill of 0 while 0.37 and 1 pass
    // through unchanged.
    for (float level : {0.37f, 1.0f, -1.0f}) {
        engine::RecordingDeviceInfo::Current().battery = level;
        world.Frame();
        EXPECT_FLOAT_EQ(display->batteryFillImage->fillAmount(), level < 0 ? 0 : level);
    }
}

TEST_F(CaptureFixture, StatusBarPartsSwitchedOffStayAsAuthored) {
    GameObject* bar = GameObject::Create("StatusBar");
    GameObject* time = Child(bar, "Time", false);
    auto* display = bar->AddComponent<StatusBarDisplay>();
    display->showTime = false;
    display->showBattery = false;
    display->timeParent = time;
    display->timeText = time->AddComponent<engine::Text>();
    // Set before the frames run, so a display that still wrote the time would overwrite it.
    display->timeText->text = "authored";
    world.Frames(2);
    EXPECT_FALSE(time->activeSelf());
    EXPECT_EQ(display->timeText->text, "authored");
}

// The members are built in the order written, after the base's World: the sprites come before
// `looks`, which takes their addresses, and `root` before the child that is parented to it.
struct CursorFixture : CaptureFixture {
    engine::Sprite defaultLook{"Arrow"};
    engine::Sprite pressedLook{"ArrowPressed"};
    CustomCursor looks{&defaultLook, &pressedLook};
    GameObject* root = GameObject::Create("Cursor");
    GameObject* imageObject = Child(root, "Image", true);
    engine::Image* image = imageObject->AddComponent<engine::Image>();

    // Sets every field before the frame it runs, so a test begins with the cursor already in its
    // unpressed state. With imageOnRoot, the image sits on the same object as CursorVideo itself.
    CursorVideo* Make(bool hideWhenUnpressed, bool imageOnRoot = false) {
        auto* rect = imageObject->AddComponent<engine::RectTransform>();
        // Differs from the custom size of 48 by 64, so the size check fails if that is never
        // applied.
        rect->sizeDelta = {10, 20};
        auto* cursor = root->AddComponent<CursorVideo>();
        cursor->cursor = &looks;
        cursor->cursorImage = imageOnRoot ? root->AddComponent<engine::Image>() : image;
        cursor->hideWhenUnpresed = hideWhenUnpressed;
        cursor->customSize = true;
        cursor->size = {48, 64};
        world.Frame();
        return cursor;
    }
};

TEST_F(CursorFixture, HiddenCursorShowsOnlyWhileTheButtonIsHeld) {
    Make(true);
    EXPECT_FALSE(imageObject->activeSelf());
    EXPECT_EQ(image->sprite, &defaultLook);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(imageObject->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vector2(48, 64));

    world.MoveMouse({120, 80});
    world.PressMouse();
    world.Frame();
    EXPECT_TRUE(imageObject->activeSelf());
    EXPECT_EQ(image->sprite, &pressedLook);
    EXPECT_EQ(root->transform().position(), engine::Vector3(120, 80, 0));

    // The press happened frames ago, so the cursor must follow the button being held and not just
    // the moment it went down.
    world.Frames(3);
    EXPECT_TRUE(imageObject->activeSelf()) << "held";
    world.ReleaseMouse();
    world.Frame();
    EXPECT_FALSE(imageObject->activeSelf());
    EXPECT_EQ(image->sprite, &defaultLook);
}

TEST_F(CursorFixture, ShownCursorOnlyChangesItsLook) {
    Make(false);
    EXPECT_TRUE(imageObject->activeSelf());
    world.PressMouse();
    world.Frame();
    EXPECT_EQ(image->sprite, &pressedLook);
    world.ReleaseMouse();
    world.Frame();
    EXPECT_TRUE(imageObject->activeSelf());
    EXPECT_EQ(image->sprite, &defaultLook);
}

TEST_F(CursorFixture, AnImageOnTheCursorsOwnObjectIsHiddenWithoutStoppingTheCursor) {
    CursorVideo* cursor = Make(true, true);
    engine::Image* own = cursor->cursorImage.Get();
    EXPECT_TRUE(root->activeSelf());
    // Deactivating the root would stop CursorVideo as well, and it could not see the next press.
    // So the object stays active and only the image component is disabled.
    EXPECT_FALSE(own->enabled());
    world.MoveMouse({5, 6});
    world.PressMouse();
    world.Frame();
    EXPECT_TRUE(own->enabled());
    // The press and the new position are both picked up after a hidden frame, which shows the
    // cursor kept running.
    EXPECT_EQ(root->transform().position(), engine::Vector3(5, 6, 0));
    world.ReleaseMouse();
    world.Frame();
    EXPECT_FALSE(own->enabled());
}
