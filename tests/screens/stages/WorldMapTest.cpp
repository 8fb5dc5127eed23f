// The world map and the area screens: locks by the previous area's progress, what a tap opens,
// the guide mark, the highlight of the first map, labels and the energy recharge.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/PopupDungeon.h"
#include "screens/stages/PopupMapSelect.h"
#include "screens/stages/PopupStageList.h"
#include "screens/stages/PopupStageSelect01.h"
#include "screens/stages/PopupStageSelect02.h"
#include "screens/stages/PopupStageSelect03.h"
#include "screens/stages/PopupStageSelect05.h"
#include "screens/stages/PopupWorldMap.h"
#include "tests/screens/stages/StagesFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace screens_test {
namespace {

// The tint put on a map button or an area card whose lock condition is not met.
const eng::Color3B kGrey(150, 150, 150);

// Gives a plain bool, so a test can compare the look directly with the expected value of its case.
bool sameColour(const eng::Color3B& a, const eng::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class WorldMapTest : public StagesFixture {
protected:
    PopupWorldMap* openMap() { return open<PopupWorldMap>(C_POPUP_MGR::POPUP_WORLD_MAP); }
    // A null `over` puts the area screen on the main layer; the world map passed here makes it
    // that popup's child.
    template <class T>
    T* openArea(int value, Custom_Pop* over) { return open<T>(value, over); }
};

TEST_F(WorldMapTest, TheSecondMapOpensAtStageTwentyOfTheSixthArea) {
    // `grey` is the look and `opens` is what a tap does. Mode 2 at 19 pulls them apart: the button
    // is still grey with its lock shown, yet the tap goes through.
    struct Case {
        int mode, area6;
        bool grey, opens;
    };
    // Progress only grows, so the cases run in its order.
    const Case cases[] = {{1, 19, true, false}, {2, 19, true, true}, {1, 20, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", area 6 at " << c.area6);
        C_SETTINGS::init()->set("game_mode", std::to_string(c.mode));
        dm->setStageClearLatestNum(6, c.area6);
        PopupWorldMap* map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(sameColour(map->getMapButton(1)->getColor(), kGrey), c.grey);
        EXPECT_EQ(map->getLock(1)->isVisible(), c.grey);
        EXPECT_FALSE(map->getLock(0)->isVisible()) << "the first map never locks";
        // Fires the button's release handler directly, so the test does not depend on where the
        // button lies on the screen.
        map->getMapButton(1)->releaseUpEvent();
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_SELECT_02), c.opens ? 1 : 0);
        EXPECT_EQ(toasts("TEXT_MAP_UNLOCK_01"), c.opens ? 0 : 1);
        if (c.opens) {
            EXPECT_EQ(topOf(C_POPUP_MGR::POPUP_STAGE_SELECT_02)->getParent(), map) << "shown on the world map";
            EXPECT_EQ(dm->getSelectMapNum(), 1);
        }
        // Popups and toasts are removed between cases, as the counts above expect exactly one or
        // none from a single tap.
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
        dm->initDataAll();
    }
}

