/*
 * Fills a shop cell for experience potions, in which the icon, not the button, uses one. A release
 * on the icon goes through usePotion to C_BOOST_POTION, and the count is rewritten when that
 * reports success. Changes made elsewhere arrive through a purchase flag that updateTime polls
 * each second.
 */
#include "screens/shop/C_Exp_Potion_Slot.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "screens/shop/C_BOOST_POTION.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr const char* kRefresh = "exp_potion_refresh";
}

C_Exp_Potion_Slot* C_Exp_Potion_Slot::create() { return eng::createWithInit<C_Exp_Potion_Slot>(); }

void C_Exp_Potion_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Look look;
    look.icon = "exp_potion_01.png";
    look.iconTouch = true;
    look.title = tx("TEXT_POP_PACKAGE_50");
    look.desc = tx("TEXT_POP_PACKAGE_51");
    look.nameBar = tx("TEXT_POP_ITEM_50");
    look.value = tx("TEXT_POP_ITEM_52");
    look.button = "popup_btn_off.png";
    look.buttonLabel = tx("TEXT_POP_SHOP_67");
    buildOffer(n, look);
    const int lang = dm->getLangType();
    // The value text is narrowed for language types 1, 2 and 3; other languages keep the full
    // width.
    if (lang == 1) m_pValueLabel->setScaleX(0.9f);
    else if (lang == 2 || lang == 3) m_pValueLabel->setScaleX(0.7f);
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        m_pBestLabel = text(m_pIcon, tx("TEXT_MAIN_240"), 1, {i.width / 2, i.height / 2 - 9}, {0, 255, 0, 255});
        m_pBestLabel->setVisible(false);
        C_POPUP_PARTS::onRelease(m_pIcon, [this] { usePotion(); });
    }
    m_pCountLabel = addCountBadge("");
    setStringPotionEa();
    schedule([this](float dt) { updateTime(dt); }, kRefresh, 1.0f);
}

void C_Exp_Potion_Slot::setStringPotionEa() {
    if (m_pCountLabel) m_pCountLabel->setString(eng::stringFormat("%d", C_DATA_MANAGER::init()->getExpPotionValue()));
}

// Does nothing until the flag is up, then lowers it so that the count is rewritten once per
// change.
void C_Exp_Potion_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsExpPurchase()) return;
    setStringPotionEa();
    dm->setIsExpPurchase(false);
}

// A refused use spends nothing, so the count is left as it is.
void C_Exp_Potion_Slot::usePotion() {
    if (C_BOOST_POTION::use(C_BOOST_POTION::EXP, getLayer())) setStringPotionEa();
}

void C_Exp_Potion_Slot::onAction() { message(getLayer(), tx("TEXT_POP_SHOP_68"), 50, 2.0f); }
