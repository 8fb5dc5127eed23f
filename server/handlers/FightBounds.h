#pragma once
// What a player may report, what a fight's start asks and what its result may claim. A level or
// attack power is stored at most at what the game's own tables let a hero reach; a raid or the
// world boss opens only to a hero of the level it asks; a result counts only once the shortest
// fight its scene can play has passed since the fight's start, and it reports at most the damage
// the strength the player had at that start deals in the seconds the fight lasted. All of it is
// read from the settings' "fights" section.
#include <cstdint>

#include "server/core/PlayerTotals.h"

namespace srv {

struct ServerContext;

enum class Fight { Raid, WorldBoss, Tower, ArenaRanked, ArenaEndless, ArenaMirror, GuildBoss };

// The fewest whole seconds of the server's clock from a fight's start request to its result: a
// second under the least the scene's quickest fight can read.
int64_t shortestFight(const ServerContext& ctx, Fight fight);

// The hero level a start of raid type 1..3, or of the world boss (0), asks: the level the game's
// boss list locks the row below (the generated header's, from raid_list's and worldboss_list's
// column 4).
int64_t requiredLevel(const ServerContext& ctx, int64_t raidType);

// A reported level as every request stores it: 0 up to the game's highest level.
int64_t storedLevel(const ServerContext& ctx, int64_t level);
// A reported attack power of one hero as every request stores it: 0 up to the most the best
// equipment the tables hold lends any hero. `heroes` counts the heroes a total adds up.
double storedPower(const ServerContext& ctx, double power, int heroes = 1);

// Which synced attack power an account's strength stands on: the best of its heroes (the damage
// bounds), or the hero it plays now (the arena search, which matches the hero that fights).
enum class Hero { Best, Playing };
// The account's level and strength as stored now, from one read of its profile: the level 0
// before it ever reported one; the strength that synced attack power, or what its level alone
// stands for when that is more (a sync may come before the game recounts a hero that has just grown).
PlayerTotals::Account accountOf(const ServerContext& ctx, int64_t userNum, Hero hero = Hero::Best);
// The account's strength alone.
double strengthOf(const ServerContext& ctx, int64_t userNum);

// The most damage a fight read as `seconds` long (whole seconds of the server's clock) may report
// for a player whose strength was `strength` when the fight started.
double mostDamage(const ServerContext& ctx, double strength, int64_t seconds);

}  // namespace srv
