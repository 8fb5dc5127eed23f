// The stats the battle rolls read as percentage points, through the game's own stat sums and blow
// rules over the shipped tables, at hero levels 1 to 99: against the monsters and the boss of the
// level's stage and the arena bot of the level (as the server makes it), gear of the hero's level
// keeps a fight a fight, and the best of everything the tables hold never passes the point where
// a roll or a cut stops counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "battle/units/C_BLOW_ROLLS.h"
#include "data/generated/TableScales.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "server/core/PlayerTotals.h"
#include "state/C_HERO_TOTALS.h"
#include "tests/items/ItemsFixture.h"
#include "tests/model/ArenaBot.h"
#include "tests/support/KitHero.h"
#include "tests/model/StageFight.h"
#include "tests/support/StatFigures.h"

namespace items_test {
namespace {

constexpr int kLevels[] = {1, 10, 25, 50, 75, 99};
constexpr int kTopItemLevel = 52;  // the part tables' levels; crafting takes 1..52
constexpr int kTopEnhance = 20;
constexpr int kGuildTop = 30;      // the server's guild levels
constexpr int kPetTop = 199;
constexpr int kRolls = 1000;       // every roll is rand() % 1000

// The stat-point slot each stat takes its points from (the stat sums' factors).
enum Slot { STR = 0, CON = 1, DEX = 2, INT = 3, WIZ = 4, LUC = 5 };

// What the hero fights with, as the stat sums give it (the kit hero's reader), and the combat
// power the server counts for the totals the game reports.
struct Hero : testing_support::HeroTotals {
    double power = 0;
};

// A fighter on the other side, as the fight model reads it: a monster of a "monster_stat" row or
// an arena bot's copy.
using Foe = fight_model::Fighter;

class StatScalesTableTest : public ItemsFixture {
protected:
    // The warrior's report of its totals, at `level`, passes the server's copy check, the
    // account synced at that level with the hero's power, as the game syncs it.
    void expectPassesTheCopyCheck(Json::Value report, int level) {
        report["user_level"] = level;
        const srv::PlayerTotals::Limits limits{table_scales::kTopLevel, 1e15,
                                               srv::PlayerTotals::Account{level, dm->getAttackPower(0)}};
        const srv::PlayerTotals::Verdict v = srv::PlayerTotals::check(report, limits);
        EXPECT_TRUE(v.totals) << v.refusal;
    }
    int intKey(const std::string& k, int v) {
        json()->setIntegerForKey(k.c_str(), v, false);
        return v;
    }
    void boolKey(const std::string& k, bool v) { json()->setBoolForKey(k.c_str(), v, false); }

    // Level, stat points and the other sources of the stat sums; the store reloads them.
    void setHero(int level, const int points[6], bool everythingElse) {
        intKey("character_01_level", level);
        for (int s = 0; s < 6; ++s) intKey(eng::stringFormat("character_01_stat_%02d", s), points[s]);
        intKey("guild_level", everythingElse ? kGuildTop : 0);
        for (int p = 0; p <= 20; ++p) {
            intKey(eng::stringFormat("pet_level_%02d", p), everythingElse ? kPetTop : 0);
            boolKey(eng::stringFormat("pet_select_btn_%02d", p), everythingElse);
        }
        for (int s = 1; s <= 22; ++s)
            for (int k = 1; k <= 5; ++k)
                boolKey(eng::stringFormat("achieve_collection_stage%02d_%02d", s, k), everythingElse);
        for (int s = 0; s <= 30; ++s) boolKey(eng::stringFormat("skin_00_payment_%02d", s), everythingElse);
        dm->initDataAll();
    }

