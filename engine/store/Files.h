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

    // The whole file as text; nothing when it is missing or cannot be read.
    // `error`, when given, receives the reason ("file not found", or the system's).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

    // Replaces the file atomically: the text goes to a temporary file in the same
    // folder, is flushed to disk, then renamed over the target, so a crash leaves
    // either the old file or the new one. Missing parent folders are created.
    // A failure is logged with the path and leaves the old file untouched.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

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
