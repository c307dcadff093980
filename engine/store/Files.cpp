#include "engine/store/Files.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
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

std::string TempNameFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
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
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return fail(ec.message());
    if (!fs::exists(status)) return fail("file not found");
    if (fs::is_directory(status)) return fail("is a folder, not a file");

    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open: " + SystemError(errno));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return fail("read failed");
    if (error) error->clear();
    return std::move(buffer).str();
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !CreateDirectory(folder)) {
        Log::Error("Cannot write " + path.string() + ": its folder cannot be created");
        return false;
    }
    const fs::path temp = folder / TempNameFor(path);
    auto fail = [&](const std::string& what, int err) {
        Log::Error("Cannot write " + path.string() + ": " + what + ": " + SystemError(err));
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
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
    return true;
}

bool Files::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    std::error_code again;
    if (fs::is_directory(path, again)) return true;
    Log::Error("Cannot create folder " + path.string() + ": " +
               (ec ? ec.message() : std::string("a file is in the way")));
    return false;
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
