// Raid and world-boss fights against shared bosses, tower damage reports, and their boards.
// Every boss has one HP pool that all players' reported damage lowers; a result counts only for
// the caller's own open fight against that boss, and only once.
#include <json/json.h>

#include <algorithm>
#include <cmath>

#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/BattleTable.h"
#include "server/handlers/FightBounds.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/RaidBoards.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

constexpr int kBoardRows = 50;
constexpr int kTowerTypes = 3;
constexpr int kRaidTypes = 3;
constexpr double kMaxTowerDamage = 1e15;
constexpr int64_t kTowerFightsPerDay = 3;

const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS boss (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind TEXT NOT NULL,
  raid_type INTEGER NOT NULL DEFAULT 0,
  cycle INTEGER NOT NULL DEFAULT -1,
  seq INTEGER NOT NULL,
  mon_id INTEGER NOT NULL,
  mon_type INTEGER NOT NULL,
  stats_json TEXT NOT NULL,
  hp_max REAL NOT NULL,
  hp_left REAL NOT NULL,
  defeated_at INTEGER NOT NULL DEFAULT 0,
  UNIQUE (kind, raid_type, seq)
);
CREATE TABLE IF NOT EXISTS board (
  board TEXT NOT NULL,
  user_num INTEGER NOT NULL,
  total REAL NOT NULL DEFAULT 0,
  best REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (board, user_num)
);
)SQL" BATTLE_TABLE_SQL;

const Json::Value& raidSettings(const ServerContext& ctx) { return ctx.settings.document["raids"]; }

int64_t battleWindow(const ServerContext& ctx) { return raidSettings(ctx).get("battle_window_seconds", 1800).asInt64(); }

// Raids start over every day, the world boss every week (a "season"), unless the settings say
// otherwise ("daily" or "weekly"). The cycle that holds time t.
int64_t cycleAt(const ServerContext& ctx, const char* kind, int64_t t) {
    std::string key = std::string(kind) == "raid" ? "raid_cycle" : "worldboss_cycle";
    std::string every = raidSettings(ctx).get(key, std::string(kind) == "raid" ? "daily" : "weekly").asString();
    int64_t day = ctx.clock.dayIndex(t);
    return every == "weekly" ? (day + 3) / 7 : day;  // weeks start on Monday
}

int64_t cycleOf(const ServerContext& ctx, const char* kind) { return cycleAt(ctx, kind, ctx.clock.now()); }

struct Boss {
    int64_t id = 0, monId = 0, monType = 0;
    double hpMax = 0, hpLeft = 0;
    std::string stats;
};

enum class BossState { Up, AllDown, NoneConfigured };

// The current boss of a raid type (0 for the world boss), restoring every pool of a new cycle.
BossState currentBoss(Database& db, const char* kind, int64_t raidType, int64_t cycle, Boss& out) {
    exec(db,
         "UPDATE boss SET hp_left = hp_max, defeated_at = 0, cycle = ? WHERE kind = ? AND raid_type = ? AND cycle <> ?",
         cycle, kind, raidType, cycle);
    auto any = db.prepare("SELECT COUNT(*) FROM boss WHERE kind = ? AND raid_type = ?");
    any.bind(1, kind).bind(2, raidType);
    any.step();
    if (any.i64(0) == 0) return BossState::NoneConfigured;
    auto st = db.prepare(
        "SELECT id, mon_id, mon_type, hp_max, hp_left, stats_json FROM boss WHERE kind = ? AND raid_type = ? "
        "AND hp_left > 0 ORDER BY seq LIMIT 1");
    st.bind(1, kind).bind(2, raidType);
    if (!st.step()) return BossState::AllDown;
    out = {st.i64(0), st.i64(1), st.i64(2), st.f64(3), st.f64(4), st.text(5)};
    return BossState::Up;
}

// The fights one account may start in a server day against a raid type (each type apart) or the
// world boss; 0 takes any number. The game spends an entry on every start that brings a boss, and
// its daily reset sets each raid's entries and the world boss's back to two; nothing a player
// buys, watches or resets adds one.
int64_t dailyBattles(const ServerContext& ctx, bool raid) {
    constexpr int64_t kEntriesADay = 2;
    const Json::Value& f = ctx.settings.document["fights"];
    const Json::Value& daily = f.isObject() ? f["daily_battles"] : Json::Value::nullSingleton();
    const Json::Value& v = daily.isObject() ? daily[raid ? "raid" : "worldboss"] : Json::Value::nullSingleton();
    return v.isNumeric() ? std::max<int64_t>(0, v.asInt64()) : kEntriesADay;
}

