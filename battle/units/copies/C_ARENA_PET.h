#pragma once
// The arena opponents' pets: invulnerable units of the enemy side that run at the player's
// hero and lob a shot at it once per attack interval until the scene ends the battle. The two
// classes differ only in where the attack comes from (attackValue). Searches, hit tests, heals
// and the remaining-enemy checks skip them (god flag).
#include "battle/units/C_UNIT.h"

class C_ARENA_PET : public C_UNIT {
public:
    C_ARENA_PET();

    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // The arena scenes pass the pet number and level, a 60 x 50 box, speeds 2.5, ranged and the
    // reach radius 150 in f3.
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int pet, int level, int third, int typeCode,
                 int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float reach, float f4) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    // As the player's pet drinks it: the heals reach the hero side.
    void setPotion(int potion) override;
    void setOriginalColor() override {}
    void attack(int n, eng::Vec2 p) override {}

    virtual void changeAni(E_STATE s);
    virtual void setHpbar(bool visible) {}

    float getReach() const { return m_fReach; }
    float getFireTime() const { return m_fFireTime; }
    // What the last shot carried (the element doubling applies to that shot only).
    double getLastShot() const { return m_dLastShot; }

protected:
    // The attack before the element bonus: the pet's own value for its number and level.
    virtual double attackValue(int pet, int level) const = 0;
    // The attack minimum's bonus in percent (0..100).
    virtual double attackBonus() const = 0;

private:
    bool inReach(C_UNIT* u);
    void fire(C_UNIT* target);

    float m_fReach = 150;
    float m_fFireTime = 0;
    float m_fSoundTime = 0;
    double m_dLastShot = 0;
};
