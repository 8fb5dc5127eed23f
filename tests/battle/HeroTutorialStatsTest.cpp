// The fixed stats of the first-run tutorial's hero hold in that battle alone: the endless stage
// stores the same game position 1 and fights with the player's own hero.
#include <gtest/gtest.h>

#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

using HeroTutorialStats = HeroFixture;

TEST_F(HeroTutorialStats, OnlyTheTutorialBattleGivesTheHeroItsFixedStats) {
    const double own = [this] {
        dm->setNowPosition(0);
        return warrior()->m_dMaxHp;
    }();
    ASSERT_LT(own, 99999) << "a new hero's own HP";
    struct Case {
        const char* where;
        bool tutorial;
        double maxHp;
    } cases[] = {{"the endless stage", false, own}, {"the tutorial battle", true, 99999}};
    for (const Case& c : cases) {
        if (c.tutorial)
            dm->setTutorialBattlePosition();
        else
            dm->setNowPosition(1);
        ASSERT_EQ(dm->getNowPosition(), 1) << c.where << ": the stored position stays 1";
        Warrior* w = warrior();
        EXPECT_DOUBLE_EQ(w->m_dMaxHp, c.maxHp) << c.where;
        EXPECT_EQ(w->m_dAtkSmall == 800 && w->m_dAtkLarge == 1200, c.tutorial) << c.where;
    }
}

TEST_F(HeroTutorialStats, AnyOtherPositionEndsTheTutorialBattle) {
    dm->setTutorialBattlePosition();
    EXPECT_TRUE(dm->isTutorialBattle());
    dm->setNowPosition(0);
    dm->setNowPosition(1);
    EXPECT_FALSE(dm->isTutorialBattle()) << "the endless stage after the tutorial";
}

}  // namespace
}  // namespace battle_test
