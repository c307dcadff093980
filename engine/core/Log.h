#pragma once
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

// The engine log. Every line goes to the installed sinks (stderr by default);
// tests install a capture. Console is the plain standard-output channel.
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
    // Mutes the default stderr sink (tests and benchmarks).
    static void SetQuiet(bool quiet);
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
