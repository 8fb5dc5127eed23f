/*
 * Runs the quest screen: onInit builds the frame, the tabs and the lists, and C_QUEST_MGR fills
 * the lists with cells and hands their pointers back. Claim-all works on the stored quest state in
 * C_DATA_MANAGER, not on the cells: it marks the finished quests, sums their rewards by currency,
 * pays each sum once and then refreshes and re-sorts the cells. Both ways of closing have the
 * manager drop its cells before the popup goes.
 */
#include "screens/quests/PopupMission.h"

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "screens/quests/C_Quest_Daily_Slot.h"
#include "screens/quests/C_Quest_Story_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOpen.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kMissionQuest = 29;
constexpr const char* kTabOn = "06_inventory_index_square_select.png";
constexpr const char* kTabOff = "06_inventory_index_square.png";
const eng::Color3B kTabOffColour{166, 161, 139};

// Writes the save through saveAndKeep; nothing is read back here.
void saveAndReload() {
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->saveAndKeep();
}

// Percent of a span reached, in integers; a row without a span reads 0.
long long percentOf(long long progress, long long span) { return span > 0 ? progress * 100 / span : 0; }

// Adds a quest's two rewards to the per-currency totals (index: the paid kind).
void addRewards(C_DATA_MANAGER* dm, const char* table, int row, double totals[6]) {
    // Rewards sit in column pairs of kind and amount: r = 0 reads columns 5 and 6, r = 1 reads 7
    // and 8. Two rewards in the same currency add up in one total.
    for (int r = 0; r < 2; ++r) {
        const int paid = C_QUEST_CELL::payKind(dm->getXmlGameInt(table, row, 5 + 2 * r));
        // A paid kind of 0 means no reward. Other kinds index totals directly, so payKind has to
        // stay within 0 to 5.
        if (paid) totals[paid] += dm->getXmlGameInt(table, row, 6 + 2 * r);
    }
}
}  // namespace

PopupMission* PopupMission::create() { return eng::createWithInit<PopupMission>(); }

bool PopupMission::onInit() {
    setName("PopupMission");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setQuest_Tutorial_Value(kMissionQuest, 1);
    C_QUEST_MGR::init();
    m_strName = "pop_quest";
    m_nTabCount = 3;
    m_nTab = 0;
    const eng::Size win = winSize();
    m_pBackground = fullScreenFrame(this, "bg/town/05_quest_background.png", text("TEXT_QUEST"), [this] { close(); });
    m_currency.build(this);

    const char* names[3] = {"tab_story", "tab_daily", "tab_other"};
    float bh = 0;
    for (int i = 0; i < 3; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabOn : kTabOff, "", "", eng::ui::TextureResType::PLIST);
        // A tab whose image fails is skipped and its pointers stay null, which is why setTab
        // checks them.
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        // The first tab's height sets the spacing for all three. With a height of 40 the centres
        // stand 42, 84 and 126 below the starting line.
        if (i == 0) bh = s.height;
        b->setName(names[i]);
        b->setPosition(eng::Vec2(5 + s.width / 2, 112 + win.height / 2 - (i + 1) * (bh + 2)));
        // The third tab gets no handler and just a dash as its name, so touches can select tabs 0
        // and 1 alone.
        if (i < 2) onEnded(b, [this, i] { setTab(i); });
        addChild(b, 10);
        m_pTab[i] = b;
        if (i == 2) {
            m_pTabLabel[i] = addLabel(b, "-", 3, {s.width - 10, s.height / 2}, kTabOffColour);
            m_pTabLabel[i]->setAnchorPoint({1, 0.5f});
        } else {
            m_pTabLabel[i] = addCaption(b, text(i == 0 ? "TEXT_QUEST_LEFT_01" : "TEXT_QUEST_LEFT_02"), 3, {0, 0},
                                        i == 0 ? eng::Color3B::WHITE : kTabOffColour);
        }
    }

    m_pListLayer = eng::Layer::create();
    m_pListLayer->setName("list_layer");
    addChild(m_pListLayer);
    m_pListFrame = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    m_pListFrame->setName("list_frame");
    m_pListFrame->setContentSize(eng::Size(400, 230));
    m_pListFrame->setPosition(eng::Vec2(win.width / 2 + 38, win.height / 2 - 14));
    m_pListLayer->addChild(m_pListFrame);
    // Needs m_pListFrame, and must come before setTab, which hides the lists of the tabs not
    // chosen.
    initList();
    setTab(0);
    schedule([this](float dt) { updateText(dt); }, "currency_text", 0.1f);

    m_pClaimAll = addClaimAllButton(this, [this] { getStoryQuestRewardAll(); }, &m_pClaimAllLabel);
    return true;
}

