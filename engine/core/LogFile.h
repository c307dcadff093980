#pragma once
#include <string>

namespace engine {

// Keeps the whole log of a run in a file: every line, rich-text tags stripped, after the seconds
// since the file was opened, written through as it comes so a crash loses nothing. Opening moves the earlier runs' files aside (name.1.log is
// the last run, up to name.<keep>.log) and drops the oldest.
class LogFile {
public:
    // Starts writing to <folder>/<name>.log (the folder is made). False, with the reason, when the
    // file cannot be written; the log then goes on without it.
    static bool Open(const std::string& folder, const std::string& name, int keep, std::string& error);
    // Stops writing; the file stays.
    static void Close();
    // The file being written, or empty.
    static const std::string& Path();
};

}  // namespace engine
