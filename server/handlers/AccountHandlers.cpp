// Account creation, names, tutorial retention counters, chat reports and the offline gap.
#include <openssl/evp.h>

#include "server/core/NameRules.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Answers the account scripts that addScripts registers by name: each handler takes a ScriptCall,
// reads its form fields and replies with a token, plain text or JSON. The handlers that act for an
// existing account first check its identity inside the same database call as their work, so un is
// filled in before any statement uses it. All three name handlers share nameRefusal, and the two
// that store a name repeat that check inside their own write instead of relying on an earlier name
// check.
constexpr size_t kNameBytes = 30;
constexpr size_t kShortField = 32;
constexpr size_t kReportBytes = 512;

// IF NOT EXISTS lets the script run again over a database that already has the tables. The UNIQUE
// triple backs the duplicate lookup in chatReport, and the index serves its count of one
// reporter's rows since the start of the day.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS retention_count (type INTEGER PRIMARY KEY, count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS chat_report (
  id INTEGER PRIMARY KEY,
  reporter INTEGER NOT NULL,
  reported_num INTEGER NOT NULL,
  reported_name TEXT NOT NULL,
  text TEXT NOT NULL,
  text_hash TEXT NOT NULL,
  at INTEGER NOT NULL,
  UNIQUE (reporter, reported_num, text_hash)
);
CREATE INDEX IF NOT EXISTS chat_report_by_reporter ON chat_report (reporter, at);
)SQL";

// Gives the digest as 64 lowercase hex characters, high half of each byte first: byte 163 gives
// 163 >> 4 = 10, 'a', then 163 & 15 = 3, so "a3". Stored report hashes are compared as text, so
// changing the case or order would stop old reports from matching.
std::string sha256Hex(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), md, &n, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out.push_back(hex[md[i] >> 4]);
        out.push_back(hex[md[i] & 15]);
    }
    return out;
}

// Compares by NameRules::key, not by the spelling, so two names with one key count as the same.
// Callers without an account pass 0; a rename passes its own number, so a key the account already
// holds does not block it.
bool nameTaken(Database& db, const std::string& name, int64_t exceptUser) {
    auto st = db.prepare("SELECT user_num FROM account WHERE name_key = ?");
    st.bind(1, NameRules::key(name));
    return st.step() && st.i64(0) != exceptUser;
}

// The name check's verdict as its token; nullptr when the name may be used.
const char* nameRefusal(ScriptCall& call, const std::optional<std::string>& name, int64_t exceptUser) {
    // The limit counts bytes, not characters: ten characters of three bytes each just fit, eleven
    // make 33 and are refused. A missing name is refused here too, so callers may dereference the
    // name once this returns nullptr.
    if (!name || name->size() > kNameBytes) return tok::SpaceSpacial;
    switch (call.ctx.names.judge(*name)) {
        case NameRules::Verdict::Invalid: return tok::SpaceSpacial;
        case NameRules::Verdict::Reserved: return tok::ProhibitName;
        case NameRules::Verdict::Possible: break;
    }
    // Asked last, as it is the one step that queries the database; callers must therefore already
    // be inside a read or write.
    if (nameTaken(*call.ctx.db, *name, exceptUser)) return tok::UseingName;
    return nullptr;
}

// The platform fields of a new account; nullopt when one is malformed.
std::optional<NewAccount> accountSpec(const FormBody& form) {
    NewAccount spec;
    auto os = form.bounded("os_type", kShortField);
    auto lan = form.bounded("lan_type", kShortField);
    auto paid = form.integer("is_paid_version");
    if (!os || !lan || !paid || (*paid != 0 && *paid != 1)) return std::nullopt;
    spec.osType = *os;
    spec.lanType = *lan;
    spec.isPaid = static_cast<int>(*paid);
    return spec;
}

ScriptReply nameFirst(ScriptCall& call) {
    auto key = call.form.text("secret_key");
    if (!key || !Secrets::equal(*key, call.ctx.settings.clientKey)) return tok::PostNoData;
    auto spec = accountSpec(call.form);
    auto channel = call.form.integer("channel");
    if (!spec || !channel || *channel < 0 || *channel > 999999) return tok::PostNoData;
    // Stored from the parsed number, so the text holds plain decimal digits, at most six of them.
    spec->channel = std::to_string(*channel);
    int64_t now = call.ctx.clock.now();
    // The limiter is asked only after the key and fields have passed, so a malformed request never
    // reaches it.
    if (!call.ctx.accountLimiter.allow(call.source, now)) return tok::PostNoData;
    // No name is set on the spec here; the reply takes the name from the account that create
    // returns.
    auto account = call.ctx.db->write([&] { return Accounts::create(*call.ctx.db, *spec, now); });
    if (!account) return tok::PostNoData;
    Json::Value v;
    v["name"] = account->name;
    v["uuid"] = account->uuid;
    v["user_num"] = Json::Int64(account->userNum);
    v["backup_id"] = account->backupId;
    v["backup_code"] = account->backupCode;
    return toJson(v);
}

