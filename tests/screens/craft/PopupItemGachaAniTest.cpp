// The draw result: the rolls behind each kind of draw (with a pinned random source), what is in
// the save file before the first frame, the timeline of the show and the ways out.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "tests/screens/craft/DrawFixture.h"

using namespace draw_test;

namespace {

using A = PopupItemGachaAni;

// Draws are opened with openDraw(kind, box, count), where kinds 1 to 5 are sword, armor,
// accessory, card and rune, and box is 1 or 2. Rolling, granting and saving are finished when
// openDraw returns, so tests read results straight away and call advance() only to follow the
// show.
class DrawResult : public DrawFixture {
protected:
    // The current hero's item records in the file on disk.
    int itemRecordsOnDisk() {
        const Json::Value v = onDisk();
        int n = 0;
        // Record keys count from 1, so the loop runs up to and including the maximum. A slot
        // without a record reads as null and adds 0.
        for (int i = 1; i <= dm->getInventoryMax(dm->getCharacterType()); ++i)
            n += v[C_ITEM::recordKey(dm->getCharacterType(), i)].isObject();
        return n;
    }
    // The null check comes first because the show creates some buttons late; getCloseButton(), for
    // one, is null until its check has run.
    static bool touchable(const C_Button* b) { return b && b->isVisible() && b->isTouchEnabled(); }
    // Counts the popup's direct children by name, since getSlotAt(k) gives one button per slot and
    // could not reveal a second one added for the same box.
    int boxButtonsNamed(A* p, int k) {
        int n = 0;
        for (eng::Node* c : p->getChildren()) n += c->getName() == "gacha_box_button_" + std::to_string(k);
        return n;
    }
};

TEST_F(DrawResult, CardRollsGiveTierIndexAndCopies) {
    // Ten tier rolls first, in box order, then index and copies card by card.
    const int tiers[10] = {49, 50, 79, 80, 94, 95, 0, 99, 12, 60};
    // The rolls sit on both sides of each tier border: 0 to 49 is tier 1, 50 to 79 tier 2, 80 to
    // 94 tier 3, and 95 to 99 tier 4. So 49 gives 1 and 50 gives 2.
    const int wantTier[10] = {1, 2, 2, 3, 3, 4, 1, 4, 1, 2};
    // Number of cards in each tier. The index roll is taken modulo this, so box 5 (tier 4, roll
    // 1035) gets 1035 % 5 = 0 and box 0 (tier 1, roll 1000) gets 1000 % 15 = 10.
    const int cards[4] = {15, 10, 10, 5};
    std::vector<int> q(tiers, tiers + 10);
    for (int k = 0; k < 10; ++k) {
        q.push_back(1000 + 7 * k);  // index roll
        q.push_back(k);             // copies roll: k % 10 + 1
    }
    // Must be queued before openDraw, which takes the rolls while opening. The queue holds 10 tier
    // rolls plus 10 pairs, 30 values; finding none left afterwards shows that the draw took at
    // least that many.
    eng::queueRandom(q);
    // Rows are tiers, sized for the largest one; the guards keep the shorter tiers within their 10
    // or 5 cards. Levels are noted for tiers 1 and 4 only, and only those are compared later.
    int before[4][15] = {}, levels[4][15] = {};
    for (int i = 0; i < 15; ++i) {
        before[0][i] = dm->getCard_Common_Value(i), levels[0][i] = dm->getCard_Common_Level(i);
        if (i < 10) before[1][i] = dm->getCard_Rare_Value(i), before[2][i] = dm->getCard_Epic_Value(i);
        if (i < 5) before[3][i] = dm->getCard_Legend_Value(i), levels[3][i] = dm->getCard_Legend_Level(i);
    }
    A* p = openDraw(4, 1, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(eng::queuedRandomLeft(), 0);
    int added[4][15] = {};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const int tier = wantTier[k], index = (1000 + 7 * k) % cards[tier - 1];
        // Summed rather than assigned, so that two boxes giving the same card would add up. Box k
        // grants k + 1 copies because its copies roll is k.
        added[tier - 1][index] += k + 1;
        const A::Slot& s = p->getSlotAt(k);
        ASSERT_NE(s.card, nullptr);
        EXPECT_EQ(s.cardCount->getString(), "x" + std::to_string(k + 1));
        static const char* const kTitle[4] = {"CARD_COMMON_TITLE_%02d", "CARD_RARE_TITLE_%02d", "CARD_EPIC_TITLE_%02d",
                                             "CARD_LEGENDARY_TITLE_%02d"};
        char key[40];
        // Text keys count from 1 while the rolled index counts from 0: index 4 of tier 4 reads
        // CARD_LEGENDARY_TITLE_05.
        std::snprintf(key, sizeof key, kTitle[tier - 1], index + 1);
        EXPECT_EQ(s.cardTitle->getString(), text(key));
        // The legendary look is gold even though this draw uses box 1; the three lower tiers stay
        // silver here.
        static const char* const kClosed[4] = {"Silver_Normal_card", "Silver_Rare_card", "Silver_Unique_card", "Gold_Legendary_card"};
        static const char* const kOpen[4] = {"Silver_Normal_Open", "Silver_Rare_Open", "Silver_Unique_Open", "Gold_Legendary_Open"};
        EXPECT_EQ(s.closedName, kClosed[tier - 1]);
        EXPECT_EQ(s.openName, kOpen[tier - 1]);
    }
    // Goes through every card, not just the drawn ones: a card that no box gave has 0 in added and
    // must not have changed.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(dm->getCard_Common_Value(i) - before[0][i], added[0][i]) << i;
        EXPECT_EQ(dm->getCard_Common_Level(i), levels[0][i]) << "levels unchanged";
        if (i < 10) {
            EXPECT_EQ(dm->getCard_Rare_Value(i) - before[1][i], added[1][i]) << i;
        }
        if (i < 10) {
            EXPECT_EQ(dm->getCard_Epic_Value(i) - before[2][i], added[2][i]) << i;
        }
        if (i < 5) {
            EXPECT_EQ(dm->getCard_Legend_Value(i) - before[3][i], added[3][i]) << i;
        }
        if (i < 5) {
            EXPECT_EQ(dm->getCard_Legend_Level(i), levels[3][i]);
        }
    }
    EXPECT_FALSE(p->getGoldFlag()) << "a legendary card does not switch to the unique scene";
    EXPECT_EQ(p->getIntroScene()->getCurrentAnimation(), "normal_gacha_scene_card");
    // An epic card in a gold box takes the gold unique look.
    eng::queueRandom({85, 3, 0});
    // Roll 85 is in the epic band, 3 % 10 picks index 3, and 0 % 10 + 1 gives one copy. Index 3 is
    // stored under the key ending in 04.
    A* gold = openDraw(4, 2, 1);
    EXPECT_EQ(gold->getSlotAt(0).closedName, "Gold_Unique_card");
    EXPECT_EQ(gold->getSlotAt(0).openName, "Gold_Unique_Open");
    EXPECT_EQ(onDisk()["card_epic_value_04"].asInt(), dm->getCard_Epic_Value(3)) << "the counts are in the file";
}

