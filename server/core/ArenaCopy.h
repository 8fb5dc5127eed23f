#pragma once
// The stored copy of a player that arena opponents and the guild member screen are built from.
// A copy is made up on the server from what the account last reported (level and attack power)
// with a stat template; a player's own checked totals then stand over its stats (PlayerTotals),
// never any other member a client could pick. Every copy leaves here with all its members present
// and every table index inside the client's tables.
#include <json/json.h>

#include <cstdint>
#include <string>

namespace srv {

struct CopySource {
    int64_t userNum = 0;  // seeds the per-player choice of costume
    std::string name;
    int level = 1;
    double powerNow = 0;
    double powerMax = 0;
    int64_t rankPoint = 0, win = 0, lose = 0, sucWin = 0, sucWinMax = 0;
    std::string guildName;
    int guildMarkNo = 0;
};

class ArenaCopy {
public:
    // Ranges of the client's tables that copy values index.
    static constexpr int kSkillCount = 16;        // select_skill: 0..15
    static constexpr int kMaxSkillLevel = 30;
    static constexpr int kSlots = 3;              // select_skill, select_skill_level
    static constexpr int kPotions = 6;            // potion_ea, potion_level
    static constexpr int kMaxPets = 5;            // select_pet_count
    static constexpr int kPetTypes = 21;          // pet rows: pet_type 0..20
    static constexpr int kCostumeTypes = 31;      // costume rows: costume_type 0..30
    static constexpr int kMaxLevel = 1000;

    // A made-up copy (a bot, or a player who never sent one): a hero of its level in the kit the
    // story's progression gives that level, with its stat sums.
    static Json::Value synthesize(const CopySource& src);
    // The power the game counts for a made-up copy's hero of a level (the story's kit of that
    // level, as a player in it reports it): the one such a copy fights with, so the one the
    // opponent search matches it by, whatever power its account synced.
    static double madeUpPower(int64_t level);

    // Makes any stored record safe to hand to a client: missing members filled with their
    // defaults and of the right JSON type, table indexes forced into range, array lengths fixed.
    static Json::Value sanitize(const Json::Value& record);
};

}  // namespace srv
