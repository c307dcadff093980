/*
 * Keeps one table per type, pairing a list in registration order with an index from name to
 * position. The header's typed templates pass a type and an untyped pointer; Add stores them and
 * lookups return that pointer for the template to cast back. Clear empties all tables at once.
 * LoadJson touches no table.
 */
#include "engine/store/Assets.h"

#include "engine/store/ContentError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/Files.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::string name;
    void* asset;
    // Null for an asset owned elsewhere; otherwise it remembers how to delete the original type,
    // though the pointer is untyped.
    std::shared_ptr<void> owner;
};

struct Table {
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> byName;
};

// Built on first use, so registering during static initialisation finds it ready.
std::map<std::type_index, Table>& Tables() {
    static std::map<std::type_index, Table> tables;
    return tables;
}

}  // namespace

std::string Assets::TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates the text with malloc, so it is copied and then freed; on failure the
    // raw name serves and free gets null.
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : type.name();
    std::free(text);
    return name;
}

void Assets::NullAsset(std::type_index type, const std::string& name) {
    throw std::invalid_argument("Cannot register " + TypeName(type) + " asset \"" + name + "\": it is null");
}

void Assets::Add(std::type_index type, const std::string& name, void* asset, std::shared_ptr<void> owner) {
    Table& table = Tables()[type];
    // An owned asset that is refused is freed with `owner` as the exception leaves.
    if (table.byName.count(name))
        throw std::invalid_argument("Cannot register " + TypeName(type) + " asset \"" + name +
                                    "\": the name is already taken");
    // The size before the push is the new entry's position: with two entries present, the third
    // gets index 2.
    table.byName.emplace(name, table.entries.size());
    table.entries.push_back({name, asset, std::move(owner)});
}

void* Assets::FindRaw(std::type_index type, const std::string& name) {
    auto t = Tables().find(type);
    if (t == Tables().end()) return nullptr;
    auto it = t->second.byName.find(name);
    // Null can only mean absent, since Register refuses null assets; GetRaw relies on this.
    return it == t->second.byName.end() ? nullptr : t->second.entries[it->second].asset;
}

void* Assets::GetRaw(std::type_index type, const std::string& name) {
    void* asset = FindRaw(type, name);
    if (!asset) throw std::out_of_range("No " + TypeName(type) + " asset named \"" + name + "\"");
    return asset;
}

std::vector<void*> Assets::AllRaw(std::type_index type) {
    std::vector<void*> result;
    auto t = Tables().find(type);
    if (t == Tables().end()) return result;
    for (const Entry& e : t->second.entries) result.push_back(e.asset);
    return result;
}

void Assets::Clear() {
    // Moved out first so an asset's destructor that looks here sees an empty registry.
    auto old = std::move(Tables());
    Tables().clear();
}

Json Assets::LoadJson(const std::string& relativePath) {
    // Checked before the path is joined to the content folder, so a refused path never reaches the
    // disk.
    if (!Files::IsSafeRelativePath(relativePath))
        throw ContentError(relativePath, "", "refused: not a path inside the content folder");
    const std::string path = Files::Combine(ContentFolder::Path(), relativePath);
    JsonFile::Result result = JsonFile::Load(path);
    if (result.status == JsonFile::Status::Missing) throw ContentError(path, "", "file not found");
    if (result.status == JsonFile::Status::Corrupt) throw ContentError(path, "", "not valid JSON: " + result.error);
    if (result.status == JsonFile::Status::Unreadable) throw ContentError(path, "", "cannot be read: " + result.error);
    // A member of a local is not moved implicitly, so without the move the document would be
    // copied.
    return std::move(result.document);
}

}  // namespace engine
