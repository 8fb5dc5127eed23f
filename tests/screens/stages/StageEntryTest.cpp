// The stage entry: what it shows of the stage, the booster switches and the enter hand-over.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "screens/stages/PopupStageList.h"
#include "tests/screens/stages/StagesFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Stage numbers run through an area from 1, ten to a difficulty, while difficulties and the clear
// records count from 0.
class StageEntryTest : public StagesFixture {
protected:
    // Area, stage and difficulty are stored before the popup opens, since it takes no arguments
    // and reads them from the data manager. The difficulty is kept per area, so it is set for the
    // same type.
    PopupKingdomEnter* openEntry(int type, int number, int difficulty = 0) {
        dm->setSelectStageType(type);
        dm->setSelectStageNum(number);
        dm->setStageDifficulty(type, difficulty);
        entry = open<PopupKingdomEnter>(C_POPUP_MGR::POPUP_KINGDOM_ENTER, bgLayer);
        return entry;
    }
    // A booster's switch state is read from its picture: 06_itemlevel_01.png is off and
    // 06_itemlevel_04.png is on.
    std::string normalFrame(C_Button* b) const { return b->getRendererNormal()->getFrameName(); }

    // Set by openEntry(), or by a test that reaches the popup through the stage list. Stale after
    // deleteAll().
    PopupKingdomEnter* entry = nullptr;
};

