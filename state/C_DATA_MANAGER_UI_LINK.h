#pragma once
// The screen-side services the store's rules call: message toasts, popups from the factory,
// effect sounds and reward cells. The defaults hand them to the toast manager, the popup factory
// the sound manager and the reward-cell manager when those exist, and skip them otherwise (a
// popup the factory cannot build yet); tests install a recording implementation instead.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Node; }

class C_DATA_MANAGER_UI_LINK {
public:
    virtual ~C_DATA_MANAGER_UI_LINK() = default;
    // A message toast on `layer` (icon, text, its two timing values, a position offset).
    virtual void showToast(eng::Node* layer, const std::string& icon, const std::string& text, float t1, float t2,
                           const eng::Vec2& offset);
    // Opens the factory's popup `type` on `layer`.
    virtual void openPopup(eng::Node* layer, int type);
    // Plays an effect sound once.
    virtual void playEffect(const std::string& file);
    // Adds one reward cell of `kind` showing `amount`.
    virtual void addRewardCell(int kind, double amount);
};
