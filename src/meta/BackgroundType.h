#pragma once

// Declared with the themes; no operation uses it.
enum class BackgroundType { Blue = 0, Red = 1, Green = 2, White = 3, Black = 4 };
