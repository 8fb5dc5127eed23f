/*
 * Shows the day dungeons as a scrolling list beside one detail panel per dungeon, and starts the
 * battle of the one entered. onInit builds the list, then setInformation builds the panels hidden,
 * dims every row and lights those open today; later taps switch visibility or rewrite labels. One
 * index n, from 0 to 4, ties together the row, the panel in m_info, the colour table and the
 * store's difficulty and entry count, while text keys and table names use n + 1. The store holds
 * the chosen difficulty, so the labels are read back from it after a pick.
 */
#include "screens/stages/PopupDungeon.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
struct Dungeon {
    const char* button;
    eng::Color3B colour;
};
// Indexed by dungeon number: the picture of the list button, and the tint of the panel and its
// title. The order must match the numbering of the texts and tables, since only the index links
// them.
const Dungeon kDungeon[PopupDungeon::kDungeons] = {{"22_dungeon_green.png", {150, 255, 150}},
                                                   {"22_dungeon_blue.png", {0, 150, 255}},
                                                   {"22_dungeon_red.png", {255, 150, 150}},
                                                   {"22_dungeon_yellow.png", {255, 255, 150}},
                                                   {"22_dungeon_purple.png", {200, 150, 255}}};
// The material pictures follow the dungeon order: dungeon 0 uses grocery_13.png and dungeon 4 uses
// grocery_17.png.
int materialOf(int n) { return 13 + n; }

std::string weekLevel(int level) { return C_TEXT_FORMAT::format(text("TEXT_DIFFICULTY_WEEK"), {level}); }

// The reward preview's icons (experience, gold, upgrade stones, mana stones, the material).
const float kRewardScale[5] = {1.2f, 0.9f, 0.6f, 1.0f, 0.7f};
// Rewards 0 to 3 look the same in all dungeons, and k = 4 is the dungeon's own material. The same
// k picks the scale in kRewardScale and the count in table column 40 + k, so all three must keep
// one order.
std::string rewardIcon(int k, int n) {
    static const char* const icons[4] = {"03_Lobby_exp.png", "03_Lobby_gold.png", "upgrade_stone.png",
                                         "03_Lobby_mana_stone.png"};
    return k < 4 ? icons[k] : numbered("grocery_%02d.png", materialOf(n));
}

// Days 3, 4, 5 and 7 show dungeons low in the list, which is jumped to its end for them.
bool listsAtTheEnd(int day) { return day == 3 || day == 4 || day == 5 || day == 7; }
}  // namespace

PopupDungeon* PopupDungeon::create() { return eng::createWithInit<PopupDungeon>(); }

std::vector<int> PopupDungeon::openDungeons(int day) {
    // Days 1 to 5 open one dungeon each, so day 4 gives {3}. Days 6 and 7 share out all five
    // again. Each result is in rising order, and setInformation shows the panel of its first
    // entry.
    switch (day) {
        case 1: case 2: case 3: case 4: case 5: return {day - 1};
        case 6: return {0, 1, 2};
        case 7: return {3, 4};
        default: return {};
    }
}

int PopupDungeon::tableCell(int n, int column) {
    C_DATA_MANAGER* dm = store();
    const char* cell = dm->getXmlGameData(numbered("thorn_wick_stage_weekdungeon_%02d", n + 1), dm->getBossWeekDifficulty(n),
                                          column);
    // A missing cell counts as 0, as does text that does not start with a number, so the labels
    // always have a number to show.
    return cell ? std::atoi(cell) : 0;
}

bool PopupDungeon::onInit() {
    setName("PopupDungeon");
    const eng::Size win = winSize();
    eng::Sprite* bg = eng::Sprite::create("bg/main/17_tower_background_tower.png");
    bg->setPosition(win.width / 2, win.height / 2);
    bg->setScale(2.4f);
    addChild(bg);
    addTopRow(this, text("TEXT_DUNGEON"), 3, 3, [this] { close(); });
    m_bar.build(this);
    // The list must exist before setInformation runs, because that dims and lights the buttons and
    // parts stored here.
    buildList();
    setTab(0);
    setInformation();
    schedule(&PopupDungeon::updateText, 0.1f);
    return true;
}

void PopupDungeon::close() {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // Brings the hub's layer back into view before this popup is removed; the test covers the case
    // of no lobby layer.
    if (eng::Node* lobby = popups->getLobbyLayer()) lobby->setVisible(true);
    popups->deletePopup(this);
}

