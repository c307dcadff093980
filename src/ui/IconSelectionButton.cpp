/*
 * Gives one sprite to each image in Icons, skipping null references.
 */
#include "src/ui/IconSelectionButton.h"

void IconSelectionButton::Setup(engine::Sprite* icon) {
    for (auto& image : Icons)
        if (image) image->sprite = icon;
}