// Static because PopupQuest uses the same button and then moves it. When the button cannot be
// made, the result is null and *caption is left untouched.
C_Button* PopupMission::addClaimAllButton(eng::Node* screen, std::function<void()> onPress, eng::Label** caption) {
    C_Button* b = addButton(screen, "box_select_blue_L.png", {winSize().width / 2 - 200, 18}, std::move(onPress), -1, 10);
    if (!b) return nullptr;
    b->setName("claim_all_button");
    b->setScale(0.9f);
    *caption = addCaption(b, text("TEXT_GACHA_GET_ALL"), 3);
    return b;
}

// All three lists are created, but the third gets no cells.
void PopupMission::initList() {
    C_QUEST_MGR* mgr = C_QUEST_MGR::init();
    const eng::Size frame = m_pListFrame->getContentSize();
    const char* names[3] = {"story_list", "daily_list", "other_list"};
    for (int i = 0; i < 3; ++i)
        m_pScroll[i] = listView(m_pListFrame, names[i], eng::Size(frame.width - 8, frame.height - 20), eng::Vec2(0, 12), frame);

    // The scroll height is a fixed number, not worked out from kStoryCells, so a change to the
    // cell count needs a new height here too.
    m_pScroll[0]->setInnerContainerSize(eng::Size(m_pScroll[0]->getContentSize().width, 931));
    // The manager writes the cell pointers into m_story, which therefore needs room for
    // kStoryCells entries; claim-all later refreshes the cells through them.
    mgr->buildStoryList(m_pScroll[0], this, kStoryCells, m_story.data());
    m_pScroll[1]->setInnerContainerSize(eng::Size(m_pScroll[1]->getContentSize().width, 294));
    mgr->buildDailyList(m_pScroll[1], this, m_daily.data());
}

// Besides switching the pictures, colours and lists, this sets m_nTab, which decides what the
// claim-all button claims.
void PopupMission::setTab(int tab) {
    m_nTab = tab;
    for (int i = 0; i < 3; ++i) {
        const bool on = i == tab;
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(on ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_pTabLabel[i]) {
            const eng::Color3B c = on ? eng::Color3B::WHITE : kTabOffColour;
            m_pTabLabel[i]->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        }
        if (m_pScroll[i]) m_pScroll[i]->setVisible(on);
    }
}

void PopupMission::updateText(float) { m_currency.refresh(); }

bool PopupMission::claimAllStory(double totals[6]) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    bool any = false;
    // A line whose counter covers several steps climbs them all, pass by pass.
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (int q = 0; q < kStoryCells; ++q) {
            const int step = dm->getQuest_Story_Level(q);
            // A line past its last step has nothing left to claim. This also ends the outer loop,
            // since each claim raises a step and the steps are bounded.
            if (step < 1 || step > C_QUEST_CELL::kLineSteps) continue;
            const int row = step + C_QUEST_CELL::kLineSteps * q;
            const int target = dm->getXmlGameInt("quest", row, 3), base = dm->getXmlGameInt("quest", row, 4);
            // Progress counts from the step's base. With base 10, target 20 and counter 25 the
            // result is 150, so the step is claimed; a next step from 20 to 30 gives 50 and waits.
            if (percentOf(dm->getQuest_Story_Value(q) - base, target - base) < 100) continue;
            // The row was fixed above, so addRewards still reads the step just claimed although
            // the level has moved on.
            dm->setQuest_Story_Level(q, step + 1, false);
            addRewards(dm, "quest", row, totals);
            claimed = any = true;
        }
    }
    return any;
}

