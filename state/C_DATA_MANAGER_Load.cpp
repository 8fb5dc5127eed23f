// The reload of every persistent value, in the order scenes rely on, the values derived from
// them, and the core save family. Each step's loader lives in C_DATA_MANAGER_Loaders.cpp.
#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

// Writes the member to the save store and at once takes back what the store returns for that key,
// so memory and store agree after each save. The non-const reference picks the overload by the
// member's exact type. A float member fits none of the three, which is why saveKingdomNowTime
// converts by hand.
void C_DATA_MANAGER::saveAndReread(const char* k, double& v, bool flush) {
    jSetDouble(k, v, flush);
    v = jDouble(k);
}
void C_DATA_MANAGER::saveAndReread(const char* k, int& v, bool flush) {
    jSetInt(k, v, flush);
    v = jInt(k);
}
void C_DATA_MANAGER::saveAndReread(const char* k, bool& v, bool flush) {
    jSetBool(k, v, flush);
    v = jBool(k);
}

// ------------------------------------------------------------------------------------ derived values

void C_DATA_MANAGER::initStateAll() {
    // The totals read the collection marks and the guild level, which the fixed order loads only
    // later; read them here too so the first totals of a launch are already right.
    initAchieveCollection();
    initGuildLevel();
    // Only the first three heroes have their totals rebuilt, the same three whose equipment, stats
    // and stat points the loaders read. Within a pass the item and stone data are loaded before
    // the two calculations run, and the next hero starts only when this one's totals are finished.
    for (int h = 0; h < 3; ++h) {
        m_pHooks->loadItemData(h);
        m_pHooks->loadStoneData();
        calcAllStats(h);
        m_pHooks->calcHeroStats(h);
    }
    // Runs once after the loop, not per hero, so the power figures are taken from finished totals
    // and the server link hears of one recount instead of three.
    initAttackPower();
}
// Folds a hero's totals into one number and touches no member, so it can rate any input. Example:
// ATK_Min 100, ATK_Max 200 and MAGIC 300 give b = 200; HP 1000, MP 1000 and Weight 50 give (1000 +
// 1000 + 1000) / 300 = 10; ACC 50 adds 200 * 50 * 0.01 = 100. With everything else at 0 the power
// is about 110.
double C_DATA_MANAGER::calcAttackPower(const C_POWER_INPUT& s) {
    // The float constant is widened on purpose of type only: it keeps float rounding, about
    // 0.00999999978. A plain double 0.01 would shift every result slightly and no longer match
    // power values already saved.
    const double c = static_cast<double>(0.01f);
    const double b = (s.ATK_Min + s.ATK_Max + s.MAGIC) / 3;
    // Most terms scale with b, so a hero with no attack and no magic keeps only the HP, MP, DIE
    // and DIE_DEF shares. The critical terms multiply two percentages: CrtDmg 150 and CRTP 20 with
    // b = 200 give 150 * (200 * 20 * 0.01) * 0.01 = 60. The five elements are summed first and
    // count a fifth: a sum of 100 adds 200 * 100 * 0.01 * 0.2 = 40.
    return (s.HP + s.MP + s.HP * s.Weight / 50) / 300 + b * s.ACC * c + b * (s.MagicDEF * c + s.DEF * c) * 0.5 +
           b * s.DOD * c + s.CrtDmg * (b * s.CRTP * c) * c + b * s.PEN * c + b * s.PEN_Magic * c +
           s.HP * s.DIE * c * 0.2 + s.HP * s.DIE_DEF * c * 0.2 + s.CrtDmg_DEF * (b * s.CRTP_DEF * c) * c +
           b * ((s.ATK_TREE + s.ATK_WATER + s.ATK_FIRE + s.ATK_LIGHT + s.ATK_DARK) * c * static_cast<double>(0.2f));
}
void C_DATA_MANAGER::initAttackPower() {
    // All five slots are filled, including the two heroes whose totals initStateAll does not
    // rebuild. m_pServerLink is used right after without a test, so it must be set before the
    // first recount.
    for (int h = 0; h < 5; ++h) m_dAttackPower[h] = calcAttackPower(powerInputOf(h));
    // Every recount of the totals ends here.
    m_pServerLink->onHeroTotalsRecounted();
}
// Returns the figure stored by the last initAttackPower and calculates nothing. After a change to
// a hero's totals it stays at the old value until the next recount. An index outside 0..4 gives 0.
double C_DATA_MANAGER::getAttackPower(int hero) const {
    return (hero >= 0 && hero < 5) ? m_dAttackPower[hero] : 0.0;
}

