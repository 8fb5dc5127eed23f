// The fight model (tests/model/: FightModel, StageFight, AutoBattleFight) beside the real game's
// fights over a spread of the modes: story stages early and late (plain, semi-boss and boss, the
// guarded bosses of stage type 8, the summoning objects of type 7), the last week boss and guild
// boss at their top difficulty, an endless boss floor and the deepest one (a boss that heals and
// fights alone), a kingdom dragon, eight day dungeons, the first tower hero, the ranked arena at
// three levels, and the default seed's raids and world boss. Each fight is played by the hero of
// its level in its kit, set up through the command channel, over each of kDiceSets sets of dice
// (one test each): a few times on the fight's automatic play (the day dungeons, which have none, by
// a player's hands), each in a fresh game whose dice its set and run number seed, and standing
// idle (a shared boss's hero fights by itself: there its skills and potions stop instead). The
// tower and the ranked arena, whose fighters fight by themselves, are played several times over in
// one game of the set's dice, to the first fall, and the model plays them over its own dice of that
// set.
//
// Each test prints its rows of the agreement table (the row, the dice, what, the model's figure,
// the game's, the tolerance, whether it holds) and holds every row:
// - the winner agrees with the model's in every run (where the model's hero ends within the HP
//   tolerance of its fall, in some run), and so does the idle loss (for the fighters: where the
//   model calls the fight even, the game's fights go both ways; else every fight agrees);
// - the runs' mean clear time, HP taken and idle-loss time (the fighters' time to the first fall
//   and the winner's HP left) within the tolerances below;
// - the hero's attack, what its blows strike with over it and what they take of their foes over
//   that, within kBlowTolerance of the model's;
// - each of the model's measured rates (tests/model/FightRates.h) beside what the runs measure of
//   it, within the rate's band.
// The same game figures are then held against a model whose hero hits kSofterHero as hard: at least
// one row must fail, or the test could not tell that model from the right one. tests/model/README.md
// says how to re-measure the rates from the printed table.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/model/ArenaBot.h"
#include "tests/model/AutoBattleFight.h"
#include "tests/model/FightModel.h"
#include "tests/model/FightRates.h"
#include "tests/model/StageFight.h"
#include "tests/support/KitHero.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/SharedBossFights.h"
#include "tests/support/TableStore.h"

namespace {

using fight_model::Fighter;
using fight_model::Outcome;

// How closely the game follows the model, over a fight's runs: the mean clear time within this
// share of the model's; the mean HP taken (what the blows, skills, shots and hazards took, the
// regeneration aside, as a share of the hero's HP) within this many points of the model's; the idle
// run's loss within this share of the model's time. One run's dice move a fight a long way (a
// week boss's blows take 3 % of the HP each, and one run of the last week boss took 18 % of it,
// another 59 %), so the clear time and the HP hold the mean of the runs; the idle run stands where
// the monsters crowd round the hero, whose blows measure 0.39 to 0.54 a second each from stage to
// stage, and the hero's regeneration stretches what that leaves.
constexpr double kTimeTolerance = 0.25;
constexpr double kHpTolerance = 0.15;
constexpr double kIdleTolerance = 0.30;
// The hero's landed plain blows (as the foes rolled them: defence, criticals, a guard) come to a
// mean the model's blow rules give within this share: the rolls are even and a fight lands
// hundreds of them.
constexpr double kBlowTolerance = 0.10;
// A rate is held within its band of the model's value (Rate::band), or where the part of the
// fight it drives is so small that its error moves the fight's figure by less than this share of
// that figure's tolerance.
constexpr double kRateSlack = 0.25;
// The sets of dice, each seeding the game's runs of a fight from its own base (and the model's
// own dice where the fighters fight by themselves).
constexpr int kDiceSets = 3;
constexpr int kDiceStride = 100;
// The wrong model every set must tell from the right one: its hero's attack and magic attack
// this share of the kit's.
constexpr double kSofterHero = 0.8;
// The fought runs of a fight, each in a fresh game (a clear levels the hero up): an automatic
// fight's boss strikes few blows of a tenth of the HP or more, which spread one run's HP far (18 to
// 74 % of it on the last week boss), so those fight more runs. A day dungeon or an automatic fight
// stands idle kIdleRuns times (its idle hero meets a boss or a dragon alone, whose few hard blows
// spread one idle run far too), a story stage once.
constexpr int kRuns = 3, kAutoRuns = 5, kIdleRuns = 7;
// A shared boss's fights are short, and one run's HP at the clear spreads from 2 to 98 % (a blow of
// the boss takes up to a third of it): they fight this many runs each way, and their mean HP left
// holds within kSharedBossHpTolerance.
constexpr int kSharedBossRuns = 12;
constexpr double kSharedBossHpTolerance = 0.25;
// The fights of the tower and the ranked arena, one after another in one game (nothing there
// levels the hero up). An even fight goes either way: this many fall all one way one time in 128
// for a fair coin, so the game's fights of an even one go both ways.
constexpr int kSelfFights = 8;
// The model plays a fight of two fighters over its own dice this many times (from its set's
// seed); it calls the fight even when the hero wins between a third and two thirds of them. Its
// means play an even fight's winner as one that only just stands, where dice leave it a fifth or
// so.
constexpr int kModelFights = 400;
constexpr unsigned kModelSeed = 1;
constexpr double kEvenLeast = 1.0 / 3, kEvenMost = 2.0 / 3;
// The story stage's limit, and how long any other fight is followed before it counts as one
// that does not end.
constexpr double kStageLimit = 300, kFightLimit = 400;
// The game's time between two samples of a fight.
constexpr double kSample = 0.5;
// A foe this close to the hero (the centres of their hit boxes) stands within a blow of it; the
// boss of an automatic fight touches the hero within kTouch.
constexpr double kBlowReach = 100, kTouch = 160;

enum class Mode { Story, Week, Guild, Endless, Kingdom, DayDungeon, Tower, Arena, Raid };

struct Row {
    const char* name;
    Mode mode;
    int a, b;  // stage type and stage; boss and difficulty; the endless or kingdom stage; the day
               // dungeon and its difficulty; the tower floor; the arena level; the shared boss (raids
               // 0 to 2, 3 the world boss)
};

const Row kSpread[] = {
    {"Stage1_1", Mode::Story, 1, 1},        // a new hero's first stage
    {"Stage1_5", Mode::Story, 1, 5},        // the first semi-boss
    {"Stage4_10", Mode::Story, 4, 10},      // a boss among monsters that rise again once, aura objects
    {"Stage7_17", Mode::Story, 7, 17},      // summoning objects that never strike
    {"Stage8_20", Mode::Story, 8, 20},      // a boss that guards its front
    {"Stage20_13", Mode::Story, 20, 13},    // late, plain
    {"Stage21_35", Mode::Story, 21, 35},    // late, a semi-boss among summoners
    {"Stage22_40", Mode::Story, 22, 40},    // the story's last boss
    {"WeekBoss4_10", Mode::Week, 4, 10},    // the last week boss at its top difficulty
    {"GuildBoss2_10", Mode::Guild, 2, 10},  // the last guild boss at its top difficulty
    {"EndlessFloor100", Mode::Endless, 100, 0},    // a boss that summons at half its HP
    {"EndlessFloor3500", Mode::Endless, 3500, 0},  // the deepest boss: it heals and fights alone
    {"KingdomDragon20", Mode::Kingdom, 20, 0},
    {"DayDungeon0_1", Mode::DayDungeon, 0, 1},
    {"DayDungeon0_2", Mode::DayDungeon, 0, 2},
    {"DayDungeon4_1", Mode::DayDungeon, 4, 1},
    {"DayDungeon1_4", Mode::DayDungeon, 1, 4},
    {"DayDungeon2_6", Mode::DayDungeon, 2, 6},
    {"DayDungeon3_8", Mode::DayDungeon, 3, 8},
    {"DayDungeon0_9", Mode::DayDungeon, 0, 9},
    {"DayDungeon4_9", Mode::DayDungeon, 4, 9},
    {"TowerHero1", Mode::Tower, 1, 0},
    {"RankedArena10", Mode::Arena, 10, 0},
    {"RankedArena50", Mode::Arena, 50, 0},
    {"RankedArena99", Mode::Arena, 99, 0},
    {"Raid0", Mode::Raid, 0, 0},  // the default seed's raids and world boss, whose hero fights by itself
    {"Raid1", Mode::Raid, 1, 0},
    {"Raid2", Mode::Raid, 2, 0},
    {"WorldBoss", Mode::Raid, 3, 0},
};

// A row over one set of dice.
using Case = std::tuple<Row, int>;

// The row by its name in the test's messages.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

bool bossScene(const Row& r) { return r.mode == Mode::Week || r.mode == Mode::Guild; }
bool autoFight(const Row& r) { return bossScene(r) || r.mode == Mode::Endless || r.mode == Mode::Kingdom; }
// The automatic fights of one boss from the start, the raids' and world boss's among them.
bool bossFromStart(const Row& r) { return bossScene(r) || r.mode == Mode::Raid; }
const testing_support::SharedBossFight& sharedBoss(const Row& r) { return testing_support::kSharedBossFights[r.a]; }
// The fights whose fighters fight by themselves: no hero stands idle there.
bool selfFighting(const Row& r) { return r.mode == Mode::Tower || r.mode == Mode::Arena; }
// The story's stage types whose gimmick's stones and traps strike as shots do.
bool hazardStage(const Row& r) {
    return r.mode == Mode::Story && (r.a == 1 || r.a == 2 || r.a == 5 || r.a == 8 || r.a == 11 || r.a == 12);
}
// A story stage that ends with a boss or semi-boss.
bool bossStage(const Row& r) { return r.mode == Mode::Story && r.b % 5 == 0; }
// The hero's class in the battle section: the arena's own fighter where the fighters fight by
// themselves, the raids' own hero at a shared boss.
std::string heroClass(const Row& r) {
    return selfFighting(r) ? "C_HERO_PVP" : r.mode == Mode::Raid ? "C_HERO_RAID" : "C_TEST_HERO";
}

// What reached the hero, from the battle section's hits_taken.
struct Hits {
    double blows = 0;                                   // melee blows, landed or missed
    double melee = 0, skill = 0, flat = 0, poison = 0;  // the HP each road took

