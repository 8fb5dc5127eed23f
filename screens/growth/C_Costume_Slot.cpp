/*
 * Builds one skin cell and switches the skin on or off at a touch. setSlot creates the picture
 * first, because the other nodes are placed from its size and hung on it, and ends with setBtn,
 * which applies ownership. A touch on the button writes the choice to the game-state store, entry
 * 0, and then has C_COSTUME_MGR follow it.
 */
#include "screens/growth/C_Costume_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"

C_Costume_Slot* C_Costume_Slot::create() { return eng::createWithInit<C_Costume_Slot>(); }

eng::Node* C_Costume_Slot::goldEffectHost() const { return m_pRoot; }

void C_Costume_Slot::setSlot(int index) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Skins count from 1: index 0 gives skin 1 with "costume_01.png" and "TEXT_WARRIOR_SKIN_01".
    // That leaves 0 free to mean that no skin is worn, which is what onSelect stores.
    m_nNum = index + 1;
    m_pRoot = eng::ui::ImageView::create(eng::stringFormat("costume_%02d.png", m_nNum), eng::ui::TextureResType::PLIST);
    m_pRoot->setName("costume_picture");
    addChild(m_pRoot);
    const eng::Size r = m_pRoot->getContentSize();

    m_pSelect = C_Button::create("06_inventory_btn_sell.png", "", "", eng::ui::TextureResType::PLIST);
    m_pSelect->setName("costume_select");
    m_pSelect->setScale(0.5f);
    m_pSelect->setPosition(r.width / 2, r.height / 2 - 38);
    m_pRoot->addChild(m_pSelect);
    C_FONT_SLOT::centred(m_pSelect, dm->getTextData("TEXT_SKIN_SELECT"), 2, true);

    m_pMark = eng::Sprite::createWithSpriteFrameName("06_inventory_equip.png");
    m_pMark->setName("costume_worn");
    m_pMark->setScale(0.8f);
    m_pMark->setPosition(r.width / 2 + 11, r.height / 2 + 27);
    m_pMark->setVisible(dm->getCostumeSelectedNum(0) == m_nNum);
    m_pRoot->addChild(m_pMark);

    eng::Label* name = C_FONT_SLOT::outlined(dm->getTextData(eng::stringFormat("TEXT_WARRIOR_SKIN_%02d", m_nNum)), 1);
    name->setTextColor(eng::Color4B(220, 220, 220, 255));
    name->setPosition(r.width / 2, r.height / 2 - 28);
    m_pRoot->addChild(name);

    m_pSelect->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onSelect();
    });
    setBtn();
}

// Returns early before setSlot has made the button, so an early call does no harm.
void C_Costume_Slot::setBtn() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || !m_pSelect) return;
    const bool owned = dm->getPurchaseCostumeIsPayment(m_nNum);
    m_pSelect->setVisible(owned);
    m_pSelect->setTouchEnabled(owned);
}

// With skin 3 worn, a touch on skin 3 stores 0, while a touch on skin 5 overwrites the 3 with 5
// and needs no separate step to take skin 3 off.
void C_Costume_Slot::onSelect() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm->getCostumeSelectedNum(0) == m_nNum) {
        dm->setIsSelectCostume(0, false);
        dm->setCostumeSelectedNum(0, 0);
    } else {
        showBoxOnLayerCentre("TEXT_MAIN_105", 200, 40, 8, 1);
        dm->setIsSelectCostume(0, true);
        dm->setCostumeSelectedNum(0, m_nNum);
    }
    // Runs for both branches and after the store holds the new number, since this cell does not
    // move its own mark.
    C_COSTUME_MGR::init()->selectCostume(m_nNum);
    dm->setCostumeChanged(true);
}
