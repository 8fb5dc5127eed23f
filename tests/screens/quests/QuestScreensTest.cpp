// The quest screens: the cell manager's order and layout, the story and daily cells' progress and
// claims, the missions screen's claim-all, and the hub's guide quest box.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <map>

#include "core/C_JSON_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "screens/quests/C_Quest_Daily_Slot.h"
#include "screens/quests/C_Quest_Story_Slot.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include "screens/quests/PopupMission.h"
#include "screens/quests/PopupQuest.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Reward cells by icon: gold, diamonds, enhance rolls.
std::map<std::string, int> rewardCells() {
    // Amounts of cells that share an icon are added together, so two gold cells of 5 and 7 read as
    // one entry of 12. A comparison with this map therefore proves the totals but not the number
    // of cells, and a test that cares about the number also asks getVectorSize.
    std::map<std::string, int> out;
    for (C_Reward_Slot* c : C_REWARD_MGR::init()->getSlotArrary()) out[c->getIconFrame()] += c->getAmount();
    return out;
}
// The frame names double as map keys for rewardCells, so an expected reward is written as icon and
// amount.
const std::string kGold = "03_Lobby_gold.png", kDia = "03_Lobby_diamond.png", kRoll = "upgrade_stone.png";

// Base for the tests here. It gives them a known quest state, helpers that build a cell through
// the quest manager as the screens' lists need it, and readers for the saved file and the popup
// stack.
class QuestScreensTest : public ScreenFixture {
protected:
    // The base fixture goes first because dm and the other shared objects used below come from it.
    void SetUp() override {
        ScreenFixture::SetUp();
        // A new player's quest state: every line at step 1, the day's five quests 0..4.
        C_JSON_MGR* j = C_JSON_MGR::init();
        // The step is counted from 1, so 1 means that nothing on the line has been claimed yet.
        for (int q = 0; q < 20; ++q) dm->setQuest_Story_Level(q, 1, false);
        // The keys run from quest_daily_num_01 to quest_daily_num_05 while the quest numbers they
        // hold run from 0 to 4. They are set before initQuestDailyNum is called.
        for (int i = 1; i <= 5; ++i) j->setIntegerForKey(eng::stringFormat("quest_daily_num_%02d", i).c_str(), i - 1, false);
        dm->initQuestDailyNum();
        // The reward manager is shared between tests, and a cell left in it would be added to the
        // sums of rewardCells.
        C_REWARD_MGR::init()->deleteAll();
    }
    // The quest manager and the reward cells are let go first, while the scene and layers of the
    // base fixture still stand. The next init call then starts with empty cell lists.
    void TearDown() override {
        C_QUEST_MGR::release();
        C_REWARD_MGR::init()->deleteAll();
        ScreenFixture::TearDown();
    }
    int cell(const char* table, int row, int col) { return dm->getXmlGameInt(table, row, col); }
    int storyTarget(int q, int step) { return cell("quest", step + 40 * q, 3); }
    // Puts a line at a step with a given counter. Call it before the cell or screen is built,
    // since the tests expect a cell to show the state found by setSlot.
    void setLine(int q, int step, int counter) {
        dm->setQuest_Story_Level(q, step, false);
        dm->setQuest_Story_Value_Max(q, counter);
    }
    // The cell comes from the manager rather than from its own create, so that it is in the list
    // that sorting and layout work on. The layer and the quest number are set before the cell
    // joins the hub.
    C_Quest_Story_Slot* storyCell(int q) {
        C_Quest_Story_Slot* c = C_QUEST_MGR::init()->createStorySlot();
        c->setLayer(hub);
        c->setSlot(q);
        hub->addChild(c);
        return c;
    }
    C_Quest_Daily_Slot* dailyCell(int n) {
        C_Quest_Daily_Slot* c = C_QUEST_MGR::init()->createDailySlot();
        c->setLayer(hub);
        c->setSlot(n);
        hub->addChild(c);
        return c;
    }
    // Waits for pending saves before it opens the file, because a read made too early could still
    // find the previous contents. What comes back is what is on disk, not what dm holds in memory.
    Json::Value savedFile() {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json");
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    // Adds up comparisons, each worth 0 or 1, so a claim that opened two reward lists would give 2
    // and fail a check for 1.
    int rewardPopups() {
        int n = 0;
        for (Custom_Pop* p : mgr->getPopupList()) n += p->getPopIndex() == C_POPUP_MGR::POPUP_REWARD;
        return n;
    }
};

// ------------------------------------------------------------------------------ manager

TEST_F(QuestScreensTest, AchievedCellsSortFirstThenByNumber) {
    // Quests 1 and 3 get a counter of 100, which reaches their targets, and the others stay at 0.
    // The cells are then made in number order, so the expected 1, 3, 0, 2, 4 can come only from
    // sorting by achievement first and by number among equals.
    for (int n = 0; n < 5; ++n) dm->setQuest_Daily_Value_Max(n, n == 1 || n == 3 ? 100 : 0);
    C_QUEST_MGR* qm = C_QUEST_MGR::init();
    for (int n = 0; n < 5; ++n) dailyCell(n);
    qm->sortDailySlot();
    std::vector<int> order;
    for (C_Quest_Daily_Slot* c : qm->getDailySlotArrary()) order.push_back(c->getQuestNumber());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2, 4}));
}

