/*
 * Turns the colour file into material assets on first use and hands them out by name to renderers
 * and terrain skins. Add and AddTerrainSkins resolve each name through Material, which runs
 * LoadFile while the LooksLoaded marker is absent. The asset store holds all the state, so callers
 * need no load step first.
 */
#include "app/templates/Looks.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Assets.h"
#include "engine/store/ContentError.h"
#include "src/playfield/MaterialSwitcher.h"

namespace {

// Marks the file as read in this run's assets, so a test's fresh runtime reads it again.
struct LooksLoaded {};

}  // namespace

void Looks::LoadFile() {
    const engine::Json record = engine::Assets::LoadJson(File);
    if (!record.is_object()) throw engine::ContentError(File, "", "expected a record of material colours");
    for (const auto& [name, value] : record.items()) {
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            throw engine::ContentError(File, name, "needs a colour [r, g, b] or [r, g, b, a]");
        // Alpha starts at 1, so a three-number entry is opaque: [0.2, 0.5, 0.1] becomes (0.2, 0.5,
        // 0.1, 1).
        float c[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) throw engine::ContentError(File, name, "colour channels must be numbers");
            c[i] = value[i].get<float>();
        }
        // A material already registered under this name is kept, and the file's colour for it is
        // ignored.
        if (engine::Assets::Find<engine::Material>(name)) continue;
        engine::Assets::Register(name, std::make_unique<engine::Material>(name, engine::Color(c[0], c[1], c[2], c[3])));
    }
    // Set last: if an entry throws, the marker stays absent and the next Material call reads the
    // file again.
    engine::Assets::Register("Looks", std::make_unique<LooksLoaded>());
}

engine::Material* Looks::Material(const std::string& name) {
    if (!engine::Assets::Find<LooksLoaded>("Looks")) LoadFile();
    if (auto* found = engine::Assets::Find<engine::Material>(name)) return found;
    engine::Log::Error(std::string(File) + ": no material \"" + name + "\"; drawn magenta");
    // Registering magenta under the missing name lets later lookups find it, so the error isn't
    // repeated.
    return &engine::Assets::Register(name, std::make_unique<engine::Material>(name, engine::Color::Magenta()));
}

engine::MeshRenderer* Looks::Add(engine::GameObject* go, std::initializer_list<engine::Shape> shapes,
                                 const std::vector<std::string>& materials) {
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->shapes.assign(shapes.begin(), shapes.end());
    std::vector<engine::Material*> slots;
    for (const std::string& name : materials) slots.push_back(Material(name));
    r->SetSharedMaterials(std::move(slots));
    return r;
}

void Looks::AddTerrainSkins(engine::MeshRenderer* renderer, const std::vector<std::vector<std::string>>& skins) {
    auto* switcher = renderer->gameObject().AddComponent<MaterialSwitcher>();
    switcher->renderer = renderer;
    for (const auto& skin : skins) {
        // The outer index picks the terrain, the inner one the material slot.
        MaterialSwitcher::Terrains terrain;
        for (const std::string& name : skin) terrain.replacementMaterials.push_back(Material(name));
        switcher->terrains.push_back(std::move(terrain));
    }
}
