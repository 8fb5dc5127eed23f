/*
 * Creates accounts, finds them by number, uuid or backup code, checks the identity fields of a
 * request and replaces an account's secrets. The lookups share one column list and one row reader,
 * and pair and triple share check. No state is kept here: everything goes through the Database
 * that is passed in. create and the rotate methods read first and write in a later statement, so
 * no other writer may come between the two.
 */
#include "server/core/Accounts.h"

#include "server/core/NameRules.h"
#include "server/core/Secrets.h"

namespace srv {
namespace {

// Takes exactly 32 digits or lower-case letters a to f; the same value in capitals is refused.
bool isHex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Reads by position, so the indexes must follow the order of ACCOUNT_COLUMNS: a column added or
// moved there has to be changed here too. The statement must already stand on a row.
Account readAccount(Statement& st) {
    Account a;
    a.userNum = st.i64(0);
    a.uuid = st.text(1);
    a.name = st.text(2);
    a.backupId = st.text(3);
    a.backupCode = st.text(4);
    a.channel = st.text(5);
    a.codeDay = st.i64(6);
    a.codeCount = st.i64(7);
    a.lastActive = st.i64(8);
    return a;
}

// A macro rather than a constant, so that it joins the string literals around it into one query
// text.
#define ACCOUNT_COLUMNS "user_num, uuid, name, backup_id, backup_code, channel, code_day, code_count, last_active"

// Draws codes until one is found that no account has, because backup_code is UNIQUE. The code is
// not reserved, so the caller has to store it.
std::string uniqueCode(Database& db) {
    for (;;) {
        std::string code = Secrets::backupCode();
        auto st = db.prepare("SELECT 1 FROM account WHERE backup_code = ?");
        st.bind(1, code);
        if (!st.step()) return code;
    }
}

}  // namespace

// Can be run again on an existing database: tables that exist stay as they are, and INSERT OR
// IGNORE keeps a stored schema_version. For the same reason a column added to this text does not
// reach a table that already exists.
const char* Accounts::schema() {
    return R"SQL(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT);
INSERT OR IGNORE INTO meta (key, value) VALUES ('schema_version', '1');
CREATE TABLE IF NOT EXISTS account (
  user_num INTEGER PRIMARY KEY,
  uuid TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  backup_id TEXT NOT NULL,
  backup_code TEXT NOT NULL UNIQUE,
  code_day INTEGER NOT NULL DEFAULT 0,
  code_count INTEGER NOT NULL DEFAULT 0,
  channel TEXT NOT NULL DEFAULT '0',
  os_type TEXT NOT NULL DEFAULT '',
  lan_type TEXT NOT NULL DEFAULT '',
  is_paid INTEGER NOT NULL DEFAULT 0,
  referral_code TEXT UNIQUE,
  member_key TEXT UNIQUE,
  referred_by INTEGER,
  ref_total INTEGER NOT NULL DEFAULT 0,
  ref_pending INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  last_active INTEGER NOT NULL,
  pending_offline INTEGER NOT NULL DEFAULT 0,
  is_bot INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS moderation (
  user_num INTEGER PRIMARY KEY,
  chat_block_until INTEGER NOT NULL DEFAULT 0,
  game_block_until INTEGER NOT NULL DEFAULT 0,
  forever INTEGER NOT NULL DEFAULT 0,
  pending_notice TEXT NOT NULL DEFAULT ''
);
)SQL";
}

std::optional<Account> Accounts::byNum(Database& db, int64_t userNum) {
    auto st = db.prepare("SELECT " ACCOUNT_COLUMNS " FROM account WHERE user_num = ?");
    st.bind(1, userNum);
    if (!st.step()) return std::nullopt;
    return readAccount(st);
}

std::optional<Account> Accounts::byBackupCode(Database& db, const std::string& code) {
    auto st = db.prepare("SELECT " ACCOUNT_COLUMNS " FROM account WHERE backup_code = ?");
    st.bind(1, code);
    if (!st.step()) return std::nullopt;
    return readAccount(st);
}

std::optional<Account> Accounts::byUuid(Database& db, const std::string& uuid) {
    // A text of the wrong form is answered as not found, without a query.
    if (!isHex32(uuid)) return std::nullopt;
    auto st = db.prepare("SELECT " ACCOUNT_COLUMNS " FROM account WHERE uuid = ?");
    st.bind(1, uuid);
    if (!st.step()) return std::nullopt;
    return readAccount(st);
}

IdCheck Accounts::pair(Database& db, const FormBody& form, int64_t& userNum) { return check(db, form, userNum, false); }

IdCheck Accounts::triple(Database& db, const FormBody& form, int64_t& userNum) { return check(db, form, userNum, true); }

// Tests in a fixed order: missing user_num or user_uuid, unknown account, wrong uuid and then, for
// triple, the backup id. userNum is written only on Ok, so after any other answer it still holds
// the caller's value.
IdCheck Accounts::check(Database& db, const FormBody& form, int64_t& userNum, bool withBackupId) {
    auto un = form.integer("user_num");
    auto uu = form.text("user_uuid");
    if (!un || !uu) return IdCheck::Malformed;
    auto acc = byNum(db, *un);
    if (!acc) return IdCheck::UnknownUser;
    // A uuid of the wrong form is still compared, so the answer never depends on its shape.
    if (!isHex32(*uu) || !Secrets::equal(*uu, acc->uuid)) return IdCheck::WrongUuid;
    // Comes after the uuid test, so StaleBackupId is told only to a caller who has sent the right
    // uuid.
    if (withBackupId) {
        auto bi = form.text("backup_id");
        if (!bi) return IdCheck::Malformed;
        if (!Secrets::equal(*bi, acc->backupId)) return IdCheck::StaleBackupId;
    }
    userNum = *un;
    return IdCheck::Ok;
}

// Moves last_active forward and notes a long absence in pending_offline. With last_active 1000 and
// minGap 300, a call at 1600 stores a gap of 600, while a call at 1100 changes last_active alone.
// Both SET expressions see the old row, so the gap is measured before last_active moves. MAX keeps
// last_active from going back when now is earlier.
void Accounts::touch(Database& db, int64_t userNum, int64_t now, int64_t minGap) {
    // A row the update would leave as it is is not written at all: requests of the same second
    // (a sync beside a save) then change no page of the account table.
    auto st = db.prepare(
        "UPDATE account SET pending_offline = CASE WHEN ?1 - last_active >= ?2 THEN ?1 - last_active "
        "ELSE pending_offline END, last_active = MAX(last_active, ?1) WHERE user_num = ?3 "
        "AND (last_active < ?1 OR (?1 - last_active >= ?2 AND pending_offline <> ?1 - last_active))");
    st.bind(1, now).bind(2, minGap).bind(3, userNum);
    st.run();
}

// Returns nothing when the user numbers are used up or the name is taken; in both cases no row has
// been written.
std::optional<Account> Accounts::create(Database& db, const NewAccount& spec, int64_t now) {
    int64_t num = kFirstUserNum;
    {
        auto st = db.prepare("SELECT MAX(user_num) FROM account");
        // MAX over an empty table still gives one row, holding NULL, so isNull decides and the
        // first account gets kFirstUserNum. Otherwise the number is one above the highest, and
        // gaps below it are not filled.
        if (st.step() && !st.isNull(0)) num = std::max(kFirstUserNum, st.i64(0) + 1);
    }
    if (num > kLastUserNum) return std::nullopt;
    Account a;
    a.userNum = num;
    // The name made from the number goes through the same test for a taken name as a chosen one.
    a.name = spec.name.empty() ? "Player" + std::to_string(num) : spec.name;
    a.uuid = Secrets::hex(16);
    a.backupId = Secrets::alphanumeric(16);
    a.backupCode = uniqueCode(db);
    a.channel = spec.channel;
    a.lastActive = now;
    {
        // Compares keys, not names, since name_key is the UNIQUE column: two spellings with the
        // same key count as one name.
        auto st = db.prepare("SELECT 1 FROM account WHERE name_key = ?");
        st.bind(1, NameRules::key(a.name));
        if (st.step()) return std::nullopt;
    }
    auto st = db.prepare(
        "INSERT INTO account (user_num, uuid, name, name_key, backup_id, backup_code, channel, os_type, lan_type, "
        "is_paid, referral_code, member_key, created_at, last_active) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    st.bind(1, a.userNum).bind(2, a.uuid).bind(3, a.name).bind(4, NameRules::key(a.name)).bind(5, a.backupId);
    st.bind(6, a.backupCode).bind(7, a.channel).bind(8, spec.osType).bind(9, spec.lanType).bind(10, spec.isPaid);
    st.bind(11, Secrets::backupCode(8)).bind(12, Secrets::hex(8)).bind(13, now).bind(14, now);
    st.run();
    return a;
}

// Replaces the backup id and the backup code together. A client with the old id then gets
// StaleBackupId from triple, while pair still accepts it because the uuid stays.
Account Accounts::rotateBackupId(Database& db, int64_t userNum) {
    std::string bi = Secrets::alphanumeric(16);
    std::string code = uniqueCode(db);
    auto st = db.prepare("UPDATE account SET backup_id = ?, backup_code = ? WHERE user_num = ?");
    st.bind(1, bi).bind(2, code).bind(3, userNum);
    st.run();
    // The result is used without a test, so userNum must belong to an existing account.
    return *byNum(db, userNum);
}

// Changes the code alone; the backup id stays, so clients that pass triple go on passing it.
std::string Accounts::rotateBackupCode(Database& db, int64_t userNum) {
    std::string code = uniqueCode(db);
    auto st = db.prepare("UPDATE account SET backup_code = ? WHERE user_num = ?");
    st.bind(1, code).bind(2, userNum);
    st.run();
    return code;
}

// After this the old uuid is answered with WrongUuid by both pair and triple, so the client needs
// the returned one.
std::string Accounts::rotateUuid(Database& db, int64_t userNum) {
    std::string uuid;
    // Draws again while the uuid belongs to an account, as the column is UNIQUE.
    do {
        uuid = Secrets::hex(16);
    } while (byUuid(db, uuid));
    auto st = db.prepare("UPDATE account SET uuid = ? WHERE user_num = ?");
    st.bind(1, uuid).bind(2, userNum);
    st.run();
    return uuid;
}

bool Accounts::isBannedForever(Database& db, int64_t userNum) {
    auto st = db.prepare("SELECT forever FROM moderation WHERE user_num = ?");
    st.bind(1, userNum);
    // An account without a moderation row is not banned: step finds nothing and the result is
    // false. Timed blocks are not looked at here.
    return st.step() && st.i64(0) != 0;
}

}  // namespace srv
