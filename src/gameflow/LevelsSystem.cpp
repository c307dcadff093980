/*
 * Keeps the progress of a game mode's level sequence in a JSON record. Init picks the container
 * and loads, repairs or resets _currentLevelData, so it has to run before the other methods, which
 * read that data and the container. CompleteEvent moves the progress on through
 * IncreaseGameLevelIndex, but only in memory; the record changes when SaveCurrentLevelData is
 * called. The event methods report to analytics and the log under the shown level number, which
 * keeps growing while the level index returns to an earlier level.
 */
#include "src/gameflow/LevelsSystem.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "src/foundation/DebugsController.h"
#include "src/foundation/SavesDirectories.h"
#include "src/gameflow/LevelAnalytics.h"
#include "src/ui/RichTextExtensions.h"

namespace Brio::GameModes {

using Brio::DebugsController::DebugType;
using Brio::DebugsController::Send;
using Brio::UI::RichText::RichTextExtensions;

std::string LevelsSystem::ContainerName() const { return levelsContainer ? levelsContainer->name : std::string(); }

// The container's name picks the record, so renaming a container makes its progress start afresh.
// Callers take an empty path to mean that there is nowhere to load from or save to.
std::string LevelsSystem::SavePath(const std::string& dataName) const {
    return Brio::Saves::SavesDirectories::RecordPath(Brio::Saves::SaveType::Levels, dataName, "LevelsSystem",
                                                     "the level progress");
}

void LevelsSystem::Init(const GameModeLevelsContainer* targetLevelsContainer) {
    levelsContainer = targetLevelsContainer;
    // With no container the session runs on default progress: SaveCurrentLevelData returns at once
    // and CurrentLevel gives null.
    if (!levelsContainer) {
        engine::Log::Error("The game mode has no levels container; its progress is not saved");
        _currentLevelData = CurrentLevelData{};
        return;
    }
    const std::string path = SavePath(ContainerName());
    auto result = path.empty() ? engine::JsonFile::Result{} : engine::JsonFile::Load(path);
    std::string error;
    // FromJson runs only on a loaded document. When it rejects one it returns false, and control
    // falls through to the reset and the damage report below.
    if (result.status == engine::JsonFile::Status::Loaded &&
        CurrentLevelData::FromJson(result.document, _currentLevelData, error)) {
        Send("Loaded CurrentLevelData at path: " + path, DebugType::Normal);
        MendIndices(path);
        return;
    }
    // Resets before the causes are told apart, so nothing of a rejected record or of an earlier
    // container's progress stays in use.
    _currentLevelData = CurrentLevelData{};
    if (result.status == engine::JsonFile::Status::Missing) {
        Send("Save for CurrentLevelData doesnt exist. Generating a new one...", DebugType::Normal);
        return;
    }
    if (result.status == engine::JsonFile::Status::Unreadable) {
        // Not damaged: it stays as it is and is not written over.
        engine::Log::Error("Level progress " + path + " cannot be read (" + result.error +
                           "); it is left alone and this session starts from the first level.");
        return;
    }
    // A damaged record must not stop the game: keep the file aside for inspection and start afresh.
    if (error.empty()) error = result.error;
    // The text is FromJson's reason when the document was parsed but rejected, and otherwise the
    // reason given by the load itself.
    engine::Log::Error("Damaged level progress " + path + ": " + error + ". Starting from the first level.");
    engine::JsonFile::KeepAside(path);
}

void LevelsSystem::MendIndices(const std::string& path) {
    const int count = levelsContainer ? static_cast<int>(levelsContainer->gameLevels.size()) : 0;
    // An empty list has no valid index to mend to, so the loaded values stay as they are.
    if (count == 0) return;
    auto& d = _currentLevelData;
    std::string mended;
    if (d._levelIndex < 0 || d._levelIndex >= count) {
        // As the advance does past the end; the shown number keeps counting from where it was.
        const int restart = levelsContainer->restartOnLevel;
        // With 10 levels and a stored index of 12, a restartOnLevel of 3 gives 3, while a
        // restartOnLevel of 15 is itself outside the list and gives 0.
        const int to = restart >= 0 && restart < count ? restart : 0;
        mended += "_levelIndex " + std::to_string(d._levelIndex) + " -> " + std::to_string(to);
        d._levelIndex = to;
    }
    if (d._highestLevelIndex < 0 || d._highestLevelIndex >= count) {
        // Unlike the current index, this one goes to the nearest end of the list: with 10 levels,
        // 14 becomes 9 and -2 becomes 0.
        const int to = d._highestLevelIndex < 0 ? 0 : count - 1;
        mended += (mended.empty() ? "" : ", ") + std::string("_highestLevelIndex ") +
                  std::to_string(d._highestLevelIndex) + " -> " + std::to_string(to);
        d._highestLevelIndex = to;
    }
    // The mended record reaches the file at the next save, like any other change.
    if (!mended.empty())
        engine::Log::Error("Level progress " + path + " lies outside the " + std::to_string(count) +
                           " levels of '" + ContainerName() + "': " + mended);
}

void LevelsSystem::SaveCurrentLevelData() {
    if (!levelsContainer) return;
    const std::string path = SavePath(ContainerName());
    if (path.empty()) return;
    // A failed write ends here, so the "Saved" message appears only for a record that was written.
    if (!engine::JsonFile::Write(path, _currentLevelData.ToJson(), -1)) return;
    Send("Saved CurrentLevelData at path: " + path, DebugType::Normal);
}

const Brio::GameLevels::GameLevelData* LevelsSystem::CurrentLevel() const {
    // The setters store any index unchecked, so the range is tested here on each call. Callers
    // must be ready for null.
    const int index = _currentLevelData._levelIndex;
    if (!levelsContainer || index < 0 || index >= static_cast<int>(levelsContainer->gameLevels.size())) {
        engine::Log::Error("Level index " + std::to_string(index) + " is outside the level list of '" +
                           ContainerName() + "'");
        return nullptr;
    }
    return levelsContainer->gameLevels[static_cast<std::size_t>(index)];
}

void LevelsSystem::Reload() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex(), engine::LoadSceneMode::Single);
}

