#pragma once
// The battle fixture with the shipped tables in strict mode (a test fails on any look-up past a
// table's rows or cells), one small stage table, the item and rune managers, the skeletons of the
// stage types in use, a hero stand-in whose statistics the test sets, and the creators the stage
// scenes use, with exactly the scenes' arguments.
#include <map>
#include <string>
#include <vector>

#include "battle/monsters/C_MON_TEST.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/monsters/C_OBJECT_10_UNIT.h"
#include "battle/monsters/C_OBJECT_UNIT.h"
#include "tests/battle/BattleFixture.h"

namespace monster_test {

using Row = std::vector<std::string>;

// The player's hero as the monsters see it: a hit box, a facing, and the statistics of the hit
// formulas.
class TestHero : public battle_test::StandInUnit {
public:
    using StandInUnit::StandInUnit;
    // The unit's own attack stays callable; this one sets the accuracy and the two penetrations
    // the monsters' hit formulas read (a bare 0 would name both: write 0.0f).
    using C_UNIT::setAttack;
    void setAttack(float acc, float pen = 0, float penMagic = 0) {
        m_fAcc = acc;
        m_fPen = pen;
        m_fPenMagic = penMagic;
    }
    void setCritical(float rate, float damage) {
        m_fCrt = rate;
        m_fCrtDmg = damage;
    }
    void setInstantKill(float rate) { m_fDie = rate; }
    void setVampire(float percent) { m_fVempirePer = percent; }
    void setMaxHp(double hp) { m_dMaxHp = hp; }
    void setPoisonDamage(double d) { m_dPoisonDamage = d; }
    void faceLeft() { m_pSkeleton->setScaleX(-1); }
    void faceRight() { m_pSkeleton->setScaleX(1); }
};

class MonsterFixture : public battle_test::BattleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces a data table until the test ends; rows count from 1, cells from column 0.
    void setTable(const std::string& name, const std::vector<Row>& rows);
    // Replaces one row of a shipped table (padded to `cells` cells of "0") with some cells set.
    void setRow(const std::string& name, int row, const std::map<int, std::string>& cells, int width = 0);
    // The selected stage: type, number, and the stage table's cells for it (every other cell 0).
    void selectStage(int type, int number, const std::map<int, std::string>& cells = {});
    // Loads the skeletons of a stage type's twelve monsters.
    void cacheStageType(int type);

    TestHero* hero(float x, float y = 90);
    // The i-th of a run of seeds spread over the generator's range (nearby small seeds give
    // correlated early draws).
    static unsigned seedNo(unsigned i) { return 2654435761u * i + 97u; }
    // Removes every unit (the hero too).
    void clearField() {
        units->deleteAll();
        m_hero = nullptr;
    }
    // The stage scene's wave monster: spawn point, home (hero x, 90), id, level, size scale.
    C_MON_TEST* waveMonster(int id, int level, eng::Vec2 at, float sizeScale = 0);
    // The boss as setWaveBoss makes it (spawned right of the room, home at the room's middle),
    // then put at `at` when given.
    C_MON_TEST_BOSS* stageBoss(int id, int level, eng::Vec2 at = {-1, -1});
    // The stage objects as setStageObject3 / setStageObject10 make them.
    C_OBJECT_UNIT* spawningObject(int level, eng::Vec2 at);
    C_OBJECT_10_UNIT* auraObject(int level, eng::Vec2 at);
    // The files of the sounds played since the last call.
    std::vector<std::string> sounds();
    // Equips a rune whose only option is `option` = value.
    void equipRune(int option, double value);
    // The layer as an automatic fight's field that its camera has slid `by` points left (the
    // field goes with the registry at the test's end).
    void slideField(float by);

    TestHero* m_hero = nullptr;

private:
    std::vector<std::string> m_overridden;
    std::vector<int> m_seenSounds;
};

}  // namespace monster_test
