#pragma once
// The stage monster: the ordinary enemy of the joystick stages, built by the unit registry with
// type code 70 from its row of "monster_list_dark" (monster id) and of "monster_stat" (level).
// One class serves every id: the row says whether it walks or runs, dashes, fights from range,
// summons, explodes; a few ids buff their neighbours, heal, teleport, enrage, carry a front
// shield, revive once or burst when dead.
//
// Idle is the hub: every action ends in setIdle, and the Idle time chosen at each entry paces the
// decisions. Hits go through one damage path (miss, instant kill, defence, critical, element);
// the death pays coins, experience, items, materials and stones into the battle's gains.
#include "battle/monsters/C_STAGE_ENEMY.h"

class C_MON_TEST : public C_STAGE_ENEMY {
public:
    C_MON_TEST();
    // The ids that rise again once, at half their HP, and pay their rewards at both deaths.
    static bool revivesOnce(int monsterId) { return monsterId >= 37 && monsterId <= 42; }

    // --- States
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateDashState(float dt) override;
    bool updateTargetState(float dt) override { return true; }
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override { return true; }
    // Guards, poison, the summon and heal-lock timers, then the current state's update.
    bool update1(float dt) override;
    // Adjusts the Idle and Die times, plays the state's animation, then the base change.
    bool changeState(E_STATE s) override;
    // The factory's arguments: layer, spawn point, home (the row it keeps to), monster id, level,
    // -, type code, boss flag (0 from every creator), -, -, -, -, -, size scale (above 1 enlarges).
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 homePosition, int monsterId, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float sizeScale) override;

    // --- Hits
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    bool setSkillBulletHit(double damage, int kind) override;
    // Back from the hit flash: opaque, normal shader.
    void setOriginalColor() override;

    // --- State entries
    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setDash() override;
    bool setTarget(C_UNIT* u) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setDie() override;
    bool setDead() override;

    // The state's animation.
    virtual void changeAni(E_STATE s);

    // --- Plain operations
    // Eases the white bar to the HP fraction.
    void setHpBar();
    // Puts the hit box at p and faces the target.
    void setTeleportation(eng::Vec2 p);
    // The shot pattern of the monster id.
    void setBulletAttack(int monsterId);
    void createItem();
    void createGrocery();
    void createUpgradeStone();
    void createManaStone();

    bool isReviveOnce() const { return m_isReviveOnce; }
    bool isDashable() const { return m_isDashable; }
    bool isTeleportReady() const { return m_isTeleportReady; }
    bool isEnrageReady() const { return m_isEnrageReady; }
    bool isHealLocked() const { return m_isHealLock; }
    float getSummonTime() const { return m_fSummonTime; }
    eng::SkeletonNode* getShieldEffect() const { return m_pShieldEffect; }

private:
    // Walks (move mode 0) or runs to p; `dash` lets a dashable monster dash instead of running.
    void moveTo(eng::Vec2 p, bool dashInsteadOfRun);
    // The row of a ranged monster's moves: its home y give or take 40 when it flies above 100.
    float moveRowY();
    // On the way: a ranged monster shoots once the target is in range, a melee one attacks in
    // reach (on the ground only when walking); otherwise it takes the nearest hero again.
    void chase(bool groundOnly);
    // The melee blow or the shot at the hit moment of an attack (a dash attack shoots first and
    // faces the target after).
    void strikeTarget(C_UNIT* target, bool faceAfterShot);
    // A fade-out, a jump of the hit box to p and a fade-in.
    void blinkTo(eng::Vec2 p);
    void hover();
    void enrage();
    // The reactions of a hit that did not kill (H11) and of a hero skill (K8).
    void reactToHit();
    void reactToSkill(int type, float power, int flag, eng::Sprite* skillSprite);
    // An eased move by dx at the same height, then setIdle.
    void pushBy(float dx, float seconds, float rate);
    bool showsParticles() const override { return true; }
    void dashAttackBlow(C_UNIT* target) override { strikeTarget(target, true); }
    bool isFlyer() const { return m_nUnitNum % 12 == 9 || m_nUnitNum % 12 == 10; }
    bool isShielded() const { return m_nUnitNum >= 87 && m_nUnitNum <= 90; }

    bool m_isReviveOnce = false;
    bool m_isRevival = false;
    bool m_isDeathBurst = false;
    bool m_isDashable = false;
    bool m_isTeleportReady = false;
    bool m_isEnrageReady = false;
    bool m_isHealLock = false;
    float m_fHealLockTime = 5;
    float m_fHealLockDelay = 5;
    float m_fSummonTime = 0;
    float m_fIdleTime = 0;  // column 21
    eng::SkeletonNode* m_pShieldEffect = nullptr;
};