TEST_F(QuestScreensTest, ListsAreAtLeast294HighAnd49ARowWithCellsHangingFromTheTop) {
    struct Case {
        int cells;
        float height;
    };
    // The height is the larger of 294 and 49 times the rows. Six rows give exactly 294, seven give
    // 343 and nineteen give 931, so the cases stand on both sides of the point where the list
    // begins to grow.
    for (Case c : {Case{1, 294}, Case{6, 294}, Case{7, 343}, Case{19, 931}}) {
        // A fresh manager for each case, or the cells of the case before would be counted as rows
        // of this one.
        C_QUEST_MGR::release();
        C_QUEST_MGR* qm = C_QUEST_MGR::init();
        auto* view = ui::ScrollView::create();
        view->setContentSize(Size(392, 210));
        hub->addChild(view);
        // The manager must know the view before resetStoryPosition, which sizes the view's inner
        // container.
        qm->setStoryScrollView(view);
        for (int q = 0; q < c.cells; ++q) {
            C_Quest_Story_Slot* cell = qm->createStorySlot();
            cell->setSlot(q);
            view->addChild(cell);
        }
        qm->resetStoryPosition();
        EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, c.height) << c.cells;
        // The box is 47 high in a row of 49. Its middle lies 23.5 below the top, and 294 - 23.5 =
        // 270.5. With a single cell this also shows that a short list hangs from the top and does
        // not rest on the bottom.
        if (c.cells == 1) {
            EXPECT_FLOAT_EQ(qm->getStorySlot(0)->getSlot()->getContentSize().height, 47);
            EXPECT_FLOAT_EQ(qm->getStorySlot(0)->getSlot()->getPositionY(), 270.5f);
        }
        // The second row is one pitch of 49 lower, so its middle is 49 + 23.5 = 72.5 under the
        // top. For seven cells that is 343 - 72.5 = 270.5.
        if (c.cells >= 2) {
            EXPECT_FLOAT_EQ(qm->getStorySlot(1)->getSlot()->getPositionY(), c.height - 72.5f) << c.cells;
        }
        view->removeFromParent();
    }
}

// ------------------------------------------------------------------------------ cells

TEST_F(QuestScreensTest, StoryCellsReadTheirLinesStepAndPercent) {
    struct Case {
        int line, step, counter;
        int row;
        float percent;
        bool claimable;
    };
    const Case cases[] = {
        {2, 3, 4, 83, 0, false},      // counter = base (line 2 counts from 2 by 2)
        {0, 3, 6, 3, 100, true},      // counter = target
        {9, 2, 19, 362, 90, false},   // one short of a span of 10 (line 9 counts from 10 by 10)
        {0, 1, 40, 1, 2000, true},    // far past the target
    };
    for (const Case& c : cases) {
        setLine(c.line, c.step, c.counter);
        C_Quest_Story_Slot* cell = storyCell(c.line);
        EXPECT_EQ(cell->getRow(), c.row) << c.line << "/" << c.step;
        EXPECT_FLOAT_EQ(cell->getPercent(), c.percent) << c.row;
        EXPECT_EQ(cell->isAchieved(), c.claimable) << c.row;
        EXPECT_EQ(cell->getButton()->isTouchEnabled(), c.claimable) << c.row;
        EXPECT_EQ(cell->getTarget(), storyTarget(c.line, c.step));
        EXPECT_EQ(cell->getBase(), c.step == 1 ? 0 : storyTarget(c.line, c.step - 1));
    }
}

