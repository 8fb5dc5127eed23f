// The boss list: its refill timer, tabs, difficulty and developer reset, where its rows stand,
// what its result handler does with each confirmation's answer, and the confirmations themselves.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "screens/boss/C_Boss_Raid_Slot.h"
#include "screens/boss/C_Boss_Slot.h"
#include "screens/boss/C_Boss_Week_Slot.h"
#include "screens/boss/C_Boss_WorldBoss_Slot.h"
#include "screens/boss/PopupBoss.h"
#include "screens/boss/PopupBossEnter.h"
#include "screens/boss/PopupRaidEnter.h"
#include "screens/boss/PopupReset.h"
#include "tests/screens/boss/BossFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace eng;

namespace screens_test {
namespace {

class BossListTest : public BossFixture {
protected:
    // Opens the list and shows `tab` through setTab, not through pressTab, whose level check has
    // its own test. The list is registered as the manager's check popup because popCallback_Ok is
    // static and is handed no list, and because listOpen looks it up there. Returns null when the
    // popup did not open, so callers assert before using it.
    PopupBoss* openList(int tab = 0) {
        auto* list = open<PopupBoss>(C_POPUP_MGR::POPUP_BOSS);
        if (!list) return nullptr;
        list->setTab(tab);
        mgr->setCheckPopup(list);
        return list;
    }
    std::string timer(PopupBoss* l) { return l->getResetTimeLabel()->getString(); }
    // Asks the manager instead of keeping the pointer from openList, since the handler may have
    // closed the list by then.
    bool listOpen() const { return mgr->getCheckPopup() != nullptr && isOpen(mgr->getCheckPopup()); }
    // A stage holds 3 entries when full, so spending 3 leaves a full stage with none.
    void useAll(int boss) { dm->setBossCount(boss, 3); }
    // Entries left set to `n` through the store's own spend (a negative spend adds).
    void bossEntries(int b, int n) { dm->setBossCount(b, dm->getBossCount(b) - n); }
    // With 2 raids left and n = 0 the spend is 2; with 0 left and n = 1 it is -1, which gives one
    // back.
    void raidEntries(int r, int n) { dm->setRaidCount(r, dm->getRaidCount(r) - n); }
    void worldBossEntries(int n) { dm->setWorldBossCount(dm->getWorldBossCount() - n); }
    void weekEntries(int w, int n) { dm->setBossWeekCount(w, dm->getBossWeekCount(w) - n); }
};

// The period is 21600 seconds, and at opening the label already reads one second less than what
// remains. An entry spent 100 seconds ago leaves 21500, shown as 21499, which is 05:58:19. Offline
// the age is not used at all: the same 21601 that refills when connected shows the whole period
// less that second, 05:59:59, and refills nothing.
TEST_F(BossListTest, TheRefillTimerCountsSixHoursFromTheLastSpentEntryAndRefillsTheStagesOnce) {
    const int now = 1700000000;
    struct Case {
        const char* what;
        bool connected;
        int age;
        const char* atOpening;
        bool refilled;
    } cases[] = {
        {"six hours and a second old", true, 21601, "00:00:00", true},
        {"offline: the whole period", false, 21601, "05:59:59", false},
        {"a hundred seconds old", true, 100, "05:58:19", false},
    };
    for (const Case& c : cases) {
        // Each stage is emptied before each case, since the first case refills them all; a count
        // of 3 afterwards can then only come from this opening.
        for (int i = 0; i < PopupBoss::kBossCells; ++i) useAll(i);
        dm->setIsServerConnect(c.connected);
        dm->setServerTime(now);
        // The stamp, the clock and the flag must be in place before openList, because the refill
        // is expected as soon as the list opens, with no time advanced.
        dm->setBossResetTime(now - c.age);
        dm->setBossIsReset(false);
        PopupBoss* list = openList();
        ASSERT_NE(list, nullptr) << c.what;
        EXPECT_EQ(timer(list), c.atOpening) << c.what;
        EXPECT_EQ(dm->getBossIsReset(), c.refilled) << c.what;
        // Memory and file are compared separately, so a refill that is never written shows up
        // here.
        const Json::Value saved = savedFile();
        for (int i = 0; i < PopupBoss::kBossCells; ++i) {
            EXPECT_EQ(dm->getBossCount(i), c.refilled ? 3 : 0) << c.what << " stage " << i;
            EXPECT_EQ(saved[stringFormat("boss_count_%02d", i)].asInt(), c.refilled ? 3 : 0) << c.what << " stage " << i;
        }
        EXPECT_EQ(saved["boss_is_reset"].asBool(), c.refilled) << c.what;
        // One second later a refilled list has to show its "full" text instead of starting a new
        // countdown, and the first row's label has to follow the refilled count.
        advance(1.0);
        if (c.refilled) {
            EXPECT_EQ(timer(list), text("TEXT_BOSS_STAGE_57")) << c.what;
            EXPECT_EQ(list->getBossCell(0)->getCountLabel()->getString(), "( 3 / 3 )");
        }
        mgr->deleteAll();
    }
}

// Level 24 is refused and 25 accepted on tab 2, which pins the limit from both sides. Tab 4 is
// refused even at level 99, so its message does not depend on the level, while tabs 1 and 3 open
// at level 1.
TEST_F(BossListTest, TheWeekTabWaitsForLevelTwentyFiveAndTheLastTabNeverOpens) {
    struct Case {
        int level;
        int tab;
        const char* message;
        bool opens;
    } cases[] = {
        {24, 2, "TEXT_MAIN_171", false},
        {25, 2, nullptr, true},
        {99, 4, "TEXT_MAIN_101", false},
        {1, 1, nullptr, true},
        {1, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        PopupBoss* list = openList();
        ASSERT_NE(list, nullptr);
        list->pressTab(c.tab);
        EXPECT_EQ(list->getList(c.tab)->isVisible(), c.opens) << "level " << c.level << " tab " << c.tab;
        // A refused press must leave the boss-stage list showing; the swing button belongs to that
        // tab and so goes and stays with it.
        EXPECT_EQ(list->getList(0)->isVisible(), !c.opens) << "level " << c.level << " tab " << c.tab;
        EXPECT_EQ(list->getSwingButton()->isVisible(), !c.opens);
        if (c.message) {
            EXPECT_EQ(boxesShowing(list, text(c.message)), 1) << c.message;
        }
        mgr->deleteAll();
    }
}

// The two ends differ on purpose in this test: up from 10 goes to 1, but down from 1 stays at 1
// and does not go round to 10. The label is checked with the stored value each time. The loop that
// climbs ends only by landing exactly on 10.
TEST_F(BossListTest, TheDifficultyWrapsUpwardsAndStopsAtOneDownwards) {
    PopupBoss* list = openList();
    ASSERT_NE(list, nullptr);
    while (dm->getBossDifficulty() != 10) list->pressDifficultyUp();
    list->pressDifficultyUp();
    EXPECT_EQ(dm->getBossDifficulty(), 1);
    EXPECT_EQ(list->getDifficultyLabel()->getString(), "1");
    list->pressDifficultyDown();
    EXPECT_EQ(dm->getBossDifficulty(), 1);
    EXPECT_EQ(list->getDifficultyLabel()->getString(), "1");
}

// One raid, one week boss and one guild boss are spent, yet every index is checked afterwards.
// That tells setting to full from adding: a reset that added 2 to each raid would leave the
// untouched raid 1 at 4.
TEST_F(BossListTest, TheDeveloperResetRefillsEveryDailyEntry) {
    dm->setRaidCount(0, 2);
    dm->setBossWeekCount(1, 3);
    dm->setBossGuildCount(2, 2);
    for (int m = 0; m < 6; ++m) dm->setCompetitionCount(m, 50);
    dm->setWorldBossCount(2);
    // The flag starts as true so that the false expected below can only come from the reset
    // itself.
    dm->setBossIsReset(true);
    PopupBoss* list = openList();
    ASSERT_NE(list, nullptr);
    list->pressDeveloperReset();
    EXPECT_FALSE(dm->getBossIsReset());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(dm->getRaidCount(r), 2) << r;
    for (int w = 0; w < 5; ++w) EXPECT_EQ(dm->getBossWeekCount(w), 3) << w;
    for (int g = 0; g < 3; ++g) EXPECT_EQ(dm->getBossGuildCount(g), 2) << g;
    // The full count differs by mode, so the reset needs a value for each index; the 50 spent
    // above is at least as much as any of them.
    const int arena[6] = {50, 10, 10, 3, 3, 3};
    for (int m = 0; m < 6; ++m) EXPECT_EQ(dm->getCompetitionCount(m), arena[m]) << m;
    EXPECT_EQ(dm->getWorldBossCount(), 2);
}

// Positions count upwards from the foot of the scrolled area, so the last row has the smallest y:
// raid 0 stands at 252, raid 1 at 154 and raid 2 at 56, 98 points apart. Changing the row height
// or the spacing moves all these numbers together with the inner heights.
TEST_F(BossListTest, RowsStandFromTheTopOfEachList) {
    PopupBoss* list = openList();
    ASSERT_NE(list, nullptr);
    const float h = list->getBossCell(0)->getSlot()->getContentSize().height;
    ASSERT_FLOAT_EQ(h, 48);
    EXPECT_FLOAT_EQ(list->getBossCell(19)->getPositionY(), 6);
    EXPECT_FLOAT_EQ(list->getList(0)->getInnerContainerSize().height, 980);
    const float raid[3] = {252, 154, 56};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list->getRaidCell(i)->getPositionY(), raid[i]) << i;
    ASSERT_NE(list->getWeekCell(4), nullptr) << "every week boss in the developer mode";
    EXPECT_FLOAT_EQ(list->getWeekCell(4)->getPositionY(), 39);
    EXPECT_FLOAT_EQ(list->getList(2)->getInnerContainerSize().height, 475);
}

// The tall rows (raids, week bosses, the world boss) and the boss-stage rows keep every part on
// their own 48-point picture, and no text lies under a button it does not belong to (over the
// picture, which takes no touches, is where the texts are meant to be).
TEST_F(BossListTest, EveryRowsPartsStayOnItsPictureAndNoTextLiesUnderAButton) {
    // At level 99 the raids are unlocked, so their rows show the parts of an open row; the locked
    // look is checked separately at the end.
    setLevel(99);
    PopupBoss* list = openList();
    ASSERT_NE(list, nullptr);
    advance(1.0);  // past the pop-in
    std::vector<const C_ENTRY_CELL*> rows;
    for (int i = 0; i < PopupBoss::kBossCells; ++i) rows.push_back(list->getBossCell(i));
    for (int i = 0; i < PopupBoss::kRaidCells; ++i) rows.push_back(list->getRaidCell(i));
    for (int i = 0; i < PopupBoss::kWeekCells; ++i) rows.push_back(list->getWeekCell(i));
    rows.push_back(list->getWorldBossCell());
    for (const C_ENTRY_CELL* cell : rows) {
        ASSERT_NE(cell, nullptr);
        const Node* row = cell->getChildByName("row");
        ASSERT_NE(row, nullptr) << cell->getName();
        EXPECT_EQ(testing_support::partsOutsideFrame(row), std::vector<std::string>{}) << cell->getName();
        EXPECT_EQ(testing_support::labelsUnderButtons(row, {" under /art ("}), std::vector<std::string>{})
            << cell->getName();
    }
    // A locked row's level caption too.
    setLevel(1);
    // The list is opened anew so that its rows are built at level 1. The pointers gathered in rows
    // belong to the list deleted here and must not be read past this point.
    mgr->deleteAll();
    list = openList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->getRaidCell(2)->isLocked());
    EXPECT_EQ(testing_support::partsOutsideFrame(list->getRaidCell(2)->getChildByName("row")), std::vector<std::string>{});
}

// The list plate takes the room under the tabs: down to the swing and difficulty strip on the
// boss-stage tab, to the frame's foot on the others, where nothing stands under it; every list
// fills its plate on its own tab, and the frame's own parts (lists aside) stay in the frame and
// keep their texts clear of the buttons.
TEST_F(BossListTest, TheListPlateTakesTheRoomUnderTheTabsThatItsTabLeavesFree) {
    PopupBoss* list = openList();
    ASSERT_NE(list, nullptr);
    advance(1.0);
    const Node* frame = list->getBackground();
    const Node* plate = list->getListPlate();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(plate, nullptr);
    // The frame and the tabs are measured once, since they serve as the fixed edges; the plate is
    // measured again after each setTab because its foot depends on the tab.
    const Rect f = frame->getWorldBoundingBox();
    const float tabsFoot = list->getTabButton(0)->getWorldBoundingBox().getMinY();
    for (int tab : {0, 1, 2, 3}) {
        list->setTab(tab);
        const Rect p = plate->getWorldBoundingBox();
        EXPECT_NEAR(p.getMaxY(), tabsFoot, 0.5f) << "tab " << tab;
        EXPECT_GE(p.getMinX(), f.getMinX()) << "tab " << tab;
        EXPECT_LE(p.getMaxX(), f.getMaxX()) << "tab " << tab;
        if (tab == 0) {
            // The casts give both controls one type, which the braced list in the loop needs.
            for (const Node* under : {static_cast<const Node*>(list->getSwingButton()),
                                      static_cast<const Node*>(list->getDifficultyBox())}) {
                // y grows upwards, so the top of each control must lie at least one point below
                // the foot of the plate.
                const Rect u = under->getWorldBoundingBox();
                EXPECT_LE(u.getMaxY() + 1, p.getMinY()) << under->getName() << " under the plate";
                EXPECT_GE(u.getMinY(), f.getMinY()) << under->getName() << " inside the frame";
            }
        } else {
            EXPECT_NEAR(p.getMinY() - f.getMinY(), C_SCREEN_PARTS::kPlateFoot, 0.5f) << "tab " << tab;
        }
        const Rect l = list->getList(tab)->getWorldBoundingBox();
        // The list keeps 10 points clear of the plate at its foot and its top, on whichever tab is
        // shown.
        EXPECT_NEAR(l.getMinY(), p.getMinY() + 10, 0.5f) << "tab " << tab;
        EXPECT_NEAR(l.getMaxY(), p.getMaxY() - 10, 0.5f) << "tab " << tab;
        // Two rows of 48 points take 96, so a height of 100 shows both whole.
        EXPECT_GE(l.size.height, 100) << "tab " << tab << " shows two rows, not one and a strip";
        EXPECT_EQ(testing_support::partsOutsideFrame(frame, {"/lists/"}), std::vector<std::string>{}) << "tab " << tab;
        EXPECT_EQ(testing_support::labelsUnderButtons(frame, {"/lists/"}), std::vector<std::string>{}) << "tab " << tab;
    }
    // The frame must lie inside the 480 by 270 scene; with an upright rectangle, two opposite
    // corners are enough to prove it.
    const Rect w(0, 0, 480, 270);
    EXPECT_TRUE(w.containsPoint({f.getMinX(), f.getMinY()}) && w.containsPoint({f.getMaxX(), f.getMaxY()}));
}

// What the list's handler does with each answer, by the entries left.
TEST_F(BossListTest, TheHandlerChecksTheEntriesAndStartsOnlyWhatCanStart) {
    reply("get_raid_monster_info.php", "battle_all_raid_monster");
    reply("get_worldboss_monster_info.php", "battle_all_worldboss_monster");
    const int now = 1700000000;
    dm->setServerTime(now);
    struct Case {
        const char* what;
        int tag;
        int entries;
        const char* message;
        bool listStays;
        const char* request;
    } cases[] = {
        {"boss stage with one entry", PopupBoss::kBossStageTag, 1, "TEXT_MAIN_101", true, nullptr},
        {"boss stage with none", PopupBoss::kBossStageTag, 0, "TEXT_MAIN_115", true, nullptr},
        {"raid with one entry", PopupBoss::kRaidTag, 1, nullptr, false, "get_raid_monster_info.php"},
        {"raid with none", PopupBoss::kRaidTag, 0, "TEXT_MAIN_115", true, nullptr},
        {"world boss with one", PopupBoss::kWorldBossTag, 1, nullptr, false, "get_worldboss_monster_info.php"},
        {"world boss with none", PopupBoss::kWorldBossTag, 0, "TEXT_MAIN_115", true, nullptr},
        {"a cancel", 11, 1, nullptr, true, nullptr},
        {"the tutorial's close", 0, 1, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        clearSent();
        // The same number of entries goes to the stage, the raid and the world boss, so only the
        // tag decides which of them the handler looks at.
        dm->setBossNum(4);
        bossEntries(4, c.entries);
        dm->setRaidNum(1);
        raidEntries(1, c.entries);
        worldBossEntries(c.entries);
        // Both flags start as true: a start has to clear its own, and a refused or cancelled
        // answer has to leave the raid's alone.
        dm->setRaidIsReset(true);
        dm->setWorldBossIsReset(true);
        PopupBoss* list = openList();
        ASSERT_NE(list, nullptr);
        // The clock is set again after the opening because the reset stamps are compared with
        // exactly this second.
        dm->setServerTime(now);
        PopupBoss::popCallback_Ok(answering(c.tag));
        // The stamps are read straight after the handler and before flush, so they show what the
        // handler itself wrote.
        const int raidStamp = dm->getRaidResetTime(), worldStamp = dm->getWorldBossResetTime();
        flush();
        EXPECT_EQ(listOpen(), c.listStays) << c.what;
        if (c.message) {
            EXPECT_EQ(boxesShowing(hub, text(c.message)), 1) << c.what;
        }
        EXPECT_EQ(dm->getBossCount(4), c.entries) << c.what << ": a boss-stage entry is never spent";
        if (c.request) {
            ASSERT_EQ(sentCount(c.request), 1) << c.what;
            if (c.tag == PopupBoss::kRaidTag) {
                // The store numbers raids from 0 and the request from 1, so raid 1 is sent as type
                // 2.
                EXPECT_NE(sentTo(c.request)[0].find("raid_mon_type=2"), std::string::npos) << sentTo(c.request)[0];
                EXPECT_FALSE(dm->getRaidIsReset());
                EXPECT_EQ(raidStamp, now);
            } else {
                EXPECT_FALSE(dm->getWorldBossIsReset());
                EXPECT_EQ(worldStamp, now);
            }
        } else {
            EXPECT_EQ(sentCount("get_raid_monster_info.php") + sentCount("get_worldboss_monster_info.php"), 0) << c.what;
            EXPECT_TRUE(dm->getRaidIsReset()) << c.what;
        }
        mgr->deleteAll();
        // The message boxes hang on the hub, outside the popup stack, so they are removed by hand;
        // one left over would make the next case with the same text count two. The loop walks a
        // copy because removeFromParent changes the child list.
        for (Node* n : std::vector<Node*>(hub->getChildren().begin(), hub->getChildren().end()))
            if (n->getName() == "simple_popup") n->removeFromParent();
    }
}

// Unlike a raid or the world boss, a week entry is spent by the handler itself, with no server
// start in between: the count falls from 1 to 0 and the saved total rises by one before any time
// is advanced.
TEST_F(BossListTest, AWeekAnswerSpendsAnEntryCountsTheTotalAndPushesTheFight) {
    dm->setBossWeekNum(2);
    weekEntries(2, 1);
    const int total = savedFile()["week_total_enter_count"].asInt();
    PopupBoss* list = openList(2);
    ASSERT_NE(list, nullptr);
    PopupBoss::popCallback_Ok(answering(PopupBoss::kWeekTag));
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(dm->getBossWeekCount(2), 0);
    EXPECT_EQ(savedFile()["week_total_enter_count"].asInt(), total + 1);
    // The fight's scene is looked for only after time has run, since the running scene changes
    // over the following frames.
    advance(1.5);
    Scene* running = Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->getChildByName("BOSS_WEEK_SCENE"), nullptr);
    // None left: a message over the hub, nothing spent, nothing pushed.
    Director::getInstance()->popScene();
    advance(0.2);
    // The single entry was spent above, so the same answer now meets a count of 0 and the list
    // must stay open.
    list = openList(2);
    PopupBoss::popCallback_Ok(answering(PopupBoss::kWeekTag));
    EXPECT_TRUE(listOpen());
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_115")), 1);
    EXPECT_EQ(savedFile()["week_total_enter_count"].asInt(), total + 1);
}

// The store's numbers start at 0 and the shown ones at 1: raid 2 reads "RAID 03" and stage 19
// reads "BOSS STAGE 20", and the text keys are shifted in the same way.
TEST_F(BossListTest, TheConfirmationsNameTheEntryAndItsEntriesLeft) {
    dm->setRaidNum(2);
    raidEntries(2, 1);
    auto* raid = open<PopupRaidEnter>(C_POPUP_MGR::POPUP_RAID_ENTER);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->getLine("number")->getString(), "RAID 03");
    EXPECT_EQ(raid->getLine("name")->getString(), "<< " + text("TEXT_POP_RAID_3") + " >>");
    EXPECT_EQ(raid->getLine("entries")->getString(), stringFormat(text("TEXT_POP_RAID_14").c_str(), 1, 2));
    dm->setBossNum(19);
    auto* boss = open<PopupBossEnter>(C_POPUP_MGR::POPUP_BOSS_ENTER);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getLine("number")->getString(), "BOSS STAGE 20");
    EXPECT_EQ(boss->getLine("name")->getString(), "<< " + text("TEXT_BOSS_STAGE_20") + " >>");
}