TEST_F(WorldMapTest, TheGuideMarkPointsAtTheFirstMapWhileItsQuestIsOpen) {
    struct Case {
        int guide;
        bool firstMissionDone, rewarded, mark;
    };
    // Quest 8 loses its mark once the first star mission of the first stage is done. Quest 28
    // keeps it in spite of that mission and loses it when its reward is taken. Quest 9 is a
    // neighbour that has no mark at all.
    const Case cases[] = {{8, false, false, true}, {8, true, false, false}, {28, true, false, true},
                          {28, false, true, false}, {9, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guide);
        dm->resetQuest_Tutorial();
        dm->setQuest_Tutorial_AchieveNum(c.guide);
        if (c.rewarded) dm->setIsReward_Quest_Tutorial(c.guide, true);
        if (c.firstMissionDone) dm->setClearStageStarMission01(1, 0, 1);
        PopupWorldMap* map = openMap();
        // No mark means a null skeleton, not a hidden one. The ASSERT also stops the test before
        // the pointer is used when an expected mark is missing.
        ASSERT_EQ(map->getEffectSkeleton() != nullptr, c.mark);
        if (c.mark) {
            // The second map has to be tapped first, because the tap on the first map hides the
            // mark for good in this popup.
            map->getMapButton(1)->releaseUpEvent();
            EXPECT_TRUE(map->getEffectSkeleton()->isVisible()) << "the second map leaves the mark";
            map->getMapButton(0)->releaseUpEvent();
            EXPECT_FALSE(map->getEffectSkeleton()->isVisible()) << "the first map hides it";
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        dm->initDataAll();
    }
}

TEST_F(WorldMapTest, StarsAndAmountsFollowTheStore) {
    // Areas 2 and 6 both lie on the first map, so its label adds 3 and 2 to "x5" while the second
    // map stays at "x0".
    dm->setClearStageStar(2, 0, 0, 3);
    dm->setClearStageStar(6, 0, 5, 2);
    PopupWorldMap* map = openMap();
    EXPECT_EQ(map->getStarLabel(0)->getString(), "x5");
    EXPECT_EQ(map->getStarLabel(1)->getString(), "x0");
    step(1);
    // Adding the difference lands the balance on 12,345,678 whatever amount the store began with.
    // The change is made after the map is open, so the label has to pick it up by itself in the
    // next step.
    dm->addGold(12345678 - dm->getGold(), false);
    step(1);
    EXPECT_EQ(map->getCurrencyBar().goldLabel->getString(), "12,345,678") << "the next frame shows a purchase";
    EXPECT_TRUE(dm->getIsBattle1()) << "the stage list redraws after the world map opened";
}

TEST_F(WorldMapTest, ClosingShowsTheHubAgain) {
    PopupWorldMap* map = openMap();
    EXPECT_FALSE(lobby->isVisible()) << "the world map covers the hub";
    // The cast gives null both when no child has this name and when that child is not a button, so
    // one ASSERT covers both.
    C_Button* exit = dynamic_cast<C_Button*>(map->getChildByName("exit_button"));
    ASSERT_NE(exit, nullptr);
    exit->releaseUpEvent();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_WORLD_MAP), 0);
    // The popup must bring the layer back as it closes; otherwise the player would return to an
    // empty hub.
    EXPECT_TRUE(lobby->isVisible());
}

// ------------------------------------------------------------------------------ area screens

TEST_F(WorldMapTest, FirstMapAreasOpenByTheAreaBeforeThem) {
    // Live mode is needed here: outside it the locks are hidden and a tap on a grey card still
    // opens the list.
    liveMode();
    setProgress(1, 10);
    // Area 4 has progress although area 3 has none. So card 4 opens while card 3 stays shut, which
    // shows that a card looks just at the area before it and not at the whole chain.
    setProgress(4, 10);
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    // card: 0 area 1 (always), 1 area 2 (area 1 at 10), 2 area 3 (area 2 at 0), 4 area 5 (area 4 at 10).
    const struct {
        int card;
        bool open;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card);
        EXPECT_EQ(area->getLock(c.card)->isVisible(), !c.open);
        EXPECT_EQ(sameColour(area->getCard(c.card)->getColor(), kGrey), !c.open);
        area->getCard(c.card)->releaseUpEvent();
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_LIST), c.open ? 1 : 0);
        EXPECT_EQ(toasts("TEXT_STAGE_UNLOCK_DESC"), c.open ? 0 : 1);
        if (c.open) {
            // Cards count from 0 and areas from 1, hence the + 1.
            EXPECT_EQ(dm->getSelectStageType(), c.card + 1);
        }
        // Just the list is closed, since the area screen under it has to stay open for the next
        // card.
        if (Custom_Pop* list = topOf(C_POPUP_MGR::POPUP_STAGE_LIST)) C_POPUP_MGR::getInstance()->deletePopup(list);
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

TEST_F(WorldMapTest, AreaOneAtNineGreysTheSecondCard) {
    liveMode();
    // One short of the 10 that opened this card in the test above; together they fix the boundary.
    setProgress(1, 9);
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    EXPECT_TRUE(sameColour(area->getCard(1)->getColor(), kGrey));
    EXPECT_TRUE(area->getLock(1)->isVisible());
}

// Runs without liveMode(), in the mode the base fixture leaves. Card 0 is left out of the loop
// because the first area has no lock to hide.
TEST_F(WorldMapTest, DeveloperModeHidesEveryLockButKeepsTheTints) {
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    for (int card = 1; card < 6; ++card) {
        EXPECT_FALSE(area->getLock(card)->isVisible()) << card;
        EXPECT_TRUE(sameColour(area->getCard(card)->getColor(), kGrey)) << card;
    }
    // The tint is just a look in this mode: the tap on the grey sixth card opens area 6.
    area->getCard(5)->releaseUpEvent();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_LIST), 1);
    EXPECT_EQ(dm->getSelectStageType(), 6);
}

