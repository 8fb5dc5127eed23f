#pragma once
// The harness's `town field` (the hub's town mode built and started), `town battle MAP STAGE`
// (a town battle started in the running town) and `town` (the dump's "town" section).
void installTownCommands();