// The words and the bar start right of the quest's icon holder (they ran over it), and every
// part of a cell, its claim button too, lies on the cell's box.
TEST_F(QuestScreensTest, CellTextsAndBarStandClearOfTheIconHolderAndInsideTheBox) {
    // Both kinds of cell pass through their common base class, so the same layout rule is checked
    // for the two.
    for (C_QUEST_CELL* c : std::initializer_list<C_QUEST_CELL*>{storyCell(0), dailyCell(0)}) {
        SCOPED_TRACE(c->isDaily() ? "daily" : "story");
        const eng::Node* box = c->getSlot();
        const eng::Node* holder = box->getChildByName("icon_holder");
        ASSERT_NE(holder, nullptr);
        // World boxes are compared because the parts may be nested or scaled, and positions inside
        // different parents can't be compared directly.
        const float holderRight = holder->getWorldBoundingBox().getMaxX();
        const eng::Node* parts[] = {c->getTitleLabel(), box->getChildByName("desc_label"), c->getBar()};
        for (const eng::Node* part : parts) {
            ASSERT_NE(part, nullptr);
            EXPECT_GE(part->getWorldBoundingBox().getMinX(), holderRight) << testing_support::boxOf(part);
        }
        // The helper returns the offending parts, so comparing with an empty list makes a failure
        // print which ones stick out.
        EXPECT_EQ(testing_support::partsOutsideFrame(box), std::vector<std::string>{});
    }
}

TEST_F(QuestScreensTest, AClaimPaysBothRewardsWritesThemWithTheStepAndShowsOneRewardList) {
    setLine(0, 1, 4);  // covers steps 1 (target 2) and 2 (target 4)
    C_Quest_Story_Slot* cell = storyCell(0);
    const double gold = dm->getGold(), dia = dm->getDia();
    // Kind 1 is gold and kind 2 is diamonds. They are asserted first because the balance checks
    // below assume this pairing.
    ASSERT_EQ(cell->getFirstKind(), 1);
    ASSERT_EQ(cell->getSecondKind(), 2);
    // The amounts are read before the tap, since the claim moves the cell on to step 2 and its
    // rewards.
    const int firstAmount = cell->getFirstAmount(), secondAmount = cell->getSecondAmount();
    tapNode(cell->getButton());
    EXPECT_EQ(dm->getQuest_Story_Level(0), 2);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + firstAmount);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + secondAmount);
    const Json::Value file = savedFile();
    EXPECT_EQ(file["quest_story_type_01"].asInt(), 2) << "the step is in the file";
    EXPECT_DOUBLE_EQ(file["gold"].asDouble(), gold + firstAmount) << "and so is its reward";
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(rewardCells(), (std::map<std::string, int>{{kGold, firstAmount}, {kDia, secondAmount}}));
    // The claim takes one step and not all that the counter covers: the cell is now at step 2 with
    // target 4, and the counter is still 4.
    EXPECT_TRUE(cell->isAchieved()) << "the counter covers the next step too";
    EXPECT_TRUE(cell->getButton()->isTouchEnabled());
}

TEST_F(QuestScreensTest, ClaimingTheLastStepFinishesTheLineForGood) {
    setLine(4, 40, storyTarget(4, 40));
    C_Quest_Story_Slot* cell = storyCell(4);
    ASSERT_TRUE(cell->isAchieved());
    cell->claim();
    EXPECT_EQ(dm->getQuest_Story_Level(4), 41);
    for (C_Quest_Story_Slot* c : {cell, storyCell(4)}) {  // and a cell built afterwards
        EXPECT_EQ(c->getRow(), 0);
        EXPECT_EQ(c->getFirstLabel()->getString(), "x 0");
        EXPECT_EQ(c->getButtonLabel()->getString(), text("TEXT_MAIN_164"));
        EXPECT_EQ(c->getProgressLabel()->getString(), text("TEXT_MAIN_164"));
        EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.40");
        EXPECT_FLOAT_EQ(c->getBar()->getPercentage(), 0);
        EXPECT_FALSE(c->getButton()->isTouchEnabled());
        // A direct call gets past the disabled button, so it checks that claim itself refuses a
        // finished line.
        c->claim();
    }
    EXPECT_EQ(dm->getQuest_Story_Level(4), 41) << "a finished line takes no more claims";
    EXPECT_EQ(savedFile()["quest_story_type_05"].asInt(), 41);
}

