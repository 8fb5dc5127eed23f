// The fight model (tests/model/FightModel, StageFight, AutoBattleFight) beside the real game's
// fights over a spread of the modes: story stages early and late (plain, semi-boss and boss), the
// last week boss and guild boss at their top difficulty, an endless boss floor, a kingdom dragon,
// eight day dungeons, the first tower hero and the ranked arena at three levels. Each fight is
// played by the hero of its level in its kit, set up through the command channel: a few times on
// the fight's automatic play (the day dungeons, which have none, by a player's hands), each in a
// fresh game whose dice are seeded, and once standing idle (a day dungeon three times). The winner
// agrees with the model's in every run, and the runs' mean clear time, HP taken and idle-loss time
// agree with the model's within the tolerances below. The tower and the ranked arena, whose fighters fight by themselves, are played
// several times over in one game, to the first fall: where the model calls the fight even, the
// game's fights go both ways; else the winner agrees in every fight; and the mean time to the first
// fall and the winner's HP left agree with the model's. Each fight prints its row of the agreement
// table (fight, hero level, model / game: the winner, the clear time, the HP taken, the idle-loss
// time; for the fighters, the winner or "even", the time to the first fall and the winner's HP
// left) and, beside each of the model's measured rates (tests/model/FightRates.h), what its runs
// measure of it.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/generated/TableScales.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/model/ArenaBot.h"
#include "tests/model/AutoBattleFight.h"
#include "tests/model/FightModel.h"
#include "tests/model/FightRates.h"
#include "tests/support/KitHero.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/model/StageFight.h"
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
// The fought runs of a fight, each in a fresh game (a clear levels the hero up).
constexpr int kRuns = 3;
// The fights of the tower and the ranked arena, one after another in one game (nothing there
// levels the hero up). An even fight goes either way: this many fall all one way one time in 128
// for a fair coin, so the game's fights of an even one go both ways.
constexpr int kSelfFights = 8;
// The model plays a fight of two fighters over its own dice this many times (from one seed); it
// calls the fight even when the hero wins between a third and two thirds of them. Its means play
// an even fight's winner as one that only just stands, where dice leave it a fifth or so.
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

enum class Mode { Story, Week, Guild, Endless, Kingdom, DayDungeon, Tower, Arena };

struct Row {
    const char* name;
    Mode mode;
    int a, b;  // stage type and stage; boss and difficulty; the endless or kingdom stage; the day
               // dungeon and its difficulty; the tower floor; the arena level
};

const Row kSpread[] = {
    {"Stage1_1", Mode::Story, 1, 1},        // a new hero's first stage
    {"Stage1_5", Mode::Story, 1, 5},        // the first semi-boss
    {"Stage4_10", Mode::Story, 4, 10},      // a boss among monsters that rise again once
    {"Stage20_13", Mode::Story, 20, 13},    // late, plain
    {"Stage21_35", Mode::Story, 21, 35},    // late, a semi-boss among summoners
    {"Stage22_40", Mode::Story, 22, 40},    // the story's last boss
    {"WeekBoss4_10", Mode::Week, 4, 10},    // the last week boss at its top difficulty
    {"GuildBoss2_10", Mode::Guild, 2, 10},  // the last guild boss at its top difficulty
    {"EndlessFloor100", Mode::Endless, 100, 0},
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
};

// The row by its name in the test's messages.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

bool bossScene(const Row& r) { return r.mode == Mode::Week || r.mode == Mode::Guild; }
bool autoFight(const Row& r) { return bossScene(r) || r.mode == Mode::Endless || r.mode == Mode::Kingdom; }
// The fights whose fighters fight by themselves: no hero stands idle there.
bool selfFighting(const Row& r) { return r.mode == Mode::Tower || r.mode == Mode::Arena; }
// The story's stage types whose gimmick's stones and traps strike as shots do.
bool hazardStage(const Row& r) {
    return r.mode == Mode::Story && (r.a == 1 || r.a == 2 || r.a == 5 || r.a == 8 || r.a == 11 || r.a == 12);
}
// The hero's class in the battle section: the arena's own fighter where the fighters fight by
// themselves.
std::string heroClass(const Row& r) { return selfFighting(r) ? "C_HERO_PVP" : "C_TEST_HERO"; }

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

