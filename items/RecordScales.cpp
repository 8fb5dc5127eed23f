#include "items/RecordScales.h"

#include <algorithm>

#include "state/NAMEINFO.h"

namespace {
// Item basics per item level before the mark, by part and position (the part tables' columns
// 5-8), and now.
constexpr double kBasicBefore[8][4] = {{12, 18, 9, 6}, {8, 60, 5, 4}, {8, 60, 5, 4}, {8, 60, 5, 4},
                                       {8, 60, 5, 4},  {8, 60, 5, 4}, {8, 60, 5, 4}, {8, 60, 5, 4}};
constexpr double kBasicNow[8][4] = {{12, 18, 9, 0.2},        {0.012, 60, 0.1, 0.075}, {0.012, 60, 0.1, 0.075},
                                    {0.012, 60, 0.2, 0.2},   {0.012, 60, 0.148, 0},   {0.012, 0.3, 0.075, 4},
                                    {0.012, 0.2, 0.075, 0.05}, {0.012, 0.05, 0.075, 4}};

// An item option's range per index j was lo j .. (lo + w) j before the mark and is lo' j ..
// (lo' + w') j now: the old value times (lo' + w') / (lo + w) keeps its place at the top and
// lands inside the new range (lo times it is at least lo' for every kind below).
double itemOptionFactor(int kind) {
    switch (kind) {
        case NAMEINFO::CRT: return 0.04 / 2;
        case NAMEINFO::CRT_DMG: return 0.3 / 4;
        case NAMEINFO::PEN: return 0.1 / 2;
        case NAMEINFO::PEN_MAGIC: return 0.1 / 2;
        case NAMEINFO::ACC: return 0.15 / 3;
        case NAMEINFO::DEF: return 0.008 / 5;
        case NAMEINFO::DEF_MAGIC: return 0.032 / 5;
        case NAMEINFO::DOD: return 0.08 / 2;
        case NAMEINFO::CRT_DEF: return 0.1 / 2;
        case NAMEINFO::CRT_DMG_DEF: return 0.2 / 2;
        case NAMEINFO::RESISTANCE: return 0.1 / 2;
        default: return 1;
    }
}

bool runePointKind(int kind) {
    switch (kind) {
        case NAMEINFO::CRT: case NAMEINFO::PEN: case NAMEINFO::PEN_MAGIC: case NAMEINFO::ACC:
        case NAMEINFO::DEF: case NAMEINFO::DOD: case NAMEINFO::CRT_DEF: case NAMEINFO::RESISTANCE:
            return true;
        default:
            return false;
    }
}

// HP regeneration before the mark: the records of the build before the last change hold it on a
// percent-like scale, every one at least 0.1 (a rune's lowest); the last build's own records hold
// it as the fraction of max HP it is now, none above 0.035 (a rune's highest). Unmarked records
// come from both, and only the value tells them apart: this test is kept for them alone.
constexpr double kOldHpRegenFloor = 0.05;
// What an old-scale option is multiplied by to land in its range now (_hp_regen.py).
constexpr double kRingHpRegenOldScale = 0.0003;
constexpr double kRuneHpRegenOldScale = 0.02;

bool carryHpRegen(RecordFields::Slot& s, double oldScale) {
    if (s.type != NAMEINFO::HP_RES || (s.value < kOldHpRegenFloor && s.backup < kOldHpRegenFloor)) return false;
    s.value *= oldScale;
    s.backup *= oldScale;
    return true;
}

bool scale(RecordFields::Slot& s, double f) {
    if (f == 1 || (s.value == 0 && s.backup == 0)) return false;
    s.value *= f;
    s.backup *= f;
    return true;
}
}  // namespace

bool RecordScales::carryItemBasic(int format, int part, int pos, RecordFields::Slot& s) {
    if (format >= 1 || part < 0 || part > 7 || pos < 1 || pos > 4 || s.type == 0) return false;
    return scale(s, kBasicNow[part][pos - 1] / kBasicBefore[part][pos - 1]);
}

bool RecordScales::carryItemOption(int format, RecordFields::Slot& s) {
    if (format >= 1) return false;
    return carryHpRegen(s, kRingHpRegenOldScale) || scale(s, itemOptionFactor(s.type));
}

bool RecordScales::carryRuneOption(int format, int grade, RecordFields::Slot& s) {
    if (format >= 1) return false;
    if (carryHpRegen(s, kRuneHpRegenOldScale)) return true;
    if (!runePointKind(s.type)) return false;
    // Whole points 2 (g + 1) .. 5 (g + 1) - 1 before, 1 .. 1 + g / 3 now: the same place in the range.
    const int g = std::clamp(grade, 0, 4);
    const double lo = 2.0 * (g + 1), top = 5.0 * (g + 1) - 1, now = 1 + g / 3;
    auto carry = [&](double v) {
        if (v <= 0) return v;
        return 1 + std::clamp((v - lo) / (top - lo), 0.0, 1.0) * (now - 1);
    };
    s.value = carry(s.value);
    s.backup = carry(s.backup);
    return true;
}