TEST_F(DrawResult, RuneGradeRollsByBox) {
    struct Case {
        // Each box has its own borders. Box 1 gives grade 0 up to 94, grade 1 from 95 to 98 and
        // grade 2 at 99; box 2 moves up at 90 and again at 98.
        int box, roll, grade;
    } cases[] = {{1, 94, 0}, {1, 95, 1}, {1, 98, 1}, {1, 99, 2}, {2, 89, 0}, {2, 90, 1}, {2, 97, 1}, {2, 98, 2}};
    setRuneRoom(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " r=" + std::to_string(c.roll));
        eng::queueRandom({c.roll, 2});  // the grade roll, then the type roll: 2 % 5 + 1 = colour 3
        A* p = openDraw(5, c.box, 1);
        C_STONE_MGR* sm = C_STONE_MGR::getInstance();
        // The newest rune is the last in the manager's list, so it must be read before another
        // draw adds one.
        C_STONE* stone = sm->getStone(sm->getStoneCountMax() - 1);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(stone->eGrade, c.grade);
        EXPECT_EQ(stone->eType, 3);
        const A::Slot& s = p->getSlotAt(0);
        ASSERT_NE(s.cell, nullptr);
        // The two queued rolls settle grade and type, not level, so the expected look is worked
        // out from the level the rune really has: gold from level 2 up.
        const bool gold = stone->nLv >= 2;
        EXPECT_EQ(s.closedName, gold ? "Gold_Normal_rune" : "Silver_Normal_rune") << "level " << stone->nLv;
        EXPECT_EQ(s.openName, A::openingName(c.grade, gold));
        EXPECT_EQ(p->getGoldFlag(), gold);
        EXPECT_EQ(p->getIntroScene()->getCurrentAnimation(), gold ? "unique_gacha_scene_rune" : "normal_gacha_scene_rune");
        EXPECT_EQ(s.cell->getPopupType(), 11) << "a touch opens the drawn rune's detail";
        p->closeDraw();
    }
}

