#pragma once
// The member access shared by the stored equipment records (items and stones): tolerant reads
// and the numbered stat-slot trios both records keep.
#include <json/json.h>

#include <string>

class RecordFields {
public:
    // A stat slot: its type, its value and the value before bonuses.
    struct Slot {
        int type = 0;
        double value = 0, backup = 0;
    };

    // A member the record lacks, or holds as the wrong kind, reads as 0, false or 0.0.
    static int readInt(const Json::Value& v, const std::string& k);
    static bool readBool(const Json::Value& v, const std::string& k);
    static double readReal(const Json::Value& v, const std::string& k);

    // Slot n (1-4) of `kind` "Basic" or "Option": n<kind>Type_n, f<kind>Value_n, f<kind>ValueBackup_n.
    static void writeSlot(Json::Value& v, const char* kind, int n, const Slot& s);
    static Slot readSlot(const Json::Value& v, const char* kind, int n);
};
