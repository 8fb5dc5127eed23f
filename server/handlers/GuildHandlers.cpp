// The guild base: guilds, members, applications, attendance, the guild boss and settings.
// Requests name the requester by user_name + user_uuid (the uuid finds the account, the name
// must be its current one). Other players are named by their member key, never their uuid: the
// lists hand those keys out, and a uuid is a credential.
#include <json/json.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "server/core/NameRules.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/FightBounds.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Tested with >= before a row is added, both when a player joins and when a master accepts. A
// guild of 19 takes one more and a guild of 20 takes nobody; the master counts as one of them.
constexpr int kMaxMembers = 20;
// The row limit of the recommended guilds and of the ranking. The application lists carry their
// own limit of 50, and the member list has none because kMaxMembers bounds it.
constexpr int kListRows = 20;
constexpr size_t kNoticeBytes = 400;
constexpr int kBossEntriesPerDay = 6;
constexpr int64_t kBossWindowSeconds = 1800;
// One attendance adds this to three totals through credit: the guild's exp, the guild's
// contribution and the member's own contribution.
constexpr int64_t kAttendanceExp = 10;

// The keys carry rules the handlers lean on. guild_member is keyed by user_num alone, so an
// account is in one guild at most; guild_application is keyed by player and guild, so a player may
// wait on several guilds but once on each. guild_day is keyed by player and day, not by guild, so
// its counts outlive leaving a guild. last_attendance_day starts at -1 because day 0 is a valid
// day.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS guild (
  guild_id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  master INTEGER NOT NULL,
  mark_no INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  contribution INTEGER NOT NULL DEFAULT 0,
  notice TEXT NOT NULL DEFAULT '',
  join_free INTEGER NOT NULL DEFAULT 1,
  join_open INTEGER NOT NULL DEFAULT 1,
  created_at INTEGER NOT NULL,
  last_active INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS guild_member (
  user_num INTEGER PRIMARY KEY,
  guild_id TEXT NOT NULL,
  is_master INTEGER NOT NULL DEFAULT 0,
  contribution INTEGER NOT NULL DEFAULT 0,
  comment TEXT NOT NULL DEFAULT '',
  level INTEGER NOT NULL DEFAULT 0,
  power_now REAL NOT NULL DEFAULT 0,
  power_max REAL NOT NULL DEFAULT 0,
  costume_type INTEGER NOT NULL DEFAULT 0,
  costume_num INTEGER NOT NULL DEFAULT 0,
  joined_at INTEGER NOT NULL,
  latest_connect INTEGER NOT NULL,
  last_attendance_day INTEGER NOT NULL DEFAULT -1
);
CREATE INDEX IF NOT EXISTS guild_member_by_guild ON guild_member (guild_id);
CREATE TABLE IF NOT EXISTS guild_application (
  user_num INTEGER NOT NULL,
  guild_id TEXT NOT NULL,
  applied_at INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 0,
  power_now REAL NOT NULL DEFAULT 0,
  power_max REAL NOT NULL DEFAULT 0,
  costume_type INTEGER NOT NULL DEFAULT 0,
  costume_num INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_num, guild_id)
);
CREATE TABLE IF NOT EXISTS guild_day (
  user_num INTEGER NOT NULL,
  day INTEGER NOT NULL,
  guild_id TEXT NOT NULL DEFAULT '',
  attended INTEGER NOT NULL DEFAULT 0,
  boss_entries INTEGER NOT NULL DEFAULT 0,
  boss_clears INTEGER NOT NULL DEFAULT 0,
  last_entry_at INTEGER NOT NULL DEFAULT 0,
  entry_guild_id TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (user_num, day)
);
)SQL";

// Cumulative guild exp at which each of the 30 levels begins.
const int64_t kLevelExp[] = {0,      1000,   3000,   5000,   7000,   10000,  15000,  20000,  30000,  40000,
                             50000,  60000,  70000,  80000,  90000,  100000, 120000, 140000, 160000, 180000,
                             210000, 240000, 300000, 400000, 500000, 600000, 700000, 800000, 900000, 1000000};

// The thresholds ascend, so the last one reached wins: 6999 exp gives level 4, 7000 gives level 5,
// and anything from 1000000 up stays at 30. The 30 in the loop must match the length of kLevelExp.
int guildLevel(int64_t exp) {
    int level = 1;
    for (int i = 0; i < 30; ++i)
        if (exp >= kLevelExp[i]) level = i + 1;
    return level;
}

