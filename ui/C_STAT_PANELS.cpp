/*
 * Builds and refreshes two views of the current character's stats: a small summary panel and a
 * larger detail panel that the summary's button reveals. Both are driven by row tables that pair a
 * text key with a getter, a format and an offset. The build methods lay out the labels once and
 * keep pointers to the table and the value labels; the update methods then read the getters again
 * and rewrite only the figures. In the detail panel a new figure also changes the room left for
 * the name beside it.
 */
#include "ui/C_STAT_PANELS.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_STAT_FIGURE.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }

// The detail panel's six blocks: first and last row (from 0), name x, value x (from the centre)
// and the first row's height above the centre.
struct Block {
    // Rows are indexes into the detail table. Row n stands 9 points lower for each row after the
    // block's first: row 14 in the block starting at 12 with y -8 lies at -8 - 18 = -26 from the
    // centre.
    int first, last;
    float nameX, valueX, y;
};
// Together the blocks cover rows 0 to 26 once each, without gap or overlap. A row added to or
// moved in detailRows needs these ranges adjusted, or it lands in the wrong block or gets no
// label.
constexpr Block kBlocks[6] = {{0, 5, -78, -3, 52},    {6, 11, 10, 88, 52},    {12, 16, -78, -3, -8},
                              {17, 21, 10, 88, -8},   {22, 24, -78, -3, -60}, {25, 26, 10, 88, -60}};
// Has to stay equal to the first row of the fifth block.
constexpr int kNarrowNamesFrom = 22;  // the last two blocks' names are squeezed harder

std::string powerText() {
    C_DATA_MANAGER* dm = sdm();
    return eng::stringFormat("%s : %.0f", dm->getTextData("TEXT_COMBAT_POWER").c_str(),
                             dm->getAttackPower(dm->getCharacterType()));
}

std::string nameText(const char* key) { return sdm()->getTextData(key) + " :"; }

double valueOf(const C_STAT_PANELS::Row& row) { return (sdm()->*row.value)(sdm()->getCharacterType()); }

// The anchor decides which way a text grows: (0, 0.5) pins its left edge to the point, as for
// names, and (1, 0.5) its right edge, as for values. The label has no parent yet; the caller adds
// it.
eng::Label* label(const std::string& text, int sizeEntry, const eng::Vec2& anchor, const eng::Vec2& at) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, sizeEntry, 0, sizeEntry);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}
}  // namespace

// The order is the layout: buildSmall puts the first four rows in the left column and the last
// four in the right. The table is static, so the address the panel keeps stays valid.
const C_STAT_PANELS::SmallRows& C_STAT_PANELS::summaryRows() {
    static const SmallRows rows = {{
        {"TEXT_STAT_ATK_MIN", &C_DATA_MANAGER::getATK_Min, "%.0f", 0},
        {"TEXT_STAT_ATK_MAX", &C_DATA_MANAGER::getATK_Max, "%.0f", 0},
        {"TEXT_STAT_ATK_MAGIC", &C_DATA_MANAGER::getMAGIC, "%.0f", 0},
        {"TEXT_STAT_DEF", &C_DATA_MANAGER::getDEF, "%.1f%%", 0},
        {"TEXT_STAT_ACC", &C_DATA_MANAGER::getACC, "%.1f%%", 0},
        {"TEXT_STAT_DOD", &C_DATA_MANAGER::getDOD, "%.1f%%", 0},
        {"TEXT_STAT_CRT", &C_DATA_MANAGER::getCRTP, "%.1f%%", 0},
        {"TEXT_STAT_CRT_DMG", &C_DATA_MANAGER::getCrtDmg, "%.1f%%", 0},
    }};
    return rows;
}

