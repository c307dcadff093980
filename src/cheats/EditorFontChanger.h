#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// A font swap for the editor: texts using `oldFont` are given `newFont` (fonts by asset name).
struct FontsLink {
    std::string oldFont;
    std::string newFont;
};

// Editor data only; it does nothing at run time.
class EditorFontChanger : public engine::Component {
public:
    std::vector<FontsLink> links;
};
