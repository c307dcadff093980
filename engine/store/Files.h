#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File and folder access for saves and content. Nothing here throws: failures
// come back as a false or an empty result, with the reason when asked for.
class Files {
public:
    // True for an existing regular file (a folder at the path is not a file).
    static bool Exists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);

    static constexpr const char* NotFound = "file not found";

    // The whole file as text; nothing when it is missing or cannot be read.
    // `error`, when given, receives the reason (NotFound, or the system's).
    // A path that exists but cannot be read (a folder, no permission, an I/O error, also one
    // that stops the read midway) is left alone: WriteAllText refuses to replace it until a
    // later read of it succeeds. A read cut short is never taken for the whole file.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* error = nullptr);

    // The system call ReadAllText reads with; tests put one in that fails midway. Null: the system's.
    using ReadCall = long (*)(int fd, void* buffer, std::size_t size);
    static void SetReadCall(ReadCall call);

    // Replaces the file atomically: the text goes to a temporary file in the same
    // folder, is flushed to disk, then renamed over the target, so a crash leaves
    // either the old file or the new one. Missing parent folders are created.
    // A failure leaves the old file untouched; it is reported with the path (SaveFailureNotice)
    // and kept to be tried again (PendingSaves). A success drops a pending retry of the file.
    // A file that already holds exactly `text` is left as it is (a success, nothing flushed).
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    // True for a path that WriteAllText leaves alone (see ReadAllText).
    static bool IsLeftAlone(const std::filesystem::path& path);
    // Forgets those paths (the data folder was opened anew).
    static void ForgetUnreadable();

    // Removes the temporary files that writes killed midway left behind (our own pattern only,
    // "<name>.tmp-<pid>-<n>", of writers no longer running) in the folder and, `depth` levels
    // down, its subfolders. Symbolic links are not followed. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder, int depth = 2);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);

    // Removes a file or an empty folder; true when something was removed.
    static bool Delete(const std::filesystem::path& path);

    // True for a non-empty relative path with no ".." component, so joining it to a
    // folder cannot leave that folder.
    static bool IsSafeRelativePath(std::string_view path);

    // Joins path parts with one separator; an absolute part restarts the path.
    static std::string Combine(std::string_view first, std::string_view second);
    template <class... Rest>
    static std::string Combine(std::string_view first, std::string_view second, Rest&&... rest) {
        return Combine(Combine(first, second), std::forward<Rest>(rest)...);
    }
};

}  // namespace engine
