#pragma once
// The game's one client of the game server. Each exchange is a sender (onPost...) that composes
// a form body and POSTs it to the base address plus the request's script, and a reply handler
// (onRequest...) that runs the shared prologue, reads the body as a status token (the whole body
// compared exactly) or as JSON into one of the reply slots, and updates the game-state store.
//
// Split by request family: C_SERVER_DATA_MANAGER.cpp (frame, ping, slots),
// _Account (identity and names), _Backup (save, backup and restore), _Daily (reset date,
// attendance, offline time, thanks, week), _Settings (events, settings, draw counts, version),
// _Sync (progress sync, confirmed actions).
//
// Fixed keys come from the deployment settings and are never logged; bodies that carry a key, a
// backup code or the save are never logged or echoed either.
#include <json/json.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "net/C_SERVER_NOTICES.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"

class C_FORM_BODY;

namespace eng {
class Node;
class HttpClient;
class HttpResponse;
class Downloader;
struct DownloadTask;
}  // namespace eng

class C_SERVER_DATA_MANAGER : public eng::Ref, public C_DATA_MANAGER_SERVER_LINK {
public:
    using Handler = void (C_SERVER_DATA_MANAGER::*)(eng::HttpClient*, eng::HttpResponse*);

    // ---------------------------------------------------------------- lifecycle
    // Creates the client on the first call (base address by game mode, window size) and installs
    // it as the store's server link; later calls return it.
    static C_SERVER_DATA_MANAGER* init();
    // Null before the first init.
    static C_SERVER_DATA_MANAGER* getInstance();
    static void release();
    ~C_SERVER_DATA_MANAGER() override;

    // Setting names of the server addresses and keys (deployment settings).
    static constexpr const char* kLiveUrlSetting = "game_server_live_url";
    static constexpr const char* kTestUrlSetting = "game_server_test_url";
    static constexpr const char* kClientKeySetting = "client_key";
    static constexpr const char* kGameSettingKeySetting = "game_setting_key";
    static constexpr const char* kAttendanceKeySetting = "attendance_key";

    const std::string& getBaseAddress() const { return m_strBaseAddress; }
    // Where popups, toasts and scene changes go (null puts back the recording default).
    void setNotices(C_SERVER_NOTICES* notices);
    C_SERVER_NOTICES* getNotices() { return m_pNotices; }
    // Window size := content size of the current main scene layer.
    void setWinSize();
    float getWinWidth() const { return m_fWinWidth; }
    float getWinHeight() const { return m_fWinHeight; }

    bool isNetWork() const { return m_bIsNetWork; }
    bool isName() const { return m_bIsName; }
    void setGift(bool b) { m_bIsGift = b; }
    bool isGift() const { return m_bIsGift; }
    void setIsCompose(bool b) { m_bIsCompose = b; }
    bool getIsCompose() const { return m_bIsCompose; }
    void setIsGacha(bool b) { m_bIsGacha = b; }
    bool getIsGacha() const { return m_bIsGacha; }
    void setIsCraftStone(bool b) { m_bIsCraftStone = b; }
    bool getIsCraftStone() const { return m_bIsCraftStone; }
    void setIsCraftEquipment(bool b) { m_bIsCraftEquipment = b; }
    bool getIsCraftEquipment() const { return m_bIsCraftEquipment; }
    // The layer the last remembering sender was given (held by a reference).
    eng::Node* getCallerLayer() const { return m_pCallerLayer; }
    const std::string& getPendingName() const { return m_strPendingName; }

    // The download encoder: digits, letters and "-._/:@\" unchanged, space "+", other bytes
    // "%xx" in lower case. Null for null; the caller owns the result (delete[]).
    static char* qURLencode(const char* text);

