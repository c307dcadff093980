#pragma once
#include <string>

#include "engine/store/JsonFile.h"
#include "engine/store/JsonRead.h"

namespace engine {
class Material;
class Sprite;
class TemplateRef;
}

// Pictures, materials and templates named by the meta features' content files. A sprite or
// material is one shared asset: the first mention registers it. An empty name is nothing.
class NamedAssets {
public:
    static engine::Sprite* SpriteNamed(const std::string& name);
    static engine::Material* MaterialNamed(const std::string& name);
    // The string field `field` as a sprite, a material or a template; missing reads as nothing.
    static engine::Sprite* SpriteField(const engine::Json& record, const char* field, const engine::JsonRead::Context& context);
    static engine::Material* MaterialField(const engine::Json& record, const char* field,
                                           const engine::JsonRead::Context& context);
    static engine::TemplateRef TemplateField(const engine::Json& record, const char* field,
                                             const engine::JsonRead::Context& context);
};
