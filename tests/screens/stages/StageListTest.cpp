// The stage list: its path by the area's progress, the taps on stages and difficulties, the
// battle start with energy and boosters, and the redraw after a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "screens/stages/PopupStageList.h"
#include "tests/screens/stages/StagesFixture.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace screens_test {
namespace {

// The picture of the button's normal state tells an open stage (_on) from a locked one (_off).
std::string circleFrame(PopupStageList* list, int i) {
    return list->getCircle(i)->getRendererNormal()->getFrameName();
}

// How far the map of difficulty d is scrolled, in percent of its range.
float scrolled(PopupStageList* list, int d) {
    // The inner container moves left as the map scrolls, from 0 to -range, so its x is negated:
    // -180 in a range of 860 gives 20.93 %. The map has to be wider than its view, or the range
    // would be 0.
    eng::ui::ScrollView* map = list->getMap(d);
    const float range = map->getInnerContainerSize().width - map->getContentSize().width;
    return -map->getInnerContainerPosition().x * 100 / range;
}

class StageListTest : public StagesFixture {
protected:
    // The area is stored before the popup opens, since the list is built for the selected one.
    PopupStageList* openList(int type = 1) {
        dm->setSelectStageType(type);
        list = open<PopupStageList>(C_POPUP_MGR::POPUP_STAGE_LIST);
        return list;
    }
    // The entry popup opened by a tap on stage `index`, reporting enter to the list.
    Custom_Pop* enterFrom(int index) {
        // A refused tap opens no entry, and then the result is null. After a successful start the
        // list has closed the entry, so the returned pointer may only be tested for null.
        list->getCircle(index)->releaseUpEvent();
        Custom_Pop* entry = topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
        if (entry) {
            // The tag is set before the callback runs because it tells the list what was pressed.
            // This goes around the entry's own enter button, which would also write the save.
            entry->setTagNum(PopupKingdomEnter::kEnterTag);
            entry->onCallBackFunc();
        }
        return entry;
    }
    // Takes away all the energy there is and adds e, so the result doesn't depend on what an
    // earlier case left.
    void setEnergy(double e) {
        dm->minPowerRoll(dm->getPowerRoll());
        dm->addPowerRoll(e);
    }
    // Cast to int so that it compares with plain int literals without mixing signed and unsigned.
    int scenes() const { return static_cast<int>(eng::Director::getInstance()->getSceneStack().size()); }

