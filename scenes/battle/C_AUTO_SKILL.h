#pragma once
#include <array>

// The automatic skill use over three skill slots, shared by the stage, the town field, the arenas
// and the automatic fights: which slot casts on this tick, with the pacing of skills 4 and 10 and
// the heal test of skill 3.
class C_Button;
class C_UNIT;

class C_AUTO_SKILL {
public:
    static constexpr int kHealSkill = 3;
    static constexpr float kPacing = 6.0f;

    // One tick: `pace` counts down by dt; nothing while the hero is not engaged. From slot
    // `start` on, the first ready slot alone is looked at: a paced skill is cast (and the pace
    // set to 6 s) only once the pace is below 0, the heal only when it does not exceed the HP
    // missing, any other at once. The slot to cast, or -1.
    static int pick(C_UNIT* hero, const int ids[3], const bool ready[3], float& pace, float dt, int start);
    // The same over the scene's three skill buttons: a slot is ready while its button stands at
    // full opacity (a cooling one is dimmed).
    static int pick(C_UNIT* hero, const int ids[3], C_Button* const buttons[3], float& pace, float dt, int start);
    static bool isPaced(int skill) { return skill == 4 || skill == 10; }
    // The current hero's quick bar as the self-fighting scenes read it: the first three skills of
    // its first preset, in skill order, 0 in a slot left empty (the stage's four slots read the
    // preset in use: C_SKILL_SLOTS::pick).
    static std::array<int, 3> quickBar();
};
