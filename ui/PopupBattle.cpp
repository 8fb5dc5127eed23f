/*
 * Builds a battle message box in two steps, init and then build, and lays its three texts out from
 * the picture's own size and corner when there is one.
 */
#include "ui/PopupBattle.h"

#include "engine/core/Director.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

PopupBattle* PopupBattle::create(eng::Sprite* board, eng::Sprite* image) {
    auto* p = new PopupBattle();
    if (!p->init()) {
        // The autorelease pool does not hold the object yet, so it must be deleted directly here.
        delete p;
        return nullptr;
    }
    p->autorelease();
    p->build(board, image);
    return p;
}

eng::Vec2 PopupBattle::boxCentre() const { return C_MESSAGE_BOX::boxCentre() + eng::Vec2(0, 24); }

void PopupBattle::setTextInit() {
    // Without a picture the texts stand on the popup itself, around the box's centre.
    eng::Node* host = m_pBackgroundImage ? static_cast<eng::Node*>(m_pBackgroundImage) : this;
    const eng::Size box = m_pBackgroundImage ? m_pBackgroundImage->getContentSize() : eng::Size(0, 0);
    const eng::Vec2 origin = m_pBackgroundImage ? eng::Vec2(0, 0) : boxCentre();
    // On a 200 by 120 picture the title lands at (100, 90), the message at (100, 68) and the
    // second message at (100, 5).
    m_pTitle = makeText(host, 20, eng::Color4B(0, 0, 0, 255), origin + eng::Vec2(box.width / 2, box.height - 30));
    m_pTitle->setScaleX(C_DATA_MANAGER::init()->getFontScaleX()[3]);
    m_pMessage = makeText(host, 15, eng::Color4B::WHITE, origin + eng::Vec2(box.width / 2, box.height / 2 + 8));
    m_pMessage1 = makeText(host, 15, eng::Color4B::WHITE, origin + eng::Vec2(box.width / 2, 5));
}