    PopupStageList* list = nullptr;
};

TEST_F(StageListTest, ThePathShowsTheAreasProgress) {
    struct Case {
        // The number of stages cleared in the area, which is also the zero-based index of the next
        // stage to play.
        int latest;
        int scrolledFull;  // maps of lower difficulties at 100 %
        float ownPercent;  // the progress's own map (ignored at 40)
    };
    // With 12 cleared, the map of difficulty 0 is scrolled to its end and that of difficulty 1 to
    // stage index 12, at 180 of 860. With 40 cleared there is no next stage, so no marker and no
    // scroll.
    const Case cases[] = {{0, 0, 0}, {12, 1, 180 * 100.0f / 860}, {40, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L = " << c.latest);
        setProgress(1, c.latest);
        openList();
        // Gives the scrolling time to come to rest before positions are read.
        advance(2.1);
        for (int i = 0; i < PopupStageList::kStages; ++i) {
            // The next stage is open as well as the cleared ones, hence <= here, while its line
            // needs the stage itself cleared, hence < below.
            const bool open = i <= c.latest;
            EXPECT_EQ(list->getLock(i)->isVisible(), !open) << i;
            EXPECT_EQ(circleFrame(list, i), open ? "12_map_circle_01_on.png" : "12_map_circle_01_off.png") << i;
            // Not each circle has a line, so a null is passed over.
            if (list->getLine(i)) {
                EXPECT_EQ(list->getLine(i)->getFrameName(),
                          i < c.latest ? "12_map_line_02_a.png" : "12_map_line_01_b.png")
                    << i;
            }
        }
        if (c.latest < 40) {
            ASSERT_NE(list->getNextMarker(), nullptr);
            EXPECT_EQ(list->getNextMarker()->getParent(), list->getCircle(c.latest));
            EXPECT_EQ(list->getNextMarker()->getTag(), PopupStageList::kMarkerTag);
            for (int d = 0; d < c.scrolledFull; ++d) EXPECT_NEAR(scrolled(list, d), 100, 0.1) << d;
            // Ten stages to a difficulty: 12 / 10 = 1 picks the second map.
            EXPECT_NEAR(scrolled(list, c.latest / 10), c.ownPercent, 0.1);
        } else {
            EXPECT_EQ(list->getNextMarker(), nullptr);
            for (int d = 0; d < 4; ++d) EXPECT_NEAR(scrolled(list, d), 0, 0.01) << "no map scrolls";
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    EXPECT_NEAR(180 * 100.0f / 860, 20.93f, 0.01f);
}

TEST_F(StageListTest, ScrollTargetsOfTheCircles) {
    // The values fit (70 + 55 * place) / 860, with the place from 0 to 9 in its ten. Place 0 gives
    // 8.1 %, which is dropped to 0, place 1 gives 125 / 860 = 14.53 % and place 9 gives 565 / 860
    // = 65.70 %. Circle 19 has place 9 in the second ten and so the same target as circle 9.
    EXPECT_FLOAT_EQ(PopupStageList::scrollPercentFor(0), 0) << "8.1 % is below 10";
    EXPECT_NEAR(PopupStageList::scrollPercentFor(1), 14.53f, 0.01f);
    EXPECT_NEAR(PopupStageList::scrollPercentFor(9), 65.70f, 0.01f);
    EXPECT_NEAR(PopupStageList::scrollPercentFor(19), 65.70f, 0.01f);
}

TEST_F(StageListTest, LockedStagesRefuseOutsideDeveloperMode) {
    liveMode();
    // Two stages cleared leave circles 0 to 2 open, so circle 3 is the first locked one and circle
    // 2 the last that may be tapped.
    setProgress(1, 2);
    openList();
    list->getCircle(3)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_STAGE_LOCK_PRE"), 1);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 0);
    list->getCircle(2)->releaseUpEvent();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 1);
    // Circles count from 0 and stage numbers from 1.
    EXPECT_EQ(dm->getSelectStageNum(), 3);
    EXPECT_EQ(topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER)->getParent(), bgLayer) << "on the scene's background layer";
}

TEST_F(StageListTest, DeveloperModeOpensAnyStageAndDifficulty) {
    openList();
    // No progress was set, so circle 25 would be refused outside developer mode.
    list->getCircle(25)->releaseUpEvent();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 1);
    EXPECT_EQ(dm->getSelectStageNum(), 26);
    list->getDifficultyEntry(2)->releaseUpEvent();
    EXPECT_EQ(dm->getStageDifficulty(1), 2);
}

TEST_F(StageListTest, DifficultiesOpenBySixthAreaProgress) {
    liveMode();
    struct Case {
        // The progress of area 6 decides for the other areas too: 10 stages open difficulty 1 and
        // 20 open difficulty 2. The cases stand on both sides of each limit, and difficulty 0
        // needs no progress.
        int area6, entry;
        bool chosen;
        const char* refusal;
    };
    const Case cases[] = {{9, 1, false, "TEXT_STAGE_UNLOCK_DIFFICULTY_01"},
                          {10, 1, true, nullptr},
                          {19, 2, false, "TEXT_STAGE_UNLOCK_DIFFICULTY_02"},
                          {20, 2, true, nullptr},
                          {0, 0, true, nullptr}};
    // One list serves all the cases while area 6 changes under it, so the condition has to be
    // tested at the press and not when the list is built.
    openList();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area 6 at " << c.area6 << ", entry " << c.entry);
        setProgress(6, c.area6);
        // No case picks 3, so a refusal shows as 3 left in place and a choice as a real change.
        dm->setStageDifficulty(1, 3);
        list->getDifficultyButton()->releaseUpEvent();
        EXPECT_TRUE(list->getDifficultyEntry(c.entry)->isVisible());
        // Read before the choice, to show that changing the difficulty leaves its map where it
        // was.
        const float before = list->getMap(c.entry)->getInnerContainerPosition().x;
        list->getDifficultyEntry(c.entry)->releaseUpEvent();
        EXPECT_EQ(dm->getStageDifficulty(1), c.chosen ? c.entry : 3);
        if (c.refusal) {
            EXPECT_EQ(toasts(c.refusal), 1);
        }
        if (c.chosen) {
            EXPECT_TRUE(list->getDifficultyLayer(c.entry)->isVisible());
            EXPECT_FALSE(list->getDifficultyEntry(0)->isVisible()) << "the list closes";
            EXPECT_EQ(list->getDifficultyLabel()->getString(), text(std::string("TEXT_DIFFICULTY_0") +
                                                                     std::to_string(c.entry + 1)));
            EXPECT_EQ(list->getMap(c.entry)->getInnerContainerPosition().x, before) << "no scroll";
            // Read without a flush(), so the choice itself has to write the file.
            EXPECT_EQ(savedFile()["stage_difficulty_01"].asInt(), c.entry);
        }
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

TEST_F(StageListTest, EnterWithFourEnergyIsRefused) {
    // One short of the 5 a start costs.
    setEnergy(4);
    openList();
    Custom_Pop* entry = enterFrom(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 4);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 1) << "the entry stays";
    const auto boxes = boxTexts(mainLayer);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), text("TEXT_KINGDOM_STAGE_36")), boxes.end());
    // A start pushes its battle on the step after the report, so the scenes are counted only once
    // steps have run.
    step(2);
    EXPECT_EQ(scenes(), 1) << "no battle";
}

