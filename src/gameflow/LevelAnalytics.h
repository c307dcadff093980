#pragma once
#include <string>

namespace Brio::GameModes {

// The game's only door to the analytics service (the engine's analytics device).
class LevelAnalytics {
public:
    static void ReportLevelStarted(const std::string& levelName);
    static void ReportLevelFinished(bool levelComplete, float score, const std::string& levelName);
    static void ReportCustomEvent(const std::string& eventName);
};

}  // namespace Brio::GameModes
