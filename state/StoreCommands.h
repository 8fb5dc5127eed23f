#pragma once
// Harness view of the game-state store:
//   store        the store's summary (language, game mode, clocks, waves, registered layers)
// and the same summary as the "store" section of the scene dump.
namespace eng { class Node; }

void installStoreCommands();
