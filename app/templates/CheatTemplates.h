#pragma once

// Registers the developer cheat templates: "CheatsWindow" (the tabbed cheat menu: level, speed and
// currency pages) and "CheatMenu" (its way in: a visible button for development builds and four
// invisible corner buttons for the others).
void RegisterCheatTemplates();