    // ---------------------------------------------------------------- reply slots
    const Json::Value& getJsonFirst() const { return m_slots[SLOT_FIRST]; }
    Json::Value getJsonFirstCopy() const { return m_slots[SLOT_FIRST]; }
    const Json::Value& getJsonRoot() const { return m_slots[SLOT_ROOT]; }
    Json::Value getJsonRootCopy() const { return m_slots[SLOT_ROOT]; }
    const Json::Value& getJsonMyInfinityRoot() const { return m_slots[SLOT_MY_INFINITY]; }
    Json::Value getJsonMyInfinityRootCopy() const { return m_slots[SLOT_MY_INFINITY]; }
    const Json::Value& getJsonMyMirrorRoot() const { return m_slots[SLOT_MY_MIRROR]; }
    Json::Value getJsonMyMirrorRootCopy() const { return m_slots[SLOT_MY_MIRROR]; }
    Json::Value getJsonPvpCopy() const { return m_slots[SLOT_PVP]; }
    void removePvpUserInfoJsonFile() { m_slots[SLOT_PVP] = Json::Value(); }
    Json::Value getJsonPvpInfinityCopy() const { return m_slots[SLOT_PVP_INFINITY]; }
    void removePvpInfinityUserInfoJsonFile() { m_slots[SLOT_PVP_INFINITY] = Json::Value(); }
    Json::Value getJsonRaidCopy() const { return m_slots[SLOT_RAID]; }
    Json::Value getJsonWorldBossCopy() const { return m_slots[SLOT_WORLDBOSS]; }
    // The damage the result reports would carry now: the run's, capped at the boss's HP at the start.
    double getReportableRaidDamage() const;
    double getReportableWorldBossDamage() const;
    // Fills the first-login, backup-id and root slots the way their reply handlers do.
    void readJsonFirst(const std::string& text);
    void readJsonBackupId(const std::string& text);
    bool readJson(const std::string& text);
    void readJsonEventInfo(const std::string& text);
    void readJsonGameSetting(const std::string& text);
    bool readJsonInAppGachaPurchaseCount(const std::string& text);

