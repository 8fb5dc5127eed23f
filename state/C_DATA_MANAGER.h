#pragma once
// The one owner of the player's progress and of the run state scenes hand to each other. Every
// persistent value is a member mirrored in one save key (or one indexed family of keys); every
// scene start reloads them all with initDataAll, and every setter writes its key through.
//
// The class is large, so its implementation is split by group: C_DATA_MANAGER_<Group>.cpp.
// Verbs: add raises with a cap, min lowers with a floor, set replaces (or adds where the group
// says so), get returns the member, save writes the member, init loads it.
#include <array>
#include <cstdint>
#include <string>

#include <json/json.h>

#include "engine/core/Math.h"
#include "platform/AdMob.h"
#include "platform/PlayServices.h"
#include "platform/UnityAds.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "state/NAMEINFO.h"

namespace eng { class Node; class Layer; }

// The hub scene's operations the store's callers reach through the main-scene slot.
class C_HUB_SCENE {
public:
    virtual ~C_HUB_SCENE() = default;
    // Redraw after rewards or a battle changed values.
    virtual void setStat() = 0;
    // Give the skill registries the hub's own layer for screen shake again.
    virtual void resetLayer() = 0;
    // Re-check the VIP and experience potion timers and tell the player.
    virtual void setVipTimeCheck() = 0;
    virtual void setExpTimeCheck() = 0;
};

// Six font sizes (or six horizontal label scales), smallest first.
struct C_FONT_SIX {
    std::array<float, 6> v{};
    float operator[](int i) const { return v[static_cast<size_t>(i)]; }
};

