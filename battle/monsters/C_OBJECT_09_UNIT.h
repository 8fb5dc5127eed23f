#pragma once
// The walking object of stage type 9 (type code 109): it turns to the hero, walks or runs at it
// (by its row) until the hero is within its range, fires salvos of four shots straight ahead,
// slides back from the hero's skills and, when destroyed, releases three stage monsters of row
// 99.
#include "battle/monsters/C_ACTIVE_STAGE_OBJECT.h"

class C_OBJECT_09_UNIT : public C_ACTIVE_STAGE_OBJECT {
public:
    C_OBJECT_09_UNIT();

    bool updateWalkState(float dt) override;
    bool updateRunState(float dt) override;
    // Turns to the target it already has, then Target and Attack on `u`.
    bool setTarget(C_UNIT* u) override;

protected:
    Kind kind() const override {
        return {.boxWidth = 40, .skeleton = "monster/object/9stage_object", .skeletonScale = 0.4f, .fadeIn = 1.0f,
                .ranged = true, .hpBarY = 140, .attackTime = 2.0f, .hpFactor = 1.2, .attackPacedByDuration = false};
    }
    // Turn to the target; at it within range, else on the way to it.
    void idleTurn(C_UNIT* target) override;
    // It faces the way home before it looks for the hero.
    void beforeFirstTarget() override { face(m_homePos.x); }
    // Four shots 0.2 s apart, 800 px ahead in 5 s.
    void landAttack(C_UNIT* target) override;
    void reactToSkill(int type, float stunTime, eng::Sprite* skillSprite) override {
        slideFromSkill(type, stunTime, skillSprite, true, false);
    }
    // Turns to face the shooter's side and slides 50 px away.
    void reactToSkillBullet(C_UNIT* target) override;
    // Three stage monsters of row 99 at its feet, heading for the hero.
    void onDeathStart() override;

private:
    // Walk and Run alike: take the hero in range, or keep following the nearest one.
    void chase();
};
