/*
 * Builds a message box whose texts and title rule are placed at fixed distances from the popup's
 * middle, so their spacing stays the same at any height.
 */
#include "ui/PopupOk.h"

#include "engine/core/Director.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

PopupOk* PopupOk::create(eng::Sprite* board, eng::Sprite* image) {
    auto* p = new PopupOk();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    p->build(board, image);
    return p;
}

void PopupOk::setTextInit() {
    const eng::Size w = getContentSize();
    // With a height of 320 the title is at 220, the rule at 210, the message at 162 and the second
    // message at 70.
    m_pTitle = makeText(this, 20, eng::Color4B(0, 0, 0, 255), {w.width / 2, w.height / 2 + 60});
    m_pTitle->setScaleX(C_DATA_MANAGER::init()->getFontScaleX()[3]);
    m_pTitleLine = eng::Sprite::createWithSpriteFrameName("attendance_line.png");
    m_pTitleLine->setAnchorPoint({0.5f, 0.5f});
    m_pTitleLine->setPosition(w.width / 2, w.height / 2 + 50);
    // Hidden until a caller asks for it through setIsTitleLine.
    m_pTitleLine->setVisible(false);
    addChild(m_pTitleLine, m_nNextZOrder + 100);
    m_pMessage = makeText(this, 15, eng::Color4B::WHITE, {w.width / 2, w.height / 2 + 2});
    m_pMessage1 = makeText(this, 15, eng::Color4B::WHITE, {w.width / 2, w.height / 2 - 90});
}

void PopupOk::setTitleLinePosition(const eng::Vec2& p) {
    // The rule is null until setTextInit has run; a call before that does nothing.
    if (m_pTitleLine) m_pTitleLine->setPosition(p);
}

void PopupOk::setIsTitleLine(bool show) {
    if (m_pTitleLine) m_pTitleLine->setVisible(show);
}
