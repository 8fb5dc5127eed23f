/*
 * Assembles the item panel from shared pieces and keeps pointers to the labels that change later.
 * build comes first: it stores the look and creates the panel on which addRows, addBar and addExit
 * place their parts. Afterwards showBase, refreshValues and setCost only touch labels that exist,
 * so they do nothing for rows or bars that were not added. The static helpers hold no state and
 * serve other popups as well. Texts, fonts and sizes come from the data manager.
 */
#include "screens/equipment/C_ITEM_PANEL.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_STAT_FIGURE.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

constexpr eng::Color3B kBasicName(200, 200, 200);
constexpr eng::Color3B kOrange(255, 155, 75);
constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kGold(255, 210, 86);
constexpr eng::Color3B kMarkUp(33, 184, 255);
constexpr eng::Color3B kMarkDown(255, 30, 30);
// Index into both the font size and the x scale lists, shared by the stat rows, the marks and the
// bar's texts.
constexpr int kRowEntry = 2;

}  // namespace

eng::Label* C_ITEM_PANEL::emptyMark(const eng::Color3B& colour, const eng::Vec2& anchor, const eng::Vec2& at) {
    eng::Label* l = eng::Label::createWithSystemFont("", "Helvetica", sdm()->getFontSize()[kRowEntry]);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}

void C_ITEM_PANEL::setMark(eng::Label* mark, double shown, double other) {
    if (!mark) return;
    const eng::Color3B c = shown > other ? kMarkUp : shown < other ? kMarkDown : eng::Color3B(100, 100, 100);
    mark->setString(shown > other ? "▲" : shown < other ? "▼" : "-");
    // Replaces the colour given to emptyMark, which therefore lasts only until the first
    // comparison.
    mark->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
}

C_Button* C_ITEM_PANEL::exitCross(eng::Node* panel) {
    C_Button* exit = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    exit->setScale(0.8f);
    exit->setPosition(panel->getContentSize().width - 12, panel->getContentSize().height - 11);
    panel->addChild(exit);
    return exit;
}

eng::Label* C_ITEM_PANEL::label(const std::string& text, int entry, const eng::Color3B& colour, float narrowBy) {
    C_DATA_MANAGER* dm = sdm();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[entry]);
    // Size and scale are read at the same entry and belong together. An entry scale of 0.9 with
    // narrowBy 0.15 gives 0.75; the height is unaffected.
    l->setScaleX(dm->getFontScaleX()[entry] - narrowBy);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}

C_Button* C_ITEM_PANEL::captioned(const char* image, const std::string& captionKey, eng::Label** caption) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    eng::Label* l = label(sdm()->getTextData(captionKey), 3, eng::Color3B(255, 255, 255));
    l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(l);
    if (caption) *caption = l;
    return b;
}

// Zero before build, so any position worked out from it would be meaningless until the panel
// exists.
eng::Size C_ITEM_PANEL::size() const { return m_pPanel ? m_pPanel->getContentSize() : eng::Size(); }

eng::Scale9Sprite* C_ITEM_PANEL::buildFrame(eng::Node* parent, const eng::Vec2& at, float stripDy) {
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_gray.png");
    panel->setContentSize(eng::Size(220, 220));
    panel->setPosition(at);
    parent->addChild(panel);
    // Read after the resize, so the children are placed within 220 x 220 and not the image's own
    // size. The inner box is centred at (110, 117) and spans 32 to 202 in height, which leaves
    // more room below it than above; the strip sits at y 140 by default.
    const eng::Size s = panel->getContentSize();
    eng::Scale9Sprite* inner = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    inner->setContentSize(eng::Size(214, 170));
    inner->setPosition(s.width / 2, s.height / 2 + 7);
    panel->addChild(inner);
    eng::Sprite* strip = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
    strip->setPosition(s.width / 2, s.height / 2 + stripDy);
    strip->setOpacity(50);
    strip->setScaleX(2);
    panel->addChild(strip);
    return panel;
}

eng::Scale9Sprite* C_ITEM_PANEL::detailSquare(eng::Node* parent, const eng::Vec2& at) {
    eng::Scale9Sprite* square = eng::Scale9Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    // The height comes from the original image, so only the width is stretched.
    square->setContentSize(eng::Size(kDetailSquareWidth, square->getOriginalSize().height));
    square->setPosition(at);
    parent->addChild(square);
    return square;
}

