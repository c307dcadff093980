#pragma once
#include <string>

#include "engine/render/Material.h"

// The shared materials the templates draw with, by name, each a main colour read from
// "looks/Materials.json" so a designer recolours the level without a build. Registered once as
// material assets; a renderer that writes its material gets its own copy.
class Looks {
public:
    static constexpr const char* File = "looks/Materials.json";

    // The named material. A name the file lacks is an error logged once, and draws magenta so
    // it shows; a malformed file throws ContentError naming the file and the field.
    static engine::Material* Material(const std::string& name);

private:
    static void LoadFile();
};
