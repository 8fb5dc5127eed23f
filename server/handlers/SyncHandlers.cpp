// The progress sync: the player's snapshot in, the moderation result out.
#include <algorithm>
#include <string>

#include "server/core/SnapshotText.h"
#include "server/core/Tokens.h"
#include "server/handlers/FightBounds.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Counted in bytes, not characters, so text with multi-byte characters reaches the bound sooner;
// 513 bytes make the whole sync bad data.
constexpr size_t kDeviceInfoBytes = 512;
// Below 2^53, so whole numbers up to it stay exact in a double, and the level's cast to int64_t
// cannot overflow.
constexpr double kMaxValue = 1e15;
constexpr int kHeroes = 5;  // the heroes attack_power_max_all adds up

// The upsert in update() relies on user_num being the primary key. The defaults let the ranking
// scripts insert a row holding user_num alone. A column added here does not reach a table that
// already exists; that takes a migrate step.
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS profile (
  user_num INTEGER PRIMARY KEY,
  level INTEGER NOT NULL DEFAULT 0,
  exp REAL NOT NULL DEFAULT 0,
  power_now REAL NOT NULL DEFAULT 0,
  power_max REAL NOT NULL DEFAULT 0,
  power_max_all REAL NOT NULL DEFAULT 0,
  snapshot_json TEXT NOT NULL DEFAULT '{}',
  device_info TEXT NOT NULL DEFAULT '',
  updated_at INTEGER NOT NULL DEFAULT 0
);
)SQL";

// The numeric fields of the sync, in the order the client sends them.
const std::vector<std::string>& numericFields() {
    // Built by the first caller and shared from then on; the language makes this initialisation
    // thread-safe.
    static const std::vector<std::string> fields = [] {
        // Each name is both the form field looked up and the snapshot key. bounded() and update()
        // match some of them by spelling, so a name changed here alone would lose its bound and
        // leave its profile column at 0.
        std::vector<std::string> f = {
            "user_level", "user_exp", "attack_power_now", "attack_power_max", "attack_power_max_all", "gold", "dia",
            "soul_stone", "upgrade_roll", "upgrade_roll_h", "blessing", "exp_potion", "guild_coin",
            "infinity_floor_max", "reset_count", "kingdom_stage_max", "free_gacha_count", "purchase_point",
            "unityads_reward_count", "ticket_purchase_time", "ticket_reward_get_count",
            "quest_daily_getreward_totalcount", "dia_gacha_count", "dia_gacha_count_grocery",
            "vip_potion_purchase_count", "boss_enter_count", "now_position", "off_reward_count",
            "off_reward_admob_count", "roulette_total", "roulette_ads_total"};
        char name[32];
        for (int i = 1; i <= 5; ++i) {
            // Two digits with a leading zero: stone_count_01 to stone_count_05.
            std::snprintf(name, sizeof name, "stone_count_%02d", i);
            f.push_back(name);
        }
        f.push_back("soul_coin");
        f.push_back("week_total_count");
        for (int i = 1; i <= 25; ++i) {
            std::snprintf(name, sizeof name, "grocery_%02d", i);
            f.push_back(name);
        }
        return f;
    }();
    return fields;
}

// The level and the attack powers keep the bounds every request stores them within; the total
// adds up the powers of every hero.
double bounded(const ServerContext& ctx, const std::string& name, double value) {
    // The cast drops a fraction before the level is bounded: 12.9 goes in as 12.
    if (name == "user_level") return static_cast<double>(storedLevel(ctx, static_cast<int64_t>(value)));
    if (name == "attack_power_now" || name == "attack_power_max") return storedPower(ctx, value);
    if (name == "attack_power_max_all") return storedPower(ctx, value, kHeroes);
    return value;
}

// {"Result":token,"Time_Scale":seconds}: every sync answers with it.
ScriptReply result(const char* token, int64_t seconds = 0) {
    SnapshotText answer;
    answer.text("Result", token);
    answer.integer("Time_Scale", std::max<int64_t>(0, seconds));
    return ScriptReply(answer.str());
}

