/*
 * Builds the detail popup of the package item currently selected in the item manager. create
 * refuses without a selection, onInit fetches the item again and builds the board, title, cell and
 * buttons, and setItemInfo then adds the stat rows and the price. The board has to come first,
 * because everything else is placed from its content size. Both buttons do nothing but close the
 * popup.
 */
#include "screens/shop/PopupPackageItem.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string tx(const std::string& key) { return sdm()->getTextData(key); }
const eng::Color3B kCaption(166, 161, 139);
const eng::Color3B kName(190, 190, 190);
const eng::Color3B kValue(60, 160, 0);
// Gives null without an item manager as well as without a selection, so callers need only one
// test.
C_ITEM* selected() {
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    return items ? items->getSelectPackageItemFromNum() : nullptr;
}
void close(Custom_Pop* p) {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(p);
}
}  // namespace

PopupPackageItem* PopupPackageItem::create() {
    // Tested before the popup is constructed, so a missing selection costs no object.
    if (!selected()) return nullptr;
    return eng::createWithInit<PopupPackageItem>();
}

bool PopupPackageItem::onInit() {
    setName("pop_package_item");
    // create only tests the selection and hands nothing on, so it is looked up again here. The
    // pointer is held, not owned: the item has to stay alive as long as setItemInfo may read it.
    m_pItem = selected();
    if (!m_pItem) return false;
    C_DATA_MANAGER* dm = sdm();
    m_strNameFormat = C_ITEM_TEXTS::nameKeyFormat(dm->getCharacterType(), m_pItem->eType);
    const std::string name = C_ITEM_TEXTS::itemName(*m_pItem);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBackground = eng::Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    m_pBackground->setPosition(win.width / 2, win.height / 2 + 24);
    addChild(m_pBackground);
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    m_pTitle = C_FONT_SLOT::outlinedAt(m_pBackground, name, 4, {w / 2, h - 15}, C_ITEM_TEXTS::gradeColour(m_pItem->eGrade));
    // A long name is squeezed in width only: a font scale of 1.0 would become 0.9, with the height
    // unchanged.
    m_pTitle->setScaleX(dm->getFontScaleX()[4] - (C_ITEM_TEXTS::isLongName(name) ? 0.1f : 0));
    C_Button* closeButton = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    closeButton->setPosition(w - 18, h - 24);
    C_POPUP_PARTS::onRelease(closeButton, [this] { close(this); });
    m_pBackground->addChild(closeButton, 10);
    m_pCell = C_Inventory_Slot::create();
    m_pCell->setSlot(m_pItem, false);
    m_pCell->setScale(1.3f);
    m_pCell->setPosition(w / 2 - 70, h / 2 + 40);
    m_pCell->setBtnTouch(false);
    m_pBackground->addChild(m_pCell, 2);
    m_pBottom = C_Button::create("button_short_enhance.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBottom->setPosition(w / 2, 26);
    C_FONT_SLOT::centred(m_pBottom, tx("TEXT_POP_ITEM_31"), 2, true);
    C_POPUP_PARTS::onRelease(m_pBottom, [this] { close(this); });
    m_pBackground->addChild(m_pBottom, 3);
    // Has to follow the creation of the board and the lookup of the item, since it uses both
    // without a null test.
    setItemInfo();
    dm->setPopupAnimation(m_pBackground);
    return true;
}

// Adds a fresh set of labels on each call and removes none, so it is meant to run once per popup.
void PopupPackageItem::setItemInfo() {
    const eng::Size s = m_pBackground->getContentSize();
    const float w = s.width, h = s.height;
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_ITEM_10"), 2, {w / 2 - 73, h / 2 + 48}, kCaption);
    C_FONT_SLOT::outlinedAt(m_pBackground, tx("TEXT_POP_ITEM_11"), 2, {w / 2 + 73, h / 2 + 48}, kCaption);
    const C_ITEM& it = *m_pItem;
    // The item's numbered fields are gathered into arrays so that one loop can serve all slots;
    // index i stands for field i + 1.
    const int basicKinds[4] = {it.nBasicType_1, it.nBasicType_2, it.nBasicType_3, it.nBasicType_4};
    const double basicValues[4] = {it.fBasicValue_1, it.fBasicValue_2, it.fBasicValue_3, it.fBasicValue_4};
    const int optionKinds[4] = {it.nOptionType_1, it.nOptionType_2, it.nOptionType_3, it.nOptionType_4};
    const double optionValues[4] = {it.fOptionValue_1, it.fOptionValue_2, it.fOptionValue_3, it.fOptionValue_4};
    // x is the edge the text is anchored to. With anchorX 0 the text starts at x and grows to the
    // right; with 1 it ends at x, which keeps the values flush on the right whatever their length.
    auto row = [this](const std::string& text, float x, float y, const eng::Color3B& colour, float anchorX) {
        eng::Label* l = C_FONT_SLOT::outlinedAt(m_pBackground, text, 1, {x, y}, colour);
        l->setAnchorPoint({anchorX, 0.5f});
        return l;
    };
    for (int i = 0; i < 4; ++i) {
        // Rows go down in steps of 9 from h / 2 + 32, so the four lie at +32, +23, +14 and +5 from
        // the middle.
        const float y = h / 2 + 32 - 9 * i;
        const size_t k = static_cast<size_t>(i);
        // A slot whose value is zero or less gets no labels, and the rows below it do not move up.
        // Its array entries stay null, so getBasicValue and getOptionValue can return null.
        if (basicValues[i] > 0) {
            m_basicNames[k] = row(tx(C_DATA_MANAGER::getStatKey(basicKinds[i])), w / 2 - 104, y, kName, 0);
            m_basicValues[k] = row(C_ITEM_TEXTS::olderBasicText(basicKinds[i], basicValues[i]),
                                   w / 2 - 40, y, kValue, 1);
        }
        // The real value only decides whether the row exists; an option of 3 and one of 12 look
        // alike.
        if (optionValues[i] > 0) {
            m_optionNames[k] = row(tx(C_DATA_MANAGER::getStatKey(optionKinds[i])), w / 2 + 40, y, kName, 0);
            // Option values stay hidden until the item is owned.
            m_optionValues[k] = row("???", w / 2 + 105, y, kValue, 1);
        }
    }
    C_ITEM_PANEL::BarLook look;
    look.captionKey = "TEXT_POP_FORGE_12";
    // cashBar returns the label for the amount, which is filled in afterwards with the formatted
    // price.
    m_pPrice = C_ITEM_PANEL::cashBar(m_pBackground, {w / 2 + 76, h / 2 - 34}, look);
    m_pPrice->setString(C_ITEM_TEXTS::amount(it.fPrice));
    m_pNote = row(tx("TEXT_POP_ITEM_32"), 42, h / 2 - 32.5f, kCaption, 0);
}

void PopupPackageItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Other touch phases are ignored, so a press is reported once, at its end.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
