#pragma once
// The sixth slot of both heroes: finishers whose box covers the screen around the caster (one
// or two window widths, a few pixels of random jitter), whose effect is drawn on the screen or
// behind the battle field, and which strike on a fixed list of times: hits, hits without damage
// (the struck units' own hit effects) and hits of a tenth of each monster's maximum HP. The
// camera shakes from 0.6 s after the cast.
#include <vector>

#include "battle/effects/C_HERO_SKILL.h"

class C_SCREEN_SKILL : public C_HERO_SKILL {
public:
    enum Place {
        SCREEN,  // on the second skill layer (fixed to the screen), at the window centre + effectY
        FIELD    // behind the units on the battle's character layer, at the box's x and effectY
    };
    struct Look {
        float windows;  // box width in window widths
        float removal;
        const char* path;
        const char* animation;
        float scale, timeScale;
        Place place;
        float effectY;  // SCREEN: offset from the window centre; FIELD: height
        float effectAt;
        std::vector<float> hits, effectHits, percentHits;
        int hitFlag, effectFlag;
        float hitVibration;
        bool hitShakes;  // each hit also shakes the camera and ends a half-speed slow motion
        float fade;
    };
    explicit C_SCREEN_SKILL(const Look& look) : m_look(look) { m_isStrikeAtOnce = true; }

    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    void setEffect();
    void setSkillHitEffect();
    void setPercentAttack();

private:
    Look m_look;
};
