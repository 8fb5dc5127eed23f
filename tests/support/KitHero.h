#pragma once
// A warrior dressed in one of the progression's kits (data/generated/TableScales.h) in the running
// game-state store, and the stat sums the store then gives it: what the table tests fight with.
// The store, the save store and the item manager must be up (as the items fixture makes them).
#include <json/json.h>

#include <vector>

#include "data/generated/TableScales.h"

class C_ITEM;

namespace testing_support {

// The totals the battle units read, as the store sums them.
struct HeroTotals {
    int level = 1;
    double hp = 0, atkMin = 0, atkMax = 0, magic = 0, def = 0, defMagic = 0, crt = 0, crtDmg = 0, pen = 0,
           penMagic = 0, acc = 0, dod = 0, crtDef = 0, crtDmgDef = 0, die = 0, dieDef = 0, resistance = 0,
           hpRegen = 0;
};

class KitHero {
public:
    // The warrior's level and spent points, its skills as a new game has them (the store reloads
    // them); nothing else feeds its sums.
    static void setLevel(int level, const int points[6]);
    // The record of a crafted piece of a part, level and grade, enhanced to `enhance` (every failed
    // attempt leaves it where it was); the item itself leaves the inventory. `middleOptions` sets
    // each option rolled below grade 7 to the middle of its bounds, as the progression counts it.
    static Json::Value craftedRecord(int part, int itemLevel, int grade, int enhance, bool middleOptions = false);
    // The record of item I enhanced to `enhance` as craftedRecord enhances it; the item leaves the
    // inventory and is deleted. Null for no item.
    static Json::Value enhancedRecord(C_ITEM* i, int enhance);
    // The warrior wears exactly these records and no others.
    static void wear(const std::vector<Json::Value>& records);
    // The kit's pieces, as the equipment screen's crafting makes them, their rolled options at the
    // middle of their bounds.
    static std::vector<Json::Value> pieces(const table_scales::Kit& kit);
    // Level, points and pieces of the kit, then the sums.
    static HeroTotals dress(const table_scales::Kit& kit);
    // The warrior's sums as they stand.
    static HeroTotals totals();
};

}  // namespace testing_support
