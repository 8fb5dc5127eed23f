#pragma once
// An item-gain toast of the battles: a small bar with an icon and a coloured line, stacked
// downward under the newer ones (C_SIMPLEPOP_MGR::createItemSlot moves the older ones down).
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; }

class C_SimpleItem_Slot : public eng::ui::Layout {
public:
    static C_SimpleItem_Slot* create();
    bool init() override;

    // `point` is not used; the bar stands at `position` on `layer` (nothing when it is null).
    void setSlot(eng::Node* layer, const eng::Vec2& point, const eng::Vec2& position, const std::string& icon,
                 const std::string& text, const eng::Color3B& colour, float delay, float stay);
    // As the message toast, but the closing drift goes down.
    void setMoveTo(float delay, float stay);
    void removeSlot();

    eng::Sprite* getSlotBg() const { return m_pBar; }
    eng::Label* getLabel() const { return m_pLabel; }
    eng::Sprite* getIcon() const { return m_pIcon; }

private:
    eng::Node* m_pLayer = nullptr;
    eng::Sprite* m_pBar = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pLabel = nullptr;
};
