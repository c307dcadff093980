/*
 * Keeps colours, floats and whole numbers in three separate maps keyed by property name. Setters
 * add or overwrite an entry, and getters look it up without inserting, so reading a missing
 * property does not make HasProperty() true.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : materialName(std::move(name)) {}

Material::Material(std::string name, Color mainColor) : materialName(std::move(name)) { SetColor(mainColor); }

// Handles to a renderer's own copy see it go with its renderer.
Material::~Material() { life->alive = false; }

void Material::SetColor(const std::string& property, Color value) { colors[property] = value; }

Color Material::GetColor(const std::string& property) const {
    auto it = colors.find(property);
    return it == colors.end() ? Color::Clear() : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats[property] = value; }

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetInt(const std::string& property, int value) { ints[property] = value; }

int Material::GetInt(const std::string& property) const {
    auto it = ints.find(property);
    return it == ints.end() ? 0 : it->second;
}

// One name may be set in several maps at once with unrelated values; a hit in any of them counts.
bool Material::HasProperty(const std::string& property) const {
    return colors.count(property) || floats.count(property) || ints.count(property);
}

// The maps are copied by value, so later changes to either material leave the other alone. Cloning
// a clone adds the suffix a second time.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(materialName + " (Instance)");
    copy->colors = colors;
    copy->floats = floats;
    copy->ints = ints;
    return copy;
}

}  // namespace engine
