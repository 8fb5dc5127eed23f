/*
 * Builds a material cell as a frame with a button on top, the button carrying the count and the
 * icon. setSlot has to run first, as it creates the children and stores the material that later
 * stock reads and taps rely on. A tap passes the selection through the data manager and opens the
 * detail with the cell's owner as the listener.
 */
#include "screens/equipment/C_Grocery_Slot.h"

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_ITEM_ICON.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kSquare = "06_inventory_inventory_suqare_02.png";
}  // namespace

C_Grocery_Slot* C_Grocery_Slot::create() { return eng::createWithInit<C_Grocery_Slot>(); }

std::string C_Grocery_Slot::countText(double stock) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Without a data manager the fraction is cut off: 1500.7 becomes "x 1500".
    return "x " + (dm ? dm->setBigNum1(stock) : std::to_string(static_cast<long long>(stock)));
}

void C_Grocery_Slot::setSlot(int material) {
    m_nMaterial = material;
    m_pFrame = eng::ui::ImageView::create(kSquare, eng::ui::TextureResType::PLIST);
    addChild(m_pFrame);
    m_pButton = C_Button::create(kSquare, "", "", eng::ui::TextureResType::PLIST);
    // Count and icon are children of the button, so they are placed within its size and not the
    // cell's.
    const eng::Size s = m_pButton->getContentSize();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    m_pCount = eng::Label::createWithBMFont("fonts/font.fnt", countText(dm ? dm->getGroceryValue(material) : 0));
    m_pCount->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pCount->setScale(0.75f);
    m_pCount->setPosition(s.width / 2, s.height / 2 - 14);
    m_pButton->addChild(m_pCount);
    m_bTouch = true;
    m_pButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        // Opens on release only, with touch on and the owner still alive.
        if (t == eng::ui::TouchEventType::ENDED && m_bTouch && getBgLayer()) setDescriptionPopup();
    });
    addChild(m_pButton);
    m_pIcon = eng::Sprite::createWithSpriteFrameName(C_ITEM_ICON::materialFrame(material));
    m_pIcon->setPosition(s.width / 2, s.height / 2);
    m_pIcon->setScale(0.8f);
    m_pButton->addChild(m_pIcon);
}

void C_Grocery_Slot::setBtnTouch(bool on) {
    // setSlot sets the flag to true, so a cell meant to ignore taps needs this call after setSlot.
    m_bTouch = on;
    if (m_pButton) m_pButton->setTouchEnabled(on);
}

void C_Grocery_Slot::setCountEA() {
    if (!m_pCount) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    m_pCount->setVisible(true);
    m_pCount->setString(countText(dm ? dm->getGroceryValue(m_nMaterial) : 0));
}

void C_Grocery_Slot::setDescriptionPopup() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Stored before the popup opens, so the selection is already in place while the detail is
    // being made.
    if (dm) dm->setGrocerySelectNum(m_nMaterial);
    m_popup.reset(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_GROCERY_ITEM, dm ? dm->getBgLayer() : nullptr, getBgLayer()));
}

Custom_Pop* C_Grocery_Slot::getPopup() const { return m_popup.get(); }
