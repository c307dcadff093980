#pragma once
#include <string>
#include <vector>

#include "engine/device/Analytics.h"

namespace engine {

// Records every analytics event, in order, for tests.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        enum class Kind { LevelStarted, LevelFinished, Custom } kind;
        std::string name;  // the level name, or the custom event's id
        bool levelComplete = false;
        float score = 0;
    };

    void LevelStarted(const std::string& levelName) override;
    void LevelFinished(bool levelComplete, float score, const std::string& levelName) override;
    void CustomEvent(const std::string& eventName) override;

    const std::vector<Event>& Events() const { return events; }
    void Clear() { events.clear(); }

    static RecordingAnalytics& Current();

private:
    std::vector<Event> events;
};

}  // namespace engine