// Formats in UTC, so 86400 becomes "1970-01-02 00:00:00". Zero or less means the event never
// happened and gives "no_data". The text takes 19 characters and a terminator, well within the
// buffer.
std::string timeText(int64_t t) {
    if (t <= 0) return "no_data";
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// An account as the handlers pass it around. un is the number that the guild tables use as their
// key for a player.
struct Who {
    int64_t un = 0;
    std::string name;
    std::string memberKey;
};

// An account named by a name and a uuid (the requester) or a member key (another player).
std::optional<Who> findBy(Database& db, const std::optional<std::string>& name, const std::optional<std::string>& id,
                          bool byMemberKey) {
    // A missing field or an empty id ends the search before the query, so neither is ever compared
    // with a stored key.
    if (!name || !id || id->empty()) return std::nullopt;
    auto st = db.prepare(byMemberKey ? "SELECT user_num, name, member_key FROM account WHERE member_key = ?"
                                     : "SELECT user_num, name, member_key FROM account WHERE uuid = ?");
    st.bind(1, *id);
    // The id alone selects the row; the name is then compared exactly. After a rename, the right
    // uuid sent with the old name finds nobody.
    if (!st.step() || st.text(1) != *name) return std::nullopt;
    return Who{st.i64(0), st.text(1), st.text(2)};
}

// markActive writes, so this belongs inside a write, which is where asRequester and answer call
// it. The read-only scripts call findBy themselves and leave the mark for later.
std::optional<Who> requester(ScriptCall& call, const char* nameField = "user_name", const char* uuidField = "user_uuid") {
    auto who = findBy(*call.ctx.db, call.form.text(nameField), call.form.text(uuidField), false);
    if (who) markActive(call, who->un);
    return who;
}

// An empty result means the player is in no guild. Callers test for that before using the id.
std::string guildOf(Database& db, int64_t un) {
    auto st = db.prepare("SELECT guild_id FROM guild_member WHERE user_num = ?");
    st.bind(1, un);
    return st.step() ? st.text(0) : std::string();
}

// The guild row's master column decides the right to act. guild_member.is_master is a copy for
// showing and sorting the lists, so a change of master has to update both.
bool isMaster(Database& db, int64_t un, const std::string& gid) {
    auto st = db.prepare("SELECT 1 FROM guild WHERE guild_id = ? AND master = ?");
    st.bind(1, gid).bind(2, un);
    return st.step();
}

// gn and gi must name the requester's own guild; returns its id or "".
std::string ownGuild(ScriptCall& call, const Who& who) {
    // The id comes from the membership row, and the request's id is only compared with it. The
    // name is matched exactly against the stored guild name, unlike join, which looks a guild up
    // by its normalised key.
    std::string gid = guildOf(*call.ctx.db, who.un);
    auto gi = call.form.text("guild_id");
    auto gn = call.form.text("guild_name");
    if (gid.empty() || !gi || *gi != gid || !gn) return "";
    auto st = call.ctx.db->prepare("SELECT name FROM guild WHERE guild_id = ?");
    st.bind(1, gid);
    return st.step() && st.text(0) == *gn ? gid : "";
}

// The preamble of the scripts a player runs: inside one write, the requester (named by nameField +
// uuidField) must exist ("no user data") before body(db, who) runs.
template <class Body>
ScriptReply asRequester(ScriptCall& call, Body&& body, const char* nameField = "user_name",
                        const char* uuidField = "user_uuid") {
    // The lookup, the checks in body and its changes share this one write, so what body has
    // checked still holds when it acts on it. A handler that checked before the write would lose
    // that.
    return call.ctx.db->write([&]() -> ScriptReply {
        auto who = requester(call, nameField, uuidField);
        if (!who) return tok::NoUserData;
        return body(*call.ctx.db, *who);
    });
}

// The same for the scripts that only read: body(db, who) runs inside one read, beside the writer
// (a full disk still answers it), `unknown` answering for a requester not found, who is marked
// active after it where the storage can take that, with the marks of alsoMark(userNum).
template <class Body, class AlsoMark>
ScriptReply readAsRequester(ScriptCall& call, Body&& body, const char* unknown, AlsoMark&& alsoMark) {
    auto reading = [&](int64_t& un) -> ScriptReply {
        Database& db = *call.ctx.db;
        auto who = findBy(db, call.form.text("user_name"), call.form.text("user_uuid"), false);
        if (!who) return unknown;
        // Set before body runs, so the player is known even when body answers with a refusal. For
        // an unknown requester it is left as it was.
        un = who->un;
        return body(db, *who);
    };
    return answerFromRead(call, reading, std::forward<AlsoMark>(alsoMark));
}
template <class Body>
ScriptReply readAsRequester(ScriptCall& call, Body&& body, const char* unknown = tok::NoUserData) {
    // Most read-only scripts have no marks of their own beyond the account's, so they pass an
    // empty alsoMark through this overload.
    return readAsRequester(call, std::forward<Body>(body), unknown, [](int64_t) {});
}

// The same for the scripts a member runs on their own guild: the requester must also name their
// own guild ("no guild data") before body(db, who, gid) runs.
template <class Body>
ScriptReply inOwnGuild(ScriptCall& call, Body&& body, const char* nameField = "user_name",
                       const char* uuidField = "user_uuid") {
    // The two refusals come in a fixed order: an unknown player gets NoUserData before the guild
    // fields are looked at, and only a known one can get NoGuildData. body may therefore rely on
    // gid being non-empty and the player being a member of it.
    return asRequester(
        call,
        [&](Database& db, const Who& who) -> ScriptReply {
            std::string gid = ownGuild(call, who);
            if (gid.empty()) return tok::NoGuildData;
            return body(db, who, gid);
        },
        nameField, uuidField);
}

// COUNT(*) yields one row even when nothing matches, so the step needs no test and an unknown
// guild counts 0.
int64_t memberCount(Database& db, const std::string& gid) {
    auto st = db.prepare("SELECT COUNT(*) FROM guild_member WHERE guild_id = ?");
    st.bind(1, gid);
    st.step();
    return st.i64(0);
}

// The field order matters: answer fills this by position from an application row. Swapping two
// fields of the same type would still compile and would store values under the wrong names.
struct Snapshot {
    int64_t level = 0, costumeType = 0, costumeNum = 0;
    double powerNow = 0, powerMax = 0;
};

// The level, powers and costume a request reports, as stored; a field left out counts 0, one that
// is there but is no number (past the 64-bit range, "inf") refuses the whole snapshot.
std::optional<Snapshot> snapshotOf(const ScriptCall& call) {
    const FormBody& form = call.form;
    auto level = form.integerOr("user_level", 0);
    auto powerNow = form.numberOr("user_attack_power_now", 0);
    auto powerMax = form.numberOr("user_attack_power_max", 0);
    auto costumeType = form.integerOr("costume_type", 0);
    auto costumeNum = form.integerOr("costume_num", 0);
    // One unreadable field drops the whole snapshot, so no caller can store half of a report.
    // Callers turn the empty result into NoGuildData.
    if (!level || !powerNow || !powerMax || !costumeType || !costumeNum) return std::nullopt;
    Snapshot s;
    s.level = storedLevel(call.ctx, *level);
    s.powerNow = storedPower(call.ctx, *powerNow);
    s.powerMax = storedPower(call.ctx, *powerMax);
    // Any nonzero type is stored as 1, and the costume number is clamped rather than refused: 1500
    // becomes 1000 and -3 becomes 0.
    s.costumeType = *costumeType ? 1 : 0;
    s.costumeNum = std::clamp<int64_t>(*costumeNum, 0, 1000);
    return s;
}

// Callers must have checked that the player is in no guild, since a second row for the same
// user_num breaks the primary key. They check the member limit too; nothing here does. Call it
// inside the write that made those checks.
void addMember(Database& db, int64_t un, const std::string& gid, bool master, const Snapshot& s, int64_t now) {
    exec(db,
         "INSERT INTO guild_member (user_num, guild_id, is_master, level, power_now, power_max, costume_type, "
         "costume_num, joined_at, latest_connect) VALUES (?,?,?,?,?,?,?,?,?,?)",
         un, gid, master ? 1 : 0, s.level, s.powerNow, s.powerMax, s.costumeType, s.costumeNum, now, now);
    // Joining one guild withdraws the player's applications to all guilds, not just this one. No
    // master is then left with an application from someone who already belongs elsewhere.
    exec(db, "DELETE FROM guild_application WHERE user_num = ?", un);
}

// Shared by the member list and the application lists, so both queries must select these columns
// in this order. Columns 0 to 9 are read here; 10 and up differ in meaning between the queries and
// are left to the caller.
Json::Value memberRow(Statement& st, int listNo) {
    // columns: name, member_key, is_master, level, costume_type, costume_num, contribution, power_max,
    // power_now, comment, latest_connect, last_attendance_day
    Json::Value r;
    r["list_no"] = listNo;
    r["user_name"] = st.text(0);
    r["user_uuid"] = st.text(1);  // the member key
    r["is_master"] = static_cast<int>(st.i64(2));
    r["user_level"] = Json::Int64(st.i64(3));
    r["costume_type"] = static_cast<int>(st.i64(4));
    r["costume_num"] = static_cast<int>(st.i64(5));
    r["contribution_point"] = static_cast<int>(st.i64(6));
    r["user_attack_power_max"] = st.f64(7);
    r["user_attack_power_now"] = st.f64(8);
    r["user_comment"] = st.text(9);
    return r;
}

// Only a read; the member's last visit and the guild's activity (the member list and the
// recommended guilds show them) are marks after it, as the account's own is.
ScriptReply info(ScriptCall& call) {
    // Shared by the two lambdas: the read fills it and the marks after the read use it. It has to
    // live out here, because the read's own locals are gone by then.
    std::string gid;
    auto reading = [&](Database& db, const Who& who) -> ScriptReply {
        gid = guildOf(db, who.un);
        if (gid.empty()) return tok::NoGuildData;
        auto st = db.prepare(
            "SELECT g.name, g.mark_no, g.exp, a.name, g.contribution, g.notice, g.join_free, g.join_open, g.rowid "
            "FROM guild g JOIN account a ON a.user_num = g.master WHERE g.guild_id = ?");
        st.bind(1, gid);
        if (!st.step()) return tok::NoGuildData;
        Json::Value v;
        v["guild_name"] = st.text(0);
        v["guild_id"] = gid;
        v["guild_mark_no"] = static_cast<int>(st.i64(1));
        // The level is not stored. It is worked out from the same exp column that is sent next to
        // it, so the two cannot disagree.
        v["guild_level"] = guildLevel(st.i64(2));
        v["guild_exp"] = static_cast<int>(st.i64(2));
        v["guild_master"] = st.text(3);
        v["guild_contribution_point"] = static_cast<int>(st.i64(4));
        v["guild_notice"] = st.text(5);
        v["join_free"] = static_cast<int>(st.i64(6));
        v["join_open"] = static_cast<int>(st.i64(7));
        // The guild table's rowid, as in the recommended list; in the member and rank lists
        // list_no is a running count instead.
        v["list_no"] = static_cast<int>(st.i64(8));
        v["guild_mem_cnt_now"] = static_cast<int>(memberCount(db, gid));
        return toJson(v);
    };
    return readAsRequester(call, reading, tok::NoUserData, [&](int64_t un) {
        // An empty gid means the read found no membership, so there is no member or guild row to
        // mark.
        if (gid.empty()) return;
        Database& db = *call.ctx.db;
        const int64_t now = call.ctx.clock.now();
        exec(db, "UPDATE guild_member SET latest_connect = ? WHERE user_num = ?", now, un);
        exec(db, "UPDATE guild SET last_active = ? WHERE guild_id = ?", now, gid);
    });
}

#define MEMBER_COLUMNS                                                                                           \
    "a.name, a.member_key, m.is_master, m.level, m.costume_type, m.costume_num, m.contribution, m.power_max, " \
    "m.power_now, m.comment, m.latest_connect, m.last_attendance_day"

ScriptReply memberList(ScriptCall& call) {
    return readAsRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        std::string gid = ownGuild(call, who);
        // The guild fields are checked here and not by inOwnGuild, because that wrapper opens a
        // write and this script only reads. It also lets the refusal carry the list's own code.
        if (gid.empty()) return tok::NoGuildMemberListData;
        // The master comes first, then members by contribution, and equal contributions by who
        // joined earlier.
        auto st = db.prepare("SELECT " MEMBER_COLUMNS
                             " FROM guild_member m JOIN account a ON a.user_num = m.user_num "
                             "WHERE m.guild_id = ? ORDER BY m.is_master DESC, m.contribution DESC, m.joined_at");
        st.bind(1, gid);
        Json::Value rows(Json::arrayValue);
        int n = 0;
        const GameClock& clock = call.ctx.clock;
        while (st.step()) {
            Json::Value r = memberRow(st, ++n);
            r["latest_connect_time"] = timeText(st.i64(10));
            int64_t day = st.i64(11);
            // The stored value is a day index, so it is turned into the time that day starts. The
            // test is >= 0 because -1 marks a member who has never attended.
            r["guild_attendance_time"] = day >= 0 ? timeText(clock.startOfDay(day)) : "no_data";
            rows.append(r);
        }
        return listLater("guild_member_list", std::move(rows));
    });
}

