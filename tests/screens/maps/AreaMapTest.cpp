// The six area maps and the dark-stage map: the layout at 480 x 270, the next-stage marker, the
// difficulty selector and the pages, where a stage button leads, the start and the energy
// purchase, and the recharge after a battle.
#include <gtest/gtest.h>

#include "core/C_XML_MGR.h"
#include "engine/core/Director.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/maps/PopupDarkStage.h"
#include "screens/maps/PopupMap00.h"
#include "screens/maps/PopupMap02.h"
#include "screens/maps/PopupMap04.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "tests/screens/maps/MapsFixture.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace screens_test {
namespace {

// Opens the map popups, presses their buttons by calling the release handler directly, and reads
// the result from the map's layers, the popup stack and the player's data. Stage progress, stored
// difficulty and currency are set before a map opens, because it builds itself from them; the
// recharge test sets its clock after opening, because the tick reads it. Stage buttons lead to an
// entry popup, whose answer is handed back to the map as a tag. Many tests run several cases in
// one body and delete all popups between them, so that no case finds the map of the one before.
class AreaMapTest : public MapsFixture {
protected:
    PopupAreaMap* openMap(int value) { return open<PopupAreaMap>(value); }
    // The one page layer and difficulty layer shown, or -1 for none.
    static std::pair<int, int> shown(PopupAreaMap* map) {
        // First is the page, second the difficulty. Difficulty layers are looked at on every page,
        // not just the visible one, so a layer left showing on a hidden page would also be found.
        std::pair<int, int> out{-1, -1};
        for (int p = 0; p < map->settings().pages; ++p) {
            if (map->getPageLayer(p)->isVisible()) out.first = p;
            for (int d = 0; d < C_MAP_PARTS::kDifficulties; ++d)
                if (map->getDifficultyLayer(p, d)->isVisible()) out.second = d;
        }
        return out;
    }
    // Taps the stage button and answers the entry popup with `tag`.
    PopupKingdomEnter* tapStage(PopupAreaMap* map, int d, int s) {
        // Goes straight to the button's handler, without a touch. The result is null if no entry
        // popup is on the stack, so callers assert on it.
        map->getStageButton(d, s)->releaseUpEvent();
        return dynamic_cast<PopupKingdomEnter*>(topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER));
    }
    // Plays the part of a child popup that closes with a choice. The tag is set first because the
    // map's callback decides by it: kEnterTag starts the stage, 20 buys energy.
    void answer(PopupAreaMap* map, Custom_Pop* child, int tag) {
        child->setTagNum(tag);
        map->popCallback_Ok(child);
    }
};

TEST_F(AreaMapTest, TheMapsStandWhereTheDesignFrameSays) {
    struct Case {
        int value, pages;
    };
    auto& view = eng::Director::getInstance()->getView();
    // The view is shared with other tests, so its sizes are kept here and put back at the end.
    const eng::Size frame = view.getFrameSize(), design = view.getDesignResolutionSize();
    // Frame and design size are equal, so nothing is scaled and the places below are plain design
    // points.
    view.setFrameSize(eng::Size(480, 270));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::SHOW_ALL);
    // Adding the difference brings the total to 1234567.4 whatever the player held. The fraction
    // is there to show that the label drops it: "1,234,567".
    dm->addGold(1234567.4 - dm->getGold(), false);
    for (const Case& c : {Case{C_POPUP_MGR::POPUP_MAP_00, 6}, Case{C_POPUP_MGR::POPUP_MAP_02, 4}, Case{C_POPUP_MGR::POPUP_MAP_04, 1}}) {
        SCOPED_TRACE(c.value);
        PopupAreaMap* map = openMap(c.value);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->settings().pages, c.pages);
        for (int k = 0; k < c.pages; ++k) {
            // Six pages put the buttons at 190, 210 and so on up to 290.
            EXPECT_FLOAT_EQ(map->getPageButton(k)->getPositionX(), 190.0f + 20 * k);
            EXPECT_FLOAT_EQ(map->getPageButton(k)->getPositionY(), 50);
        }
        const C_CURRENCY_BAR& bar = map->getCurrencyBar();
        EXPECT_EQ(bar.energyBox->getPosition(), eng::Vec2(218, 254));
        EXPECT_EQ(bar.diaBox->getPosition(), eng::Vec2(302, 254));
        EXPECT_EQ(bar.goldBox->getPosition(), eng::Vec2(396, 254));
        EXPECT_EQ(bar.goldLabel->getString(), "1,234,567");
        // Ten minutes in seconds, the interval the recharge cases count in.
        EXPECT_EQ(map->getChargeInterval(), 600);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    view.setFrameSize(frame);
    view.setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::SHOW_ALL);
}

