#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace frontend {

// The log as the desktop program shows it. A developer's build prints every line as written; a
// player's build prints only warnings and errors, without rich-text tags (as colours on a colour
// terminal), unless --verbose asks for everything. The whole log goes to a file in the data
// folder either way.
class LogSetup {
public:
    static constexpr const char* Folder = "logs";
    static constexpr const char* FileName = "frog";  // frog.log, earlier runs frog.1.log ...
    static constexpr int KeptRuns = 3;
    // Reads an environment variable; nullptr when it is not set.
    using Environment = std::function<const char*(const char*)>;

    static engine::TerminalOptions Terminal(bool releaseBuild, bool verbose, bool colourTerminal);
    // A terminal that takes colour codes: a tty, NO_COLOR unset and TERM not "dumb".
    static bool ColourTerminal(std::FILE* stream, const Environment& getenv);
    // Starts the log file under the data folder; false (with the reason) when it cannot be written.
    static bool OpenFile(const std::string& dataFolder, std::string& error);
    // The program's start: the log file under the data folder first, then the folder is opened,
    // so its notices (temporary files of interrupted saves removed, a folder that cannot be
    // written) are in the file too. False (with the reason) when the file cannot be written.
    static bool OpenFileThenDataFolder(std::string& error);
    static std::string FilePath(const std::string& dataFolder);
};

}  // namespace frontend