ScriptReply recommendList(ScriptCall& call) {
    return readAsRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        // For a player without a guild this is empty, which equals no guild's generated id, so the
        // exclusion in the query drops nothing.
        std::string own = guildOf(db, who.un);
        // Offers guilds that are open and still have room, most recently active first. The WHERE
        // clause uses the alias n of the counting subquery, which SQLite allows but standard SQL
        // does not.
        auto st = db.prepare(
            "SELECT g.rowid, g.mark_no, (SELECT COUNT(*) FROM guild_member m WHERE m.guild_id = g.guild_id) AS n, "
            "g.exp, g.contribution, g.join_free, g.name, g.guild_id, g.last_active FROM guild g "
            "WHERE g.join_open = 1 AND g.guild_id <> ? AND n < ? ORDER BY g.last_active DESC LIMIT ?");
        st.bind(1, own).bind(2, kMaxMembers).bind(3, kListRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["list_no"] = static_cast<int>(st.i64(0));
            r["guild_mark_no"] = static_cast<int>(st.i64(1));
            r["guild_mem_cnt_now"] = static_cast<int>(st.i64(2));
            r["guild_level"] = guildLevel(st.i64(3));
            r["guild_contribution_point"] = static_cast<int>(st.i64(4));
            r["join_free"] = static_cast<int>(st.i64(5));
            r["guild_name"] = st.text(6);
            r["guild_id"] = st.text(7);
            r["last_connect_time"] = timeText(st.i64(8));
            rows.append(r);
        }
        if (rows.empty()) return tok::NoGuildRecommendListData;
        return listLater("guild_recommend_list", std::move(rows));
    });
}

