// The summoned doubles: silhouettes that run to their post, strike what they touch, are pushed
// by their own tables, never cast, and end with their summoner or their HP.
#include <gtest/gtest.h>

#include "battle/units/copies/C_ARENA_COPY.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
class HeroCopyTest : public ArenaFixture {};
}  // namespace

TEST_F(HeroCopyTest, SilhouettesOnTheirSideWithTheirBars) {
    // The three arguments are the x position, the side and the unit type; the same call with true
    // as its side gives a double that faces the other way, seen in the sign of its x scale.
    auto* mine = fighter<C_HERO_PVP_COPY>(200, false, 3);
    auto* raid = fighter<C_MON_HERO_COPY>(300, true, 30);
    auto* mirror = fighter<C_MIRROR_HERO_COPY>(320, true, 41);
    EXPECT_GT(mine->getSkeleton()->getScaleX(), 0);
    EXPECT_LT(raid->getSkeleton()->getScaleX(), 0);
    EXPECT_EQ(mine->getSkeleton()->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(mine->getSprite()->getChildByName("name"), nullptr);
    EXPECT_FALSE(mine->getSprite()->getChildByName("hp_frame")->isVisible());
    EXPECT_TRUE(raid->getSprite()->getChildByName("hp_frame")->isVisible());
    EXPECT_FALSE(mine->getIsBoss());
    EXPECT_TRUE(raid->getIsBoss());
    const int c = dm->getCharacterType();
    // Both figures start from the current character's own: the raid double has 25 less defence and
    // 25 more penetration. The cast keeps the comparison in the field's single precision.
    EXPECT_FLOAT_EQ(raid->m_fDef, static_cast<float>(dm->getDEF(c)) - 25);
    EXPECT_FLOAT_EQ(raid->m_fPen, static_cast<float>(dm->getPEN(c)) + 25);
    // They cast nothing: the table's answer, no MP spent, no skill made.
    mirror->m_dMp = 100;
    EXPECT_TRUE(mirror->setSkillAttack(layer, 0, 1.0f, 0));
    EXPECT_DOUBLE_EQ(mirror->getMp(), 100);
    EXPECT_TRUE(skills->getSkills().empty());
}

TEST_F(HeroCopyTest, PushTablesByKind) {
    struct Row {
        int type;
        float mine, raid, opponent;  // where each ends from x = 200
    };
    // Type 8 shows the spread: from 200 the first double goes back 50 to 150, the raid one goes 50
    // the other way to 250, and the mirror goes 100 to 300. Type 4 moves the first two by 10 but
    // leaves the mirror, and type 3 moves none.
    const Row rows[] = {{0, 190, 210, 225}, {2, 190, 210, 250}, {8, 150, 250, 300}, {11, 190, 210, 205},
                        {4, 210, 210, 200}, {3, 200, 200, 200}};
    for (const Row& row : rows) {
        auto* mine = fighter<C_HERO_PVP_COPY>(200, false, 3);
        auto* raid = fighter<C_MON_HERO_COPY>(200, true, 30);
        auto* other = fighter<C_MIRROR_HERO_COPY>(200, true, 41);
        // Each through its own type: the three are different classes under the fighter.
        const auto hit = [&row](auto* f) {
            // A large HP keeps the hit of 1 from killing, so the push alone decides where the
            // double ends.
            f->m_dHp = f->m_dMaxHp = 1e6;
            EXPECT_TRUE(f->setSkillHit(1, row.type, 0, 0, nullptr)) << row.type;
        };
        hit(mine);
        hit(raid);
        hit(other);
        frame(30);
        EXPECT_NEAR(mine->getSprite()->getPositionX(), row.mine, 0.01) << row.type;
        EXPECT_NEAR(raid->getSprite()->getPositionX(), row.raid, 0.01) << row.type;
        EXPECT_NEAR(other->getSprite()->getPositionX(), row.opponent, 0.01) << row.type;
        // Clears the three doubles so that the next row starts with fresh ones at 200.
        units->deleteAll();
    }
}

TEST_F(HeroCopyTest, SkillHitsNeverHealAndDeathLeavesSmokeAndTheNormalSpeed) {
    auto* copy = fighter<C_PVP_INFINITY_USER_COPY>(300, true, 51);
    copy->m_dHp = copy->m_dMaxHp = 100;
    // Magic defence 150 leaves a share of 1 - 1.5 = -0.5, which would turn the hit of 50 into a
    // heal of 25. The double loses 1 instead, from 100 to 99.
    copy->m_fDefMagic = 150;
    copy->setSkillHit(50, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(copy->getHp(), 99);
    // The normal speed and the running scale differ on purpose: the 2.0 read at the end can then
    // come from neither the old 0.5 nor a plain 1.
    C_BATTLE_CLOCK::setNormalSpeed(2.0f);
    C_BATTLE_CLOCK::setTimeScale(0.5f);
    copy->setTouchHit(1000);
    EXPECT_TRUE(copy->isDie());
    EXPECT_FALSE(copy->getSprite()->isVisible());
    copy->updateDieState(1.1f);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
}

TEST_F(HeroCopyTest, TheOpponentsDeathEndsItsDoublesOnly) {
    auto* o = infinity(R"({"hp": 100})");
    auto* own = fighter<C_PVP_INFINITY_USER_COPY>(300, true, 51);
    auto* mirrors = fighter<C_MIRROR_HERO_COPY>(300, true, 41);
    // Both doubles stand at the same place on the same side, so their class and type are what
    // decides which of them falls with the opponent.
    ASSERT_TRUE(o->setDie());
    EXPECT_TRUE(own->isDie());
    EXPECT_FALSE(mirrors->isDie());
}
