// The card cells: progress, readiness and the three states from the store's level and copies
// against a small card table, and the raise a touch makes.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_Card_Slot.h"
#include "screens/growth/C_Card_Slot_Epic.h"
#include "screens/growth/C_Card_Slot_Legendary.h"
#include "screens/growth/C_Card_Slot_Rare.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Checks what a card cell shows and what a raise does by setting the store and the card table,
// then reading the cell's labels, bar and buttons. Data flows from the table and from dm's level
// and copies into the cell when setSlot runs, so a test prepares both before it makes the cell. A
// tap goes the other way: it changes the level in dm and refreshes the same cell. Most state tests
// use card 0 of the common table, with numbers small enough to follow by hand.
class CardCellsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        loadEnglishTexts();
    }
    // Card 0 of the common table with (need, base) per level: level L needs 5L more copies.
    void cardTable(const char* table, int need1 = 5) {
        // Builds 300 rows, 20 levels for each of 15 cards. Row ids run on from one card to the
        // next, so level 3 of card 2 is row 3 + 20 * 2 = 43.
        std::vector<testing_support::TableOverrides::Row> rows;
        for (int card = 0; card < 15; ++card) {
            int base = 0;
            for (int lv = 1; lv <= 20; ++lv) {
                // Needs are running totals, not the copies for one level alone. With need1 at 5,
                // levels 1 to 4 need 5, 15, 30 and 50.
                const int need = base + need1 * lv;
                // The need fills two columns and the base the one after them; lv * 1.5 is the
                // effect value that the description shows.
                rows.push_back({std::to_string(lv + 20 * card), "c", std::to_string(card), std::to_string(need),
                                std::to_string(need), std::to_string(base), "0", "0", std::to_string(lv * 1.5), "0",
                                "0", "card_common_01.png"});
                // The next level starts where this one ends, so the spans join without a gap.
                base = need;
            }
        }
        ASSERT_TRUE(tables.set(table, rows));
    }
    C_Card_Slot* cell(int index = 0) {
        C_Card_Slot* c = C_Card_Slot::create();
        c->setLayer(mainLayer);
        // Fills the cell from the store, so the level and copies must be set before this helper is
        // called.
        c->setSlot(index);
        mainLayer->addChild(c);
        return c;
    }
    static void tap(C_Button* b) { b->releaseUpEvent(); }
    void setCommon(int level, int copies) {
        dm->setCard_Common_Level(0, level);
        dm->setCard_Common_Value_Max(0, copies);
    }
};

TEST_F(CardCellsTest, LevelAndCopiesGiveTheBarAndTheState) {
    cardTable("card_common");
    // The percentage is the part of the level's span that is covered: (copies - base) / (need -
    // base). Level 2 runs from 5 to 15, so 3 copies give (3 - 5) / 10 = -20% and 30 copies give 25
    // / 10 = 250%. The count label shows the plain total against the need and is not cut off at
    // either end.
    struct Case {
        int level, copies;
        float percent;
        bool ready;
        const char* count;
    } cases[] = {
        {1, 5, 100, true, "5/5"},     // copies equal to the need: full and ready
        {1, 4, 80, false, "4/5"},
        {1, 0, 0, false, "0/5"},
        {2, 3, -20, false, "3/15"},   // below the level's base: an empty bar
        {2, 30, 250, true, "30/15"},  // covers several levels
    };
    for (const Case& c : cases) {
        setCommon(c.level, c.copies);
        C_Card_Slot* s = cell();
        EXPECT_FLOAT_EQ(s->getPercent(), c.percent) << c.level << "/" << c.copies;
        EXPECT_EQ(s->isReady(), c.ready) << c.level << "/" << c.copies;
        EXPECT_EQ(s->getCountLabel()->getString(), c.count);
        EXPECT_EQ(s->getLevelLabel()->getString(), eng::stringFormat("Lv.%02d", c.level));
        EXPECT_EQ(s->getUpgradeButton()->isVisible(), c.ready);
        EXPECT_EQ(s->getSlot()->isTouchEnabled(), c.ready);
        // A cell that is not ready is dimmed as well as closed to touch.
        EXPECT_EQ(s->getSlot()->getOpacity(), c.ready ? 255 : 70);
        // getPercent keeps the raw figure, while the bar holds it within 0 to 100: -20 is drawn as
        // 0 and 250 as 100.
        EXPECT_FLOAT_EQ(s->getBar()->getPercentage(), std::max(0.0f, std::min(100.0f, c.percent)));
        s->removeFromParent();
    }
}

