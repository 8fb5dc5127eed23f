/*
 * Keeps the player's saved values and the state one scene leaves for the next in a single object,
 * and hands both out through getters. Saved values come from keyed store reads into members
 * through the init loaders and go back through the jSet helpers. Until the first full load,
 * mayWriteKey decides which keys a write may touch. Hero totals are worked out from the loaded
 * members, so they have to be recounted after a change. Work that belongs elsewhere leaves through
 * three installable links: hooks, server and screens.
 */
#pragma once
// The one owner of the player's progress and of the run state scenes hand to each other. Every
// persistent value is a member mirrored in one save key (or one indexed family of keys); every
// scene start reloads them all with initDataAll, and every setter writes its key through.
//
// The class is large, so its implementation is split by group: C_DATA_MANAGER_<Group>.cpp.
// Verbs: add raises with a cap, min lowers with a floor, set replaces (or adds where the group
// says so), get returns the member, save writes the member, init loads it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

#include <json/json.h>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "platform/AdMob.h"
#include "platform/PlayServices.h"
#include "platform/UnityAds.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "state/C_DATA_MANAGER_UI_LINK.h"
#include "state/NAMEINFO.h"

namespace eng { class Node; class Layer; }

// The hub scene's operations the store's callers reach through the main-scene slot.
class C_HUB_SCENE {
public:
    // Virtual, so deleting a hub through this interface also runs the scene's own destructor. The
    // interface holds no data and is not itself a node, so getHub has to find out whether the node
    // in the main-scene slot is also a hub.
    virtual ~C_HUB_SCENE() = default;
    // Redraw after rewards or a battle changed values.
    virtual void setStat() = 0;
    // Give the skill registries the hub's own layer for screen shake again.
    virtual void resetLayer() = 0;
    // Re-check the VIP and experience potion timers and tell the player.
    virtual void setVipTimeCheck() = 0;
    // Pure, like the three methods above it: a scene that serves as a hub has to supply it or it
    // cannot be created. setUiAnimationIn and setTutorial have empty bodies instead and may be
    // left out.
    virtual void setExpTimeCheck() = 0;
    // Back from the endless stage: the hub's entrance and its tutorial step (the second hub's;
    // the lobby has neither).
    virtual void setUiAnimationIn() {}
    // Empty by default, so a caller coming back from a battle can call it on either hub without
    // asking which one it holds.
    virtual void setTutorial() {}
};

// Six font sizes (or six horizontal label scales), smallest first.
struct C_FONT_SIX {
    // The braces set all six floats to 0, so a set read before the fonts are chosen gives size 0
    // rather than a random number.
    std::array<float, 6> v{};
    // Gives a copy of one entry; i must be 0 to 5. There is no bounds check, and the cast turns a
    // negative i into a huge index, so a size step that was computed has to be clamped before it
    // gets here.
    float operator[](int i) const { return v[static_cast<size_t>(i)]; }
};

