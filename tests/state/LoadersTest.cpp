// Every per-key loader, called alone, must leave its values exactly as the whole reload leaves
// them, rules included; together the loaders must cover every value the reload fills.
//
// Two seeded saves A and B differ in every key. Reload from B, put A into the store, then run the
// loaders one by one: every value a loader changes must become what the reload of A gave, every
// loader must change something, and at the end no value may still hold B's.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/state/StoreFixture.h"

namespace {

// Turns the store's loaded fields into a map from field name to text, so two states of the store
// can be compared entry by entry and a mismatch names its field. The families table is expanded
// into concrete save keys with one fixed draw each, and seed writes those draws out as either
// save. A reload of each save gives the two reference maps, and the loaders then run in turn over
// the values the second reload left. The tables have to agree: a loaded field needs an entry in
// loadedValues, seeded input that differs between the saves, and an entry in loaders.
template <class T>
void put(std::map<std::string, std::string>& out, const std::string& name, const T& v) {
    std::ostringstream s;
    // Seventeen significant digits tell any two different doubles apart. At the stream's default
    // of six, 1234.567 and 1234.568 would both print as 1234.57 and a wrong value could pass as
    // equal.
    s.precision(17);
    s << v;
    // Names have to be unique within one map: a second put under the same name replaces the first
    // without notice, and the first value would then go unchecked.
    out[name] = s.str();
}
// For a bool this overload and the template match equally well, and the non-template wins, so
// flags read as words in failure messages. An int still goes to the template, because its exact
// match beats a conversion to bool.
void put(std::map<std::string, std::string>& out, const std::string& name, bool v) { out[name] = v ? "true" : "false"; }
// A JSON value is compared through its serialized text, so two arrays are equal only when they
// hold the same elements in the same order.
void put(std::map<std::string, std::string>& out, const std::string& name, const Json::Value& v) {
    out[name] = Json::FastWriter().write(v);
}
// Splitting the vector into two entries lets a failure name the coordinate that is wrong, as in
// "pos.x".
void put(std::map<std::string, std::string>& out, const std::string& name, const eng::Vec2& v) {
    put(out, name + ".x", v.x);
    put(out, name + ".y", v.y);
}
// For a std::array this overload is more specialized than the plain template and is chosen over
// it; an array of arrays recurses and gives names such as "name[1][4]". It has to stay below the
// other overloads. The inner call sees only what is declared above it, since lookup through the
// argument types does not reach this unnamed namespace. With the bool overload moved below, flags
// held in arrays would print as 1 and 0 again.
template <class T, size_t N>
void put(std::map<std::string, std::string>& out, const std::string& name, const std::array<T, N>& a) {
    for (size_t i = 0; i < N; ++i) put(out, name + "[" + std::to_string(i) + "]", a[i]);
}

}  // namespace

