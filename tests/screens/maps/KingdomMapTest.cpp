// The kingdom screen and the dark stage's kingdom maps: which stages are cleared, current and
// locked, the marker and the scroll, the tabs, the energy countdown and catch-up, the start for
// 10 energy into the kingdom battle, and the refresh after a clear.
#include <gtest/gtest.h>

#include <array>

#include "core/C_JSON_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/maps/PopupDarkStage.h"
#include "screens/maps/PopupKingdom.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "tests/screens/maps/MapsFixture.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace screens_test {
namespace {

std::string frameOf(C_Button* b) { return b->getRendererNormal()->getFrameName(); }

class KingdomMapTest : public MapsFixture {
protected:
    // The count at `n`, its change already taken in (as by a screen open during the clear).
    void clearTo(int n) {
        // The setter adds its argument to the count, so the difference is passed: going from 3 to
        // 20 passes 17.
        dm->setKingdomStageNum(n - dm->getKingdomStageNum());
        // The setter also raises the change flag. Left up, it would make the next updateTime treat
        // this setup as a fresh clear.
        dm->setIsKingdomStageNumChange(false);
    }
    PopupKingdom* openKingdom() { return open<PopupKingdom>(C_POPUP_MGR::POPUP_KINGDOM); }
};

TEST_F(KingdomMapTest, StagesBelowTheCountAreClearedTheOneAtItIsCurrent) {
    struct Case {
        int cleared;
        int openMap;
        int markerMap;  // -1: none
        std::array<bool, 5> tabsReact;
    };
    // Map 1 holds stages 1 to 240. With 240 cleared, the current stage is 241, so the marker and
    // the second tab already belong to map 2, yet the screen still opens on map 1; one more clear
    // opens map 2. With 440 cleared there is no current stage and so no marker.
    const Case cases[] = {{0, 0, 0, {true, false, false, false, false}},
                          {240, 0, 1, {true, true, false, false, false}},
                          {241, 1, 1, {true, true, false, false, false}},
                          {440, 4, -1, {true, true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        clearTo(c.cleared);
        PopupKingdom* k = openKingdom();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->getOpenMap(), c.openMap);
        const C_KINGDOM_MAPS& maps = k->getMaps();
        for (int m = 0; m < C_KINGDOM_MAPS::kMaps; ++m) {
            EXPECT_EQ(maps.getMarker(m) != nullptr, m == c.markerMap) << "map " << m + 1;
            EXPECT_EQ(maps.getView(m)->isVisible(), m == c.openMap);
        }
        // Without a current stage, the count is no valid button index, so these lookups are
        // skipped.
        if (c.markerMap >= 0) {
            EXPECT_EQ(maps.getMarker(c.markerMap)->getPosition(), maps.getButton(c.cleared)->getPosition());
            EXPECT_EQ(maps.getFlag(c.cleared)->getFrameName(),
                      c.cleared < 240 ? "kingdom_flag_001.png" : "kingdom_flag_013.png");
        }
        for (int i = 0; i < C_KINGDOM_MAPS::kStages; ++i) {
            C_Button* b = maps.getButton(i);
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->getTag(), i + 1);
            // Indexes start at 0 and stage numbers at 1, so index c.cleared is the current stage:
            // with 240 cleared, stages 1 to 241 react and 242 does not.
            ASSERT_EQ(b->isTouchEnabled(), i <= c.cleared) << "stage " << i + 1;
            if (i < c.cleared) {
                ASSERT_EQ(maps.getFlag(i)->getFrameName(), "kingdom_flag_000.png");
            }
        }
        for (int t = 0; t < 5; ++t) {
            // Tapping a tab that is already open would prove nothing, so another one is tapped
            // first. For the map the screen opened on, that is the next tab, wrapping from 5 to 1;
            // if it is locked, the tap changes nothing and the check still holds.
            k->getTab(c.openMap == t ? (t + 1) % 5 : c.openMap)->releaseUpEvent();  // away first
            k->getTab(t)->releaseUpEvent();
            EXPECT_EQ(k->getOpenMap() == t, c.tabsReact[t]) << "tab " << t + 1;
            EXPECT_EQ(frameOf(k->getTab(t)) == "equip_tab_on.png", k->getOpenMap() == t);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

TEST_F(KingdomMapTest, BossStagesUseTheirMapsPictures) {
    clearTo(20);
    PopupKingdom* k = openKingdom();
    const C_KINGDOM_MAPS& maps = k->getMaps();
    struct Case {
        int stage;
        std::string frame;
    };
    // With 20 cleared, stage 20 shows its "on" picture while 21, though current, is still "off".
    // The bosses listed fall on multiples of 20, and from map 2 on the picture name carries the
    // map's number.
    const Case cases[] = {{19, "map_stage_on.png"}, {20, "map_boss_on.png"}, {21, "map_stage_off.png"},
                          {40, "map_boss_off.png"}, {260, "map_2_boss_off.png"}, {440, "map_5_boss_off.png"}};
    for (const Case& c : cases) EXPECT_EQ(frameOf(maps.getButton(c.stage - 1)), c.frame) << c.stage;
    EXPECT_EQ(maps.getLabel(259)->getString(), "- 260 -");
    // 4056 is 12 times 338, so map 1 is twelve times as high as map 5.
    EXPECT_EQ(maps.getView(0)->getInnerContainerSize().height, 4056);
    EXPECT_EQ(maps.getView(4)->getInnerContainerSize().height, 338);
}

TEST_F(KingdomMapTest, TheScrollBringsTheCurrentStageIntoView) {
    struct Case {
        float y, height, percent;
    };
    // The expected values follow 100 * (1 - y / height), held to 0..100: y grows upwards while the
    // percentage runs down from the top. 2028 of 4056 gives 50; -10 would give about 103 and is
    // cut to 100; 400 of 338 would be negative and becomes 0.
    for (const Case& c : {Case{0, 4056, 100}, Case{4056, 4056, 0}, Case{2028, 4056, 50}, Case{-10, 338, 100},
                          Case{400, 338, 0}})
        EXPECT_FLOAT_EQ(C_KINGDOM_MAPS::scrollPercent(c.y, c.height), c.percent) << c.y;
}

TEST_F(KingdomMapTest, TheCountdownGrantsTenAndTheCatchUpCountsWholeIntervals) {
    struct Case {
        double energy;
        int elapsed;
        double after;
        int remaining;
        bool full;
    };
    // An interval is 600 s and grants 10. After 1300 s, two whole intervals give 20 and 100 s of
    // the third have passed, leaving 500. A charge time ahead of the clock grants nothing and
    // leaves a whole interval. 95 + 10 stops at 100, but 150 is not cut down to the cap.
    const Case cases[] = {{40, 1300, 60, 500, false}, {40, -30, 40, 600, false}, {95, 700, 100, 0, true},
                          {150, 0, 150, 0, true}, {40, 599, 40, 1, false}};
    PopupKingdom* screen = openKingdom();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " energy, " << c.elapsed << " s");
        energyClock(c.energy, c.elapsed);
        screen->checkChargeTime();
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.after);
        EXPECT_EQ(screen->getRemainingSeconds(), c.remaining);
        EXPECT_EQ(dm->getIsPowerCharge(), c.full);
    }
    // The last case left 1 s on the countdown, so 600 can only come from a restart.
    dm->setIsServerConnect(false);
    screen->checkChargeTime();
    EXPECT_EQ(screen->getRemainingSeconds(), 600) << "offline the countdown starts afresh";
    C_POPUP_MGR::getInstance()->deleteAll();
    // The countdown running out: 10 more, and once full the label says so.
    PopupKingdom* k = openKingdom();
    energyClock(95, 599);
    k->checkChargeTime();
    ASSERT_EQ(k->getRemainingSeconds(), 1);
    // Reaching zero and granting are separate ticks: this one shows 00:00, the next adds the
    // energy (95 + 10, capped at 100), and the one after puts up the full text.
    k->updateTime(1);
    EXPECT_EQ(k->getRemainingSeconds(), 0);
    EXPECT_EQ(k->getCountdownLabel()->getString(), "00:00");
    k->updateTime(1);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 100);
    EXPECT_TRUE(dm->getIsPowerCharge());
    k->updateTime(1);
    EXPECT_EQ(k->getCountdownLabel()->getString(), text("TEXT_KINGDOM_STAGE_42"));
    EXPECT_EQ(k->getEnergyLabel()->getString(), "100/100");
    // Below the cap the next 10 come a whole interval later.
    energyClock(50, 0);
    k->checkChargeTime();
    // That makes 601 ticks: 600 bring the countdown from 600 to 0, and the last one grants 10 and
    // sets it back to 600.
    for (int s = 0; s <= 600; ++s) k->updateTime(1);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 60);
    EXPECT_EQ(k->getRemainingSeconds(), 600);
    EXPECT_FALSE(dm->getIsPowerCharge());
}