class C_DATA_MANAGER : public platform::AdMobListener,
                       public platform::PlayServicesListener,
                       public platform::UnityAdsListener {
public:
    // ---------------------------------------------------------------- core (singleton, load, save)
    static C_DATA_MANAGER* init();
    static C_DATA_MANAGER* getInstance();
    static void release();
    ~C_DATA_MANAGER() override;

    // Reloads every persistent member in the fixed order and recalculates the derived values.
    void initDataAll();
    // Writes the fixed subset of members back (currencies, stages, ad times, timers, levels).
    void saveDataAll();
    // Game mode, the deployment setting "game_mode": 2 test servers and developer controls (the
    // default), 1 live servers.
    int getGameMode() const;
    // The version the server's version number is compared with.
    float getGameVersion() const { return 1.0141f; }
    // Where the reload's item, rune and stat steps go (the item and rune managers install it).
    void setHooks(C_DATA_MANAGER_HOOKS* hooks);
    C_DATA_MANAGER_HOOKS* getHooks() const { return m_pHooks; }
    // Where the periodic server work goes (the game-server client installs it).
    void setServerLink(C_DATA_MANAGER_SERVER_LINK* link);
    C_DATA_MANAGER_SERVER_LINK* getServerLink() const { return m_pServerLink; }

    // Language and fonts.
    void initLangType();
    void setLangType(NAMEINFO::E_LANGUAGE l);
    int getLangType() const { return m_nLangType; }
    const char* getFontList() const;
    C_FONT_SIX getFontSize() const { return m_fontSize; }
    C_FONT_SIX getFontScaleX() const { return m_fontScaleX; }
    // The device's own language code ("ko", "en" ...), which the big-number formats follow.
    void setDeviceLanguage(const std::string& code) { m_strDeviceLanguage = code; }
    const std::string& getDeviceLanguage() const { return m_strDeviceLanguage; }

    // Per-key loaders the reload uses (each applies its load rule).
    void initLevel();
    void initExp();
    void initInventoryMax();
    void initPotionLv();
    void initSkillLv();
    void initSkillNowLv();
    void initIsSkillSlot_04_Unlock();
    void initCostumeSelectedNum();
    void initIsSelectCostume();
    void initGemEa();
    void initQuestDailyNum();
    void initUserName();
    void initUUID();
    void initBackupId();
    void initBackupCode();
    void initKingdomIntervalTime();
    void initStateAll();
    void initPotionEa();
    void initPotionTotalWeight();
    void initAttackPowerMax();
    void initAttackPower();
    void initInfinityUpgradeLevel();
    void initSecretShopList();
    void initIsPurchaseSecretShopList();
    void initCard_Common_Level();
    void initCard_Rare_Level();
    void initCard_Epic_Level();
    void initCard_Legend_Level();
    void initStageDataAll();
    void initAchieveCollection();
    void initJoystickPosition();
    void initGroceryUniqueNum();
    void initXmlTextData() {}
    void initXmlGameData() {}
    void initXmlSoundData() {}
    // The combat power of one hero from its stat sums.
    static double calcAttackPower(const C_POWER_INPUT& s);
    double getAttackPower(int hero) const;
    double getPotionTotalWeight() const { return m_dPotionTotalWeight; }

    // Save family of the core.
    void saveGold(bool flush);
    void saveDia(bool flush);
    void saveSoulStone(bool flush);
    void saveEnhanceRoll(bool flush);
    void saveHighEnhanceRoll(bool flush);
    void saveKeySilver(bool flush);
    void saveKeyRed(bool flush);
    void saveKeyGold(bool flush);
    void saveNowStage();
    void saveBossStage();
    void saveAdsTime();
    void saveAdmobAdsTime();
    void saveDeadMonEa();
    void saveSaveTime();
    void savePlayTime();
    void saveKingdomNowTime();
    void saveItemUniqueNum();
    void saveArtifactAll();
    void saveKingdomManageAll();
    void savePrincessAll();

    // ---------------------------------------------------------------- platform listeners
    // The store hears the games-services plugin (the title scene registers it once).
    void setPlayServicesListener();
    // The store hears both ad networks and the first network caches its rewarded ad.
    void initAd();

    // ---------------------------------------------------------------- scene-layer registry, run state
    void setMainLoadingSceneLayer(eng::Node* l) { m_pMainLoadingSceneLayer = l; }
    eng::Node* getMainLoadingSceneLayer() const { return m_pMainLoadingSceneLayer; }
    void setMainSceneLayer(eng::Node* l) { m_pMainSceneLayer = l; }
    eng::Node* getMainSceneLayer() const { return m_pMainSceneLayer; }
    void setGameSceneLayer(eng::Node* l) { m_pGameSceneLayer = l; }
    eng::Node* getGameSceneLayer() const { return m_pGameSceneLayer; }
    void setBgLayer(eng::Node* l) { m_pBgLayer = l; }
    eng::Node* getBgLayer() const { return m_pBgLayer; }
    void setSkill2Layer(eng::Node* l) { m_pSkill2Layer = l; }
    eng::Node* getSkill2Layer() const { return m_pSkill2Layer; }
    void setUILayer(eng::Node* l) { m_pUILayer = l; }
    eng::Node* getUILayer() const { return m_pUILayer; }
    void setJoystickLayer(eng::Node* l) { m_pJoystickLayer = l; }
    eng::Node* getJoystickLayer() const { return m_pJoystickLayer; }
    void setLobbyBgLayer(eng::Node* l) { m_pLobbyBgLayer = l; }
    eng::Node* getLobbyBgLayer() const { return m_pLobbyBgLayer; }
    void setLobbyUILayer(eng::Node* l) { m_pLobbyUILayer = l; }
    eng::Node* getLobbyUILayer() const { return m_pLobbyUILayer; }
    void setLobbyCharacterLayer(eng::Node* l) { m_pLobbyCharacterLayer = l; }
    eng::Node* getLobbyCharacterLayer() const { return m_pLobbyCharacterLayer; }
    void setLobbyParallaxNode(eng::Node* l) { m_pLobbyParallaxNode = l; }
    eng::Node* getLobbyParallaxNode() const { return m_pLobbyParallaxNode; }
    void setInGameBgLayer(eng::Node* l) { m_pInGameBgLayer = l; }
    eng::Node* getInGameBgLayer() const { return m_pInGameBgLayer; }
    void setInGameCharacterLayer(eng::Node* l) { m_pInGameCharacterLayer = l; }
    eng::Node* getInGameCharacterLayer() const { return m_pInGameCharacterLayer; }
    void setInGameParallaxNode(eng::Node* l) { m_pInGameParallaxNode = l; }
    eng::Node* getInGameParallaxNode() const { return m_pInGameParallaxNode; }
    // The hub in the main-scene slot, when it is one.
    C_HUB_SCENE* getHub() const;
    // A battle scene that was popped hands the UI, skill-2 and character slots back to the hub's
    // layers and asks the hub to refresh and rebind.
    void restoreHubLayers();

    void setInGameWaveNum(int n) { m_nInGameWaveNum = n; }
    int getInGameWaveNum() const { return m_nInGameWaveNum; }
    void setInGameWaveLeftNum(int n) { m_nInGameWaveLeftNum = n; }
    int getInGameWaveLeftNum() const { return m_nInGameWaveLeftNum; }
    void setInGameWaveRightNum(int n) { m_nInGameWaveRightNum = n; }
    int getInGameWaveRightNum() const { return m_nInGameWaveRightNum; }
    void setIsBattle(bool b) { m_bIsBattle = b; }
    bool getIsBattle() const { return m_bIsBattle; }
    void setIsBattle1(bool b) { m_bIsBattle1 = b; }
    bool getIsBattle1() const { return m_bIsBattle1; }
    void setIsBattle2(bool b) { m_bIsBattle2 = b; }
    bool getIsBattle2() const { return m_bIsBattle2; }
    void setIsPvpBattle(bool b) { m_bIsPvpBattle = b; }
    bool getIsPvpBattle() const { return m_bIsPvpBattle; }
    void setIsPvpInfinityBattle(bool b) { m_bIsPvpInfinityBattle = b; }
    bool getIsPvpInfinityBattle() const { return m_bIsPvpInfinityBattle; }
    void setCostumePreviewType(int t) { m_nCostumePreviewType = t; }
    int getCostumePreviewType() const { return m_nCostumePreviewType; }
    void setQuestGetRewards(bool b) { m_bQuestGetRewards = b; }
    bool isQuestGetRewards() const { return m_bQuestGetRewards; }
    void setPopup(bool b) { m_bPopup = b; }
    bool getPopup() const { return m_bPopup; }
    void setSwingGagePoint(float v);
    float getSwingGagePoint() const { return m_fSwingGagePoint; }
    void setIsStopMotion(bool b);
    bool getIsStopMotion() const { return m_bIsStopMotion; }
    void setSwingModeOn(bool b);
    bool getSwingModeOn() const { return m_bSwingMode; }
    void setIsReview(bool b);
    bool getIsReview() const { return m_bIsReview; }
    void saveIsReview();
    void setEffectVolum(float v);
    void setBgVolum(float v);
    float getEffectVolum() const;
    float getBgVolum() const;

    // ---------------------------------------------------------------- account identity, backup codes
    void setUUID(const char* uuid);
    const char* getUUID() const { return m_strUUID.c_str(); }
    void saveUUID();
    void setBackupId(const char* id);
    const char* getBackupId() const { return m_strBackupId.c_str(); }
    void saveBackupId();
    void setBackupCode(const char* code);
    void resetBackupCode();
    const char* getBackupCode() const { return m_strBackupCode.c_str(); }
    void saveBackupCode();
    void setPurchasePoint(int n, bool flush);
    int getPurchasePoint() const { return m_nPurchaseCount; }
    void setIsInAppPurchase(bool b) { m_bIsInAppPurchase = b; }
    bool getIsInAppPurchase() const { return m_bIsInAppPurchase; }
    void setIsGetThanksPointGift(int gift, bool taken);
    bool getIsGetThanksPointGift(int gift) const;
    bool getIsPaid() const;
    void setBlockType(int t) { m_nBlockType = t; }
    int getBlockType() const { return m_nBlockType; }
    void setChatBlockTime(unsigned t) { m_uChatBlockTime = t; }
    unsigned getChatBlockTime() const { return m_uChatBlockTime; }
    void setGameBlockTime(unsigned t) { m_uGameBlockTime = t; }
    unsigned getGameBlockTime() const { return m_uGameBlockTime; }

    // ---------------------------------------------------------------- clocks, periodic server work
    // The one-second tick: play time and the automatic save, update and backup-id checks.
    void updatePlayTime(float dt);
    int getPlayTime() const { return static_cast<int>(m_dPlayTime); }
    void setStagePlayTime(float t) { m_dStagePlayTime = t; }
    int getStagePlayTime() const { return static_cast<int>(m_dStagePlayTime); }
    void setServerTime(int t) { m_nServerTime = t; }
    void updateServerTime(float dt) { ++m_nServerTime; }
    int getServerTime() const { return m_nServerTime; }
    void setIsServerConnect(bool b) { m_bIsServerConnect = b; }
    // Asks for a fresh connection probe, then answers with the flag as it stands.
    bool getIsServerConnect();
    void setLoadTime(int t);
    void setSaveTime(int t);
    void setRankResetTime(int t);
    void saveLoadTime();
    void saveRankResetTime();
    int getLoadTime() const { return m_nLoadTime; }
    int getSaveTime() const { return m_nSaveTime; }
    int getRankResetTime() const { return m_nRankResetTime; }
    void setAttendanceMonth(int m);
    int getAttendanceMonth() const;
    void setAttendanceDate(int d);
    int getAttendanceDate() const;
    void setAttendanceValue(int n);
    int getAttendanceValue() const;
    void setAttendanceRewardValue(int n);
    int getAttendanceRewardValue() const;
    void setAttendanceTotalValue(int n);
    int getAttendanceTotalValue() const;
    void setAttendanceRemainingTime(int t) { m_nAttendanceRemainingTime = t; m_bAttendanceRemainingTimeChanged = true; }
    int getAttendanceRemainingTime() const { return m_nAttendanceRemainingTime; }
    void setIsAttendanceRemainingTimeChanged(bool b) { m_bAttendanceRemainingTimeChanged = b; }
    bool getIsAttendanceRemainingTimeChanged() const { return m_bAttendanceRemainingTimeChanged; }

    // ---------------------------------------------------------------- table look-ups, message boxes
    // Each wrapper returns its own buffer, overwritten by its next call: copy or convert at once.
    const char* getXmlGameData(const std::string& table, int row, int column);
    const char* getXmlTextData(const std::string& table, int row, int column);
    const char* getXmlSoundData(const std::string& table, int row, int column);
    int getXmlGameInt(const std::string& table, int row, int column);
    double getXmlGameDouble(const std::string& table, int row, int column);
    std::string getTextData(const std::string& key) const;
    void setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& title,
                        const std::string& message, float duration, float fontSize);
    void setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& text,
                        float duration, float fontSize, float delay);
    void setSimplePopupGrocery(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& icon,
                               const std::string& text, float duration, float fontSize, float delay);
    void setSimplePopupAni(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& icon,
                           const std::string& text, float duration, float fontSize, float delay);
    void setPopupAnimation(eng::Node* node);
    void setPopupAnimation(eng::Layer* layer);

    // ---------------------------------------------------------------- big-number formatting
    std::string setBigNum1(double x) const;
    std::string setBigNum2(double x) const;
    std::string setBigNum3(double x) const;
    std::string getDestString(float base, int n) const;

    // ---------------------------------------------------------------- counters, automation, tutorials
    void setQuestCastle(int n);
    void setQuestMonster(int n);
    void setQuestInfinity(int n);
    int getQuestCastle() const { return m_nQuestCastle; }
    int getQuestMonster() const { return m_nQuestMonster; }
    int getQuestInfinity() const { return m_nQuestInfinity; }
    void setGemEa(int kind, int n);
    int getGemEa(int kind) const;
    void setDeadMonEa(int n);
    int getDeadMonEa() const { return m_nDeadMonEa; }
    void addStoneTotalCount(int grade);
    void saveStoneTotalCount(int grade);
    int getStoneTotalCount(int grade) const;
    int getItemUniqueNum();
    int getStoneUniqueNum();
    void saveStoneUniqueNum();
    int getGroceryUniqueNum();
    void saveGroceryUniqueNum();
    void setTotalUser(int n) { m_nTotalUser = n; }
    int getTotalUser() const { return m_nTotalUser; }
    void setMyLvRank(int n) { m_nMyLvRank = n; }
    int getMyLvRank() const { return m_nMyLvRank; }
    void setMyCombatPowerRank(int n) { m_nMyCombatPowerRank = n; }
    int getMyCombatPowerRank() const { return m_nMyCombatPowerRank; }
    float getMyLvRankRate() const;
    float getMyCombatPowerRankRate() const;
    void setAutoType(int t);
    int getAutoType() const { return m_nAutoType; }
    void saveIsAuto();
    void setAutoSkillType(int t);
    int getAutoSkillType() const { return m_nAutoSkillType; }
    void saveIsAutoSkill();
    void setItemSellLevel(int v);
    int getItemSellLevel() const;
    void setItemSellGrade(int v);
    int getItemSellGrade() const;
    void setIsItemAutoSell(bool on, bool save);
    bool getIsItemAutoSell() const { return m_bItemAutoSell; }
    void saveIsItemAutoSell();
    void setItemAutoSellLevel(int v);
    int getItemAutoSellLevel() const;
    void setItemAutoSellGrade(int v);
    int getItemAutoSellGrade() const;
    void setIsAutoRestart(bool on, bool save);
    bool getIsAutoRestart() const { return m_bAutoRestart; }
    void saveIsAutoRestart();
    void setItemAutoRestartStage(int v);
    int getItemAutoRestartStage() const;
    void setIsAutoReset(bool on, bool save);
    bool getIsAutoReset() const { return m_bAutoReset; }
    void saveIsAutoReset();
    void setAutoReset(int v);
    int getAutoReset() const;
    void setIsAutoRestart_InfinityPvp(bool on, bool save);
    bool getIsAutoRestart_InfinityPvp() const { return m_bAutoRestartInfinityPvp; }
    void saveIsAutoRestart_InfinityPvp();
    void setHeroIsRun(bool b) { m_bHeroIsRun = b; }
    bool getHeroIsRun() const { return m_bHeroIsRun; }
    void setIsEnhanced(bool b) { m_bIsEnhanced = b; }
    bool getIsEnhanced() const { return m_bIsEnhanced; }
    void setIsItemLock(bool b) { m_bIsItemLock = b; }
    bool getIsItemLock() const { return m_bIsItemLock; }
    void setIsStoneLock(bool b) { m_bIsStoneLock = b; }
    bool getIsStoneLock() const { return m_bIsStoneLock; }
    void setIsStoneReset(bool b) { m_bIsStoneReset = b; }
    bool getIsStoneReset() const { return m_bIsStoneReset; }
    void setIsAutoUpgrade(bool b) { m_bIsAutoUpgrade = b; }
    bool getIsAutoUpgrade() const { return m_bIsAutoUpgrade; }
    void setBackKeyLock(bool b) { m_bBackKeyLock = b; }
    bool getBackKeyLock() const { return m_bBackKeyLock; }
    void setBackKeyCount(int n) { m_nBackKeyCount = n; }
    int getBackKeyCount() const { return m_nBackKeyCount; }
    void setPopType(int type, int tap) { m_nPopType = type; m_nTapNum = tap; }
    int getPopType() const { return m_nPopType; }
    int getTapNum() const { return m_nTapNum; }
    bool isBattleOk() const { return true; }
    void setIsTutorialPop(bool shown, int type);
    bool getIsTutorialPop(int type) const;
    void setIsAllTutorial(bool shown);
    void setIsIntroTutorial(bool done);
    bool getIsIntroTutorial() const;
    void setTutorialPopNow(int type) { m_nTutorialPopNow = type; }
    int getTutorialPopNow() const { return m_nTutorialPopNow; }
    void setTutorialNum(int n) { m_nTutorialNum = n; }
    int getTutorialNum() const { return m_nTutorialNum; }
    void setIsPrincessGet(bool met, int n);
    bool getIsPrincessGet(int n) const;
    void setIsAllPrincessGet(bool met);
    void selectPrincessType(int t) { m_nPrincessType = t; }
    int getPrincessType() const { return m_nPrincessType; }
    void setPrincessGetNow(int n) { m_nPrincessGetNow = n; }
    int getPrincessGetNow() const { return m_nPrincessGetNow; }

    // ---------------------------------------------------------------- arena records, inventory limits
    void setPvpWin(int v);
    void setPvpLose(int v);
    void setPvpRankPoint(int v);
    void setPvpRankGrade(int v);
    void setPvpSucWin(int v);
    void setPvpSucWinMax(int v);
    void setPvpTotalUserCount(int v);
    void setPvpMyRank(int v);
    int getPvpWin() const { return m_pvp[0].win; }
    int getPvpLose() const { return m_pvp[0].lose; }
    int getPvpRankPoint() const { return m_pvp[0].rankPoint; }
    int getPvpRankGrade() const { return m_pvp[0].rankGrade; }
    int getPvpSucWin() const { return m_pvp[0].sucWin; }
    int getPvpSucWinMax() const { return m_pvp[0].sucWinMax; }
    int getPvpTotalUserCount() const { return m_pvp[0].totalUser; }
    int getPvpMyRank() const { return m_pvp[0].myRank; }
    void setPvpInfinityWin(int v);
    void setPvpInfinityLose(int v);
    void setPvpInfinityRankPoint(int v);
    void setPvpInfinityRankGrade(int v);
    void setPvpInfinitySucWin(int v);
    void setPvpInfinitySucWinMax(int v);
    void setPvpInfinityTotalUserCount(int v);
    void setPvpInfinityMyRank(int v);
    int getPvpInfinityWin() const { return m_pvp[1].win; }
    int getPvpInfinityLose() const { return m_pvp[1].lose; }
    int getPvpInfinityRankPoint() const { return m_pvp[1].rankPoint; }
    int getPvpInfinityRankGrade() const { return m_pvp[1].rankGrade; }
    int getPvpInfinitySucWin() const { return m_pvp[1].sucWin; }
    int getPvpInfinitySucWinMax() const { return m_pvp[1].sucWinMax; }
    int getPvpInfinityTotalUserCount() const { return m_pvp[1].totalUser; }
    int getPvpInfinityMyRank() const { return m_pvp[1].myRank; }
    void setPvpMirrorWin(int v);
    void setPvpMirrorLose(int v);
    void setPvpMirrorRankPoint(int v);
    void setPvpMirrorRankGrade(int v);
    void setPvpMirrorSucWin(int v);
    void setPvpMirrorSucWinMax(int v);
    void setPvpMirrorTotalUserCount(int v);
    void setPvpMirrorMyRank(int v);
    int getPvpMirrorWin() const { return m_pvp[2].win; }
    int getPvpMirrorLose() const { return m_pvp[2].lose; }
    int getPvpMirrorRankPoint() const { return m_pvp[2].rankPoint; }
    int getPvpMirrorRankGrade() const { return m_pvp[2].rankGrade; }
    int getPvpMirrorSucWin() const { return m_pvp[2].sucWin; }
    int getPvpMirrorSucWinMax() const { return m_pvp[2].sucWinMax; }
    int getPvpMirrorTotalUserCount() const { return m_pvp[2].totalUser; }
    int getPvpMirrorMyRank() const { return m_pvp[2].myRank; }
    float getPvpMyRankRate() const;
    float getPvpWinRate() const;
    float getPvpInfinityMyRankRate() const;
    float getPvpInfinityWinRate() const;
    float getPvpMirrorMyRankRate() const;
    float getPvpMirrorWinRate() const;
    void setPvpEnterCount(int n);
    int getPvpEnterCount() const { return m_nPvpEnterCount; }
    void setPvpResetTime(unsigned t) { m_uPvpResetTime = t; }
    unsigned getPvpResetTime() const { return m_uPvpResetTime; }
    void setPvpNextResetTime(unsigned t);
    unsigned getPvpNextResetTime() const { return m_uPvpNextResetTime; }
    void setInventoryMax(int c, int n);
    int getInventoryMax(int c) const;
    void saveInventoryMax(int c);
    void setStoneInventoryMax(int n);
    int getStoneInventoryMax() const { return m_nStoneInventoryMax; }
    void saveStoneInventoryMax();

    // ---------------------------------------------------------------- selections, purchase counters
    void setGachaType(int v) { m_nGachaType = v; }
    int getGachaType() const { return m_nGachaType; }
    void setGachaGradeType(int v) { m_nGachaGradeType = v; }
    int getGachaGradeType() const { return m_nGachaGradeType; }
    void setGachaValueType(int v) { m_nGachaValueType = v; }
    int getGachaValueType() const { return m_nGachaValueType; }
    void setPackageType(int v) { m_nPackageType = v; }
    int getPackageType() const { return m_nPackageType; }
    void setItemType(int v) { m_nItemType = v; }
    int getItemType() const { return m_nItemType; }
    void setBossNum(int v) { m_nBossNum = v; }
    int getBossNum() const { return m_nBossNum; }
    void setBossWeekNum(int v) { m_nBossWeekNum = v; }
    int getBossWeekNum() const { return m_nBossWeekNum; }
    void setBossGuildNum(int v) { m_nBossGuildNum = v; }
    int getBossGuildNum() const { return m_nBossGuildNum; }
    void setRaidNum(int v) { m_nRaidNum = v; }
    int getRaidNum() const { return m_nRaidNum; }
    void setRaidMonID(int v) { m_nRaidMonID = v; }
    int getRaidMonID() const { return m_nRaidMonID; }
    void setWorldBossNum(int v) { m_nWorldBossNum = v; }
    int getWorldBossNum() const { return m_nWorldBossNum; }
    void setWorldBossMonID(int v) { m_nWorldBossMonID = v; }
    int getWorldBossMonID() const { return m_nWorldBossMonID; }
    void setTowerNum(int v) { m_nTowerNum = v; }
    int getTowerNum() const { return m_nTowerNum; }
    void setBossStage(int n);
    int getBossStage() const { return m_nBossStage; }
    void setPackagePurchaseCount(int n, int k);
    int getPackagePurchaseCount(int n) const;
    void resetPackagePurchaseCountAll();
    void setIsPackagePurchase(int n, bool on);
    bool getIsPackagePurchase(int n) const;
    void setSuperPackagePurchase(int n, bool on, bool flush);
    bool getSuperPackagePurchase(int n) const;
    void setStoneGachaPurchaseCount(int n, int k);
    int getStoneGachaPurchaseCount(int n) const;
    void setEquipmentGachaPurchaseCount(int n, int k);
    int getEquipmentGachaPurchaseCount(int n) const;
    void setStoneGachaPurchaseCount_Server(int n, int v);
    int getStoneGachaPurchaseCount_Server(int n) const;
    void setEquipmentGachaPurchaseCount_Server(int n, int v);
    int getEquipmentGachaPurchaseCount_Server(int n) const;

    // ---------------------------------------------------------------- settings, run-time flags
    void setGameSpeed(float v);
    float getGameSpeed() const { return m_fGameSpeed; }
    void saveGameSpeed(bool flush);
    void setIsBatterySaving(bool b);
    bool getIsBatterySaving() const { return m_bIsBatterySaving; }
    void setIsBurnInSaving(bool b);
    bool getIsBurnInSaving() const { return m_bIsBurnInSaving; }
    void setIsOutPause(bool b);
    bool getIsOutPause() const { return m_bIsOutPause; }
    void setIsAutoPause(bool b);
    bool getIsAutoPause() const { return m_bIsAutoPause; }
    void setIsDamageLog(bool b);
    bool getIsDamageLog() const { return m_bIsDamageLog; }
    void setIsHpBarView(bool b);
    bool getIsHpBarView() const { return m_bIsHpBarView; }
    void setJoystickPosition(int n, const eng::Vec2& p);
    eng::Vec2 getJoystickPosition(int n) const;
    void saveJoystickPosition();
    void setServerNumber(int n);
    int getServerNumber() const { return m_nServerNumber; }
    void saveServerNumber();
    void setIsUpdateItemNum(bool b);
    bool getIsUpdateItemNum() const;
    void setIsSellItemPartsLock(int type, bool b);
    bool getIsSellItemPartsLock(int type) const;
    void setIsSellItemGradeLock(int grade, bool b);
    bool getIsSellItemGradeLock(int grade) const;
    void setIsSellItemPartsLockAuto(int type, bool b);
    bool getIsSellItemPartsLockAuto(int type) const;
    double getOfflineRewardExp() const { return 0.0; }
    double getOfflineRewardGold() const { return 0.0; }
    void setIsNetworkConnect(bool b) { m_bIsNetworkConnect = b; }
    bool getIsNetworkConnect() const { return m_bIsNetworkConnect; }
    void setIsNeedUpdate(bool b) { m_bIsNeedUpdate = b; }
    bool getIsNeedUpdate() const { return m_bIsNeedUpdate; }
    void setIsVersionPopup(bool b) { m_bIsVersionPopup = b; }
    bool getIsVersionPopup() const { return m_bIsVersionPopup; }
    void setGamePlayScene(int n) { m_nGamePlayScene = n; }
    int getGamePlayScene() const { return m_nGamePlayScene; }
    void setIsPause(int n, bool b);
    bool getIsPause(int n) const;
    void setBtnTouchLock(bool b) { m_bBtnTouchLock = b; }
    bool getBtnTouchLock() const { return m_bBtnTouchLock; }
    void setIsResurrection(bool b) { m_bIsResurrection = b; }
    bool getIsResurrection() const { return m_bIsResurrection; }
    void setIsStageUnLock(bool b) { m_bIsStageUnLock = b; }
    bool getIsStageUnLock() const { return m_bIsStageUnLock; }
    void setIsRecover(bool b) { m_bIsRecover = b; }
    bool getIsRecover() const { return m_bIsRecover; }
    void setIsNewAccount(bool b) { m_bIsNewAccount = b; }
    bool getIsNewAccount() const { return m_bIsNewAccount; }
    void setIsBackupIdError(bool b) { m_bIsBackupIdError = b; }
    bool getIsBackupIdError() const { return m_bIsBackupIdError; }
    void setServerListLatestNumber(int n) { m_nServerListLatestNumber = n; }
    int getServerListLatestNumber() const { return m_nServerListLatestNumber; }
    void setServerListNowNumber(int n) { m_nServerListNowNumber = n; }
    int getServerListNowNumber() const { return m_nServerListNowNumber; }
    void setJoystickDirection(int d) { m_nJoystickDirection = d; }
    int getJoystickDirection() const { return m_nJoystickDirection; }
    void setJoystickPosChange(bool b) { m_bJoystickPosChange = b; }
    bool getJoystickPosChange() const { return m_bJoystickPosChange; }
    void setPostBtnPointer(eng::Node* b) { m_pPostBtn = b; }
    eng::Node* getPostBtnPointer() const { return m_pPostBtn; }
    void setQuestBtnPointer(eng::Node* b) { m_pQuestBtn = b; }
    eng::Node* getQuestBtnPointer() const { return m_pQuestBtn; }
    void setOfflineTurm(int n) { m_nOfflineTurm = n; }
    int getOfflineTurm() const { return m_nOfflineTurm; }

    // ---------------------------------------------------------------- account, guild, chat blocks
    void setUserName(const char* name);
    std::string getUserName() const;
    void setUserNumber(int n);
    int getUserNumber() const { return m_nUserNumber; }
    void setFriendCodeInsert(bool b);
    bool isFriendCodeInsert() const;
    void setLatestPvpUserName(const char* name);
    std::string getLatestPvpUserName() const { return m_strLatestPvpUserName; }
    void setLatestPvpUserNumber(int n);
    int getLatestPvpUserNumber() const { return m_nLatestPvpUserNumber; }
    void setIsGoogleSignIn(bool b);
    bool getIsGoogleSignIn() const;
    void setIsGuest(bool b);
    bool getIsGuest() const;
    void setIsUserNameInsert(bool b);
    bool getIsUserNameInsert() const;
    void setAccountCreationDate(int t, bool flush);
    int getAccountCreationDate() const;
    void setIsExchangePossibleUserName(bool b);
    bool getIsExchangePossibleUserName() const { return m_bIsExchangePossibleUserName; }
    void setIsGuildMake(bool b);
    bool getIsGuildMake() const { return m_bIsGuildMake; }
    void setGuildName(const char* name);
    const char* getGuildName() const { return m_strGuildName.c_str(); }
    void setGuildMarkNum(int n);
    int getGuildMarkNum() const { return m_nGuildMarkNum; }
    void setGuildLevel(int n);
    int getGuildLevel() const { return m_nGuildLevel; }
    void setIsExchangeUserName(bool b) { m_bIsExchangeUserName = b; }
    bool getIsExchangeUserName() const { return m_bIsExchangeUserName; }
    void setExchangeGuildInfo(bool b) { m_bExchangeGuildInfo = b; }
    bool isExchangeGuildInfo() const { return m_bExchangeGuildInfo; }
    void setIsGuildTraining(bool b) { m_bIsGuildTraining = b; }
    bool getIsGuildTraining() const { return m_bIsGuildTraining; }
    void setIsGuildOpen(bool b) { m_bIsGuildOpen = b; }
    bool getIsGuildOpen() const { return m_bIsGuildOpen; }
    void addChattingBlockList(const char* name, const char* number);
    bool isChattingBlock(const char* number) const;
    void removeChattingBlockList(const std::string& number);
    std::string getChattingBlockListUserName(int i) const;
    std::string getChattingBlockListUserNum(int i) const;
    int getChattingBlockListTotalCount() const;

    // ---------------------------------------------------------------- potions, keys, tickets, events
    void addExpPotionValue(int n);
    void minExpPotionValue(int n);
    void saveExpPotionValue(bool flush);
    int getExpPotionValue() const { return m_nExpPotionValue; }
    void setIsExp(bool b);
    void saveIsExp(bool flush);
    bool getIsExp() const { return m_bIsExp; }
    void setExpTime(int t);
    void saveExpTime(bool flush);
    int getExpTime() const { return m_nExpTime; }
    void addVipPotionValue(int n);
    void minVipPotionValue(int n);
    void saveVipPotionValue(bool flush);
    int getVipPotionValue() const { return m_nVipPotionValue; }
    void setIsVip(bool b);
    void saveIsVip(bool flush);
    bool getIsVip() const { return m_bIsVip; }
    void setVipTime(int t);
    void saveVipTime(bool flush);
    int getVipTime() const { return m_nVipTime; }
    void setVipPotionCount(int n);
    int getVipPotionCount() const { return m_nVipPotionPurchaseCount; }
    void setEnhanceRollPurchseValue(int n);
    int getEnhanceRollPurchseValue() const { return m_nEnhanceRollPurchaseValue; }
    void setKeySilver(int n, bool flush);
    void setKeyRed(int n, bool flush);
    void setKeyGold(int n, bool flush);
    int getKeySilver() const { return m_nKeySilver; }
    int getKeyRed() const { return m_nKeyRed; }
    int getKeyGold() const { return m_nKeyGold; }
    void setIsMembership(bool b);
    bool getIsMembership() const { return m_bIsMembership; }
    void setIsPurchaseBoostPack(bool b);
    bool getIsPurchaseBoostPack() const { return m_bIsPurchaseBoostPack; }
    void setGoldticketPurchaseTime(int t);
    int getGoldticketPurchaseTime() const { return m_nTicketGoldPurchaseTime; }
    void setGoldticketPossibleTime(int t);
    int getGoldticketPossibleTime() const { return m_nTicketGoldPossibleTime; }
    void setIsGoldTicketGetReward(bool b);
    bool getIsGoldTicketGetReward() const { return m_bTicketGoldIsGetReward; }
    void setGoldticketGetCount(int n);
    int getGoldticketGetCount() const { return m_nTicketGoldGetCount; }
    void setGoldticketGetCountTotal(int n);
    int getGoldticketGetCountTotal() const { return m_nTicketGoldGetCountTotal; }
    int getGoldticketRemainingDays() const;
    void setDiaGachaCount(int n);
    int getDiaGachaCount() const { return m_nItemDiaGachaCount; }
    void setDiaGachaCountGrocery(int n);
    int getDiaGachaCountGrocery() const { return m_nGroceryDiaGachaCount; }
    void setIsGachaFree(int t, bool on);
    bool getIsGachaFree(int t) const;
    void setIsShopFree(int n, bool on);
    bool getIsShopFree(int n) const;
    void setOffLineRewardCount(int n);
    int getOffLineRewardCount() const;
    void setOffLineReward_AdMobCount(int n);
    int getOffLineReward_AdMobCount() const;
    void setIsExpPurchase(bool b) { m_bIsExpPurchase = b; }
    bool getIsExpPurchase() const { return m_bIsExpPurchase; }
    void setIsVipPurchase(bool b) { m_bIsVipPurchase = b; }
    bool getIsVipPurchase() const { return m_bIsVipPurchase; }
    void setIsEnhanceRollPurchase(bool b) { m_bIsEnhanceRollPurchase = b; }
    bool getIsEnhanceRollPurchase() const { return m_bIsEnhanceRollPurchase; }
    void setAdmobRewardType(int t) { m_nAdmobRewardType = t; }
    int getAdmobRewardType() const { return m_nAdmobRewardType; }
    void setIsAdExpReward(bool b) { m_bIsAdExpReward = b; }
    bool getIsAdExpReward() const { return m_bIsAdExpReward; }
    void setIsAdGoldReward(bool b) { m_bIsAdGoldReward = b; }
    bool getIsAdGoldReward() const { return m_bIsAdGoldReward; }
    void setIsAdUpgradeStoneReward(bool b) { m_bIsAdUpgradeStoneReward = b; }
    bool getIsAdUpgradeStoneReward() const { return m_bIsAdUpgradeStoneReward; }
    void setIsAdManaStoneReward(bool b) { m_bIsAdManaStoneReward = b; }
    bool getIsAdManaStoneReward() const { return m_bIsAdManaStoneReward; }
    void setIsAdResurrectionReward(bool b) { m_bIsAdResurrectionReward = b; }
    bool getIsAdResurrectionReward() const { return m_bIsAdResurrectionReward; }
    void setIsAdCancel(bool b) { m_bIsAdCancel = b; }
    bool getIsAdCancel() const { return m_bIsAdCancel; }
    void setEventDiaNum(int v) { m_nEventDiaNum = eventNum(v); }
    int getEventDiaNum() const { return m_nEventDiaNum; }
    void setEventGroceryGachaNum(int v) { m_nEventGroceryGachaNum = eventNum(v); }
    int getEventGroceryGachaNum() const { return m_nEventGroceryGachaNum; }
    void setEventItemGachaNum(int v) { m_nEventItemGachaNum = eventNum(v); }
    int getEventItemGachaNum() const { return m_nEventItemGachaNum; }
    void setEventItemDiaGachaNum(int v) { m_nEventItemDiaGachaNum = eventNum(v); }
    int getEventItemDiaGachaNum() const { return m_nEventItemDiaGachaNum; }
    void setEventBigSaleNum(int v) { m_nEventBigSaleNum = eventNum(v); }
    int getEventBigSaleNum() const { return m_nEventBigSaleNum; }
    void setEventCoinNum(int v) { m_nEventCoinNum = eventNum(v); }
    int getEventCoinNum() const { return m_nEventCoinNum; }
    void setEventEndDate(const char* d) { m_strEventEndDate = d ? d : ""; }
    const char* getEventEndDate() const { return m_strEventEndDate.c_str(); }
    void setEventInfo(int slot, bool on);
    bool getEventInfo(int slot) const;
    // The event-info reply: slots 0, 3, 5 and 6 from their members (1 = on).
    void setEventInfoFromReply(const Json::Value& reply);

    // ---------------------------------------------------------------- quest progress (tutorial line)
    // Tutorial quest n (0..39) advances by k, up to its target.
    void setQuest_Tutorial_Value(int n, int k);
    int getQuest_Tutorial_Value(int n) const;

    // ---------------------------------------------------------------- secret shop, roulette
    void resetSecretShopList(bool flush);
    int getSecretShopListNum(int i) const;
    int getSecretShopListGroceryType(int i);
    int getSecretShopListGroceryValue(int i);
    int getSecretShopListPurchaseDiaValue(int i);
    int getSecretShopListSaleValue(int i);
    void setIsPurchaseSecretShopList(int i, bool b);
    bool getIsPurchaseSecretShopList(int i) const;
    void setIsResetSecretShopList(bool b) { m_bIsResetSecretShopList = b; }
    bool getIsResetSecretShopList() const { return m_bIsResetSecretShopList; }
    void setIsResetSecretShopListByDia(bool on, bool flush);
    bool getIsResetSecretShopListByDia() const;
    void setIsResetSecretShopListByRewardAD(bool on, bool flush);
    bool getIsResetSecretShopListByRewardAD() const;
    void setSecretShopAdsCount(int n);
    void setSecretShopAdsCountTotal(int n);
    void resetSecretShopAdsCount();
    int getSecretShopAdsCount() const { return m_nSecretShopAdsCount; }
    int getSecretShopAdsCountTotal() const { return m_nSecretShopAdsCountTotal; }
    void setAdmobAdsTimeSecretShop(int t);
    void saveAdmobAdsTimeSecretShop();
    int getAdmobAdsTimeSecretShop() const { return m_nAdmobAdsTimeSecretShop; }
    void setRouletteCountNow(int n);
    void setRouletteCountUseTotal(int n);
    void resetRouletteCountNow();
    void setRouletteAdsCount(int n);
    void setRouletteAdsCountTotal(int n);
    void resetRouletteAdsCount();
    int getRouletteCountNow() const { return m_nRouletteNowCount; }
    int getRouletteCountUseTotal() const { return m_nRouletteCountUseTotal; }
    int getRouletteAdsCount() const { return m_nRouletteAdsCount; }
    int getRouletteAdsCountTotal() const { return m_nRouletteAdsCountTotal; }
    void setAdmobAdsTime(int t);
    int getAdmobAdsTime() const { return m_nAdmobAdsTime; }

    // ---------------------------------------------------------------- damage steps, boss rewards
    void resetTowerDamage() { m_dTowerDamage = 0.0; }
    void resetRaidDamage() { m_dRaidDamage = 0.0; }
    void resetWorldBossDamage() { m_dWorldBossDamage = 0.0; }
    void setTowerDamage(double x);
    void setRaidDamage(double x);
    void setWorldBossDamage(double x);
    double getTowerDamage() const { return m_dTowerDamage; }
    double getRaidDamage() const { return m_dRaidDamage; }
    double getWorldBossDamage() const { return m_dWorldBossDamage; }
    int getTowerDamageStep();
    int getRaidDamageStep();
    int getWorldBossDamageStep();
    int getTowerRewardGem(int type);
    int getTowerRewardMythril(int type);
    int getTowerRewardSpecialGrocery(int type);
    int getRaidRewardGem(int type);
    int getRaidRewardMythril(int type);
    int getRaidRewardSpecialGrocery(int type);
    int getRaidDia(int type);
    int getWorldBossRewardMythril();
    int getWorldBossDia();
    int getWorldBossRewardSpecialGrocery();
    void resetRewardRaidInfo();
    void setRewardRaidNum(int v) { m_nRewardRaidNum = v; }
    int getRewardRaidNum() const { return m_nRewardRaidNum; }
    void setRewardRaidGemType(int v) { m_nRewardRaidGemType = v; }
    int getRewardRaidGemType() const { return m_nRewardRaidGemType; }
    void setRewardRaidGemEA(int v) { m_nRewardRaidGemEA = v; }
    int getRewardRaidGemEA() const { return m_nRewardRaidGemEA; }
    void setRewardRaidMythilEA(int v) { m_nRewardRaidMythilEA = v; }
    int getRewardRaidMythilEA() const { return m_nRewardRaidMythilEA; }
    void setRewardRaidSpecailGroceryEA(int v) { m_nRewardRaidSpecailGroceryEA = v; }
    int getRewardRaidSpecailGroceryEA() const { return m_nRewardRaidSpecailGroceryEA; }
    void resetRewardWorldBossInfo() { m_nRewardWorldBossSpecailGroceryEA = 0; }
    void setRewardWorldBossSpecailGroceryEA(int v) { m_nRewardWorldBossSpecailGroceryEA = v; }
    int getRewardWorldBossSpecailGroceryEA() const { return m_nRewardWorldBossSpecailGroceryEA; }

    // ---------------------------------------------------------------- difficulties, battle options
    void setStageDifficulty(int area, int v);
    int getStageDifficulty(int area) const;
    void setInfinityDifficulty(int v);
    int getInfinityDifficulty() const { return m_nInfinityStageDifficulty; }
    double getInfinityDifficultyDest() const;
    void setBossDifficulty(int n);
    int getBossDifficulty() const { return m_nBossStageDifficulty; }
    double getBossDifficultyDest() const;
    void setBossWeekDifficulty(int d, int v);
    int getBossWeekDifficulty(int d) const;
    void setBossGuildDifficulty(int g, int n);
    int getBossGuildDifficulty(int g) const;
    void setIsFirstBossWeek(bool b);
    bool getIsFirstBossWeek() const;
    void setIsFirstBossGuild(bool b);
    bool getIsFirstBossGuild() const;
    void setIsAutoRestart_Kingdom(bool on, bool save);
    void setIsAutoRestart_Boss(bool on, bool save);
    void setIsAutoNext_Boss(bool on, bool save);
    void saveIsAutoRestart_Kingdom();
    void saveIsAutoRestart_Boss();
    void saveIsAutoNext_Boss();
    bool getIsAutoRestart_Kingdom() const { return m_bAutoRestartKingdom; }
    bool getIsAutoRestart_Boss() const { return m_bAutoRestartBoss; }
    bool getIsAutoNext_Boss() const { return m_bAutoNextBoss; }
    void setComboNow(int n);
    int getComboNow() const { return m_nComboNow; }
    void resetComboNow() { m_nComboNow = 0; }
    void setComboMax(int n) { m_nComboMax = n; }
    int getComboMax() const { return m_nComboMax; }
    void resetComboMax() { m_nComboMax = 0; }
    // Element attack of the current hero: 1 fire, 2 tree, 3 water, 4 dark, 5 light.
    double getPropertyDamage(int kind);
    void setNowPosition(int n);
    int getNowPosition() const { return m_nNowGamePosition; }
    void setWeekInfo(int day, bool flush);
    int getWeekInfo() const;
    int getCharacterType() const { return m_nCharacterType; }

    // ---------------------------------------------------------------- mail and server rewards
    // (C_DATA_MANAGER_Mail.cpp) Grants one reward the server has already paid out of a mail or a
    // coupon: the kind numbering of the gift box (box 1) or of membership mail (box 2). False, and
    // nothing changes, for a kind this store cannot grant, so the caller can leave it unclaimed.
    bool grantMailReward(int box, int kind, double amount, bool flush);
    // Whether grantMailReward would grant that kind.
    static bool canGrantMailReward(int box, int kind);

    // ---------------------------------------------------------------- read and reset by the server client
    // (C_DATA_MANAGER_ServerSync.cpp) The progress report's values, the new account's timers, and
    // the daily resets the server's day boundaries run.
    void initUserNumber();
    int getLevel(int hero) const;
    double getTotalExp(int hero) const;
    double getAttackPowerMaxTop() const { return m_dAttackPowerMaxTop; }
    double getAttackPowerMaxAll() const;
    double getGold() const { return m_dGold; }
    double getDia() const { return m_dDia; }
    double getPowerRoll() const { return m_dPowerRoll; }
    double getEnhanceRoll() const { return m_dEnhanceRoll; }
    double getManaStone() const { return m_dManaStone; }
    double getSoulCoin() const { return m_dSoulCoin; }
    int getExpBooster() const { return m_nBoosterExp; }
    int getGoldBooster() const { return m_nBoosterGold; }
    int getUpgradeStoneBooster() const { return m_nBoosterUpgradeStone; }
    void setSelectStageType(int v) { m_nSelectStageType = v; }
    int getSelectStageType() const { return m_nSelectStageType; }
    void setSelectStageNum(int v) { m_nSelectStageNum = v; }
    int getSelectStageNum() const { return m_nSelectStageNum; }
    int getCumulativeResetCount() const { return m_nCumulativeReset; }
    int getFreeGachaCount() const { return m_nFreeGachaCount; }
    int getAdsRewardCount() const { return m_nAdsRewardCount; }
    int getQuest_Daily_GetReward_TotalCount() const { return m_nQuestDailyGetRewardTotalCount; }
    int getBossEnterCount() const { return m_nBossEnterCountTotal; }
    int getBossWeekTotalEnterCount() const;
    // Material 1..25 (0 outside).
    double getGroceryValue(int i) const;
    void setFreeGachaTime(int kind, int time);
    void setPassStartTime(int pass, int time, bool flag);
    void setBossResetTime(unsigned t);
    void setBossIsReset(bool b);
    void initBossCount(int i);
    int getBossCount(int i) const { return (i >= 0 && i < 20) ? m_nBossCount[i] : 0; }
    void resetWorldBossCount();
    // Spend k entries (never below 0) and write the file.
    void setWorldBossCount(int k);
    void setRaidCount(int raid, int k);
    void setCompetitionCount(int kind, int k);
    int getWorldBossCount() const { return m_nWorldbossCount; }
    void resetRaidCount(int i);
    int getRaidCount(int i) const { return (i >= 0 && i < 5) ? m_nRaidCount[i] : 0; }
    void resetCompetitionCount(int i);
    int getCompetitionCount(int i) const { return (i >= 0 && i < 6) ? m_nCompetitionCount[i] : 0; }
    void resetBossGuildCount(int i);
    int getBossGuildCount(int i) const { return (i >= 0 && i < 3) ? m_nBossGuildCount[i] : 0; }
    void resetBossWeekCount(int i);
    int getBossWeekCount(int i) const { return (i >= 0 && i < 5) ? m_nBossWeekCount[i] : 0; }
    void resetAdsDailyCount();
    int getAdsDailyCount() const { return m_nAdsDailyCount; }
    void reset_Is_Quest_Daily();
    void resetQuest_Daily_Value();
    void resetIsReward_Quest_Daily();
    void setRandomQuestDailyNum();
    int getQuestDailyNum(int i) const { return (i >= 1 && i <= 5) ? m_nQuestDailyNum[i] : 0; }
    void setIsReward_Quest_Notify(bool b);
    void setAttendanceRemainingTimeChange(bool b) { m_bAttendanceRemainingTimeChanged = b; }

