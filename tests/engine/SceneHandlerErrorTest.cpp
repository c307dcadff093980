/*
 * Checks that an exception thrown by a scene event handler is logged and does not keep the load
 * that raised the event from finishing. Each case gives one event a throwing handler, asks for
 * "Menu" asynchronously and runs the frame that carries out the load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(SceneHandlerError, AThrowingSceneHandlerIsLoggedAndTheFrameCarriesOn) {
    struct Case {
        const char* name;
        bool loaded, unloaded, operation;
    };
    for (Case c : {Case{"loaded", true, false, false}, Case{"unloaded", false, true, false},
                   Case{"operation done", false, false, true}}) {
        engine::testing::World world;
        LogCapture log;
        SceneManager::RegisterScene("Level", 0, [] { GameObject::Create("level"); });
        SceneManager::RegisterScene("Menu", 1, [] { GameObject::Create("menu"); });
        SceneManager::LoadSceneNow("Level");
        // Subscribed only after "Level" has loaded, so that the first load does not set the
        // handler off.
        if (c.loaded) SceneManager::sceneLoaded().Subscribe([](Scene, LoadSceneMode) { throw DeadObject("gone"); });
        if (c.unloaded) SceneManager::sceneUnloaded().Subscribe([](Scene) { throw DeadObject("gone"); });
        AsyncOperationPtr op = SceneManager::LoadSceneAsync("Menu");
        ASSERT_TRUE(op);
        if (c.operation) op->completed.Subscribe([] { throw DeadObject("gone"); });
        // A destroy requested before the same frame gives that frame other work to carry out
        // besides the load.
        GameObject* doomed = GameObject::Create("doomed");
        Destroy(doomed);
        EXPECT_NO_THROW(world.Frame()) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, "gone")) << c.name;
        EXPECT_TRUE(op->isDone) << c.name;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu") << c.name;
        EXPECT_NE(GameObject::Find("menu"), nullptr) << c.name;
        EXPECT_NO_THROW(world.Frames(2)) << c.name;
    }
}
