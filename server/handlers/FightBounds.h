#pragma once
// What a player may report and what a fight's result may claim. A level or attack power is stored
// at most at what the game's own tables let a hero reach; a result counts only once the shortest
// fight its scene can play has passed since the fight's start, and it reports at most the damage
// the strength the player had at that start deals in the seconds the fight lasted. All of it is
// read from the settings' "fights" section.
#include <cstdint>

#include "server/core/PlayerTotals.h"

namespace srv {

struct ServerContext;

enum class Fight { Raid, WorldBoss, Tower, ArenaRanked, ArenaEndless, ArenaMirror, GuildBoss };

// Seconds from the start request of the scene's quickest fight (its foe felled by the first blow
// the scene lets land) to its result.
int64_t shortestFight(const ServerContext& ctx, Fight fight);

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