TEST_F(StageEntryTest, TheTitleNamesAreaPlaceAndDifficulty) {
    struct Case {
        int type, number, difficulty, place;
    };
    // The place is the stage within its ten: 13 gives 3 and 40 gives 10. Difficulty 3 is the
    // highest and reads the text key ending in 04.
    const Case cases[] = {{1, 1, 0, 1}, {2, 13, 1, 3}, {1, 40, 3, 10}};
    for (const Case& c : cases) {
        openEntry(c.type, c.number, c.difficulty);
        // The expected title pads the place to two digits, so 3 becomes "03". snprintf cuts off a
        // title longer than the buffer instead of writing past it.
        char expected[256];
        std::snprintf(expected, sizeof expected, "%s - %02d - (%s)",
                      text("MAP_TITLE_" + std::string(c.type < 10 ? "0" : "") + std::to_string(c.type)).c_str(), c.place,
                      text("TEXT_DIFFICULTY_0" + std::to_string(c.difficulty + 1)).c_str());
        EXPECT_EQ(entry->getTitle()->getString(), expected);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
    openEntry(1, 1);
    EXPECT_EQ(entry->getCostLabel()->getString(), "-5");
}

TEST_F(StageEntryTest, DropsMaterialsAndMissionsComeFromTheStagesRow) {
    // Row 13 of area 2: no weapon drop, armour 7; materials 5 and none; missions 3 and 12.
    stageTable(2, 13, {{13, 20, 0}, {13, 21, 7}, {13, 22, 8}, {13, 23, 9}, {13, 30, 5}, {13, 28, 3}, {13, 29, 12}});
    // The record uses the zero-based stage, so stage number 13 is index 12, with difficulty 1 as
    // opened below. A record under another index wouldn't reach this entry.
    dm->setClearStageStar(2, 1, 12, 1);
    dm->setClearStageTime(2, 1, 12, 95);
    dm->setClearStageCombo(2, 1, 12, 55);
    openEntry(2, 13, 1);
    // Columns 20 to 23 fill the four drop cells. A 0 means no drop: the cell is dimmed to 100 and
    // its level label hidden, while the 7 in column 21 gives "Lv.7".
    EXPECT_EQ(entry->getDropCell(0)->getOpacity(), 100);
    EXPECT_FALSE(entry->getDropLevel(0)->isVisible());
    EXPECT_EQ(entry->getDropCell(1)->getOpacity(), 255);
    EXPECT_EQ(entry->getDropLevel(1)->getString(), "Lv.7");
    EXPECT_TRUE(entry->getMaterialCell(0)->isTouchEnabled());
    // The tag carries the material's number from the row, here the 5 of column 30.
    EXPECT_EQ(entry->getMaterialCell(0)->getTag(), 5);
    EXPECT_FALSE(entry->getMaterialCell(1)->isTouchEnabled()) << "an empty cell";
    // 95 seconds are one minute and 35 seconds.
    EXPECT_EQ(entry->getTimeLabel()->getString(), "Clear Time : 01:35");
    EXPECT_EQ(entry->getComboLabel()->getString(), "Combo Max : 55");
    // The first mission is the fixed text 00; the other two take their numbers from columns 28 and
    // 29.
    EXPECT_EQ(entry->getMissionLabel(0)->getString(), text("TEXT_STAGE_STAR_MISSION_00"));
    EXPECT_EQ(entry->getMissionLabel(1)->getString(), text("TEXT_STAGE_STAR_MISSION_03"));
    EXPECT_EQ(entry->getMissionLabel(2)->getString(), text("TEXT_STAGE_STAR_MISSION_12"));
    EXPECT_EQ(entry->getMissionStar(0)->getOpacity(), 255) << "one star is mission 1";
    EXPECT_EQ(entry->getMissionStar(1)->getOpacity(), 0);
    EXPECT_EQ(entry->getMissionStar(2)->getOpacity(), 0);
}

// Before any play every star's place is an empty frame; a stage cleared with its first
// mission shows that star filled and the other two still empty.
TEST_F(StageEntryTest, TheMissionStarsShowEmptyFramesUntilEarned) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_enter_result.plist"));
    // The uncleared pass has to come first, because the record set in the second pass stays in the
    // data.
    for (int cleared : {0, 1}) {
        SCOPED_TRACE(cleared);
        if (cleared) dm->setClearStageStar(1, 0, 0, 1);
        openEntry(1, 1);
        advance(1);
        // k < cleared holds for no star in the first pass and for star 0 alone in the second.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(starLook(entry->getMissionStar(k)), k < cleared ? StarLook::FILLED : StarLook::EMPTY_FRAME) << k;
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(StageEntryTest, BoostersWithoutStockAreSwitchedOffAndRefuse) {
    // Sets the flag without giving any stock, so opening the entry must clear it. Button 1 is the
    // gold booster.
    dm->setIsGoldBooster(true, true);
    openEntry(1, 1);
    EXPECT_FALSE(dm->getIsGoldBooster()) << "count 0 clears the stored flag";
    EXPECT_EQ(normalFrame(entry->getBoosterButton(1)), "06_itemlevel_01.png");
    entry->getBoosterButton(1)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_GAME_BOOSTER_09"), 1);
    EXPECT_FALSE(dm->getIsGoldBooster());
}

TEST_F(StageEntryTest, ABoosterSwitchedOnIsSavedByEnterAndTakenByTheStart) {
    // setExpBooster() adds to the stock, so this gives two, and the start must leave one.
    dm->setExpBooster(2);
    // Energy can only be added or taken away, so it is emptied first; 20 is more than the 5 a
    // start costs.
    dm->minPowerRoll(dm->getPowerRoll());
    dm->addPowerRoll(20);
    dm->setSelectStageType(1);
    // Opened through the stage list, because the list answers the entry's enter report by taking
    // the booster and closing the entry.
    auto* list = open<PopupStageList>(C_POPUP_MGR::POPUP_STAGE_LIST);
    list->getCircle(0)->releaseUpEvent();
    entry = dynamic_cast<PopupKingdomEnter*>(topOf(C_POPUP_MGR::POPUP_KINGDOM_ENTER));
    ASSERT_NE(entry, nullptr);
    entry->getBoosterButton(0)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_GAME_BOOSTER_02"), 1);
    EXPECT_EQ(normalFrame(entry->getBoosterButton(0)), "06_itemlevel_04.png");
    EXPECT_TRUE(dm->getIsExpBooster());
    EXPECT_FALSE(savedFile()["booster_use_exp"].asBool()) << "the switch alone writes nothing";
    entry->getEnterButton()->releaseUpEvent();
    EXPECT_TRUE(savedFile()["booster_use_exp"].asBool()) << "enter writes the save first";
    EXPECT_EQ(dm->getExpBooster(), 1);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 0);
    // The start leaves the battle push for a later step; the list's actions are stopped before any
    // step runs.
    list->stopAllActions();
}

TEST_F(StageEntryTest, SwitchingOffAgainToastsAndKeepsTheFlagForTheNextStage) {
    // Stock and flag together let the entry open with the switch already on, unlike a flag without
    // stock.
    dm->setManaStoneBooster(1);
    dm->setIsManaStoneBooster(true, false);
    openEntry(1, 1);
    EXPECT_EQ(normalFrame(entry->getBoosterButton(3)), "06_itemlevel_04.png");
    entry->getBoosterButton(3)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_GAME_BOOSTER_07"), 1);
    EXPECT_FALSE(dm->getIsManaStoneBooster());
    // The second press turns the booster on again, so the exit below must leave the flag as it
    // then stands.
    entry->getBoosterButton(3)->releaseUpEvent();
    C_Button* exit = dynamic_cast<C_Button*>(entry->getBox()->getChildByName("entry_exit"));
    exit->releaseUpEvent();
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_KINGDOM_ENTER), 0);
    EXPECT_TRUE(dm->getIsManaStoneBooster()) << "left on for the next stage";
}