    static Hits of(const Json::Value& t) {
        return {t["melee"].asDouble() + t["melee_missed"].asDouble(), t["melee_damage"].asDouble(),
                t["skill_damage"].asDouble(), t["flat_damage"].asDouble(), t["poison_damage"].asDouble()};
    }
    Hits since(const Hits& o) const {
        return {blows - o.blows, melee - o.melee, skill - o.skill, flat - o.flat, poison - o.poison};
    }
    double taken() const { return melee + skill + flat + poison; }
};

// What the hero's landed plain blows did, from the battle section's blows_dealt (outright kills
// aside): what it struck with and what the foes took.
struct Dealt {
    double landed = 0, rolled = 0, damage = 0;

    static Dealt of(const Json::Value& d) {
        return {d["landed"].asDouble(), d["rolled"].asDouble(), d["damage"].asDouble()};
    }
    Dealt since(const Dealt& o) const { return {landed - o.landed, rolled - o.rolled, damage - o.damage}; }
    Dealt& operator+=(const Dealt& o) {
        landed += o.landed;
        rolled += o.rolled;
        damage += o.damage;
        return *this;
    }
    double perBlow() const { return landed > 0 ? damage / landed : 0; }
    double perRoll() const { return landed > 0 ? rolled / landed : 0; }
};

// One run of a fight, from the samples of the game's battle section.
struct Played {
    bool won = false;      // fought: cleared; idle: the hero fell
    bool cleared = false;  // the fight ended cleared (a shared boss's hero fights on when idle)
    double time = 0;       // fought: when it was cleared (or lost); idle: when the hero fell, or how long it stood
    double hp = 0;         // the hero's most HP, and its HP at the last sample
    double hpNow = 0;
    Hits hits;                   // what reached it (idle: from the moment it stood)
    Dealt dealt;                 // what its plain blows did
    double attack = 0;           // the mean of its attack roll before cards, potions and buffs
    // The time a foe stood within a blow of the hero, and the mean count of those foes then; when
    // the first blow reached it (on the run's clock).
    double engaged = 0, crowd = 0, contact = -1;
    // From the boss's coming on (the story's boss or semi-boss, an automatic fight's boss wave):
    // whether it came, the time a foe stood within a blow, what reached the hero, what its blows did.
    bool bossCame = false;
    double bossFrom = 0, bossContact = -1, bossEngaged = 0;  // bossContact: the boss first within a blow
    Hits bossHits;
    Dealt bossDealt;

    // The share of its HP that the hits took (for a fighter that tallies none, the most it lost).
    double taken() const { return hp <= 0 ? 0 : hits.taken() / hp; }
    // Two fighters: one fell (`won` says whether it was the foe), and the share of its HP the other
    // kept then.
    bool fell = false;
    double winnerLeft = 0;
};

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// "mean (least-most)" of the runs' figures, times `scale`.
std::string meanAndRange(const std::vector<double>& v, double scale, const char* format = "%.0f") {
    if (v.empty()) return "-";
    const std::string f = std::string(format) + " (" + format + "-" + format + ")";
    return eng::stringFormat(f.c_str(), scale * mean(v), scale * *std::min_element(v.begin(), v.end()),
                             scale * *std::max_element(v.begin(), v.end()));
}

// A figure of a run set: each run's, by `of`.
template <class Fn>
std::vector<double> each(const std::vector<Played>& runs, Fn of) {
    std::vector<double> v;
    for (const Played& p : runs) v.push_back(of(p));
    return v;
}

// The hero's plain blows over a set of runs, from the boss on with `boss`.
Dealt dealtOver(const std::vector<Played>& runs, bool boss = false) {
    Dealt d;
    for (const Played& p : runs) d += boss ? p.bossDealt : p.dealt;
    return d;
}

// One row of the agreement table.
struct Check {
    std::string what, model, game, tolerance;
    bool held = true;
};
using Checks = std::vector<Check>;

// A time the runs' mean holds within `tolerance` (a share) of the model's, and a share of an HP
// the runs' mean holds within `tolerance` (points) of the model's.
Check timeCheck(const std::string& what, double model, const std::vector<double>& game, double tolerance) {
    return {what, eng::stringFormat("%.0f", model), meanAndRange(game, 1), eng::stringFormat("%.0f %%", 100 * tolerance),
            model > 0 && std::fabs(mean(game) / model - 1) <= tolerance};
}
Check hpCheck(const std::string& what, double model, const std::vector<double>& game, double tolerance) {
    return {what, eng::stringFormat("%.0f", 100 * model), meanAndRange(game, 100),
            eng::stringFormat("%.0f points", 100 * tolerance), std::fabs(mean(game) - model) <= tolerance};
}

// A model rate beside what the runs measure of it. Each is measured through the model: the rate
// scaled by the game's figure it drives over the model's (damage from its road, or the time it
// takes), so a model that agrees measures its own rates. It is held within `band` of the model's
// value (a share of it), or where its error times `weight` (the part of the fight it drives, in
// the tolerances of the figure it drives) stays under kRateSlack.
struct Rate {
    std::string name;
    double model, measured, band, weight;

