#pragma once
// The hero's stat totals a player's game reports for the arenas, under the names a stored copy
// gives them. Checked before they stand for that player in anyone else's fight: every total a
// number of 0 or more, the level one a hero can have, the chances no more than every blow, and the
// combat power the game works out of them no more than a reported attack power may be.
#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>

namespace srv {

class FormBody;

class PlayerTotals {
public:
    // The totals a copy's fighters read, one to one, then the further ones the combat power counts.
    static constexpr const char* kCopyMembers[] = {"hp",  "mp",      "atk_min", "atk_max", "atk_magic",
                                                   "def", "def_magic", "crt",   "crt_dmg", "pen",
                                                   "acc", "dod",     "die",     "hp_res",  "mp_res",
                                                   "die_def", "crt_def", "crt_dmg_def", "weight"};
    static constexpr const char* kPowerOnlyMembers[] = {"pen_magic"};

    struct Limits {
        int64_t highestLevel = 99;
        double highestPower = 0;
    };
    struct Verdict {
        // {"user_level": L, and every member above}; empty when refused.
        std::optional<Json::Value> totals;
        std::string refusal;  // why, for the server's log
    };

    // Reads and checks the report of a form.
    static Verdict read(const FormBody& form, const Limits& limits);
    // The same for a record read back from storage (a stored one was checked when it came).
    static Verdict check(const Json::Value& totals, const Limits& limits);

    // The combat power the game counts for these totals (its element attacks have no source: 0).
    static double power(const Json::Value& totals);

    // The player's own numbers over a copy made up for them: the totals, the level they belong to
    // and the power they count.
    static void applyTo(Json::Value& copy, const Json::Value& totals);
};

}  // namespace srv