TEST_F(StageListTest, EnterWithFiveEnergySpendsItAndPushesOnTheNextStep) {
    setEnergy(5);
    // The recharge is set running from an old time, so that both the new time and the cleared flag
    // must come from the start.
    dm->setIsPowerCharge(true);
    dm->setServerTime(777000);
    dm->setPowerChargeTime(1);
    openList();
    const int before = scenes();
    enterFrom(0);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0);
    EXPECT_EQ(dm->getPowerChargeTime(), 777000) << "the recharge counts from the start";
    EXPECT_FALSE(dm->getIsPowerCharge());
    EXPECT_EQ(dm->getQuest_Daily_Value(7), 1) << "a daily quest counts the start";
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 0) << "the entry closes";
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_LIST), 1) << "the list stays";
    // The push waits for the next step, so the entry's callback has returned and the entry is
    // closed before the scene changes.
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning()) << "nothing pushed inside the handler";
    step(1);
    EXPECT_TRUE(eng::Director::getInstance()->isTransitionRunning());
    step(8);
    EXPECT_EQ(scenes(), before + 1);
}

TEST_F(StageListTest, TheStartTakesOneOfEachBoosterInUseAndInStock) {
    struct Case {
        bool on;
        int count, after;
    };
    // A booster in use and in stock loses one. With an empty stock the count stays 0 instead of
    // going to -1, and a booster switched off keeps its stock.
    const Case cases[] = {{true, 2, 1}, {true, 0, 0}, {false, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.on ? "on" : "off") << ", count " << c.count);
        setEnergy(50);
        // These setters add to the stock, so they are given the difference: to get from 3 to 0 it
        // is -3.
        dm->setExpBooster(c.count - dm->getExpBooster());
        dm->setGoldBooster(c.count - dm->getGoldBooster());
        dm->setUpgradeStoneBooster(c.count - dm->getUpgradeStoneBooster());
        dm->setManaStoneBooster(c.count - dm->getManaStoneBooster());
        openList();
        list->getCircle(0)->releaseUpEvent();
        // The entry switches off what it cannot use; these flags are the ones the battle reads.
        dm->setIsExpBooster(c.on, false);
        dm->setIsGoldBooster(c.on, false);
        dm->setIsUpgradeStoneBooster(c.on, false);
        dm->setIsManaStoneBooster(c.on, false);
        Custom_Pop* entry = topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
        // The same tag that enterFrom() sends by name, kEnterTag.
        entry->setTagNum(10);
        entry->onCallBackFunc();
        EXPECT_EQ(dm->getExpBooster(), c.after);
        EXPECT_EQ(dm->getGoldBooster(), c.after);
        EXPECT_EQ(dm->getUpgradeStoneBooster(), c.after);
        EXPECT_EQ(dm->getManaStoneBooster(), c.after);
        EXPECT_EQ(dm->getIsExpBooster(), c.on) << "the flags stay for the battle";
        C_POPUP_MGR::getInstance()->deleteAll();
        list->stopAllActions();
    }
}

