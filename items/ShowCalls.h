#pragma once
// How the item and store code shows what the player got: reward cells with the reward popup,
// message toasts and the device's own toast. Every call copes with a screen or manager that
// is not there (a missing popup class gives no popup), and logs the shown text for the harness.
#include <string>

namespace eng { class Node; }
class C_STONE;

namespace show {
// One reward cell of a kind and amount in the reward-cell list.
void rewardCell(int kind, int amount);
// One reward cell of a rune in the reward-cell list.
void rewardCell(C_STONE* rune);
// Opens the reward popup (E_POPUPLIST 154) on a layer.
void rewardPopup(eng::Node* layer);
// A message toast with an empty title; `style` 2 for sets, 1 for skins (the first number).
void messageToast(eng::Node* layer, const std::string& text, int style);
// The device toast with a title.
void deviceToast(const std::string& text, const std::string& title = "");
}  // namespace show
