#include "net/ServerCommands.h"

#include <chrono>
#include <functional>
#include <thread>
#include <map>

#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/net/HttpClient.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {

Json::Value summary() {
    C_SERVER_DATA_MANAGER* c = C_SERVER_DATA_MANAGER::getInstance();
    if (!c) return Json::Value();
    Json::Value v;
    v["base_address"] = c->getBaseAddress();
    v["reply_flag"] = c->isNetWork();
    v["name_accepted"] = c->isName();
    v["downloading"] = c->isDownloading();
    v["pending"] = eng::HttpClient::hasInstance() ? Json::UInt64(eng::HttpClient::getInstance()->pendingCount()) : 0;
    Json::Value flags;
    flags["compose"] = c->getIsCompose();
    flags["gacha"] = c->getIsGacha();
    flags["craft_stone"] = c->getIsCraftStone();
    flags["craft_equipment"] = c->getIsCraftEquipment();
    v["action_flags"] = flags;
    if (auto* dm = C_DATA_MANAGER::getInstance()) {
        v["server_time"] = dm->getServerTime();
        v["block_type"] = dm->getBlockType();
        v["user_number"] = dm->getUserNumber();
        v["guild_open"] = dm->getIsGuildOpen();
        v["mail_badge"] = dm->getIsPost();
    }
    Json::Value notices(Json::arrayValue);
    const auto& all = c->getNotices()->notices();
    for (size_t i = all.size() > 20 ? all.size() - 20 : 0; i < all.size(); ++i) {
        Json::Value n;
        n["kind"] = all[i].kind;
        if (all[i].kind == "popup") n["value"] = all[i].value;
        if (all[i].kind == "toast" || all[i].kind == "platform_toast" || all[i].kind == "text_box" ||
            all[i].kind == "scene" || all[i].kind == "replace_scene")
            n["text"] = all[i].text;
        notices.append(n);
    }
    v["notices"] = notices;
    // The last ranking replies the shared bosses' boards read (null until one came).
    v["rank_raid"] = c->getJsonRankListRaidCopy()["raid_rank"];
    v["rank_worldboss"] = c->getJsonRankListWorldBossCopy()["worldboss_rank"];
    return v;
}

// A request of the engine's HTTP client (the game's and the guild's alike) is still without its
// reply, or a restore's download runs.
bool awaitingReplies() {
    auto* c = C_SERVER_DATA_MANAGER::getInstance();
    const bool pending = eng::HttpClient::hasInstance() && eng::HttpClient::getInstance()->pendingCount() > 0;
    return pending || (c && c->isDownloading());
}

