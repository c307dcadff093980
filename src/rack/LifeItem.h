#pragma once
#include "engine/core/Component.h"

// Marks a heart collectible; it has no behaviour of its own.
class LifeItem : public engine::Component {};