// Takes a snapshot without changing the store, so it can run between any two loaders. The result
// holds text, not references, and later loads leave it as it was. A field that is not listed here
// is never compared, whatever its loader does to it.
std::map<std::string, std::string> C_DATA_MANAGER_TestAccess::loadedValues(C_DATA_MANAGER* d) {
    std::map<std::string, std::string> o;
#define V(member) put(o, #member, d->member)
    V(m_nLangType); V(m_fontSize.v); V(m_fontScaleX.v);
    V(m_dGold); V(m_dDia); V(m_dSoulStone); V(m_dSoulCoin); V(m_dEnhanceRoll); V(m_dManaStone);
    V(m_dHighEnhanceRoll); V(m_dPowerRoll); V(m_dGuildCoin);
    V(m_nLevel); V(m_dExp); V(m_nInventoryMax); V(m_nStoneInventoryMax); V(m_nNowStage); V(m_nBossStage);
    V(m_nPotionLv); V(m_nSkillLv); V(m_nSkillNowLv); V(m_bSkillSlot04Unlock);
    V(m_nCostumeLv); V(m_nPurchaseCostumeLv); V(m_nSelectedCostumeNum); V(m_bIsSelectCostume);
    V(m_bIsSelectPurchaseCostume); V(m_nPetLv); V(m_nSelectedPet); V(m_nDeadMonEa); V(m_nGemEa);
    V(m_nAdsTime); V(m_nAdsRewardCount); V(m_nAdsDailyCount); V(m_fGameSpeed);
    V(m_nVipPotionValue); V(m_bIsVip); V(m_nVipTime); V(m_nExpPotionValue); V(m_bIsExp); V(m_nExpTime);
    V(m_nKeySilver); V(m_nKeyRed); V(m_nKeyGold); V(m_nQuestCastle); V(m_nQuestMonster); V(m_nQuestInfinity);
    V(m_nQuestStoryNow); V(m_nQuestTutorialNow); V(m_bQuestStoryRewardNotify); V(m_nQuestDailyNow);
    V(m_bIsQuestDaily); V(m_nQuestDailyNum); V(m_nQuestDailyGetRewardTotalCount); V(m_nQuestTutorialAchieveNum);
    V(m_nPurchaseCount); V(m_bIsReview); V(m_dPlayTime);
    V(m_strUserName); V(m_nUserNumber); V(m_strUUID); V(m_strBackupId); V(m_strBackupCode);
    V(m_nKingdomLv); V(m_fKingdomNowTime);
    V(m_nArtifactLv); V(m_nPrincessLv); V(m_nKManageLv); V(m_nDevilArtiLv); V(m_nAngelArtiLv);
    // No key family carries m_dPotionTotalWeight. It is worked out from the potion counts, so it
    // differs between the saves because potion_ea_00 to potion_ea_05 do.
    V(m_nCharacterType); V(m_nEquip); V(m_nStat); V(m_nStatPoint); V(m_nPotionEa); V(m_dPotionTotalWeight);
    V(m_nItemUniqueNum); V(m_nStoneUniqueNum); V(m_nStageInfinityNumMax); V(m_nStageInfinityNum);
    V(m_nStageInfinityCumulative); V(m_dSoulstoneCumulative); V(m_nCumulativeReset); V(m_nStageKingdomNum);
    V(m_nAutoType); V(m_nAutoSkillType); V(m_nAdsTimeN);
    V(m_nFreeGachaCount); V(m_nFreeGachaTime); V(m_nFreeGoldTime); V(m_nFreeDiaTime);
    V(m_nBossCount); V(m_bBossIsReset); V(m_nBossResetTime);
    V(m_nRaidCount); V(m_nCompetitionCount); V(m_nStoneTotalCount); V(m_nBossWeekCount); V(m_nBossWeekDifficulty);
    V(m_nStageDifficulty); V(m_bBossWeekIsReset); V(m_nBossGuildCount); V(m_nBossGuildDifficulty);
    V(m_bBossGuildIsReset); V(m_bRaidIsReset); V(m_nRaidResetTime); V(m_nWorldbossCount); V(m_bWorldbossIsReset);
    V(m_nWorldbossResetTime); V(m_bPowerChargeBool); V(m_nPowerChargeTime);
    V(m_nLoadTime); V(m_nSaveTime); V(m_nRankResetTime); V(m_bItemAutoSell); V(m_bAutoRestart); V(m_bAutoReset);
    V(m_dAttackPowerMax); V(m_dAttackPowerMaxTop);
    V(m_bAutoRestartKingdom); V(m_bAutoRestartBoss); V(m_bAutoNextBoss); V(m_bAutoRestartInfinityPvp);
    V(m_bIsStopMotion); V(m_bSwingMode); V(m_nInfinityUpgradeLv);
    // Three records of eight fields give 24 entries, one for each pairing of kPvpPrefixes with
    // kPvpFields. They are spelled out because a record is a struct, which put cannot take as a
    // whole.
    for (int a = 0; a < 3; ++a) {
        const std::string n = "m_pvp[" + std::to_string(a) + "].";
        const auto& r = d->m_pvp[a];
        put(o, n + "win", r.win); put(o, n + "lose", r.lose); put(o, n + "rankPoint", r.rankPoint);
        put(o, n + "rankGrade", r.rankGrade); put(o, n + "sucWin", r.sucWin); put(o, n + "sucWinMax", r.sucWinMax);
        put(o, n + "totalUser", r.totalUser); put(o, n + "myRank", r.myRank);
    }
    V(m_nPvpEnterCount); V(m_uPvpNextResetTime); V(m_strLatestPvpUserName); V(m_nLatestPvpUserNumber);
    V(m_bIsMembership); V(m_bIsPurchaseBoostPack);
    V(m_nTicketGoldPurchaseTime); V(m_nTicketGoldPossibleTime); V(m_nTicketGoldGetCount);
    V(m_nTicketGoldGetCountTotal); V(m_bTicketGoldIsGetReward);
    V(m_bIsBatterySaving); V(m_bIsBurnInSaving); V(m_bIsOutPause); V(m_bIsAutoPause);
    V(m_nPackagePurchaseCount); V(m_nStoneGachaPurchaseCount); V(m_nEquipmentGachaPurchaseCount);
    V(m_nItemDiaGachaCount); V(m_nGroceryDiaGachaCount); V(m_nVipPotionPurchaseCount); V(m_nNowGamePosition);
    V(m_nBossEnterCountTotal); V(m_dGrocery); V(m_nInfinityStageDifficulty); V(m_nBossStageDifficulty);
    V(m_nSecretShopList); V(m_bSecretShopIsPurchase);
    V(m_nRouletteNowCount); V(m_nRouletteCountUseTotal); V(m_nRouletteAdsCount); V(m_nRouletteAdsCountTotal);
    V(m_nAdmobAdsTime); V(m_nSecretShopAdsCount); V(m_nSecretShopAdsCountTotal); V(m_nAdmobAdsTimeSecretShop);
    V(m_nEnhanceRollPurchaseValue);
    V(m_bIsExchangePossibleUserName); V(m_bIsGuildMake); V(m_strGuildName); V(m_nGuildMarkNum); V(m_nGuildLevel);
    V(m_nServerNumber);
    V(m_nCardCommonLv); V(m_nCardRareLv); V(m_nCardEpicLv); V(m_nCardLegendLv);
    V(m_nCardCommonValue); V(m_nCardRareValue); V(m_nCardEpicValue); V(m_nCardLegendValue);
    V(m_bCardUpgradeNotify); V(m_bCardUpgradeCommonNotify); V(m_bCardUpgradeRareNotify);
    V(m_bCardUpgradeEpicNotify); V(m_bCardUpgradeLegendNotify);
    // Both bounds are inclusive and match the ranges 0 to 22 and 0 to 40 of the stage families.
    // That makes 23 * 41 = 943 records and, with six fields each, 5658 entries. If the ranges here
    // and in families part ways, some records are either seeded and not compared or compared and
    // not seeded.
    for (int m = 0; m <= 22; ++m)
        for (int s = 0; s <= 40; ++s) {
            const auto& r = d->m_stage[m][s];
            const std::string n = "m_stage[" + std::to_string(m) + "][" + std::to_string(s) + "].";
            put(o, n + "star", r.star); put(o, n + "time", r.time); put(o, n + "combo", r.combo);
            put(o, n + "mission1", r.mission1); put(o, n + "mission2", r.mission2); put(o, n + "mission3", r.mission3);
        }
    V(m_nStageClearLatest); V(m_nWeekDungeonClearTime); V(m_nWeekDungeonClearCombo); V(m_nRaidClearTime);
    V(m_nRaidClearCombo); V(m_nBossWeekEnterCountTotal);
    V(m_bBoosterUseGold); V(m_bBoosterUseExp); V(m_bBoosterUseUpgradeStone); V(m_bBoosterUseManaStone);
    V(m_nBoosterGold); V(m_nBoosterExp); V(m_nBoosterUpgradeStone); V(m_nBoosterManaStone);
    V(m_jChattingBlockList); V(m_bIsHpBarView); V(m_bIsDamageLog); V(m_bAchieveCollection); V(m_joystickPos);
#undef V
    return o;
}

