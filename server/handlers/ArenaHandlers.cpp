// The three arenas (ranked, endless, mirror), their boards, and the guild member record.
// Opponents are copies of other accounts: a player's own hero totals, as its game last reported
// them and the server checked them, over a copy made up from the account's level and power (the
// skills, pets and looks, and every stat of a bot or of a player who never reported). The search
// matches the hero that fights on both sides: the player's by the hero it plays now, each
// candidate by what its copy fights as, and a copy is handed out only as it was matched. The client
// only ever reports wins, so a fight that never reports one is settled as lost: at the
// next start in that arena, at the standing request once a short grace has passed, or when it
// grows too old. Every change to a standing runs inside the database's one writer, so one
// account's results and settlements apply in the order they arrive; the boards, the standing's
// answer and the member record are read beside it, so a full disk still answers them.
#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "server/core/ArenaCopy.h"
#include "server/core/NameRules.h"
#include "server/core/PlayerTotals.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/BattleTable.h"
#include "server/handlers/FightBounds.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

enum Arena { Ranked = 0, Endless = 1, Mirror = 2 };

constexpr int kListRows = 100;
constexpr int kNearest = 5;  // the new opponent is drawn from this many closest candidates
constexpr int64_t kRankedStartPoints = 1000;

// Refusals of a start are shown to the player as they stand.
constexpr const char* kNoOpponentText = "Find an opponent first.";
constexpr const char* kDailyCapText = "No arena battles are left today.";

const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS arena_copy (
  user_num INTEGER PRIMARY KEY,
  copy_json TEXT NOT NULL,
  source TEXT NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS arena_totals (
  user_num INTEGER PRIMARY KEY,
  totals_json TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  level INTEGER,
  power REAL
);
CREATE TABLE IF NOT EXISTS arena_standing (
  user_num INTEGER NOT NULL,
  arena INTEGER NOT NULL,
  rank_point INTEGER NOT NULL DEFAULT 0,
  win INTEGER NOT NULL DEFAULT 0,
  lose INTEGER NOT NULL DEFAULT 0,
  suc_win INTEGER NOT NULL DEFAULT 0,
  suc_win_max INTEGER NOT NULL DEFAULT 0,
  current_opponent INTEGER NOT NULL DEFAULT 0,
  previous_opponent INTEGER NOT NULL DEFAULT 0,
  chain_step INTEGER NOT NULL DEFAULT 0,
  current_level INTEGER NOT NULL DEFAULT 0,
  current_power REAL NOT NULL DEFAULT 0,
  matched_for REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (user_num, arena)
);
)SQL" BATTLE_TABLE_SQL;

#define NOT_BANNED(col) col " NOT IN (SELECT user_num FROM moderation WHERE forever <> 0)"

constexpr Fight kFights[] = {Fight::ArenaRanked, Fight::ArenaEndless, Fight::ArenaMirror};

const char* kindOf(int arena) {
    static const char* const kinds[] = {"arena_ranked", "arena_endless", "arena_mirror"};
    return kinds[arena];
}

// Rank grade: the tier that rank_point has reached (1 = the lowest).
const int64_t kGradeFloors[] = {0, 1100, 1200, 1350, 1500, 1700, 1900, 2200, 2500, 3000};

int rankGrade(int64_t rankPoint) {
    int grade = 1;
    for (size_t i = 1; i < std::size(kGradeFloors); ++i)
        if (rankPoint >= kGradeFloors[i]) grade = static_cast<int>(i) + 1;
    return grade;
}

// The arenas' daily fights. The ranked arena's tickets refill to ten at the server's day reset,
// its screen refills them once more at most (its countdown runs 16 hours past the next reset), and
// membership and mail grants add three at a time (ten held at most): thirty stands above all of
// that together. The endless and mirror arenas spend an entry on each start the server allows,
// and the daily reset sets them back to fifty and ten; nothing else adds one.
constexpr int64_t kDailyBattles[] = {30, 50, 10};

struct ArenaRules {
    int64_t graceSeconds = 3;
    int64_t expireSeconds = 600;
    int64_t dailyBattles[3] = {kDailyBattles[0], kDailyBattles[1], kDailyBattles[2]};  // 0: no cap
};

ArenaRules rulesOf(const ServerContext& ctx) {
    const Json::Value& a = ctx.settings.document["arena"];
    ArenaRules r;
    if (!a.isObject()) return r;
    r.graceSeconds = std::max<int64_t>(0, a.get("grace_seconds", 3).asInt64());
    r.expireSeconds = std::max<int64_t>(1, a.get("expire_seconds", 600).asInt64());
    // One number caps every arena alike; an object names them ("ranked", "endless", "mirror").
    const Json::Value& daily = a["daily_battles"];
    static const char* const names[] = {"ranked", "endless", "mirror"};
    for (int arena = 0; arena < 3; ++arena) {
        const Json::Value& v = daily.isObject() ? daily[names[arena]] : daily;
        if (v.isNumeric()) r.dailyBattles[arena] = std::max<int64_t>(0, v.asInt64());
    }
    return r;
}

