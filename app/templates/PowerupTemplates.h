#pragma once

// Registers the power-ups' UI: the button groups "PowerUp_Magnet" and "PowerUp_ExtraSlot"
// (active, inactive and locked looks with their price and stock badges, values from
// content/powerups/) and "Magnet", the rack's magnet with its left, middle and right slots.
void RegisterPowerupTemplates();
