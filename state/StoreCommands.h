#pragma once
// Harness view of the game-state store:
//   store        the store's summary (language, game mode, clocks, waves, registered layers)
// and the same summary as the "store" section of the scene dump; it also installs the progress
// command (state/ProgressCommands.h).
namespace eng { class Node; }

void installStoreCommands();
