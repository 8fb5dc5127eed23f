#include "tests/support/StageFight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/units/C_BLOW_ROLLS.h"
#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "state/C_DATA_MANAGER.h"

namespace fight_model {

namespace {

C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
double cell(const std::string& table, int row, int column) { return store()->getXmlGameDouble(table, row, column); }
int cellInt(const std::string& table, int row, int column) { return store()->getXmlGameInt(table, row, column); }

// --- The warrior on automatic play. Its ground combo is seven steps of 0.25, 0.3, 0.5, 0.3,
// 0.35, 0.55 and 0.8 times its attack interval (1 s), one blow each; automatic play asks for the
// next every 0.2 s while a target stands within reach, so the combo runs on while foes are near.
constexpr double kComboBlows = 7 / (0.25 + 0.3 + 0.5 + 0.3 + 0.35 + 0.55 + 0.8);
// Measured on the real game's automatic play over the story (the hero's landed blows and their
// damage, stage by stage): the share of the time foes stand before it that the hero strikes
// (it also turns, steps, dashes and jumps at fliers), how many foes a swing takes at once, and
// the share of its skills' casts that strike (a cast waits for a target and some go wide).
constexpr double kStriking = 0.49;
constexpr double kReach = 2.5;
constexpr double kSkillStrikes = 0.45;
// Automatic skill picks a random quick-bar slot every 0.5 s; a cooling one casts nothing.
constexpr double kSkillPick = 0.5;

// --- The rooms, as automatic play walks them (measured the same way): walking into a room, its
// gate and its first wave's entrance; each later wave's spawn check (every 1 s once at most three
// foes live) and approach; the boss's entrance show and approach.
constexpr double kRoomLead = 9.8;
constexpr double kWaveLead = 4.8;
constexpr double kBossLead = 6.0;
// A monster before the hero strikes at its attack interval while it stands there: measured on an
// idle hero, the foes in front struck 0.9 times a second each. Before a hero that fights back
// they strike far less (its blows throw them back and stagger them): measured, a share of it.
constexpr double kMonsterStriking = 0.9;
constexpr double kFoughtShare = 0.12;
// A boss's skills (its patterns of areas and circles, every 2 to 10 s) deal about this share of
// its magic attack a second, measured over the boss fights of the story.
constexpr double kBossSkill = 0.3;
// The monsters' own skills and shots (the ranged kinds' arrows and the like): about this share of
// the magic attack of each monster before the hero a second, measured the same way.
constexpr double kMonsterShot = 0.1;

// --- The arena, as the game plays it (measured on the real game's ranked arena: hundreds of
// seeded fights at levels 1 to 98 between the kit's hero and the copies the server makes of that
// level, the hero on automatic skills; tests/scenes/ArenaEvenFightEndToEndTest.cpp plays them).
// An arena fighter regains its HP times (its regeneration, at most the arena's cap, + 0.02)
// every 6 s.
constexpr double kArenaRegenBase = 0.02, kArenaRegenEvery = 6.0;
// Blows a second each fighter swings while the two fight: an attack lasts half a second, less the
// skill poses, the pushes and the hits that stop it. The player's fighter casts more skills and so
// swings less: 0.85 against a copy's 0.915 (0.84 to 0.86 and 0.91 to 0.93 from level 3 on).
constexpr double kArenaHeroBlows = 0.85, kArenaCopyBlows = 0.915;
// A tower's hero picks its skills every 2.1 to 7 s where a copy picks every 0.1 to 3 s: it casts
// a third as often and swings more (measured the same way, 40 fights on each of floors 1, 2, 5
// and 10 against the hero of the floor's level in its kit: 0.96 to 0.98).
constexpr double kTowerHeroBlows = 0.97;
// And the player's fighter swings more against it, stopped by fewer casts: 0.94 to 0.96.
constexpr double kHeroBlowsOnTowerHero = 0.95;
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
constexpr ArenaSkill kArenaSkills[] = {
    {0, 0.129, 0.097, 0.033}, {1, 0.25, 0.25, 0.085}, {3, 0.083, 0.077, 0.042}, {4, 0.063, 0.063, 0.021},
    {5, 0.006, 0.006, 0.003}};
constexpr double kCopySecondSkill0 = 0.12 - 0.097;
// A copy's accuracy potion lifts its accuracy for the potion's time, over a fight that lasts
// about this long (the game's fights ran 44 to 63 s).
constexpr double kArenaFightSeconds = 54;

constexpr int kRooms = 4;
constexpr int kKindColumns[6] = {9, 10, 11, 12, 13, 49};
constexpr int kIdColumns[6] = {3, 4, 5, 6, 7, 48};
constexpr int kLevelColumn = 15, kFinalLevelColumn = 13, kFinalIdColumn = 7, kBossIdColumn = 8;
constexpr int kRoomWavesColumn = 16;
constexpr double kBigSize = 1.25, kFinalSize = 2.0;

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
    const double interval = monsterId > 0 ? cell("monster_list_dark", monsterId, 31) : 1.0;
    f.blowsPerSecond = kMonsterStriking / (interval > 0 ? interval : 1.0);
    f.skillPerSecond = kMonsterShot * f.magic;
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

}  // namespace

double heroBlowsOnTowerHero() { return kHeroBlowsOnTowerHero; }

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
    Fighter f = heroOf(h);
    // The two fighters take each other's blows by the arena's rules; the player's reads no crit
    // resistances nor magic penetration (as a copy does not).
    f.hero = false;
    f.reach = 1;
    f.penMagic = f.crtDef = f.crtDmgDef = 0;
    f.regenPerSecond = arenaRegen(h.hp, h.hpRegen);
    f.blowsPerSecond = kArenaHeroBlows;
    // The scene's three buttons, filled from the quick bar; an empty one casts skill 0.
    std::array<int, C_SKILL_SLOTS::kSlots> ids{};
    C_SKILL_SLOTS::pick(0, ids);
    f.skillPerSecond = 0;
    for (int i = 0; i < kArenaSlots; ++i)
        if (const ArenaSkill* a = arenaSkill(ids[static_cast<size_t>(i)])) f.skillPerSecond += a->perButton * h.magic;
    return f;
}

