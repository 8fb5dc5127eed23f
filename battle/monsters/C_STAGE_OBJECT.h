#pragma once
// What the destructible stage objects share (near twins that differ where their Kind and their
// hooks say): row 1 of "monster_list_dark" and the stage's level row of "monster_stat", a hidden
// build that shows itself with a small shake at its first Idle, the release of stage monsters
// from Idle, the hits of a stage monster without knock-backs, and a death that falls to the
// ground and drops coins, experience and, one time in two, an equipment item.
#include <string>

#include "battle/monsters/C_DROPPING_ENEMY.h"

class C_STAGE_OBJECT : public C_DROPPING_ENEMY {
public:
    C_STAGE_OBJECT();

    bool updateIdleState(float dt) override;
    bool updateAttackState(float dt) override;
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, -, unit number (1 from the scenes), level, -, type code, boss flag (0 from
    // every creator), -, -, -, -, -, size scale (0 from every creator).
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float sizeScale) override;

    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setTarget(C_UNIT* u) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setDie() override;
    bool setDead() override;
    void changeAni(E_STATE s) override;

    // Eases the white bar to the HP fraction.
    void setHpBar();

    float getSummonTime() const { return m_fSummonTime; }

protected:
    // How the objects differ; every field left out keeps the value below.
    struct Kind {
        float boxWidth = 30;
        const char* skeleton = "";  // PATH.json / PATH.atlas
        const char* firstAnimation = "idle";
        bool loops = true;
        float skeletonScale = 0.125f;
        bool centred = false;       // skeleton at the box's centre (else on its floor, fading in)
        float fadeIn = 0.2f;        // the floor-standing skeleton's fade
        bool ranged = false;
        float hpBarY = 0;           // 0: column 16 of the row
        int shotKind = 3;
        bool stopsSkeletonOnIdle = false;
        float attackTime = 0;       // the Attack duration; 0: column 31 of the row
        double hpFactor = 1;        // on the row's HP once the object is built
        float idleTimeScale = 1;
        bool attackPacedByDuration = true;  // the attack animation spans the Attack duration
        const char* dieAnimation = "die";
        bool criticalQuest = false;  // a critical blow counts in daily quest 3
        bool dailyKillQuest = false; // its death counts in daily quest 10
        float boxHeight = 100;
        bool baseHpScaled = true;    // the base HP (of a boss's instant-kill loss) takes hpFactor too
        bool shakesOnAppear = true;  // its first Idle shakes the screen
        bool materialsFarm = false;  // a boss's materials set the equipment-farming flag
        bool normalSpeed = false;    // the last wave's slow motion and its end use the battle's
                                     // normal speed (else the stored game speed)
    };
    virtual Kind kind() const = 0;
    // Extra nodes of an object, built after the boss scaling and before the HP bar.
    virtual void buildExtras() {}
    // What an object does when its Idle time is out and it has a target (after the release).
    virtual void idleTurn(C_UNIT* target) = 0;
    // Extra steps of an object's first appearance and death.
    virtual void onAppear() {}
    virtual void onDie() {}
    // The release of stage monsters from Idle when the row makes the object a summoner: one
    // monster of column 25 beside it when the timer ran out and a hero lives (the timer waits
    // for one).
    virtual void releaseFromIdle();
    // Idle with its time out and no target yet, just before it takes the nearest hero.
    virtual void beforeFirstTarget() {}
    // The attack landing on its target at half the Attack time: the fan of shots of a ranged
    // object, else a blow on the heroes within the attack area.
    virtual void landAttack(C_UNIT* target);
    bool countsCriticalQuest() const override { return kind().criticalQuest; }
    // Right after the object entered Die, before its loot.
    virtual void onDeathStart() {}
    void setSummonTime(float t) { m_fSummonTime = t; }
    // The aura at the object's floor: the looping skeleton under the body, fading in.
    eng::SkeletonNode* makeAura(const std::string& path, const char* animation);

private:
    // The boss object's diamonds by the level's chance (column 24) and count (22/23).
    void dropBossDiamonds();

    float m_fSummonTime = 0;
};
