/*
 * Lays out the tall package cell piece by piece rather than through the base class's build, and
 * delivers packages 2..5. setSlot keeps the number that onBuy works from, takes picture, kind and
 * amount from the offer table, then adds texts, banner and button. onBuy checks the purchase flag
 * before calling the store's payment.
 */
#include "screens/shop/C_Shop_Package_Slot_01.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/C_Shop_Pack_Slot_01.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
struct Offer {
    int kind, amount;
    const char* icon;
};
// Indexed by cell number; entry 0 stands in for numbers outside 1..7. Kind and amount are only
// kept for the getters: what is delivered depends on the grant code in onBuy, so changing an
// amount here does not change the delivery.
const Offer kOffers[8] = {{0, 0, "09_shop_slot_01.png"},
                          {1, 10000, "09_shop_package_ads_remove.png"},
                          {2, 10000, "09_shop_package_dia.png"},
                          {1, 1000000, "09_shop_package_gold.png"},
                          {4, 5000, "09_shop_package_upstone.png"},
                          {5, 2500, "upgrade_stone.png"},
                          {20, 1, "09_shop_daily_card.png"},
                          {101, 1, "09_shop_package_warrior_01.png"}};
}  // namespace

C_Shop_Package_Slot_01* C_Shop_Package_Slot_01::create() { return eng::createWithInit<C_Shop_Package_Slot_01>(); }

void C_Shop_Package_Slot_01::setSlot(int index) {
    m_nSlotNum = index;
    const Offer& o = kOffers[index >= 1 && index <= 7 ? index : 0];
    m_nRewardKind = o.kind;
    m_nRewardAmount = o.amount;
    makeRoot("09_shop_package_slot_01.png");
    m_pRoot->setScale(1.0f);
    // Everything below is placed from the root's size, so the root has to be made first.
    const eng::Size s = rootSize();
    makeIcon(o.icon, 2.0f, {0, -2});
    m_pTitleLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format("TEXT_SHOP_PACKAGE_TITLE_%02d", {index})), 2,
                         {s.width / 2, s.height / 2 + 72}, eng::Color4B::WHITE, false);
    m_pRewardLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format("TEXT_SHOP_PACKAGE_REWARD_%02d", {index})), 2,
                          {s.width / 2, s.height / 2 + 58}, {230, 230, 230, 255}, false);
    m_pBanner = eng::Sprite::createWithSpriteFrameName("09_shop_label.png");
    m_pBanner->setScale(1.5f);
    m_pBanner->setPosition(s.width / 2, s.height / 2 - 55);
    m_pBanner->setVisible(true);
    m_pRoot->addChild(m_pBanner, 3);
    // The description is a child of the banner: it is centred in the banner's unscaled size and
    // grows with the banner's 1.5 scale.
    const eng::Size b = m_pBanner->getContentSize();
    m_pDescLabel = text(m_pBanner, tx(C_TEXT_FORMAT::format("TEXT_SHOP_PACKAGE_DESC_%02d", {index})), 1,
                        {b.width / 2, b.height / 2});
    m_pBuyButton = C_Button::create("box_select_red_L.png", "", "", eng::ui::TextureResType::PLIST);
    // The button comes last, so a cell whose button cannot be made still shows its picture and
    // texts.
    if (!m_pBuyButton) return;
    m_pBuyButton->setTag(index);
    m_pBuyButton->setScale(0.9f);
    m_pBuyButton->setName("shop_cell_buy");
    m_pBuyButton->setPosition(s.width / 2, 13);
    C_POPUP_PARTS::onRelease(m_pBuyButton, [this] { onBuy(); });
    m_pRoot->addChild(m_pBuyButton, 4);
}

void C_Shop_Package_Slot_01::onBuy() {
    // The other offers have no delivery here, so their touch ends without a notice.
    if (m_nSlotNum < 2 || m_nSlotNum > 5) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Same flag and grant code as the C_Shop_Pack_Slot_01 cell of that number: package 3 uses flag
    // 2 and code 103 in both, so a purchase recorded for one counts for the other.
    if (dm->getSuperPackagePurchase(m_nSlotNum - 1)) {
        notice(tx(C_Shop_Pack_Slot_01::kSoldOutKey));
        return;
    }
    dm->payment(100 + m_nSlotNum, 0);
}