// Applications as list rows: the applicant's snapshot, plus the guild for the applicant's own list.
Json::Value applicationRows(Database& db, const char* where, int64_t un, const std::string& gid, bool withGuild) {
    // The constants 0, 0 and '' stand in for is_master, contribution and comment, which an
    // application does not have. They keep the later columns at the positions memberRow reads;
    // removing one would shift every value after it.
    std::string sql =
        "SELECT a.name, a.member_key, 0, p.level, p.costume_type, p.costume_num, 0, p.power_max, p.power_now, '', "
        "p.applied_at, g.name, g.guild_id FROM guild_application p JOIN account a ON a.user_num = p.user_num "
        "JOIN guild g ON g.guild_id = p.guild_id WHERE ";
    sql += where;
    sql += " ORDER BY p.applied_at LIMIT 50";
    // Two fixed statements, chosen by the caller: no request text reaches the SQL.
    auto st = db.prepare(sql.c_str());
    // The statement has a single placeholder, and withGuild decides what goes into it. It must
    // agree with where: true goes with the condition on p.user_num, false with the one on
    // p.guild_id.
    if (withGuild)
        st.bind(1, un);
    else
        st.bind(1, gid);
    Json::Value rows(Json::arrayValue);
    int n = 0;
    while (st.step()) {
        Json::Value r = memberRow(st, ++n);
        r["join_time"] = timeText(st.i64(10));
        if (withGuild) {
            r["guild_name"] = st.text(11);
            r["guild_id"] = st.text(12);
        }
        rows.append(r);
    }
    return rows;
}

ScriptReply joinList(ScriptCall& call) {
    return readAsRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        // A member has no applications to show, because addMember deletes them all on joining.
        if (!guildOf(db, who.un).empty()) return tok::AleadyGuildMember;
        Json::Value rows = applicationRows(db, "p.user_num = ?", who.un, "", true);
        if (rows.empty()) return tok::NoGuildJoinListData;
        return listLater("guild_join_list", std::move(rows));
    });
}

ScriptReply confirmList(ScriptCall& call) {
    return readAsRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        std::string gid = ownGuild(call, who);
        // Being in the guild is not enough here: an ordinary member gets the same NoGuildMaster as
        // a player who named the wrong guild.
        if (gid.empty() || !isMaster(db, who.un, gid)) return tok::NoGuildMaster;
        Json::Value rows = applicationRows(db, "p.guild_id = ?", 0, gid, false);
        if (rows.empty()) return tok::NoGuildJoinConfirmListData;
        return listLater("guild_join_confirm_list", std::move(rows));
    });
}