// The level and power a fighter is matched by: those it fights with.
struct Figures {
    int64_t level = 0;
    double power = 0;
    bool operator==(const Figures&) const = default;
};

struct Standing {
    int64_t rankPoint = 0, win = 0, lose = 0, sucWin = 0, sucWinMax = 0, current = 0, previous = 0, chain = 0;
    // What the current opponent fought as when it was drawn, and the strength it was drawn for.
    Figures matched;
    double matchedFor = 0;
};

// The standing as stored; an account that never had one stands where its first request puts it.
Standing storedStanding(Database& db, int64_t un, int arena) {
    auto st = db.prepare(
        "SELECT rank_point, win, lose, suc_win, suc_win_max, current_opponent, previous_opponent, chain_step, "
        "current_level, current_power, matched_for FROM arena_standing WHERE user_num = ? AND arena = ?");
    st.bind(1, un).bind(2, arena);
    if (!st.step()) {
        Standing fresh;
        fresh.rankPoint = arena == Ranked ? kRankedStartPoints : 0;
        return fresh;
    }
    return {st.i64(0), st.i64(1), st.i64(2), st.i64(3), st.i64(4), st.i64(5), st.i64(6), st.i64(7),
            {st.i64(8), st.f64(9)}, st.f64(10)};
}

// The same, its row made first, for the writes that save it.
Standing standingOf(Database& db, int64_t un, int arena) {
    exec(db, "INSERT OR IGNORE INTO arena_standing (user_num, arena, rank_point) VALUES (?,?,?)",
         un, arena, arena == Ranked ? kRankedStartPoints : 0);
    return storedStanding(db, un, arena);
}

void saveStanding(Database& db, int64_t un, int arena, const Standing& s) {
    exec(db,
         "UPDATE arena_standing SET rank_point = ?, win = ?, lose = ?, suc_win = ?, suc_win_max = ?, "
         "current_opponent = ?, previous_opponent = ?, chain_step = ?, current_level = ?, current_power = ?, "
         "matched_for = ? WHERE user_num = ? AND arena = ?",
         s.rankPoint, s.win, s.lose, s.sucWin, s.sucWinMax, s.current, s.previous, s.chain, s.matched.level,
         s.matched.power, s.matchedFor, un, arena);
}

void applyLoss(Standing& s, int arena) {
    s.lose += 1;
    s.sucWin = 0;
    s.chain = 0;
    if (arena == Ranked) s.rankPoint = std::max<int64_t>(0, s.rankPoint - 10);
}

void applyWin(Standing& s, int arena) {
    s.win += 1;
    s.sucWin += 1;
    s.sucWinMax = std::max(s.sucWinMax, s.sucWin);
    s.rankPoint += arena == Ranked ? 20 : arena == Endless ? 10 + std::min<int64_t>(s.chain, 20) : 10;
    s.chain += 1;
}

// The open fights of this arena started at or before `cutoff`.
int64_t openUntil(Database& db, int64_t un, int arena, int64_t cutoff) {
    auto st = db.prepare("SELECT COUNT(*) FROM battle WHERE user_num = ? AND kind = ? AND status = 'open' AND started_at <= ?");
    st.bind(1, un).bind(2, kindOf(arena)).bind(3, cutoff);
    st.step();
    return st.i64(0);
}

// Open fights of this arena started at or before `cutoff` are lost.
void settle(Database& db, int64_t un, int arena, int64_t cutoff) {
    const int64_t lost = openUntil(db, un, arena, cutoff);
    if (lost == 0) return;
    exec(db,
         "UPDATE battle SET status = 'lost' WHERE user_num = ? AND kind = ? AND status = 'open' AND started_at <= ?",
         un, kindOf(arena), cutoff);
    Standing s = standingOf(db, un, arena);
    for (int64_t i = 0; i < lost; ++i) applyLoss(s, arena);
    saveStanding(db, un, arena, s);
}

void settleExpired(ScriptCall& call, int64_t un, int arena) {
    settle(*call.ctx.db, un, arena, call.ctx.clock.now() - rulesOf(call.ctx).expireSeconds);
}

// The open fights a request beside a fight (the standing, the next endless opponent) may call
// lost are those started at or before this: none still inside the arena's shortest fight, whose
// result may then be on its way for the grace; and every one past the expiry.
int64_t overdueCutoff(ScriptCall& call, int arena) {
    const ArenaRules rules = rulesOf(call.ctx);
    const int64_t now = call.ctx.clock.now();
    const int64_t running = shortestFight(call.ctx, kFights[arena]) + rules.graceSeconds;
    return std::max(now - running, now - rules.expireSeconds);
}

