#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Console };

struct LogEntry {
    LogType type;
    std::string message;
};

// How the terminal shows the log. A developer sees every line as written; a player sees
// warnings and errors only, without rich-text tags (or with them as colours on a terminal).
struct TerminalOptions {
    enum class Style { AsWritten, Plain, Coloured };
    bool everything = true;  // false: warnings and errors only
    Style style = Style::AsWritten;
    // Where the lines go; null is the standard stream (Console lines to stdout, the rest to stderr).
    std::FILE* out = nullptr;
    std::FILE* err = nullptr;
};

// The engine log. Every line goes to the terminal (as TerminalOptions say) and to the installed
// sinks; tests install a capture. Console is the plain standard-output channel.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Console(std::string_view message);
    static void Write(LogType type, std::string_view message);

    using Sink = std::function<void(const LogEntry&)>;
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Mutes the terminal (tests and benchmarks).
    static void SetQuiet(bool quiet);
    static void SetTerminal(const TerminalOptions& options);
    static const TerminalOptions& Terminal();
    // The terminal's text for a line, or nothing when the options leave it out.
    static bool TerminalLine(const LogEntry& entry, const TerminalOptions& options, std::string& line);
    // "[warning] ", "[error] " or nothing, the mark of a line's type.
    static const char* Prefix(LogType type);
};

// Collects log lines while alive; used by tests to assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    int Count(std::string_view text) const;
    int CountType(LogType type) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int sinkId;
};

}  // namespace engine
