#pragma once
// The Ruvir, the joystick raid's boss (type code 301): one large body with two hands that are
// states of its one skeleton. Sealed until the sealing stone dies, it then strikes with the hand
// blows and skills that fit where the hero stands; each seal crystal that dies costs it a hand,
// and only once both are gone does it show its boss bar and take every kind of hit (before that
// only hero skill projectiles hurt it). It shares the Rock Dragon's boss bar, attack timers,
// dash, parry and stun, and dies taking the field with it, paying coins, diamonds, experience,
// items and materials.
#include "battle/monsters/C_MON_WEEK_DRAGON.h"

class C_MON_RAID_RUVIR : public C_MON_WEEK_DRAGON {
public:
    // The hands still there (the body state).
    enum E_RUVIR_BODY { SEALED = 0, BOTH_HANDS = 1, RIGHT_HAND_GONE = 2, LEFT_HAND_GONE = 3, NO_HANDS = 4 };

    C_MON_RAID_RUVIR();

    // --- States (C_MON_RAID_RUVIR_Behaviour.cpp)
    // The idle logic: a ranged row shoots or casts pattern 1 within reach; a melee row casts the
    // pattern that fits the hands left and the hero's place, or walks (regrowing its hands) while
    // its target is dying.
    bool updateIdleState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateDashAttackState(float dt) override;
    // Idle lasts 0.001 s after an attack combo, else 0.2..1.0 s; a Walk or Run entered again
    // keeps its animation.
    bool changeState(E_STATE s) override;

    // --- Set-up and look (C_MON_RAID_RUVIR.cpp)
    // Layer, position, second position, unit number (row of "monster_list_raid"), level, -, type
    // code, boss flag (ten times the HP, three times the attacks and the gold), the rest unused.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float f4) override;
    // The pose of a state by the body state (Walk plays the release, Run the hand death).
    void changeAni(E_STATE s) override;
    // Run plays the death of the hand `setHandDie` named; where Run cannot play it (stunned, or
    // the other hand's death still running) the hand goes all the same, without its animation.
    bool setRun(eng::Vec2 point) override;
    // The body state after hand `hand` dies in `body`, and the animation that shows it (null:
    // none, the body unchanged).
    static int afterHandDeath(int body, int hand, const char** animation);

    // --- Hits (C_MON_RAID_RUVIR_Hits.cpp): with a hand left only skill projectiles hurt it;
    // arrows still stun it and start a poison whose ticks do nothing.
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int kind, float power, int flag, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    bool setPoisonHit(double damage) override;

    // --- Skills (C_MON_RAID_RUVIR_Skills.cpp): the blow or skill of `pattern` laid out as
    // monster skill areas of its row.
    bool setSkillAttack(eng::Node* layer, int pattern, float f) override;
    using C_MON_WEEK_DRAGON::setSkillAttack;
    // Unit 60's straight bullet; any other row's aimed bullet (type 3 for unit 108, else 4).
    void setBulletAttack(int unitNumber);

    // --- Death and drops (C_MON_RAID_RUVIR_Hits.cpp)
    bool setDie() override;
    bool setDead() override;
    void createItem() { dropItem(); }
    void createUpgradeStone() { throwUpgradeStones(); }
    void createSoulStone() { throwSoulStones(); }

    // --- Read by tests and the dump
    // The pattern the idle logic picks for a body state, the Ruvir's and the hero's x (draws
    // rand() as it does).
    static int choosePattern(int body, float ruvirX, float heroX);
    bool isBossBarShown() const;
    float getPatternReach(int i) const { return m_fPatternReach[i]; }

protected:
    const char* barTitle() const override { return "RAID BOSS : RUVIR"; }
    float stoneStartHeight() const override { return 126.0f; }
    float skillBulletPush() const override { return 1.0f; }
    // The Ruvir closes in on the hero: a push starts where it stands now.
    float knockBackFrom() const override;

private:
    static int rowInt(int id, int column);
    static float rowFloat(int id, int column);
    void showBossBar();
    void layRuvirAreas(eng::Node* layer, int pattern);
    void layRowAreas(eng::Node* layer);
    void summonDolls(eng::Node* layer);
    // A hit effect at a fresh random point of the body with the hero's hit animation.
    void hitFlash();
};