void PopupDungeon::buildList() {
    const eng::Size win = winSize();
    eng::Layer* listLayer = eng::Layer::create();
    listLayer->setPosition(0, 0);
    addChild(listLayer);
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("blank_64x64.png");
    frame->setContentSize(eng::Size(274, 232));
    frame->setPosition(win.width / 2 - 100, win.height / 2 - 15);
    listLayer->addChild(frame, INT_MAX);
    m_pList = eng::ui::ScrollView::create();
    m_pList->setName("dungeon_list");
    m_pList->setContentSize(eng::Size(274, 232));
    // The inner height is five rows of 70. Row 0 is centred at 315 and row 4 at 35, which leaves
    // 35 above the first centre and below the last. Another row would need a taller container and
    // a higher starting position.
    m_pList->setInnerContainerSize(eng::Size(274, 350));
    m_pList->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pList->setScrollBarEnabled(false);
    m_pList->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), 274, 350));
    frame->addChild(m_pList);

    for (int n = 0; n < kDungeons; ++n) {
        C_Button* b = frameButton(kDungeon[n].button);
        b->setName(numbered("dungeon_button_%d", n));
        b->setScale(1.5f);
        b->setTag(n);
        b->setPosition(eng::Vec2(274.0f / 2 + 4, 315 - 70.0f * n));
        m_pList->addChild(b, INT_MAX);
        m_listButton[n] = b;
        const eng::Size s = b->getContentSize();
        eng::Label* title = addLabel(b, text(numbered("TEXT_POP_DAYDUNGEON_%02d_TITLE", n + 1)), 4,
                                     eng::Vec2(s.width - 80, s.height / 2 - 15), eng::Color3B(255, 243, 210));
        title->setName("row_title");
        title->setAnchorPoint(eng::Vec2(0, 0.5f));
        title->setAlignment(eng::TextHAlignment::LEFT);
        title->setScale(0.5f);
        // The opening days stand just over the name and the material's icon (at 8 below the
        // middle they touched both).
        eng::Label* sub = label(text(numbered("TEXT_POP_DAYDUNGEON_%02d_TOP_EX", n + 1)), 2);
        sub->setName("row_days");
        sub->setScale(0.5f);
        sub->setTextColor(eng::Color4B(200, 200, 200, 255));
        sub->setPosition(s.width - 80, s.height / 2 - 6.5f);
        b->addChild(sub);
        eng::Sprite* icon = addSprite(b, numbered("grocery_%02d.png", materialOf(n)), eng::Vec2(s.width - 87, s.height / 2 - 14));
        icon->setName("row_material");
        icon->setScale(0.4f);
        m_listParts[n] = {title, sub, icon};
        // n is captured by value, since the loop variable is gone by the time the row is tapped.
        onEnded(b, [this, n] { openInformation(n); });
    }
}

void PopupDungeon::setInformation() {
    C_DATA_MANAGER* dm = store();
    // Call this once per popup: each call adds five new panel layers and points m_info at them.
    // The panels come first because the loop over the open dungeons below changes their enter
    // buttons.
    for (int n = 0; n < kDungeons; ++n) buildInfo(n);
    for (int n = 0; n < kDungeons; ++n) {
        // All rows are dimmed first and the open ones restored afterwards, so closed dungeons need
        // no case of their own. The name, days and icon carry their own opacity, apart from the
        // button's colour.
        m_listButton[n]->setColor(eng::Color3B(125, 125, 125));
        for (eng::Node* part : m_listParts[n]) part->setOpacity(150);
    }
    const int day = dm->getWeekInfo();
    const std::vector<int> open = openDungeons(day);
    for (int n : open) {
        m_listButton[n]->setColor(eng::Color3B::WHITE);
        m_listButton[n]->setTouchEnabled(true);
        for (eng::Node* part : m_listParts[n]) part->setOpacity(255);
        m_info[n].enter->setOpacity(255);
        m_info[n].enter->setTouchEnabled(true);
    }
    // Panels start hidden, so this picks the one seen first: on day 7, that of dungeon 3. With no
    // dungeon open, no panel shows until a row is tapped.
    if (!open.empty()) m_info[open.front()].layer->setVisible(true);
    // The view is 232 high over 350 of content, so it covers heights 118 to 350 at the top and 0
    // to 232 at the end. Rows 3 and 4, centred at 105 and 35, need the jump; the centre of row 2,
    // at 175, is in view either way.
    if (listsAtTheEnd(day)) m_pList->jumpToBottom();
}

