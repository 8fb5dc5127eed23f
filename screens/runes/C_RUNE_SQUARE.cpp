/*
 * Draws one rune on a square box: name and cell, basic stats in a left column and option stats in
 * a right one, then money bars and buttons as the caller asks for them. build must run first,
 * since it creates the box that the other methods add to and stores the look whose formats and
 * marks flag addColumns uses. Positions are worked out from the box size. The buttons come back
 * without an action attached here, so the caller has to connect them.
 */
#include "screens/runes/C_RUNE_SQUARE.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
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

constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kStatName(190, 190, 190);
constexpr eng::Color3B kStatValue(60, 160, 0);
constexpr int kEntry = 3;

// Returns the label it was given, so that a label can be made, placed and stored in one
// expression.
eng::Label* placed(eng::Node* on, eng::Label* l, const eng::Vec2& anchor, const eng::Vec2& at) {
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    on->addChild(l);
    return l;
}
}  // namespace

// Zero before build; a position worked out then would be measured from the corner and not from the
// middle of the box.
eng::Size C_RUNE_SQUARE::size() const { return m_pBox ? m_pBox->getContentSize() : eng::Size(); }

void C_RUNE_SQUARE::build(eng::Node* parent, const eng::Vec2& at, const C_STONE& rune, const Look& look) {
    m_look = look;
    m_pBox = eng::Sprite::createWithSpriteFrameName("06_inventory_item_popup_square.png");
    m_pBox->setPosition(at);
    parent->addChild(m_pBox);
    const eng::Size s = size();
    // The number in the name comes from the look, while the colour comes from the rune's own
    // grade, so the caller must pass a nameNumber that suits the rune.
    const std::string name = C_RUNE_TEXTS::name(rune.eType, look.nameNumber);
    const bool narrow = look.narrowLongName && C_RUNE_TEXTS::isLongName(name);
    m_pName = placed(m_pBox, C_ITEM_PANEL::label(name, kEntry, C_RUNE_TEXTS::gradeColour(rune.eGrade), narrow ? 0.1f : 0),
                     eng::Vec2(0.5f, 0.5f), eng::Vec2(s.width / 2, s.height - 15));
    m_pCell = C_Inventory_Slot::create();
    // The cast is there because setSlot takes a non-const pointer; nothing in this class changes
    // the rune.
    m_pCell->setSlot(const_cast<C_STONE*>(&rune), false);
    m_pCell->setScale(look.cellScale);
    // cellAt is an offset from the middle of the box, not a position from its corner.
    m_pCell->setPosition(s.width / 2 + look.cellAt.x, s.height / 2 + look.cellAt.y);
    m_pCell->setBtnTouch(false);
    m_pBox->addChild(m_pCell);
}

void C_RUNE_SQUARE::addColumns(const C_STONE& rune) {
    const eng::Size s = size();
    const float cx = s.width / 2, cy = s.height / 2;
    for (const auto& [key, dx] : {std::pair<const char*, float>{"TEXT_POP_ITEM_10", -73}, {"TEXT_POP_ITEM_11", 73}})
        placed(m_pBox, C_ITEM_PANEL::label(sdm()->getTextData(key), kEntry, kCaption), eng::Vec2(0.5f, 0.5f),
               eng::Vec2(cx + dx, cy + 48));
    for (int d = 0; d < 4; ++d) {
        // Both columns share the line of a slot: slots 0 to 3 stand 32, 23, 14 and 5 above the
        // middle.
        const float y = cy + 32 - 9.0f * d;
        const std::pair<bool, double> sides[2] = {{false, rune.fBasicValue[d]}, {true, rune.fOptionValue[d]}};
        for (const auto& [option, value] : sides) {
            if (value <= 0) continue;
            const int kind = option ? rune.nOptionType[d] : rune.nBasicType[d];
            const std::string key = eng::stringFormat(option ? "TEXT_POP_STONE_OPTION_%d" : "TEXT_POP_STONE_BASIC_%d", kind);
            eng::Label* name = C_ITEM_PANEL::label(sdm()->getTextData(key), kEntry, kStatName);
            // Name and value share a narrow strip, from -104 to -40 on the left and from 40 to 105
            // on the right, the name growing from one end and the value from the other. The name
            // is squeezed to 0.8 to leave the value more room.
            name->setScaleX(0.8f);
            placed(m_pBox, name, eng::Vec2(0, 0.5f), eng::Vec2(cx + (option ? 40 : -104), y));
            const char* format = option ? m_look.optionFormat(kind) : m_look.basicFormat(kind);
            eng::Label* figure = C_ITEM_PANEL::label(C_STAT_FIGURE::text(kind, value, format), kEntry, kStatValue);
            eng::Label* v = placed(m_pBox, figure, eng::Vec2(1, 0.5f), eng::Vec2(cx + (option ? 105 : -40), y));
            (option ? m_optionValue : m_basicValue)[d] = v;
            // Without marks in the look, the entries of m_marks are not written; the value labels
            // are stored either way.
            if (!m_look.marks) continue;
            // The option mark ends at its x and the basic mark is centred on it, each just outside
            // its value's right edge: 112 against 105, and -35 against -40. The colour is only a
            // first one, chosen by column.
            eng::Label* mark = option ? C_ITEM_PANEL::emptyMark(eng::Color3B(255, 30, 30), eng::Vec2(1, 0.5f), eng::Vec2(cx + 112, y))
                                      : C_ITEM_PANEL::emptyMark(eng::Color3B(33, 184, 255), eng::Vec2(0.5f, 0.5f), eng::Vec2(cx - 35, y));
            m_pBox->addChild(mark);
            (option ? m_marks.option : m_marks.basic)[d] = mark;
        }
    }
}

// at is an offset from the middle of the box. Each call adds another bar, and the value label is
// returned but not stored here, so a caller that wants to change the amount later must keep it.
eng::Label* C_RUNE_SQUARE::addBar(const eng::Vec2& at, const char* icon, const std::string& captionKey, double amount,
                                  const eng::Color3B& colour) {
    C_ITEM_PANEL::BarLook look;
    look.icon = icon;
    look.iconX = 12;
    look.captionKey = captionKey;
    look.valueColour = colour;
    const eng::Size s = size();
    eng::Label* value = C_ITEM_PANEL::cashBar(m_pBox, eng::Vec2(s.width / 2 + at.x, s.height / 2 + at.y), look);
    value->setString(formatAmount(amount));
    return value;
}

// Placed from the top right corner, so it follows the box size.
C_Button* C_RUNE_SQUARE::addClose() {
    C_Button* close = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    close->setPosition(size().width - 12, size().height - 14);
    m_pBox->addChild(close);
    return close;
}

// The buttons stand 30 to either side of the middle, confirm on the left. Only confirm carries the
// tag, and only its caption is handed back, so the caller can change that text but not the one on
// cancel through Buttons.
C_RUNE_SQUARE::Buttons C_RUNE_SQUARE::addConfirmAndCancel(const char* confirmKey, int tag) {
    Buttons b;
    const eng::Size s = size();
    b.confirm = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", confirmKey, &b.confirmCaption);
    b.confirm->setTag(tag);
    b.confirm->setPosition(s.width / 2 - 30, 17);
    m_pBox->addChild(b.confirm);
    b.cancel = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_ITEM_8");
    b.cancel->setPosition(s.width / 2 + 30, 17);
    m_pBox->addChild(b.cancel);
    return b;
}
