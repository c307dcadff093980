/*
 * Copies the log into a file through a sink on Log. Open closes the previous file, shifts older
 * ones along, writes a heading and installs the sink; Close undoes this. Both share one FileState,
 * so a single file is open at a time.
 */
#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RichText.h"

namespace engine {

namespace {

struct FileState {
    std::FILE* file = nullptr;
    std::chrono::steady_clock::time_point opened;
    int sinkId = 0;
    std::string path;
};

FileState& State() {
    static FileState state;
    return state;
}

// name.log becomes name.1.log, name.1.log becomes name.2.log, ... ; name.<keep>.log goes.
void Rotate(const std::filesystem::path& folder, const std::string& name, int keep) {
    namespace fs = std::filesystem;
    // Errors land here and are not reported, so a failed move doesn't stop the new log from
    // opening.
    std::error_code ec;
    auto numbered = [&](int i) { return folder / (name + "." + std::to_string(i) + ".log"); };
    if (keep <= 0) {
        fs::remove(folder / (name + ".log"), ec);
        return;
    }
    fs::remove(numbered(keep), ec);
    // Counts down so that each target name has already been vacated. With keep at 3, file 3 is
    // removed, 2 becomes 3, 1 becomes 2, and the last run becomes 1.
    for (int i = keep - 1; i >= 1; --i)
        if (fs::exists(numbered(i), ec)) fs::rename(numbered(i), numbered(i + 1), ec);
    if (fs::exists(folder / (name + ".log"), ec)) fs::rename(folder / (name + ".log"), numbered(1), ec);
}

}  // namespace

bool LogFile::Open(const std::string& folder, const std::string& name, int keep, std::string& error) {
    namespace fs = std::filesystem;
    // Must come before the rotation, which moves the file that may still be open.
    Close();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    Rotate(folder, name, keep);
    const std::string path = (fs::path(folder) / (name + ".log")).string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Filled in only once the file is open, so after a failure Path stays empty.
    FileState& s = State();
    s.file = file;
    s.path = path;
    // The steady clock keeps the offsets right if the system time is changed during the run.
    s.opened = std::chrono::steady_clock::now();
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    std::fprintf(file, "log of a run started %s UTC\n", stamp);
    std::fflush(file);
    s.sinkId = Log::AddSink([](const LogEntry& e) {
        FileState& state = State();
        // Log::Write calls a copy of its sink list, so this can still run after Close has cleared
        // the file.
        if (!state.file) return;
        // Each line is marked with the seconds since the run started, to set it against others.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - state.opened).count();
        std::fprintf(state.file, "%9.3f %s%s\n", seconds, Log::Prefix(e.type), RichText::Strip(e.message).c_str());
        std::fflush(state.file);
    });
    return true;
}

void LogFile::Close() {
    FileState& s = State();
    if (s.sinkId) Log::RemoveSink(s.sinkId);
    if (s.file) std::fclose(s.file);
    // Back to the defaults, so a second Close does nothing.
    s = {};
}

const std::string& LogFile::Path() { return State().path; }

}  // namespace engine
