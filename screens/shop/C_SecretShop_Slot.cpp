/*
 * Shows one offer of the secret shop and leads the player from the buy button to a confirmation.
 * The index given to setSlot selects the offer in the data manager's list, and later calls read
 * that list again through it. onBuy checks the diamonds and opens the box, whose answer goes to
 * PopupSecretShop; this cell never marks the offer as bought itself. It polls the bought flag
 * instead, and updateTime then swaps the buttons.
 */
#include "screens/shop/C_SecretShop_Slot.h"

#include "engine/core/Log.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "screens/shop/PopupSecretShop.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
// Names the scheduled check, so that updateTime can cancel it by the same key.
constexpr const char* kSoldOutCheck = "secret_sold_out_check";
const eng::Color4B kYellow(255, 255, 0, 255);
}  // namespace

C_SecretShop_Slot* C_SecretShop_Slot::create() { return eng::createWithInit<C_SecretShop_Slot>(); }

void C_SecretShop_Slot::setSlot(int index) {
    m_nIndex = index;
    m_nSlotNum = index;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int type = dm->getSecretShopListGroceryType(index);
    const int amount = dm->getSecretShopListGroceryValue(index);
    const int price = dm->getSecretShopListPurchaseDiaValue(index);
    const int discount = dm->getSecretShopListSaleValue(index);
    makeRoot("popup_back_a.png");
    const eng::Size s = rootSize();
    const float cx = s.width / 2, cy = s.height / 2;
    makeIcon(eng::stringFormat("grocery_%03d.png", type), 1.75f, {-88, 0});

    // Without a discount no label is made and m_pDiscountLabel is not set here.
    if (discount > 0)
        m_pDiscountLabel = text(m_pRoot, C_TEXT_FORMAT::format(tx("TEXT_POP_SECRET_SHOP_17"), {discount}), 1,
                                {cx - 88, cy - 15}, kYellow);
    // Kept in a variable because its length decides the squeeze below. The length is in bytes, so
    // a name with multi-byte characters passes the limit of 9 with fewer letters.
    const std::string name = tx(eng::stringFormat("TEXT_GROCERY_%d", type));
    m_pNameLabel = text(m_pRoot, name, 2, {cx - 58, cy + 6}, eng::Color4B::WHITE, false);
    m_pNameLabel->setAnchorPoint({0, 0.5f});
    // Long names are squeezed to stay clear of the description.
    if (name.size() > 9) m_pNameLabel->setScaleX(0.8f);
    m_pDescLabel = text(m_pRoot, tx(eng::stringFormat("TEXT_GROCERY_DESC_%d", type)), 1, {cx - 5, cy + 6}, kYellow, false);
    m_pDescLabel->setAnchorPoint({0, 0.5f});

    eng::Sprite* strip = eng::Sprite::createWithSpriteFrameName("popup_back_bg.png");
    strip->setPosition(cx - 5, 8);
    m_pRoot->addChild(strip, 1);
    m_pAmountLabel = text(m_pRoot, C_TEXT_FORMAT::format(tx("TEXT_POP_SECRET_SHOP_19"), {amount}), 1, {cx - 54, 8});
    m_pAmountLabel->setAnchorPoint({0, 0.5f});

    if (m_pIcon) {
        m_pLevelUp = eng::SkeletonNode::createWithFiles("ui/spine/level_up/effect_02.json",
                                                        "ui/spine/level_up/effect_02.atlas", 1.0f);
        if (m_pLevelUp) {
            m_pLevelUp->setTimeScale(1.5f);
            m_pLevelUp->setScale(0.2f);
            m_pLevelUp->setPosition(m_pIcon->getContentSize().width / 2, m_pIcon->getContentSize().height / 2);
            m_pLevelUp->setVisible(false);
            m_pIcon->addChild(m_pLevelUp, 10);
        }
    }

    // Shares its place with the buy button; setBtn shows one and hides the other. It never takes
    // touches.
    m_pSoldOutButton = C_Button::create("popup_btn_off.png", "", "", eng::ui::TextureResType::PLIST);
    m_pSoldOutButton->setPosition(cx + 81, cy);
    m_pSoldOutButton->setTouchEnabled(false);
    m_pSoldOutButton->setVisible(false);
    m_pSoldOutButton->setName("secret_sold_out");
    C_FONT_SLOT::centred(m_pSoldOutButton, tx("TEXT_POP_SECRET_SHOP_2"), 2, true);
    m_pRoot->addChild(m_pSoldOutButton, 3);

    m_pBuyButton = C_Button::create("popup_btn_on_blue.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBuyButton->setPosition(cx + 81, cy);
    m_pBuyButton->setName("secret_buy");
    const eng::Size b = m_pBuyButton->getContentSize();
    eng::Sprite* dia = eng::Sprite::createWithSpriteFrameName("popup_diamond.png");
    dia->setPosition(b.width / 2 - 14, b.height / 2);
    m_pBuyButton->addChild(dia);
    m_pPriceLabel = text(m_pBuyButton, dm->setBigNum1(price), 2, {b.width / 2 + 18, b.height / 2 - 1});
    // The right edge is fixed, so a longer price spreads left towards the diamond.
    m_pPriceLabel->setAnchorPoint({1, 0.5f});
    C_POPUP_PARTS::onRelease(m_pBuyButton, [this] { onBuy(); });
    m_pRoot->addChild(m_pBuyButton, 3);

    // Needs both buttons to exist, as it uses them without a check; it gives an offer bought
    // earlier its sold-out look from the start.
    setBtn();
    // An offer already bought cannot change here any more, so it needs no check.
    if (!dm->getIsPurchaseSecretShopList(index)) schedule([this](float dt) { updateTime(dt); }, kSoldOutCheck, 0.5f);
}

// Derives the whole look from the bought flag, so it can be called at any time: a bought offer
// gets a dimmed icon and the sold-out button, an open one the full icon and the buy button.
void C_SecretShop_Slot::setBtn() {
    const bool bought = C_DATA_MANAGER::init()->getIsPurchaseSecretShopList(m_nIndex);
    if (m_pIcon) m_pIcon->setOpacity(bought ? 100 : 255);
    m_pBuyButton->setTouchEnabled(!bought);
    m_pBuyButton->setVisible(!bought);
    m_pSoldOutButton->setVisible(bought);
}

// Waits for the flag, then plays the sparks and swaps the buttons. Cancelling the check makes this
// happen once; otherwise the sparks would replay every half second.
void C_SecretShop_Slot::updateTime(float) {
    if (!C_DATA_MANAGER::init()->getIsPurchaseSecretShopList(m_nIndex)) return;
    C_POPUP_PARTS::levelUpSparks(m_pIcon);
    setBtn();
    unschedule(kSoldOutCheck);
}

void C_SecretShop_Slot::onBuy() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The price is read from the list again, not from the label, whose text is shortened for
    // display. Holding exactly the price is enough.
    if (dm->getDia() < dm->getSecretShopListPurchaseDiaValue(m_nIndex)) {
        PopupSecretShop::hint(getLayer(), "TEXT_MAIN_43", 0);
        return;
    }
    // The box stands on another layer and may outlast the shop, so its handler keeps a weak handle
    // instead of a plain pointer. If the shop is gone or the layer is of another type, the cast
    // passes null to answer.
    eng::WeakHandle<eng::Node> owner;
    owner.reset(getLayer());
    const eng::Color3B caption(166, 161, 139);
    // Over the shop: on the layer the shop stands on (the hub's main layer when the hub opened it).
    eng::Node* layer = getLayer() && getLayer()->getParent() ? getLayer()->getParent() : dm->getMainSceneLayer();
    // The buy button carries the slot index as its tag and cancel carries -1, so the tag alone
    // tells the answer: for slot 2, buying gives 2 and cancelling gives -1.
    C_SHOP_CONFIRM::open(layer, {"button_short_enhance.png", tx("TEXT_BUY"), m_nIndex},
                         {"button_short_off.png", tx("TEXT_CANCEL"), -1}, {tx("TEXT_POP_SECRET_SHOP_4"), caption},
                         {tx("TEXT_POP_SECRET_SHOP_5"), caption}, {tx("TEXT_POP_SECRET_SHOP_6"), {255, 187, 44}},
                         [owner](eng::Ref* box) { PopupSecretShop::answer(dynamic_cast<PopupSecretShop*>(owner.get()), box); });
}
