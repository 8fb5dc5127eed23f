// Attendance claims and thanks-point rewards. The attendance day itself has no identity, so the
// server counts the claims: one per server day, 28 in all, rewards from its own table.
#include "server/core/Mailbox.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Hands out attendance and thanks rewards as mail, and records the attendance figures a client
// reports. Each handler runs whole inside one database write, so its checks and the rows it
// changes belong to the same step. Identity is settled first, and the account number it yields
// keys everything after it. What is granted comes from the server's settings, while the client's
// form supplies the mail's title and text. Claims are told apart by stored rows, by the key given
// to the mailbox, or by both.
constexpr int kBoardDays = 28;
constexpr int kThanksTiers = 13;

// IF NOT EXISTS lets this text run again over a database that already has the tables. The default
// of -1 for last_claim_day stands for no claim yet.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS attendance (
  user_num INTEGER PRIMARY KEY,
  claims INTEGER NOT NULL DEFAULT 0,
  last_claim_day INTEGER NOT NULL DEFAULT -1,
  daily_day INTEGER NOT NULL DEFAULT -1,
  reported_total INTEGER NOT NULL DEFAULT 0,
  reported_value INTEGER NOT NULL DEFAULT 0,
  reported_reward_value INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS thanks_claim (
  user_num INTEGER NOT NULL,
  tier INTEGER NOT NULL,
  claimed_at INTEGER NOT NULL,
  PRIMARY KEY (user_num, tier)
);
)SQL";

// The pair, answered with this family's two invalid tokens.
const char* identityRefusal(ScriptCall& call, int64_t& un) {
    switch (checkPair(call, un)) {
        case IdCheck::Ok: return nullptr;
        case IdCheck::WrongUuid: return tok::UuidInvalid;
        default: return tok::UserNumberInvalid;
    }
}

bool keyOk(ScriptCall& call) {
    auto key = call.form.text("sceret_key");  // the client's spelling
    // A missing field fails here before it can be dereferenced.
    return key && Secrets::equal(*key, call.ctx.settings.attendanceKey);
}

void ensureRow(Database& db, int64_t un) {
    exec(db, "INSERT OR IGNORE INTO attendance (user_num) VALUES (?)", un);
}

ScriptReply reward(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (const char* refusal = identityRefusal(call, un)) return refusal;
        if (!keyOk(call)) return tok::NotFoundKey;
        Database& db = *call.ctx.db;
        // The row must exist before the SELECT below, which reads its columns without checking
        // that step() found one.
        ensureRow(db, un);
        int64_t today = call.ctx.clock.dayIndex();
        int64_t claims = 0, lastDay = -1;
        {
            auto st = db.prepare("SELECT claims, last_claim_day FROM attendance WHERE user_num = ?");
            st.bind(1, un);
            st.step();
            claims = st.i64(0);
            lastDay = st.i64(1);
        }
        // Either condition ends the claim: a second try on the same day, or a board already at 28.
        if (lastDay == today || claims >= kBoardDays) return tok::AleadyReward;
        // With 4 claims stored, index is 5: the reward is entry 4 of the table, the mail key ends
        // in ":5", and 5 becomes the new count.
        int index = static_cast<int>(claims) + 1;
        const Reward& r = call.ctx.settings.attendanceRewards[index - 1];
        auto kind = call.form.integer("present_type");
        auto amount = call.form.integer("present_value");
        // A mismatch is only logged; the mail below still carries the server's kind and amount.
        if (!kind || !amount || *kind != r.kind || *amount != r.amount)
            call.ctx.log("attendance day " + std::to_string(index) + ": the client asked for another reward");
        int64_t now = call.ctx.clock.now();
        // When send returns false the UPDATE is not reached, so the count and the day stay as they
        // were.
        if (!Mailbox::send(db, un, call.form.text("present_title").value_or(""),
                           call.form.text("present_desc_01").value_or(""), r.kind, r.amount, now,
                           "attendance:" + std::to_string(un) + ":" + std::to_string(index)))
            return tok::AleadyReward;
        exec(db, "UPDATE attendance SET claims = ?, last_claim_day = ? WHERE user_num = ?", index, today, un);
        return tok::AttendanceRewardComplete;
    });
}