ScriptReply rankList(ScriptCall& call) {
    auto ranks = [&](Database& db, const Who&) -> ScriptReply {
        // Guilds rank by exp, then contribution, and on a full tie the older guild comes first.
        // The LEFT JOIN keeps a guild in the ranking even if its master has no member row, with
        // level 0 in that case.
        auto st = db.prepare(
            "SELECT g.mark_no, g.exp, g.contribution, g.name, a.name, m.comment, COALESCE(m.level, 0) FROM guild g "
            "JOIN account a ON a.user_num = g.master LEFT JOIN guild_member m ON m.user_num = g.master "
            "ORDER BY g.exp DESC, g.contribution DESC, g.created_at LIMIT ?");
        st.bind(1, kListRows);
        Json::Value rows(Json::arrayValue);
        int n = 0;
        while (st.step()) {
            Json::Value r;
            // This list_no is the rank itself, counted from 1 in the order of the query.
            r["list_no"] = ++n;
            r["guild_mark_no"] = static_cast<int>(st.i64(0));
            r["guild_level"] = guildLevel(st.i64(1));
            r["guild_contribution_point"] = static_cast<int>(st.i64(2));
            r["guild_name"] = st.text(3);
            r["guild_master"] = st.text(4);
            // The row is shaped like a member entry as well as a guild entry, so the master's name
            // goes out under both keys and is_master is always 1.
            r["user_name"] = st.text(4);
            r["user_comment"] = st.text(5);
            r["is_master"] = 1;
            r["user_level"] = Json::Int64(st.i64(6));
            rows.append(r);
        }
        return listLater("guild_rank", std::move(rows));
    };
    return readAsRequester(call, ranks, tok::GuildRankError);
}

ScriptReply memberDataUpdate(ScriptCall& call) {
    // Parsed before the write starts, since it needs only the request. The verdict is given
    // inside, so an unknown player or a wrong guild is reported ahead of a bad number.
    const auto snapshot = snapshotOf(call);
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string&) -> ScriptReply {
        if (!snapshot) return tok::NoGuildData;
        const Snapshot& s = *snapshot;
        // Only the reported values and the visit time change. Contribution, comment and joining
        // time are left alone, so a client cannot set its own contribution through this script.
        exec(db,
             "UPDATE guild_member SET level = ?, power_now = ?, power_max = ?, costume_type = ?, costume_num = ?, "
             "latest_connect = ? WHERE user_num = ?",
             s.level, s.powerNow, s.powerMax, s.costumeType, s.costumeNum, call.ctx.clock.now(), who.un);
        return tok::Ok;
    });
}

ScriptReply make(ScriptCall& call) {
    // As in the data update, the parse comes first and a refusal waits until the requester is
    // known.
    const auto snapshot = snapshotOf(call);
    return asRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        if (!snapshot) return tok::NoGuildData;
        auto name = call.form.bounded("guild_name", 30);
        if (!name) return tok::SpaceSpacial;
        switch (call.ctx.names.judge(*name)) {
            case NameRules::Verdict::Invalid: return tok::SpaceSpacial;
            case NameRules::Verdict::Reserved: return tok::ProhibitName;
            case NameRules::Verdict::Possible: break;
        }
        // One account belongs to one guild, so this must pass before addMember inserts the
        // founder's row.
        if (!guildOf(db, who.un).empty()) return tok::JoinedGuild;
        {
            // Uniqueness is judged on the key of the name, not its spelling, so two names that
            // reduce to the same key clash. The column is UNIQUE as well; checking first gives the
            // player a proper answer instead of a failed insert.
            auto st = db.prepare("SELECT 1 FROM guild WHERE name_key = ?");
            st.bind(1, NameRules::key(*name));
            if (st.step()) return tok::UseingName;
        }
        int64_t now = call.ctx.clock.now();
        std::string gid = Secrets::alphanumeric(12);
        // The columns left out take their defaults: mark 1, no exp, an empty notice, and both
        // join_free and join_open set. A new guild can therefore be joined at once until its
        // master changes the settings.
        exec(db, "INSERT INTO guild (guild_id, name, name_key, master, created_at, last_active) VALUES (?,?,?,?,?,?)",
             gid, *name, NameRules::key(*name), who.un, now, now);
        // The founder is added as master in the same write as the guild row, so guild.master and
        // the member's is_master agree from the start.
        addMember(db, who.un, gid, true, *snapshot, now);
        return tok::PossibleName;
    });
}

// Joining by name (search) or by name and id (a recommended guild): at once when the guild is
// free to join, else as an application for its master.
ScriptReply join(ScriptCall& call, bool byId) {
    const auto snapshot = snapshotOf(call);
    return asRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        if (!snapshot) return tok::NoGuildData;
        if (!guildOf(db, who.un).empty()) return tok::AlreadyMemberList;
        auto name = call.form.bounded("guild_name", 30);
        if (!name) return tok::NoGuildData;
        // The lookup goes through the same key that make stores, so a spelling with the same key
        // finds the guild.
        auto st = db.prepare("SELECT guild_id, join_free, join_open FROM guild WHERE name_key = ?");
        st.bind(1, NameRules::key(*name));
        if (!st.step()) return tok::NoGuildData;
        std::string gid = st.text(0);
        bool free = st.i64(1) != 0, open = st.i64(2) != 0;
        // Names are unique, so the id adds no choice here; it confirms that the guild now holding
        // the name is the one the player picked from the list.
        if (byId && call.form.text("guild_id").value_or("") != gid) return tok::NoGuildData;
        if (!open) return tok::NoGuildData;
        // A full guild takes no applications either, so this check stands before both ways of
        // joining.
        if (memberCount(db, gid) >= kMaxMembers) return tok::GuildMemberMax;
        {
            // A second application for the same guild would collide with the table's primary key,
            // so it is answered here. Applications to other guilds do not matter.
            auto applied = db.prepare("SELECT 1 FROM guild_application WHERE user_num = ? AND guild_id = ?");
            applied.bind(1, who.un).bind(2, gid);
            if (applied.step()) return tok::AlreadyJoinList;
        }
        int64_t now = call.ctx.clock.now();
        const Snapshot& s = *snapshot;
        // On the free path addMember also clears the player's waiting applications elsewhere; on
        // the other path they all stay until one is accepted.
        if (free) {
            addMember(db, who.un, gid, false, s, now);
            return byId ? tok::GuildAutoJoinComplate : tok::GuildAutoSearchJoinComplate;
        }
        // The snapshot is stored with the application, so the master sees the applicant as of the
        // moment of applying, and acceptance copies those values into the member row.
        exec(db,
             "INSERT INTO guild_application (user_num, guild_id, applied_at, level, power_now, power_max, costume_type, "
             "costume_num) VALUES (?,?,?,?,?,?,?,?)",
             who.un, gid, now, s.level, s.powerNow, s.powerMax, s.costumeType, s.costumeNum);
        return byId ? tok::GuildJoinComplate : tok::GuildSearchJoinComplate;
    });
}

