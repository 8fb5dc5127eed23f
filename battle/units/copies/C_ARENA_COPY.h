#pragma once
// The summoned doubles of a hero: black silhouettes in a hero costume that run to their post,
// strike what their box touches with plain blows and die in a puff of smoke. They cast nothing,
// drink nothing and drop nothing. One body for the five kinds; each class names its side, where
// its stats come from and its push table (see kind()).
#include "battle/units/copies/C_ARENA_FIGHTER.h"

class C_ARENA_COPY : public C_ARENA_FIGHTER {
public:
    enum Kind { PLAYER_SIDE, RAID, OPPONENT };
    C_ARENA_COPY(Kind kind, int type);

    bool updateIdleState(float dt) override;
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 to, int unitNumber, int level, int third, int typeCode,
                 int fifth, eng::Rect hitBox, float walk, float run, bool ranged, float f3, float f4) override;
    bool setSkillAttack() override { return false; }
    // Only asks the state table; a copy never casts.
    bool setSkillAttack(eng::Node* layer, int skill, float f, int level) override;
    using C_ARENA_FIGHTER::setSkillAttack;
    void setPotion(int kind) override {}
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    bool femaleVoice() const override { return false; }
    Kind kind() const { return m_eKind; }

protected:
    void knockBack(int type, float power) override;
    void drinkPotion(int) override {}
    // Whether the battle's speed comes back when it is gone (the tower copy leaves it).
    virtual bool restoresSpeed() const { return true; }

    Kind m_eKind;
};

// Type 3: the player's side, the saved hero's stats.
class C_HERO_PVP_COPY : public C_ARENA_COPY {
public:
    C_HERO_PVP_COPY() : C_ARENA_COPY(PLAYER_SIDE, 3) {}

protected:
    void loadStats() override;
    Look look() const override { return playerLook(); }
};

// Type 30: raid boss 2's double of the player: defence 25 lower, penetration 25 higher, its bar shown.
class C_MON_HERO_COPY : public C_ARENA_COPY {
public:
    C_MON_HERO_COPY() : C_ARENA_COPY(RAID, 30) {}

protected:
    void loadStats() override;
    Look look() const override { return playerLook(); }
};

// Type 41: the mirror's double (the player's own hero).
class C_MIRROR_HERO_COPY : public C_ARENA_COPY {
public:
    C_MIRROR_HERO_COPY() : C_ARENA_COPY(OPPONENT, 41) {}

protected:
    void loadStats() override;
    Look look() const override { return playerLook(); }
};

// Type 51: the endless-arena opponent's double, from its stored copy.
class C_PVP_INFINITY_USER_COPY : public C_ARENA_COPY {
public:
    C_PVP_INFINITY_USER_COPY() : C_ARENA_COPY(OPPONENT, 51) {}

protected:
    void loadStats() override;
    Look look() const override { return copyLook(m_copy); }
    // The client's endless-arena copy.
    virtual Json::Value readCopy() const;
    Json::Value m_copy;
};

// Type 16: the ranked opponent's double, from the ranked copy.
class C_PVP_USER_COPY : public C_PVP_INFINITY_USER_COPY {
protected:
    Json::Value readCopy() const override;
};

// Type 63: the tower opponent's double, from a "tower_hero" row (unit number; below 1 the first).
class C_MON_TOWER_HERO_COPY : public C_ARENA_COPY {
public:
    C_MON_TOWER_HERO_COPY() : C_ARENA_COPY(OPPONENT, 63) {}

protected:
    void loadStats() override;
    Look look() const override;
    bool restoresSpeed() const override { return false; }

private:
    int row() const { return m_nUnitNum < 1 ? 1 : m_nUnitNum; }
};
