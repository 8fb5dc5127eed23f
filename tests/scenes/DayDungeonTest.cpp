// The day-dungeon battle: the boss sequence that brings the week dragon, the walking span, the
// three cards with their cool-down, the dungeon's own clear records and result, the defeat
// without a revive, and what happens to the run's drops on a retry or on the way home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <json/json.h>

#include "battle/effects/C_GOODS.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "tests/support/BuildPaths.h"
#include "engine/visuals/ImageCodec.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// From construction: the 1.1-s fade-in, then the boss sequence 0.8 s after the battle starts.
constexpr double kSequenceStart = 1.9;

// Fixture for day-dungeon battles played over a hub that stays beneath them. A test seeds the save
// if it needs to, enters with enterDungeon, advances game time and ends with leave. The loop tests
// rely on leave to let the next pass enter again in the same fixture.
class DayDungeonTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        standIn(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON);
    }
    // The day-dungeon list's push over the hub (one frame).
    DAY_DUNGEON_SCENE* enterDungeon(int dungeon = 1, int difficulty = 2) {
        // The hub is run up just once; later passes of a loop push their dungeon over the same
        // one.
        if (!lobby) runLobby();
        // scene() takes no arguments, so the dungeon and its difficulty have to be in the data
        // manager before it is called.
        dm->setBossWeekNum(dungeon);
        dm->setBossWeekDifficulty(dungeon, difficulty);
        eng::Scene* s = DAY_DUNGEON_SCENE::scene();
        dungeonScene = dynamic_cast<DAY_DUNGEON_SCENE*>(s->getChildByName("DAY_DUNGEON_SCENE"));
        stage = dungeonScene;
        eng::Director::getInstance()->pushScene(s);
        // Forgets the popups logged before this entry, so that a loop expecting one result popup
        // per pass does not count those of earlier passes.
        StandInPopup::log().clear();
        step(1);
        return dungeonScene;
    }
    // The week dragon stands and the battle ticks run.
    void reachDragon() { advance(kSequenceStart + 1.3); }
    // Back to the hub alone.
    void leave() {
        eng::Scene* top = eng::Director::getInstance()->getRunningScene();
        // After a way home the hub is already on top, the cast gives null and gameOver is skipped;
        // otherwise the battle is ended before its scene is popped.
        if (auto* running = dynamic_cast<DAY_DUNGEON_SCENE*>(top->getChildren().front())) running->gameOver(running);
        C_POPUP_MGR::getInstance()->deleteAll();
        eng::Director::getInstance()->popToRootScene();
        step(2);
        // Both pointers name the scene just popped, so they are cleared together.
        stage = dungeonScene = nullptr;
    }
    // A missing card or skeleton yields (-1, -1), which matches none of the expected places, so
    // the comparison fails with a readable value instead of a null dereference.
    eng::Vec2 cardAt(int i) const {
        C_GOODS* card = dungeonScene->getCardPickup(i);
        return card && card->getSkeleton() ? card->getSkeleton()->getPosition() : eng::Vec2(-1, -1);
    }
    // COUNT is the total chosen so far in the battle, not how many to add: the counter is reset
    // and raised again each time. chooseCards(2) leaves it at 2 and passes index 1 for the newest
    // choice. The flag is set last, and one step lets the scene act on it.
    void chooseCards(int count) {
        dm->resetSelectCardCount();
        for (int i = 0; i < count; ++i) dm->addSelectCardCount();
        dm->setSelectCardInfo(0, 1, count - 1);
        dm->setIsSelectCard(true);
        step(1);
    }

    // The same scene as the inherited `stage`, in its own type. The two are set, moved to a
    // retry's scene and cleared together.
    DAY_DUNGEON_SCENE* dungeonScene = nullptr;
};

