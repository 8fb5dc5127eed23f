#pragma once
// Archer skills that strike once, quickly: a box reaching forward from the archer, the effect at
// 0.05 s, one impact (a blow, or arrows fired at once or a moment later) with a buzz, a shake and
// the end of a half-speed slow motion, and the removal 2.5 s after the impact. Several aim at the
// monster nearest ahead of the hero at the cast, held as a handle (a monster gone by the time the
// arrows leave is no target).
#include "battle/effects/C_HERO_SKILL.h"
#include "battle/units/C_UNIT_HANDLE.h"

class C_ARCHER_SHOT_SKILL : public C_HERO_SKILL {
public:
    struct Look {
        float boxWidth = 150, boxHeight = 160;  // a box reaching forward
        float frameBox = 0;                     // or the frame box at this scale
        float boxAhead = 10, boxUp = 40;
        bool aims = false;                      // looks up the aim target at the cast
        const char* path = "";
        const char* animation = "";
        float scale = 0.1f;
        float effectAhead = 10, effectY = 125;  // from the box
        float impactAt = 0.25f;
        float shotDelay = 0;                    // after the impact; < 0: the impact is a blow instead
        float shotEvery = 0;                    // a train of shots
        int shots = 1;
        float removal = 2.5f;                   // after the impact
        float castRemoval = 0;                  // also a removal this long after the cast
        float castShake = 0;                    // a shake of (castShake, 2, 1) at the cast
        bool buzzTwice = false;                 // a second, short buzz after the impact
        float power = 5.0f;                     // of the blows (0 gives the skill a cool time instead)
    };
    explicit C_ARCHER_SHOT_SKILL(const Look& look, bool strikesAtOnce) : m_look(look) {
        m_isStrikeAtOnce = strikesAtOnce;
    }

    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    virtual void setEffect();
    // The member's shot (each one of a train).
    virtual void setBullet() {}
    // Angle in radians from one point to another; nothing calls it.
    static float getAngle(eng::Vec2 from, eng::Vec2 to);
    C_UNIT* getAimTarget() const { return m_aimTarget.get(); }

protected:
    // An arrow at `at` aimed at the middle of `target`'s hit box (straight along the facing
    // without one), turned `spread` degrees more; the rotation follows the direction.
    void fireAimed(int code, int kind, eng::Vec2 at, C_UNIT* target, float spread = 0);
    // The aim angle a of an arrow at `at`: atan2(at - the target's middle) in degrees.
    static double aimAngle(eng::Vec2 at, C_UNIT* target);
    void fireStraight(int code, int kind, eng::Vec2 at);
    // Sequences of shots after the impact: `count` calls of setBullet `every` s apart from `first`.
    void shotTrain(float first, float every, int count);

    Look m_look;
    C_UNIT_HANDLE m_aimTarget;
};