// The moderation result in priority order: forever, play block, chat block, then a one-shot
// notice that a block ended or was lifted, else complete.
ScriptReply moderationResult(Database& db, int64_t un, int64_t now) {
    // Runs inside the caller's write, since it may clear the row it reads. A player without a row
    // has never been moderated and gets the plain completion.
    auto st = db.prepare(
        "SELECT chat_block_until, game_block_until, forever, pending_notice FROM moderation WHERE user_num = ?");
    st.bind(1, un);
    if (!st.step()) return result(tok::UpdateComplete);
    int64_t chatUntil = st.i64(0), gameUntil = st.i64(1);
    bool forever = st.i64(2) != 0;
    std::string notice = st.text(3);
    if (forever) return result(tok::BlockForever);
    // The end second itself is no longer blocked: until 1600, a sync at 1000 answers 600 and one
    // at 1600 goes on to the notice. A notice already queued stays in the row while any block is
    // in force.
    if (gameUntil > now) return result(tok::BlockPeriod, gameUntil - now);
    if (chatUntil > now) return result(tok::BlockChatting, chatUntil - now);
    // Blocks that ran out turn into their notice once.
    if (chatUntil != 0 && notice.empty()) notice = tok::UnblockChatting;
    // Overrides a chat notice, queued or just made: when both blocks have run out, the player
    // hears only of the play block.
    if (gameUntil != 0) notice = tok::UnblockPeriod;
    // Clearing the times and the notice together is what makes it one-shot: the next sync finds
    // zeros and an empty notice, and answers complete.
    if (chatUntil != 0 || gameUntil != 0 || !notice.empty()) {
        exec(db,
             "UPDATE moderation SET chat_block_until = 0, game_block_until = 0, pending_notice = '' WHERE user_num = ?",
             un);
    }
    if (notice == tok::UnblockChatting) return result(tok::UnblockChatting);
    if (notice == tok::UnblockPeriod) return result(tok::UnblockPeriod);
    return result(tok::UpdateComplete);
}

ScriptReply update(ScriptCall& call) {
    const FormBody& form = call.form;
    // Every value is checked before anything is stored.
    SnapshotText snapshot;
    snapshot.reserve(numericFields().size() + 2);
    // Only remembered here and answered inside the write, after the identity check, so a caller
    // who fails that check gets the identity answer even when the data is bad too.
    bool bad = false;
    for (const auto& name : numericFields()) {
        const std::string* given = form.find(name);
        if (!given) continue;
        auto v = parseNumber(*given);
        if (!v) {
            bad = true;
            break;
        }
        // Out-of-range numbers are pulled in, not refused: -5 is kept as 0 and 2e15 as 1e15,
        // before the tighter bounds for level and powers.
        snapshot.number(name, bounded(call.ctx, name, std::clamp(*v, 0.0, kMaxValue)));
    }
    auto device = form.text("device_info");
    auto channel = form.integer("channel");
    auto paid = form.integer("now_version");
    auto lan = form.bounded("lan_type", 32);
    if (device && device->size() > kDeviceInfoBytes) bad = true;
    // A field left out is fine, but one present and unreadable spoils the whole sync.
    if ((form.has("channel") && (!channel || *channel < 0 || *channel > 999999)) || (form.has("now_version") && !paid) ||
        (form.has("lan_type") && !lan))
        bad = true;

    if (lan) snapshot.text("lan_type", *lan);
    if (paid) snapshot.integer("now_version", *paid);
    const std::string snapshotText = snapshot.str();  // built before the write is queued
    // The columns are taken from the snapshot, not the form, so they carry the bounded values. A
    // field the client left out counts as 0 and overwrites what the column held.
    auto num = [&](const char* k) { return snapshot.numberOr(k, 0.0); };
    const int64_t level = static_cast<int64_t>(num("user_level"));
    const double exp = num("user_exp"), powerNow = num("attack_power_now"), powerMax = num("attack_power_max"),
                 powerMaxAll = num("attack_power_max_all");
    const std::string deviceText = device ? *device : std::string();

    return call.ctx.db->write([&]() -> ScriptReply {
        int64_t un = 0;
        switch (checkTriple(call, un)) {
            case IdCheck::Ok: break;
            case IdCheck::StaleBackupId: return result(tok::BlockError);  // an old device stores nothing
            default: return result(tok::NotUseingNameUuid);
        }
        if (bad) return result(tok::DataError);
        Database& db = *call.ctx.db;
        int64_t now = call.ctx.clock.now();
        // One row per player, replaced whole by each sync; the row may already exist from an
        // earlier sync or a ranking request.
        exec(db,
             "INSERT INTO profile (user_num, level, exp, power_now, power_max, power_max_all, snapshot_json, "
             "device_info, updated_at) VALUES (?,?,?,?,?,?,?,?,?) ON CONFLICT(user_num) DO UPDATE SET "
             "level = excluded.level, exp = excluded.exp, power_now = excluded.power_now, "
             "power_max = excluded.power_max, power_max_all = excluded.power_max_all, "
             "snapshot_json = excluded.snapshot_json, device_info = excluded.device_info, updated_at = excluded.updated_at",
             un, level, exp, powerNow, powerMax, powerMaxAll, snapshotText, deviceText, now);
        // The numbered parameters let two values fill three places, and the row is touched only
        // when the channel differs.
        if (channel) {
            exec(db, "UPDATE account SET channel = ?1 WHERE user_num = ?2 AND channel <> ?1",
                 std::to_string(*channel), un);
        }
        // Comes after the store, so a blocked player's progress is still saved and only the answer
        // tells of the block.
        return moderationResult(db, un, now);
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings& settings) {
    game.add("user_data_update.php", update, settings.updateCapBytes);
}

}  // namespace

// The ranking family brings no schema of its own and works on the profile table created by this
// one.
ScriptFamily syncFamily() { return {"sync", kSchema, addScripts}; }

}  // namespace srv
