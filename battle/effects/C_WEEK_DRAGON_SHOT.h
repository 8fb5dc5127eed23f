#pragma once
// What the week dragon's five shots share: an invisible circle with the dungeon-coloured shot
// skeleton, 7 s of flight by angle and speed (the light and dark shots home on the hero, with
// the vertical part slowed to seven tenths), and an end at the first strike on the hero side,
// below the ground line or when the life runs out.
#include <string>

#include "battle/effects/C_BULLET.h"

class C_WEEK_DRAGON_SHOT : public C_BULLET {
public:
    C_WEEK_DRAGON_SHOT() { m_fLifeTime = 7; }
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;

    // The colour animation of a dungeon number (0 green .. 4 dark); "" for any other.
    static std::string colourOf(int dungeon);

protected:
    // Builds the look; an empty animation leaves the skeleton without one.
    void build(float spriteScale, float speed, float skeletonScale, const std::string& animation, bool homing,
               float atk, int prop, int kind);

private:
    void homeOnHero(float dt);

    double m_dPi = 3.1415926;
    bool m_isHoming = false;
};
