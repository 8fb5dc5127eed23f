// The save upload and reload, backup codes, restore tickets, the backup-id check and reset and
// the uuid reset.
#include <json/json.h>

#include <filesystem>

#include "server/core/Deflate.h"
#include "server/core/JsonCheck.h"
#include "server/core/RestoreZip.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace fs = std::filesystem;

namespace srv {
namespace {

constexpr size_t kCodeBytes = 32;

// Each uploaded save is stored once, packed (Deflate), and never rewritten; the two slots of an
// account (0 the latest, 1 the one before) point at copies, so an upload writes its own bytes and
// nothing else. save_blob reads them as they were once stored: one row per slot, the bytes whole.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS save_copy (
  id INTEGER PRIMARY KEY,
  user_num INTEGER NOT NULL,
  data BLOB NOT NULL,
  packed INTEGER NOT NULL,
  size INTEGER NOT NULL,
  saved_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS save_slot (
  user_num INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  copy_id INTEGER NOT NULL,
  PRIMARY KEY (user_num, slot)
) WITHOUT ROWID;
CREATE VIEW IF NOT EXISTS save_blob AS
  SELECT s.user_num AS user_num, s.slot AS slot,
         CASE WHEN c.packed THEN inflate(c.data, c.size) ELSE c.data END AS data,
         c.size AS size, c.saved_at AS saved_at
  FROM save_slot s JOIN save_copy c ON c.id = s.copy_id;
CREATE TABLE IF NOT EXISTS restore_ticket (
  token TEXT PRIMARY KEY,
  user_num INTEGER NOT NULL,
  date TEXT NOT NULL,
  channel TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  downloaded_at INTEGER NOT NULL DEFAULT 0,
  reset_used INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS restore_ticket_by_user ON restore_ticket (user_num, downloaded_at);
)SQL";

bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

ScriptReply save(ScriptCall& call) {
    const std::string* data = call.form.find("user_data");
    // Checked before the write is queued: a large save must not hold up everyone else.
    bool valid = data && JsonCheck::isOneObject(*data);
    const std::string packed = valid ? Deflate::pack(*data) : std::string();
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        switch (checkTriple(call, un)) {
            case IdCheck::Ok: break;
            case IdCheck::StaleBackupId: return tok::BackupIdError;  // a stale device never overwrites
            default: return tok::NotUseingNameUuid;
        }
        if (!valid) return tok::DataError;
        Database& db = *call.ctx.db;
        exec(db, "DELETE FROM save_copy WHERE id = (SELECT copy_id FROM save_slot WHERE user_num = ? AND slot = 1)", un);
        exec(db, "DELETE FROM save_slot WHERE user_num = ? AND slot = 1", un);
        exec(db, "UPDATE save_slot SET slot = 1 WHERE user_num = ? AND slot = 0", un);
        // A save that could not be packed (no memory for it) is kept as it came.
        const bool isPacked = !packed.empty();
        auto put = db.prepare("INSERT INTO save_copy (user_num, data, packed, size, saved_at) VALUES (?, ?, ?, ?, ?)");
        put.bind(1, un).bindBlob(2, isPacked ? packed : *data).bind(3, isPacked ? 1 : 0);
        put.bind(4, static_cast<int64_t>(data->size())).bind(5, call.ctx.clock.now());
        put.run();
        exec(db, "INSERT INTO save_slot (user_num, slot, copy_id) VALUES (?, 0, ?)", un, db.lastInsertId());
        return tok::SaveComplete;
    });
}

bool hasSave(Database& db, int64_t un) {
    auto st = db.prepare("SELECT 1 FROM save_blob WHERE user_num = ? AND slot = 0");
    st.bind(1, un);
    return st.step();
}

ScriptReply backupCode(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        // A new code restores the account anywhere: only the device holding the current backup
        // id may have one, never a stale device that kept the number and uuid.
        if (checkTriple(call, un) != IdCheck::Ok) return tok::NoUserData;
        Database& db = *call.ctx.db;
        if (!hasSave(db, un)) return tok::NoUserData;
        auto acc = Accounts::byNum(db, un);
        int64_t today = call.ctx.clock.dayIndex();
        int64_t count = acc->codeDay == today ? acc->codeCount : 0;
        if (count >= call.ctx.settings.backupCodesPerDay) return tok::BackupCountMax;
        std::string code = Accounts::rotateBackupCode(db, un);
        exec(db, "UPDATE account SET code_day = ?, code_count = ? WHERE user_num = ?", today, count + 1, un);
        return code;
    });
}