const std::map<std::string, std::function<void(C_SERVER_DATA_MANAGER*)>>& requests() {
    static const std::map<std::string, std::function<void(C_SERVER_DATA_MANAGER*)>> table = {
        {"ping", [](C_SERVER_DATA_MANAGER* c) { c->onHttpPost(); }},
        {"version", [](C_SERVER_DATA_MANAGER* c) { c->onPostCheckVersion(C_DATA_MANAGER::getInstance()->getUILayer()); }},
        {"settings", [](C_SERVER_DATA_MANAGER* c) { c->onPostGameSetting(); }},
        {"events", [](C_SERVER_DATA_MANAGER* c) { c->onPostEventInfo(); }},
        {"draw_counts", [](C_SERVER_DATA_MANAGER* c) { c->onPostInAppGachaPurchaseCount(); }},
        {"week", [](C_SERVER_DATA_MANAGER* c) { c->onPostWeekInfo(); }},
        {"attendance", [](C_SERVER_DATA_MANAGER* c) { c->onPostAttendance(nullptr); }},
        {"attendance_time", [](C_SERVER_DATA_MANAGER* c) { c->onPostAttendanceRemainingTime(nullptr); }},
        {"month", [](C_SERVER_DATA_MANAGER* c) { c->onPostAttendanceMonthly(nullptr); }},
        {"reset_date", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpResetDate(nullptr); }},
        {"sync", [](C_SERVER_DATA_MANAGER* c) { c->onPostUserDataUpdate(nullptr); }},
        {"backup_check", [](C_SERVER_DATA_MANAGER* c) { c->onPostBackupidCheck(nullptr); }},
        {"offline", [](C_SERVER_DATA_MANAGER* c) { c->onPostOfflineTimeCheck(nullptr); }},
        {"save", [](C_SERVER_DATA_MANAGER* c) { c->onHttpPostUserDataAutoSave(); }},
        {"user_data_load", [](C_SERVER_DATA_MANAGER* c) { c->onHttpPostUserDataLoad(C_DATA_MANAGER::getInstance()->getMainSceneLayer()); }},
        {"rank_level", [](C_SERVER_DATA_MANAGER* c) { c->onPostRankListLevel(nullptr); }},
        {"rank_power", [](C_SERVER_DATA_MANAGER* c) { c->onPostRankListAttackPower(nullptr); }},
        {"my_level_rank", [](C_SERVER_DATA_MANAGER* c) { c->onPostMyLevelRankingInfo(nullptr); }},
        {"my_power_rank", [](C_SERVER_DATA_MANAGER* c) { c->onPostMyCombatPowerRankingInfo(nullptr); }},
        {"notices", [](C_SERVER_DATA_MANAGER* c) { c->onPostNoticeList(nullptr); }},
        {"gifts", [](C_SERVER_DATA_MANAGER* c) { c->onPostGiftBoxList(nullptr); }},
        {"memberships", [](C_SERVER_DATA_MANAGER* c) { c->onPostMembershipList(nullptr); }},
        {"claim_all", [](C_SERVER_DATA_MANAGER* c) { c->onPostGiftBoxRewardAll(nullptr); }},
        {"mail_check", [](C_SERVER_DATA_MANAGER* c) { c->onPostPostCountCheck(nullptr); }},
        {"pvp_standing", [](C_SERVER_DATA_MANAGER* c) { c->onPostMyPvpRankingInfo(nullptr); }},
        // The endless arena's next opponent; its reply stores the copy and sends the start.
        {"pvp_infinity_next", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpInfinityUserInfo(nullptr); }},
        // The raid of the stored raid number and the world boss: their replies store the copy
        // records the copy bosses are built from (and record the fights' scene pushes).
        {"raid_start", [](C_SERVER_DATA_MANAGER* c) { c->onPostRaidStart(nullptr); }},
        {"worldboss_start", [](C_SERVER_DATA_MANAGER* c) { c->onPostWorldBossStart(nullptr); }},
        // The raid board of the stored raid number and the world-boss board.
        {"rank_raid",
         [](C_SERVER_DATA_MANAGER* c) { c->onPostRankListRaid(nullptr, C_DATA_MANAGER::getInstance()->getRaidNum() + 1); }},
        {"rank_worldboss", [](C_SERVER_DATA_MANAGER* c) { c->onPostRankListWorldBoss(nullptr); }},
        // The arenas' own requests: the ranked opponent, the starts (their replies open the arenas)
        // and the other two standings.
        {"pvp_opponent", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpUserInfo(nullptr); }},
        // The opponent the arena's entry asks for: the one the player has now (a new one when none).
        {"pvp_opponent_now", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpUserInfoInit(nullptr); }},
        {"pvp_start", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpStart(nullptr); }},
        {"pvp_mirror_start", [](C_SERVER_DATA_MANAGER* c) { c->onPostPvpMirrorStart(nullptr); }},
        {"pvp_infinity_standing", [](C_SERVER_DATA_MANAGER* c) { c->onPostMyPvpInfinityRankingInfo(nullptr); }},
        {"pvp_mirror_standing", [](C_SERVER_DATA_MANAGER* c) { c->onPostMyPvpMirrorRankingInfo(nullptr); }},
    };
    return table;
}

}  // namespace

void installServerCommands() {
    eng::CommandChannel::instance().registerCommand(
        "server", "[send REQUEST|wait SECONDS|settle SECONDS]", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            if (a.empty()) {
                if (!C_SERVER_DATA_MANAGER::getInstance()) return "the game-server client does not exist yet";
                r["server"] = summary();
                return {};
            }
            if (a.size() == 2 && a[0] == "wait") {
                // Replies come over real sockets: step frames in real time until none is pending.
                double limit = 0;
                if (!eng::CommandChannel::parseFloat(a[1], limit) || limit < 0) return "wait wants seconds";
                auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
                while (awaitingReplies() && std::chrono::steady_clock::now() < end) {
                    eng::Director::getInstance()->step(1.0f / 60.0f);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                r["settled"] = !awaitingReplies();
                return {};
            }
            if (a.size() == 2 && a[0] == "settle") {
                double limit = 0;
                if (!eng::CommandChannel::parseFloat(a[1], limit) || limit < 0) return "settle wants seconds";
                if (limit > eng::CommandChannel::kMostWaitSeconds) return "settle wants at most 3600 seconds";
                const auto end = std::chrono::steady_clock::now() +
                                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(limit));
                // The replies are handed over between frames, as a frame's own delivery does, so the
                // game's clock, timers and actions stand still however long the server takes; a reply
                // that sends another request is waited for in turn.
                auto& queue = eng::MainQueue::instance();
                for (;;) {
                    queue.drain();
                    if (!awaitingReplies() || std::chrono::steady_clock::now() >= end || !queue.waitForWork(end)) break;
                }
                r["settled"] = !awaitingReplies();
                return {};
            }
            if (a.size() != 2 || a[0] != "send") return "wants send REQUEST, wait SECONDS or settle SECONDS";
            auto it = requests().find(a[1]);
            if (it == requests().end()) return "unknown request " + a[1];
            if (!C_DATA_MANAGER::getInstance()) {
                // Before any scene made the stores, make them as the launch does.
                C_JSON_MGR* j = C_JSON_MGR::init();
                j->readJson(false);
                j->readTimeJson();
                C_DATA_MANAGER::init()->initDataAll();
            }
            C_SERVER_DATA_MANAGER* c = C_SERVER_DATA_MANAGER::init();
            it->second(c);
            r["sent"] = a[1];
            return {};
        });
    eng::SceneDump::instance().removeSection("server_client");
    eng::SceneDump::instance().addSection("server_client", [] { return summary(); });
}