TEST_F(DayDungeonTest, TheDragonComesAtX830OneSecondIntoTheBossSequence) {
    enterDungeon(1, 2);
    EXPECT_EQ(dm->getNowPosition(), 3);
    EXPECT_TRUE(dungeonScene->getStageTable().empty());
    for (int room = 1; room <= 4; ++room) EXPECT_EQ(dungeonScene->getRoomGroupCount(room), 0);
    EXPECT_EQ(dungeonScene->getJoystickLayer()->getPosition(), eng::Vec2(0, -350));
    EXPECT_EQ(dungeonScene->getNaviBar(), nullptr);
    EXPECT_EQ(dungeonScene->getGate(0), nullptr);
    EXPECT_EQ(hero()->position, eng::Vec2(240, 120));
    EXPECT_EQ(cardAt(0), eng::Vec2(120, 110));
    EXPECT_EQ(cardAt(1), eng::Vec2(-200, 110));
    EXPECT_FALSE(dungeonScene->getCardCoolGauge()->isVisible());

    // 1.9 + 1.05 = 2.95 s after entry there is still no enemy; two steps and 0.1 s later there is
    // one. The two looks pin the arrival to a narrow window around the three-second mark.
    advance(kSequenceStart + 1.05);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_FALSE(dungeonScene->getPauseBtn()->isTouchEnabled()) << "nothing to pause before the dragon";
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(dungeonScene->isPaused()) << "the back key stays locked";

    advance(0.1);
    ASSERT_EQ(enemyCount(), 1);
    StageUnit* dragon = enemies()[0];
    EXPECT_EQ(dragon->getUnitType(), 401);
    EXPECT_EQ(dragon->number, 3);
    // Dungeons count from 0 but their tables from 01, so dungeon 1 reads table 02; the row is the
    // difficulty, 2.
    EXPECT_EQ(dragon->level, std::atoi(dm->getXmlGameData("thorn_wick_stage_weekdungeon_02", 2, 15)));
    // atoi gives 0 for a cell without a number, and a level of 0 would then pass the comparison
    // above.
    EXPECT_GT(dragon->level, 0);
    EXPECT_EQ(dragon->position, eng::Vec2(830, 90));
    EXPECT_EQ(dragon->box.size, eng::Size(240, 120));
    EXPECT_EQ(dungeonScene->getBoss(), dragon);
    EXPECT_TRUE(dungeonScene->getPauseBtn()->isTouchEnabled());
    EXPECT_EQ(dungeonScene->getRoomNum(), 1);
    EXPECT_EQ(dm->getInGameWaveNum(), 1);
    EXPECT_TRUE(played("sounds/boss1.mp3"));
    EXPECT_EQ(dm->getInGameWaveLeftNum(), 1);
    EXPECT_EQ(dm->getInGameWaveRightNum(), 1);

    advance(0.2);
    EXPECT_NEAR(dungeonScene->getLayerCha()->getPositionX(), -480, 1) << "the map slid to the dragon's side";
    // 1.9 + 1.05 + 0.1 + 0.2 + 4.4 = 7.65 s since entry, just past the later of the two marks.
    advance(4.4);  // the show's end: the map back at 6.5 s, the controls in at 7.5 s
    EXPECT_NEAR(dungeonScene->getLayerCha()->getPositionX(), 0, 1) << "and back after the show";
    EXPECT_EQ(dungeonScene->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    leave();
}

TEST_F(DayDungeonTest, AtASpeedAndAHalfTheDragonComesSoonerAndTheSpeedIsTheBattlesNormal) {
    // The speed goes into the save before initDataAll, and both come before the scene is built, so
    // the battle starts with it.
    save->setDoubleForKey("game_speed", 1.5, true);
    dm->initDataAll();
    enterDungeon();
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 1.5f);
    // The entire wait shrinks, fade-in included: 2.95 / 1.5 is about 1.97 s. The 0.1 s that
    // follows then covers 0.15 s of battle.
    advance((kSequenceStart + 1.05) / 1.5);
    EXPECT_EQ(enemyCount(), 0);
    advance(0.1);
    EXPECT_EQ(enemyCount(), 1);
    leave();
}

