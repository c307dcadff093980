#include "engine/store/PendingSaves.h"

#include <map>
#include <utility>

namespace engine {
namespace {

std::map<std::string, std::function<bool()>>& Pending() {
    static std::map<std::string, std::function<bool()>> pending;
    return pending;
}

bool& Retrying() {
    static bool retrying = false;
    return retrying;
}

}  // namespace

void PendingSaves::Failed(const std::string& path, std::function<bool()> retry) {
    Pending()[path] = std::move(retry);
}

void PendingSaves::Written(const std::string& path) { Pending().erase(path); }

std::size_t PendingSaves::RetryAll() {
    // A retry that changes a stored setting would come back here.
    if (Retrying()) return Count();
    Retrying() = true;
    // A retry that fails registers itself again, so the list is taken out first.
    auto due = std::move(Pending());
    Pending().clear();
    for (auto& [path, retry] : due) {
        if (Pending().count(path)) continue;  // failed anew meanwhile: that entry is the newer
        if (!retry()) Pending().try_emplace(path, std::move(retry));
    }
    Retrying() = false;
    return Count();
}

std::size_t PendingSaves::Count() { return Pending().size(); }

bool PendingSaves::IsPending(const std::string& path) { return Pending().count(path) > 0; }

void PendingSaves::Clear() { Pending().clear(); }

}  // namespace engine
