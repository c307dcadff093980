#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/store/JsonFile.h"

namespace engine {

// The named assets of the program (materials, sprites, clips, configuration
// records), one registry per type. An asset that names another is resolved
// here once, so a shared asset is one object and identity is pointer identity.
// Pointers stay valid until Clear().
class Assets {
public:
    // Takes ownership. A second asset of one type under one name is refused
    // (std::invalid_argument), since holders of the first would be left dangling.
    template <class T>
    static T& Register(const std::string& name, std::unique_ptr<T> asset) {
        T& ref = Checked(name, asset.get());
        Add(typeid(T), name, &ref, std::shared_ptr<void>(std::move(asset)));
        return ref;
    }
    // Registers an asset owned elsewhere, which must outlive the registration.
    template <class T>
    static T& Register(const std::string& name, T* asset) {
        T& ref = Checked(name, asset);
        Add(typeid(T), name, &ref, nullptr);
        return ref;
    }

    // Throws std::out_of_range naming the type and the asset when it is absent.
    template <class T>
    static T& Get(const std::string& name) {
        return *static_cast<T*>(GetRaw(typeid(T), name));
    }
    template <class T>
    static T* Find(const std::string& name) {
        return static_cast<T*>(FindRaw(typeid(T), name));
    }
    // In registration order.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> result;
        for (void* p : AllRaw(typeid(T))) result.push_back(static_cast<T*>(p));
        return result;
    }
    static void Clear();

    // The readable name of a type, for error messages.
    static std::string TypeName(std::type_index type);

    // A content file, by path relative to the content folder ("Items.json").
    // Throws ContentError naming the file when it is missing, malformed or the
    // path leaves the folder.
    static Json LoadJson(const std::string& relativePath);

private:
    template <class T>
    static T& Checked(const std::string& name, T* asset) {
        if (!asset) NullAsset(typeid(T), name);
        return *asset;
    }
    [[noreturn]] static void NullAsset(std::type_index type, const std::string& name);
    static void Add(std::type_index type, const std::string& name, void* asset, std::shared_ptr<void> owner);
    static void* FindRaw(std::type_index type, const std::string& name);
    static void* GetRaw(std::type_index type, const std::string& name);
    static std::vector<void*> AllRaw(std::type_index type);
};

}  // namespace engine