void PopupDungeon::buildInfo(int n) {
    C_DATA_MANAGER* dm = store();
    const eng::Size win = winSize();
    const float w = win.width, h = win.height;
    Info& info = m_info[n];
    info.layer = eng::Layer::create();
    info.layer->setName(numbered("dungeon_info_%d", n));
    // All five panels lie in the same place, so only one may be visible at a time. setInformation
    // and openInformation keep to that.
    info.layer->setVisible(false);
    addChild(info.layer);

    eng::Sprite* box = addSprite(info.layer, "18_raid_box_01.png", eng::Vec2(w - 110, h / 2 - 14));
    box->setScaleX(1.85f);
    box->setScaleY(1.75f);
    box->setColor(kDungeon[n].colour);
    box->setName("dungeon_panel");
    addSprite(info.layer, "18_raid_box_02.png", eng::Vec2(w - 110, h / 2 + 18))->setScale(0.9f);
    eng::Sprite* rewards = addSprite(info.layer, "18_raid_box_03.png", eng::Vec2(w - 110, h / 2 - 69));
    rewards->setScale(0.9f);
    rewards->setName("rewards_plate");

    eng::Label* title = addLabel(info.layer, text(numbered("TEXT_POP_DAYDUNGEON_%02d_TITLE", n + 1)), 4,
                                 eng::Vec2(w - 195, h / 2 + 78), kDungeon[n].colour);
    title->setName("dungeon_title");
    title->setAnchorPoint(eng::Vec2(0, 0.5f));
    title->setAlignment(eng::TextHAlignment::LEFT);
    eng::Label* top = label(text(numbered("TEXT_POP_DAYDUNGEON_%02d_TOP_EX", n + 1)), 1);
    top->setAnchorPoint(eng::Vec2(0, 0.5f));
    top->setAlignment(eng::TextHAlignment::LEFT);
    // The opening days head the panel's band, the title under them (at 91 the days lay over it).
    top->setPosition(w - 195, h / 2 + 93);
    top->setName("dungeon_days");
    info.layer->addChild(top);
    addLabel(info.layer, text("TEXT_POP_INFO"), 3, eng::Vec2(w - 110, h / 2 + 60), eng::Color3B(210, 210, 210))
        ->setName("dungeon_info_caption");
    addLabel(info.layer, text("TEXT_POP_REWARD"), 3, eng::Vec2(w - 110, h / 2 - 50), eng::Color3B(210, 210, 210));
    eng::Label* desc = label(text(numbered("TEXT_POP_DAYDUNGEON_%02d_DESC", n + 1)), 2);
    desc->setTextColor(eng::Color4B(180, 180, 180, 255));
    desc->setDimensions(170, 80);
    desc->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    desc->setScaleX(0.95f);
    desc->setPosition(w - 110, h / 2 + 6);
    info.layer->addChild(desc);
    // Created empty, like the reward counts below; resetDifficultyRewardData fills them in at the
    // end of this method.
    info.recommend = addLabel(info.layer, "", 3, eng::Vec2(w - 110, h / 2 - 28));
    info.recommend->setName("recommend");
    info.recommend->setLocalZOrder(INT_MAX);

    // The cells are 33 apart from w - 176 to w - 44, which puts the middle one at w - 110, the
    // centre of the plate.
    for (int k = 0; k < 5; ++k) {
        // On the plate, under its "Rewards" word (10 lower they hung off the plate's foot).
        eng::Sprite* cell = addSprite(info.layer, "18_raid_box_item.png", eng::Vec2(w - 176 + 33.0f * k, h / 2 - 71));
        cell->setScale(0.9f);
        cell->setName(numbered("reward_%d", k));
        const eng::Size c = cell->getContentSize();
        addSprite(cell, rewardIcon(k, n), eng::Vec2(c.width / 2, c.height / 2 + 3))->setScale(kRewardScale[k]);
        info.rewardCount[k] = addLabel(cell, "", 2, eng::Vec2(c.width / 2, 7), eng::Color3B(230, 230, 230));
    }

    info.difficulty = addButton(info.layer, "box_select_01.png", eng::Vec2(w - 151, h / 2 - 115),
                                numbered("dungeon_difficulty_%d", n), [this, n] { openDifficultyList(n); });
    info.difficulty->setTag(n);
    const eng::Size d = info.difficulty->getContentSize();
    info.difficultyLabel = addLabel(info.difficulty, weekLevel(dm->getBossWeekDifficulty(n)), 2,
                                    eng::Vec2(d.width / 2, d.height / 2));
    // Difficulties count from 1 but entries from 0, hence k - 1. The hidden entries stack upwards
    // from the difficulty button in steps of 23, up to 207 above it for level 9, and the top
    // z-order keeps them over the panel's contents that they cover.
    for (int k = 1; k <= kDifficulties; ++k) {
        C_Button* e = addButton(info.layer, "box_select_01.png", eng::Vec2(w - 151, h / 2 - 115 + 23.0f * k),
                                numbered("dungeon_level_%d", k), [this, n, k] { pickDifficulty(n, k); }, INT_MAX);
        e->setTag(n);
        e->setVisible(false);
        const eng::Size s = e->getContentSize();
        addLabel(e, weekLevel(k), 2, eng::Vec2(s.width / 2, s.height / 2));
        info.entries[k - 1] = e;
    }

    info.enter = addButton(info.layer, "box_select_02.png", eng::Vec2(w - 67, h / 2 - 115), numbered("dungeon_enter_%d", n),
                           [this, n] { enter(n); });
    info.enter->setTag(n);
    const eng::Size s = info.enter->getContentSize();
    char caption[128];
    // With two entries left the caption starts with "(2/3)". The count is the one in the store
    // when the panel is built.
    std::snprintf(caption, sizeof caption, "(%d/%d) %s", dm->getBossWeekCount(n), kEntries, text("TEXT_POP_ENTER").c_str());
    info.enterLabel = addLabel(info.enter, caption, 2, eng::Vec2(s.width / 2, s.height / 2 + 1));
    // In game mode 1 the button starts dimmed and untouchable. setInformation then turns it back
    // on for the day's open dungeons, which works only because it does so after building the
    // panels.
    if (dm->getGameMode() == 1) {
        info.enter->setOpacity(100);
        info.enter->setTouchEnabled(false);
    }
    // Must come after the recommendation and reward labels exist, since it writes to all of them
    // without a test.
    resetDifficultyRewardData(n);
}

