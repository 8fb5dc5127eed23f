// The room machine of a story stage: waves only while at most three enemies live, the exits of
// the rooms, the navigation bar, the final monster, the boss and its name plate, and the wave
// sizes the table can ask for.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "tests/support/FramePixels.h"

namespace scenes_test {
namespace {

constexpr int kCountColumns[6] = {9, 10, 11, 12, 13, 49};

class StageRoomsTest : public StageFixture {
protected:
    // Waves of kind 1 only, `count` monsters each, `waves` waves in every room.
    void onlyKindOne(int type, int row, int count, int waves) {
        for (int c : kCountColumns) setStageCell(type, row, c, c == 9 ? std::to_string(count) : "0");
        for (int r = 16; r <= 19; ++r) setStageCell(type, row, r, std::to_string(waves));
    }
    // Puts the hero past x and lets the room machine see it.
    void heroTo(float x) {
        hero()->setX(x);
        advance(0.05);
    }
    // The stage objects of a type's gimmick hold the room shut: they go first.
    void clearRoom() {
        if (enemies().empty()) return;
        killEnemies();
        advance(1.1);
    }
    // From an open room the hero walks out and the next room's (empty) waves run out.
    void nextRoom(int exitX) {
        clearRoom();
        heroTo(static_cast<float>(exitX) + 0.5f);
        advance(1.2);
    }
    // A boss stage of type 3 with one plain monster a wave, walked through to its last room.
    void walkToTheBossRoom(int stageNum) {
        onlyKindOne(3, stageNum, 1, 0);
        enterStage(3, stageNum, 0);
        reachRoom1();
        advance(1.2);
        nextRoom(1010);
        nextRoom(1970);
        clearRoom();
        heroTo(2930.5f);
    }
    float navi() const { return stage->getNaviProgress()->getPercentage(); }
    int count(const std::string& file) const {
        const auto e = effects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }
    std::vector<StageUnit*> made(int type) const {
        std::vector<StageUnit*> out;
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
            if (u && u->getUnitType() == type)
                if (auto* s = dynamic_cast<StageUnit*>(u)) out.push_back(s);
        return out;
    }
};

TEST_F(StageRoomsTest, AWaveComesOnlyWhileThreeOrFewerEnemiesLive) {
    onlyKindOne(1, 1, 10, 2);
    enterStage();
    reachRoom1();
    ASSERT_EQ(stage->getRoomNum(), 1);
    // Four enemies before the first wave check, one of them a stage object.
    addEnemy(200);
    addEnemy(300);
    addEnemy(400);
    StageUnit* object = dynamic_cast<StageUnit*>(C_UNITMGR::getInstance()->createMon(
        stage->getLayerCha(), {500, 90}, {500, 90}, 1, 1, 0, 104, 0, {0, 0, 60, 60}, 1, 1, false, 0, 0));
    ASSERT_NE(object, nullptr);
    advance(1.0);
    EXPECT_EQ(enemyCount(), 4);
    EXPECT_EQ(stage->getRoomGroupCount(1), 2);

    enemies().back()->die();
    advance(1.0);
    EXPECT_EQ(enemyCount(), 3 + 10) << "a whole wave, even one of ten";
    EXPECT_EQ(stage->getRoomGroupCount(1), 1);

    // The stage object standing alone keeps the gate shut.
    for (StageUnit* u : enemies())
        if (u != object) u->die();
    advance(5.0);
    EXPECT_EQ(stage->getRoomGroupCount(1), 0) << "the second wave came and died";
    for (StageUnit* u : enemies())
        if (u != object) u->die();
    advance(2.0);
    EXPECT_FALSE(stage->isRoomCleared(1));
    EXPECT_EQ(stage->getGate(0)->getCurrentAnimation(), "idle_close");
    object->die();
    advance(1.5);
    EXPECT_TRUE(stage->isRoomCleared(1));
    EXPECT_EQ(stage->getGate(0)->getCurrentAnimation(), "open");
    EXPECT_EQ(stage->getRoomRight(), 2);
    EXPECT_EQ(dm->getInGameWaveRightNum(), 2);
}

TEST_F(StageRoomsTest, TheHeroLeavesRoomOneJustPastItsExit) {
    onlyKindOne(1, 1, 1, 0);
    enterStage();
    reachRoom1();
    advance(1.2);  // the empty room's wave check hands over to the room machine
    ASSERT_TRUE(stage->isRoomCleared(1));
    heroTo(1010);
    advance(0.5);
    EXPECT_EQ(stage->getRoomNum(), 1);
    const int before = count("sounds/boss2.mp3");
    heroTo(1010.5f);
    EXPECT_EQ(stage->getRoomNum(), 2);
    EXPECT_EQ(count("sounds/boss2.mp3"), before + 1) << "the room starts with its sound";
    EXPECT_EQ(dm->getInGameWaveNum(), 2);
    EXPECT_EQ(stage->getRoomLeft(), 2);
    EXPECT_EQ(stage->getGate(0)->getCurrentAnimation(), "close");
}

TEST_F(StageRoomsTest, TheNavigationBarMarksEachRoom) {
    struct Case {
        int stageNum;
        float bar[4];
    };
    for (const Case& c : {Case{1, {13, 42, 70.5f, 100}}, Case{5, {11.5f, 38, 65.3f, 100}}}) {
        onlyKindOne(1, c.stageNum, 1, 0);
        enterStage(1, c.stageNum, 0);
        reachRoom1();
        EXPECT_FLOAT_EQ(navi(), c.bar[0]) << c.stageNum;
        advance(1.2);
        const int exits[3] = {1010, 1970, 2930};
        for (int r = 0; r < 3; ++r) {
            nextRoom(exits[r]);
            EXPECT_FLOAT_EQ(navi(), c.bar[r + 1]) << c.stageNum << " room " << r + 2;
        }
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
    }
}

TEST_F(StageRoomsTest, TheLastRoomOfAnOrdinaryStageBringsOneBigMonster) {
    onlyKindOne(1, 1, 1, 0);
    setStageCell(1, 1, 7, "9");
    setStageCell(1, 1, 13, "3");
    enterStage();
    reachRoom1();
    advance(1.2);
    nextRoom(1010);
    nextRoom(1970);
    heroTo(2930.5f);
    const auto finals = made(70);
    ASSERT_EQ(finals.size(), 1u);
    const StageUnit* m = finals.front();
    EXPECT_EQ(m->position, eng::Vec2(3360, 90));
    EXPECT_FLOAT_EQ(m->size, 2.0f);
    EXPECT_EQ(m->number, 9);
    EXPECT_EQ(m->level, 3) << "the final monster's level is column 13";
    EXPECT_EQ(m->box.size, eng::Size(80, 60));
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::checkClear));
    EXPECT_EQ(stage->getRoomNum(), 4);
}