void C_ITEM_PANEL::build(eng::Node* parent, const eng::Vec2& at, const C_ITEM& item, const Look& look) {
    // Kept for addRow, which reads the name narrowing, second values and marks long after this
    // call.
    m_look = look;
    m_pPanel = buildFrame(parent, at);
    const eng::Size s = size();

    const std::string name = C_ITEM_TEXTS::itemName(item);
    const bool narrow = look.narrowLongName && C_ITEM_TEXTS::isLongName(name);
    m_pName = label(name, 3, eng::Color3B(220, 220, 220), narrow ? 0.1f : 0);
    m_pName->setAnchorPoint(eng::Vec2(0, 0.5f));
    // On the 220-wide panel the name starts at x 70 and y 186, to the right of the cell centred at
    // (35, 168).
    m_pName->setPosition(s.width / 2 - 40, s.height - 34);
    m_pPanel->addChild(m_pName);

    m_pCell = C_Inventory_Slot::create();
    // The cast is needed because the cell takes a pointer to a non-const item.
    m_pCell->setSlot(const_cast<C_ITEM*>(&item), false);
    m_pCell->setScale(look.cellScale);
    m_pCell->setPosition(s.width / 2 - 75, s.height / 2 + 58);
    // The cell is only a picture here, so it must not react to taps.
    m_pCell->setBtnTouch(false);
    m_pPanel->addChild(m_pCell);
}

C_Button* C_ITEM_PANEL::addExit() { return exitCross(m_pPanel); }

C_ITEM_PANEL::Row C_ITEM_PANEL::addRow(const RowLook& look, int kind, const char* format, double value, double base) {
    const eng::Size s = size();
    Row r;
    r.name = label(sdm()->getTextData(C_DATA_MANAGER::getStatKey(kind)), kRowEntry, look.nameColour,
                   m_look.narrowStatNames ? 0.15f : 0);
    r.name->setAnchorPoint(eng::Vec2(0, 0.5f));
    r.name->setPosition(look.nameX, look.y);
    m_pPanel->addChild(r.name);
    // A null second entry makes the loop skip the base value, and r.base then stays null for
    // showBase to test.
    eng::Label** labels[2] = {&r.value, m_look.secondValues ? &r.base : nullptr};
    const double amounts[2] = {value, base};
    for (int k = 0; k < 2; ++k) {
        if (!labels[k]) continue;
        eng::Label* l = label(C_STAT_FIGURE::text(kind, amounts[k], format), kRowEntry, look.valueColour);
        // Sets both axes to 1, which undoes the x scale that label has just applied.
        if (look.unscaledValues) l->setScale(1);
        l->setAnchorPoint(eng::Vec2(1, 0.5f));
        l->setPosition(s.width / 2 + 70, look.y);
        // Both labels share one position, so only the current value starts out visible.
        l->setVisible(k == 0);
        m_pPanel->addChild(l);
        *labels[k] = l;
    }
    if (m_look.marks) {
        // Values end at x 180 and the mark is anchored at 190, which keeps it clear of figures of
        // any length, as those grow to the left.
        r.mark = emptyMark(look.markColour, look.markAnchor, eng::Vec2(s.width / 2 + 80, look.y));
        m_pPanel->addChild(r.mark);
    }
    return r;
}

void C_ITEM_PANEL::addRows(const C_ITEM& item) {
    const eng::Size s = size();
    // The cast only serves to call the item's getters; nothing is written to the item here.
    C_ITEM& it = const_cast<C_ITEM&>(item);
    for (int i = 0; i < 4; ++i) {
        // Item stats count from 1, the rows from 0. The height follows the index and not the
        // number of rows shown: basic rows lie at 170, 159, 148 and 137, so when the second stat
        // is 0 the third stays at 148 and a gap remains.
        if (it.basicValue(i + 1) > 0) {
            const RowLook look{s.height / 2 + 60 - 11.0f * i, s.width / 2 - 40, kBasicName, eng::Color3B(255, 255, 255),
                               true, kMarkUp, eng::Vec2(0.5f, 0.5f)};
            const int kind = it.basicType(i + 1);
            m_basic[i] = addRow(look, kind, C_ITEM_TEXTS::basicFormat(kind), it.basicValue(i + 1), it.basicBackup(i + 1));
        }
        // Option rows lie at 125, 112, 99 and 86. The light icon is added only with its row, so an
        // empty option leaves no stray icon.
        if (it.optionValue(i + 1) > 0) {
            const RowLook look{s.height / 2 + 15 - 13.0f * i, s.width / 2 - 80, kOrange, kOrange, false, kMarkDown,
                               eng::Vec2(1, 0.5f)};
            eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("light_icon.png");
            icon->setPosition(s.width / 2 - 90, look.y);
            m_pPanel->addChild(icon);
            const int kind = it.optionType(i + 1);
            m_option[i] =
                addRow(look, kind, C_ITEM_TEXTS::optionFormat(kind), it.optionValue(i + 1), it.optionBackup(i + 1));
        }
    }
}

