/*
 * Shows the item currently selected in the item manager, so the selection must be made before the
 * card is created. onInit builds the frame and its buttons first, then the name and the item's
 * cell, and hands over to setItemInfo for the stat rows and the price. The item pointer is fetched
 * once and shared by both methods; when it is null the card stays empty but can still be closed.
 * Figures pass through valueText, which picks the number format from the stat's kind and column.
 */
#include "screens/arena/PopupPvpItem.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kCaption(166, 161, 139);

// A label of the card: the language's font and size slot 2, a black outline.
eng::Label* cardLabel(eng::Node* parent, const std::string& s, const eng::Vec2& pos, const eng::Color3B& colour,
                      const eng::Vec2& anchor, bool slotScale) {
    eng::Label* l = addLabel(parent, s, 2, pos, colour, true, slotScale);
    // The anchor sets the alignment: x 0 makes a text start at its position, as stat names do, and
    // x 1 makes it end there, so that figures of different lengths line up on the right.
    l->setAnchorPoint(anchor);
    return l;
}
}  // namespace

PopupPvpItem* PopupPvpItem::create() { return eng::createWithInit<PopupPvpItem>(); }

// Kinds outside the list, 7 and 10 among them, count as plain numbers, and so does an unknown
// kind.
bool PopupPvpItem::isPercentKind(int kind) {
    switch (kind) {
        case 4: case 5: case 6: case 8: case 9: case 11: case 12: case 13: return true;
        default: return false;
    }
}

// The kind is tested first, so option matters for per-cent kinds alone. Kind 4 takes "%.2f%%" as a
// basic stat and "%.1f%%" as an option, the doubled sign printing as one; kind 7 takes "%.0f" in
// both columns.
std::string PopupPvpItem::valueText(int kind, double value, bool option) {
    return C_STAT_FIGURE::text(kind, value, !isPercentKind(kind) ? "%.0f" : option ? "%.1f%%" : "%.2f%%");
}

// The name format is looked up from the character's type and the item's type, and stays empty
// without an item. The frame and both closing buttons come before the item check, so a card
// without an item can be dismissed.
bool PopupPvpItem::onInit() {
    setName("PopupPvpItem");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) m_pItem = im->getSelectPvpItemFromNum();
    if (m_pItem) m_strNameFormat = C_ITEM_TEXTS::nameKeyFormat(dm->getCharacterType(), static_cast<int>(m_pItem->eType));
    const eng::Size win = winSize();
    m_pBackground = C_ITEM_PANEL::detailSquare(this, {win.width / 2, win.height / 2 + 24});
    m_pBackground->setName("item_frame");
    const eng::Size f = m_pBackground->getContentSize();
    const float w = f.width, h = f.height;
    if (C_Button* close = addButton(m_pBackground, "12_map_exit.png", {w - 18, h - 24}, [this] { closeSelf(); }))
        close->setName("close");
    m_pConfirm = addButton(m_pBackground, "button_short_enhance.png", {w / 2, 26}, [this] { closeSelf(); });
    if (m_pConfirm) {
        m_pConfirm->setName("ok");
        addCaption(m_pConfirm, text("TEXT_POP_ITEM_31"), 2);
    }
    // Without the selected item the card keeps its frame and buttons only.
    if (!m_pItem) return true;
    std::string name;
    if (!m_strNameFormat.empty()) {
        // "grocery" is a complete text key, used as it stands; other formats are patterns that
        // take the item's number to form the key. An empty format leaves the name blank.
        const std::string key = m_strNameFormat == "grocery" ? m_strNameFormat : eng::stringFormat(m_strNameFormat.c_str(), m_pItem->nNum);
        name = text(key);
    }
    const float scale = dm->getFontScaleX()[2];
    m_pName = addLabel(m_pBackground, name, 2, {w / 2, h - 15}, C_ITEM_TEXTS::gradeColour(static_cast<int>(m_pItem->eGrade)));
    m_pName->setName("name");
    // Slot 2 is the same font slot the label was made with. A long name is narrowed by a further
    // 0.1, so a scale of 1.0 becomes 0.9, and its height is untouched.
    m_pName->setScaleX(C_ITEM_TEXTS::isLongName(name) ? scale - 0.1f : scale);
    m_pCell = C_Inventory_Slot::create();
    if (m_pCell) {
        m_pCell->setSlot(m_pItem, false);
        m_pCell->setScale(1.3f);
        // Under the stats column, across from the price bar: at the column's top it lay over the
        // "Stats" heading and the first rows.
        m_pCell->setPosition({w / 2 - 76, h / 2 - 35});
        // The cell is here for display, so its own button is turned off and a tap on it opens
        // nothing.
        m_pCell->setBtnTouch(false);
        m_pCell->setName("cell");
        m_pBackground->addChild(m_pCell);
    }
    setItemInfo();
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBackground));
    return true;
}

