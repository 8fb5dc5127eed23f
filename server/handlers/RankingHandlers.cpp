// Level and attack-power rankings from the progress-sync snapshots, and the caller's own ranks.
// Accounts blocked for good are left out.
#include <json/json.h>

#include <algorithm>

#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

constexpr int kListRows = 100;
constexpr int64_t kMaxLevel = 100000;
constexpr double kMaxPower = 1e15;

#define RANKED "p.user_num NOT IN (SELECT user_num FROM moderation WHERE forever <> 0)"

ScriptReply levelList(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::PostNoData;
        auto st = call.ctx.db->prepare(
            "SELECT a.name, p.level, p.exp FROM profile p JOIN account a ON a.user_num = p.user_num WHERE " RANKED
            " ORDER BY p.level DESC, p.exp DESC, p.user_num LIMIT ?");
        st.bind(1, kListRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["user_name"] = st.text(0);
            r["user_level"] = static_cast<int>(st.i64(1));
            r["user_exp"] = st.f64(2);
            rows.append(r);
        }
        return listReply("level_rank", rows);
    });
}

ScriptReply powerList(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::PostNoData;
        auto st = call.ctx.db->prepare(
            "SELECT a.name, p.power_now, p.level FROM profile p JOIN account a ON a.user_num = p.user_num WHERE " RANKED
            " ORDER BY p.power_now DESC, p.user_num LIMIT ?");
        st.bind(1, kListRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["user_name"] = st.text(0);
            r["attack_power"] = st.f64(1);
            r["user_level"] = static_cast<int>(st.i64(2));
            rows.append(r);
        }
        return listReply("attack_power_rank", rows);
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

// Stores the reported level first, then ranks by level and experience.
ScriptReply myLevel(ScriptCall& call) {
    auto level = call.form.integer("user_level");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok || !level) return tok::PostNoData;
        Database& db = *call.ctx.db;
        ensureProfile(db, un);
        exec(db, "UPDATE profile SET level = ?, updated_at = ? WHERE user_num = ?",
             std::clamp<int64_t>(*level, 0, kMaxLevel), call.ctx.clock.now(), un);
        auto st = db.prepare(
            "SELECT COUNT(*) FROM profile p, profile me WHERE me.user_num = ?1 AND " RANKED
            " AND (p.level > me.level OR (p.level = me.level AND (p.exp > me.exp OR "
            "(p.exp = me.exp AND p.user_num < me.user_num))))");
        st.bind(1, un);
        st.step();
        Json::Value v;
        v["total_user"] = static_cast<int>(totalRanked(db));
        v["my_level_rank"] = static_cast<int>(st.i64(0) + 1);
        return toJson(v);
    });
}

ScriptReply myPower(ScriptCall& call) {
    auto power = call.form.number("user_combat_power");
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok || !power) return tok::PostNoData;
        Database& db = *call.ctx.db;
        ensureProfile(db, un);
        exec(db, "UPDATE profile SET power_now = ?, updated_at = ? WHERE user_num = ?",
             std::clamp(*power, 0.0, kMaxPower), call.ctx.clock.now(), un);
        auto st = db.prepare(
            "SELECT COUNT(*) FROM profile p, profile me WHERE me.user_num = ?1 AND " RANKED
            " AND (p.power_now > me.power_now OR (p.power_now = me.power_now AND p.user_num < me.user_num))");
        st.bind(1, un);
        st.step();
        Json::Value v;
        v["total_user"] = static_cast<int>(totalRanked(db));
        v["my_combat_power_rank"] = static_cast<int>(st.i64(0) + 1);
        return toJson(v);
    });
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
