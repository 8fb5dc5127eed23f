#pragma once
// Skills that strike one area many times on a steady beat and leave 4.5 s after the cast: the
// warrior's dances of swords and sword rains, the archer's area strikes and its travelling storm.
// The camera shakes from the cast; the effect shows at the cast or at a set time (the rains'
// first blow comes with it); a second box and a travelling box are the variants' own.
#include "battle/effects/C_HERO_SKILL.h"

class C_AREA_SKILL : public C_HERO_SKILL {
public:
    struct Look {
        float boxScale;
        float boxAhead, boxUp;      // from the cast point
        bool upByHalfFrame;         // the box also rises by half the frame's height
        float secondBoxAhead;       // a second box (0: none)
        const char* path;
        const char* animation;
        float scale;
        float effectAhead, effectY; // from the box
        float effectAt;             // < 0: built at the cast
        bool effectStrikes;         // the effect step is also a blow (without the buzz)
        float firstHit, every;
        int hits;
        float shakeTime, shakeX, shakeY;
        int hitFlag;
        float travel;               // the box and the effect travel this far ahead in 4 s (0: they stay)
    };
    explicit C_AREA_SKILL(const Look& look, bool strikesAtOnce) : m_look(look) { m_isStrikeAtOnce = strikesAtOnce; }

    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    eng::Sprite* getSprite1() override { return m_pSprite1; }
    // The effect step.
    void setEffect();
    // Hides the effect; nothing calls it.
    void stopAnimation();

private:
    void showEffect();
    Look m_look;
};