ScriptReply joinCancel(ScriptCall& call) {
    return asRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        // The number of deleted rows decides the answer, so cancelling twice gets the success code
        // once and NoGuildJoinData the second time.
        int dropped = exec(db, "DELETE FROM guild_application WHERE user_num = ? AND guild_id = ?", who.un,
                           call.form.text("guild_id").value_or(""));
        return dropped ? tok::GuildJoinCancelComplate : tok::NoGuildJoinData;
    });
}

// The master's answer to an application: user_name + user_uuid name the applicant (by member
// key), master_name + master_uuid the requester.
ScriptReply answer(ScriptCall& call, bool accept) {
    // Written out instead of using inOwnGuild because the refusal codes depend on accept: a failed
    // check gives NoJoinList when accepting, but NoUserData or NoJoinData when declining.
    return call.ctx.db->write([&]() -> ScriptReply {
        Database& db = *call.ctx.db;
        auto master = requester(call, "master_name", "master_uuid");
        // Looked up by member key and not marked active, since it is the master who is making the
        // request.
        auto applicant = findBy(db, call.form.text("user_name"), call.form.text("user_uuid"), true);
        if (!master) return accept ? tok::NoJoinList : tok::NoUserData;
        std::string gid = ownGuild(call, *master);
        // The master's rights are settled before the applicant's result is looked at, so someone
        // who is not the master learns nothing about whether that player exists.
        if (gid.empty() || !isMaster(db, master->un, gid)) return accept ? tok::NoJoinList : tok::NoUserData;
        if (!applicant) return accept ? tok::NoJoinList : tok::NoJoinData;
        Snapshot s;
        {
            auto st = db.prepare(
                "SELECT level, power_now, power_max, costume_type, costume_num FROM guild_application WHERE "
                "user_num = ? AND guild_id = ?");
            st.bind(1, applicant->un).bind(2, gid);
            if (!st.step()) return accept ? tok::NoJoinList : tok::NoJoinData;
            // Filled in the order of Snapshot's fields, not of the query: columns 3 and 4 are the
            // costume and go before the powers in columns 1 and 2.
            s = {st.i64(0), st.i64(3), st.i64(4), st.f64(1), st.f64(2)};
        }
        auto drop = db.prepare("DELETE FROM guild_application WHERE user_num = ? AND guild_id = ?");
        drop.bind(1, applicant->un).bind(2, gid);
        // The applicant may have founded or joined a guild in the meantime. The leftover
        // application is removed whether the master accepts or declines, so it does not come back
        // in the list.
        if (!guildOf(db, applicant->un).empty()) {
            drop.run();
            return tok::AlreadyMember;
        }
        if (!accept) {
            drop.run();
            return tok::GuildJoinDropComplate;
        }
        // Nothing is deleted here, so the application stays and can be accepted once a place is
        // free.
        if (memberCount(db, gid) >= kMaxMembers) return tok::GuildMemberMax;
        // This path does not run drop, because addMember removes this application together with
        // the player's others.
        addMember(db, applicant->un, gid, false, s, call.ctx.clock.now());
        return tok::GuildJoinOkComplate;
    });
}

ScriptReply delegate(ScriptCall& call) {
    return asRequester(call, [&](Database& db, const Who& who) -> ScriptReply {
        std::string gid = ownGuild(call, who);
        if (gid.empty() || !isMaster(db, who.un, gid)) return tok::NoGuildMaster;
        auto heir = findBy(db, call.form.text("delegate_user_name"), call.form.text("delegate_user_uuid"), true);
        // The heir must be another member of this same guild. Without the guild check, the guild
        // could end up with a master who is not in it.
        if (!heir || heir->un == who.un || guildOf(db, heir->un) != gid) return tok::NoGuildMember;
        // Both records of who is master change in one write: the guild row, which isMaster reads,
        // and the member flags, which the lists show.
        exec(db, "UPDATE guild SET master = ? WHERE guild_id = ?", heir->un, gid);
        // The comparison yields 1 for the heir and 0 for everyone else, so one statement sets the
        // new flag and clears the old one.
        exec(db, "UPDATE guild_member SET is_master = (user_num = ?) WHERE guild_id = ?", heir->un, gid);
        return tok::GuildMemberDelegateComplate;
    });
}

ScriptReply release(ScriptCall& call) {
    return inOwnGuild(
        call,
        [&](Database& db, const Who& master, const std::string& gid) -> ScriptReply {
            if (!isMaster(db, master.un, gid)) return tok::NoUserData;
            auto member = findBy(db, call.form.text("user_name"), call.form.text("user_uuid"), true);
            // The master cannot release themselves, which would leave the guild without its
            // master's row. The guild comparison keeps a master from removing members of other
            // guilds.
            if (!member || member->un == master.un || guildOf(db, member->un) != gid) return tok::NoReleaseMember;
            exec(db, "DELETE FROM guild_member WHERE user_num = ?", member->un);
            return tok::GuildMemberReleaseComplate;
        },
        "master_name", "master_uuid");
}

ScriptReply leave(ScriptCall& call) {
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        if (isMaster(db, who.un, gid)) return tok::NoDropMember;  // the master disbands or hands over first
        // The member's contribution goes with the row, while the guild keeps the points already
        // credited. The guild_day rows stay, so today's attendance and boss entries are still used
        // up in the next guild.
        exec(db, "DELETE FROM guild_member WHERE user_num = ?", who.un);
        return tok::GuildMemberDropComplate;
    });
}