TEST_F(DayDungeonTest, EachDungeonsHallHasItsFloorUnderTheGroundLine) {
    // The hall's wall picture stands behind the fighters down to the screen's foot: below the
    // fighters' ground line it must be floor (rows of one colour), not pillars, or the hero and
    // the dragon hang in the middle of the wall.
    for (int dungeon = 0; dungeon < 5; ++dungeon) {
        SCOPED_TRACE("dungeon " + std::to_string(dungeon));
        enterDungeon(dungeon);
        const eng::Sprite* wall = nullptr;
        for (eng::Node* n : dungeonScene->getLayerBg3()->getChildren())
            if ((wall = dynamic_cast<const eng::Sprite*>(n))) break;
        ASSERT_NE(wall, nullptr);
        // Picture folders count from 1, dungeons from 0.
        const std::string file = "bg/dungeon/" + std::to_string(dungeon + 1) + "/02.png";
        std::ifstream in(testing_support::sourceDir() + "/data/" + file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const eng::DecodedImage img = eng::ImageCodec::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(img.ok()) << file;
        // Rows from the foot up while each is one colour across.
        int floorRows = 0;
        // The image's last row is its foot, so the scan runs from there upwards and floorRows ends
        // as the height of the unbroken floor in picture rows.
        for (int row = img.height - 1; row >= 0; --row, ++floorRows) {
            const uint8_t* first = &img.rgba[static_cast<size_t>(row) * img.width * 4];
            bool even = true;
            // Each pixel is compared with the leftmost one of its row, in red, green and blue but
            // not alpha. A difference of up to 6 per channel still counts as one colour, and the
            // first larger one ends the row.
            for (int x = 1; x < img.width && even; ++x)
                for (int k = 0; k < 3; ++k) even = even && std::abs(first[x * 4 + k] - first[k]) <= 6;
            if (!even) break;
        }
        // Turns picture rows into the sprite's own units: were a 540-row picture shown 270 high,
        // 100 floor rows would reach 50 up.
        const float scale = wall->getContentSize().height / static_cast<float>(img.height);
        const float floorTop = wall->convertToWorldSpace({0, static_cast<float>(floorRows) * scale}).y;
        // 90 is the height the dragon stands at in the fighters' layer. Floor and ground lie in
        // different layers, so they are compared in world coordinates.
        const float ground = dungeonScene->getLayerCha()->convertToWorldSpace({0, 90}).y;
        EXPECT_GE(floorTop, ground) << file;
        leave();
    }
}

TEST_F(DayDungeonTest, TheHeroWalksBetween100And760) {
    enterDungeon();
    reachDragon();
    advance(3.0);
    const eng::Vec2 centre = dungeonScene->getJoystick()->getPosition();
    struct Walk {
        float from, push, limit;
    };
    // Each walk starts 30 short of its limit and pushes towards it for a second, so the hero must
    // get there and then be held.
    for (const Walk& w : {Walk{130, -30, 100}, Walk{730, 30, 760}}) {
        hero()->setX(w.from);
        eng::InputInjector::down(1, centre);
        eng::InputInjector::move(1, centre + eng::Vec2(w.push, 0));
        advance(1.0);
        EXPECT_NEAR(hero()->x(), w.limit, 2.5f) << w.push;
        // The finger is lifted before the next walk, which begins with a fresh touch at the
        // stick's centre.
        eng::InputInjector::up(1, centre);
        step(2);
    }
    leave();
}

TEST_F(DayDungeonTest, EachOfTheFirstTwoCardsBringsTheNextThirtySecondsLater) {
    enterDungeon();
    reachDragon();
    chooseCards(1);
    EXPECT_TRUE(dungeonScene->getCardCoolFrame()->isVisible());
    EXPECT_TRUE(dungeonScene->getCardCoolGauge()->isVisible());
    // 29.8 s and then 0.4 s more bracket the thirty seconds: the second card is still away at the
    // first look and in place at the second.
    advance(29.8);
    EXPECT_EQ(cardAt(1), eng::Vec2(-200, 110)) << "still out of reach";
    advance(0.4);
    EXPECT_EQ(cardAt(1), eng::Vec2(120, 110));
    EXPECT_FALSE(dungeonScene->getCardCoolGauge()->isVisible());
    chooseCards(2);
    advance(30.2);
    EXPECT_EQ(cardAt(2), eng::Vec2(120, 110));
    chooseCards(3);
    EXPECT_FALSE(dungeonScene->getCardCoolGauge()->isVisible()) << "no cool-down after the third";
    leave();
}

TEST_F(DayDungeonTest, AClearKeepsTheShortestTimeAndTheBestComboAndOpensItsOwnResult) {
    // What the save holds before the run, the combo the run makes, and whether each record should
    // be replaced. Time and combo are judged separately.
    struct Case {
        int storedTime, storedCombo;
        int combo;
        bool newTime, newCombo;
    };
    // Times are this run's (about 4 s to the dragon's fall) against the stored ones.
    const Case cases[] = {{0, 0, 5, true, true}, {2, 10, 5, false, false}, {500, 3, 5, true, true}};
    for (const Case& c : cases) {
        // Unlike the table names, the save keys carry the dungeon's number as it is: 01 is dungeon
        // 1 and 02 its difficulty.
        save->setIntegerForKey("week_dungeon_clear_time_01_02", c.storedTime, false);
        save->setIntegerForKey("week_dungeon_combo_01_02", c.storedCombo, false);
        save->setIntegerForKey("stage_01_clear_time_000", 0, true);
        dm->initDataAll();
        enterDungeon(1, 2);
        reachDragon();
        dm->resetComboNow();
        dm->resetComboMax();
        // Set after both resets, which would otherwise wipe it.
        dm->setComboNow(c.combo);
        killEnemies();
        advance(5.5);
        ASSERT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON), 1) << c.storedTime;
        EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 0);
        const int t = dm->getWeekDungeonClearTimeNow();
        // The record is in whole seconds, cut and not rounded: 4.9 s of play counts as 4.
        EXPECT_EQ(t, static_cast<int>(dungeonScene->getPlayTime()));
        EXPECT_EQ(dm->getWeekDungeonClearComboNow(), c.combo);
        const Json::Value saved = saveFile();
        EXPECT_EQ(saved["week_dungeon_clear_time_01_02"].asInt(), c.newTime ? t : c.storedTime) << c.storedTime;
        EXPECT_EQ(saved["week_dungeon_combo_01_02"].asInt(), c.newCombo ? c.combo : c.storedCombo) << c.storedCombo;
        EXPECT_EQ(saved["stage_01_clear_time_000"].asInt(), 0) << "no story-stage record";
        EXPECT_NEAR(dungeonScene->getJoystickLayer()->getPositionY(), -350, 0.01f);
        leave();
    }
}

