#include "items/RecordScales.h"

#include <algorithm>

#include "data/generated/TableScales.h"
#include "state/NAMEINFO.h"

namespace {
using table_scales::kItemBasicBefore;
using table_scales::kItemBasicNow;

// An item option's range per index j was lo j .. top j before the mark and is lo' j .. top' j now:
// the old value times top' / top keeps its place at the top and lands inside the new range (lo
// times it is at least lo' for every kind the tables list).
double itemOptionFactor(int kind) {
    for (const table_scales::OptionTop& t : table_scales::kItemOptionTops)
        if (t.kind == kind) return t.now / t.before;
    return 1;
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
constexpr double kOldHpRegenFloor = table_scales::kHpRegenFloorBefore;
// What an old-scale option is multiplied by to land in its range now (_hp_regen.py).
constexpr double kRingHpRegenOldScale = table_scales::kRingHpRegenBefore;
constexpr double kRuneHpRegenOldScale = table_scales::kRuneHpRegenBefore;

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
    return scale(s, kItemBasicNow[part][pos - 1] / kItemBasicBefore[part][pos - 1]);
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
    const double lo = table_scales::kRunePointsLowBefore * (g + 1.0),
                 top = table_scales::kRunePointsTopBefore * (g + 1.0) - 1,
                 now = 1 + g / table_scales::kRunePointsGradesPerPoint;
    auto carry = [&](double v) {
        if (v <= 0) return v;
        return 1 + std::clamp((v - lo) / (top - lo), 0.0, 1.0) * (now - 1);
    };
    s.value = carry(s.value);
    s.backup = carry(s.backup);
    return true;
}