void settleOverdue(ScriptCall& call, int64_t un, int arena) {
    settle(*call.ctx.db, un, arena, overdueCutoff(call, arena));
}

// --- copies

void ensureProfile(Database& db, int64_t un) {
    exec(db, "INSERT OR IGNORE INTO profile (user_num) VALUES (?)", un);
}

// The player looking for an opponent fights with the hero it plays now, so it is matched by that
// hero as the account last synced it: its level and attack power (the progress sync's
// attack_power_now, the endless and mirror starts' attack_power), or what the level alone stands
// for when that is more (a sync may come before the game counts a hero's new level into its
// power). The best any of the account's heroes ever had (attack_power_max) is no hero that fights.
// The totals the account reports are held to the same hero.
PlayerTotals::Account searcherOf(const ServerContext& ctx, int64_t un) { return accountOf(ctx, un, Hero::Playing); }

// A made-up copy fights as the story's hero of its level, whatever power its account synced.
Figures madeUp(int64_t level) {
    const int64_t l = std::clamp<int64_t>(level, 1, ArenaCopy::kMaxLevel);
    return {l, ArenaCopy::madeUpPower(l)};
}

// A copy made of kept totals fights with their level and the power they count.
Figures figuresOf(const Json::Value& totals) { return {totals["user_level"].asInt64(), PlayerTotals::power(totals)}; }

struct Fighter {
    int64_t un = 0;
    Figures fights;
};

// The totals the account's game last reported and the server kept; nullopt when it never did, or
// when what is stored is no hero's by the bounds in force now (an older server's checks let it by).
std::optional<Json::Value> reportedTotals(Database& db, int64_t un) {
    auto st = db.prepare("SELECT totals_json FROM arena_totals WHERE user_num = ?");
    st.bind(1, un);
    if (!st.step()) return std::nullopt;
    Json::Value v;
    std::istringstream in(st.text(0));
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr) || !v.isObject()) return std::nullopt;
    return PlayerTotals::check(v, PlayerTotals::Limits{table_scales::kTopLevel, HUGE_VAL, std::nullopt}).totals;
}

// Keeps beside the account's totals what a copy made of them fights as, the figures the search
// matches it by (none when the bounds in force refuse them: its copy is made up).
void keepFigures(Database& db, int64_t un) {
    const std::optional<Json::Value> totals = reportedTotals(db, un);
    auto st = db.prepare("UPDATE arena_totals SET level = ?, power = ? WHERE user_num = ?");
    if (totals) {
        const Figures f = figuresOf(*totals);
        st.bind(1, f.level).bind(2, f.power);
    } else {
        st.bindNull(1);
        st.bindNull(2);
    }
    st.bind(3, un);
    st.run();
}

// The copy of an account as it stands now, what it was made from and what it fights as.
struct MadeCopy {
    int64_t userNum = 0;
    Json::Value copy;
    const char* source = "";
    Figures fights;
};

// Makes the copy of an account (only reads); nullopt for no account. powerAs replaces the power
// a made-up copy shows: in the endless chain the chain sets it, the account lends its looks.
std::optional<MadeCopy> makeCopy(Database& db, int64_t un, std::optional<double> powerAs = {}) {
    auto st = db.prepare(
        "SELECT a.name, a.is_bot, COALESCE(p.level, 0), COALESCE(p.power_now, 0), COALESCE(p.power_max, 0), "
        "COALESCE(g.name, ''), COALESCE(g.mark_no, 0) FROM account a LEFT JOIN profile p ON p.user_num = a.user_num "
        "LEFT JOIN guild_member m ON m.user_num = a.user_num LEFT JOIN guild g ON g.guild_id = m.guild_id "
        "WHERE a.user_num = ?");
    st.bind(1, un);
    if (!st.step()) return std::nullopt;
    CopySource src;
    src.userNum = un;
    src.name = st.text(0);
    bool bot = st.i64(1) != 0;
    src.level = static_cast<int>(std::clamp<int64_t>(st.i64(2), 1, ArenaCopy::kMaxLevel));
    src.powerNow = powerAs ? std::min(st.f64(3), *powerAs) : st.f64(3);
    src.powerMax = powerAs ? *powerAs : st.f64(4);
    src.guildName = st.text(5);
    src.guildMarkNo = static_cast<int>(st.i64(6));
    Standing s = storedStanding(db, un, Ranked);
    src.rankPoint = s.rankPoint;
    src.win = s.win;
    src.lose = s.lose;
    src.sucWin = s.sucWin;
    src.sucWinMax = s.sucWinMax;
    Json::Value made = ArenaCopy::synthesize(src);
    // A player who reported their totals fights with them, whatever strength the chain asked for:
    // the chain chose the account for its power.
    const std::optional<Json::Value> totals = bot ? std::nullopt : reportedTotals(db, un);
    if (totals) PlayerTotals::applyTo(made, *totals);
    return MadeCopy{un, ArenaCopy::sanitize(made), bot ? "seed" : totals ? "player" : "synth",
                    totals ? figuresOf(*totals) : madeUp(src.level)};
}

