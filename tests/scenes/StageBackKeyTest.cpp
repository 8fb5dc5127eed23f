// The back key of the joystick battles (the story stage and its copies: the day dungeon, the
// tutorial battle, the two action raids): held from the battle's entry until its first room,
// and given back by a battle that leaves, whichever road it leaves by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "scenes/battle/DAY_DUNGEON_SCENE.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/raid/RAID_SCENE_01.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

using StageBackKeyTest = StageFixture;

// A battle that leaves before it ever showed gives the hub its back key: the key opens the hub's
// leave box afterwards.
TEST_F(StageBackKeyTest, ABattleThatLeavesUnseenLeavesTheBackKeyFree) {
    expectUnseenLeavingFreesTheBackKey({
        {"story stage",
         [this] {
             dm->setSelectStageType(1);
             dm->setSelectStageNum(1);
             return TEST_SCENE::scene();
         }},
        {"day dungeon",
         [this] {
             dm->setBossWeekNum(1);
             dm->setBossWeekDifficulty(1, 2);
             return DAY_DUNGEON_SCENE::scene();
         }},
        {"tutorial battle", [] { return INTRO_BATTLE_SCENE::scene(); }},
        {"action raid",
         [this] {
             dm->setSelectStageNum(1);
             return RAID_SCENE_TEST::scene();
         }},
        {"second action raid",
         [this] {
             dm->setSelectStageNum(1);
             return RAID_SCENE_01::scene();
         }},
    });
}

// A restart's fresh stage enters while the one it replaces fades out: the key the fresh stage
// takes stays held when the old one leaves, until the fresh stage's own first room.
TEST_F(StageBackKeyTest, ARestartedStageHoldsTheBackKeyUntilItsFirstRoom) {
    enterStage();
    reachRoom1();
    ASSERT_FALSE(dm->getBackKeyLock()) << "the first room freed it";
    stage->setPausePopup();
    report(topPopup(), TEST_SCENE::TAG_PAUSE_REPLAY);
    advance(1.5);
    eng::Director* director = eng::Director::getInstance();
    ASSERT_FALSE(director->isTransitionRunning());
    ASSERT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "TEST_SCENE"}));
    stage = dynamic_cast<TEST_SCENE*>(director->getRunningScene()->getChildren().front());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getRoomNum(), 0);
    EXPECT_TRUE(dm->getBackKeyLock()) << "the old stage left, the fresh one waits for its first room";
    advance(1.0);
    ASSERT_EQ(stage->getRoomNum(), 1);
    EXPECT_FALSE(dm->getBackKeyLock());
}

}  // namespace
}  // namespace scenes_test
