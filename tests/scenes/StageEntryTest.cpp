// Entering a story stage: the loading scene's second, the save on disk before the battle is
// built, the stack over the hub, and what the stage scene resets and sets up.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "scenes/battle/Stage_Loading_Scene.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

class StageEntryTest : public StageFixture {};

TEST_F(StageEntryTest, SmokeRunsTheFirstRoom) {
    enterStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(hero(), nullptr);
    reachRoom1();
    EXPECT_EQ(stage->getRoomNum(), 1);
    advance(2);
    EXPECT_GT(enemyCount(), 0);
}

}  // namespace
}  // namespace scenes_test