namespace state_test {
namespace {

// A key family of the save: printf pattern, type, and the one or two index ranges it counts.
// Types: I integer, D double, B flag, S text, T time-file integer, A array.
struct Family {
    // The pattern needs as many integer conversions as the family has index ranges, because it is
    // handed to snprintf with exactly that many arguments. A family without a range is used as it
    // stands and never goes through snprintf.
    const char* fmt;
    // The switch in seed has no default case, so a letter outside I, D, B, S, T and A would leave
    // the family's keys unwritten in both saves.
    char type;
    // Both ends of a range are inclusive, and an end below its start means there is no such index.
    // The defaults 0 and -1 therefore make {"gold", 'D'} a single key, while {"potion_level_%02d",
    // 'I', 0, 5} gives six keys.
    int a0 = 0, a1 = -1, b0 = 0, b1 = -1;
};

// Keys must match the store's to the letter, so spellings such as "boss_Stage" and
// "secret_shop_is_purchse" are part of the key and not to be tidied. The order matters as well:
// draws are handed out in table order, so a family put in the middle changes the draws of all the
// keys after it. Two groups live elsewhere: the language key is set in seed, and the battle record
// keys come from the two lists below.
const std::vector<Family>& families() {
    static const std::vector<Family> f = {
        {"gold", 'D'}, {"dia", 'D'}, {"soul_stone", 'D'}, {"soul_coin", 'D'}, {"upgrade_stone", 'D'},
        {"mana_stone", 'D'}, {"high_enhance_roll", 'D'}, {"power_roll", 'D'}, {"guild_coin", 'D'},
        {"character_%02d_level", 'I', 1, 5}, {"character_%02d_exp", 'D', 1, 5},
        {"cha_%02d_inventory_max", 'I', 1, 5}, {"stone_inventory_max", 'I'}, {"now_stage", 'I'}, {"boss_Stage", 'I'},
        {"potion_level_%02d", 'I', 0, 5},
        {"character_%02d_skill_level_%02d", 'I', 1, 5, 0, 17}, {"character_%02d_skill_now_level_%02d", 'I', 1, 5, 0, 17},
        {"character_%02d_skill_slot_04_unlock", 'B', 1, 5},
        {"costume_level_%02d", 'I', 0, 21}, {"purchase_costume_level_%02d", 'I', 0, 21},
        {"selected_costume_number_%02d", 'I', 1, 5}, {"is_select_costume_%02d", 'B', 1, 5},
        {"is_select_purchase_costume", 'B'}, {"pet_level_%02d", 'I', 0, 20}, {"selected_pet_number", 'I'},
        {"dead_monster_count", 'I'}, {"quest_gem_ea_%02d", 'I', 0, 4},
        {"ads_time", 'I'}, {"ads_reward_count", 'I'}, {"ads_daily_count", 'I'}, {"game_speed", 'D'},
        {"vip_potion_value", 'I'}, {"is_vip", 'B'}, {"vip_time", 'I'}, {"exp_potion_value", 'I'}, {"is_exp", 'B'},
        {"exp_time", 'I'}, {"key_silver_value", 'I'}, {"key_red_value", 'I'}, {"key_gold_value", 'I'},
        {"quest_castle", 'I'}, {"quest_monster", 'I'}, {"quest_infinity", 'I'},
        {"quest_story_now_value_%02d", 'I', 1, 20}, {"quest_tutorial_now_value_%02d", 'I', 1, 40},
        {"quest_story_reward_notify", 'B'}, {"quest_daily_now_value_%02d", 'I', 0, 22},
        {"is_quest_daily_%02d", 'B', 0, 22}, {"quest_daily_num_%02d", 'I', 1, 5},
        {"quest_daily_get_reward_total_count", 'I'}, {"quest_tutorial_achieve_num", 'I'}, {"purchase_count", 'I'},
        {"is_review", 'B'}, {"game_play_time", 'D'},
        {"user_name", 'S'}, {"user_number", 'I'}, {"user_uuid", 'S'}, {"backup_id", 'S'}, {"backup_code", 'S'},
        {"kingdom_%02d_level", 'I', 0, 19}, {"kingdom_%02d_now_time", 'D', 0, 19},
        {"artifact_level_%02d", 'I', 0, 21}, {"princess_level_%02d", 'I', 0, 21}, {"k_manage_level_%02d", 'I', 0, 21},
        {"devil_arti_level_%02d", 'I', 0, 21}, {"angel_arti_level_%02d", 'I', 0, 21},
        {"character_type", 'I'}, {"character_%02d_equip_%02d", 'I', 0, 2, 0, 5},
        {"character_%02d_stat_%02d", 'I', 1, 3, 0, 5}, {"character_%02d_statpoint", 'I', 1, 3},
        {"potion_ea_%02d", 'I', 0, 5}, {"item_unique_num", 'I'}, {"stone_unique_num", 'I'},
        {"stage_infinity_num_max", 'I'}, {"stage_infinity_num", 'I'}, {"stage_infinity_cumulative_value", 'I'},
        {"soulstone_cumulative_value", 'D'}, {"cumulative_reset_value", 'I'}, {"stage_kingdom_num", 'I'},
        {"auto_type", 'I'}, {"auto_skill_type", 'I'}, {"ads_time_%02d", 'I', 1, 10},
        {"free_gacha_count", 'I'}, {"free_gacha_time_%02d", 'I', 0, 7}, {"free_gold_time", 'I'},
        {"free_dia_time", 'I'}, {"boss_count_%02d", 'I', 0, 19}, {"boss_is_reset", 'B'}, {"boss_reset_time", 'I'},
        {"raid_count_%02d", 'I', 0, 4}, {"competition_count_%02d", 'I', 0, 5}, {"stone_%02d_total_count", 'I', 0, 4},
        {"boss_week_count_%02d", 'I', 0, 4}, {"boss_week_difficulty_%02d", 'I', 0, 4},
        {"stage_difficulty_%02d", 'I', 0, 22}, {"boss_week_is_reset", 'B'}, {"boss_Guild_count_%02d", 'I', 0, 2},
        {"boss_guild_difficulty_%02d", 'I', 0, 2}, {"boss_guild_is_reset", 'B'},
        {"raid_is_reset", 'B'}, {"raid_reset_time", 'I'}, {"worldboss_count", 'I'}, {"worldboss_is_reset", 'B'},
        {"worldboss_reset_time", 'I'}, {"power_charge_bool", 'B'}, {"power_charge_time", 'I'},
        {"data_load_time", 'T'}, {"data_save_time", 'T'}, {"rank_reset_time", 'T'},
        {"item_auto_sell", 'B'}, {"auto_restart", 'B'}, {"auto_reset", 'B'},
        {"cha_%02d_attack_power_max", 'D', 1, 5}, {"attack_power_max_top", 'D'},
        {"auto_restart_kingdom", 'B'}, {"auto_restart_boss", 'B'}, {"auto_next_boss", 'B'},
        {"auto_restart_infinity_pvp", 'B'}, {"stop_motion", 'B'}, {"swing_mode", 'B'},
        {"infinity_upgrade_%02d_level", 'I', 0, 9},
        {"pvp_enter_count", 'I'}, {"pvp_next_reset_time", 'I'}, {"latest_pvp_user_name", 'S'},
        {"latest_pvp_user_number", 'I'},
        {"is_membership", 'B'}, {"is_purchase_boostpack", 'B'}, {"ticket_gold_purchase_time", 'I'},
        {"ticket_gold_possible_time", 'I'}, {"ticket_gold_get_count", 'I'}, {"ticket_gold_get_count_total", 'I'},
        {"ticket_gold_is_get_reward", 'B'}, {"is_battery_saving", 'B'}, {"is_burn_in_saving", 'B'},
        {"is_out_pause", 'B'}, {"is_auto_pause", 'B'}, {"package_purchase_count_%02d", 'I', 0, 9},
        {"stonegacha_purchase_count_%02d", 'I', 0, 1}, {"equipmentgacha_purchase_count_%02d", 'I', 0, 1},
        {"item_dia_gacha_count", 'I'}, {"grocery_dia_gacha_count", 'I'}, {"vip_potion_purchase_count", 'I'},
        {"now_game_position", 'I'}, {"boss_enter_count_total", 'I'}, {"grocery_%03d_values", 'D', 0, 29},
        {"infinity_stage_difficulty", 'I'}, {"boss_stage_difficulty", 'I'},
        {"secret_shop_list_%02d", 'I', 0, 5}, {"secret_shop_is_purchse_%02d", 'B', 0, 5},
        {"roulette_now_count", 'I'}, {"roulette_count_use_total", 'I'}, {"roulette_ads_count", 'I'},
        {"roulette_ads_count_total", 'I'}, {"admob_ads_time", 'I'}, {"secretshop_ads_count", 'I'},
        {"secretshop_ads_count_total", 'I'}, {"admob_ads_time_secretshop", 'I'},
        {"enhance_roll_purchase_value", 'I'},
        {"is_exchange_possible_user_name", 'B'}, {"is_guild_make", 'B'}, {"guild_name", 'S'},
        {"guild_mark_num", 'I'}, {"guild_level", 'I'}, {"server_number", 'I'},
        {"card_common_level_%02d", 'I', 1, 20}, {"card_rare_level_%02d", 'I', 1, 10},
        {"card_epic_level_%02d", 'I', 1, 10}, {"card_legend_level_%02d", 'I', 1, 10},
        {"card_common_value_%02d", 'I', 1, 20}, {"card_rare_value_%02d", 'I', 1, 10},
        {"card_epic_value_%02d", 'I', 1, 10}, {"card_legend_value_%02d", 'I', 1, 10},
        {"card_upgrade_notify", 'B'}, {"card_upgrade_common_notify", 'B'}, {"card_upgrade_rare_notify", 'B'},
        {"card_upgrade_epic_notify", 'B'}, {"card_upgrade_legend_notify", 'B'},
        {"stage_%02d_clear_star_%03d", 'I', 0, 22, 0, 40}, {"stage_%02d_clear_time_%03d", 'I', 0, 22, 0, 40},
        {"stage_%02d_clear_combo_%03d", 'I', 0, 22, 0, 40}, {"stage_%02d_star_mission_01_%03d", 'B', 0, 22, 0, 40},
        {"stage_%02d_star_mission_02_%03d", 'B', 0, 22, 0, 40}, {"stage_%02d_star_mission_03_%03d", 'B', 0, 22, 0, 40},
        {"stage_%02d_stage_clear_latest_num", 'I', 0, 22},
        {"week_dungeon_clear_time_%02d_%02d", 'I', 0, 4, 0, 19}, {"week_dungeon_combo_%02d_%02d", 'I', 0, 4, 0, 19},
        {"raid_clear_time_%02d_%02d", 'I', 0, 2, 0, 19}, {"raid_combo_%02d_%02d", 'I', 0, 2, 0, 19},
        {"boss_week_enter_count_total", 'I'},
        {"booster_use_gold", 'B'}, {"booster_use_exp", 'B'}, {"booster_use_upgrade_stone", 'B'},
        {"booster_use_mana_stone", 'B'}, {"booster_gold", 'I'}, {"booster_exp", 'I'},
        {"booster_upgrade_stone", 'I'}, {"booster_mana_stone", 'I'}, {"chatting_block_list", 'A'},
        {"is_hpbar_view", 'B'}, {"is_damage_log", 'B'},
        {"achieve_collection_stage%02d_%02d", 'B', 1, 22, 1, 5},
        {"joystick_pos_%d_x", 'D', 0, 10}, {"joystick_pos_%d_y", 'D', 0, 10},
    };
    return f;
}

// These prefixes vary by text and not by number, which a Family cannot express, so seedKeys joins
// them to the fields itself. "pvp_infinity_" with "win_count" gives "pvp_infinity_win_count".
const char* const kPvpPrefixes[] = {"pvp_", "pvp_infinity_", "pvp_mirror_"};
// Keys that exist once and not per record, such as pvp_enter_count and pvp_next_reset_time, belong
// in families. Added here, they would be multiplied by the three prefixes.
const char* const kPvpFields[] = {"win_count", "lose_count", "rank_point", "rank_grade",
                                  "suc_win_count", "suc_win_max_count", "total_user_count", "my_rank"};

class LoadersTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The tables have to be in place before the first reload, which looks values up in them,
        // such as the kingdom intervals.
        loadTables();
    }

