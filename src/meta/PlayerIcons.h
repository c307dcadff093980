#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/store/JsonFile.h"

namespace engine {
class Sprite;
}

// The opponents' portraits.
class PlayerIcons {
public:
    std::vector<engine::Sprite*> MaleIcons;
    std::vector<engine::Sprite*> FemaleIcons;

    // The icon set of the resources, "PlayerIcons/PlayerIcons"; nullptr (with a warning) when missing.
    static PlayerIcons* Load();
    // {"MaleIcons": ["sprite name", ...], "FemaleIcons": [...]}; a malformed file throws
    // engine::ContentError naming the file and the field.
    static std::unique_ptr<PlayerIcons> FromJson(const engine::Json& document, const std::string& file);
};
