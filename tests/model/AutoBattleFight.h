#pragma once
// The side modes' fights for the fight model, built from the running store's tables as their
// readers read them: the week and guild bosses, the endless climb's floors (ten waves of one mob,
// then an elite or, every hundredth floor, its boss), the kingdom's stages (ten waves of a few
// mobs, then an elite or, every twentieth stage, its dragon), and the towers' heroes and bosses.
// The store must be up with the shipped tables (as the items fixture makes it).
#include <string>

#include "tests/model/FightModel.h"
#include "tests/support/KitHero.h"

namespace fight_model {

// The warrior of these totals in an automatic fight: its blows while a foe stands before it, the
// three skill buttons filled from its quick bar, its regeneration.
Fighter autoHero(const testing_support::HeroTotals& h);

// A field mob of a "monster_stat" level, read in the stage monsters' layout; an elite takes 1.5
// times the HP and 1.2 times the attack. Kingdom mobs strike a little more often.
Fighter fieldMob(int level, bool elite, bool kingdom = false);

// The bosses of the boss tables, as their classes read a row.
enum class BossKind { Week, Guild, Endless, Dragon, TowerBoss, TowerDragon };
Fighter tableBoss(BossKind kind, int row);

// A boss fight on its own, as the week and guild scenes bring it: the boss runs in, fights until
// half its HP, casts its special skill (its property's: a full heal, harder defences, harder blows
// or crits, or one to three summoned mobs of its level) and fights on.
Fight weekBoss(int boss, int difficulty, const Fighter& hero);
Fight guildBoss(int boss, int difficulty, const Fighter& hero);
// Floor `stage` of the endless climb at its own level (a wave's level jitter evens out).
Fight endlessFloor(int stage, const Fighter& hero);
// Kingdom stage `stage`, each wave bringing its mean count of mobs.
Fight kingdomStage(int stage, const Fighter& hero);
// The hero tower's floor `floor`: its hero, an arena copy of its row, met under the arena's rules
// by the player's hero as an arena fighter (fight_model::arenaHero).
Fight towerHero(int floor, const Fighter& arenaFighter);
// A boss tower's or dragon tower's boss `n` on its own.
Fight towerBoss(BossKind kind, int n, const Fighter& hero);

// The fight fought, and stood through idle from its boss wave on (an idle hero never fells the
// waves before it, so the boss is met on its own).
Outcome playAuto(const Fight& fight);

}  // namespace fight_model