    // An item's record, enhanced to the top; the item leaves the inventory, as the stat sums read
    // the records the hero wears.
    static Json::Value record(C_ITEM* i) { return testing_support::KitHero::enhancedRecord(i, kTopEnhance); }
    Json::Value crafted(int part, int level) {
        Json::Value v = testing_support::KitHero::craftedRecord(part, level, 7, kTopEnhance);
        EXPECT_FALSE(v.isNull()) << "part " << part << " level " << level;
        return v;
    }
    // The drops' long lists at the part table's strongest row (the highest level times its
    // variant's growth), drawn as the first variant.
    Json::Value strongestDrop(int part) {
        const std::string table = ITEM::partTable(part);
        int best = 1;
        for (int row = 1; row <= 130; ++row)
            if (dm->getXmlGameDouble(table, row, 6) > dm->getXmlGameDouble(table, best, 6)) best = row;
        // The generator's first roll picks the variant of the parts that have them.
        const int variants = part == 0 ? 4 : (part >= 1 && part <= 4 && part != 3) ? 3 : 1;
        unsigned seed = 1;
        while (rolls(seed, 1)[0] % variants != 0) ++seed;
        C_ITEM* i = im->wakeupItem(0, static_cast<ITEM::E_ITEM_TYPE>(part), 0, 0, 0, best, 7, 0);
        EXPECT_TRUE(i && i->nNum == best) << "part " << part << " row " << best;
        return record(i);
    }
    // The hero wears exactly these records (and has no others).
    void wear(const std::vector<Json::Value>& set) { testing_support::KitHero::wear(set); }
    // One rune of each type at the top grade with every option at the top of its roll.
    void wearBestRunes() {
        for (int type = 1; type <= 5; ++type) {
            C_STONE* s = sm->createCraftStone(type, 4);
            ASSERT_NE(s, nullptr);
            s->isEquipment = true;
            for (int k = 0; k < 4; ++k) {
                const int kind = s->nOptionType[k];
                if (kind < 1) continue;
                const double lo = dm->getXmlGameDouble("stone_option", kind, 11);
                const double hi = dm->getXmlGameDouble("stone_option", kind, 12);
                const bool fraction = kind == 9 || kind == 16 || kind == 17;
                const double step = fraction ? 0.01 : 1;
                const double top = hi - lo >= step ? hi - step : lo;
                s->fOptionValue[k] = s->fOptionValueBackup[k] = top;
            }
            s->saveStone(false);
        }
    }

    Hero hero() {
        Hero h;
        static_cast<testing_support::HeroTotals&>(h) = testing_support::KitHero::totals();
        h.power = srv::PlayerTotals::power(C_HERO_TOTALS::of(*dm, 0));
        return h;
    }

    // The monsters of the level's stage read the level's row (the stage's boss grows as a stage
    // boss does: 20 times the HP).
    static Foe monster(int level) { return fight_model::stageMonster(level, 0); }
    // The arena bot of the level, as the server makes one for an opponent list.
    static Foe bot(int level) { return fight_model::arenaBot(level); }

    // A stage whose waves are of monster level `level`, to name in the messages.
    std::string stageOf(int level) {
        for (int t = 1; t <= 22; ++t)
            for (int n = 1; n <= 40; ++n)
                if (dm->getXmlGameInt(eng::stringFormat("thorn_wick_stage_%02d", t), n, 15) == level)
                    return eng::stringFormat("%d-%d", t, n);
        return "none";
    }

    static int heroLandedRolls(float acc, float dod) {
        const int upTo = C_BLOW_ROLLS::heroLandsUpTo(acc, dod);
        return std::clamp(upTo + 1, 0, kRolls);
    }
    static int fighterLandedRolls(float acc, float dod) {
        return std::clamp(C_BLOW_ROLLS::landsUpTo(acc, dod, kFighterHitFloor) + 1, 0, kRolls);
    }
    static int criticalRolls(float crt, float crtDef) {
        int n = 0;
        for (int r = 0; r < kRolls; ++r) n += C_BLOW_ROLLS::critical(crt, crtDef, r) ? 1 : 0;
        return n;
    }
    // The arena fighters' floors (battle/units/copies/C_ARENA_FIGHTER.h, an arena copy's traits).
    static constexpr int kFighterHitFloor = 200;
    static constexpr double kFighterMeleeFloor = 0.1;

