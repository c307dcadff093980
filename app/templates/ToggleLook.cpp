/*
 * Copies an animator's bool to a plate's colour and a label's text at each refresh; without an
 * animator the switch reads as off.
 */
#include "app/templates/ToggleLook.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ToggleLook::Refresh() {
    const engine::Animator* a = animator.Get();
    const bool selected = a && a->GetBool("Selected");
    if (engine::Image* image = plate.Get()) image->color = selected ? on : off;
    if (engine::Text* text = label.Get()) text->text = caption + (selected ? ": On" : ": Off");
}
