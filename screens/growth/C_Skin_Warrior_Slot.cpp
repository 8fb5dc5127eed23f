/*
 * Builds one skin cell and, on a tap of its button, writes the worn skin to the data manager,
 * tells the skin manager and raises two change flags. setSlot comes first, as it sets the skin
 * number and creates the nodes; setBtn can then be called again whenever the mode or ownership may
 * have changed. A stored number of 0 means no skin is worn, which is why skin numbers start at 1.
 */
#include "screens/growth/C_Skin_Warrior_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"

namespace {
const C_Skin_Warrior_Slot::Values kWarrior{0, "costume_%02d.png", "TEXT_WARRIOR_SKIN_%02d", false};
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
}  // namespace

C_Skin_Warrior_Slot* C_Skin_Warrior_Slot::create() { return eng::createWithInit<C_Skin_Warrior_Slot>(); }
C_Skin_Warrior_Slot::C_Skin_Warrior_Slot() : C_Skin_Warrior_Slot(kWarrior) {}
C_Skin_Warrior_Slot::C_Skin_Warrior_Slot(const Values& values) : m_values(values) {}

eng::Node* C_Skin_Warrior_Slot::goldEffectHost() const { return m_pPicture; }

void C_Skin_Warrior_Slot::setSlot(int index) {
    C_DATA_MANAGER* dm = sdm();
    m_nNum = index + 1;
    m_pPicture = eng::ui::ImageView::create(eng::stringFormat(m_values.pictureFormat, m_nNum),
                                            eng::ui::TextureResType::PLIST);
    m_pPicture->setName("skin_picture");
    addChild(m_pPicture);
    const eng::Size p = m_pPicture->getContentSize();
    const eng::Vec2 c(p.width / 2, p.height / 2);

    m_pSelect = C_Button::create("06_inventory_btn_sell.png", "", "", eng::ui::TextureResType::PLIST);
    m_pSelect->setName("skin_select");
    m_pSelect->setScale(0.5f);
    m_pSelect->setPosition(c + eng::Vec2(0, -38));
    m_pPicture->addChild(m_pSelect);
    C_FONT_SLOT::centred(m_pSelect, dm->getTextData("TEXT_SKIN_SELECT"), 2, true);

    m_pWorn = eng::Sprite::createWithSpriteFrameName("06_inventory_equip.png");
    m_pWorn->setName("skin_worn");
    m_pWorn->setScale(0.8f);
    m_pWorn->setPosition(c + eng::Vec2(11, 27));
    m_pWorn->setVisible(dm->getCostumeSelectedNum(m_values.hero) == m_nNum);
    m_pPicture->addChild(m_pWorn);

    m_pName = C_FONT_SLOT::outlined(dm->getTextData(eng::stringFormat(m_values.nameFormat, m_nNum)), 1);
    m_pName->setTextColor(eng::Color4B(220, 220, 220, 255));
    m_pName->setPosition(c + eng::Vec2(0, -28));
    m_pPicture->addChild(m_pName);

    m_pSelect->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onSelect();
    });
    // Comes last because setBtn returns at once while m_pSelect is null.
    setBtn();
}

void C_Skin_Warrior_Slot::setBtn() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || !m_pSelect) return;
    const bool open = dm->getGameMode() == 2 || dm->getPurchaseSkinIsPayment(m_values.hero, m_nNum);
    m_pSelect->setVisible(open);
    m_pSelect->setTouchEnabled(open);
}

void C_Skin_Warrior_Slot::onSelect() {
    C_DATA_MANAGER* dm = sdm();
    const int h = m_values.hero;
    // With skin 3 worn, a tap on cell 3 stores false and 0, while a tap on cell 5 stores true and
    // 5; the new number simply replaces the old, with no separate step to take skin 3 off.
    if (dm->getCostumeSelectedNum(h) == m_nNum) {
        dm->setIsSelectCostume(h, false);
        dm->setCostumeSelectedNum(h, 0);
    } else {
        showBoxOnLayerCentre("TEXT_MAIN_105", 200, 40, 8, 1);
        dm->setIsSelectCostume(h, true);
        dm->setCostumeSelectedNum(h, m_nNum);
    }
    // The manager gets the same call whether the skin went on or came off, and by then the store
    // already holds the new state. m_pWorn is not touched here, so the mark depends on this call.
    if (C_SKIN_MGR* skins = C_SKIN_MGR::init()) {
        if (m_values.archer)
            skins->selectSkinArcher(m_nNum);
        else
            skins->selectSkinWarrior(m_nNum);
    }
    dm->setCostumeChanged(true);
    dm->setCostumeChangedPop(true);
}

void C_Skin_Warrior_Slot::setLevelupEffect() { showLevelUpLabel(m_pSelect); }
