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
    // The page is read beside the writer, from what is committed (the caller's own writes too).
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (Accounts::pair(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::PostNoData;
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

void ensureProfile(Database& db, int64_t un) {
    exec(db, "INSERT OR IGNORE INTO profile (user_num) VALUES (?)", un);
}

// Stores the caller's reported value, already within its bounds (store binds value, now, user),
// where the storage can take it, then places that value: rankSql counts the ranked players other
// than ?1, the caller, who stand ahead of the value ?2. The place is read with the value as
// reported, so a full disk that keeps it from being stored still tells the player where it stands.
template <class Value>
ScriptReply myRank(ScriptCall& call, const std::optional<Value>& reported, const char* store, const char* rankSql,
                   const char* member) {
    Database& db = *call.ctx.db;
    writeIfRoom(call, [&] {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok || !reported) return;
        ensureProfile(db, un);
        exec(db, store, *reported, call.ctx.clock.now(), un);
    });
    return db.read([&]() -> ScriptReply {
        int64_t un = 0;
        if (Accounts::triple(db, call.form, un) != IdCheck::Ok || !reported) return tok::PostNoData;
        auto ahead = db.prepare(rankSql);
        ahead.bind(1, un).bind(2, *reported);
        ahead.step();
        // The others ranked, and the caller unless banned for good.
        auto others = db.prepare("SELECT COUNT(*) FROM profile p WHERE " RANKED " AND p.user_num <> ?");
        others.bind(1, un);
        others.step();
        Json::Value v;
        v["total_user"] = static_cast<int>(others.i64(0) + (Accounts::isBannedForever(db, un) ? 0 : 1));
        v[member] = static_cast<int>(ahead.i64(0) + 1);
        return toJson(v);
    });
}

// Ranks by level, then experience (the caller's as last synced).
ScriptReply myLevel(ScriptCall& call) {
    auto level = call.form.integer("user_level");
    return myRank<int64_t>(call, level ? std::optional<int64_t>(storedLevel(call.ctx, *level)) : std::nullopt,
                           "UPDATE profile SET level = ?, updated_at = ? WHERE user_num = ?",
                           "WITH me(exp) AS (SELECT COALESCE(MAX(exp), 0) FROM profile WHERE user_num = ?1) "
                           "SELECT COUNT(*) FROM profile p, me WHERE " RANKED " AND p.user_num <> ?1 AND "
                           "(p.level > ?2 OR (p.level = ?2 AND (p.exp > me.exp OR (p.exp = me.exp AND p.user_num < ?1))))",
                           "my_level_rank");
}

ScriptReply myPower(ScriptCall& call) {
    auto power = call.form.number("user_combat_power");
    return myRank<double>(call, power ? std::optional<double>(storedPower(call.ctx, *power)) : std::nullopt,
                          "UPDATE profile SET power_now = ?, updated_at = ? WHERE user_num = ?",
                          "SELECT COUNT(*) FROM profile p WHERE " RANKED " AND p.user_num <> ?1 AND "
                          "(p.power_now > ?2 OR (p.power_now = ?2 AND p.user_num < ?1))",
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