TEST_F(CardCellsTest, ARaiseKeepsTheCopiesAndClimbsWhileTheyCoverTheNeed) {
    cardTable("card_common");
    setCommon(1, 30);  // covers levels 1 (5) and 2 (15) and 3 (30)
    // Both notices are switched on first so that the checks at the end can see the raises switch
    // them off, once 30 copies no longer cover a level.
    dm->setIsUpgrade_Card_Notify(true);
    dm->setIsUpgrade_Card_Common_Notify(true);
    // Read before the taps, because the quest counters are compared as increases and need not
    // start at zero.
    const int story = dm->getQuest_Story_Value(3), tutorial = dm->getQuest_Tutorial_Value(23);
    C_Card_Slot* s = cell();
    for (int touch = 0; touch < 5; ++touch) tap(s->getSlot());
    EXPECT_EQ(dm->getCard_Common_Level(0), 4) << "three touches climb three levels, the rest do nothing";
    EXPECT_EQ(dm->getCard_Common_Value(0), 30) << "copies are never spent";
    EXPECT_EQ(s->getLevelLabel()->getString(), "Lv.04");
    // Level 4 needs 30 + 5 * 4 = 50, which is why the fourth and fifth taps change nothing.
    EXPECT_EQ(s->getCountLabel()->getString(), "30/50");
    EXPECT_FALSE(s->isReady());
    // The raise also reaches the JSON store, where the key for card 0 is numbered 01.
    EXPECT_EQ(C_JSON_MGR::init()->getIntegerForKey("card_common_level_01"), 4);
    EXPECT_EQ(dm->getQuest_Story_Value(3), story + 3);
    // The target for quest 23 is read from row 24, as the table's rows count from one.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(23), std::min(tutorial + 3, dm->getXmlGameInt("quest_tutorial", 24, 3)))
        << "each raise counts guide quest 23, up to its target";
    EXPECT_FALSE(dm->getIsUpgrade_Card_Notify());
    EXPECT_FALSE(dm->getIsUpgrade_Card_Common_Notify());
    EXPECT_TRUE(s->getLevelUpEffect()->isVisible());
}

TEST_F(CardCellsTest, LevelNineteenRaisedReachesTheTop) {
    cardTable("card_common");
    // 100000 copies cover even level 20's need of 1050, so what stops a further raise is the top
    // level and not a shortage.
    setCommon(19, 100000);
    C_Card_Slot* s = cell();
    tap(s->getUpgradeButton());
    EXPECT_EQ(dm->getCard_Common_Level(0), 20);
    EXPECT_EQ(s->getLevelLabel()->getString(), "Lv.20");
    // At the top the count gives way to a fixed text, as there is no next need to count towards.
    EXPECT_EQ(s->getCountLabel()->getString(), dm->getTextData("TEXT_MAIN_164"));
    EXPECT_FALSE(s->getUpgradeButton()->isTouchEnabled());
    EXPECT_FALSE(s->getSlot()->isTouchEnabled());
    // 20 * 1.5 = 30.0, so the description must have been refreshed by the raise and not left at
    // level 19's 28.5.
    EXPECT_EQ(s->getDescriptionLabel()->getString(), "Heals 30.0% of max HP") << "the level-20 value";
    tap(s->getUpgradeButton());
    EXPECT_EQ(dm->getCard_Common_Level(0), 20);
}

