/*
 * Checks the save-failure notice by running the whole game and reading the labels of its draw list
 * and the captured log. One test blocks the data folder before the game starts and expects a
 * single notice that later goes away; the other lets saves work and expects none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/frontend/DrawList.h"
#include "app/frontend/DrawListBuilder.h"
#include "app/scenes/SaveNoticeBanner.h"
#include "app/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveFailureNotice.h"
#include "engine/testing/World.h"

namespace {

// Builds a fresh draw list on each call, so the count is of what is drawn at that moment. The text
// must match in full.
int LabelsReading(const std::string& text) {
    int n = 0;
    for (const auto& item : frontend::DrawListBuilder::Build().items)
        if (auto* label = std::get_if<frontend::DrawList::Label>(&item)) n += label->text == text;
    return n;
}

// The game started as the release program runs it.
void StartGame(engine::testing::World& world) {
    // Set before the scene loads, so that start-up code already sees it.
    world.runtime().app.isDebugBuild = false;
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
}

}  // namespace

// A data folder that cannot be written: the player is told once, on screen and on the terminal,
// and the game plays on.
TEST(SaveNotice, AnUnwritableDataFolderIsToldOnceOnScreenAndOnTheTerminalAndTheGameRuns) {
    engine::testing::World world;
    // An ordinary file stands where a parent folder would have to be, so no folder can be created
    // beneath it.
    const std::filesystem::path blocker = world.DataPath() / "not-a-folder";
    std::ofstream(blocker) << "";
    engine::DataFolder::SetOverride((blocker / "frog-hop").string());
    // Capturing begins before the game does, so a line logged during start-up is counted too.
    engine::LogCapture log;
    StartGame(world);

    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::Game);
    EXPECT_EQ(LabelsReading(engine::SaveFailureNotice::Message()), 1);
    world.Seconds(2);
    world.runtime().RaiseApplicationPause(true);  // every record fails to save here
    world.runtime().RaiseApplicationPause(false);
    world.Frames(3);
    EXPECT_EQ(log.CountType(engine::LogType::Error), 1) << "one line on the terminal";
    EXPECT_EQ(log.Count("Progress will not be saved"), 1);

    // Two seconds and some frames have already passed, so this wait takes the notice well beyond
    // its time.
    world.Seconds(SaveNoticeBanner::ShowSeconds);
    EXPECT_EQ(LabelsReading(engine::SaveFailureNotice::Message()), 0) << "the notice goes after a few seconds";
}

TEST(SaveNotice, NothingIsShownWhenSavesWork) {
    engine::testing::World world;
    StartGame(world);
    world.runtime().RaiseApplicationPause(true);
    world.Frames(3);
    EXPECT_FALSE(engine::SaveFailureNotice::Given());
    EXPECT_EQ(LabelsReading(engine::SaveFailureNotice::Message()), 0);
}
