/*
 * Turns names found in content into shared sprites, shared materials or template references. The
 * field methods read a string and pass it on; a sprite or material is looked up in the asset store
 * and created there if absent, while a template reference just carries the name.
 */
#include "src/meta/NamedAssets.h"

#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/store/Assets.h"

namespace {
// The name stays empty when the field is missing, which the sprite and material lookups turn into
// null.
std::string StringField(const engine::Json& record, const char* field, const engine::JsonRead::Context& context) {
    std::string name;
    engine::JsonRead::Field(record, field, name, context);
    return name;
}
}  // namespace

engine::Sprite* NamedAssets::SpriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    // Looking first keeps one object per name: asking for "coin" twice creates one sprite and
    // returns the same pointer both times.
    if (auto* sprite = engine::Assets::Find<engine::Sprite>(name)) return sprite;
    // The asset store takes ownership, so callers must not delete the pointer.
    return &engine::Assets::Register(name, std::make_unique<engine::Sprite>(name));
}

engine::Material* NamedAssets::MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto* material = engine::Assets::Find<engine::Material>(name)) return material;
    return &engine::Assets::Register(name, std::make_unique<engine::Material>(name));
}

engine::Sprite* NamedAssets::SpriteField(const engine::Json& record, const char* field,
                                         const engine::JsonRead::Context& context) {
    return SpriteNamed(StringField(record, field, context));
}

engine::Material* NamedAssets::MaterialField(const engine::Json& record, const char* field,
                                             const engine::JsonRead::Context& context) {
    return MaterialNamed(StringField(record, field, context));
}

engine::TemplateRef NamedAssets::TemplateField(const engine::Json& record, const char* field,
                                               const engine::JsonRead::Context& context) {
    // Whether the template exists is not checked here; users of the reference must handle a failed
    // Find.
    return engine::TemplateRef(StringField(record, field, context));
}