    double error() const { return model != 0 ? std::fabs(measured / model - 1) : std::fabs(measured); }
    bool held() const { return error() <= band || error() * weight <= kRateSlack; }
};

void addRate(Checks& checks, const Rate& r) {
    checks.push_back({r.name, eng::stringFormat("%.3f", r.model), eng::stringFormat("%.3f", r.measured),
                      eng::stringFormat("%.0f %% (drives %.2f of its figure's tolerance)", 100 * r.band, r.weight),
                      r.held()});
}

// The hero's landed plain blows in the model and in the game, in three steps: the hero's attack
// (the mean of its roll before the fight's cards, potions and buffs), what its blows strike with
// over that (a boss scene's swing point), and what a blow takes of its foe over what it strikes
// with (the foes' defences, the criticals, a guard). On a story stage the cards and potions
// automatic play takes and the foes' curses, which the model plays none of, move the last two by
// up to kStoryStrikeBand (0.78 to 1.14 and 0.95 to 1.11 of the model's over the spread).
constexpr double kStoryStrikeBand = 0.25;
// Before a guarded boss, whose guard its own rate holds (story::kFromFront), the blows on the other
// foes alone.
void addBlow(Checks& checks, const Fighter& hero, double landed, const std::vector<Played>& runs, bool story,
             bool beforeBoss = false) {
    const auto within = [](double g, double m, double band) { return g > 0 && m > 0 && std::fabs(g / m - 1) <= band; };
    Dealt game = dealtOver(runs);
    if (beforeBoss) {
        const Dealt boss = dealtOver(runs, true);
        game = {game.landed - boss.landed, game.rolled - boss.rolled, game.damage - boss.damage};
    }
    const double attack = (hero.atkMin + hero.atkMax) / 2, rolled = fight_model::rolledBlow(hero);
    const double gameAttack = mean(each(runs, [](const Played& p) { return p.attack; }));
    const double strikes = attack > 0 ? rolled / attack : 0, gameStrikes = gameAttack > 0 ? game.perRoll() / gameAttack : 0;
    const double kept = rolled > 0 ? landed / rolled : 0, gameKept = game.rolled > 0 ? game.damage / game.rolled : 0;
    const std::string tolerance = eng::stringFormat("%.0f %%", 100 * kBlowTolerance);
    const double strikeBand = story ? kStoryStrikeBand : kBlowTolerance;
    checks.push_back({"the hero's attack (HP)", eng::stringFormat("%.0f", attack), eng::stringFormat("%.0f", gameAttack),
                      tolerance, within(gameAttack, attack, kBlowTolerance)});
    checks.push_back({eng::stringFormat("what its plain blows strike with over its attack (over %.0f blows)", game.landed),
                      eng::stringFormat("%.3f", strikes), eng::stringFormat("%.3f", gameStrikes),
                      eng::stringFormat("%.0f %%", 100 * strikeBand), within(gameStrikes, strikes, strikeBand)});
    checks.push_back({beforeBoss ? "what a landed plain blow takes of its foe over what it strikes with, before the boss"
                                 : "what a landed plain blow takes of its foe over what it strikes with",
                      eng::stringFormat("%.3f", kept), eng::stringFormat("%.3f", gameKept),
                      eng::stringFormat("%.0f %%", 100 * strikeBand), within(gameKept, kept, strikeBand)});
}

// Two fighters in the model: when each would fell the other by the means (the hero's blows and
// skills on a foe that strikes back at a hero that cannot fall; the foe's on a hero that never
// strikes, which takes the same: the model's fighters do not hold each other back), and what its
// dice make of the fight: the hero's share of the wins, whether that is even, the mean time to
// the first fall and the share of its HP the winner keeps then.
struct SelfFight {
    double heroFells = 0, foeFells = 0;
    fight_model::DiceOutcome dice;
    bool even = false, heroWins = false;

    static SelfFight of(const fight_model::Fight& f, const Outcome& o, int diceSet) {
        SelfFight m;
        fight_model::Fight unfelled = f;
        unfelled.hero.hp = INFINITY;
        m.heroFells = fight_model::play(unfelled).timeToWin;
        m.foeFells = o.timeToLoseIdle;
        m.dice = fight_model::arenaDice(f, kModelFights, kModelSeed + static_cast<unsigned>(diceSet));
        m.even = m.dice.heroWon >= kEvenLeast && m.dice.heroWon <= kEvenMost;
        m.heroWins = m.dice.heroWon > 0.5;
        return m;
    }
};

// What the day dungeon's dragon would take a second were all its bullets and shells, or all its
// ground strikes, to land (read while the store is up).
struct DragonLanding {
    double strikes = 0, foughtShots = 0, idleShots = 0;
};

// The model's side of a row: the fight, its outcome, and what the agreement reads beside them.
struct ModelSide {
    fight_model::Fight fight;
    Outcome outcome;
    DragonLanding landing;
    SelfFight self;
    fight_model::CopyBossOutcome copy;  // a shared boss's fight, and with the hero's skills stopped
    double heroBlow = 0;      // the hero's mean landed plain blow over the fight
    double beforeBossBlow = 0, bossHeroBlow = 0;  // before the boss stretch, from it on, and there unguarded
    double bossUnguarded = 0;
};

class ModelAgreement : public testing_support::PlayedGameTest, public ::testing::WithParamInterface<Case> {
protected:
    static const Row& row() { return std::get<0>(GetParam()); }
    static int diceSet() { return std::get<1>(GetParam()); }
    // The game's dice of the set's run.
    static int gameSeed(int dice, int run) { return kGameSeed + kDiceStride * dice + run; }
    int firstSeed() const override { return gameSeed(diceSet(), 0); }
    // The week boss's entries come on a Friday's week info; the arena's fights are as short as a
    // headless game plays them, and as many as a row fights.
    std::string serverSettings() const override {
        const std::string arena = row().mode == Mode::Arena ? R"(, "arena": {"daily_battles": 0})" : "";
        return "{" + testing_support::middayMember(5) + ", " + testing_support::headlessFightSettings() + arena + "}";
    }
    // The ranked arena's bot of the row's level; the default seed's shared bosses.
    std::string serverSeed() const override {
        const Row& r = row();
        if (r.mode == Mode::Raid) return testing_support::defaultServerSeedFile();
        return r.mode == Mode::Arena ? testing_support::writeArenaBotSeed(dir.file("arena_bot.json"), kBot, r.a) : "";
    }
    static constexpr const char* kBot = "Sparring_Peer";