// Keeps a copy as its account's latest.
void keepCopy(Database& db, const MadeCopy& c, int64_t now) {
    exec(db,
         "INSERT INTO arena_copy (user_num, copy_json, source, updated_at) VALUES (?,?,?,?) ON CONFLICT(user_num) "
         "DO UPDATE SET copy_json = excluded.copy_json, source = excluded.source, updated_at = excluded.updated_at",
         c.userNum, toJson(c.copy), c.source, now);
}

// Hands out a copy as its account's latest; no copy answers that there is no opponent.
ScriptReply serve(Database& db, const std::optional<MadeCopy>& made, int64_t now) {
    if (!made) return tok::PostNoData;
    keepCopy(db, *made, now);
    return ScriptReply(toJson(made->copy));
}

// A fresh server still has someone to fight: a few bots appear the first time an opponent is
// wanted, unless a seed already brought bots.
void ensureBots(ServerContext& ctx) {
    Database& db = *ctx.db;
    {
        auto any = db.prepare("SELECT 1 FROM account WHERE is_bot <> 0 LIMIT 1");
        if (any.step()) return;
    }
    static const struct {
        const char* name;
        int level;
    } kBots[] = {{"Ashwin", 25}, {"Bryony", 30}, {"Cedric", 40}, {"Elowen", 50},
                 {"Finnian", 60}, {"Hazel", 75}, {"Oswin", 90}, {"Yvaine", 99}};
    int64_t now = ctx.clock.now();
    for (const auto& b : kBots) {
        if (ctx.names.judge(b.name) != NameRules::Verdict::Possible) continue;
        {
            // Scoped: account creation borrows the same cached statement.
            auto taken = db.prepare("SELECT 1 FROM account WHERE name_key = ?");
            taken.bind(1, NameRules::key(b.name));
            if (taken.step()) continue;
        }
        NewAccount spec;
        spec.name = b.name;
        auto acc = Accounts::create(db, spec, now);
        if (!acc) continue;
        exec(db, "UPDATE account SET is_bot = 1 WHERE user_num = ?", acc->userNum);
        double power = 400.0 * b.level;
        exec(db,
             "INSERT OR REPLACE INTO profile (user_num, level, power_now, power_max, power_max_all, updated_at) "
             "VALUES (?,?,?,?,?,?)",
             acc->userNum, b.level, power, power, power, now);
    }
}

std::mt19937_64& rng() {
    static std::mt19937_64 r{std::random_device{}()};
    return r;  // only used under the database lock
}

// Candidates closest to (rank point, power), never `me` nor anyone in `avoid`, never banned. Each
// is matched by what its copy fights as: a player's kept totals by the figures kept beside them, a
// made-up copy by the story's hero of its level.
std::vector<Fighter> nearest(Database& db, int64_t me, const std::vector<int64_t>& avoid, int64_t rankPoint,
                             double power, bool byRankPoint) {
    auto st = db.prepare(
        "SELECT p.user_num, a.is_bot, p.level, t.level, t.power, COALESCE(s.rank_point, ?1) "
        "FROM profile p JOIN account a ON a.user_num = p.user_num "
        "LEFT JOIN arena_totals t ON t.user_num = p.user_num "
        "LEFT JOIN arena_standing s ON s.user_num = p.user_num AND s.arena = 0 "
        "WHERE p.user_num <> ?2 AND p.level > 0 AND " NOT_BANNED("p.user_num"));
    st.bind(1, kRankedStartPoints).bind(2, me);
    struct Scored {
        Fighter f;
        double score;
    };
    std::vector<Scored> all;
    const double p0 = std::max(power, 1.0);
    while (st.step()) {
        int64_t un = st.i64(0);
        if (std::find(avoid.begin(), avoid.end(), un) != avoid.end()) continue;
        // Bots fight made up; so does a player whose totals the bounds in force refuse.
        const bool kept = st.i64(1) == 0 && !st.isNull(4);
        const Figures f = kept ? Figures{st.i64(3), st.f64(4)} : madeUp(st.i64(2));
        double score = std::abs(f.power - power) / p0;
        if (byRankPoint) score += std::abs(static_cast<double>(st.i64(5) - rankPoint)) / 100.0;
        all.push_back({{un, f}, score});
    }
    std::sort(all.begin(), all.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score < b.score : a.f.un < b.f.un;
    });
    std::vector<Fighter> out;
    for (size_t i = 0; i < all.size() && i < static_cast<size_t>(kNearest); ++i) out.push_back(all[i].f);
    return out;
}

