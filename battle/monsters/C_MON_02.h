#pragma once
// The armature monster: a ranged body of exported armature animation that stands at its post and
// lobs a shot at the nearest hero within 300 points. Its strength grows with the stage number,
// not a table; a grade 0..3 makes it a plain monster or a boss of three sizes. Its own hits are
// simple (no miss, defence or instant kill; a flat triple critical), and its death explodes and
// throws gold for this battle, diamonds and keys. No type code creates it.
#include "battle/monsters/C_STAGE_ENEMY.h"

namespace eng {
class Armature;
}  // namespace eng

class C_MON_02 : public C_STAGE_ENEMY {
public:
    C_MON_02();

    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateStunState(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, post (shifted 50 right), monster number (its skin), -, -, type code,
    // grade 0..3 (clamped), hit box, walk and run speed, the rest unused.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int number, int second, int third,
                 int typeCode, int grade, eng::Rect hitBox, float walkSpeed, float runSpeed, bool flag, float f3,
                 float f4) override;

    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int n, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    void setOriginalColor() override;

    void attack(int n, eng::Vec2 p) override {}
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    virtual void changeAni(E_STATE s);

    int getGrade() const { return m_nGrade; }
    float getSkillStunChance() const { return m_fSkillStunChance; }
    eng::Armature* getExplosion() const { return m_pExplosion; }

private:
    void showNumber(double amount, bool critical);
    void flashBody(bool additiveOnly);
    void showHitArmature();
    void throwRewards();

    int m_nGrade = 0;
    float m_fSkillStunChance = 80;
    float m_fAttackRange = 300;
    eng::Armature* m_pHitArmature = nullptr;
    eng::Armature* m_pExplosion = nullptr;
};