    static C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
    // The level of the hero that meets the fight, as the progression gives it.
    static int heroLevel(const Row& r) {
        switch (r.mode) {
            case Mode::Story: return table_scales::kStageHeroLevel[40 * (r.a - 1) + r.b - 1];
            case Mode::Week: return store()->getXmlGameInt("boss_week", r.b + 10 * r.a, 8);
            case Mode::Guild: return store()->getXmlGameInt("boss_guild", r.b + 10 * r.a, 8);
            case Mode::Endless: return std::min(r.a, table_scales::kTopLevel);
            case Mode::Kingdom: return store()->getXmlGameInt("kingdom_stage", r.a, 2);
            case Mode::DayDungeon: return table_scales::kDayDungeonLevel[r.a][r.b - 1];
            case Mode::Tower: return std::min(store()->getXmlGameInt("tower_hero", r.a, 4), table_scales::kTopLevel);
            case Mode::Arena: return r.a;
            case Mode::Raid: return sharedBoss(r).level;
        }
        return 1;
    }
    // The fight in the model.
    static fight_model::Fight modelFight(const Row& r, const testing_support::HeroTotals& h) {
        switch (r.mode) {
            case Mode::Story: return fight_model::storyStage(r.a, r.b, fight_model::heroOf(h));
            case Mode::Week: return fight_model::weekBoss(r.a, r.b, fight_model::autoHero(h));
            case Mode::Guild: return fight_model::guildBoss(r.a, r.b, fight_model::autoHero(h));
            case Mode::Endless: return fight_model::endlessFloor(r.a, fight_model::autoHero(h));
            case Mode::Kingdom: return fight_model::kingdomStage(r.a, fight_model::autoHero(h));
            case Mode::Tower: return fight_model::towerHero(r.a, fight_model::arenaHero(h));
            case Mode::Arena: return fight_model::arenaFight(fight_model::arenaHero(h), fight_model::arenaBot(r.a));
            case Mode::DayDungeon: return fight_model::dayDungeon(r.a, r.b, fight_model::heroOf(h));
            case Mode::Raid: {
                fight_model::Fight f;
                f.hero = fight_model::copyBossHero(h);
                return f;
            }
        }
        return {};  // every mode returns above
    }
    // The default seed's record of the row's shared boss.
    static const Json::Value& sharedBossRecord(const Row& r) {
        const Json::Value& bosses = testing_support::defaultServerSeed()["bosses"];
        if (r.a == fight_model::kWorldBoss) return bosses["worldboss"][0];
        for (const Json::Value& b : bosses["raid"])
            if (b["raid_type"].asInt() == r.a + 1) return b;
        return Json::Value::nullSingleton();
    }
    // The model's side of the row for the hero of these totals (read while the store is up).
    static ModelSide modelSide(const Row& r, const testing_support::HeroTotals& h) {
        ModelSide m;
        m.fight = modelFight(r, h);
        const Fighter& hero = m.fight.hero;
        if (r.mode == Mode::Raid) {
            const Json::Value& record = sharedBossRecord(r);
            m.copy = fight_model::playCopyBoss(r.a, record, hero);
            m.outcome = m.copy;
            m.heroBlow = fight_model::copyBossBlow(r.a, record, hero);
            return m;
        }
        if (r.mode == Mode::DayDungeon) {
            m.outcome = fight_model::playDayDungeon(r.a, r.b, fight_model::heroOf(h));
            namespace dd = fight_model::day_dungeon;
            const int dragonRow = fight_model::dragonRow(r.a, r.b);
            const auto landing = [&](const dd::DragonReach& reach) {
                return fight_model::skillsPerSecondDamage(fight_model::weekDragon(r.a, dragonRow, reach), hero);
            };
            m.landing = {landing({0, 1, 0}), landing({dd::kFoughtReach.shots, 0, dd::kFoughtReach.shells}),
                         landing({dd::kIdleReach.shots, 0, dd::kIdleReach.shells})};
        } else {
            m.outcome = r.mode == Mode::Story ? fight_model::play(m.fight) : fight_model::playAuto(m.fight);
        }
        if (selfFighting(r)) {
            const Fighter& foe = m.fight.legs.front().groups.front().foe;
            m.heroBlow = fight_model::landedBlowDamage(hero, foe, m.fight.rules);
            m.self = SelfFight::of(m.fight, m.outcome, diceSet());
            return m;
        }
        const Outcome& o = m.outcome;
        m.heroBlow = o.heroBlows > 0 ? o.heroBlowDamage / o.heroBlows : 0;
        m.bossHeroBlow = o.bossHeroBlows > 0 ? o.bossHeroBlowDamage / o.bossHeroBlows : 0;
        const double before = o.heroBlows - o.bossHeroBlows;
        m.beforeBossBlow = before > 0 ? (o.heroBlowDamage - o.bossHeroBlowDamage) / before : 0;
        // The boss stretch's foes unguarded: the guard's share over the kept one.
        for (const fight_model::Leg& leg : m.fight.legs)
            for (const fight_model::Group& g : leg.groups)
                if (g.foe.boss && g.foe.blowsKept < 1) m.bossUnguarded = m.bossHeroBlow / g.foe.blowsKept;
        return m;
    }

    // --- The game's side

    static const Json::Value* unitOf(const Json::Value& battle, const std::string& cls) {
        for (const Json::Value& u : battle["units"])
            if (u["class"].asString() == cls) return &u;
        return nullptr;
    }
    static bool isFoe(const Json::Value& u) {
        return u["type"].asInt() > 9 && !u["die"].asBool() && !u["dead"].asBool();
    }
    static bool isBoss(const Json::Value& u) {
        const int t = u["type"].asInt();
        return t == 71 || t == 26 || t == 27 || t == 18 || t == 13;
    }

    // A run's sampling: the hits at its start (`base`), and at each sample the hero's tally and
    // the foes near it, `dt` after the last sample, at `now` on the run's clock. With
    // `watchBoss`, the boss's stretch starts at the first sample a boss stands on the field; else
    // at bossFrom.
    struct Sampler {
        Sampler(std::string heroClass, bool watchBoss = false) : hero(std::move(heroClass)), watchBoss(watchBoss) {}
        std::string hero;
        bool watchBoss;
        Played p;
        Hits base, bossBase;
        Dealt dealtBase, bossDealtBase;
        double crowdSum = 0, crowdSamples = 0;

        void take(const Json::Value& battle, double now, double dt) {
            const Json::Value* h = unitOf(battle, hero);
            if (!h) return;
            if (watchBoss && !p.bossCame)
                for (const Json::Value& u : battle["units"])
                    if (isFoe(u) && isBoss(u)) {
                        bossFrom(battle, now - dt);
                        break;
                    }
            p.hp = (*h)["max_hp"].asDouble();
            p.hpNow = (*h)["hp"].asDouble();
            p.hits = Hits::of((*h)["hits_taken"]).since(base);
            p.dealt = Dealt::of((*h)["blows_dealt"]).since(dealtBase);
            p.attack = ((*h)["attack_base"][0].asDouble() + (*h)["attack_base"][1].asDouble()) / 2;
            if (p.bossCame) {
                p.bossHits = Hits::of((*h)["hits_taken"]).since(bossBase);
                p.bossDealt = Dealt::of((*h)["blows_dealt"]).since(bossDealtBase);
            }
            if (p.contact < 0 && p.hits.blows > 0) p.contact = std::max(0.0, now - dt);
            const double hx = (*h)["position"][0].asDouble();
            int near = 0;
            for (const Json::Value& u : battle["units"]) {
                if (!isFoe(u) || std::fabs(u["position"][0].asDouble() - hx) >= kBlowReach) continue;
                ++near;
                if (p.bossCame && p.bossContact < 0 && isBoss(u)) p.bossContact = std::max(0.0, now - dt - p.bossFrom);
            }
            if (near > 0) {
                p.engaged += dt;
                if (p.bossCame) p.bossEngaged += dt;
                crowdSum += near;
                ++crowdSamples;
            }
        }
        // The boss's stretch starts here (once), at `now` on the run's clock.
        void bossFrom(const Json::Value& battle, double now) {
            if (p.bossCame) return;
            const Json::Value* h = unitOf(battle, hero);
            if (!h) return;
            p.bossCame = true;
            p.bossFrom = now;
            bossBase = Hits::of((*h)["hits_taken"]);
            bossDealtBase = Dealt::of((*h)["blows_dealt"]);
        }
        // From now on the run counts from a clean sheet (the idle hero of an automatic fight with
        // waves stands from its boss on).
        void restart(const Json::Value& battle) {
            if (const Json::Value* h = unitOf(battle, hero)) {
                base = Hits::of((*h)["hits_taken"]);
                dealtBase = Dealt::of((*h)["blows_dealt"]);
            }
            p = Played();
            crowdSum = crowdSamples = 0;
        }
        Played done() {
            p.crowd = crowdSamples > 0 ? crowdSum / crowdSamples : 0;
            return p;
        }
    };

    // A story stage on automatic play (automatic skills too), a day dungeon by a player's hands,
    // or either standing idle, to its end.
    Played playStage(const Row& r, bool idle) {
        Sampler s(heroClass(r), bossStage(r));
        std::string scene = "TEST_SCENE";
        if (r.mode == Mode::DayDungeon) {
            EXPECT_TRUE(send("dungeon_enter " + std::to_string(r.a) + " " + std::to_string(r.b))["ok"].asBool());
            scene = "DAY_DUNGEON_SCENE";
        } else {
            send("progress cleared " + std::to_string(r.a) + " " + std::to_string(r.b));
            EXPECT_TRUE(send("stage_enter " + std::to_string(r.a) + " " + std::to_string(r.b) + " 0")["ok"].asBool());
        }
        EXPECT_TRUE(met("run_until scene " + scene + " 10"));
        send("advance 1");
        double last = 0;
        // One look at the stage: the sample, and whether it ended.
        auto look = [&](const Json::Value& stage) {
            const double now = stage["play_time"].asDouble();
            if (now > last) s.take(send("battle")["battle"], now, now - last);
            last = s.p.time = now;
            if (stage["cleared"].asBool())
                s.p.won = !idle;
            else if (stage["hero"].isNull() || stage["hero"].asDouble() <= 0)
                s.p.won = idle;
            else
                return false;
            return true;
        };
        if (!idle && r.mode == Mode::DayDungeon) {
            playByHand(scene, "1", kStageLimit, [&](const Json::Value& stage) { look(stage); });
            return s.done();
        }
        if (!idle) {
            send("tap_node TEST_SCENE/joystick_layer/auto_play_button");
            send("tap_node TEST_SCENE/joystick_layer/auto_skill_button");
        }
        for (int step = 0; step < 2 * kStageLimit / kSample; ++step) {
            send("advance " + std::to_string(kSample));
            const Json::Value stage = send("stage")["stage"];
            if (look(stage) || stage["play_time"].asDouble() > kStageLimit) break;
        }
        return s.done();
    }