// ------------------------------------------------------------------------------------ the reload
void C_DATA_MANAGER::initDataAll() {
    // The steps run one after the other on this one object, and some read members that earlier
    // steps filled. Before moving a step, check what its loader and the calculations called from
    // here read.
    initLangType();                   // 1
    initGold();                       // 2
    initDia();
    initSoulStone();
    initSoulCoin();
    initEnhanceRoll();
    initManaStone();
    initHighEnhanceRoll();
    initPowerRoll();
    initLevel();                      // 3
    initExp();
    initGuildCoin();                  // 4
    initInventoryMax();               // 5
    initStoneInventoryMax();          // 6
    initNowStage();                   // 7
    initBossStage();
    initPotionLv();                   // 8
    initSkillLv();                    // 9
    initSkillNowLv();
    initIsSkillSlot_04_Unlock();      // 10
    initCostumeLv();                  // 11
    initPurchaseCostumeLv();
    initCostumeSelectedNum();         // 12
    initIsSelectCostume();
    initIsSelectPurchaseCostume();    // 13
    initPetLv();                      // 14
    initPetSelectedNum();             // 15
    initDeadMonEa();
    initGemEa();                      // 16
    initAdsTime();                    // 17
    initAdsRewardCount();
    initAdsDailyCount();
    initGameSpeed();                  // 18
    initVipPotionValue();             // 19
    initIsVip();
    initVipTime();
    initExpPotionValue();
    initIsExp();
    initExpTime();
    initKeySilver();                  // 20
    initKeyRed();
    initKeyGold();
    initQuestCastle();                // 21
    initQuestMonster();
    initQuestInfinity();
    // Second read of the same key as in step 15. Nothing in between writes the member here, so the
    // result is the same.
    initDeadMonEa();
    initQuestStoryNowValue();         // 22
    initQuestTutorialNowValue();      // 23
    initQuestStoryRewardNotify();     // 24
    initQuestDailyNowValue();         // 25
    initIsQuestDaily();
    initQuestDailyNum();              // 26
    initQuestDailyGetRewardTotalCount();  // 27
    initQuestTutorialAchieveNum();
    initPurchaseCount();
    initIsReview();                   // 28
    initPlayTime();                   // 29
    initUserName();                   // 30
    initUserNumber();
    initUUID();
    initBackupId();
    initBackupCode();
    initKingdomLevel();               // 31
    initKingdomNowTime();
    // The countdowns come from the game table and not from the save, so each reload starts every
    // building on a full interval. Time already waited before the reload is not carried over.
    initKingdomIntervalTime();        // 32
    // The elapsed time has no save key. Zero beside a full countdown is the same pair
    // updateKingdom leaves behind after a payment.
    m_fKingdomCheckTime.fill(0.0f);   // 33
    for (int n = 0; n < NAMEINFO::E_ARTIFACT_MAX; ++n) {  // 34 (the five families have one size)
        initArtifact(n);
        initPrincess(n);
        initKingdomManage(n);
        initDevilArti(n);
        initAngelArti(n);
    }
    initCharacterType();              // 35
    initEquipItemNum();               // 36
    initCharacterStat();
    initCharacterStatPoint();
    // Placed after the levels, skills, costumes, pets, artifacts, equipment and stats above. A new
    // loader whose value enters the hero totals has to go before this step; one placed later is
    // missing from the totals until something recounts them.
    initStateAll();                   // 37
    initPotionEa();                   // 38
    // Multiplies the potion amounts by their weights, so it must follow initPotionEa. Run earlier,
    // it would sum the amounts from before the reload.
    initPotionTotalWeight();          // 39
    initItemUniqueNum();              // 40
    initStoneUniqueNum();
    initInfinityMax();
    initStageInfinityNum();           // 41
    initCumulativeInfinityValue();    // 42
    initCumulativeSoulStone();
    initCumulativeResetCount();
    initKingdomStageNum();
    initAutoType();
    initAutoSkillType();
    initAdsTimeList();                // 43
    initFreeGachaCount();             // 44
    initFreeGachaTime();
    initFreeGoldTime();
    initFreeDiaTime();
    for (int i = 0; i < 20; ++i) initBossCount(i);  // 45
    initBossIsReset();                // 46
    initBossResetTime();
    initRaidCount();                  // 47 (competition counts: step 52)
    initStoneTotalCount();
    initBossWeekCount();
    initBossWeekDifficulty();
    initStageDifficulty();            // 48
    initBossWeekIsReset();            // 49
    initBossGuildCount();             // 50
    initBossGuildDifficulty();
    initBossGuildIsReset();           // 51
    initCompetitionCount();           // 52
    initRaidIsReset();                // 53
    initRaidResetTime();
    initWorldBossCount();
    initWorldBossIsReset();
    initWorldBossResetTime();
    initIsPowerCharge();
    initPowerChargeTime();
    initLoadTime();                   // 54
    initSaveTime();
    initRankResetTime();
    initIsItemAutoSell();             // 55
    initIsAutoRestart();
    initIsAutoReset();
    initAttackPowerMax();             // 56
    // Second power count of the reload, after the one at the end of initStateAll. The server link
    // is therefore notified twice per reload, both times before m_bProgressLoaded is set below.
    initAttackPower();                // 57
    initAttackPowerMaxTop();          // 58
    initIsAutoRestart_Kingdom();      // 59
    initIsAutoRestart_Boss();
    initIsAutoNext_Boss();
    initIsAutoRestart_InfinityPvp();
    initIsStopMotion();
    initSwingModeOn();
    initInfinityUpgradeLevel();       // 60
    initPvpRecord();                  // 61
    initPvpEnterCount();
    initPvpNextResetTime();
    initLatestPvpUserName();          // 62
    initLatestPvpUserNumber();
    initPvpInfinityRecord();          // 63
    initPvpMirrorRecord();            // 64
    initIsMembership();               // 65
    initIsPurchaseBoostPack();
    initGoldticketPurchaseTime();     // 66
    initGoldticketPossibleTime();
    initGoldticketGetCount();
    initGoldticketGetCountTotal();
    initIsGoldTicketGetReward();
    initIsBatterySaving();            // 67
    initIsBurnInSaving();
    initIsOutPause();
    initIsAutoPause();
    initPackagePurchaseCount();       // 68
    initStoneGachaPurchaseCount();
    initEquipmentGachaPurchaseCount();
    initDiaGachaCount();              // 69
    initDiaGachaCountGrocery();
    initVipPotionCount();
    initNowPosition();
    initBossEnterCount();
    initGroceryValue();               // 70
    initInGameGrocery();              // 71
    initInfinityDifficulty();         // 72
    initBossDifficulty();
    initSecretShopList();             // 73
    initIsPurchaseSecretShopList();
    initRouletteCountNow();           // 74
    initRouletteCountUseTotal();
    initRouletteAdsCount();
    initRouletteAdsCountTotal();
    initAdmobAdsTime();
    initSecretShopAdsCount();
    initSecretShopAdsCountTotal();
    initAdmobAdsTimeSecretShop();
    initEnhanceRollPurchseValue();
    initIsExchangePossibleUserName(); // 75
    initIsGuildMake();
    initGuildName();
    initGuildMarkNum();
    // Already read inside initStateAll for the first totals; the same key is read again here at
    // its place in the order.
    initGuildLevel();
    initServerNumber();
    initCard_Common_Level();          // 76
    initCard_Rare_Level();
    initCard_Epic_Level();
    initCard_Legend_Level();
    initCard_Common_Value();          // 77
    initCard_Rare_Value();
    initCard_Epic_Value();
    initCard_Legend_Value();
    initIsUpgrade_Card_Notify();      // 78
    initIsUpgrade_Card_Common_Notify();
    initIsUpgrade_Card_Rare_Notify();
    initIsUpgrade_Card_Epic_Notify();
    initIsUpgrade_Card_Legend_Notify();
    initStageDataAll();               // 79
    initStageClearLatestNum();        // 80, with the dungeon and raid records kept beside the stages
    initWeekDungeonClearTime();
    initWeekDungeonClearCombo();
    initRaidClearTime();
    initRaidClearCombo();
    initBossWeekEnterCount();
    initIsGoldBooster();              // 81
    initIsExpBooster();
    initIsUpgradeStoneBooster();
    initIsManaStoneBooster();
    initGoldBooster();
    initExpBooster();
    initUpgradeStoneBooster();
    initManaStoneBooster();
    initChattingBlockList();          // 82
    initIsHpBarView();                // 83
    initIsDamageLog();
    initAchieveCollection();          // 84
    initJoystickPosition();           // 85
    // Set only when every loader has run, so code that tests the flag does not take half-loaded
    // members for the player's progress. Loaders added to this method belong above it.
    m_bProgressLoaded = true;
    // Every member now holds the save's value: the keys owned before the load are no longer asked.
    for (auto& keys : m_keysOwnedBeforeLoad) std::unordered_set<std::string>().swap(keys);
}