TEST_F(AreaMapTest, TheMarkerSitsOnTheStageAfterTheLatestCleared) {
    struct Case {
        int value, latest;
        int d, s;  // -1: no marker
    };
    // The latest cleared number is split by the stages of one difficulty: 60 on the first map, 40
    // on the third and 10 on the one-page map. So 59 is still slot 59 of difficulty 0, 60 is slot
    // 0 of difficulty 1, and 29 on the one-page map is slot 9 of difficulty 2. Three full
    // difficulties, 180, 120 or 30, leave no next stage and no marker.
    const Case cases[] = {{C_POPUP_MGR::POPUP_MAP_00, 0, 0, 0},    {C_POPUP_MGR::POPUP_MAP_00, 59, 0, 59},
                          {C_POPUP_MGR::POPUP_MAP_00, 60, 1, 0},   {C_POPUP_MGR::POPUP_MAP_00, 179, 2, 59},
                          {C_POPUP_MGR::POPUP_MAP_00, 180, -1, -1}, {C_POPUP_MGR::POPUP_MAP_02, 120, -1, -1},
                          {C_POPUP_MGR::POPUP_MAP_04, 29, 2, 9},   {C_POPUP_MGR::POPUP_MAP_04, 30, -1, -1}};
    // Progress only grows, so each case reads a record of its own (the marker follows the
    // selected map number, whichever map is open).
    int record = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at latest " << c.latest);
        dm->setSelectMapNum(record);
        // The record moves on only after it is written, so the selected map and the written record
        // are the same one.
        dm->setStageClearLatestNum(record++, c.latest);
        PopupAreaMap* map = openMap(c.value);
        ASSERT_NE(map, nullptr);
        if (c.d < 0) {
            EXPECT_EQ(map->getNextMarker(), nullptr);
        } else {
            ASSERT_NE(map->getNextMarker(), nullptr);
            // As a child of its stage button, the marker is shown and hidden with that button's
            // layer.
            EXPECT_EQ(map->getNextMarker()->getParent(), map->getStageButton(c.d, c.s));
            EXPECT_EQ(map->getNextMarker()->getTag(), PopupAreaMap::kMarkerTag);
            EXPECT_FLOAT_EQ(map->getNextMarker()->getScale(), 0.3f);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    // The record after the last case has not been written by this test.
    dm->setSelectMapNum(record);
    PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_00);
    EXPECT_EQ(map->getStageLabel(0, 0)->getString(), "1-1");
}