TEST_F(BossListTest, OkReportsItsTagOnlyForATouchReleasedOnIt) {
    struct Case {
        int value;
        int tag;
    } cases[] = {{C_POPUP_MGR::POPUP_RAID_ENTER, 31}, {C_POPUP_MGR::POPUP_WEEK_ENTER, 41},
                 {C_POPUP_MGR::POPUP_WORLD_BOSS_ENTER, 51}, {C_POPUP_MGR::POPUP_BOSS_ENTER, 10}, {C_POPUP_MGR::POPUP_RESET, 200}};
    for (const Case& c : cases) {
        auto* box = open<C_ENTRY_CONFIRM>(c.value);
        ASSERT_NE(box, nullptr) << c.value;
        std::vector<int> tags;
        box->setCallBackFunc2([&tags](Ref*, int t) { tags.push_back(t); });
        // The point is taken once, so both failed touches begin on the button: the first slides
        // 120 points away before it is released, the second is cancelled in place.
        const Vec2 ok = InputInjector::centreOf(box->getOkButton());
        InputInjector::down(1, ok);
        InputInjector::move(1, ok + Vec2(120, 0));
        InputInjector::up(1, ok + Vec2(120, 0));
        InputInjector::down(2, ok);
        InputInjector::cancel(2, ok);
        EXPECT_TRUE(tags.empty()) << c.value << ": a moved or cancelled touch reports nothing";
        tapNode(box->getOkButton());
        EXPECT_EQ(tags, std::vector<int>{c.tag}) << c.value;
        // The callback holds a reference to tags, so the box is deleted before tags goes out of
        // scope at the end of the pass.
        mgr->deleteAll();
    }
}

