#pragma once

// Registers every scene of the program with its build index. Index 0 is the boot scene.
void RegisterScenes();
