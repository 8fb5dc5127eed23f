#pragma once
// A fight worked out from the numbers instead of played: the expected damage each side deals a
// second under the game's blow rules (battle/units/C_BLOW_ROLLS: landing against dodge, the cut of
// defence, criticals), and from those a fight's course as its groups of foes come one after
// another. The table tests use it to tell, for every stage or boss, whether a hero of its level
// wins within the limit and loses standing idle. The rates that no table holds (how a stage's
// rooms are walked, how many foes reach the hero at once) are measured on the real game's
// automatic play (tests/model/FightRates.h).
#include <memory>
#include <string>
#include <vector>

namespace fight_model {

// Whose floors a blow keeps: a stage's hero and monsters, or two arena fighters.
enum class Rules { Stage, Arena };

// One fighter as the blow rules read it.
struct Fighter {
    double hp = 0, atkMin = 0, atkMax = 0, magic = 0;
    double def = 0, defMagic = 0, dod = 0, acc = 0, pen = 0, penMagic = 0;
    double crt = 0, crtDmg = 0, crtDef = 0, crtDmgDef = 0;
    // Plain blows a second while it strikes, and its skills' damage a second (before the magic
    // defence of the one it strikes).
    double blowsPerSecond = 1, skillPerSecond = 0;
    // How many foes one of its blows and skills strikes at once (its swing's reach).
    double reach = 1;
    // The HP it regains a second.
    double regenPerSecond = 0;
    // The player's hero (its blows are rolled against it as the hero's are).
    bool hero = false;
    // A boss: its skills are its patterns of areas, counted apart from the other foes' shots.
    bool boss = false;
    // A summoner brings in `summonedAtOnce` of another foe, `summoned`, every `summonEvery`
    // seconds while it lives, the first `firstSummon` seconds after it joins (one interval when
    // 0), at most `summonsAtMost` times (no end when 0).
    double summonEvery = 0, firstSummon = 0;
    int summonsAtMost = 0, summonedAtOnce = 1;
    // It calls only once the hero comes to it: before a hero that stands idle, never.
    bool summonsOnlyNear = false;
    std::shared_ptr<const Fighter> summoned;
    // The share of the plain blows it takes that keep their damage (a guard turns the blows that
    // meet its front down to a part of themselves), and what its own plain blows strike with, times
    // its attack roll (a boss scene's swing point).
    double blowsKept = 1, blowFactor = 1;
};

// Like foes met together.
struct Group {
    Fighter foe;
    int count = 1;
};

// The name of a fight's boss stretch: the stretches from the first so named on are its boss's
// (the figures a fight's boss phase reads, and where an idle hero of an automatic fight stands).
inline constexpr const char* kBossLeg = "boss";

// One stretch of a fight: what it takes to reach it (walking, gates, a foe's entrance), its
// groups one after another, and the flat damage its hazards deal the hero over it (after the
// hero's magic defence).
struct Leg {
    std::string name;
    double lead = 0;
    std::vector<Group> groups;
    double hazard = 0;
};

struct Fight {
    Fighter hero;
    std::vector<Leg> legs;
    Rules rules = Rules::Stage;
    double limit = 300;
    // At most this many foes strike the hero at once (the others queue behind them; a foe that
    // never strikes takes no place there), and the share of their blows that come while the hero
    // fights back (its blows stagger them), a boss's apart (a boss that never flinches strikes on).
    // Foes a summoner brings in join the stretch they are called into.
    int atOnce = 4;
    double foughtShare = 1;
    double bossFoughtShare = 1;
    // The share of the foes' shots and skills that come while the hero fights back (it fells and
    // stalls the shooters); a boss's patterns come whatever it does.
    double shotsFoughtShare = 1;
};

struct Outcome {
    bool won = false;          // the hero fells every foe before the limit and before it falls
    double timeToWin = 0;      // when the last foe falls (or the limit, or when the hero fell)
    double engaged = 0;        // of it, the time foes stood (the legs' leads left out)
    double hpLeft = 0;         // the hero's HP at the end of the fight it fought
    double damageTaken = 0;    // from blows, skills and hazards
    double fromBlows = 0, fromSkills = 0, fromHazards = 0;
    double fromBossSkills = 0; // of fromSkills, what the bosses' patterns took
    double heroBlows = 0;      // the hero's plain blows that landed, and the HP they took
    double heroBlowDamage = 0;
    // The same from the boss stretch on (zero for a fight without one), with its time (its lead
    // counted), the time foes stood there and what the foes' blows took of the hero.
    double bossTime = 0, bossEngaged = 0, bossFromBlows = 0, bossHeroBlows = 0, bossHeroBlowDamage = 0;
    bool lostIdle = false;     // a hero that never strikes falls before the limit
    double timeToLoseIdle = 0; // when it falls (the limit when it stands)
    double idleFromBlows = 0;  // what the blows took of the idle hero, and the skills and shots
    double idleFromSkills = 0;
    double idleEngaged = 0;    // of its time, the time foes stood before it
};

// What `by`'s plain blow strikes with on the mean, before the defence of the one it strikes.
double rolledBlow(const Fighter& by);
// The mean damage one landed plain blow of `by` deals `on`, before criticals.
double plainBlow(const Fighter& by, const Fighter& on, Rules rules);
// The hardest plain blow (the top of the attack roll, no critical).
double hardestPlainBlow(const Fighter& by, const Fighter& on, Rules rules);
// The share of `by`'s plain blows that land on `on`.
double landedShare(const Fighter& by, const Fighter& on, Rules rules);
// The factor criticals lift the mean blow by.
double criticalLift(const Fighter& by, const Fighter& on);
// Landed plain blows (mean roll, criticals counted) it takes `by` to fell `on`.
double blowsToFell(const Fighter& by, const Fighter& on, Rules rules);
// The mean damage one landed plain blow of `by` deals `on`, criticals and `on`'s guard counted.
double landedBlowDamage(const Fighter& by, const Fighter& on, Rules rules);
// The damage a second `by` deals one foe `on` with its blows and with its skills.
double blowsPerSecondDamage(const Fighter& by, const Fighter& on, Rules rules);
double skillsPerSecondDamage(const Fighter& by, const Fighter& on);
double damagePerSecond(const Fighter& by, const Fighter& on, Rules rules);

// The fight, fought and stood through idle.
Outcome play(const Fight& fight);
// `fought`'s course with the idle course of `idle` (a fight whose idle hero meets another fight
// than the one fought).
Outcome withIdleOf(Outcome fought, const Outcome& idle);

}  // namespace fight_model