// The fights the account started since the server day began against bosses of this raid type
// (0: the world boss), whatever became of them.
int64_t startsToday(ScriptCall& call, int64_t un, const char* kind, int64_t type) {
    auto st = call.ctx.db->prepare(
        "SELECT COUNT(*) FROM battle b JOIN boss s ON s.id = b.target WHERE b.user_num = ? AND b.kind = ? "
        "AND s.raid_type = ? AND b.started_at >= ?");
    st.bind(1, un).bind(2, kind).bind(3, type).bind(4, call.ctx.clock.dayStart(call.ctx.clock.now()));
    st.step();
    return st.i64(0);
}

ScriptReply start(ScriptCall& call, const char* kind) {
    bool raid = std::string(kind) == "raid";
    auto type = raid ? call.form.integer("raid_mon_type") : std::optional<int64_t>(0);
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::PostNoData;
        if (!type || *type < 0 || *type > kRaidTypes || (raid && *type == 0)) return tok::PostNoData;
        // Below the level the boss asks there is no boss for this hero, as the game's list shows it.
        const PlayerTotals::Account account = accountOf(call.ctx, un);
        if (account.level < requiredLevel(call.ctx, *type)) return tok::PostNoData;
        Database& db = *call.ctx.db;
        Boss boss;
        switch (currentBoss(db, kind, *type, cycleOf(call.ctx, kind), boss)) {
            case BossState::NoneConfigured: return tok::PostNoData;
            case BossState::AllDown: return raid ? tok::BattleAllRaid : tok::BattleAllWorldBoss;
            case BossState::Up: break;
        }
        // Past the day's entries: the answer the game shows as no boss to fight, spending no entry.
        const int64_t cap = dailyBattles(call.ctx, raid);
        if (cap > 0 && startsToday(call, un, kind, *type) >= cap) return tok::PostNoData;
        // One open fight per kind: a new start ends the one before.
        exec(db, "UPDATE battle SET status = 'expired' WHERE user_num = ? AND kind = ? AND status = 'open'", un, kind);
        // The fight's damage is bounded by the strength the player has now, whatever a sync says later.
        exec(db, "INSERT INTO battle (user_num, kind, target, started_at, status, strength) VALUES (?,?,?,?, 'open', ?)",
             un, kind, boss.id, call.ctx.clock.now(), account.strength);
        Json::Value v;
        std::istringstream in(boss.stats);
        Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr);
        if (!v.isObject()) v = Json::Value(Json::objectValue);
        v["mon_id"] = Json::Int64(boss.monId);
        v[raid ? "raid_mon_type" : "mon_type"] = Json::Int64(boss.monType);
        v["hp"] = boss.hpLeft;
        v["hp_max"] = boss.hpMax;
        return toJson(v);
    });
}

std::string boardName(const char* kind, int64_t type, int64_t cycle) {
    return std::string(kind) == "raid" ? "raid:" + std::to_string(type) + ":c" + std::to_string(cycle)
                                       : "wboss:s" + std::to_string(cycle);
}

void addToBoard(Database& db, const std::string& board, int64_t un, double damage) {
    exec(db,
         "INSERT INTO board (board, user_num, total, best) VALUES (?1, ?2, ?3, ?3) ON CONFLICT(board, user_num) "
         "DO UPDATE SET total = total + ?3, best = MAX(best, ?3)",
         board, un, damage);
}

bool keyOk(ScriptCall& call, const std::string& expected) {
    auto key = call.form.text("result_key");
    return key && Secrets::equal(*key, expected);
}

// The strength a fight's start stored (column `column` of the fight's row); a fight an older
// server opened stored none and takes the player's strength as it stands.
double strengthAtStart(ScriptCall& call, Statement& st, int column, int64_t un) {
    return st.isNull(column) ? strengthOf(call.ctx, un) : st.f64(column);
}

// Why a reported fight does not count, or null when it does: the shortest fight the scene can
// play has not passed since its start, or it claims more damage than its length allows.
const char* refusalOf(ScriptCall& call, Fight fight, double strength, int64_t seconds, double damage) {
    if (seconds < shortestFight(call.ctx, fight)) return tok::FightTooShort;
    if (damage > mostDamage(call.ctx, strength, seconds)) return tok::DamageOverBound;
    return nullptr;
}

