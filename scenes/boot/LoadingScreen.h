#pragma once
// The look every loading screen shares: a black backdrop, the two looping loading animations and
// one tip of the ten in the language's font, laid over the window.
namespace eng {
class Label;
class Layer;
}  // namespace eng

// Builds the screen on `layer` with tip `tipNumber` (1..10) and returns the tip label ("tip").
eng::Label* addLoadingScreen(eng::Layer* layer, int tipNumber);
