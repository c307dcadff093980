#include <gtest/gtest.h>

#include <string>

#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelManager.h"
#include "src/player/PlayerHop.h"
#include "tests/app/PictureFixture.h"

namespace {

using picture::ButtonNamed;

engine::Vector3 FrogAt() { return PlayerHop::Instance->transform().position(); }

}  // namespace

// The second level's hint pop-up comes up while the start zoom still runs. A player who holds an
// arrow key from then on must not see the frog hop when the zoom ends: the hint holds it until it
// is dismissed, and only then does the held key move it.
TEST(HintHoldTest, AKeyHeldFromTheHintsAppearanceThroughTheZoomsEndDoesNotMoveTheFrog) {
    engine::testing::World world;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
    picture::OpenLevel(world, 1);

    ASSERT_NE(ButtonNamed("StartButton"), nullptr);
    ButtonNamed("StartButton")->Click();
    bool hinted = false;
    for (int frame = 0; frame < 240 && !hinted; ++frame) {
        world.Frame();
        hinted = engine::GameObject::Find("RackHint") != nullptr;
    }
    ASSERT_TRUE(hinted);
    ASSERT_TRUE(PlayerHop::Instance->blockMove) << "the hint came up before the zoom freed the frog";
    const engine::Vector3 start = FrogAt();

    world.PressKey(engine::KeyCode::UpArrow);
    bool freed = false;
    for (int frame = 0; frame < 240; ++frame) {
        world.Frame();
        const engine::Vector3 at = FrogAt();
        ASSERT_NEAR(at.x, start.x, 1e-4f) << "frame " << frame << " after the hint came up";
        ASSERT_NEAR(at.z, start.z, 1e-4f) << "frame " << frame << " after the hint came up";
        freed = freed || !PlayerHop::Instance->blockMove;
    }
    EXPECT_FALSE(freed) << "the zoom's end never frees a frog the hint holds, not even for one frame";

    ASSERT_NE(ButtonNamed("GotIt"), nullptr);
    ButtonNamed("GotIt")->Click();
    world.Seconds(0.5f);
    world.ReleaseKey(engine::KeyCode::UpArrow);
    world.Frame();
    EXPECT_GT(FrogAt().x, start.x + 0.5f) << "once the hint is dismissed the held key hops";
}
