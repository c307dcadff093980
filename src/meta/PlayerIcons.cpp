/*
 * Builds the two portrait lists from a JSON resource. Load installs a loader for this type and
 * then requests the set; the loader reads the text, parses it and hands it to FromJson. A missing
 * file gives null, while text that is not JSON throws, so callers can tell the two apart.
 */
#include "src/meta/PlayerIcons.h"

#include "engine/store/ContentError.h"
#include "engine/store/JsonRead.h"
#include "engine/store/Resources.h"
#include "src/meta/NamedAssets.h"

namespace {
constexpr const char* IconsPath = "PlayerIcons/PlayerIcons";

std::vector<engine::Sprite*> Sprites(const std::vector<std::string>& names) {
    std::vector<engine::Sprite*> sprites;
    // An empty name becomes a null entry instead of being skipped, so places in the list match the
    // file.
    for (const std::string& name : names) sprites.push_back(NamedAssets::SpriteNamed(name));
    return sprites;
}
}  // namespace

std::unique_ptr<PlayerIcons> PlayerIcons::FromJson(const engine::Json& document, const std::string& file) {
    auto context = engine::JsonRead::Context::Content(file);
    std::vector<std::string> male, female;
    engine::JsonRead::Field(document, "MaleIcons", male, context);
    engine::JsonRead::Field(document, "FemaleIcons", female, context);
    auto icons = std::make_unique<PlayerIcons>();
    // Both lists are read before any sprite is looked up, so a malformed field throws before new
    // sprites are registered.
    icons->MaleIcons = Sprites(male);
    icons->FemaleIcons = Sprites(female);
    return icons;
}

PlayerIcons* PlayerIcons::Load() {
    // The loader is installed on first use; the resources cache then holds the set.
    static const bool installed = [] {
        engine::Resources::SetLoader<PlayerIcons>([](const std::string& path) -> std::unique_ptr<PlayerIcons> {
            const engine::TextAsset* asset = engine::Resources::LoadText(path);
            if (!asset) return nullptr;
            engine::Json document = engine::Json::parse(asset->text, nullptr, false);
            if (document.is_discarded()) throw engine::ContentError(asset->file, "", "not valid JSON");
            return FromJson(document, asset->file);
        });
        return true;
    }();
    (void)installed;
    // Needs the loader installed by the static above, whose initialiser runs just once.
    return engine::Resources::Load<PlayerIcons>(IconsPath);
}
