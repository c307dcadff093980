#pragma once
#include <string>

#include "engine/device/Analytics.h"
#include "engine/store/JsonFile.h"

namespace engine {

// Appends one JSON object per event, one per line, to "analytics.jsonl" in the data folder.
class DesktopAnalytics : public Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void LevelStarted(const std::string& levelName) override;
    void LevelFinished(bool levelComplete, float score, const std::string& levelName) override;
    void CustomEvent(const std::string& eventName) override;

    static std::string FilePath();

private:
    void Append(Json line);
    bool failedOnce = false;
};

}  // namespace engine
