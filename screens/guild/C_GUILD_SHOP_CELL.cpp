/*
 * Draws a guild shop offer with its price on the button, and on a touch checks coins and rune room
 * before asking for confirmation. The offers sit in one constant table, read by kind and index
 * when buying and by tag when a confirmation has to be matched to its offer. buildGuildOffer() has
 * to run before buy(), since it stores the kind that selects the offer.
 */
#include "screens/guild/C_GUILD_SHOP_CELL.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/guild/PopupGuild.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace {
const C_GUILD_SHOP_CELL::Offer kOffers[2][2] = {
    {{300, 3, "TEXT_POP_GUILD_48", 1001, 500, 0}, {1000, 3, "TEXT_POP_GUILD_49", 2001, 501, 1}},
    {{2000, 1, "TEXT_POP_GUILD_54", 3001, 610, 2}, {8000, 5, "TEXT_POP_GUILD_55", 4001, 611, 2}}};
const eng::Color3B kCaption(166, 161, 139);
}  // namespace

const C_GUILD_SHOP_CELL::Offer& C_GUILD_SHOP_CELL::offer(int kind, int index) {
    // Any value other than 1 counts as 0, so the lookup cannot leave the table: (1, 1) gives the
    // 8000 coin offer with 5 runes.
    return kOffers[kind == 1 ? 1 : 0][index == 1 ? 1 : 0];
}

const C_GUILD_SHOP_CELL::Offer* C_GUILD_SHOP_CELL::offerOfTag(int tag) {
    for (const auto& row : kOffers)
        for (const Offer& o : row)
            if (o.tag == tag) return &o;
    return nullptr;
}

void C_GUILD_SHOP_CELL::buildGuildOffer(int kind, int index, Look look, const std::string& price) {
    m_nKind = kind;
    look.icon = "betting_stone.png";
    look.button = "popup_btn_on.png";
    // The caption is emptied because the coin picture and the price take its place on the button.
    look.buttonLabel.clear();
    look.nameBarSlot = 1;
    buildOffer(index, look);
    if (m_pValueLabel) m_pValueLabel->setScaleX(0.8f);
    if (!m_pActionButton) return;
    const eng::Size b = m_pActionButton->getContentSize();
    m_pCoinIcon = eng::Sprite::createWithSpriteFrameName("popup_top_guild.png");
    if (m_pCoinIcon) {
        m_pCoinIcon->setScale(0.75f);
        m_pCoinIcon->setPosition(b.width / 2 - 14, b.height / 2);
        m_pActionButton->addChild(m_pCoinIcon, 1);
    }
    m_pPriceLabel = text(m_pActionButton, price, 2, {b.width / 2 + 18, b.height / 2 - 1});
    // With the anchor at the right edge, a longer price grows to the left and its end stays 18 to
    // the right of the button's middle.
    m_pPriceLabel->setAnchorPoint({1, 0.5f});
}

void C_GUILD_SHOP_CELL::buy() {
    const Offer& o = offer(m_nKind, m_nSlotNum);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // An exact amount is enough: for the 1000 coin offer 999 is refused and 1000 passes.
    if (dm->getGuildCoin() < o.price) return message(getLayer(), tx("TEXT_POP_GUILD_51"), 40, 1.0f, 8);
    // Free rune record numbers, not the loaded list, which undercounts while a rune screen has
    // emptied it: a purchase that passed here could otherwise make fewer runes than it charged.
    C_STONE_MGR* sm = C_STONE_MGR::init();
    if (!sm || sm->getBlankStoneCount() < o.runes)
        return message(getLayer(), tx(eng::stringFormat("TEXT_POP_GACHA_%d", 115 + m_nSlotNum)), 40, 1.0f, 9);
    // The screen may be gone by the answer (a guild-boss entry closes it): the box then only closes.
    eng::WeakHandle<PopupGuild> screen(dynamic_cast<PopupGuild*>(getLayer()));
    // Nothing is reserved while the box is open; coins and rune room are checked only before it
    // appears.
    Custom_Pop* box = C_SHOP_CONFIRM::open(
        dm->getMainSceneLayer() ? dm->getMainSceneLayer() : getLayer(), {"button_short_enhance.png", tx("TEXT_BUY"), o.tag},
        {"button_short_off.png", tx("TEXT_CANCEL"), 0}, {tx("TEXT_MAIN_324"), kCaption}, {tx(o.confirmation), kCaption},
        {tx("TEXT_POP_GUILD_50"), {255, 187, 44}},
        [screen](eng::Ref* s) {
            if (PopupGuild* g = screen.get()) return g->popCallback_Ok(s);
            if (auto* box = dynamic_cast<Custom_Pop*>(s)) C_POPUP_MGR::init()->deletePopup(box);
        },
        3);
    if (box) box->setName("guild_shop_confirm");
}
