/*
 * Builds the two row shapes and keeps their labels and buttons in members for the row classes to
 * use. A builder makes the root, hangs the picture on it, then adds the texts and buttons; the
 * buttons get no action until wire() gives them one. setCountRule has to run before a builder if
 * the count is to start with a number, because addCount reads the rule while building. lockBelow
 * changes finished parts, so it belongs after the builder.
 */
#include "screens/boss/C_ENTRY_CELL.h"

#include "engine/core/Log.h"

#include <climits>
#include <cstdlib>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/Custom_Pop.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kOrange(255, 127, 0);
const eng::Color3B kNotice(0, 250, 255);
// Reward over ranking fit the picture's height only a little smaller.
constexpr float kStackedScale = 0.85f;
// Across the 260-point row, from its middle: the enter button and the reward-over-ranking column
// at the right edge, or stepped left of the reward icons' column, whose two 20-point icons stand
// one over the other.
constexpr float kEnterAtEdge = 77, kMiddleAtEdge = 10;
// From the row's middle the icon column spans 101 to 121, inside the half row of 130, and the step
// of 22 leaves 2 points between the icons. The enter button moves 7 left for it and the middle
// column 4 right.
constexpr float kEnterBesideIcons = 70, kMiddleBesideIcons = 14, kIconColumn = 111, kIconStep = 22;
}  // namespace

C_ENTRY_CELL::~C_ENTRY_CELL() { removeAllChildren(); }

// A missing cell gives 0, and strtol reads leading digits only, so "30F" gives 30. A result of 0
// leaves a row open in lockBelow for a hero of level 0 or more.
int C_ENTRY_CELL::requiredLevel(const char* table, int row, int column) {
    const char* cell = C_DATA_MANAGER::init()->getXmlGameData(table, row, column);
    return cell ? static_cast<int>(std::strtol(cell, nullptr, 10)) : 0;
}

int C_ENTRY_CELL::heroLevel() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return dm->getLevel(dm->getCharacterType());
}

// The position is in the layer's own coordinates, so the two choices differ when the layer is not
// window-sized. Mind the order: this takes delay before stay, while setSimplePopup gets stay first
// and delay last.
void C_ENTRY_CELL::toast(eng::Node* layer, const std::string& key, float delay, float stay, bool atWindowMiddle) {
    if (!layer) return;
    const eng::Size s = atWindowMiddle ? winSize() : layer->getContentSize();
    C_DATA_MANAGER::init()->setSimplePopup(layer, {s.width / 2, s.height / 2}, 200, 40, tx(key), stay, 8, delay);
}

// The number is cast without a range check, so callers must pass a value of E_POPUPLIST.
Custom_Pop* C_ENTRY_CELL::openOver(int value, eng::Node* layer) {
    Custom_Pop* p = C_POPUP_MGR::init()->createPopup(static_cast<E_POPUPLIST>(value));
    if (p) p->showPopup(layer);
    return p;
}

// The null test lets a row class wire a button that its look left out, such as reward with an
// empty caption.
void C_ENTRY_CELL::wire(C_Button* button, std::function<void()> fn) {
    if (button) onEnded(button, std::move(fn));
}

// Only stores the rule; a label already on the row changes at the next setEnterCountText. The
// format is filled with exactly one int, so "( %d / 5 )" with a count of 3 reads "( 3 / 5 )".
void C_ENTRY_CELL::setCountRule(std::string format, std::function<int()> count) {
    m_strCountFormat = std::move(format);
    m_countOf = std::move(count);
}

// Both tests are needed: the label is missing when the enter button was not made, and calling an
// empty std::function would throw.
void C_ENTRY_CELL::setEnterCountText() {
    if (m_pCount && m_countOf) m_pCount->setString(eng::stringFormat(m_strCountFormat.c_str(), m_countOf()));
}

// Needs makeRoot to have run, since it reads the root's size and adds to m_pRoot. On failure
// m_pIcon stays null, which lockBelow allows for.
C_Button* C_ENTRY_CELL::addPicture(const std::string& file) {
    const eng::Size s = rootSize();
    // The row's picture is a file of its own; touches on it do nothing.
    m_pIcon = C_Button::create(file, "", "", eng::ui::TextureResType::LOCAL);
    if (!m_pIcon) return nullptr;
    m_pIcon->setName("art");
    m_pIcon->setPosition({s.width / 2, s.height / 2});
    m_pIcon->setScale(2);
    m_pIcon->setPressedActionEnabled(false);
    m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
    m_pRoot->addChild(m_pIcon);
    return m_pIcon;
}

