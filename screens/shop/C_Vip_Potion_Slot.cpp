/*
 * Builds a potion cell whose layout is shared with the pack of ten through build, and adds the
 * live parts only for the single potions: the count badge, the touch on the picture and the
 * one-second refresh. The count is not kept here; setStringPotionEa reads it from the store each
 * time. The price icon is also registered with the store, which ties its lifetime to this cell's
 * destructor.
 */
#include "screens/shop/C_Vip_Potion_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/shop/C_BOOST_POTION.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr const char* kRefresh = "vip_potion_refresh";
}

C_Vip_Potion_Slot* C_Vip_Potion_Slot::create() { return eng::createWithInit<C_Vip_Potion_Slot>(); }

C_Vip_Potion_Slot::~C_Vip_Potion_Slot() {
    // The store pulses its soul-stone icon on a gain: it must not keep this cell's icon once the
    // cell is gone.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance())
        if (m_pPriceIcon && dm->getSoulStoneSprite() == m_pPriceIcon) dm->setSoulStoneSprite(nullptr);
}

void C_Vip_Potion_Slot::setSlot(int n) {
    build(n, false);
    // The badge starts empty and is filled by the next call, which does nothing while the label is
    // null.
    m_pCountLabel = addCountBadge("");
    setStringPotionEa();
    if (m_pIcon) C_POPUP_PARTS::onRelease(m_pIcon, [this] {
            if (C_BOOST_POTION::use(C_BOOST_POTION::VIP, getLayer())) setStringPotionEa();
        });
    schedule([this](float dt) { updateTime(dt); }, kRefresh, 1.0f);
}

void C_Vip_Potion_Slot::build(int n, bool tenPack) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto key = [](int k) { return eng::stringFormat("TEXT_POP_PACKAGE_%d", k); };
    Look look;
    look.icon = "vip_potion_01.png";
    look.iconTouch = true;
    // Only the title differs between the kinds: for n = 0 the single potion reads key 47 and the
    // pack 63, while both share 48 for the description and 49 for the value.
    look.title = tx(key((tenPack ? 63 : 47) + n));
    look.desc = tx(key(48 + n));
    look.nameBar = tx(key(47 + n));
    look.value = C_TEXT_FORMAT::format(tx(key(49 + n)), {dm->getPotionEffectValue(n)});
    look.button = "popup_btn_on_blue.png";
    buildOffer(n, look);
    // The pack's picture gets a handler that does nothing, so touching it uses no potion.
    if (m_pIcon && tenPack) m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
    const int lang = dm->getLangType();
    if (lang == 1) m_pValueLabel->setScaleX(0.9f);
    else if (lang == 2 || lang == 3) m_pValueLabel->setScaleX(0.7f);
    if (!m_pActionButton) return;
    const eng::Size b = m_pActionButton->getContentSize();
    m_pPriceIcon = eng::Sprite::createWithSpriteFrameName("popup_diamond.png");
    m_pPriceIcon->setPosition(b.width / 2 - 14, b.height / 2 - 4);
    m_pActionButton->addChild(m_pPriceIcon);
    dm->setSoulStoneSprite(m_pPriceIcon);
    eng::Label* price = text(m_pActionButton, tx(tenPack ? "TEXT_POP_ITEM_56" : "TEXT_POP_ITEM_55"), 2,
                             {b.width / 2 + 18, b.height / 2 - 5});
    // Anchored at its right edge, the price grows to the left as its text gets longer.
    price->setAnchorPoint({1, 0.5f});
    m_pActionLabel = text(m_pActionButton, tx(tenPack ? "TEXT_POP_ITEM_54" : "TEXT_POP_ITEM_53"), 2,
                          {b.width / 2, b.height / 2 + 8});
}

void C_Vip_Potion_Slot::setStringPotionEa() {
    if (m_pCountLabel) m_pCountLabel->setString(eng::stringFormat("%d", C_DATA_MANAGER::init()->getVipPotionValue()));
}

void C_Vip_Potion_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsVipPurchase()) return;
    setStringPotionEa();
    // The flag is cleared once the count is written, so one change causes one rewrite and later
    // ticks return early.
    dm->setIsVipPurchase(false);
}

void C_Vip_Potion_Slot::onAction() {
    C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_VIP_POTION_BUY, getLayer(), getLayer());
}