std::optional<Fighter> pickFrom(const std::vector<Fighter>& c) {
    if (c.empty()) return std::nullopt;
    std::uniform_int_distribution<size_t> d(0, c.size() - 1);
    return c[d(rng())];
}

// Draws an opponent near `strength` and makes its copy, which fights as it was matched: one whose
// kept figures no longer hold (the bounds in force now refuse its totals) has them counted again,
// and the draw is made again.
std::optional<MadeCopy> draw(Database& db, int64_t me, const std::vector<int64_t>& avoid, int64_t rankPoint,
                             double strength, bool byRankPoint, std::optional<double> powerAs = {}) {
    constexpr int kDraws = 8;  // each draw that misses sets one candidate right
    for (int n = 0; n < kDraws; ++n) {
        auto pick = pickFrom(nearest(db, me, avoid, rankPoint, strength, byRankPoint));
        if (!pick) return std::nullopt;
        auto made = makeCopy(db, pick->un, powerAs);
        if (made && made->fights == pick->fights) return made;
        keepFigures(db, pick->un);
    }
    return std::nullopt;
}

bool usable(Database& db, int64_t un) {
    if (un == 0) return false;
    auto st = db.prepare("SELECT 1 FROM account WHERE user_num = ?1 AND " NOT_BANNED("?1"));
    st.bind(1, un);
    return st.step();
}

// --- ranked arena

// The opponent drawn becomes the current one, with what it fights as and the strength it was
// drawn for.
void makeCurrent(Standing& s, const MadeCopy& made, double strength) {
    if (s.current != 0) s.previous = s.current;
    s.current = made.userNum;
    s.matched = made.fights;
    s.matchedFor = strength;
}

// Draws a new ranked opponent near the player's `strength`, never one of `avoid`, which becomes
// the current one.
std::optional<MadeCopy> newRankedOpponent(ScriptCall& call, int64_t un, Standing s, const std::vector<int64_t>& avoid,
                                          double strength) {
    Database& db = *call.ctx.db;
    ensureBots(call.ctx);
    auto made = draw(db, un, avoid, s.rankPoint, strength, true);
    if (!made) return std::nullopt;
    makeCurrent(s, *made, strength);
    saveStanding(db, un, Ranked, s);
    return made;
}

// The current opponent again, while its copy still fights as it did when it was drawn and the
// player's hero is the one it was drawn for; else (the copy grown or made over since, the account
// behind it now on another hero, or the player on one) the draw is made again, the same account
// among the candidates with what it fights as now.
ScriptReply opponentInit(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::PostNoData;
        Database& db = *call.ctx.db;
        Standing s = standingOf(db, un, Ranked);
        const double strength = searcherOf(call.ctx, un).strength;
        std::optional<MadeCopy> made;
        if (usable(db, s.current) && s.matchedFor == strength) made = makeCopy(db, s.current);
        if (made && made->fights != s.matched) made.reset();
        if (!made) made = newRankedOpponent(call, un, s, {}, strength);
        return serve(db, made, call.ctx.clock.now());
    });
}

ScriptReply opponentNew(ScriptCall& call) {
    auto said = call.form.integer("pvp_user_num");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::UuidError;
        Database& db = *call.ctx.db;
        const Standing s = standingOf(db, un, Ranked);
        // A new one is never the one the player just had (with none yet, the one before it).
        const std::vector<int64_t> avoid = {s.current != 0 ? s.current : s.previous, said.value_or(0)};
        const double strength = searcherOf(call.ctx, un).strength;
        return serve(db, newRankedOpponent(call, un, s, avoid, strength), call.ctx.clock.now());
    });
}

// Opens a fight; the open fights of this arena end as lost first. Returns the refusal text or "".
std::string openBattle(ScriptCall& call, int64_t un, int arena, int64_t target) {
    Database& db = *call.ctx.db;
    int64_t now = call.ctx.clock.now();
    settle(db, un, arena, now);
    ArenaRules rules = rulesOf(call.ctx);
    if (rules.dailyBattles[arena] > 0) {
        auto st = db.prepare("SELECT COUNT(*) FROM battle WHERE user_num = ? AND kind = ? AND started_at >= ?");
        st.bind(1, un).bind(2, kindOf(arena)).bind(3, call.ctx.clock.dayStart(now));
        st.step();
        if (st.i64(0) >= rules.dailyBattles[arena]) return kDailyCapText;
    }
    exec(db, "INSERT INTO battle (user_num, kind, target, started_at, status) VALUES (?,?,?,?, 'open')",
         un, kindOf(arena), target, now);
    return "";
}

