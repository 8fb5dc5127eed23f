#pragma once
// The fights of the game's modes for the fight model, built from the running store's tables: the
// hero of a kit as the blows read it, a story stage's rooms, waves, final monster or boss and its
// gimmick's hazards, a stage monster or boss of a level, and an arena copy. The store must be up
// with the shipped tables (as the items fixture makes it).
#include <json/json.h>

#include "tests/model/FightModel.h"
#include "tests/model/FightRates.h"
#include "tests/support/KitHero.h"

namespace fight_model {

// The warrior of these totals on automatic play: its blow rate, its quick bar's skills, its
// swing's reach and its regeneration.
Fighter heroOf(const testing_support::HeroTotals& h);
// A stage monster of a "monster_stat" level, with the attack interval, the summons and the one
// revival of its "monster_list_dark" row (one that rises again counts its second half-HP life in
// its HP); a boss (stage bosses and semi-bosses) takes the boss's twenty times the HP, four times
// the attack and five times the magic attack; `size` is an enlarged monster's size factor (above
// 1: half as much HP and attack again).
Fighter stageMonster(int level, int monsterId, bool boss = false, double size = 0);
// The skills of a magic attack cast from `slots` skill buttons the quick bar's skills fill in
// turn (as many as the bar holds for 0), a second: each casts about once per its cooldown and the
// picks it waits for (one button every `pickEvery` s), `strikes` the share of its casts that
// strike.
double quickBarSkillsPerSecond(double magic, int slots, double strikes, double pickEvery);
// The opponent an arena copy makes (the copy's members one to one, its skills and potions as the
// game plays them), or with `tower` a tower's hero of a copy made of its row (it picks its skills
// less often, drinks nothing and reads its crit resistances and magic penetration).
Fighter arenaCopy(const Json::Value& copy, bool tower = false);
// The player's fighter in the arena: the hero of these totals with the scene's automatic skills
// from its quick bar.
Fighter arenaHero(const testing_support::HeroTotals& h);

// The name of a stage's last stretch without a boss.
inline constexpr const char* kFinalMonster = "final monster";

// A story stage as automatic play meets it: rooms 1 to 4, each reached and its waves spawned
// while at most three foes live; room 4 brings the final monster, or the boss on every fifth
// stage; each room's hazards.
Fight storyStage(int type, int stage, const Fighter& hero);
// An arena fight: the two fighters face each other alone, with no time limit but a long one.
Fight arenaFight(const Fighter& hero, const Fighter& copy);
// An arena fight over dice, `fights` times from `seed`: each fighter swings at its rate from a
// random start, each blow landing at its share, its attack rolled evenly from its least to its
// most and its critical rolled as the game rolls them; the skills and the regeneration come as
// their means. What the fights came to, to each one's first fall: the share the hero won, their
// mean time and the mean share of its HP that their winner kept.
struct DiceOutcome {
    double heroWon = 0, time = 0, winnerLeft = 0;
};
DiceOutcome arenaDice(const Fight& fight, int fights, unsigned seed);

// --- The day dungeons (the day-dungeon scene): one room, the Rock Dragon of the difficulty's
// "monster_stat" row (ten times its HP, three times its attack) and the minions its rock drops
// hatch on the field, met by a player's hands as a story stage's automatic play meets its foes.
// The "monster_stat" row the dragon of day dungeon `dungeon` (0..4) at `difficulty` reads.
int dragonRow(int dungeon, int difficulty);
// The dragon of day dungeon `dungeon` at a row: its bullets, ground strikes and shells a second
// on the hero, of which `reach` lands (day_dungeon::kFoughtReach on a hero that fights it,
// kIdleReach on one that stands idle). It stands open to blows only between its casts, which
// shrug them off.
Fighter weekDragon(int dungeon, int row, const day_dungeon::DragonReach& reach);
// A minion of the dragon's row, and how often it strikes a hero that stands idle.
Fighter dragonMinion(int row);
// The battle as the hero fights it or stands it idle: the dragon, whose rock drops hatch a minion
// every few seconds while it lives (struck as they come by a hero that fights, crowding one that
// stands idle).
Fight dayDungeon(int dungeon, int difficulty, const Fighter& hero, bool idle = false);
// Both courses played: won and its time from the fought one, the idle loss from the idle one.
Outcome playDayDungeon(int dungeon, int difficulty, const Fighter& hero);

// --- The raids and the world boss (the copy bosses of the raid and world-boss scenes): a boss
// built from the server's record, met by the player's hero as an arena fighter (its own blow rules
// when struck, its regeneration) on the fight's automatic play. Raids 0..2 are raid bosses 1..3;
// kWorldBoss the world boss.
inline constexpr int kWorldBoss = 3;
// The player's fighter there: the arena's fighter of these totals (the arena's rules, no crit
// resistances nor magic penetration, its heal under the arena's cap), striking at the stage
// hero's rate and casting the skill bar's three skills, the rates these fights were measured at.
Fighter copyBossHero(const testing_support::HeroTotals& h);
// The boss of a record (its statistics one to one; its rhythm is the fight's, playCopyBoss).
Fighter copyBoss(const Json::Value& record);
// The fight stepped through: the hero's blows and skills on the boss, the boss's blows, choices
// and buffs (each raises its attacks and piles up its accuracy, penetration, dodge and magic
// defence), the patterns that land (shares of the hero's HP through its magic defence), raid
// boss 2's double of the hero, and the hero's regeneration in its six-second steps; then the same
// with the hero's skills stopped, as a player who touches nothing leaves it (the hero fights by
// itself with its blows: no hero of these fights stands idle, so `lostIdle` stays false). `hpLeft`
// is the HP at the boss's fall, `fromBlows` and `fromSkills` what the boss's blows and patterns
// took of it. The limit is the story stage's.
struct CopyBossOutcome : Outcome {
    bool wonWithoutSkills = false, lostWithoutSkills = false;
    double timeWithoutSkills = 0;  // when the boss or the hero fell (or the limit)
};
CopyBossOutcome playCopyBoss(int boss, const Json::Value& record, const Fighter& hero);
// The hero's mean landed plain blow on the boss of a record as the fight starts.
double copyBossBlow(int boss, const Json::Value& record, const Fighter& hero);

}  // namespace fight_model
