#pragma once

// Registers the power-ups' UI: the button groups "PowerUp_Magnet" and "PowerUp_ExtraSlot"
// (active, inactive and locked looks with their price and stock badges, values from
// content/powerups/). The magnet itself is part of the rack's template.
void RegisterPowerupTemplates();
