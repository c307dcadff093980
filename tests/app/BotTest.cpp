#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PlayBot.h"
#include "app/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/player/LivesManager.h"
#include "src/playfield/LanesSpawner.h"

namespace {

using engine::RecordingAnalytics;
using Kind = RecordingAnalytics::Event::Kind;

// Ten minutes of game time per level, as a player would be given.
constexpr float LevelLimit = 600;

Brio::GameModes::LevelsSystem& Levels() { return *Brio::GameModes::GameModeProvider::Instance->CurrentLevelsSystem; }

int LevelCount() { return static_cast<int>(Levels().Container()->gameLevels.size()); }

void Boot(engine::testing::World& world) {
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(SceneNames::Start);
    world.Frames(3);
}

// Plays every level from a fresh data folder in order, continuing from each win screen; a level
// not won in time is skipped to the next one as the level list would be.
std::vector<PlayBot::Result> PlayThrough(std::uint32_t seed, int levels, std::vector<std::string>* record = nullptr) {
    engine::testing::World world(seed);
    Boot(world);
    PlayBot bot(world);
    bot.record = record;
    std::vector<PlayBot::Result> results;
    for (int level = 0; level < levels; ++level) {
        EXPECT_EQ(LanesSpawner::Instance->currentLevel, level);
        results.push_back(bot.PlayLevel(LevelLimit));
        if (results.back().outcome == PlayBot::Outcome::Won) {
            world.Seconds(1.5f);
            EXPECT_TRUE(PlayBot::TapButton("ContinueButton")) << "the win screen's continue";
        } else if (level + 1 < levels) {
            Levels().SetCurrentLevelIndex(level + 1);
            Levels().SetShownLevelIndex(level + 2);
            Levels().Reload();
        }
        world.Frames(3);
    }
    return results;
}

}  // namespace

// The bot wins the first level through the keys and taps a player has.
TEST(BotTest, WinsTheFirstLevelThroughThePlayersInput) {
    const auto results = PlayThrough(7, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, PlayBot::Outcome::Won)
        << "merges " << results[0].merges << " in " << results[0].gameSeconds << " s";
}

// Play runs on simulated time, so a seed plays the same frames every time, bit for bit: here twice in
// one process, the second on a heap the first has churned and after a runtime has come and gone. An
// order taken from addresses, memory read before it is written, or state a runtime leaves behind
// parts the two.
TEST(BotTest, ASeedPlaysTheSameFramesTwice) {
    std::vector<std::string> first, second;
    PlayThrough(7, 1, &first);
    PlayThrough(7, 1, &second);
    ASSERT_GT(first.size(), 600u) << "a level's worth of frames";
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    EXPECT_TRUE(a == first.end() && b == second.end())
        << "frame " << (a - first.begin()) << " of " << first.size() << " differs:\n"
        << (a != first.end() ? *a : "(ended)") << "\n"
        << (b != second.end() ? *b : "(ended)");
}

// Hopping into the water until the last life is gone: the lose screen offers a revive, "No thanks"
// leads to the level-failed screen, and its restart plays the level again.
TEST(BotTest, AScriptedLossReachesTheLoseScreenAndARestart) {
    engine::testing::World world(3);
    Boot(world);
    PlayBot bot(world);
    ASSERT_TRUE(bot.DrownUntilLost(120)) << "the revive offer shows";
    EXPECT_EQ(engine::GameObject::Find("LoseReason")->GetComponent<engine::Text>()->text, "Out Of Lives");
    EXPECT_NE(PlayBot::ShownButton("ReviveButtonInactive"), nullptr) << "no coins for a revive yet";
    ASSERT_TRUE(PlayBot::TapButton("CloseReviveButton"));
    world.Frame();
    ASSERT_NE(PlayBot::ShownButton("RestartButton"), nullptr) << "the level-failed screen";
    int failures = 0;
    for (const auto& e : RecordingAnalytics::Current().Events())
        failures += e.kind == Kind::LevelFinished && !e.levelComplete;
    EXPECT_EQ(failures, 1);
    ASSERT_TRUE(PlayBot::TapButton("RestartButton"));
    world.Frames(3);
    ASSERT_TRUE(LivesManager::Instance);
    EXPECT_FALSE(LivesManager::Instance->lost);
    EXPECT_EQ(LivesManager::Instance->CurrentLives(), 3);
    EXPECT_NE(PlayBot::ShownButton("StartButton"), nullptr) << "the level waits for its start again";
}

// Every shipped level, five seeds each, from a fresh data folder: the bot must win each level on at
// least four seeds within ten minutes of game time. Long: it runs when FROG_BOT_FULL is set (the
// release build of CI sets it).
TEST(BotTest, WinsEveryShippedLevelOnFourOfFiveSeeds) {
    if (!std::getenv("FROG_BOT_FULL")) GTEST_SKIP() << "set FROG_BOT_FULL=1 to play every level on five seeds";
    int levels = 0;
    {
        engine::testing::World world;
        Boot(world);
        levels = LevelCount();
    }
    ASSERT_GE(levels, 5);
    std::vector<std::vector<PlayBot::Result>> bySeed;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) bySeed.push_back(PlayThrough(seed, levels));
    for (int level = 0; level < levels; ++level) {
        int wins = 0;
        std::string line = "level " + std::to_string(level + 1) + ":";
        for (std::size_t s = 0; s < bySeed.size(); ++s) {
            const PlayBot::Result& r = bySeed[s][static_cast<std::size_t>(level)];
            wins += r.outcome == PlayBot::Outcome::Won;
            char cell[96];
            std::snprintf(cell, sizeof cell, " [seed %zu %s %.0f s, %d merges, %d lives lost, %d restarts]", s + 1,
                          r.outcome == PlayBot::Outcome::Won ? "won" : "NOT WON", r.gameSeconds, r.merges, r.livesLost,
                          r.restarts);
            line += cell;
        }
        std::printf("BOT %s -> %d/5 wins\n", line.c_str(), wins);
        EXPECT_GE(wins, 4) << line;
    }
}
