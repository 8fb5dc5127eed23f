#pragma once
// A message toast: a dark bar across the screen with a line of dark-edged text (and an optional icon left
// of it) that unfolds, stays a moment, drifts up while fading and removes itself. It takes no
// touches. Made through C_SIMPLEPOP_MGR::createSlot, which keeps only one on screen.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; }

class C_SimplePop_Slot : public eng::ui::Layout {
public:
    static C_SimplePop_Slot* create();
    bool init() override;

    // Shows the toast centred on `layer` moved by (dx, dy); nothing when `layer` is null.
    void setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay, float stay, float dx,
                 float dy);
    // The same with a bar of width x height.
    void setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay, float stay, float dx,
                 float dy, float width, float height);
    // Waits `delay`, shows for `stay`, then drifts up, fades and removes itself
    // (delay + stay + 0.95 s in all).
    void setMoveTo(float delay, float stay);
    void removeSlot();

    eng::Sprite* getSlotBg() const { return m_pBar; }
    eng::Label* getLabel() const { return m_pLabel; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    eng::Node* getLayer() const { return m_pLayer; }

private:
    eng::Node* m_pLayer = nullptr;
    eng::Sprite* m_pBar = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pLabel = nullptr;
};
