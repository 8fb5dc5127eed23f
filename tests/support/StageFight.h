#pragma once
// The fights of the game's modes for the fight model, built from the running store's tables: the
// hero of a kit as the blows read it, a story stage's rooms, waves, final monster or boss and its
// gimmick's hazards, a stage monster or boss of a level, and an arena copy. The store must be up
// with the shipped tables (as the items fixture makes it).
#include <json/json.h>

#include "tests/support/FightModel.h"
#include "tests/support/KitHero.h"

namespace fight_model {

// The warrior of these totals on automatic play: its blow rate, its quick bar's skills and its
// swing's reach.
Fighter heroOf(const testing_support::HeroTotals& h);
// A stage monster of a "monster_stat" level, with the attack interval of its "monster_list_dark"
// row; a boss (stage bosses and semi-bosses) takes the boss's twenty times the HP, four times the
// attack and five times the magic attack; `size` is an enlarged monster's size factor (above 1:
// half as much HP and attack again).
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
// The blows a second that fighter swings against a tower's hero, which casts less and so stops
// it less often than a copy.
double heroBlowsOnTowerHero();

// The name of a stage's last stretch without a boss.
inline constexpr const char* kFinalMonster = "final monster";

// A story stage as automatic play meets it: rooms 1 to 4, each reached and its waves spawned
// while at most three foes live; room 4 brings the final monster, or the boss on every fifth
// stage; each room's hazards.
Fight storyStage(int type, int stage, const Fighter& hero);
// The flat damage a stage's gimmick deals the hero over the whole stage (after its magic defence).
double stageHazard(int type, int stage, const Fighter& hero);
// An arena fight: the two fighters face each other alone, with no time limit but a long one.
Fight arenaFight(const Fighter& hero, const Fighter& copy);

}  // namespace fight_model
