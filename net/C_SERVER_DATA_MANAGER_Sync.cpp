// The periodic progress report and the moderation its reply carries; the four diamond-spending
// actions the server must log before the game carries them out.
#include <cstdio>

#include "core/C_STATIC_CLASS.h"
#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Pads the number to two digits, so "stone_count_" with 3 gives "stone_count_03". snprintf cuts a
// name that would overrun the 48 bytes, but the longest prefix passed here has 12 characters.
std::string two(const char* prefix, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

// The text of a key with its one text placeholder filled, without using the text as a format.
std::string withDuration(const std::string& text, int seconds) {
    std::string d = C_STATIC_CLASS::init()->intToTimeFormat2(seconds);
    std::string out = text;
    // A text without the placeholder comes back unchanged, and a second placeholder would stay as
    // it is. Because the text is never handed to a printf-style call, a stray percent sign in it
    // cannot ask for an argument that was not passed.
    if (auto pos = out.find("%s"); pos != std::string::npos) out.replace(pos, 2, d);
    return out;
}
}  // namespace

std::string C_SERVER_DATA_MANAGER::userDataUpdateBody() const { return userDataUpdateForm().str(); }

// Takes a snapshot of the player's state at the moment of the call. Both senders below build their
// body from it, so a field added here reaches the periodic report and the sync sent ahead alike.
C_FORM_BODY C_SERVER_DATA_MANAGER::userDataUpdateForm() {
    auto* dm = C_DATA_MANAGER::getInstance();
    // Level, experience and current attack power are read for this character; the two attack power
    // maxima are asked for without one.
    int hero = dm->getCharacterType();
    C_FORM_BODY f;
    // Field names and getters do not line up everywhere: blessing carries the experience booster,
    // exp_potion the gold booster, guild_coin the upgrade stone booster and infinity_floor_max the
    // selected stage type. Change a pair by what it sends, not by what its name suggests.
    f.add("channel", dm->getServerNumber())
        .add("device_info", ClipboardHelper::getDeviceInfo())
        .add("now_version", dm->getIsPaid() ? 1 : 0)
        .add("user_num", dm->getUserNumber())
        .add("user_uuid", dm->getUUID())
        .add("backup_id", dm->getBackupId())
        .add("lan_type", langCode(dm->getLangType()))
        .add("user_level", dm->getLevel(hero))
        .addWhole("user_exp", dm->getTotalExp(hero))
        .addWhole("attack_power_now", dm->getAttackPower(hero))
        .addWhole("attack_power_max", dm->getAttackPowerMaxTop())
        .addWhole("attack_power_max_all", dm->getAttackPowerMaxAll())
        .addWhole("gold", dm->getGold())
        .addWhole("dia", dm->getDia())
        .addWhole("soul_stone", dm->getPowerRoll())
        .addWhole("upgrade_roll", dm->getEnhanceRoll())
        .addWhole("upgrade_roll_h", dm->getManaStone())
        .add("blessing", dm->getExpBooster())
        .add("exp_potion", dm->getGoldBooster())
        .addWhole("guild_coin", dm->getUpgradeStoneBooster())
        .add("infinity_floor_max", dm->getSelectStageType())
        .add("reset_count", dm->getCumulativeResetCount())
        .add("kingdom_stage_max", dm->getSelectStageNum())
        .add("free_gacha_count", dm->getFreeGachaCount())
        .add("purchase_point", dm->getPurchasePoint())
        .add("unityads_reward_count", dm->getAdsRewardCount())
        .add("ticket_purchase_time", dm->getGoldticketPurchaseTime())
        .add("ticket_reward_get_count", dm->getGoldticketGetCount())
        .add("quest_daily_getreward_totalcount", dm->getQuest_Daily_GetReward_TotalCount())
        .add("dia_gacha_count", dm->getDiaGachaCount())
        .add("dia_gacha_count_grocery", dm->getDiaGachaCountGrocery())
        .add("vip_potion_purchase_count", dm->getVipPotionCount())
        .add("boss_enter_count", dm->getBossEnterCount())
        .add("now_position", dm->getNowPosition())
        .add("off_reward_count", dm->getOffLineRewardCount())
        .add("off_reward_admob_count", dm->getOffLineReward_AdMobCount())
        .add("roulette_total", dm->getRouletteCountUseTotal())
        .add("roulette_ads_total", dm->getRouletteAdsCountTotal());
    // Fields run from stone_count_01 to stone_count_05, while the getter counts from 0, so
    // stone_count_01 holds index 0 and stone_count_05 holds index 4.
    for (int n = 1; n <= 5; ++n) f.add(two("stone_count_", n).c_str(), dm->getStoneTotalCount(n - 1));
    f.addWhole("soul_coin", dm->getSoulCoin()).add("week_total_count", dm->getBossWeekTotalEnterCount());
    // Here the getter takes the same number as the field: grocery_01 is value 1 and grocery_25 is
    // value 25, with no shift as for the stones.
    for (int n = 1; n <= 25; ++n) f.addWhole(two("grocery_", n).c_str(), dm->getGroceryValue(n));
    return f;
}

