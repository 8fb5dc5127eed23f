#pragma once
// The hero's stat totals a player's game reports for the arenas, under the names a stored copy
// gives them. Checked before they stand for that player in anyone else's fight: every total a
// number of 0 or more, the level one a hero can have and no more than the account's own, the
// chances no more than every blow, the combat power the game works out of them no more than a
// reported attack power may be nor far past the power the account synced, and the power and every
// total no more than a hero of that level can gather.
#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/generated/TableScales.h"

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

    // The account's own level and strength as it last synced them (its progress sync and arena
    // starts; the strength is the power of the hero it plays now, which the opponent search
    // matches it by when it looks for one).
    struct Account {
        int64_t level = 0;
        double strength = 0;
    };
    struct Limits {
        int64_t highestLevel = 99;
        double highestPower = 0;
        // A report may not pass the account's level, nor count more than kCopyRoom times its
        // strength: it stands for the hero the account plays. Unset for a record read back from
        // storage.
        std::optional<Account> account;
    };
    // The most a hero of a level can gather (data/generated/TableScales.h): its power, HP and
    // attacks a multiple of the best kit at that level (the best pieces the tables hold on the
    // level's own table and points), every other total kCopyRoom times the best of everything a
    // hero of the level gathers in it (copyBestAt); MP, its regeneration and the weight none, as
    // the hero's sums give none.
    struct LevelBound {
        double power = 0, hp = 0, atkMin = 0, atkMax = 0, atkMagic = 0;
        double def = 0, defMagic = 0, dod = 0, acc = 0, pen = 0, penMagic = 0, crt = 0, crtDmg = 0, crtDef = 0,
               crtDmgDef = 0, die = 0, dieDef = 0, hpRes = 0, mp = 0, mpRes = 0, weight = 0;
    };
    // The room for what the kit leaves out: runes, pets, the guild, the collection and the skins
    // lift HP and attacks by flat amounts and per cents, the stat points may all go to one stat,
    // and the power counts products of two totals. Measured with the game's own sums (the best of
    // everything the tables hold at levels 1 to 99, tests/items/StatScalesTableTest.cpp): up to
    // 5.5 times the kit's power, 4.0 times its attack and 3.6 times its HP, the most at level 1.
    // The room stands some half over that, so a rune or pet the tables gain refuses no real hero,
    // and a forged copy still gathers at most half again the best a hero of its level can.
    static constexpr double kTotalsRoom = 6, kPowerRoom = 8;
    // Instant kill and its resistance a point of stat slots 4 and 5.
    static constexpr double kDiePerPoint = 0.0015;
    struct Verdict {
        // {"user_level": L, and every member above}; empty when refused.
        std::optional<Json::Value> totals;
        std::string refusal;  // why, for the server's log
    };

    // Reads and checks the report of a form.
    static Verdict read(const FormBody& form, const Limits& limits);
    // The same for a record read back from storage, held to the bounds in force now (an older
    // server's checks may have let it by).
    static Verdict check(const Json::Value& totals, const Limits& limits);

    // The combat power the game counts for these totals (its element attacks have no source: 0).
    static double power(const Json::Value& totals);
    // The totals of a kit as the game reports them (no level). Its magic penetration is the level
    // table's column the crit damage reads too (the kit holds none of its own); it has no MP and
    // no weight.
    static Json::Value ofKit(const table_scales::Kit& k);
    // The bound of a level (clamped to the kits' levels).
    static LevelBound boundAt(int64_t level);
    // The most of one reported total (a member above) a bound holds; 0 for a name no total has.
    static double mostOf(const LevelBound& b, const std::string& member);

    // The player's own numbers over a copy made up for them: the totals, the level they belong to
    // and the power they count.
    static void applyTo(Json::Value& copy, const Json::Value& totals);
};

}  // namespace srv