ScriptReply disband(ScriptCall& call) {
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        if (!isMaster(db, who.un, gid)) return tok::NoDropMember;
        // All three go in one write, so no member or application is left pointing at a deleted
        // guild. The guild_day rows are kept, so founding a new guild does not give the day's
        // attendance or entries back.
        for (const char* sql : {"DELETE FROM guild_member WHERE guild_id = ?",
                                "DELETE FROM guild_application WHERE guild_id = ?", "DELETE FROM guild WHERE guild_id = ?"})
            exec(db, sql, gid);
        return tok::GuildDropComplate;
    });
}

// The member's row of today in guild_day, created on first use.
void ensureDay(Database& db, int64_t un, int64_t day) {
    // OR IGNORE leaves an existing row with its counts as it is, so this can run before each use.
    // The updates that follow would otherwise match nothing on a player's first action of the day.
    exec(db, "INSERT OR IGNORE INTO guild_day (user_num, day) VALUES (?, ?)", un, day);
}

// Both statements belong in the caller's write, so the guild's and the member's totals rise
// together. The guild's exp and contribution get the same points; ?1 is one value used twice.
void credit(Database& db, const std::string& gid, int64_t un, int64_t points) {
    exec(db, "UPDATE guild SET exp = exp + ?1, contribution = contribution + ?1 WHERE guild_id = ?2", points, gid);
    exec(db, "UPDATE guild_member SET contribution = contribution + ? WHERE user_num = ?", points, un);
}

ScriptReply attendance(ScriptCall& call) {
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        int64_t today = call.ctx.clock.dayIndex();
        ensureDay(db, who.un, today);
        {
            auto st = db.prepare("SELECT attended, guild_id FROM guild_day WHERE user_num = ? AND day = ?");
            st.bind(1, who.un).bind(2, today);
            // ensureDay has just made sure that the row exists, so the step needs no test.
            st.step();
            // Attendance counts once a day per player, not per guild. The stored guild only picks
            // the answer: someone who attended in one guild and moved to another today is told it
            // was done elsewhere.
            if (st.i64(0)) return st.text(1) == gid ? tok::AleadyGuildAttendanced : tok::AleadyAnotherGuildAttendanced;
        }
        exec(db, "UPDATE guild_day SET attended = 1, guild_id = ? WHERE user_num = ? AND day = ?", gid, who.un, today);
        // A copy on the member row for the member list. It starts again at -1 when the player
        // joins another guild, while guild_day keeps the fact that today is used.
        exec(db, "UPDATE guild_member SET last_attendance_day = ? WHERE user_num = ?", today, who.un);
        credit(db, gid, who.un, kAttendanceExp);
        return tok::GuildAttendanceComplate;
    });
}

// A member holds one guild-boss fight at a time, as a raid does: an entry opens it (closing one
// still unreported, of any day), its clear closes it. The open fight lives on its entry's day row:
// last_entry_at is its entry (0 once it is cleared) and entry_guild_id the guild it was entered for.
ScriptReply bossEnter(ScriptCall& call) {
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        int64_t today = call.ctx.clock.dayIndex();
        ensureDay(db, who.un, today);
        // The limit sits in the WHERE clause, so checking and counting are one step: with 5
        // entries the row becomes 6, and the next attempt changes nothing. Writing last_entry_at
        // also replaces a fight still open from earlier today.
        int entered = exec(db,
                           "UPDATE guild_day SET boss_entries = boss_entries + 1, last_entry_at = ?, entry_guild_id = ? "
                           "WHERE user_num = ? AND day = ? AND boss_entries < ?",
                           call.ctx.clock.now(), gid, who.un, today, kBossEntriesPerDay);
        // The day row exists, so no changed row means that the day's entries are used up;
        // NoGuildMember is the code sent for that. Returning here leaves a fight that is still
        // open untouched.
        if (!entered) return tok::NoGuildMember;
        // Closes a fight left open on another day. Today's row is excluded because it holds the
        // entry just written, which would otherwise be closed at once.
        exec(db, "UPDATE guild_day SET last_entry_at = 0 WHERE user_num = ? AND day <> ? AND last_entry_at > 0", who.un,
             today);
        return tok::GuildBossEnterComplate;
    });
}

// The clear counts on the day its fight was entered (a fight running across the day's change
// still clears) and pays the guild it was entered for only, while the member still belongs to it.
ScriptReply bossClear(ScriptCall& call) {
    auto difficulty = call.form.integer("boss_difficulty");
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        // Ten times the difficulty is what gets credited, so this range also bounds the reward to
        // between 10 and 100 points.
        if (!difficulty || *difficulty < 1 || *difficulty > 10) return tok::NoGuildData;
        const int64_t now = call.ctx.clock.now();
        // The open fight, inside its window, and no sooner than the scene's quickest fight after its
        // own entry: an early clear counts nothing and leaves the fight open.
        int64_t entryDay = 0, enteredAt = 0;
        {
            // The search is not tied to today, so a fight entered just before the day's change is
            // found on the earlier row. A last_entry_at of 0 means that no fight is open on that
            // row.
            auto st = db.prepare(
                "SELECT day, last_entry_at, entry_guild_id FROM guild_day WHERE user_num = ? "
                "AND boss_clears < boss_entries AND last_entry_at > 0 AND last_entry_at >= ? "
                "ORDER BY last_entry_at DESC LIMIT 1");
            // The window includes its last second: a fight entered at 1000 can be cleared up to
            // 2800, and at 2801 the lower bound is 1001, so it is no longer found.
            st.bind(1, who.un).bind(2, now - kBossWindowSeconds);
            // A fight entered for a former guild is refused here and stays open, so it pays
            // neither the old guild nor the new one.
            if (!st.step() || st.text(2) != gid) return tok::NoGuildMember;
            entryDay = st.i64(0);
            enteredAt = st.i64(1);
        }
        if (now - enteredAt < shortestFight(call.ctx, Fight::GuildBoss)) return tok::FightTooShort;
        // Setting last_entry_at to 0 closes the fight, so sending the same clear again finds no
        // row and pays nothing. The update goes to the day of the entry, which need not be today.
        exec(db, "UPDATE guild_day SET boss_clears = boss_clears + 1, last_entry_at = 0 WHERE user_num = ? AND day = ?",
             who.un, entryDay);
        // Difficulty 3 gives 30 points to the guild's exp, its contribution and the member's
        // contribution.
        credit(db, gid, who.un, *difficulty * 10);
        return tok::GuildBossClearComplate;
    });
}

