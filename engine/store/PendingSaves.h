#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Saves that failed (full disk, a folder that cannot be written) wait here to be tried again at
// the next opportunity: the next change of a stored setting, the next pause or quit. One entry
// per file, the latest wins; a later successful write of the same file drops its entry, so a
// retry never puts old content over newer. Cleared when the data folder is opened.
// Main thread only.
class PendingSaves {
public:
    // `retry` writes the file again and returns true when it succeeded.
    static void Failed(const std::string& path, std::function<bool()> retry);
    static void Written(const std::string& path);
    // Tries every pending save once; returns how many are still pending.
    static std::size_t RetryAll();
    static std::size_t Count();
    static bool IsPending(const std::string& path);
    static void Clear();
};

}  // namespace engine
