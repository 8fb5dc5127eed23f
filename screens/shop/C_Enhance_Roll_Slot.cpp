/*
 * Fills a shop cell that sells enhance rolls and keeps its owned count current. setSlot describes
 * the cell in a Look, lets buildOffer make it, then adds the price, caption and count badge. The
 * purchase happens in the popup that onAction opens; the cell learns of it through a flag in the
 * data manager, which updateTime polls.
 */
#include "screens/shop/C_Enhance_Roll_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kRefresh = "enhance_roll_refresh";
}

C_Enhance_Roll_Slot* C_Enhance_Roll_Slot::create() { return eng::createWithInit<C_Enhance_Roll_Slot>(); }

void C_Enhance_Roll_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Look look;
    look.icon = "enhance_roll_buy.png";
    look.title = tx("TEXT_POP_PACKAGE_80");
    look.desc = tx("TEXT_POP_PACKAGE_81");
    look.nameBar = tx("TEXT_POP_PACKAGE_80");
    look.value = C_TEXT_FORMAT::format(tx("TEXT_POP_PACKAGE_82"), {dm->getPotionEffectValue(n)});
    look.button = "popup_btn_on_blue.png";
    buildOffer(n, look);
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        m_pBestLabel = text(m_pIcon, tx("TEXT_MAIN_240"), 1, {i.width / 2, i.height / 2 - 9}, {0, 255, 0, 255});
        m_pBestLabel->setVisible(false);
    }
    if (m_pActionButton) {
        const eng::Size b = m_pActionButton->getContentSize();
        eng::Sprite* dia = eng::Sprite::createWithSpriteFrameName("popup_diamond.png");
        dia->setPosition(b.width / 2 - 14, b.height / 2 - 4);
        m_pActionButton->addChild(dia);
        // Anchored at its right edge, so a longer price grows to the left, towards the diamond.
        eng::Label* price = text(m_pActionButton, tx("TEXT_POP_ITEM_89"), 2, {b.width / 2 + 18, b.height / 2 - 5});
        price->setAnchorPoint({1, 0.5f});
        m_pActionLabel = text(m_pActionButton, tx("TEXT_POP_PACKAGE_83"), 1, {b.width / 2, b.height / 2 + 8});
    }
    // Created empty and filled at once by setStringPotionEa, which keeps the number's format in
    // one place.
    m_pCountLabel = addCountBadge("");
    setStringPotionEa();
    schedule([this](float dt) { updateTime(dt); }, kRefresh, 1.0f);
}

void C_Enhance_Roll_Slot::setStringPotionEa() {
    if (m_pCountLabel) m_pCountLabel->setString(C_DATA_MANAGER::init()->setBigNum1(C_DATA_MANAGER::init()->getEnhanceRoll()));
}

// The flag is cleared after the count is rewritten, so one purchase causes one refresh and the
// other ticks cost only a check.
void C_Enhance_Roll_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsEnhanceRollPurchase()) return;
    setStringPotionEa();
    dm->setIsEnhanceRollPurchase(false);
}

void C_Enhance_Roll_Slot::onAction() {
    C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_ENHANCE_ROLL_BUY, getLayer(), getLayer());
}
