/*
 * Turns each analytics call into a small JSON object and appends it to a file in the data folder.
 * The event methods only choose the fields; Append adds the time, serialises and writes. The file
 * is opened afresh for every event, so no handle is held between calls, and a write failure is
 * logged once per object without reaching the caller.
 */
#include "engine/device/DesktopAnalytics.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/SaveFailureNotice.h"
#include "engine/store/UtcTime.h"

namespace engine {

std::string DesktopAnalytics::FilePath() { return Files::Combine(DataFolder::Path(), FileName); }

void DesktopAnalytics::LevelStarted(const std::string& levelName) {
    Append(Json{{"event", "LevelStarted"}, {"levelName", levelName}});
}

void DesktopAnalytics::LevelFinished(bool levelComplete, float score, const std::string& levelName) {
    Append(Json{{"event", "LevelFinished"}, {"levelComplete", levelComplete}, {"score", score}, {"levelName", levelName}});
}

void DesktopAnalytics::CustomEvent(const std::string& eventName) {
    Append(Json{{"event", "CustomEvent"}, {"eventName", eventName}});
}

void DesktopAnalytics::Append(Json line) {
    line["time"] = UtcTime::Format(Clock::UtcNow());
    // One line per event: JSON escapes every line break inside the values.
    std::string text = JsonFile::Dump(line, -1) + "\n";
    std::string path = FilePath();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes may fail only when they reach the disk, for example when it is full. Flushing
    // here brings that failure into the stream state before the check below.
    if (out) out.flush();
    if (!out) {
        // The player has already been told when nothing in the data folder can be written.
        if (!failedOnce)
            Log::Write(SaveFailureNotice::Given() ? LogType::Info : LogType::Error,
                       "Could not append an analytics event to " + path);
        failedOnce = true;
    }
}

}  // namespace engine
