#include "tests/model/AutoBattleFight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <json/json.h>

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/model/FightRates.h"
#include "tests/model/StageFight.h"

namespace fight_model {

namespace {

C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
double cell(const std::string& table, int row, int column) { return store()->getXmlGameDouble(table, row, column); }
int cellInt(const std::string& table, int row, int column) { return store()->getXmlGameInt(table, row, column); }

// --- The hero of an automatic fight: its three skill buttons take the quick bar's skills in
// turn; the auto mode looks at one ready button a second, only while the hero is engaged, and a
// cast's strikes mostly meet the foe in front. (The auto mode casts skill 3 as a healing skill,
// only once the HP missing is more than its effect would heal; the warrior's skill 3 is a slash,
// so it strikes then and heals nothing.)
constexpr int kAutoSlots = 3;
constexpr double kAutoPick = 1.5;

// --- The foes' blows on a hero that stands idle. A field mob's attack lasts 1.0 to 2.2 s (the
// kingdom's 1.0 to 2.1 s), one blow each; a week or guild boss strikes for 1 s and, every 2 s,
// flips a coin between striking and a two-second skill attack; the other bosses stand 1 s before
// each choice, then strike for 1.0 to 2.2 s (the tower boss to 1.9 s) or cast for 2 s (their
// rates: automatic::kWeekBossBlows, kEndlessBossBlows, kDragonBlows). The bosses' five-strike
// skill areas fall on the line above the fighters' (the rules place them at a height of 120 while
// everyone fights on the line at 260): they never reach the hero, so a boss's blows are all its
// threat.
constexpr double kMobBlows = 1 / 1.6, kKingdomMobBlows = 1 / 1.55;

// The week and guild scenes open with a swing window whose gauge the player's taps fill; the hero's
// ground blows then strike at the gauge's point, half of themselves while it stands empty (as
// automatic play leaves it).
constexpr double kUntouchedSwing = 0.5;

// A special skill stands its caster 2 s in its skill attack.
constexpr double kSpecialSkillLead = 2;
constexpr int kWaves = 10;
// The special skill summons 1 to 3 mobs.
constexpr double kSummons = 2;

// The measured rates (FightRates.h).
using namespace automatic;

struct BossTable {
    const char* table;
    int penMagicColumn;
    const char* resistanceTable;
    double blows, foughtShare;  // on an idle hero, and the share of that on one that fights back
    bool dragon;  // the dragons' special skill reads other numbers
};
BossTable bossTable(BossKind k) {
    switch (k) {
        case BossKind::Week: return {"boss_week", 49, nullptr, kWeekBossBlows, kWeekBossFoughtShare, false};
        case BossKind::Guild: return {"boss_guild", 49, nullptr, kWeekBossBlows, kWeekBossFoughtShare, false};
        case BossKind::Endless:
            return {"infinity_boss_stage", 48, nullptr, kEndlessBossBlows, kEndlessBossFoughtShare, false};
        case BossKind::Dragon: return {"dragon", 46, "infinity_boss_stage", kDragonBlows, kDragonFoughtShare, true};
        case BossKind::TowerBoss: return {"tower_boss", 48, nullptr, kEndlessBossBlows, kEndlessBossFoughtShare, false};
        case BossKind::TowerDragon:
            return {"tower_dragon", 46, "infinity_boss_stage", kDragonBlows, kDragonFoughtShare, true};
    }
    return {"boss_week", 49, nullptr, kWeekBossBlows, kWeekBossFoughtShare, false};
}

// A boss's property and level (the summons' level).
int bossProperty(BossKind k, int row) { return cellInt(bossTable(k).table, row, 5); }
int bossLevel(BossKind k, int row) { return cellInt(bossTable(k).table, row, 8); }

// The boss after its half-HP special skill, with what it brings in.
Leg afterSpecialSkill(BossKind k, int row, const Fighter& boss) {
    Leg leg;
    leg.name = std::string(kBossLeg) + ", after its special skill";
    leg.lead = kSpecialSkillLead;
    Fighter after = boss;
    after.hp = boss.hp / 2;
    const bool dragon = bossTable(k).dragon;
    switch (bossProperty(k, row)) {
        case 1: after.hp = boss.hp; break;  // a full heal
        case 2:
            after.def = boss.def + (dragon ? 25 : 30);
            after.defMagic = after.def + (dragon ? 20 : 30);
            break;
        case 3:
            after.atkMin *= 1.5;
            after.atkMax *= 1.5;
            after.magic *= 1.5;
            break;
        case 4:
            after.crt += 30;
            after.crtDmg += dragon ? 30 : 50;
            break;
        default: break;
    }
    leg.groups.push_back({after, 1});
    if (bossProperty(k, row) == 5) {
        Fighter summon = fieldMob(bossLevel(k, row), false);
        leg.groups.push_back({summon, static_cast<int>(std::lround(kSummons))});
    }
    return leg;
}

// The boss's two stretches: to half its HP, then after its special skill.
void addBoss(Fight& f, BossKind k, int row, double lead) {
    const Fighter boss = tableBoss(k, row);
    f.bossFoughtShare = bossTable(k).foughtShare;
    Leg first;
    first.name = kBossLeg;
    first.lead = lead;
    Fighter half = boss;
    half.hp = boss.hp / 2;
    first.groups.push_back({half, 1});
    f.legs.push_back(first);
    f.legs.push_back(afterSpecialSkill(k, row, boss));
}

Fight autoFight(const Fighter& hero) {
    Fight f;
    f.hero = hero;
    f.foughtShare = kFoughtShare;
    f.atOnce = kAtOnce;
    return f;
}

// A boss table's boss on its own, the hero held back by it.
Fight heldBackBossFight(BossKind kind, int row, const Fighter& hero) {
    Fight f = autoFight(hero);
    f.hero.blowsPerSecond *= kHeldBackByBoss;
    f.hero.blowFactor = kUntouchedSwing;
    addBoss(f, kind, row, kBossFightLead);
    return f;
}

// The auto-battle's waves, each of `count` of one mob.
void addWaves(Fight& f, const Fighter& mob, int count) {
    for (int w = 1; w <= kWaves; ++w) {
        Leg leg;
        leg.name = eng::stringFormat("wave %d", w);
        leg.lead = (w == 1 ? kFightLead : 0) + kWaveLead;
        leg.groups.push_back({mob, count});
        f.legs.push_back(leg);
    }
}

// The elite that ends a stage without a boss.
void addElite(Fight& f, const Fighter& elite) {
    Leg leg;
    leg.name = kBossLeg;
    leg.lead = kBossLead;
    leg.groups.push_back({elite, 1});
    f.legs.push_back(leg);
}

}  // namespace

Fighter autoHero(const testing_support::HeroTotals& h) {
    Fighter f = heroOf(h);
    f.blowsPerSecond *= kStrikingOverStory;
    f.skillPerSecond = quickBarSkillsPerSecond(h.magic, kAutoSlots, kSkillStrikes, kAutoPick);
    return f;
}

Fighter fieldMob(int level, bool elite, bool kingdom) {
    // The stage monster of the level, with the field's own blow rate and no shots.
    Fighter f = stageMonster(level, 0);
    f.blowsPerSecond = kingdom ? kKingdomMobBlows : kMobBlows;
    f.skillPerSecond = 0;
    if (elite) {
        f.hp *= 1.5;
        f.atkMin *= 1.2;
        f.atkMax *= 1.2;
    }
    return f;
}

Fighter tableBoss(BossKind k, int row) {
    const BossTable t = bossTable(k);
    auto c = [&](int column) { return cell(t.table, row, column); };
    auto r = [&](int column) { return cell(t.resistanceTable ? t.resistanceTable : t.table, row, column); };
    Fighter f;
    f.hp = c(9);
    f.atkMin = cellInt(t.table, row, 11);
    f.atkMax = cellInt(t.table, row, 12);
    f.def = c(13);
    f.pen = c(14);
    f.magic = c(15);
    f.defMagic = c(16);
    f.crt = c(17);
    f.crtDmg = c(18);
    f.acc = c(19);
    f.dod = c(20);
    f.crtDef = r(39);
    f.crtDmgDef = r(40);
    f.penMagic = c(t.penMagicColumn);
    f.blowsPerSecond = t.blows;
    f.skillPerSecond = 0;
    f.boss = true;
    return f;
}

Fight weekBoss(int boss, int difficulty, const Fighter& hero) {
    return heldBackBossFight(BossKind::Week, difficulty + 10 * boss, hero);
}

Fight guildBoss(int boss, int difficulty, const Fighter& hero) {
    return heldBackBossFight(BossKind::Guild, difficulty + 10 * boss, hero);
}

Fight endlessFloor(int stage, const Fighter& hero) {
    Fight f = autoFight(hero);
    addWaves(f, fieldMob(stage, false), 1);
    if (stage % 100 == 0) {
        addBoss(f, BossKind::Endless, std::max(1, stage / 100), kBossLead);
    } else {
        addElite(f, fieldMob(stage + 2, true));  // of the stage's level plus 0 to 4
    }
    return f;
}

Fight kingdomStage(int stage, const Fighter& hero) {
    Fight f = autoFight(hero);
    const int level = cellInt("kingdom_stage", stage, 2), most = std::max(1, cellInt("kingdom_stage", stage, 3));
    // A wave holds 1 to `most` mobs: the mean, rounded up.
    addWaves(f, fieldMob(level, false, true), (most + 2) / 2);
    if (stage % 20 == 0) {
        addBoss(f, BossKind::Dragon, stage / 20, kBossLead);
    } else {
        addElite(f, fieldMob(level, true, true));
    }
    return f;
}

Fight towerHero(int floor, const Fighter& arenaFighter) {
    const std::string t = "tower_hero";
    auto c = [&](int column) { return cell(t, floor, column); };
    Json::Value copy;
    const char* members[] = {"hp", "mp", "atk_min", "atk_max", "atk_magic", "def", "def_magic", "acc", "dod",
                             "crt", "crt_dmg", "pen", "die", "die_def", "crt_def", "crt_dmg_def", "hp_res", "mp_res"};
    for (int i = 0; i < 18; ++i) copy[members[i]] = c(16 + i);
    copy["pen_magic"] = c(53);
    // Its three skills (an arena fighter's skill strikes for its share of the magic attack whatever
    // the skill's level; the tower's level sets only their cost).
    for (int k = 0; k < 3; ++k) copy["select_skill"].append(cellInt(t, floor, 11 + k));
    Fighter hero = arenaFighter;
    hero.blowsPerSecond = arena::kHeroBlowsOnTowerHero;
    Fight f = arenaFight(hero, arenaCopy(copy, true));
    f.legs.front().name = kBossLeg;
    return f;
}

Fight towerBoss(BossKind kind, int n, const Fighter& hero) {
    Fight f = autoFight(hero);
    addBoss(f, kind, n, kBossFightLead);
    return f;
}

Outcome playAuto(const Fight& fight) {
    Outcome o = play(fight);
    Fight boss = fight;
    boss.legs.clear();
    bool from = false;
    for (const Leg& leg : fight.legs) {
        from = from || leg.name.rfind(kBossLeg, 0) == 0;
        if (from) boss.legs.push_back(leg);
    }
    if (boss.legs.empty()) return o;
    return withIdleOf(o, play(boss));
}

}  // namespace fight_model