TEST_F(AreaMapTest, TheSelectorNamesTheStoredDifficultyAndPagesFollowIt) {
    struct Case {
        int stored;
        std::string label;
        std::pair<int, int> shown;
    };
    // The names are the text table's, in the player's language (English here).
    const Case cases[] = {{0, "Normal", {0, 0}}, {1, "Hard", {0, 1}}, {3, "Chaos", {0, 3}}, {5, "", {-1, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the map opens, because the map picks its label and layer while it is
        // built.
        dm->setStageDifficulty(0, c.stored);
        PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_00);
        EXPECT_EQ(map->getSelectorLabel()->getString(), c.label);
        EXPECT_EQ(shown(map), c.shown);
        EXPECT_TRUE(map->getDifficultyLayer(0, 3)->getChildren().empty()) << "transcend has no buttons";
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(AreaMapTest, ArrowsStopAtTheEndsAndADifficultyReturnsToTheFirstPage) {
    dm->setStageDifficulty(0, 0);
    PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_00);
    map->getLeftArrow()->releaseUpEvent();
    EXPECT_EQ(map->getCurrentPage(), 0);
    // Eight presses on six pages: the extra ones must stop at page 5 and not wrap to the first.
    for (int k = 0; k < 8; ++k) map->getRightArrow()->releaseUpEvent();
    EXPECT_EQ(map->getCurrentPage(), 5);
    EXPECT_EQ(shown(map), std::make_pair(5, 0));
    // The button of the current page is enlarged; the others keep 1.5.
    EXPECT_FLOAT_EQ(map->getPageButton(5)->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(map->getPageButton(0)->getScale(), 1.5f);
    // Leaves the first page, so that the return to page 0 after the choice of difficulty can be
    // seen.
    map->getPageButton(2)->releaseUpEvent();
    EXPECT_EQ(map->getCurrentPage(), 2);

    // The difficulty buttons stay hidden until the selector is pressed, and a choice hides them
    // again.
    EXPECT_FALSE(map->getDifficultyButton(0)->isVisible());
    dynamic_cast<C_Button*>(map->getChildByName("difficulty_selector"))->releaseUpEvent();
    EXPECT_TRUE(map->getDifficultyButton(2)->isVisible());
    map->getDifficultyButton(2)->releaseUpEvent();
    EXPECT_FALSE(map->getDifficultyButton(2)->isVisible());
    EXPECT_EQ(map->getCurrentPage(), 0);
    EXPECT_EQ(shown(map), std::make_pair(0, 2));
    EXPECT_EQ(map->getSelectorLabel()->getString(), "Hell");
    // The choice is written to the player's data, so the next map opened reads it.
    EXPECT_EQ(dm->getStageDifficulty(0), 2);

    // The third map's page row only shows where the reader is.
    PopupAreaMap* third = openMap(C_POPUP_MGR::POPUP_MAP_02);
    // Pressing a page button does nothing on this map; only the arrows turn its pages.
    third->getPageButton(3)->releaseUpEvent();
    EXPECT_EQ(third->getCurrentPage(), 0);
    // Five presses on four pages end at page 3.
    for (int k = 0; k < 5; ++k) third->getRightArrow()->releaseUpEvent();
    EXPECT_EQ(third->getCurrentPage(), 3);
    // With a single page there is nothing to turn, so the arrow is not created and callers must
    // expect null.
    EXPECT_EQ(openMap(C_POPUP_MGR::POPUP_MAP_04)->getRightArrow(), nullptr);
}

// A button's tag keeps the map's own count; what it hands on is a stage the tables hold: the
// page's stage type and, within it, ten stages a difficulty.
TEST_F(AreaMapTest, AStageButtonLeadsToItsAreasStageOfItsDifficulty) {
    struct Case {
        int value, d, s;
        int tag;
        std::string label;
        int type, stage;
    };
    // The stage is ten times the difficulty plus the place on the page, counted from 1; the type
    // is the map's first type plus the page. On the third map, difficulty 2 and slot 39 is page 3,
    // place 10: type 13 + 3 = 16, stage 20 + 10 = 30. The tag is the running count over all
    // difficulties, from 0 on the first map (1 x 60 + 0 = 60) and from 1 on the others (2 x 40 +
    // 39 + 1 = 120).
    const Case cases[] = {{C_POPUP_MGR::POPUP_MAP_00, 1, 0, 60, "1-1", 1, 11},
                          {C_POPUP_MGR::POPUP_MAP_00, 0, 59, 59, "6-10", 6, 10},
                          {C_POPUP_MGR::POPUP_MAP_02, 2, 39, 120, "4-10", 16, 30},
                          {C_POPUP_MGR::POPUP_MAP_04, 1, 5, 16, "1-6", 21, 16},
                          {C_POPUP_MGR::POPUP_DARK_STAGE, 2, 119, 360, "12-10", 12, 30}};
    C_XML_MGR* xml = C_XML_MGR::init();
    // Strict lookups keep a record of reads outside the tables, which is how a wrong stage type or
    // number would show.
    xml->setStrictLookups(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " d " << c.d << " slot " << c.s);
        PopupAreaMap* map = openMap(c.value);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getStageButton(c.d, c.s)->getTag(), c.tag);
        EXPECT_EQ(map->getStageLabel(c.d, c.s)->getString(), c.label);
        // Counted after the map has opened, so only the reads of the entry popup are judged.
        const size_t before = xml->strictRecords().size();
        PopupKingdomEnter* entry = tapStage(map, c.d, c.s);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getParent(), dm->getBgLayer());
        EXPECT_EQ(dm->getSelectStageType(), c.type);
        EXPECT_EQ(dm->getSelectStageNum(), c.stage);
        EXPECT_EQ(xml->strictRecords().size(), before) << "the entry read inside the stage tables";
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    // The table manager is shared, so the strict mode must not reach later tests.
    xml->setStrictLookups(false);
}

TEST_F(AreaMapTest, TheFirstMapsStarsReadTheStageTheButtonLeadsTo) {
    dm->setClearStageStar(2, 1, 13, 2);  // area 2, hard stage 4
    PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_00);
    // Slot 13 is the second page, fourth place. In difficulty 1 the stars are read at 1 x 10 + 3 =
    // 13 of area 2; in difficulty 0 the same slot reads place 3, which is still without stars.
    EXPECT_EQ(map->getStageStars(1, 13)->getFrameName(), "12_map_star02.png");
    EXPECT_EQ(map->getStageStars(0, 13)->getFrameName(), "12_map_star00.png");
    dm->setClearStageStar(2, 0, 3, 3);
    // The open map does not follow the stored stars by itself. The battle flag makes the next tick
    // redraw them, and the tick clears the flag.
    dm->setIsBattle1(true);
    map->updateTime(1);
    EXPECT_EQ(map->getStageStars(0, 13)->getFrameName(), "12_map_star03.png");
    EXPECT_FALSE(dm->getIsBattle1());
    EXPECT_EQ(openMap(C_POPUP_MGR::POPUP_MAP_02)->getStageStars(0, 0)->getFrameName(), "12_map_star03.png");
}

