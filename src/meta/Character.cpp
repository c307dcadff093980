#include "src/meta/Character.h"

#include "engine/core/Log.h"
#include "src/meta/NameUtils.h"
#include "src/meta/PlayerIcons.h"

Character::Character() : Name(AINamesGenerator::NameUtils::GetRandomName()) {
    // Loaded at every new character, as the resources cache makes that cheap.
    PlayerIcons* icons = PlayerIcons::Load();
    if (icons && !icons->MaleIcons.empty())
        Icon = icons->MaleIcons.front();
    else
        engine::Log::Error("The icon set PlayerIcons/PlayerIcons has no male icon");
}
