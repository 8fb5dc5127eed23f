/*
 * Builds a product cell from a table of formats and prices, and starts its purchase. The subclass
 * passes that table to the constructor and the cell keeps only a reference, so the table must
 * outlive it. setSlot fills in the cell number and lays out the parts; a touch runs onBuy, which
 * compares the player's diamonds with price and opens a confirmation. No diamonds are taken here.
 */
#include "screens/shop/C_Shop_Product_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/PopupShop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
// Keys with a "%02d" take the cell number; fixed keys stand as they are.
std::string keyFor(const char* format, int n) {
    // With number 3, a key ending in "_%02d" ends in "_03"; a key without a percent sign is
    // returned unchanged.
    return std::string(format).find('%') == std::string::npos ? format : C_TEXT_FORMAT::format(format, {n});
}
}  // namespace

void C_Shop_Product_Slot::setSlot(int n) {
    m_nSlotNum = n;
    makeRoot("09_shop_slot_01.png");
    const eng::Size s = rootSize();
    makeIcon(C_TEXT_FORMAT::format(m_values.iconFormat, {n}), m_values.iconScale, {0, -2});
    m_pNameLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format(m_values.nameFormat, {n})), 3, {s.width / 2, s.height / 2 + 32});
    m_pAmountLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format(m_values.amountFormat, {n})), 2,
                          {s.width / 2, s.height / 2 + 22}, m_values.amountColour);
    // Runs once the amount label exists, so an override can rescale it.
    styleAmount();
    m_pBanner = eng::Sprite::createWithSpriteFrameName("09_shop_label.png");
    m_pBanner->setPosition(s.width / 2, s.height / 2 - 25);
    m_pRoot->addChild(m_pBanner, 3);
    m_pBannerLabel = text(m_pBanner, tx("POP_SHOP_EVENT"), 2,
                          {m_pBanner->getContentSize().width / 2, m_pBanner->getContentSize().height / 2});
    m_pBuyButton = makeCoverButton();
    // Without a button there is no price either, since the price is drawn on it.
    if (!m_pBuyButton) return;
    m_pBuyButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) onBuy();
    });
    m_pBuyButton->setTag(n);
    // A product with neither a column nor a fixed price gets no diamond and no price, and
    // m_pPriceLabel stays null.
    if (m_values.priceColumn > 0 || m_values.fixedPrice > 0) {
        const eng::Size b = m_pBuyButton->getContentSize();
        eng::Sprite* dia = eng::Sprite::createWithSpriteFrameName("03_Lobby_diamond.png");
        dia->setScale(0.65f);
        dia->setPosition(b.width / 2 - 20, 10);
        m_pBuyButton->addChild(dia);
        // The column wins over the fixed price, as in price(), so the shown and the checked price
        // come from the same cell. The text appears as the table has it, while price() reads it as
        // a whole number.
        const std::string shown = m_values.priceColumn > 0
                                      ? std::string(C_DATA_MANAGER::init()->getXmlGameData("shop", n, m_values.priceColumn))
                                      : std::to_string(m_values.fixedPrice);
        m_pPriceLabel = text(m_pBuyButton, shown, 3, {b.width / 2 + 8, 10});
    }
}

int C_Shop_Product_Slot::price() const {
    if (m_values.priceColumn <= 0) return m_values.fixedPrice;
    return C_DATA_MANAGER::init()->getXmlGameInt("shop", m_nSlotNum, m_values.priceColumn);
}

void C_Shop_Product_Slot::onBuy() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Having exactly the price is enough. The notice goes to the owner layer, so setLayer must
    // come before the first touch.
    if (dm->getDia() < price()) {
        PopupShop::notEnoughDiamonds(m_pLayer);
        return;
    }
    const int n = m_nSlotNum;
    // The tag tells the confirmation which product was chosen: with a tagBase of 200, cell 3 sends
    // 203. A missing second message becomes an empty line.
    PopupShop::openOfferConfirm(tx(C_TEXT_FORMAT::format(m_values.nameFormat, {n})), m_values.titleColour,
                                tx(keyFor(m_values.messageFormat, n)),
                                m_values.message1Key ? tx(m_values.message1Key) : std::string(),
                                m_values.tagBase + n);
}