// The entrance ribbon carries its word in light letters, the boss's name on the plate under it:
// the ribbon was an empty purple band over the name.
TEST_F(StageRoomsTest, TheBossRibbonCarriesItsWordAboveTheName) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_sample_02.plist"));
    walkToTheBossRoom(10);
    advance(1.4);  // the plate has faded in and risen
    auto* plate = dynamic_cast<eng::Sprite*>(stage->getUILayer()->getChildByName("boss_plate"));
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->getDisplayedOpacity(), 255);
    const eng::Rect ribbon = plate->getWorldBoundingBox();
    const eng::Rect name = plate->getChildren().front()->getWorldBoundingBox();
    const eng::Size frame = eng::Director::getInstance()->getView().getFrameSize();
    const float k = frame.width / stage->getUILayer()->getContentSize().width;
    const testing_support::FrameShot shot;
    ASSERT_TRUE(shot.ok());
    int light = 0, band = 0;
    for (float y = std::max(name.getMaxY(), ribbon.getMidY() - 8) + 1; y < ribbon.getMidY() + 8; ++y)
        for (float x = ribbon.getMinX() + ribbon.size.width * 0.25f; x < ribbon.getMaxX() - ribbon.size.width * 0.25f; ++x) {
            const eng::Color4B c = shot.at(x * k, y * k);
            ++band;
            if (c.r > 220 && c.g > 220 && c.b > 200) ++light;
        }
    ASSERT_GT(band, 0);
    EXPECT_GT(light, band / 20) << light << " light pixels of " << band << " on the ribbon";
}

