// Notices, the gift box and membership rewards. A claim is one conditional update: a mail is
// granted at most once, and only to the device holding the account's current backup id.
#include <json/json.h>

#include <climits>
#include <map>

#include "server/core/Mailbox.h"
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Serves the mail and notice scripts from the database and hands addScripts to the server through
// mailFamily. Listing, counting and notices run in answerFromRead: the lambda reads, leaves the
// account number in un, and the activity mark follows as a separate write that may be lost. Claims
// do everything inside one write(), so the identity check, the look at the mail and the update see
// the same state. A mail is open while claimed_at is 0 and expires_at lies in the future; the mail
// queries share that test, and claiming stores the current time in claimed_at.
constexpr int kMailRows = 100;
constexpr int kNoticeRows = 50;

// AUTOINCREMENT never hands out a list_no twice, so a higher number is always a later notice; the
// notice query relies on that to put the newest first.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS notice (
  list_no INTEGER PRIMARY KEY AUTOINCREMENT,
  lang TEXT NOT NULL,
  title TEXT NOT NULL,
  short_desc TEXT NOT NULL,
  long_desc TEXT NOT NULL,
  create_time TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1
);
)SQL";

// These strings are compared with the box column, and claimAll spells 'gift' out in its own SQL,
// so a renamed box has to change in both places and in the stored rows.
const char* boxName(Mailbox::Box box) { return box == Mailbox::Box::Gift ? "gift" : "membership"; }

// The account named by user_uuid, optionally with its current backup_id (not marked active).
std::optional<Account> byUuid(ScriptCall& call, bool withBackupId) {
    auto uu = call.form.text("user_uuid");
    if (!uu) return std::nullopt;
    auto acc = Accounts::byUuid(*call.ctx.db, *uu);
    if (!acc) return std::nullopt;
    if (withBackupId) {
        auto bi = call.form.text("backup_id");
        // A missing backup_id ends like a wrong one, so callers see a single kind of refusal.
        if (!bi || !Secrets::equal(*bi, acc->backupId)) return std::nullopt;
    }
    return acc;
}

ScriptReply list(ScriptCall& call, Mailbox::Box box) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        auto acc = byUuid(call, false);
        if (!acc) return tok::UuidError;
        // Set before the mail is read, so an account with an empty box is still marked active.
        un = acc->userNum;
        auto st = call.ctx.db->prepare(
            "SELECT list_no, title, body, gift_type, gift_value FROM mail WHERE user_num = ? AND box = ? "
            "AND claimed_at = 0 AND expires_at > ? ORDER BY list_no LIMIT ?");
        st.bind(1, acc->userNum).bind(2, boxName(box)).bind(3, call.ctx.clock.now()).bind(4, kMailRows);
        Json::Value rows(Json::arrayValue);
        while (st.step()) {
            Json::Value r;
            r["list_no"] = Json::Int64(st.i64(0));
            r["post_title"] = st.text(1);
            r["post_desc"] = st.text(2);
            r["gift_type"] = static_cast<int>(st.i64(3));
            r["gift_value"] = static_cast<int>(st.i64(4));
            rows.append(r);
        }
        if (rows.empty()) return tok::PostNoData;
        return listLater("post", std::move(rows));
    });
}

// One mail of the box, claimed by its owner's current device.
ScriptReply claim(ScriptCall& call, Mailbox::Box box, const char* identityRefusal, const char* done) {
    // Parsed outside the write but judged inside it, after the identity: a known account with an
    // unreadable list_no is marked active and then refused.
    auto listNo = call.form.integer("list_no");
    return call.ctx.db->write([&]() -> ScriptReply {
        auto acc = byUuid(call, true);
        if (acc) markActive(call, acc->userNum);
        if (!acc || !listNo) return identityRefusal;
        Database& db = *call.ctx.db;
        // The box is part of the lookup, so a gift's number sent to the membership script finds no
        // row and is refused like another player's mail. The update below can then go by list_no
        // alone.
        auto owner = db.prepare("SELECT user_num FROM mail WHERE list_no = ? AND box = ?");
        owner.bind(1, *listNo).bind(2, boxName(box));
        if (!owner.step() || owner.i64(0) != acc->userNum) return identityRefusal;  // someone else's mail
        int claimed = exec(db,
                           "UPDATE mail SET claimed_at = ?1 WHERE list_no = ?2 AND claimed_at = 0 AND expires_at > ?1",
                           call.ctx.clock.now(), *listNo);
        // Zero changed rows means the mail was claimed before or has expired; both get the same
        // answer.
        return claimed == 1 ? done : tok::AlreadyPaid;
    });
}