TEST_F(StageListTest, EnergyPurchaseNeedsThreeHundredDiamonds) {
    // One diamond short and exactly enough: the limit itself must buy.
    for (double dia : {299.0, 300.0}) {
        SCOPED_TRACE(dia);
        dm->minDia(dm->getDia(), false);
        dm->addDia(dia, false);
        // The purchase adds 100 to what is there, so starting at 100 shows that it isn't capped:
        // 100 + 100 = 200.
        setEnergy(100);
        openList();
        standIn(C_POPUP_MGR::POPUP_OK);
        auto* child = StandInPopup::create();
        child->showPopup(list);
        child->setCallBackFunc2([this](eng::Ref* s, int) { list->popCallback_Ok(s); });
        child->report(20);
        EXPECT_DOUBLE_EQ(dm->getDia(), dia >= 300 ? 0 : 299);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), dia >= 300 ? 200 : 100) << "also above 100";
        const auto boxes = boxTexts(list);
        // The refusal box must appear once with 299 diamonds and not at all with 300.
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), text("TEXT_KINGDOM_STAGE_43")), dia >= 300 ? 0 : 1);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(StageListTest, AfterABattleTheListRedrawsWithinASecond) {
    setProgress(1, 0);
    openList();
    step(2);
    // The battle clears stage 1 with two stars and leaves.
    clearStage(1, 0, 2);
    // The record has changed but the battle flag hasn't been raised, so the list must still show
    // the old star picture.
    step(1);
    EXPECT_EQ(list->getStar(0)->getFrameName(), "12_map_star00.png") << "not before the flag";
    // The flag is what makes the open list redraw; the list clears it again afterwards, as checked
    // at the end.
    dm->setIsBattle1(true);
    advance(1.0);
    EXPECT_EQ(list->getStar(0)->getFrameName(), "12_map_star02.png");
    EXPECT_FALSE(list->getLock(1)->isVisible());
    EXPECT_EQ(circleFrame(list, 1), "12_map_circle_01_on.png");
    EXPECT_EQ(list->getLine(0)->getFrameName(), "12_map_line_02_a.png");
    ASSERT_NE(list->getNextMarker(), nullptr);
    EXPECT_EQ(list->getNextMarker()->getParent(), list->getCircle(1));
    EXPECT_FALSE(dm->getIsBattle1());
}

// The guide's mark on 1-1 stays through a lost battle and leaves once 1-1 is cleared, as a list
// built then would not place it: it pointed back at the cleared stage while the next-stage glow
// stood on 1-2.
TEST_F(StageListTest, TheGuidesMarkLeavesTheFirstStageOnceItIsCleared) {
    // The setter adds to the number, so passing the difference brings it to 8 whatever it was.
    dm->setQuest_Tutorial_AchieveNum(8 - dm->getQuest_Tutorial_AchieveNum());
    setProgress(1, 0);
    openList();
    eng::SkeletonNode* mark = list->getEffectSkeleton();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    // The flag without a cleared stage: the redraw runs, but the mark must stay.
    dm->setIsBattle1(true);  // a lost battle
    advance(1.0);
    EXPECT_TRUE(mark->isVisible()) << "1-1 is still to clear";
    clearStage(1, 0, 1);
    dm->setClearStageStarMission01(1, 0, 1);
    // The earlier redraw used up the flag, so it has to be raised again for the second one.
    dm->setIsBattle1(true);
    advance(1.0);
    // The pointer taken at the start is still used here, so the mark has to be hidden rather than
    // removed from the list.
    EXPECT_FALSE(mark->isVisible());
    ASSERT_NE(list->getNextMarker(), nullptr);
    EXPECT_EQ(list->getNextMarker()->getParent(), list->getCircle(1));
}

// A locked stage's number stays readable: its lock hangs under it. The lock was drawn over the
// circle's middle and hid most of "1-3".
TEST_F(StageListTest, ALockLeavesItsStagesNumberReadable) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_enter_result.plist"));
    setProgress(1, 0);
    openList();
    advance(1);
    // With nothing cleared only circle 0 is open, so these three are locked.
    for (int i : {2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "stage " << i + 1);
        ASSERT_TRUE(list->getLock(i)->isVisible());
        const eng::Rect number = list->getNumber(i)->getWorldBoundingBox();
        // The two shots are taken with no step between them, so the lock is the only thing that
        // changes. It is shown again afterwards for the next round.
        const testing_support::FrameShot locked;
        list->getLock(i)->setVisible(false);
        const testing_support::FrameShot open;
        list->getLock(i)->setVisible(true);
        ASSERT_TRUE(locked.ok() && open.ok());
        // The digits' middle band, where the lock must not lie.
        int covered = 0, all = 0;
        // The band is the middle 30 % of the number's height, so a lock touching only the lower
        // part of the digits is accepted.
        for (float y = number.getMidY() - number.size.height * 0.15f; y <= number.getMidY() + number.size.height * 0.15f; ++y)
            for (float x = number.getMinX(); x <= number.getMaxX(); ++x) {
                const eng::Color4B a = locked.at(x, y), b = open.at(x, y);
                ++all;
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++covered;
            }
        ASSERT_GT(all, 0);
        // Fewer than a tenth of the samples may change. For a number 40 wide and 20 high the band
        // has 41 by 7 = 287 samples, so at most 27.
        EXPECT_LT(covered, all / 10) << covered << " of " << all << " pixels of the number under the lock";
    }
}

}  // namespace
}  // namespace screens_test
