#pragma once
#include <string>

#include "src/meta/BackgroundsList.h"

// The background themes' content assets, loaded once each into engine::Assets. Errors are
// ContentErrors naming file and field.
//   meta/backgrounds/<name>.json         BackgroundsList  {"backgrounds": [{"background": "theme", "numberOfLevels": 3}, ...]}
//   meta/backgrounds/themes/<name>.json  Background       {"backgroundName": "...", "material": "material",
//                                                         "texture": "sprite", "icon": "sprite",
//                                                         "color": [r, g, b, a], "price": 100}
class BackgroundAssets {
public:
    static BackgroundsList& LoadList(const std::string& name);
    static Background& LoadTheme(const std::string& name);
};