void C_SERVER_DATA_MANAGER::onPostUserDataUpdate(eng::Node* layer) {
    // When this check refuses, no form is built and no request goes out, so there will be no reply
    // to wait for either.
    if (!progressLoadedFor("the progress sync")) return;
    post("user_data_update.php?", userDataUpdateForm(), "POST user data update",
         &C_SERVER_DATA_MANAGER::onRequestUserDataUpdate, layer);
}

// Uses the same script and fields as the periodic report, but the reply goes to a handler of its
// own and no calling layer is passed.
void C_SERVER_DATA_MANAGER::sendSyncAhead() {
    // The sync carries the backup id: kept out of the request log.
    send({"user_data_update.php?", userDataUpdateBody(), "onPostSyncAhead", &C_SERVER_DATA_MANAGER::onRequestSyncAhead,
          false, true});
}

void C_SERVER_DATA_MANAGER::onRequestUserDataUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (!readJson(body)) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    // Toasts and the block popup need a calling layer, but the setters below do not. A block that
    // arrives with no layer is still recorded, just not shown.
    bool layer = m_pCallerLayer != nullptr;
    if (dm->getGameMode() == 2 && layer) toastKey("TEXT_MAIN_172");
    const Json::Value& v = m_slots[SLOT_ROOT];
    // This starting value matches no branch below, so a reply whose Result is missing or is not a
    // string changes no moderation state.
    std::string result = "no_result";
    int timeScale = 0;
    if (v.isObject()) {
        if (v.isMember("Result") && v["Result"].isString()) result = v["Result"].asString();
        if (v.isMember("Time_Scale") && v["Time_Scale"].isInt()) timeScale = v["Time_Scale"].asInt();
    }
    // When duration is true, the reply's Time_Scale, in seconds, is written into the text's
    // placeholder. Most branches keep the half-second delay and stay.
    auto toast = [&](const char* key, bool duration, float delay = 0.5f, float stay = 0.5f) {
        if (!layer) return;
        std::string text = dm->getTextData(key);
        m_pNotices->toast(duration ? withDuration(text, timeScale) : text, delay, stay);
    };
    auto blockPopup = [&] {
        if (layer) m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_BLOCK, m_pCallerLayer);
    };
    // A negative time becomes 0 before the cast, since -1 turned straight into an unsigned would
    // be 4294967295.
    unsigned t = static_cast<unsigned>(timeScale < 0 ? 0 : timeScale);
    // The block types written by this chain are 0 for no block, 1 for chat, 2 for a period, 3 for
    // good, 4 for an account the server does not know and 5 for block_error. Results that match
    // none of the branches leave the stored type alone.
    if (result == "user_data_update_complete") {
        if (dm->getGameMode() == 2) toast("TEXT_MAIN_172", false);
        dm->setBlockType(0);
    } else if (result == "unblock_chatting") {
        toast("TEXT_MAIN_173", false);
        dm->setBlockType(0);
        dm->setChatBlockTime(0);
    } else if (result == "block_chatting") {
        // With Time_Scale 3600, the toast shows that hour as formatted text, the type becomes 1
        // and the chat block time is set to 3600.
        toast("TEXT_MAIN_174", true);
        dm->setBlockType(1);
        dm->setChatBlockTime(t);
    } else if (result == "unblock_period") {
        toast("TEXT_MAIN_175", false);
        dm->setBlockType(0);
        dm->setChatBlockTime(0);
    } else if (result == "block_period") {
        // This toast waits and stays for two seconds instead of half a second. The time goes to
        // the game block and not to the chat block, and the popup opens after the type and time
        // are stored.
        toast("TEXT_MAIN_176", true, 2.0f, 2.0f);
        dm->setBlockType(2);
        dm->setGameBlockTime(t);
        blockPopup();
    } else if (result == "block_forever") {
        toast("TEXT_MAIN_177", false);
        dm->setBlockType(3);
        dm->setChatBlockTime(0);
        blockPopup();
    } else if (result == "block_error") {
        toast("TEXT_MAIN_178", false);
        dm->setBlockType(5);
        dm->setChatBlockTime(0);
    } else if (result == "not_useing_name_uuid") {
        // This branch has no toast; the popup is the only thing the player sees. The separate
        // unknown-account flag is raised along with type 4.
        dm->setBlockType(4);
        dm->setIsAccountUnknown(true);
        dm->setChatBlockTime(0);
        blockPopup();
    }
}

