#pragma once
// The Rock Dragon's minion (type code 402), hatched from the dragon's falling shells: built from
// its row of "monster_list_weekdungeon" and the level's row of "monster_stat", tinted by the
// week, it walks or runs to the hero and strikes it (a row may instead shoot a fan of bolts,
// explode, buff its neighbours or summon stage monsters), takes hits by its row's reaction and
// dies paying nothing but the kill count, the hero's vampire heal and crash-boom card (it
// carries the shared drops, which its death does not call).
#include "battle/monsters/C_DROPPING_ENEMY.h"

class C_MON_WEEK_DRAGON_MINI : public C_DROPPING_ENEMY {
public:
    C_MON_WEEK_DRAGON_MINI();

    // --- States
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override { return updateMoveState(dt); }
    bool updateRunState(float dt) override { return updateMoveState(dt); }
    bool updateAttackState(float dt) override;
    // Guards, poison (the red bar back when it ends), the summon timer, then the state.
    bool update1(float dt) override;
    // Idle draws its time first; then the state's animation and the base change.
    bool changeState(E_STATE s) override;
    void changeAni(E_STATE s) override;
    // Layer, position, home point, unit number, level, -, type code, boss flag, -, -, -, -, -,
    // size scale (above 0 scales the body, its speeds and reach).
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float sizeScale) override;

    // --- State entries
    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setTarget(C_UNIT* u) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setStun() override;
    bool setStun1(float seconds) override;
    bool setDie() override;
    bool setDead() override;
    // Unit 2's fan of three kind-3 bolts; every other kind fires nothing.
    void setBulletAttack(int kind);
    void setHpBar() { updateSmallHpBar(); }

    // --- Read by tests
    float getSummonTimer() const { return m_fSummonTimer; }
    void setSummonTimer(float t) { m_fSummonTimer = t; }
    bool getStartAniPending() const { return m_isStartAniPending; }
    eng::Vec2 getMoveTarget() const { return m_moveTarget; }
    // The summon's offset right of the minion: 60 - (rand() x 30 mod 5) in wrapping 32-bit
    // arithmetic, 56..64.
    static int summonOffset(int draw);

protected:
    // How a minion class differs from the dragon's; each field's default is the dragon's.
    struct Kind {
        const char* table = "monster_list_weekdungeon";
        bool raidSkeleton = false;   // the raid skeleton of its unit number, else week-dungeon 5
        bool startPose = true;       // its first Idle plays "start" once
        bool weekTint = true;        // tinted by the week
        float areaFactor = 1.0f;     // attack area = column 37 x this (x the size scale)
        float rangeFactor = 1.5f;    // scaled range = size scale x this x column 18
        float boltSpeed = 120;       // unit 2's bolts
        bool reachWindows = true;    // knock-backs only inside their windows
        float kind13Push = 100;      // a skill of kind 13
        float bulletLow = 750, bulletHigh = 200;  // the skill-projectile window off the rooms
        float bulletPush = 10;
    };
    virtual Kind kind() const { return Kind(); }
    int rowInt(int id, int column) const;
    float rowFloat(int id, int column) const;

    // --- How its hits move it (C_MON_WEEK_DRAGON_MINI_Hits.cpp): by the row's hit reaction,
    // the skill's kind and, for skill projectiles, the rooms open to the hero.
    bool flashesOnSkillHit() const override { return true; }
    void reactToBlow(C_UNIT* target) override;
    void reactToSkill(int kind, float power, eng::Sprite* sprite) override;
    void reactToSkillBullet(C_UNIT* target) override;
    void settleWithoutTarget() override { idleSoon(); }

private:
    bool updateMoveState(float dt);
    float reach() const { return m_isRanged ? m_fRange : m_fAttackArea; }
    void moveTo(eng::Vec2 p);
    void summon();
    void idleSoon();
    // Moves the hit box d away from the target in 0.2 s inside (low, high), then Idle; outside,
    // Idle at once.
    void knockBack(float d, float rate, float low, float high, bool window);


    bool m_isStartAniPending = false;
    float m_fSummonTimer = 0;
    float m_fIdleTime = 1;
    int m_nMoveMode = 0;
    int m_nSummonId = 0;
};
