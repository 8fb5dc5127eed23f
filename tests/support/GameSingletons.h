#pragma once
// Every process-wide game manager dropped and every platform stand-in reset, so a test starts as
// a fresh launch would (the files in the writable folder stay).
namespace testing_support {

void dropGameSingletons();
// The managers the title starts, in its order, over the current writable folder: the data tables
// (read once per run), number formatting, the save store, the server client, the game-state
// store, sound, items, runes, toasts, the language and texts, the popup factory.
void startTitleManagers();

}  // namespace testing_support