TEST_F(QuestScreensTest, ATakenDailyQuestIsDoneAndStaysAboveThoseInProgress) {
    dm->setQuest_Daily_Value_Max(2, 100);
    C_QUEST_MGR* qm = C_QUEST_MGR::init();
    for (int n = 0; n < 5; ++n) dailyCell(n);
    // getDailySlot takes a place in the list, not a quest number. The cells were made in number
    // order and not yet sorted by the test, so place 2 is quest 2 here. The pointer is kept
    // because the claim moves the cell to place 0.
    C_Quest_Daily_Slot* taken = qm->getDailySlot(2);
    taken->claim();
    EXPECT_TRUE(savedFile()["quest_daily_reward_03"].asBool()) << "the flag is in the file at once";
    EXPECT_EQ(taken->getButtonLabel()->getString(), text("TEXT_MAIN_164"));
    EXPECT_FALSE(taken->getButton()->isTouchEnabled());
    EXPECT_EQ(qm->getDailySlot(0), taken) << "sorted above the quests in progress";
    // Gold and diamonds are added together so that a second payment in either of them would change
    // the sum.
    const int paid = static_cast<int>(dm->getGold() + dm->getDia());
    taken->claim();
    EXPECT_EQ(static_cast<int>(dm->getGold() + dm->getDia()), paid) << "a day's quest pays once";
}

// ------------------------------------------------------------------------------ missions screen

class MissionsTest : public QuestScreensTest {
protected:
    // Uses EXPECT because the ASSERT macros return without a value and can't stand in a function
    // that returns a pointer. On failure the caller gets the null pointer.
    PopupMission* openMissions() {
        auto* m = open<PopupMission>(C_POPUP_MGR::POPUP_MISSION);
        EXPECT_NE(m, nullptr);
        return m;
    }
};

TEST_F(MissionsTest, OpensWith19StoryAnd5DailyCellsAndCountsItsGuideQuest) {
    // Read before the screen opens, since opening it is what counts towards guide quest 29.
    const int guide = dm->getQuest_Tutorial_Value(29);
    PopupMission* m = openMissions();
    int story = 0, daily = 0;
    for (int q = 0; q < PopupMission::kStoryCells; ++q) story += m->getStoryCell(q) != nullptr;
    for (int i = 0; i < PopupMission::kDailyCells; ++i) daily += m->getDailyCell(i) != nullptr;
    EXPECT_EQ(story, 19);
    EXPECT_EQ(daily, 5);
    // Quest 29 is row 30, and column 3 is its target. The counter stops there, so a player already
    // at the target gains nothing by opening the screen again.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(29), std::min(guide + 1, dm->getXmlGameInt("quest_tutorial", 30, 3)));
    EXPECT_EQ(m->getCurrentTab(), 0);
    EXPECT_TRUE(m->getScrollView(0)->isVisible());
    EXPECT_FALSE(m->getScrollView(1)->isVisible());
}

TEST_F(MissionsTest, ClaimAllClimbsEveryStepTheCounterCoversAndPaysOneCellACurrency) {
    setLine(0, 3, storyTarget(0, 5));  // covers steps 3, 4 and 5, not 6
    // Guards the case itself: if the table gave step 6 the same target as step 5, claim-all would
    // rightly go further and the expected step would be wrong.
    ASSERT_LT(storyTarget(0, 5), storyTarget(0, 6));
    std::map<std::string, int> expected;
    // Indexed by kind minus 1, so kind 4 reads the fourth entry, the enhance roll.
    const std::string icons[5] = {kGold, kDia, "", kRoll, ""};
    for (int step = 3; step <= 5; ++step)
        for (int r = 0; r < 2; ++r) expected[icons[cell("quest", step, 5 + 2 * r) - 1]] += cell("quest", step, 6 + 2 * r);
    const double gold = dm->getGold(), dia = dm->getDia();
    PopupMission* m = openMissions();
    tapNode(m->getClaimAllButton());
    EXPECT_EQ(dm->getQuest_Story_Level(0), 6);
    EXPECT_EQ(rewardCells(), expected) << "one cell for each currency";
    // Catches two cells of the same currency, which the map comparison above can't see. It must
    // come before the lookups below, because operator[] would add an entry for a currency that is
    // missing and change the size.
    EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), static_cast<int>(expected.size()));
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + expected[kGold]);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + expected[kDia]);
    const Json::Value file = savedFile();
    EXPECT_EQ(file["quest_story_type_01"].asInt(), 6);
    EXPECT_DOUBLE_EQ(file["dia"].asDouble(), dia + expected[kDia]);
    EXPECT_FALSE(m->getStoryCell(0)->isAchieved()) << "the cells show the new steps";
}