void C_ITEM_PANEL::addBar(Bar kind, double amount, float valueDy) {
    const bool price = kind == Bar::PRICE;
    BarLook look;
    look.icon = price ? "03_Lobby_gold.png" : "upgrade_stone.png";
    look.iconScale = price ? 0.5f : 0.4f;
    look.iconX = 8;
    look.captionKey = price ? "TEXT_POP_FORGE_12" : "TEXT_ITEM_UPGRADE_BY_ONE";
    look.captionDy = -1;
    look.valueColour = price ? kGold : eng::Color3B(255, 255, 255);
    look.valueDy = valueDy;
    m_pBarValue = cashBar(m_pPanel, eng::Vec2(size().width / 2 + 65, 42), look);
    // Has to follow the assignment above, because setCost writes through m_pBarValue.
    setCost(amount);
}

eng::Label* C_ITEM_PANEL::cashBar(eng::Node* parent, const eng::Vec2& at, const BarLook& look) {
    eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("00_popup_cash_bar.png");
    bar->setPosition(at);
    parent->addChild(bar);
    const eng::Size b = bar->getContentSize();
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(look.icon);
    icon->setScale(look.iconScale);
    icon->setPosition(look.iconX, b.height / 2);
    bar->addChild(icon);
    eng::Label* caption = label(sdm()->getTextData(look.captionKey), kRowEntry, kCaption);
    caption->setAlignment(eng::TextHAlignment::LEFT);
    caption->setAnchorPoint(eng::Vec2(1, 0.5f));
    caption->setPosition(-4, b.height / 2 + look.captionDy);
    bar->addChild(caption);
    // Created empty; the caller fills it through the returned pointer, while the label itself
    // hangs on the bar.
    eng::Label* value = label("", kRowEntry, look.valueColour);
    value->setAnchorPoint(eng::Vec2(1, 0.5f));
    value->setPosition(b.width / 2 + 32, b.height / 2 + look.valueDy);
    bar->addChild(value);
    return value;
}

void C_ITEM_PANEL::setCost(double amount) {
    // Does nothing until addBar has made the label.
    if (m_pBarValue) m_pBarValue->setString(C_ITEM_TEXTS::amount(amount));
}

void C_ITEM_PANEL::showBase(bool base) {
    for (std::array<Row, 4>* rows : {&m_basic, &m_option})
        for (Row& r : *rows) {
            // The two labels of a row overlap, so one is hidden as the other appears. Base labels
            // exist only if the look asked for second values when the panel was built.
            if (r.value) r.value->setVisible(!base);
            if (r.base) r.base->setVisible(base);
        }
}

void C_ITEM_PANEL::refreshValues(const C_ITEM& item) {
    C_ITEM& it = const_cast<C_ITEM&>(item);
    for (int i = 0; i < 4; ++i) {
        // Only rows made by addRows are rewritten. A stat that was 0 at that time has no label, so
        // it gains no row here even if it has risen since; that takes a newly built panel.
        if (m_basic[i].value && it.basicValue(i + 1) > 0)
            m_basic[i].value->setString(C_ITEM_TEXTS::basicText(it.basicType(i + 1), it.basicValue(i + 1)));
        if (m_option[i].value && it.optionValue(i + 1) > 0)
            m_option[i].value->setString(C_ITEM_TEXTS::optionText(it.optionType(i + 1), it.optionValue(i + 1)));
    }
}

void C_ITEM_PANEL::textBox(eng::Node* host, const std::string& key) {
    // Without a host the message is dropped. toggleSaleLock still flips and saves the item in that
    // case.
    if (!host) return;
    const eng::Size s = host->getContentSize();
    sdm()->setSimplePopup(host, eng::Vec2(s.width / 2, s.height / 2), 200, 40, sdm()->getTextData(key), 1.0f, 8, 0);
}

void C_ITEM_PANEL::toggleSaleLock(C_ITEM& item, C_Button* button, C_Inventory_Slot* cell, eng::Node* host,
                                  const char* lockedImage, const char* unlockedImage) {
    C_DATA_MANAGER* dm = sdm();
    // isSale true means the item may be sold, so the lock is its opposite: going from true to
    // false locks the item, shows lockedImage and sets the cell's lock mark.
    item.isSale = !item.isSale;
    // Saved after the flip, so the stored item carries the new state.
    item.saveItem(dm->getCharacterType(), true);
    if (button) button->loadTextureNormal(item.isSale ? unlockedImage : lockedImage, eng::ui::TextureResType::PLIST);
    textBox(host, item.isSale ? "TEXT_POP_ITEM_34" : "TEXT_POP_ITEM_33");
    if (cell) cell->setLockItem(!item.isSale);
    // Raised for unlocking as well as locking, since either one changes what a list of cells
    // should show.
    dm->setIsItemLock(true);
}