    // Writes save `variant` (0 = A, 1 = B) into the store's documents without touching the file.
    // Integers fall in [-5, 300] so the lower bounds bite; B adds 1000 (past every bound), flips
    // every flag and changes every text, so no value reads the same from both saves.
    void seed(int variant) {
        C_JSON_MGR* j = json();
        // The draws are the same for both variants, so the distance between A and B is known for
        // each key and does not depend on chance.
        for (const SeedKey& s : seedKeys()) {
            const int r = s.draw;
            const char* k = s.key.c_str();
            switch (s.type) {
                // A draw of 42 is written as 42 in A and 1042 in B. The final false keeps the
                // write in memory; the setters below take it for the same reason.
                case 'I': j->setIntegerForKey(k, r + 1000 * variant, false); break;
                case 'T': j->setIntegerForTimeKey(k, r + 1000 * variant, false); break;
                // The quarter is exact in binary and gives each number a fraction: a draw of 42
                // becomes 42.25 or 1042.25. A loader that cut the value to an integer where the
                // reload keeps it whole would then show up as 42.
                case 'D': j->setDoubleForKey(k, r + 0.25 + 1000 * variant, false); break;
                // Comparing the two flags with != works as an exclusive or. The low bit of the
                // draw decides A, and B gets the opposite: a draw of 7 is true in A and false in
                // B. Without the flip, a flag would read the same from both saves and its loader
                // would seem to do nothing.
                case 'B': j->setBoolForKey(k, ((r & 1) != 0) != (variant == 1), false); break;
                // The last letter alone separates the saves: a draw of 42 gives "text42a" in A and
                // "text42b" in B.
                case 'S': j->setStringForKey(k, "text" + std::to_string(r) + (variant ? "b" : "a"), false); break;
                // One element is enough to tell the saves apart: a draw of 42 gives [42] in A and
                // [43] in B. The braces keep the local array inside its own case.
                case 'A': {
                    Json::Value a(Json::arrayValue);
                    a.append(r + variant);
                    j->setArrayForKey(k, a, false);
                    break;
                }
            }
        }
        // The language must stay in 1 to 9 in both saves, or both load as 2.
        j->setIntegerForKey("languagetype", variant ? 6 : 3, false);
        // Numbers that index a table or an array are clamped into their range as they load: both
        // saves keep them inside it, so each save's own value shows.
        j->setIntegerForKey("selected_pet_number", variant ? 9 : 4, false);
        // This replaces what the loop above wrote from the draw, so these fixed values have to
        // come after the loop. The same holds for the other keys set down here.
        j->setIntegerForKey("character_type", variant ? 1 : 0, false);
        // A holds 2, 3, 4, 5 and 6 for the five entries and B holds 7 for each, so no entry is
        // equal in both saves, and A's entries differ among themselves, which exposes a loader
        // that mixes up its indexes.
        for (int n = 0; n < 5; ++n)
            j->setIntegerForKey(eng::stringFormat("boss_week_difficulty_%02d", n).c_str(), variant ? 7 : 2 + n, false);
        // A's difficulty cycles through 0, 1 and 2 while B holds 3, so the two never meet.
        for (int a = 0; a <= 22; ++a) {
            j->setIntegerForKey(eng::stringFormat("stage_difficulty_%02d", a).c_str(), variant ? 3 : a % 3, false);
            // A stores the index itself, 0 to 22, and B stores 40, the highest stage index the
            // families use. Entry 5 reads 5 from A and 40 from B.
            j->setIntegerForKey(eng::stringFormat("stage_%02d_stage_clear_latest_num", a).c_str(), variant ? 40 : a, false);
        }
    }

