#pragma once
// The clear's reward show the automatic fights and the timing-bar battle share: a dim veil, five
// bursts 0.3 s apart, the gathered gold and one diamond sliding in, and their icons flying to the
// top bar, where the gold pays (the gathered gold doubles, one diamond more).
#include <functional>

namespace eng {
class LayerColor;
class Node;
struct Size;
}  // namespace eng

namespace C_REWARD_SHOW {
// Starts the show on `ui` (actions run on `scene`, `win` is the window): `burst` runs five times,
// `paid` when the gold icon arrives (2.9 s), `done` 3.5 s after the start. Answers the veil.
eng::LayerColor* run(eng::Node* scene, eng::Node* ui, const eng::Size& win, std::function<void()> burst,
                     std::function<void()> paid, std::function<void()> done);
// One firework on `ui`, somewhere about its middle.
void burst(eng::Node* ui);
// The bonus: the gathered gold doubles, one diamond, two heal flashes at the bar, the gold sound;
// the veil goes.
void pay(eng::Node* ui, const eng::Size& win, eng::LayerColor* dim);
}  // namespace C_REWARD_SHOW
