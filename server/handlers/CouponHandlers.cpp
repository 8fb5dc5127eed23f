// Coupons and referral codes. A coupon's rewards go out as mail in the same transaction that
// records its use, so a code is never used without its rewards nor rewarded twice.
#include <json/json.h>

#include "server/core/Mailbox.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Zero in level_min, expires_at or max_uses means no such limit. The primary key of coupon_use is
// what holds each player to one use of a code, and the coupon handler leans on it.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS coupon (
  code TEXT PRIMARY KEY,
  rewards_json TEXT NOT NULL,
  level_min INTEGER NOT NULL DEFAULT 0,
  expires_at INTEGER NOT NULL DEFAULT 0,
  max_uses INTEGER NOT NULL DEFAULT 0,
  uses INTEGER NOT NULL DEFAULT 0,
  single_use INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS coupon_use (
  code TEXT NOT NULL,
  user_num INTEGER NOT NULL,
  used_at INTEGER NOT NULL,
  PRIMARY KEY (code, user_num)
);
)SQL";

// Changes only the ASCII letters a to z and leaves other bytes as they are, whatever the locale.
// Lookups compare the result exactly, so a code must be stored in capitals to be found.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A player without a profile row counts as level 0, which still passes a coupon whose level_min is
// 0.
int64_t profileLevel(Database& db, int64_t un) {
    auto st = db.prepare("SELECT level FROM profile WHERE user_num = ?");
    st.bind(1, un);
    return st.step() ? st.i64(0) : 0;
}

// All refusals return before anything is written. The order of the checks decides which reply a
// player sees: someone who repeats a spent single-use code is told it is taken, not that they
// already used it.
ScriptReply coupon(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::NoUserData;
        auto raw = call.form.text("coupon_code");
        // The length is counted in bytes, 6 and 32 included, and is tested before the database is
        // asked for the code.
        if (!raw || raw->size() < 6 || raw->size() > 32) return tok::CouponIncorrect;
        std::string code = upper(*raw);
        Database& db = *call.ctx.db;
        auto st = db.prepare(
            "SELECT rewards_json, level_min, expires_at, max_uses, uses, single_use FROM coupon WHERE code = ?");
        st.bind(1, code);
        if (!st.step()) return tok::CouponIncorrect;
        std::string rewards = st.text(0);
        int64_t levelMin = st.i64(1), expires = st.i64(2), maxUses = st.i64(3), uses = st.i64(4);
        bool single = st.i64(5) != 0;
        int64_t now = call.ctx.clock.now();
        if (expires && now >= expires) return tok::CouponExpired;
        // With max_uses 100, a count of 99 still passes and becomes 100 below; the next player is
        // refused. A single-use coupon closes after its first use even if max_uses is higher or 0.
        if ((single && uses >= 1) || (maxUses && uses >= maxUses)) return tok::CouponTaken;
        if (profileLevel(db, un) < levelMin) return tok::CouponLevel;
        // The insert doubles as the test for an earlier use: when the player already has a row for
        // this code it is ignored, zero rows change and the handler stops there.
        int used = exec(db, "INSERT OR IGNORE INTO coupon_use (code, user_num, used_at) VALUES (?,?,?)", code, un, now);
        if (used == 0) return tok::CouponAlreadyUsed;
        // Counted only after the insert took effect, so a player's repeated tries don't eat into
        // the uses left for others.
        exec(db, "UPDATE coupon SET uses = uses + 1 WHERE code = ?", code);
        Json::Value list;
        std::istringstream in(rewards);
        Json::parseFromStream(Json::CharReaderBuilder(), in, &list, nullptr);
        int i = 0;
        for (const auto& r : list) {
            // The last argument names one reward of one player's use: for code SUMMER and user 42
            // the first two mails carry coupon:SUMMER:42:0 and coupon:SUMMER:42:1. The index keeps
            // several rewards of one coupon apart.
            Mailbox::send(db, un, "Coupon " + code, "", r.get("kind", 0).asInt(), r.get("amount", 0).asInt64(), now,
                          "coupon:" + code + ":" + std::to_string(un) + ":" + std::to_string(i++));
        }
        return tok::CouponSuccess;
    });
}

