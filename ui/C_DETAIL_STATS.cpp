/*
 * Builds and refreshes a two-column stat panel from one table of text keys, store getters and
 * print formats. The row index ties everything together: it picks the table entry, the place in a
 * block, the label names and the slot in Values. layout creates the labels once and hands back the
 * value labels; update then reads the store, prints each figure and narrows the matching name,
 * which it finds again by its node name on the same panel.
 */
#include "ui/C_DETAIL_STATS.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_STAT_FIGURE.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
using Getter = double (C_DATA_MANAGER::*)(int) const;
// One stat: `value` is a pointer to a store getter that takes the hero's index, so a row can be
// read without a switch.
struct Row {
    const char* key;
    Getter value;
    const char* format;
    const char* fineFormat;  // the character screen's, where it differs
    double offset;           // added to the value before printing
};

// The order is part of the layout. Moving or inserting a row also shifts the ranges in kBlocks,
// the limit of 22 in nameScale and the rows callers ask for by number.
const Row kTable[C_DETAIL_STATS::kRows] = {
    {"TEXT_STAT_ATK_MIN", &C_DATA_MANAGER::getATK_Min, "%.0f", nullptr, 0},
    {"TEXT_STAT_ATK_MAX", &C_DATA_MANAGER::getATK_Max, "%.0f", nullptr, 0},
    {"TEXT_STAT_ATK_MAGIC", &C_DATA_MANAGER::getMAGIC, "%.0f", nullptr, 0},
    {"TEXT_STAT_CRT", &C_DATA_MANAGER::getCRTP, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_CRT_DMG", &C_DATA_MANAGER::getCrtDmg, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_PEN", &C_DATA_MANAGER::getPEN, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_PEN_MAGIC", &C_DATA_MANAGER::getPEN_Magic, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_ACC", &C_DATA_MANAGER::getACC, "%.1f %%", nullptr, -90},
    {"TEXT_STAT_DIE", &C_DATA_MANAGER::getDIE, "%.2f %%", "%.3f %%", 0},
    {"TEXT_STAT_ATK_PER", &C_DATA_MANAGER::getPetAtkPer, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_ATK_MAGIC_PER", &C_DATA_MANAGER::getAtkPer, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_PET_ATK_INC", &C_DATA_MANAGER::getAtk_Magic_Per, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_HP", &C_DATA_MANAGER::getHp, "%.0f", nullptr, 0},
    {"TEXT_STAT_DEF", &C_DATA_MANAGER::getDEF, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_DEF_MAGIC", &C_DATA_MANAGER::getMagicDEF, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_DOD", &C_DATA_MANAGER::getDOD, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_CRT_DEF", &C_DATA_MANAGER::getCRTP_DEF, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_CRT_DMG_DEF", &C_DATA_MANAGER::getCrtDmg_DEF, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_HP_RES", &C_DATA_MANAGER::getHP_RES, "%.2f %%", nullptr, 0},
    {"TEXT_STAT_DIE_DEF", &C_DATA_MANAGER::getDIE_DEF, "%.2f %%", "%.3f %%", 0},
    {"TEXT_STAT_RESISTANCE", &C_DATA_MANAGER::getEffectResistance, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_HP_PER", &C_DATA_MANAGER::getHpPer, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_GOLD_INC", &C_DATA_MANAGER::getGoldInc, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_ENHANCE_STONE_INC", &C_DATA_MANAGER::getEnhanceStoneInc, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_EXP_INC", &C_DATA_MANAGER::getExpInc, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_GROCERY_INC", &C_DATA_MANAGER::getGroceryInc, "%.1f %%", nullptr, 0},
    {"TEXT_STAT_MAGIC_STONE_INC", &C_DATA_MANAGER::getMagicStoneInc, "%.1f %%", nullptr, 0},
};

// The six blocks: first and last row, name x and value x from the panel's centre, and the
// first row's height above the centre; each next row 9 lower.
struct Block {
    int first, last;
    float nameX, valueX, y;
};
// The ranges run from 0 to 26 without gap or overlap, so each row gets one pair of labels. Row 8
// is the third of the second block: its name starts 10 right of the centre, its value ends at 88,
// and its height is 52 - 9 * 2 = 34 above the centre.
constexpr Block kBlocks[6] = {{0, 5, -78, -3, 52},    {6, 11, 10, 88, 52},    {12, 16, -78, -3, -8},
                              {17, 21, 10, 88, -8},   {22, 24, -78, -3, -60}, {25, 26, 10, 88, -60}};

bool inRange(int row) { return row >= 0 && row < C_DETAIL_STATS::kRows; }

// Names are squeezed a little, the last blocks' more; the gap keeps a name off its value.
float nameScale(int row) { return C_DATA_MANAGER::init()->getFontScaleX()[3] - (row >= 22 ? 0.3f : 0.1f); }
constexpr float kNameGap = 2;

// The long names ("Critical damage resistance") ran under their values: a name narrows to the
// room its value leaves, never wider than its block's own squeeze.
void fitName(eng::Label* value, int row) {
    // The panel is reached through the value label, so this works only once layout has added both
    // labels to it.
    eng::Node* panel = value->getParent();
    auto* name = panel ? dynamic_cast<eng::Label*>(panel->getChildByName(eng::stringFormat("stat_name_%d", row))) : nullptr;
    if (!name) return;
    // Widths are unscaled here, so they are multiplied by the x scale before being compared. The
    // value is anchored at its right edge: ending at -3, 50 wide at scale 0.5, with the gap of 2
    // and a name at -78, it leaves a room of 48. A name 120 wide at 0.5 needs 60 and is narrowed
    // to 48 / 120 = 0.4.
    const float natural = nameScale(row), width = name->getContentSize().width;
    const float room =
        value->getPositionX() - value->getContentSize().width * value->getScaleX() - kNameGap - name->getPositionX();
    // The room counts as at least 1, so a very wide value can't turn the scale negative and mirror
    // the name. The scale is worked out from the natural one each time, so a name widens again
    // when its value gets shorter.
    name->setScaleX(width * natural > room ? std::max(room, 1.0f) / width : natural);
}
}  // namespace

const char* C_DETAIL_STATS::nameKey(int row) { return inRange(row) ? kTable[row].key : ""; }

double C_DETAIL_STATS::value(int row, int hero) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // A row out of range or a missing store reads as 0.
    return inRange(row) && dm ? (dm->*kTable[row].value)(hero) : 0;
}

std::string C_DETAIL_STATS::text(int row, double value, Precision precision) {
    if (!inRange(row)) return {};
    const Row& r = kTable[row];
    // Only rows 8 and 19 carry a finer format; the others print alike on both screens.
    const char* format = precision == Precision::Character && r.fineFormat ? r.fineFormat : r.format;
    // The offset changes the printed figure only: an accuracy of 97.5 is passed on as 7.5, while
    // value() still returns 97.5.
    return C_STAT_FIGURE::totalText(r.value, value + r.offset, format);
}

C_DETAIL_STATS::Values C_DETAIL_STATS::layout(eng::Node* panel) {
    // Starts with every pointer null, which update relies on to skip rows without a label.
    Values values{};
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size p = panel->getContentSize();
    const float scale = dm->getFontScaleX()[3];
    for (const Block& b : kBlocks) {
        for (int row = b.first; row <= b.last; ++row) {
            const float y = p.height / 2 + b.y - 9.0f * (row - b.first);
            eng::Label* name = C_TOAST_PARTS::makeLabel(dm->getTextData(kTable[row].key) + " :", 2, 0, 2);
            // Names grow to the right from their x and values to the left from theirs; fitName's
            // sum depends on these two anchors.
            name->setAnchorPoint(eng::Vec2(0, 0.5f));
            name->setPosition(p.width / 2 + b.nameX, y);
            name->setTextColor(eng::Color4B(200, 200, 200, 255));
            name->setScaleX(nameScale(row));
            // fitName looks the name label up by this exact string, so both places must change
            // together.
            name->setName(eng::stringFormat("stat_name_%d", row));
            panel->addChild(name);
            eng::Label* v = C_TOAST_PARTS::makeLabel("", 2, 0, 2);
            v->setAnchorPoint(eng::Vec2(1, 0.5f));
            v->setPosition(p.width / 2 + b.valueX, y);
            v->setTextColor(eng::Color4B::WHITE);
            v->setScaleX(scale - 0.1f);
            v->setName(eng::stringFormat("stat_value_%d", row));
            panel->addChild(v);
            values[row] = v;
        }
    }
    return values;
}

void C_DETAIL_STATS::update(const Values& values, int hero, Precision precision) {
    for (int row = 0; row < kRows; ++row) {
        if (!values[row]) continue;
        values[row]->setString(text(row, value(row, hero), precision));
        // Must follow setString, because the room for the name depends on the width of the new
        // text.
        fitName(values[row], row);
    }
}
