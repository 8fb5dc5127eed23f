#pragma once
// The mob a boss calls in with its fifth special skill (type code 14): its level's row of
// "monster_stat" and the shared summon skeleton showing its number's look. It runs at the hero,
// strikes in melee, takes hits like a field mob (at least 201 rolls in 1000 land, numbers through
// the damage-number option), and dies with its master, dropping coins, experience, maybe an item
// and stones; with the boss flag, diamonds too.
#include "battle/monsters/C_MOB_BASE.h"

class C_MON_SUMMON : public C_MOB_BASE {
public:
    C_MON_SUMMON();

    // Layer, spawn point, advance point, summon number (its look), level, -, type code, boss
    // flag, hit box, walk and run speed, ranged, range, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 destination, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float range, float f4) override;
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    // A summon runs as every plain unit does (a coin flip makes a run half as fast again), not
    // at the bosses' steady pace.
    bool setRun(eng::Vec2 point) override { return C_UNIT::setRun(point); }
    bool setDie() override;

    void createItem();
    void createUpgradeStone();
    void createSoulStone();

protected:
    const Kind& kind() const override;
    int attackSteps() const override { return 13; }
    // Its kill counts daily quest 10 at Dead as well as at Die.
    void onDead() override { countDailyKill(); }

private:
    void countDailyKill();
};
