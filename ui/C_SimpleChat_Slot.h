#pragma once
// A chat line toast near the top of the screen, shown by the chat window while it is hidden;
// kept by C_SIMPLECHAT_MGR, which moves the older ones right when a new one comes.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; }

class C_SimpleChat_Slot : public eng::ui::Layout {
public:
    static C_SimpleChat_Slot* create();
    bool init() override;

    // Nothing when `layer` is null.
    void setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay, float stay);
    // As the message toast, but the closing drift goes right.
    void setMoveTo(float delay, float stay);
    void removeSlot();
    // Width units of a UTF-8 text: 1 per single byte, 1.5 per multi-byte character (taken as
    // three bytes), stopping at a zero byte.
    static float checkTextLength(const std::string& text);

    eng::Sprite* getSlotBg() const { return m_pBar; }
    eng::Label* getLabel() const { return m_pLabel; }

private:
    eng::Node* m_pLayer = nullptr;
    eng::Sprite* m_pBar = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pLabel = nullptr;
};
