#pragma once
// The Rock Dragon, the boss of the day dungeon (type code 401): built from its row of
// "monster_list_weekdungeon", the level's row of "monster_stat" and the week's stage table, it
// stands where it is created in the week's colour under a five-segment boss bar, fires colour
// bullets, casts a rock drop, ground strikes or a bullet volley when its skill timer has run
// out, takes the hero's hits (miss, instant kill, defence, critical and element rules, short
// immunities, stun) and dies taking its minions with it, raining coins and dropping an item box,
// the week's material and stones into the battle's gains under slow motion.
#include "battle/monsters/C_STAGE_ENEMY.h"

namespace eng {
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace eng

class C_MON_WEEK_DRAGON : public C_STAGE_ENEMY {
public:
    C_MON_WEEK_DRAGON();
    // The boss bar stays on the UI layer; its trails stop calling back here.
    ~C_MON_WEEK_DRAGON() override;

    // --- States (C_MON_WEEK_DRAGON_Behaviour.cpp)
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override { return countDownToIdle(dt); }
    bool updateRunState(float dt) override { return countDownToIdle(dt); }
    bool updateDashState(float dt) override;
    bool updateParringState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateDashAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // The guards, the poison ticks and the skill timer (in every state), then the state.
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;

    // --- Set-up and look (C_MON_WEEK_DRAGON.cpp)
    // Layer, position, second position, unit number (row of "monster_list_weekdungeon"), level,
    // -, type code, boss flag (ten times the HP, three times the attacks), the rest unused.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float f4) override;
    virtual void changeAni(E_STATE s);

    // --- Hits (C_MON_WEEK_DRAGON_Hits.cpp)
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    // Touches and poison ticks: C_STAGE_ENEMY's plain damage, ungated, with the boss bar.
    bool setSkillBulletHit(double damage, int kind) override;
    void setOriginalColor() override;

    // --- State entries (C_MON_WEEK_DRAGON_Behaviour.cpp)
    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setWalk(eng::Vec2 point) override;
    bool setRun(eng::Vec2 point) override;
    bool setDash() override;
    bool setParring() override;
    bool setAttack(C_UNIT* target) override;
    bool setDashAttack(C_UNIT* target) override;
    // The entrance roar: the skill pose with no projectile.
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return false; }
    // The skill of `skillPattern`: 0 rock drop, 1 ground strikes, 2 bullet volley.
    bool setSkillAttack(eng::Node* layer, int kind, float f) override;
    void setState(int s) override { m_nBodyState = s; }
    int getState() override { return m_nBodyState; }
    void setHandDie(int n) override { m_nDyingHand = n; }
    int getHandDie() override { return m_nDyingHand; }
    // The basic attack's bullets of the week; one aimed skill bullet of kind 401.
    void setBulletAttack(int);
    void setSkillBulletAttack(int);

    // --- Death (C_MON_WEEK_DRAGON_Death.cpp)
    bool setDie() override;
    bool setDead() override;
    void createItem();
    void createGrocery();
    void createUpgradeStone();
    void createManaStone();

    // --- Boss bar (C_MON_WEEK_DRAGON_Bar.cpp)
    void setHpBar();
    void setHpTimeBar(eng::Ref*);
    void setHpTimeBarPercent(eng::Ref*);

    // --- Read by the harness, the dump and tests
    float getSkillTimer() const { return m_fSkillTimer; }
    void setSkillTimer(float t) { m_fSkillTimer = t; }
    int getSkillPattern() const { return m_nSkillPattern; }
    void setSkillPattern(int p) { m_nSkillPattern = p; }
    int getAttackCombo() const { return m_nAttackCombo; }
    float getAttackTime(int step) const { return m_fAttackTime[step]; }
    int getHpBarSegment() const { return m_nHpBarSegment; }
    int getHpBarShownSegment() const { return m_nHpBarShownSegment; }
    eng::ProgressTimer* getBossBar(int i) const { return m_pBossBars[i]; }
    eng::Sprite* getBossTrail(int i) const { return m_pBossTrails[i]; }
    eng::Sprite* getBossBarFrame() const { return m_pBossFrame; }
    eng::SkeletonNode* getSpawnEffect() const { return m_pStartEffect; }
    eng::SkeletonNode* getRangedAttackEffect() const { return m_pRangedAttackEffect; }
    // The week number of the dungeon and its stage table ("thorn_wick_stage_weekdungeon_%02d").
    static int week();
    static std::string stageTable();
    static double stageCell(int column);
    // The colour of a week ("Green" .. "Dark"), empty outside 0..4.
    static const char* colour(int week);

protected:
    void showHpChange() override { setHpBar(); }
    // The title over the boss bar.
    virtual const char* barTitle() const { return "Week Boss : Rock Dragon"; }
    // How far a skill projectile pushes the body away from its target.
    virtual float skillBulletPush() const { return 20.0f; }
    // The x a knock-back pushes from: the dragon's own stand, so every push leaves it one step off
    // that stand and pushes never pile up (piled up, they drove it past the reach the hero's walk
    // keeps to, and only skills could hurt it).
    virtual float knockBackFrom() const { return m_homePos.x; }
    void buildBossBar();
    // A delay of half a second, then the skill registry's shake layer shakes (skill, death).
    void shakeSoon();
    bool countDownToIdle(float dt);
    // The parry window and the hit moment of the two attack states; true when the moment came.
    bool runAttackTimers(float dt);
    void startAttackTimers(float duration);
    void fireAimed(int kind, eng::Vec2 at, float offset, float speed);
    void rockDrop(eng::Node* layer);
    void groundStrikes(eng::Node* layer);
    // A number on the hit box for a skill projectile (drawn whatever the damage option says).
    void showSkillBulletDamage(double damage);
    // A hero skill's damage after the magic defence: the flash, the stun mark off, the combo, the
    // HP drop with its sound and number, the bar; at 0 HP the death (the hit box's actions
    // stopped first when `stopOnDeath`), and true. False while it lives on.
    bool takeSkillDamage(double damage, bool stopOnDeath);
    void trailTo(int bar, float delay, float duration, float fraction, bool percent);
    // The entrance effect of the stage type (above 12 the first), the hit and stun effects at
    // the box's centre.
    void makeEntranceAndHitEffects(float entranceScale);

    bool m_isDashFlag = false;
    bool m_isSecondFlag = false;
    float m_fSkillTimer = 10;
    int m_nHpBarSegment = 1;
    int m_nHpBarShownSegment = 1;
    float m_fHpTimeBarPercent = 0;
    int m_nAttackCombo = 0;
    int m_nAttackPattern = 0;
    int m_nSkillPattern = 0;
    float m_fPatternReach[3] = {0, 0, 0};
    float m_fAttackTime[4] = {0.75f, 0.75f, 1.5f, 0.3f};
    int m_nBodyState = 0;
    int m_nDyingHand = 0;
    eng::SkeletonNode* m_pRangedAttackEffect = nullptr;
    eng::Sprite* m_pBossFrame = nullptr;
    eng::ProgressTimer* m_pBossBars[5] = {};
    eng::Sprite* m_pBossTrails[5] = {};

private:
    static int rowInt(int id, int column);
    static float rowFloat(int id, int column);
    void wearWeekSkin();
};