TEST_F(StageEntryTest, EnterSavesAndReportsTenEveryTime) {
    openEntry(1, 1);
    int reports = 0, lastTag = -1;
    entry->setCallBackFunc2([&](eng::Ref*, int tag) {
        ++reports;
        lastTag = tag;
    });
    // With no stage list listening, nothing closes the entry after its report, so enter can be
    // pressed twice.
    for (int press = 1; press <= 2; ++press) {
        // Restarts the count of file writes, so that each press has to make its own.
        markWrites();
        entry->getEnterButton()->releaseUpEvent();
        EXPECT_EQ(reports, press);
        EXPECT_EQ(lastTag, 10);
        EXPECT_GE(fileWrites(), 1) << press;
    }
}

TEST_F(StageEntryTest, AnAlmostFullInventoryWarnsHalfASecondLater) {
    const int room = dm->getInventoryMax(dm->getCharacterType());
    // Adds one item fewer than the inventory takes: the warning comes before it is quite full.
    for (int i = 0; i < room - 1; ++i) addItem(1, 1);
    openEntry(1, 1);
    // 20 steps must fall short of 0.5 s and 35 must pass it; at 1/60 s a step that is 0.33 s and
    // 0.58 s.
    step(20);
    EXPECT_EQ(toasts("TEXT_POP_FORGE_36"), 0) << "not before 0.5 s";
    step(15);
    EXPECT_EQ(toasts("TEXT_POP_FORGE_36"), 1);
    // The message is only a warning, and the stage can still be entered.
    EXPECT_TRUE(entry->getEnterButton()->isTouchEnabled());
}

TEST_F(StageEntryTest, DeveloperModeAddsABoosterOfEachKind) {
    openEntry(1, 1);
    C_Button* plus = dynamic_cast<C_Button*>(entry->getBox()->getChildByName("booster_plus"));
    ASSERT_NE(plus, nullptr);
    plus->releaseUpEvent();
    EXPECT_EQ(dm->getExpBooster(), 1);
    EXPECT_EQ(dm->getGoldBooster(), 1);
    EXPECT_EQ(dm->getUpgradeStoneBooster(), 1);
    EXPECT_EQ(dm->getManaStoneBooster(), 1);
    EXPECT_EQ(entry->getBoosterCount(0)->getString(), "0") << "labels keep their numbers";
    liveMode();
    // The entry is opened anew, because the plus button is either built with the popup or not at
    // all; `plus` is stale from here on.
    C_POPUP_MGR::getInstance()->deleteAll();
    openEntry(1, 1);
    EXPECT_EQ(entry->getBox()->getChildByName("booster_plus"), nullptr);
}

}  // namespace
}  // namespace screens_test