TEST_F(DayDungeonTest, DeathNeverOffersARevive) {
    // With 500 dia in hand, a missing offer cannot be put down to an empty purse; the same 500 in
    // the file at the end shows that nothing was spent.
    save->setDoubleForKey("dia", 500, true);
    dm->initDataAll();
    enterDungeon();
    reachDragon();
    hero()->die();
    advance(2.6);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
    for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
        EXPECT_NE(p->getPopIndex(), C_POPUP_MGR::POPUP_YOU_DIE);
    EXPECT_EQ(saveFile()["dia"].asInt(), 500);
    EXPECT_NEAR(dungeonScene->getJoystickLayer()->getPositionY(), -350, 0.01f);
    leave();
}

TEST_F(DayDungeonTest, TheRunsDropsStayOnARetryAndGoOnTheWayHome) {
    struct Case {
        const char* name;
        bool clear;
        int tag;
        int kept;  // items the inventory gained
    };
    const Case cases[] = {{"retry after a defeat", false, TEST_SCENE::TAG_RETRY, 1},
                          {"home after a defeat", false, TEST_SCENE::TAG_MAIN, 0},
                          {"retry after a clear", true, TEST_SCENE::TAG_RETRY, 1}};
    for (const Case& c : cases) {
        save->setDoubleForKey("power_roll", 50, true);
        dm->initDataAll();
        enterDungeon();
        reachDragon();
        C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
        // Taken before the drop is made, so the difference at the end counts just what the choice
        // moved into the inventory.
        const int before = items->getItemCountMax();
        items->createItemInfinity(0, 0, 1, 10, false);
        ASSERT_EQ(items->getInGameItemCountMax(), 1);
        if (c.clear) {
            killEnemies();
            advance(5.5);
        } else {
            hero()->die();
            advance(2.6);
        }
        report(topPopup(), c.tag);
        step(2);
        EXPECT_EQ(items->getItemCountMax() - before, c.kept) << c.name;
        // Kept or lost, the run's own list is empty afterwards, so a retry does not start with the
        // previous run's drops.
        EXPECT_EQ(items->getInGameItemCountMax(), 0) << c.name;
        if (c.tag == TEST_SCENE::TAG_RETRY) {
            auto* fresh = dynamic_cast<DAY_DUNGEON_SCENE*>(
                eng::Director::getInstance()->getRunningScene()->getChildren().front());
            ASSERT_NE(fresh, nullptr) << c.name;
            EXPECT_NE(fresh, dungeonScene) << c.name;
            // enterDungeon pushes the scene directly and costs nothing here, so the fall from 50
            // to 45 is the retry's charge alone.
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 45) << "five energy, no entry checked";
            // A retry runs a new scene in place of the old one, so both pointers have to follow
            // it.
            dungeonScene = fresh;
            stage = fresh;
        } else {
            advance(1.0);
        }
        leave();
        // Leaves no run items behind for the next case, which expects a count of exactly 1 after
        // its own drop.
        items->removeInGameDataAll();
    }
}

