// The reload of every persistent value, in the order scenes rely on, and the core save family.
#include <algorithm>
#include <cstdlib>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
template <class A>
void atLeast(A& arr, int lo) {
    for (auto& v : arr) v = std::max(v, lo);
}
}  // namespace

template <class A, class V>
void C_DATA_MANAGER::loadEach(A& arr, int first, int last, const char* fmt, int keyShift,
                              V (C_DATA_MANAGER::*read)(const std::string&) const) {
    for (int i = first; i <= last; ++i) arr[i] = (this->*read)(key(fmt, i + keyShift));
}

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

void C_DATA_MANAGER::loadPvpRecord(PvpRecord& r, const char* prefix) {
    r.win = jInt(key("%swin_count", prefix));
    r.lose = jInt(key("%slose_count", prefix));
    r.rankPoint = jInt(key("%srank_point", prefix));
    r.rankGrade = jInt(key("%srank_grade", prefix));
    r.sucWin = jInt(key("%ssuc_win_count", prefix));
    r.sucWinMax = jInt(key("%ssuc_win_max_count", prefix));
    r.totalUser = jInt(key("%stotal_user_count", prefix));
    r.myRank = jInt(key("%smy_rank", prefix));
}

// ------------------------------------------------------------------------------------ per-key loaders