TEST_F(CardCellsTest, AnUnownedCardShowsBlankAndCannotBeRaised) {
    cardTable("card_common");
    // 100 copies are far above level 1's need of 5, so level 0 alone must keep the card from being
    // ready.
    setCommon(0, 100);
    C_Card_Slot* s = cell();
    EXPECT_EQ(s->getDescriptionLabel()->getString(), "Blank");
    EXPECT_FALSE(s->isReady());
    EXPECT_FALSE(s->getUpgradeButton()->isVisible());
    EXPECT_FALSE(s->getUpgradeButton()->isTouchEnabled());
    tap(s->getUpgradeButton());
    EXPECT_EQ(dm->getCard_Common_Level(0), 0);
}

TEST_F(CardCellsTest, ARowWithoutASpanIsReadyOnceTheCopiesReachItsNeed) {
    std::vector<testing_support::TableOverrides::Row> rows;
    // Base and need are both 5 in these rows, so need - base is zero and a percentage cannot
    // decide readiness. The copies are compared with the need instead: 4 is not ready, 5 is.
    for (int r = 1; r <= 300; ++r)
        rows.push_back({std::to_string(r), "c", "0", "5", "5", "5", "0", "0", "1", "0", "0", "card_common_01.png"});
    ASSERT_TRUE(tables.set("card_common", rows));
    for (auto [copies, ready] : {std::pair{4, false}, {5, true}}) {
        setCommon(1, copies);
        C_Card_Slot* s = cell();
        EXPECT_EQ(s->isReady(), ready) << copies;
        EXPECT_EQ(dm->checkIsCard1(), ready) << "the store's check agrees";
        s->removeFromParent();
    }
}

TEST_F(CardCellsTest, OnlyTheCommonBackgroundZoomsWhenPressed) {
    C_Card_Slot* cells[] = {C_Card_Slot::create(), C_Card_Slot_Rare::create(), C_Card_Slot_Epic::create(),
                            C_Card_Slot_Legendary::create()};
    // The comma expression fills the cell before its background is read; the loop below keeps the
    // same order.
    const float common = cells[0] ? (cells[0]->setSlot(0), cells[0]->getSlot()->getZoomScale()) : 0;
    EXPECT_GT(common, 0);
    for (int g = 1; g < 4; ++g) {
        cells[g]->setSlot(0);
        // The array follows the grade numbers, 0 common to 3 legendary, so the index doubles as
        // the expected grade.
        EXPECT_EQ(cells[g]->getGrade(), g);
        EXPECT_FLOAT_EQ(cells[g]->getSlot()->getZoomScale(), 0) << g;
    }
    EXPECT_FLOAT_EQ(cells[3]->getUpgradeButton()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(cells[1]->getUpgradeButton()->getScale(), 0.75f);
}

// Each tier's name reads on the card's pale top: outlined as the game's other labels, on its
// cell, clear of the picture and the level under it.
TEST_F(CardCellsTest, EachTiersNameIsOutlinedAndClearOfThePicture) {
    using testing_support::boxOf;
    loadEnglishTexts();
    C_Card_Slot* cells[] = {C_Card_Slot::create(), C_Card_Slot_Rare::create(), C_Card_Slot_Epic::create(),
                            C_Card_Slot_Legendary::create()};
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        cells[g]->setSlot(0);
        mainLayer->addChild(cells[g]);
        const eng::Label* title = cells[g]->getTitleLabel();
        // Checked first because a label without text would have next to nothing that could overlap
        // the picture.
        ASSERT_FALSE(title->getString().empty());
        EXPECT_GE(title->getOutlineSize(), 1);
        EXPECT_TRUE(testing_support::insideOf(title, cells[g]->getSlot())) << boxOf(title);
        ASSERT_NE(cells[g]->getPicture(), nullptr);
        // Both casts go to the common base class, since a braced list in a range for needs one
        // element type. The comparison stays within one cell, so it does not matter that the four
        // cells share the layer.
        for (const eng::Node* below : {static_cast<const eng::Node*>(cells[g]->getPicture()),
                                       static_cast<const eng::Node*>(cells[g]->getLevelLabel())})
            EXPECT_FALSE(testing_support::boxesMeet(title, below)) << boxOf(title) << " meets " << boxOf(below);
    }
}

}  // namespace
}  // namespace screens_test
