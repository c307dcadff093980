#pragma once
#include <string>

namespace engine {

// The persistent data folder (saves, stored settings, analytics log).
// Resolved on first use, in this order: the override (the program sets it from
// its --data-dir option), the environment variable FROG_DATA_DIR,
// $XDG_DATA_HOME/frog-hop, ~/.local/share/frog-hop. The folder is opened when
// it is resolved: created, checked for writing (SaveFailureNotice tells the
// player when it cannot be), and cleared of temporary files that interrupted
// saves left. Main thread only.
class DataFolder {
public:
    // Absolute path without a trailing separator, like the platform's persistent
    // data path, so callers append "/Levels/" and the like. Opens the folder.
    static const std::string& Path();
    // The same path, resolved but not opened yet: the program starts its log file there first,
    // so what opening the folder has to say reaches the file.
    static const std::string& Locate();
    static void SetOverride(const std::string& path);
    // Drops the override and the resolved path; the next Path() resolves again
    // (and so sees a changed environment).
    static void Reset();
    // Counts resolutions, so a cache of the folder's content can tell it moved.
    static unsigned Generation();
};

}  // namespace engine