ScriptReply rankedStart(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        Database& db = *call.ctx.db;
        Standing s = standingOf(db, un, Ranked);
        if (!usable(db, s.current)) return kNoOpponentText;
        std::string refusal = openBattle(call, un, Ranked, s.current);
        if (!refusal.empty()) return refusal;
        return tok::PvpBattleStart;
    });
}

// Stores the level and power the endless and mirror starts carry, as the copies are built from them.
void storeReported(ScriptCall& call, int64_t un) {
    auto level = call.form.integer("user_level");
    auto power = call.form.number("attack_power");
    auto powerMax = call.form.number("attack_power_max");
    Database& db = *call.ctx.db;
    ensureProfile(db, un);
    auto st = db.prepare(
        "UPDATE profile SET level = COALESCE(?, level), power_now = COALESCE(?, power_now), "
        "power_max = COALESCE(?, power_max), updated_at = ? WHERE user_num = ?");
    if (level) st.bind(1, storedLevel(call.ctx, *level)); else st.bindNull(1);
    if (power) st.bind(2, storedPower(call.ctx, *power)); else st.bindNull(2);
    if (powerMax) st.bind(3, storedPower(call.ctx, *powerMax)); else st.bindNull(3);
    st.bind(4, call.ctx.clock.now()).bind(5, un);
    st.run();
}

ScriptReply otherStart(ScriptCall& call, int arena) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        Database& db = *call.ctx.db;
        storeReported(call, un);
        int64_t target = un;  // the mirror fights the player's own copy
        if (arena == Endless) {
            Standing s = standingOf(db, un, Endless);
            if (!usable(db, s.current)) return kNoOpponentText;
            target = s.current;
        }
        std::string refusal = openBattle(call, un, arena, target);
        if (!refusal.empty()) return refusal;
        return arena == Endless ? tok::PvpInfinityBattleStart : tok::PvpMirrorBattleStart;
    });
}

// A won fight: the key must match and the account's latest open fight of the arena must still be
// inside its window. The fight closes, so a second report for it finds nothing open.
ScriptReply result(ScriptCall& call, int arena) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        auto key = call.form.text("result_key");
        if (!key || !Secrets::equal(*key, call.ctx.settings.arenaResultKey)) return tok::ResultKeyError;
        Database& db = *call.ctx.db;
        settleExpired(call, un, arena);
        auto st = db.prepare(
            "SELECT id, started_at FROM battle WHERE user_num = ? AND kind = ? AND status = 'open' ORDER BY id DESC LIMIT 1");
        st.bind(1, un).bind(2, kindOf(arena));
        if (!st.step()) return tok::NoOpenBattle;
        int64_t battle = st.i64(0);
        // A win sooner than the scene can play one was never fought: the fight closes uncounted.
        if (call.ctx.clock.now() - st.i64(1) < shortestFight(call.ctx, kFights[arena])) {
            exec(db, "UPDATE battle SET status = 'refused' WHERE id = ?", battle);
            return tok::FightTooShort;
        }
        exec(db, "UPDATE battle SET status = 'won' WHERE id = ? AND status = 'open'", battle);
        Standing s = standingOf(db, un, arena);
        applyWin(s, arena);
        saveStanding(db, un, arena, s);
        return tok::Ok;
    });
}

// --- standings and boards

#define RANKED_IN(arenaParam) \
    "s.arena = " arenaParam " AND s.win + s.lose > 0 AND " NOT_BANNED("s.user_num")

// The fights past their grace are settled as lost where the storage can take it (the account
// marked active with them); the answer counts them lost either way, so a full disk still tells
// the player their standing, as it will be stored once there is room.
ScriptReply standing(ScriptCall& call, int arena) {
    Database& db = *call.ctx.db;
    auto identify = [&](int64_t& un) {
        return arena == Ranked ? Accounts::triple(db, call.form, un) : Accounts::pair(db, call.form, un);
    };
    writeIfRoom(call, [&] {
        int64_t un = 0;
        if (identify(un) != IdCheck::Ok) return;
        markActive(call, un);
        settleOverdue(call, un, arena);
    });
    return db.read([&]() -> ScriptReply {
        int64_t un = 0;
        if (identify(un) != IdCheck::Ok) return tok::PostNoData;
        Standing s = storedStanding(db, un, arena);
        for (int64_t lost = openUntil(db, un, arena, overdueCutoff(call, arena)); lost > 0; --lost) applyLoss(s, arena);
        const bool ranked = s.win + s.lose > 0;
        // The others from what is stored, the caller as counted here (unless banned for good).
        auto others = db.prepare("SELECT COUNT(*) FROM arena_standing s WHERE " RANKED_IN("?1") " AND s.user_num <> ?2");
        others.bind(1, arena).bind(2, un);
        others.step();
        const int64_t total = others.i64(0) + (ranked && !Accounts::isBannedForever(db, un) ? 1 : 0);
        int64_t rank = 0;
        if (ranked) {
            auto above = db.prepare(
                "SELECT COUNT(*) FROM arena_standing s WHERE " RANKED_IN("?1") " AND s.user_num <> ?3 AND "
                "(s.rank_point > ?2 OR (s.rank_point = ?2 AND s.user_num < ?3))");
            above.bind(1, arena).bind(2, s.rankPoint).bind(3, un);
            above.step();
            rank = above.i64(0) + 1;
        }
        Json::Value v;
        v["rank_point"] = Json::Int64(s.rankPoint);
        v["win"] = Json::Int64(s.win);
        v["lose"] = Json::Int64(s.lose);
        v["rank_grade"] = rankGrade(s.rankPoint);
        v["suc_win"] = Json::Int64(s.sucWin);
        v["suc_win_max"] = Json::Int64(s.sucWinMax);
        v["total_pvp_count"] = Json::Int64(total);
        v["my_pvp_rank"] = Json::Int64(rank);
        return toJson(v);
    });
}