// ------------------------------------------------------------------------------------ save family

void C_DATA_MANAGER::saveGold(bool flush) { saveAndReread("gold", m_dGold, flush); }
void C_DATA_MANAGER::saveDia(bool flush) { saveAndReread("dia", m_dDia, flush); }
void C_DATA_MANAGER::saveSoulStone(bool flush) { saveAndReread("soul_stone", m_dSoulStone, flush); }
void C_DATA_MANAGER::saveEnhanceRoll(bool flush) { saveAndReread("upgrade_stone", m_dEnhanceRoll, flush); }
void C_DATA_MANAGER::saveHighEnhanceRoll(bool flush) { saveAndReread("high_enhance_roll", m_dHighEnhanceRoll, flush); }
// The three key counts are written without being read back, unlike the currencies above: the
// member itself stays the reference.
void C_DATA_MANAGER::saveKeySilver(bool flush) { jSetInt("key_silver_value", m_nKeySilver, flush); }
void C_DATA_MANAGER::saveKeyRed(bool flush) { jSetInt("key_red_value", m_nKeyRed, flush); }
void C_DATA_MANAGER::saveKeyGold(bool flush) { jSetInt("key_gold_value", m_nKeyGold, flush); }
void C_DATA_MANAGER::saveNowStage() {
    saveAndReread("now_stage", m_nNowStage, true);
}
void C_DATA_MANAGER::saveBossStage() {
    saveAndReread("boss_Stage", m_nBossStage, true);
}
void C_DATA_MANAGER::saveAdsTime() { jSetInt("ads_time", m_nAdsTime, true); }
void C_DATA_MANAGER::saveAdmobAdsTime() { jSetInt("admob_ads_time", m_nAdmobAdsTime, true); }
void C_DATA_MANAGER::saveDeadMonEa() { jSetInt("dead_monster_count", m_nDeadMonEa, true); }
// Uses the time variant of the setter, matching jTimeInt in initSaveTime. The two must change
// together. It stores m_nSaveTime as it stands and does not ask the clock, so the member has to be
// updated first.
void C_DATA_MANAGER::saveSaveTime() { jSetTimeInt("data_save_time", m_nSaveTime, true); }
void C_DATA_MANAGER::savePlayTime() { jSetDouble("game_play_time", m_dPlayTime, false); }
void C_DATA_MANAGER::saveKingdomNowTime() {
    // All twenty are written before any is read back. The float widens to double on the way in and
    // is narrowed again on the way out, which loses nothing.
    for (int k = 0; k < 20; ++k) jSetDouble(key("kingdom_%02d_now_time", k), m_fKingdomNowTime[k], true);
    for (int k = 0; k < 20; ++k) m_fKingdomNowTime[k] = static_cast<float>(jDouble(key("kingdom_%02d_now_time", k)));
}
void C_DATA_MANAGER::saveItemUniqueNum() { jSetInt("item_unique_num", m_nItemUniqueNum, false); }
void C_DATA_MANAGER::saveArtifactAll() {
    for (int i = 0; i < 22; ++i) jSetInt(key("artifact_level_%02d", i), m_nArtifactLv[i], false);
}
void C_DATA_MANAGER::saveKingdomManageAll() {
    for (int i = 0; i < 22; ++i) jSetInt(key("k_manage_level_%02d", i), m_nKManageLv[i], false);
}
void C_DATA_MANAGER::savePrincessAll() {
    for (int i = 0; i < 22; ++i) jSetInt(key("princess_level_%02d", i), m_nPrincessLv[i], false);
}

// Writes the members as they stand, so it belongs after initDataAll; before that they do not hold
// the player's values. It covers only the values listed: kingdom levels, for example, are stored
// by saveKingdomLevel at each change. A new value that must be part of a full save needs its own
// call here.
void C_DATA_MANAGER::saveDataAll() {
    saveGold(true);
    saveDia(true);
    saveSoulStone(true);
    saveEnhanceRoll(true);
    saveHighEnhanceRoll(true);
    saveNowStage();
    saveBossStage();
    saveAdsTime();
    saveAdmobAdsTime();
    saveSaveTime();
    saveKeySilver(true);
    saveKeyRed(true);
    saveKeyGold(true);
    saveDeadMonEa();
    savePlayTime();
    saveKingdomNowTime();
    saveItemUniqueNum();
    saveArtifactAll();
    saveKingdomManageAll();
    savePrincessAll();
}
