#pragma once
// The format mark of the stored equipment records and the carry-over of a record saved under an
// older one: the stat values whose scale the tables changed since, moved once to what the same
// roll gives now (data/tools/tables/_stat_scales.py and _hp_regen.py hold the scales and why).
// The mark alone decides whether a record moves: a record written with the current mark reloads
// exactly as it was saved, whatever its values.
#include <json/json.h>

#include "items/RecordFields.h"

class RecordScales {
public:
    // 0: no mark (the records of every build before the mark). 1: the battle rolls' stats on
    // their percentage-point scale.
    static constexpr int kCurrent = 1;
    static constexpr const char* kMember = "nRecordFormat";

    static int formatOf(const Json::Value& record);
    static void mark(Json::Value& record);

    // An item's basic slot `pos` (1-4) of part `part` (0-7) and an option slot, saved under
    // `format`, carried to the current scale. True when a value changed.
    static bool carryItemBasic(int format, int part, int pos, RecordFields::Slot& s);
    static bool carryItemOption(int format, RecordFields::Slot& s);
    // A rune's option slot of grade `grade` (0-4) saved under `format`.
    static bool carryRuneOption(int format, int grade, RecordFields::Slot& s);
};