TEST_F(WorldMapTest, SecondMapsFirstAreaShowsNoLockYetWaitsForTheSixthArea) {
    liveMode();
    // Both values give the same look, no lock and no tint, so the tap alone shows the difference:
    // 19 is refused and 20 opens the list, the same limit the world map uses for this map.
    for (int area6 : {19, 20}) {
        dm->setStageClearLatestNum(6, area6);
        auto* area = openArea<PopupStageSelect02>(C_POPUP_MGR::POPUP_STAGE_SELECT_02, nullptr);
        EXPECT_FALSE(area->getLock(0)->isVisible());
        EXPECT_FALSE(sameColour(area->getCard(0)->getColor(), kGrey));
        area->getCard(0)->releaseUpEvent();
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_LIST), area6 >= 20 ? 1 : 0) << area6;
        EXPECT_TRUE(area->getLock(1)->isVisible()) << "area 8 waits for stage 10 of area 7";
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(WorldMapTest, LaterMapsOpenEveryCard) {
    liveMode();
    auto* area = openArea<PopupStageSelect03>(C_POPUP_MGR::POPUP_STAGE_SELECT_03, nullptr);
    // No progress is set and live mode is on, so a lock rule on this map would refuse the tap. The
    // third map begins at area 13, which makes card 3 area 16.
    area->getCard(3)->releaseUpEvent();
    EXPECT_EQ(dm->getSelectStageType(), 16);
    EXPECT_EQ(toasts("TEXT_STAGE_UNLOCK_DESC"), 0);
    // Opened over the third map's screen, which is still there; the chosen area must then change
    // from 16 to 21.
    auto* single = openArea<PopupStageSelect05>(C_POPUP_MGR::POPUP_STAGE_SELECT_05, nullptr);
    EXPECT_FLOAT_EQ(single->getCard(0)->getPosition().x, 70);
    single->getCard(0)->releaseUpEvent();
    EXPECT_EQ(dm->getSelectStageType(), 21);
}

TEST_F(WorldMapTest, TheHighlightGlowFramesTheWholeCard) {
    liveMode();
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    // At 0.6 s into its loop the glow stands at its own size: it should frame the card with the
    // same small margin at the sides as at the top and bottom, not stop short of the card's foot.
    advance(0.6);
    // Measures the skeleton as it is posed at this moment, so the time advanced above decides the
    // size that is compared.
    const eng::Rect glow = testing_support::poseBoxInWorld(area->getHighlight());
    const eng::Rect card = area->getCard(0)->getWorldBoundingBox();
    // The card's sizes are divisors below, so an empty box has to stop the test here.
    ASSERT_GT(card.size.width, 0);
    ASSERT_GT(card.size.height, 0);
    const float across = glow.size.width / card.size.width;
    const float down = glow.size.height / card.size.height;
    EXPECT_GE(across, 1.0f) << testing_support::boxText(glow) << " on " << testing_support::boxText(card);
    EXPECT_GE(down, 1.0f) << testing_support::boxText(glow) << " on " << testing_support::boxText(card);
    // Both ratios must agree as well as reach 1. On a card of 100 by 200, a glow of 110 by 220
    // gives 1.1 twice and passes; 110 by 205 gives 1.1 and 1.025, too far apart.
    EXPECT_NEAR(across, down, 0.05f) << "the glow keeps the card's shape";
}

TEST_F(WorldMapTest, TheHighlightFollowsTheOpenAreasWithinASecond) {
    liveMode();
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    // With no progress stored, the first card is the furthest open one, and the highlight belongs
    // there.
    EXPECT_EQ(area->getHighlight()->getPosition(), area->getCard(0)->getPosition()) << "no later area open";
    // A clear of stage 10 in areas 1 and 2 opens two later areas while the screen is open.
    setProgress(1, 10);
    // Area 2 at 10 opens area 3, so the furthest open card moves from 0 to 2, past the card that
    // area 1 opens.
    setProgress(2, 10);
    // The flag asks the open screen to look at the progress again. The 1.05 s that follow cover a
    // check made once a second, with a little to spare.
    dm->setIsStageUnLock(true);
    advance(1.05);
    EXPECT_EQ(area->getHighlight()->getPosition(), area->getCard(2)->getPosition());
    EXPECT_FALSE(area->getLock(1)->isVisible());
    EXPECT_FALSE(area->getLock(2)->isVisible());
    EXPECT_FALSE(dm->getIsStageUnLock()) << "the first map consumes the flag";
}

