#pragma once
// What the plain mobs share (the field mobs and the bosses' summons): a run to their post, a
// delayed blow on contact (1.0 s plus up to a span of tenths), the plain animation set, the body
// an elite grows into, the first steps of death with its coin rain, and the stone flights.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MOB_BASE : public C_BOSS_MONSTER {
public:
    bool updateIdleState(float dt) override;
    bool updateAttackState(float dt) override;
    bool update1(float dt) override { return C_UNIT::update1(dt); }
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack(eng::Node* layer, int kind, float f) override { return false; }
    bool setDead() override;
    void changeAni(E_STATE s) override;

protected:
    C_MOB_BASE();
    // The attack lasts 1.0 s + (r % steps) x 0.1 s.
    virtual int attackSteps() const = 0;
    // Whether Idle strikes a target it touches (else it always runs to its post).
    virtual bool engagesFromIdle() const { return true; }
    // Called in setDead after the kill is counted, before the Dead state.
    virtual void onDead() {}

    // The shared look: the skeleton of `json`/`atlas` in the look "mon_NN" of the unit number,
    // idling at scale 0.2 on the hit box; `who` names the mob in the log line of a skeleton that
    // does not load.
    void dressBody(const char* json, const char* atlas, int unitNumber, const char* who);
    // An elite: a larger body, HP x 1.5, attacks x 1.2 and gold x `goldFactor`.
    void growElite(double goldFactor);
    // Death's first steps: the Die state, bars hidden, the die flag, the target let go, the
    // smoke (and the elite's particle) and the coins. False when the state table refuses Die.
    bool beginDie();
    // n upgrade stones (or soul stones) thrown to the purse, each carrying its grant.
    void throwStones(int n, bool upgrade);
};
