// The card collection: its four grids, tabs, badges, tutorial marks, shop shortcuts and exits.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "screens/growth/C_Card_Slot.h"
#include "screens/growth/PopupCard.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {
namespace {

// Opens the card collection through the popup manager and checks its layout, tabs, badges, guide
// marks and exits. The fixture gives the cards a first-run state in the store and registers a
// plain layer as the lobby, which the screen hides while it is open. Tests change dm either before
// open, for what is decided when the screen is built, or while it is open, for the badges, which
// catch up as time advances. Tests that open the screen repeatedly close it first, and screen then
// points to the newest one.
class CardCollectionTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        loadEnglishTexts();
        // The first run's cards: every card at level 1, common card 0 with 5 copies.
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t) C_CARD_GRADE::setLevel(g, t, 1);
        dm->setCard_Common_Value_Max(0, 5);
        lobby = eng::Layer::create();
        mainLayer->addChild(lobby);
        C_POPUP_MGR::getInstance()->setLobbyLayer(lobby);
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so it must let go of the lobby before
        // the fixture's own teardown.
        C_POPUP_MGR::getInstance()->setLobbyLayer(nullptr);
        ScreensFixture::TearDown();
    }
    PopupCard* open() {
        screen = dynamic_cast<PopupCard*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CARD));
        if (screen) screen->showPopup(mainLayer);
        // Lets the new screen run a step before a test looks at it.
        step(1);
        return screen;
    }
    // Goes by the manager's list and not by the screen pointer, so it can also be asked after a
    // close.
    bool onStack(int value) const {
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (p->getPopIndex() == value) return true;
        return false;
    }
    static void tap(C_Button* b) { b->releaseUpEvent(); }
    PopupCard* screen = nullptr;
    eng::Layer* lobby = nullptr;
};

TEST_F(CardCollectionTest, FourGridsOfFiveColumnsInTheirHeights) {
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(lobby->isVisible());
    // Over five columns these counts make 3, 2, 2 and 1 rows. The first three heights come to 188
    // a row (564 / 3, 376 / 2); the single legendary row has its own height of 220.
    const int counts[] = {15, 10, 10, 5};
    const float heights[] = {564, 376, 376, 220};
    for (int tier = 0; tier < 4; ++tier) {
        eng::ui::ScrollView* v = screen->getScrollView(tier);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->getInnerContainerSize().height, heights[tier]);
        EXPECT_EQ(v->isVisible(), tier == 0);
        for (int i = 0; i < counts[tier]; ++i) {
            C_Card_Slot* cell = screen->getCell(tier, i);
            ASSERT_NE(cell, nullptr) << tier << "/" << i;
            EXPECT_EQ(cell->getGrade(), tier);
            // The column is i % 5, so cell 7 stands in column 2 at 77 * 2 + 46 = 200.
            EXPECT_FLOAT_EQ(cell->getPositionX(), 77.0f * (i % 5) + 46);
        }
        // One past the last cell must give null, which also proves that the grid holds no extra
        // card.
        EXPECT_EQ(screen->getCell(tier, counts[tier]), nullptr);
    }
    // Three rows of 169-high cells fill the common grid: 12 + 3 x 169 + 2 x 22 = 563.
    const float h = screen->getCell(0, 0)->getSlot()->getContentSize().height;
    // Cell 10 opens the third row. Heights are measured from the top while y grows upwards, so
    // with h = 169 its centre is at 564 - (12 + 84.5 + 382) = 85.5, and its lower edge is 1 above
    // the bottom.
    EXPECT_FLOAT_EQ(screen->getCell(0, 10)->getPositionY(), 564 - (12 + h / 2 + (h + 22) * 2));
}

TEST_F(CardCollectionTest, ATabShowsItsGridAndLightsItself) {
    ASSERT_NE(open(), nullptr);
    // The screen opens on tab 0, and this order makes each tap a change to a different tab, the
    // return to 0 included.
    for (int t : {2, 3, 0, 1}) {
        tap(screen->getTabButton(t));
        EXPECT_EQ(screen->getCurrentTab(), t);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(screen->getScrollView(j)->isVisible(), j == t);
    }
}

