// Level and attack-power rankings from the progress-sync snapshots, and the caller's own ranks.
// Accounts blocked for good are left out.
#include <json/json.h>

#include <algorithm>

#include "server/core/Tokens.h"
#include "server/handlers/FightBounds.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

constexpr int kListRows = 100;

#define RANKED "p.user_num NOT IN (SELECT user_num FROM moderation WHERE forever <> 0)"

// One page of a ranking: sql lists the rows (its one parameter is the page size), row() turns
// each into the client's entry.
template <class Row>
ScriptReply rankList(ScriptCall& call, const char* sql, const char* member, Row&& row) {
    const bool known = call.ctx.db->write([&] {
        int64_t un = 0;
        return checkPair(call, un) == IdCheck::Ok;
    });
    if (!known) return tok::PostNoData;
    // The page is read beside the writer, from what is committed (the caller's own writes too).
    return call.ctx.db->read([&]() -> ScriptReply {
        auto st = call.ctx.db->prepare(sql);
        st.bind(1, kListRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) rows.append(row(st));
        return listLater(member, std::move(rows));
    });
}

ScriptReply levelList(ScriptCall& call) {
    const char* sql =
        "SELECT a.name, p.level, p.exp FROM profile p JOIN account a ON a.user_num = p.user_num WHERE " RANKED
        " ORDER BY p.level DESC, p.exp DESC, p.user_num LIMIT ?";
    return rankList(call, sql, "level_rank", [](Statement& st) {
        Json::Value r;
        r["user_name"] = st.text(0);
        r["user_level"] = Json::Int64(st.i64(1));
        r["user_exp"] = st.f64(2);
        return r;
    });
}

ScriptReply powerList(ScriptCall& call) {
    const char* sql =
        "SELECT a.name, p.power_now, p.level FROM profile p JOIN account a ON a.user_num = p.user_num WHERE " RANKED
        " ORDER BY p.power_now DESC, p.user_num LIMIT ?";
    return rankList(call, sql, "attack_power_rank", [](Statement& st) {
        Json::Value r;
        r["user_name"] = st.text(0);
        r["attack_power"] = st.f64(1);
        r["user_level"] = Json::Int64(st.i64(2));
        return r;
    });
}

int64_t totalRanked(Database& db) {
    auto st = db.prepare("SELECT COUNT(*) FROM profile p WHERE " RANKED);
    st.step();
    return st.i64(0);
}

void ensureProfile(Database& db, int64_t un) {
    exec(db, "INSERT OR IGNORE INTO profile (user_num) VALUES (?)", un);
}

// Stores the caller's reported value, already within its bounds (store binds value, now, user),
// then places them: rankSql counts the ranked players ahead of ?1, the caller.
template <class Value>
ScriptReply myRank(ScriptCall& call, const std::optional<Value>& reported, const char* store, const char* rankSql,
                   const char* member) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok || !reported) return tok::PostNoData;
        Database& db = *call.ctx.db;
        ensureProfile(db, un);
        exec(db, store, *reported, call.ctx.clock.now(), un);
        auto st = db.prepare(rankSql);
        st.bind(1, un);
        st.step();
        Json::Value v;
        v["total_user"] = static_cast<int>(totalRanked(db));
        v[member] = static_cast<int>(st.i64(0) + 1);
        return toJson(v);
    });
}

// Ranks by level, then experience.
ScriptReply myLevel(ScriptCall& call) {
    auto level = call.form.integer("user_level");
    return myRank<int64_t>(call, level ? std::optional<int64_t>(storedLevel(call.ctx, *level)) : std::nullopt,
                           "UPDATE profile SET level = ?, updated_at = ? WHERE user_num = ?",
                           "SELECT COUNT(*) FROM profile p, profile me WHERE me.user_num = ?1 AND " RANKED
                           " AND (p.level > me.level OR (p.level = me.level AND (p.exp > me.exp OR "
                           "(p.exp = me.exp AND p.user_num < me.user_num))))",
                           "my_level_rank");
}

ScriptReply myPower(ScriptCall& call) {
    auto power = call.form.number("user_combat_power");
    return myRank<double>(call, power ? std::optional<double>(storedPower(call.ctx, *power)) : std::nullopt,
                          "UPDATE profile SET power_now = ?, updated_at = ? WHERE user_num = ?",
                          "SELECT COUNT(*) FROM profile p, profile me WHERE me.user_num = ?1 AND " RANKED
                          " AND (p.power_now > me.power_now OR "
                          "(p.power_now = me.power_now AND p.user_num < me.user_num))",
                          "my_combat_power_rank");
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("rank_list_level.php", levelList);
    game.add("rank_list_attackpower.php", powerList);
    game.add("my_level_ranking_info.php", myLevel);
    game.add("my_combat_power_ranking_info.php", myPower);
}

}  // namespace

ScriptFamily rankingFamily() { return {"ranking", nullptr, addScripts}; }

}  // namespace srv
