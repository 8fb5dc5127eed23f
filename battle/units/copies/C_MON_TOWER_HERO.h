#pragma once
// The hero tower's opponent (type code 62): a hero-like unit built from one row of the
// "tower_hero" table (stats, three skills and their level, costume, name, rewards), facing left
// and choosing its skills every 2.1..7.0 s without the shared gate of skills 4 and 10. Every hit
// it takes counts into the tower damage (at most the HP it had left); its death pays gold coins,
// diamonds, experience and upgrade stones, each flight carrying its own grant.
#include "battle/units/copies/C_ARENA_FIGHTER.h"

class C_MON_TOWER_HERO : public C_ARENA_FIGHTER {
public:
    C_MON_TOWER_HERO();

    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    bool setDie() override;
    bool setDead() override;
    bool femaleVoice() const override;

    double getDropGold() const { return m_dDropGold; }
    int getDropCoinCount() const { return m_nDropCoinCount; }
    // A whole-number draw between two bounds: the lower bound when they are equal or crossed.
    static int draw(int low, int high);

protected:
    void loadStats() override;
    Look look() const override;
    void drinkPotion(int kind) override;
    const char* dieVoice() const override;

private:
    int row() const { return m_nUnitNum < 1 ? 1 : m_nUnitNum; }
    double cell(int column) const;
    int cellInt(int column) const;
    // HP taken, at most what was left, into the tower damage.
    double take(double d);

    int m_nTowerLevel = 0;
    double m_dDropGold = 0;
    int m_nDropCoinCount = 0;
};