// The referral requests name only a user number in the original protocol; this server also
// requires the caller's user_uuid, so nobody can spend another player's referrals.
ScriptReply referralCounts(ScriptCall& call) {
    // The pending count falls back to 0 when referralReward pays it out, while the total only
    // grows, so the two differ after the first claim.
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        if (Accounts::pair(*call.ctx.db, call.form, un) != IdCheck::Ok) return tok::NoUserData;
        auto st = call.ctx.db->prepare("SELECT referral_code, ref_pending, ref_total FROM account WHERE user_num = ?");
        st.bind(1, un);
        st.step();
        Json::Value v;
        v["my_recommend_code"] = st.text(0);
        v["recommend_code_reward_count"] = static_cast<int>(st.i64(1));
        v["recommend_code_total_count"] = static_cast<int>(st.i64(2));
        return toJson(v);
    });
}

// Ties the caller to the owner of the code, once per account. The checks and both updates share
// one write, so the owner's counters rise together with the caller's referred_by.
ScriptReply referralInput(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::NoUserData;
        Database& db = *call.ctx.db;
        std::string code = upper(call.form.bounded("recommend_code", 32).value_or(""));
        // An owner of 0 means that no account holds the code; this is reported only after the
        // checks for the caller's own code and for an earlier referral.
        int64_t owner = 0, ownerTotal = 0;
        {
            auto st = db.prepare("SELECT user_num, ref_total FROM account WHERE referral_code = ?");
            st.bind(1, code);
            if (st.step()) {
                owner = st.i64(0);
                ownerTotal = st.i64(1);
            }
        }
        if (owner == un) return tok::ReferralMine;
        {
            auto st = db.prepare("SELECT referred_by FROM account WHERE user_num = ?");
            st.bind(1, un);
            // A null referred_by marks an account that has not entered a code yet. Nothing in
            // these handlers sets it back to null, so the choice is final here.
            if (st.step() && !st.isNull(0)) return tok::ReferralUsed;
        }
        if (!owner) return tok::ReferralUnknown;
        // The limit looks at the lifetime total, so claiming rewards frees no room. With the
        // default of 50, an owner at 49 can take one more and an owner at 50 is refused.
        if (ownerTotal >= call.ctx.settings.document["limits"].get("referrals_max", 50).asInt())
            return tok::ReferralOwnerFull;
        exec(db, "UPDATE account SET referred_by = ? WHERE user_num = ? AND referred_by IS NULL", owner, un);
        exec(db, "UPDATE account SET ref_total = ref_total + 1, ref_pending = ref_pending + 1 WHERE user_num = ?",
             owner);
        return tok::ReferralInputSuccess;
    });
}

// Reading the pending count and clearing it happen in one write, so a second request finds 0 and
// the same referrals are not paid twice. A failed identity check gets the same reply as having
// nothing to claim.
ScriptReply referralReward(ScriptCall& call) {
    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        if (checkPair(call, un) != IdCheck::Ok) return tok::ReferralRewardZero;
        Database& db = *call.ctx.db;
        auto st = db.prepare("SELECT ref_pending FROM account WHERE user_num = ?");
        st.bind(1, un);
        st.step();
        int64_t pending = st.i64(0);
        if (pending <= 0) return tok::ReferralRewardZero;
        exec(db, "UPDATE account SET ref_pending = 0 WHERE user_num = ?", un);
        int64_t each = call.ctx.settings.document["referral"].get("potions_per_referral", 3).asInt64();
        // The reply is the number of potions: 4 pending referrals at the default 3 give 12. A
        // setting of 0 or less still counts as 1 for each referral.
        return std::to_string(pending * std::max<int64_t>(1, each));
    });
}

// The second table stays unnamed because this family registers nothing in it.
void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("get_coupon_result.php", coupon);
    game.add("recommend_count_update.php", referralCounts);
    game.add("recommend_code_input.php", referralInput);
    game.add("recommend_get_reward.php", referralReward);
}

}  // namespace

ScriptFamily couponFamily() { return {"coupon", kSchema, addScripts}; }

}  // namespace srv