    // The kit the story's progression gives a level (crafted pieces of its item level, grade and
    // enhancement) and the best of the tables.
    std::vector<Json::Value> levelSet(int level) { return testing_support::KitHero::pieces(table_scales::kitOf(level)); }
    // For each part the candidate that gives `stat` most: crafted at 26 (the last level whose
    // option bounds grow; a piece past it keeps its options at 26's top) and at 52, and the
    // strongest drop.
    std::vector<Json::Value> bestSet(double (*stat)(const Hero&)) {
        return bestSetBy([&] { return stat(hero()); });
    }
    // The same for what `read` reads off the store with one piece worn.
    template <class Read>
    std::vector<Json::Value> bestSetBy(Read read) {
        std::vector<Json::Value> set;
        for (const auto& candidates : m_candidates) {
            Json::Value best;
            double top = -1;
            for (const Json::Value& c : candidates) {
                wear({c});
                const double v = read();
                if (v > top) {
                    top = v;
                    best = c;
                }
            }
            set.push_back(best);
        }
        return set;
    }
    void makeCandidates() {
        for (int part = 0; part < 8; ++part)
            m_candidates[static_cast<size_t>(part)] = {crafted(part, 26), crafted(part, kTopItemLevel),
                                                       strongestDrop(part)};
    }

