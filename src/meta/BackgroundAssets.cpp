/*
 * Builds theme lists and themes from JSON through ContentLoader. Loading a list also loads the
 * themes it names, and its entries point at those shared theme assets instead of holding copies,
 * so the themes must live as long as the list is used.
 */
#include "src/meta/BackgroundAssets.h"

#include <memory>

#include "engine/store/Assets.h"
#include "engine/store/ContentLoader.h"
#include "engine/store/JsonRead.h"
#include "src/meta/NamedAssets.h"

using engine::Assets;
using engine::JsonRead;

namespace {
constexpr const char* Folder = "meta/backgrounds/";
}  // namespace

BackgroundsList& BackgroundAssets::LoadList(const std::string& name) {
    return engine::ContentLoader::Load<BackgroundsList>(
        name, std::string(Folder) + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            engine::Json entries = engine::Json::array();
            JsonRead::Field(document, "backgrounds", entries, context);
            // Checked before the loop, which counts and indexes the entries as a list. An empty
            // array passes and gives a list without themes.
            if (!entries.is_array()) JsonRead::Report(context, "backgrounds", "expected a list (array)");
            auto list = std::make_unique<BackgroundsList>();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // The child context carries the index, so an error in the third entry is reported
                // under backgrounds[2].
                auto entryContext = context.Child("backgrounds[" + std::to_string(i) + "]");
                std::string theme;
                if (!JsonRead::Field(entries[i], "background", theme, entryContext) || theme.empty())
                    JsonRead::Report(entryContext, "background", "a theme name is required");
                Backgrounds entry;
                // The theme is loaded while its list is still being built, so a list is complete
                // only once its themes are.
                entry.background = &LoadTheme(theme);
                JsonRead::Field(entries[i], "numberOfLevels", entry.numberOfLevels, entryContext);
                list->backgrounds.push_back(entry);
            }
            return list;
        });
}

Background& BackgroundAssets::LoadTheme(const std::string& name) {
    return engine::ContentLoader::Load<Background>(
        name, std::string(Folder) + "themes/" + name + ".json",
        [&](const engine::Json& document, const JsonRead::Context& context) {
            auto theme = std::make_unique<Background>();
            JsonRead::Field(document, "backgroundName", theme->backgroundName, context);
            theme->material = NamedAssets::MaterialField(document, "material", context);
            theme->texture = NamedAssets::SpriteField(document, "texture", context);
            theme->icon = NamedAssets::SpriteField(document, "icon", context);
            std::vector<float> color;
            // Without a colour the theme keeps the white default of Background.
            if (JsonRead::Field(document, "color", color, context)) {
                if (color.size() != 3 && color.size() != 4)
                    JsonRead::Report(context, "color", "expected [r, g, b] or [r, g, b, a]");
                // Reads three elements unconditionally, so the length check has to come first.
                // Alpha is optional: [1, 0.5, 0] becomes the opaque (1, 0.5, 0, 1).
                theme->color = {color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f};
            }
            JsonRead::Field(document, "price", theme->price, context);
            return theme;
        });
}
