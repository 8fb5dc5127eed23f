#pragma once
// What a fight's result may claim: it counts only once the shortest fight its scene can play has
// passed since the fight's start, and it reports at most the damage the player's strength deals in
// the seconds the fight lasted. Both are read from the settings' "fights" section.
#include <cstdint>

namespace srv {

class Database;
struct ServerContext;

enum class Fight { Raid, WorldBoss, Tower, ArenaRanked, ArenaEndless, ArenaMirror, GuildBoss };

// Seconds from the start request of the scene's quickest fight (its foe felled by the first blow
// the scene lets land) to its result.
int64_t shortestFight(const ServerContext& ctx, Fight fight);

// The account's strength: its best synced attack power, or what its level alone stands for when
// that is more (a sync may come before the game recounts a hero that has just grown).
double strengthOf(Database& db, int64_t userNum);

// The most damage a fight read as `seconds` long (whole seconds of the server's clock) may report
// for the account.
double mostDamage(const ServerContext& ctx, Database& db, int64_t userNum, int64_t seconds);

}  // namespace srv