ScriptReply result(ScriptCall& call, const char* kind) {
    bool raid = std::string(kind) == "raid";
    auto monId = call.form.integer(raid ? "raid_mon_id" : "worldboss_mon_id");
    auto type = raid ? call.form.integer("raid_type") : std::optional<int64_t>(0);
    auto damage = call.form.number("damage");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        if (!keyOk(call, call.ctx.settings.raidResultKey)) return tok::ResultKeyError;
        if (!monId || !type) return tok::DataError;
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        auto st = db.prepare(
            "SELECT b.id, s.id, s.hp_max, s.hp_left, s.cycle, b.started_at, b.strength FROM battle b "
            "JOIN boss s ON s.id = b.target "
            "WHERE b.user_num = ? AND b.kind = ? AND b.status = 'open' AND b.started_at >= ? AND s.mon_id = ? "
            "AND s.raid_type = ? ORDER BY b.id DESC LIMIT 1");
        st.bind(1, un).bind(2, kind).bind(3, now - battleWindow(call.ctx)).bind(4, *monId).bind(5, *type);
        if (!st.step()) return tok::NoOpenBattle;
        int64_t battle = st.i64(0), boss = st.i64(1), bossCycle = st.i64(4), startedAt = st.i64(5);
        double hpMax = st.f64(2), hpLeft = st.f64(3);
        const double strength = strengthAtStart(call, st, 6, un);
        // The fight keeps the cycle it was opened in, whatever cycle its boss has moved on to.
        const int64_t cycle = cycleAt(call.ctx, kind, startedAt);
        bool valid = damage && *damage >= 0 && *damage <= hpMax;
        const char* refusal = !valid ? tok::DataError
                                     : refusalOf(call, raid ? Fight::Raid : Fight::WorldBoss, strength, now - startedAt, *damage);
        const bool sameBoss = cycle == bossCycle;
        double dealt = refusal ? 0 : std::floor(*damage);
        if (sameBoss) dealt = std::min(dealt, hpLeft);
        // The fight is closed either way: a refused report cannot be retried with other numbers.
        exec(db, "UPDATE battle SET status = ?, damage = ? WHERE id = ?", refusal ? "refused" : "reported", dealt, battle);
        if (refusal) return refusal;
        // A fight of an older cycle counts on its own cycle's board; the boss restored since for
        // the new cycle is not the one it fought.
        if (sameBoss) {
            exec(db,
                 "UPDATE boss SET hp_left = MAX(0, hp_left - ?1), defeated_at = CASE WHEN hp_left - ?1 <= 0 THEN ?2 "
                 "ELSE defeated_at END WHERE id = ?3",
                 dealt, now, boss);
        }
        addToBoard(db, boardName(kind, *type, cycle), un, dealt);
        return tok::BattleResultComplete;
    });
}

int64_t towerReportsToday(ScriptCall& call, int64_t un, int64_t type) {
    auto st = call.ctx.db->prepare(
        "SELECT COUNT(*) FROM battle WHERE user_num = ? AND kind = 'tower' AND target = ? AND status = 'reported' "
        "AND started_at >= ?");
    st.bind(1, un).bind(2, type).bind(3, call.ctx.clock.dayStart(call.ctx.clock.now()));
    st.step();
    return st.i64(0);
}

// A tower fight opens at its start, as raid and arena fights do: at most three reported fights per
// tower and day, each one closing the fight its start opened.
ScriptReply towerStart(ScriptCall& call) {
    auto type = call.form.integer("tower_type");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        if (!type || *type < 1 || *type > kTowerTypes) return tok::DataError;
        if (towerReportsToday(call, un, *type) >= kTowerFightsPerDay) return tok::TowerCountMax;
        Database& db = *call.ctx.db;
        exec(db, "UPDATE battle SET status = 'expired' WHERE user_num = ? AND kind = 'tower' AND status = 'open'", un);
        exec(db,
             "INSERT INTO battle (user_num, kind, target, started_at, status, strength) VALUES (?, 'tower', ?, ?, 'open', ?)",
             un, *type, call.ctx.clock.now(), strengthOf(call.ctx, un));
        return tok::TowerBattleStart;
    });
}

