/*
 * Builds a complete offer cell from one Look and passes the button's release to the virtual
 * onAction. A derived cell fills a Look, often through brandedLook, calls buildOffer, and only
 * then adjusts the labels and button, which do not exist earlier. Its onAction can use hasRoom
 * before asking for items and message for a notice. The picture, name bar, button and button label
 * may be missing, so derived code has to check them before use.
 */
#include "screens/shop/C_Shop_Offer_Slot.h"

#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_PARTS.h"

C_Shop_Offer_Slot::Look C_Shop_Offer_Slot::brandedLook(const std::string& icon, const std::string& title,
                                                       const std::string& desc, const std::string& value,
                                                       const std::string& buttonLabel) {
    // Fields not set here keep their defaults; the name bar stays empty, so callers that want one
    // fill it in afterwards.
    Look look;
    look.icon = icon;
    look.title = title;
    look.titleColour = {255, 192, 0, 255};
    look.titleOutline = true;
    look.textX = -56;
    look.descY = 5;
    look.desc = desc;
    look.descColour = eng::Color4B::WHITE;
    look.value = value;
    look.valueX = -56;
    look.button = "popup_btn_on.png";
    look.buttonLabel = buttonLabel;
    look.buttonLabelScale = 0.9f;
    return look;
}

void C_Shop_Offer_Slot::buildOffer(int n, const Look& look) {
    m_nSlotNum = n;
    // Comes first, because rootSize measures this root and the parts below are attached to it.
    makeRoot("popup_back_a.png");
    const eng::Size s = rootSize();
    const float cx = s.width / 2, cy = s.height / 2;
    // The picture sits at the root's left edge.
    m_pIcon = C_Button::create(look.icon, "", "", eng::ui::TextureResType::PLIST);
    if (m_pIcon) {
        // Half the width plus 1 leaves a gap of 1 at the left: a picture 40 wide is centred at x =
        // 21.
        m_pIcon->setPosition(m_pIcon->getContentSize().width / 2 + 1, cy);
        m_pIcon->setName("shop_cell_icon");
        // The picture is a button too; unless the Look asks for touches, it is made inert.
        if (!look.iconTouch) {
            m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
            m_pIcon->setTouchEnabled(false);
        }
        m_pRoot->addChild(m_pIcon, 2);
    }
    m_pTitleLabel = text(m_pRoot, look.title, 3, {cx + look.textX, cy + 11}, look.titleColour, look.titleOutline);
    // Anchored at its left end, so longer titles grow to the right. On a root 300 wide with textX
    // -56, each title starts at x = 94.
    m_pTitleLabel->setAnchorPoint({0, 0.5f});
    m_pDescLabel = text(m_pRoot, look.desc, 1, {cx + look.textX, cy + look.descY}, look.descColour, false);
    // Anchored at the top left, so further lines run downwards, away from the title.
    m_pDescLabel->setAnchorPoint({0, 1});
    // The bar is a child of the picture, so without a picture there is no bar and m_pNameBarLabel
    // stays null.
    if (!look.nameBar.empty() && m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        m_pNameBar = eng::Sprite::createWithSpriteFrameName("popup_name_bar.png");
        m_pNameBar->setPosition(i.width / 2, i.height / 2 - 18);
        m_pIcon->addChild(m_pNameBar, 3);
        const eng::Size b = m_pNameBar->getContentSize();
        m_pNameBarLabel = text(m_pNameBar, look.nameBar, look.nameBarSlot, {b.width / 2, b.height / 2 - 0.5f});
    }
    m_pStrip = eng::Sprite::createWithSpriteFrameName("popup_back_bg.png");
    m_pStrip->setPosition(cx - 5, 8);
    // Layer 1 keeps the strip beneath the picture on 2 and the button on 3.
    m_pRoot->addChild(m_pStrip, 1);
    m_pValueLabel = text(m_pRoot, look.value, 2, {cx + look.valueX, 8}, look.valueColour);
    m_pValueLabel->setAnchorPoint({0, 0.5f});

    m_pActionButton = C_Button::create(look.button, "", "", eng::ui::TextureResType::PLIST);
    // m_pActionLabel stays null as well in this case, as it does for an empty buttonLabel.
    if (!m_pActionButton) return;
    m_pActionButton->setPosition(cx + 81, cy);
    m_pActionButton->setName("shop_cell_buy");
    m_pActionButton->setGray(false);
    C_POPUP_PARTS::onRelease(m_pActionButton, [this] { onAction(); });
    m_pRoot->addChild(m_pActionButton, 3);
    if (!look.buttonLabel.empty()) {
        const eng::Size b = m_pActionButton->getContentSize();
        // A child of the button, so its position is measured from the button's corner and it moves
        // with the button.
        m_pActionLabel = text(m_pActionButton, look.buttonLabel, 2, {b.width / 2, b.height / 2 - 1});
        m_pActionLabel->setScale(look.buttonLabelScale);
    }
}

// Call after buildOffer, as the badge hangs on the root. The label is only returned, not stored in
// a member, so a cell that updates the count has to keep the pointer.
eng::Label* C_Shop_Offer_Slot::addCountBadge(const std::string& s) {
    const eng::Size r = rootSize();
    m_pBadge = eng::Sprite::createWithSpriteFrameName("potion_number.png");
    m_pBadge->setPosition(14, r.height - 8);
    m_pRoot->addChild(m_pBadge, 4);
    const eng::Size b = m_pBadge->getContentSize();
    return text(m_pBadge, s, 2, {b.width / 2 - 3, b.height / 2});
}

void C_Shop_Offer_Slot::message(eng::Node* layer, const std::string& s, float h, float stay, float fontSize) {
    // A null layer means no message, so callers can pass their owner unchecked.
    if (!layer) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_DATA_MANAGER::init()->setSimplePopup(layer, {win.width / 2, win.height / 2}, 200, h, s, stay, fontSize, 0);
}

bool C_Shop_Offer_Slot::hasRoom(int places) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    // Without an item manager the bag counts as empty.
    const int held = items ? static_cast<int>(items->getItemArrary().size()) : 0;
    // Filling the bag exactly is allowed: with a maximum of 50 and 10 places needed, 40 held items
    // pass and 41 do not.
    if (held + places <= dm->getInventoryMax(dm->getCharacterType())) return true;
    // Without an owner the answer is still false; only the message is left out.
    if (eng::Node* owner = getLayer()) {
        const eng::Size s = owner->getContentSize();
        dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, tx("TEXT_POP_GACHA_45"), 1.0f, 9, 0);
    }
    return false;
}