TEST_F(WorldMapTest, ProgressLabelsCountTwoDigits) {
    setProgress(1, 30);
    dm->setClearStageStar(1, 0, 0, 2);
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    // The labels are read after a frame, which gives the screen's update a chance to fill them.
    step(1);
    EXPECT_EQ(area->getProgressLabel(0)->getString(), "[30/30]");
    // An area with no clears keeps two digits, "00", while the star count below is written without
    // padding.
    EXPECT_EQ(area->getProgressLabel(1)->getString(), "[00/30]");
    EXPECT_EQ(area->getStarLabel(0)->getString(), "x2");
    EXPECT_EQ(area->getStarLabel(1)->getString(), "x0");
}

// Both card layouts: the area's name, its progress and its stars each keep their own line, and
// every part of a card stays on the card's picture.
TEST_F(WorldMapTest, CardLinesKeepApartOnTheirCard) {
    setProgress(1, 30);
    // One screen for each of the two layouts. Both are opened through their common base class, so
    // the same checks serve both.
    for (int value : {C_POPUP_MGR::POPUP_STAGE_SELECT_01, C_POPUP_MGR::POPUP_STAGE_SELECT_03}) {
        auto* area = openArea<PopupStageSelect>(value, nullptr);
        ASSERT_NE(area, nullptr);
        for (int i : {0, 1}) {
            SCOPED_TRACE(area->getName() + " card " + std::to_string(i));
            // The helper returns the parts that meet, so an empty list is a pass and a failure
            // prints which ones collided.
            EXPECT_EQ(testing_support::partsMeeting({area->getTitleLabel(i), area->getProgressLabel(i), area->getStarLabel(i)}),
                      std::vector<std::string>{});
            EXPECT_EQ(testing_support::partsOutsideFrame(area->getCard(i)), std::vector<std::string>{});
        }
    }
}

TEST_F(WorldMapTest, TheRechargeGivesWholeIntervalsUpToOneHundred) {
    // `flag` is the expected charge flag, and `restamped` tells whether the charge time must have
    // moved to the current server time.
    struct Case {
        double energy;
        int elapsed;
        double after;
        bool flag, restamped;
    };
    // The numbers fit ten energy for 600 s: 1250 s holds two whole intervals and lifts 40 to 60,
    // while 599 s gives nothing. From 95 the same two stop at 100, the one case that raises the
    // flag. A restamp goes to the current time, so the 50 s left over from 1250 are dropped. Full
    // energy, or a stamp 50 s ahead of the server, changes nothing.
    const Case cases[] = {{95, 1200, 100, true, true},  {40, 1250, 60, false, true}, {40, 599, 40, false, false},
                          {100, 5000, 100, false, false}, {40, -50, 40, false, false}};
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " energy, " << c.elapsed << " s");
        // Energy is taken down to zero and then added, so a case starts from its exact amount and
        // not from what the last one left.
        dm->minPowerRoll(dm->getPowerRoll());
        dm->addPowerRoll(c.energy);
        dm->setIsPowerCharge(false);
        dm->setServerTime(100000);
        dm->setPowerChargeTime(static_cast<unsigned>(100000 - c.elapsed));
        dm->setIsServerConnect(true);
        area->checkChargeTime();
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.after);
        EXPECT_EQ(dm->getIsPowerCharge(), c.flag);
        // No case has an elapsed time of 0, so the stamp can equal 100000 only if checkChargeTime
        // wrote it.
        EXPECT_EQ(dm->getPowerChargeTime() == 100000, c.restamped);
    }
    dm->setIsServerConnect(false);
    dm->minPowerRoll(dm->getPowerRoll());
    // A stamp of 0 lies 100000 s back, enough for a full recharge, so the missing connection alone
    // has to hold the energy at 0.
    dm->setPowerChargeTime(0);
    area->checkChargeTime();
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0) << "no server, no recharge";
}