bool PopupMission::claimAllDaily(double totals[6]) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    bool any = false;
    for (int i = 0; i < kDailyCells; ++i) {
        // Turns the slot position into the quest's number. The counter uses that number as it is,
        // while the table row and the paid flag use one more: quest 6 has row 7.
        const int n = dm->getQuestDailyNum(i);
        const int target = dm->getXmlGameInt("quest_daily", n + 1, 3);
        // Daily quests have no base, so the counter is measured against the target alone. The paid
        // flag keeps a quest from being claimed twice, and one pass is enough because no further
        // step follows.
        if (percentOf(dm->getQuest_Daily_Value(n), target) < 100 || dm->getIsReward_Quest_Daily(n + 1)) continue;
        dm->setIsReward_Quest_Daily(n + 1, true, false);
        dm->setQuest_Daily_GetReward_TotalCount(1);
        addRewards(dm, "quest_daily", n + 1, totals);
        any = true;
    }
    return any;
}

void PopupMission::getStoryQuestRewardAll() {
    // The third tab has nothing to claim, so the button does nothing there.
    if (m_nTab != 0 && m_nTab != 1) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Indexed by paid kind; entry 0 stays 0 because addRewards skips that kind.
    double totals[6] = {};
    const bool any = m_nTab == 0 ? claimAllStory(totals) : claimAllDaily(totals);
    // Nothing was finished, so the player gets a short message and neither the cells nor the save
    // need updating.
    if (!any) {
        dm->setIsReward_Quest_Notify(false);
        messageToast(mainLayer(), text("TEXT_REWARD_ALREADY"), 1, 0.5f);
        return;
    }
    // One reward cell a currency, in the order gold, diamonds, soul stones, enhance rolls, high
    // enhance rolls (the cells' own kind numbers).
    for (int paid = 1; paid <= 5; ++paid) {
        if (totals[paid] <= 0) continue;
        C_REWARD_MGR::init()->createSlot()->setSlot(paid, static_cast<int>(totals[paid]), false);
        C_QUEST_CELL::pay(paid, totals[paid]);
    }
    // Opened once, after all the reward cells have been created.
    openPopupOn(C_POPUP_MGR::POPUP_REWARD, dm->getMainSceneLayer());
    C_QUEST_MGR* mgr = C_QUEST_MGR::init();
    if (m_nTab == 0) {
        // The claims changed the stored state alone, so the cells still show old values.
        // updateData has to come first, as the bar and the button draw from what it reads, and the
        // sort follows once all cells are current.
        for (C_Quest_Story_Slot* c : m_story)
            if (c) {
                c->updateData();
                c->setBarPercent();
                c->updateBtn();
            }
        mgr->sortStorySlot();
        mgr->resetStoryPosition();
    } else {
        for (C_Quest_Daily_Slot* c : m_daily)
            if (c) {
                c->updateData();
                c->setBarPercent();
                c->updateBtn();
            }
        mgr->sortDailySlot();
        mgr->resetDailyPosition();
    }
    dm->setIsReward_Quest_Notify(false);
    // Saved last, so that the claim marks and the payments are written together.
    saveAndReload();
}

void PopupMission::closePopup() {
    // The flag keeps the cells from being dropped a second time when close() has already done it.
    if (!m_bCellsGone) {
        m_bCellsGone = true;
        if (C_QUEST_MGR* mgr = C_QUEST_MGR::getInstance()) {
            mgr->deleteAllStorySlot();
            mgr->deleteAllDailySlot();
        }
        // Cleared so that no pointer to a dropped cell is left for a later refresh.
        m_story.fill(nullptr);
        m_daily.fill(nullptr);
    }
    C_PLAIN_POP::closePopup();
}

void PopupMission::close() {
    if (C_QUEST_MGR* mgr = C_QUEST_MGR::getInstance()) {
        mgr->deleteAllStorySlot();
        mgr->deleteAllDailySlot();
    }
    m_bCellsGone = true;
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        if (eng::Node* lobby = pm->getLobbyLayer()) lobby->setVisible(true);
    // After this call no member is touched: saveAndReload is a free function that needs nothing
    // from the popup.
    closeSelf();
    saveAndReload();
}

void PopupMission::setTutorial(int step) {
    // Steps 0 to 2 open tutorials 9 to 11, so step 1 opens 10; other steps are ignored.
    if (step >= 0 && step <= 2) openTutorialOnce(9 + step);
}
