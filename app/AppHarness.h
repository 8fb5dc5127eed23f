#pragma once
// The game's sections of the scene dump: the save file as the disk holds it and the order the
// title started the managers in.
void installAppHarness();