TEST_F(AreaMapTest, AStartNeedsTenEnergyAndSpendsNone) {
    struct Case {
        double energy;
        int questBefore;
        bool starts;
        int questAfter;
    };
    // The limit is met from both sides: 9 is refused, 10 starts. The quest counter goes from 2 to
    // 3 with a start, stays at 3 once there, and is not touched by a refusal.
    const Case cases[] = {{9, 0, false, 0}, {10, 2, true, 3}, {10, 3, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        energyClock(c.energy, 0);
        // The setter adds to the counter, so the difference is passed to reach the wanted value.
        dm->setQuest_Daily_Value(7, c.questBefore - dm->getQuest_Daily_Value(7));
        PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_00);
        PopupKingdomEnter* entry = tapStage(map, 0, 0);
        ASSERT_NE(entry, nullptr);
        // Scenes and refusal boxes are compared with these counts, so what was there before does
        // not matter.
        const size_t scenes = stackClasses().size();
        const int refusals = boxes(mainLayer, "TEXT_KINGDOM_STAGE_36");
        answer(map, entry, PopupKingdomEnter::kEnterTag);
        step(3);
        // A start closes the entry popup; a refusal leaves it open beside the message.
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), c.starts ? 0 : 1);
        EXPECT_EQ(boxes(mainLayer, "TEXT_KINGDOM_STAGE_36") - refusals, c.starts ? 0 : 1);
        // The same energy as before in every case: the map only checks it when a stage starts.
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energy);
        EXPECT_EQ(dm->getQuest_Daily_Value(7), c.questAfter);
        EXPECT_EQ(stackClasses().size(), scenes + (c.starts ? 1 : 0));
        if (c.starts) {
            EXPECT_EQ(stackClasses().back(), "Stage_Loading_Scene");
            // Takes the loading scene off again, so the next case begins on the lobby's stack.
            eng::Director::getInstance()->popScene();
            step(2);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

TEST_F(AreaMapTest, ThreeHundredDiamondsBuyAHundredEnergy) {
    struct Case {
        double dia;
        double diaAfter, energyAfter;
        bool refused;
    };
    // One diamond short changes nothing. At 300 the diamonds go to 0 and the energy from 95 to
    // 195, so a purchase may pass the cap of 100.
    for (const Case& c : {Case{299, 299, 95, true}, Case{300, 0, 195, false}}) {
        SCOPED_TRACE(c.dia);
        // The clock starts 30 seconds back, so a restart by the purchase can be told from a clock
        // left alone.
        energyClock(95, 30);
        dm->addDia(c.dia - dm->getDia(), false);
        PopupAreaMap* map = openMap(C_POPUP_MGR::POPUP_MAP_02);
        Custom_Pop* asking = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_KINGDOM_ENTER);
        asking->showPopup(map);
        answer(map, asking, 20);
        EXPECT_DOUBLE_EQ(dm->getDia(), c.diaAfter);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energyAfter);
        EXPECT_EQ(boxes(map, "TEXT_KINGDOM_STAGE_43"), c.refused ? 1 : 0);
        // The clock is set to now only when the purchase went through.
        EXPECT_EQ(dm->getPowerChargeTime() == static_cast<unsigned>(kNow), !c.refused);
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 0) << "the asking popup closes either way";
        C_POPUP_MGR::getInstance()->deleteAll();
        C_SIMPLEPOP_MGR::getInstance()->deleteAllSlot();
    }
}

