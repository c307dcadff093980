#pragma once

// Stored in level assets by value; the values must not change. 0-3 also index the terrain's
// music track and material sets.
enum class TerrainType : int { Summer = 0, Winter = 1, Fall = 2, Candy = 3, Random = 4 };
