/*
 * Sends each message to the terminal and then to the installed sinks. The four level methods all
 * pass through Write, which reads the one shared LogState. Quiet mode and the terminal options
 * affect only the terminal; sinks receive every entry with its message unchanged. LogCapture is
 * itself such a sink, storing entries for later questions.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/RichText.h"

namespace engine {
namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkSlot> sinks;
    // Ids start at 1, which leaves 0 free to mean "no sink"; LogFile relies on that.
    int nextId = 1;
    bool quiet = false;
    TerminalOptions terminal;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

void Log::Info(std::string_view m) { Write(LogType::Info, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Console(std::string_view m) { Write(LogType::Console, m); }

void Log::Write(LogType type, std::string_view message) {
    LogState& s = State();
    LogEntry entry{type, std::string(message)};
    std::string line;
    if (!s.quiet && TerminalLine(entry, s.terminal, line)) {
        FILE* out = type == LogType::Console ? (s.terminal.out ? s.terminal.out : stdout)
                                             : (s.terminal.err ? s.terminal.err : stderr);
        std::fputs(line.c_str(), out);
    }
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = s.sinks;
    // Because this is a copy, a sink removed during the loop still receives the current entry, and
    // one added during it first sees the next.
    for (auto& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

// An unknown id is ignored. The return must follow the erase, which invalidates the iterator.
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

void Log::SetTerminal(const TerminalOptions& options) { State().terminal = options; }

const TerminalOptions& Log::Terminal() { return State().terminal; }

// On false, line is left untouched.
bool Log::TerminalLine(const LogEntry& entry, const TerminalOptions& options, std::string& line) {
    const bool problem = entry.type == LogType::Warning || entry.type == LogType::Error;
    if (!options.everything && !problem) return false;
    using Style = TerminalOptions::Style;
    switch (options.style) {
        case Style::AsWritten: line = Prefix(entry.type) + entry.message; break;
        case Style::Plain: line = Prefix(entry.type) + RichText::Strip(entry.message); break;
        case Style::Coloured: {
            // Terminal codes for yellow and red. Only the prefix is coloured, as the reset comes
            // before the message.
            const char* mark = entry.type == LogType::Warning ? "\x1b[33m" : entry.type == LogType::Error ? "\x1b[31m" : "";
            line = problem ? mark + std::string(Prefix(entry.type)) + "\x1b[0m" : std::string();
            line += RichText::ToTerminal(entry.message);
            break;
        }
    }
    line += '\n';
    return true;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay in place and the destructor
    // must remove the sink.
    sinkId = Log::AddSink([this](const LogEntry& e) { entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (const auto& e : entries)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences: a message with the text twice adds one.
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