TEST_F(MissionsTest, ClaimAllAndASingleClaimPayTheSameForEveryRewardKind) {
    // Step 10 pays diamonds first and enhance rolls second.
    ASSERT_EQ(cell("quest", 10, 5), 2);
    ASSERT_EQ(cell("quest", 10, 7), 4);
    // Runs one way of claiming from a newly built fixture, so the second run doesn't start from
    // the first one's balances. Each call ends the current setup and makes another, and the
    // framework's own TearDown closes the last one.
    auto paidBy = [&](bool all) {
        TearDown();
        SetUp();
        setLine(0, 10, storyTarget(0, 10));
        // Taken after SetUp, as the balances from before it belong to the fixture that was torn
        // down.
        const double dia = dm->getDia(), rolls = dm->getEnhanceRoll();
        PopupMission* m = openMissions();
        if (all) tapNode(m->getClaimAllButton());
        else m->getStoryCell(0)->claim();
        EXPECT_EQ(dm->getQuest_Story_Level(0), 11);
        return std::make_pair(dm->getDia() - dia, dm->getEnhanceRoll() - rolls);
    };
    const auto single = paidBy(false);
    const auto all = paidBy(true);
    EXPECT_EQ(single, all);
    // Equality of the two runs would also hold if neither paid, so the amounts are checked against
    // the table too.
    EXPECT_EQ(single, std::make_pair(double(cell("quest", 10, 6)), double(cell("quest", 10, 8))));
}

TEST_F(MissionsTest, ClaimAllWithNothingToClaimOnlyTellsSo) {
    // The counter is set by quest number, from 0, but the taken flag counts from 1, so 0 here and
    // 1 on the next line mean the same quest.
    dm->setQuest_Daily_Value_Max(0, 100);
    dm->setIsReward_Quest_Daily(1, true, true);  // the only finished quest is taken
    // Raised on purpose, so that the check below shows the tap clearing it.
    dm->setIsReward_Quest_Notify(true);
    PopupMission* m = openMissions();
    tapNode(m->getTabButton(1));
    ASSERT_EQ(m->getCurrentTab(), 1);
    // The whole file is kept as text after the screen has opened and the tab has changed, so that
    // a later difference could come only from the claim-all tap.
    const std::string fileBefore = savedFile().toStyledString();
    tapNode(m->getClaimAllButton());
    advance(0.1);
    EXPECT_EQ(toastsShowing(text("TEXT_REWARD_ALREADY")), 1);
    EXPECT_EQ(rewardPopups(), 0);
    EXPECT_FALSE(dm->getIsReward_Quest_Notify());
    EXPECT_EQ(savedFile().toStyledString(), fileBefore) << "the file is not written";
}

TEST_F(MissionsTest, TheThirdTabHasNoListAndClaimsNothing) {
    // A counter of 100 covers step 1, so there is something to claim on the story tab. The step
    // staying at 1 shows that the third tab does not fall back to it.
    setLine(0, 1, 100);
    PopupMission* m = openMissions();
    m->setTab(2);
    tapNode(m->getClaimAllButton());
    EXPECT_EQ(dm->getQuest_Story_Level(0), 1);
    EXPECT_EQ(rewardPopups(), 0);
}

TEST_F(MissionsTest, ClosingShowsTheHubAgainAndWritesTheFile) {
    auto* lobby = Layer::create();
    scene->addChild(lobby);
    mgr->setLobbyLayer(lobby);
    PopupMission* m = openMissions();
    EXPECT_FALSE(lobby->isVisible()) << "the factory hides a registered hub layer";
    // Gold is changed after the screen has opened, so the file can match the new amount only if it
    // was written later, on closing.
    dm->addGold(77, false);
    const double gold = dm->getGold();
    // close may drop the last reference to the screen, and the pointer is still used by isOpen
    // afterwards. The release further down pairs with this.
    m->retain();
    m->close();
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(isOpen(m));
    EXPECT_EQ(C_QUEST_MGR::init()->getStorySlotListSize(), 0);
    EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold);
    m->release();
    // Takes the test's own layer out of the popup manager before the scene that holds it is torn
    // down.
    mgr->setLobbyLayer(nullptr);
}

