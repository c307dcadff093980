#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// A text file of the resources folder.
struct TextAsset {
    std::string text;
    std::string file;  // where it was read from
};

// Objects loaded by resources path ("Levels/Level_1", "Names/NamesList") from
// ContentFolder::ResourcesPath(). Each type has a loader; text is built in.
// Results are cached per type and path and stay valid until Clear() or until
// the content folder changes. A missing resource gives nullptr and a warning,
// never an exception; a path with ".." or an absolute path is refused.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::unique_ptr<T>(const std::string& path)>;

    // Replaces the loader of T and drops T's cached results. A loader returns
    // nullptr for a missing resource; an exception from it is logged as an error.
    template <class T>
    static void SetLoader(Loader<T> loader) {
        LoaderFn erased;
        if (loader)
            erased = [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
                return std::shared_ptr<T>(loader(path));
            };
        SetLoaderRaw(typeid(T), std::move(erased));
    }

    template <class T>
    static T* Load(const std::string& path) {
        return static_cast<T*>(LoadRaw(typeid(T), path));
    }

    // The built-in text loader: the path as given, then with ".json", then ".txt".
    static TextAsset* LoadText(const std::string& path) { return Load<TextAsset>(path); }

    // Drops every cached result (loaders stay).
    static void Clear();

private:
    using LoaderFn = std::function<std::shared_ptr<void>(const std::string&)>;
    static void SetLoaderRaw(std::type_index type, LoaderFn loader);
    static void* LoadRaw(std::type_index type, const std::string& path);
};

}  // namespace engine
