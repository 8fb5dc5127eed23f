/*
 * Draws one rune on a framed panel and holds the comparison marks and the sale lock that go with
 * it. build must run first: it creates the panel the other parts are added to and stores the look
 * that addRow reads. addRows then makes a row for each filled stat slot and keeps its labels by
 * slot number, marks hands out the mark labels, and compare fills them against another rune.
 * compare and toggleSaleLock are static and use only what they are given.
 */
#include "screens/runes/C_RUNE_PANEL.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_STAT_FIGURE.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

constexpr eng::Color3B kBasicName(200, 200, 200);
constexpr eng::Color3B kWhite(255, 255, 255);
constexpr eng::Color3B kOrange(255, 155, 75);
// These two only give an empty mark its first colour, by row kind and not by result: blue on a
// basic row, red on an option row.
constexpr eng::Color3B kMarkUp(33, 184, 255);
constexpr eng::Color3B kMarkDown(255, 30, 30);
constexpr int kRowEntry = 2;
}  // namespace

// Zero before build, so positions worked out from it make sense only afterwards.
eng::Size C_RUNE_PANEL::size() const { return m_pPanel ? m_pPanel->getContentSize() : eng::Size(); }

void C_RUNE_PANEL::build(eng::Node* parent, const eng::Vec2& at, const C_STONE& rune, const Look& look) {
    m_look = look;
    m_pPanel = C_ITEM_PANEL::buildFrame(parent, at, 25);
    const eng::Size s = size();

    const std::string name = C_RUNE_TEXTS::name(rune.eType, rune.eGrade + 1);
    const bool narrow = look.narrowLongName && C_RUNE_TEXTS::isLongName(name);
    // The name is anchored at its left edge, so a longer one grows to the right, away from the
    // cell.
    m_pName = C_ITEM_PANEL::label(name, 3, eng::Color3B(220, 220, 220), narrow ? 0.1f : 0);
    m_pName->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pName->setPosition(s.width / 2 - 40, s.height - 34);
    m_pPanel->addChild(m_pName);

    m_pCell = C_Inventory_Slot::create();
    // setSlot takes a non-const pointer, hence the cast; the panel itself only reads the rune.
    m_pCell->setSlot(const_cast<C_STONE*>(&rune), false);
    m_pCell->setScale(look.cellScale);
    m_pCell->setPosition(s.width / 2 - 75, s.height / 2 + 58);
    m_pCell->setBtnTouch(false);
    m_pPanel->addChild(m_pCell);
}

C_Button* C_RUNE_PANEL::addExit() { return C_ITEM_PANEL::exitCross(m_pPanel); }

// The name starts at a fixed left edge and the value ends at a fixed right edge, w/2 + 70, so
// figures of different length line up on the right. Option names start 40 further left than basic
// ones. Without m_look.marks the row's mark stays null.
C_RUNE_PANEL::Row C_RUNE_PANEL::addRow(int kind, bool option, double value, float y) {
    const eng::Size s = size();
    Row r;
    const std::string name = sdm()->getTextData(C_DATA_MANAGER::getStoneStatKey(kind, option));
    const float narrow = C_RUNE_TEXTS::isLongStatName(name) ? 0.15f : 0;
    r.name = C_ITEM_PANEL::label(name, kRowEntry, option ? kOrange : kBasicName, narrow);
    r.name->setAnchorPoint(eng::Vec2(0, 0.5f));
    r.name->setPosition(s.width / 2 - (option ? 80 : 40), y);
    m_pPanel->addChild(r.name);
    const char* format = option ? C_RUNE_TEXTS::optionFormat(kind) : C_RUNE_TEXTS::basicFormat(kind);
    r.value = C_ITEM_PANEL::label(C_STAT_FIGURE::text(kind, value, format), kRowEntry, option ? kOrange : kWhite);
    r.value->setAnchorPoint(eng::Vec2(1, 0.5f));
    r.value->setPosition(s.width / 2 + 70, y);
    m_pPanel->addChild(r.value);
    if (m_look.marks) {
        r.mark = option ? C_ITEM_PANEL::emptyMark(kMarkDown, eng::Vec2(1, 0.5f), eng::Vec2(s.width / 2 + 80, y))
                        : C_ITEM_PANEL::emptyMark(kMarkUp, eng::Vec2(0.5f, 0.5f), eng::Vec2(s.width / 2 + 80, y));
        m_pPanel->addChild(r.mark);
    }
    return r;
}

