/*
 * Builds a message box whose three texts are placed by the popup's own content size, whatever the
 * picture measures.
 */
#include "ui/PopupCustom.h"

#include "engine/ui/Text.h"
#include "state/C_DATA_MANAGER.h"

PopupCustom* PopupCustom::create(eng::Sprite* board, eng::Sprite* image) {
    auto* p = new PopupCustom();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    p->build(board, image);
    return p;
}

void PopupCustom::setTextInit() {
    const eng::Size w = getContentSize();
    // At 480 by 320 the title sits at (240, 290), the message at (240, 168).
    m_pTitle = makeText(this, 20, eng::Color4B(0, 0, 0, 255), {w.width / 2, w.height - 30});
    m_pTitle->setScaleX(C_DATA_MANAGER::init()->getFontScaleX()[3]);
    m_pMessage = makeText(this, 15, eng::Color4B::WHITE, {w.width / 2, w.height / 2 + 8});
    m_pMessage1 = makeText(this, 15, eng::Color4B::WHITE, {w.width / 2, 5});
}