private:
    C_DATA_MANAGER();
    static int eventNum(int v) { return (v < 3) ? v : 0; }

    // Save-store access: every read and write of the store goes through these.
    static std::string key(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    int jInt(const std::string& k) const;
    double jDouble(const std::string& k) const;
    bool jBool(const std::string& k) const;
    std::string jString(const std::string& k) const;
    Json::Value jArray(const std::string& k) const;
    void jSetInt(const std::string& k, int v, bool flush);
    void jSetDouble(const std::string& k, double v, bool flush);
    void jSetBool(const std::string& k, bool v, bool flush);
    void jSetString(const std::string& k, const std::string& v, bool flush);
    void jSetArray(const std::string& k, Json::Value v, bool flush);
    int jTimeInt(const std::string& k) const;
    void jSetTimeInt(const std::string& k, int v, bool flush);
    // Writes the save file now and reads it back (what a flushing write does).
    void jFlush();

    // Add with a cap: the sum compared as an unsigned number must be within [0, cap].
    static bool addWithin(int& value, int n, int cap);
    void setPvpValue(int arena, int field, int v);
    int damageStep(const char* table, int steps, double sum);
    int stepRewardCell(const char* stepTable, int steps, double sum, const char* rewardTable, int column);
    void addBox(eng::Node* layer, eng::Node* box);

    static C_DATA_MANAGER* s_pInstance;
    C_DATA_MANAGER_HOOKS* m_pHooks = nullptr;
    C_DATA_MANAGER_SERVER_LINK* m_pServerLink = nullptr;
    C_DATA_MANAGER_HOOKS m_defaultHooks;
    C_DATA_MANAGER_SERVER_LINK m_defaultServerLink;

    // look-up buffers
    std::string m_strXmlGameBuf, m_strXmlTextBuf, m_strXmlSoundBuf, m_strXmlTextTable;

    // language and fonts
    int m_nLangType = 2;
    std::array<const char*, 10> m_fontList{};
    C_FONT_SIX m_fontSize, m_fontScaleX;
    std::string m_strDeviceLanguage = "en";

    // Tests read members that no accessor exposes yet.
    friend class C_DATA_MANAGER_TestAccess;

    // ---------------------------------------------------------------- persistent members
    // Loaded by initDataAll for every group; the group that owns a value adds its accessors.
    // Hero-indexed arrays use the store's hero numbering 0..4.
    double m_dGold = 0, m_dDia = 0, m_dSoulStone = 0, m_dSoulCoin = 0, m_dEnhanceRoll = 0, m_dManaStone = 0,
           m_dHighEnhanceRoll = 0, m_dPowerRoll = 0, m_dGuildCoin = 0;
    std::array<int, 5> m_nLevel{};
    std::array<double, 5> m_dExp{};
    std::array<int, 5> m_nInventoryMax{};
    int m_nStoneInventoryMax = 0;
    int m_nNowStage = 0, m_nBossStage = 0;
    std::array<int, 6> m_nPotionLv{};
    std::array<std::array<int, 18>, 5> m_nSkillLv{}, m_nSkillNowLv{};
    std::array<bool, 5> m_bSkillSlot04Unlock{};
    std::array<int, 22> m_nCostumeLv{}, m_nPurchaseCostumeLv{};
    std::array<int, 5> m_nSelectedCostumeNum{};
    std::array<bool, 5> m_bIsSelectCostume{};
    bool m_bIsSelectPurchaseCostume = false;
    std::array<int, 21> m_nPetLv{};
    int m_nSelectedPet = -1, m_nDeadMonEa = 0;
    std::array<int, 5> m_nGemEa{};
    int m_nAdsTime = 0, m_nAdsRewardCount = 0, m_nAdsDailyCount = 0;
    float m_fGameSpeed = 1.0f;
    int m_nVipPotionValue = 0, m_nVipTime = 0, m_nExpPotionValue = 0, m_nExpTime = 0;
    bool m_bIsVip = false, m_bIsExp = false;
    int m_nKeySilver = 0, m_nKeyRed = 0, m_nKeyGold = 0;
    int m_nQuestCastle = 0, m_nQuestMonster = 0, m_nQuestInfinity = 0;
    std::array<int, 21> m_nQuestStoryNow{};     // 1..20
    std::array<int, 41> m_nQuestTutorialNow{};  // 1..40
    bool m_bQuestStoryRewardNotify = false;
    std::array<int, 23> m_nQuestDailyNow{};
    std::array<bool, 23> m_bIsQuestDaily{};
    std::array<int, 6> m_nQuestDailyNum{};  // 1..5
    int m_nQuestDailyGetRewardTotalCount = 0, m_nQuestTutorialAchieveNum = 0, m_nPurchaseCount = 0;
    bool m_bIsReview = false;
    double m_dPlayTime = 0;
    std::string m_strUserName, m_strUUID, m_strBackupId, m_strBackupCode;
    int m_nUserNumber = 0;
    std::array<int, 20> m_nKingdomLv{};
    std::array<float, 20> m_fKingdomNowTime{};
    std::array<float, 20> m_fKingdomIntervalTime{};
    std::array<float, 20> m_fKingdomCheckTime{};
    std::array<int, 22> m_nArtifactLv{}, m_nPrincessLv{}, m_nKManageLv{}, m_nDevilArtiLv{}, m_nAngelArtiLv{};
    int m_nCharacterType = 0;
    std::array<std::array<int, 6>, 5> m_nEquip{}, m_nStat{};
    std::array<int, 5> m_nStatPoint{};
    std::array<int, 6> m_nPotionEa{};
    double m_dPotionTotalWeight = 0;
    int m_nItemUniqueNum = 0, m_nStoneUniqueNum = 0, m_nGroceryUniqueNum = 0, m_nStageInfinityNumMax = 0;
    int m_nStageInfinityNum = 1;
    int m_nStageInfinityCumulative = 0, m_nCumulativeReset = 0, m_nStageKingdomNum = 0, m_nAutoType = 0,
        m_nAutoSkillType = 0;
    double m_dSoulstoneCumulative = 0;
    std::array<int, 11> m_nAdsTimeN{};  // 1..10
    int m_nFreeGachaCount = 0, m_nFreeGoldTime = 0, m_nFreeDiaTime = 0;
    std::array<int, 8> m_nFreeGachaTime{};
    std::array<int, 20> m_nBossCount{};
    bool m_bBossIsReset = false;
    int m_nBossResetTime = 0;
    std::array<int, 5> m_nRaidCount{}, m_nStoneTotalCount{}, m_nBossWeekCount{}, m_nBossWeekDifficulty{};
    std::array<int, 6> m_nCompetitionCount{};
    std::array<int, 23> m_nStageDifficulty{};
    bool m_bBossWeekIsReset = false, m_bBossGuildIsReset = false;
    std::array<int, 3> m_nBossGuildCount{}, m_nBossGuildDifficulty{};
    bool m_bRaidIsReset = false, m_bWorldbossIsReset = false, m_bPowerChargeBool = false;
    int m_nRaidResetTime = 0, m_nWorldbossCount = 0, m_nWorldbossResetTime = 0, m_nPowerChargeTime = 0;
    int m_nLoadTime = 0, m_nSaveTime = 0, m_nRankResetTime = 0;
    bool m_bItemAutoSell = false, m_bAutoRestart = false, m_bAutoReset = false;
    std::array<double, 5> m_dAttackPowerMax{};
    std::array<double, 5> m_dAttackPower{};
    double m_dAttackPowerMaxTop = 0;
    bool m_bAutoRestartKingdom = false, m_bAutoRestartBoss = false, m_bAutoNextBoss = false,
         m_bAutoRestartInfinityPvp = false, m_bIsStopMotion = false, m_bSwingMode = false;
    std::array<int, 10> m_nInfinityUpgradeLv{};
    struct PvpRecord { int win = 0, lose = 0, rankPoint = 0, rankGrade = 0, sucWin = 0, sucWinMax = 0, totalUser = 0, myRank = 0; };
    std::array<PvpRecord, 3> m_pvp{};  // ranked, infinity, mirror
    int m_nPvpEnterCount = 0;
    unsigned m_uPvpNextResetTime = 0, m_uPvpResetTime = 0;
    std::string m_strLatestPvpUserName;
    int m_nLatestPvpUserNumber = 0;
    bool m_bIsMembership = false, m_bIsPurchaseBoostPack = false;
    int m_nTicketGoldPurchaseTime = 0, m_nTicketGoldPossibleTime = 0, m_nTicketGoldGetCount = 0,
        m_nTicketGoldGetCountTotal = 0;
    bool m_bTicketGoldIsGetReward = false;
    bool m_bIsBatterySaving = false, m_bIsBurnInSaving = false, m_bIsOutPause = false, m_bIsAutoPause = false;
    std::array<int, 10> m_nPackagePurchaseCount{};
    std::array<int, 2> m_nStoneGachaPurchaseCount{}, m_nEquipmentGachaPurchaseCount{};
    int m_nItemDiaGachaCount = 0, m_nGroceryDiaGachaCount = 0, m_nVipPotionPurchaseCount = 0,
        m_nNowGamePosition = 0, m_nBossEnterCountTotal = 0;
    std::array<double, 30> m_dGrocery{};
    std::array<double, 30> m_dGroceryBattle{};
    int m_nInfinityStageDifficulty = 0, m_nBossStageDifficulty = 1;
    std::array<int, 6> m_nSecretShopList{};
    std::array<bool, 6> m_bSecretShopIsPurchase{};
    int m_nRouletteNowCount = 0, m_nRouletteCountUseTotal = 0, m_nRouletteAdsCount = 0, m_nRouletteAdsCountTotal = 0,
        m_nAdmobAdsTime = 0, m_nSecretShopAdsCount = 0, m_nSecretShopAdsCountTotal = 0,
        m_nAdmobAdsTimeSecretShop = 0, m_nEnhanceRollPurchaseValue = 0;
    bool m_bIsExchangePossibleUserName = false, m_bIsGuildMake = false;
    std::string m_strGuildName;
    int m_nGuildMarkNum = 0, m_nGuildLevel = 0, m_nServerNumber = 0;
    std::array<int, 21> m_nCardCommonLv{}, m_nCardCommonValue{};                          // 1..20
    std::array<int, 11> m_nCardRareLv{}, m_nCardEpicLv{}, m_nCardLegendLv{};              // 1..10
    std::array<int, 11> m_nCardRareValue{}, m_nCardEpicValue{}, m_nCardLegendValue{};     // 1..10
    bool m_bCardUpgradeNotify = false, m_bCardUpgradeCommonNotify = false, m_bCardUpgradeRareNotify = false,
         m_bCardUpgradeEpicNotify = false, m_bCardUpgradeLegendNotify = false;
    struct StageRecord { int star = 0, time = 0, combo = 0; bool mission1 = false, mission2 = false, mission3 = false; };
    std::array<std::array<StageRecord, 41>, 23> m_stage{};
    std::array<int, 23> m_nStageClearLatest{};
    bool m_bBoosterUseGold = false, m_bBoosterUseExp = false, m_bBoosterUseUpgradeStone = false,
         m_bBoosterUseManaStone = false;
    int m_nBoosterGold = 0, m_nBoosterExp = 0, m_nBoosterUpgradeStone = 0, m_nBoosterManaStone = 0;
    Json::Value m_jChattingBlockList;
    bool m_bIsHpBarView = false, m_bIsDamageLog = false;
    std::array<std::array<bool, 6>, 23> m_bAchieveCollection{};  // stage 1..22, entry 1..5
    std::array<eng::Vec2, 11> m_joystickPos{};

private:
    // ---------------------------------------------------------------- run state
    eng::Node *m_pMainLoadingSceneLayer = nullptr, *m_pMainSceneLayer = nullptr, *m_pGameSceneLayer = nullptr,
              *m_pBgLayer = nullptr, *m_pSkill2Layer = nullptr, *m_pUILayer = nullptr, *m_pJoystickLayer = nullptr,
              *m_pLobbyBgLayer = nullptr, *m_pLobbyUILayer = nullptr, *m_pLobbyCharacterLayer = nullptr,
              *m_pLobbyParallaxNode = nullptr, *m_pInGameBgLayer = nullptr, *m_pInGameCharacterLayer = nullptr,
              *m_pInGameParallaxNode = nullptr;
    int m_nInGameWaveNum = 0, m_nInGameWaveLeftNum = 1, m_nInGameWaveRightNum = 1;
    bool m_bIsBattle = false, m_bIsBattle1 = false, m_bIsBattle2 = false, m_bIsPvpBattle = false,
         m_bIsPvpInfinityBattle = false;
    int m_nCostumePreviewType = 0;
    bool m_bQuestGetRewards = false, m_bPopup = false;
    float m_fSwingGagePoint = 1.0f;

    bool m_bIsInAppPurchase = false;
    int m_nBlockType = 0;
    unsigned m_uChatBlockTime = 0, m_uGameBlockTime = 0;

    double m_dAutoSaveCounter = 0, m_dDataUpdateCounter = 0, m_dBackupIdCheckCounter = 0;
    double m_dStagePlayTime = 0;
    int m_nServerTime = 0;
    bool m_bIsServerConnect = false;
    int m_nAttendanceRemainingTime = 86400;
    bool m_bAttendanceRemainingTimeChanged = false;

    int m_nTotalUser = 0, m_nMyLvRank = 0, m_nMyCombatPowerRank = 0;
    bool m_bHeroIsRun = false, m_bIsEnhanced = false, m_bIsItemLock = false, m_bIsStoneLock = false,
         m_bIsStoneReset = false, m_bIsAutoUpgrade = false, m_bBackKeyLock = false;
    int m_nBackKeyCount = 0, m_nPopType = 0, m_nTapNum = 0;
    int m_nTutorialPopNow = 0, m_nTutorialNum = 0, m_nPrincessType = 0, m_nPrincessGetNow = 0;

    int m_nGachaType = 0, m_nGachaGradeType = 0, m_nGachaValueType = 0, m_nPackageType = 0, m_nItemType = 0,
        m_nBossNum = 0, m_nBossWeekNum = 0, m_nBossGuildNum = 0, m_nRaidNum = 0, m_nRaidMonID = 0,
        m_nWorldBossNum = 0, m_nWorldBossMonID = 0, m_nTowerNum = 0;
    std::array<int, 2> m_nStoneGachaPurchaseCountServer{}, m_nEquipmentGachaPurchaseCountServer{};

    bool m_bIsNetworkConnect = false, m_bIsNeedUpdate = false, m_bIsVersionPopup = false;
    int m_nGamePlayScene = 0;
    std::array<bool, 8> m_bIsPause{};
    bool m_bBtnTouchLock = false, m_bIsResurrection = false, m_bIsStageUnLock = false, m_bIsRecover = false,
         m_bIsNewAccount = false, m_bIsBackupIdError = false;
    int m_nServerListLatestNumber = 1, m_nServerListNowNumber = 0;
    int m_nJoystickDirection = 0;
    bool m_bJoystickPosChange = false;
    eng::Node *m_pPostBtn = nullptr, *m_pQuestBtn = nullptr;
    int m_nOfflineTurm = 0;

    bool m_bIsExchangeUserName = false, m_bExchangeGuildInfo = false, m_bIsGuildTraining = false,
         m_bIsGuildOpen = false;

    bool m_bIsExpPurchase = false, m_bIsVipPurchase = false, m_bIsEnhanceRollPurchase = false;
    int m_nAdmobRewardType = 0;
    bool m_bIsAdExpReward = false, m_bIsAdGoldReward = false, m_bIsAdUpgradeStoneReward = false,
         m_bIsAdManaStoneReward = false, m_bIsAdResurrectionReward = false, m_bIsAdCancel = false;
    int m_nEventDiaNum = 0, m_nEventGroceryGachaNum = 0, m_nEventItemGachaNum = 0, m_nEventItemDiaGachaNum = 0,
        m_nEventBigSaleNum = 0, m_nEventCoinNum = 0;
    std::string m_strEventEndDate;
    std::array<bool, 16> m_bEventInfo{};

    bool m_bIsResetSecretShopList = false;

    double m_dTowerDamage = 0, m_dRaidDamage = 0, m_dWorldBossDamage = 0;
    int m_nRewardRaidNum = 0, m_nRewardRaidGemType = 0, m_nRewardRaidGemEA = 0, m_nRewardRaidMythilEA = 0,
        m_nRewardRaidSpecailGroceryEA = 0, m_nRewardWorldBossSpecailGroceryEA = 0;

    int m_nComboNow = 0, m_nComboMax = 0;
    int m_nSelectStageType = 0, m_nSelectStageNum = 0;
};