void C_RUNE_PANEL::addRows(const C_STONE& rune) {
    const eng::Size s = size();
    for (int i = 0; i < 4; ++i) {
        if (rune.fBasicValue[i] > 0)
            m_basic[i] = addRow(rune.nBasicType[i], false, rune.fBasicValue[i], s.height / 2 + 62 - 10.0f * i);
        if (rune.fOptionValue[i] > 0) {
            const float y = s.height / 2 + 10 - 13.0f * i;
            eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("light_icon.png");
            icon->setPosition(s.width / 2 - 90, y);
            m_pPanel->addChild(icon);
            m_option[i] = addRow(rune.nOptionType[i], true, rune.fOptionValue[i], y);
        }
    }
}

void C_RUNE_PANEL::addPriceBar(double price, float valueDy) {
    C_ITEM_PANEL::BarLook look;
    look.iconX = 8;
    look.captionKey = "TEXT_POP_FORGE_12";
    look.captionDy = -1;
    look.valueDy = valueDy;
    m_pPrice = C_ITEM_PANEL::cashBar(m_pPanel, eng::Vec2(size().width / 2 + 65, 42), look);
    m_pPrice->setString(formatAmount(price));
}

// Copies plain pointers: the labels stay children of the panel and are of use only as long as it
// lives.
C_RUNE_PANEL::Marks C_RUNE_PANEL::marks() const {
    Marks m;
    for (int i = 0; i < 4; ++i) {
        m.basic[i] = m_basic[i].mark;
        m.option[i] = m_option[i].mark;
    }
    return m;
}

// Null marks are skipped, so slots without a row need no check by the caller.
void C_RUNE_PANEL::compare(const Marks& marks, const C_STONE& shown, const C_STONE& worn) {
    for (int i = 0; i < 4; ++i) {
        if (marks.basic[i]) C_ITEM_PANEL::setMark(marks.basic[i], shown.fBasicValue[i], worn.fBasicValue[i]);
        if (!marks.option[i]) continue;
        // The loop does not stop at a match: if shown has 5 of a kind and worn has it twice, with
        // 4 and then 6, the mark ends up comparing 5 with 6. The worn value is not tested, so a
        // matching slot holding 0 counts as 0. Without a match the label is left untouched, so
        // pass marks that are still empty.
        for (int k = 0; k < 4; ++k)
            if (worn.nOptionType[k] == shown.nOptionType[i])
                C_ITEM_PANEL::setMark(marks.option[i], shown.fOptionValue[i], worn.fOptionValue[k]);
    }
}

void C_RUNE_PANEL::toggleSaleLock(C_STONE& rune, C_Button* button, C_Inventory_Slot* cell, eng::Node* host,
                                  const char* lockedImage, const char* unlockedImage) {
    // isSale true means the rune may be sold, so the lock is its opposite. The flip comes first
    // because everything below reads the new value: from true to false, the button gets
    // lockedImage, the box TEXT_POP_ITEM_33 and the cell its lock mark. button and cell may be
    // null.
    rune.isSale = !rune.isSale;
    rune.saveStone(true);
    if (button) button->loadTextureNormal(rune.isSale ? unlockedImage : lockedImage, eng::ui::TextureResType::PLIST);
    C_ITEM_PANEL::textBox(host, rune.isSale ? "TEXT_POP_ITEM_34" : "TEXT_POP_ITEM_33");
    if (cell) cell->setLockItem(!rune.isSale);
    sdm()->setIsStoneLock(true);
}