// One object plays three listener roles, so the platform layer can hold it as an ad or
// games-services listener while game code uses it as the store. The constructor is private and the
// instance pointer static, so other code gets the object through getInstance instead of making its
// own.
class C_DATA_MANAGER : public platform::AdMobListener,
                       public platform::PlayServicesListener,
                       public platform::UnityAdsListener {
public:
    // ---------------------------------------------------------------- core (singleton, load, save)
    static C_DATA_MANAGER* init();
    // Callers use the result straight away: C_BOOST_TIME, for one, calls getIsServerConnect on it
    // with no null test. So this must not return null while scene code can still run.
    static C_DATA_MANAGER* getInstance();
    static void release();
    // An override, so at least one listener base has a virtual destructor, and deleting the store
    // through that base ends the whole object and not just the base part.
    ~C_DATA_MANAGER() override;

    // Reloads every persistent member in the fixed order and recalculates the derived values.
    void initDataAll();
    // False until the first initDataAll: before it (the title) the members hold defaults, and a
    // grant made then would write them over the player's saved values.
    bool isProgressLoaded() const { return m_bProgressLoaded; }
    // Writes the fixed subset of members back (currencies, stages, ad times, timers, levels).
    void saveDataAll();
    // Game mode, the deployment setting "game_mode": 2 test servers and developer controls (the
    // default), 1 live servers.
    int getGameMode() const;
    // The version the server's version number is compared with.
    float getGameVersion() const { return 1.0141f; }
    // Where the reload's item, rune and stat steps go (the item and rune managers install it).
    void setHooks(C_DATA_MANAGER_HOOKS* hooks);
    // Hands out the installed pointer itself, with nothing in its type that keeps the object
    // alive: whoever installs hooks must keep them until the store has stopped using them.
    C_DATA_MANAGER_HOOKS* getHooks() const { return m_pHooks; }
    // Where the periodic server work goes (the game-server client installs it).
    void setServerLink(C_DATA_MANAGER_SERVER_LINK* link);
    // A plain pointer as the hooks are. If the client that owns the link goes first, install
    // another link before it does, or the next periodic work would call into a dead object.
    C_DATA_MANAGER_SERVER_LINK* getServerLink() const { return m_pServerLink; }

    // Language and fonts.
    void initLangType();
    void setLangType(NAMEINFO::E_LANGUAGE l);
    int getLangType() const { return m_nLangType; }
    // The ten font entries in m_fontList are bare pointers, not copies of the text, so the names
    // they point at must live as long as the store does.
    const char* getFontList() const;
    // Returned by value: a screen can keep the six sizes while it builds its labels, but the copy
    // does not follow a later language change, so ask again after one.
    C_FONT_SIX getFontSize() const { return m_fontSize; }
    C_FONT_SIX getFontScaleX() const { return m_fontScaleX; }
    // The device's own language code ("ko", "en" ...), which the big-number formats follow.
    void setDeviceLanguage(const std::string& code) { m_strDeviceLanguage = code; }
    // Starts as "en". It returns a reference to the member, so text read through it changes with
    // the next setDeviceLanguage; take a copy to compare the old code with the new one.
    const std::string& getDeviceLanguage() const { return m_strDeviceLanguage; }

    // Per-key loaders: each loads one save key or key family with the rule initDataAll applies
    // (listed in the reload's order; a few groups declare their own loaders beside their values).
    void initGold();
    // The nine currency amounts are doubles, which hold whole numbers exactly up to 2^53
    // (9,007,199,254,740,992). Past that, adding 1 may change nothing, so caps have to stay below
    // it where single units matter.
    void initDia();
    void initSoulStone();
    void initSoulCoin();
    void initEnhanceRoll();
    void initManaStone();
    void initHighEnhanceRoll();
    void initPowerRoll();
    // Hero totals are derived from values like these and held apart in m_heroStats. Reloading one
    // key does not by itself bring those totals up to date; initDataAll recalculates them after
    // loading, and a caller that reloads a single value has to see to it too.
    void initLevel();
    void initExp();
    void initGuildCoin();
    void initInventoryMax();  // at least 150
    void initStoneInventoryMax();  // at least 50
    void initBossStage();
    void initPotionLv();
    void initSkillLv();
    // Fills m_nSkillNowLv, a table of the same shape as m_nSkillLv (five heroes by E_SKILL_MAX).
    // They are two values with their own add, save and get methods, so loading one does not
    // refresh the other.
    void initSkillNowLv();
    void initIsSkillSlot_04_Unlock();
    void initCostumeLv();  // at least 1
    void initPurchaseCostumeLv();  // at least 1
    void initCostumeSelectedNum();
    void initIsSelectCostume();
    // Paid costumes have a single flag, m_bIsSelectPurchaseCostume, where the ordinary ones above
    // have an array of five. That is why the paid setter and getter take no number.
    void initIsSelectPurchaseCostume();
    void initPetLv();
    // The member starts at -1, not 0, so before a load getPetSelectedNum returns a number that is
    // no array index. Test it before using it to look up one of the 21 pet entries.
    void initPetSelectedNum();
    void initDeadMonEa();
    void initGemEa();
    // Loads the single ad time. The ten numbered ad times are another group, m_nAdsTimeN, with
    // initAdsTimeList as their loader, so a reload of one group leaves the other as it was.
    void initAdsTime();
    void initAdsRewardCount();
    void initAdsDailyCount();
    void initGameSpeed();
    void initVipPotionValue();
    void initIsVip();
    void initVipTime();
    void initExpPotionValue();
    void initIsExp();
    void initExpTime();
    void initKeySilver();
    void initKeyRed();
    void initKeyGold();
    void initQuestCastle();
    void initQuestMonster();
    void initQuestInfinity();
    void initQuestStoryNowValue();
    void initQuestTutorialNowValue();
    void initQuestStoryRewardNotify();
    void initQuestDailyNowValue();
    void initIsQuestDaily();
    void initQuestDailyNum();
    void initQuestDailyGetRewardTotalCount();
    void initQuestTutorialAchieveNum();
    void initPurchaseCount();
    void initIsReview();
    void initPlayTime();
    void initUserName();
    void initUUID();
    void initBackupId();
    void initBackupCode();
    void initKingdomLevel();
    void initKingdomNowTime();
    void initKingdomIntervalTime();  // from the "kingdom" table, not the save
    void initCharacterType();
    void initEquipItemNum();
    void initCharacterStat();
    void initCharacterStatPoint();
    // The items and runes of heroes 0 to 2 again, their stats and every hero's combat power.
    void initStateAll();
    void initPotionEa();  // at least 0
    // The carried weight of the potions in hand (after every count change).
    void initPotionTotalWeight();
    // The unique-number counters are 0 in memory until loaded. Load them before anything new is
    // made: numbers drawn earlier would begin again from low values that saved items, runes or
    // materials may already carry.
    void initItemUniqueNum();
    void initStoneUniqueNum();
    void initInfinityMax();
    void initStageInfinityNum();  // at least 1
    void initCumulativeInfinityValue();
    void initCumulativeSoulStone();
    void initCumulativeResetCount();
    void initKingdomStageNum();
    void initAutoType();
    void initAutoSkillType();
    void initAdsTimeList();
    void initFreeGachaCount();
    void initFreeGachaTime();
    void initFreeGoldTime();
    void initFreeDiaTime();
    void initBossIsReset();
    void initBossResetTime();
    void initRaidCount();
    void initCompetitionCount();
    void initStoneTotalCount();
    void initBossWeekCount();
    void initBossWeekDifficulty();  // at least 1
    void initStageDifficulty();
    void initBossWeekIsReset();
    void initBossGuildCount();
    void initBossGuildDifficulty();  // at least 1
    void initBossGuildIsReset();
    void initRaidIsReset();
    void initRaidResetTime();
    void initWorldBossCount();
    void initWorldBossIsReset();
    void initWorldBossResetTime();
    void initIsPowerCharge();
    void initPowerChargeTime();
    // The load, save and rank-reset times belong to the time file, not to the player's save;
    // jTimeInt and jSetTimeInt are its helpers. A new value of this kind needs the same pair, or
    // its key is checked against the wrong set of owned keys.
    void initLoadTime();
    void initSaveTime();
    void initRankResetTime();
    void initIsItemAutoSell();
    void initIsAutoRestart();
    void initIsAutoReset();
    void initAttackPowerMax();
    // Every hero's combat power from its stat totals (also after each stat change).
    void initAttackPower();
    void initAttackPowerMaxTop();
    void initIsAutoRestart_Kingdom();
    void initIsAutoRestart_Boss();
    void initIsAutoNext_Boss();
    void initIsAutoRestart_InfinityPvp();
    void initIsStopMotion();
    void initSwingModeOn();
    void initInfinityUpgradeLevel();
    void initPvpRecord();
    void initPvpEnterCount();
    void initPvpNextResetTime();
    void initLatestPvpUserName();
    void initLatestPvpUserNumber();
    void initPvpInfinityRecord();
    void initPvpMirrorRecord();
    void initIsMembership();
    void initIsPurchaseBoostPack();
    void initGoldticketPurchaseTime();
    void initGoldticketPossibleTime();
    void initGoldticketGetCount();
    void initGoldticketGetCountTotal();
    void initIsGoldTicketGetReward();
    void initIsBatterySaving();
    void initIsBurnInSaving();
    void initIsOutPause();
    void initIsAutoPause();
    void initPackagePurchaseCount();
    void initStoneGachaPurchaseCount();
    void initEquipmentGachaPurchaseCount();
    void initDiaGachaCount();
    void initDiaGachaCountGrocery();
    void initVipPotionCount();
    void initNowPosition();
    void initBossEnterCount();
    void initGroceryValue();
    void initInfinityDifficulty();
    void initBossDifficulty();
    void initSecretShopList();
    // The purchased marks belong to the six shop entries by position. Load the list and the marks
    // together: old marks beside a new list would show the wrong offers as sold.
    void initIsPurchaseSecretShopList();
    void initRouletteCountNow();
    void initRouletteCountUseTotal();
    void initRouletteAdsCount();
    void initRouletteAdsCountTotal();
    void initAdmobAdsTime();
    void initSecretShopAdsCount();
    void initSecretShopAdsCountTotal();
    void initAdmobAdsTimeSecretShop();
    void initEnhanceRollPurchseValue();
    void initIsExchangePossibleUserName();
    void initIsGuildMake();
    void initGuildName();
    void initGuildMarkNum();
    void initGuildLevel();
    void initServerNumber();
    void initCard_Common_Level();
    void initCard_Rare_Level();
    void initCard_Epic_Level();
    void initCard_Legend_Level();
    void initCard_Common_Value();
    void initCard_Rare_Value();
    void initCard_Epic_Value();
    void initCard_Legend_Value();
    void initIsUpgrade_Card_Notify();
    void initIsUpgrade_Card_Common_Notify();
    void initIsUpgrade_Card_Rare_Notify();
    void initIsUpgrade_Card_Epic_Notify();
    void initIsUpgrade_Card_Legend_Notify();
    void initStageDataAll();
    void initIsGoldBooster();
    void initIsExpBooster();
    void initIsUpgradeStoneBooster();
    void initIsManaStoneBooster();
    void initGoldBooster();
    void initExpBooster();
    void initUpgradeStoneBooster();
    void initManaStoneBooster();
    void initChattingBlockList();
    void initIsHpBarView();
    void initIsDamageLog();
    void initAchieveCollection();
    void initJoystickPosition();
    void initGroceryUniqueNum();
    // This and the two below have empty bodies, so their place in a load order makes no
    // difference. Table cells are fetched when they are asked for, through getXmlGameData,
    // getXmlTextData and getXmlSoundData.
    void initXmlTextData() {}
    void initXmlGameData() {}
    void initXmlSoundData() {}
    // The combat power of one hero from its stat sums.
    static double calcAttackPower(const C_POWER_INPUT& s);
    // Returns the power last worked out for one hero. calcAttackPower above is static and works
    // from the sums it is given, so it can rate figures that are not this player's without
    // touching the store.
    double getAttackPower(int hero) const;
    double getPotionTotalWeight() const { return m_dPotionTotalWeight; }

    // Save family of the core.
    void saveGold(bool flush);
    // With flush the file is written at once and read back, which is slow to repeat. For changes
    // that belong together pass false until the last: three values saved with false, false, true
    // cost one file write, and that write holds all three.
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
    // A watched ad grants the reward of the current reward type; a view that did not complete
    // grants nothing.
    void reward(const std::string& name, const std::string& currency, double amount) override;
    // One ad network answers here and the other through reward(). Both pay by the reward type in
    // force when the answer comes, not when the ad was asked for, so set the type before showing
    // the ad and leave it alone until the answer.
    void unityAdsDidFinish(const std::string& placement, FinishState state) override;
    // The first saved game of a run restores the backup code it carries.
    void onLoadGameData(const platform::SavedGame* game, const std::string& error) override;
    int getCloudLoadCount() const { return m_nCloudLoadCount; }
    // Generic calls of a static method of the phone activity by name ("()V", "(Z)V", "(I)V",
    // "(D)V" and "(Ljava/lang/String;)V"); a method the activity lacks is skipped.
    void jniVoid(const std::string& name);
    // Java finds a static method by name and signature together: jniBool("x", true) looks for x
    // with "(Z)V", so an x that takes an int is no match and is skipped like a missing one. Pick
    // the wrapper by the Java parameter, not by what the C++ value converts to.
    void jniBool(const std::string& name, bool v);
    void jniInteger(const std::string& name, int v);
    void jniDouble(const std::string& name, double v);
    void jniString(const std::string& name, const std::string& text);
    // Banner and full-screen ads are not shown on this build: the store's ad operations are empty.
    void adShow() {}
    // Empty like its three neighbours. A caller may show without hiding or the reverse, and must
    // not wait for a result, since no listener call comes from here.
    void adHide() {}
    void adShowFull() {}
    void adLoadFull() {}

    // ---------------------------------------------------------------- bundle grants
    // Grants the bundle of a code and shows it, then asks for a server auto-save (any code).
    void payment(int code, int);
    bool getRemoveAds() const;

    // ---------------------------------------------------------------- scene-layer registry, run state
    void setMainLoadingSceneLayer(eng::Node* l) { m_pMainLoadingSceneLayer.reset(l); }
    // A raw pointer taken out of a weak handle, null once the layer has gone. Ask for it at each
    // use and test it: a pointer kept across a scene change can outlive its layer, and the handle
    // cannot warn about a copy.
    eng::Node* getMainLoadingSceneLayer() const { return m_pMainLoadingSceneLayer.get(); }
    void setMainSceneLayer(eng::Node* l) { m_pMainSceneLayer.reset(l); }
    eng::Node* getMainSceneLayer() const { return m_pMainSceneLayer.get(); }
    void setGameSceneLayer(eng::Node* l) { m_pGameSceneLayer.reset(l); }
    eng::Node* getGameSceneLayer() const { return m_pGameSceneLayer.get(); }
    void setBgLayer(eng::Node* l) { m_pBgLayer.reset(l); }
    eng::Node* getBgLayer() const { return m_pBgLayer.get(); }
    void setSkill2Layer(eng::Node* l) { m_pSkill2Layer.reset(l); }
    eng::Node* getSkill2Layer() const { return m_pSkill2Layer.get(); }
    void setUILayer(eng::Node* l) { m_pUILayer.reset(l); }
    // A battle puts its own layers into the UI, skill-2 and in-game slots, and restoreHubLayers
    // puts the hub's back from the lobby slots. So a hub has to fill the lobby slots as well, or
    // there is nothing to restore after a battle.
    eng::Node* getUILayer() const { return m_pUILayer.get(); }
    void setJoystickLayer(eng::Node* l) { m_pJoystickLayer.reset(l); }
    eng::Node* getJoystickLayer() const { return m_pJoystickLayer.get(); }
    void setLobbyBgLayer(eng::Node* l) { m_pLobbyBgLayer.reset(l); }
    eng::Node* getLobbyBgLayer() const { return m_pLobbyBgLayer.get(); }
    void setLobbyUILayer(eng::Node* l) { m_pLobbyUILayer.reset(l); }
    eng::Node* getLobbyUILayer() const { return m_pLobbyUILayer.get(); }
    void setLobbyCharacterLayer(eng::Node* l) { m_pLobbyCharacterLayer.reset(l); }
    eng::Node* getLobbyCharacterLayer() const { return m_pLobbyCharacterLayer.get(); }
    void setLobbyParallaxNode(eng::Node* l) { m_pLobbyParallaxNode.reset(l); }
    eng::Node* getLobbyParallaxNode() const { return m_pLobbyParallaxNode.get(); }
    void setInGameBgLayer(eng::Node* l) { m_pInGameBgLayer.reset(l); }
    eng::Node* getInGameBgLayer() const { return m_pInGameBgLayer.get(); }
    void setInGameCharacterLayer(eng::Node* l) { m_pInGameCharacterLayer.reset(l); }
    eng::Node* getInGameCharacterLayer() const { return m_pInGameCharacterLayer.get(); }
    void setInGameParallaxNode(eng::Node* l) { m_pInGameParallaxNode.reset(l); }
    eng::Node* getInGameParallaxNode() const { return m_pInGameParallaxNode.get(); }
    // The hub in the main-scene slot, when it is one.
    C_HUB_SCENE* getHub() const;
    // A battle scene that was popped hands the UI, skill-2 and in-game slots back to the hub's
    // lobby layers and asks the hub to refresh and rebind.
    void restoreHubLayers();

    // The wave counters start at different values: this one at 0, the left and right ones at 1.
    // They outlive the scene, so a battle that must not inherit the last one's waves sets all
    // three when it starts.
    void setInGameWaveNum(int n) { m_nInGameWaveNum = n; }
    int getInGameWaveNum() const { return m_nInGameWaveNum; }
    void setInGameWaveLeftNum(int n) { m_nInGameWaveLeftNum = n; }
    int getInGameWaveLeftNum() const { return m_nInGameWaveLeftNum; }
    void setInGameWaveRightNum(int n) { m_nInGameWaveRightNum = n; }
    int getInGameWaveRightNum() const { return m_nInGameWaveRightNum; }
    // Five battle flags stand side by side and no setter clears another: raising the arena flag
    // leaves this one as it was. A scene has to lower the flags it raised, or the next scene reads
    // a battle that is over.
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
    // The class has no field for either volume, so the volume methods work on values kept outside
    // it, and reloading the members does not change what is heard.
    float getEffectVolum() const;
    float getBgVolum() const;

    // ---------------------------------------------------------------- account identity, backup codes
    void setUUID(const char* uuid);
    // Points into the member string, so a later setUUID can overwrite or move the characters. Copy
    // the text if it has to outlast the next change. getBackupId and getBackupCode hand out their
    // strings the same way.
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
    // Points and purchase count are one member, m_nPurchaseCount, which is why the loader is
    // called initPurchaseCount. There is no separate number of purchases to read.
    int getPurchasePoint() const { return m_nPurchaseCount; }
    void setIsInAppPurchase(bool b) { m_bIsInAppPurchase = b; }
    bool getIsInAppPurchase() const { return m_bIsInAppPurchase; }
    void setIsGetThanksPointGift(int gift, bool taken);
    bool getIsGetThanksPointGift(int gift) const;
    bool getIsPaid() const;
    void setBlockType(int t) { m_nBlockType = t; }
    // 0 until something sets it. Type 4 has two meanings, told apart by getIsAccountUnknown, so
    // set that flag together with the type: a flag left from an earlier answer would give the
    // player the wrong reason.
    int getBlockType() const { return m_nBlockType; }
    // What a block of type 4 stands for: true when the server does not know the account's
    // number and device id, false when another device holds the account (run time only).
    void setIsAccountUnknown(bool b) { m_bIsAccountUnknown = b; }
    bool getIsAccountUnknown() const { return m_bIsAccountUnknown; }
    void setChatBlockTime(unsigned t) { m_uChatBlockTime = t; }
    // Both block times are unsigned, start at 0 and are run state, so after a restart they say
    // nothing until they have been set again. Taking a larger time from a smaller one wraps to a
    // huge number, so compare before subtracting.
    unsigned getChatBlockTime() const { return m_uChatBlockTime; }
    void setGameBlockTime(unsigned t) { m_uGameBlockTime = t; }
    unsigned getGameBlockTime() const { return m_uGameBlockTime; }

    // ---------------------------------------------------------------- clocks, periodic server work
    // The one-second tick: play time and the automatic save, update and backup-id checks.
    void updatePlayTime(float dt);
    // Cuts the fraction off: 59.9 counted seconds read as 59. The member itself stays a double, so
    // the parts below a second add up from tick to tick instead of being lost.
    int getPlayTime() const { return static_cast<int>(m_dPlayTime); }
    void setStagePlayTime(float t) { m_dStagePlayTime = t; }
    // The setter replaces the time and adds nothing, so a battle passes the whole time so far:
    // after setStagePlayTime(12.9f) this returns 12.
    int getStagePlayTime() const { return static_cast<int>(m_dStagePlayTime); }
    void setServerTime(int t) { m_nServerTime = t; }
    // Adds exactly 1 a call and ignores dt, so it has to be scheduled once a second. Called twice
    // with 0.5 it moves the clock by 2; called once after a 3 second stall, by 1. The next
    // setServerTime replaces whatever drift came of that.
    void updateServerTime(float dt) { ++m_nServerTime; }
    // Whole seconds, 0 until the first setServerTime. An end time compared with it must be in the
    // same seconds: C_BOOST_TIME subtracts it from the end, so an end of 1000 seen at 940 leaves
    // 60.
    int getServerTime() const { return m_nServerTime; }
    // Stores the outcome of a probe. getIsServerConnect asks for a new probe and still returns the
    // flag as it stands, so a lost connection may show only at a later ask; a single true is no
    // proof that the next request will arrive.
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
    // The month, the date and the attendance counts have no members here, unlike the remaining
    // time below, so these getters have to fetch their value. In code that runs each frame, ask
    // once and keep the result.
    int getAttendanceMonth() const;
    void setAttendanceDate(int d);
    int getAttendanceDate() const;
    void setAttendanceValue(int n);
    int getAttendanceValue() const;
    void setAttendanceRewardValue(int n);
    int getAttendanceRewardValue() const;
    void setAttendanceTotalValue(int n);
    int getAttendanceTotalValue() const;
    // Raises the changed flag even when t equals the old value, so a screen watching the flag
    // redraws after any answer. The reader has to lower it with
    // setIsAttendanceRemainingTimeChanged(false), or it would redraw at each look.
    void setAttendanceRemainingTime(int t) { m_nAttendanceRemainingTime = t; m_bAttendanceRemainingTimeChanged = true; }
    int getAttendanceRemainingTime() const { return m_nAttendanceRemainingTime; }
    void setIsAttendanceRemainingTimeChanged(bool b) { m_bAttendanceRemainingTimeChanged = b; }
    bool getIsAttendanceRemainingTimeChanged() const { return m_bAttendanceRemainingTimeChanged; }

    // ---------------------------------------------------------------- table look-ups, message boxes
    // Each wrapper returns its own buffer, overwritten by its next call: copy or convert at once.
    const char* getXmlGameData(const std::string& table, int row, int column);
    // The game, text and sound look-ups have a buffer each, so one game cell and one text cell can
    // be held together, but two game cells cannot: after a = getXmlGameData(t, 1, 2) and b =
    // getXmlGameData(t, 1, 3), a no longer gives its own cell. Keep the first in a std::string.
    const char* getXmlTextData(const std::string& table, int row, int column);
    const char* getXmlSoundData(const std::string& table, int row, int column);
    // Returns a number, so the caller has no buffer to guard and two cells may meet in one
    // expression. It is not const, so a getter that uses it cannot be const either; that is the
    // case for many value and cost getters below.
    int getXmlGameInt(const std::string& table, int row, int column);
    double getXmlGameDouble(const std::string& table, int row, int column);
    // Returns a string of its own and is const, so unlike the char pointer look-ups its result can
    // be kept or passed on, as C_BOOST_TIME does when it gives it straight to a popup.
    std::string getTextData(const std::string& key) const;
    void setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& title,
                        const std::string& message, float duration, float fontSize);
    // Both setSimplePopup forms take eight arguments, and the sixth picks one. A number there is
    // the duration, as in 3.0f, 8, delay (three seconds, font size 8, then the wait); a string
    // there is the message that goes with a title, and that form has no delay.
    void setSimplePopup(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& text,
                        float duration, float fontSize, float delay);
    void setSimplePopupGrocery(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& icon,
                               const std::string& text, float duration, float fontSize, float delay);
    // Takes the same arguments as setSimplePopupGrocery, so the compiler cannot catch one used for
    // the other. In both, icon and text are strings, icon first: swapped, the box would look for a
    // frame named after the message.
    void setSimplePopupAni(eng::Node* layer, const eng::Vec2& pos, float w, float h, const std::string& icon,
                           const std::string& text, float duration, float fontSize, float delay);
    void setPopupAnimation(eng::Node* node);
    void setPopupAnimation(eng::Layer* layer);

    // ---------------------------------------------------------------- big-number formatting
    std::string setBigNum1(double x) const;
    // In spite of the prefix these store nothing: they are const and return the formatted text.
    // The format follows the device's language and not the game's, so changing the language in the
    // game does not change the number units.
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
    // Not const, and neither are the rune and material versions: asking for a unique number may
    // change the store. Call it once for one new item and keep the result; do not use it just to
    // look at the counter.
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
    // The number, where setIsAutoReset is the switch. A bool turns into an int silently, so
    // setAutoReset(true) compiles and passes 1 as the number instead of switching anything on.
    void setAutoReset(int v);
    int getAutoReset() const;
    void setIsAutoRestart_InfinityPvp(bool on, bool save);
    bool getIsAutoRestart_InfinityPvp() const { return m_bAutoRestartInfinityPvp; }
    void saveIsAutoRestart_InfinityPvp();
    // From here down to the tap number these are plain run values with no save method: false or 0
    // at the start of a run, and kept across scenes until someone sets them again.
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
    // Sets both values, so a caller that means to change just the type has to pass the present
    // getTapNum() along: setPopType(3, 0) picks type 3 and also puts the tap number back to 0.
    void setPopType(int type, int tap) { m_nPopType = type; m_nTapNum = tap; }
    int getPopType() const { return m_nPopType; }
    int getTapNum() const { return m_nTapNum; }
    // True whatever the state, so a check built on it lets any battle start. Real conditions, such
    // as energy or entry counts, have to be tested on their own.
    bool isBattleOk() const { return true; }
    // The flag comes first and the number second, unlike setters such as setIsGachaFree(int,
    // bool). int and bool convert both ways silently: setIsTutorialPop(7, true) compiles as shown
    // = true, type = 1 and marks the wrong tutorial.
    void setIsTutorialPop(bool shown, int type);
    bool getIsTutorialPop(int type) const;
    void setIsAllTutorial(bool shown);
    void setIsIntroTutorial(bool done);
    bool getIsIntroTutorial() const;
    void setTutorialPopNow(int type) { m_nTutorialPopNow = type; }
    int getTutorialPopNow() const { return m_nTutorialPopNow; }
    void setTutorialNum(int n) { m_nTutorialNum = n; }
    int getTutorialNum() const { return m_nTutorialNum; }
    // Flag first here too: setIsPrincessGet(true, 4) is about number 4, while (4, true) compiles
    // and is about number 1.
    void setIsPrincessGet(bool met, int n);
    bool getIsPrincessGet(int n) const;
    void setIsAllPrincessGet(bool met);
    void selectPrincessType(int t) { m_nPrincessType = t; }
    int getPrincessType() const { return m_nPrincessType; }
    void setPrincessGetNow(int n) { m_nPrincessGetNow = n; }
    int getPrincessGetNow() const { return m_nPrincessGetNow; }

    // ---------------------------------------------------------------- arena records, inventory limits
    void setPvpWin(int v);
    // setPvpValue(arena, field, v) serves the three arenas, with the arena as an index into m_pvp.
    // A new counter needs a field in PvpRecord, a number in that helper and a key in
    // loadPvpRecord, or it is gone after a restart.
    void setPvpLose(int v);
    void setPvpRankPoint(int v);
    void setPvpRankGrade(int v);
    void setPvpSucWin(int v);
    void setPvpSucWinMax(int v);
    void setPvpTotalUserCount(int v);
    void setPvpMyRank(int v);
    // The getters name the arena by index: 0 ranked, 1 infinity, 2 mirror. Setters have to use the
    // same numbers, or a win in one arena would show up in another's record.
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
    // The rates come from counters that start at 0. A player with no fights has wins plus losses
    // of 0, and before a server answer the number of players is 0 as well; a change to a rate has
    // to keep both cases working.
    float getPvpMyRankRate() const;
    float getPvpWinRate() const;
    float getPvpInfinityMyRankRate() const;
    float getPvpInfinityWinRate() const;
    float getPvpMirrorMyRankRate() const;
    float getPvpMirrorWinRate() const;
    void setPvpEnterCount(int n);
    int getPvpEnterCount() const { return m_nPvpEnterCount; }
    // A run value with no loader, unlike the next reset time below, which initPvpNextResetTime
    // reads back. After a restart this one is 0 until it is set again.
    void setPvpResetTime(unsigned t) { m_uPvpResetTime = t; }
    unsigned getPvpResetTime() const { return m_uPvpResetTime; }
    void setPvpNextResetTime(unsigned t);
    unsigned getPvpNextResetTime() const { return m_uPvpNextResetTime; }
    // c picks one of five entries, n is the size. The loader lifts a stored size to at least 150,
    // so a smaller one does not survive the next load: 120 comes back as 150.
    void setInventoryMax(int c, int n);
    int getInventoryMax(int c) const;
    void saveInventoryMax(int c);
    // Runes share one limit, so there is no index here, and the floor on loading is 50 instead of
    // 150.
    void setStoneInventoryMax(int n);
    int getStoneInventoryMax() const { return m_nStoneInventoryMax; }
    void saveStoneInventoryMax();

    // ---------------------------------------------------------------- selections, purchase counters
    void setGachaType(int v) { m_nGachaType = v; }
    // The selections from here to the tower number carry a choice from one screen to the next.
    // They are 0 at first and stay until overwritten, so a screen that reads one must be opened by
    // code that has set it, or it works on the previous choice.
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
    // The _Server counters are run state in arrays of their own with no loader, while the ones
    // above are loaded from the save. Each array has two entries, so n is 0 or 1. After a restart
    // these are 0 until set, which does not mean that nothing was bought.
    void setStoneGachaPurchaseCount_Server(int n, int v);
    int getStoneGachaPurchaseCount_Server(int n) const;
    void setEquipmentGachaPurchaseCount_Server(int n, int v);
    int getEquipmentGachaPurchaseCount_Server(int n) const;

    // ---------------------------------------------------------------- settings, run-time flags
    void setGameSpeed(float v);
    // Starts at 1, so a scene that scales its time step by it before the load still runs at normal
    // speed; a start at 0 would make it stand still.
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
    // n runs from 0 to 10, the eleven places in m_joystickPos. saveJoystickPosition takes no
    // number, so it stands for the whole set: move as many controls as needed, then save once.
    void setJoystickPosition(int n, const eng::Vec2& p);
    eng::Vec2 getJoystickPosition(int n) const;
    void saveJoystickPosition();
    // The standard place of battle control n (0..10) on a window `width` points wide: the
    // right-hand controls keep their distance from the right edge.
    static eng::Vec2 standardJoystickPosition(int n, float width);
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
    // Both offline amounts are fixed at 0, so code that shows or adds them gives the player
    // nothing. AddExpOfflineReward takes its amount from its caller and not from here.
    double getOfflineRewardExp() const { return 0.0; }
    double getOfflineRewardGold() const { return 0.0; }
    void setIsNetworkConnect(bool b) { m_bIsNetworkConnect = b; }
    // Just the stored flag: unlike getIsServerConnect it asks for no probe, so reading it in a
    // loop costs nothing. The two flags are set apart and can differ, with the network up and the
    // game server out of reach.
    bool getIsNetworkConnect() const { return m_bIsNetworkConnect; }
    void setIsNeedUpdate(bool b) { m_bIsNeedUpdate = b; }
    bool getIsNeedUpdate() const { return m_bIsNeedUpdate; }
    void setIsVersionPopup(bool b) { m_bIsVersionPopup = b; }
    bool getIsVersionPopup() const { return m_bIsVersionPopup; }
    void setGamePlayScene(int n) { m_nGamePlayScene = n; }
    int getGamePlayScene() const { return m_nGamePlayScene; }
    // n picks one of eight pause flags, 0 to 7. They are independent, so lifting one leaves the
    // others raised, and a loop that should stand still for several of them has to test several.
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
    // The second hub's mail and quest buttons; null once that hub has gone.
    void setPostBtnPointer(eng::Node* b) { m_pPostBtn.reset(b); }
    eng::Node* getPostBtnPointer() const { return m_pPostBtn.get(); }
    void setQuestBtnPointer(eng::Node* b) { m_pQuestBtn.reset(b); }
    eng::Node* getQuestBtnPointer() const { return m_pQuestBtn.get(); }
    void setOfflineTurm(int n) { m_nOfflineTurm = n; }
    int getOfflineTurm() const { return m_nOfflineTurm; }

    // ---------------------------------------------------------------- account, guild, chat blocks
    void setUserName(const char* name);
    // Returned as a string of its own, so it can be kept across setUserName. getGuildName points
    // into its member instead and has to be copied before setGuildName.
    std::string getUserName() const;
    void setUserNumber(int n);
    int getUserNumber() const { return m_nUserNumber; }
    void setFriendCodeInsert(bool b);
    bool isFriendCodeInsert() const;
    void setLatestPvpUserName(const char* name);
    std::string getLatestPvpUserName() const { return m_strLatestPvpUserName; }
    void setLatestPvpUserNumber(int n);
    int getLatestPvpUserNumber() const { return m_nLatestPvpUserNumber; }
    // The sign-in, guest and name-entered flags have no members in this class, so each getter is a
    // fetch and not a field read. Signed in and guest are two flags: when the player changes the
    // way in, set both.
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
    // An entry holds a name and a number, but the look-up and the removal go by number, so a
    // blocked player who takes a new name stays blocked. The name is there to be shown in the
    // list.
    void addChattingBlockList(const char* name, const char* number);
    bool isChattingBlock(const char* number) const;
    void removeChattingBlockList(const std::string& number);
    std::string getChattingBlockListUserName(int i) const;
    // i is a position in the list as it stands now. Removing an entry can move the later ones, so
    // after removeChattingBlockList ask for the total count again and start over instead of going
    // on with old positions.
    std::string getChattingBlockListUserNum(int i) const;
    int getChattingBlockListTotalCount() const;

    // ---------------------------------------------------------------- potions, keys, tickets, events
    void addExpPotionValue(int n);
    // Lowering stops at a floor and adding stops at a cap, so the result can differ from a plain
    // sum. Read getExpPotionValue afterwards instead of working out the new count in the caller.
    void minExpPotionValue(int n);
    void saveExpPotionValue(bool flush);
    int getExpPotionValue() const { return m_nExpPotionValue; }
    // The flag and the time are two values, and time passing does not lower the flag.
    // C_BOOST_TIME::secondsLeft returns 0 for an ended boost and shows a message while it is told
    // the boost is on, so its caller has to lower the flag or the message returns at each check.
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
    // Kept in m_nVipPotionPurchaseCount, apart from the potions in m_nVipPotionValue that
    // addVipPotionValue raises. Using one for the other compiles, since both are ints with similar
    // names.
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
    // These purchase marks are run state: they start false and have no loader. Whether the player
    // still has something bought earlier must be read from the saved values.
    bool getIsExpPurchase() const { return m_bIsExpPurchase; }
    void setIsVipPurchase(bool b) { m_bIsVipPurchase = b; }
    bool getIsVipPurchase() const { return m_bIsVipPurchase; }
    void setIsEnhanceRollPurchase(bool b) { m_bIsEnhanceRollPurchase = b; }
    bool getIsEnhanceRollPurchase() const { return m_bIsEnhanceRollPurchase; }
    // A new pending ad reward is no longer a fight's.
    void setAdmobRewardType(int t) {
        m_nAdmobRewardType = t;
        // This line fixes the order of calls: type first, mark second. setAdmobRewardType(11)
        // followed by markFightAdReward() leaves the guild fight's bonus pending; the other way
        // round the mark is wiped, and a finished ad takes 11 for the results' experience bonus.
        m_bFightAdReward = false;
    }
    // The week and guild fights' bonus: the pending reward (10 week, 11 guild) is theirs, so a
    // completed ad pays it with payFightBonus; an unmarked 11 stays the results' experience flag.
    void markFightAdReward() { m_bFightAdReward = true; }
    bool isFightAdReward() const { return m_bFightAdReward; }
    // The fights' bonus at once: 10, 30 diamonds written and the thanks box; 11, 30 of guild boss
    // n's material 18 + n written, with its box on the hub layer; 12 (the world boss), 30 of
    // material 22 likewise. Other types pay nothing.
    void payFightBonus(int type);
    // `amount` of one material written, with its box ("%s x%d" text `format`) on the hub layer.
    void payMaterialBonus(int material, int amount, const char* format);
    // The reward of ad offer 1..7 at once, as a finished ad would grant it (players who bought the
    // ad removal get it without an ad); the pending ad's reward type is left as it was.
    void grantAdOffer(int offer);
    int getAdmobRewardType() const { return m_nAdmobRewardType; }
    // These flags carry the outcome of an ad to the screen that asked for it. Reading one does not
    // lower it, so the screen has to do that with the setter once it has acted; left up, the flag
    // would be acted on again at the next look.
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
    // The six event numbers pass through eventNum before they are stored, so their getters return
    // 2 at the most and callers need no check at the upper end.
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
    // A null date becomes an empty string, so getEventEndDate hands out a valid pointer in any
    // case. That pointer leads into the member, and the next setEventEndDate can make it stale.
    void setEventEndDate(const char* d) { m_strEventEndDate = d ? d : ""; }
    const char* getEventEndDate() const { return m_strEventEndDate.c_str(); }
    void setEventInfo(int slot, bool on);
    // slot must be 0 to 15, the size of m_bEventInfo. The server's reply fills four of the slots;
    // the others stay false unless setEventInfo is called for them.
    bool getEventInfo(int slot) const;
    // The event-info reply: slots 0, 3, 5 and 6 from their members (1 = on).
    void setEventInfoFromReply(const Json::Value& reply);

    // ---------------------------------------------------------------- quest progress (tutorial line)
    // Tutorial quest n (0..39) advances by k, up to its target.
    void setQuest_Tutorial_Value(int n, int k);
    // Callers number these quests 0 to 39, while the entries of m_nQuestTutorialNow run from 1 to
    // 40. Mind the step of one before using a quest number on the array directly, or an array
    // index in this call.
    int getQuest_Tutorial_Value(int n) const;

    // ---------------------------------------------------------------- secret shop, roulette
    void resetSecretShopList(bool flush);
    // Place i runs from 0 to 5 in the drawn list. This getter is const because the list is a
    // member; the four below are not, as a const method could not call the table look-ups.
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
    // The damage sum outlives the battle scene, so a fight has to clear it before the first hit.
    // Otherwise the reward step would rate the last fight's damage together with the new.
    void resetRaidDamage() { m_dRaidDamage = 0.0; }
    void resetWorldBossDamage() { m_dWorldBossDamage = 0.0; }
    void setTowerDamage(double x);
    void setRaidDamage(double x);
    void setWorldBossDamage(double x);
    double getTowerDamage() const { return m_dTowerDamage; }
    double getRaidDamage() const { return m_dRaidDamage; }
    double getWorldBossDamage() const { return m_dWorldBossDamage; }
    // The step comes from the damage dealt so far through damageStep, so it can rise with each
    // hit. Read it again after the last one; a step kept from mid-fight would pay too little.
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
    // These setters keep what a raid paid until it is shown. Reading clears nothing, so call
    // resetRewardRaidInfo before the next raid, or an amount that raid does not set is still the
    // previous one.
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
    // d picks one of five entries. Loading lifts a stored level below 1 to 1, so 0 cannot serve as
    // a lasting mark for a dungeon not yet tried.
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
    // Zeroes the running combo and leaves the best one. With 14 hits recorded in both, a miss
    // gives now 0 and max 14. A new battle has to call resetComboMax as well, or it starts with
    // the last battle's best.
    void resetComboNow() { m_nComboNow = 0; }
    void setComboMax(int n) { m_nComboMax = n; }
    int getComboMax() const { return m_nComboMax; }
    void resetComboMax() { m_nComboMax = 0; }
    // Element attack of the current hero: 1 fire, 2 tree, 3 water, 4 dark, 5 light.
    double getPropertyDamage(int kind);
    void setNowPosition(int n);
    int getNowPosition() const { return m_nNowGamePosition; }
    // Position 1 is stored for the endless stage as well as for the first-run tutorial battle;
    // the tutorial's own rules (the fixed hero, no drops or experience, no dashing monsters) ask
    // this instead, which only the tutorial battle raises, with its position, and any other
    // position clears (it is never saved: a restarted game is in no tutorial battle).
    void setTutorialBattlePosition();
    // Both tests count. In the endless stage the position is 1 but the mark is down: false. With
    // the mark up and the position at 3 it is false too, so a leftover mark alone cannot switch
    // the tutorial rules on.
    bool isTutorialBattle() const { return m_bTutorialBattle && m_nNowGamePosition == 1; }
    void setWeekInfo(int day, bool flush);
    int getWeekInfo() const;
    // A hero number from 0 to 4, used as the index into hero arrays such as m_nLevel and
    // m_heroStats, so a number from outside has to be brought into that range before it is stored.
    int getCharacterType() const { return m_nCharacterType; }

    // ---------------------------------------------------------------- mail and server rewards
    // (C_DATA_MANAGER_Mail.cpp) Grants one reward the server has already paid out of a mail or a
    // coupon: the kind numbering of the gift box (box 1) or of membership mail (box 2). False, and
    // nothing changes, for a kind this store cannot grant, so the caller can leave it unclaimed.
    bool grantMailReward(int box, int kind, double amount, bool flush);
    // Whether grantMailReward would grant that kind.
    static bool canGrantMailReward(int box, int kind);

    // ---------------------------------------------------------------- read and reset by the server client
    void initUserNumber();
    // Reloads one of the twenty boss counters instead of a whole family, so i must be 0 to 19. A
    // count changed in memory and not yet written is lost by it.
    void initBossCount(int i);
    // Sets the same flag as setIsAttendanceRemainingTimeChanged, under a second name. To find out
    // who lowers the flag, search for both.
    void setAttendanceRemainingTimeChange(bool b) { m_bAttendanceRemainingTimeChanged = b; }
    // ---------------------------------------------------------------- kingdom gold timers
    // Advances the twenty pay countdowns; a building whose countdown ran out pays once.
    void updateKingdom(float dt);
    double getKingdomGetGoldSum(int n);
    double getKingdomUpgradeCost(int n);
    void setKingdomLevel(int n, int add);
    void saveKingdomLevel(int n);
    // n is 0 to 19. Level, counted time, interval and check time of a building sit in four arrays
    // of twenty, so the same n has to be used in all of them; a new building means a longer array
    // in each.
    int getKingdomLevel(int n) const;
    float getNowTime(int n) const;
    float getKingdomIntervalTime(int n) const;
    float getKingdomCheckTime(int n) const;
    // Does nothing, so calling it gives no extra gold; the buildings pay from updateKingdom.
    void setKingdomPlus() {}

    // ---------------------------------------------------------------- ad counters, free draws, shop flags
    void setAdsTime(int t);
    // The single ad time. getAdsTime(n) further down reads a numbered one, and so do the setter
    // and saver with a number. Leaving the number out compiles and gives a different value, so
    // check which is meant.
    int getAdsTime() const { return m_nAdsTime; }
    int getAdsTimeTerm() const { return m_nAdsTimeTerm; }
    void setAdsRewardCount(int n);
    void saveAdsRewardCount();
    int getAdsRewardCount() const { return m_nAdsRewardCount; }
    void setAdsDailyCount(int n);
    void saveAdsDailyCount();
    void resetAdsDailyCount();
    int getAdsDailyCount() const { return m_nAdsDailyCount; }
    void setIsAds(bool on);
    bool getIsAds() const;
    // A rewarded ad was watched to the end: one diamond and a sound.
    void setReward();
    void setFail();
    // Success and failure are two flags, both false at first, so a screen can tell three states:
    // with neither up there is no answer yet. Reading them lowers neither.
    bool getIsAdsRewardSuccess() const { return m_bAdsRewardSuccess; }
    bool getIsAdsRewardFail() const { return m_bAdsRewardFail; }
    void addAdCount(int n);
    int getAdCount() const { return m_nAdCount; }
    void setRewardAdsSuccessCount(int n);
    int getRewardAdsSuccessCount() const;
    void freeGacha(int type);
    void setRemoveAds(bool on);
    void setIsPassPurchase(int pass, bool on);
    bool getIsPassPurchase(int pass) const;
    double getPurchaseGoldDest(int row);

    // ---------------------------------------------------------------- currencies
    void addGold(double amount, bool animate);
    // addCurrency does the adders' work: it takes the member, its key, a cap, whether to write the
    // file and the icon to pop. Near the cap less can arrive than was asked for, so read the
    // getter for the new total.
    void addDia(double amount, bool animate);
    void addSoulStone(double amount, bool animate);
    void addSoulCoin(double amount, bool animate);
    void addGuildCoin(double amount, bool animate);
    void addEnhanceRoll(double amount, bool animate);
    void addManaStone(double amount, bool animate);
    void addHighEnhanceRoll(double amount, bool animate);
    void addPowerRoll(double amount);
    void minGold(double amount);
    // Diamonds are the one currency whose spending takes a flush flag, so the write can be held
    // back when a purchase changes more than the purse. buyPurchaseCostume needs that: price,
    // ownership and level have to reach the file together.
    void minDia(double amount, bool flush);
    // Spending stops at a floor and reports nothing back, so it cannot tell whether there was
    // enough. Compare the getter with the price first, or a player with 200 would get something
    // priced at 500.
    void minSoulStone(double amount);
    void minSoulCoin(double amount);
    void minGuildCoin(double amount);
    void minEnhanceRoll(double amount);
    void minManaStone(double amount);
    void minHighEnhanceRoll(double amount);
    void minPowerRoll(double amount);
    double getGold() const { return m_dGold; }
    // Returns the same member as getGold, so the two cannot disagree.
    double getGold1() const { return m_dGold; }
    double getDia() const { return m_dDia; }
    double getSoulStone() const { return m_dSoulStone; }
    double getSoulCoin() const { return m_dSoulCoin; }
    double getGuildCoin() const { return m_dGuildCoin; }
    double getEnhanceRoll() const { return m_dEnhanceRoll; }
    double getManaStone() const { return m_dManaStone; }
    double getHighEnhanceRoll() const { return m_dHighEnhanceRoll; }
    double getPowerRoll() const { return m_dPowerRoll; }
    void saveSoulCoin(bool flush);
    void saveGuildCoin(bool flush);
    void saveManaStone(bool flush);
    void savePowerRoll(bool flush);
    // The in-game amounts are a tally for one battle, apart from the purse: addInGameGold(50) and
    // addInGameGold(25) make 75 here and leave m_dGold alone. Zero them when a battle starts, or
    // the tally goes on from the last one.
    void initInGameGold() { m_dInGameGold = 0; }
    void initInGameEnhanceRoll() { m_dInGameEnhanceRoll = 0; }
    void initInGameManaStone() { m_dInGameManaStone = 0; }
    void setInGameSoulStoneZero() { m_dInGameSoulStone = 0; }
    void addInGameGold(double x) { m_dInGameGold += x; }
    void addInGameEnhanceRoll(double x) { m_dInGameEnhanceRoll += x; }
    void addInGameManaStone(double x) { m_dInGameManaStone += x; }
    void addInGameSoulStone(double x) { m_dInGameSoulStone += x; }
    double getInGameGold() const { return m_dInGameGold; }
    double getInGameEnhanceRoll() const { return m_dInGameEnhanceRoll; }
    double getInGameManaStone() const { return m_dInGameManaStone; }
    double getInGameSoulStone() const { return m_dInGameSoulStone; }
    // Top-bar icons the adders pop; the screen that owns the bar sets them, battles clear them.
    void setGoldSprite(eng::Node* s) { m_pGoldSprite.reset(s); }
    // The icon is held weakly, so when the screen with the bar is deleted the handle reads null
    // and an adder has nothing to pop. Battles clear the icons by hand because the screen below
    // them can still be alive, only out of sight.
    void setDiaSprite(eng::Node* s) { m_pDiaSprite.reset(s); }
    void setSoulStoneSprite(eng::Node* s) { m_pSoulStoneSprite.reset(s); }
    void setSoulCoinSprite(eng::Node* s) { m_pSoulCoinSprite.reset(s); }
    void setGuildCoinSprite(eng::Node* s) { m_pGuildCoinSprite.reset(s); }
    void setEnhanceRollSprite(eng::Node* s) { m_pEnhanceRollSprite.reset(s); }
    void setHighEnhanceRollSprite(eng::Node* s) { m_pHighEnhanceRollSprite.reset(s); }
    eng::Node* getGoldSprite() const { return m_pGoldSprite.get(); }
    eng::Node* getDiaSprite() const { return m_pDiaSprite.get(); }
    eng::Node* getSoulStoneSprite() const { return m_pSoulStoneSprite.get(); }
    eng::Node* getSoulCoinSprite() const { return m_pSoulCoinSprite.get(); }
    eng::Node* getGuildCoinSprite() const { return m_pGuildCoinSprite.get(); }
    eng::Node* getEnhanceRollSprite() const { return m_pEnhanceRollSprite.get(); }
    eng::Node* getHighEnhanceRollSprite() const { return m_pHighEnhanceRollSprite.get(); }
    void setAnimation(eng::Node* sprite);
    void setDestExpPercent(float v) { m_fDestExpPercent = v; }
    void setDestGoldPercent(float v) { m_fDestGoldPercent = v; }
    void setDestGroceryPercent(float v) { m_fDestGroceryPercent = v; }
    float getDestExpPercent() const { return m_fDestExpPercent; }
    float getDestGoldPercent() const { return m_fDestGoldPercent; }
    float getDestGroceryPercent() const { return m_fDestGroceryPercent; }

    // ---------------------------------------------------------------- experience, level, stat points
    void AddExp(int c, double amount);
    void AddExpOfflineReward(int c, double amount);
    void addLevel(int c, int levels, bool unused = false);
    void resetExp(int c);
    void saveExp(int c, bool flush);
    int getLevel(int c) const;
    // One running total per hero is stored, in m_dExp. The part earned within the present level,
    // the amount that level needs and the percentage have no members, so change or load the total
    // and let the other getters follow from it.
    double getTotalExp(int c) const;
    double getMaxExp(int c);
    double getNowExp(int c);
    float getExpPercent(int c);
    void setCharacterStatPoint(int c, int n);
    void saveCharacterStatPoint(int c, bool flush);
    void setIsSkillSlot_04_Unlock(int c, bool unlocked, bool flush);
    bool getIsSkillSlot_04_Unlock(int c) const;
    void setIsSkillUnlock(bool b) { m_bIsSkillUnlock = b; }
    bool getIsSkillUnlock() const { return m_bIsSkillUnlock; }
    void setSkillSlotChange(bool b) { m_bSkillSlotChange = b; }
    bool getSkillSlotChange() const { return m_bSkillSlotChange; }
    void setIsCharacterStat(bool b);
    void setIsLevelUp(bool b) { m_bIsLevelUp = b; }
    bool getIsLevelUp() const { return m_bIsLevelUp; }
    void setLevelBackup(int n) { m_nLevelBackup = n; }
    int getLevelBackup() const { return m_nLevelBackup; }
    void initInGameExp() { m_dInGameExp = 0; }
    // Adds, in spite of its name: setInGameExp(10) and then setInGameExp(5) leave 15.
    // initInGameExp is the call that puts it back to 0 for a new battle.
    void setInGameExp(double x) { m_dInGameExp += x; }
    double getInGameExp() const { return m_dInGameExp; }

    // ---------------------------------------------------------------- hero stats
    // Reloads the hero's items and runes, recalculates every total, then the attack power.
    void setStateAll(int c);
    // setStateAll without reading the item and rune records again: after a change made through
    // the items in memory (equipping), whose records are written from them.
    void setStateFromMemory(int c);
    // Every figure the Hero screen shows (level, points, gear, runes, pets, skins, guild level,
    // collection) is a member of the save, and each change of one passes the save store's member
    // observer: the current hero's totals, which the arena copy uploads, are then marked due and
    // recounted from memory once, on the next look (the server link's next frame, or a reader).
    void noteSaveMemberChanged(const std::string& key);
    // m_bTotalsRecountDue is a flag and not a count, so ten saved changes in one frame cost one
    // recount. Code that needs true totals right after a change calls this before it reads them,
    // or it gets the figures from before.
    void recountTotalsIfDue();
    // These take a hero and no value: each works out one total from sources such as level, stat
    // points, items and runes and puts it into that hero's HeroStats. Load the sources first,
    // since a total counted too early stays wrong until it is counted again.
    void setHp(int c);
    void setATK_Min(int c);
    void setATK_Max(int c);
    void setMAGIC(int c);
    void setDEF(int c);
    void setACC(int c);
    void setDOD(int c);
    void setCRTP(int c);
    void setCrtDmg(int c);
    void setPEN(int c);
    void setPEN_Magic(int c);
    void setMagicDEF(int c);
    void setEffectResistance(int c);
    void setDIE(int c);
    void setDIE_DEF(int c);
    void setCRTP_DEF(int c);
    void setCrtDmg_DEF(int c);
    void setHP_RES(int c);
    void setPetAtkPer(int c);
    void setAtkPer(int c);
    void setAtk_Magic_Per(int c);
    void setHpPer(int c);
    void setGoldInc(int c);
    void setEnhanceStoneInc(int c);
    void setExpInc(int c);
    void setGroceryInc(int c);
    void setMagicStoneInc(int c);
    // This and the six below have empty bodies. Calling them leaves the hero's MP, weight and
    // element figures as they are, so a bonus to one of these has to be added elsewhere.
    void setMp(int) {}
    void setWeight(int) {}
    void setATK_TREE(int) {}
    void setATK_WATER(int) {}
    void setATK_FIRE(int) {}
    void setATK_LIGHT(int) {}
    void setATK_DARK(int) {}
    void setMP_RES(int c);
    // The load path's names for the same calculations.
    void initHp(int c) { setHp(c); }
    // The init names run the very same calculation as the set names, so loading and changing
    // cannot give different totals. A new bonus goes into the set method and reaches both.
    void initATK_Min(int c) { setATK_Min(c); }
    void initATK_Max(int c) { setATK_Max(c); }
    void initMAGIC(int c) { setMAGIC(c); }
    void initDEF(int c) { setDEF(c); }
    void initACC(int c) { setACC(c); }
    void initDOD(int c) { setDOD(c); }
    void initCRTP(int c) { setCRTP(c); }
    void initCrtDmg(int c) { setCrtDmg(c); }
    void initPEN(int c) { setPEN(c); }
    void initPEN_Magic(int c) { setPEN_Magic(c); }
    void initMagicDEF(int c) { setMagicDEF(c); }
    void initEffectResistance(int c) { setEffectResistance(c); }
    void initDIE(int c) { setDIE(c); }
    void initDIE_DEF(int c) { setDIE_DEF(c); }
    void initCRTP_DEF(int c) { setCRTP_DEF(c); }
    void initCrtDmg_DEF(int c) { setCrtDmg_DEF(c); }
    void initHP_RES(int c) { setHP_RES(c); }
    void initPetAtkPer(int c) { setPetAtkPer(c); }
    void initAtkPer(int c) { setAtkPer(c); }
    void initAtk_Magic_Per(int c) { setAtk_Magic_Per(c); }
    void initHpPer(int c) { setHpPer(c); }
    void initGoldInc(int c) { setGoldInc(c); }
    void initEnhanceStoneInc(int c) { setEnhanceStoneInc(c); }
    void initExpInc(int c) { setExpInc(c); }
    void initGroceryInc(int c) { setGroceryInc(c); }
    void initMagicStoneInc(int c) { setMagicStoneInc(c); }
    void initMp(int) {}
    void initWeight(int) {}
    void initATK_TREE(int) {}
    void initATK_WATER(int) {}
    void initATK_FIRE(int) {}
    void initATK_LIGHT(int) {}
    void initATK_DARK(int) {}
    void initMP_RES(int c) { setMP_RES(c); }
    // Reads the total as it was last worked out. stats(c) is const and cannot start a recount, so
    // after a change the figure is old until recountTotalsIfDue, setStateAll or setStateFromMemory
    // has run.
    double getHp(int c) const { return stats(c).HP; }
    double getATK_Min(int c) const { return stats(c).ATK_Min; }
    double getATK_Max(int c) const { return stats(c).ATK_Max; }
    double getMAGIC(int c) const { return stats(c).MAGIC; }
    double getDEF(int c) const { return stats(c).DEF; }
    double getACC(int c) const { return stats(c).ACC; }
    double getDOD(int c) const { return stats(c).DOD; }
    double getCRTP(int c) const { return stats(c).CRTP; }
    double getCrtDmg(int c) const { return stats(c).CrtDmg; }
    double getPEN(int c) const { return stats(c).PEN; }
    double getPEN_Magic(int c) const { return stats(c).PEN_Magic; }
    double getMagicDEF(int c) const { return stats(c).MagicDEF; }
    double getEffectResistance(int c) const { return stats(c).EffectResistance; }
    double getDIE(int c) const { return stats(c).DIE; }
    double getDIE_DEF(int c) const { return stats(c).DIE_DEF; }
    double getCRTP_DEF(int c) const { return stats(c).CRTP_DEF; }
    double getCrtDmg_DEF(int c) const { return stats(c).CrtDmg_DEF; }
    double getHP_RES(int c) const { return stats(c).HP_RES; }
    double getPetAtkPer(int c) const { return stats(c).PetAtkPer; }
    double getAtkPer(int c) const { return stats(c).AtkPer; }
    double getAtk_Magic_Per(int c) const { return stats(c).AtkMagicPer; }
    double getHpPer(int c) const { return stats(c).HpPer; }
    double getGoldInc(int c) const { return stats(c).GoldInc; }
    double getEnhanceStoneInc(int c) const { return stats(c).EnhanceStoneInc; }
    double getExpInc(int c) const { return stats(c).ExpInc; }
    double getGroceryInc(int c) const { return stats(c).GroceryInc; }
    double getMagicStoneInc(int c) const { return stats(c).MagicStoneInc; }
    double getMp(int c) const { return stats(c).MP; }
    double getWeight(int c) const { return stats(c).Weight; }
    double getATK_TREE(int c) const { return stats(c).ATK_TREE; }
    double getATK_FIRE(int c) const { return stats(c).ATK_FIRE; }
    double getATK_WATER(int c) const { return stats(c).ATK_WATER; }
    double getATK_LIGHT(int c) const { return stats(c).ATK_LIGHT; }
    double getATK_DARK(int c) const { return stats(c).ATK_DARK; }
    // The one stat getter that scales its value: a stored 50 comes out as about 0.5. The factor is
    // the float 0.01f widened to double, 0.00999999977..., so the result is 0.49999998... and not
    // exactly 0.5. Do not test it for equality with a round number.
    double getMP_RES(int c) const { return stats(c).MP_RES * static_cast<double>(0.01f); }
    float getAchieveCollectionBonusStatStageTotal(int n);
    double getPetSelectAddStatValue(int kind);
    bool getPurchaseSkinIsPayment(int c, int s) const;
    // One hundredth per guild level: level 7 gives 0.07 and level 0 gives nothing. It is a share
    // and not a percentage, so it must not be divided by 100 again.
    float getGuildLevelBuff() const { return static_cast<float>(m_nGuildLevel) * 0.01f; }
    void setAttackPower(int c);
    double getAttackPowerMax(int c) const;
    double getAttackPowerMaxTop() const { return m_dAttackPowerMaxTop; }
    double getAttackPowerMaxAll() const;
    void setAttackPowerMax(int c);
    void setAttackPowerMaxTop(double v);

    // ---------------------------------------------------------------- stage records and stars
    void setClearStageStar(int m, int d, int s, int stars);
    // Stage records are addressed by three numbers but stored as 23 rows of 41 records, so two of
    // the three have to share one index. Go through these methods instead of indexing m_stage in
    // new code, so that the numbers are folded the same way everywhere.
    void setClearStageTime(int m, int d, int s, int seconds);
    void setClearStageCombo(int m, int d, int s, int combo);
    int getClearStageStar(int m, int d, int s) const;
    int getClearStageTime(int m, int d, int s) const;
    int getClearStageCombo(int m, int d, int s) const;
    // The three mission marks and the star count are separate fields of one StageRecord. Raising a
    // mark and setting the stars are therefore two steps, and a caller has to keep them in line
    // with each other.
    void setClearStageStarMission01(int m, int d, int s, bool unused = true);
    void setClearStageStarMission02(int m, int d, int s, bool unused = true);
    void setClearStageStarMission03(int m, int d, int s, bool unused = true);
    bool getIsClearStageStarMission01(int m, int d, int s) const;
    bool getIsClearStageStarMission02(int m, int d, int s) const;
    bool getIsClearStageStarMission03(int m, int d, int s) const;
    void setStageClearLatestNum(int m, int n);
    int getStageClearLatestNum(int m) const;
    int getStageTotalStar(int m) const;
    int getStageTotalStarByDifficult(int m, int d) const;
    int getMapTotalStar(int chapter) const;
    void saveStageDataAll();
    void initStageClearLatestNum();
    void initWeekDungeonClearTime();
    void initWeekDungeonClearCombo();
    void initRaidClearTime();
    void initRaidClearCombo();
    // Reads with plain jInt, so the stored number is taken as it stands, where jIndex would clamp
    // it. Check the range before using the stage as a table row.
    void initNowStage() { m_nNowStage = jInt("now_stage"); }
    // Times are kept for five dungeons by twenty levels, with the combos in a twin table. The
    // ...Now values further down are single run numbers, and setting them leaves these tables
    // alone.
    void setWeekDungeonClearTime(int dungeon, int level, int seconds);
    void setWeekDungeonClearCombo(int dungeon, int level, int combo);
    int getWeekDungeonClearTime(int dungeon, int level) const;
    int getWeekDungeonClearCombo(int dungeon, int level) const;
    void saveWeekDungeonClearTime();
    void saveWeekDungeonClearCombo();
    // The raid tables are three by twenty, against five by twenty for the week dungeons, so a
    // dungeon number of 3 or 4 is valid there but not here.
    void setRaidClearTime(int raid, int level, int seconds);
    void setRaidClearCombo(int raid, int level, int combo);
    int getRaidClearTime(int raid, int level) const;
    int getRaidClearCombo(int raid, int level) const;
    void saveRaidClearTime();
    void saveRaidClearCombo();
    void setWeekDungeonClearTimeNow(int v) { m_nWeekDungeonClearTimeNow = v; }
    int getWeekDungeonClearTimeNow() const { return m_nWeekDungeonClearTimeNow; }
    void setWeekDungeonClearComboNow(int v) { m_nWeekDungeonClearComboNow = v; }
    int getWeekDungeonClearComboNow() const { return m_nWeekDungeonClearComboNow; }
    void setRaidClearTimeNow(int v) { m_nRaidClearTimeNow = v; }
    int getRaidClearTimeNow() const { return m_nRaidClearTimeNow; }
    void setRaidClearComboNow(int v) { m_nRaidClearComboNow = v; }
    int getRaidClearComboNow() const { return m_nRaidClearComboNow; }
    void setNowStage(int n);
    void setNowStage1(int n);
    int getNowStage() const { return m_nNowStage; }
    double getDestMonStage(float x) const;
    // Static, so it has no player's members to work with: the caller has to pass in whatever the
    // result should depend on, and it can be called without a store.
    static double getDestValue(float x, int n);
    void setIsEquipmentFarming(bool b) { m_bIsEquipmentFarming = b; }
    bool getIsEquipmentFarming() const { return m_bIsEquipmentFarming; }
    void setIsGroceryFarming(bool b) { m_bIsGroceryFarming = b; }
    bool getIsGroceryFarming() const { return m_bIsGroceryFarming; }
    void setIsSuccessParrying(bool b) { m_bIsSuccessParrying = b; }
    bool getIsSuccessParrying() const { return m_bIsSuccessParrying; }
    void initSelectCardGradeMax() { m_nSelectCardGradeMax = 0; }
    // Keeps the highest grade seen: after initSelectCardGradeMax, the grades 2, 4 and 3 leave 4.
    // It cannot lower the value, so without that init a new choice starts from the last one's
    // best.
    void setSelectCardGradeMax(int g) { m_nSelectCardGradeMax = std::max(m_nSelectCardGradeMax, g); }
    int getSelectCardGradeMax() const { return m_nSelectCardGradeMax; }

    // ---------------------------------------------------------------- levelled upgrades
    void initArtifact(int n);
    void saveArtifact(int n, bool flush);
    // k is the number of levels to go up. Read the cost before this call: afterwards
    // getArtifactUpgradeCost speaks of the level after the new one, and the player would be
    // charged for the wrong step.
    void upgradeArtiLevel(int n, int k, bool flush);
    int getArtifactLevel(int n) const;
    double getArtifactValue(int n);
    double getArtifactUpgradeCost(int n);
    void selectArtifact(int n) { m_nSelectArtifact = n; }
    int getArtifact() const { return m_nSelectArtifact; }
    void setArtifactGetNow(int n) { m_nArtifactGetNow = n; }
    int getArtifactGetNow() const { return m_nArtifactGetNow; }
    // Flag first, then the number, while getIsArtifactGet and the upgrade methods start with the
    // number. Swapped arguments compile: (5, true) is taken as on for number 1.
    void setIsArtifactGet(bool on, int n);
    bool getIsArtifactGet(int n) const;
    void setIsAllArtifactGet(bool on);
    void setIsArtifactGetUpdate(bool on);
    bool getIsArtifactGetUpdate() const;
    void initKingdomManage(int n);
    void saveKingdomManage(int n, bool flush);
    void upgradeKingdomManageLevel(int n, int k, bool flush);
    int getKingdomManageLevel(int n) const;
    double getKingdomManageValue(int n);
    double getKingdomManageUpgradeCost(int n);
    // Nothing selects a kingdom-management item: kept for the screens that name them.
    void selectKingdomManage(int) {}
    // 0 for any caller, since selectKingdomManage ignores its argument. A screen has to keep its
    // own choice and pass the number to the level, value and cost methods.
    int getKingdomManage() const { return 0; }
    // The devil, angel and princess families follow the artifact pattern of load, save, upgrade,
    // level, value and cost, with arrays sized by their own NAMEINFO constants. n has a different
    // limit in each, so a number from one family need not be valid in another.
    void initDevilArti(int n);
    void saveDevilArti(int n, bool flush);
    void saveDevilArtiAll();
    void upgradeDevilArtiLevel(int n, int k, bool flush);
    int getDevilArtiLevel(int n) const;
    double getDevilArtiValue(int n);
    double getDevilArtiUpgradeCost(int n);
    void initAngelArti(int n);
    void saveAngelArti(int n, bool flush);
    void saveAngelArtiAll();
    void upgradeAngelArtiLevel(int n, int k, bool flush);
    int getAngelArtiLevel(int n) const;
    double getAngelArtiValue(int n);
    double getAngelArtiUpgradeCost(int n);
    void initPrincess(int n);
    void savePrincess(int n, bool flush);
    void upgradePrincessLevel(int n, int k, bool flush);
    int getPrincessLevel(int n) const;
    double getPrincessValue(int n);
    double getPrincessUpgradeCost(int n);
    void setInfinityUpgradeLevel(int n, int k);
    void saveInfinityUpgradeLevel(int n);
    int getInfinityUpgradeLevel(int n) const;
    double getInfinityUpgradeCost(int n);
    double getInfinityUpgradeValue(int n);
    void setIsInfinityUpgrade(int n, bool on);
    bool getIsInfinityUpgrade(int n) const;

    // ---------------------------------------------------------------- potions and skills
    void upgradePotionLv(int p, int n);
    void savePotionLv(int p, bool flush);
    int getPotionLv(int p) const;
    int getPotionWeight(int p);
    double getPotionUpgradeCost(int p);
    double getPotionEffectValue(int p);
    // The level is an argument here, while getPotionEffectValue(p) has none and goes by the store.
    // So the arena can ask for the effect at an opponent's level without changing the player's
    // own.
    double getPvpPotionEffectValue(int p, int level);
    // The carried weight is a kept sum and is not worked out on reading, so getPotionTotalWeight
    // returns the old load after a new count until initPotionTotalWeight has run.
    void setPotionEa(int p, int n);
    void savePotionEa(int p);
    int getPotionEa(int p) const;
    void resetPotionEa();
    void upgradeSkillLv(int c, int s, int n);
    void saveSkillLv(int c, int s, bool flush);
    int getSkillLv(int c, int s) const;
    void addSkillNowLv(int c, int s, int n);
    void minSkillNowLv(int c, int s, int n);
    void saveSkillNowLv(int c, int s, bool flush);
    int getSkillNowLv(int c, int s) const;
    double getSkillUpgradeCost(int c, int s);
    double getSkillEffectValue(int c, int s);
    double getSkillEffectNextValue(int c, int s);
    double getSkillCooltimeValue(int c, int s);
    double getSkillNeedMp(int c, int s);
    double getSkillOptionValue(int c, int s);
    double getPvpSkillEffectValue(int c, int s, int level);
    // The arena cooldown takes no level, unlike the arena effect, cost and option values around
    // it, so an opponent's skill level cannot be brought into it from the call.
    double getPvpSkillCooltimeValue(int c, int s);
    double getPvpSkillNeedMp(int c, int s, int level);
    double getPvpSkillOptionValue(int c, int s, int level);
    // q, the quick set, comes last, after the flag. An int given for the flag turns into a bool
    // silently: setSkillSelectBtn(1, 4, 2, true) compiles as on = true in set 1 and not as set 2.
    void setSkillSelectBtn(int c, int s, bool on, int q);
    bool getSkillSelectBtn(int c, int s, int q) const;
    void resetSkillSelectBtn(int c, int q);
    void setSkillQuickSet(int c, int q);
    int getSkillQuickSet(int c) const;
    // Arena, raid and world boss have skill choices of their own without quick sets. Changing the
    // normal choice is therefore a separate step from changing theirs, and a new rule for choosing
    // skills has four places to go into.
    void setSkillSelectBtnPvp(int c, int s, bool on);
    bool getSkillSelectBtnPvp(int c, int s) const;
    void setSkillSelectBtnRaid(int c, int s, bool on);
    bool getSkillSelectBtnRaid(int c, int s) const;
    void setSkillSelectBtnWorldBoss(int c, int s, bool on);
    bool getSkillSelectBtnWorldBoss(int c, int s) const;

    // ---------------------------------------------------------------- costumes and pets
    void upgradeCostumeLv(int n, int k);
    void saveCostumeLv(int n, bool flush);
    int getCostumeLv(int n) const;
    int getCostumeUnlockLv(int n);
    double getCostumeUpgradeCost(int n);
    double getCostumeEffectValue(int n);
    void upgradePurchaseCostumeLv(int n, int k);
    void savePurchaseCostumeLv(int n, bool flush);
    int getPurchaseCostumeLv(int n) const;
    int getPurchaseCostumeUnlockLv(int n);
    double getPurchaseCostumeUpgradeCost(int n);
    double getPurchaseCostumeEffectValue(int n);
    // Owning a paid costume and its level are two values. Loading lifts the level to at least 1,
    // bought or not, so ask getPurchaseCostumeIsPayment and not the level whether the player has
    // it.
    void setPurchaseCostumeIsPayment(int n, bool owned);
    bool getPurchaseCostumeIsPayment(int n) const;
    // Buys paid costume n (the purchase confirmations' tag 100 + n): spends its diamond price
    // (column 9 of "pay_costume_info"), owns it at level 1 and writes the file once, after all
    // three, so no stop leaves it owned at level 0.
    void buyPurchaseCostume(int n);
    // Its diamond price.
    int getPurchaseCostumePrice(int n);
    // c is the hero, 0 to 4, and n the costume. Both are ints, so swapped arguments compile and
    // would give a costume to the wrong hero.
    void setCostumeSelectedNum(int c, int n);
    int getCostumeSelectedNum(int c);
    void setIsSelectCostume(int n, bool on);
    bool getIsSelectCostume(int n) const;
    void saveIsSelectCostume(int n);
    void setIsSelectPurchaseCostume(bool on);
    bool getIsSelectPurchaseCostume() const { return m_bIsSelectPurchaseCostume; }
    void saveIsSelectPurchaseCostume();
    void setPreviewSelectCostume(int n) { m_nPreviewSelectCostume = n; }
    int getPreviewSelectCostume() const { return m_nPreviewSelectCostume; }
    // Two marks for a costume change, and lowering one leaves the other up. Two readers can thus
    // each notice the change once; code that announces a change to both has to raise both.
    void setCostumeChanged(bool b) { m_bCostumeChanged = b; }
    bool getCostumeChanged() const { return m_bCostumeChanged; }
    void setCostumeChangedPop(bool b) { m_bCostumeChangedPop = b; }
    bool getCostumeChangedPop() const { return m_bCostumeChangedPop; }
    void setPurchaseSkinIsPayment(int c, int s, bool owned);
    void upgradePetLv(int n, int k);
    void savePetLv(int n, bool flush);
    int getPetLv(int n) const;
    int getPetType(int n);
    double getPetUpgradeCost(int n);
    double getPetAttackValue(int n);
    double getPetAddStatValue(int n);
    double getPvpPetAttackValue(int n, int level);
    void setPetSelectBtn(int n, bool on, bool flush);
    bool getPetSelectBtn(int n) const;
    void setPetSelectedNum(int n);
    int getPetSelectedNum() const { return m_nSelectedPet; }
    void setPetisPayment(int n, bool owned);
    bool getPetisPayment(int n) const;
    void setPetPreviewNum(int n) { m_nPetPreviewNum = n; }
    int getPetPreviewNum() const { return m_nPetPreviewNum; }
    void setIsPetInfoChange(bool b) { m_bIsPetInfoChange = b; }
    bool getIsPetInfoChange() const { return m_bIsPetInfoChange; }
    void setPetChanged(bool b) { m_bPetChanged = b; }
    bool getPetChanged() const { return m_bPetChanged; }

    // ---------------------------------------------------------------- campaign, endless climb, quest progress
    void setKingdomStageNum(int n);
    int getKingdomStageNum() const { return m_nStageKingdomNum; }
    void setIsKingdomStageNumChange(bool b) { m_bIsKingdomStageNumChange = b; }
    bool getIsKingdomStageNumChange() const { return m_bIsKingdomStageNumChange; }
    bool getIsEpisodeClear(int e) const;
    void setIsEpisodeClear(int e, bool on);
    void setEpisodeNum(int e);
    int getEpisodeNum() const;
    void setSelectKnigdomStageNum(int n) { m_nSelectKingdomStageNum = n; }
    int getSelectKnigdomStageNum() const { return m_nSelectKingdomStageNum; }
    int getKingdomMapType();
    void setSelectMapNum(int n) { m_nSelectMapNum = n; }
    int getSelectMapNum() const { return m_nSelectMapNum; }
    void setSelectStageNum(int n) { m_nSelectStageNum = n; }
    int getSelectStageNum() const { return m_nSelectStageNum; }
    void setSelectStageType(int n) { m_nSelectStageType = n; }
    int getSelectStageType() const { return m_nSelectStageType; }
    // The endless stage counts from 1: the member starts there and the loader lifts anything
    // lower, so 0 is no stage. The furthest stage and the cumulative value are members of their
    // own with their own save methods.
    void setStageInfinityNum(int n);
    int getStageInfinityNum();
    int getInfinityMax() const { return m_nStageInfinityNumMax; }
    void saveInfinityMax();
    int getCumulativeInfinityValue() const { return m_nStageInfinityCumulative; }
    void saveCumulativeInfinityValue();
    int getInfinityMapType();
    double getSoulStoneValueFromReset();
    double getCumulativeSoulStone() const { return m_dSoulstoneCumulative; }
    void saveCumulativeSoulStone();
    int getCumulativeResetCount() const { return m_nCumulativeReset; }
    void saveCumulativeResetCount();
    void setInfinityStageReset();
    void setStatChange(bool b) { m_bStatChange = b; }
    bool getStatChange() const { return m_bStatChange; }
    void setSkillChange(bool b) { m_bSkillChange = b; }
    bool getSkillChange() const { return m_bSkillChange; }

    // ---------------------------------------------------------------- timers, entry counters, resets
    void setAdsTime(int n, unsigned t);
    // The setter takes the time as unsigned, but the member and the getter are int, so a time has
    // to stay at or below 2,147,483,647 to come back unchanged. n counts from 1 to 10.
    void saveAdsTime(int n);
    int getAdsTime(int n) const;
    void setFreeGachaTime(int n, unsigned t);
    void saveFreeGachaTime(int n);
    int getFreeGachaTime(int n) const;
    void setFreeGoldTime(unsigned t);
    void saveFreeGoldTime();
    int getFreeGoldTime() const { return m_nFreeGoldTime; }
    void setFreeDiaTime(unsigned t);
    void saveFreeDiaTime();
    int getFreeDiaTime() const { return m_nFreeDiaTime; }
    void setFreeGachaCount(int n);
    int getFreeGachaCount() const { return m_nFreeGachaCount; }
    bool checkIsFreeDia() const;
    bool checkIsFreeGold() const;
    bool checkIsFreeAds() const;
    void setBossWeekCount(int n, int k);
    void setBossGuildCount(int n, int k);
    void setBossCount(int n, int k);
    void setRaidCount(int n, int k);
    void setCompetitionCount(int n, int k);
    void setWorldBossCount(int k);
    // The limits of n differ: five entries for the week dungeons, three for guild bosses, twenty
    // for bosses, five for raids and six for competitions. The world boss has a single counter and
    // takes no number. Check n against its own array and not a neighbour's.
    int getBossWeekCount(int n) const;
    int getBossGuildCount(int n) const;
    int getBossCount(int n) const;
    int getRaidCount(int n) const;
    int getCompetitionCount(int n) const;
    int getWorldBossCount() const { return m_nWorldbossCount; }
    void resetBossWeekCount(int n);
    void resetBossGuildCount(int n);
    void resetRaidCount(int n);
    void resetCompetitionCount(int n);
    void resetWorldBossCount();
    // The week and guild savers take a flush flag and the other entry savers do not. Where an
    // entry is spent together with something else, only these two let the caller hold the file
    // write back.
    void saveBossWeekCount(int n, bool flush);
    void saveBossGuildCount(int n, bool flush);
    void saveBossCount(int n);
    void saveRaidCount(int n);
    void saveCompetitionCount(int n);
    void saveWorldBossCount();
    int getBossWeekTotalEnterCount() const;
    int getBossGuildTotalEnterCount() const;
    void setBossWeekTotalEnterCount(int n);
    void setBossGuildTotalEnterCount(int n);
    void setBossEnterCount(int n);
    int getBossEnterCount() const { return m_nBossEnterCountTotal; }
    void setBossWeekEnterCount(int n);
    // Easy to mix up with getBossWeekTotalEnterCount: this one returns m_nBossWeekEnterCountTotal,
    // loaded from "boss_week_enter_count_total", and has a setter with the matching name. Look at
    // which pair a caller uses before changing either.
    int getBossWeekEnterCount() const { return m_nBossWeekEnterCountTotal; }
    void initBossWeekEnterCount() { m_nBossWeekEnterCountTotal = jInt("boss_week_enter_count_total"); }
    void setBossWeekIsReset(bool b);
    void saveBossWeekIsReset();
    bool getBossWeekIsReset() const { return m_bBossWeekIsReset; }
    void setBossGuildIsReset(bool b);
    void saveBossGuildIsReset();
    bool getBossGuildIsReset() const { return m_bBossGuildIsReset; }
    void setBossIsReset(bool b);
    void saveBossIsReset();
    bool getBossIsReset() const { return m_bBossIsReset; }
    void setRaidIsReset(bool b);
    void saveRaidIsReset();
    bool getRaidIsReset() const { return m_bRaidIsReset; }
    void setWorldBossIsReset(bool b);
    void saveWorldBossIsReset();
    bool getWorldBossIsReset() const { return m_bWorldbossIsReset; }
    void setBossResetTime(int t);
    void saveBossResetTime();
    int getBossResetTime() const { return m_nBossResetTime; }
    void setRaidResetTime(int t);
    void saveRaidResetTime();
    int getRaidResetTime() const { return m_nRaidResetTime; }
    void setWorldBossResetTime(int t);
    void saveWorldBossResetTime();
    int getWorldBossResetTime() const { return m_nWorldbossResetTime; }
    void setIsPowerCharge(bool b);
    void setPowerChargeTime(unsigned t);
    // After an energy spend: a recharge that was not running (energy was full) starts counting
    // from the server time now.
    void restartPowerChargeClock();
    void saveIsPowerCharge();
    void savePowerChargeTime();
    // The flag says whether a recharge is running and the time says since when, so they mean
    // something only as a pair. A raised flag beside an old time would also credit the hours in
    // which energy was already full; restartPowerChargeClock prevents that after a spend.
    bool getIsPowerCharge() const { return m_bPowerChargeBool; }
    int getPowerChargeTime() const { return m_nPowerChargeTime; }
    void setGoldBooster(int n);
    // The number of boosters, apart from the switch that setIsExpBooster sets. Having some does
    // not switch one on, and a raised switch does not say that any are left, so a battle has to
    // look at both.
    void setExpBooster(int n);
    void setUpgradeStoneBooster(int n);
    void setManaStoneBooster(int n);
    void saveGoldBooster(bool flush);
    void saveExpBooster(bool flush);
    void saveUpgradeStoneBooster(bool flush);
    void saveManaStoneBooster(bool flush);
    int getGoldBooster() const { return m_nBoosterGold; }
    int getExpBooster() const { return m_nBoosterExp; }
    int getUpgradeStoneBooster() const { return m_nBoosterUpgradeStone; }
    int getManaStoneBooster() const { return m_nBoosterManaStone; }
    void setIsGoldBooster(bool on, bool flush);
    void setIsExpBooster(bool on, bool flush);
    void setIsUpgradeStoneBooster(bool on, bool flush);
    void setIsManaStoneBooster(bool on, bool flush);
    bool getIsGoldBooster() const { return m_bBoosterUseGold; }
    bool getIsExpBooster() const { return m_bBoosterUseExp; }
    bool getIsUpgradeStoneBooster() const { return m_bBoosterUseUpgradeStone; }
    bool getIsManaStoneBooster() const { return m_bBoosterUseManaStone; }

    // ---------------------------------------------------------------- cards
    void setCard_Common_Level(int n, int level);
    // n runs from 1 to 20 for common cards but from 1 to 10 for rare, epic and legend. A loop
    // written for the common cards would run past the eleven entries of the other arrays.
    void setCard_Rare_Level(int n, int level);
    void setCard_Epic_Level(int n, int level);
    void setCard_Legend_Level(int n, int level);
    int getCard_Common_Level(int n) const;
    int getCard_Rare_Level(int n) const;
    int getCard_Epic_Level(int n) const;
    int getCard_Legend_Level(int n) const;
    void setCard_Common_Value(int n, int k);
    void setCard_Rare_Value(int n, int k);
    void setCard_Epic_Value(int n, int k);
    void setCard_Legend_Value(int n, int k);
    void setCard_Common_Value_Max(int n, int v);
    void setCard_Rare_Value_Max(int n, int v);
    void setCard_Epic_Value_Max(int n, int v);
    void setCard_Legend_Value_Max(int n, int v);
    int getCard_Common_Value(int n) const;
    int getCard_Rare_Value(int n) const;
    int getCard_Epic_Value(int n) const;
    int getCard_Legend_Value(int n) const;
    void setIsUpgrade_Card_Common(int n, bool on);
    void setIsUpgrade_Card_Rare(int n, bool on);
    void setIsUpgrade_Card_Epic(int n, bool on);
    void setIsUpgrade_Card_Legend(int n, bool on);
    bool getIsUpgrade_Card_Common(int n) const;
    bool getIsUpgrade_Card_Rare(int n) const;
    bool getIsUpgrade_Card_Epic(int n) const;
    bool getIsUpgrade_Card_Legend(int n) const;
    void setIsUpgrade_Card_Notify(bool on);
    void setIsUpgrade_Card_Common_Notify(bool on);
    void setIsUpgrade_Card_Rare_Notify(bool on);
    void setIsUpgrade_Card_Epic_Notify(bool on);
    void setIsUpgrade_Card_Legend_Notify(bool on);
    // One overall mark and one for each of the four grades, five fields in all. Lowering the
    // overall one says nothing about the grades, so a screen that clears a grade has to check the
    // others before it clears the overall mark.
    bool getIsUpgrade_Card_Notify() const { return m_bCardUpgradeNotify; }
    bool getIsUpgrade_Card_Common_Notify() const { return m_bCardUpgradeCommonNotify; }
    bool getIsUpgrade_Card_Rare_Notify() const { return m_bCardUpgradeRareNotify; }
    bool getIsUpgrade_Card_Epic_Notify() const { return m_bCardUpgradeEpicNotify; }
    bool getIsUpgrade_Card_Legend_Notify() const { return m_bCardUpgradeLegendNotify; }
    // The four checks are not const and may go through the shared table look-up. A pointer from
    // getXmlGameData held across such a call can change its text, so copy the cell first.
    bool checkIsCard1();
    bool checkIsCard2();
    bool checkIsCard3();
    bool checkIsCard4();
    void setIsCardUnlock(bool b) { m_bIsCardUnlock = b; }
    bool getIsCardUnlock() const { return m_bIsCardUnlock; }
    void resetSelectCardCount();
    void addSelectCardCount() { ++m_nSelectCardCount; }
    int getSelectCardCount() const { return m_nSelectCardCount; }
    // The order is grade, card, pick, all ints, so the compiler does not notice a wrong order.
    // pick is 0 to 2, the place in the two arrays of three, and the same number the getters take.
    void setSelectCardInfo(int grade, int card, int pick);
    int getSelectCardGrade(int pick) const;
    int getSelectCardType(int pick) const;
    void setIsSelectCard(bool b) { m_bIsSelectCard = b; }
    bool getIsSelectCard() const { return m_bIsSelectCard; }

    // ---------------------------------------------------------------- quests (story, daily, tutorial)
    void setQuest_Story_Value(int n, int k);
    void setQuest_Story_Value_Max(int n, int v);
    int getQuest_Story_Value(int n) const;
    void setQuest_Story_Level(int n, int level, bool flush);
    int getQuest_Story_Level(int n) const;
    void setIsReward_Quest_Story(int n, bool on);
    bool getIsReward_Quest_Story(int n) const;
    void setIsReward_Quest_Notify(bool on);
    bool getIsReward_Quest_Notify() const { return m_bQuestStoryRewardNotify; }
    // Progress has 23 entries by quest number, while the day's choice is five numbers in
    // m_nQuestDailyNum. Take a number from getQuestDailyNum first and ask for the progress of that
    // quest; the position 1 to 5 is no quest number.
    void setQuest_Daily_Value(int n, int k);
    void setQuest_Daily_Value_Max(int n, int v);
    int getQuest_Daily_Value(int n) const;
    void resetQuest_Daily_Value();
    void set_Is_Quest_Daily(int n, bool on);
    bool get_Is_Quest_Daily(int n) const;
    void reset_Is_Quest_Daily();
    void setIsReward_Quest_Daily(int n, bool on, bool flush);
    bool getIsReward_Quest_Daily(int n) const;
    void resetIsReward_Quest_Daily();
    // Draws the day's quests. Progress, done marks and reward marks sit in places of their own, so
    // a new day means their resets as well: otherwise a quest drawn again would begin with the
    // earlier day's progress.
    void setRandomQuestDailyNum();
    int getQuestDailyNum(int i) const;
    bool checkQuestDailyNum(int n) const;
    bool isFirstQuestDaily() const;
    void setQuest_Daily_GetReward_TotalCount(int k);
    int getQuest_Daily_GetReward_TotalCount() const { return m_nQuestDailyGetRewardTotalCount; }
    void setQuest_Tutorial_Value_Max(int n, int v);
    void setQuest_Tutorial_AchieveNum(int k);
    int getQuest_Tutorial_AchieveNum() const { return m_nQuestTutorialAchieveNum; }
    void setIsReward_Quest_Tutorial(int n, bool on);
    bool getIsReward_Quest_Tutorial(int n) const;
    void resetQuest_Tutorial();

    // ---------------------------------------------------------------- materials, crafting, enhancement run
    void setGroceryValue(int m, double x);
    void saveGroceryValue(int m, bool flush);
    double getGroceryValue(int m) const;
    // Clears the thirty battle amounts and leaves the stock in m_dGrocery alone. Both arrays use
    // the same numbers, so material 22 found in a fight is entry 22 in each.
    void initInGameGrocery() { m_dGroceryBattle.fill(0.0); }
    void setInGameGrocery(int m, double x);
    double getInGameGrocery(int m) const;
    bool getIsCraftStone(int recipe);
    // Returns nothing, so it cannot report a shortage. Ask getIsCraftStone(recipe) first and take
    // the materials with this call afterwards, with the same recipe number.
    void setCraftStoneMinValue(int recipe);
    void setSellStoneRefundValue(int recipe);
    void setCraftStoneNum(int n) { m_nCraftStoneNum = n; }
    int getCraftStoneNum() const { return m_nCraftStoneNum; }
    void setGrocerySelectNum(int n) { m_nGrocerySelectNum = n; }
    int getGrocerySelectNum() const { return m_nGrocerySelectNum; }
    // Replaces the sum, unlike the enhancement counters below, which add. The caller passes the
    // whole amount and not one sale's share.
    void setGrocerySellAllGold(double g) { m_dGrocerySellAllGold = g; }
    double getGrocerySellAllGold() const { return m_dGrocerySellAllGold; }
    void resetGrocerySellAllGold() { m_dGrocerySellAllGold = 0.0; }
    // Stored as given. getEnhanceSettingMaxValue, 20 at the start and without a setter, is the
    // limit the caller has to apply before this call.
    void setEnhanceSettingGoalValue(int n) { m_nEnhanceGoal = n; }
    int getEnhanceSettingGoalValue() const { return m_nEnhanceGoal; }
    int getEnhanceSettingMaxValue() const { return m_nEnhanceGoalMax; }
    // Adds, as the success, fail and spent setters do, while setEnhanceResult replaces. Three
    // tries with one success are total +1 three times, success +1 once and fail +1 twice, which
    // gives 3, 1 and 2.
    void setEnhanceTotalCount(int n) { m_nEnhanceTotal += n; }
    void setEnhanceSuccessCount(int n) { m_nEnhanceSuccess += n; }
    void setEnhanceFailCount(int n) { m_nEnhanceFail += n; }
    void setEnhanceResult(int r) { m_nEnhanceResult = r; }
    void setEnhanceRollMinValue(int n) { m_nEnhanceRollSpent += n; }
    int getEnhanceTotalCount() const { return m_nEnhanceTotal; }
    int getEnhanceSuccessCount() const { return m_nEnhanceSuccess; }
    int getEnhanceFailCount() const { return m_nEnhanceFail; }
    int getEnhanceResult() const { return m_nEnhanceResult; }
    int getEnhanceRollMinValue() const { return m_nEnhanceRollSpent; }
    // The counters go on adding up across runs, so this has to come before a new one, or its
    // summary would include the tries and rolls of the last.
    void resetEnhanceAtOnce();

    // ---------------------------------------------------------------- passes, collection, reward marks, red dots
    void setIsLevelRewardAchievement(int n, bool on, bool flush);
    bool getIsLevelRewardAchievement(int n) const;
    void setIsStarRewardByStage(int a, int b, int c, bool on);
    bool getIsStarRewardByStage(int a, int b, int c) const;
    void setIsScenarioOpen(int n, bool on);
    bool getIsScenarioOpen(int n) const;
    void setIsPassReward(int p, int t, int s, bool on);
    bool getIsPassReward(int p, int t, int s) const;
    void setIsGetAllPassReward(int p, bool on);
    bool getIsGetAllPassReward(int p) const;
    void setPassStartTime(int p, int t, bool flush);
    int getPassStartTime(int p) const;
    int getTotalClearStageNormalPoint() const;
    bool checkIsPass1() const;
    bool checkIsPass2() const;
    void resetAllPassData();
    void achieveCollection(int stage, int mark, bool unused = true);
    bool getIsAchieveCollection(int stage, int mark) const;
    float getAchieveCollectionBonusStat(int stage, int mark);
    float getCollectionBonusStat(int stage, int mark);
    int getAchieveCollectionCountAll() const;
    void resetCollection();
    bool checkIsPetEnhance();
    void setIsEquipment(bool b);
    // Not const, unlike getIsPost and the getters on m_bRedDot, which just return a field. Asking
    // may change the store, so do not call it from code that relies on nothing changing.
    bool getIsEquipment();
    void setIsRune(bool b);
    bool getIsRune();
    bool getIsCharacterStat();
    void setIsCollection(bool b);
    bool getIsCollection();
    void setIsPetEnhance(bool b) { m_bIsPetEnhance = b; }
    bool getIsPetEnhance() const { return m_bIsPetEnhance; }
    void setIsPost(bool b) { m_bIsPost = b; }
    bool getIsPost() const { return m_bIsPost; }
    // Eight marks share m_bRedDot by fixed numbers: 0 attendance, 1 pass, 2 shop, 3 adventure, 4
    // dungeon, 5 tower, 6 raid, 7 arena. A setter and its getter must name the same number, and a
    // ninth mark needs a longer array.
    void setIsAttendance(bool b) { m_bRedDot[0] = b; }
    bool getIsAttendance() const { return m_bRedDot[0]; }
    void setIsPass(bool b) { m_bRedDot[1] = b; }
    bool getIsPass() const { return m_bRedDot[1]; }
    void setIsShop(bool b) { m_bRedDot[2] = b; }
    bool getIsShop() const { return m_bRedDot[2]; }
    void setIsAdventure(bool b) { m_bRedDot[3] = b; }
    bool getIsAdventure() const { return m_bRedDot[3]; }
    void setIsDungeon(bool b) { m_bRedDot[4] = b; }
    bool getIsDungeon() const { return m_bRedDot[4]; }
    void setIsTower(bool b) { m_bRedDot[5] = b; }
    bool getIsTower() const { return m_bRedDot[5]; }
    void setIsRaid(bool b) { m_bRedDot[6] = b; }
    bool getIsRaid() const { return m_bRedDot[6]; }
    void setIsArena(bool b) { m_bRedDot[7] = b; }
    bool getIsArena() const { return m_bRedDot[7]; }

    // ---------------------------------------------------------------- hero choice, equipped items, stat allocation
    void saveCharacterType(int h, bool flush);
    void setCharacterType(int h, bool flush);
    void setIsChangeCharacterType(bool b) { m_bIsChangeCharacterType = b; }
    bool getIsChangeCharacterType() const { return m_bIsChangeCharacterType; }
    // h is 0 to 4 and s is 0 to 5, since m_nEquip is five heroes by six places. What a hero wears
    // feeds the totals, so follow a change with setStateFromMemory(h) or the stats stay those of
    // the old gear.
    void setEquipItemNum(int h, int s, int item);
    void saveEquipItemNum(int h, int s, bool flush);
    int getEquipItemNum(int h, int s);
    int getCharacterStatPoint(int h) const;
    int getCharacterStat(int h, int s) const;
    // Allocating works in memory and saveCharacterStat writes it. To give up an allocation, reload
    // the stat and the free points together: with just one of them back, the spent points would be
    // lost or counted twice.
    void addCharacterStat(int h, int s, int k);
    void minCharacterStat(int h, int s, int k);
    void saveCharacterStat(int h, int s, bool flush);
    // One hero's free points, or one of its stats, reloaded from the save store: what was
    // allocated since the last save is dropped.
    void initCharacterStatPoint(int h);
    void initCharacterStat(int h, int s);
    void resetAllCharacterStatPoint(int h);
    static std::string getStatKey(int itemStatKind);
    static std::string getStoneStatKey(int kind, bool option);
    // Where toasts, popups, sounds and reward cells go (the screens' owner installs it).
    void setUiLink(C_DATA_MANAGER_UI_LINK* link);
    C_DATA_MANAGER_UI_LINK* getUiLink() const { return m_pUiLink; }