// The area maps leave energy bought above the cap alone; the dark stage restarts its clock and
// marks it full.
TEST_F(AreaMapTest, TheRechargeAfterABattleGivesWholeIntervals) {
    struct Case {
        int value;
        double energy;
        int elapsed;
        double after;
        bool full, restamped;
    };
    // Ten energy for each whole 600 seconds, up to 100. 1800 s give 30, so 60 becomes 90; 1199 s
    // count as one interval, so 50 becomes 60; 599 s give nothing and keep the old stamp. 95 plus
    // 10 is cut to 100 and marked full. An elapsed time of -700 means a stamp in the future, as
    // after the device clock is set back: nothing is given and nothing restamped.
    const Case cases[] = {
        {C_POPUP_MGR::POPUP_MAP_00, 95, 600, 100, true, true},    {C_POPUP_MGR::POPUP_MAP_00, 60, 1800, 90, false, true},
        {C_POPUP_MGR::POPUP_MAP_00, 50, 1199, 60, false, true},   {C_POPUP_MGR::POPUP_MAP_00, 40, 599, 40, false, false},
        {C_POPUP_MGR::POPUP_MAP_00, 95, -700, 95, false, false},  {C_POPUP_MGR::POPUP_MAP_00, 150, 6000, 150, false, false},
        {C_POPUP_MGR::POPUP_DARK_STAGE, 150, 6000, 150, true, true}, {C_POPUP_MGR::POPUP_DARK_STAGE, 95, -700, 95, false, false},
        {C_POPUP_MGR::POPUP_DARK_STAGE, 60, 1800, 90, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << ": " << c.energy << " energy, " << c.elapsed << " s");
        PopupAreaMap* map = openMap(c.value);
        // Set after the map has opened, because the dark stage recharges as it opens and would use
        // up the elapsed time before the tick.
        energyClock(c.energy, c.elapsed);
        dm->setIsBattle1(true);
        map->updateTime(1);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.after);
        EXPECT_EQ(dm->getIsPowerCharge(), c.full);
        EXPECT_EQ(dm->getPowerChargeTime() == static_cast<unsigned>(kNow), c.restamped);
        EXPECT_FALSE(dm->getIsBattle1());
        // The same energy and elapsed time again, but the battle flag is now off, so the flag
        // alone makes the difference.
        energyClock(c.energy, c.elapsed);
        map->updateTime(1);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energy) << "without a battle the tick does nothing";
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    // The dark stage recharges once as it opens.
    energyClock(50, 1200);
    openMap(C_POPUP_MGR::POPUP_DARK_STAGE);
    // 1200 s are two intervals, so 50 becomes 70 without a battle or a tick.
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 70);
}

}  // namespace
}  // namespace screens_test
