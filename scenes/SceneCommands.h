#pragma once
// The harness's `scene push CLASS [ARG]` and `scene pop`: any scene of the scene-maker table over
// the running one with a 1-s black fade, and the way back (a scene's own leaving when it has one).
void installSceneCommands();
