#include "src/gameflow/LevelAnalytics.h"

#include "engine/device/Analytics.h"

namespace Brio::GameModes {

void LevelAnalytics::ReportLevelStarted(const std::string& levelName) {
    engine::Analytics::Current().LevelStarted(levelName);
}

void LevelAnalytics::ReportLevelFinished(bool levelComplete, float score, const std::string& levelName) {
    engine::Analytics::Current().LevelFinished(levelComplete, score, levelName);
}

void LevelAnalytics::ReportCustomEvent(const std::string& eventName) {
    engine::Analytics::Current().CustomEvent(eventName);
}

}  // namespace Brio::GameModes