void LevelsSystem::IncreaseGameLevelIndex() {
    auto& d = _currentLevelData;
    // Taken before the index moves, so it holds the highest level finished and does not drop when
    // the sequence restarts.
    if (d._highestLevelIndex < d._levelIndex) d._highestLevelIndex = d._levelIndex;
    const long long count = levelsContainer ? static_cast<long long>(levelsContainer->gameLevels.size()) : 0;
    // Counted in 64 bits, so adding 1 to the largest 32-bit index cannot overflow.
    long long next = static_cast<long long>(d._levelIndex) + 1;
    // With 10 levels and restartOnLevel 3, finishing index 9 gives 10, which is past the end and
    // becomes 3. Without a container the count is 0 and the index becomes 0.
    if (next >= count) next = levelsContainer ? levelsContainer->restartOnLevel : 0;
    d._levelIndex = static_cast<std::int32_t>(next);
    // Held at the top: the label and analytics never show a wrapped, negative number.
    if (d._shownLevelIndex < std::numeric_limits<std::int32_t>::max()) ++d._shownLevelIndex;
}

void LevelsSystem::StartEvent() {
    const std::string shown = std::to_string(ShownLevelIndex());
    LevelAnalytics::ReportLevelStarted(shown);
    engine::Log::Info(RichTextExtensions::SetColor("Start Level: " + shown, engine::Color::Yellow()));
}

void LevelsSystem::CompleteEvent() {
    // Read before IncreaseGameLevelIndex raises the number, so the report names the level just
    // finished and not the next one.
    const std::string shown = std::to_string(ShownLevelIndex());
    LevelAnalytics::ReportLevelFinished(true, 0.0f, shown);
    engine::Log::Info(RichTextExtensions::SetColor("Complete Level: " + shown, engine::Color::Green()));
    IncreaseGameLevelIndex();
}

// The indices stay untouched, so the same level is current again after a failure.
void LevelsSystem::FailEvent() {
    const std::string shown = std::to_string(ShownLevelIndex());
    LevelAnalytics::ReportLevelFinished(false, 0.0f, shown);
    engine::Log::Info(RichTextExtensions::SetColor("Fail Level: " + shown, engine::Color::Red()));
}

void LevelsSystem::CustomEvents(const std::string& id) {
    engine::Log::Info(RichTextExtensions::SetColor("CUSTOM EVENT: " + id, engine::Color::Green()));
    LevelAnalytics::ReportCustomEvent(id);
}

}  // namespace Brio::GameModes