double stageHazard(int type, int stage, const Fighter& hero) {
    const int level = cellInt(stageTable(type), stage, kLevelColumn);
    const Fighter target = stageMonster(level, 0);
    double total = 0;
    for (int room = 1; room <= kRooms; ++room)
        if (gimmickRoom(stage, room)) total += hazardOnHero(roomHazard(type, stage, room, level), hero, target);
    return total;
}

Fight storyStage(int type, int stage, const Fighter& hero) {
    const std::string table = stageTable(type);
    auto col = [&](int c) { return cellInt(table, stage, c); };
    const int level = col(kLevelColumn);
    Fight f;
    f.hero = hero;
    f.foughtShare = kFoughtShare;
    const Fighter target = stageMonster(level, 0);
    for (int room = 1; room <= kRooms; ++room) {
        const int waves = col(kRoomWavesColumn + room - 1);
        const bool bossRoom = room == kRooms && stage % 5 == 0;
        const double hazard = gimmickRoom(stage, room) ? hazardOnHero(roomHazard(type, stage, room, level), hero, target) : 0;
        for (int w = 0; w < std::max(waves, 1); ++w) {
            Leg leg;
            leg.name = eng::stringFormat("room %d wave %d", room, w + 1);
            leg.lead = w == 0 ? kRoomLead : kWaveLead;
            leg.hazard = w == 0 ? hazard : 0;
            if (w == 0 && stageObjects(type) > 0) leg.groups.push_back({stageMonster(level, 0), stageObjects(type)});
            if (waves > 0)
                for (int k = 0; k < 6; ++k) {
                    const int count = col(kKindColumns[k]);
                    if (count > 0) leg.groups.push_back({stageMonster(level, col(kIdColumns[k]), false, k == 5 ? kBigSize : 0), count});
                }
            f.legs.push_back(leg);
        }
        if (room == kRooms) {
            Leg last;
            if (bossRoom) {
                last.name = "boss";
                last.lead = kBossLead;
                last.groups.push_back({stageMonster(level, col(kBossIdColumn), true), 1});
            } else {
                last.name = kFinalMonster;
                last.groups.push_back({stageMonster(col(kFinalLevelColumn), col(kFinalIdColumn), false, kFinalSize), 1});
            }
            f.legs.push_back(last);
        }
    }
    return f;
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