ScriptReply report(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (const char* refusal = identityRefusal(call, un)) return refusal;
        auto total = call.form.integer("attendance_total");
        auto value = call.form.integer("attendance_value");
        auto taken = call.form.integer("attendance_reward_value");
        // A missing number fails like one out of range, which makes the dereferences in the UPDATE
        // valid. Both ends count: 0 and 28 pass for the board values, 29 does not.
        auto inRange = [](const std::optional<int64_t>& v, int64_t hi) { return v && *v >= 0 && *v <= hi; };
        if (!inRange(total, 1000000) || !inRange(value, kBoardDays) || !inRange(taken, kBoardDays))
            return tok::DataError;
        Database& db = *call.ctx.db;
        ensureRow(db, un);
        exec(db,
             "UPDATE attendance SET reported_total = ?, reported_value = ?, reported_reward_value = ? WHERE user_num = ?",
             *total, *value, *taken, un);
        return tok::AttendanceUpdateComplete;
    });
}

ScriptReply daily(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (const char* refusal = identityRefusal(call, un)) return refusal;
        if (!keyOk(call)) return tok::NotFoundKey;
        int64_t today = call.ctx.clock.dayIndex();
        std::string body = call.form.text("present_desc_01").value_or("");
        for (const char* k : {"present_desc_02", "present_desc_03"})
            if (auto t = call.form.text(k); t && !t->empty()) body += "\n" + *t;
        // If the setting is absent, the defaults apply: kind 1, amount 1000.
        const Json::Value& r = call.ctx.settings.document["attendance_daily_reward"];
        // No attendance row is touched here. The key holds the account and the day index, so a new
        // day makes a new key, and a false return is answered as already rewarded.
        if (!Mailbox::send(*call.ctx.db, un, call.form.text("present_title").value_or(""), body,
                           r.get("kind", 1).asInt(), r.get("amount", 1000).asInt64(), call.ctx.clock.now(),
                           "attendance_daily:" + std::to_string(un) + ":" + std::to_string(today)))
            return tok::AleadyReward;
        return tok::AttendanceDailyComplete;
    });
}

ScriptReply thanks(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (const char* refusal = identityRefusal(call, un)) return refusal;
        auto tier = call.form.integer("reward_type");
        if (!tier || *tier < 1 || *tier > kThanksTiers) return tok::DataError;
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        // The primary key (user_num, tier) decides: a repeated claim inserts nothing, exec gives
        // 0, and the reply comes before any mail is made.
        int claimed = exec(db, "INSERT OR IGNORE INTO thanks_claim (user_num, tier, claimed_at) VALUES (?,?,?)", un,
                           *tier, now);
        if (claimed == 0) return tok::AleadyReward;
        std::string body;
        for (int i = 1; i <= 6; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "desc_%02d", i);
            // Empty parts are skipped without leaving blank lines: "A", "" and "B" become "A\nB".
            if (auto t = call.form.text(key); t && !t->empty()) body += (body.empty() ? "" : "\n") + *t;
        }
        // Tiers run from 1 to 13 and were checked above, so the index is 0 to 12.
        const Reward& r = call.ctx.settings.thanksRewards[static_cast<size_t>(*tier - 1)];
        Mailbox::send(db, un, call.form.text("title").value_or(""), body, r.kind, r.amount, now,
                      "thanks:" + std::to_string(un) + ":" + std::to_string(*tier));
        return tok::ThanksRewardComplete;
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("attendance_reward.php", reward);
    game.add("attendance_update.php", report);
    game.add("attendance_daily.php", daily);
    game.add("thanks_point_reward.php", thanks);
}

}  // namespace

ScriptFamily attendanceFamily() { return {"attendance", kSchema, addScripts}; }

}  // namespace srv
