// The stage types' gimmicks: what each type lays or places, where, when and with what damage or
// level, the room gimmicks of every room start, and the timed hazards' countdown that runs only
// while enemies live.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

class StageGimmickTest : public StageFixture {
protected:
    // Steps until the room machine has started room r.
    void untilRoom(int r) {
        for (int i = 0; i < 600 && stage->getRoomNum() < r; ++i) step(1);
        ASSERT_EQ(stage->getRoomNum(), r);
    }
    std::vector<C_BULLET*> hazards(int type) const {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : C_BULLETMGR::getInstance()->getBullets())
            if (b && b->getFactoryType() == type) out.push_back(b);
        return out;
    }
    std::vector<StageUnit*> objects(int code) const {
        std::vector<StageUnit*> out;
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
            if (u && u->getUnitType() == code)
                if (auto* s = dynamic_cast<StageUnit*>(u)) out.push_back(s);
        std::reverse(out.begin(), out.end());  // in creation order
        return out;
    }
    int level(int type, int stage) const {
        return dm->getXmlGameInt(stringFormat("thorn_wick_stage_%02d", type), stage, 15);
    }
    static std::string stringFormat(const char* f, int n) {
        char b[40];
        std::snprintf(b, sizeof b, f, n);
        return b;
    }
};

TEST_F(StageGimmickTest, EachStageTypeHasItsGimmick) {
    struct Case {
        int type, stage, difficulty;
        bool timed;
        int code;        // projectile type, or unit type code for the objects
        bool object;
        size_t count;
        float y;
        // x of the i-th in room 1 (with the previous one's x) holds
        std::function<bool(size_t i, float x, float previous)> place;
        int damage;      // hazards: the damage (-1: the rolling hazard's table value)
        int kind;        // hazards: the hazard kind
    };
    auto pair = [](size_t i, float x, float previous) {
        return i == 0 ? x >= 190 && x <= 290 : x - previous >= 430 && x - previous <= 530;
    };
    const Case cases[] = {
        // The rolling hazard has crawled left a little (60 px/s) by the time it is looked at.
        {1, 3, 1, true, 101, false, 1, 97, [](size_t, float x, float) { return x >= 990 && x <= 1159; }, -1, 1010},
        {2, 7, 1, false, 102, false, 2, 90, pair, 20 * 10 * 7 + 50, 1020},
        {3, 2, 0, false, 100, true, 2, 190, pair, 0, 0},
        {4, 2, 0, false, 104, true, 2, 90, pair, 0, 0},
        {5, 3, 2, false, 105, false, 12, 100, [](size_t i, float x, float) { return x == 200.0f * (i + 1); },
         50 * 15 * 3 + 100, 1050},
        {6, 2, 0, false, 106, true, 2, 90, pair, 0, 0},
        {7, 2, 0, false, 107, true, 2, 90, pair, 0, 0},
        {8, 4, 0, true, 108, false, 1, 340,
         [](size_t, float x, float) { return x >= 100 && x <= 1000 && static_cast<int>(x) % 100 == 0; },
         50 * 5 * 4 + 200, 1080},
        {9, 2, 0, false, 109, true, 2, 90, pair, 0, 0},
        {10, 2, 0, false, 110, true, 1, 90, [](size_t, float x, float) { return x >= 350 && x <= 550; }, 0, 0},
        {11, 6, 1, false, 111, false, 2, 90, [](size_t i, float x, float) { return x == (i == 0 ? 240 : 720); },
         200 * 10 * 6 + 400, 1110},
        {12, 3, 0, true, 112, false, 1, 190,
         [](size_t, float x, float) { return x >= 100 && x <= 1000 && static_cast<int>(x) % 100 == 0; },
         100 * 5 * 3 + 500, 1120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enterStage(c.type, c.stage, c.difficulty);
        untilRoom(1);
        addEnemy(600);  // an enemy lives throughout
        // Room gimmicks come one second after the room starts; the timed hazards' countdown
        // starts with room 1 (its first tick a second later counts that second) and the first
        // comes after 5 s of live enemies.
        advance(c.timed ? 4.7 : 0.9);
        EXPECT_TRUE(c.object ? objects(c.code).empty() : hazards(c.code).empty()) << "too early";
        advance(c.timed ? 0.5 : 0.2);
        std::vector<float> xs, ys;
        if (c.object) {
            const std::vector<StageUnit*> made = objects(c.code);
            ASSERT_EQ(made.size(), c.count);
            for (StageUnit* u : made) {
                xs.push_back(u->position.x);
                ys.push_back(u->position.y);
                EXPECT_EQ(u->number, 1);
                EXPECT_EQ(u->level, level(c.type, c.stage)) << "the stage's level";
                EXPECT_EQ(u->target, eng::Vec2(hero()->x(), c.y)) << "heading for the hero";
                EXPECT_EQ(u->variant, 0);
                EXPECT_EQ(u->box.size, eng::Size(80, 60));
            }
        } else {
            const std::vector<C_BULLET*> laid = hazards(c.code);
            ASSERT_EQ(laid.size(), c.count);
            const int damage =
                c.damage >= 0 ? c.damage
                              : 2 * dm->getXmlGameInt("monster_stat", level(c.type, c.stage), 3) * (c.difficulty + 1);
            for (C_BULLET* b : laid) {
                EXPECT_FLOAT_EQ(b->getAtk(), static_cast<float>(damage));
                EXPECT_EQ(b->getBulletType(), c.kind);
                EXPECT_EQ(b->getSprite()->getParent(), stage->getLayerCha());
                EXPECT_EQ(b->getSprite()->getLocalZOrder(), INT_MAX);
            }
            // Where they were laid (the moving ones have moved a little since).
            for (C_BULLET* b : laid) {
                xs.push_back(b->getSprite()->getPositionX());
                ys.push_back(b->getSprite()->getPositionY());
            }
        }
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_TRUE(c.place(i, xs[i], i ? xs[i - 1] : 0)) << "#" << i << " at x " << xs[i];
            if (c.type != 8) {
                EXPECT_FLOAT_EQ(ys[i], c.y) << "#" << i;
            }
        }
        if (c.type == 8) {
            EXPECT_LT(ys[0], 340) << "it falls";
            EXPECT_NE(stage->getLayerCha()->getChildByName("hazard_dust"), nullptr) << "the landing mark";
        }
    }
}

