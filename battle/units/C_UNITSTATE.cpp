/*
 * Answers state and property questions by plain lookup in two constant square tables, stored row
 * by row. Both lookups check their arguments first, so a bad value gets a refusal and not a read
 * outside the table. Nothing here changes a unit: the caller asks, then acts on the answer. The
 * row and column order must match the numbers in the enum, so a new state needs a row, a column
 * and a name.
 */
#include "battle/units/C_UNITSTATE.h"

C_UNITSTATE C_UNITSTATE::m_pUnitState;

// Row = current state, column = wanted state.
const unsigned char C_UNITSTATE::m_state[STATE_COUNT * STATE_COUNT] = {
    // 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
    1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0,  // 0 Idle
    1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0,  // 1 Walk
    1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0,  // 2 Run
    0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // 3 Jump
    0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // 4 Jump2
    0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // 5 JumpAttack
    0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // 6 JumpDown
    0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0,  // 7 Dash
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0,  // 8 Parring
    1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0,  // 9 Target
    1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0,  // 10 Attack
    1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0,  // 11 DashAttack
    1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0,  // 12 SkillAttack
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0,  // 13 ParringAttack
    1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0,  // 14 Hit
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0,  // 15 Stun
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0,  // 16 Freezing
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  // 17 Die
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 18 Dead
};

// Row = attacker, column = defender: 1 > 2 > 3 > 1, and 4 and 5 beat each other.
const unsigned char C_UNITSTATE::m_bProp[PROP_COUNT * PROP_COUNT] = {
    0, 0, 0, 0, 0, 0,
    0, 0, 1, 0, 0, 0,
    0, 0, 0, 1, 0, 0,
    0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1,
    0, 0, 0, 0, 1, 0,
};

bool C_UNITSTATE::changeState(E_STATE from, E_STATE to) {
    if (from < 0 || from >= STATE_COUNT || to < 0 || to >= STATE_COUNT) return false;
    // The index is row times 19 plus column: Jump to Jump2 is 3 * 19 + 4 = 61, which holds 1,
    // while Jump to Walk is 58, which holds 0.
    return m_state[from * STATE_COUNT + to] != 0;
}

bool C_UNITSTATE::checkProp(int attacker, int defender) {
    if (attacker < 0 || attacker >= PROP_COUNT || defender < 0 || defender >= PROP_COUNT) return false;
    // Order matters: 3 against 1 reads index 19 and wins, 1 against 3 reads index 9 and does not.
    // Property 0 neither beats anything nor is beaten.
    return m_bProp[attacker * PROP_COUNT + defender] != 0;
}

const char* C_UNITSTATE::stateName(int state) {
    static const char* const names[STATE_COUNT] = {
        "Idle", "Walk", "Run", "Jump", "Jump2", "JumpAttack", "JumpDown", "Dash", "Parring", "Target",
        "Attack", "DashAttack", "SkillAttack", "ParringAttack", "Hit", "Stun", "Freezing", "Die", "Dead"};
    // Takes a plain int, so the range is tested before indexing; 19 or -1 gives "?".
    return state >= 0 && state < STATE_COUNT ? names[state] : "?";
}
