#pragma once
// The glowing crate of the dark stages: a destructible object that stands where its creator puts
// it (no type code makes it; the creator builds it, calls setUnit and hands it to the battle
// list under the type code it chose). Hidden until its first Idle, which shakes the screen; then
// every second, once it has a hero to face, it summons when its row says so and strengthens the
// monsters within 100 px. It never walks or attacks by itself: only a bomber row, once another
// piece of code sets it on a target, lays its strike and dies. Its HP is the level's x 30, and
// its death drops the stage objects' loot.
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

class C_EFFECT_UNIT : public C_ACTIVE_STAGE_OBJECT {
public:
    eng::SkeletonNode* getAuraEffect() const { return m_pAuraEffect; }

    // The summon's place right of the box for a draw r: 60 - (30 r mod 5), the product wrapping
    // in 32 bits as the crate's rolls always have (56..64 whatever r is).
    static float summonOffset(int r);

protected:
    Kind kind() const override {
        return {.boxWidth = 40, .skeleton = "monster/object/6stage_object", .skeletonScale = 0.3f,
                .hpFactor = 30, .boxHeight = 120};
    }
    void buildExtras() override;
    void releaseFromIdle() override;
    void idleTurn(C_UNIT*) override { pulseAura(); }
    // A skill projectile knocks it back to the ground line before it settles.
    void reactToSkillBullet(C_UNIT* target) override;

private:
    eng::SkeletonNode* m_pAuraEffect = nullptr;
};
