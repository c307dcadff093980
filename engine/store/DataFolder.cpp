#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "engine/store/PendingSaves.h"
#include "engine/store/SaveFailureNotice.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* AppFolderName = "frog-hop";

struct DataFolderState {
    std::optional<std::string> overridePath;
    std::string resolved;
    bool opened = false;
    // Said when the folder is opened rather than when it is found, so the log file has it.
    std::string note;
    unsigned generation = 0;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// An empty variable counts as unset, as the base-directory convention says.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> HomeFolder() {
    if (auto home = Env("HOME")) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return std::string(pw->pw_dir);
    return std::nullopt;
}

std::string Normalise(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) p = fs::path(path);
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string Resolve(DataFolderState& s) {
    if (s.overridePath && !s.overridePath->empty()) return *s.overridePath;
    if (auto dir = Env("FROG_DATA_DIR")) return *dir;
    // The convention ignores a relative XDG_DATA_HOME.
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return (fs::path(*xdg) / AppFolderName).string();
    if (auto home = HomeFolder()) return (fs::path(*home) / ".local/share" / AppFolderName).string();
    std::error_code ec;
    fs::path fallback = fs::temp_directory_path(ec) / AppFolderName;
    s.note = "No home folder found; the data folder is " + fallback.string();
    return fallback.string();
}

// Opening a folder: saves that failed for another folder are not tried here, the player is told
// at once when it cannot be written, and what writes killed midway left behind is cleared away.
void Open(const std::string& folder) {
    PendingSaves::Clear();
    SaveFailureNotice::Reset();
    Files::ForgetUnreadable();
    if (!Files::CreateDirectory(folder)) return;  // reported
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        SaveFailureNotice::Report("the data folder " + folder + " cannot be written: " + std::strerror(errno));
        return;
    }
    if (int removed = Files::RemoveStaleTemporaries(folder); removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) left in " + folder +
                  " by saves that were interrupted");
}

}  // namespace

const std::string& DataFolder::Locate() {
    DataFolderState& s = State();
    if (s.resolved.empty()) {
        s.note.clear();
        s.resolved = Normalise(Resolve(s));
        s.opened = false;
        ++s.generation;
    }
    return s.resolved;
}

const std::string& DataFolder::Path() {
    Locate();
    DataFolderState& s = State();
    if (!s.opened) {
        s.opened = true;
        if (!s.note.empty()) Log::Warning(s.note);
        Open(s.resolved);
    }
    return s.resolved;
}

void DataFolder::SetOverride(const std::string& path) {
    DataFolderState& s = State();
    s.overridePath = path;
    s.resolved.clear();
}

void DataFolder::Reset() {
    DataFolderState& s = State();
    s.overridePath.reset();
    s.resolved.clear();
}

unsigned DataFolder::Generation() {
    Path();
    return State().generation;
}

}  // namespace engine
