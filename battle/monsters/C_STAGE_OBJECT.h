#pragma once
// What the two destructible stage objects share (they are twins that differ only where their
// Kind says): row 1 of "monster_list_dark" and the stage's level row of "monster_stat", a
// hidden build that shows itself with a small shake at its first Idle, the release of stage
// monsters from Idle, the hits of a stage monster without knock-backs, and a death that falls to
// the ground and drops coins, experience and, one time in two, an equipment item.
#include "battle/monsters/C_STAGE_ENEMY.h"

class C_STAGE_OBJECT : public C_STAGE_ENEMY {
public:
    C_STAGE_OBJECT();

    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override { return C_UNIT::updateWalkState(dt); }
    bool updateRunState(float dt) override { return C_UNIT::updateRunState(dt); }
    bool updateTargetState(float dt) override { return C_UNIT::updateTargetState(dt); }
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override { return C_UNIT::updateSkillAttackState(dt); }
    bool updateHitState(float dt) override { return C_UNIT::updateHitState(dt); }
    bool updateDieState(float dt) override { return C_UNIT::updateDieState(dt); }
    bool updateDeadState(float dt) override { return C_UNIT::updateDeadState(dt); }
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, -, unit number (1 from the scenes), level, -, type code, boss flag (0 from
    // every creator), -, -, -, -, -, size scale (0 from every creator).
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float sizeScale) override;
    void setUnitType(int type) override { m_nUnitType = type; }
    int getUnitType() override { return m_nUnitType; }
    eng::Sprite* getSprite() override { return m_pSprite; }
    bool isDie() override { return m_isDie; }

    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    bool setSkillBulletHit(double damage, int kind) override;
    void setOriginalColor() override;

    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setTarget(C_UNIT* u) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setDie() override;
    bool setDead() override;
    virtual void changeAni(E_STATE s);

    // Eases the white bar to the HP fraction.
    void setHpBar();
    void createItem();
    // Upgrade and soul stones that fly to the purse; no path of the objects calls them.
    void createUpgradeStone();
    void createSoulStone();

    float getSummonTime() const { return m_fSummonTime; }

protected:
    // How the twins differ.
    struct Kind {
        float boxWidth;
        const char* skeleton;  // PATH.json / PATH.atlas
        const char* firstAnimation;
        bool loops;
        float skeletonScale;
        bool centred;          // skeleton at the box's centre (else on its floor, fading in)
        bool ranged;
        float hpBarY;          // 0: column 16 of the row
        int shotKind;
        bool stopsSkeletonOnIdle;
    };
    virtual Kind kind() const = 0;
    // Extra nodes of a twin, built after the HP bar.
    virtual void buildExtras() {}
    // What a twin does when its Idle time is out and it has a target (after the release).
    virtual void idleTurn(C_UNIT* target) = 0;
    // Extra steps of a twin's first appearance and death.
    virtual void onAppear() {}
    virtual void onDie() {}

private:
    // A flying pickup of the boss object: it pops, bounces, flies to the purse and pays `arrive`.
    template <class Arrive>
    void flyToPurse(const char* frame, float grow, float flight, eng::Vec2 purse, Arrive arrive);
    void dropDiamonds();
    void grantBossMaterials();

    float m_fSummonTime = 0;
};
