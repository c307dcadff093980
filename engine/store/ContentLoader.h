#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/store/Assets.h"
#include "engine/store/JsonRead.h"

namespace engine {

// The one way a content asset comes in, so that each loader is only its own field reads.
// Load finds the asset already loaded under its name, or reads its file (a ContentError naming
// the file when it is missing or malformed), hands the record to `read` with a context that names
// the file in every field error, and registers what `read` made under the name: a shared asset is
// one object. Nothing is registered when `read` throws, so the next load reports the file again.
// `read` is called as read(const Json& record, const JsonRead::Context& context).
class ContentLoader {
public:
    template <class T, class Reader>
    static T& Load(const std::string& name, const std::string& file, Reader&& read) {
        if (T* loaded = Assets::Find<T>(name)) return *loaded;
        std::unique_ptr<T> asset = Read(file, std::forward<Reader>(read));
        return Assets::Register<T>(name, std::move(asset));
    }

    // The same file reading for a record that is applied to something already there, or not kept.
    template <class Reader>
    static decltype(auto) Read(const std::string& file, Reader&& read) {
        const Json record = Assets::LoadJson(file);
        const JsonRead::Context context = JsonRead::Context::Content(file);
        return std::forward<Reader>(read)(record, context);
    }
};

}  // namespace engine