    // The automatic fight of the row entered from the hub; its scene.
    std::string enterAuto(const Row& r) {
        const std::string n = std::to_string(r.a), d = std::to_string(r.b);
        switch (r.mode) {
            case Mode::Week: EXPECT_TRUE(send("fight week " + n + " " + d)["ok"].asBool()); return "BOSS_WEEK_SCENE";
            case Mode::Guild:
                EXPECT_TRUE(send("fight guild " + n + " " + d + " training")["ok"].asBool());
                return "BOSS_GUILD_SCENE";
            case Mode::Endless:
                EXPECT_TRUE(send("fight endless " + n)["ok"].asBool());
                EXPECT_TRUE(met("run_until scene BATTLE_SCENE 5"));
                EXPECT_TRUE(passEndlessTeachingRuns());
                return "BATTLE_SCENE";
            case Mode::Kingdom:
                EXPECT_TRUE(send("scene push KINGDOM_SCENE " + n)["ok"].asBool());
                return "KINGDOM_SCENE";
            case Mode::Raid:
                EXPECT_TRUE(send(std::string("fight ") + sharedBoss(r).start)["sent"].asBool());
                EXPECT_TRUE(send("server wait 5")["settled"].asBool());
                return sharedBoss(r).scene;
            default: break;
        }
        return "";
    }

    // An automatic fight to its end, its clock from its start; idle, the hero stands from the
    // start (a boss scene) or from its first touch of the boss the waves end with, and the run
    // counts from the boss wave.
    Played playAuto(const Row& r, bool idle) {
        const std::string scene = enterAuto(r);
        EXPECT_TRUE(met("run_until scene " + scene + " 10"));
        EXPECT_TRUE(autoSkills(scene));
        for (int i = 0; i < 100 && !send("fight state")["fight"]["started"].asBool(); ++i) send("advance 0.1");
        Sampler s(heroClass(r));
        bool standing = idle && bossFromStart(r);
        if (standing) send("fight idle");
        double t = 0, from = bossFromStart(r) ? 0 : -1;
        while (t < kFightLimit) {
            // Finely while the idle hero closes in on the boss it will stand before.
            const double dt = idle && !standing && from >= 0 ? 0.1 : kSample;
            send("advance " + std::to_string(dt));
            t += dt;
            const Json::Value f = send("fight state")["fight"];
            const Json::Value battle = send("battle")["battle"];
            if (from < 0 && f["wave"].asInt() > 10) {
                from = t;
                if (idle) s.restart(battle);
            }
            if (from >= 0) s.bossFrom(battle, idle ? t - from : from);
            s.take(battle, idle ? t - std::max(0.0, from) : t, dt);
            if (idle && !standing && from >= 0) {
                for (const Json::Value& u : battle["units"])
                    if (isBoss(u) && std::fabs(u["position"][0].asDouble() - f["hero_x"].asDouble()) < kTouch)
                        standing = true;
                if (standing) send("fight idle");
            }
            const std::string outcome = f["outcome"].asString();
            if (!outcome.empty()) {
                s.p.won = idle ? outcome == "defeat" : outcome == "clear";
                s.p.cleared = outcome == "clear";
                break;
            }
        }
        s.p.time = idle ? t - std::max(0.0, from) : t;
        return s.done();
    }

    // The floor's tower hero against the arena's own fighter, or the ranked arena against the bot
    // of the row's level, each fighter fighting by itself, to the first fall; its clock runs from
    // the fight's start. No scene of the game starts a tower battle yet, so the tower's is a bare
    // fight set up as a tower battle would be: the row's hero (which picks its skills itself and
    // drinks from no stock) and the player's fighter on the arena scenes' automatic skills (a kit
    // hero holds no potions).
    Played playSelfFighting(const Row& r) {
        Sampler s(heroClass(r));
        std::string opponent;
        if (r.mode == Mode::Tower) {
            EXPECT_TRUE(send("fight start C_HERO_PVP")["ok"].asBool());
            EXPECT_TRUE(send("fight add C_MON_TOWER_HERO " + std::to_string(r.a))["ok"].asBool());
            EXPECT_TRUE(send("fight auto_skills")["ok"].asBool());
            opponent = "C_MON_TOWER_HERO";
        } else {
            EXPECT_EQ(startRankedFight(), kBot);
            opponent = "C_PVP_USER";
        }
        double t = 0;
        while (t < kFightLimit) {
            send("advance " + std::to_string(kSample));
            // The arena's clock runs from its fight's start, after its introduction.
            if (r.mode == Mode::Tower || send("arena")["arena"]["scene"]["fight_running"].asBool()) t += kSample;
            const Json::Value battle = send("battle")["battle"];
            const Json::Value* hero = unitOf(battle, s.hero);
            const Json::Value* foe = unitOf(battle, opponent);
            if (!hero || !foe) continue;
            s.take(battle, t, kSample);
            s.p.time = t;
            const bool heroFell = (*hero)["die"].asBool(), foeFell = (*foe)["die"].asBool();
            if (heroFell || foeFell) {
                s.p.fell = true;
                s.p.won = foeFell && !heroFell;
                const Json::Value& winner = s.p.won ? *hero : *foe;
                s.p.winnerLeft = std::max(0.0, winner["hp"].asDouble()) / std::max(1.0, winner["max_hp"].asDouble());
                break;
            }
        }
        // Back where the next fight starts: the bare fight ended, or the arena's result box closed
        // on the hub.
        if (r.mode == Mode::Tower) {
            EXPECT_TRUE(send("fight end")["ok"].asBool());
            send("advance 0.2");
        } else {
            EXPECT_TRUE(leaveRankedFight());
        }
        return s.done();
    }


    // The tower's or the arena's fights, one after another in one game.
    std::vector<Played> fightBySelf(const Row& r, const table_scales::Kit& kit) {
        EXPECT_TRUE(bootToHub());
        dressKit(kit);
        // The arena's opponent is handed out for the totals the hero uploaded.
        if (r.mode == Mode::Arena)
            for (const char* line : {"server send sync", "server wait 10"}) send(line);
        std::vector<Played> fights;
        for (int n = 0; n < kSelfFights && !HasFailure(); ++n) fights.push_back(playSelfFighting(r));
        EXPECT_EQ(send("progress")["progress"]["heroes"][0]["level"].asInt(), kit.level)
            << r.name << ": the fights levelled the hero";
        EXPECT_EQ(quit(), 0);
        return fights;
    }

