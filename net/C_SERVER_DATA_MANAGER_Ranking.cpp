// Ranking lists (cached unread in their slots for the screens) and the player's own level and
// combat-power ranks.
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// A non-zero integer member replaces the stored value; absent or 0 keeps it.
int nonZero(const Json::Value& root, const char* member) {
    // The object test must come first, since JsonCpp does not allow a lookup by name on an array
    // or a plain value. Text and fractions count as 0, so a caller keeps what it had.
    if (!root.isObject() || !root[member].isInt()) return 0;
    return root[member].asInt();
}
}  // namespace

// Each use defines a pair of methods, onPost and onRequest plus Name, which the class must
// declare. The request does not empty the slot, so the previous list can be read until the new one
// arrives, and it stays if prologue refuses the reply. Channel goes to identityForm as its first
// argument. A // comment inside the macro would swallow the lines joined after it.
#define RANK_LIST(Name, Script, Tag, SlotName, Channel)                                                  \
    void C_SERVER_DATA_MANAGER::onPost##Name(eng::Node* layer) {                                         \
        post(Script, identityForm(Channel, false), Tag, &C_SERVER_DATA_MANAGER::onRequest##Name, layer); \
        openLoading(layer);                                                                              \
    }                                                                                                    \
    void C_SERVER_DATA_MANAGER::onRequest##Name(eng::HttpClient*, eng::HttpResponse* response) {         \
        std::string body;                                                                                \
        if (!prologue(response, body)) return;                                                           \
        fillSlot(SlotName, body, true);                                                                  \
    }

// The level and attack-power lists pass false for Channel and the three PvP lists pass true. Each
// list has its own slot, so loading one leaves the others alone.
RANK_LIST(RankListLevel, "rank_list_level.php?", "onPostRankListLevel", SLOT_RANK_LEVEL, false)
RANK_LIST(RankListAttackPower, "rank_list_attackpower.php?", "onPostRankListAttackPower", SLOT_RANK_ATTACK_POWER,
          false)
RANK_LIST(RankListPvp, "rank_list_pvp.php?", "getPostPvpRankList", SLOT_RANK_PVP, true)
RANK_LIST(RankListPvpInfinity, "rank_list_pvp_infinity.php?", "getPostPvpInfinityRankList", SLOT_RANK_PVP_INFINITY,
          true)
RANK_LIST(RankListPvpMirror, "rank_list_pvp_mirror.php?", "onPostRankListPvpMirror", SLOT_RANK_PVP_MIRROR, true)
#undef RANK_LIST

// The raid and world-boss boards are read by polling the slot: each request empties it first,
// so an earlier fight's board (another raid's too) is never taken for this one's.
void C_SERVER_DATA_MANAGER::onPostRankListWorldBoss(eng::Node* layer) {
    // Emptied before the post: done later, it could wipe a board that had just come in.
    m_slots[SLOT_RANK_WORLDBOSS] = Json::Value();
    post("rank_list_worldboss.php?", identityForm(false, false), "onPostRankListWorldBoss",
         &C_SERVER_DATA_MANAGER::onRequestRankListWorldBoss, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRankListWorldBoss(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // A refused reply leaves the slot empty from the request, so a screen polling it sees no board
    // rather than an old one.
    if (!prologue(response, body)) return;
    fillSlot(SLOT_RANK_WORLDBOSS, body, true);
}

void C_SERVER_DATA_MANAGER::onPostRankListRaid(eng::Node* layer, int raidMonType) {
    m_slots[SLOT_RANK_RAID] = Json::Value();
    C_FORM_BODY f = identityForm(false, false);
    // Sent as given. onPostRaidStart adds 1 to the client's raid number, but here the caller must
    // already pass the number the server uses.
    f.add("raid_mon_type", raidMonType);
    post("rank_list_raid.php?", f, "onPostRankListRaid", &C_SERVER_DATA_MANAGER::onRequestRankListRaid, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRankListRaid(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    int type = 0;
    fillSlot(SLOT_RANK_RAID, body, true);
    // The type is taken from the request this reply answers, so it matches the board just stored
    // even if another raid was asked for meanwhile. A request without the field gives 0. Until a
    // reply comes, the type of the last board stays.
    m_nRankListRaidType = requestField(response, "raid_mon_type", type) ? type : 0;
}

// Unlike the raid request, this does not empty the slot, so another tower's board can still be
// there until the reply. m_nRankListTowerType tells which tower the stored board was asked for.
void C_SERVER_DATA_MANAGER::onPostRankListTower(eng::Node* layer, int towerType) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("tower_type", towerType);
    post("rank_list_tower.php?", f, "onPostRankListTower", &C_SERVER_DATA_MANAGER::onRequestRankListTower, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRankListTower(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    int type = 0;
    fillSlot(SLOT_RANK_TOWER, body, true);
    // Set together with the slot. For a request sent with tower_type 3 it becomes 3, and 0 if the
    // field cannot be found.
    m_nRankListTowerType = requestField(response, "tower_type", type) ? type : 0;
}

void C_SERVER_DATA_MANAGER::onPostMyLevelRankingInfo(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(true, true);
    // The level sent is that of the character type in use now, so the rank that comes back belongs
    // to that character.
    f.add("user_level", dm->getLevel(dm->getCharacterType()));
    post("my_level_ranking_info.php?", f, "onPostMyLevelRankingInfo",
         &C_SERVER_DATA_MANAGER::onRequestMyLevelRankingInfo, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyLevelRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // This answer is plain text, so it is caught before the parse; the stored rank and total stay
    // as they were.
    if (body == "post_no_data") return textBox("TEXT_MAIN_149");
    readJson(body);
    auto* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& root = m_slots[SLOT_ROOT];
    // Each value is taken on its own: with total_user 5000 and my_level_rank 0, the total becomes
    // 5000 and the old rank stays.
    if (int n = nonZero(root, "total_user")) dm->setTotalUser(n);
    if (int n = nonZero(root, "my_level_rank")) dm->setMyLvRank(n);
}

void C_SERVER_DATA_MANAGER::onPostMyCombatPowerRankingInfo(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(true, true);
    // Uses the character type in use now, as the level request does, but goes through addWhole as
    // the damage values do.
    f.addWhole("user_combat_power", dm->getAttackPower(dm->getCharacterType()));
    post("my_combat_power_ranking_info.php?", f, "onPostMyCombatPowerRankingInfo",
         &C_SERVER_DATA_MANAGER::onRequestMyCombatPowerRankingInfo, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyCombatPowerRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "post_no_data") return textBox("TEXT_MAIN_149");
    // Read into a slot of its own, so this reply and the level-rank reply do not overwrite each
    // other's JSON whichever comes first.
    readJsonCP(body);
    auto* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& root = m_slots[SLOT_CP];
    // The level-rank reply sets the same total, so the later of the two replies decides it.
    if (int n = nonZero(root, "total_user")) dm->setTotalUser(n);
    if (int n = nonZero(root, "my_combat_power_rank")) dm->setMyCombatPowerRank(n);
}