// The label is a child of the enter button, so it moves and scales with it; dy counts from the
// button's middle, and -11 puts it 11 points lower. Without a count rule it shows the plain word
// "Enter".
void C_ENTRY_CELL::addCount(float dy) {
    if (!m_pEnter) return;
    const eng::Size b = m_pEnter->getContentSize();
    const std::string shown = m_countOf ? eng::stringFormat(m_strCountFormat.c_str(), m_countOf()) : "Enter";
    m_pCount = addLabel(m_pEnter, shown, 2, {b.width / 2, b.height / 2 + dy});
    m_pCount->setName("count");
}

void C_ENTRY_CELL::buildCompetition(int n, const CompetitionLook& row) {
    setName(row.name);
    // Copied out because the count function is kept and called long after `row` may be gone.
    const int mode = row.mode;
    setCountRule(row.countFormat, [mode] { return C_DATA_MANAGER::init()->getCompetitionCount(mode); });
    TallLook look;
    look.picture = row.picture;
    // With number 2 and titleKey 14 the title is "2." and the text of key 14, and the subtitle is
    // key 15, so the two texts must have neighbouring keys.
    look.title = eng::stringFormat("%d.%s", row.number,
                                   tx(eng::stringFormat("TEXT_POP_COMPETITION_%d", row.titleKey)).c_str());
    look.subtitle = tx(eng::stringFormat("TEXT_POP_COMPETITION_%d", row.titleKey + 1));
    look.enterCaption = tx("TEXT_POP_COMPETITION_8");
    look.rewardCaption = tx("TEXT_POP_COMPETITION_10");
    look.rankingCaption = tx("TEXT_POP_COMPETITION_11");
    look.notice = tx("TEXT_POP_COMPETITION_7");
    buildTall(n, look);
}

// Order matters here: the root comes first because everything hangs on it, and the texts are
// narrowed last, when the column beside them exists.
void C_ENTRY_CELL::buildTall(int n, const TallLook& look) {
    m_nSlotNum = n;
    eng::ui::ImageView* bg = makeRoot("popup_back_a.png");
    bg->setName("row");
    const eng::Size s = rootSize();
    const float W = s.width, H = s.height;
    addPicture(look.picture);
    // Rows with reward icons give them a column at the right edge: the buttons step left for it.
    const bool iconColumn = !look.rewardIcons.empty();
    // On a row 260 wide, enter sits at x 207 and the middle column at 140; with icons they sit at
    // 200 and 144.
    const float enterX = W / 2 + (iconColumn ? kEnterBesideIcons : kEnterAtEdge);
    const float middleX = W / 2 + (iconColumn ? kMiddleBesideIcons : kMiddleAtEdge);
    m_pTitle = addLabel(bg, look.title, 4, {look.textX, H - 9});
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pTitle->setName("title");
    m_pSubtitle = addLabel(bg, look.subtitle, 2, {look.textX, H - 17}, kOrange);
    // Anchored at its top left, so a subtitle of several lines grows downward, away from the
    // title.
    m_pSubtitle->setAnchorPoint({0, 1});
    m_pSubtitle->setName("subtitle");
    m_pEnter = addButton(bg, "popup_btn_on_blue.png", {enterX, H / 2}, nullptr, 10);
    if (m_pEnter) {
        m_pEnter->setName("enter");
        const eng::Size b = m_pEnter->getContentSize();
        m_pEnterCaption = addLabel(m_pEnter, look.enterCaption, 3, {b.width / 2, b.height / 2 + 1});
        m_pEnterCaption->setName("enter_caption");
        addCount(-11);
    }
    // An empty caption leaves m_pReward null, and the width limit at the end then falls back to
    // the ranking button.
    if (!look.rewardCaption.empty()) {
        m_pReward = addButton(bg, "button_short_enhance.png", {middleX, H / 2 + 11.5f}, nullptr);
        if (m_pReward) {
            m_pReward->setScale(kStackedScale);
            m_pReward->setName("reward");
            addCaption(m_pReward, look.rewardCaption, 3);
        }
    }
    if (!look.rankingCaption.empty()) {
        m_pRanking = addButton(bg, "06_inventory_popup_square_01.png", {middleX, H / 2 - 11.5f}, nullptr);
        if (m_pRanking) {
            m_pRanking->setScale(kStackedScale);
            m_pRanking->setName("ranking");
            addCaption(m_pRanking, look.rankingCaption, 3);
        }
    }
    for (size_t i = 0; i < look.rewardIcons.size(); ++i) {
        // On a row 48 high the first icon is at y 35 and the second at 13. A third would land at
        // -9, below the row, so the list should hold two at most.
        const float y = H / 2 + kIconStep / 2 - kIconStep * static_cast<float>(i);
        eng::Sprite* item = addSprite(bg, "item_bg.png", {W / 2 + kIconColumn, y});
        if (!item) continue;
        item->setName(eng::stringFormat("reward_icon_%d", static_cast<int>(i)));
        item->setScale(0.5f);
        const eng::Size c = item->getContentSize();
        addSprite(item, "item_line_e.png", {c.width / 2, c.height / 2});
        // The icon is a child of the half-size plate, so its own 1.5 comes out as 0.75 on the row.
        if (eng::Sprite* icon = addSprite(item, look.rewardIcons[i], {c.width / 2, c.height / 2})) {
            icon->setName("icon");
            icon->setScale(1.5f);
        }
    }
    if (!look.notice.empty()) {
        eng::Label* notice = addLabel(bg, look.notice, 2, {look.noticeX, 8}, kNotice);
        notice->setAnchorPoint({0, 0.5f});
        notice->setName("notice");
        // The highest order keeps the notice drawn over the row's other parts.
        bg->reorderChild(notice, INT_MAX);
        m_pNotice = notice;
    }
    // The limit is the column's left edge less 2 points. The content size ignores scale, hence the
    // factor: a button 40 wide at x 140 gives 140 - 17 - 2 = 121. With neither button there is no
    // limit, and the texts keep their width.
    if (C_Button* column = m_pReward ? m_pReward : m_pRanking)
        fitTexts(middleX - column->getContentSize().width * kStackedScale / 2 - 2, true);
}

