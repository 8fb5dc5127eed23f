#pragma once
// What the stage objects, the Rock Dragon's minion and the Ruvir group share beyond the stage
// enemy: the three drops (an item box, upgrade and soul stones thrown to the purse; the grants
// they pay are C_STAGE_ENEMY's addGold .. addGem), and the plain hit path of these enemies (a
// melee blow by the blow rules, a hero skill by magic defence, a skill projectile behind its
// one-second guard) and the first steps of their death, each with hooks for how a class reacts.
#include "battle/monsters/C_STAGE_ENEMY.h"

class C_DROPPING_ENEMY : public C_STAGE_ENEMY {
public:
    // --- Drops
    // An equipment item of the level, boxed 30 px above the feet, when the bag has room.
    void createItem();
    // low + r(high - low) of the unit-number row's columns 25/26 (19/20), the low bound alone
    // for an empty or upside-down span; upgrade stones double for a boss and again with their
    // booster. Each stone pays one enhance roll (soul stone) when its flight ends.
    void createUpgradeStone();
    void createSoulStone();

    // --- Hits
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    bool setSkillBulletHit(double damage, int kind) override;
    void setOriginalColor() override;

    virtual void changeAni(E_STATE s) {}

protected:
    C_DROPPING_ENEMY() = default;

    // A landed melee blow counts a critical in daily quest 3.
    virtual bool countsCriticalQuest() const { return false; }
    // The skill hit flashes the body first.
    virtual bool flashesOnSkillHit() const { return false; }
    // How a landed melee blow moves the enemy (its HP and bar already changed).
    virtual void reactToBlow(C_UNIT* target);
    // How a skill's hit moves the enemy (after the hit animation, before the hit effect).
    virtual void reactToSkill(int type, float power, eng::Sprite* skillSprite) {}
    // How a skill projectile's hit moves an enemy that has a target.
    virtual void reactToSkillBullet(C_UNIT* target);
    // A hit with no target to turn to ends in Idle.
    virtual void settleWithoutTarget() { setIdle(); }
    // The common steps of a death once Die is entered: the stun and poison marks hidden, a body
    // in the air thrown 15 px back and down to the ground line in 0.7 s, the bars hidden, the
    // target let go and the hero's rewards (vampire heal, crash-boom card).
    void collapse();
};