// Removes tickets (and their files) past their life.
void pruneTickets(ServerContext& ctx, int64_t now) {
    std::vector<std::string> paths;
    ctx.db->write([&] {
        auto st = ctx.db->prepare("SELECT date, channel, user_num, token FROM restore_ticket WHERE created_at < ?");
        st.bind(1, now - std::max(ctx.settings.ticketSeconds, ctx.settings.resetWindowSeconds) - 60);
        while (st.step())
            paths.push_back(ctx.filesDir + "/" + st.text(0) + "/" + st.text(1) + "/" + std::to_string(st.i64(2)) +
                            "." + st.text(3) + ".zip");
        exec(*ctx.db, "DELETE FROM restore_ticket WHERE created_at < ?",
             now - std::max(ctx.settings.ticketSeconds, ctx.settings.resetWindowSeconds) - 60);
    });
    std::error_code ec;
    for (const auto& p : paths) fs::remove(p, ec);
}

ScriptReply restore(ScriptCall& call) {
    ServerContext& ctx = call.ctx;
    int64_t now = ctx.clock.now();
    // Codes are 10 of 32 symbols: guessing is held back by counting failures per source and per
    // code tried. Never overall: junk from one sender must not make every real code "invalid".
    if (ctx.restoreSourceLimiter.full(call.source, now)) return tok::BackupCodeInvalid;
    auto code = call.form.bounded("backup_code", kCodeBytes);
    if (!code || code->empty() || ctx.restoreCodeLimiter.full(*code, now)) {
        ctx.restoreSourceLimiter.record(call.source, now);
        return tok::BackupCodeInvalid;
    }

    struct Found {
        const char* refusal = nullptr;
        int64_t un = 0;
        std::string channel, data;
    };
    Found f = ctx.db->read([&] {
        Found out;
        auto acc = Accounts::byBackupCode(*ctx.db, *code);
        if (!acc) {
            out.refusal = tok::BackupCodeInvalid;
            return out;
        }
        if (Accounts::isBannedForever(*ctx.db, acc->userNum)) {
            out.refusal = tok::BackupIdInvalid;
            return out;
        }
        auto st = ctx.db->prepare("SELECT data FROM save_blob WHERE user_num = ? AND slot = 0");
        st.bind(1, acc->userNum);
        if (!st.step()) {
            out.refusal = tok::NoSavedFile;
            return out;
        }
        out.data = st.blob(0);
        out.un = acc->userNum;
        out.channel = allDigits(acc->channel) ? acc->channel : "0";
        return out;
    });
    if (f.refusal == tok::BackupCodeInvalid) {
        ctx.restoreSourceLimiter.record(call.source, now);
        ctx.restoreCodeLimiter.record(*code, now);
    }
    if (f.refusal) return f.refusal;

    pruneTickets(ctx, now);
    std::string token = Secrets::alphanumeric(24);
    std::string date = std::to_string(ctx.clock.yearMonthDay(now));
    std::string un = std::to_string(f.un);
    fs::path folder = fs::path(ctx.filesDir) / date / f.channel;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !RestoreZip::write((folder / (un + "." + token + ".zip")).string(), un + ".txt", f.data))
        return tok::ZipFailed;
    ctx.db->write([&] {
        exec(*ctx.db, "INSERT INTO restore_ticket (token, user_num, date, channel, created_at) VALUES (?,?,?,?,?)",
             token, f.un, date, f.channel, now);
    });
    // The client builds the download path from these texts; "backup_id" carries the one-time
    // token, so the account's real backup id never leaves the server.
    Json::Value v;
    v["date"] = date;
    v["channel"] = f.channel;
    v["user_num"] = un;
    v["backup_id"] = token;
    return toJson(v);
}

ScriptReply backupIdCheck(ScriptCall& call) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (!call.form.integer("user_num")) return tok::UserNumError;
        if (!call.form.has("user_uuid")) return tok::UserUuidError;
        switch (Accounts::triple(*call.ctx.db, call.form, un)) {
            case IdCheck::Ok: return tok::BackupIdOk;
            case IdCheck::UnknownUser: return tok::UserNumError;
            case IdCheck::WrongUuid: return tok::UserUuidError;
            case IdCheck::Malformed:
            case IdCheck::StaleBackupId: return tok::BackupIdError;
        }
        return tok::UserNumError;
    });
}