ScriptReply board(ScriptCall& call, int arena, const char* member) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (Accounts::pair(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::PostNoData;
        auto st = call.ctx.db->prepare(
            "SELECT a.name, s.win, s.lose, s.rank_point FROM arena_standing s JOIN account a ON a.user_num = s.user_num "
            "WHERE " RANKED_IN("?1") " ORDER BY s.rank_point DESC, s.user_num LIMIT ?2");
        st.bind(1, arena).bind(2, kListRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["user_name"] = st.text(0);
            r["win"] = Json::Int64(st.i64(1));
            r["lose"] = Json::Int64(st.i64(2));
            r["rank_point"] = Json::Int64(st.i64(3));
            rows.append(r);
        }
        return listLater(member, std::move(rows));
    });
}

// --- endless arena

// The next opponent of the chain: as strong as the player and a step stronger for every win in a
// row (a loss starts the chain over). The one just fought is not drawn again straight away.
ScriptReply endlessOpponent(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::PostNoData;
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        settleOverdue(call, un, Endless);
        ensureBots(call.ctx);
        Standing s = standingOf(db, un, Endless);
        double target = searcherOf(call.ctx, un).strength * (1.0 + 0.15 * static_cast<double>(s.chain));
        auto made = draw(db, un, {s.current}, 0, target, false, target);
        if (!made) return tok::PostNoData;
        makeCurrent(s, *made, target);
        saveStanding(db, un, Endless, s);
        return serve(db, made, now);
    });
}

// --- the player's own totals

// The hero's totals the game reports whenever they change and before an arena search. Kept once
// they are a hero's (PlayerTotals says what that takes); refused whole otherwise, the totals kept
// before standing. A body without fields, as older games send, changes nothing.
ScriptReply myTotals(ScriptCall& call) {
    if (call.form.fields().empty()) return tok::Ok;
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        // The bounds every stored level and attack power keeps.
        PlayerTotals::Limits limits;
        limits.highestLevel = storedLevel(call.ctx, INT64_MAX);
        limits.highestPower = storedPower(call.ctx, HUGE_VAL);
        limits.account = searcherOf(call.ctx, un);
        const PlayerTotals::Verdict v = PlayerTotals::read(call.form, limits);
        if (!v.totals) {
            call.ctx.log("pvp_my_data_update: totals of user " + std::to_string(un) + " refused: " + v.refusal);
            return tok::CopyRefused;
        }
        exec(*call.ctx.db,
             "INSERT INTO arena_totals (user_num, totals_json, updated_at) VALUES (?,?,?) ON CONFLICT(user_num) "
             "DO UPDATE SET totals_json = excluded.totals_json, updated_at = excluded.updated_at",
             un, toJson(*v.totals), call.ctx.clock.now());
        keepFigures(*call.ctx.db, un);
        return tok::Ok;
    });
}

// --- guild member record

struct Member {
    int64_t un = 0;
    std::string guild;
};

std::optional<Member> accountIn(Database& db, const char* column, const std::optional<std::string>& id,
                                const std::optional<std::string>& name) {
    if (!id || id->empty() || !name) return std::nullopt;
    auto st = db.prepare(std::string(column) == "uuid"
                             ? "SELECT a.user_num, a.name, COALESCE(m.guild_id, '') FROM account a LEFT JOIN guild_member m "
                               "ON m.user_num = a.user_num WHERE a.uuid = ?"
                             : "SELECT a.user_num, a.name, COALESCE(m.guild_id, '') FROM account a LEFT JOIN guild_member m "
                               "ON m.user_num = a.user_num WHERE a.member_key = ?");
    st.bind(1, *id);
    if (!st.step() || st.text(1) != *name) return std::nullopt;
    return Member{st.i64(0), st.text(2)};
}