void C_DATA_MANAGER::initLevel() {
    loadEach(m_nLevel, 0, 4, "character_%02d_level", 1, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initExp() {
    loadEach(m_dExp, 0, 4, "character_%02d_exp", 1, &C_DATA_MANAGER::jDouble);
}
void C_DATA_MANAGER::initInventoryMax() {
    // Sizes below 151 are the starting 150 (the shop sells slots above it).
    for (int h = 0; h < 5; ++h) {
        const int v = jInt(key("cha_%02d_inventory_max", h + 1));
        m_nInventoryMax[h] = v < 151 ? 150 : v;
    }
}
void C_DATA_MANAGER::initPotionLv() {
    loadEach(m_nPotionLv, 0, 5, "potion_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initSkillLv() {
    for (int h = 0; h < 5; ++h)
        for (int s = 0; s < 18; ++s) m_nSkillLv[h][s] = jInt(key("character_%02d_skill_level_%02d", h + 1, s));
}
void C_DATA_MANAGER::initSkillNowLv() {
    for (int h = 0; h < 5; ++h)
        for (int s = 0; s < 18; ++s)
            m_nSkillNowLv[h][s] = jInt(key("character_%02d_skill_now_level_%02d", h + 1, s));
}
void C_DATA_MANAGER::initIsSkillSlot_04_Unlock() {
    loadEach(m_bSkillSlot04Unlock, 0, 4, "character_%02d_skill_slot_04_unlock", 1, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initCostumeSelectedNum() {
    loadEach(m_nSelectedCostumeNum, 0, 4, "selected_costume_number_%02d", 1, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initIsSelectCostume() {
    loadEach(m_bIsSelectCostume, 0, 4, "is_select_costume_%02d", 1, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initGemEa() {
    loadEach(m_nGemEa, 0, 4, "quest_gem_ea_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initQuestDailyNum() {
    loadEach(m_nQuestDailyNum, 1, 5, "quest_daily_num_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initUserName() { m_strUserName = jString("user_name"); }
void C_DATA_MANAGER::initUUID() { m_strUUID = jString("user_uuid"); }
void C_DATA_MANAGER::initBackupId() { m_strBackupId = jString("backup_id"); }
void C_DATA_MANAGER::initBackupCode() { m_strBackupCode = jString("backup_code"); }
void C_DATA_MANAGER::initKingdomIntervalTime() {
    for (int k = 0; k < 20; ++k) m_fKingdomIntervalTime[k] = static_cast<float>(getXmlGameDouble("kingdom", k + 1, 4));
}
void C_DATA_MANAGER::initStateAll() {
    // The totals read the collection marks and the guild level, which the fixed order loads only
    // later; read them here too so the first totals of a launch are already right.
    initAchieveCollection();
    m_nGuildLevel = jInt("guild_level");
    for (int h = 0; h < 3; ++h) {
        m_pHooks->loadItemData(h);
        m_pHooks->loadStoneData();
        calcAllStats(h);
        m_pHooks->calcHeroStats(h);
    }
    initAttackPower();
}
void C_DATA_MANAGER::initPotionEa() {
    for (int p = 0; p < 6; ++p) m_nPotionEa[p] = std::max(0, jInt(key("potion_ea_%02d", p)));
}
void C_DATA_MANAGER::initPotionTotalWeight() {
    m_dPotionTotalWeight = 0;
    for (int p = 0; p < 6; ++p) {
        const int w = m_nPotionEa[p] * getXmlGameInt("potion", p + 1, 4);
        eng::log("potion weight = %d", w);
        m_dPotionTotalWeight += w;
    }
}
void C_DATA_MANAGER::initAttackPowerMax() {
    loadEach(m_dAttackPowerMax, 0, 4, "cha_%02d_attack_power_max", 1, &C_DATA_MANAGER::jDouble);
}
double C_DATA_MANAGER::calcAttackPower(const C_POWER_INPUT& s) {
    const double c = static_cast<double>(0.01f);
    const double b = (s.ATK_Min + s.ATK_Max + s.MAGIC) / 3;
    return (s.HP + s.MP + s.HP * s.Weight / 50) / 300 + b * s.ACC * c + b * (s.MagicDEF * c + s.DEF * c) * 0.5 +
           b * s.DOD * c + s.CrtDmg * (b * s.CRTP * c) * c + b * s.PEN * c + b * s.PEN_Magic * c +
           s.HP * s.DIE * c * 0.2 + s.HP * s.DIE_DEF * c * 0.2 + s.CrtDmg_DEF * (b * s.CRTP_DEF * c) * c +
           b * ((s.ATK_TREE + s.ATK_WATER + s.ATK_FIRE + s.ATK_LIGHT + s.ATK_DARK) * c * static_cast<double>(0.2f));
}
void C_DATA_MANAGER::initAttackPower() {
    for (int h = 0; h < 5; ++h) m_dAttackPower[h] = calcAttackPower(powerInputOf(h));
}
double C_DATA_MANAGER::getAttackPower(int hero) const {
    return (hero >= 0 && hero < 5) ? m_dAttackPower[hero] : 0.0;
}
void C_DATA_MANAGER::initInfinityUpgradeLevel() {
    loadEach(m_nInfinityUpgradeLv, 0, 9, "infinity_upgrade_%02d_level", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initSecretShopList() {
    loadEach(m_nSecretShopList, 0, 5, "secret_shop_list_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initIsPurchaseSecretShopList() {
    loadEach(m_bSecretShopIsPurchase, 0, 5, "secret_shop_is_purchse_%02d", 0, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initCard_Common_Level() {
    loadEach(m_nCardCommonLv, 1, 20, "card_common_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Rare_Level() {
    loadEach(m_nCardRareLv, 1, 10, "card_rare_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Epic_Level() {
    loadEach(m_nCardEpicLv, 1, 10, "card_epic_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Legend_Level() {
    loadEach(m_nCardLegendLv, 1, 10, "card_legend_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initStageDataAll() {
    for (int m = 0; m <= 22; ++m)
        for (int s = 0; s <= 40; ++s) {
            StageRecord& r = m_stage[m][s];
            r.star = jInt(key("stage_%02d_clear_star_%03d", m, s));
            r.time = jInt(key("stage_%02d_clear_time_%03d", m, s));
            r.combo = jInt(key("stage_%02d_clear_combo_%03d", m, s));
            r.mission1 = jBool(key("stage_%02d_star_mission_01_%03d", m, s));
            r.mission2 = jBool(key("stage_%02d_star_mission_02_%03d", m, s));
            r.mission3 = jBool(key("stage_%02d_star_mission_03_%03d", m, s));
        }
}
void C_DATA_MANAGER::initAchieveCollection() {
    for (int s = 1; s <= 22; ++s)
        for (int e = 1; e <= 5; ++e) m_bAchieveCollection[s][e] = jBool(key("achieve_collection_stage%02d_%02d", s, e));
}
void C_DATA_MANAGER::initJoystickPosition() {
    for (int n = 0; n <= 10; ++n)
        m_joystickPos[n] = eng::Vec2(static_cast<float>(jDouble(key("joystick_pos_%d_x", n))),
                                     static_cast<float>(jDouble(key("joystick_pos_%d_y", n))));
}
void C_DATA_MANAGER::initGroceryUniqueNum() { m_nGroceryUniqueNum = jInt("grocery_unique_num"); }

// ------------------------------------------------------------------------------------ the reload

void C_DATA_MANAGER::initDataAll() {
    initLangType();                                                        // 1
    m_dGold = jDouble("gold");                                             // 2
    m_dDia = jDouble("dia");
    m_dSoulStone = jDouble("soul_stone");
    m_dSoulCoin = jDouble("soul_coin");
    m_dEnhanceRoll = jDouble("upgrade_stone");
    m_dManaStone = jDouble("mana_stone");
    m_dHighEnhanceRoll = jDouble("high_enhance_roll");
    m_dPowerRoll = jDouble("power_roll");
    initLevel();                                                           // 3
    initExp();
    m_dGuildCoin = jDouble("guild_coin");                                  // 4
    initInventoryMax();                                                    // 5
    m_nStoneInventoryMax = std::max(50, jInt("stone_inventory_max"));      // 6
    m_nNowStage = jInt("now_stage");                                       // 7
    m_nBossStage = jInt("boss_Stage");
    initPotionLv();                                                        // 8
    initSkillLv();                                                         // 9
    initSkillNowLv();
    initIsSkillSlot_04_Unlock();                                           // 10
    for (int c = 0; c < 22; ++c) {                                         // 11
        m_nCostumeLv[c] = std::max(1, jInt(key("costume_level_%02d", c)));
        m_nPurchaseCostumeLv[c] = std::max(1, jInt(key("purchase_costume_level_%02d", c)));
    }
    initCostumeSelectedNum();                                              // 12
    initIsSelectCostume();
    m_bIsSelectPurchaseCostume = jBool("is_select_purchase_costume");      // 13
    loadEach(m_nPetLv, 0, 20, "pet_level_%02d", 0, &C_DATA_MANAGER::jInt);  // 14
    m_nSelectedPet = jInt("selected_pet_number");                          // 15
    m_nDeadMonEa = jInt("dead_monster_count");
    initGemEa();                                                           // 16
    m_nAdsTime = jInt("ads_time");                                         // 17
    m_nAdsRewardCount = jInt("ads_reward_count");
    m_nAdsDailyCount = jInt("ads_daily_count");
    m_fGameSpeed = static_cast<float>(jDouble("game_speed"));              // 18
    m_nVipPotionValue = jInt("vip_potion_value");                          // 19
    m_bIsVip = jBool("is_vip");
    m_nVipTime = jInt("vip_time");
    m_nExpPotionValue = jInt("exp_potion_value");
    m_bIsExp = jBool("is_exp");
    m_nExpTime = jInt("exp_time");
    m_nKeySilver = jInt("key_silver_value");                               // 20
    m_nKeyRed = jInt("key_red_value");
    m_nKeyGold = jInt("key_gold_value");
    m_nQuestCastle = jInt("quest_castle");                                 // 21
    m_nQuestMonster = jInt("quest_monster");
    m_nQuestInfinity = jInt("quest_infinity");
    m_nDeadMonEa = jInt("dead_monster_count");
    loadEach(m_nQuestStoryNow, 1, 20, "quest_story_now_value_%02d", 0, &C_DATA_MANAGER::jInt);  // 22
    loadEach(m_nQuestTutorialNow, 1, 40, "quest_tutorial_now_value_%02d", 0, &C_DATA_MANAGER::jInt);  // 23
    m_bQuestStoryRewardNotify = jBool("quest_story_reward_notify");        // 24
    for (int q = 0; q < 23; ++q) {                                         // 25
        m_nQuestDailyNow[q] = jInt(key("quest_daily_now_value_%02d", q));
        m_bIsQuestDaily[q] = jBool(key("is_quest_daily_%02d", q));
    }
    initQuestDailyNum();                                                   // 26
    m_nQuestDailyGetRewardTotalCount = jInt("quest_daily_get_reward_total_count");  // 27
    m_nQuestTutorialAchieveNum = jInt("quest_tutorial_achieve_num");
    m_nPurchaseCount = jInt("purchase_count");
    m_bIsReview = jBool("is_review");                                      // 28
    m_dPlayTime = jDouble("game_play_time");                               // 29
    initUserName();                                                        // 30
    m_nUserNumber = jInt("user_number");
    initUUID();
    initBackupId();
    initBackupCode();
    for (int k = 0; k < 20; ++k) {                                         // 31
        m_nKingdomLv[k] = jInt(key("kingdom_%02d_level", k));
        m_fKingdomNowTime[k] = static_cast<float>(jDouble(key("kingdom_%02d_now_time", k)));
    }
    initKingdomIntervalTime();                                             // 32
    m_fKingdomCheckTime.fill(0.0f);                                        // 33
    for (int i = 0; i < 22; ++i) {                                         // 34
        m_nArtifactLv[i] = std::max(1, jInt(key("artifact_level_%02d", i)));
        m_nPrincessLv[i] = std::max(1, jInt(key("princess_level_%02d", i)));
        m_nKManageLv[i] = std::max(1, jInt(key("k_manage_level_%02d", i)));
        m_nDevilArtiLv[i] = std::max(1, jInt(key("devil_arti_level_%02d", i)));
        m_nAngelArtiLv[i] = std::max(1, jInt(key("angel_arti_level_%02d", i)));
    }
    m_nCharacterType = jInt("character_type");                             // 35
    for (int h = 0; h < 3; ++h) {                                          // 36
        // Equipment slots count the heroes from 0, allocated stats from 1.
        for (int s = 0; s < 6; ++s) {
            m_nEquip[h][s] = jInt(key("character_%02d_equip_%02d", h, s));
            m_nStat[h][s] = jInt(key("character_%02d_stat_%02d", h + 1, s));
        }
        m_nStatPoint[h] = jInt(key("character_%02d_statpoint", h + 1));
    }
    initStateAll();                                                        // 37
    initPotionEa();                                                        // 38
    initPotionTotalWeight();                                               // 39
    m_nItemUniqueNum = jInt("item_unique_num");                            // 40
    m_nStoneUniqueNum = jInt("stone_unique_num");
    m_nStageInfinityNumMax = jInt("stage_infinity_num_max");
    m_nStageInfinityNum = std::max(1, jInt("stage_infinity_num"));         // 41
    m_nStageInfinityCumulative = jInt("stage_infinity_cumulative_value");  // 42
    m_dSoulstoneCumulative = jDouble("soulstone_cumulative_value");
    m_nCumulativeReset = jInt("cumulative_reset_value");
    m_nStageKingdomNum = jInt("stage_kingdom_num");
    m_nAutoType = jInt("auto_type");
    m_nAutoSkillType = jInt("auto_skill_type");
    loadEach(m_nAdsTimeN, 1, 10, "ads_time_%02d", 0, &C_DATA_MANAGER::jInt);  // 43
    m_nFreeGachaCount = jInt("free_gacha_count");                          // 44
    loadEach(m_nFreeGachaTime, 0, 7, "free_gacha_time_%02d", 0, &C_DATA_MANAGER::jInt);
    m_nFreeGoldTime = jInt("free_gold_time");
    m_nFreeDiaTime = jInt("free_dia_time");
    loadEach(m_nBossCount, 0, 19, "boss_count_%02d", 0, &C_DATA_MANAGER::jInt);  // 45
    m_bBossIsReset = jBool("boss_is_reset");                               // 46
    m_nBossResetTime = jInt("boss_reset_time");
    for (int n = 0; n < 5; ++n) {                                          // 47
        m_nRaidCount[n] = jInt(key("raid_count_%02d", n));
        m_nCompetitionCount[n] = jInt(key("competition_count_%02d", n));
        m_nStoneTotalCount[n] = jInt(key("stone_%02d_total_count", n));
        m_nBossWeekCount[n] = jInt(key("boss_week_count_%02d", n));
        m_nBossWeekDifficulty[n] = std::max(1, jInt(key("boss_week_difficulty_%02d", n)));
    }
    loadEach(m_nStageDifficulty, 0, 22, "stage_difficulty_%02d", 0, &C_DATA_MANAGER::jInt);  // 48
    m_bBossWeekIsReset = jBool("boss_week_is_reset");                      // 49
    for (int g = 0; g < 3; ++g) {                                          // 50
        m_nBossGuildCount[g] = jInt(key("boss_Guild_count_%02d", g));
        m_nBossGuildDifficulty[g] = std::max(1, jInt(key("boss_guild_difficulty_%02d", g)));
    }
    m_bBossGuildIsReset = jBool("boss_guild_is_reset");                    // 51
    loadEach(m_nCompetitionCount, 0, 5, "competition_count_%02d", 0, &C_DATA_MANAGER::jInt);  // 52
    m_bRaidIsReset = jBool("raid_is_reset");                               // 53
    m_nRaidResetTime = jInt("raid_reset_time");
    m_nWorldbossCount = jInt("worldboss_count");
    m_bWorldbossIsReset = jBool("worldboss_is_reset");
    m_nWorldbossResetTime = jInt("worldboss_reset_time");
    m_bPowerChargeBool = jBool("power_charge_bool");
    m_nPowerChargeTime = jInt("power_charge_time");
    m_nLoadTime = jTimeInt("data_load_time");                              // 54
    m_nSaveTime = jTimeInt("data_save_time");
    m_nRankResetTime = jTimeInt("rank_reset_time");
    m_bItemAutoSell = jBool("item_auto_sell");                             // 55
    m_bAutoRestart = jBool("auto_restart");
    m_bAutoReset = jBool("auto_reset");
    initAttackPowerMax();                                                  // 56
    initAttackPower();                                                     // 57
    m_dAttackPowerMaxTop = jDouble("attack_power_max_top");                // 58
    m_bAutoRestartKingdom = jBool("auto_restart_kingdom");                 // 59
    m_bAutoRestartBoss = jBool("auto_restart_boss");
    m_bAutoNextBoss = jBool("auto_next_boss");
    m_bAutoRestartInfinityPvp = jBool("auto_restart_infinity_pvp");
    m_bIsStopMotion = jBool("stop_motion");
    m_bSwingMode = jBool("swing_mode");
    initInfinityUpgradeLevel();                                            // 60
    {                                                                      // 61
        loadPvpRecord(m_pvp[0], "pvp_");
        m_nPvpEnterCount = jInt("pvp_enter_count");
        m_uPvpNextResetTime = static_cast<unsigned>(jInt("pvp_next_reset_time"));
    }
    m_strLatestPvpUserName = jString("latest_pvp_user_name");              // 62
    m_nLatestPvpUserNumber = jInt("latest_pvp_user_number");
    loadPvpRecord(m_pvp[1], "pvp_infinity_");                              // 63
    loadPvpRecord(m_pvp[2], "pvp_mirror_");                                // 64
    m_bIsMembership = jBool("is_membership");                              // 65
    m_bIsPurchaseBoostPack = jBool("is_purchase_boostpack");
    m_nTicketGoldPurchaseTime = jInt("ticket_gold_purchase_time");         // 66
    m_nTicketGoldPossibleTime = jInt("ticket_gold_possible_time");
    m_nTicketGoldGetCount = jInt("ticket_gold_get_count");
    m_nTicketGoldGetCountTotal = jInt("ticket_gold_get_count_total");
    m_bTicketGoldIsGetReward = jBool("ticket_gold_is_get_reward");
    m_bIsBatterySaving = jBool("is_battery_saving");                       // 67
    m_bIsBurnInSaving = jBool("is_burn_in_saving");
    m_bIsOutPause = jBool("is_out_pause");
    m_bIsAutoPause = jBool("is_auto_pause");
    loadEach(m_nPackagePurchaseCount, 0, 9, "package_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);  // 68
    loadEach(m_nStoneGachaPurchaseCount, 0, 1, "stonegacha_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);
    loadEach(m_nEquipmentGachaPurchaseCount, 0, 1, "equipmentgacha_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);
    m_nItemDiaGachaCount = jInt("item_dia_gacha_count");                   // 69
    m_nGroceryDiaGachaCount = jInt("grocery_dia_gacha_count");
    m_nVipPotionPurchaseCount = jInt("vip_potion_purchase_count");
    m_nNowGamePosition = jInt("now_game_position");
    m_nBossEnterCountTotal = jInt("boss_enter_count_total");
    loadEach(m_dGrocery, 0, 29, "grocery_%03d_values", 0, &C_DATA_MANAGER::jDouble);  // 70
    m_dGroceryBattle.fill(0.0);                                            // 71
    m_nInfinityStageDifficulty = jInt("infinity_stage_difficulty");       // 72
    m_nBossStageDifficulty = jInt("boss_stage_difficulty");
    initSecretShopList();                                                  // 73
    initIsPurchaseSecretShopList();
    m_nRouletteNowCount = jInt("roulette_now_count");                      // 74
    m_nRouletteCountUseTotal = jInt("roulette_count_use_total");
    m_nRouletteAdsCount = jInt("roulette_ads_count");
    m_nRouletteAdsCountTotal = jInt("roulette_ads_count_total");
    m_nAdmobAdsTime = jInt("admob_ads_time");
    m_nSecretShopAdsCount = jInt("secretshop_ads_count");
    m_nSecretShopAdsCountTotal = jInt("secretshop_ads_count_total");
    m_nAdmobAdsTimeSecretShop = jInt("admob_ads_time_secretshop");
    m_nEnhanceRollPurchaseValue = jInt("enhance_roll_purchase_value");
    m_bIsExchangePossibleUserName = jBool("is_exchange_possible_user_name");  // 75
    m_bIsGuildMake = jBool("is_guild_make");
    m_strGuildName = jString("guild_name");
    m_nGuildMarkNum = jInt("guild_mark_num");
    m_nGuildLevel = jInt("guild_level");
    m_nServerNumber = jInt("server_number");
    initCard_Common_Level();                                               // 76
    initCard_Rare_Level();
    initCard_Epic_Level();
    initCard_Legend_Level();
    loadEach(m_nCardCommonValue, 1, 20, "card_common_value_%02d", 0, &C_DATA_MANAGER::jInt);  // 77
    for (int i = 1; i <= 10; ++i) {
        m_nCardRareValue[i] = jInt(key("card_rare_value_%02d", i));
        m_nCardEpicValue[i] = jInt(key("card_epic_value_%02d", i));
        m_nCardLegendValue[i] = jInt(key("card_legend_value_%02d", i));
    }
    m_bCardUpgradeNotify = jBool("card_upgrade_notify");                   // 78
    m_bCardUpgradeCommonNotify = jBool("card_upgrade_common_notify");
    m_bCardUpgradeRareNotify = jBool("card_upgrade_rare_notify");
    m_bCardUpgradeEpicNotify = jBool("card_upgrade_epic_notify");
    m_bCardUpgradeLegendNotify = jBool("card_upgrade_legend_notify");
    initStageDataAll();                                                    // 79
    initStageClearLatestNum();                                             // 80
    initWeekDungeonClearTime();
    initWeekDungeonClearCombo();
    initRaidClearTime();
    initRaidClearCombo();
    initBossWeekEnterCount();
    m_bBoosterUseGold = jBool("booster_use_gold");                         // 81
    m_bBoosterUseExp = jBool("booster_use_exp");
    m_bBoosterUseUpgradeStone = jBool("booster_use_upgrade_stone");
    m_bBoosterUseManaStone = jBool("booster_use_mana_stone");
    m_nBoosterGold = jInt("booster_gold");
    m_nBoosterExp = jInt("booster_exp");
    m_nBoosterUpgradeStone = jInt("booster_upgrade_stone");
    m_nBoosterManaStone = jInt("booster_mana_stone");
    m_jChattingBlockList = jArray("chatting_block_list");                  // 82
    m_bIsHpBarView = jBool("is_hpbar_view");                               // 83
    m_bIsDamageLog = jBool("is_damage_log");
    initAchieveCollection();                                               // 84
    initJoystickPosition();                                                // 85
}

// ------------------------------------------------------------------------------------ save family

void C_DATA_MANAGER::saveGold(bool flush) { saveAndReread("gold", m_dGold, flush); }
void C_DATA_MANAGER::saveDia(bool flush) { saveAndReread("dia", m_dDia, flush); }
void C_DATA_MANAGER::saveSoulStone(bool flush) { saveAndReread("soul_stone", m_dSoulStone, flush); }
void C_DATA_MANAGER::saveEnhanceRoll(bool flush) { saveAndReread("upgrade_stone", m_dEnhanceRoll, flush); }
void C_DATA_MANAGER::saveHighEnhanceRoll(bool flush) { saveAndReread("high_enhance_roll", m_dHighEnhanceRoll, flush); }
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
void C_DATA_MANAGER::saveSaveTime() { jSetTimeInt("data_save_time", m_nSaveTime, true); }
void C_DATA_MANAGER::savePlayTime() { jSetDouble("game_play_time", m_dPlayTime, false); }
void C_DATA_MANAGER::saveKingdomNowTime() {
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