TEST_F(StageGimmickTest, EveryRoomStartRepeatsItsGimmickButTheBossRoom) {
    // A boss stage of type 2 without waves: rooms 1 to 3 each lay their pair; the boss room none.
    for (int c = 16; c <= 19; ++c) setStageCell(2, 5, c, "0");
    enterStage(2, 5, 0);
    const float exits[3] = {1010, 1970, 2930};
    for (int r = 1; r <= 3; ++r) {
        untilRoom(r);
        advance(1.1);
        EXPECT_EQ(hazards(102).size(), 2u * r) << "room " << r << ": the earlier rooms' hazards stay";
        for (C_BULLET* b : hazards(102)) EXPECT_LT(b->getSprite()->getPositionX(), 960.0f * r);
        advance(1.0);
        hero()->setX(exits[r - 1] + 0.5f);
    }
    advance(3.0);
    EXPECT_NE(stage->getBoss(), nullptr) << "the boss came";
    EXPECT_EQ(hazards(102).size(), 6u) << "the boss room has no gimmick";
}

TEST_F(StageGimmickTest, TheTimedCountdownStandsStillWhileNoEnemyLives) {
    for (int c = 16; c <= 19; ++c) setStageCell(12, 3, c, "0");
    enterStage(12, 3, 0);
    untilRoom(1);
    advance(10);
    EXPECT_TRUE(hazards(112).empty()) << "no enemy, no countdown";
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::updateStageObject));
    addEnemy(600);
    advance(4.8);
    EXPECT_TRUE(hazards(112).empty());
    advance(0.4);
    EXPECT_EQ(hazards(112).size(), 1u) << "5 s of a live enemy";
}

}  // namespace
}  // namespace scenes_test
