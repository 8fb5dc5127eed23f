// The rune draw: the runes it makes and saves before anything is drawn, the grade roll, and the
// show's timeline up to the last rune's detail and the close button.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/runes/PopupStoneGachaAni.h"
#include "tests/screens/runes/RuneScreenFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// The draw happens while the popup is being opened, and the show after it only runs on time. The
// tests therefore check the runes at once and the show by stepping to given seconds.
class RuneDrawTest : public RuneScreenFixture {
protected:
    PopupStoneGachaAni* draw(int type) {
        // The type has to be set before the popup opens, because the runes are made during that
        // call. The write mark comes in between so that only the draw's own writes are counted.
        dm->setGachaType(type);
        markWrites();
        return dynamic_cast<PopupStoneGachaAni*>(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_STONE_GACHA_ANI, mainLayer));
    }
    // Runs the show on to `t` seconds after it was shown.
    void until(double t) {
        // advance() takes a length of time, so the time already run is subtracted: until(1.35) and
        // then until(1.45) advances by 0.1. The times in a test must not go backwards.
        advance(t - m_t);
        m_t = t;
    }
    double m_t = 0;
};

TEST_F(RuneDrawTest, TheDrawMakesAndSavesItsRunesBeforeTheFirstFrame) {
    // This older rune takes index 0, so the five drawn ones are looked for at 1 to 5 and the total
    // is 6.
    rune(1, 3);
    PopupStoneGachaAni* p = draw(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCount(), 5);
    EXPECT_EQ(sm->getStoneCountMax(), 6);
    for (int i = 1; i < 6; ++i) {
        C_STONE* r = sm->getStone(i);
        EXPECT_EQ(r->eGrade, 0);
        EXPECT_GE(r->eType, 1);
        EXPECT_LE(r->eType, 5);
        EXPECT_FALSE(record(r->nStoneNum).isNull()) << "in the file before the show";
    }
    // The five runes go to the file in a single write, not one for each.
    EXPECT_EQ(fileWrites(), 1);
    EXPECT_EQ(link.autoSaves, 1);
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneGachaSlotCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(p->getCell(i)->isVisible()) << i;
    EXPECT_TRUE(dm->getBackKeyLock());
}

TEST_F(RuneDrawTest, DrawTypesFixTheCountAndTheGradeOrRollIt) {
    // A grade of -1 means that it is rolled for each draw, and -2 goes with the unknown types,
    // whose count is 0.
    struct Type { int type, count, grade; } types[] = {{1, 1, 0}, {2, 5, 0}, {3, 1, 1}, {4, 5, 1}, {5, 1, 2}, {6, 5, 2},
                                                      {7, 1, 3}, {8, 5, 3}, {10, 1, -1}, {11, 5, -1}, {20, 1, 4},
                                                      {21, 5, 4}, {9, 0, -2}, {0, 0, -2}};
    for (const Type& t : types) {
        EXPECT_EQ(PopupStoneGachaAni::countOf(t.type), t.count) << t.type;
        EXPECT_EQ(PopupStoneGachaAni::gradeOf(t.type), t.grade) << t.type;
    }
    // The steps are tried on both sides. Without the event, rolls up to 20 give grade 3, up to 60
    // grade 2, up to 160 grade 1 and above that 0; the event moves these limits to 30, 90 and 240.
    // A roll of 21 thus gives 2, or 3 during the event.
    struct Roll { int c; int plain, event; } rolls[] = {{1, 3, 3}, {20, 3, 3}, {21, 2, 3}, {30, 2, 3}, {31, 2, 2},
                                                       {60, 2, 2}, {61, 1, 2}, {90, 1, 2}, {91, 1, 1}, {160, 1, 1},
                                                       {161, 0, 1}, {240, 0, 1}, {241, 0, 0}, {1000, 0, 0}};
    for (const Roll& r : rolls) {
        EXPECT_EQ(PopupStoneGachaAni::rolledGrade(r.c, false), r.plain) << r.c;
        EXPECT_EQ(PopupStoneGachaAni::rolledGrade(r.c, true), r.event) << r.c;
    }
    // The test roll has tighter limits: 11 already drops to grade 2 without the event, where the
    // normal roll holds grade 3 up to 20.
    struct Roll test[] = {{10, 3, 3}, {11, 2, 3}, {16, 2, 2}, {41, 1, 2}, {61, 1, 1}, {101, 0, 1}, {151, 0, 0}};
    for (const Roll& r : test) {
        EXPECT_EQ(PopupStoneGachaAni::testRolledGrade(r.c, false), r.plain) << r.c;
        EXPECT_EQ(PopupStoneGachaAni::testRolledGrade(r.c, true), r.event) << r.c;
    }
}

