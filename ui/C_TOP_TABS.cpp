/*
 * Creates one tab at a time and places it by its index and its own width; the caller gets null
 * when there is no frame or no button.
 */
#include "ui/C_TOP_TABS.h"

#include "engine/core/Log.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

C_Button* C_TOP_TABS::add(eng::Node* frame, int i, float fromTop) {
    if (!frame) return nullptr;
    C_Button* b = C_SCREEN_PARTS::addButton(nullptr, i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", {}, nullptr);
    if (!b) return nullptr;
    const eng::Size f = frame->getContentSize();
    b->setPressedActionEnabled(false);
    // With a frame 400 wide and tabs 60 wide, tab 2 is at x = 200 - 93 + 120 = 227.
    b->setPosition({f.width / 2 - 93 + static_cast<float>(i) * b->getContentSize().width, f.height - fromTop});
    b->setName(eng::stringFormat("tab_%d", i));
    frame->addChild(b);
    return b;
}
