#pragma once
// The two fixed rule tables every unit consults: which state may follow which, and which unit
// property beats which. Also the unit states and the buff kinds the whole battle code shares.

class C_UNITSTATE {
public:
    // The 19 unit states, in the order of the per-state updates of C_UNIT.
    enum E_STATE : int {
        IDLE = 0,
        WALK = 1,
        RUN = 2,
        JUMP = 3,
        JUMP2 = 4,
        JUMP_ATTACK = 5,
        JUMP_DOWN = 6,
        DASH = 7,
        PARRING = 8,
        TARGET = 9,
        ATTACK = 10,
        DASH_ATTACK = 11,
        SKILL_ATTACK = 12,
        PARRING_ATTACK = 13,
        HIT = 14,
        STUN = 15,
        FREEZING = 16,
        DIE = 17,
        DEAD = 18,
        STATE_COUNT = 19
    };

    // The 34 timed buff kinds: 0..16 use the buff icons, 17..33 the debuff icons.
    enum E_BUFF : int {
        BUFF_HEAL = 0,
        BUFF_ATK_UP = 1,
        BUFF_MAGIC_ATK_UP = 2,
        BUFF_CRT_UP = 3,
        BUFF_CRT_DMG_UP = 4,
        BUFF_DEF_UP = 5,
        BUFF_MAGIC_DEF_UP = 6,
        BUFF_PEN_UP = 7,
        BUFF_MAGIC_PEN_UP = 8,
        BUFF_ACC_UP = 9,
        BUFF_DOD_UP = 10,
        BUFF_CRT_DEF_UP = 11,
        BUFF_CRT_DMG_DEF_UP = 12,
        BUFF_HP_REVIVAL_UP = 13,
        BUFF_EFFECT_RES_UP = 14,
        BUFF_MOVE_SPEED_UP = 15,
        BUFF_ATTACK_SPEED_UP = 16,
        BUFF_ICON_ONLY = 17,
        BUFF_ATK_DOWN = 18,
        BUFF_MAGIC_ATK_DOWN = 19,
        BUFF_CRT_DOWN = 20,
        BUFF_CRT_DMG_DOWN = 21,
        BUFF_DEF_DOWN = 22,
        BUFF_MAGIC_DEF_DOWN = 23,
        BUFF_PEN_DOWN = 24,
        BUFF_MAGIC_PEN_DOWN = 25,
        BUFF_ACC_DOWN = 26,
        BUFF_DOD_DOWN = 27,
        BUFF_CRT_DEF_DOWN = 28,
        BUFF_CRT_DMG_DEF_DOWN = 29,
        BUFF_HP_REVIVAL_DOWN = 30,
        BUFF_EFFECT_RES_DOWN = 31,
        BUFF_MOVE_SPEED_DOWN = 32,
        BUFF_ATTACK_SPEED_DOWN = 33,
        BUFF_COUNT = 34
    };

    // Unit properties: 0 none, 1..5 the five elements.
    static constexpr int PROP_COUNT = 6;

    static C_UNITSTATE* getInstance() { return &m_pUnitState; }
    // Whether a unit in `from` may enter `to`; values outside the table are refused.
    static bool changeState(E_STATE from, E_STATE to);
    // Whether the attacker's property beats the defender's; values outside 0..5 never do.
    static bool checkProp(int attacker, int defender);
    // The state's name as the dump shows it ("Idle", "SkillAttack" ...).
    static const char* stateName(int state);

private:
    C_UNITSTATE() = default;
    static const unsigned char m_state[STATE_COUNT * STATE_COUNT];
    static const unsigned char m_bProp[PROP_COUNT * PROP_COUNT];
    static C_UNITSTATE m_pUnitState;
};
