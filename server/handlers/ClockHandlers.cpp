// The server clock, the version check, game settings and event switches.
#include "server/core/Secrets.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

// Replies with the clock's current reading as bare decimal text, with no account check.
ScriptReply ping(ScriptCall& call) { return std::to_string(call.ctx.clock.now()); }

// Maintenance takes the place of the version string, so the one request tells a client either
// which version to run or that the server is closed. Nothing about the account is looked at.
ScriptReply version(ScriptCall& call) {
    const Settings& s = call.ctx.settings;
    return s.maintenance ? std::string(tok::Maintenance) : s.version;
}

// A missing key and a wrong one get the same reply, and no setting is put into the answer before
// the key has matched.
ScriptReply gameSetting(ScriptCall& call) {
    const Settings& s = call.ctx.settings;
    auto key = call.form.text("secret_key");
    if (!key || !Secrets::equal(*key, s.gameSettingKey)) return tok::PasswordError;
    Json::Value v;
    v["is_guild_open"] = s.isGuildOpen;
    v["server_now_number"] = s.serverNowNumber;
    v["server_latest_number"] = s.serverLatestNumber;
    return toJson(v);
}

// Gives the start of the day that is running now, not the moment of the next reset; attendanceTime
// covers the time still left.
ScriptReply resetDate(ScriptCall& call) {
    const GameClock& c = call.ctx.clock;
    return std::to_string(c.dayStart(c.now()));
}

ScriptReply attendanceDay(ScriptCall& call) { return std::to_string(call.ctx.clock.dayIndex()); }

ScriptReply attendanceTime(ScriptCall& call) {
    const GameClock& c = call.ctx.clock;
    return std::to_string(c.secondsToNextDay(c.now()));
}

ScriptReply attendanceMonth(ScriptCall& call) {
    const GameClock& c = call.ctx.clock;
    return std::to_string(c.yearMonth(c.now()));
}

ScriptReply weekInfo(ScriptCall& call) {
    const GameClock& c = call.ctx.clock;
    return std::to_string(c.isoWeekday(c.now()));
}

// An event member is either a plain 0/1 or {"on": 1, "from": t, "until": t} (epoch seconds, 0 =
// open-ended); it is on only inside its window.
int eventFlag(const Json::Value& events, const char* name, int64_t now) {
    const Json::Value& e = events[name];
    // Only exactly 1 switches a plain member on, so 2 reads as off. A name missing from the
    // settings is null, passes neither type test and also ends as 0.
    if (e.isIntegral()) return e.asInt() == 1 ? 1 : 0;
    if (!e.isObject() || e.get("on", 0).asInt() != 1) return 0;
    int64_t from = e.get("from", 0).asInt64(), until = e.get("until", 0).asInt64();
    if (from && now < from) return 0;
    if (until && now >= until) return 0;
    return 1;
}

// A wrong uuid has its own reply, while every other failed identity check falls to the default.
// The flags are worked out only once the pair is confirmed.
ScriptReply eventInfo(ScriptCall& call) {
    return answerFromRead(call, [&](int64_t& un) -> ScriptReply {
        switch (Accounts::pair(*call.ctx.db, call.form, un)) {
            case IdCheck::Ok: break;
            case IdCheck::WrongUuid: return tok::EventKeyError;
            default: return tok::PostNoData;
        }
        const Json::Value& events = call.ctx.settings.events;
        // Read once so that all four flags are judged at the same instant.
        int64_t now = call.ctx.clock.now();
        Json::Value v;
        for (const char* name : {"dia_event_num", "stone_gacha_event_num", "get_gold_event", "get_exp_event"})
            v[name] = eventFlag(events, name, now);
        return toJson(v);
    });
}

void addScripts(ScriptTable& game, ScriptTable&, const Settings&) {
    game.add("test2.php", ping);
    game.add("stormhaven_version.php", version);
    game.add("game_setting.php", gameSetting);
    game.add("pvp_reset_date.php", resetDate);
    game.add("attendance.php", attendanceDay);
    game.add("attendance_time.php", attendanceTime);
    game.add("attendance_monthly.php", attendanceMonth);
    game.add("week_info.php", weekInfo);
    game.add("event_info.php", eventInfo);
}

}  // namespace

// The null stands where couponFamily passes its schema: these scripts create no tables of their
// own.
ScriptFamily clockFamily() { return {"clock", nullptr, addScripts}; }

}  // namespace srv