// ------------------------------------------------------------------------------------ confirmed actions

void C_SERVER_DATA_MANAGER::onActionReply(eng::HttpResponse* response, bool& flag) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "log_insert_completed") flag = true;
}

// The average level goes out through addOneDecimal, while the type and the amount are plain
// integers.
void C_SERVER_DATA_MANAGER::onPostCheckCompose(eng::Node* layer, int itemType, float itemAvgLv, int itemEa) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("item_type", itemType).add("item_ea", itemEa).addOneDecimal("item_avg_lv", itemAvgLv);
    post("online_compose_check.php?", f, "onRequestCheckCompose", &C_SERVER_DATA_MANAGER::onRequestCheckCompose, layer);
    // Lowering the flag drops the confirmation of an earlier compose, so only the reply to this
    // request can raise it again. As it comes after post, the order relies on the reply being
    // handled later and not inside that call.
    m_bIsCompose = false;
}

void C_SERVER_DATA_MANAGER::onRequestCheckCompose(eng::HttpClient*, eng::HttpResponse* response) {
    onActionReply(response, m_bIsCompose);
}

// Follows the same pattern as compose: post, lower the flag, then wait for the reply to raise it.
// Each action has its own flag, so a confirmed draw cannot pass for a confirmed compose.
void C_SERVER_DATA_MANAGER::onPostCheckGacha(eng::Node* layer, int gachaType) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("gacha_type", gachaType);
    post("online_gacha_check.php?", f, "onRequestCheckGacha", &C_SERVER_DATA_MANAGER::onRequestCheckGacha, layer);
    m_bIsGacha = false;
}

void C_SERVER_DATA_MANAGER::onRequestCheckGacha(eng::HttpClient*, eng::HttpResponse* response) {
    onActionReply(response, m_bIsGacha);
}

void C_SERVER_DATA_MANAGER::onPostCheckCraftStone(eng::Node* layer, int stoneType) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("stone_type", stoneType);
    post("online_craft_stone_check.php?", f, "onRequestCheckCraftStone",
         &C_SERVER_DATA_MANAGER::onRequestCheckCraftStone, layer);
    // Lowered again for each craft, so that two stones crafted in a row need two confirmations.
    m_bIsCraftStone = false;
}

void C_SERVER_DATA_MANAGER::onRequestCheckCraftStone(eng::HttpClient*, eng::HttpResponse* response) {
    onActionReply(response, m_bIsCraftStone);
}

void C_SERVER_DATA_MANAGER::onPostCheckCraftEquipment(eng::Node* layer, int equipmentType) {
    C_FORM_BODY f = identityForm(false, false);
    f.add("equipment_type", equipmentType);
    post("online_craft_equipment_check.php?", f, "onRequestCheckCraftEquipment",
         &C_SERVER_DATA_MANAGER::onRequestCheckCraftEquipment, layer);
    m_bIsCraftEquipment = false;
}

void C_SERVER_DATA_MANAGER::onRequestCheckCraftEquipment(eng::HttpClient*, eng::HttpResponse* response) {
    // The flag is passed by reference, which lets the shared handler raise this action's flag
    // without knowing which action it serves.
    onActionReply(response, m_bIsCraftEquipment);
}