TEST_F(MissionsTest, PlusButtonsAskTheShopForGoldDiamondAndEnergyTabs) {
    EXPECT_EQ(plusTabs(openMissions()->getCurrencyBar()), (std::vector<int>{5, 4, 6}));
}

// ------------------------------------------------------------------------------ guide box

// The older quest screen in its window-high frame: every part inside the frame, the tabs over the
// list base's top edge (not over its lists), the base from the tabs down to the claim-all strip,
// the missions screen's cells drawn small enough that each, claim button and all, stands inside
// its list clear of the scroll bar, and the amounts inside their boxes.
TEST_F(QuestScreensTest, TheOlderQuestScreenHoldsEveryPartInItsFrameAndEachCellInItsList) {
    // The second case has long numbers, which are the ones that could run out of their boxes.
    struct Case {
        double dia, stones, rolls;
    } cases[] = {{1000, 0, 25}, {123456789, 1234567, 99999}};
    for (const Case& c : cases) {
        // The add calls take a difference, so the wanted amount minus the present one lands
        // exactly on it. Going from 1000 to 123456789 adds 123455789.
        dm->addDia(c.dia - dm->getDia(), false);
        dm->addSoulStone(c.stones - dm->getSoulStone(), false);
        dm->addEnhanceRoll(c.rolls - dm->getEnhanceRoll(), false);
        // No popup value makes it: it goes on the stack as the command channel puts it there.
        auto* q = dynamic_cast<PopupQuest*>(mgr->recordUnlisted(PopupQuest::create()));
        ASSERT_NE(q, nullptr);
        q->showPopup(hub);
        step(1);
        const eng::Node* frame = q->getFrame();
        const eng::Rect f = frame->getWorldBoundingBox();
        EXPECT_TRUE(f.getMinY() >= 0 && f.getMaxY() <= 270);
        // Paths with quest_list_ are left out because rows that are scrolled away may lie outside
        // the frame. The cells are checked against their own list further down.
        EXPECT_EQ(testing_support::partsOutsideFrame(frame, {"/quest_list_"}), std::vector<std::string>{}) << c.dia;
        EXPECT_EQ(testing_support::labelsUnderButtons(frame, {"/quest_list_"}), std::vector<std::string>{}) << c.dia;
        for (const eng::Label* amount : {q->getDiamondLabel()}) {
            const eng::Rect a = amount->getWorldBoundingBox(), box = amount->getParent()->getWorldBoundingBox();
            EXPECT_TRUE(a.getMinX() >= box.getMinX() && a.getMaxX() <= box.getMaxX()) << c.dia;
        }
        const eng::Rect base = q->getBase()->getWorldBoundingBox();
        const eng::Rect claimAll = q->getClaimAllButton()->getWorldBoundingBox();
        EXPECT_TRUE(f.containsPoint({claimAll.getMinX(), claimAll.getMinY()}) &&
                    f.containsPoint({claimAll.getMaxX(), claimAll.getMaxY()}))
            << "the claim-all button in the frame";
        // Y grows upwards, so under means that the strip's top is no higher than the base's
        // bottom.
        EXPECT_LE(claimAll.getMaxY(), base.getMinY()) << "and under the base";
        for (int t = 0; t < 5; ++t) {
            EXPECT_GE(q->getTabButton(t)->getWorldBoundingBox().getMinY(), base.getMaxY() - 0.5f) << "tab " << t;
            const eng::ui::ScrollView* list = q->getScrollView(t);
            const eng::Rect l = list->getWorldBoundingBox();
            EXPECT_GE(l.size.height, 100) << "two rows and more on tab " << t;
            EXPECT_GE(l.getMinY(), base.getMinY()) << t;
            EXPECT_LE(l.getMaxY(), base.getMaxY()) << t;
            for (const eng::Node* cell : list->getInnerContainer()->getChildren()) {
                const eng::Node* box = cell->getChildByName("quest_box");
                // Children of the container without a quest box are not cells and are passed over.
                if (!box) continue;
                std::vector<const eng::Node*> parts{box};
                for (const eng::Node* part : box->getChildren())
                    if (dynamic_cast<const C_Button*>(part)) parts.push_back(part);
                for (const eng::Node* part : parts) {
                    // Cells are checked only from side to side, because the list scrolls up and
                    // down and rows beyond its height are normal.
                    const eng::Rect r = part->getWorldBoundingBox();
                    // The scroll bar is 4 wide, 2 from the list's right edge.
                    EXPECT_GE(r.getMinX(), l.getMinX()) << "tab " << t;
                    EXPECT_LE(r.getMaxX(), l.getMaxX() - 6) << "tab " << t;
                }
            }
        }
        // Clears the stack so that the next case builds a new screen with its own amounts.
        mgr->deleteAll();
    }
}

