#pragma once
// The carry-over of an equipment record saved under an older record format: the stat values
// whose scale the tables changed since, moved once to what the same roll gives now
// (data/tools/tables/_stat_scales.py, _hp_regen.py and _growth.py hold the scales and why). The
// save's own format mark (items/RecordFormat.h) alone decides whether a record moves: a record of
// a save in the current format reloads exactly as it was saved, whatever its values.
#include "items/RecordFields.h"

class RecordScales {
public:
    // 0: the records of every build before the mark. 1: the battle rolls' stats on their
    // percentage-point scale. 2: the pieces' HP and attack grow as the hero that wears them.
    static constexpr int kCurrent = 2;

    // What an item record was rolled from: its part (0-7), item level and star, and its slots.
    struct Item {
        int part = 0, level = 0, star = 0;
        RecordFields::Slot basic[4], option[4];
    };
    // The index (a star or an item level) the record's options read their bounds at: the drops'
    // long lists read the star, the crafted and shop pieces' short lists the item level.
    static int optionIndex(const Item& item);
    // An item's basic slot `pos` (1-4) and an option slot rolled at `index`, saved under
    // `format`, carried to the current scale. True when a value changed.
    static bool carryItemBasic(int format, const Item& item, int pos, RecordFields::Slot& s);
    static bool carryItemOption(int format, int index, RecordFields::Slot& s);
    // A rune's option slot of grade `grade` (0-4) saved under `format`.
    static bool carryRuneOption(int format, int grade, RecordFields::Slot& s);
};