// The order must match kBlocks, which picks rows by index.
const C_STAT_PANELS::DetailRows& C_STAT_PANELS::detailRows() {
    // Accuracy shows here as its part above 90; the percentages keep a blank before the sign.
    static const DetailRows rows = {{
        {"TEXT_STAT_ATK_MIN", &C_DATA_MANAGER::getATK_Min, "%.0f", 0},
        {"TEXT_STAT_ATK_MAX", &C_DATA_MANAGER::getATK_Max, "%.0f", 0},
        {"TEXT_STAT_ATK_MAGIC", &C_DATA_MANAGER::getMAGIC, "%.0f", 0},
        {"TEXT_STAT_CRT", &C_DATA_MANAGER::getCRTP, "%.1f %%", 0},
        {"TEXT_STAT_CRT_DMG", &C_DATA_MANAGER::getCrtDmg, "%.1f %%", 0},
        {"TEXT_STAT_PEN", &C_DATA_MANAGER::getPEN, "%.1f %%", 0},
        {"TEXT_STAT_PEN_MAGIC", &C_DATA_MANAGER::getPEN_Magic, "%.1f %%", 0},
        {"TEXT_STAT_ACC", &C_DATA_MANAGER::getACC, "%.1f %%", -90},
        {"TEXT_STAT_DIE", &C_DATA_MANAGER::getDIE, "%.2f %%", 0},
        {"TEXT_STAT_ATK_PER", &C_DATA_MANAGER::getAtkPer, "%.1f %%", 0},
        {"TEXT_STAT_ATK_MAGIC_PER", &C_DATA_MANAGER::getAtk_Magic_Per, "%.1f %%", 0},
        {"TEXT_STAT_PET_ATK_INC", &C_DATA_MANAGER::getPetAtkPer, "%.1f %%", 0},
        {"TEXT_STAT_HP", &C_DATA_MANAGER::getHp, "%.0f", 0},
        {"TEXT_STAT_DEF", &C_DATA_MANAGER::getDEF, "%.1f %%", 0},
        {"TEXT_STAT_DEF_MAGIC", &C_DATA_MANAGER::getMagicDEF, "%.1f %%", 0},
        {"TEXT_STAT_DOD", &C_DATA_MANAGER::getDOD, "%.1f %%", 0},
        {"TEXT_STAT_CRT_DEF", &C_DATA_MANAGER::getCRTP_DEF, "%.1f %%", 0},
        {"TEXT_STAT_CRT_DMG_DEF", &C_DATA_MANAGER::getCrtDmg_DEF, "%.1f %%", 0},
        {"TEXT_STAT_HP_RES", &C_DATA_MANAGER::getHP_RES, "%.2f %%", 0},
        {"TEXT_STAT_DIE_DEF", &C_DATA_MANAGER::getDIE_DEF, "%.2f %%", 0},
        {"TEXT_STAT_RESISTANCE", &C_DATA_MANAGER::getEffectResistance, "%.1f %%", 0},
        {"TEXT_STAT_HP_PER", &C_DATA_MANAGER::getHpPer, "%.1f %%", 0},
        {"TEXT_STAT_GOLD_INC", &C_DATA_MANAGER::getGoldInc, "%.1f %%", 0},
        {"TEXT_STAT_ENHANCE_STONE_INC", &C_DATA_MANAGER::getEnhanceStoneInc, "%.1f %%", 0},
        {"TEXT_STAT_EXP_INC", &C_DATA_MANAGER::getExpInc, "%.1f %%", 0},
        {"TEXT_STAT_GROCERY_INC", &C_DATA_MANAGER::getGroceryInc, "%.1f %%", 0},
        {"TEXT_STAT_MAGIC_STONE_INC", &C_DATA_MANAGER::getMagicStoneInc, "%.1f %%", 0},
    }};
    return rows;
}

// The offset is added before the figure is formatted, so the choice of decimals works on the
// shifted number. Accuracy 95 with offset -90 prints "5.0 %", and 90.02 prints "0.02 %" rather
// than "0.0 %".
std::string C_STAT_PANELS::valueText(const Row& row, double value) {
    return C_STAT_FIGURE::totalText(row.value, value + row.offset, row.format);
}

void C_STAT_PANELS::buildSmall(eng::Node* layer, const eng::Vec2& at, const SmallRows& rows) {
    // Only the address is kept, and updateSmall reads through it later, so the caller's table must
    // outlive this object's use of it.
    m_small = &rows;
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("06_inventory_statinfo.png");
    panel->setPosition(at);
    layer->addChild(panel);
    const eng::Size p = panel->getContentSize();
    m_pSmallPower = label(powerText(), 2, eng::Vec2(0.5f, 0.5f), eng::Vec2(p.width / 2, p.height / 2 + 22));
    panel->addChild(m_pSmallPower);
    for (int row = 0; row < kSmallRows; ++row) {
        const bool left = row < 4;
        // Row 5, for example, is the second of the right column: 5 - 9 * 1 puts it 4 points below
        // the panel's middle.
        const float y = p.height / 2 + 5 - 9.0f * (row % 4);
        const float nameX = left ? p.width / 2 - 85 : p.width / 2 + 5;
        const float valueX = left ? p.width / 2 - 5 : p.width / 2 + 85;
        panel->addChild(label(nameText(rows[row].key), 1, eng::Vec2(0, 0.5f), eng::Vec2(nameX, y)));
        m_smallValue[row] = label(valueText(rows[row], valueOf(rows[row])), 1, eng::Vec2(1, 0.5f), eng::Vec2(valueX, y));
        panel->addChild(m_smallValue[row]);
    }
    m_pDetailButton = C_Button::create("06_inventory_detail_image_01.png", "", "", eng::ui::TextureResType::PLIST);
    m_pDetailButton->setPosition(p.width / 2 + 100, p.height / 2 + 20);
    // The detail panel is looked up at the moment of the tap, so buildDetail may run after this,
    // and without it the button does nothing. The handler uses this object, which therefore has to
    // outlive the button.
    C_POPUP_PARTS::onRelease(m_pDetailButton, [this] {
        if (m_pDetailPanel) m_pDetailPanel->setVisible(true);
    });
    panel->addChild(m_pDetailButton);
}

// Does nothing before buildSmall. Names and positions stay as they were built; only the power line
// and the values are rewritten.
void C_STAT_PANELS::updateSmall() {
    if (!m_small) return;
    if (m_pSmallPower) m_pSmallPower->setString(powerText());
    for (int row = 0; row < kSmallRows; ++row)
        if (m_smallValue[row]) m_smallValue[row]->setString(valueText((*m_small)[row], valueOf((*m_small)[row])));
}

