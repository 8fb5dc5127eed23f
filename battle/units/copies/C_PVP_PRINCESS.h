#pragma once
// The opponent knight's princess: invulnerable to the registry's searches, fixed HP and MP, the
// selected princess's look and level-grown attack from the progress record. She runs and picks
// targets as the knight does, reaches with her contact circle, lobs a shot that arcs to the
// target, casts nothing and drops nothing.
#include "battle/units/copies/C_ARMATURE_KNIGHT.h"

class C_PVP_PRINCESS : public C_ARMATURE_KNIGHT {
public:
    C_PVP_PRINCESS();
    static const Traits kTraits;

    // Same arguments as the knight's; the fifth int is her sub-type.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 rally, int unitNumber, int second, int third,
                 int typeCode, int fifth, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float contact, float last) override;
    bool changeAni(E_STATE s) override;
    // Runs to the rally point only while enabled; her colour comes back every Idle frame.
    bool updateIdleState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateStunState(float dt) override { return C_UNIT::updateStunState(dt); }
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack(C_UNIT*) override { return false; }
    // The pose only: no cast, no MP spent.
    bool setSkillAttack(eng::Node* layer, int skill, float power) override;
    using C_ARMATURE_KNIGHT::setSkillAttack;
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int n, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override { return C_UNIT::setTouchHit(damage); }
    bool setStun() override { return C_UNIT::setStun(); }
    bool setDie() override;
    bool setDead() override { return C_UNIT::setDead(); }
    void setOriginalColor() override;
    // Shows or hides her HP bar (hidden from the start).
    virtual void setHpbar(bool shown);

    int getSubType() const { return m_nSubType; }
    int getPrincess() const { return m_nPrincess; }

protected:
    bool touches(C_UNIT* u) override;

private:
    void showDamage(double amount);
    int m_nSubType = 0;
    int m_nPrincess = 0;
};
