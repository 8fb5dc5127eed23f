// The shared bosses' fights (raid and world boss): background and boss by the raid number, the
// hero and pets stepping in, the start at 1.6 s, the running flag at 2.6 s, the checks from 4.1 s.
#include <gtest/gtest.h>

#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/boss/C_DAMAGE_SLOT_MGR.h"
#include "scenes/SceneMakers.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

class RaidSceneTest : public AutoBattleTest {
protected:
    RAID_SCENE* enterRaid(int raid) {
        dm->setRaidNum(raid);
        return dynamic_cast<RAID_SCENE*>(enter(RAID_SCENE::scene()));
    }
    RAID_SCENE* enterWorldBoss(int raid) {
        dm->setRaidNum(raid);
        return dynamic_cast<RAID_SCENE*>(enter(WORLDBOSS_SCENE::scene()));
    }
    void leave() {
        eng::Director::getInstance()->popScene();
        step(2);
    }
};

TEST_F(RaidSceneTest, TheRaidNumberPicksTheBackgroundAndTheBoss) {
    const struct {
        bool worldBoss;
        int raid;
        const char* background;
        int code;
        float boxWidth;
        const char* name;
    } cases[] = {
        {false, 0, "bg/bg_raid_01.jpg", 19, 200, "RAID_SCENE"},
        {false, 1, "bg/bg_raid_02.jpg", 20, 200, "RAID_SCENE"},
        {false, 2, "bg/bg_raid_03.jpg", 21, 200, "RAID_SCENE"},
        {true, 2, "bg/bg_raid_03.jpg", 22, 300, "WORLDBOSS_SCENE"},
        {true, 0, "bg/bg_raid_01.jpg", 22, 300, "WORLDBOSS_SCENE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.raid));
        RAID_SCENE* raid = c.worldBoss ? enterWorldBoss(c.raid) : enterRaid(c.raid);
        ASSERT_NE(raid, nullptr);
        EXPECT_EQ(raid->getName(), c.name);
        EXPECT_EQ(raid->backgroundFile(), c.background);
        // The boss stands from the creation on, on the right, facing the hero's arrival point.
        ASSERT_NE(bossUnit(), nullptr);
        EXPECT_EQ(bossUnit()->getUnitType(), c.code);
        EXPECT_FLOAT_EQ(bossUnit()->box.size.width, c.boxWidth);
        EXPECT_FLOAT_EQ(bossUnit()->box.size.height, 200);
        EXPECT_FLOAT_EQ(bossUnit()->scale, 2.0f);
        ASSERT_NE(heroUnit(), nullptr);
        EXPECT_EQ(heroUnit()->getUnitType(), 5);
        EXPECT_FLOAT_EQ(heroUnit()->position.x, -100);
        EXPECT_FLOAT_EQ(heroUnit()->box.size.width, 130);
        leave();
    }
}

TEST_F(RaidSceneTest, FivePetsAtMostStepInAtTheirHeights) {
    for (int j : {1, 3, 4, 7, 8, 12}) dm->setPetSelectBtn(j, true, false);
    enterRaid(0);
    const struct { int number; float x, y; } pets[] = {
        {1, -100, 330}, {3, -70, 360}, {4, -40, 340}, {7, -10, 420}, {8, 20, 450}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        StageUnit* p = unit(fight->getPet(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->number, pets[i].number);
        EXPECT_FLOAT_EQ(p->position.x, pets[i].x);
        EXPECT_FLOAT_EQ(p->position.y, pets[i].y);
    }
    // The sixth selected pet (12) is never made.
    int made = 0;
    for (C_UNIT* u : C_UNITMGR::init()->getUnitList())
        if (u && u->getUnitType() == 4) ++made;
    EXPECT_EQ(made, 5);
}

TEST_F(RaidSceneTest, ANegativeCostumeMakesTheHeroInCostumeZero) {
    dm->setCostumeSelectedNum(0, -1);
    enterRaid(0);
    ASSERT_NE(heroUnit(), nullptr);
    EXPECT_EQ(heroUnit()->number, 0);
}

// The frame list of one fight, read at the times it names (seconds after the creation).
TEST_F(RaidSceneTest, TheFightFollowsItsTimeline) {
    for (bool worldBoss : {false, true}) {
        SCOPED_TRACE(worldBoss ? "world boss" : "raid");
        if (worldBoss)
            enterWorldBoss(1);
        else
            enterRaid(1);
        const struct {
            double at;
            bool started, running;
        } frames[] = {{1.5, false, false}, {1.7, true, false}, {2.5, true, false}, {2.7, true, true}};
        double now = 0;
        for (const auto& f : frames) {
            SCOPED_TRACE(f.at);
            advance(f.at - now);
            now = f.at;
            EXPECT_EQ(fight->isStarted(), f.started);
            EXPECT_EQ(fight->isFightRunning(), f.running);
            for (int k = 0; k < 3; ++k) {
                if (C_Button* b = fight->getSkillButton(k); b && !f.running) {
                    EXPECT_FALSE(b->isVisible()) << k;
                }
            }
        }
        // The boss falls before any check runs: nothing ends until the first check at 4.1 s.
        advance(3.7 - now);
        bossUnit()->bury();
        advance(0.35);
        EXPECT_EQ(fight->getOutcome(), 0);
        advance(0.1);
        EXPECT_EQ(fight->getOutcome(), 1);
        leave();
    }
}

TEST_F(RaidSceneTest, AHeroDeadAtTheFirstCheckEndsTheFightInThatTick) {
    enterRaid(0);
    advance(3.7);
    heroUnit()->bury();
    advance(0.45);
    EXPECT_EQ(fight->getOutcome(), 2);
}

TEST_F(RaidSceneTest, TheWorldBossCountsTheStoryQuestAndBothJoinTheSceneTable) {
    const int before = dm->getQuest_Story_Value(15);
    enterWorldBoss(0);
    EXPECT_EQ(dm->getQuest_Story_Value(15), before + 1);
    for (const char* name : {"RAID_SCENE", "WORLDBOSS_SCENE"}) EXPECT_TRUE(SceneMakers::instance().has(name)) << name;
}

// The board waits for its own fight's ranking: the request empties the slot, so an earlier
// reply left there builds nothing; the world boss reads only its own member.
TEST_F(RaidSceneTest, TheBoardIsBuiltFromThisFightsRankingOnly) {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    const std::string ranking =
        R"({"raid_rank":[{"user_name":"a","damage":900},{"user_name":"b","damage":700},{"user_name":"c","damage":500},)"
        R"({"user_name":"d","damage":300},{"user_name":"e","damage":100}]})";
    server->readJsonRankListRaid(ranking);
    auto* raid = enterRaid(1);
    advance(2.5);
    EXPECT_FALSE(raid->hasDamageBoard()) << "a reply of an earlier fight";
    server->readJsonRankListRaid(ranking);
    advance(1.0);
    ASSERT_TRUE(raid->hasDamageBoard());
    C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::getInstance();
    EXPECT_EQ(slots->getListSize(C_DAMAGE_SLOT_MGR::RAID), 6);
    EXPECT_DOUBLE_EQ(slots->getTopDamage(), 900);
    leave();
    EXPECT_EQ(slots->getSlot(C_DAMAGE_SLOT_MGR::RAID, 0), nullptr) << "the rows went with the fight";

    server->readJsonRankListWorldBoss(ranking);
    auto* world = enterWorldBoss(0);
    server->readJsonRankListWorldBoss(ranking);
    advance(3.0);
    EXPECT_FALSE(world->hasDamageBoard()) << "no worldboss_rank member";
}

}  // namespace
}  // namespace scenes_test
