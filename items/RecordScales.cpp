#include "items/RecordScales.h"

#include <algorithm>

#include "data/generated/TableScales.h"
#include "state/NAMEINFO.h"

namespace {
// An item option's range per index j was lo j .. top j before the mark and is lo' j .. top' j now:
// the old value times top' / top keeps its place at the top and lands inside the new range (lo
// times it is at least lo' for every kind the tables list).
double itemOptionFactor(int kind) {
    for (const table_scales::OptionTop& t : table_scales::kItemOptionTops)
        if (t.kind == kind) return t.now / t.before;
    return 1;
}

// The HP and attack kinds' bounds: low j .. top j up to format 1, low g[j] .. top g[j] now.
const table_scales::FlatOption* flatOption(int kind) {
    for (const table_scales::FlatOption& f : table_scales::kFlatOptions)
        if (f.kind == kind) return &f;
    return nullptr;
}

int clampedIndex(int index) { return std::clamp(index, 1, table_scales::kOptionIndexes); }

// `value` lies in the bounds a flat option had at `index` up to format 1 (a hair's room for the
// decimals a record keeps).
bool withinOldBounds(const table_scales::FlatOption& f, int index, double value) {
    const double j = clampedIndex(index), room = 1e-6 * (1 + f.top * j);
    return value >= f.low * j - room && value <= f.top * j + room;
}

constexpr int kBoots = 4;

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

int RecordScales::optionIndex(const Item& item) {
    const int level = clampedIndex(item.level);
    // The long lists alone fill a fourth basic, but on the boots; the boots' fourth option is
    // magic attack on the long list and magic penetration on the short one.
    if (item.part != kBoots) return item.basic[3].type != 0 ? item.star : level;
    if (item.option[3].type == NAMEINFO::ATK_MAGIC) return item.star;
    if (item.option[3].type == NAMEINFO::PEN_MAGIC) return level;
    // Boots below that grade: the index whose bounds held the rolled HP.
    for (const RecordFields::Slot& o : item.option) {
        const table_scales::FlatOption* f = flatOption(o.type);
        if (f && withinOldBounds(*f, item.star, o.backup) && !withinOldBounds(*f, level, o.backup)) return item.star;
    }
    return level;
}

bool RecordScales::carryItemBasic(int format, const Item& item, int pos, RecordFields::Slot& s) {
    const int part = item.part;
    if (format >= kCurrent || part < 0 || part > 7 || pos < 1 || pos > 4 || s.type == 0) return false;
    // Up to format 1 every basic grew as the item level; the one a record holds is that times its
    // variant's growth, which the same roll keeps now.
    const int level = std::clamp(item.level, 1, table_scales::kTopItemLevel);
    const double before = table_scales::kItemBasicPerLevel[format <= 0 ? 0 : 1][part][pos - 1] * level;
    return scale(s, table_scales::kItemBasicAt[part][pos - 1][level] / before);
}

bool RecordScales::carryItemOption(int format, int index, RecordFields::Slot& s) {
    if (format >= kCurrent) return false;
    bool moved = false;
    if (format < 1) moved = carryHpRegen(s, kRingHpRegenOldScale) || scale(s, itemOptionFactor(s.type));
    if (const table_scales::FlatOption* f = flatOption(s.type)) {
        const int j = clampedIndex(index);
        moved = scale(s, f->growth[j] / j) || moved;
    }
    return moved;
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
