// Diamond-spending actions the client carries out only once the server has logged them, and the
// draw purchase counts taken from those logs.
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Logs the diamond actions and reports how many equipment draws the log holds. The four action
// handlers only validate their own fields and turn them into an args string; confirm does the rest
// in one write, from identity check to insert. purchaseCount later matches those strings exactly,
// so their format is shared between writer and reader. Rows older than this span, 2,592,000
// seconds, are dropped, so the counts cover kept rows and not an account's whole history.
constexpr int64_t kKeepSeconds = 30 * 86400;

const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS action_log (
  id INTEGER PRIMARY KEY,
  user_num INTEGER NOT NULL,
  kind TEXT NOT NULL,
  args TEXT NOT NULL,
  at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS action_log_by_user ON action_log (user_num, kind, at);
)SQL";

// Both ends are included, and a missing value is out of range.
bool inRange(const std::optional<int64_t>& v, int64_t lo, int64_t hi) { return v && *v >= lo && *v <= hi; }

// Checks the pair and the limit, then logs; args is nullopt when the request's values are out of
// range.
ScriptReply confirm(ScriptCall& call, const char* kind, const std::optional<std::string>& args) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        // Bad values are answered only after the identity check, and before the limiter is asked.
        if (!args) return "";
        int64_t now = call.ctx.clock.now();
        if (!call.ctx.actionLimiter.allow(std::to_string(un), now)) return "";
        Database& db = *call.ctx.db;
        // Clears old rows of every kind, but only for this account and only when it logs something
        // new. An idle account keeps its old rows, and they still count.
        exec(db, "DELETE FROM action_log WHERE user_num = ? AND at < ?", un, now - kKeepSeconds);
        exec(db, "INSERT INTO action_log (user_num, kind, args, at) VALUES (?,?,?,?)", un, kind, *args, now);
        return tok::LogInsertCompleted;
    });
}

ScriptReply compose(ScriptCall& call) {
    auto type = call.form.integer("item_type");
    auto count = call.form.integer("item_ea");
    auto level = call.form.number("item_avg_lv");
    std::optional<std::string> args;
    // The level is logged as the text received, not reformatted: type 3, count 10 and level "12.5"
    // give "3,10,12.5".
    if (inRange(type, 0, 7) && inRange(count, 1, 50) && level && *level >= 0 && *level <= 100000)
        args = std::to_string(*type) + "," + std::to_string(*count) + "," + call.form.text("item_avg_lv").value();
    return confirm(call, "compose", args);
}

ScriptReply gacha(ScriptCall& call) {
    auto type = call.form.integer("gacha_type");
    std::optional<std::string> args;
    // These two values must stay in step with the strings purchaseCount looks for.
    if (type && (*type == 1000 || *type == 1001)) args = std::to_string(*type);
    return confirm(call, "gacha", args);
}

ScriptReply craftStone(ScriptCall& call) {
    auto type = call.form.integer("stone_type");
    std::optional<std::string> args;
    // Stones end at 25 and equipment starts at 26, so no type passes both checks.
    if (inRange(type, 1, 25)) args = std::to_string(*type);
    return confirm(call, "craft_stone", args);
}

ScriptReply craftEquipment(ScriptCall& call) {
    auto type = call.form.integer("equipment_type");
    std::optional<std::string> args;
    if (inRange(type, 26, 100000)) args = std::to_string(*type);
    return confirm(call, "craft_equipment", args);
}

ScriptReply purchaseCount(ScriptCall& call) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        // A wrong uuid gets its own answer; every other failure shares one.
        switch (Accounts::pair(*call.ctx.db, call.form, un)) {
            case IdCheck::Ok: break;
            case IdCheck::WrongUuid: return tok::DataError;
            default: return tok::PostNoData;
        }
        auto count = [&](const char* type) {
            auto st = call.ctx.db->prepare(
                "SELECT COUNT(*) FROM action_log WHERE user_num = ? AND kind = 'gacha' AND args = ?");
            st.bind(1, un).bind(2, type);
            return st.step() ? st.i64(0) : 0;
        };
        Json::Value v;
        v["equipment_gacha_01_purchase_count"] = Json::Int64(count("1000"));
        v["equipment_gacha_02_purchase_count"] = Json::Int64(count("1001"));
        // Fixed at zero: gacha accepts only the two types counted above, so the log has no stone
        // draws.
        v["stone_gacha_01_purchase_count"] = 0;
        v["stone_gacha_02_purchase_count"] = 0;
        return toJson(v);
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("online_compose_check.php", compose);
    game.add("online_gacha_check.php", gacha);
    game.add("online_craft_stone_check.php", craftStone);
    game.add("online_craft_equipment_check.php", craftEquipment);
    game.add("inapp_gacha_purchase_count.php", purchaseCount);
}

}  // namespace

ScriptFamily actionFamily() { return {"action", kSchema, addScripts}; }

}  // namespace srv