class GuideBoxTest : public QuestScreensTest {
protected:
    // Builds the box for a guide quest, with the counter at its target plus counterDelta: 0 is
    // just reached and -1 is one short. Setting the reached quest works by difference, so from 8
    // to 12 it passes 4. Quest index sits in table row index + 1.
    C_Quest_Tutorial_Slot* guide(int index, int counterDelta) {
        dm->setQuest_Tutorial_AchieveNum(index - dm->getQuest_Tutorial_AchieveNum());
        dm->setQuest_Tutorial_Value_Max(index, dm->getXmlGameInt("quest_tutorial", index + 1, 3) + counterDelta);
        auto* g = C_Quest_Tutorial_Slot::create();
        g->setLayer(hub);
        g->setSlot(index);
        g->setPosition(Vec2(240, 135));
        hub->addChild(g);
        return g;
    }
};

TEST_F(GuideBoxTest, TheHeaderCountsFromTheEighthQuest) {
    // The number shown is the index minus 7, with two digits: 8 gives 01 and 30 gives 23. It is
    // searched for inside the header, so other words around it don't matter.
    for (auto [index, header] : {std::pair{8, "01"}, std::pair{30, "23"}}) {
        C_Quest_Tutorial_Slot* g = guide(index, -1);
        EXPECT_NE(g->getHeaderLabel()->getString().find(header), std::string::npos) << g->getHeaderLabel()->getString();
    }
}

TEST_F(GuideBoxTest, OnlyAReachedTargetGlowsAndTakesTouches) {
    for (int delta : {0, -1}) {
        C_Quest_Tutorial_Slot* g = guide(5, delta);
        EXPECT_EQ(g->isAchieve(), delta == 0);
        EXPECT_EQ(g->getGlow()->isVisible(), delta == 0);
        EXPECT_EQ(g->getClaimButton()->isTouchEnabled(), delta == 0);
    }
}

TEST_F(GuideBoxTest, AClaimPaysItsDiamondsLogsTheStepAndMovesOnInTheSameTouch) {
    // The reply is prepared before the tap, because the claim sends its request to this script.
    reply("retention_check.php", "ok");
    C_Quest_Tutorial_Slot* g = guide(12, 0);
    const double dia = dm->getDia();
    // Quest 12 is row 13, and column 6 holds its diamonds. The reward key and the text keys are
    // also one higher than the index, so the next quest, 13, shows the texts ending in 14.
    const int diamonds = dm->getXmlGameInt("quest_tutorial", 13, 6);
    tapNode(g->getSlot());
    EXPECT_TRUE(C_JSON_MGR::init()->getBoolForKey("quest_tutorial_reward_13"));
    EXPECT_EQ(dm->getQuest_Tutorial_AchieveNum(), 13);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + diamonds);
    EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), dia + diamonds) << "the diamonds are written with the claim";
    EXPECT_EQ(rewardPopups(), 1);
    EXPECT_EQ(rewardCells(), (std::map<std::string, int>{{kDia, diamonds}}));
    EXPECT_EQ(g->getNameLabel()->getString(), text("QUEST_TUTORIAL_TITLE_14")) << "quest 13's texts at once";
    EXPECT_EQ(g->getDescriptionLabel()->getString(), text("QUEST_TUTORIAL_DESC_14"));
    // The request is read only after flush, so that it has gone out by the time sentTo looks for
    // it.
    flush();
    const auto sent = sentTo("retention_check.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("retention_type=16"), std::string::npos) << sent[0];
}

}  // namespace
}  // namespace screens_test
