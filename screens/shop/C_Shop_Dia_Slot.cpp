/*
 * Turns the shared product cell into the diamond offer, replacing the purchase step with a direct
 * payment call. The event flag is read anew at each text refresh, so calling setExplain again is
 * enough to follow an event's start or end.
 */
#include "screens/shop/C_Shop_Dia_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const C_Shop_Product_Slot::Values kDia{"09_shop_dia_%02d.png", 0.9f, "POP_SHOP_DIA_%02d", "POP_SHOP_DIA_EA_%02d",
                                       {81, 212, 255, 255},     0,    0,    0,                   {255, 255, 255},
                                       "",                      nullptr};

// The event's texts are another family of the shop texts.
std::string eventText(int n) {
    const bool event = C_DATA_MANAGER::init()->getEventInfo(0);
    // Bundle 3 reads text 3 + 31 = 34 normally and 3 + 78 = 81 during the event.
    return C_DATA_MANAGER::init()->getTextData(C_TEXT_FORMAT::format("TEXT_POP_SHOP_%d", {n + (event ? 78 : 31)}));
}
}  // namespace

C_Shop_Dia_Slot* C_Shop_Dia_Slot::create() { return eng::createWithInit<C_Shop_Dia_Slot>(); }
C_Shop_Dia_Slot::C_Shop_Dia_Slot() : C_Shop_Product_Slot(kDia) {}

void C_Shop_Dia_Slot::styleAmount() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    float scale = dm->getFontScaleX()[2];
    // Measures the text that setExplain puts on the label; size() counts bytes, not characters.
    if (eventText(m_nSlotNum).size() >= 11) scale -= 0.1f;
    // Replaces the result above, so text length has no effect for this language.
    if (dm->getLangType() == 1) scale = 0.9f;
    m_pAmountLabel->setScaleX(scale);
}

void C_Shop_Dia_Slot::onBuy() {
    // The bundle number is itself the payment code; other numbers buy nothing.
    if (m_nSlotNum >= 1 && m_nSlotNum <= 6) C_DATA_MANAGER::init()->payment(m_nSlotNum, 0);
}

void C_Shop_Dia_Slot::setExplain() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool event = dm->getEventInfo(0);
    if (m_pAmountLabel) m_pAmountLabel->setString(eventText(m_nSlotNum));
    if (m_pBannerLabel) m_pBannerLabel->setString(dm->getTextData(event ? "TEXT_MAIN_335" : "TEXT_MAIN_240"));
    // The event doubles the bonus: a table value of 50 is shown as 100.
    const int bonus = dm->getXmlGameInt("shop", m_nSlotNum, 10) * (event ? 2 : 1);
    // Kept even when there is no label, so getBonusText works either way.
    m_strBonus = C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SHOP_8"), {bonus});
    if (m_pBonusLabel) m_pBonusLabel->setString(m_strBonus);
}