    std::vector<Json::Value> m_candidates[8];
};

enum Limit { DEFENCE, MAGIC_DEFENCE, DODGE, CRIT, RESISTANCE };
struct BestCase {
    const char* name;
    Limit limit;
    Slot slot;
    double (*stat)(const Hero&);
};
const BestCase kBest[] = {
    {"defence", DEFENCE, CON, [](const Hero& h) { return h.def; }},
    {"magic defence", MAGIC_DEFENCE, WIZ, [](const Hero& h) { return h.defMagic; }},
    {"dodge", DODGE, DEX, [](const Hero& h) { return h.dod; }},
    {"crit chance", CRIT, LUC, [](const Hero& h) { return h.crt; }},
    {"effect resistance", RESISTANCE, LUC, [](const Hero& h) { return h.resistance; }},
};

TEST_F(StatScalesTableTest, TheKitOfTheHerosLevelKeepsAFightAFight) {
    for (int level : kLevels) {
        SCOPED_TRACE("hero level " + std::to_string(level) + ", stage " + stageOf(level));
        // Four points a level, spread over the six stats.
        int points[6];
        for (int s = 0; s < 6; ++s) points[s] = 4 * level / 6 + (s < (4 * level) % 6 ? 1 : 0);
        setHero(level, points, false);
        wear(levelSet(level));
        const Hero h = hero();
        const Foe mon = monster(level), arena = bot(level);
        if (testing_support::statFigures())
            std::printf("level %2d: def %.2f mdef %.2f dod %.2f crt %.2f res %.2f pen %.2f acc %.2f atk %.0f crtdmg %.1f"
                        " | monster hp %.0f def %.1f crtdmgdef %.1f\n",
                        level, h.def, h.defMagic, h.dod, h.crt, h.resistance, h.pen, h.acc, h.atkMax, h.crtDmg, mon.hp,
                        mon.def, mon.crtDmgDef);
        // At least a quarter of a blow reaches the hero, from a monster's blow or skill and from
        // the bot's blow.
        EXPECT_GE(C_BLOW_ROLLS::heroMeleeDamage(1000, float(h.def), float(mon.pen)), 250) << "defence " << h.def;
        EXPECT_GE(C_BLOW_ROLLS::heroSkillDamage(1000, float(h.defMagic), float(mon.penMagic)), 250)
            << "magic defence " << h.defMagic;
        EXPECT_GE(C_BLOW_ROLLS::fighterMeleeDamage(1000, float(h.def), float(arena.pen), kFighterMeleeFloor), 250);
        // At least a third of the blows land.
        EXPECT_GE(heroLandedRolls(float(mon.acc), float(h.dod)), kRolls / 3) << "dodge " << h.dod;
        EXPECT_GE(fighterLandedRolls(float(arena.acc), float(h.dod)), kRolls / 3);
        // The other way round: the hero's blows on the bot.
        EXPECT_GE(fighterLandedRolls(float(h.acc), float(arena.dod)), kRolls / 3);
        EXPECT_GE(C_BLOW_ROLLS::fighterMeleeDamage(1000, float(arena.def), float(h.pen), kFighterMeleeFloor), 250);
        // The hero crits on fewer than half its blows, on monsters and on the bot; nor do they.
        EXPECT_LT(criticalRolls(float(h.crt), float(mon.crtDef)), kRolls / 2) << "crit " << h.crt;
        EXPECT_LT(criticalRolls(float(h.crt), float(arena.crtDef)), kRolls / 2);
        EXPECT_LT(criticalRolls(float(mon.crt), float(h.crtDef)), kRolls / 2);
        EXPECT_LT(criticalRolls(float(arena.crt), float(h.crtDef)), kRolls / 2);
        // A monster takes more than one of the hero's hardest blows (a critical may fell it); the
        // stage's boss, twenty times its HP, at least ten of them and five of the hardest criticals.
        const double blow = C_BLOW_ROLLS::monsterMeleeDamage(h.atkMax, float(mon.def), float(h.pen));
        const double critical = blow * C_BLOW_ROLLS::criticalFactor(float(h.crtDmg), float(mon.crtDmgDef));
        EXPECT_LT(blow, mon.hp) << "attack " << h.atkMax;
        EXPECT_GE(mon.hp * 20 / blow, 10) << "attack " << h.atkMax;
        EXPECT_GE(mon.hp * 20 / critical, 5) << "attack " << h.atkMax << ", crit damage " << h.crtDmg;
    }
}

TEST_F(StatScalesTableTest, TheBestOfEverythingStopsShortOfEveryLimit) {
    makeCandidates();
    wearBestRunes();
    for (const BestCase& c : kBest) {
        for (int level : kLevels) {
            SCOPED_TRACE(std::string(c.name) + ", hero level " + std::to_string(level));
            int points[6] = {0, 0, 0, 0, 0, 0};
            points[c.slot] = 4 * level;
            setHero(level, points, true);
            wear(bestSet(c.stat));
            const Hero h = hero();
            const Foe mon = monster(level), arena = bot(level);
            if (testing_support::statFigures())
                std::printf("best %-18s level %2d: %7.2f  (monster pen %.2f mpen %.2f acc %.2f crtdef %.0f; bot pen %.2f acc %.2f)\n",
                            c.name, level, c.stat(h), mon.pen, mon.penMagic, mon.acc, mon.crtDef, arena.pen, arena.acc);
            // Every limit is a roll or a cut that the next point no longer moves.
            if (c.limit == DEFENCE) {
                EXPECT_GT(C_BLOW_ROLLS::heroMeleeDamage(1000, float(h.def), float(mon.pen)), 1000 * 0.01)
                    << "defence " << h.def << " penetration " << mon.pen;
                EXPECT_GT(C_BLOW_ROLLS::fighterMeleeDamage(1000, float(h.def), float(arena.pen), kFighterMeleeFloor),
                          1000 * kFighterMeleeFloor)
                    << "defence " << h.def << " bot penetration " << arena.pen;
            } else if (c.limit == MAGIC_DEFENCE) {
                EXPECT_GT(C_BLOW_ROLLS::heroSkillDamage(1000, float(h.defMagic), float(mon.penMagic)), 1)
                    << "magic defence " << h.defMagic;
            } else if (c.limit == DODGE) {
                EXPECT_GT(C_BLOW_ROLLS::heroLandsUpTo(float(mon.acc), float(h.dod)), 0)
                    << "dodge " << h.dod << " accuracy " << mon.acc;
                EXPECT_GT(C_BLOW_ROLLS::landsUpTo(float(arena.acc), float(h.dod), kFighterHitFloor), kFighterHitFloor)
                    << "dodge " << h.dod << " bot accuracy " << arena.acc;
            } else if (c.limit == CRIT) {
                EXPECT_LT(criticalRolls(float(h.crt), float(mon.crtDef)), kRolls) << "crit " << h.crt;
                EXPECT_LT(criticalRolls(float(h.crt), float(arena.crtDef)), kRolls);
            } else {
                // An effect is resisted when resistance x 1000 > rand() % 100000.
                EXPECT_LT(h.resistance, 100) << "effect resistance";
            }
        }
    }
}

// The generated header's kit totals (what the arena's made-up copies and the table tests read)
// are the game's own stat sums of the kit, crafted and worn.
TEST_F(StatScalesTableTest, TheGeneratedKitTotalsAreTheGamesStatSumsOfTheKit) {
    for (int level = 1; level <= table_scales::kTopLevel + 1; ++level) {
        const bool best = level > table_scales::kTopLevel;
        const table_scales::Kit& k = best ? table_scales::kBestKit : table_scales::kitOf(level);
        SCOPED_TRACE(best ? std::string("the best kit") : "the kit of level " + std::to_string(level));
        const testing_support::HeroTotals h = testing_support::KitHero::dress(k);
        const std::pair<const char*, std::pair<double, double>> totals[] = {
            {"hp", {h.hp, k.hp}},
            {"min attack", {h.atkMin, k.atkMin}},
            {"max attack", {h.atkMax, k.atkMax}},
            {"magic attack", {h.magic, k.atkMagic}},
            {"defence", {h.def, k.def}},
            {"magic defence", {h.defMagic, k.defMagic}},
            {"crit", {h.crt, k.crt}},
            {"crit damage", {h.crtDmg, k.crtDmg}},
            {"penetration", {h.pen, k.pen}},
            {"accuracy", {h.acc, k.acc}},
            {"dodge", {h.dod, k.dod}},
            {"crit resistance", {h.crtDef, k.crtDef}},
            {"crit damage resistance", {h.crtDmgDef, k.crtDmgDef}},
            {"effect resistance", {h.resistance, k.resistance}},
            {"HP regeneration", {h.hpRegen, k.hpRes}},
        };
        // The enhancement factor is single precision in the game.
        for (const auto& [name, v] : totals) EXPECT_NEAR(v.first, v.second, 1e-5 * std::max(1.0, v.second)) << name;
    }
}

// The server holds a reported copy to what a hero of its level can gather (PlayerTotals::boundAt):
// the best of everything the tables hold at a level (the pieces that count the most power, the
// top runes, pets, guild, collection and skins, the points in one stat or spread) stays under the
// bound of that level, and the best of everything at the top level is past the bound of the low
// levels.
TEST_F(StatScalesTableTest, TheBestOfEverythingAtALevelStaysUnderTheArenasBoundOfThatLevel) {
    makeCandidates();
    wearBestRunes();
    std::map<int, double> bestPower;
    for (int level = 1; level <= table_scales::kTopLevel; ++level) {
        SCOPED_TRACE("hero level " + std::to_string(level));
        const srv::PlayerTotals::LevelBound b = srv::PlayerTotals::boundAt(level);
        double power = 0, hp = 0, atk = 0, magic = 0;
        for (int slot : {-1, int(STR), int(CON), int(INT)}) {
            int points[6];
            for (int s = 0; s < 6; ++s)
                points[s] = slot < 0 ? 4 * level / 6 + (s < (4 * level) % 6 ? 1 : 0) : s == slot ? 4 * level : 0;
            setHero(level, points, true);
            wear(bestSet([](const Hero& h) { return h.power; }));
            power = std::max(power, hero().power);
            hp = std::max(hp, dm->getHp(0));
            atk = std::max(atk, dm->getATK_Max(0));
            magic = std::max(magic, dm->getMAGIC(0));
        }
        if (testing_support::statFigures())
            std::printf("level %2d: best of everything power %.0f (%.2f of the bound), HP %.0f (%.2f), attack %.0f (%.2f), "
                        "magic %.0f (%.2f)\n",
                        level, power, power / b.power, hp, hp / b.hp, atk, atk / b.atkMax, magic, magic / b.atkMagic);
        EXPECT_LE(power, b.power);
        EXPECT_LE(hp, b.hp);
        EXPECT_LE(atk, b.atkMax);
        EXPECT_LE(magic, b.atkMagic);
        bestPower[level] = power;
    }
    const double top = bestPower.at(table_scales::kTopLevel);
    for (const auto& [level, power] : bestPower) {
        if (level < table_scales::kTopLevel / 2) {
            EXPECT_GT(top, srv::PlayerTotals::boundAt(level).power) << "the top level's best reported at level " << level;
        }
    }
}

// The server holds every other total of a reported copy to the best of everything a hero of the
// level gathers in it (table_scales::copyBestAt, data/tools/tables/_copy_bounds.py), one room over
// it. At every level and for every such total, the hero with everything at its most for that one
// total (the pieces that give it most, the top runes, pets, guild, collection and skins, every
// point in its slot) reports exactly the generated best, and its whole report, as the game sends
// it, passes the server's check, its level and power synced as the game syncs them.
TEST_F(StatScalesTableTest, TheBestOfEverythingInEachTotalIsTheGeneratedOneAndPassesTheCopyCheck) {
    makeCandidates();
    wearBestRunes();
    using Best = double table_scales::CopyBest::*;
    const struct {
        const char* member;
        Slot slot;
        Best best;
    } kTotals[] = {
        {"def", CON, &table_scales::CopyBest::def},          {"def_magic", WIZ, &table_scales::CopyBest::defMagic},
        {"dod", DEX, &table_scales::CopyBest::dod},          {"acc", DEX, &table_scales::CopyBest::acc},
        {"pen", STR, &table_scales::CopyBest::pen},          {"pen_magic", INT, &table_scales::CopyBest::penMagic},
        {"crt", LUC, &table_scales::CopyBest::crt},          {"crt_dmg", STR, &table_scales::CopyBest::crtDmg},
        {"crt_def", CON, &table_scales::CopyBest::crtDef},   {"crt_dmg_def", WIZ, &table_scales::CopyBest::crtDmgDef},
        {"die", WIZ, &table_scales::CopyBest::die},          {"die_def", LUC, &table_scales::CopyBest::dieDef},
        {"hp_res", INT, &table_scales::CopyBest::hpRes},
    };
    auto reported = [&] {
        dm->setStateAll(0);
        return C_HERO_TOTALS::of(*dm, 0);
    };
    for (const auto& t : kTotals) {
        int points[6] = {0, 0, 0, 0, 0, 0};
        setHero(1, points, true);
        const std::vector<Json::Value> set = bestSetBy([&] { return reported()[t.member].asDouble(); });
        for (int level = 1; level <= table_scales::kTopLevel; ++level) {
            SCOPED_TRACE(std::string(t.member) + ", hero level " + std::to_string(level));
            points[t.slot] = 4 * level;
            setHero(level, points, true);
            wear(set);
            Json::Value report = reported();
            const double best = table_scales::copyBestAt(level).*t.best;
            EXPECT_NEAR(report[t.member].asDouble(), best, 1e-6 * std::max(1.0, best));
            EXPECT_DOUBLE_EQ(srv::PlayerTotals::mostOf(srv::PlayerTotals::boundAt(level), t.member),
                             table_scales::kCopyRoom * best);
            if (testing_support::statFigures() && (level == 1 || level == 50 || level == 99))
                std::printf("best %-11s level %2d: %10.4f, bound %10.4f\n", t.member, level, best,
                            best * table_scales::kCopyRoom);
            for (const char* none : {"mp", "mp_res", "weight"}) EXPECT_EQ(report[none].asDouble(), 0) << none;
            expectPassesTheCopyCheck(report, level);
        }
    }
}

// An honest player's report passes at every level in the kit the story gives that level and in
// the best kit it may wear, its level and power synced as the game syncs them.
TEST_F(StatScalesTableTest, TheKitsReportsPassTheCopyCheckAtEveryLevel) {
    for (int level = 1; level <= table_scales::kTopLevel; ++level) {
        for (const table_scales::Kit* k : {&table_scales::kitOf(level), &table_scales::bestKitAt(level)}) {
            SCOPED_TRACE((k == &table_scales::kitOf(level) ? "the kit of level " : "the best kit at level ") +
                         std::to_string(level));
            testing_support::KitHero::dress(*k);
            dm->setStateAll(0);
            expectPassesTheCopyCheck(C_HERO_TOTALS::of(*dm, 0), level);
        }
    }
}

}  // namespace
}  // namespace items_test

