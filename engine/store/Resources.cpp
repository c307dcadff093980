/*
 * Loads assets by type and relative path and caches them, so a repeated request gets the same
 * object while it is cached. LoadRaw checks the path, drops the cache when the resources folder
 * has changed, then runs the loader registered for the type. The cache shares ownership and
 * callers get bare pointers, which are sure to stay valid only as long as the entry is kept.
 */
#include "engine/store/Resources.h"

#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

std::unique_ptr<TextAsset> ReadText(const std::string& path) {
    const std::string base = Files::Combine(ContentFolder::ResourcesPath(), path);
    // The name as given is tried first, so "a.txt" finds that file before "a.txt.json". A file
    // that exists but cannot be read ends the search.
    for (const char* extension : {"", ".json", ".txt"}) {
        std::string file = base + extension;
        if (!Files::Exists(file)) continue;
        std::string error;
        auto text = Files::ReadAllText(file, &error);
        if (!text) {
            Log::Error("Cannot read resource " + file + ": " + error);
            return nullptr;
        }
        return std::make_unique<TextAsset>(TextAsset{std::move(*text), file});
    }
    return nullptr;
}

struct ResourcesState {
    // shared_ptr<void> remembers how to delete the real type, so one map can own assets of
    // different types.
    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    std::map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> cache;
    std::string cachedRoot;  // the resources folder the cache was filled from
};

ResourcesState& State() {
    static ResourcesState state = [] {
        ResourcesState s;
        s.loaders[typeid(TextAsset)] = [](const std::string& path) -> std::shared_ptr<void> {
            return std::shared_ptr<TextAsset>(ReadText(path));
        };
        return s;
    }();
    return state;
}

}  // namespace

void Resources::SetLoaderRaw(std::type_index type, LoaderFn loader) {
    ResourcesState& s = State();
    // Assets made by the old loader go, so the next request runs the new one.
    s.cache.erase(type);
    if (loader)
        s.loaders[type] = std::move(loader);
    else
        s.loaders.erase(type);
}

void* Resources::LoadRaw(std::type_index type, const std::string& path) {
    if (!Files::IsSafeRelativePath(path)) {
        Log::Error("Resources path refused (it must stay inside the resources folder): \"" + path + "\"");
        return nullptr;
    }
    ResourcesState& s = State();
    const std::string root = ContentFolder::ResourcesPath();
    if (root != s.cachedRoot) {
        s.cache.clear();
        s.cachedRoot = root;
    }
    auto& cache = s.cache[type];
    if (auto hit = cache.find(path); hit != cache.end()) return hit->second.get();

    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Warning("Resource \"" + path + "\" not loaded: no loader for " + Assets::TypeName(type));
        return nullptr;
    }
    // Failures are not cached: a throw or a null result stores no asset, so the next request tries
    // the loader again.
    std::shared_ptr<void> result;
    try {
        // A copy, so a loader may itself load other resources or set loaders.
        auto load = loader->second;
        result = load(path);
    } catch (const std::exception& e) {
        Log::Error("Cannot load resource \"" + path + "\": " + e.what());
        return nullptr;
    }
    if (!result) {
        Log::Warning("Resource not found: \"" + path + "\" in " + root);
        return nullptr;
    }
    // Looked up again: the loader may have loaded other resources meanwhile.
    return s.cache[type].emplace(path, std::move(result)).first->second.get();
}

// Loaders stay registered, so assets can be loaded again afterwards.
void Resources::Clear() { State().cache.clear(); }

}  // namespace engine