TEST_F(DrawResult, OpeningNamesAndScenesByGradeAndKind) {
    // Indexed by grade, with Epic at 1 and Rare at 2. The null at 5 stands for a grade without a
    // name, for which an empty string is expected; the null test also keeps the null pointer out
    // of the string concatenation.
    const char* const want[6] = {"Normal", "Epic", "Rare", "Unique", "Legendary", nullptr};
    for (int g = 0; g <= 5; ++g) {
        EXPECT_EQ(A::openingName(g, false), want[g] ? std::string("Silver_") + want[g] + "_Open" : "") << g;
        EXPECT_EQ(A::openingName(g, true), want[g] ? std::string("Gold_") + want[g] + "_Open" : "") << g;
    }
    EXPECT_EQ(A::openingName(-1, true), "");
    const char* const scenes[5] = {"sword", "armor", "acc", "card", "rune"};
    for (int kind = 1; kind <= 5; ++kind) {
        EXPECT_EQ(A::sceneName(kind, false), std::string("normal_gacha_scene_") + scenes[kind - 1]);
        EXPECT_EQ(A::sceneName(kind, true), std::string("unique_gacha_scene_") + scenes[kind - 1]);
    }
}

TEST_F(DrawResult, EquipmentLooksFollowTheItemLevelAndTenResultsAreSavedFirst) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int box : {1, 2}) {
            SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(box));
            // Renewed for each of the six kind and box pairs. The exact count of 10 below also
            // needs the previous round's records to be gone from the file.
            setItemRoom(20);
            A* p = openDraw(kind, box, 10);
            // Before any frame: the ten items are in the file.
            EXPECT_EQ(itemRecordsOnDisk(), 10);
            bool anyGold = false;
            static const char* const kClosed[3] = {"Normal_we", "Normal_armor", "Normal_acc"};
            for (int k = 0; k < 10; ++k) {
                const A::Slot& s = p->getSlotAt(k);
                ASSERT_NE(s.cell, nullptr) << k;
                // The ten results are the last ten items in box order: with 30 items, box 0 holds
                // item 20 and box 9 item 29.
                C_ITEM* item = C_ITEM_MGR::getInstance()->getItem(C_ITEM_MGR::getInstance()->getItemCountMax() - 10 + k);
                ASSERT_NE(item, nullptr);
                const bool gold = item->nLv >= 21;  // level 20 keeps the silver look, 21 takes the gold
                anyGold |= gold;
                EXPECT_EQ(s.closedName, std::string(gold ? "Gold_" : "Silver_") + kClosed[kind - 1]) << item->nLv;
                EXPECT_EQ(s.openName, A::openingName(item->eGrade, gold));
                EXPECT_EQ(s.cell->getPopupType(), 2);
                EXPECT_EQ(s.cell->getParent(), s.resultBox);
            }
            // One gold item among the ten is enough to set the flag for the whole draw.
            EXPECT_EQ(p->getGoldFlag(), anyGold);
            EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getGachaSlotCount(), 10);
            p->closeDraw();
            EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getGachaSlotCount(), 0) << "closing empties the draw lists";
        }
}

TEST_F(DrawResult, ARefusedResultLeavesItsBoxEmptyAndTheDrawGoesOn) {
    // Room for three with ten boxes: three results get a cell and the other boxes stay without
    // one, which code using Slot::cell must allow for.
    setItemRoom(3);
    A* p = openDraw(1, 1, 10);
    int cells = 0;
    for (int k = 0; k < 10; ++k) cells += p->getSlotAt(k).cell != nullptr;
    EXPECT_EQ(cells, 3);
    EXPECT_EQ(p->getSlotAt(9).cell, nullptr);
    EXPECT_FALSE(p->getSlotAt(9).closedName.empty()) << "an empty box still shows closed";
    advance(5.5);
    tap(p->getOpenAllButton());
    advance(0.15);
    EXPECT_NE(p->getCloseButton(), nullptr);
    tap(p->getConfirmButton());
    EXPECT_FALSE(isOpen(p));
}