// Adds new labels on every call and removes none, so a card needs exactly one call, which onInit
// makes. Basic stats go left of the middle and options right of it, with the price bar under the
// options.
void PopupPvpItem::setItemInfo() {
    if (!m_pBackground || !m_pItem) return;
    const eng::Size f = m_pBackground->getContentSize();
    const float w = f.width, h = f.height;
    cardLabel(m_pBackground, text("TEXT_POP_ITEM_10"), {w / 2 - 73, h / 2 + 48}, kCaption, {0.5f, 0.5f}, true);
    cardLabel(m_pBackground, text("TEXT_POP_ITEM_11"), {w / 2 + 73, h / 2 + 48}, kCaption, {0.5f, 0.5f}, true);
    const C_ITEM& it = *m_pItem;
    // The item keeps its stats in numbered fields; gathering them into arrays lets one loop pair
    // kind and value by row.
    const int basicKind[4] = {it.nBasicType_1, it.nBasicType_2, it.nBasicType_3, it.nBasicType_4};
    const double basicValue[4] = {it.fBasicValue_1, it.fBasicValue_2, it.fBasicValue_3, it.fBasicValue_4};
    const int optionKind[4] = {it.nOptionType_1, it.nOptionType_2, it.nOptionType_3, it.nOptionType_4};
    const double optionValue[4] = {it.fOptionValue_1, it.fOptionValue_2, it.fOptionValue_3, it.fOptionValue_4};
    const eng::Color3B nameColour(190, 190, 190), valueColour(60, 160, 0);
    // A kind of no stat has no name to look up.
    auto statName = [](int kind) {
        const std::string key = C_DATA_MANAGER::getStatKey(kind);
        return key.empty() ? key : text(key);
    };
    for (int i = 0; i < 4; ++i) {
        // Rows are 9 apart, at 32, 23, 14 and 5 above the card's middle, and both columns share
        // the same heights.
        const float y = h / 2 + 32 - 9.0f * i;
        // A value of zero or less leaves its row blank and its label pointers null, so the getters
        // can return null for a valid index. Later rows keep their places: with the second value
        // at 0, the third still stands at 14.
        if (basicValue[i] > 0) {
            m_pBasicName[i] = cardLabel(m_pBackground, statName(basicKind[i]), {w / 2 - 104, y},
                                        nameColour, {0, 0.5f}, true);
            m_pBasicValue[i] = cardLabel(m_pBackground, valueText(basicKind[i], basicValue[i], false), {w / 2 - 40, y},
                                         valueColour, {1, 0.5f}, false);
        }
        if (optionValue[i] > 0) {
            m_pOptionName[i] = cardLabel(m_pBackground, statName(optionKind[i]), {w / 2 + 40, y},
                                         nameColour, {0, 0.5f}, true);
            m_pOptionValue[i] = cardLabel(m_pBackground, valueText(optionKind[i], optionValue[i], true), {w / 2 + 105, y},
                                          valueColour, {1, 0.5f}, false);
        }
    }
    eng::Sprite* bar = addSprite(m_pBackground, "00_popup_cash_bar.png", {w / 2 + 76, h / 2 - 34});
    // The price label belongs to the bar, so without the bar there is none and m_pPrice stays
    // null.
    if (!bar) return;
    const eng::Size b = bar->getContentSize();
    if (eng::Sprite* gold = addSprite(bar, "03_Lobby_gold.png", {12, b.height / 2})) gold->setScale(0.5f);
    // Ending at x -4, the caption lies just outside the bar's left edge while still moving with
    // it.
    cardLabel(bar, text("TEXT_POP_FORGE_12"), {-4, b.height / 2}, kCaption, {1, 0.5f}, true);
    m_pPrice = cardLabel(bar, C_ITEM_TEXTS::amount(it.fPrice), {b.width / 2 + 32, b.height / 2 - 0.5f}, {255, 210, 86}, {1, 0.5f}, true);
    m_pPrice->setName("price");
}
