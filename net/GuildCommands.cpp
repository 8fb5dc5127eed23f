/*
 * Puts the guild-server client under the harness's control: one command gives a summary, opens the
 * guild screen or sends a request by name, and a scene-dump section shows the same summary. A
 * table maps each request name to a client method and to whether it takes a value, so the handler
 * can check the argument count before it touches the client. Reading the summary creates nothing,
 * while sending creates the stores and the client when they are missing.
 */
#include "net/GuildCommands.h"

#include <functional>
#include <map>

#include "core/C_JSON_MGR.h"
#include "engine/core/JsonNumber.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/GuildOpener.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// Length of the list in a reply slot; 0 when the slot is not an object or the member is missing or
// no array. The isObject test comes first because jsoncpp does not allow a lookup by name in, say,
// an array.
Json::Value::ArrayIndex rows(const Json::Value& slot, const char* member) {
    return slot.isObject() && slot[member].isArray() ? slot[member].size() : 0;
}

Json::Value summary() {
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    if (!g) return Json::Value();
    Json::Value v;
    v["base_address"] = g->getBaseAddress();
    v["reply_flag"] = g->isNetWork();
    const Json::Value& info = g->getJsonGuildInfoRoot();
    // Without an object in the slot the guild_ members are left out altogether, which differs from
    // a reply that gave empty texts.
    if (info.isObject()) {
        // The server's reply as it came: a member of the wrong type reads as empty.
        auto text = [&](const char* m) {
            const Json::Value& x = info[m];
            // Numbers convert too: a guild_id of 12 reads as "12" and a missing member as an empty
            // text, while asString would fail on an array or object.
            return x.isConvertibleTo(Json::stringValue) ? x.asString() : std::string();
        };
        v["guild_name"] = text("guild_name");
        v["guild_id"] = text("guild_id");
        v["guild_master"] = text("guild_master");
        v["guild_level"] = eng::JsonNumber::toInt(info["guild_level"]);
    }
    v["members"] = rows(g->getJsonGuildMemberListRoot(), "guild_member_list");
    v["recommended"] = rows(g->getJsonGuildRecommendList(), "guild_recommend_list");
    v["applications"] = rows(g->getJsonGuildJoinListRoot(), "guild_join_list");
    v["confirmations"] = rows(g->getJsonGuildJoinConfirmListRoot(), "guild_join_confirm_list");
    v["ranks"] = rows(g->getJsonGuildRankListRoot(), "guild_rank");
    v["pending_boss_difficulty"] = g->getPendingBossDifficulty();
    if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) {
        // Entries of the guild screen's lists, deleted cells included.
        Json::Value cells;
        cells["members"] = mgr->getGuildMemberListSize();
        cells["recommended"] = mgr->getGuildRecommendListSize();
        cells["applications"] = mgr->getGuildJoinListSize();
        cells["confirmations"] = mgr->getGuildJoinConfirmListSize();
        cells["ranks"] = mgr->getGuildRankListSize();
        v["cells"] = cells;
    }
    Json::Value notices(Json::arrayValue);
    const auto& all = g->getNotices()->notices();
    // The last 20 notices, oldest first. With 25 kept it runs from 5 to 24; with 8 it starts at 0,
    // as the unsigned 8 - 20 would wrap to a huge index and show none.
    for (size_t i = all.size() > 20 ? all.size() - 20 : 0; i < all.size(); ++i) {
        Json::Value n;
        n["kind"] = all[i].kind;
        if (all[i].kind == "popup") n["value"] = all[i].value;
        if (all[i].kind == "text_box") n["text"] = all[i].text;
        notices.append(n);
    }
    v["notices"] = notices;
    return v;
}

using Send = std::function<std::string(C_SERVER_GUILD_MANAGER*, const std::string&)>;