// The room is measured from the label's x, which works because these labels are anchored at their
// left edge: a title at 12 with a limit of 121 gets 109 points.
void C_ENTRY_CELL::fitTexts(float right, bool notice) {
    for (eng::Label* l : {m_pTitle, m_pSubtitle, notice ? m_pNotice : nullptr})
        if (l) fitWidth(l, right - l->getPositionX(), l->getScaleX());
}

// Reward, ranking and notice stay null in this shape, and the texts are not narrowed here.
void C_ENTRY_CELL::buildShort(int n, const std::string& picture, const std::string& title, const std::string& subtitle) {
    m_nSlotNum = n;
    eng::ui::ImageView* bg = makeRoot("popup_back_a.png");
    bg->setName("row");
    const eng::Size s = rootSize();
    const float W = s.width, H = s.height;
    addPicture(picture);
    m_pTitle = addLabel(bg, title, 4, {12, H / 2 + 5});
    m_pTitle->setAnchorPoint({0, 0.5f});
    m_pTitle->setName("title");
    m_pSubtitle = addLabel(bg, subtitle, 1, {12, H / 2 - 1}, kOrange);
    m_pSubtitle->setAnchorPoint({0, 1});
    m_pSubtitle->setName("subtitle");
    m_pEnter = addButton(bg, "popup_btn_on_blue.png", {W / 2 + 81, H / 2}, nullptr, 10);
    if (m_pEnter) {
        m_pEnter->setName("enter");
        const eng::Size b = m_pEnter->getContentSize();
        m_pEnterCaption = addLabel(m_pEnter, tx("TEXT_POP_BOSS_7"), 2, {b.width / 2, b.height / 2});
        m_pEnterCaption->setName("enter_caption");
        addCount(-11);
    }
}

// A hero exactly at the required level gets in: with 30 required, 29 locks and 30 does not. Each
// part is tested because a builder may have failed to make it. Nothing here unlocks a row again,
// so after a level gain it has to be built anew.
void C_ENTRY_CELL::lockBelow(int required) {
    if (heroLevel() >= required) return;
    m_bLocked = true;
    if (m_pEnterCaption) m_pEnterCaption->setString(C_TEXT_FORMAT::format(tx("TEXT_MAIN_124"), {required}));
    if (m_pIcon) {
        m_pIcon->setTouchEnabled(false);
        m_pIcon->setOpacity(150);
    }
    if (m_pEnter) {
        m_pEnter->setTouchEnabled(false);
        m_pEnter->loadTextureNormal("popup_btn_off.png", eng::ui::TextureResType::PLIST);
    }
    if (m_pCount) m_pCount->setVisible(false);
}
