#pragma once

// Start-up order of the managers: the engine wakes, starts and updates components in ascending
// order. A class takes its value with `static constexpr int ExecutionOrder = ExecutionOrders::X;`.
namespace ExecutionOrders {
inline constexpr int SaveManager = -500;            // loads the registered savables in its start step
inline constexpr int SavesDirectories = -100;       // folder paths exist before any save is read
inline constexpr int GlobalSettingsProvider = -10;
inline constexpr int GameModeProvider = -10;        // chooses the mode before managers read its settings
inline constexpr int TrayMatchController = -10;
inline constexpr int SlotMachineProvider = -1;
inline constexpr int Default = 0;                   // every other component
inline constexpr int Timer = 200;
}  // namespace ExecutionOrders