    // One concrete key after its family has been expanded. The key is held as an own string
    // because the buffer it is formatted in is reused for the next key.
    struct SeedKey {
        std::string key;
        char type;
        // Drawn once and shared by both saves; seed derives the value of A or B from it.
        int draw;
    };
    // Every key of the families, each with its own seeded draw.
    static const std::vector<SeedKey>& seedKeys() {
        // The list is built on the first call and then kept, so each call of seed writes from the
        // same draws. The test depends on this: it seeds A twice, and the second time must give
        // exactly what the first reload read.
        static const std::vector<SeedKey> keys = [] {
            std::vector<SeedKey> out;
            // The fixed seed makes a failure repeat from run to run. The standard leaves the
            // distribution's mapping open, so another standard library may draw other numbers; no
            // check here relies on a particular draw.
            std::mt19937 rng(20240611);
            std::uniform_int_distribution<int> pick(-5, 300);
            // Each call takes the next number from the generator, so a key's draw depends on how
            // many keys were added before it.
            auto add = [&](const std::string& k, char type) { out.push_back({k, type, pick(rng)}); };
            // snprintf cuts a key longer than 63 characters without an error, and the store would
            // then never find it. The present keys are far shorter.
            char k[64];
            for (const Family& f : families()) {
                // An empty first range means the pattern is already the whole key.
                if (f.a1 < f.a0) {
                    add(f.fmt, f.type);
                    continue;
                }
                for (int a = f.a0; a <= f.a1; ++a) {
                    // An empty second range means one index only: character_%02d_level with 1 to 5
                    // gives character_01_level up to character_05_level.
                    if (f.b1 < f.b0) {
                        std::snprintf(k, sizeof k, f.fmt, a);
                        add(k, f.type);
                        continue;
                    }
                    // With two ranges each pair becomes a key. character_%02d_equip_%02d over 0 to
                    // 2 and 0 to 5 gives 3 * 6 = 18 keys, from character_00_equip_00 to
                    // character_02_equip_05.
                    for (int b = f.b0; b <= f.b1; ++b) {
                        std::snprintf(k, sizeof k, f.fmt, a, b);
                        add(k, f.type);
                    }
                }
            }
            // These 24 keys come last, so adding a prefix or a field leaves the draws of all the
            // family keys as they were.
            for (const char* prefix : kPvpPrefixes)
                for (const char* field : kPvpFields) add(std::string(prefix) + field, 'I');
            return out;
        }();
        return keys;
    }

