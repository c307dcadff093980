/*
 * Runs a RotatingModel in a simulated world and reads its local Euler angles after scripted mouse
 * moves. The fixture sets up a camera, an input controller and the model, then runs one frame, so
 * the tests begin with a scene that has already updated once. Mouse changes are followed by a
 * Frame call before the angles are read.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "src/foundation/InputController.h"
#include "src/ui/RotatingModel.h"

using engine::GameObject;
using engine::Vector2;

namespace {

struct RotatingFixture : ::testing::Test {
    engine::testing::World world;
    RotatingModel* model = nullptr;
    const Vector2 centre{540, 960};

    RotatingFixture() {
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        auto* input = GameObject::Create("Input")->AddComponent<Brio::InputController>();
        input->swerveBounds = {-1000, 1000};
        input->sensitivity = 324;  // 100 px of a 1080 px screen is 30 units
        GameObject* go = GameObject::Create("Model");
        go->SetLayer(8);
        go->transform().SetPosition({0, 0, 5});
        go->transform().SetLocalEulerAngles({10, 0, 0});
        go->AddComponent<engine::BoxCollider>();
        model = go->AddComponent<RotatingModel>();
        // A bit mask, not a layer number: 1 << 8 is 256 and selects layer 8, the layer set on the
        // object above.
        model->swerveLayer = 1 << 8;
        world.Frame();
    }
    engine::Vector3 Euler() const { return model->transform().localEulerAngles(); }
};

}  // namespace

TEST_F(RotatingFixture, DraggingAcrossTheModelTurnsItAboutTheChosenAxisOnly) {
    world.MoveMouse(centre);
    world.PressMouse();
    world.Frame();
    world.MoveMouse({centre.x + 100, centre.y});
    world.Frame();
    EXPECT_NEAR(Euler().y, 30, 0.05f);
    EXPECT_NEAR(Euler().x, 10, 0.05f);
    EXPECT_NEAR(Euler().z, 0, 0.05f);
    world.ReleaseMouse();
    world.Frame();
    // The pointer goes 200 px further with the button up. A drag still running would have brought
    // y to 300 / 1080 * 324 = 90.
    world.MoveMouse({centre.x + 300, centre.y});
    world.Frame();
    EXPECT_NEAR(Euler().y, 30, 0.05f) << "no turn after the release";
}

TEST_F(RotatingFixture, APressBesideTheModelStartsNoDrag) {
    world.MoveMouse({10, 10});
    world.PressMouse();
    world.Frame();
    // The same 100 px sweep as in the drag test, so a y of 0 comes from where the press began.
    world.MoveMouse({110, 10});
    world.Frame();
    EXPECT_NEAR(Euler().y, 0, 0.05f);
}

TEST_F(RotatingFixture, ItTurnsByItselfWhenIdleButNotWhileDragged) {
    model->transform().SetLocalEulerAngles({0, 0, 0});
    model->rotateAlone = true;
    world.Seconds(1);
    EXPECT_NEAR(Euler().y, 20, 0.5f);
    EXPECT_NEAR(Euler().x, 0, 0.05f);
    // The drag holds the angle the model had when it was pressed.
    const float atPress = Euler().y;
    world.MoveMouse(centre);
    world.PressMouse();
    world.Frame();
    world.Frames(30);
    EXPECT_NEAR(Euler().y, atPress, 0.05f);
}