void PopupDungeon::resetDifficultyRewardData(int n) {
    Info& info = m_info[n];
    char line[128];
    // tableCell finds the row from the difficulty in the store, so a new difficulty must be stored
    // before this is called. Column 50 holds the recommended power and columns 40 to 44 the reward
    // counts, in the order of rewardIcon.
    std::snprintf(line, sizeof line, "%s : %d", text("TEXT_ATTACK_POWER_RECOMMEND").c_str(), tableCell(n, 50));
    info.recommend->setString(line);
    for (int k = 0; k < 5; ++k) info.rewardCount[k]->setString(numbered("%d", tableCell(n, 40 + k)));
}

void PopupDungeon::updateText(float) {
    // Runs every 0.1 seconds from the schedule set in onInit, and skips the refresh while the bar
    // has no gold label.
    if (m_bar.goldLabel) m_bar.refresh();
}

void PopupDungeon::openInformation(int n) {
    // Hiding all panels first means the previous one need not be remembered. An index out of range
    // leaves them all hidden.
    for (Info& info : m_info) info.layer->setVisible(false);
    if (n >= 0 && n < kDungeons) m_info[n].layer->setVisible(true);
}

void PopupDungeon::openDifficultyList(int n) {
    // Only shows the entries, so a second tap on the difficulty button does not fold them away;
    // pickDifficulty does that.
    for (C_Button* e : m_info[n].entries) e->setVisible(true);
}

void PopupDungeon::closeDifficultyList(int n) {
    for (C_Button* e : m_info[n].entries) e->setVisible(false);
}

void PopupDungeon::pickDifficulty(int n, int k) {
    C_DATA_MANAGER* dm = store();
    // The store is written first because both steps that follow read it: the label shows the
    // difficulty the store now returns, and the recommendation and rewards come from that
    // difficulty's row.
    dm->setBossWeekDifficulty(n, k);
    closeDifficultyList(n);
    m_info[n].difficultyLabel->setString(weekLevel(dm->getBossWeekDifficulty(n)));
    resetDifficultyRewardData(n);
}

void PopupDungeon::enter(int n) {
    C_DATA_MANAGER* dm = store();
    // With no entry left the tap does nothing: no entry is spent and no scene is pushed.
    if (dm->getBossWeekCount(n) < 1) return;
    // The number is set before the scene is created. PopupDefeat and PopupClearWeekDungeon read it
    // after the battle to name the dungeon and find its difficulty.
    dm->setBossWeekNum(n);
    // The store spends the entries it is given: one per entry.
    dm->setBossWeekCount(n, 1);
    eng::Director::getInstance()->pushSceneWithFade(DAY_DUNGEON_SCENE::scene(), 1.0f, eng::Color3B::BLACK);
}

void PopupDungeon::setTutorial(int t) {
    // Dungeon boxes 0, 1 and 2 are the tutorial boxes 9, 10 and 11.
    if (t < 0 || t > 2) return;
    // The popup handles the box's result itself, through popCallback_Ok, so it must outlive the
    // box.
    openTutorialOnce(9 + t, this, [this](eng::Ref* sender) { popCallback_Ok(sender); });
}

// Closes the box without naming a result, unlike PopupDefeat, which hands on 14.
void PopupDungeon::popCallback_Ok(eng::Ref* sender) { closeChild(sender); }

void PopupDungeon::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // As in PopupDefeat, only a completed touch is reported.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
