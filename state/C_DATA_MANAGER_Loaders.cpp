// One loader per save key or key family, each with its load rule (the lower bounds that repair
// out-of-range values). initDataAll runs them in its fixed order; a screen that needs one value
// fresh from the store calls its loader alone and gets exactly what the reload would give.
#include <algorithm>

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

// Shared loop behind most numbered key families. V follows from the reader passed in, jInt,
// jDouble or jBool, so one template serves all three types. The format must hold exactly one
// integer conversion, since only one number is handed to key. Families with two numbers in the
// key, a lower bound or a float target have their own loops below.
template <class A, class V>
void C_DATA_MANAGER::loadEach(A& arr, int first, int last, const char* fmt, int keyShift,
                              V (C_DATA_MANAGER::*read)(const std::string&) const) {
    // The last index is included, so the array needs at least last + 1 elements. keyShift changes
    // the number in the key and not the array index: initLevel passes 0, 4 and 1, so m_nLevel[0]
    // comes from character_01_level and m_nLevel[4] from character_05_level.
    for (int i = first; i <= last; ++i) arr[i] = (this->*read)(key(fmt, i + keyShift));
}

// Reads a number that must stay within lo..hi, both included. A value outside is pulled to the
// nearer bound and logged; for the pet's -1..20, a stored 35 gives 20 and a stored -7 gives -1.
// Only the returned value is corrected: the store keeps the old number, so the log line comes back
// at each load until the key is saved again. lo must not exceed hi, as std::clamp requires.
int C_DATA_MANAGER::jIndex(const std::string& k, int lo, int hi) const {
    const int v = jInt(k);
    if (v >= lo && v <= hi) return v;
    const int kept = std::clamp(v, lo, hi);
    eng::log("save: %s = %d is outside %d..%d; %d is used", k.c_str(), v, lo, hi, kept);
    return kept;
}

// Fills one arena's record from eight keys that differ between arenas only in their prefix. The
// prefix carries its own trailing underscore: "pvp_" leads to pvp_win_count and "pvp_infinity_" to
// pvp_infinity_win_count. Leaving the underscore out would address other keys.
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

// ------------------------------------------------------------------------------------ currencies

void C_DATA_MANAGER::initGold() { m_dGold = jDouble("gold"); }
void C_DATA_MANAGER::initDia() { m_dDia = jDouble("dia"); }
void C_DATA_MANAGER::initSoulStone() { m_dSoulStone = jDouble("soul_stone"); }
void C_DATA_MANAGER::initSoulCoin() { m_dSoulCoin = jDouble("soul_coin"); }
// Member and key have different names here. saveEnhanceRoll writes the same upgrade_stone key, and
// renaming it on one side would cut the roll count off from its saved value.
void C_DATA_MANAGER::initEnhanceRoll() { m_dEnhanceRoll = jDouble("upgrade_stone"); }
void C_DATA_MANAGER::initManaStone() { m_dManaStone = jDouble("mana_stone"); }
void C_DATA_MANAGER::initHighEnhanceRoll() { m_dHighEnhanceRoll = jDouble("high_enhance_roll"); }
void C_DATA_MANAGER::initPowerRoll() { m_dPowerRoll = jDouble("power_roll"); }
void C_DATA_MANAGER::initGuildCoin() { m_dGuildCoin = jDouble("guild_coin"); }

// ------------------------------------------------------------------------------------ heroes