// Another member's record, for members of the asker's own guild only. The member is named by the
// key the member list gave out. Only a read: the copy is kept as the member's latest where the
// storage can take it, as the asker's activity mark is.
ScriptReply memberInfo(ScriptCall& call) {
    Database& db = *call.ctx.db;
    std::optional<MadeCopy> made;
    auto reading = [&](int64_t& un) -> ScriptReply {
        auto me = accountIn(db, "uuid", call.form.text("user_uuid"), call.form.text("user_name"));
        if (!me) return tok::NoUserData;
        un = me->un;
        auto gi = call.form.text("guild_id");
        auto gn = call.form.text("guild_name");
        if (me->guild.empty() || !gi || *gi != me->guild || !gn) return tok::NoGuildMemberInfoData;
        auto g = db.prepare("SELECT name FROM guild WHERE guild_id = ?");
        g.bind(1, me->guild);
        if (!g.step() || g.text(0) != *gn) return tok::NoGuildMemberInfoData;
        auto other = accountIn(db, "member_key", call.form.text("guild_member_uuid"), call.form.text("guild_member_name"));
        if (!other || other->guild != me->guild) return tok::NoGuildMemberInfoData;
        made = makeCopy(db, other->un);
        return made ? ScriptReply(toJson(made->copy)) : ScriptReply(tok::NoGuildMemberInfoData);
    };
    return answerFromRead(call, reading, [&](int64_t) {
        if (made) keepCopy(db, *made, call.ctx.clock.now());
    });
}

void addScripts(ScriptTable& game, ScriptTable& guild, const Settings&) {
    game.add("get_pvp_user_info_init.php", opponentInit);
    game.add("get_pvp_user_info.php", opponentNew);
    game.add("pvp_battle_start.php", rankedStart);
    game.add("pvp_battle_result.php", [](ScriptCall& c) { return result(c, Ranked); });
    game.add("my_pvp_ranking_info.php", [](ScriptCall& c) { return standing(c, Ranked); });
    game.add("get_pvp_infinity_user_info.php", endlessOpponent);
    game.add("pvp_infinity_battle_start.php", [](ScriptCall& c) { return otherStart(c, Endless); });
    game.add("pvp_mirror_battle_start.php", [](ScriptCall& c) { return otherStart(c, Mirror); });
    game.add("pvp_infinity_battle_result.php", [](ScriptCall& c) { return result(c, Endless); });
    game.add("pvp_mirror_battle_result.php", [](ScriptCall& c) { return result(c, Mirror); });
    game.add("my_pvp_infinity_ranking_info.php", [](ScriptCall& c) { return standing(c, Endless); });
    game.add("my_pvp_mirror_ranking_info.php", [](ScriptCall& c) { return standing(c, Mirror); });
    game.add("rank_list_pvp.php", [](ScriptCall& c) { return board(c, Ranked, "pvp_rank"); });
    game.add("rank_list_pvp_infinity.php", [](ScriptCall& c) { return board(c, Endless, "pvp_infinity_rank"); });
    game.add("rank_list_pvp_mirror.php", [](ScriptCall& c) { return board(c, Mirror, "pvp_mirror_rank"); });
    // Uncalled by the client and carrying no uuid: answered, and nothing changes.
    game.add("pvp_rank_update.php", [](ScriptCall&) { return ScriptReply(tok::Ok); });
    game.add("pvp_infinity_rank_update.php", [](ScriptCall&) { return ScriptReply(tok::Ok); });
    game.add("pvp_my_data_update.php", myTotals);
    guild.add("guild_member_info.php", memberInfo);
}

// Tables from before the copies' figures were kept gain their columns: the kept totals' are
// counted from them, and a current opponent drawn before is drawn again at its next re-serve.
void migrate(Database& db) {
    db.write([&] {
        if (lacksColumn(db, "arena_totals", "power")) {
            db.execScript("ALTER TABLE arena_totals ADD COLUMN level INTEGER; ALTER TABLE arena_totals ADD COLUMN power REAL;");
            std::vector<int64_t> kept;
            {
                auto st = db.prepare("SELECT user_num FROM arena_totals");
                while (st.step()) kept.push_back(st.i64(0));
            }
            for (int64_t un : kept) keepFigures(db, un);
        }
        if (lacksColumn(db, "arena_standing", "matched_for")) {
            db.execScript(
                "ALTER TABLE arena_standing ADD COLUMN current_level INTEGER NOT NULL DEFAULT 0;"
                "ALTER TABLE arena_standing ADD COLUMN current_power REAL NOT NULL DEFAULT 0;"
                "ALTER TABLE arena_standing ADD COLUMN matched_for REAL NOT NULL DEFAULT 0;");
        }
    });
}

}  // namespace

ScriptFamily arenaFamily() { return {"arena", kSchema, addScripts, migrate}; }

}  // namespace srv