// Master-only settings: kind 0 mark, 1 notice, 2 join settings.
ScriptReply settingUpdate(ScriptCall& call, int kind) {
    return inOwnGuild(call, [&](Database& db, const Who& who, const std::string& gid) -> ScriptReply {
        if (!isMaster(db, who.un, gid)) return tok::NoUserData;
        if (kind == 0) {
            auto mark = call.form.integer("mark_no");
            // A missing or unreadable number and one outside 1 to 100 get the same refusal, and
            // the old mark stays.
            if (!mark || *mark < 1 || *mark > 100) return tok::NoGuildData;
            exec(db, "UPDATE guild SET mark_no = ? WHERE guild_id = ?", *mark, gid);
            return tok::GuildMarkUpdateComplate;
        }
        if (kind == 1) {
            auto notice = call.form.bounded("guild_notice", kNoticeBytes);
            if (!notice) return tok::NoGuildData;
            exec(db, "UPDATE guild SET notice = ? WHERE guild_id = ?", *notice, gid);
            return tok::GuildNoticeUpdateComplate;
        }
        // Reached for any kind other than 0 and 1. Both values must be present and be exactly 0 or
        // 1, since they are written together; a request with only one of them changes nothing.
        auto free = call.form.integer("join_free");
        auto open = call.form.integer("join_open");
        if (!free || !open || (*free != 0 && *free != 1) || (*open != 0 && *open != 1)) return tok::NoGuildData;
        // Closing a guild stops new joins and takes it off the recommended list, but applications
        // already waiting can still be accepted, because answer does not look at join_open.
        exec(db, "UPDATE guild SET join_free = ?, join_open = ? WHERE guild_id = ?", *free, *open, gid);
        return tok::GuildSettingUpdateComplate;
    });
}

// Maps each script name to its handler. Where two or three scripts share a handler, a small lambda
// fixes the argument that tells them apart, so swapping a true and a false here would swap
// accepting with declining, or joining by id with joining by name.
void addScripts(ScriptTable&, ScriptTable& guild, const Settings&) {
    guild.add("guild_info.php", info);
    guild.add("guild_member_list.php", memberList);
    guild.add("guild_recommend_list.php", recommendList);
    guild.add("guild_join_list.php", joinList);
    guild.add("guild_join_confirm_list.php", confirmList);
    guild.add("guild_rank_list.php", rankList);
    guild.add("guild_member_data_update.php", memberDataUpdate);
    guild.add("guild_make.php", make);
    guild.add("guild_search_join.php", [](ScriptCall& c) { return join(c, false); });
    guild.add("guild_join.php", [](ScriptCall& c) { return join(c, true); });
    guild.add("guild_join_cancel.php", joinCancel);
    guild.add("guild_join_ok.php", [](ScriptCall& c) { return answer(c, true); });
    guild.add("guild_join_drop.php", [](ScriptCall& c) { return answer(c, false); });
    guild.add("guild_member_delegate.php", delegate);
    guild.add("guild_member_release.php", release);
    guild.add("guild_member_drop.php", leave);
    guild.add("guild_drop.php", disband);
    guild.add("guild_attendance.php", attendance);
    guild.add("guild_boss_enter.php", bossEnter);
    guild.add("guild_boss_clear.php", bossClear);
    guild.add("guild_mark_update.php", [](ScriptCall& c) { return settingUpdate(c, 0); });
    guild.add("guild_notice_update.php", [](ScriptCall& c) { return settingUpdate(c, 1); });
    guild.add("guild_setting_update.php", [](ScriptCall& c) { return settingUpdate(c, 2); });
}

// A day table from before the guild-boss entries kept their guild gains that column. A fight an
// older server opened and left unreported is taken as entered for the member's guild of now, the
// guild that server would have paid.
void migrate(Database& db) {
    db.write([&] {
        // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the column has to be
        // added separately. Testing for it first makes a repeated run do nothing, where a second
        // ALTER would fail.
        if (!lacksColumn(db, "guild_day", "entry_guild_id")) return;
        // The column must exist before the UPDATE can fill it. Only rows with an open fight are
        // touched; a player who is in no guild gets '', which matches no guild, so that fight
        // cannot be cleared for pay.
        db.execScript(
            "ALTER TABLE guild_day ADD COLUMN entry_guild_id TEXT NOT NULL DEFAULT '';"
            "UPDATE guild_day SET entry_guild_id = COALESCE((SELECT m.guild_id FROM guild_member m "
            "WHERE m.user_num = guild_day.user_num), '') WHERE last_entry_at > 0;");
    });
}

}  // namespace

// The one name this code offers outside its anonymous namespace: it bundles the family's name, its
// tables, the script registration and the migration for whoever sets the server up.
ScriptFamily guildFamily() { return {"guild", kSchema, addScripts, migrate}; }

}  // namespace srv
