/*
 * Draws random names from a JSON list that is loaded on first use and kept in a static until
 * Unload. Both draws go through CurrentNamesList, which turns a missing or unreadable resource
 * into an empty list. They differ when names run short: a single draw logs an error and returns an
 * empty string, while a draw of several throws.
 */
#include "src/meta/NameUtils.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/JsonFile.h"
#include "engine/store/JsonRead.h"
#include "engine/store/Resources.h"

namespace AINamesGenerator {

namespace {
constexpr const char* NamesPath = "Names/NamesList";

NameUtils::NamesList Parse(const engine::TextAsset& asset) {
    NameUtils::NamesList list;
    // With the last argument false, a syntax error yields a discarded value instead of an
    // exception, which the check below relies on.
    engine::Json document = engine::Json::parse(asset.text, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Error("Names resource " + asset.file + " is not valid JSON");
        return list;
    }
    // Keys other than "names" are ignored; a wrong "names" is reported and reads as none.
    engine::JsonRead::Field(document, "names", list.names, engine::JsonRead::Context::Save(asset.file));
    return list;
}
}  // namespace

const NameUtils::NamesList& NameUtils::CurrentNamesList() {
    if (!namesList) {
        // Absent until first use, then held for the run, even when the file held no names.
        const engine::TextAsset* asset = engine::Resources::LoadText(NamesPath);
        namesList = asset ? Parse(*asset) : NamesList{};
    }
    return *namesList;
}

std::string NameUtils::GetRandomName() {
    const auto& names = CurrentNamesList().names;
    if (names.empty()) {
        engine::Log::Error("No names to draw from in the resource Names/NamesList");
        return {};
    }
    // The upper bound is left out, so three names give an index from 0 to 2.
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::vector<std::string> NameUtils::GetRandomNames(int nbNames) {
    // A copy, because drawn names are erased from it and the shared list must stay whole.
    std::vector<std::string> pool = CurrentNamesList().names;
    // Compared as signed numbers, so a negative nbNames passes the check and gives an empty
    // result.
    if (static_cast<long long>(pool.size()) < nbNames)
        throw std::out_of_range("Asking for more random names than there actually are!");
    std::vector<std::string> result;
    for (int i = 0; i < nbNames; ++i) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        result.push_back(pool[index]);
        // Keeps a place from being drawn twice; a name that the file lists twice can still come
        // out twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

// References obtained from CurrentNamesList are invalid after this.
void NameUtils::Unload() { namesList.reset(); }

}  // namespace AINamesGenerator
