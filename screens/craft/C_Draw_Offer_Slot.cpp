/*
 * Turns text key numbers into the parts of an offer row. A subclass gets its look from offerLook,
 * builds the row with it, and then calls diamondPrice or plainPrice, which need the finished
 * action button and keep the price label in m_pActionLabel. The free place counts and the hero's
 * level are read from the managers at each call, so they follow a change of hero.
 */
#include "screens/craft/C_Draw_Offer_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

std::string C_Draw_Offer_Slot::key(int k) { return tx(C_TEXT_FORMAT::format("TEXT_POP_GACHA_%d", {k})); }

int C_Draw_Offer_Slot::level() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getLevel(dm->getCharacterType());
}

int C_Draw_Offer_Slot::freeItemPlaces() {
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    // A missing manager counts as no room, so a draw is refused instead of started.
    return im ? im->getBlankItemCount(C_DATA_MANAGER::init()->getCharacterType()) : 0;
}

int C_Draw_Offer_Slot::freeRunePlaces() {
    C_STONE_MGR* sm = C_STONE_MGR::init();
    return sm ? sm->getBlankStoneCount() : 0;
}

C_Shop_Offer_Slot::Look C_Draw_Offer_Slot::offerLook(const std::string& icon, int title, int subtitle, int name,
                                                    const std::string& info, const std::string& button) const {
    Look look;
    look.icon = icon;
    look.title = C_TEXT_FORMAT::format("%s", {key(title)});
    look.titleColour = {255, 192, 0, 255};
    look.titleOutline = true;
    look.textX = -56;
    look.descY = 5;
    // A subtitle number of 0 or less leaves the line empty instead of looking up a key.
    look.desc = subtitle > 0 ? key(subtitle) : "";
    look.descColour = eng::Color4B::WHITE;
    look.nameBar = key(name);
    look.value = info;
    look.valueX = -56;
    look.button = button;
    return look;
}

void C_Draw_Offer_Slot::diamondPrice(int priceKey) {
    if (!m_pActionButton) return;
    const eng::Size b = m_pActionButton->getContentSize();
    // A missing picture leaves out the diamond but keeps the price.
    if (eng::Sprite* d = eng::Sprite::createWithSpriteFrameName("popup_diamond.png")) {
        d->setPosition(b.width / 2 - 14, b.height / 2);
        m_pActionButton->addChild(d);
    }
    // The label is anchored at its right edge, 18 right of the centre, so a longer price grows
    // left towards the diamond.
    m_pActionLabel = text(m_pActionButton, key(priceKey), 2, {b.width / 2 + 18, b.height / 2 - 1});
    m_pActionLabel->setAnchorPoint({1, 0.5f});
}

void C_Draw_Offer_Slot::plainPrice(int priceKey) {
    if (!m_pActionButton) return;
    const eng::Size b = m_pActionButton->getContentSize();
    m_pActionLabel = text(m_pActionButton, key(priceKey), 2, {b.width / 2, b.height / 2 - 1});
    m_pActionLabel->setScale(0.9f);
}

eng::Label* C_Draw_Offer_Slot::iconLabel(const std::string& s) {
    if (!m_pIcon) return nullptr;
    const eng::Size i = m_pIcon->getContentSize();
    return text(m_pIcon, s, 2, {i.width / 2, i.height / 2 - 8}, eng::Color4B(0, 255, 0, 255));
}

void C_Draw_Offer_Slot::toast(const std::string& s, float fontSize) const { message(getLayer(), s, 40, 1.0f, fontSize); }