    // Besides returning the snapshot, this leaves the store holding the variant's values and the
    // documents holding its save. The order of two calls therefore decides which save the store
    // ends up with.
    std::map<std::string, std::string> reloadFrom(int variant) {
        seed(variant);
        dm->initDataAll();
        return C_DATA_MANAGER_TestAccess::loadedValues(dm);
    }
};

// Loaders of values the save holds. The derived steps (hero stats, combat power) and the table
// look-ups (kingdom intervals) have their own tests; the potion weight runs after its counts.
const std::vector<std::pair<const char*, std::function<void(C_DATA_MANAGER*)>>>& loaders() {
    using D = C_DATA_MANAGER;
    // The label comes from the method's name and is what a failure prints. Loaders that take an
    // index fill one element per call, so their entries loop over the full range; a loop that
    // stops short leaves later elements with B's values, which the last check reports. The potion
    // weight entry loads the counts first because the weight is computed from them. Each entry
    // must fill something no earlier entry has filled, so the same loader cannot be listed twice.
    static const std::vector<std::pair<const char*, std::function<void(C_DATA_MANAGER*)>>> l = {
#define L(name) {#name, [](D* d) { d->name(); }}
        L(initLangType), L(initGold), L(initDia), L(initSoulStone), L(initSoulCoin), L(initEnhanceRoll),
        L(initManaStone), L(initHighEnhanceRoll), L(initPowerRoll), L(initLevel), L(initExp), L(initGuildCoin),
        L(initInventoryMax), L(initStoneInventoryMax), L(initNowStage), L(initBossStage), L(initPotionLv),
        L(initSkillLv), L(initSkillNowLv), L(initIsSkillSlot_04_Unlock), L(initCostumeLv), L(initPurchaseCostumeLv),
        L(initCostumeSelectedNum), L(initIsSelectCostume), L(initIsSelectPurchaseCostume), L(initPetLv),
        L(initPetSelectedNum), L(initDeadMonEa), L(initGemEa), L(initAdsTime), L(initAdsRewardCount),
        L(initAdsDailyCount), L(initGameSpeed), L(initVipPotionValue), L(initIsVip), L(initVipTime),
        L(initExpPotionValue), L(initIsExp), L(initExpTime), L(initKeySilver), L(initKeyRed), L(initKeyGold),
        L(initQuestCastle), L(initQuestMonster), L(initQuestInfinity), L(initQuestStoryNowValue),
        L(initQuestTutorialNowValue), L(initQuestStoryRewardNotify), L(initQuestDailyNowValue), L(initIsQuestDaily),
        L(initQuestDailyNum), L(initQuestDailyGetRewardTotalCount), L(initQuestTutorialAchieveNum),
        L(initPurchaseCount), L(initIsReview), L(initPlayTime), L(initUserName), L(initUserNumber), L(initUUID),
        L(initBackupId), L(initBackupCode), L(initKingdomLevel), L(initKingdomNowTime),
        {"initArtifact", [](D* d) { for (int n = 0; n < NAMEINFO::E_ARTIFACT_MAX; ++n) d->initArtifact(n); }},
        {"initPrincess", [](D* d) { for (int n = 0; n < NAMEINFO::E_PRINCESS_MAX; ++n) d->initPrincess(n); }},
        {"initKingdomManage", [](D* d) { for (int n = 0; n < NAMEINFO::E_KINGDOM_MANAGE_MAX; ++n) d->initKingdomManage(n); }},
        {"initDevilArti", [](D* d) { for (int n = 0; n < NAMEINFO::E_DEVIL_ARTI_MAX; ++n) d->initDevilArti(n); }},
        {"initAngelArti", [](D* d) { for (int n = 0; n < NAMEINFO::E_ANGEL_ARTI_MAX; ++n) d->initAngelArti(n); }},
        L(initCharacterType), L(initEquipItemNum), L(initCharacterStat), L(initCharacterStatPoint),
        L(initPotionEa),
        {"initPotionTotalWeight", [](D* d) { d->initPotionEa(); d->initPotionTotalWeight(); }},
        L(initItemUniqueNum), L(initStoneUniqueNum), L(initInfinityMax), L(initStageInfinityNum),
        L(initCumulativeInfinityValue), L(initCumulativeSoulStone), L(initCumulativeResetCount),
        L(initKingdomStageNum), L(initAutoType), L(initAutoSkillType), L(initAdsTimeList), L(initFreeGachaCount),
        L(initFreeGachaTime), L(initFreeGoldTime), L(initFreeDiaTime),
        {"initBossCount", [](D* d) { for (int i = 0; i < 20; ++i) d->initBossCount(i); }},
        L(initBossIsReset), L(initBossResetTime), L(initRaidCount), L(initCompetitionCount), L(initStoneTotalCount),
        L(initBossWeekCount), L(initBossWeekDifficulty), L(initStageDifficulty), L(initBossWeekIsReset),
        L(initBossGuildCount), L(initBossGuildDifficulty), L(initBossGuildIsReset), L(initRaidIsReset),
        L(initRaidResetTime), L(initWorldBossCount), L(initWorldBossIsReset), L(initWorldBossResetTime),
        L(initIsPowerCharge), L(initPowerChargeTime), L(initLoadTime), L(initSaveTime), L(initRankResetTime),
        L(initIsItemAutoSell), L(initIsAutoRestart), L(initIsAutoReset), L(initAttackPowerMax),
        L(initAttackPowerMaxTop), L(initIsAutoRestart_Kingdom), L(initIsAutoRestart_Boss), L(initIsAutoNext_Boss),
        L(initIsAutoRestart_InfinityPvp), L(initIsStopMotion), L(initSwingModeOn), L(initInfinityUpgradeLevel),
        L(initPvpRecord), L(initPvpEnterCount), L(initPvpNextResetTime), L(initLatestPvpUserName),
        L(initLatestPvpUserNumber), L(initPvpInfinityRecord), L(initPvpMirrorRecord), L(initIsMembership),
        L(initIsPurchaseBoostPack), L(initGoldticketPurchaseTime), L(initGoldticketPossibleTime),
        L(initGoldticketGetCount), L(initGoldticketGetCountTotal), L(initIsGoldTicketGetReward),
        L(initIsBatterySaving), L(initIsBurnInSaving), L(initIsOutPause), L(initIsAutoPause),
        L(initPackagePurchaseCount), L(initStoneGachaPurchaseCount), L(initEquipmentGachaPurchaseCount),
        L(initDiaGachaCount), L(initDiaGachaCountGrocery), L(initVipPotionCount), L(initNowPosition),
        L(initBossEnterCount), L(initGroceryValue), L(initInfinityDifficulty), L(initBossDifficulty),
        L(initSecretShopList), L(initIsPurchaseSecretShopList), L(initRouletteCountNow),
        L(initRouletteCountUseTotal), L(initRouletteAdsCount), L(initRouletteAdsCountTotal), L(initAdmobAdsTime),
        L(initSecretShopAdsCount), L(initSecretShopAdsCountTotal), L(initAdmobAdsTimeSecretShop),
        L(initEnhanceRollPurchseValue), L(initIsExchangePossibleUserName), L(initIsGuildMake), L(initGuildName),
        L(initGuildMarkNum), L(initGuildLevel), L(initServerNumber), L(initCard_Common_Level),
        L(initCard_Rare_Level), L(initCard_Epic_Level), L(initCard_Legend_Level), L(initCard_Common_Value),
        L(initCard_Rare_Value), L(initCard_Epic_Value), L(initCard_Legend_Value), L(initIsUpgrade_Card_Notify),
        L(initIsUpgrade_Card_Common_Notify), L(initIsUpgrade_Card_Rare_Notify), L(initIsUpgrade_Card_Epic_Notify),
        L(initIsUpgrade_Card_Legend_Notify), L(initStageDataAll), L(initStageClearLatestNum),
        L(initWeekDungeonClearTime), L(initWeekDungeonClearCombo), L(initRaidClearTime), L(initRaidClearCombo),
        L(initBossWeekEnterCount), L(initIsGoldBooster), L(initIsExpBooster), L(initIsUpgradeStoneBooster),
        L(initIsManaStoneBooster), L(initGoldBooster), L(initExpBooster), L(initUpgradeStoneBooster),
        L(initManaStoneBooster), L(initChattingBlockList), L(initIsHpBarView), L(initIsDamageLog),
        L(initAchieveCollection), L(initJoystickPosition),
#undef L
    };
    return l;
}

