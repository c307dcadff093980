#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// The shared materials the templates draw with, by name, each a main colour read from
// "looks/Materials.json" so a designer recolours the level without a build. Registered once as
// material assets; a renderer that writes its material gets its own copy.
class Looks {
public:
    static constexpr const char* File = "looks/Materials.json";

    // The named material. A name the file lacks is an error logged once, and draws magenta so
    // it shows; a malformed file throws ContentError naming the file and the field.
    static engine::Material* Material(const std::string& name);

    // A mesh renderer on `go` drawing `shapes` with the named materials, slot by slot.
    static engine::MeshRenderer* Add(engine::GameObject* go, std::initializer_list<engine::Shape> shapes,
                                     const std::vector<std::string>& materials);
    // The terrain skins of a renderer: its materials for Summer, Winter, Fall and Candy, each
    // list one material per slot (see MaterialSwitcher).
    static void AddTerrainSkins(engine::MeshRenderer* renderer, const std::vector<std::vector<std::string>>& skins);

private:
    static void LoadFile();
};
