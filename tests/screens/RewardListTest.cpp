// The reward list popup: where its cells stand for every count, how it closes and that closing
// always empties the shared list.
#include <gtest/gtest.h>

#include <vector>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/rewards/PopupReward.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

using namespace eng;

namespace screens_test {
namespace {

// Fills the shared reward list, opens the reward popup over it and checks the cells' places, the
// taps that close it and the state left behind. The cells are created before the popup opens and
// are read back from C_REWARD_MGR, not from the popup. Closing has to empty that list, since the
// next opening only adds to it and leftover cells would shift every expected place.
class RewardListTest : public ScreenFixture {
protected:
    PopupReward* openWith(int n) {
        // Kinds run 1 to 5 and start again while the amounts keep growing: the sixth cell is kind
        // 1 with amount 60.
        for (int i = 0; i < n; ++i) C_REWARD_MGR::init()->createSlot()->setSlot(1 + i % 5, 10 * (i + 1), false);
        return open<PopupReward>(154);
    }
    static std::vector<Vec2> cellPositions() {
        std::vector<Vec2> out;
        for (C_Reward_Slot* c : C_REWARD_MGR::init()->getSlotArrary()) out.push_back(c->getSlot()->getPosition());
        return out;
    }
    // Walks up through the parents, starting with the node itself, so a node counts as under
    // itself. The scrolling lists need this because their cells need not be direct children of the
    // popup.
    static bool under(const Node* n, const Node* ancestor) {
        for (; n; n = n->getParent())
            if (n == ancestor) return true;
        return false;
    }
};

TEST_F(RewardListTest, UpToTwelveCellsStandInCentredRowsOfSix) {
    struct Case {
        int n;
        std::vector<Vec2> expected;
    };
    // Cells are 44 apart about x 240: two stand at 240 - 22 and 240 + 22, and six start at 240 -
    // 2.5 x 44 = 130. With a second row the heights become 159 and 115. A short second row is not
    // centred: the seventh cell starts at 130 again.
    const Case cases[] = {
        {1, {{240, 135}}},
        {2, {{218, 135}, {262, 135}}},
        {6, {{130, 135}, {174, 135}, {218, 135}, {262, 135}, {306, 135}, {350, 135}}},
        {7, {{130, 159}, {174, 159}, {218, 159}, {262, 159}, {306, 159}, {350, 159}, {130, 115}}},
        {12, {{130, 159}, {174, 159}, {218, 159}, {262, 159}, {306, 159}, {350, 159},
              {130, 115}, {174, 115}, {218, 115}, {262, 115}, {306, 115}, {350, 115}}},
    };
    for (const Case& c : cases) {
        PopupReward* p = openWith(c.n);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(C_REWARD_MGR::init()->getSlotArrary()[0]->getSlot()->getContentSize().width, 40);
        EXPECT_EQ(cellPositions(), c.expected) << c.n << " cells";
        EXPECT_EQ(p->getScrollArea(), nullptr);
        for (C_Reward_Slot* cell : C_REWARD_MGR::init()->getSlotArrary()) EXPECT_EQ(cell->getParent(), p);
        mgr->deletePopup(p);
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);
    }
}

TEST_F(RewardListTest, LongerListsScrollInRowsOfSixOverTheTwoRowsPlace) {
    // 13 is the first count that no longer fits two rows of six; 30 fills its last row completely.
    for (int n : {13, 30}) {
        PopupReward* p = openWith(n);
        ASSERT_NE(p, nullptr);
        ui::ScrollView* area = p->getScrollArea();
        ASSERT_NE(area, nullptr) << n;
        // Rounds up to whole rows: 13 cells give 18 / 6 = 3 rows and a height of 132, 30 cells
        // give 35 / 6 = 5 rows and 220. Both exceed the 88 that two rows show.
        const int rows = (n + 5) / 6;
        EXPECT_EQ(area->getInnerContainerSize().height, 44.0f * rows);
        EXPECT_GT(area->getInnerContainerSize().height, area->getContentSize().height) << "it scrolls";
        EXPECT_EQ(area->getContentSize().height, 88);
        const std::vector<C_Reward_Slot*> cells = C_REWARD_MGR::init()->getSlotArrary();
        ASSERT_EQ(static_cast<int>(cells.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(under(cells[i], p)) << "cell " << i << " stays on the popup";
            const Vec2 at = cells[i]->getSlot()->getPosition();
            // Places count from the lower left corner of the inner area. The last of 13 cells, i =
            // 12, is first in the third row: x = 22, y = 132 - 22 - 88 = 22.
            EXPECT_FLOAT_EQ(at.x, 22 + 44.0f * (i % 6)) << i;
            EXPECT_FLOAT_EQ(at.y, 44.0f * rows - 22 - 44.0f * (i / 6)) << i;
        }
        // The area lies where the two fixed rows would be: first row's top to second row's foot.
        EXPECT_EQ(area->getPosition(), Vec2(108, 93));
        mgr->deletePopup(p);
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);
    }
}

TEST_F(RewardListTest, ATapOnThePanelKeepsItAndATapBesideItOrConfirmClosesIt) {
    struct Case {
        const char* how;
        bool confirm;
        Vec2 at;
    };
    for (const Case& c : {Case{"beside the box", false, {20, 20}}, Case{"confirm", true, {}}}) {
        PopupReward* p = openWith(3);
        advance(0.3);
        ASSERT_NE(p->getPanelCatcher(), nullptr);
        // The catcher covers the drawn box, which is twice its picture.
        EXPECT_FLOAT_EQ(p->getPanelCatcher()->getScaleX() * 128, 384);
        EXPECT_FLOAT_EQ(p->getPanelCatcher()->getScaleY() * 128, 176);
        InputInjector::tap({240, 135});
        // A 384 x 176 box about (240, 135) reaches from x 48 to 432 and from y 47 to 223, so this
        // tap, well off the middle, still lands on it, while (20, 20) falls outside.
        InputInjector::tap({100, 200});
        EXPECT_TRUE(isOpen(p)) << c.how;
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 3);
        if (c.confirm) tapNode(p->getConfirmButton());
        else InputInjector::tap(c.at);
        EXPECT_FALSE(isOpen(p)) << c.how;
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0) << c.how;
    }
}

TEST_F(RewardListTest, ClosingBeforeItIsBuiltCancelsTheBuildAndTheBurst) {
    PopupReward* p = openWith(2);
    EXPECT_FALSE(p->isVisible());
    advance(0.05);
    // Hidden for its first 0.1 s, it takes no tap yet; the factory closes it (a scene change).
    InputInjector::tap({20, 20});
    EXPECT_TRUE(isOpen(p));
    mgr->deletePopup(p);
    EXPECT_FALSE(isOpen(p));
    // Waits well past the 0.1 s at which the popup would have shown, so a build still pending
    // would have played its sound by now.
    advance(0.5);
    EXPECT_TRUE(CSingletonBase<C_SOUND_MGR>::getInstance()->effectIds().empty()) << "no burst sound";
    EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);

    // The same opening left alone does show the burst and play one sound, which proves that the
    // silence above came from closing early.
    p = openWith(1);
    advance(0.25);
    EXPECT_TRUE(p->isVisible());
    ASSERT_NE(p->getEffect(), nullptr);
    EXPECT_TRUE(p->getEffect()->isVisible());
    EXPECT_EQ(CSingletonBase<C_SOUND_MGR>::getInstance()->effectIds().size(), 1u);
}

}  // namespace
}  // namespace screens_test