ScriptReply nameCheck(ScriptCall& call) {
    // A free name is not held for the player. Another account can take it before the insert, which
    // is why nameInsert judges it again.
    return call.ctx.db->read([&]() -> ScriptReply {
        const char* refusal = nameRefusal(call, call.form.text("user_name"), 0);
        return refusal ? refusal : tok::PossibleName;
    });
}

ScriptReply nameInsert(ScriptCall& call) {
    auto name = call.form.text("user_name");
    auto spec = accountSpec(call.form);
    int64_t now = call.ctx.clock.now();
    return call.ctx.db->write([&]() -> ScriptReply {
        // The name is judged before the limiter is asked, so a player trying several taken names
        // does not reach the account limit.
        if (const char* refusal = nameRefusal(call, name, 0)) return refusal;
        if (!spec || !call.ctx.accountLimiter.allow(call.source, now)) return tok::PostNoData;
        spec->name = *name;
        auto account = Accounts::create(*call.ctx.db, *spec, now);
        if (!account) return tok::UseingName;
        return account->uuid;
    });
}

ScriptReply nameChange(ScriptCall& call) {
    // The pair travels as user_num and user_uuid with the new name between them, then the
    // backup id: a rename is the account's identity, so a stale device cannot make one.
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        auto name = call.form.text("change_name");
        if (const char* refusal = nameRefusal(call, name, un)) return refusal;
        // Both columns must change together: nameTaken looks only at name_key, so a stale key
        // would block the old name and leave the new one open.
        exec(*call.ctx.db, "UPDATE account SET name = ?, name_key = ? WHERE user_num = ?",
             *name, NameRules::key(*name), un);
        return tok::PossibleName;
    });
}

ScriptReply retention(ScriptCall& call) {
    auto type = call.form.integer("retention_type");
    // The bounds also cap the table at 1001 rows, one for each type from 0 to 1000.
    if (!type || *type < 0 || *type > 1000) return tok::DataError;
    call.ctx.db->write([&] {
        // The first report of a type inserts 1 and later ones add 1 in place. The conflict clause
        // depends on type being the primary key. The totals cover all players together, as no
        // account is read.
        exec(*call.ctx.db,
             "INSERT INTO retention_count (type, count) VALUES (?, 1) "
             "ON CONFLICT(type) DO UPDATE SET count = count + 1",
             *type);
    });
    return tok::Ok;
}

ScriptReply chatReport(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::NotUseingNameUuid;
        auto reported = call.form.integer("report_user_num");
        auto reportedName = call.form.bounded("report_user_name", kNameBytes);
        auto text = call.form.bounded("report_chatting", kReportBytes);
        if (!reported || !reportedName || !text) return tok::DataError;
        std::string hash = sha256Hex(*text);
        {
            // Looked up before the daily cap, so repeating an earlier report gets the duplicate
            // answer even when the day's reports are used up. It also keeps a repeat from running
            // into the UNIQUE constraint at the insert.
            auto st = call.ctx.db->prepare(
                "SELECT 1 FROM chat_report WHERE reporter = ? AND reported_num = ? AND text_hash = ?");
            st.bind(1, un).bind(2, *reported).bind(3, hash);
            if (st.step()) return tok::AleadyReport;
        }
        int64_t now = call.ctx.clock.now();
        {
            auto st = call.ctx.db->prepare("SELECT COUNT(*) FROM chat_report WHERE reporter = ? AND at >= ?");
            st.bind(1, un).bind(2, call.ctx.clock.dayStart(now));
            // The count excludes the report in hand: with a limit of 5, the fifth finds 4 rows and
            // passes, the sixth finds 5 and is refused.
            if (st.step() && st.i64(0) >= call.ctx.settings.reportsPerDay) return tok::ReportCountMax;
        }
        exec(*call.ctx.db,
             "INSERT INTO chat_report (reporter, reported_num, reported_name, text, text_hash, at) "
             "VALUES (?,?,?,?,?,?)",
             un, *reported, *reportedName, *text, hash, now);
        return tok::Ok;
    });
}

ScriptReply offlineTime(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return "0";
        int64_t pending = 0;
        {
            auto st = call.ctx.db->prepare("SELECT pending_offline FROM account WHERE user_num = ?");
            st.bind(1, un);
            if (st.step()) pending = st.i64(0);
        }
        // Read and reset share one write, so an amount is paid out once: with 3600 pending, the
        // first call answers "3600" and the next "0".
        exec(*call.ctx.db, "UPDATE account SET pending_offline = 0 WHERE user_num = ?", un);
        return std::to_string(pending);
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("user_name_first.php", nameFirst);
    game.add("user_name_check.php", nameCheck);
    game.add("user_name_insert.php", nameInsert);
    game.add("user_name_change.php", nameChange);
    game.add("retention_check.php", retention);
    game.add("chatting_report.php", chatReport);
    game.add("offline_time_check.php", offlineTime);
}

}  // namespace

ScriptFamily accountFamily() { return {"account", kSchema, addScripts}; }

}  // namespace srv