void C_DATA_MANAGER::initLevel() {
    // Hero keys count from 1 while the arrays count from 0, hence the shift of 1 here and in the
    // other five-hero loaders that use loadEach.
    loadEach(m_nLevel, 0, 4, "character_%02d_level", 1, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initExp() {
    loadEach(m_dExp, 0, 4, "character_%02d_exp", 1, &C_DATA_MANAGER::jDouble);
}
void C_DATA_MANAGER::initInventoryMax() {
    // The starting inventory holds 150; the shop sells slots above it.
    for (int h = 0; h < 5; ++h) m_nInventoryMax[h] = std::max(150, jInt(key("cha_%02d_inventory_max", h + 1)));
}
// A missing key or anything below 50 loads as 50, while 80 stays 80. Only the member is raised,
// nothing is written back.
void C_DATA_MANAGER::initStoneInventoryMax() { m_nStoneInventoryMax = std::max(50, jInt("stone_inventory_max")); }
// The capital S is part of the key. saveBossStage spells it the same way, and the two must stay
// alike.
void C_DATA_MANAGER::initBossStage() { m_nBossStage = jInt("boss_Stage"); }
void C_DATA_MANAGER::initPotionLv() {
    loadEach(m_nPotionLv, 0, NAMEINFO::E_POTION_MAX - 1, "potion_level_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initSkillLv() {
    // The key holds two numbers, which loadEach cannot build. The hero is shifted by 1 and the
    // skill is not: m_nSkillLv[1][3] comes from character_02_skill_level_03.
    for (int h = 0; h < 5; ++h)
        for (int s = 0; s < NAMEINFO::E_SKILL_MAX; ++s)
            m_nSkillLv[h][s] = jInt(key("character_%02d_skill_level_%02d", h + 1, s));
}
void C_DATA_MANAGER::initSkillNowLv() {
    // Same numbering as the skill levels but a key family of its own, so the two arrays load
    // independently and neither is checked against the other.
    for (int h = 0; h < 5; ++h)
        for (int s = 0; s < NAMEINFO::E_SKILL_MAX; ++s)
            m_nSkillNowLv[h][s] = jInt(key("character_%02d_skill_now_level_%02d", h + 1, s));
}
void C_DATA_MANAGER::initIsSkillSlot_04_Unlock() {
    loadEach(m_bSkillSlot04Unlock, 0, 4, "character_%02d_skill_slot_04_unlock", 1, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initCostumeLv() {
    // Costume levels start at 1: a costume with no key, or with 0 stored, loads as level 1. There
    // is no upper bound here.
    for (int c = 0; c < NAMEINFO::E_COSTUME_MAX; ++c) m_nCostumeLv[c] = std::max(1, jInt(key("costume_level_%02d", c)));
}
void C_DATA_MANAGER::initPurchaseCostumeLv() {
    // Purchased costumes have their own keys and array but follow the same rule, with 1 as the
    // lowest level.
    for (int c = 0; c < NAMEINFO::E_COSTUME_MAX; ++c)
        m_nPurchaseCostumeLv[c] = std::max(1, jInt(key("purchase_costume_level_%02d", c)));
}
void C_DATA_MANAGER::initCostumeSelectedNum() {
    loadEach(m_nSelectedCostumeNum, 0, 4, "selected_costume_number_%02d", 1, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initIsSelectCostume() {
    loadEach(m_bIsSelectCostume, 0, 4, "is_select_costume_%02d", 1, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initIsSelectPurchaseCostume() { m_bIsSelectPurchaseCostume = jBool("is_select_purchase_costume"); }
// Covers pets 0..20. The top index matches the upper bound that initPetSelectedNum accepts, so a
// change in the number of pets has to be made in both.
void C_DATA_MANAGER::initPetLv() { loadEach(m_nPetLv, 0, 20, "pet_level_%02d", 0, &C_DATA_MANAGER::jInt); }
// A missing key gives 0, not the "no pet" -1 of construction: the first run writes -1.
void C_DATA_MANAGER::initPetSelectedNum() { m_nSelectedPet = jIndex("selected_pet_number", -1, 20); }
void C_DATA_MANAGER::initDeadMonEa() { m_nDeadMonEa = jInt("dead_monster_count"); }
// Kept within 0..2, the index range of the three heroes that have equipment, stats and stat points
// below. A stored 4 becomes 2 and is logged.
void C_DATA_MANAGER::initCharacterType() { m_nCharacterType = jIndex("character_type", 0, 2); }
void C_DATA_MANAGER::initEquipItemNum() {
    // Equipment slots count the heroes from 0, allocated stats from 1.
    for (int h = 0; h < 3; ++h)
        for (int s = 0; s < 6; ++s) m_nEquip[h][s] = jInt(key("character_%02d_equip_%02d", h, s));
}
void C_DATA_MANAGER::initCharacterStat() {
    // Example of the two numberings: m_nStat[1][2] comes from character_02_stat_02, whereas
    // m_nEquip[1][2] comes from character_01_equip_02. Making them uniform would hand heroes each
    // other's saved values.
    for (int h = 0; h < 3; ++h)
        for (int s = 0; s < 6; ++s) m_nStat[h][s] = jInt(key("character_%02d_stat_%02d", h + 1, s));
}
void C_DATA_MANAGER::initCharacterStatPoint() {
    loadEach(m_nStatPoint, 0, 2, "character_%02d_statpoint", 1, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initAttackPowerMax() {
    // Reads the stored best power of five heroes, not the current one, which initAttackPower
    // calculates. The overall best has a key of its own and is not derived from these five.
    loadEach(m_dAttackPowerMax, 0, 4, "cha_%02d_attack_power_max", 1, &C_DATA_MANAGER::jDouble);
}
void C_DATA_MANAGER::initAttackPowerMaxTop() { m_dAttackPowerMaxTop = jDouble("attack_power_max_top"); }

// ------------------------------------------------------------------------------------ quests

void C_DATA_MANAGER::initGemEa() { loadEach(m_nGemEa, 0, 4, "quest_gem_ea_%02d", 0, &C_DATA_MANAGER::jInt); }
void C_DATA_MANAGER::initQuestCastle() { m_nQuestCastle = jInt("quest_castle"); }
void C_DATA_MANAGER::initQuestMonster() { m_nQuestMonster = jInt("quest_monster"); }
void C_DATA_MANAGER::initQuestInfinity() { m_nQuestInfinity = jInt("quest_infinity"); }
void C_DATA_MANAGER::initQuestStoryNowValue() {
    // Story quests are numbered from 1 in both array and key, so no shift is needed. Element 0 is
    // not touched, and the array must reach index 20.
    loadEach(m_nQuestStoryNow, 1, 20, "quest_story_now_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initQuestTutorialNowValue() {
    loadEach(m_nQuestTutorialNow, 1, 40, "quest_tutorial_now_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initQuestStoryRewardNotify() { m_bQuestStoryRewardNotify = jBool("quest_story_reward_notify"); }
void C_DATA_MANAGER::initQuestDailyNowValue() {
    // Daily quests count from 0, unlike story and tutorial quests. The progress values here and
    // the flags of initIsQuestDaily share the index 0..22 and should be resized together.
    loadEach(m_nQuestDailyNow, 0, 22, "quest_daily_now_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initIsQuestDaily() {
    loadEach(m_bIsQuestDaily, 0, 22, "is_quest_daily_%02d", 0, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initQuestDailyNum() {
    // Five numbered entries from 1 to 5; element 0 keeps whatever it held before.
    loadEach(m_nQuestDailyNum, 1, 5, "quest_daily_num_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initQuestDailyGetRewardTotalCount() {
    m_nQuestDailyGetRewardTotalCount = jInt("quest_daily_get_reward_total_count");
}
void C_DATA_MANAGER::initQuestTutorialAchieveNum() { m_nQuestTutorialAchieveNum = jInt("quest_tutorial_achieve_num"); }
void C_DATA_MANAGER::initPurchaseCount() { m_nPurchaseCount = jInt("purchase_count"); }

// ------------------------------------------------------------------------------------ ads, potions, keys

void C_DATA_MANAGER::initAdsTime() { m_nAdsTime = jInt("ads_time"); }
void C_DATA_MANAGER::initAdsRewardCount() { m_nAdsRewardCount = jInt("ads_reward_count"); }
void C_DATA_MANAGER::initAdsDailyCount() { m_nAdsDailyCount = jInt("ads_daily_count"); }
// Separate from the single ads_time value: these keys carry a number, from ads_time_01 to
// ads_time_10, and element 0 is not loaded.
void C_DATA_MANAGER::initAdsTimeList() { loadEach(m_nAdsTimeN, 1, 10, "ads_time_%02d", 0, &C_DATA_MANAGER::jInt); }
void C_DATA_MANAGER::initAdmobAdsTime() { m_nAdmobAdsTime = jInt("admob_ads_time"); }
void C_DATA_MANAGER::initAdmobAdsTimeSecretShop() { m_nAdmobAdsTimeSecretShop = jInt("admob_ads_time_secretshop"); }
// The store is read as double, so float members take a cast. No bound is applied to the speed at
// this point.
void C_DATA_MANAGER::initGameSpeed() { m_fGameSpeed = static_cast<float>(jDouble("game_speed")); }
void C_DATA_MANAGER::initVipPotionValue() { m_nVipPotionValue = jInt("vip_potion_value"); }
void C_DATA_MANAGER::initIsVip() { m_bIsVip = jBool("is_vip"); }
void C_DATA_MANAGER::initVipTime() { m_nVipTime = jInt("vip_time"); }
void C_DATA_MANAGER::initExpPotionValue() { m_nExpPotionValue = jInt("exp_potion_value"); }
void C_DATA_MANAGER::initIsExp() { m_bIsExp = jBool("is_exp"); }
void C_DATA_MANAGER::initExpTime() { m_nExpTime = jInt("exp_time"); }
void C_DATA_MANAGER::initKeySilver() { m_nKeySilver = jInt("key_silver_value"); }
void C_DATA_MANAGER::initKeyRed() { m_nKeyRed = jInt("key_red_value"); }
void C_DATA_MANAGER::initKeyGold() { m_nKeyGold = jInt("key_gold_value"); }
void C_DATA_MANAGER::initPotionEa() {
    // A negative stored amount becomes 0, which keeps it from lowering the total that
    // initPotionTotalWeight builds from these amounts.
    for (int p = 0; p < NAMEINFO::E_POTION_MAX; ++p) m_nPotionEa[p] = std::max(0, jInt(key("potion_ea_%02d", p)));
}
void C_DATA_MANAGER::initPotionTotalWeight() {
    // The sum starts from zero on each call. Without this a second call would add the same potions
    // on top of the old total.
    m_dPotionTotalWeight = 0;
    for (int p = 0; p < NAMEINFO::E_POTION_MAX; ++p) {
        // Works on the amounts in memory and reads no key, so it has to be called again after the
        // amounts change. The product is held as a whole number: 3 potions of weight 5 add 15, and
        // an amount of 0 adds nothing.
        const int w = m_nPotionEa[p] * getPotionWeight(p);
        eng::log("potion weight = %d", w);
        m_dPotionTotalWeight += w;
    }
}

// ------------------------------------------------------------------------------------ account

void C_DATA_MANAGER::initIsReview() { m_bIsReview = jBool("is_review"); }
void C_DATA_MANAGER::initPlayTime() { m_dPlayTime = jDouble("game_play_time"); }
void C_DATA_MANAGER::initUserName() { m_strUserName = jString("user_name"); }
void C_DATA_MANAGER::initUUID() { m_strUUID = jString("user_uuid"); }
void C_DATA_MANAGER::initBackupId() { m_strBackupId = jString("backup_id"); }
void C_DATA_MANAGER::initBackupCode() { m_strBackupCode = jString("backup_code"); }
// Item, stone and grocery counters are three separate keys, so loading one leaves the other two as
// they were.
void C_DATA_MANAGER::initItemUniqueNum() { m_nItemUniqueNum = jInt("item_unique_num"); }
void C_DATA_MANAGER::initStoneUniqueNum() { m_nStoneUniqueNum = jInt("stone_unique_num"); }
void C_DATA_MANAGER::initGroceryUniqueNum() { m_nGroceryUniqueNum = jInt("grocery_unique_num"); }
void C_DATA_MANAGER::initIsExchangePossibleUserName() {
    m_bIsExchangePossibleUserName = jBool("is_exchange_possible_user_name");
}
void C_DATA_MANAGER::initIsGuildMake() { m_bIsGuildMake = jBool("is_guild_make"); }
void C_DATA_MANAGER::initGuildName() { m_strGuildName = jString("guild_name"); }
void C_DATA_MANAGER::initGuildMarkNum() { m_nGuildMarkNum = jInt("guild_mark_num"); }
// Called twice in a reload: early from initStateAll, because the hero totals need it, and again
// among the guild values. It depends on no other member, so it may run at either point.
void C_DATA_MANAGER::initGuildLevel() { m_nGuildLevel = jInt("guild_level"); }
void C_DATA_MANAGER::initServerNumber() { m_nServerNumber = jInt("server_number"); }
void C_DATA_MANAGER::initChattingBlockList() { m_jChattingBlockList = jArray("chatting_block_list"); }

// ------------------------------------------------------------------------------------ kingdom

void C_DATA_MANAGER::initKingdomLevel() { loadEach(m_nKingdomLv, 0, 19, "kingdom_%02d_level", 0, &C_DATA_MANAGER::jInt); }
void C_DATA_MANAGER::initKingdomNowTime() {
    // A loop of its own, because the array is float and the store gives double. It mirrors the
    // read-back in saveKingdomNowTime, so key text and cast should change in both.
    for (int k = 0; k < 20; ++k) m_fKingdomNowTime[k] = static_cast<float>(jDouble(key("kingdom_%02d_now_time", k)));
}
void C_DATA_MANAGER::initKingdomIntervalTime() {
    // Reads the same table cell that updateKingdom uses to refill a countdown. Calling this during
    // play restarts all twenty countdowns, so payments that were nearly due have to wait a full
    // interval again.
    for (int k = 0; k < 20; ++k) m_fKingdomIntervalTime[k] = static_cast<float>(getXmlGameDouble("kingdom", k + 1, 4));
}
void C_DATA_MANAGER::initKingdomStageNum() { m_nStageKingdomNum = jInt("stage_kingdom_num"); }

// ------------------------------------------------------------------------------------ endless stage and automation

void C_DATA_MANAGER::initInfinityMax() { m_nStageInfinityNumMax = jInt("stage_infinity_num_max"); }
// Endless stages start at 1, so a missing key or a stored 0 loads as stage 1. The value is not
// compared with the highest stage loaded by initInfinityMax.
void C_DATA_MANAGER::initStageInfinityNum() { m_nStageInfinityNum = std::max(1, jInt("stage_infinity_num")); }
void C_DATA_MANAGER::initCumulativeInfinityValue() {
    m_nStageInfinityCumulative = jInt("stage_infinity_cumulative_value");
}
void C_DATA_MANAGER::initCumulativeSoulStone() { m_dSoulstoneCumulative = jDouble("soulstone_cumulative_value"); }
void C_DATA_MANAGER::initCumulativeResetCount() { m_nCumulativeReset = jInt("cumulative_reset_value"); }
void C_DATA_MANAGER::initAutoType() { m_nAutoType = jInt("auto_type"); }
void C_DATA_MANAGER::initAutoSkillType() { m_nAutoSkillType = jInt("auto_skill_type"); }
void C_DATA_MANAGER::initInfinityUpgradeLevel() {
    // Ten upgrades, numbered from 0 in both places; the number sits in the middle of the key, as
    // in infinity_upgrade_00_level.
    loadEach(m_nInfinityUpgradeLv, 0, 9, "infinity_upgrade_%02d_level", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initInfinityDifficulty() { m_nInfinityStageDifficulty = jInt("infinity_stage_difficulty"); }
void C_DATA_MANAGER::initBossDifficulty() { m_nBossStageDifficulty = jInt("boss_stage_difficulty"); }
void C_DATA_MANAGER::initIsItemAutoSell() { m_bItemAutoSell = jBool("item_auto_sell"); }
void C_DATA_MANAGER::initIsAutoRestart() { m_bAutoRestart = jBool("auto_restart"); }
void C_DATA_MANAGER::initIsAutoReset() { m_bAutoReset = jBool("auto_reset"); }
void C_DATA_MANAGER::initIsAutoRestart_Kingdom() { m_bAutoRestartKingdom = jBool("auto_restart_kingdom"); }
void C_DATA_MANAGER::initIsAutoRestart_Boss() { m_bAutoRestartBoss = jBool("auto_restart_boss"); }
void C_DATA_MANAGER::initIsAutoNext_Boss() { m_bAutoNextBoss = jBool("auto_next_boss"); }
void C_DATA_MANAGER::initIsAutoRestart_InfinityPvp() { m_bAutoRestartInfinityPvp = jBool("auto_restart_infinity_pvp"); }
void C_DATA_MANAGER::initIsStopMotion() { m_bIsStopMotion = jBool("stop_motion"); }
void C_DATA_MANAGER::initSwingModeOn() { m_bSwingMode = jBool("swing_mode"); }

// ------------------------------------------------------------------------------------ draws and entries

void C_DATA_MANAGER::initFreeGachaCount() { m_nFreeGachaCount = jInt("free_gacha_count"); }
void C_DATA_MANAGER::initFreeGachaTime() {
    // Eight timers, 0..7, beside the one count of initFreeGachaCount, which has a key without a
    // number.
    loadEach(m_nFreeGachaTime, 0, 7, "free_gacha_time_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initFreeGoldTime() { m_nFreeGoldTime = jInt("free_gold_time"); }
void C_DATA_MANAGER::initFreeDiaTime() { m_nFreeDiaTime = jInt("free_dia_time"); }
void C_DATA_MANAGER::initBossIsReset() { m_bBossIsReset = jBool("boss_is_reset"); }
void C_DATA_MANAGER::initBossResetTime() { m_nBossResetTime = jInt("boss_reset_time"); }
void C_DATA_MANAGER::initRaidCount() { loadEach(m_nRaidCount, 0, 4, "raid_count_%02d", 0, &C_DATA_MANAGER::jInt); }
void C_DATA_MANAGER::initCompetitionCount() {
    // Six entries, 0..5, while the raid counts above have five. The ranges are not
    // interchangeable.
    loadEach(m_nCompetitionCount, 0, 5, "competition_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initStoneTotalCount() {
    loadEach(m_nStoneTotalCount, 0, 4, "stone_%02d_total_count", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initBossWeekCount() {
    loadEach(m_nBossWeekCount, 0, 4, "boss_week_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initBossWeekDifficulty() {
    // A day dungeon's difficulty is the row of its table (1..9), 0 read as 1 as before.
    for (int n = 0; n < 5; ++n) {
        // Kept in a variable because the key is needed twice, for the zero test and for the
        // bounded read.
        const std::string k = key("boss_week_difficulty_%02d", n);
        // The zero case is taken out first so that a missing key does not produce a log line.
        // jIndex would also turn 0 into 1, but would report it. Other values go through the
        // bounds: 12 loads as 9 and -2 as 1, both logged.
        m_nBossWeekDifficulty[n] = jInt(k) == 0 ? 1 : jIndex(k, 1, 9);
    }
}
void C_DATA_MANAGER::initStageDifficulty() {
    // Here 0 is a valid difficulty, so a missing key passes the bounds without a log line. The 23
    // areas use the same 0..22 range as the stage records in initStageDataAll.
    for (int a = 0; a <= 22; ++a) m_nStageDifficulty[a] = jIndex(key("stage_difficulty_%02d", a), 0, 3);
}
void C_DATA_MANAGER::initBossWeekIsReset() { m_bBossWeekIsReset = jBool("boss_week_is_reset"); }
void C_DATA_MANAGER::initBossGuildCount() {
    // The capital G belongs to this key, while the difficulty and reset keys are written with a
    // small g. Each spelling has to match the one used when saving.
    loadEach(m_nBossGuildCount, 0, 2, "boss_Guild_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initBossGuildDifficulty() {
    // Guild boss difficulty has a lower bound of 1 and no upper one, so a high stored number is
    // kept and not logged, unlike the day dungeons.
    for (int g = 0; g < 3; ++g) m_nBossGuildDifficulty[g] = std::max(1, jInt(key("boss_guild_difficulty_%02d", g)));
}
void C_DATA_MANAGER::initBossGuildIsReset() { m_bBossGuildIsReset = jBool("boss_guild_is_reset"); }
void C_DATA_MANAGER::initRaidIsReset() { m_bRaidIsReset = jBool("raid_is_reset"); }
void C_DATA_MANAGER::initRaidResetTime() { m_nRaidResetTime = jInt("raid_reset_time"); }
void C_DATA_MANAGER::initWorldBossCount() { m_nWorldbossCount = jInt("worldboss_count"); }
void C_DATA_MANAGER::initWorldBossIsReset() { m_bWorldbossIsReset = jBool("worldboss_is_reset"); }
void C_DATA_MANAGER::initWorldBossResetTime() { m_nWorldbossResetTime = jInt("worldboss_reset_time"); }
void C_DATA_MANAGER::initIsPowerCharge() { m_bPowerChargeBool = jBool("power_charge_bool"); }
void C_DATA_MANAGER::initPowerChargeTime() { m_nPowerChargeTime = jInt("power_charge_time"); }
// Load, save and ranking times go through jTimeInt, whereas the other time values in these loaders
// use jInt. A value written with jSetTimeInt, as in saveSaveTime, must be read with this reader.
void C_DATA_MANAGER::initLoadTime() { m_nLoadTime = jTimeInt("data_load_time"); }
void C_DATA_MANAGER::initSaveTime() { m_nSaveTime = jTimeInt("data_save_time"); }
void C_DATA_MANAGER::initRankResetTime() { m_nRankResetTime = jTimeInt("rank_reset_time"); }

// ------------------------------------------------------------------------------------ arenas

void C_DATA_MANAGER::initPvpRecord() { loadPvpRecord(m_pvp[0], "pvp_"); }
void C_DATA_MANAGER::initPvpEnterCount() { m_nPvpEnterCount = jInt("pvp_enter_count"); }
void C_DATA_MANAGER::initPvpNextResetTime() {
    // The store is read as a signed int and converted, so a time past 2147483647 that came back
    // negative regains its unsigned value: -1 becomes 4294967295.
    m_uPvpNextResetTime = static_cast<unsigned>(jInt("pvp_next_reset_time"));
}
void C_DATA_MANAGER::initLatestPvpUserName() { m_strLatestPvpUserName = jString("latest_pvp_user_name"); }
void C_DATA_MANAGER::initLatestPvpUserNumber() { m_nLatestPvpUserNumber = jInt("latest_pvp_user_number"); }
void C_DATA_MANAGER::initPvpInfinityRecord() { loadPvpRecord(m_pvp[1], "pvp_infinity_"); }
void C_DATA_MANAGER::initPvpMirrorRecord() { loadPvpRecord(m_pvp[2], "pvp_mirror_"); }

// ------------------------------------------------------------------------------------ shop records

void C_DATA_MANAGER::initIsMembership() { m_bIsMembership = jBool("is_membership"); }
void C_DATA_MANAGER::initIsPurchaseBoostPack() { m_bIsPurchaseBoostPack = jBool("is_purchase_boostpack"); }
void C_DATA_MANAGER::initGoldticketPurchaseTime() { m_nTicketGoldPurchaseTime = jInt("ticket_gold_purchase_time"); }
void C_DATA_MANAGER::initGoldticketPossibleTime() { m_nTicketGoldPossibleTime = jInt("ticket_gold_possible_time"); }
void C_DATA_MANAGER::initGoldticketGetCount() { m_nTicketGoldGetCount = jInt("ticket_gold_get_count"); }
void C_DATA_MANAGER::initGoldticketGetCountTotal() { m_nTicketGoldGetCountTotal = jInt("ticket_gold_get_count_total"); }
void C_DATA_MANAGER::initIsGoldTicketGetReward() { m_bTicketGoldIsGetReward = jBool("ticket_gold_is_get_reward"); }
void C_DATA_MANAGER::initPackagePurchaseCount() {
    // Ten package counters, 0..9. The two gacha counters that follow hold two entries each, and
    // all of them are numbered from 0 in the key.
    loadEach(m_nPackagePurchaseCount, 0, 9, "package_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initStoneGachaPurchaseCount() {
    loadEach(m_nStoneGachaPurchaseCount, 0, 1, "stonegacha_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initEquipmentGachaPurchaseCount() {
    loadEach(m_nEquipmentGachaPurchaseCount, 0, 1, "equipmentgacha_purchase_count_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initDiaGachaCount() { m_nItemDiaGachaCount = jInt("item_dia_gacha_count"); }
void C_DATA_MANAGER::initDiaGachaCountGrocery() { m_nGroceryDiaGachaCount = jInt("grocery_dia_gacha_count"); }
void C_DATA_MANAGER::initVipPotionCount() { m_nVipPotionPurchaseCount = jInt("vip_potion_purchase_count"); }
void C_DATA_MANAGER::initNowPosition() { m_nNowGamePosition = jInt("now_game_position"); }
void C_DATA_MANAGER::initBossEnterCount() { m_nBossEnterCountTotal = jInt("boss_enter_count_total"); }
void C_DATA_MANAGER::initGroceryValue() {
    // Amounts are doubles and the key number has three digits: m_dGrocery[7] comes from
    // grocery_007_values. A two-digit format would miss every saved amount.
    loadEach(m_dGrocery, 0, 29, "grocery_%03d_values", 0, &C_DATA_MANAGER::jDouble);
}
void C_DATA_MANAGER::initSecretShopList() {
    // Six shop places. Index n here and in initIsPurchaseSecretShopList means the same place, so
    // the item and its purchase flag must be loaded over the same range.
    loadEach(m_nSecretShopList, 0, 5, "secret_shop_list_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initIsPurchaseSecretShopList() {
    // The key text, spelling included, is what ties the flags to the saved data; changing it here
    // alone would leave existing purchase flags unread.
    loadEach(m_bSecretShopIsPurchase, 0, 5, "secret_shop_is_purchse_%02d", 0, &C_DATA_MANAGER::jBool);
}
void C_DATA_MANAGER::initRouletteCountNow() { m_nRouletteNowCount = jInt("roulette_now_count"); }
void C_DATA_MANAGER::initRouletteCountUseTotal() { m_nRouletteCountUseTotal = jInt("roulette_count_use_total"); }
void C_DATA_MANAGER::initRouletteAdsCount() { m_nRouletteAdsCount = jInt("roulette_ads_count"); }
void C_DATA_MANAGER::initRouletteAdsCountTotal() { m_nRouletteAdsCountTotal = jInt("roulette_ads_count_total"); }
void C_DATA_MANAGER::initSecretShopAdsCount() { m_nSecretShopAdsCount = jInt("secretshop_ads_count"); }
void C_DATA_MANAGER::initSecretShopAdsCountTotal() { m_nSecretShopAdsCountTotal = jInt("secretshop_ads_count_total"); }
void C_DATA_MANAGER::initEnhanceRollPurchseValue() { m_nEnhanceRollPurchaseValue = jInt("enhance_roll_purchase_value"); }

// ------------------------------------------------------------------------------------ settings

void C_DATA_MANAGER::initIsBatterySaving() { m_bIsBatterySaving = jBool("is_battery_saving"); }
void C_DATA_MANAGER::initIsBurnInSaving() { m_bIsBurnInSaving = jBool("is_burn_in_saving"); }
void C_DATA_MANAGER::initIsOutPause() { m_bIsOutPause = jBool("is_out_pause"); }
void C_DATA_MANAGER::initIsAutoPause() { m_bIsAutoPause = jBool("is_auto_pause"); }
void C_DATA_MANAGER::initIsHpBarView() { m_bIsHpBarView = jBool("is_hpbar_view"); }
void C_DATA_MANAGER::initIsDamageLog() { m_bIsDamageLog = jBool("is_damage_log"); }
void C_DATA_MANAGER::initJoystickPosition() {
    // Eleven positions, 0..10, each built from two keys. The number is not padded: position 3 uses
    // joystick_pos_3_x and joystick_pos_3_y, not 03.
    for (int n = 0; n <= 10; ++n)
        m_joystickPos[n] = eng::Vec2(static_cast<float>(jDouble(key("joystick_pos_%d_x", n))),
                                     static_cast<float>(jDouble(key("joystick_pos_%d_y", n))));
}

// ------------------------------------------------------------------------------------ cards

void C_DATA_MANAGER::initCard_Common_Level() {
    // Cards count from 1 in array and key, so element 0 is left alone. Common cards run to 20, the
    // other three grades to 10.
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
void C_DATA_MANAGER::initCard_Common_Value() {
    // Index n names the same card as in the level array of that grade. If a grade gains cards, its
    // level and value ranges must grow together.
    loadEach(m_nCardCommonValue, 1, 20, "card_common_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Rare_Value() {
    loadEach(m_nCardRareValue, 1, 10, "card_rare_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Epic_Value() {
    loadEach(m_nCardEpicValue, 1, 10, "card_epic_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
void C_DATA_MANAGER::initCard_Legend_Value() {
    loadEach(m_nCardLegendValue, 1, 10, "card_legend_value_%02d", 0, &C_DATA_MANAGER::jInt);
}
// The general notice has its own key. It is not worked out from the four grade flags below, so
// code that changes one of those must also keep this one right.
void C_DATA_MANAGER::initIsUpgrade_Card_Notify() { m_bCardUpgradeNotify = jBool("card_upgrade_notify"); }
void C_DATA_MANAGER::initIsUpgrade_Card_Common_Notify() { m_bCardUpgradeCommonNotify = jBool("card_upgrade_common_notify"); }
void C_DATA_MANAGER::initIsUpgrade_Card_Rare_Notify() { m_bCardUpgradeRareNotify = jBool("card_upgrade_rare_notify"); }
void C_DATA_MANAGER::initIsUpgrade_Card_Epic_Notify() { m_bCardUpgradeEpicNotify = jBool("card_upgrade_epic_notify"); }
void C_DATA_MANAGER::initIsUpgrade_Card_Legend_Notify() { m_bCardUpgradeLegendNotify = jBool("card_upgrade_legend_notify"); }

// ------------------------------------------------------------------------------------ stages and boosters

void C_DATA_MANAGER::initStageDataAll() {
    // Reads 23 areas of 41 stage slots, 943 records with six keys each, which makes 5658 lookups.
    // This is by far the largest loader, so it is a poor choice for refreshing a single stage.
    for (int m = 0; m <= 22; ++m)
        for (int s = 0; s <= 40; ++s) {
            // A reference, so the fields are written straight into m_stage; a copy would be thrown
            // away at the end of each pass.
            StageRecord& r = m_stage[m][s];
            // The area has two digits and the stage three: m_stage[2][7].star comes from
            // stage_02_clear_star_007.
            r.star = jInt(key("stage_%02d_clear_star_%03d", m, s));
            r.time = jInt(key("stage_%02d_clear_time_%03d", m, s));
            r.combo = jInt(key("stage_%02d_clear_combo_%03d", m, s));
            // In the mission keys the mission number stands between area and stage, so the first
            // mission of m_stage[2][7] is stage_02_star_mission_01_007.
            r.mission1 = jBool(key("stage_%02d_star_mission_01_%03d", m, s));
            r.mission2 = jBool(key("stage_%02d_star_mission_02_%03d", m, s));
            r.mission3 = jBool(key("stage_%02d_star_mission_03_%03d", m, s));
        }
}
void C_DATA_MANAGER::initAchieveCollection() {
    // Areas 1..22 with five marks each, 110 in all; row 0 and column 0 are not loaded. Mark 2 of
    // area 3 comes from achieve_collection_stage03_02. initStateAll calls this before the totals,
    // so it must not come to depend on values loaded later in the reload.
    for (int s = 1; s <= 22; ++s)
        for (int e = 1; e <= 5; ++e) m_bAchieveCollection[s][e] = jBool(key("achieve_collection_stage%02d_%02d", s, e));
}
// Each of the four boosters has a flag and a number under separate keys. Neither is derived from
// the other: a flag can load as true while its number is 0.
void C_DATA_MANAGER::initIsGoldBooster() { m_bBoosterUseGold = jBool("booster_use_gold"); }
void C_DATA_MANAGER::initIsExpBooster() { m_bBoosterUseExp = jBool("booster_use_exp"); }
void C_DATA_MANAGER::initIsUpgradeStoneBooster() { m_bBoosterUseUpgradeStone = jBool("booster_use_upgrade_stone"); }
void C_DATA_MANAGER::initIsManaStoneBooster() { m_bBoosterUseManaStone = jBool("booster_use_mana_stone"); }
void C_DATA_MANAGER::initGoldBooster() { m_nBoosterGold = jInt("booster_gold"); }
void C_DATA_MANAGER::initExpBooster() { m_nBoosterExp = jInt("booster_exp"); }
void C_DATA_MANAGER::initUpgradeStoneBooster() { m_nBoosterUpgradeStone = jInt("booster_upgrade_stone"); }
void C_DATA_MANAGER::initManaStoneBooster() { m_nBoosterManaStone = jInt("booster_mana_stone"); }
