/*
 * Builds the currency boxes on a layer and keeps their labels in step with the store. build
 * creates each box, icon, amount and plus button through the small make helpers, then calls
 * refresh to fill in the amounts. Later refreshes write into the labels build made, so build must
 * come first. A tap on a plus button goes to openShop with the tab number fixed when that button
 * was made.
 */
#include "ui/C_CURRENCY_BAR.h"

#include <climits>
#include <cstdio>
#include <string>

#include "core/C_STATIC_CLASS.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/PopupOpen.h"

// The amount is rounded to a whole number before the commas go in: 1234567.8 becomes 1234568 and
// then 1,234,568.
std::string formatAmount(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", amount);
    std::string s = text;
    return C_STATIC_CLASS::init()->insert_separator(&s, ',', 3);
}

eng::Sprite* C_CURRENCY_BAR::makeBox(eng::Node* layer, const char* frame, const char* name, float x) {
    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName(frame);
    box->setName(name);
    // x is an inset from the right edge: on a layer 480 wide, the gold box's 84 puts it at 396.
    box->setPosition(layer->getContentSize().width - x, layer->getContentSize().height - 16);
    layer->addChild(box);
    return box;
}

eng::Label* C_CURRENCY_BAR::makeAmount(eng::Sprite* box) {
    eng::Label* l = C_TOAST_PARTS::makeLabel("", 2, 0, 2);
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setTextColor(eng::Color4B(255, 255, 255, 255));
    // Five units right of the middle, which leaves room for the icon at the box's left end.
    l->setPosition(box->getContentSize().width / 2 + 5, box->getContentSize().height / 2 - 0.5f);
    box->addChild(l);
    return l;
}

C_Button* C_CURRENCY_BAR::makePlus(eng::Sprite* box, const char* name, int tab) {
    C_Button* plus = C_Button::create("03_Lobby_plus.png", "", "", eng::ui::TextureResType::PLIST);
    // If the image button cannot be made, a plain one takes its place, so the box still gets a
    // plus button that can be named, placed and given a listener.
    if (!plus) plus = C_Button::create();
    plus->setName(name);
    plus->setPosition(eng::Vec2(box->getContentSize().width - 10, box->getContentSize().height / 2));
    // The listener holds a bare pointer to this bar, so the bar must live as long as its buttons
    // can be tapped.
    plus->addTouchEventListener([this, tab](eng::Ref*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) openShop(tab);
    });
    box->addChild(plus);
    return plus;
}

void C_CURRENCY_BAR::openShop(int tab) {
    // The parent is looked up at each tap, not at build time, so setShopParent also works after
    // build.
    eng::Node* parent = m_shopParent ? m_shopParent() : C_DATA_MANAGER::getInstance()->getMainSceneLayer();
    openPopupOn(C_POPUP_MGR::POPUP_SHOP, parent, tab);
}

namespace {
eng::Sprite* addIcon(eng::Sprite* box, const char* frame, float x, float scale, int z) {
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
    icon->setPosition(x, box->getContentSize().height / 2);
    icon->setScale(scale);
    box->addChild(icon, z);
    return icon;
}
}  // namespace

void C_CURRENCY_BAR::build(eng::Node* layer, Third third, float thirdInset) {
    // Stored before the refresh at the end of build, because refreshEnergy reads it to choose
    // which amount to show.
    m_third = third;
    goldBox = makeBox(layer, "03_Lobby_gold_box.png", "gold_box", 84);
    goldIcon = addIcon(goldBox, "03_Lobby_gold.png", 12, 0.8f, 0);
    goldLabel = makeAmount(goldBox);
    goldPlus = makePlus(goldBox, "gold_plus", kGoldShopTab);

    if (third == Third::MANA_STONE) {
        energyBox = makeBox(layer, "03_Lobby_energy_box.png", "mana_stone_box", thirdInset);
        // The top z order draws this icon over the amount label; the gold and diamond icons use 0
        // instead.
        addIcon(energyBox, "03_Lobby_mana_stone.png", 10, 0.8f, INT_MAX);
        // No plus button is made in this branch, so code using energyPlus has to allow for null.
        energyLabel = makeAmount(energyBox);
    } else {
        energyBox = makeBox(layer, "03_Lobby_energy_box.png", "energy_box", thirdInset);
        addIcon(energyBox, "03_Lobby_energy.png", 10, 0.8f, INT_MAX);
        energyLabel = makeAmount(energyBox);
        energyPlus = makePlus(energyBox, "energy_plus", kEnergyShopTab);
    }

    diaBox = makeBox(layer, "03_Lobby_diamond_box.png", "diamond_box", 178);
    addIcon(diaBox, "03_Lobby_diamond.png", 12, 0.75f, 0);
    diaLabel = makeAmount(diaBox);
    diaPlus = makePlus(diaBox, "diamond_plus", kDiaShopTab);
    refresh();
}

void C_CURRENCY_BAR::refreshGold() { goldLabel->setString(formatAmount(C_DATA_MANAGER::getInstance()->getGold())); }
void C_CURRENCY_BAR::refreshDia() { diaLabel->setString(formatAmount(C_DATA_MANAGER::getInstance()->getDia())); }
void C_CURRENCY_BAR::refreshEnergy() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The third label serves both kinds of box: mana stones when the bar was built with them,
    // otherwise the store's power roll count as energy.
    energyLabel->setString(formatAmount(m_third == Third::MANA_STONE ? dm->getManaStone() : dm->getPowerRoll()));
}

void C_CURRENCY_BAR::refresh() {
    refreshGold();
    refreshDia();
    refreshEnergy();
}