TEST_F(CardCollectionTest, ATiersBadgeFollowsItsReadyCardsWithinATenthOfASecond) {
    // Takes away the 5 copies from the fixture, so the common tier starts with no ready card.
    dm->setCard_Common_Value_Max(0, 0);
    ASSERT_NE(open(), nullptr);
    advance(0.1);
    EXPECT_FALSE(screen->getTabButton(0)->getIsNotify());
    dm->setCard_Rare_Value_Max(3, 1000);
    // The badges are refreshed on a timer and not by the store's setter, so time has to pass
    // before the change shows.
    advance(0.1);
    EXPECT_TRUE(screen->getTabButton(1)->getIsNotify());
    EXPECT_FALSE(screen->getTabButton(2)->getIsNotify());
    // A card at the top never counts, whatever its copies.
    dm->setCard_Rare_Level(3, 20);
    advance(0.1);
    EXPECT_FALSE(screen->getTabButton(1)->getIsNotify());
}

TEST_F(CardCollectionTest, TheFirstRunCommonCardIsReadyAndItsRaisePutsTheBadgeOut) {
    ASSERT_NE(open(), nullptr);
    advance(0.1);
    EXPECT_TRUE(screen->getTabButton(0)->getIsNotify()) << "common card 0 has the 5 copies its level needs";
    C_Card_Slot* cell = screen->getCell(0, 0);
    ASSERT_TRUE(cell->isReady());
    // The raise keeps the 5 copies, but they do not cover level 2, so the tier has no ready card
    // left.
    tap(cell->getSlot());
    advance(0.1);
    EXPECT_EQ(dm->getCard_Common_Level(0), 2);
    EXPECT_FALSE(screen->getTabButton(0)->getIsNotify());
}

TEST_F(CardCollectionTest, TutorialMarksByTheGuideStep) {
    // Step 21 shows nothing, 22 the mark alone, and 23 the mark with its button until the step's
    // reward has been taken.
    struct Case {
        int count;
        bool rewardTaken;
        bool mark, button;
    } cases[] = {{21, false, false, false}, {22, false, true, false}, {23, false, true, true}, {23, true, false, false}};
    for (const Case& c : cases) {
        // The setter adds to the current value, so it is given the difference: going from 21 to 22
        // passes 1, and the second case for 23 passes 0.
        dm->setQuest_Tutorial_AchieveNum(c.count - dm->getQuest_Tutorial_AchieveNum());
        dm->setIsReward_Quest_Tutorial(c.count, c.rewardTaken);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(screen->getTutorialMark() != nullptr, c.mark) << c.count;
        EXPECT_EQ(screen->getTutorialButton() != nullptr, c.button) << c.count;
        if (c.button) {
            // The pass-through button lets the cell underneath take the touch and sends the mark on.
            EXPECT_FALSE(screen->getTutorialButton()->isSwallowTouches());
            tap(screen->getTutorialButton());
            // After the tap the mark stands 20 from the window's right edge.
            EXPECT_FLOAT_EQ(screen->getTutorialMark()->getPositionX(), eng::Director::getInstance()->getWinSize().width - 20);
        }
        // Marks are decided when the screen is built, so each case needs a new one.
        screen->close();
        step(1);
    }
}

TEST_F(CardCollectionTest, PlusButtonsOpenTheShopOnTheirTabs) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    ASSERT_NE(open(), nullptr);
    const C_CURRENCY_BAR& bar = screen->getCurrencyBar();
    for (C_Button* plus : {bar.goldPlus, bar.diaPlus, bar.energyPlus}) tap(plus);
    // Must hold before made() is indexed; the entries follow the order of the taps: gold, dia,
    // energy.
    ASSERT_EQ(made().size(), 3u);
    EXPECT_EQ(made()[0]->tabs, std::vector<int>{5});
    EXPECT_EQ(made()[1]->tabs, std::vector<int>{4});
    EXPECT_EQ(made()[2]->tabs, std::vector<int>{6});
}

TEST_F(CardCollectionTest, ExitAndBackShowTheLobbyAndClose) {
    for (const char* button : {"close_button", "back_button"}) {
        ASSERT_NE(open(), nullptr);
        // Checked on both rounds, so that a lobby seen after the tap was brought back by that
        // button and not left over from the round before.
        EXPECT_FALSE(lobby->isVisible());
        tap(dynamic_cast<C_Button*>(screen->getChildByName(button)));
        step(1);
        EXPECT_TRUE(lobby->isVisible()) << button;
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_CARD)) << button;
    }
}

}  // namespace
}  // namespace screens_test
