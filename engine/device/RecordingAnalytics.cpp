/*
 * Appends one Event per call to a single list, so entries stand in the order of the calls. Current
 * works only while a RecordingAnalytics is installed and throws std::logic_error otherwise.
 */
#include "engine/device/RecordingAnalytics.h"

#include <stdexcept>

namespace engine {

void RecordingAnalytics::LevelStarted(const std::string& levelName) {
    events.push_back({Event::Kind::LevelStarted, levelName});
}

void RecordingAnalytics::LevelFinished(bool levelComplete, float score, const std::string& levelName) {
    // The braces follow Event's field order, not the parameter order, so the name comes before the
    // result.
    events.push_back({Event::Kind::LevelFinished, levelName, levelComplete, score});
}

void RecordingAnalytics::CustomEvent(const std::string& eventName) {
    events.push_back({Event::Kind::Custom, eventName});
}

RecordingAnalytics& RecordingAnalytics::Current() {
    auto* r = dynamic_cast<RecordingAnalytics*>(&Analytics::Current());
    if (!r) throw std::logic_error("The installed analytics are not the recording ones");
    return *r;
}

}  // namespace engine