    Played play(const Row& r, bool idle) {
        return autoFight(r) || r.mode == Mode::Raid ? playAuto(r, idle) : playStage(r, idle);
    }
};

// --- The agreement

// The runs of a fight that stands idle and that fights.
struct GameSide {
    std::vector<Played> stood, runs;
};

// What the runs measure of the model's rates (story stages and automatic fights).
std::vector<Rate> measuredRates(const Row& r, const ModelSide& m, const GameSide& g) {
    namespace story = fight_model::story;
    namespace automatic = fight_model::automatic;
    const Outcome& model = m.outcome;
    const Played& still = g.stood.front();
    const std::vector<Played>& runs = g.runs;
    const double hp = m.fight.hero.hp;
    const bool storyRow = r.mode == Mode::Story, bossRow = bossStage(r) || autoFight(r);
    const double melee = mean(each(runs, [](const Played& p) { return p.hits.melee; }));
    const double bossMelee = mean(each(runs, [](const Played& p) { return p.bossHits.melee; }));
    const double bossSkills = mean(each(runs, [&](const Played& p) { return bossStage(r) ? p.bossHits.skill : 0; }));
    const double shots = mean(each(runs, [&](const Played& p) {
        return p.hits.flat + (bossStage(r) ? p.hits.skill - p.bossHits.skill : p.hits.skill);
    }));
    const double engaged = mean(each(runs, [](const Played& p) { return p.engaged; }));
    const double walking = mean(each(runs, [](const Played& p) { return p.time - p.engaged; }));
    // What the idle hero's blows, and its shots, drive of its loss (or of its HP where it stands).
    const double idleTaken = model.idleFromBlows + model.idleFromSkills;
    const double idleWeight = model.lostIdle ? 1 / kIdleTolerance : idleTaken / hp / kHpTolerance;
    const double idleBlowShare = idleTaken > 0 ? model.idleFromBlows / idleTaken : 0;
    const double idleSeconds = std::max(1.0, still.time - still.contact);
    const double idleGame = mean(each(g.stood, [](const Played& p) {
        return p.contact >= 0 ? p.hits.melee / std::max(1.0, p.time - p.contact) : 0;
    }));
    const double idleModel = model.idleEngaged > 0 ? model.idleFromBlows / model.idleEngaged : 0;
    const std::pair<const char*, double> idleRate =
        storyRow                  ? std::pair{"story::kMonsterStriking", story::kMonsterStriking}
        : bossScene(r)            ? std::pair{"automatic::kWeekBossBlows", automatic::kWeekBossBlows}
        : r.mode == Mode::Endless ? std::pair{"automatic::kEndlessBossBlows", automatic::kEndlessBossBlows}
                                  : std::pair{"automatic::kDragonBlows", automatic::kDragonBlows};
    const std::pair<const char*, double> bossFought =
        storyRow && m.bossUnguarded > 0 ? std::pair{"story::kGuardedBossFoughtShare", story::kGuardedBossFoughtShare}
        : storyRow     ? std::pair{"story::kBossFoughtShare", story::kBossFoughtShare}
        : bossScene(r)            ? std::pair{"automatic::kWeekBossFoughtShare", automatic::kWeekBossFoughtShare}
        : r.mode == Mode::Endless ? std::pair{"automatic::kEndlessBossFoughtShare", automatic::kEndlessBossFoughtShare}
                                  : std::pair{"automatic::kDragonFoughtShare", automatic::kDragonFoughtShare};
    const std::pair<const char*, double> fought =
        storyRow ? std::pair{"story::kFoughtShare", story::kFoughtShare}
                 : std::pair{"automatic::kFoughtShare", automatic::kFoughtShare};
    const std::pair<const char*, double> striking =
        storyRow       ? std::pair{"story::kStriking", story::kStriking}
        : bossScene(r) ? std::pair{"automatic::kHeldBackByBoss", automatic::kHeldBackByBoss}
                       : std::pair{"automatic::kStrikingOverStory", automatic::kStrikingOverStory};
    // The time no foe stands before the hero, before the boss and from its coming on; the boss's
    // entrance and approach, to the boss's first standing within a blow of the hero.
    const double leads = model.timeToWin - model.engaged, bossLeads = model.bossTime - model.bossEngaged;
    const double bossWalking =
        mean(each(runs, [](const Played& p) { return p.bossCame ? p.time - p.bossFrom - p.bossEngaged : 0; }));
    const double bossContact = mean(each(runs, [](const Played& p) { return std::max(0.0, p.bossContact); }));
    const bool splitLeads = bossRow && !bossScene(r) && model.bossTime > 0;
    double bossEntrance = 0;
    for (const fight_model::Leg& leg : m.fight.legs)
        if (leg.name.rfind(fight_model::kBossLeg, 0) == 0) {
            bossEntrance = leg.lead;
            break;
        }
    std::vector<Rate> rates = {
        {idleRate.first, idleRate.second, idleModel > 0 ? idleRate.second * idleGame / idleModel : 0, 0.3,
         idleWeight * idleBlowShare},
        {striking.first, striking.second, engaged > 0 ? striking.second * model.engaged / engaged : 0, 0.5,
         model.engaged / model.timeToWin / kTimeTolerance},
        {storyRow    ? "story::kFirstRoomLead, kRoomLead, kWaveLead, kCalledLead (the time no foe stands before the hero "
                       "before the boss, s)"
         : bossScene(r) ? "automatic::kBossFightLead (the time no foe stands before the hero, s)"
                        : "automatic::kFightLead, kWaveLead (the time no foe stands before the hero before the boss, s)",
         splitLeads ? leads - bossLeads : leads, splitLeads ? walking - bossWalking : walking, 0.3,
         (splitLeads ? leads - bossLeads : leads) / model.timeToWin / kTimeTolerance},
    };
    if (splitLeads)
        rates.push_back({storyRow ? "story::kBossLead (from the boss's coming to its first standing within a blow, s)"
                                  : "automatic::kBossLead (from the boss wave to its boss's first standing within a blow, s)",
                         bossEntrance, bossContact, 0.5, bossEntrance / model.timeToWin / kTimeTolerance});
    // The foes' blows on the fighting hero before the boss, and from the boss on.
    const double before = model.fromBlows - model.bossFromBlows;
    if (!bossScene(r) && before > 0)
        rates.push_back({fought.first, fought.second, fought.second * (melee - bossMelee) / before, 0.6,
                         before / hp / kHpTolerance});
    if (bossRow && model.bossFromBlows > 0)
        rates.push_back({bossFought.first, bossFought.second, bossFought.second * bossMelee / model.bossFromBlows, 0.75,
                         model.bossFromBlows / hp / kHpTolerance});
    // A guarded boss: the share of the hero's blows that met its front, from what they kept.
    if (m.bossUnguarded > 0) {
        const double kept = dealtOver(runs, true).perBlow() / m.bossUnguarded;
        const double guard = 1 - C_MON_TEST_BOSS::kFrontBlowShare;
        rates.push_back({"story::kFromFront", story::kFromFront, (1 - kept) / guard, 0.25,
                         model.bossEngaged / model.timeToWin / kTimeTolerance});
    }
    if (!storyRow) return rates;
    rates.push_back({"story::kFirstRoomLead (the first blow on an idle hero, s)", story::kFirstRoomLead, still.contact,
                     0.7, story::kFirstRoomLead / std::max(1.0, model.timeToLoseIdle) / kIdleTolerance});
    // The foes that strike an idle hero in the model: its first stretch's, at most kAtOnce.
    int first = 0;
    for (const fight_model::Group& grp : m.fight.legs.front().groups)
        if (grp.foe.blowsPerSecond > 0 || grp.foe.skillPerSecond > 0) first += grp.count;
    rates.push_back({"story::kAtOnce (the foes within a blow of an idle hero)",
                     static_cast<double>(std::min(first, m.fight.atOnce)), still.crowd, 0.5, idleWeight});
    const double shooters = model.fromSkills - model.fromBossSkills;
    if (!hazardStage(r) && shooters > 0 && model.idleFromSkills > 0) {
        const double idleShots = (still.hits.flat + still.hits.skill) / idleSeconds;
        const double measured = story::kMonsterShot * idleShots / (model.idleFromSkills / model.idleEngaged);
        rates.push_back({"story::kMonsterShot", story::kMonsterShot, measured, 0.3, idleWeight * (1 - idleBlowShare)});
        // The shots on the fighting hero, as a share of those the idle run measured.
        rates.push_back({"story::kShotsFoughtShare", story::kShotsFoughtShare,
                         measured > 0 ? story::kMonsterShot * story::kShotsFoughtShare * shots / shooters / measured : 0,
                         1.5, shooters / hp / kHpTolerance});
    }
    if (model.fromBossSkills > 0)
        rates.push_back({"story::kBossSkill", story::kBossSkill, story::kBossSkill * bossSkills / model.fromBossSkills,
                         1.5, model.fromBossSkills / hp / kHpTolerance});
    return rates;
}

// What the runs measure of the day dungeon's rates (a player's hands before a dragon that stands
// still). The dragon's reach is measured a second of the time it stands before the hero, over
// what its bullets and shells, and its ground strikes, would take all landing; the idle hero's
// minions come one after another and crowd it, so their blows grow with the square of the time
// from the first.
std::vector<Rate> dayDungeonRates(const ModelSide& m, const GameSide& g) {
    namespace dd = fight_model::day_dungeon;
    const Outcome& model = m.outcome;
    const DragonLanding& landing = m.landing;
    const double hp = m.fight.hero.hp;
    const double fought = std::max(1.0, mean(each(g.runs, [](const Played& p) { return p.engaged; })));
    const double leads = mean(each(g.runs, [](const Played& p) { return p.time - p.engaged; }));
    const double melee = mean(each(g.runs, [](const Played& p) { return p.hits.melee; }));
    const double foughtShots =
        mean(each(g.runs, [&](const Played& p) { return p.hits.flat / fought / landing.foughtShots; }));
    const double foughtStrikes =
        mean(each(g.runs, [&](const Played& p) { return p.hits.skill / fought / landing.strikes; }));
    std::vector<double> idleShots, idleStrikes, minionLeads, crowd;
    const double firstBlow = dd::kDragonLead + dd::kMinionLead;
    const double crowdModel = model.idleFromBlows / std::pow(std::max(1.0, model.timeToLoseIdle - firstBlow), 2);
    for (const Played& p : g.stood) {
        const double standing = std::max(1.0, p.time - dd::kDragonLead);
        idleShots.push_back(p.hits.flat / standing / landing.idleShots);
        idleStrikes.push_back(p.hits.skill / standing / landing.strikes);
        if (p.contact < 0) continue;
        minionLeads.push_back(p.contact - dd::kDragonLead);
        if (crowdModel > 0) crowd.push_back(p.hits.melee / std::pow(std::max(1.0, p.time - p.contact), 2) / crowdModel);
    }
    // What each road takes of the fighting hero, and of the idle one, in the model: the dragon's
    // bullets and shells, its ground strikes, the minions' blows.
    const double foughtTime = model.engaged;
    const double shotsHp = landing.foughtShots * foughtTime / hp;
    const double idleTime = std::max(1.0, model.timeToLoseIdle - dd::kDragonLead);
    const double idleTaken = std::max(1.0, model.idleFromBlows + model.idleFromSkills);
    const double idleShotsShare = landing.idleShots * idleTime / idleTaken;
    const double idleStrikesShare = landing.strikes * dd::kIdleReach.strikes * idleTime / idleTaken;
    const double idleBlowsShare = model.idleFromBlows / idleTaken;
    const double idle = 1 / kIdleTolerance, time = 1 / kTimeTolerance, hpShare = 1 / kHpTolerance;
    return {
        {"day_dungeon::kDragonLead (the time no foe stands before the hero, s)", dd::kDragonLead, leads, 0.6,
         dd::kDragonLead / model.timeToWin * time},
        {"day_dungeon::kStrikingOverStory", dd::kStrikingOverStory, dd::kStrikingOverStory * model.engaged / fought,
         0.3, model.engaged / model.timeToWin * time},
        {"day_dungeon::kFoughtReach.shots", dd::kFoughtReach.shots, dd::kFoughtReach.shots * foughtShots, 0.8,
         shotsHp * hpShare},
        {"day_dungeon::kFoughtReach.strikes", dd::kFoughtReach.strikes, foughtStrikes, 0.8,
         landing.strikes * dd::kFoughtReach.strikes * foughtTime / hp * hpShare},
        {"day_dungeon::kFoughtReach.shells", dd::kFoughtReach.shells, dd::kFoughtReach.shells * foughtShots, 0.8,
         shotsHp * hpShare},
        {"day_dungeon::kIdleReach.shots", dd::kIdleReach.shots, dd::kIdleReach.shots * mean(idleShots), 0.8,
         idleShotsShare * idle},
        {"day_dungeon::kIdleReach.strikes", dd::kIdleReach.strikes, mean(idleStrikes), 0.8, idleStrikesShare * idle},
        {"day_dungeon::kIdleReach.shells", dd::kIdleReach.shells, dd::kIdleReach.shells * mean(idleShots), 0.8,
         idleShotsShare * idle},
        {"day_dungeon::kMinionLead (the first blow on an idle hero after the dragon's lead, s)", dd::kMinionLead,
         mean(minionLeads), 0.75, idleBlowsShare * idle},
        {"day_dungeon::kMinionBlows", dd::kMinionBlows, dd::kMinionBlows * mean(crowd), 0.8, idleBlowsShare * idle},
        {"day_dungeon::kMinionFoughtShare", dd::kMinionFoughtShare,
         model.fromBlows > 0 ? dd::kMinionFoughtShare * melee / model.fromBlows : 0, 2.0,
         model.fromBlows / hp * hpShare},
    };
}

// The rows of a fight that stands idle and fights: the winner and the idle loss of every run, the
// means, the hero's blow and the rates.
Checks agreement(const Row& r, const ModelSide& m, const GameSide& g) {
    const Outcome& model = m.outcome;
    Checks checks;
    int won = 0, fell = 0;
    for (const Played& p : g.runs) won += p.won ? 1 : 0;
    for (const Played& p : g.stood) fell += p.won ? 1 : 0;
    const int runs = static_cast<int>(g.runs.size()), stood = static_cast<int>(g.stood.size());
    // A fight the model's hero ends within kHpTolerance of its fall is close: the game's runs may
    // go either way, and the row holds while any of them ends as the model's does.
    const bool close = model.damageTaken / m.fight.hero.hp >= 1 - kHpTolerance;
    checks.push_back({"won", model.won ? (close ? "yes, close" : "yes") : "no", eng::stringFormat("%d of %d", won, runs),
                      close ? "a run" : "every run", close ? (model.won ? won > 0 : won < runs) : won == (model.won ? runs : 0)});
    checks.push_back({"lost standing idle", model.lostIdle ? "yes" : "no", eng::stringFormat("%d of %d", fell, stood),
                      "every run", fell == (model.lostIdle ? stood : 0)});
    const std::vector<double> times = each(g.runs, [](const Played& p) { return p.time; });
    const std::vector<double> taken = each(g.runs, [](const Played& p) { return p.taken(); });
    checks.push_back(timeCheck("clear (s)", model.timeToWin, times, kTimeTolerance));
    checks.push_back(hpCheck("HP taken (%)", model.damageTaken / m.fight.hero.hp, taken, kHpTolerance));
    if (model.lostIdle && fell == stood) {
        const std::vector<double> idle = each(g.stood, [](const Played& p) { return p.time; });
        checks.push_back(timeCheck("idle loss (s)", model.timeToLoseIdle, idle, kIdleTolerance));
    }
    addBlow(checks, m.fight.hero, m.bossUnguarded > 0 ? m.beforeBossBlow : m.heroBlow, g.runs, r.mode == Mode::Story,
            m.bossUnguarded > 0);
    for (const Rate& rate : r.mode == Mode::DayDungeon ? dayDungeonRates(m, g) : measuredRates(r, m, g))
        addRate(checks, rate);
    return checks;
}

// The rows of a shared boss, whose hero fights by itself: the winner of every run and of every run
// with the hero's skills stopped (`fight idle`: its blows come on), the clear time, the HP left at
// the clear and the time with the skills stopped, and the hero's blow.
Checks sharedBossAgreement(int boss, const ModelSide& m, const GameSide& g) {
    const fight_model::CopyBossOutcome& model = m.copy;
    Checks checks;
    const auto outcome = [](bool won, bool lost) { return won ? "clear" : lost ? "defeat" : "none"; };
    const auto count = [](const std::vector<Played>& runs, const std::string& what) {
        int n = 0;
        for (const Played& p : runs) n += (p.cleared ? "clear" : p.won ? "defeat" : "none") == what ? 1 : 0;
        return n;
    };
    const int runs = static_cast<int>(g.runs.size()), stopped = static_cast<int>(g.stood.size());
    // A fought run's `won` is its clear; a stopped one's, the hero's fall.
    int cleared = 0;
    for (const Played& p : g.runs) cleared += p.cleared ? 1 : 0;
    checks.push_back({"won", model.won ? "yes" : "no", eng::stringFormat("%d of %d", cleared, runs), "every run",
                      cleared == (model.won ? runs : 0)});
    const std::string stoppedOutcome = outcome(model.wonWithoutSkills, model.lostWithoutSkills);
    const int agreeing = count(g.stood, stoppedOutcome);
    checks.push_back({"with its skills stopped (its blows come on)", stoppedOutcome,
                      eng::stringFormat("%d of %d", agreeing, stopped), "every run", agreeing == stopped});
    const std::vector<double> times = each(g.runs, [](const Played& p) { return p.time; });
    const std::vector<double> left = each(g.runs, [](const Played& p) { return p.hp > 0 ? p.hpNow / p.hp : 0; });
    checks.push_back(timeCheck("clear (s)", model.timeToWin, times, kTimeTolerance));
    const double modelLeft = model.hpLeft / m.fight.hero.hp;
    checks.push_back(hpCheck("HP left at the clear (%)", modelLeft, left, kSharedBossHpTolerance));
    const std::vector<double> stoppedTimes = each(g.stood, [](const Played& p) { return p.time; });
    checks.push_back(timeCheck("the end with its skills stopped (s)", model.timeWithoutSkills, stoppedTimes, kIdleTolerance));
    addBlow(checks, m.fight.hero, m.heroBlow, g.runs, false);
    // The hero's striking on the boss, with its skills and with them stopped, measured through the
    // time each course takes.
    namespace cb = fight_model::copy_boss;
    const double striking = cb::kCopyStriking[boss];
    addRate(checks, {eng::stringFormat("copy_boss::kCopyStriking[%d]", boss), striking, striking * model.timeToWin / mean(times),
                     0.3, 1 / kTimeTolerance});
    addRate(checks, {"copy_boss::kStoppedStriking", cb::kStoppedStriking,
                     cb::kStoppedStriking * model.timeWithoutSkills / mean(stoppedTimes), 0.3, 1 / kIdleTolerance});
    // The boss's blows and patterns that reach the hero, through the HP they take.
    const double modelTaken = 1 - modelLeft, gameTaken = 1 - mean(left);
    const double blowShare = model.fromBlows / std::max(1.0, model.fromBlows + model.fromSkills);
    const double lands = cb::kCopyBlowsLand[boss];
    addRate(checks, {eng::stringFormat("copy_boss::kCopyBlowsLand[%d]", boss), lands,
                     modelTaken > 0 ? lands * gameTaken / modelTaken : 0, 0.6,
                     modelTaken * blowShare / kSharedBossHpTolerance});
    return checks;
}

// The rows of two fighters: the winner of every fight (both ways where the model calls it even),
// the time to the first fall, the winner's HP left and the hero's blow.
Checks selfAgreement(const ModelSide& m, const std::vector<Played>& fights) {
    const SelfFight& s = m.self;
    Checks checks;
    int won = 0;
    bool allFell = true;
    for (const Played& p : fights) {
        won += p.won ? 1 : 0;
        allFell = allFell && p.fell;
    }
    const int n = static_cast<int>(fights.size());
    checks.push_back({"every fight ends within the limit", "yes", allFell ? "yes" : "no", "every fight", allFell});
    checks.push_back(
        {eng::stringFormat("won (by the means the hero fells its foe in %.0f s, the foe the hero in %.0f s)",
                           s.heroFells, s.foeFells),
         eng::stringFormat("%s, %.0f %%", s.even ? "even" : s.heroWins ? "yes" : "no", 100 * s.dice.heroWon),
         eng::stringFormat("%d of %d", won, n), s.even ? "both ways" : "every fight",
         n == kSelfFights && (s.even ? won > 0 && won < n : won == (s.heroWins ? n : 0))});
    const std::vector<double> times = each(fights, [](const Played& p) { return p.time; });
    const std::vector<double> left = each(fights, [](const Played& p) { return p.winnerLeft; });
    checks.push_back(timeCheck("first fall (s)", s.dice.time, times, kTimeTolerance));
    checks.push_back(hpCheck("winner's HP left (%)", s.dice.winnerLeft, left, kHpTolerance));
    addBlow(checks, m.fight.hero, m.heroBlow, fights, false);
    return checks;
}

// Prints the table's rows for a row and a set of dice; the rows that did not hold.
std::vector<std::string> printed(const Row& r, int dice, int level, const Checks& checks) {
    std::vector<std::string> failed;
    for (const Check& c : checks) {
        std::printf("| %s | dice %d | hero %d | %s | model %s | game %s | tolerance %s | %s |\n", r.name, dice, level,
                    c.what.c_str(), c.model.c_str(), c.game.c_str(), c.tolerance.c_str(), c.held ? "pass" : "FAIL");
        if (!c.held) failed.push_back(c.what + ": model " + c.model + ", game " + c.game);
    }
    return failed;
}

// The rows a model of a hero kSofterHero as hard fails on the same figures.
std::vector<std::string> failedBySofterHero(const Checks& checks) {
    std::vector<std::string> failed;
    for (const Check& c : checks)
        if (!c.held) failed.push_back(c.what);
    return failed;
}

testing_support::HeroTotals softer(testing_support::HeroTotals h) {
    h.atkMin *= kSofterHero;
    h.atkMax *= kSofterHero;
    h.magic *= kSofterHero;
    return h;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST_P(ModelAgreement, TheGamesFightsAgreeWithTheModel) {
    const Row& r = row();
    const int dice = diceSet();
    // The model and the softer one, over this program's own store of the shipped tables.
    std::optional<testing_support::TableStore> tables(std::in_place);
    const int level = heroLevel(r);
    const table_scales::Kit& kit = table_scales::kitOf(level);
    const testing_support::HeroTotals hero = testing_support::KitHero::dress(kit);
    const ModelSide model = modelSide(r, hero), soft = modelSide(r, softer(hero));
    tables.reset();

    Checks checks, softChecks;
    if (selfFighting(r)) {
        const std::vector<Played> fights = fightBySelf(r, kit);
        checks = selfAgreement(model, fights);
        softChecks = selfAgreement(soft, fights);
    } else {
        // The game, each run in a fresh game whose dice its set and number seed: run 0 stands idle,
        // the next runs fight, and a day dungeon or an automatic fight stands idle again after them.
        GameSide g;
        const bool automatic = autoFight(r) || r.mode == Mode::Raid;
        const int fought = r.mode == Mode::Raid ? kSharedBossRuns : automatic ? kAutoRuns : kRuns;
        const int stood = r.mode == Mode::Raid ? kSharedBossRuns : r.mode == Mode::DayDungeon || automatic ? kIdleRuns : 1;
        const int last = fought + stood - 1;
        for (int run = 0; run <= last; ++run) {
            // The game the fixture launched plays run 0.
            if (run > 0) {
                EXPECT_EQ(relaunch(gameSeed(dice, run)), 0);
            }
            ASSERT_TRUE(bootToHub());
            dressKit(kit);
            const bool idle = run == 0 || run > fought;
            (idle ? g.stood : g.runs).push_back(play(r, idle));
        }
        EXPECT_EQ(quit(), 0);
        checks = r.mode == Mode::Raid ? sharedBossAgreement(r.a, model, g) : agreement(r, model, g);
        softChecks = r.mode == Mode::Raid ? sharedBossAgreement(r.a, soft, g) : agreement(r, soft, g);
    }
    const std::vector<std::string> failed = printed(r, dice, level, checks);
    EXPECT_TRUE(failed.empty()) << r.name << ", dice " << dice << ": the game parts from the model on" << joined(failed);
    const std::vector<std::string> soft_failed = failedBySofterHero(softChecks);
    std::printf("| %s | dice %d | a hero %.0f %% as hard fails on:%s |\n", r.name, dice, 100 * kSofterHero,
                joined(soft_failed).c_str());
    EXPECT_FALSE(soft_failed.empty()) << r.name << ", dice " << dice << ": a model whose hero hits "
                                      << 100 * kSofterHero << " % as hard agrees with the game too";
}

INSTANTIATE_TEST_SUITE_P(Spread, ModelAgreement, ::testing::Combine(::testing::ValuesIn(kSpread), ::testing::Range(0, kDiceSets)),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(std::get<0>(i.param).name) + "_Dice" + std::to_string(std::get<1>(i.param));
                         });

}  // namespace
