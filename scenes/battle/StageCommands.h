#pragma once
// Command-channel entries of the story-stage battle: `stage_enter` enters a stage from the hub
// the way the stage-entry screen hands it over (the selection stored, the loading scene pushed
// over the hub), and `stage` (also the dump's "stage" section) shows the running stage's rooms,
// timer, switches, the hero and the live enemies.
void installStageCommands();
