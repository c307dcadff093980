#include "engine/store/Files.h"

#include "engine/core/Log.h"
#include "engine/store/PendingSaves.h"
#include "engine/store/SaveFailureNotice.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string SystemError(int code) { return std::strerror(code); }

// Writes the whole buffer, retrying short writes and interrupted calls.
bool WriteFully(int fd, std::string_view text, int& err) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not worth failing the save for.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view TempMark = ".tmp-";

std::string TempNameFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.filename().string() + std::string(TempMark) + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The writer's process id when `name` is one of our temporary files ("<name>.tmp-<pid>-<n>").
std::optional<long> TempWriter(const std::string& name) {
    std::size_t mark = name.rfind(TempMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    std::string_view rest = std::string_view(name).substr(mark + TempMark.size());
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string_view pid = rest.substr(0, dash), count = rest.substr(dash + 1);
    if (!AllDigits(pid) || !AllDigits(count) || pid.size() > 9) return std::nullopt;
    return std::stol(std::string(pid));
}

// A writer that still runs (another copy of the game on the same folder) may be mid-write.
bool WriterMayBeAlive(long pid) {
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Reads `fd` to its end, or to `limit` bytes, into `out`, with `read`, trying an interrupted read
// again. A stream would end quietly at a failed read, handing back the part before it as the
// whole: here a failed read gives its errno, and 0 means all was read.
int ReadInto(int fd, std::string& out, Files::ReadCall read, std::size_t limit = std::string::npos) {
    char chunk[64 * 1024];
    while (out.size() < limit) {
        const long n = read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        out.append(chunk, static_cast<std::size_t>(n));
    }
    return 0;
}

long SystemRead(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

// Whether the file already holds exactly `text`: then a save has nothing to write, and the
// flushes a rewrite costs (most records are unchanged at a quit) are spared. Any doubt: false.
bool HoldsExactly(const fs::path& path, std::string_view text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == text.size();
    std::string held;
    // One byte past the size seen, so a file that grew since is told apart.
    if (same) same = ReadInto(fd, held, &SystemRead, text.size() + 1) == 0;
    ::close(fd);
    return same && held == text;
}

Files::ReadCall& ReadCallSlot() {
    static Files::ReadCall call = nullptr;
    return call;
}

Files::ReadCall CurrentReadCall() { return ReadCallSlot() ? ReadCallSlot() : &SystemRead; }

// Paths whose last read failed for another reason than absence: left alone, never written over.
struct Unreadable {
    std::mutex lock;
    std::set<std::string> paths;
};

Unreadable& UnreadablePaths() {
    static Unreadable state;
    return state;
}

void MarkUnreadable(const fs::path& path, bool unreadable) {
    Unreadable& u = UnreadablePaths();
    std::lock_guard guard(u.lock);
    if (unreadable)
        u.paths.insert(path.string());
    else
        u.paths.erase(path.string());
}

bool IsMarkedUnreadable(const fs::path& path) {
    Unreadable& u = UnreadablePaths();
    std::lock_guard guard(u.lock);
    return u.paths.count(path.string()) > 0;
}

// A failed save: reported (the player is told once) and kept to be tried again.
bool SaveFailed(const fs::path& path, std::string_view text, const std::string& why) {
    SaveFailureNotice::Report("Cannot write " + path.string() + ": " + why);
    PendingSaves::Failed(path.string(), [path, copy = std::string(text)] { return Files::WriteAllText(path, copy); });
    return false;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadAllText(const fs::path& path, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        MarkUnreadable(path, true);
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::error_code ec;
    auto status = fs::status(path, ec);
    // A file where a folder of the path should be also means nothing is there.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) return fail(ec.message());
    if (!fs::exists(status)) {
        MarkUnreadable(path, false);
        if (error) *error = NotFound;
        return std::nullopt;
    }
    if (fs::is_directory(status)) return fail("is a folder, not a file");

    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open: " + SystemError(errno));
    std::string text;
    const int err = ReadInto(fd, text, CurrentReadCall());
    ::close(fd);
    if (err != 0) return fail("read failed after " + std::to_string(text.size()) + " bytes: " + SystemError(err));
    MarkUnreadable(path, false);
    if (error) error->clear();
    return text;
}

void Files::SetReadCall(ReadCall call) { ReadCallSlot() = call; }

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    if (IsMarkedUnreadable(path)) {
        // Replacing it could lose what a passing read error hid; it stays as it is.
        SaveFailureNotice::Report("Not writing over " + path.string() + ": it could not be read, so it is left alone");
        return false;
    }
    if (HoldsExactly(path, text)) {
        PendingSaves::Written(path.string());
        return true;
    }
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !CreateDirectory(folder)) return SaveFailed(path, text, "its folder cannot be created");
    const fs::path temp = folder / TempNameFor(path);
    auto fail = [&](const std::string& what, int err) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return SaveFailed(path, text, what + ": " + SystemError(err));
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create temporary file", errno);
    int err = 0;
    if (!WriteFully(fd, text, err)) {
        ::close(fd);
        return fail("write failed", err);
    }
    if (::fsync(fd) != 0) {
        err = errno;
        ::close(fd);
        return fail("flush failed", err);
    }
    if (::close(fd) != 0) return fail("close failed", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename failed", errno);
    SyncFolder(folder);
    PendingSaves::Written(path.string());
    return true;
}

bool Files::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    std::error_code again;
    if (fs::is_directory(path, again)) return true;
    SaveFailureNotice::Report("Cannot create folder " + path.string() + ": " +
                              (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

bool Files::IsLeftAlone(const fs::path& path) { return IsMarkedUnreadable(path); }

void Files::ForgetUnreadable() {
    Unreadable& u = UnreadablePaths();
    std::lock_guard guard(u.lock);
    u.paths.clear();
}

int Files::RemoveStaleTemporaries(const fs::path& folder, int depth) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        const fs::file_status status = it->symlink_status(entryError);
        if (entryError) continue;
        const fs::path& entry = it->path();
        if (fs::is_directory(status)) {
            if (depth > 0) removed += RemoveStaleTemporaries(entry, depth - 1);
            continue;
        }
        if (!fs::is_regular_file(status)) continue;
        auto writer = TempWriter(entry.filename().string());
        if (!writer || WriterMayBeAlive(*writer)) continue;
        if (fs::remove(entry, entryError)) ++removed;
    }
    return removed;
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) Log::Error("Cannot delete " + path.string() + ": " + ec.message());
    return removed;
}

bool Files::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::string Files::Combine(std::string_view first, std::string_view second) {
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    return (fs::path(first) / fs::path(second)).string();
}

}  // namespace engine
