#pragma once
#include <string>

class CollectibleObj;

// The looks of the collectibles: each match item type in its own shape and colour (the colour
// from content, material "Item_" + type), coins, hearts and stars turned to face the camera, and a
// soft shadow under each.
class ItemLooks {
public:
    // `kind` is a match item type ("Apple", ...) or "Coin", "Heart", "Star".
    static void Apply(CollectibleObj& item, const std::string& kind);
};
