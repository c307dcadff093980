#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "src/ui/SelectionButton.h"

// A selection button whose images all show one icon.
class IconSelectionButton : public SelectionButton {
public:
    std::vector<engine::Ref<engine::Image>> Icons;
    void Setup(engine::Sprite* icon);
};