TEST_F(DrawResult, OtherCountsDrawNothingAndCloseCleanly) {
    // Neither count is one of the two that draw, 1 and 10. The popup then reports 0 boxes, writes
    // no item and has nothing to wait for, so the first check after 3.0 s already brings the close
    // button.
    for (int count : {0, 3}) {
        SCOPED_TRACE(count);
        setItemRoom(20);
        const Json::Value before = onDisk();
        A* p = openDraw(2, 1, count);
        EXPECT_EQ(p->getCount(), 0);
        EXPECT_EQ(itemRecordsOnDisk(), 0);
        advance(3.2);
        ASSERT_NE(p->getCloseButton(), nullptr) << "the close button comes at the first check";
        tap(p->getCloseButton());
        EXPECT_FALSE(isOpen(p));
        EXPECT_FALSE(dm->getBackKeyLock());
    }
}

TEST_F(DrawResult, OneBoxOpensOnlyOnceTheOpenAllButtonIsUsable) {
    setItemRoom(20);
    A* p = openDraw(1, 1, 1);
    EXPECT_TRUE(dm->getBackKeyLock());
    // The two steps, 2.95 and then 3.05 s, close in on the 3.0 s mark without depending on the
    // exact frame.
    advance(2.95);
    EXPECT_FALSE(p->getSlotAt(0).closedBox->isVisible());
    advance(0.1);
    EXPECT_TRUE(p->getSlotAt(0).closedBox->isVisible()) << "the box comes at 3.0 s";
    EXPECT_TRUE(p->getSlotAt(0).burst->isVisible());
    EXPECT_EQ(p->getBackScene()->getCurrentAnimation(), p->getGoldFlag() ? "unique_back" : "normal_back");
    advance(0.3);  // 3.35 s
    ASSERT_NE(p->getOpenAllButton(), nullptr);
    // The open-all button exists before it can be used, dimmed and untouchable. The tested times
    // fit 3.0 + 0.2 per box + 0.25 s: 3.45 for one box, 5.25 for ten.
    EXPECT_FALSE(touchable(p->getOpenAllButton()));
    EXPECT_EQ(p->getOpenAllButton()->getOpacity(), 100);
    EXPECT_FALSE(p->getSlotAt(0).boxButton->isTouchEnabled());
    advance(0.15);  // 3.5 s
    EXPECT_TRUE(touchable(p->getOpenAllButton()));
    EXPECT_TRUE(p->getSlotAt(0).boxButton->isTouchEnabled());
    tap(p->getSlotAt(0).boxButton);
    EXPECT_TRUE(p->getSlotAt(0).resultBox->isVisible());
    EXPECT_FALSE(p->getSlotAt(0).closedBox->isVisible());
    EXPECT_EQ(p->getSlotAt(0).resultBox->getCurrentAnimation(), p->getSlotAt(0).openName);
    advance(0.1);
    ASSERT_NE(p->getCloseButton(), nullptr);
    // Opening the box by hand leads to the close button; confirm appears only after open-all is
    // pressed.
    EXPECT_FALSE(p->getConfirmButton()->isVisible());
    // The hub's back key stays locked until the close.
    EXPECT_TRUE(dm->getBackKeyLock());
    tap(p->getCloseButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(DrawResult, TenBoxesComeOneAfterAnotherAndOpenFromFivePointTwoFive) {
    setItemRoom(20);
    A* p = openDraw(1, 2, 10);
    // Starts 0.05 s after the first burst so that each 0.2 s step lands just after box k's burst
    // and well before the next. The loop ends at 3.05 + 9 * 0.2 = 4.85 s.
    advance(3.05);
    for (int k = 0; k < 10; ++k) {
        // Box k's burst starts at 3.0 + 0.2 k s.
        EXPECT_TRUE(p->getSlotAt(k).closedBox->isVisible()) << k;
        EXPECT_TRUE(p->getSlotAt(k).burst->isVisible()) << k;
        if (k < 9) {
            EXPECT_FALSE(p->getSlotAt(k + 1).burst->isVisible()) << k + 1;
        }
        if (k < 9) advance(0.2);
    }
    advance(0.35);  // 5.2 s: every box is out, none can be opened yet
    EXPECT_FALSE(p->getSlotAt(0).boxButton->isTouchEnabled());
    EXPECT_FALSE(touchable(p->getOpenAllButton()));
    advance(0.1);  // 5.3 s
    EXPECT_TRUE(p->getSlotAt(0).boxButton->isTouchEnabled());
    EXPECT_TRUE(touchable(p->getOpenAllButton()));
    // Slot positions: five columns 80 apart, rows 50 above and below the centre.
    EXPECT_EQ(p->slotPosition(0), eng::Vec2(80, 185));
    EXPECT_EQ(p->slotPosition(9), eng::Vec2(400, 85));
    // Box 7 is in column 7 % 5 = 2, the middle one at x 240, and in the second row, 50 below the
    // centre at 135.
    EXPECT_EQ(p->getSlotAt(7).boxButton->getPosition(), eng::Vec2(240, 85));

    // Three opened by hand, then open-all opens the seven others.
    for (int k : {1, 4, 8}) tap(p->getSlotAt(k).boxButton);
    EXPECT_TRUE(p->getSlotAt(4).resultBox->isVisible());
    EXPECT_FALSE(p->getSlotAt(5).resultBox->isVisible());
    // Seven boxes are still closed, so the check has no reason yet to add the close button.
    EXPECT_EQ(p->getCloseButton(), nullptr);
    tap(p->getOpenAllButton());
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(p->getSlotAt(k).resultBox->isVisible()) << k;
    EXPECT_FALSE(p->getOpenAllButton()->isVisible());
    EXPECT_TRUE(touchable(p->getConfirmButton()));
    advance(0.1);
    EXPECT_NE(p->getCloseButton(), nullptr) << "added at the next check";
    tap(p->getConfirmButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(DrawResult, AllOpenedByHandBringsTheCloseButtonAndKeepsConfirmHidden) {
    setItemRoom(20);
    A* p = openDraw(3, 1, 10);
    advance(5.3);
    // Every box is opened singly, without open-all, so the close button has to come from the check
    // that finds them all open.
    for (int k = 0; k < 10; ++k) tap(p->getSlotAt(k).boxButton);
    advance(0.1);
    ASSERT_NE(p->getCloseButton(), nullptr);
    EXPECT_FALSE(p->getConfirmButton()->isVisible());
    EXPECT_TRUE(touchable(p->getOpenAllButton())) << "open-all stays usable";
    tap(p->getOpenAllButton());
    EXPECT_FALSE(p->getOpenAllButton()->isVisible());
    EXPECT_TRUE(p->getConfirmButton()->isVisible());
    tap(p->getCloseButton());
    EXPECT_FALSE(isOpen(p));
}

TEST_F(DrawResult, ASkipBringsTheBoxesAtOnceAndOnlyOnce) {
    setItemRoom(20);
    A* p = openDraw(2, 1, 10);
    advance(1.0);
    ASSERT_NE(p->getSkipButton(), nullptr);
    tap(p->getSkipButton());
    EXPECT_FALSE(p->getIntroScene()->isVisible());
    EXPECT_TRUE(p->getSlotAt(0).closedBox->isVisible());
    EXPECT_TRUE(p->getBackScene()->isVisible());
    EXPECT_FALSE(p->getSkipButton()->isTouchEnabled());
    // Reaches 3.5 s of the show, beyond both the normal 3.0 s arrival and the 2.25 s wait after
    // the skip. A second arrival would leave two buttons with the same name.
    advance(2.5);  // past the 3.0 s where the boxes would have come
    for (int k = 0; k < 10; ++k) EXPECT_EQ(boxButtonsNamed(p, k), 1) << k;
    EXPECT_TRUE(touchable(p->getOpenAllButton())) << "usable 2.25 s after the skip";
}

TEST_F(DrawResult, DailyQuestFourCountsOncePerOpeningWhileAtMostTwo) {
    // The five openings alternate between 1 and 10 items, 23 in all, so 40 places never run out.
    setItemRoom(40);
    dm->resetQuest_Daily_Value();
    const int goal = dm->getXmlGameInt("quest_daily", 5, 3);
    for (int i = 0; i < 5; ++i) {
        A* p = openDraw(1, 1, i % 2 ? 10 : 1);
        // Closed with no time advanced, so the quest count cannot depend on the show being
        // watched.
        p->closeDraw();
    }
    // Ten boxes count the same as one. An opening adds 1 only while the value is at most 2, so the
    // fourth and fifth add nothing; a goal below 3 caps the value earlier.
    EXPECT_EQ(dm->getQuest_Daily_Value(4), std::min(3, goal)) << "counts 0 -> 1 -> 2 -> 3, then stops";
}

}  // namespace
