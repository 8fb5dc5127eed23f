#pragma once
// The Ruvir's sealing stone (type code 303): a stage object of row 1 of "monster_list_dark" that
// stands 40 x 120 beside the sealed Ruvir with twice its level's HP, releases stage monsters when
// its row says so and takes every hit. Its death drops a battle card; its Dead step releases the
// Ruvir. It pays as the stage objects do, its boss materials marking the equipment farming.
#include "battle/monsters/C_STAGE_OBJECT.h"

class C_OBJECT_RUVIR_STONE : public C_STAGE_OBJECT {
public:
    bool setDead() override;

protected:
    Kind kind() const override {
        return {.boxWidth = 40, .skeleton = "monster/raid/raid_01/ruvir_sealing_stone", .firstAnimation = "start",
                .loops = false, .skeletonScale = 0.3f, .fadeIn = 0.5f, .hpBarY = 100, .hpFactor = 2,
                .boxHeight = 120, .baseHpScaled = false, .shakesOnAppear = false, .materialsFarm = true, .normalSpeed = true};
    }
    void idleTurn(C_UNIT* target) override { m_fStateTimer = 1.0f; }
    // One stage monster 56..64 px to its right, with the hero's x (or its own) as home.
    void releaseFromIdle() override;
    // A skill projectile settles it on the ground line, then Idle.
    void reactToSkillBullet(C_UNIT* target) override;
    void settleWithoutTarget() override;
    // The battle card it leaves.
    void onDeathStart() override;
    // Its element bonus reads as a critical number when it has a property.
    void showElementDamage(double extra) override { showDamage(extra, m_nProp != 0, 0); }
};
