#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoredSettings.h"
#include "engine/testing/World.h"
#include "src/economy/CurrenciesSettings.h"
#include "src/economy/CurrencyManager.h"
#include "src/foundation/SavesDirectories.h"
#include "src/foundation/SettingsContainer.h"
#include "src/gameflow/GameMode.h"
#include "src/gameflow/GameModeLevelsContainer.h"
#include "src/gameflow/GameModeProvider.h"
#include "src/gameflow/LevelsSystem.h"
#include "tests/SavedGameMode.h"

namespace fs = std::filesystem;
using Brio::Economy::Currency;
using Brio::Economy::CurrencyManager;

namespace {

// The verdict rests on this many kills, every one of which must leave each file whole, and on
// enough of them landing while a write is under way (else only a quiet writer was shown safe).
// The test runs until it has them, however long a busy machine takes.
constexpr int Kills = 150;
constexpr int MidWriteKills = 15;
// Bounds against a hang only: kills that never land mid-write, a writer that never finishes a step.
constexpr int MaxKills = 3000;
constexpr int StepWaitMs = 60'000;

// Large enough that a write takes a while, with its step at both ends so a torn or mixed file shows.
std::string Payload(long step) {
    std::string s = std::to_string(step) + ":";
    s.append(3000, static_cast<char>('a' + step % 26));
    return s + ":" + std::to_string(step);
}

long PayloadStep(const std::string& text) {
    std::size_t first = text.find(':'), last = text.rfind(':');
    if (first == std::string::npos || last == first) return -1;
    long head = std::stol(text.substr(0, first)), tail = std::stol(text.substr(last + 1));
    return head == tail && text == Payload(head) ? head : -1;
}

int TemporariesIn(const fs::path& root) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(root))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// The app's save setup: the save folders and a game mode with one currency and a level list.
class CrashSafetyTest : public ::testing::Test, protected test_support::SavedGameMode {
protected:
    engine::testing::World world;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Every step a level inside the list.
        ConfigureMode({{Currency::Coins, 0, false, 0}}, "AlphaLevels", 1 << 20);
        engine::WakeScope scope;
        CreateSavesAndMode();
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Runs in the child until it is killed: every step writes the stored settings and the
    // records as the game does, then reports the step as done.
    [[noreturn]] void WriteForever(int report) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        auto* manager = engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        Brio::GameModes::LevelsSystem writer;
        writer.Init(&levels);
        for (long step = 1;; ++step) {
            engine::StoredSettings::SetInt("LossesInLevel", static_cast<int>(step));
            engine::StoredSettings::SetString("PLAYER_ID", Payload(step));
            writer.SetCurrentLevelIndex(static_cast<int>(step));
            writer.SetHighestLevelIndex(static_cast<int>(step));
            writer.SetShownLevelIndex(static_cast<int>(step + 1));
            writer.SaveCurrentLevelData();
            manager->GetCurrencyData(Currency::Coins)->_amount = static_cast<int>(step);
            manager->SaveData();
            if (::write(report, &step, sizeof step) != sizeof step) ::_exit(1);
        }
    }

    // Every file parses, holds the last step done or the next one, and no loader reports damage.
    void ExpectIntact(long done, int kill) {
        engine::LogCapture log;
        auto fits = [done](long v) { return v == done || v == done + 1; };
        engine::StoredSettings::Reload();
        long losses = engine::StoredSettings::GetInt("LossesInLevel", -1);
        EXPECT_TRUE(fits(losses)) << "kill " << kill << ": LossesInLevel " << losses << ", done " << done;
        long payload = PayloadStep(engine::StoredSettings::GetString("PLAYER_ID"));
        EXPECT_TRUE(fits(payload)) << "kill " << kill << ": PLAYER_ID of step " << payload << ", done " << done;

        Brio::GameModes::LevelsSystem reader;
        reader.Init(&levels);
        EXPECT_TRUE(fits(reader.LevelIndex())) << "kill " << kill << ": level " << reader.LevelIndex();
        EXPECT_EQ(reader.HighestLevelIndex(), reader.LevelIndex()) << "kill " << kill;
        EXPECT_EQ(reader.ShownLevelIndex(), reader.LevelIndex() + 1) << "kill " << kill;

        auto* manager = engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        EXPECT_TRUE(fits(manager->GetAmountOf(Currency::Coins))) << "kill " << kill;
        engine::DestroyImmediate(&manager->gameObject());

        for (const engine::LogEntry& e : log.Entries())
            EXPECT_NE(e.type, engine::LogType::Error) << "kill " << kill << ": " << e.message;
    }
};

}  // namespace

// A writer of the stored settings and the JSON records is killed at random moments; every file
// must come through whole, and what the kills left behind is cleared when the folder is opened.
TEST_F(CrashSafetyTest, AWriterKilledAtRandomMomentsLeavesEveryFileWholeAndNoTemporaries) {
    const fs::path root = world.DataPath();
    engine::DataFolder::Path();
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayUs(0, 6000);
    int tried = 0, survived = 0, midWrite = 0, cleaned = 0;

    while ((tried < Kills || midWrite < MidWriteKills) && tried < MaxKills) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteForever(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        long done = 0;
        pollfd firstStep{pipeEnds[0], POLLIN, 0};
        if (::poll(&firstStep, 1, StepWaitMs) <= 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            FAIL() << "the writer finished no step at all (kill " << tried + 1 << ")";
        }
        ASSERT_EQ(::read(pipeEnds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));  // one whole step
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (long step; ::read(pipeEnds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step);) done = step;
        ::close(pipeEnds[0]);
        ++tried;

        const int left = TemporariesIn(root);
        midWrite += left > 0;
        engine::DataFolder::SetOverride(root.string());  // the next run opens the folder
        engine::DataFolder::Path();
        cleaned += left - TemporariesIn(root);
        EXPECT_EQ(TemporariesIn(root), 0) << "kill " << tried;

        ExpectIntact(done, tried);
        if (HasFailure()) break;  // one damaged run says enough
        ++survived;
    }
    std::printf("crash safety: %d kills survived of %d tried; %d landed mid-write; %d temporary files cleaned\n",
                survived, tried, midWrite, cleaned);
    EXPECT_EQ(survived, tried);
    if (HasFailure()) return;
    EXPECT_GE(tried, Kills);
    EXPECT_GE(midWrite, MidWriteKills) << "too few kills landed mid-write to mean anything";
}