// The two resets and the load answer the same refusals: a number that names no account, a uuid
// that is not that account's, or a number and uuid that hold with no backup id beside them (the
// id is what is missing).
const char* resetRefusal(ScriptCall& call, IdCheck check) {
    if (check == IdCheck::Malformed && call.form.integer("user_num") && call.form.text("user_uuid"))
        return tok::BackupIdMissing;
    return check == IdCheck::WrongUuid ? tok::UuidInvalid : tok::UserNumberInvalid;
}

ScriptReply backupIdReset(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        IdCheck check = checkPair(call, un);
        if (check != IdCheck::Ok) return resetRefusal(call, check);
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        // Only the restore's last step calls this: it names the ticket of this account that its
        // download used lately and that no reset has used yet. The number and uuid alone are not
        // enough: a stale device holds them too, and only the restoring device had the ticket.
        auto ticket = call.form.text("restore_ticket");
        if (!ticket || ticket->empty()) return "";
        auto st = db.prepare(
            "SELECT 1 FROM restore_ticket WHERE token = ? AND user_num = ? AND downloaded_at > 0 "
            "AND downloaded_at >= ? AND reset_used = 0");
        st.bind(1, *ticket).bind(2, un).bind(3, now - call.ctx.settings.resetWindowSeconds);
        if (!st.step()) return "";
        exec(db, "UPDATE restore_ticket SET reset_used = 1 WHERE token = ?", *ticket);
        Account acc = Accounts::rotateBackupId(db, un);
        Json::Value v;
        v["backup_id"] = acc.backupId;
        v["backup_code"] = acc.backupCode;
        return toJson(v);
    });
}

ScriptReply uuidReset(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        // A new uuid locks every other device out: a stale device (the number and uuid kept from
        // before a restore elsewhere) must not take the account from the one holding the current
        // backup id. Its client knows the uuid refusal, so that is what it gets.
        IdCheck check = checkTriple(call, un);
        if (check == IdCheck::StaleBackupId) return tok::UuidInvalid;
        if (check != IdCheck::Ok) return resetRefusal(call, check);
        return Accounts::rotateUuid(*call.ctx.db, un);
    });
}

ScriptReply dataLoad(ScriptCall& call) {
    // Only a read: a disk too full to take any write still hands a player the saved copy.
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        IdCheck check = Accounts::triple(*call.ctx.db, call.form, un);
        // The reply is the whole save: only the device holding the current backup id gets it.
        if (check == IdCheck::StaleBackupId) return tok::BackupIdError;
        if (check != IdCheck::Ok) return resetRefusal(call, check);
        auto st = call.ctx.db->prepare("SELECT data FROM save_blob WHERE user_num = ? AND slot = 0");
        st.bind(1, un);
        if (!st.step()) return tok::NoUserData;
        return st.blob(0);
    });
}

// Saves used to be one table holding the bytes in each slot's row: move them into the copies and
// slots (keeping every byte), so the view can take the old name.
void migrate(Database& db) {
    db.write([&] {
        {
            auto st = db.prepare("SELECT 1 FROM sqlite_master WHERE name = 'save_blob' AND type = 'table'");
            if (!st.step()) return;
        }
        db.execScript(kSchema);  // the new tables (the view waits for the old name to be free)
        exec(db, "INSERT INTO save_copy (id, user_num, data, packed, size, saved_at) "
                 "SELECT rowid, user_num, data, 0, size, saved_at FROM save_blob");
        exec(db, "INSERT INTO save_slot (user_num, slot, copy_id) SELECT user_num, slot, rowid FROM save_blob");
        db.execScript("DROP TABLE save_blob");
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings& settings) {
    // The save upload sends the whole save file last, in a body of its own cap.
    game.add("user_data_save.php", save, settings.saveCapBytes, "user_data");
    game.add("get_data_bakup_code.php", backupCode);
    game.add("user_data_backup_01.php", restore);
    game.add("user_backup_id_check.php", backupIdCheck);
    game.add("user_backup_id_reset.php", backupIdReset);
    game.add("user_uuid_reset.php", uuidReset);
    game.add("user_data_load.php", dataLoad);
}

}  // namespace

ScriptFamily backupFamily() { return {"backup", kSchema, addScripts, migrate}; }

}  // namespace srv