ScriptReply towerResult(ScriptCall& call) {
    auto type = call.form.integer("tower_type");
    auto damage = call.form.number("damage");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        if (!keyOk(call, call.ctx.settings.towerResultKey)) return tok::ResultKeyError;
        if (!type || *type < 1 || *type > kTowerTypes) return tok::DataError;
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        auto st = db.prepare(
            "SELECT id, started_at, strength FROM battle WHERE user_num = ? AND kind = 'tower' AND target = ? "
            "AND status = 'open' "
            "AND started_at >= ? ORDER BY id DESC LIMIT 1");
        st.bind(1, un).bind(2, *type).bind(3, now - battleWindow(call.ctx));
        if (!st.step()) return tok::NoOpenBattle;
        const int64_t battle = st.i64(0), startedAt = st.i64(1);
        const double strength = strengthAtStart(call, st, 2, un);
        if (towerReportsToday(call, un, *type) >= kTowerFightsPerDay) return tok::TowerCountMax;
        bool valid = damage && *damage >= 0 && *damage <= kMaxTowerDamage;
        const char* refusal = !valid ? tok::DataError : refusalOf(call, Fight::Tower, strength, now - startedAt, *damage);
        const double dealt = refusal ? 0 : std::floor(*damage);
        exec(db, "UPDATE battle SET status = ?, damage = ? WHERE id = ?", refusal ? "refused" : "reported", dealt, battle);
        if (refusal) return refusal;
        addToBoard(db, "tower:" + std::to_string(*type), un, dealt);
        return tok::BattleResultComplete;
    });
}

ScriptReply boardList(ScriptCall& call, const char* member, const std::string& board, bool byBest) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (Accounts::pair(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::PostNoData;
        auto st = call.ctx.db->prepare(
            byBest ? "SELECT a.name, COALESCE(p.level, 0), b.best FROM board b JOIN account a ON a.user_num = b.user_num "
                     "LEFT JOIN profile p ON p.user_num = b.user_num WHERE b.board = ? AND b.user_num NOT IN "
                     "(SELECT user_num FROM moderation WHERE forever <> 0) ORDER BY b.best DESC, b.user_num LIMIT ?"
                   : "SELECT a.name, COALESCE(p.level, 0), b.total FROM board b JOIN account a ON a.user_num = b.user_num "
                     "LEFT JOIN profile p ON p.user_num = b.user_num WHERE b.board = ? AND b.user_num NOT IN "
                     "(SELECT user_num FROM moderation WHERE forever <> 0) ORDER BY b.total DESC, b.user_num LIMIT ?");
        st.bind(1, board).bind(2, kBoardRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["user_name"] = st.text(0);
            r["user_level"] = Json::Int64(st.i64(1));
            r["damage"] = st.f64(2);
            rows.append(r);
        }
        return listLater(member, std::move(rows));
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("get_raid_monster_info.php", [](ScriptCall& c) { return start(c, "raid"); });
    game.add("get_worldboss_monster_info.php", [](ScriptCall& c) { return start(c, "wboss"); });
    game.add("raid_battle_result.php", [](ScriptCall& c) { return result(c, "raid"); });
    game.add("worldboss_battle_result.php", [](ScriptCall& c) { return result(c, "wboss"); });
    game.add("tower_battle_start.php", towerStart);
    game.add("tower_battle_result.php", towerResult);
    game.add("rank_list_raid.php", [](ScriptCall& c) {
        auto type = c.form.integer("raid_mon_type");
        if (!type || *type < 1 || *type > kRaidTypes) return ScriptReply(tok::PostNoData);
        return boardList(c, "raid_rank", boardName("raid", *type, cycleOf(c.ctx, "raid")), false);
    });
    game.add("rank_list_worldboss.php", [](ScriptCall& c) {
        return boardList(c, "worldboss_rank", boardName("wboss", 0, cycleOf(c.ctx, "wboss")), false);
    });
    game.add("rank_list_tower.php", [](ScriptCall& c) {
        auto type = c.form.integer("tower_type");
        if (!type || *type < 1 || *type > kTowerTypes) return ScriptReply(tok::PostNoData);
        return boardList(c, "tower_rank", "tower:" + std::to_string(*type), true);
    });
}

}  // namespace

std::string currentBoardName(const ServerContext& ctx, const std::string& kind, int64_t type) {
    if (kind == "worldboss") return boardName("wboss", 0, cycleOf(ctx, "wboss"));
    if (type < 1 || type > kRaidTypes) return {};
    if (kind == "raid") return boardName("raid", type, cycleOf(ctx, "raid"));
    if (kind == "tower") return "tower:" + std::to_string(type);
    return {};
}

// A fight table from before the starts stored the player's strength gains that column, empty.
void migrate(Database& db) {
    db.write([&] {
        if (lacksColumn(db, "battle", "strength")) db.execScript("ALTER TABLE battle ADD COLUMN strength REAL");
    });
}

ScriptFamily raidFamily() { return {"raid", kSchema, addScripts, migrate}; }

}  // namespace srv
