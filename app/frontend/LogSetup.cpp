/*
 * Chooses what the terminal prints and where the log file lies; the file's place depends on
 * neither the build nor the terminal options.
 */
#include "app/frontend/LogSetup.h"

#include <string_view>
#include <unistd.h>

#include "engine/core/LogFile.h"
#include "engine/store/DataFolder.h"

namespace frontend {

engine::TerminalOptions LogSetup::Terminal(bool releaseBuild, bool verbose, bool colourTerminal) {
    engine::TerminalOptions options;
    if (!releaseBuild) return options;  // every line, as written
    using Style = engine::TerminalOptions::Style;
    options.everything = verbose;
    options.style = colourTerminal ? Style::Coloured : Style::Plain;
    return options;
}

bool LogSetup::ColourTerminal(std::FILE* stream, const Environment& getenv) {
    if (!stream || !::isatty(::fileno(stream))) return false;
    const char* noColour = getenv("NO_COLOR");
    // An empty NO_COLOR counts as unset, while an empty TERM below counts as no colour terminal.
    if (noColour && *noColour) return false;
    const char* term = getenv("TERM");
    return term && *term && std::string_view(term) != "dumb";
}

bool LogSetup::OpenFile(const std::string& dataFolder, std::string& error) {
    return engine::LogFile::Open(dataFolder + "/" + Folder, FileName, KeptRuns, error);
}

bool LogSetup::OpenFileThenDataFolder(std::string& error) {
    const bool opened = OpenFile(engine::DataFolder::Locate(), error);
    // Called for its effect on the folder, after the log is open to take the notices, and also
    // when opening the log failed.
    engine::DataFolder::Path();
    return opened;
}

std::string LogSetup::FilePath(const std::string& dataFolder) {
    // OpenFile hands over the name without an ending, so the ending is added here.
    return dataFolder + "/" + Folder + "/" + FileName + ".log";
}

}  // namespace frontend
