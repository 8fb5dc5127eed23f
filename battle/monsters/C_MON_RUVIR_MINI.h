#pragma once
// The Ruvir raid's minion (type code 302): the dragon minion's design on its row of
// "monster_list_raid" and the raid skeleton of its unit number, untinted, with a plain first
// Idle, its own reach and knock-backs (no windows but the skill projectile's), faster bolts, and
// a death that pays coins, experience, an item one time in two and, for a boss, diamonds and
// materials.
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"

class C_MON_RUVIR_MINI : public C_MON_WEEK_DRAGON_MINI {
public:
    C_MON_RUVIR_MINI();
    bool setDie() override;

protected:
    Kind kind() const override {
        return {.table = "monster_list_raid", .raidSkeleton = true, .startPose = false, .weekTint = false,
                .areaFactor = 0.5f, .rangeFactor = 1.2f, .boltSpeed = 300, .reachWindows = false,
                .kind13Push = 200, .bulletLow = 950, .bulletHigh = 50, .bulletPush = 20};
    }
};