private:
    // Private, so ordinary callers cannot make a second store, whose members would drift from the
    // first while both wrote to the same keys.
    C_DATA_MANAGER();

    // ---------------------------------------------------------------- progress groups' own state
    // The totals of one hero's stats; only the attack-power bests are stored.
    struct HeroStats {
        // The totals begin at 0, so a hero not yet calculated reads as 0 in all of them. That
        // looks like a very weak hero and not like an error, so calculate before comparing heroes.
        double HP = 0, MP = 0, Weight = 0, ATK_Min = 0, ATK_Max = 0, MAGIC = 0, DEF = 0, ACC = 0, DOD = 0,
               CRTP = 0, CrtDmg = 0, PEN = 0, PEN_Magic = 0, MagicDEF = 0, EffectResistance = 0, DIE = 0,
               DIE_DEF = 0, CRTP_DEF = 0, CrtDmg_DEF = 0, HP_RES = 0, MP_RES = 0, PetAtkPer = 0, AtkPer = 0,
               AtkMagicPer = 0, HpPer = 0, GoldInc = 0, EnhanceStoneInc = 0, ExpInc = 0, GroceryInc = 0,
               MagicStoneInc = 0, ATK_TREE = 0, ATK_WATER = 0, ATK_FIRE = 0, ATK_LIGHT = 0, ATK_DARK = 0;
    };
    // Reading and writing are two methods: stats gives a const reference to the getters, statsOf
    // one that the calculators may change. As long as getters use stats, none of them can alter a
    // total.
    const HeroStats& stats(int c) const;
    HeroStats& statsOf(int c);
    double levelCol(int c, int column);
    double statPoints(int c, int slot, float factor) const;
    // The item and rune sums take a kind and no hero, so they work on whatever gear is in memory.
    // That gear must be the hero's whose total is being counted, which is why setStateAll reloads
    // it before it recalculates.
    double itemSum(int kind);
    double runeBasic(int kind);
    double runeOption(int kind);
    double skinBonus(int c, int s);
    C_POWER_INPUT powerInputOf(int c);
    void calcAllStats(int c);
    // One currency: member, key, cap, flush on add and on spend, its icon.
    void addCurrency(double& v, const char* k, double cap, double amount, bool flush, eng::Node* icon);
    // v is the member itself, by reference, and k its save key. The two have to belong together,
    // or one currency's amount would be written under another's name.
    void minCurrency(double& v, const char* k, double amount, bool flush);
    void storyTargetCheck(int n);
    void dailyNoticeCheck(int n);
    // The level comes in by reference, and fmt with n makes the save key. Because the helper is
    // shared, a format copied from another family would write one family's level over the other's.
    int upgradeLevel(int& level, int k, const char* fmt, int n, bool flush);
    void showCardNotice();
    void cardValueChanged(const char* table, int n, int copies, int level);
    bool cardReady(const char* table, int count, const int* lv, const int* copies);
    void spendEntry(int& v, int k, const std::string& k2, bool flush, const char* total);
    void refill(int& v, int value, const std::string& k, bool flush);
    void setBooster(int& v, int n, const char* k);
    C_DATA_MANAGER_UI_LINK m_defaultUiLink;
    // Starts at the store's own default link, so getUiLink can be used before any screen has
    // installed one. The default is part of the same object and lives just as long as this
    // pointer.
    C_DATA_MANAGER_UI_LINK* m_pUiLink = &m_defaultUiLink;

    std::array<HeroStats, 5> m_heroStats{};
    double m_dInGameGold = 0, m_dInGameEnhanceRoll = 0, m_dInGameManaStone = 0, m_dInGameSoulStone = 0;
    // Weak: the counters belong to the scene that showed them, which can go without saying so.
    eng::WeakHandle<eng::Node> m_pGoldSprite, m_pDiaSprite, m_pSoulStoneSprite, m_pSoulCoinSprite, m_pGuildCoinSprite,
        m_pEnhanceRollSprite, m_pHighEnhanceRollSprite;
    float m_fDestExpPercent = 0, m_fDestGoldPercent = 0, m_fDestGroceryPercent = 0;
    int m_nAdsTimeTerm = 0, m_nAdCount = 0;
    bool m_bAdsRewardSuccess = false, m_bAdsRewardFail = false;
    double m_dInGameExp = 0;
    int m_nLevelBackup = 0;
    bool m_bIsLevelUp = false, m_bIsSkillUnlock = false, m_bSkillSlotChange = false;
    // Five dungeons with twenty levels each, all 0 at first. 0 stands for no record, so code that
    // looks for the quickest time must not take it for a time.
    std::array<std::array<int, 20>, 5> m_nWeekDungeonClearTime{}, m_nWeekDungeonClearCombo{};
    std::array<std::array<int, 20>, 3> m_nRaidClearTime{}, m_nRaidClearCombo{};
    int m_nWeekDungeonClearTimeNow = 0, m_nWeekDungeonClearComboNow = 0, m_nRaidClearTimeNow = 0,
        m_nRaidClearComboNow = 0, m_nSelectCardGradeMax = 0;
    bool m_bIsEquipmentFarming = false, m_bIsGroceryFarming = false, m_bIsSuccessParrying = false;
    int m_nSelectArtifact = 0, m_nArtifactGetNow = 0;
    int m_nPreviewSelectCostume = 0, m_nPetPreviewNum = 0;
    bool m_bCostumeChanged = false, m_bCostumeChangedPop = false, m_bIsPetInfoChange = false, m_bPetChanged = false;
    bool m_bIsKingdomStageNumChange = false, m_bStatChange = false, m_bSkillChange = false;
    int m_nSelectKingdomStageNum = 0, m_nSelectMapNum = 0, m_nSelectStageNum = 0, m_nSelectStageType = 0,
        m_nKingdomMapType = 1;
    int m_nBossWeekEnterCountTotal = 0;
    bool m_bIsCardUnlock = false, m_bIsSelectCard = false;
    int m_nSelectCardCount = 0;
    std::array<int, 3> m_nSelectCardGrade{}, m_nSelectCardType{};
    int m_nCraftStoneNum = 0, m_nGrocerySelectNum = 0;
    double m_dGrocerySellAllGold = 0;
    int m_nEnhanceGoal = 0, m_nEnhanceGoalMax = 20, m_nEnhanceTotal = 0, m_nEnhanceSuccess = 0, m_nEnhanceFail = 0,
        m_nEnhanceResult = 0, m_nEnhanceRollSpent = 0;
    bool m_bIsEquipmentDot = false, m_bIsRuneDot = false, m_bIsStatDot = false, m_bIsCollectionDot = false,
         m_bIsPetEnhance = false, m_bIsPost = false, m_bIsChangeCharacterType = false;
    std::array<bool, 8> m_bRedDot{};
    // Keeps 0, 1 and 2 and turns 3 and above into 0; a negative number passes unchanged. A new
    // event variant 3 would therefore read as 0 until this limit is raised.
    static int eventNum(int v) { return (v < 3) ? v : 0; }

    // Save-store access: every read and write of the store goes through these.
    static std::string key(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // The readers are const, yet the write guard has to know which keys were read, so noteKeyRead
    // records them in a mutable set. A new reader has to do the same, or a write to a key that was
    // read before the full load is refused.
    int jInt(const std::string& k) const;
    // A stored number the game uses as a table row, an array index or a node number: clamped into
    // [lo, hi], with one log line naming the key when the save held something else.
    int jIndex(const std::string& k, int lo, int hi) const;
    double jDouble(const std::string& k) const;
    bool jBool(const std::string& k) const;
    std::string jString(const std::string& k) const;
    Json::Value jArray(const std::string& k) const;
    // The write side of the store. With flush the value reaches the file at once; without it the
    // change waits in the store for the next flush and is lost if the process ends before that.
    void jSetInt(const std::string& k, int v, bool flush);
    void jSetDouble(const std::string& k, double v, bool flush);
    void jSetBool(const std::string& k, bool v, bool flush);
    void jSetString(const std::string& k, const std::string& v, bool flush);
    // The array comes in by value, so the caller can go on editing its own copy, such as
    // m_jChattingBlockList, without changing what was handed over.
    void jSetArray(const std::string& k, Json::Value v, bool flush);
    int jTimeInt(const std::string& k) const;
    void jSetTimeInt(const std::string& k, int v, bool flush);
    // Before the first full load the members hold construction defaults, not the player's
    // values, so a write then may only land on a key whose value is the store's own: one it has
    // read or written since it was made, or one the save does not hold yet. Any other write is
    // refused with a log line: a fight or screen run over an unloaded store (a reply that pushed
    // one over the title) would otherwise write zeros over the saved gold and diamonds. The same
    // holds for the time stamps' file (the load, save and rank-reset times), key by key.
    enum SaveFile { USER_DATA, TIME_DATA };
    // file defaults to the player's save, so a write to the time file has to say TIME_DATA. Left
    // out, the key is looked for in the wrong set, and the answer is about another file. A caller
    // that gets false must not write.
    bool mayWriteKey(const std::string& k, SaveFile file = USER_DATA);
    void noteKeyRead(const std::string& k, SaveFile file = USER_DATA) const;
    // Two sets, indexed by SaveFile: 0 for the player's save and 1 for the time file. A third file
    // needs another enumerator and a longer array. They are mutable because const readers add to
    // them.
    mutable std::unordered_set<std::string> m_keysOwnedBeforeLoad[2];
    // One value per index: arr[i] = (this->*read)(key(fmt, i + keyShift)) for i in [first, last],
    // for the key families that number their entries.
    template <class A, class V>
    void loadEach(A& arr, int first, int last, const char* fmt, int keyShift,
                  V (C_DATA_MANAGER::*read)(const std::string&) const);
    // Writes a value and keeps what the store holds, so memory never runs ahead of the file.
    void saveAndReread(const char* k, double& v, bool flush);
    // Non-const references take no conversion, so the member's own type picks the overload, and a
    // float member does not compile. The member is overwritten with what the store gives back, so
    // it can differ from the value passed in.
    void saveAndReread(const char* k, int& v, bool flush);
    void saveAndReread(const char* k, bool& v, bool flush);
    // Writes the save file now and reads it back (what a flushing write does).
    void jFlush();
    // The ad reward of the current type, and one currency of a bundle (kinds as reward cells).
    void grantAdReward();
    void grantCurrency(int kind, double amount);

    // Add with a cap: the sum compared as an unsigned number must be within [0, cap].
    static bool addWithin(int& value, int n, int cap);
    void setPvpValue(int arena, int field, int v);
    // Turns a damage sum into a step of the named table. steps has to match that table's length:
    // too many would ask for rows that are not there, too few would put the best rewards out of
    // reach.
    int damageStep(const char* table, int steps, double sum);
    // Finds the step in one table and reads the reward from another, so their rows have to match
    // step for step. A step added to one table alone would shift what players are paid.
    int stepRewardCell(const char* stepTable, int steps, double sum, const char* rewardTable, int column);
    void addBox(eng::Node* layer, eng::Node* box);

    // A raw static pointer, so nothing destroys the store on its own when the program ends;
    // release is the method for that. Pointers kept from getInstance are no longer valid
    // afterwards.
    static C_DATA_MANAGER* s_pInstance;
    // Null until it is set, with a default object for it in the store below. A default cannot go
    // away before the store does, while an installed object can, so whoever removes one has to see
    // that this pointer no longer leads to it.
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
    // Sized by a NAMEINFO constant, so a new potion makes the array longer by itself. Saves
    // written before hold no key for the new entry, so its loader has to cope with a missing one.
    std::array<int, NAMEINFO::E_POTION_MAX> m_nPotionLv{};
    std::array<std::array<int, NAMEINFO::E_SKILL_MAX>, 5> m_nSkillLv{}, m_nSkillNowLv{};
    std::array<bool, 5> m_bSkillSlot04Unlock{};
    std::array<int, NAMEINFO::E_COSTUME_MAX> m_nCostumeLv{}, m_nPurchaseCostumeLv{};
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
    std::array<int, NAMEINFO::E_ARTIFACT_MAX> m_nArtifactLv{};
    std::array<int, NAMEINFO::E_PRINCESS_MAX> m_nPrincessLv{};
    std::array<int, NAMEINFO::E_KINGDOM_MANAGE_MAX> m_nKManageLv{};
    std::array<int, NAMEINFO::E_DEVIL_ARTI_MAX> m_nDevilArtiLv{};
    std::array<int, NAMEINFO::E_ANGEL_ARTI_MAX> m_nAngelArtiLv{};
    int m_nCharacterType = 0;
    // Gear and allocated stats have the same shape, five heroes by six, but the second index means
    // a worn place in one and a stat in the other. The compiler cannot tell them apart, so take
    // care when copying code between them.
    std::array<std::array<int, 6>, 5> m_nEquip{}, m_nStat{};
    std::array<int, 5> m_nStatPoint{};
    std::array<int, NAMEINFO::E_POTION_MAX> m_nPotionEa{};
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
    // A ranked record's eight counters, stored under one key prefix.
    void loadPvpRecord(PvpRecord& r, const char* prefix);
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
    bool m_bTutorialBattle = false;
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
    // Kept as a Json value, so the list can go to the store through jSetArray without conversion.
    // The order of its entries is the order in which the list getters count.
    Json::Value m_jChattingBlockList;
    bool m_bIsHpBarView = false, m_bIsDamageLog = false;
    std::array<std::array<bool, 6>, 23> m_bAchieveCollection{};  // stage 1..22, entry 1..5
    std::array<eng::Vec2, 11> m_joystickPos{};

private:
    // ---------------------------------------------------------------- run state
    // Weak: a scene's layers go with the scene, and the next scene may register none of its own
    // (the title after a restart); a reply's toast must then find null, never a freed layer.
    eng::WeakHandle<eng::Node> m_pMainLoadingSceneLayer, m_pMainSceneLayer, m_pGameSceneLayer, m_pBgLayer,
        m_pSkill2Layer, m_pUILayer, m_pJoystickLayer, m_pLobbyBgLayer, m_pLobbyUILayer, m_pLobbyCharacterLayer,
        m_pLobbyParallaxNode, m_pInGameBgLayer, m_pInGameCharacterLayer, m_pInGameParallaxNode;
    int m_nInGameWaveNum = 0, m_nInGameWaveLeftNum = 1, m_nInGameWaveRightNum = 1;
    bool m_bIsBattle = false, m_bIsBattle1 = false, m_bIsBattle2 = false, m_bIsPvpBattle = false,
         m_bIsPvpInfinityBattle = false;
    int m_nCostumePreviewType = 0;
    bool m_bQuestGetRewards = false, m_bPopup = false;
    float m_fSwingGagePoint = 1.0f;

    bool m_bIsInAppPurchase = false;
    int m_nBlockType = 0;
    bool m_bIsAccountUnknown = false;
    unsigned m_uChatBlockTime = 0, m_uGameBlockTime = 0;

    // Three counters for three jobs of the one-second tick: automatic save, update check and
    // backup-id check. With one each, a job that falls due restarts its own count and does not put
    // off the others.
    double m_dAutoSaveCounter = 0, m_dDataUpdateCounter = 0, m_dBackupIdCheckCounter = 0;
    double m_dStagePlayTime = 0;
    int m_nServerTime = 0;
    // False at first, while the server time is 0. C_BOOST_TIME tests the connection before it uses
    // the time for that reason: with a clock at 0, a boost that ended at 1000 would seem to have
    // 1000 seconds left.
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
    // Goes up with the first full load. isProgressLoaded reports it, and the guard on writes
    // depends on it: raised too early, it would let the default zeros above be written over the
    // player's saved values.
    bool m_bProgressLoaded = false;
    bool m_bTotalsRecountDue = false;
    int m_nGamePlayScene = 0;
    std::array<bool, 8> m_bIsPause{};
    bool m_bBtnTouchLock = false, m_bIsResurrection = false, m_bIsStageUnLock = false, m_bIsRecover = false,
         m_bIsNewAccount = false, m_bIsBackupIdError = false;
    int m_nServerListLatestNumber = 1, m_nServerListNowNumber = 0;
    int m_nJoystickDirection = 0;
    bool m_bJoystickPosChange = false;
    // Weak: the second hub never forgets them, and the mail-count reply (the endless stage's, or
    // one sent from anywhere) can come after that hub has gone.
    eng::WeakHandle<eng::Node> m_pPostBtn, m_pQuestBtn;
    int m_nOfflineTurm = 0;

    bool m_bIsExchangeUserName = false, m_bExchangeGuildInfo = false, m_bIsGuildTraining = false,
         m_bIsGuildOpen = false;

    bool m_bIsExpPurchase = false, m_bIsVipPurchase = false, m_bIsEnhanceRollPurchase = false;
    int m_nAdmobRewardType = 0;
    // Belongs to m_nAdmobRewardType above. Change that member through its setter even inside this
    // class, since a direct write would leave an old fight's mark on the new reward.
    bool m_bFightAdReward = false;
    int m_nCloudLoadCount = 0;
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
};