// Each entry sends its request; a non-empty result is the refusal of a bad value.
const std::map<std::string, std::pair<bool, Send>>& requests() {
    // These three helpers turn a client method into a table entry: the bool says whether the
    // command needs a value, the function makes the call. The method pointer is captured by copy,
    // since the static table outlives the helper's call.
    auto none = [](void (C_SERVER_GUILD_MANAGER::*f)()) {
        return std::pair<bool, Send>{false, [f](C_SERVER_GUILD_MANAGER* g, const std::string&) {
                                         (g->*f)();
                                         return std::string();
                                     }};
    };
    auto text = [](void (C_SERVER_GUILD_MANAGER::*f)(const std::string&)) {
        return std::pair<bool, Send>{true, [f](C_SERVER_GUILD_MANAGER* g, const std::string& v) {
                                         (g->*f)(v);
                                         return std::string();
                                     }};
    };
    auto number = [](void (C_SERVER_GUILD_MANAGER::*f)(int)) {
        return std::pair<bool, Send>{true, [f](C_SERVER_GUILD_MANAGER* g, const std::string& v) -> std::string {
                                         long long n = 0;
                                         // The range test runs on the long long, before the cast,
                                         // so the int gets the exact value: 1000000 passes,
                                         // 1000001 is refused and no request goes out.
                                         if (!eng::CommandChannel::parseInt(v, n) || n < -1000000 || n > 1000000)
                                             return "a whole number is wanted";
                                         (g->*f)(static_cast<int>(n));
                                         return {};
                                     }};
    };
    static const std::map<std::string, std::pair<bool, Send>> table = {
        {"info", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Info)},
        {"members", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Member_List)},
        {"recommended", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Recommend_List)},
        {"applications", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Join_List)},
        {"confirmations", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Confirm_List)},
        {"ranks", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Ranking_List)},
        {"strength", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Data_Update)},
        {"attendance", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Attendance)},
        {"boss_enter", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_BossEnter)},
        {"leave", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Drop)},
        {"disband", none(&C_SERVER_GUILD_MANAGER::onPost_Guild_Drop)},
        {"make", text(&C_SERVER_GUILD_MANAGER::onPost_Guild_Make)},
        {"search_join", text(&C_SERVER_GUILD_MANAGER::onPost_Guild_Search_Join)},
        {"notice", text(&C_SERVER_GUILD_MANAGER::onPost_Guild_Notice_Update)},
        {"boss_clear", number(&C_SERVER_GUILD_MANAGER::onPost_Guild_BossClear)},
        {"mark", number(&C_SERVER_GUILD_MANAGER::onPost_Guild_Mark_Update)},
    };
    return table;
}

}  // namespace

void installGuildCommands() {
    eng::CommandChannel::instance().registerCommand(
        "guild", "[open|send REQUEST [VALUE]]", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            if (a.empty()) {
                if (!C_SERVER_GUILD_MANAGER::getInstance()) return "the guild client does not exist yet";
                r["guild"] = summary();
                return {};
            }
            if (a[0] == "open") {
                if (a.size() != 1) return "open takes no value";
                if (!C_DATA_MANAGER::getInstance()) return "the game-state store does not exist yet";
                r["opened"] = GuildOpener::openGuildScreen() != nullptr;
                return {};
            }
            if (a[0] != "send" || a.size() < 2) return "wants open, or send REQUEST [VALUE]";
            auto it = requests().find(a[1]);
            if (it == requests().end()) return "unknown request " + a[1];
            bool wantsValue = it->second.first;
            // Three arguments mean a value was given: "send info" and "send make Oak" pass, "send
            // make" and "send info 5" are refused, and so is a fourth argument for either sort.
            if (wantsValue != (a.size() == 3) || a.size() > 3) return wantsValue ? a[1] + " wants one value" : a[1] + " takes no value";
            // Comes after the name and count checks, so a mistyped request creates nothing. A
            // store that exists is not initialised again.
            if (!C_DATA_MANAGER::getInstance()) {
                C_JSON_MGR* j = C_JSON_MGR::init();
                j->readJson(false);
                j->readTimeJson();
                C_DATA_MANAGER::init()->initDataAll();
            }
            C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::init();
            // A bad number is found only here, when the stores and the client already exist; they
            // stay.
            std::string refused = it->second.second(g, wantsValue ? a[2] : std::string());
            if (!refused.empty()) return refused;
            // Tells that the method was called, not that a reply came.
            r["sent"] = a[1];
            return {};
        });
    // Removed first so that a repeated install replaces the section; the lambda builds the summary
    // anew for each dump.
    eng::SceneDump::instance().removeSection("guild_client");
    eng::SceneDump::instance().addSection("guild_client", [] { return summary(); });
}