TEST_F(KingdomMapTest, AStartSpendsTenHidesTheScreenAndPlaysTheKingdomBattle) {
    clearTo(3);
    energyClock(10, 0);
    PopupKingdom* k = openKingdom();
    k->getMaps().getButton(3)->releaseUpEvent();
    auto* entry = dynamic_cast<PopupKingdomEnter*>(topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dm->getSelectKnigdomStageNum(), 4);
    EXPECT_FALSE(k->getMaps().getButton(4)->isTouchEnabled()) << "a locked stage does not react";
    const size_t scenes = stackClasses().size();
    // The tag and the direct callback stand for a tap on the enter button; the screen is hidden
    // and the battle pushed from inside that callback.
    entry->setTagNum(PopupKingdomEnter::kEnterTag);
    k->popCallback_Ok(entry);
    step(2);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM), 1) << "hidden, not closed";
    ASSERT_EQ(stackClasses().size(), scenes + 1);
    EXPECT_TRUE(kingdomBattleOnTop());
}

TEST_F(KingdomMapTest, TheEnergyPlusOffersEnergyOnlyWhenTooLittleIsLeft) {
    energyClock(0, 0);
    dm->addDia(299 - dm->getDia(), false);
    PopupKingdom* k = openKingdom();
    k->offerEnergy();
    Custom_Pop* offer = topOf(C_POPUP_MGR::POPUP_OK);
    ASSERT_NE(offer, nullptr);
    // The callback is called by hand with this tag to accept the offer. With 299 diamonds it is
    // refused: a box appears, nothing is spent and the offer closes.
    offer->setTagNum(20);
    k->popCallback_Ok(offer);
    EXPECT_EQ(boxes(k, "TEXT_KINGDOM_STAGE_43"), 1);
    EXPECT_DOUBLE_EQ(dm->getDia(), 299);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_OK), 0);
    // 10 energy is enough for one start, so a box appears instead of the offer.
    energyClock(10, 0);
    k->offerEnergy();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_OK), 0);
    EXPECT_EQ(boxes(k, "TEXT_KINGDOM_STAGE_41"), 1);
}