// Each loader is judged by the difference between the snapshots before and after it, so one that
// sets a foreign value wrongly is caught even though that value is not its own. The checks inside
// the loop do not stop the test, and one run reports all the loaders that fail.
TEST_F(LoadersTest, EachLoaderGivesWhatTheReloadGives) {
    // A is reloaded first and B second, so that the store holds B's values when the loaders start.
    // In the other order the values would already be A's and no loader would change anything.
    const auto a = reloadFrom(0);
    auto before = reloadFrom(1);
    ASSERT_EQ(a.size(), before.size());
    const auto b = before;
    // Only the documents change here. The store's own values stay B's until a loader fetches them,
    // which is what makes each loader's effect visible.
    seed(0);
    for (const auto& [name, load] : loaders()) {
        // Adds the loader's name to each failure raised in this round, since the messages below
        // name only the value.
        SCOPED_TRACE(name);
        load(dm);
        auto now = C_DATA_MANAGER_TestAccess::loadedValues(dm);
        // Counts the values this loader changed. After initGold, for example, m_dGold goes from
        // 1042.25 to 42.25 for a draw of 42, and the count is 1.
        int own = 0;
        for (const auto& [value, text] : now) {
            // The comparison is with the state just before this loader and not with B, so values
            // set by earlier loaders are not counted again.
            if (text == before.at(value)) continue;
            ++own;
            EXPECT_EQ(text, a.at(value)) << value << " differs from the reload";
        }
        // Zero means the loader read the wrong key, filled a field missing from loadedValues, or
        // repeated work already done. The potion weight entry passes although it loads the counts
        // again: those are A's by then, and the weight is what changes.
        EXPECT_GT(own, 0) << "the loader filled nothing the reload fills";
        // The snapshot becomes the starting point for the next loader. Moving it avoids copying
        // several thousand entries in each round.
        before = std::move(now);
    }
    // After the last round, before holds the final state. A value that still differs from A's was
    // either left alone by all the loaders or set wrongly by one, and then it has been reported
    // above too. A value equal in both saves would slip through, which is why seed keeps the saves
    // apart.
    for (const auto& [value, text] : before)
        if (text != a.at(value)) ADD_FAILURE() << value << " has no loader (still " << text << ")";
}

}  // namespace
}  // namespace state_test