// Claims the gift kinds the client grants from this reply (1-5, 11, 12); other kinds stay in the
// box. A total never passes what the client reads as an integer: mail that would overflow it stays
// for the next claim.
ScriptReply claimAll(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        switch (checkTriple(call, un)) {
            case IdCheck::Ok: break;
            case IdCheck::StaleBackupId: return tok::BackupIdError;
            default: return tok::UuidError;
        }
        Database& db = *call.ctx.db;
        // Read once, so the expiry test and the claimed_at of the whole batch use the same moment.
        int64_t now = call.ctx.clock.now();
        static const std::map<int, const char*> kMembers = {{1, "gold"},           {2, "diamond"},
                                                            {3, "energy"},         {4, "enhance_stone"},
                                                            {5, "demonic_stone"},  {11, "silver_key"},
                                                            {12, "gold_key"}};
        std::map<int, int64_t> totals;
        std::vector<int64_t> claimed;
        bool any = false;
        {
            auto st = db.prepare(
                "SELECT list_no, gift_type, gift_value FROM mail WHERE user_num = ? AND box = 'gift' "
                "AND claimed_at = 0 AND expires_at > ? ORDER BY list_no");
            st.bind(1, un).bind(2, now);
            while (st.step()) {
                // Set for skipped mail too. It separates an empty box (PostNoData) from one
                // holding only mail that cannot be granted now (AlreadyPaidAll).
                any = true;
                int kind = static_cast<int>(st.i64(1));
                int64_t value = st.i64(2);
                // Skips this mail, not the rest: with gold at 2147483000, a mail of 1000 would
                // pass INT_MAX (2147483647) and stays, while a later one of 600 still fits and
                // brings the total to 2147483600.
                if (!kMembers.count(kind) || totals[kind] + value > INT_MAX) continue;
                totals[kind] += value;
                claimed.push_back(st.i64(0));
            }
        }
        if (!any) return tok::PostNoData;
        if (claimed.empty()) return tok::AlreadyPaidAll;
        for (int64_t listNo : claimed) {
            exec(db, "UPDATE mail SET claimed_at = ? WHERE list_no = ? AND claimed_at = 0", now, listNo);
        }
        Json::Value v;
        // Every member is written, since totals[kind] yields 0 for a kind no mail carried. The
        // cast cannot overflow because of the INT_MAX test above.
        for (const auto& [kind, member] : kMembers) v[member] = static_cast<int>(totals[kind]);
        return toJson(v);
    });
}

ScriptReply countCheck(ScriptCall& call) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        // Accounts::pair rather than checkPair: the latter would mark the account active, a write,
        // inside this read.
        if (Accounts::pair(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::PostNoData;
        // No box condition: an open mail in either box answers PostData, as does a gift of a kind
        // claimAll leaves behind.
        auto st = call.ctx.db->prepare(
            "SELECT 1 FROM mail WHERE user_num = ? AND claimed_at = 0 AND expires_at > ? LIMIT 1");
        st.bind(1, un).bind(2, call.ctx.clock.now());
        return st.step() ? tok::PostData : tok::PostNoData;
    });
}

ScriptReply notices(ScriptCall& call) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (Accounts::triple(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::NoticeNoData;
        static const char* kLanguages[] = {"KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR"};
        // Stays EN when language_type is absent or not an exact, upper-case match of a listed
        // code.
        std::string lang = "EN";
        if (auto l = call.form.text("language_type"))
            for (const char* known : kLanguages)
                if (*l == known) lang = known;
        auto fetch = [&](const std::string& language) {
            auto st = call.ctx.db->prepare(
                "SELECT list_no, title, short_desc, long_desc, create_time FROM notice WHERE active = 1 AND lang = ? "
                "ORDER BY list_no DESC LIMIT ?");
            st.bind(1, language).bind(2, kNoticeRows);
            Json::Value rows(Json::arrayValue);
            while (st.step()) {
                Json::Value r;
                r["list_no"] = Json::Int64(st.i64(0));
                r["notice_title"] = st.text(1);
                r["notice_short_desc"] = st.text(2);
                r["notice_long_desc"] = st.text(3);
                r["create_time"] = st.text(4);
                rows.append(r);
            }
            return rows;
        };
        Json::Value rows = fetch(lang);
        // The fallback replaces the whole list and never mixes languages: one active notice in KR
        // is enough to keep the EN ones out. EN itself is not queried twice.
        if (rows.empty() && lang != "EN") rows = fetch("EN");
        if (rows.empty()) return tok::NoticeNoData;
        return listLater("notice", std::move(rows));
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("notice_get_list.php", notices);
    game.add("post_get_list.php", [](ScriptCall& c) { return list(c, Mailbox::Box::Gift); });
    // Both boxes share claim(); besides the box, only the refusal and success answers differ,
    // UuidError here and UserNumError for membership.
    game.add("post_get_reward.php", [](ScriptCall& c) {
        return claim(c, Mailbox::Box::Gift, tok::UuidError, tok::PostGetRewardComplete);
    });
    game.add("post_get_reward_all.php", claimAll);
    game.add("membership_get_list.php", [](ScriptCall& c) { return list(c, Mailbox::Box::Membership); });
    game.add("membership_get_reward.php", [](ScriptCall& c) {
        return claim(c, Mailbox::Box::Membership, tok::UserNumError, tok::MembershipGetRewardComplete);
    });
    game.add("post_count_check", countCheck);
}

}  // namespace

ScriptFamily mailFamily() { return {"mail", kSchema, addScripts}; }

}  // namespace srv
