// The collection notice: the single waiting cell and the entry's own bonus on its timeline, the
// two ways it closes (and that neither leaves a step running or a cell in the reward list), and
// what it shows when the list does not hold exactly one cell.
#include <gtest/gtest.h>

#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "screens/growth/C_Collection_Slot.h"
#include "screens/growth/PopupCollectionResult.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace screens_test {
namespace {

class CollectionNoticeTest : public ScreenFixture {
protected:
    void TearDown() override {
        C_REWARD_MGR::init()->deleteAll();
        ScreenFixture::TearDown();
    }
    // Opens the notice the way its openers do: the entry stored, one cell per (area, entry).
    PopupCollectionResult* announce(std::initializer_list<std::pair<int, int>> entries) {
        for (const auto& e : entries) {
            dm->achieveCollection(e.first, e.second, true);
            C_REWARD_MGR::init()->createSlot()->setCollectionSlot(e.first, e.second, false);
        }
        return open<PopupCollectionResult>(C_POPUP_MGR::POPUP_COLLECTION_RESULT);
    }
    std::string bonus(int area, int entry) {
        return C_TEXT_FORMAT::format(text(eng::stringFormat("TEXT_COLLECTION_BONUS_STAT_%02d", area).c_str()),
                                     {dm->getXmlGameDouble("collection", area, entry + 2)});
    }
};

TEST_F(CollectionNoticeTest, TheCellShowsAtOnceAndTheEntrysOwnBonusAtOneAndAHalfSeconds) {
    dm->achieveCollection(3, 1, true);  // the area's total is more than the entry's bonus
    PopupCollectionResult* p = announce({{3, 2}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getArea(), 3);
    EXPECT_EQ(p->getEntry(), 2);
    C_Reward_Slot* cell = C_REWARD_MGR::init()->getSlotArrary().front();
    EXPECT_EQ(cell->getParent(), p);
    EXPECT_EQ(cell->getSlot()->getPosition(), eng::Vec2(240, 135));
    ASSERT_NE(p->getBonusLabel(), nullptr);
    EXPECT_EQ(p->getBonusLabel()->getString(), bonus(3, 2)) << "column 4 of row 3";
    EXPECT_FALSE(p->getRewardEffect()->isVisible());

    advance(0.2);
    EXPECT_TRUE(p->getRewardEffect()->isVisible());
    EXPECT_EQ(CSingletonBase<C_SOUND_MGR>::getInstance()->effectIds().size(), 1u) << "the burst's sound";
    advance(0.7);
    EXPECT_FALSE(p->getFirstDescription()->isVisible());
    advance(0.2);
    EXPECT_TRUE(p->getFirstDescription()->isVisible());
    EXPECT_TRUE(p->getUpperEffect()->isVisible());
    advance(0.3);
    EXPECT_FALSE(p->getBonusLabel()->isVisible());
    EXPECT_FALSE(p->getLowerEffect()->isVisible());
    advance(0.2);
    EXPECT_TRUE(p->getBonusLabel()->isVisible());
    EXPECT_TRUE(p->getLowerEffect()->isVisible());
}

// A clear can win an entry of any of the 22 areas the store keeps: the notice names the area's
// stat and the entry's bonus in the form the book shows it.
TEST_F(CollectionNoticeTest, EveryAreasBonusLineNamesItsStat) {
    for (int a = 1; a <= 22; ++a) {
        PopupCollectionResult* p = announce({{a, 4}});
        ASSERT_NE(p, nullptr) << a;
        ASSERT_NE(p->getBonusLabel(), nullptr) << a;
        const std::string figure =
            " +" + C_Collection_Slot::valueText(a, static_cast<float>(dm->getXmlGameDouble("collection", a, 6)));
        const std::string line = p->getBonusLabel()->getString();
        EXPECT_EQ(line.find("TEXT_"), std::string::npos) << "area " << a << " shows its key: " << line;
        EXPECT_TRUE(line.size() > figure.size() && line.ends_with(figure)) << "area " << a << ": " << line << " / " << figure;
        tapNode(p->getConfirmButton());
        EXPECT_FALSE(isOpen(p)) << a;
    }
}

TEST_F(CollectionNoticeTest, ATapInTheBoxKeepsItAndConfirmOrATapBesideItClosesIt) {
    struct Case {
        const char* how;
        bool confirm;
        eng::Vec2 at;
    };
    for (const Case& c : {Case{"beside the box", false, {20, 20}}, Case{"confirm", true, {}}}) {
        PopupCollectionResult* p = announce({{1, 1}});
        ASSERT_NE(p, nullptr);
        // The blocker covers the drawn box, twice its picture, and no more.
        EXPECT_FLOAT_EQ(p->getTouchBlocker()->getScaleX() * 128, 384);
        EXPECT_FLOAT_EQ(p->getTouchBlocker()->getScaleY() * 128, 176);
        advance(0.5);
        eng::InputInjector::tap({390, 195});
        eng::InputInjector::tap({60, 60});
        EXPECT_TRUE(isOpen(p)) << c.how;
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 1);
        if (c.confirm) tapNode(p->getConfirmButton());
        else eng::InputInjector::tap(c.at);
        EXPECT_FALSE(isOpen(p)) << c.how;
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0) << c.how;
        EXPECT_TRUE(dm->getIsAchieveCollection(1, 1)) << "closing keeps the entry";
    }
}

