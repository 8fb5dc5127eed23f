/*
 * Shows one recipe cell whose single number picks the table row, the material and the item.
 * setSlot builds the cell and turns touches on; the background layer and popup type may be set
 * before or after, since they are read at the touch. setDescriptionPopup then selects the item,
 * clears its new mark and opens the detail. The count is text taken at build time, so setCountEA
 * has to be called after the stock changes.
 */
#include "screens/craft/C_Craft_Slot.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_DETAIL_ROUTE.h"
#include "ui/Custom_Pop.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string countText(int material) { return "x " + sdm()->setBigNum1(sdm()->getGroceryValue(material)); }
}  // namespace

C_Craft_Slot* C_Craft_Slot::create() { return eng::createWithInit<C_Craft_Slot>(); }

void C_Craft_Slot::setSlot(int n) {
    m_nNum = n;
    m_pRoot = eng::ui::ImageView::create("item_bg.png", eng::ui::TextureResType::PLIST);
    addChild(m_pRoot);
    m_pButton = C_Button::create("item_line_e.png", "", "", eng::ui::TextureResType::PLIST);
    addChild(m_pButton);
    m_bTouch = true;
    m_pButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        // The flag and the layer are both tested at release, so a cell without a layer ignores
        // touches.
        if (t == eng::ui::TouchEventType::ENDED && m_bTouch && getBgLayer()) setDescriptionPopup();
    });
    const eng::Size s = m_pButton->getContentSize();
    m_pCount = eng::Label::createWithBMFont("fonts/font.fnt", countText(n));
    m_pCount->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pCount->setScale(0.75f);
    m_pCount->setPosition(s.width / 2, s.height / 2 - 14);
    m_pButton->addChild(m_pCount);
    m_pIcon = eng::Sprite::createWithSpriteFrameName(C_CRAFT_RECIPE::pictureFrame(n + 1));
    m_pIcon->setPosition(s.width / 2, s.height / 2);
    m_pButton->addChild(m_pIcon);
    scheduleUpdate();
    // Column 4 is padded to two digits for the frame name, so a value of 3 gives
    // 06_inventory_itemstar_03.png.
    m_pStar = eng::Sprite::createWithSpriteFrameName(
        eng::stringFormat("06_inventory_itemstar_%02d.png", sdm()->getXmlGameInt("craft", n + 1, 4)));
    m_pStar->setPosition(s.width / 2, s.height / 2 - 14);
    m_pButton->addChild(m_pStar);
}

void C_Craft_Slot::setBtnTouch(bool on) {
    m_bTouch = on;
    if (m_pButton) m_pButton->setTouchEnabled(on);
}

void C_Craft_Slot::setCountEA() {
    if (!m_pCount) return;
    m_pCount->setVisible(true);
    m_pCount->setString(countText(m_nNum));
}

void C_Craft_Slot::setDescriptionPopup() {
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) {
        im->setSelectItemNum(m_nNum);
        // Only an item still marked new is written, so opening the detail again causes no further
        // save.
        if (C_ITEM* item = im->getSelectItemFromNum(); item && item->isNew) {
            item->isNew = false;
            item->saveItem(sdm()->getCharacterType(), true);
        }
    }
    // Only the item details (types 0..4) open from this cell.
    const bool item = m_nPopupType >= 0 && m_nPopupType <= 4;
    // Types outside 0..4 empty the handle, so getPopup gives null for them.
    m_popup.reset(item ? C_DETAIL_ROUTE::open(m_nPopupType, m_nNum, getBgLayer()) : nullptr);
}

Custom_Pop* C_Craft_Slot::getPopup() const { return m_popup.get(); }