TEST_F(RuneDrawTest, OneRuneLandsAt37AndItsDetailOpensAt42) {
    PopupStoneGachaAni* p = draw(1);
    ASSERT_NE(p, nullptr);
    // Each moment of the show is bracketed by a check 0.05 seconds before and after it: the box at
    // 1.4, the rune at 3.7, the close button at 4.0 and the detail at 4.2.
    until(1.35);
    EXPECT_EQ(p->getBox(), nullptr);
    until(1.45);
    ASSERT_NE(p->getBox(), nullptr);
    EXPECT_EQ(p->getBox()->getCurrentAnimation(1), "open_stone");
    until(3.65);
    EXPECT_FALSE(p->getCell(0)->isVisible());
    until(3.75);
    EXPECT_TRUE(p->getCell(0)->isVisible());
    EXPECT_EQ(p->getCell(0)->getPopupType(), 11);
    until(3.95);
    EXPECT_EQ(p->getCloseButton(), nullptr);
    until(4.05);
    EXPECT_NE(p->getCloseButton(), nullptr);
    EXPECT_EQ(p->getBox()->getCurrentAnimation(1), "idle_stone");
    until(4.15);
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM));
    // The back key stays locked although the close button is already there; it is the opening of
    // the detail that frees it.
    EXPECT_TRUE(dm->getBackKeyLock());
    until(4.25);
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM)) << "the last rune's detail";
    EXPECT_EQ(sm->getSelectStoneFromNum()->nStoneUniqueNum, p->getCell(0)->getItemUniqueNum());
    EXPECT_FALSE(dm->getBackKeyLock());
    // The close button clears the result cells and leaves.
    p->getCloseButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_GACHA_ANI));
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneGachaSlotCount(), 0);
    EXPECT_EQ(sm->getStoneCountMax(), 1) << "the drawn rune stays";
}

TEST_F(RuneDrawTest, FiveRunesLandOneAfterAnotherAndTheLastOneLater) {
    PopupStoneGachaAni* p = draw(2);
    ASSERT_NE(p, nullptr);
    // The first four runes land 0.3 seconds apart, and the last one keeps the player waiting for
    // 0.8.
    const double lands[5] = {3.2, 3.5, 3.8, 4.1, 4.9};
    for (int i = 0; i < 5; ++i) {
        until(lands[i] - 0.04);
        EXPECT_FALSE(p->getCell(i)->isVisible()) << i;
        until(lands[i] + 0.04);
        EXPECT_TRUE(p->getCell(i)->isVisible()) << i;
    }
    until(5.15);
    EXPECT_EQ(p->getCloseButton(), nullptr);
    until(5.25);
    EXPECT_NE(p->getCloseButton(), nullptr);
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM));
    EXPECT_TRUE(dm->getBackKeyLock());
    until(5.45);
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM));
    EXPECT_EQ(sm->getSelectStoneFromNum()->nStoneUniqueNum, p->getCell(4)->getItemUniqueNum()) << "the fifth rune";
    EXPECT_FALSE(dm->getBackKeyLock());
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    // The cells are 46 apart and start 90 left of the middle, so the fifth stands at -90 + 4 * 46
    // = +94.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->getCell(i)->getPosition(), eng::Vec2(w.width / 2 - 90 + 46.0f * i, w.height / 2 - 70)) << i;
}

TEST_F(RuneDrawTest, TheHighestGradesNeverIdleTheBox) {
    struct Case { int type; const char* at5s; } cases[] = {{20, "open_stone"}, {21, "open_stone"}, {11, "idle_stone"}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The show's clock belongs to the test and is not reset by SetUp(). Left at 6, it would
        // make the next until(6) advance by nothing.
        m_t = 0;
        dm->setStoneInventoryMax(50);
        PopupStoneGachaAni* p = draw(c.type);
        ASSERT_NE(p, nullptr);
        until(6);
        EXPECT_EQ(p->getBox()->getCurrentAnimation(1), c.at5s) << c.type;
        // Type 11 rolls its grades, so only the two types with a fixed grade of 4 can be checked.
        if (c.type != 11) {
            for (int i = 0; i < p->getCount(); ++i) EXPECT_EQ(sm->getStone(i)->eGrade, 4);
        }
    }
}

TEST_F(RuneDrawTest, AFullRuneInventoryGivesFewerCells) {
    // With 48 runes held there is room for two more, so a draw of five makes two, and getCount()
    // gives those made and not those asked for.
    for (int i = 0; i < 48; ++i) rune(1 + i % 5, 0);
    PopupStoneGachaAni* p = draw(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCount(), 2) << "the runes made";
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneGachaSlotCount(), 2);
    EXPECT_EQ(p->getCell(2), nullptr);
    until(6);
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM)) << "the detail of the last rune made";
    EXPECT_EQ(sm->getSelectStoneFromNum()->nStoneUniqueNum, p->getCell(1)->getItemUniqueNum());
}

TEST_F(RuneDrawTest, AnUnknownTypeDrawsNothingAndKeepsTheBackKeyUntilTheClose) {
    PopupStoneGachaAni* p = draw(9);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCount(), 0);
    EXPECT_EQ(link.autoSaves, 1);
    until(3.65);
    EXPECT_EQ(p->getCloseButton(), nullptr);
    until(3.75);
    ASSERT_NE(p->getCloseButton(), nullptr);
    until(8);
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM));
    // The lock is normally lifted when the last rune's detail opens. Without a rune there is no
    // detail, so the close button has to lift it.
    EXPECT_TRUE(dm->getBackKeyLock());
    EXPECT_EQ(p->getBox()->getCurrentAnimation(1), "");
    p->getCloseButton()->releaseUpEvent();
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(RuneDrawTest, TheBulkTestDrawStopsAtTheFirstRefusalAndCloses) {
    PopupStoneGachaAni* p = draw(3);
    ASSERT_NE(p, nullptr);
    // The popup was opened with a draw of one; the type is changed to the rolled draw of five
    // before the bulk test repeats it until the inventory takes no more.
    dm->setGachaType(11);
    p->setGacha_test();
    EXPECT_EQ(sm->getStoneCountMax(), dm->getStoneInventoryMax()) << "until the inventory is full";
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_GACHA_ANI));
    EXPECT_FALSE(dm->getBackKeyLock());
}

}  // namespace
}  // namespace screens_test