TEST_F(KingdomMapTest, AClearMovesTheMarkerAndOpensALaterMapsTab) {
    clearTo(239);
    PopupKingdom* k = openKingdom();
    const C_KINGDOM_MAPS& maps = k->getMaps();
    ASSERT_NE(maps.getMarker(0), nullptr);
    EXPECT_EQ(maps.getMarker(1), nullptr);
    // Unlike clearTo, this leaves the change flag up, and the next updateTime takes it in and
    // lowers it.
    dm->setKingdomStageNum(1);  // the clear of stage 240
    ASSERT_TRUE(dm->getIsKingdomStageNumChange());
    k->updateTime(1);
    EXPECT_FALSE(dm->getIsKingdomStageNumChange());
    EXPECT_EQ(frameOf(maps.getButton(239)), "map_boss_on.png");
    EXPECT_EQ(maps.getFlag(239)->getFrameName(), "kingdom_flag_000.png");
    ASSERT_NE(maps.getMarker(1), nullptr);
    EXPECT_EQ(maps.getMarker(1)->getPosition(), maps.getButton(240)->getPosition());
    EXPECT_TRUE(maps.getButton(240)->isTouchEnabled());
    EXPECT_EQ(k->getOpenMap(), 1);
    dm->setKingdomStageNum(1);
    k->updateTime(1);
    EXPECT_EQ(maps.getMarker(1)->getPosition(), maps.getButton(241)->getPosition());
    // Exactly one action means the old bob was stopped before the new one began; otherwise the two
    // would run together.
    EXPECT_EQ(maps.getArrow(1)->getNumberOfRunningActions(), 1u) << "the bob starts again from the new place";
}

// The dark stage builds the maps into views its opener hands it; map 5 reuses picture 12.
TEST_F(KingdomMapTest, TheDarkStageBuildsTheKingdomMapsIntoTheViewsItIsGiven) {
    clearTo(0);
    auto* dark = open<PopupDarkStage>(C_POPUP_MGR::POPUP_DARK_STAGE);
    ASSERT_NE(dark, nullptr);
    std::array<eng::ui::ScrollView*, C_KINGDOM_MAPS::kMaps> views{};
    for (auto& v : views) {
        v = eng::ui::ScrollView::create();
        v->setContentSize(eng::Size(402, 190));
        dark->addChild(v);
    }
    // The views must be handed over before the five build calls, which fill them.
    dark->setKingdomViews(views);
    dark->setKingdomMap_01();
    dark->setKingdomMap_02();
    dark->setKingdomMap_03();
    dark->setKingdomMap_04();
    dark->setKingdomMap_05();
    const C_KINGDOM_MAPS& maps = dark->getKingdomMaps();
    EXPECT_STREQ(maps.pictureFile(4, 0), "ui/kingdom/map_012.jpg");
    ASSERT_NE(maps.getMarker(0), nullptr);
    EXPECT_FALSE(maps.getButton(1)->isTouchEnabled());
    energyClock(10, 0);
    maps.getButton(0)->releaseUpEvent();
    EXPECT_EQ(dm->getSelectKnigdomStageNum(), 1);
    auto* entry = dynamic_cast<PopupKingdomEnter*>(topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER));
    ASSERT_NE(entry, nullptr);
    const size_t scenes = stackClasses().size();
    entry->setTagNum(PopupKingdomEnter::kEnterTag);
    dark->popCallback_Ok(entry);
    step(2);
    ASSERT_EQ(stackClasses().size(), scenes + 1);
    EXPECT_TRUE(kingdomBattleOnTop());
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 10) << "the dark stage spends none";
    // clearTo lowers the change flag, so the refresh here comes from the explicit
    // updateKingdomStage call alone.
    clearTo(1);
    dark->updateKingdomStage();
    EXPECT_TRUE(maps.getButton(1)->isTouchEnabled());
    EXPECT_EQ(maps.getMarker(0)->getPosition(), maps.getButton(1)->getPosition());
}

}  // namespace
}  // namespace screens_test