// The result lists what the run brought; what it lists reaches the save file, the way home
// included.
TEST_F(DayDungeonTest, AClearPaysWhatItsResultShowsIntoTheSaveFile) {
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON, nullptr);  // the real result
    save->setDoubleForKey("gold", 1000, false);
    save->setDoubleForKey("upgrade_stone", 10, false);
    save->setDoubleForKey("mana_stone", 20, false);
    save->setDoubleForKey("grocery_011_values", 3, true);
    dm->initDataAll();
    enterDungeon(1, 2);
    reachDragon();
    // These stand for what the run picked up, in amounts unlike each other, so a sum paid into the
    // wrong field would show.
    dm->addInGameGold(250);
    dm->addInGameEnhanceRoll(4);
    dm->addInGameManaStone(6);
    dm->setInGameGrocery(11, 2);
    killEnemies();
    advance(5.5);
    Custom_Pop* result = topPopup();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->getPopIndex(), C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON);
    advance(3);  // the amounts counted up
    report(result, TEST_SCENE::TAG_MAIN);
    step(2);
    leave();
    // What the run found, paid once: the enhance rolls too, which the clear used to add twice.
    const Json::Value saved = saveFile();
    // Seeded amount plus find: 1000 + 250, 10 + 4, 20 + 6 and 3 + 2. A second payment of the
    // enhance rolls would read 18 instead of 14.
    EXPECT_DOUBLE_EQ(saved["gold"].asDouble(), 1250);
    EXPECT_DOUBLE_EQ(saved["upgrade_stone"].asDouble(), 14);
    EXPECT_DOUBLE_EQ(saved["mana_stone"].asDouble(), 26);
    EXPECT_DOUBLE_EQ(saved["grocery_011_values"].asDouble(), 5);
}

}  // namespace
}  // namespace scenes_test