TEST_F(BossListTest, CloseAndTheResetBoxsCancelCloseTheBoxEvenAlone) {
    for (int value : {C_POPUP_MGR::POPUP_RAID_ENTER, C_POPUP_MGR::POPUP_RESET}) {
        auto* box = open<C_ENTRY_CONFIRM>(value);
        ASSERT_NE(box, nullptr);
        int reports = 0;
        box->setCallBackFunc2([&reports](Ref*, int) { ++reports; });
        // The box has to be the only popup open, so that a count of 0 after the tap proves that
        // closing works without another popup beneath it.
        ASSERT_EQ(mgr->getPopupNowCount(), 1);
        tapNode(box->getCloseButton());
        EXPECT_EQ(mgr->getPopupNowCount(), 0) << value;
        EXPECT_EQ(reports, 0);
    }
    auto* reset = open<C_ENTRY_CONFIRM>(C_POPUP_MGR::POPUP_RESET);
    int reports = 0;
    reset->setCallBackFunc2([&reports](Ref*, int) { ++reports; });
    tapNode(reset->getCancelButton());
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
    EXPECT_EQ(reports, 0) << "the reset box's cancel is silent";
}

TEST_F(BossListTest, TheAutoRestartCheckboxFlipsAndSavesOnEachTap) {
    auto* box = open<PopupBossEnter>(C_POPUP_MGR::POPUP_BOSS_ENTER);
    ASSERT_NE(box, nullptr);
    const bool before = dm->getIsAutoRestart_Boss();
    // The picture is remembered by its frame or file name, so the checks below need not know which
    // picture means ticked.
    const std::string picture = frameOf(box->getAutoRestartCheck());
    const int writes = fileWrites();
    box->pressAutoRestart();
    EXPECT_NE(dm->getIsAutoRestart_Boss(), before);
    EXPECT_EQ(savedFile()["auto_restart_boss"].asBool(), !before);
    EXPECT_NE(frameOf(box->getAutoRestartCheck()), picture);
    box->pressAutoRestart();
    EXPECT_EQ(dm->getIsAutoRestart_Boss(), before);
    EXPECT_EQ(frameOf(box->getAutoRestartCheck()), picture);
    // Each press must write the file once, even though the second one restores the first value.
    EXPECT_EQ(fileWrites() - writes, 2);
}

}  // namespace
}  // namespace screens_test
