// The pet and the summoned elemental: following the hero, the reach that starts an attack, the
// shot rhythm, their attack values and the elemental's three bolts.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "battle/units/C_PET_01.h"
#include "battle/units/C_SUMMON_ELIMENTAL.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

class Companions : public HeroFixture {
protected:
    // Only the rune test creates the stone manager here, hence the null check. Its stones go
    // before the base teardown so that an equipped rune cannot raise the shots of a later test.
    void TearDown() override {
        if (C_STONE_MGR* stones = C_STONE_MGR::getInstance()) stones->removeAll();
        HeroFixture::TearDown();
    }
    C_PET_01* pet(float x, int number = 0) {
        // The cast is unchecked: it holds only while these arguments make createHero build a
        // C_PET_01, so they must change together with it. The same goes for the elemental below.
        return static_cast<C_PET_01*>(units->createHero(layer, {x, 140}, {145, 140}, number, 0, 0, 4, 1,
                                                        eng::Rect(0, 0, 40, 30), 3.0f, 3.0f, true, 140, 0));
    }
    C_SUMMON_ELIMENTAL* elemental(float x) {
        return static_cast<C_SUMMON_ELIMENTAL*>(units->createHero(layer, {x, 105}, {145, 105}, 1, 0, 0, 10, 1,
                                                                  eng::Rect(0, 0, 40, 30), 3.0f, 3.0f, true, 160, 0));
    }
    // Spent shots leave null entries, so they are skipped before the type is read. The tests use
    // type 200 for the pet's shots and 300 for the elemental's bolts.
    std::vector<C_BULLET*> shots(int type) const {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : bullets->getBullets())
            if (b && b->getFactoryType() == type) out.push_back(b);
        return out;
    }
};

// With the hero at 300, the first pet is 30 px behind and stays. The second is 41 px behind, moves
// 140 / 60 = 2.33 px in one frame to 261.33, and is then 38.67 px behind, so it stops.
TEST_F(Companions, APetFollowsOnlyWhenMoreThanFortyPixelsBehind) {
    warrior(300);
    C_PET_01* near = pet(270);
    C_PET_01* far = pet(259);
    frame();
    EXPECT_NEAR(far->getSprite()->getPositionX(), 259 + 140.0 / 60, 1e-3) << "140 px a second";
    seconds(1);
    EXPECT_FLOAT_EQ(near->getSprite()->getPositionX(), 270);
    EXPECT_NEAR(far->getSprite()->getPositionX(), 259 + 140.0 / 60, 1e-3) << "then within 40 px it stays";
}

TEST_F(Companions, APetShootsAMonsterInRangeAboutEveryTwoSeconds) {
    warrior(100);
    C_PET_01* p = pet(100);
    monster(200, 140);
    std::vector<int> frames;
    size_t seen = 0;
    C_BULLET* first = nullptr;
    // Seven seconds leave room for three shots, at about 1.5, 3.5 and 5.5 s.
    for (int f = 1; f <= 60 * 7; ++f) {
        frame();
        // Spent shots leave null entries: the list's length counts every shot fired.
        if (bullets->getBullets().size() > seen) {
            frames.push_back(f);
            seen = bullets->getBullets().size();
            // The shot is read after the loop, when it may long be spent, so it is retained here
            // and released at the end.
            if (!first) first = bullets->getBullets().back(), first->retain();
        }
    }
    ASSERT_GE(frames.size(), 3u);
    EXPECT_NEAR(frames[0] / 60.0, 1.5, 0.1) << "a second of aiming, then half the attack";
    EXPECT_NEAR((frames[1] - frames[0]) / 60.0, 2.0, 0.1);
    EXPECT_NE(p->getTargetUnit(), nullptr);
    C_BULLET* shot = first;
    EXPECT_FLOAT_EQ(shot->getSpeed(), 300);
    // From 2 px ahead and 5 px up toward the middle of the monster's box.
    const double expected = std::atan2(145 - 170.0, 102 - 200.0) * 180 / 3.14159265358979 + 180;
    // The angle is taken from target to shot and turned by 180 degrees: atan2(-25, -98) is about
    // -165.7, which gives 14.3 degrees, up and to the right.
    EXPECT_NEAR(shot->getRadian(), expected, 1e-3);
    first->release();
}

