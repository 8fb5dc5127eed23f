// Ranking lists (cached unread in their slots for the screens) and the player's own level and
// combat-power ranks.
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_FORM_BODY identity(bool withChannel) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    if (withChannel) f.add("channel", dm->getServerNumber());
    f.add("user_num", dm->getUserNumber()).add("user_uuid", dm->getUUID());
    return f;
}

// A non-zero integer member replaces the stored value; absent or 0 keeps it.
int nonZero(const Json::Value& root, const char* member) {
    if (!root.isObject() || !root[member].isInt()) return 0;
    return root[member].asInt();
}
}  // namespace

#define RANK_LIST(Name, Script, Tag, SlotName, Channel)                                              \
    void C_SERVER_DATA_MANAGER::onPost##Name(eng::Node* layer) {                                     \
        C_FORM_BODY f = identity(Channel);                                                           \
        eng::log("%s", f.logText().c_str());                                                             \
        send({Script, f.str(), Tag, &C_SERVER_DATA_MANAGER::onRequest##Name});                       \
        rememberLayer(layer);                                                                        \
        m_bIsNetWork = false;                                                                        \
        openLoading(layer);                                                                          \
    }                                                                                                \
    void C_SERVER_DATA_MANAGER::onRequest##Name(eng::HttpClient*, eng::HttpResponse* response) {     \
        std::string body;                                                                            \
        if (!prologue(response, body)) return;                                                       \
        fillSlot(SlotName, body, true);                                                              \
    }

RANK_LIST(RankListLevel, "rank_list_level.php?", "onPostRankListLevel", SLOT_RANK_LEVEL, false)
RANK_LIST(RankListAttackPower, "rank_list_attackpower.php?", "onPostRankListAttackPower", SLOT_RANK_ATTACK_POWER,
          false)
RANK_LIST(RankListPvp, "rank_list_pvp.php?", "getPostPvpRankList", SLOT_RANK_PVP, true)
RANK_LIST(RankListPvpInfinity, "rank_list_pvp_infinity.php?", "getPostPvpInfinityRankList", SLOT_RANK_PVP_INFINITY,
          true)
RANK_LIST(RankListPvpMirror, "rank_list_pvp_mirror.php?", "onPostRankListPvpMirror", SLOT_RANK_PVP_MIRROR, true)
RANK_LIST(RankListWorldBoss, "rank_list_worldboss.php?", "onPostRankListWorldBoss", SLOT_RANK_WORLDBOSS, false)
#undef RANK_LIST

void C_SERVER_DATA_MANAGER::onPostRankListRaid(eng::Node* layer, int raidMonType) {
    C_FORM_BODY f = identity(false);
    f.add("raid_mon_type", raidMonType);
    eng::log("%s", f.logText().c_str());
    send({"rank_list_raid.php?", f.str(), "onPostRankListRaid", &C_SERVER_DATA_MANAGER::onRequestRankListRaid});
    rememberLayer(layer);
    m_bIsNetWork = false;
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRankListRaid(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    fillSlot(SLOT_RANK_RAID, body, true);
}

void C_SERVER_DATA_MANAGER::onPostRankListTower(eng::Node* layer, int towerType) {
    C_FORM_BODY f = identity(false);
    f.add("tower_type", towerType);
    eng::log("%s", f.logText().c_str());
    send({"rank_list_tower.php?", f.str(), "onPostRankListTower", &C_SERVER_DATA_MANAGER::onRequestRankListTower});
    rememberLayer(layer);
    m_bIsNetWork = false;
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRankListTower(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    fillSlot(SLOT_RANK_TOWER, body, true);
}

void C_SERVER_DATA_MANAGER::onPostMyLevelRankingInfo(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identity(true);
    f.add("backup_id", dm->getBackupId()).add("user_level", dm->getLevel(dm->getCharacterType()));
    eng::log("%s", f.logText().c_str());
    send({"my_level_ranking_info.php?", f.str(), "onPostMyLevelRankingInfo",
          &C_SERVER_DATA_MANAGER::onRequestMyLevelRankingInfo});
    rememberLayer(layer);
    m_bIsNetWork = false;
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyLevelRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "post_no_data") return textBox("TEXT_MAIN_149");
    readJson(body);
    auto* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& root = m_slots[SLOT_ROOT];
    if (int n = nonZero(root, "total_user")) dm->setTotalUser(n);
    if (int n = nonZero(root, "my_level_rank")) dm->setMyLvRank(n);
}

void C_SERVER_DATA_MANAGER::onPostMyCombatPowerRankingInfo(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identity(true);
    f.add("backup_id", dm->getBackupId()).addWhole("user_combat_power", dm->getAttackPower(dm->getCharacterType()));
    eng::log("%s", f.logText().c_str());
    send({"my_combat_power_ranking_info.php?", f.str(), "onPostMyCombatPowerRankingInfo",
          &C_SERVER_DATA_MANAGER::onRequestMyCombatPowerRankingInfo});
    rememberLayer(layer);
    m_bIsNetWork = false;
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyCombatPowerRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "post_no_data") return textBox("TEXT_MAIN_149");
    readJsonCP(body);
    auto* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& root = m_slots[SLOT_CP];
    if (int n = nonZero(root, "total_user")) dm->setTotalUser(n);
    if (int n = nonZero(root, "my_combat_power_rank")) dm->setMyCombatPowerRank(n);
}
