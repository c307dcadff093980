/*
 * Turns layer names into numbers and bit masks by searching one shared table of 32 names, which
 * SetLayerName changes at any time.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
    unsigned mask = 0;
    for (const auto& n : layerNames) {
        int layer = NameToLayer(n);
        // Unsigned, so that layer 31 can set the top bit; layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(const std::string& layerName) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (layerName.empty()) return -1;
    auto& names = Names();
    // Where two layers share a name, the lowest wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& layerName) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayerName: layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = layerName;
}

}  // namespace engine
