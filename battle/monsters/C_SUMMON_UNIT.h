#pragma once
// The summoning object of stage type 7 (type code 107): it waits for the hero to come within its
// range and then, at each of its attacks, calls one to three stage monsters of row 78 (at most
// five times, and only while fewer than 20 monsters live); it barely moves under the hero's
// skills, and skill 16 lowers its defence.
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

class C_SUMMON_UNIT : public C_ACTIVE_STAGE_OBJECT {
public:
    static constexpr int kSummonedMonster = 78;
    static constexpr int kCrowd = 20;  // monsters alive at which it calls no more

    C_SUMMON_UNIT();
    int getSummonCount() const { return m_nSummonCount; }

protected:
    Kind kind() const override {
        return {.boxWidth = 100, .skeleton = "monster/object/7stage_object", .skeletonScale = 0.5f, .fadeIn = 1.0f,
                .ranged = true, .hpBarY = 120, .attackTime = 2.0f, .hpFactor = 0.8, .attackPacedByDuration = false,
                .criticalQuest = true, .dailyKillQuest = true};
    }
    // Only its attacks summon; Idle just waits for the hero within range.
    void releaseFromIdle() override {}
    void idleTurn(C_UNIT* target) override;
    void landAttack(C_UNIT* target) override;
    // The 1-px slides, then skill 14's extra instant kill and skill 16's defence down.
    void reactToSkill(int type, float stunTime, eng::Sprite* skillSprite) override;
    void reactToSkillBullet(C_UNIT* target) override;

private:
    int m_nSummonCount = 5;
};
