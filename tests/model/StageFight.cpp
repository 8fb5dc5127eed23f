#include "tests/model/StageFight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/monsters/C_MON_TEST.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/monsters/C_SUMMON_UNIT.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/model/FightRates.h"

namespace fight_model {

namespace {

C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
double cell(const std::string& table, int row, int column) { return store()->getXmlGameDouble(table, row, column); }
int cellInt(const std::string& table, int row, int column) { return store()->getXmlGameInt(table, row, column); }

// --- The warrior on automatic play. Its ground combo is seven steps of 0.25, 0.3, 0.5, 0.3,
// 0.35, 0.55 and 0.8 times its attack interval (1 s), one blow each; automatic play asks for the
// next every 0.2 s while a target stands within reach, so the combo runs on while foes are near.
constexpr double kComboBlows = 7 / (0.25 + 0.3 + 0.5 + 0.3 + 0.35 + 0.55 + 0.8);
// Automatic skill picks a random quick-bar slot every 0.5 s; a cooling one casts nothing.
constexpr double kSkillPick = 0.5;
// The hero regains HP x (its HP regeneration x 0.1 + 0.02) every 10 s.
constexpr double kRegenBase = 0.02, kRegenScale = 0.1, kRegenEvery = 10;

// The measured rates (FightRates.h).
using namespace story;
using namespace arena;
using namespace copy_boss;

// --- The arena, as the game plays it (its measured rates in FightRates.h). An arena fighter
// regains its HP times (its regeneration, at most the arena's cap, + 0.02) every 6 s.
constexpr double kArenaRegenBase = 0.02, kArenaRegenEvery = 6.0;

constexpr int kRooms = 4;
constexpr int kKindColumns[6] = {9, 10, 11, 12, 13, 49};
constexpr int kIdColumns[6] = {3, 4, 5, 6, 7, 48};
constexpr int kLevelColumn = 15, kFinalLevelColumn = 13, kFinalIdColumn = 7, kBossIdColumn = 8;
constexpr int kRoomWavesColumn = 16;
constexpr double kBigSize = 1.25, kFinalSize = 2.0;
// "monster_list_dark": the ranged flag, the summon interval, the summoner flag, the summoned id and
// the attack interval.
constexpr int kRangedColumn = 17, kSummonEveryColumn = 22, kSummonerColumn = 24, kSummonedColumn = 25,
              kAttackColumn = 31;

std::string stageTable(int type) { return eng::stringFormat("thorn_wick_stage_%02d", type); }

// --- The gimmicks' hazards (damage by the stage's own formula, difficulty 0, times how many of
// them strike a hero on automatic play over a room, measured with a hero that cannot fall):
// rolling stones twice the stage level's attack, about 1.5 a room; spike traps a fixed 100 and a
// poison of 2 % of the HP a second for 5 s, about one a room; buried charges 250 n + 100, the
// hero steps on 4, 9, 8 and none in rooms 1 to 4 (twelve a room laid on the same places, x 200
// to 2400); falling stones 250 n + 200, about one a room; flame traps 1000 n + 400 every 0.1 s of
// their active 3 s, 4 to 45 ticks a stage (ten a room is near the worst); pillars 500 n + 500, about one in two rooms.
struct Hazard {
    double perHit = 0;  // before magic defence
    double hits = 0;
    double hpShare = 0; // what takes a share of the hero's HP instead (the poison)
};
Hazard roomHazard(int type, int stage, int room, int level) {
    const double n = stage;
    switch (type) {
        case 1: return {2 * cell("monster_stat", level, 3), 1.5, 0};
        case 2: return {100, 1.0, 0.1};
        case 5: {
            constexpr double kMet[kRooms] = {4, 9, 8, 0};
            return {250 * n + 100, kMet[room - 1], 0};
        }
        case 8: return {250 * n + 200, 1.0, 0};
        case 11: return {1000 * n + 400, 10.0, 0};
        case 12: return {500 * n + 500, 0.5, 0};
        default: return {};
    }
}
// The rooms a gimmick runs in: all four, but the boss room (from the fifth stage on).
bool gimmickRoom(int stage, int room) { return room < kRooms || stage % 5 != 0; }

double hazardOnHero(const Hazard& h, const Fighter& hero, const Fighter& target) {
    // A hazard is a projectile: the hero's magic defence less the magic penetration of the hero's
    // own target.
    const double through = std::max(0.0, 1 - (hero.defMagic - target.penMagic) * 0.01);
    return h.perHit * h.hits * through + h.hpShare * h.hits * hero.hp;
}

// The stage objects that stand in each room (types 3, 4, 6, 7 and 9 two, type 10 one): they are
// enemies of the stage level until destroyed.
int stageObjects(int type) {
    switch (type) {
        case 3: case 4: case 6: case 7: case 9: return 2;
        case 10: return 1;
        default: return 0;
    }
}

// The summoner object (type 7) calls one to three of its monster at each attack (an idle of 5 s
// and an attack of 2 s, the first a second after the hero came within its range), five times at
// most.
constexpr double kSummonerCallEvery = 7, kSummonerFirstCall = 1;
constexpr int kSummonerCallsAtMost = 5, kSummonerCalled = 2;

// A stage object of type `type` at the stage's level: its HP from the level's row (the walking
// object's 1.2 times, the summoner's 0.8 times). The aura objects (types 4, 6 and 10) and the
// summoner never strike; the spawning object (3) and the walking one (9) shoot as the ranged kinds
// do.
Fighter stageObject(int type, int level) {
    Fighter f = stageMonster(level, 0);
    f.blowsPerSecond = 0;
    f.skillPerSecond = type == 3 || type == 9 ? kMonsterShot * f.magic : 0;
    if (type == 9) f.hp *= 1.2;
    if (type == 7) {
        f.hp *= 0.8;
        f.summonEvery = kSummonerCallEvery;
        f.firstSummon = kSummonerFirstCall;
        f.summonsAtMost = kSummonerCallsAtMost;
        f.summonedAtOnce = kSummonerCalled;
        f.summonsOnlyNear = true;
        f.summoned = std::make_shared<Fighter>(stageMonster(level, C_SUMMON_UNIT::kSummonedMonster));
    }
    return f;
}

// The quick bar's skills on a stage (or in `slots` slots, its skills over again when the slots
// are more), each striking with the magic attack times its effect.
double skillsPerSecond(double magic, int slots = 0) { return quickBarSkillsPerSecond(magic, slots, kSkillStrikes, kSkillPick); }

// The arena's three skill slots, which the quick bar's skills fill in turn.
constexpr int kArenaSlots = 3;

}  // namespace

double quickBarSkillsPerSecond(double magic, int slots, double strikes, double pickEvery) {
    std::array<int, C_SKILL_SLOTS::kSlots> ids{};
    const int count = C_SKILL_SLOTS::pick(0, ids);
    if (count < 1) return 0;
    const int n = slots > 0 ? slots : count;
    double out = 0;
    for (int i = 0; i < n; ++i) {
        const int s = ids[static_cast<size_t>(i % count)];
        const double power = magic * store()->getSkillEffectValue(0, s) * 0.01;
        const double cooldown = cell("character_01_skill", s + 1, 6);
        out += power * strikes / (cooldown + pickEvery * n);
    }
    return out;
}

Fighter heroOf(const testing_support::HeroTotals& h) {
    Fighter f;
    f.hero = true;
    f.hp = h.hp;
    f.atkMin = h.atkMin;
    f.atkMax = h.atkMax;
    f.magic = h.magic;
    f.def = h.def;
    f.defMagic = h.defMagic;
    f.dod = h.dod;
    f.acc = h.acc;
    f.pen = h.pen;
    f.penMagic = h.penMagic;
    f.crt = h.crt;
    f.crtDmg = h.crtDmg;
    f.crtDef = h.crtDef;
    f.crtDmgDef = h.crtDmgDef;
    f.blowsPerSecond = kComboBlows * kStriking;
    f.reach = kReach;
    f.skillPerSecond = skillsPerSecond(h.magic);
    f.regenPerSecond = h.hp * (h.hpRegen * kRegenScale + kRegenBase) / kRegenEvery;
    return f;
}

Fighter stageMonster(int level, int monsterId, bool boss, double size) {
    auto c = [&](int column) { return cell("monster_stat", level, column); };
    Fighter f;
    f.atkMin = static_cast<int>(c(2));
    f.atkMax = static_cast<int>(c(3));
    f.magic = c(4);
    f.crt = c(5);
    f.crtDmg = c(6);
    f.pen = c(7);
    f.penMagic = c(8);
    f.acc = c(9);
    f.hp = c(11);
    f.def = c(12);
    f.defMagic = c(13);
    f.dod = c(14);
    f.crtDef = c(15);
    f.crtDmgDef = c(16);
    // It strikes at its attack interval, or, a ranged kind, shoots at it instead.
    const double interval = monsterId > 0 ? cell("monster_list_dark", monsterId, kAttackColumn) : 1.0;
    const bool ranged = monsterId > 0 && cellInt("monster_list_dark", monsterId, kRangedColumn) != 0;
    f.blowsPerSecond = ranged ? 0 : kMonsterStriking / (interval > 0 ? interval : 1.0);
    f.skillPerSecond = ranged ? kMonsterShot * f.magic : 0;
    // A summoner calls a monster of its row's id and its own level every interval of its row.
    if (monsterId > 0 && !boss && cellInt("monster_list_dark", monsterId, kSummonerColumn) != 0) {
        f.summonEvery = cell("monster_list_dark", monsterId, kSummonEveryColumn);
        f.summoned = std::make_shared<Fighter>(stageMonster(level, cellInt("monster_list_dark", monsterId, kSummonedColumn)));
    }
    // One that rises again once comes back with half its HP.
    if (C_MON_TEST::revivesOnce(monsterId)) f.hp *= 1.5;
    if (size > 1) {
        f.hp *= 1.5;
        f.atkMin *= 1.5;
        f.atkMax *= 1.5;
    }
    if (boss) {
        f.hp *= 20;
        f.atkMin *= 4;
        f.atkMax *= 4;
        f.magic *= 5;
        f.skillPerSecond = kBossSkill * f.magic;
        f.boss = true;
        // A guarded front keeps a share of the blows that meet it.
        if (C_MON_TEST_BOSS::guardsItsFront(monsterId))
            f.blowsKept = 1 - kFromFront * (1 - C_MON_TEST_BOSS::kFrontBlowShare);
    }
    return f;
}

namespace {

const ArenaSkill* arenaSkill(int skill) {
    for (const ArenaSkill& a : kArenaSkills)
        if (a.skill == skill) return &a;
    return nullptr;
}

// What an arena fighter of this HP and rate regains a second.
double arenaRegen(double hp, double hpRate) {
    return hp * (std::min(hpRate, table_scales::kArenaRegenCap) + kArenaRegenBase) / kArenaRegenEvery;
}

// The player's hero as an arena fighter, its blows and skills still the stage hero's: the two
// fighters take each other's blows by the arena's rules; the player's reads no crit resistances
// nor magic penetration (as a copy does not) and heals as a copy does.
Fighter playersArenaFighter(const testing_support::HeroTotals& h) {
    Fighter f = heroOf(h);
    f.hero = false;
    f.reach = 1;
    f.penMagic = f.crtDef = f.crtDmgDef = 0;
    f.regenPerSecond = arenaRegen(h.hp, h.hpRegen);
    return f;
}

}  // namespace

Fighter arenaCopy(const Json::Value& c, bool tower) {
    Fighter f;
    f.hp = c["hp"].asDouble();
    f.regenPerSecond = arenaRegen(f.hp, c["hp_res"].asDouble());
    f.atkMin = c["atk_min"].asDouble();
    f.atkMax = c["atk_max"].asDouble();
    f.magic = c["atk_magic"].asDouble();
    f.def = c["def"].asDouble();
    f.defMagic = c["def_magic"].asDouble();
    f.dod = c["dod"].asDouble();
    f.acc = c["acc"].asDouble();
    f.pen = c["pen"].asDouble();
    // The arena's fighters read no crit resistance, crit-damage resistance nor magic penetration
    // of their own; the tower's heroes read theirs from their rows.
    if (tower) {
        f.penMagic = c["pen_magic"].asDouble();
        f.crtDef = c["crt_def"].asDouble();
        f.crtDmgDef = c["crt_dmg_def"].asDouble();
    }
    f.crt = c["crt"].asDouble();
    f.crtDmg = c["crt_dmg"].asDouble();
    f.blowsPerSecond = tower ? kTowerHeroBlows : kArenaCopyBlows;
    // Its slots' skills, each distinct one once.
    std::vector<int> held;
    for (const Json::Value& s : c["select_skill"]) {
        const int skill = s.asInt();
        if (std::find(held.begin(), held.end(), skill) != held.end()) {
            if (skill == 0 && !tower) f.skillPerSecond += kCopySecondSkill0 * f.magic;
            continue;
        }
        held.push_back(skill);
        if (const ArenaSkill* a = arenaSkill(skill)) f.skillPerSecond += (tower ? a->tower : a->copy) * f.magic;
    }
    // Its accuracy potions, drunk one after another from the start.
    const Json::Value& potions = c["potion_ea"];
    constexpr int kAccuracy = 2;
    if (!tower && potions.isArray() && potions.size() > kAccuracy && potions[kAccuracy].asInt() > 0) {
        const double seconds = potions[kAccuracy].asInt() * cell("potion", kAccuracy + 1, 8);
        const double lift = store()->getPvpPotionEffectValue(kAccuracy, c["potion_level"][kAccuracy].asInt());
        f.acc += lift * std::min(1.0, seconds / kArenaFightSeconds);
    }
    return f;
}

Fighter arenaHero(const testing_support::HeroTotals& h) {
    Fighter f = playersArenaFighter(h);
    f.blowsPerSecond = kArenaHeroBlows;
    // The scene's three buttons, filled from the quick bar; an empty one casts skill 0.
    std::array<int, C_SKILL_SLOTS::kSlots> ids{};
    C_SKILL_SLOTS::pick(0, ids);
    f.skillPerSecond = 0;
    for (int i = 0; i < kArenaSlots; ++i)
        if (const ArenaSkill* a = arenaSkill(ids[static_cast<size_t>(i)])) f.skillPerSecond += a->perButton * h.magic;
    return f;
}

Fight storyStage(int type, int stage, const Fighter& hero) {
    const std::string table = stageTable(type);
    auto col = [&](int c) { return cellInt(table, stage, c); };
    const int level = col(kLevelColumn);
    Fight f;
    f.hero = hero;
    f.foughtShare = kFoughtShare;
    f.bossFoughtShare = kBossFoughtShare;
    f.shotsFoughtShare = kShotsFoughtShare;
    f.atOnce = kAtOnce;
    const Fighter target = stageMonster(level, 0);
    for (int room = 1; room <= kRooms; ++room) {
        const int waves = col(kRoomWavesColumn + room - 1);
        const bool bossRoom = room == kRooms && stage % 5 == 0;
        const double hazard = gimmickRoom(stage, room) ? hazardOnHero(roomHazard(type, stage, room, level), hero, target) : 0;
        for (int w = 0; w < std::max(waves, 1); ++w) {
            Leg leg;
            leg.name = eng::stringFormat("room %d wave %d", room, w + 1);
            leg.lead = w > 0 ? kWaveLead : room == 1 ? kFirstRoomLead : kRoomLead;
            if (w == 0 && type == 7) leg.lead += kCalledLead;
            leg.hazard = w == 0 ? hazard : 0;
            if (waves > 0)
                for (int k = 0; k < 6; ++k) {
                    const int count = col(kKindColumns[k]);
                    if (count > 0) leg.groups.push_back({stageMonster(level, col(kIdColumns[k]), false, k == 5 ? kBigSize : 0), count});
                }
            // The room's objects stand where they were placed while its monsters run at the hero:
            // they are met last.
            if (w == 0 && stageObjects(type) > 0) leg.groups.push_back({stageObject(type, level), stageObjects(type)});
            f.legs.push_back(leg);
        }
        if (room == kRooms) {
            Leg last;
            if (bossRoom) {
                last.name = kBossLeg;
                last.lead = kBossLead;
                last.groups.push_back({stageMonster(level, col(kBossIdColumn), true), 1});
                if (C_MON_TEST_BOSS::guardsItsFront(col(kBossIdColumn))) f.bossFoughtShare = kGuardedBossFoughtShare;
            } else {
                last.name = kFinalMonster;
                last.groups.push_back({stageMonster(col(kFinalLevelColumn), col(kFinalIdColumn), false, kFinalSize), 1});
            }
            f.legs.push_back(last);
        }
    }
    return f;
}

namespace {

// --- The Rock Dragon's rhythm (the rules' numbers): after its first skill it idles 3 s between
// actions and casts again whenever its new skill timer (1 to 5.9 s, drawn at the cast) ran out
// meanwhile, four times in five, else strikes a basic attack, after whose idle the timer has always
// run out; a cast lasts 2 s and shrugs off blows and skills, a basic attack 0.75 s. Each cast is
// one of three patterns: a rock drop of 3 to 5 shells (2,000 each on a hero they fall on, one
// minion each where they land), twelve ground strikes of four times its magic attack in a row
// before it, or a volley of three bullets; a basic attack fires the week's bullets (one, three,
// eight, one, one). Its bullets carry its attack minimum; bullets, strikes and shells all land
// through the hero's magic defence and are never dodged.
constexpr double kDragonCastChance = 0.8, kDragonIdle = 3, kDragonCast = 2, kDragonAttack = 0.75;
constexpr double kDragonCasts =
    1 / (kDragonCast + kDragonIdle + (1 - kDragonCastChance) * (kDragonAttack + kDragonIdle));
constexpr double kDragonAttacks = (1 - kDragonCastChance) * kDragonCasts;
constexpr double kDragonOpen = 1 - kDragonCasts * kDragonCast;
constexpr int kWeekBullets[5] = {1, 3, 8, 1, 1};
constexpr double kPatterns = 3, kVolleyBullets = 3, kShells = 4, kShellDamage = 2000, kStrikeMagic = 4;
// The minions the rock drops hatch, one a shell.
constexpr double kHatchEvery = 1 / (kDragonCasts / kPatterns * kShells);
// The rules' boss numbers of the dragon over its row.
constexpr double kDragonHp = 10, kDragonAttackTimes = 3;

// The measured rates (FightRates.h).
using namespace day_dungeon;

}  // namespace

int dragonRow(int dungeon, int difficulty) {
    return cellInt(eng::stringFormat("thorn_wick_stage_weekdungeon_%02d", dungeon + 1), difficulty, 15);
}

Fighter weekDragon(int dungeon, int row, const DragonReach& reach) {
    Fighter f = stageMonster(row, 0);
    f.hp = kDragonHp * cell("monster_stat", row, 11);
    f.atkMin = f.atkMax = kDragonAttackTimes * static_cast<int>(cell("monster_stat", row, 2));
    f.magic = kDragonAttackTimes * cell("monster_stat", row, 4);
    f.boss = true;
    f.blowsPerSecond = 0;
    const int week = std::clamp(dungeon, 0, 4);
    const double bullets = kDragonAttacks * kWeekBullets[week] + kDragonCasts / kPatterns * kVolleyBullets;
    f.skillPerSecond = reach.shots * bullets * f.atkMin +
                       kDragonCasts / kPatterns * (reach.strikes * kStrikeMagic * f.magic + reach.shells * kShells * kShellDamage);
    return f;
}

Fighter dragonMinion(int row) {
    Fighter f = stageMonster(row, 0);
    f.blowsPerSecond = kMinionBlows;
    f.skillPerSecond = 0;
    return f;
}

Fight dayDungeon(int dungeon, int difficulty, const Fighter& hero, bool idle) {
    const int row = dragonRow(dungeon, difficulty);
    Fighter dragon = weekDragon(dungeon, row, idle ? kIdleReach : kFoughtReach);
    // Its HP over the share of the time it stands open to blows; its minions come to the hero
    // from kMinionLead on, the hero's swing taking them with the dragon at its feet.
    dragon.hp /= kDragonOpen;
    dragon.summonEvery = kHatchEvery;
    dragon.firstSummon = kMinionLead;
    dragon.summoned = std::make_shared<Fighter>(dragonMinion(row));
    Fight f;
    f.hero = hero;
    f.hero.blowsPerSecond *= kStrikingOverStory;
    f.hero.skillPerSecond *= kStrikingOverStory;
    f.atOnce = story::kAtOnce;
    f.foughtShare = kMinionFoughtShare;
    Leg leg;
    leg.name = "dragon";
    leg.lead = kDragonLead;
    leg.groups.push_back({dragon, 1});
    f.legs.push_back(leg);
    return f;
}

Outcome playDayDungeon(int dungeon, int difficulty, const Fighter& hero) {
    return withIdleOf(play(dayDungeon(dungeon, difficulty, hero)), play(dayDungeon(dungeon, difficulty, hero, true)));
}

namespace {

// --- The copy bosses (the rules' numbers). A boss made with the fight touches the hero about
// kCopyContact s later (measured). In touch it idles 0.2 to 1 s (0.1 to 0.4 s once it has buffed)
// between actions; at the end of an idle spell in touch, 3 s after its last choice (the first
// time 5 s after it was made), it chooses: its skill pattern on an even draw, else its buff once
// the buff timer (10 s at first, then 5 s; the world boss's 5 to 10 s) has run out, else a blow.
// Its blow lasts half its attack cycle (5, 1 and 3 s for raid bosses 1 to 3, 5 for the world
// boss) x its attack speed; a buff or a skill, 1 s, during which it takes no blow or skill.
constexpr double kCopyContact = 2;
constexpr double kCopyAttackCycle[4] = {5, 1, 3, 5};
constexpr double kCopyIdle = 0.6, kCopyBuffedIdle = 0.25, kCopyCast = 1;
constexpr double kCopyFirstChoice = 5, kCopyFirstBuff = 10, kCopyBuffEvery[4] = {5, 5, 5, 7.5};
// What a buff does, for the monster type each raid's and the world boss's seed hands out (1, 2, 3
// and 1): its attacks become their set-up values times `attack` times the count of buffs so far,
// `faster` buffs set its attack speed to 0.75, and each cast piles on its accuracy, penetration,
// dodge, magic defence and magic penetration (and its defence below 98) that much times the count.
struct CopyBuff {
    double attack;
    bool faster;
    double acc, pen, dodge, def, defMagic, penMagic;
};
constexpr CopyBuff kCopyBuffs[4] = {
    {2, true, 10, 10, 5, 0.4, 5, 5},   // raid boss 1, kind 1
    {2, false, 10, 10, 5, 0.3, 5, 5},  // raid boss 2, kind 2 (its first calls the hero's double)
    {2, true, 10, 10, 5, 0.2, 5, 5},   // raid boss 3, kind 3
    {5, false, 10, 20, 5, 0.1, 5, 5},  // the world boss, kind 1
};
// The skill patterns that reach the hero (raid boss 1's and the world boss's kind 1), cast in
// turn: a single strike of a share of the HP the hero has when it is cast, then a volley of
// strikes of a share each (raid boss 1 four fifths, or five of a fifth; the world boss nine
// tenths, or ten of a fifth), each through the hero's magic defence less the boss's magic
// penetration. The other bosses' patterns fall below the fighters' line and strike nothing
// (tests/battle/FallingBodyTest.cpp).
struct CopySkill {
    double single, volley;
    int strikes;
};
constexpr CopySkill kCopySkills[4] = {{0.8, 0.2, 5}, {0, 0, 0}, {0, 0, 0}, {0.9, 0.2, 10}};
constexpr double kCopyLimit = 300, kCopyStep = 0.05;

struct CopyRun {
    double time = 0, hp = 0;
    double fromBlows = 0, fromPatterns = 0;
    bool felled = false;
};

// The hero as its blows and skills meet a copy boss: its defences read no penetration, and raid
// boss 3 takes the hero's blows with no defence at all.
Fighter strikingCopyBoss(const Fighter& hero) {
    Fighter f = hero;
    f.pen = f.penMagic = 0;
    return f;
}
Fighter struckCopyBoss(int boss, Fighter b) {
    if (boss == 2) b.def = 0;
    return b;
}

// What one strike of a pattern of `share` of the hero's HP takes (a skill never heals: at least 1).
double copyStrike(double share, double hp, const Fighter& hero, const Fighter& boss) {
    return C_BLOW_ROLLS::skillDamage(share * hp, static_cast<float>(hero.defMagic), static_cast<float>(boss.penMagic));
}

// `skillsStopped`: the hero's skills stopped (the scene's skills and potions idle); its blows come
// on all the same, as the raid's hero fights by itself.
CopyRun runCopyBoss(int boss, const Fighter& bossAtStart, const Fighter& hero, bool skillsStopped) {
    const CopyBuff& buff = kCopyBuffs[boss];
    const CopySkill& skill = kCopySkills[boss];
    CopyRun run;
    run.hp = hero.hp;
    Fighter b = bossAtStart;
    double bossHp = b.hp;
    Fighter onBoss = strikingCopyBoss(hero);
    onBoss.blowsPerSecond *= kCopyStriking[boss] * (skillsStopped ? kStoppedStriking : 1);
    onBoss.skillPerSecond *= skillsStopped ? 0 : kCopyStriking[boss];
    const auto heroDamage = [&](const Fighter& on) {
        return blowsPerSecondDamage(onBoss, struckCopyBoss(boss, on), Rules::Stage) + skillsPerSecondDamage(onBoss, on);
    };
    // The opening's every skill button ready (none with the skills stopped).
    if (!skillsStopped) bossHp -= kCopyOpening * heroDamage(b);
    int buffs = 0, casts = 0;
    double regenIn = kArenaRegenEvery, posing = 0;
    double choice = kCopyFirstChoice - kCopyContact, buffTimer = kCopyFirstBuff - kCopyContact, busy = 0;
    // The even and odd draws, taken in turn from an odd one: the first buff comes at the second
    // choice past its timer's 10 s, as it does on the real game at the middle of its odds.
    bool skillNext = false;
    const double atkMin = b.atkMin, atkMax = b.atkMax;
    double speed = 1;
    for (double& t = run.time; t < kCopyLimit; t += kCopyStep) {
        // The boss's actions, one after another.
        busy -= kCopyStep;
        posing -= kCopyStep;
        choice -= kCopyStep;
        buffTimer -= kCopyStep;
        if (busy <= 0) {
            const double idleTime = buffs > 0 ? kCopyBuffedIdle : kCopyIdle;
            const bool chooses = choice < 0, cast = chooses && skillNext;
            if (chooses) {
                choice = kCopyChoiceEvery;
                skillNext = !skillNext;
            }
            if (cast) {
                const bool single = casts++ % 2 == 0;
                const double strike = copyStrike(single ? skill.single : skill.volley, run.hp, hero, b);
                const double landed = kCopySkillLands[boss] * (single ? 1 : skill.strikes) * strike;
                run.hp -= landed;
                run.fromPatterns += landed;
                busy = kCopyCast + idleTime;
                posing = kCopyCast;
            } else if (chooses && buffTimer < 0) {
                buffTimer = kCopyBuffEvery[boss];
                const double c = ++buffs;
                b.atkMin = atkMin * buff.attack * c;
                b.atkMax = atkMax * buff.attack * c;
                b.acc += buff.acc * c;
                b.pen += buff.pen * c;
                b.dod += buff.dodge * c;
                if (b.def < 98) b.def += buff.def * c;
                b.defMagic += buff.defMagic * c;
                b.penMagic += buff.penMagic * c;
                if (buff.faster) speed = 0.75;
                busy = kCopyCast + idleTime;
                posing = kCopyCast;
            } else {
                // One blow, landing by the hero's rules as an arena fighter.
                const double landed = kCopyBlowsLand[boss] * landedShare(b, hero, Rules::Arena) * plainBlow(b, hero, Rules::Arena) *
                          criticalLift(b, hero);
                run.hp -= landed;
                run.fromBlows += landed;
                busy = kCopyAttackCycle[boss] * 0.5 * speed + idleTime;
            }
        }
        if (run.hp <= 0) return run;
        // An arena fighter heals in one go every kArenaRegenEvery s while it is hurt.
        if (run.hp < hero.hp && (regenIn -= kCopyStep) < 0) {
            run.hp = std::min(hero.hp, run.hp + hero.regenPerSecond * kArenaRegenEvery);
            regenIn = kArenaRegenEvery;
        }
        // A boss that casts or buffs takes no blow or skill of the hero's. Raid boss 2's first buff
        // calls the hero's double below the fighters' line, at the registry's front: once a push
        // parts the hero from the boss, the hero runs after the double, which it never reaches,
        // and stands. The model takes it to stand at once.
        if ((boss == 1 && buffs > 0) || posing > 0) continue;
        bossHp -= heroDamage(b) * kCopyStep;
        if (bossHp <= 0) {
            run.felled = true;
            return run;
        }
    }
    return run;
}

}  // namespace

Fighter copyBossHero(const testing_support::HeroTotals& h) {
    // The raid scenes' skill bar holds the quick bar's first three skills.
    Fighter f = playersArenaFighter(h);
    f.skillPerSecond = skillsPerSecond(h.magic, kArenaSlots);
    return f;
}

Fighter copyBoss(const Json::Value& r) {
    Fighter f;
    f.hp = r["hp_max"].asDouble();
    const Json::Value& s = r["stats"];
    f.atkMin = s["atk_min"].asDouble();
    f.atkMax = s["atk_max"].asDouble();
    f.magic = s["atk_magic"].asDouble();
    f.def = s["def"].asDouble();
    f.defMagic = s["def_magic"].asDouble();
    f.crt = s["crt"].asDouble();
    f.crtDmg = s["crt_dmg"].asDouble();
    f.pen = s["pen"].asDouble();
    f.penMagic = s["pen_magic"].asDouble();
    f.acc = s["acc"].asDouble();
    f.dod = s["dod"].asDouble();
    f.crtDef = s["crt_def"].asDouble();
    f.crtDmgDef = s["crt_dmg_def"].asDouble();
    return f;
}

CopyBossOutcome playCopyBoss(int boss, const Json::Value& record, const Fighter& hero) {
    const int b = std::clamp(boss, 0, kWorldBoss);
    const Fighter start = copyBoss(record);
    const CopyRun fought = runCopyBoss(b, start, hero, false), stopped = runCopyBoss(b, start, hero, true);
    CopyBossOutcome o;
    o.won = fought.felled && fought.hp > 0 && fought.time <= kCopyLimit;
    o.timeToWin = fought.time;
    o.hpLeft = std::max(0.0, fought.hp);
    o.damageTaken = hero.hp - o.hpLeft;
    o.timeToLoseIdle = kCopyLimit;
    o.wonWithoutSkills = stopped.felled && stopped.hp > 0 && stopped.time <= kCopyLimit;
    o.lostWithoutSkills = stopped.hp <= 0 && stopped.time <= kCopyLimit;
    o.timeWithoutSkills = stopped.time;
    o.fromBlows = fought.fromBlows;
    o.fromSkills = fought.fromPatterns;
    return o;
}

double copyBossBlow(int boss, const Json::Value& record, const Fighter& hero) {
    return landedBlowDamage(strikingCopyBoss(hero), struckCopyBoss(std::clamp(boss, 0, kWorldBoss), copyBoss(record)),
                            Rules::Stage);
}

namespace {

// One side of an arena fight over dice.
struct DiceSide {
    const Fighter* me;
    double hp, nextBlow;
    double land, meanBlow, skills;
};

DiceSide diceSide(const Fighter& me, const Fighter& other, double start) {
    return {&me, me.hp, me.blowsPerSecond > 0 ? start : INFINITY, landedShare(me, other, Rules::Arena),
            plainBlow(me, other, Rules::Arena),
            skillsPerSecondDamage(me, other)};
}

// One blow of `by` on `on`, if it lands.
double diceBlow(const DiceSide& by, const Fighter& on, std::mt19937& dice) {
    std::uniform_real_distribution<double> share(0, 1);
    if (share(dice) >= by.land) return 0;
    const Fighter& f = *by.me;
    const double mean = (f.atkMin + f.atkMax) / 2;
    double d = mean > 0 ? by.meanBlow * (f.atkMin + share(dice) * (f.atkMax - f.atkMin)) / mean : 0;
    const int roll = std::uniform_int_distribution<int>(0, 999)(dice);
    if (C_BLOW_ROLLS::critical(static_cast<float>(f.crt), static_cast<float>(on.crtDef), roll))
        d *= C_BLOW_ROLLS::criticalFactor(static_cast<float>(f.crtDmg), static_cast<float>(on.crtDmgDef));
    return d;
}

constexpr double kDiceStep = 0.05;

}  // namespace

DiceOutcome arenaDice(const Fight& fight, int fights, unsigned seed) {
    std::mt19937 dice(seed);
    std::uniform_real_distribution<double> share(0, 1);
    const Fighter& hero = fight.hero;
    const Fighter& foe = fight.legs.front().groups.front().foe;
    DiceOutcome out;
    for (int n = 0; n < fights; ++n) {
        // Each swings first somewhere within its first interval.
        std::array<DiceSide, 2> sides = {diceSide(hero, foe, share(dice) / hero.blowsPerSecond),
                                         diceSide(foe, hero, share(dice) / foe.blowsPerSecond)};
        double t = 0;
        while (t < fight.limit && sides[0].hp > 0 && sides[1].hp > 0) {
            t += kDiceStep;
            for (size_t i = 0; i < 2; ++i) {
                DiceSide& by = sides[i];
                DiceSide& on = sides[1 - i];
                on.hp -= by.skills * kDiceStep;
                if ((by.nextBlow -= kDiceStep) <= 0) {
                    by.nextBlow += 1 / by.me->blowsPerSecond;
                    on.hp -= diceBlow(by, *on.me, dice);
                }
            }
            for (DiceSide& s : sides)
                if (s.hp > 0) s.hp = std::min(s.me->hp, s.hp + s.me->regenPerSecond * kDiceStep);
        }
        const bool heroWon = sides[1].hp <= 0 && sides[0].hp > 0;
        const DiceSide& winner = sides[heroWon ? 0 : 1];
        out.heroWon += heroWon ? 1 : 0;
        out.time += t;
        out.winnerLeft += std::max(0.0, winner.hp) / winner.me->hp;
    }
    if (fights > 0) {
        out.heroWon /= fights;
        out.time /= fights;
        out.winnerLeft /= fights;
    }
    return out;
}

Fight arenaFight(const Fighter& hero, const Fighter& copy) {
    Fight f;
    f.rules = Rules::Arena;
    f.hero = hero;
    f.limit = 600;
    f.atOnce = 1;
    Leg leg;
    leg.name = "arena";
    leg.groups.push_back({copy, 1});
    f.legs.push_back(leg);
    return f;
}

}  // namespace fight_model