// One run of a fight, from the samples of the game's battle section.
struct Played {
    bool won = false;  // fought: cleared; idle: the hero fell
    double time = 0;   // fought: when it was cleared (or lost); idle: when the hero fell, or how long it stood
    double hp = 0;               // the hero's HP
    Hits hits;                   // what reached it (idle: from the moment it stood)
    // The time a foe stood within a blow of the hero, and the mean count of those foes then; when
    // the first blow reached it (on the run's clock).
    double engaged = 0, crowd = 0, contact = -1;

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
std::string meanAndRange(const std::vector<double>& v, double scale) {
    if (v.empty()) return "-";
    return eng::stringFormat("%.0f (%.0f-%.0f)", scale * mean(v), scale * *std::min_element(v.begin(), v.end()),
                             scale * *std::max_element(v.begin(), v.end()));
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

    static SelfFight of(const fight_model::Fight& f, const Outcome& o) {
        SelfFight m;
        fight_model::Fight unfelled = f;
        unfelled.hero.hp = INFINITY;
        m.heroFells = fight_model::play(unfelled).timeToWin;
        m.foeFells = o.timeToLoseIdle;
        m.dice = fight_model::arenaDice(f, kModelFights, kModelSeed);
        m.even = m.dice.heroWon >= kEvenLeast && m.dice.heroWon <= kEvenMost;
        m.heroWins = m.dice.heroWon > 0.5;
        return m;
    }
};

class ModelAgreement : public testing_support::PlayedGameTest, public ::testing::WithParamInterface<Row> {
protected:
    // The week boss's entries come on a Friday's week info; the arena's fights are as short as a
    // headless game plays them, and as many as a row fights.
    std::string serverSettings() const override {
        const std::string arena = GetParam().mode == Mode::Arena ? R"(, "arena": {"daily_battles": 0})" : "";
        return "{" + testing_support::middayMember(5) + ", " + testing_support::headlessFightSettings() + arena + "}";
    }
    // The ranked arena's bot of the row's level.
    std::string serverSeed() const override {
        const Row& r = GetParam();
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
        }
        return {};  // every mode returns above
    }
    static Outcome modelOutcome(const Row& r, const fight_model::Fight& f, const testing_support::HeroTotals& h) {
        if (r.mode == Mode::DayDungeon) return fight_model::playDayDungeon(r.a, r.b, fight_model::heroOf(h));
        return r.mode == Mode::Story ? fight_model::play(f) : fight_model::playAuto(f);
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
    // the foes near it, `dt` after the last sample, at `now` on the run's clock.
    struct Sampler {
        explicit Sampler(std::string heroClass) : hero(std::move(heroClass)) {}
        std::string hero;
        Played p;
        Hits base;
        double crowdSum = 0, crowdSamples = 0;

        void take(const Json::Value& battle, double now, double dt) {
            const Json::Value* h = unitOf(battle, hero);
            if (!h) return;
            p.hp = (*h)["max_hp"].asDouble();
            p.hits = Hits::of((*h)["hits_taken"]).since(base);
            if (p.contact < 0 && p.hits.blows > 0) p.contact = std::max(0.0, now - dt);
            const double hx = (*h)["position"][0].asDouble();
            int near = 0;
            for (const Json::Value& u : battle["units"])
                if (isFoe(u) && std::fabs(u["position"][0].asDouble() - hx) < kBlowReach) ++near;
            if (near > 0) {
                p.engaged += dt;
                crowdSum += near;
                ++crowdSamples;
            }
        }
        // From now on the run counts from a clean sheet (the idle hero of an automatic fight with
        // waves stands from its boss on).
        void restart(const Json::Value& battle) {
            if (const Json::Value* h = unitOf(battle, hero)) base = Hits::of((*h)["hits_taken"]);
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
        Sampler s(heroClass(r));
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
        bool standing = idle && bossScene(r);
        if (standing) send("fight idle");
        double t = 0, from = bossScene(r) ? 0 : -1;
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

    // The tower's or the arena's fights, one after another in one game, set beside the model's.
    void fightBySelf(const Row& r, int level, const table_scales::Kit& kit, const fight_model::Fight& f,
                     const Outcome& o) {
        ASSERT_TRUE(bootToHub());
        if (kit.level > 1) dressKit(kit);
        // The arena's opponent is handed out for the totals the hero uploaded.
        if (r.mode == Mode::Arena)
            for (const char* line : {"server send sync", "server wait 10"}) send(line);
        std::vector<Played> fights;
        for (int n = 0; n < kSelfFights && !HasFailure(); ++n) fights.push_back(playSelfFighting(r));
        EXPECT_EQ(send("progress")["progress"]["heroes"][0]["level"].asInt(), kit.level)
            << r.name << ": the fights levelled the hero";
        EXPECT_EQ(quit(), 0);

        const SelfFight m = SelfFight::of(f, o);
        std::vector<double> times, left;
        int won = 0;
        for (const Played& p : fights) {
            times.push_back(p.time);
            left.push_back(p.winnerLeft);
            won += p.won ? 1 : 0;
        }
        std::printf(
            "| %s | hero %d | won: %s, %.0f %% (by the means the hero fells its foe in %.0f s, the foe the hero "
            "in %.0f s) / %d of %d | first fall: %.0f s / %s s | winner's HP left: %.0f / %s %% |\n",
            r.name, level, m.even ? "even" : m.heroWins ? "yes" : "no", 100 * m.dice.heroWon, m.heroFells, m.foeFells,
            won, static_cast<int>(fights.size()), m.dice.time, meanAndRange(times, 1).c_str(),
            100 * m.dice.winnerLeft, meanAndRange(left, 100).c_str());

        ASSERT_EQ(static_cast<int>(fights.size()), kSelfFights) << r.name;
        for (const Played& p : fights)
            EXPECT_TRUE(p.fell) << r.name << ": a fight did not end in " << kFightLimit << " s";
        if (m.even) {
            EXPECT_GT(won, 0) << r.name << ": an even fight the hero never won";
            EXPECT_LT(won, kSelfFights) << r.name << ": an even fight the hero never lost";
        } else {
            for (const Played& p : fights) EXPECT_EQ(p.won, m.heroWins) << r.name << ": a fight";
        }
        EXPECT_NEAR(mean(times) / m.dice.time, 1, kTimeTolerance) << r.name << ": the time to the first fall";
        EXPECT_NEAR(mean(left), m.dice.winnerLeft, kHpTolerance) << r.name << ": the winner's HP left";
    }

    Played play(const Row& r, bool idle) {
        return autoFight(r) ? playAuto(r, idle) : playStage(r, idle);
    }
};

// A model rate beside what the runs measure of it. Each is measured through the model: the rate
// scaled by the game's figure it drives over the model's (damage from its road, or the time it
// takes), so a model that agrees measures its own rates.
struct Rate {
    std::string name;
    double model, measured;
};

// What the runs measure of the model's rates (story stages and automatic fights).
std::vector<Rate> measuredRates(const Row& r, const fight_model::Fight& fight, const Outcome& model,
                                const Played& still, const std::vector<Played>& runs) {
    namespace story = fight_model::story;
    namespace automatic = fight_model::automatic;
    std::vector<double> melee, shots, bossSkills, engaged, walking;
    const bool storyRow = r.mode == Mode::Story, bossStage = storyRow && r.b % 5 == 0;
    for (const Played& p : runs) {
        melee.push_back(p.hits.melee);
        shots.push_back(p.hits.flat + (bossStage ? 0 : p.hits.skill));
        bossSkills.push_back(bossStage ? p.hits.skill : 0);
        engaged.push_back(p.engaged);
        walking.push_back(p.time - p.engaged);
    }
    const double idleSeconds = std::max(1.0, still.time - still.contact);
    const double idleGame = still.contact >= 0 ? still.hits.melee / idleSeconds : 0;
    const double idleModel = model.idleEngaged > 0 ? model.idleFromBlows / model.idleEngaged : 0;
    const std::pair<const char*, double> idleRate =
        storyRow                  ? std::pair{"story::kMonsterStriking", story::kMonsterStriking}
        : bossScene(r)            ? std::pair{"automatic::kWeekBossBlows", automatic::kWeekBossBlows}
        : r.mode == Mode::Endless ? std::pair{"automatic::kEndlessBossBlows", automatic::kEndlessBossBlows}
                                  : std::pair{"automatic::kDragonBlows", automatic::kDragonBlows};
    const std::pair<const char*, double> fought =
        storyRow       ? std::pair{"story::kFoughtShare", story::kFoughtShare}
        : bossScene(r) ? std::pair{"automatic::kWeekBossFoughtShare", automatic::kWeekBossFoughtShare}
                       : std::pair{"automatic::kFoughtShare", automatic::kFoughtShare};
    const std::pair<const char*, double> striking =
        storyRow       ? std::pair{"story::kStriking", story::kStriking}
        : bossScene(r) ? std::pair{"automatic::kHeldBackByBoss", automatic::kHeldBackByBoss}
                       : std::pair{"automatic::kStrikingOverStory", automatic::kStrikingOverStory};
    const double idleMeasured = idleModel > 0 ? idleRate.second * idleGame / idleModel : 0;
    std::vector<Rate> rates = {
        {idleRate.first, idleRate.second, idleMeasured},
        // The blows on the fighting hero, as a share of those the idle run measured.
        {fought.first, fought.second,
         model.fromBlows > 0 && idleMeasured > 0
             ? idleRate.second * fought.second * mean(melee) / model.fromBlows / idleMeasured
             : 0},
        {striking.first, striking.second, striking.second * model.engaged / mean(engaged)},
        {storyRow ? "story::kRoomLead, kWaveLead, kBossLead (the time no foe stands before the hero, s)"
                  : "automatic::kBossFightLead, kFightLead, kWaveLead, kBossLead (the time no foe stands before the "
                    "hero, s)",
         model.timeToWin - model.engaged, mean(walking)},
    };
    if (!storyRow) return rates;
    rates.push_back(
        {"story::kFirstRoomLead (the first blow on an idle hero, s)", story::kFirstRoomLead, still.contact});
    // The foes that strike an idle hero in the model: its first stretch's, at most kAtOnce.
    int first = 0;
    for (const fight_model::Group& g : fight.legs.front().groups) first += g.count;
    rates.push_back({"story::kAtOnce (the foes within a blow of an idle hero)",
                     static_cast<double>(std::min(first, fight.atOnce)), still.crowd});
    const double shooters = model.fromSkills - model.fromBossSkills;
    if (!hazardStage(r) && shooters > 0 && model.idleFromSkills > 0) {
        const double idleShots = (still.hits.flat + still.hits.skill) / idleSeconds;
        const double measured = story::kMonsterShot * idleShots / (model.idleFromSkills / model.idleEngaged);
        rates.push_back({"story::kMonsterShot", story::kMonsterShot, measured});
        // The shots on the fighting hero, as a share of those the idle run measured.
        rates.push_back({"story::kShotsFoughtShare", story::kShotsFoughtShare,
                         story::kMonsterShot * story::kShotsFoughtShare * mean(shots) / shooters / measured});
    }
    if (model.fromBossSkills > 0)
        rates.push_back(
            {"story::kBossSkill", story::kBossSkill, story::kBossSkill * mean(bossSkills) / model.fromBossSkills});
    return rates;
}

// What the runs measure of the day dungeon's rates (a player's hands before a dragon that stands
// still). The dragon's reach is measured a second of the time it stands before the hero, over
// what its bullets and shells, and its ground strikes, would take all landing; the idle hero's
// minions come one after another and crowd it, so their blows grow with the square of the time
// from the first.
struct DragonLanding {
    double strikes = 0, foughtShots = 0, idleShots = 0;  // damage a second, all landing

    // Read while the store is up.
    static DragonLanding of(const Row& r, const fight_model::Fighter& hero) {
        namespace dd = fight_model::day_dungeon;
        const int row = fight_model::dragonRow(r.a, r.b);
        const auto landing = [&](const dd::DragonReach& reach) {
            return fight_model::skillsPerSecondDamage(fight_model::weekDragon(r.a, row, reach), hero);
        };
        return {landing({0, 1, 0}), landing({dd::kFoughtReach.shots, 0, dd::kFoughtReach.shells}),
                landing({dd::kIdleReach.shots, 0, dd::kIdleReach.shells})};
    }
};

std::vector<Rate> dayDungeonRates(const DragonLanding& landing, const Outcome& model, const std::vector<Played>& stood,
                                  const std::vector<Played>& runs) {
    namespace dd = fight_model::day_dungeon;
    std::vector<double> leads, melee, foughtShots, foughtStrikes;
    const double fought = std::max(1.0, [&] {
        std::vector<double> e;
        for (const Played& p : runs) e.push_back(p.engaged);
        return mean(e);
    }());
    for (const Played& p : runs) {
        leads.push_back(p.time - p.engaged);
        melee.push_back(p.hits.melee);
        foughtShots.push_back(p.hits.flat / fought / landing.foughtShots);
        foughtStrikes.push_back(p.hits.skill / fought / landing.strikes);
    }
    std::vector<double> idleShots, idleStrikes, minionLeads, crowd;
    const double firstBlow = dd::kDragonLead + dd::kMinionLead;
    const double crowdModel = model.idleFromBlows / std::pow(std::max(1.0, model.timeToLoseIdle - firstBlow), 2);
    for (const Played& p : stood) {
        const double standing = std::max(1.0, p.time - dd::kDragonLead);
        idleShots.push_back(p.hits.flat / standing / landing.idleShots);
        idleStrikes.push_back(p.hits.skill / standing / landing.strikes);
        if (p.contact < 0) continue;
        minionLeads.push_back(p.contact - dd::kDragonLead);
        if (crowdModel > 0) crowd.push_back(p.hits.melee / std::pow(std::max(1.0, p.time - p.contact), 2) / crowdModel);
    }
    return {
        {"day_dungeon::kDragonLead (the time no foe stands before the hero, s)", dd::kDragonLead, mean(leads)},
        {"day_dungeon::kStrikingOverStory", dd::kStrikingOverStory, dd::kStrikingOverStory * model.engaged / fought},
        {"day_dungeon::kFoughtReach.shots", dd::kFoughtReach.shots, dd::kFoughtReach.shots * mean(foughtShots)},
        {"day_dungeon::kFoughtReach.strikes", dd::kFoughtReach.strikes, mean(foughtStrikes)},
        {"day_dungeon::kFoughtReach.shells", dd::kFoughtReach.shells, dd::kFoughtReach.shells * mean(foughtShots)},
        {"day_dungeon::kIdleReach.shots", dd::kIdleReach.shots, dd::kIdleReach.shots * mean(idleShots)},
        {"day_dungeon::kIdleReach.strikes", dd::kIdleReach.strikes, mean(idleStrikes)},
        {"day_dungeon::kIdleReach.shells", dd::kIdleReach.shells, dd::kIdleReach.shells * mean(idleShots)},
        {"day_dungeon::kMinionLead (the first blow on an idle hero after the dragon's lead, s)", dd::kMinionLead,
         mean(minionLeads)},
        {"day_dungeon::kMinionBlows", dd::kMinionBlows, dd::kMinionBlows * mean(crowd)},
        {"day_dungeon::kMinionFoughtShare", dd::kMinionFoughtShare,
         model.fromBlows > 0 ? dd::kMinionFoughtShare * mean(melee) / model.fromBlows : 0},
    };
}

TEST_P(ModelAgreement, TheGamesFightsAgreeWithTheModel) {
    const Row& r = GetParam();
    // The model, over this program's own store of the shipped tables.
    std::optional<testing_support::TableStore> tables(std::in_place);
    const int level = heroLevel(r);
    const table_scales::Kit& kit = table_scales::kitOf(level);
    const testing_support::HeroTotals hero = testing_support::KitHero::dress(kit);
    const fight_model::Fight fight = modelFight(r, hero);
    const Outcome model = modelOutcome(r, fight, hero);
    const DragonLanding landing = r.mode == Mode::DayDungeon ? DragonLanding::of(r, fight.hero) : DragonLanding();
    tables.reset();
    if (selfFighting(r)) {
        fightBySelf(r, level, kit, fight, model);
        return;
    }

    // The game, each run in a fresh game whose dice its number seeds: run 0 stands idle, runs 1 to
    // kRuns fight, and a day dungeon stands idle twice more after them (no hero stands idle where the
    // fighters fight by themselves).
    std::vector<Played> stood, runs;
    const int last = r.mode == Mode::DayDungeon ? 2 * kRuns - 1 : kRuns;
    for (int run = 0; run <= last; ++run) {
        // The game the fixture launched plays run 0.
        if (run > 0) {
            EXPECT_EQ(relaunch(kGameSeed + run), 0);
        }
        ASSERT_TRUE(bootToHub());
        if (kit.level > 1) dressKit(kit);
        const bool idle = run == 0 || run > kRuns;
        (idle ? stood : runs).push_back(play(r, idle));
    }
    EXPECT_EQ(quit(), 0);

    std::vector<double> times, taken;
    int won = 0;
    for (const Played& p : runs) {
        times.push_back(p.time);
        taken.push_back(p.taken());
        won += p.won ? 1 : 0;
    }
    std::vector<double> idleTimes;
    int fell = 0;
    for (const Played& p : stood) {
        idleTimes.push_back(p.time);
        fell += p.won ? 1 : 0;
    }
    const std::string gameIdle = stood.empty()                          ? std::string("-")
                                 : fell == 0                            ? std::string("stands")
                                 : fell < static_cast<int>(stood.size()) ? eng::stringFormat("falls in %d of %d", fell,
                                                                                            static_cast<int>(stood.size()))
                                 : stood.size() == 1                    ? eng::stringFormat("%.0f s", idleTimes.front())
                                                                        : meanAndRange(idleTimes, 1) + " s";
    const double hp = fight.hero.hp;
    const double modelTaken = model.damageTaken / hp;
    std::printf(
        "| %s | hero %d | won: %s / %d of %d | clear: %.0f s / %s s | HP taken: %.0f / %s %% | idle loss: %s / %s "
        "|\n",
        r.name, level, model.won ? "yes" : "no", won, static_cast<int>(runs.size()), model.timeToWin,
        meanAndRange(times, 1).c_str(), 100 * modelTaken, meanAndRange(taken, 100).c_str(),
        model.lostIdle ? eng::stringFormat("%.0f s", model.timeToLoseIdle).c_str() : "stands", gameIdle.c_str());
    for (const Rate& rate : r.mode == Mode::DayDungeon ? dayDungeonRates(landing, model, stood, runs)
                                                       : measuredRates(r, fight, model, stood.front(), runs))
        std::printf("|   | %s | model %.3f | measured %.3f |\n", rate.name.c_str(), rate.model, rate.measured);
    // The winner agrees in every run; the means agree within the tolerances.
    for (const Played& p : runs) EXPECT_EQ(p.won, model.won) << r.name << ": a fought run";
    for (const Played& p : stood) EXPECT_EQ(p.won, model.lostIdle) << r.name << ": an idle run";
    EXPECT_NEAR(mean(times) / model.timeToWin, 1, kTimeTolerance) << r.name << ": the clear time";
    EXPECT_NEAR(mean(taken), modelTaken, kHpTolerance) << r.name << ": the HP taken";
    if (model.lostIdle && fell == static_cast<int>(stood.size())) {
        EXPECT_NEAR(mean(idleTimes) / model.timeToLoseIdle, 1, kIdleTolerance) << r.name << ": the idle-loss time";
    }
}

INSTANTIATE_TEST_SUITE_P(Spread, ModelAgreement, ::testing::ValuesIn(kSpread),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
