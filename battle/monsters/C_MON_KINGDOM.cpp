/*
 * Sets a 1-s stun and supplies two shared settings objects, each built on first use: kind() for
 * the boss code, mob() for the field-mob code on top of it.
 */
#include "battle/monsters/C_MON_KINGDOM.h"

C_MON_KINGDOM::C_MON_KINGDOM() { m_fStateTime[C_UNITSTATE::STUN] = 1.0f; }

const C_BOSS_MONSTER::Kind& C_MON_KINGDOM::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "monster_stat";
        k.voiceTable = nullptr;
        k.resumeIdle = true;
        return k;
    }();
    return s;
}

const C_FIELD_MOB::MobKind& C_MON_KINGDOM::mob() const {
    static const MobKind s = [] {
        MobKind m;
        m.endless = false;
        m.attackSteps = 12;
        m.idleEngages = false;
        return m;
    }();
    return s;
}
