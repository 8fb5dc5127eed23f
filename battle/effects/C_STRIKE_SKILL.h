#pragma once
// What the warrior's further strikes share: a hit box from an atlas frame dropped or swung from
// its start to a spot by the caster, one hit on a side when it gets there, an impact effect, the
// boom and the shake, and the removal a little later. The mode says who casts: 1 the player's
// hero (its own skill values and the runes' skill-attack option; the strike hits the monsters),
// 0 an arena opponent (the stored copy's values and bonus; it hits the hero side); any other
// mode places nothing and hits nobody. All but the flame strike slow a normal-speed battle to
// half speed while they fly and release it on impact.
#include "battle/effects/C_CARD_SKILL.h"

class C_STRIKE_SKILL : public C_CARD_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    // Layer, skill type, attack, caster position, delay, extra value, mode, level.
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int extra, int mode,
                  int level) override;
    void setSkill(float damage, eng::Sprite* sprite) override;
    void collison() override;
    bool update1(float) override { return true; }

    int getMode() const { return m_nTargetMode; }
    int getLevel() const { return m_nLevel; }

protected:
    enum class Side { ByMode, Monsters };
    enum class Hide { None, Transparent, Invisible };
    struct Look {
        const char* frame;
        Hide hide;
        bool alias;
        float scale;
        bool mirrored;                 // mode 0 turns the box over on x
        float rotation1, rotation0;    // by mode
        int effectRow;                 // the skill table's row of its value
        bool bonus;                    // the runes' or the copy's attack bonus
        float coolTime, power1, power0;
        Side side;
        bool ownType;                  // false: hits with skill type 0
        float removeAfter;
        // The flight: wait the delay (or fold it into the move), move (or turn) in `move`
        // seconds, eased in at 5 unless plain, fading in over `fadeIn`; then the hit after
        // `before`, a wait of `after` and a fade out of `fadeOut`.
        bool waitsDelay;
        float move;
        bool eased;
        float fadeIn, rotateBy, before, after, fadeOut;
        // The impact: a skeleton playing "animation" once at (sprite x + dx, y) by mode, or none.
        const char* impact;
        float impactScale;
        bool impactMirrored;
        float impactDx, impactY;
        bool impactOnTop;
        const char* sounds[2];
        float vibrate;
        bool resetShake;
        float shakeTime, shakeX, shakeY;
        bool slows;
        // The box's pivot by mode: a swung weapon turns about its handle, not its middle.
        eng::Vec2 anchor1{0.5f, 0.5f}, anchor0{0.5f, 0.5f};
    };
    virtual Look look() const = 0;
    // The quick unseen box the rush, the flame sweep and the ground breaker start from: the plain
    // frame with its own skill type and a 5 s cool-down, an eased 0.3 s move fading in over 0.3 s,
    // the hit 0.05 s on, a 0.2 s fade out and the removal 2.5 s after the cast.
    static Look quickSweep();
    // The rush's and the flame sweep's path: from 100 behind the caster to within 10 of it.
    static void sweepFromBehind(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end);
    // Where the box starts and ends for a cast at `caster`; `h` is the box picture's height and
    // `byHero` the mode-1 side of every two-valued cell.
    virtual void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const = 0;
    // The attack from the cast's attack (the table's value of its row, then the bonus).
    virtual double attackOf(double damage, int mode, int level) const;
    // Extra impact of a class (the flame strike's particle).
    virtual void extraImpact() {}

    int m_nLevel = 0;
};