TEST_F(StageRoomsTest, TheBossComesAfterItsEntranceShow) {
    struct Case {
        int stageNum;
        const char* key;
    };
    for (const Case& c : {Case{5, "SEMI_BOSS_NAME_03"}, Case{10, "BOSS_NAME_03"}, Case{15, "SEMI_BOSS_NAME_03"}}) {
        walkToTheBossRoom(c.stageNum);
        EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::update1)) << "the show holds the battle";
        advance(0.3);
        auto* plate = stage->getUILayer()->getChildByName("boss_plate");
        ASSERT_NE(plate, nullptr) << c.stageNum;
        auto* name = dynamic_cast<eng::Label*>(plate->getChildren().front()->getChildByName("boss_name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), dm->getTextData(c.key)) << c.stageNum;
        EXPECT_TRUE(hero()->getIsStop());
        EXPECT_EQ(made(71).size(), 0u);

        const int boss1 = count("sounds/boss1.mp3");
        advance(0.85);  // 1.15 s after the hero passed the exit
        const auto bosses = made(71);
        ASSERT_EQ(bosses.size(), 1u) << c.stageNum;
        const StageUnit* b = bosses.front();
        EXPECT_EQ(b->position, eng::Vec2(480 + 2840, 90));
        EXPECT_EQ(b->target, eng::Vec2(240 + 2344, 90));
        EXPECT_EQ(b->variant, 1);
        EXPECT_EQ(b->box.size, eng::Size(240, 120));
        EXPECT_FLOAT_EQ(b->scale, 1.5f);
        EXPECT_EQ(b->number, std::atoi(dm->getXmlGameData("thorn_wick_stage_03", c.stageNum, 8)));
        EXPECT_EQ(b->level, std::atoi(dm->getXmlGameData("thorn_wick_stage_03", c.stageNum, 15)));
        EXPECT_EQ(stage->getBoss(), b);
        EXPECT_EQ(count("sounds/boss1.mp3"), boss1 + 1);
        EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::update1));
        EXPECT_FALSE(stage->getNaviBar()->isVisible());
        advance(0.6);
        EXPECT_EQ(b->getUnitState(), C_UNITSTATE::SKILL_ATTACK) << "the boss's pose at 1.6 s";
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
    }
}

TEST_F(StageRoomsTest, WaveSizesAndHeightsFollowTheTable) {
    // A count of 60 for one kind places 50 (the grid holds 50 values a kind); kind 5 flies.
    onlyKindOne(1, 1, 60, 1);
    setStageCell(1, 1, 13, "3");
    enterStage();
    reachRoom1();
    advance(1.0);
    const auto ground = made(70);
    int flying = 0, walking = 0;
    for (const StageUnit* u : ground) {
        if (u->position.y >= 170) {
            ++flying;
            EXPECT_LE(u->position.y, 189);
            EXPECT_GE(u->target.y, 170);
            EXPECT_LE(u->target.y, 189);
        } else {
            ++walking;
            EXPECT_FLOAT_EQ(u->position.y, 90);
        }
        EXPECT_GE(u->position.x, 30);
        EXPECT_LE(u->position.x, 910);
        EXPECT_EQ(static_cast<int>(u->position.x - 30) % 20, 0);
    }
    EXPECT_EQ(walking, 50);
    EXPECT_EQ(flying, 3);
}

TEST_F(StageRoomsTest, AnEmptyRoomOpensAtItsFirstWaveCheck) {
    onlyKindOne(1, 1, 1, 0);
    enterStage();
    reachRoom1();
    advance(0.8);
    EXPECT_FALSE(stage->isRoomCleared(1)) << "the first wave check comes 1 s after the room starts";
    advance(0.4);
    EXPECT_TRUE(stage->isRoomCleared(1));
    EXPECT_TRUE(stage->getBattleArrow()->isVisible());
}

}  // namespace
}  // namespace scenes_test
