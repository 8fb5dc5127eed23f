// A stage monster against the registry-built warrior instead of a stand-in: the two meet only
// through the unit registry's hit tests, as in a stage.
#include <gtest/gtest.h>

#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class MonsterAndHero : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        // The hero's own reads are the hero's business; the monsters' are checked elsewhere.
        C_XML_MGR::getInstance()->setStrictLookups(false);
        C_SPINE_MGR::getInstance()->loadSpineDataByCharacter();
        if (dm->getLevel(0) < 1) dm->addLevel(0, 1 - dm->getLevel(0));
        dm->setStateAll(0);
    }
};

TEST_F(MonsterAndHero, TheWarriorAndAStageMonsterTradeBlows) {
    C_UNIT* warrior = units->createHero(layer, {300, 90}, {300, 90}, 0, 0, 0, 0, 0, eng::Rect(0, 0, 10, 30), 1.5f,
                                        1.5f, false, 0, 0);
    ASSERT_NE(warrior, nullptr);
    C_MON_TEST* m = waveMonster(2, 1, {335, 90});
    ASSERT_EQ(m->getTargetUnit(), warrior);
    const double heroHp = warrior->getHp();
    advance(4);
    EXPECT_LT(warrior->getHp(), heroHp) << "the monster's melee reached the hero";
    const double monsterHp = m->getHp();
    for (int i = 0; i < 10 && m->getHp() == monsterHp; ++i) {
        warrior->setAttack(nullptr);
        warrior->setAttackCount(1);
        advance(0.5);
    }
    EXPECT_LT(m->getHp(), monsterHp) << "and the hero's blow reached the monster";
}

}  // namespace
}  // namespace monster_test
