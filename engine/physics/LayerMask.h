#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// A set of layers as bits (bit n is layer n), as configuration stores it. Layer names come from a
// table the game sets at start; layer 0 is "Default".
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> layerNames);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string(names)...});
    }
    // -1 for an unknown name.
    static int NameToLayer(const std::string& layerName);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names layer 0-31 (an empty name clears it); out of range is an error and changes nothing.
    static void SetLayerName(int layer, const std::string& layerName);
};

}  // namespace engine