TEST_F(CollectionNoticeTest, ClosedEarlyNoLaterStepRuns) {
    struct Case {
        double at;
        bool confirm;
        bool burst;  // the burst comes at 0.1 s
    } cases[] = {{0.05, true, false}, {0.05, false, false}, {0.5, true, true}, {0.5, false, true}};
    for (const Case& c : cases) {
        PopupCollectionResult* p = announce({{4, 3}});
        ASSERT_NE(p, nullptr);
        // Kept alive past the close to see what the timeline would still have done.
        p->retain();
        eng::Label* first = p->getFirstDescription();
        eng::Label* line = p->getBonusLabel();
        eng::SkeletonNode* burst = p->getRewardEffect();
        first->retain();
        line->retain();
        burst->retain();
        advance(c.at);
        if (c.confirm) p->getConfirmButton()->releaseUpEvent();
        else p->getCloseCatcher()->releaseUpEvent();
        EXPECT_FALSE(isOpen(p));
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0);
        advance(2);
        EXPECT_FALSE(first->isVisible()) << c.at << " " << c.confirm;
        EXPECT_FALSE(line->isVisible()) << c.at << " " << c.confirm;
        EXPECT_EQ(burst->isVisible(), c.burst) << c.at;
        burst->release();
        line->release();
        first->release();
        p->release();
    }
}

TEST_F(CollectionNoticeTest, WithoutExactlyOneCellItShowsNoCellAndNoBonusLine) {
    for (int cells : {0, 2}) {
        PopupCollectionResult* p = cells == 0 ? open<PopupCollectionResult>(C_POPUP_MGR::POPUP_COLLECTION_RESULT)
                                              : announce({{2, 1}, {2, 2}});
        ASSERT_NE(p, nullptr) << cells;
        EXPECT_EQ(p->getArea(), 0);
        EXPECT_EQ(p->getEntry(), 0);
        EXPECT_EQ(p->getBonusLabel(), nullptr);
        for (C_Reward_Slot* c : C_REWARD_MGR::init()->getSlotArrary()) EXPECT_NE(c->getParent(), p);
        advance(2);  // the timeline runs through without its line
        EXPECT_TRUE(p->getFirstDescription()->isVisible());
        p->getConfirmButton()->releaseUpEvent();
        EXPECT_EQ(C_REWARD_MGR::init()->getVectorSize(), 0) << cells;
    }
}

TEST_F(CollectionNoticeTest, TheSameEntryTwiceInARowShowsTheSameContent) {
    std::string shown[2];
    for (int round = 0; round < 2; ++round) {
        PopupCollectionResult* p = announce({{6, 4}});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getArea(), 6);
        EXPECT_EQ(p->getEntry(), 4);
        shown[round] = p->getBonusLabel()->getString();
        p->getConfirmButton()->releaseUpEvent();
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0], bonus(6, 4));
}

}  // namespace
}  // namespace screens_test
