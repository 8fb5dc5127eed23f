/*
 * Assembles a battle toast from a ready-made bar image, with label and icon placed at fixed
 * distances from the bar's middle. setSlot builds the parts and then calls setMoveTo, whose exit
 * ends in removeSlot; the bar, label and icon pointers must be set by then, as the exit takes them
 * from the members.
 */
#include "ui/C_SimpleItem_Slot.h"

#include <climits>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_TOAST_PARTS.h"

C_SimpleItem_Slot* C_SimpleItem_Slot::create() { return eng::createWithInit<C_SimpleItem_Slot>(); }

bool C_SimpleItem_Slot::init() { return true; }

void C_SimpleItem_Slot::setSlot(eng::Node* layer, const eng::Vec2&, const eng::Vec2& position, const std::string& icon,
                                const std::string& text, const eng::Color3B& colour, float delay, float stay) {
    m_pLayer = layer;
    if (!layer) return;
    m_pBar = eng::Sprite::createWithSpriteFrameName("11_battle_item_label_01.png");
    m_pBar->setAnchorPoint({0.5f, 0.5f});
    m_pBar->setPosition(position);
    addChild(m_pBar);
    layer->addChild(this, INT_MAX);
    const eng::Size bar = m_pBar->getContentSize();

    m_pLabel = C_TOAST_PARTS::makeLabel(text, 2, -1, 2);
    m_pLabel->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    m_pLabel->setAnchorPoint({0, 0.5f});
    m_pLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    // On a bar 120 wide the text starts at x = 22 and grows to the right.
    m_pLabel->setPosition(bar.width / 2 - 38, bar.height / 2);
    m_pBar->addChild(m_pLabel);

    if (!icon.empty()) {
        m_pIcon = eng::Sprite::createWithSpriteFrameName(icon);
        m_pIcon->setScale(0.4f);
        m_pIcon->setAnchorPoint({0.5f, 0.5f});
        // The icon hangs on the bar, not on the label, so the label's horizontal scale does not
        // squeeze it. On the same bar its centre is at 14.
        m_pIcon->setPosition(bar.width / 2 - 46, bar.height / 2);
        m_pBar->addChild(m_pIcon);
    }
    setMoveTo(delay, stay);
}

void C_SimpleItem_Slot::setMoveTo(float delay, float stay) {
    if (!m_pBar) return;
    C_TOAST_PARTS::runExit(m_pBar, {m_pLabel, m_pIcon}, delay, stay, {0, -10}, [this] { removeSlot(); });
}

void C_SimpleItem_Slot::removeSlot() {
    // Item toasts leave through deleteItemSlot, while message toasts use deleteSlot of the same
    // manager.
    if (C_SIMPLEPOP_MGR* mgr = C_SIMPLEPOP_MGR::getInstance()) mgr->deleteItemSlot(this);
}
