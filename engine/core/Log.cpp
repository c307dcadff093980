#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    bool quiet = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Info(std::string_view m) { Write(LogType::Info, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Console(std::string_view m) { Write(LogType::Console, m); }

void Log::Write(LogType type, std::string_view message) {
    LogState& s = State();
    LogEntry entry{type, std::string(message)};
    if (!s.quiet) {
        FILE* out = type == LogType::Console ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(type), entry.message.c_str());
    }
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = s.sinks;
    for (auto& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogEntry& e) { entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (const auto& e : entries)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountType(LogType type) const {
    int n = 0;
    for (const auto& e : entries)
        if (e.type == type) ++n;
    return n;
}

}  // namespace engine