TEST_F(Companions, TheRunesPetOptionRaisesItsShots) {
    dm->initStoneInventoryMax();
    C_STONE_MGR* stones = C_STONE_MGR::init();
    stones->removeAll();
    C_STONE* rune = stones->createIngameStone(1, 0);
    ASSERT_NE(rune, nullptr);
    rune->isEquipment = true;
    rune->nOptionType[0] = 21;  // the pets' attack, in per cent
    rune->fOptionValue[0] = 10;
    warrior(100);
    C_PET_01* p = pet(100);
    monster(200, 140);
    // Waits up to two seconds, past the first shot at about 1.5 s, and stops as soon as one exists
    // so that it can be read while still in flight.
    for (int i = 0; i < 120 && shots(200).empty(); ++i) frame();
    ASSERT_FALSE(shots(200).empty());
    const double v = dm->getPetAttackValue(0);
    EXPECT_NEAR(shots(200)[0]->getAtk(), v * 1.1, 1e-3);
    EXPECT_NEAR(p->getAtkSmall(), v * 1.1, 1e-3);
}

TEST_F(Companions, TheElementalReachesOneHundredSixtyPixelsToTheNearestPoint) {
    struct Case {
        float gap;
        bool attacks;
    };
    // The box is 40 px wide and its centre is placed at 100 + gap + 20, so its near edge is
    // exactly the gap away. Measured to the centre, 179.9 px would be out of reach and the first
    // case would fail.
    for (const Case c : {Case{159.9f, true}, Case{160.1f, false}}) {
        C_SUMMON_ELIMENTAL* e = elemental(100);
        // The monster's box starts `gap` px right of the elemental's centre.
        monster(100 + c.gap + 20, 105, false, 40, 30);
        seconds(1.1);
        // By 1.1 s the elemental may still be attacking or may already have fired, so either one
        // counts.
        EXPECT_EQ(e->getUnitState() == C_UNITSTATE::ATTACK || !shots(300).empty(), c.attacks) << c.gap;
        // The first case's monster has to go, or it would still stand within reach during the
        // second case.
        units->deleteAll();
        bullets->deleteAll();
    }
}

TEST_F(Companions, TheElementalsThreeBoltsLeaveThreeDegreesApart) {
    C_SUMMON_ELIMENTAL* e = elemental(100);
    Monster* m = monster(200, 105, false, 40, 30);
    for (int i = 0; i < 120 && shots(300).empty(); ++i) frame();
    const auto bolts = shots(300);
    ASSERT_EQ(bolts.size(), 3u);
    const float a = bolts[0]->getRadian();
    EXPECT_FLOAT_EQ(bolts[1]->getRadian(), a + 3);
    EXPECT_FLOAT_EQ(bolts[2]->getRadian(), a - 3);
    // The first flies at the middle of the monster's box from (x + 15, y + 20).
    const double expected = std::atan2(125 - 120, 115 - 200) * 180 / 3.14159265358979 + 180;
    // Here atan2(5, -85) is about 176.6, and adding 180 gives 356.6 degrees, slightly below the
    // horizontal.
    EXPECT_NEAR(a, expected, 1e-3);
    EXPECT_FLOAT_EQ(bolts[0]->getSpeed(), 200);
    // A bolt carries the magic value of the current hero's character type, not an attack value of
    // the elemental's own.
    EXPECT_FLOAT_EQ(bolts[0]->getAtk(), static_cast<float>(dm->getMAGIC(dm->getCharacterType())));
    EXPECT_FLOAT_EQ(e->getAttackSpeed(), 1.0f);
    (void)m;
}

}  // namespace
}  // namespace battle_test