// The gold, diamond and energy "+" buttons of every story-road screen open the shop on its gold,
// diamond and energy pages.
TEST_F(WorldMapTest, PlusButtonsOpenTheShopsGoldDiamondAndEnergyPages) {
    std::vector<int> tabs;
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_SHOP, [&tabs] {
        struct Shop : Custom_Pop {
            std::vector<int>* tabs = nullptr;
            void setTab(int t) override { tabs->push_back(t); }
        };
        auto* s = eng::createWithInit<Shop>();
        // A local struct cannot use the variables of the function around it, so it is given a
        // pointer to the list.
        s->tabs = &tabs;
        return s;
    });
    dm->setSelectStageType(1);
    PopupWorldMap* map = openMap();
    ASSERT_NE(map, nullptr);
    auto* area = openArea<PopupStageSelect01>(C_POPUP_MGR::POPUP_STAGE_SELECT_01, map);
    auto* list = open<PopupStageList>(C_POPUP_MGR::POPUP_STAGE_LIST, area);
    auto* dungeons = open<PopupDungeon>(C_POPUP_MGR::POPUP_DUNGEON);
    auto* selector = open<PopupMapSelect>(C_POPUP_MGR::POPUP_MAP_SELECT);
    ASSERT_TRUE(area && list && dungeons && selector);
    // `bar` is a reference into an open popup, so all five screens have to stay open until the
    // loop is done.
    const struct {
        const char* screen;
        const C_CURRENCY_BAR& bar;
    } screens[] = {{"world map", map->getCurrencyBar()},
                   {"area screen", area->getCurrencyBar()},
                   {"stage list", list->getCurrencyBar()},
                   {"day dungeons", dungeons->getCurrencyBar()},
                   {"map selector", selector->getCurrencyBar()}};
    for (const auto& s : screens) {
        tabs.clear();
        for (C_Button* plus : {s.bar.goldPlus, s.bar.diaPlus, s.bar.energyPlus}) {
            ASSERT_NE(plus, nullptr) << s.screen;
            plus->releaseUpEvent();
            while (Custom_Pop* shop = topOf(C_POPUP_MGR::POPUP_SHOP)) C_POPUP_MGR::getInstance()->deletePopup(shop);
        }
        // Comparing the whole list checks the order too: gold asks for 5, diamonds for 4, energy
        // for 6, and a button that set a tab twice would fail.
        EXPECT_EQ(tabs, (std::vector<int>{5, 4, 6})) << s.screen;
    }
    // The builder refers to this test's local `tabs`, so it is taken out before the test ends.
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_SHOP, nullptr);
}

TEST_F(WorldMapTest, TheMapSelectorOpensSixAreasAndTheSecondAtOneHundredTwentyClearsInEveryMode) {
    struct Case {
        int mode, clears;
        bool opens;
    };
    // The second case is where this selector differs from the world map: mode 2 does not let the
    // tap through at 119.
    for (const Case c : {Case{1, 119, false}, Case{2, 119, false}, Case{1, 120, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.clears << " clears");
        C_SETTINGS::init()->set("game_mode", std::to_string(c.mode));
        // The count is stored under type 0, while the world map's lock reads the progress of area
        // 6.
        dm->setStageClearLatestNum(0, c.clears);
        auto* selector = open<PopupMapSelect>(C_POPUP_MGR::POPUP_MAP_SELECT);
        ASSERT_NE(selector, nullptr);
        // Holds at 119 clears too, so a player learns that the map is shut from the toast and not
        // from the button.
        EXPECT_TRUE(sameColour(selector->getMapButton(1)->getColor(), eng::Color3B::WHITE)) << "no lock look";
        selector->getMapButton(1)->releaseUpEvent();
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_SELECT_02), c.opens ? 1 : 0);
        EXPECT_EQ(toasts("TEXT_MAP_UNLOCK_01"), c.opens ? 0 : 1);
        if (c.opens) {
            EXPECT_EQ(topOf(C_POPUP_MGR::POPUP_STAGE_SELECT_02)->getParent(), selector);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
        dm->initDataAll();
    }
    // The other four open at once, whatever the progress, each remembered as the chosen map.
    dm->setStageClearLatestNum(0, 0);
    for (int i = 2; i < PopupMapSelect::kMaps; ++i) {
        auto* selector = open<PopupMapSelect>(C_POPUP_MGR::POPUP_MAP_SELECT);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->getNameLabel(i)->getString(), PopupMapSelect::mapNames()[static_cast<size_t>(i)]);
        EXPECT_EQ(selector->getStarLabel(i)->getString(), "x" + std::to_string(dm->getMapTotalStar(i)));
        selector->getMapButton(i)->releaseUpEvent();
        // The popup values of the area screens follow one another, so adding the map's index gives
        // its screen: i = 2 is the third map's.
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_STAGE_SELECT_01 + i), 1) << i;
        EXPECT_EQ(dm->getSelectMapNum(), i);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(WorldMapTest, TheMapNamesReadTheSameInEveryLanguage) {
    std::vector<std::string> shown[2];
    for (int lang : {1, 2}) {
        // The language is set before the selector is built, so labels filled while it is being
        // built already use it.
        dm->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(lang));
        auto* selector = open<PopupMapSelect>(C_POPUP_MGR::POPUP_MAP_SELECT);
        ASSERT_NE(selector, nullptr);
        for (int i = 0; i < PopupMapSelect::kMaps; ++i) shown[lang - 1].push_back(selector->getNameLabel(i)->getString());
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    // Comparing whole lists checks the number of names as well as their text and order.
    EXPECT_EQ(shown[0], shown[1]);
}

}  // namespace
}  // namespace screens_test
