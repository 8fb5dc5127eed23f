#pragma once
// The screen-side services the store's rules call: message toasts, popups from the factory,
// effect sounds and reward cells. Whoever owns those (the app shell) installs an implementation;
// until then the calls go nowhere, so the rules behave the same with or without a screen.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Node; }

class C_DATA_MANAGER_UI_LINK {
public:
    virtual ~C_DATA_MANAGER_UI_LINK() = default;
    // A message toast on `layer` (title, text, its two timing values, a position offset).
    virtual void showToast(eng::Node* layer, const std::string& title, const std::string& text, float t1, float t2,
                           const eng::Vec2& offset) {}
    // Opens the factory's popup `type` on `layer`.
    virtual void openPopup(eng::Node* layer, int type) {}
    // Plays an effect sound once.
    virtual void playEffect(const std::string& file) {}
    // Adds one reward cell of `kind` showing `amount`.
    virtual void addRewardCell(int kind, double amount) {}
};
