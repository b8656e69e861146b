#pragma once

// The driver's commands, a file to each topic. The driver's constructor calls each of these once the game has started.

namespace Drive {

class Driver;

/// wait, stall, at, load, until scene
void AddTimeCommands(Driver& driver);
/// raise, until event, set, print, expect; and the lines that report events
void AddBusCommands(Driver& driver);
/// key, press, touch
void AddInputCommands(Driver& driver);
/// click, drag, tree, until visible, hidden and clickable
void AddUiCommands(Driver& driver);
/// shot, focus, answer, until quit
void AddPlatformCommands(Driver& driver);
/// chart; and the clock that `at` reads
void AddBattleCommands(Driver& driver);
/// perform
void AddPerformCommand(Driver& driver);
/// monkey
void AddMonkeyCommand(Driver& driver);

} // namespace Drive
