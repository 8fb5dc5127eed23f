#pragma once
// The fight model's rates that no table or rule holds: how automatic play walks, strikes and is
// struck, measured on the real game. tests/model/ModelAgreementEndToEndTest.cpp plays a spread of
// fights on the real executable over three sets of dice (each fight a few times, in fresh games
// with seeded dice, and standing idle) and prints, for every fight, what its runs measure of each
// rate here beside the value here; tests/model/measure.py sums that table up, rate by rate
// (tests/model/README.md says how to re-measure). Each value is the mean of what the fights its
// comment names measured (their range in brackets) unless its comment says otherwise; a rate is
// measured through the model, as the rate scaled by the game's figure it drives over the model's,
// so a model that agrees measures its own rates.

namespace fight_model {

// --- The story stages (StageFight), measured on the spread's stages 1-1, 1-5, 4-10, 7-17, 8-20,
// 20-13, 21-35 and 22-40 over three sets of dice.
namespace story {
// The share of the time foes stand before it that the hero strikes (it also turns, steps, dashes
// and jumps at fliers), how many foes a swing takes at once, and the share of its skills' casts
// that strike (a cast waits for a target and some go wide). The runs measure the three together,
// as the time foes stand within a blow of the hero: kStriking carries what they find (0.28 to 0.58:
// the low ones the level-1 hero of 1-1 striking at its high fliers).
inline constexpr double kStriking = 0.43;
inline constexpr double kReach = 2.5;
inline constexpr double kSkillStrikes = 0.45;
// The first room's first wave's entrance, measured as the first blow on an idle hero (1 to 9 s);
// walking into a later room, its gate and its first wave's entrance; each later wave's spawn check
// (every 1 s once at most three foes live) and approach; a room's summoning objects, which call
// shooters that stand back from the hero, so it walks to them (7-17). The runs measure them
// together, as the time no foe stands within a blow of the hero before the boss (32 to 60 s
// against the model's 37 to 57 s). The boss's entrance show and approach: from its coming to its
// first standing within a blow of the hero (5.3 to 9 s).
inline constexpr double kFirstRoomLead = 3.0;
inline constexpr double kRoomLead = 11.1;
inline constexpr double kWaveLead = 4.5;
inline constexpr double kBossLead = 7.2;
inline constexpr double kCalledLead = 4.3;
// A monster that fights in melee before the hero strikes at its attack interval while it stands
// there: this share of that on an idle hero (0.38 on 20-13 to 0.57; the value keeps every row's
// idle loss inside the agreement test's tolerance rather than taking the mean, 0.50), every foe of
// the stretch at once (they crowd round it: the runs count 2 to 16 of them within a blow of it),
// and a share of that again before a hero that fights back (its blows throw them back and stagger
// them: 0.017 to 0.16).
inline constexpr double kMonsterStriking = 0.48;
inline constexpr int kAtOnce = 100;
inline constexpr double kFoughtShare = 0.07;
// A stage boss never flinches from plain blows: this share of its blows comes on a hero that
// fights back, its skills pushing it away now and then (1-5, 4-10, 21-35, 22-40: 0.25 to 0.60);
// more from stage type 8's, which guard their front and stand to the hero (8-20: 0.54 to 0.83).
inline constexpr double kBossFoughtShare = 0.41;
inline constexpr double kGuardedBossFoughtShare = 0.69;
// The guarded bosses: the share of the hero's plain blows on them that meet the front (0.75 to
// 0.85).
inline constexpr double kFromFront = 0.80;
// A boss's skills (its patterns of areas and circles, every 2 to 10 s): this share of its magic
// attack a second (the boss rows: 0.04 on 4-10 to 0.31 on 8-20; each boss's patterns are its
// own).
inline constexpr double kBossSkill = 0.14;
// The ranged kinds' shots (arrows and the like; they strike no blows) and the monsters' own
// skills: this share of the magic attack of each ranged monster before an idle hero a second, and
// a share of that before a hero that fights back, which fells and stalls the shooters (measured on
// the stages without hazards, whose stones and traps land as shots do: 4-10, 7-17, 20-13, 21-35,
// 22-40: 0.62 to 0.77 and 0.22 to 1.08).
inline constexpr double kMonsterShot = 0.68;
inline constexpr double kShotsFoughtShare = 0.48;
}  // namespace story

// --- The automatic fights (AutoBattleFight), measured on the spread's last week boss and guild
// boss at their top difficulty (the boss scenes), the endless climb's floors 100 (a boss that
// summons at half its HP) and 3500 (one that heals and fights alone) and the kingdom's stage 20 (a
// dragon), over three sets of dice, since the automatic fights' hero casts its skills at the foes
// before it.
namespace automatic {
// The hero strikes more of the time than on a stage's walk (a foe stands in front of it: 1.47 to
// 1.92); in the boss scenes, where the boss's blows and skill attacks come one after another
// without a pause, a share of that (1.07 to 1.43 of the rate measured at 1.57, so about 1.16 of
// this one). Its skills: the share of their casts that strike (measured with the blows).
inline constexpr double kStrikingOverStory = 1.75;
inline constexpr double kHeldBackByBoss = 1.16;
inline constexpr double kSkillStrikes = 0.34;
// The boss's blows a second on a hero that stands idle before it: a week or guild boss (0.50 to
// 0.55); the endless climb's boss (and the tower boss, which fights as it does: 0.19 to 0.22) and a
// dragon (0.18 to 0.20), which stand 1 s before each choice. And the share of them that come while
// the hero fights back: the week and guild bosses' (0.77 to 1.16; the value keeps every run set's
// HP taken inside the test's tolerance rather than taking the mean, 0.92), the endless bosses'
// (1.19 to 1.85), the dragons' (0.98 to 1.31), the mobs' (1.25 to 2.62: more than on an idle hero,
// whose crowd stands back).
inline constexpr double kWeekBossBlows = 0.53;
inline constexpr double kEndlessBossBlows = 0.21;
inline constexpr double kDragonBlows = 0.197;
inline constexpr double kWeekBossFoughtShare = 1.04;
inline constexpr double kEndlessBossFoughtShare = 1.45;
inline constexpr double kDragonFoughtShare = 1.11;
inline constexpr double kFoughtShare = 1.77;
inline constexpr int kAtOnce = 4;
// The leads: the boss scenes' boss strikes its first blow some 7.6 s into the fight (with the
// special skill's stand, 9 to 10.1 s of no foe before the hero); the waves start 1.6 s in, and a
// wave starts some 2 s before its mob reaches the hero (the time no foe stands before the hero
// before the boss: 19 to 24 s); the boss wave's boss walks in from further out (to its first
// standing within a blow: 3.5 to 4.4 s).
inline constexpr double kBossFightLead = 7.6;
inline constexpr double kFightLead = 1.6;
inline constexpr double kWaveLead = 2.0;
inline constexpr double kBossLead = 3.8;
}  // namespace automatic

// --- The day dungeons (StageFight's dayDungeon), measured on the spread's eight day dungeons over
// three sets of dice, played by a player's hands (the fixture's playByHand: at the nearest foe, a
// blow and the quick bar's next skill while one is near).
namespace day_dungeon {
// The hero's blows and skills on the dragon, which stands still before it, over a story stage's
// walk (1.23 to 1.78).
inline constexpr double kStrikingOverStory = 1.49;
// The battle's start to the hero's first blow on the dragon (its entrance, the walk to it), and
// from its fall to the clear (6.3 to 11.3 s).
inline constexpr double kDragonLead = 7.3;
// The first minion reaches the hero this long after the dragon comes in (15 to 30 s); a minion
// strikes this often a second before a hero that stands idle (it attacks for 1 s after an idle of
// 1.5 s: 0.53 to 0.90), and a share of that before one that fights back (its blows throw it back,
// and its swing takes the minions hatching at the dragon's feet: 0.18 to 3.2, a few blows a fight).
inline constexpr double kMinionLead = 21;
inline constexpr double kMinionBlows = 0.70;
inline constexpr double kMinionFoughtShare = 1.16;
// What of the dragon's bullets, ground strikes and shells reaches a hero that fights it at its
// feet (it strikes and steps through most: 0.11 to 0.52, none to 0.38, 0.02 to 0.10) and one that
// stands idle where it came in (0.42 to 1.18, 1.2 to 2.2, 0.10 to 0.27).
struct DragonReach {
    double shots, strikes, shells;
};
inline constexpr DragonReach kFoughtReach = {0.29, 0.05, 0.055}, kIdleReach = {0.82, 1.71, 0.19};
}  // namespace day_dungeon

// --- The ranked arena and the tower (StageFight's arenaFight), measured on the real game's ranked
// arena: hundreds of seeded fights at levels 1 to 98 between the kit's hero and the copies the
// server makes of that level, the hero on automatic skills (tests/scenes/ArenaEvenFightEndToEndTest.cpp
// plays them), and the model-agreement test's tower and arena rows.
namespace arena {
// Blows a second each fighter swings while the two fight: an attack lasts half a second, less the
// skill poses, the pushes and the hits that stop it. The player's fighter casts more skills and so
// swings less: 0.85 against a copy's 0.915 (0.84 to 0.86 and 0.91 to 0.93 from level 3 on).
inline constexpr double kArenaHeroBlows = 0.85, kArenaCopyBlows = 0.915;
// A tower's hero picks its skills every 2.1 to 7 s where a copy picks every 0.1 to 3 s: it casts
// a third as often and swings more (measured on 8 fights on each of floors 1, 2, 5 and 10 against
// the hero of the floor's level in its kit on the arena scenes' automatic skills, as the
// model-agreement test's tower row plays it: 0.98 to 1.03).
inline constexpr double kTowerHeroBlows = 1.015;
// And the player's fighter swings more against it, stopped by fewer casts: 0.98 to 1.0.
inline constexpr double kHeroBlowsOnTowerHero = 0.99;
// The skills' damage a second, a share of the caster's magic attack before the magic defence of
// the one struck (whatever a skill's level: the arena's casts strike with set shares of it). The
// player's fighter has it for each of the scene's three buttons holding the skill (a new game's
// quick bar fills them with skills 0 and 3, its empty button casting 0 again: 0.258 and 0.083);
// a copy for each skill its slots hold, two slots of one skill sharing its cool-down (two of
// skill 0 cast it for 0.12).
struct ArenaSkill {
    int skill;
    double perButton, copy, tower;
};
// The player's buttons for skills a new game's bar never holds read a copy's.
// A tower's hero for skills 1 and 4, which no row holds, reads a copy's a third as often.
inline constexpr ArenaSkill kArenaSkills[] = {
    {0, 0.129, 0.097, 0.033}, {1, 0.25, 0.25, 0.085}, {3, 0.083, 0.077, 0.042}, {4, 0.063, 0.063, 0.021},
    {5, 0.006, 0.006, 0.003}};
inline constexpr double kCopySecondSkill0 = 0.12 - 0.097;
// A copy's accuracy potion lifts its accuracy for the potion's time, over a fight that lasts
// about this long (the game's fights ran 44 to 63 s).
inline constexpr double kArenaFightSeconds = 54;
}  // namespace arena

// --- The copy bosses of the raids and the world boss (StageFight's copyBoss).
namespace copy_boss {
// Measured on the model-agreement test's raid and world-boss rows over three sets of dice (the
// default seed's bosses, twelve runs each way a set):
// - the hero's blows and skills on a boss that stands to it over a story stage's walk, each boss
//   apart (raid boss 2, whose blows come every half second, stops the hero's most: raids 0 to 2
//   and the world boss 0.96 to 1.01, 0.67 to 0.77, 0.88 to 0.99, 0.88 to 0.97), and how much more
//   often the hero swings with its skills stopped, the time its casts held it going into blows
//   (1.51 to 1.77);
// - the share of the boss's blows that reach the hero (the hero's own casts refuse them, and the
//   pushes of its skills part the two now and then: 0.48 to 0.55, 0.39 to 0.45, 0.65 to 0.72, 0.42
//   to 0.52).
// Measured on the real game's automatic play over fourteen game seeds of each of the default
// seed's bosses (tests/scenes/SharedBossFightEndToEndTest.cpp runs one):
// - how many seconds' worth of the hero's blows and skills the fight's opening (every skill button
//   ready) adds;
// - the share of its landing patterns' strikes that reach the hero;
// - how often the boss chooses: an idle spell that ends out of touch (the hero's skills push it
//   away) runs into a blow instead, so a choice comes about every 5 s rather than 3; in turn,
//   a skill, then a buff once its timer allows.
inline constexpr double kCopyStriking[4] = {0.98, 0.73, 0.94, 0.93};
inline constexpr double kStoppedStriking = 1.66;
inline constexpr double kCopyBlowsLand[4] = {0.51, 0.42, 0.68, 0.48};
inline constexpr double kCopyOpening = 2;
inline constexpr double kCopySkillLands[4] = {0.7, 0, 0, 0.7};
inline constexpr double kCopyChoiceEvery = 5;
}  // namespace copy_boss

}  // namespace fight_model