// The panel is itself a button, so a touch ending on it closes it. It starts hidden and is added
// at the highest z order, to be drawn over its siblings on the layer.
void C_STAT_PANELS::buildDetail(eng::Node* layer, const DetailRows& rows) {
    m_detail = &rows;
    const eng::Size l = layer->getContentSize();
    C_Button* panel = C_Button::create("06_inventory_detail_popup_stat.png", "", "", eng::ui::TextureResType::PLIST);
    // Keeps the panel from zooming under a touch, which would scale all the texts on it as well.
    panel->setPressedActionEnabled(false);
    panel->setPosition(l.width / 2 - 100, l.height / 2 - 14);
    panel->setVisible(false);
    C_POPUP_PARTS::onRelease(panel, [panel] { panel->setVisible(false); });
    layer->addChild(panel, INT_MAX);
    m_pDetailPanel = panel;
    const eng::Size p = panel->getContentSize();
    const eng::Vec2 c(p.width / 2, p.height / 2);
    const C_FONT_SIX scales = sdm()->getFontScaleX();

    panel->addChild(label("Detail", 3, eng::Vec2(0.5f, 0.5f), c + eng::Vec2(0, 100)));
    m_pDetailPower = label("", 3, eng::Vec2(0.5f, 0.5f), c + eng::Vec2(0, 70));
    panel->addChild(m_pDetailPower);
    // Each icon stands close to the mid-height of a pair of blocks: the first pair's rows run from
    // 52 down to 7, and its icon is at 30.
    const std::pair<const char*, float> icons[3] = {
        {"04_character_stat_atk_icon.png", 30}, {"04_character_stat_def_icon.png", -25}, {"04_character_stat_def_icon.png", -70}};
    for (const auto& [frame, dy] : icons) {
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame);
        icon->setPosition(16, c.y + dy);
        panel->addChild(icon);
    }
    // Each divider lies 8 or 9 points above the first rows of a block pair, which start at 52, -8
    // and -60; a change to those heights in kBlocks has to be carried over here.
    for (float dy : {60.0f, 0.0f, -51.0f}) {
        eng::Sprite* divider = eng::Sprite::createWithSpriteFrameName("04_character_stat_level.png");
        divider->setPosition(c.x, c.y + dy);
        divider->setOpacity(150);
        divider->setScaleX(1.75f);
        panel->addChild(divider);
    }
    for (const Block& b : kBlocks) {
        for (int row = b.first; row <= b.last; ++row) {
            const float y = c.y + b.y - 9.0f * (row - b.first);
            eng::Label* name = label(nameText(rows[row].key), 2, eng::Vec2(0, 0.5f), eng::Vec2(c.x + b.nameX, y));
            name->setTextColor(eng::Color4B(200, 200, 200, 255));
            name->setScaleX(scales[3] - (row >= kNarrowNamesFrom ? 0.3f : 0.1f));
            panel->addChild(name);
            m_detailName[row] = name;
            // The scale before any fitting is remembered so that a name narrowed beside a long
            // value can widen again once the value gets shorter.
            m_detailNameScale[row] = name->getScaleX();
            m_detailValue[row] = label("", 2, eng::Vec2(1, 0.5f), eng::Vec2(c.x + b.valueX, y));
            m_detailValue[row]->setTextColor(eng::Color4B::WHITE);
            m_detailValue[row]->setScaleX(scales[3] - 0.1f);
            panel->addChild(m_detailValue[row]);
        }
    }
    // Has to come last: the power and value labels were created empty, and fitting a name needs
    // its label, its full scale and its value label in place.
    updateDetail();
}

// Opening the panel only makes it visible, so figures that change while it is hidden need this
// call to show up. Before buildDetail it does nothing.
void C_STAT_PANELS::updateDetail() {
    if (!m_detail) return;
    if (m_pDetailPower) m_pDetailPower->setString(powerText());
    for (int row = 0; row < kDetailRows; ++row) {
        if (!m_detailValue[row]) continue;
        m_detailValue[row]->setString(valueText((*m_detail)[row], valueOf((*m_detail)[row])));
        // Runs after setString because the fit measures the new text's width.
        fitDetailName(row);
    }
}

void C_STAT_PANELS::fitDetailName(int row) {
    eng::Label* name = m_detailName[row];
    const eng::Label* value = m_detailValue[row];
    if (!name || !value) return;
    constexpr float kGap = 2;
    // The value is anchored at its right edge, so its left edge is its x less its scaled width. In
    // a column where name and value are 75 points apart, a value 30 wide at scale 0.9 takes 27,
    // which leaves the name 75 - 27 - 2 = 46.
    const float valueLeft = value->getPositionX() - value->getContentSize().width * value->getScaleX();
    // A value so long that it reaches past the name's start would give a negative room; it is held
    // at 0.
    C_SCREEN_PARTS::fitWidth(name, std::max(0.0f, valueLeft - kGap - name->getPositionX()), m_detailNameScale[row]);
}
