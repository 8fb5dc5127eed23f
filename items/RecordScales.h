#pragma once
// The carry-over of an equipment record saved under an older record format: the stat values
// whose scale the tables changed since, moved once to what the same roll gives now
// (data/tools/tables/_stat_scales.py and _hp_regen.py hold the scales and why). The save's own
// format mark (items/RecordFormat.h) alone decides whether a record moves: a record of a save in
// the current format reloads exactly as it was saved, whatever its values.
#include "items/RecordFields.h"

class RecordScales {
public:
    // 0: the records of every build before the mark. 1: the battle rolls' stats on their
    // percentage-point scale.
    static constexpr int kCurrent = 1;

    // An item's basic slot `pos` (1-4) of part `part` (0-7) and an option slot, saved under
    // `format`, carried to the current scale. True when a value changed.
    static bool carryItemBasic(int format, int part, int pos, RecordFields::Slot& s);
    static bool carryItemOption(int format, RecordFields::Slot& s);
    // A rune's option slot of grade `grade` (0-4) saved under `format`.
    static bool carryRuneOption(int format, int grade, RecordFields::Slot& s);
};
