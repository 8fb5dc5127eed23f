/*
 * Builds a one-line toast whose bar width is estimated from the text, then leaves its removal to a
 * timed exit. setSlot hangs the label on the bar and the optional icon on the label, so moving the
 * bar carries both along, and it ends in setMoveTo. The last step of the exit calls removeSlot,
 * which has the manager drop the slot.
 */
#include "ui/C_SimpleChat_Slot.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "ui/C_TOAST_PARTS.h"

C_SimpleChat_Slot* C_SimpleChat_Slot::create() { return eng::createWithInit<C_SimpleChat_Slot>(); }

bool C_SimpleChat_Slot::init() { return true; }

// The three-byte step keeps continuation bytes from being counted as characters. "Hi" plus one
// three-byte character gives 1 + 1 + 1.5 = 3.5.
float C_SimpleChat_Slot::checkTextLength(const std::string& text) {
    float units = 0;
    size_t counted = 0;
    for (size_t i = 0; i < text.size() && counted < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == 0) break;
        if (b >= 128) {
            units += 1.5f;
            i += 3;
        } else {
            units += 1.0f;
            i += 1;
        }
        ++counted;
    }
    return units;
}

void C_SimpleChat_Slot::setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay,
                                float stay) {
    m_pLayer = layer;
    if (!layer) return;
    // The cast drops a half unit: 3.5 units become 3 and the bar is 12 wide.
    const int n = static_cast<int>(checkTextLength(text));
    m_pBar = eng::Sprite::create("images/gray-100x100.png", eng::Rect(0, 0, 4.0f * n, 12));
    m_pBar->setAnchorPoint({0, 0.5f});
    m_pBar->setPosition(136, layer->getContentSize().height - 43);
    addChild(m_pBar);
    layer->addChild(this);

    m_pLabel = C_TOAST_PARTS::makeLabel(text, 1, 1, 1);
    m_pLabel->setTextColor(eng::Color4B::WHITE);
    m_pLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    m_pLabel->setAnchorPoint({0, 0.5f});
    m_pLabel->setPosition(5, m_pBar->getContentSize().height / 2);
    m_pBar->addChild(m_pLabel);

    if (!icon.empty()) {
        m_pIcon = eng::Sprite::createWithSpriteFrameName(icon);
        m_pIcon->setScale(0.75f);
        m_pIcon->setAnchorPoint({0, 0.5f});
        // In the label's space an icon 40 wide starts at -35 and is drawn 30 wide, so it ends 5
        // left of the text.
        m_pIcon->setPosition(-(m_pIcon->getContentSize().width / 2) - 15, m_pLabel->getContentSize().height / 2);
        m_pLabel->addChild(m_pIcon);
    }
    setMoveTo(delay, stay);
}

void C_SimpleChat_Slot::setMoveTo(float delay, float stay) {
    if (!m_pBar) return;
    C_TOAST_PARTS::runExit(m_pBar, {m_pLabel, m_pIcon}, delay, stay, {5, 0}, [this] { removeSlot(); });
}

void C_SimpleChat_Slot::removeSlot() {
    if (C_SIMPLECHAT_MGR* mgr = C_SIMPLECHAT_MGR::getInstance()) mgr->deleteSlot(this);
}
