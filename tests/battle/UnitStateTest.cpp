/*
 * Checks the two rule tables of C_UNITSTATE without building any unit: which state may follow
 * which, and which property beats which. Chosen transitions are listed by hand, while the DIE and
 * DEAD rows and a range of property pairs are checked in full against a simple rule.
 */
#include <gtest/gtest.h>

#include "battle/units/C_UNITSTATE.h"
#include "tests/battle/BattleFixture.h"

namespace {
using S = C_UNITSTATE;

struct Transition {
    S::E_STATE from, to;
    bool allowed;
};

// A running skill attack shrugs off hits but yields to stun, freezing and death. HIT may follow
// HIT, whereas TARGET and DASH cannot be entered again from themselves.
TEST(UnitStateTable, TransitionsThatShapeTheFights) {
    const Transition cases[] = {
        {S::SKILL_ATTACK, S::HIT, false},    {S::SKILL_ATTACK, S::JUMP, false},
        {S::SKILL_ATTACK, S::DASH, false},   {S::SKILL_ATTACK, S::ATTACK, false},
        {S::SKILL_ATTACK, S::SKILL_ATTACK, false}, {S::SKILL_ATTACK, S::STUN, true},
        {S::SKILL_ATTACK, S::FREEZING, true}, {S::SKILL_ATTACK, S::DIE, true},
        {S::HIT, S::HIT, true},              {S::IDLE, S::JUMP2, false},
        {S::IDLE, S::DEAD, false},           {S::STUN, S::IDLE, true},
        {S::STUN, S::WALK, false},           {S::FREEZING, S::STUN, true},
        {S::PARRING, S::PARRING_ATTACK, true}, {S::TARGET, S::TARGET, false},
        {S::DASH, S::DASH_ATTACK, true},     {S::DASH, S::DASH, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::changeState(c.from, c.to), c.allowed) << S::stateName(c.from) << " -> " << S::stateName(c.to);
}

TEST(UnitStateTable, DieLeadsOnlyToDeadAndDeadOnlyToDash) {
    // Walking up to STATE_COUNT covers a state added before it as well, so a new state must also
    // be unreachable from DIE and DEAD.
    for (int to = 0; to < S::STATE_COUNT; ++to) {
        EXPECT_EQ(S::changeState(S::DIE, static_cast<S::E_STATE>(to)), to == S::DEAD) << to;
        EXPECT_EQ(S::changeState(S::DEAD, static_cast<S::E_STATE>(to)), to == S::DASH) << to;
    }
}

TEST(UnitStateTable, PropertiesBeatInTwoCirclesAndNothingElse) {
    const int wins[][2] = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 4}};
    // The range runs past both ends of 1 to 5, so -1, 0 and 6 must neither win nor lose. Order
    // matters: 1 beats 2 but 2 does not beat 1, while 4 and 5 beat each other.
    for (int a = -1; a <= 6; ++a)
        for (int d = -1; d <= 6; ++d) {
            bool expected = false;
            for (auto& w : wins) expected |= (w[0] == a && w[1] == d);
            EXPECT_EQ(S::checkProp(a, d), expected) << a << " vs " << d;
        }
}

}  // namespace