    // ---------------------------------------------------------------- server clock
    void onHttpPost() override;
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- identity and names
    void onPostNameAndUuid();
    void onRequestNameAndUuid(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostNameCheck(eng::Node* layer, const std::string& name);
    void onRequestNameCheck(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostNameInsert(const std::string& name);
    void onRequestNameInsert(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostNameChange(eng::Node* layer, const std::string& name);
    void onRequestNameChange(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostLog(eng::Node* layer, int retentionType) override;
    void onRequestLog(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostChattingReport(int reportUserNum, const std::string& reportUserName, const std::string& reportChatting);
    void onRequestChattingReport(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- save, backup and restore
    void onHttpPostUserDataAutoSave() override;
    void onHttpRequestUserDataAutoSaveCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onHttpPostUserDataSave(eng::Node* layer) override;
    void onHttpRequestUserDataSaveCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostGetBackupKey(eng::Node* layer);
    void onRequestGetBackupKey(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostUserDataBackup(eng::Node* layer, const std::string& backupCode);
    void onRequestUserDataBackup(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostBackupidCheckFirst(eng::Node* layer);
    void onRequestBackupidCheckFirst(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostBackupidCheck(eng::Node* layer) override;
    void onRequestBackupidCheck(eng::HttpClient* client, eng::HttpResponse* response);
    // The restore's last step: a new backup id, proved by the ticket the restore's download used
    // (a stale device holding the same number and uuid never had it).
    void onPostBackupidReset(eng::Node* layer);
    void onRequestBackupidReset(eng::HttpClient* client, eng::HttpResponse* response);
    // A new uuid for the account; the reply stores it, drops the backup code, uploads the save
    // and restarts at the title.
    void onPostUuidReset(eng::Node* layer);
    void onRequestUuidReset(eng::HttpClient* client, eng::HttpResponse* response);
    // The server's copy of the save replaces the local one, then the hub is built again.
    void onHttpPostUserDataLoad(eng::Node* layer);
    void onHttpRequestUserDataLoadCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // Downloads the saved copy the root slot names, then imports it (restore).
    virtual void startDownload();
    virtual void cancelDownload();
    // Treats the whole reply body as a zip and writes its entries under the writable "data/"
    // folder (entries with an absolute or ".." name are skipped). No request uses it.
    void fileRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    bool isDownloading() const { return m_bIsDownloading; }
    const std::string& getDownloadUrl() const { return m_strDownloadUrl; }
    const std::string& getZipPath() const { return m_strZipPath; }

    // ---------------------------------------------------------------- daily reset, attendance
    void onPostPvpResetDate(eng::Node* layer);
    void onRequestPvpResetDate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendance(eng::Node* layer);
    void onRequestAttendance(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendanceRemainingTime(eng::Node* layer);
    void onRequestAttendanceRemainingTime(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendanceReward(eng::Node* layer, int presentType, int presentValue);
    void onRequestAttendanceReward(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendanceUpdate(eng::Node* layer);
    void onRequestAttendanceUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendanceMonthly(eng::Node* layer);
    void onRequestAttendanceMonthly(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostAttendanceDaily(eng::Node* layer);
    void onRequestAttendanceDaily(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostOfflineTimeCheck(eng::Node* layer);
    void onRequestOfflineTimeCheck(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostThanksPointReward(eng::Node* layer, int tier);
    void onRequestThanksPointReward(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostWeekInfo();
    void onRequestWeekInfo(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- events, settings, version
    void onPostEventInfo();
    void onRequestEventInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostGameSetting();
    void onRequestGameSetting(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostInAppGachaPurchaseCount();
    void onRequestInAppGachaPurchaseCount(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostCheckVersion(eng::Node* layer) override;
    void onRequestCheckVersion(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- progress sync, confirmed actions
    void onPostUserDataUpdate(eng::Node* layer) override;
    void onRequestUserDataUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    // The reply to a sync sent ahead of another request: its moderation result is left to the
    // periodic sync's reply, and nothing else here waits on it.
    void onRequestSyncAhead(eng::HttpClient*, eng::HttpResponse*) {}
    void onPostCheckCompose(eng::Node* layer, int itemType, float itemAvgLv, int itemEa);
    void onRequestCheckCompose(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostCheckGacha(eng::Node* layer, int gachaType);
    void onRequestCheckGacha(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostCheckCraftStone(eng::Node* layer, int stoneType);
    void onRequestCheckCraftStone(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostCheckCraftEquipment(eng::Node* layer, int equipmentType);
    void onRequestCheckCraftEquipment(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- rankings (_Ranking)
    // The lists are caches the screens poll; the client stores them unread.
    void onPostRankListLevel(eng::Node* layer);
    void onRequestRankListLevel(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListAttackPower(eng::Node* layer);
    void onRequestRankListAttackPower(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListPvp(eng::Node* layer);
    void onRequestRankListPvp(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListPvpInfinity(eng::Node* layer);
    void onRequestRankListPvpInfinity(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListPvpMirror(eng::Node* layer);
    void onRequestRankListPvpMirror(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListRaid(eng::Node* layer, int raidMonType);
    void onRequestRankListRaid(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListWorldBoss(eng::Node* layer);
    void onRequestRankListWorldBoss(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRankListTower(eng::Node* layer, int towerType);
    void onRequestRankListTower(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyLevelRankingInfo(eng::Node* layer);
    void onRequestMyLevelRankingInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyCombatPowerRankingInfo(eng::Node* layer);
    void onRequestMyCombatPowerRankingInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostlLevelRankList(eng::Node*) {}
    void onRequestLevelRankList(eng::HttpClient*, eng::HttpResponse*) {}
    void readJsonRankListLevel(const std::string& text) { fillSlot(SLOT_RANK_LEVEL, text, true); }
    void readJsonRankListAttackPower(const std::string& text) { fillSlot(SLOT_RANK_ATTACK_POWER, text, true); }
    void readJsonRankListPvp(const std::string& text) { fillSlot(SLOT_RANK_PVP, text, true); }
    void readJsonRankListPvpInfinity(const std::string& text) { fillSlot(SLOT_RANK_PVP_INFINITY, text, true); }
    void readJsonRankListPvpMirror(const std::string& text) { fillSlot(SLOT_RANK_PVP_MIRROR, text, true); }
    void readJsonRankListRaid(const std::string& text) { fillSlot(SLOT_RANK_RAID, text, true); }
    void readJsonRankListWorldBoss(const std::string& text) { fillSlot(SLOT_RANK_WORLDBOSS, text, true); }
    void readJsonRankListTower(const std::string& text) { fillSlot(SLOT_RANK_TOWER, text, true); }
    bool readJsonCP(const std::string& text) { return fillSlot(SLOT_CP, text, true); }
    Json::Value getJsonRankListLevelCopy() const { return m_slots[SLOT_RANK_LEVEL]; }
    Json::Value getJsonRankListAttackPowerCopy() const { return m_slots[SLOT_RANK_ATTACK_POWER]; }
    Json::Value getJsonRankListPvpCopy() const { return m_slots[SLOT_RANK_PVP]; }
    Json::Value getJsonRankListPvpInfinityCopy() const { return m_slots[SLOT_RANK_PVP_INFINITY]; }
    Json::Value getJsonRankListPvpMirrorCopy() const { return m_slots[SLOT_RANK_PVP_MIRROR]; }
    Json::Value getJsonRankListRaidCopy() const { return m_slots[SLOT_RANK_RAID]; }
    Json::Value getJsonRankListWorldBossCopy() const { return m_slots[SLOT_RANK_WORLDBOSS]; }
    Json::Value getJsonRankListTowerCopy() const { return m_slots[SLOT_RANK_TOWER]; }
    // The raid or tower type (as sent) the list in its slot answers; 0 before any reply and for
    // a list read in by hand. Lists of one type must not show under another's title.
    int getRankListRaidType() const { return m_nRankListRaidType; }
    int getRankListTowerType() const { return m_nRankListTowerType; }
    void removeJsonRankListLevel() { m_slots[SLOT_RANK_LEVEL] = Json::Value(); }
    void removeJsonRankListAttackPower() { m_slots[SLOT_RANK_ATTACK_POWER] = Json::Value(); }
    void removeJsonRankListPvp() { m_slots[SLOT_RANK_PVP] = Json::Value(); }
    void removeJsonRankListPvpInfinity() { m_slots[SLOT_RANK_PVP_INFINITY] = Json::Value(); }
    void removeJsonRankListPvpMirror() { m_slots[SLOT_RANK_PVP_MIRROR] = Json::Value(); }
    void removeJsonRankListRaid() { m_slots[SLOT_RANK_RAID] = Json::Value(); }
    void removeJsonRankListWorldBoss() { m_slots[SLOT_RANK_WORLDBOSS] = Json::Value(); }
    void removeJsonRankListTower() { m_slots[SLOT_RANK_TOWER] = Json::Value(); }

    // ---------------------------------------------------------------- mail (_Mail)
    // A claim grants what the claimed list row says, remembered when the claim is sent, so a
    // reply that arrives after the list was rebuilt or emptied still grants the right reward.
    void onPostNoticeList(eng::Node* layer);
    void onRequestNoticeList(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostGiftBoxList(eng::Node* layer);
    void onRequestGiftBoxList(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMembershipList(eng::Node* layer);
    void onRequestMembershipList(eng::HttpClient* client, eng::HttpResponse* response);
    // False, and nothing is sent, when the list holds no such mail or its kind cannot be granted
    // here (the mail then stays in the box).
    bool onPostGiftBoxReward(eng::Node* layer, int listNo);
    void onRequestGiftBoxReward(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostGiftBoxRewardAll(eng::Node* layer);
    void onRequestGiftBoxRewardAll(eng::HttpClient* client, eng::HttpResponse* response);
    bool onPostMembershipReward(eng::Node* layer, int listNo);
    void onRequestMembershipReward(eng::HttpClient* client, eng::HttpResponse* response);
    // Whether a claim of this mail was sent and is still unanswered (its row ignores touches).
    bool isGiftClaimOpen(int listNo) const { return m_giftClaims.count(listNo) > 0; }
    bool isMembershipClaimOpen(int listNo) const { return m_membershipClaims.count(listNo) > 0; }
    void onPostPostCountCheck(eng::Node* layer);
    void onRequestPostCountCheck(eng::HttpClient* client, eng::HttpResponse* response);
    // Kind 0 notices, 1 gift box, any other value membership; other kinds of the filler change nothing.
    void readJsonPost(const std::string& text, int kind);
    bool readJsonPostAll(const std::string& text) { return fillSlot(SLOT_POST_ALL, text, false); }
    Json::Value getJsonPostCopy(int kind) const;
    // New mail waits in the gift box (lights the lobby's mail button); kept in the store too.
    bool isNewMail() const { return m_bIsNewMail; }
    void setNewMail(bool b);
    // How many replies of a mail list (0 notices, 1 gift box, 2 membership) were handled, failed
    // exchanges included: a screen that asked for a list knows when its own answer is in.
    int getMailReplyCount(int kind) const { return (kind >= 0 && kind < 3) ? m_mailReplies[kind] : 0; }
    // The reward cells of the last reward popup: (kind, amount).
    const std::vector<std::pair<int, double>>& getRewardCells() const { return m_rewardCells; }

    // ---------------------------------------------------------------- coupons and referral (_Coupon)
    // The coupon's rewards arrive as mail; its reply only reports. The referral requests also
    // carry the asker's uuid: a user number alone would let anyone spend another's referrals.
    void onPostCouponResult(eng::Node* layer, const std::string& code);
    void onRequestCouponResult(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRecommendCode_Insert(eng::Node* layer, const std::string& code);
    void onRequestRecommendCode_Insert(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRecommendCode_GetReward(eng::Node* layer, int userNum);
    void onRequestRecommendCode_GetReward(eng::HttpClient* client, eng::HttpResponse* response);
    // The referral counts into the root slot.
    void onPostUserData(eng::Node* layer, int userNum);
    void onPostRequestUserDataCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    // ---------------------------------------------------------------- arenas (_Arena)
    // Setting names of the fight result keys the server shares.
    static constexpr const char* kArenaResultKeySetting = "arena_result_key";
    static constexpr const char* kRaidResultKeySetting = "raid_result_key";
    static constexpr const char* kTowerResultKeySetting = "tower_result_key";
    void onPostPvpUserInfoInit(eng::Node* layer);
    void onRequestPvpUserInfoInit(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpUserInfo(eng::Node* layer);
    void onRequestPvpUserInfo(eng::HttpClient* client, eng::HttpResponse* response);
    // What a screen spent on the way to a request the server may refuse: the ticket of a ranked
    // start, the diamonds of another opponent. Held here and given back (written) unless the
    // start reply opens the fight or the opponent reply brings a copy that parses.
    void holdPvpStartTicket() { m_nHeldTickets = 1; }
    void holdPvpOpponentDiamonds(int diamonds) { m_nHeldDiamonds = diamonds; }
    int getHeldPvpTickets() const { return m_nHeldTickets; }
    int getHeldPvpDiamonds() const { return m_nHeldDiamonds; }
    void onPostPvpStart(eng::Node* layer);
    void onRequestPvpStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpResultUpdate(eng::Node* layer);
    void onRequestPvpResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyPvpRankingInfo(eng::Node* layer);
    void onRequestMyPvpRankingInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpInfinityUserInfo(eng::Node* layer);
    void onRequestPvpInfinityUserInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpInfinityStart(eng::Node* layer);
    void onRequestPvpInfinityStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpInfinityResultUpdate(eng::Node* layer);
    void onRequestPvpInfinityResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyPvpInfinityRankingInfo(eng::Node* layer);
    void onRequestMyPvpInfinityRankingInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpMirrorStart(eng::Node* layer);
    void onRequestPvpMirrorStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpMirrorResultUpdate(eng::Node* layer);
    void onRequestPvpMirrorResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyPvpMirrorRankingInfo(eng::Node* layer);
    void onRequestMyPvpMirrorRankingInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpRank(int pvpResult);
    void onRequestPvpRank(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostPvpInfinityRank(int pvpResult);
    void onRequestPvpInfinityRank(eng::HttpClient* client, eng::HttpResponse* response);
    // The current hero's totals for the player's copy on the server, which opponents meet:
    // sent before an arena search (this sender) and, in the background, whenever a recount of
    // the totals changed them (one request out at a time). The reply changes nothing here. The
    // progress sync goes just before them: the server holds a copy to the level and power its
    // account synced.
    void onPostMyPvpInfo(eng::Node* layer);
    void onRequestMyPvpInfo(eng::HttpClient* client, eng::HttpResponse* response);
    void onHeroTotalsRecounted() override;
    // The same look on the next frame, which recounts the due totals first.
    void onHeroTotalsDue() override { onHeroTotalsRecounted(); }
    void onRequestMyPvpTotals(eng::HttpClient* client, eng::HttpResponse* response);
    // The body the totals go in as it would be sent now (tests and the harness).
    std::string myPvpInfoBody() const;
    void setPvpItem() {}
    void onPostMyPvpInfinityInfo(eng::Node*) {}
    void onRequestMyPvpInfinityInfo(eng::HttpClient*, eng::HttpResponse*) {}
    void readJsonPvp(const std::string& text);
    void readJsonPvpInfinity(const std::string& text);
    bool readJsonMyInfinity(const std::string& text) { return fillSlot(SLOT_MY_INFINITY, text, false); }
    bool readJsonMyMirror(const std::string& text) { return fillSlot(SLOT_MY_MIRROR, text, false); }
    // A stored player copy whose skill, pet, costume and mark numbers all lie inside their tables;
    // the arena units index tables with them, so a copy that fails is refused whole.
    static bool isUsablePlayerCopy(const Json::Value& copy);

    // ---------------------------------------------------------------- raids, world boss, towers (_Raid)
    // The starts go just after a progress sync: the server opens a boss only to a hero of the
    // level it asks, and bounds the fight's damage by the strength it holds then.
    void onPostRaidStart(eng::Node* layer);
    void onRequestRaidStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostWorldBossStart(eng::Node* layer);
    void onRequestWorldBossStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostRaidResultUpdate(eng::Node* layer);
    void onRequestRaidResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostWorldBossResultUpdate(eng::Node* layer);
    void onRequestWorldBossResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    // Opens the tower fight of the selected tower on the server, which takes one report for it.
    void onPostTowerStart(eng::Node* layer);
    void onRequestTowerStart(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostTowerResultUpdate(eng::Node* layer);
    void onRequestTowerResultUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void onPostMyRaidRankingInfo(eng::Node*) {}
    void onRequestMyRaidRankingInfo(eng::HttpClient*, eng::HttpResponse*) {}
    void onPostMyWorldBossRankingInfo(eng::Node*) {}
    void onRequestMyWorldBossRankingInfo(eng::HttpClient*, eng::HttpResponse*) {}
    // A boss record whose attack kind, costume and potion entries lie inside their tables; the
    // boss units index tables with them, so a record that fails counts as unreadable.
    static bool isUsableBossRecord(const Json::Value& record);
    bool readJsonRaid(const std::string& text);
    bool readJsonWorldBoss(const std::string& text);
    bool isPvpParsed() const { return m_bPvpParsed; }
    bool isPvpInfinityParsed() const { return m_bPvpInfinityParsed; }

    // Wire texts shared by several bodies.
    static const char* langCode(int langType);
    static const char* osTypeName(int platform);
    // The notice list's language: 1..10 "KR" .. "ETC", any other value empty.
    static const char* mailLangCode(int langType);
    // The body of the progress sync as it would be sent now (tests and the harness).
    std::string userDataUpdateBody() const;

private:
    C_SERVER_DATA_MANAGER();

    enum Slot {
        SLOT_FIRST, SLOT_BACKUP_ID, SLOT_ROOT, SLOT_CP, SLOT_MY_INFINITY, SLOT_MY_MIRROR, SLOT_POST_NOTICE,
        SLOT_POST_GIFT, SLOT_POST_ALL, SLOT_POST_MEMBERSHIP, SLOT_PVP, SLOT_PVP_INFINITY, SLOT_RAID,
        SLOT_WORLDBOSS, SLOT_RANK_LEVEL, SLOT_RANK_ATTACK_POWER, SLOT_RANK_PVP, SLOT_RANK_PVP_INFINITY,
        SLOT_RANK_PVP_MIRROR, SLOT_RANK_RAID, SLOT_RANK_WORLDBOSS, SLOT_RANK_TOWER, SLOT_EVENT_INFO,
        SLOT_GAME_SETTING, SLOT_GACHA_COUNT, SLOT_COUNT
    };
    // Resets the slot, parses text into it and logs the outcome; true when the parse succeeded.
    bool fillSlot(Slot slot, const std::string& text, bool logSuccess);

    // One request as the senders compose it.
    struct Post {
        const char* script;
        std::string body;
        std::string tag;
        Handler handler;
        bool header = false;
        // The body carries a fixed key, a backup code or the save: kept out of the request log.
        bool secret = false;
    };
    void send(const Post& p);
    // Sends for a caller layer: the layer is remembered for the reply and the reply flag clears.
    void post(const Post& p, eng::Node* layer);
    // The same for a body that may be logged: it is logged first, credential values hidden.
    void post(const char* script, const C_FORM_BODY& form, const char* tag, Handler handler, eng::Node* layer);
    // A body opened with the player's identity: [channel,] user_num, user_uuid[, backup_id].
    static C_FORM_BODY identityForm(bool withChannel, bool withBackupId);
    static C_FORM_BODY userDataUpdateForm();
    // Replaces the remembered caller layer, releasing the previous one.
    void rememberLayer(eng::Node* layer);
    void openLoading(eng::Node* layer);
    // Runs the shared prologue. False when the response is null or the exchange failed (the reply
    // flag is then cleared); else the flag is set and `body` holds the reply.
    bool prologue(eng::HttpResponse* response, std::string& body, bool echo = true);
    // The prologue of a reply read by the server's clock: a failed exchange also marks the server
    // lost (not a missing response); a good reply is logged, credentials hidden.
    bool clockPrologue(eng::HttpResponse* response, std::string& body);
    // The prologue of a fight's search or start (the arenas, the raid, the world boss): a failed
    // exchange that reached no server also tells the player the mode needs it (tellNeedsServer).
    bool fightPrologue(eng::HttpResponse* response, std::string& body, bool echo = true);
    // "This needs a connection to the server." in a text box, once the wait boxes over the
    // screen have shown their "Fail" and closed; one box for failures that come together.
    void tellNeedsServer();
    void tellNeedsServerNow();
    // The raw echo of a reply body that the prologue gives (never for bodies with a backup code).
    static void echoBody(const std::string& body);
    // Message toast of a text key (no icon, after 0.5 s for 0.5 s).
    void toastKey(const char* key, float delay = 0.5f, float stay = 0.5f);
    // The player, not only stderr, learns once that the game plays on without its server.
    void showOfflineOnce();
    void tellOffline();
    // Runs `then` now when `ready` holds, else at the first frame it does (looked at every frame
    // under the timer `name`).
    void whenReady(const char* name, void (C_SERVER_DATA_MANAGER::*then)(), std::function<bool()> ready);
    void writeCloudKey();
    void restart();
    void onActionReply(eng::HttpResponse* response, bool& flag);
    // The backup-id checks' refusals of the user number or uuid: a toast when a layer asked.
    // True when the reply was one of them.
    bool identityRefused(const std::string& body);
    // The refusals the two reset replies share (number, uuid, empty body): toasted when a layer
    // was given; true when the body was one.
    bool resetRefused(const std::string& body);
    // The name checks' refusals (blank, taken, forbidden): a toast each; true when it was one.
    bool nameRefused(const std::string& body);
    // The save upload: the identity with backup id, then the whole save file.
    static std::string saveBody();
    // False, with the reason in the log, before the game-state store has loaded the save: what
    // `what` would send (the save, the progress sync, the arena totals) is then no player's.
    static bool progressLoadedFor(const char* what);
    // Download callbacks.
    void onDownloadSuccess();
    void onDownloadError(const std::string& error);
    void failRestore(const char* what);

    static C_SERVER_DATA_MANAGER* m_pStaticSinglton;

    bool m_bIsCompose = false, m_bIsGacha = false, m_bIsCraftStone = false, m_bIsCraftEquipment = false;
    std::string m_strBaseAddress;
    std::array<Json::Value, SLOT_COUNT> m_slots;
    bool m_bIsNetWork = false;
    bool m_bToldOffline = false;  // the first failed exchange said on stderr that play goes on offline
    bool m_bShowedOffline = false;  // ... and in a toast (on the first scene to run, when none runs yet)
    bool m_bNeedsServerDue = false;  // a fight's failed exchange waits for the wait boxes to tell why
    bool m_bIsName = false;
    bool m_bIsGift = false;
    float m_fWinWidth = 0, m_fWinHeight = 0;
    eng::Node* m_pCallerLayer = nullptr;
    bool m_bIsDownloading = false;
    std::unique_ptr<eng::Downloader> m_pDownloader;
    std::shared_ptr<const eng::DownloadTask> m_downloadTask;
    std::string m_strDownloadUrl, m_strZipPath, m_strEntryName;
    std::string m_strRestoreTicket;  // the running restore's one-time ticket, sent with the reset
    std::string m_strPendingName;

    // Mail and rewards.
    struct PendingClaim {
        int listNo = -1;
        int kind = 0;
        double amount = 0;
    };
    // Open claims by list number: overlapping claims each grant their own row.
    std::map<int, PendingClaim> m_giftClaims, m_membershipClaims;
    // The open claim a claim reply answers, taken out of `claims` (listNo -1 when none).
    static PendingClaim takeClaim(std::map<int, PendingClaim>& claims, eng::HttpResponse* response);
    // The whole-number form field `name` of the request a reply answers; false when it has none.
    static bool requestField(eng::HttpResponse* response, const char* name, int& out);
    bool m_bIsNewMail = false;
    std::array<int, 3> m_mailReplies{};
    // A paid claim takes its row off the open mailbox (receive-all: every gift row).
    static void removeClaimedCell(int box, int listNo);
    int m_nRankListRaidType = 0, m_nRankListTowerType = 0;
    bool m_bPvpParsed = false, m_bPvpInfinityParsed = false, m_bRaidParsed = false, m_bWorldBossParsed = false;
    // Fills an opponent slot; a copy that parses but fails the range checks counts as unparsed.
    bool fillOpponent(Slot slot, const std::string& text);
    void applyStanding(int arena, const Json::Value& v);
    // An own-standing reply: "post_no_data" keeps what is stored, else the reply is read into its
    // slot and the arena's standing taken from there.
    using Reader = bool (C_SERVER_DATA_MANAGER::*)(const std::string&);
    void standingReply(eng::HttpResponse* response, Reader read, Slot slot, int arena);
    void resultReply(eng::HttpResponse* response);
    // True when the reply opened the fight.
    bool startReply(eng::HttpResponse* response, const char* token, int competitionKind, const char* scene);
    // A start reply for an opponent slot emptied meanwhile: no fight opens.
    void emptySlotReply(eng::HttpResponse* response);
    std::vector<std::pair<int, double>> m_rewardCells;
    // Claimed rows leave the list the cells are built from.
    void dropListRow(Slot slot, int listNo);
    bool findListRow(Slot slot, int listNo, PendingClaim& out) const;
    void showRewardPopup();
    // Steps 3 to 5 of both arena-opponent replies: keep or fill the slot, then open the arena
    // screen or drop the unusable opponent with its gear.
    // True when the copy parsed and the arena hub opened.
    bool opponentReply(const std::string& body);
    void giveBackHeldTicket();
    void giveBackHeldDiamonds();
    int m_nHeldTickets = 0, m_nHeldDiamonds = 0;
    // The totals' body last sent (empty once a send failed, so the next recount tries again), a
    // check of them due at the next frame, and a background send still out.
    std::string m_strSentTotals;
    bool m_bTotalsCheckDue = false, m_bTotalsOut = false;
    // Sends the totals in the background when they differ from the last sent and nothing is out.
    void sendTotalsIfChanged();
    // The progress sync in the background, just before a request whose answer turns on the level
    // and power the server holds (the arena totals, the raid and world-boss starts): the client's
    // one worker sends the two in order.
    void sendSyncAhead();
    void textBox(const std::string& key, float delay = 0, float fontSize = 9);

    C_SERVER_NOTICES m_defaultNotices;
    C_SERVER_NOTICES* m_pNotices = &m_defaultNotices;
};
