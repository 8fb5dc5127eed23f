#pragma once
// How a stat's stored value reads on screen. HP regeneration is stored as the share of maximum HP
// it adds to each heal (0.0198) and shown as that share in percent with two decimals (1.98 %), the
// same figure wherever it stands: the hero's total, a ring's option, a rune's option, a
// collection's bonus. The kinds the battle rolls read as percentage points (defence, dodge, crit
// and their kin: a point is a point off a blow, a hit or a crit in a hundred) print as stored
// with the screen's format, but a figure below the format's last decimal (a low piece's 0.016
// defence) keeps its first digit instead of reading 0. Every other kind prints as stored.
#include <string>

class C_DATA_MANAGER;

class C_STAT_FIGURE {
public:
    // The number a screen prints for `stored` of stat `kind` (NAMEINFO::E_ITEM_STAT).
    static double shown(int kind, double stored);
    // `stored` printed with `format`; HP regeneration as "%.2f%%" of its percentage instead, or
    // "%.2f %%" where `format` keeps a blank before its sign.
    static std::string text(int kind, double stored, const char* format);
    // True for the kinds read as percentage points by the battle rolls.
    static bool percentagePoints(int kind);
    // A hero total printed by the stat panels, named by the store's getter it comes from: the
    // regeneration total reads as the share of a heal it adds, as every figure of it does.
    using TotalGetter = double (C_DATA_MANAGER::*)(int) const;
    static std::string totalText(TotalGetter total, double value, const char* format);
};
