// Day boundaries by the server's clock: the daily reset of the entry counters, attendance and
// its daily reset, the monthly check, offline time, thanks rewards and the day of the week.
#include <cstdio>
#include <cstdlib>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Takes numbers from the server's replies, compares them with the stored ones and runs the daily,
// monthly or weekday resets when they call for it, so the device clock plays no part in these
// checks. Replies are parsed with atoi, which makes non-numeric text 0, and most handlers treat
// that as nothing new. The attendance, monthly and thanks handlers finish by posting the save, so
// the server copy follows the change. Reward requests build their texts on the client from
// numbered keys, which the helper here formats: its pattern must take exactly one int, and a key
// longer than 63 characters is cut.
std::string textKey(const char* fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}
}  // namespace

// ------------------------------------------------------------------------------------ daily reset

void C_SERVER_DATA_MANAGER::onPostPvpResetDate(eng::Node* layer) {
    post({"pvp_reset_date.php", "", "", &C_SERVER_DATA_MANAGER::onRequestPvpResetDate}, layer);
}

// The stored next reset time is the gate that keeps the counters from being refilled twice. With
// 950000 stored, a reply of 1000000 resets everything and stores 1086400; a later reply of 1050000
// is below that and returns early.
void C_SERVER_DATA_MANAGER::onRequestPvpResetDate(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!clockPrologue(response, body)) return;
    // This text would parse as 0, and with a stored time of 0 that would pass the check below and
    // run a reset.
    if (body == "File not found.") return;
    auto* dm = C_DATA_MANAGER::getInstance();
    unsigned t = static_cast<unsigned>(std::atoi(body.c_str()));
    if (t < dm->getPvpNextResetTime()) return;
    // The next boundary is counted from the server's time, not from the old boundary, so several
    // missed days give one reset rather than one for each day.
    dm->setPvpNextResetTime(t + 86400u);
    dm->setPvpEnterCount(10);
    dm->setBossResetTime(0);
    dm->setBossIsReset(false);
    auto* jm = C_JSON_MGR::init();
    // The keys run from boss_count_00 to boss_count_19. Each is set to 3 before initBossCount runs
    // for the same index.
    for (int i = 0; i < 20; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "boss_count_%02d", i);
        jm->setIntegerForKey(key, 3, false);
        dm->initBossCount(i);
    }
    dm->resetWorldBossCount();
    for (int i = 0; i < 3; ++i) dm->resetRaidCount(i);
    for (int i = 0; i < 6; ++i) dm->resetCompetitionCount(i);
    for (int i = 0; i < 3; ++i) dm->resetBossGuildCount(i);
    dm->setIsResetSecretShopListByDia(false, false);
    dm->resetSecretShopAdsCount();
    dm->resetSecretShopList(true);
    // One save after all the resets covers the whole batch.
    jm->saveAndKeep();
}

// ------------------------------------------------------------------------------------ attendance

void C_SERVER_DATA_MANAGER::onPostAttendance(eng::Node* layer) {
    post({"attendance.php", "", "", &C_SERVER_DATA_MANAGER::onRequestAttendance}, layer);
}

// The daily counters are reset once per date number: with 41 stored, a reply of 42 goes on and a
// second 42 returns. Text that is not a number gives 0 and returns as long as the stored date is 0
// or more.
void C_SERVER_DATA_MANAGER::onRequestAttendance(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!clockPrologue(response, body)) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    int d = std::atoi(body.c_str());
    if (d <= dm->getAttendanceDate()) return;
    // Up to 27 the day goes through setAttendanceValue and the popup opens if the main scene
    // exists. The date is stored either way, so a missing scene loses the popup but not the day.
    if (dm->getAttendanceValue() <= 27) {
        dm->setAttendanceDate(d);
        dm->setAttendanceValue(1);
        if (eng::Node* main = dm->getMainSceneLayer())
            m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_ATTENDANCE, main);
    } else {
        // From 28 on only the date moves. Without this line the same date would pass the check
        // above on every reply and repeat the resets below.
        dm->setAttendanceDate(d);
    }
    dm->setAttendanceTotalValue(1);
    dm->resetAdsDailyCount();
    dm->resetRouletteAdsCount();
    dm->resetRouletteCountNow();
    dm->reset_Is_Quest_Daily();
    dm->resetQuest_Daily_Value();
    dm->resetIsReward_Quest_Daily();
    dm->setRandomQuestDailyNum();
    dm->setIsReward_Quest_Notify(false);
    auto* jm = C_JSON_MGR::init();
    // The local save comes first because the request body is built from user_data.json. The post
    // itself sends nothing while the save is not loaded.
    jm->saveAndKeep();
    onHttpPostUserDataAutoSave();
}

void C_SERVER_DATA_MANAGER::onPostAttendanceRemainingTime(eng::Node* layer) {
    post({"attendance_time.php", "", "", &C_SERVER_DATA_MANAGER::onRequestAttendanceRemainingTime}, layer);
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceRemainingTime(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!clockPrologue(response, body)) return;
    int t = std::atoi(body.c_str());
    if (t < 1) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    // From 28 on a flat 86400 replaces the server's figure. A reply of 3600 is stored as 3600 at
    // value 12, but as 86400 at value 28.
    dm->setAttendanceRemainingTime(dm->getAttendanceValue() >= 28 ? 86400 : t);
    dm->setAttendanceRemainingTimeChange(true);
}

// One number, the attendance reward value, picks the title's day, the description key and the row
// of the attendance table, so the three agree. The type and value of the present come from the
// caller.
void C_SERVER_DATA_MANAGER::onPostAttendanceReward(eng::Node* layer, int presentType, int presentValue) {
    auto* dm = C_DATA_MANAGER::getInstance();
    int n = dm->getAttendanceRewardValue();
    // The title holds one integer placeholder; it is filled in place rather than used as a
    // format, so a stray "%s" in the text table can never read past the arguments.
    std::string titleText = dm->getTextData("TEXT_ATTENDANCE_41");
    // Only the first placeholder is replaced: "Day %d" with 7 becomes "Day 7". A title without one
    // is sent unchanged.
    if (auto pos = titleText.find("%d"); pos != std::string::npos) titleText.replace(pos, 2, std::to_string(n));
    char desc[512];
    const char* cell = dm->getXmlGameData("attendance", n, 3);
    // A missing table cell is written as 0, and a cell of "500" ends the text with " : 500". A
    // description beyond 511 bytes is cut.
    std::snprintf(desc, sizeof desc, "%s : %.0f", dm->getTextData(textKey("TEXT_ATTENDANCE_%d", n)).c_str(),
                  cell ? std::atof(cell) : 0.0);
    C_FORM_BODY f;
    f.add("lan_type", langCode(dm->getLangType()))
        .add("channel", dm->getServerNumber())
        .add("user_num", dm->getUserNumber())
        .add("user_uuid", dm->getUUID())
        .add("present_type", presentType)
        .add("present_value", presentValue)
        .add("present_title", titleText)
        .add("present_desc_01", std::string(desc))
        .add("sceret_key", C_SETTINGS::init()->getString(kAttendanceKeySetting));
    // Carries the attendance key: not logged.
    post({"attendance_reward.php?", f.str(), "POST attendance data update",
          &C_SERVER_DATA_MANAGER::onRequestAttendanceReward, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceReward(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // The reward arrives by mail; refusals change nothing here.
    if (body == "Your user number is invalid." || body == "Your uuid is invalid." || body == "Error(Not found key)")
        eng::log("attendance reward refused: %s", body.c_str());
}

void C_SERVER_DATA_MANAGER::onPostAttendanceUpdate(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(true, false);
    f.add("attendance_total", dm->getAttendanceTotalValue())
        .add("attendance_value", dm->getAttendanceValue())
        .add("attendance_reward_value", dm->getAttendanceRewardValue());
    post("attendance_update.php?", f, "POST attendance data update", &C_SERVER_DATA_MANAGER::onRequestAttendanceUpdate,
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // Nothing is read from the reply, so a refused update changes nothing here beyond what the
    // prologue does.
    prologue(response, body);
}

void C_SERVER_DATA_MANAGER::onPostAttendanceMonthly(eng::Node* layer) {
    post({"attendance_monthly.php", "", "", &C_SERVER_DATA_MANAGER::onRequestAttendanceMonthly}, layer);
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceMonthly(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!clockPrologue(response, body)) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    int m = std::atoi(body.c_str());
    // An equal or lower number leaves the purchase flags alone, so asking again within the month
    // clears nothing.
    if (dm->getAttendanceMonth() >= m) return;
    dm->setAttendanceMonth(m);
    dm->setIsPurchaseBoostPack(false);
    dm->setSuperPackagePurchase(0, false, true);
    dm->setSuperPackagePurchase(1, false, true);
    onHttpPostUserDataAutoSave();
}

void C_SERVER_DATA_MANAGER::onPostAttendanceDaily(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("lan_type", langCode(dm->getLangType()))
        .add("channel", dm->getServerNumber())
        .add("user_num", dm->getUserNumber())
        .add("user_uuid", dm->getUUID())
        .add("user_name", dm->getUserName())
        .add("present_title", dm->getTextData("TEXT_MAIN_259"))
        .add("present_desc_01", dm->getTextData("TEXT_MAIN_260"))
        .add("present_desc_02", dm->getTextData("TEXT_MAIN_261"))
        .add("present_desc_03", dm->getTextData("TEXT_MAIN_262"))
        .add("sceret_key", C_SETTINGS::init()->getString(kAttendanceKeySetting));
    // The body holds the same key as the reward request, so it is sent with the same flags that
    // keep it out of the log.
    post({"attendance_daily.php?", f.str(), "POST attendance data update",
          &C_SERVER_DATA_MANAGER::onRequestAttendanceDaily, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestAttendanceDaily(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // Any other reply is passed over without a message.
    if (body == "attendance_daily_complete") toastKey("TEXT_MAIN_263");
}

// ------------------------------------------------------------------------------------ offline time

void C_SERVER_DATA_MANAGER::onPostOfflineTimeCheck(eng::Node* layer) {
    C_FORM_BODY f = identityForm(false, false);
    post("offline_time_check.php?", f, "onPostOfflineTimeCheck", &C_SERVER_DATA_MANAGER::onRequestOfflineTimeCheck,
         layer);
    openLoading(layer);
}

// Short absences earn nothing and long ones are capped at 604800, seven days in seconds: 599
// stores 0, 3600 stores 3600, 700000 stores 604800. A non-numeric reply counts as 0. The time is
// stored even when the caller layer is gone; only the popup needs it.
void C_SERVER_DATA_MANAGER::onRequestOfflineTimeCheck(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    auto* dm = C_DATA_MANAGER::getInstance();
    int s = std::atoi(body.c_str());
    if (s < 600) {
        dm->setOfflineTurm(0);
        return;
    }
    dm->setOfflineTurm(s > 604800 ? 604800 : s);
    if (m_pCallerLayer) m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_OFFLINE_REWARD, m_pCallerLayer);
}

// ------------------------------------------------------------------------------------ thanks rewards

void C_SERVER_DATA_MANAGER::onPostThanksPointReward(eng::Node* layer, int tier) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("lan_type", langCode(dm->getLangType()))
        .add("user_num", dm->getUserNumber())
        .add("user_uuid", dm->getUUID())
        .add("reward_type", tier + 1)
        .add("title", dm->getTextData(textKey("TEXT_POP_THANKS_%d", 7 * tier + 32)));
    static const char* kDesc[] = {"desc_01", "desc_02", "desc_03", "desc_04", "desc_05", "desc_06"};
    for (int i = 0; i < 6; ++i) f.add(kDesc[i], dm->getTextData(textKey("TEXT_POP_THANKS_%d", 7 * tier + 33 + i)));
    post("thanks_point_reward.php?", f, "POST ThanksPointReward data update",
         &C_SERVER_DATA_MANAGER::onRequestThanksPointReward, layer);
}

void C_SERVER_DATA_MANAGER::onRequestThanksPointReward(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body != "thanks_point_reward_complete") return;
    // Each confirmation marks the tier its own request asked for, so overlapping claims of two
    // tiers both count.
    int tier = 0;
    // A request without this field marks no gift and posts no save.
    if (!requestField(response, "reward_type", tier)) return;
    C_DATA_MANAGER::getInstance()->setIsGetThanksPointGift(tier, true);
    onHttpPostUserDataAutoSave();
}

// ------------------------------------------------------------------------------------ week info

void C_SERVER_DATA_MANAGER::onPostWeekInfo() {
    send({"week_info.php", "", "", &C_SERVER_DATA_MANAGER::onRequestWeekInfo});
}

// Checks the response itself instead of using a prologue, because each failure, including an empty
// body, must mark the server as not connected. Only a reply that gets through to the end marks it
// connected.
void C_SERVER_DATA_MANAGER::onRequestWeekInfo(eng::HttpClient*, eng::HttpResponse* response) {
    auto* dm = C_DATA_MANAGER::getInstance();
    if (!response) return dm->setIsServerConnect(false);
    eng::logDebug("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        eng::logDebug("response failed");
        eng::logDebug("error buffer: %s", response->getErrorBuffer().c_str());
        return dm->setIsServerConnect(false);
    }
    std::string body = response->getResponseDataString();
    echoBody(body);
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    if (body.empty()) return dm->setIsServerConnect(false);
    int w = std::atoi(body.c_str());
    // A repeated answer for the same day must not refill the boss counts, so the resets run only
    // when the number changes.
    if (w != dm->getWeekInfo()) {
        dm->setWeekInfo(w, true);
        // Row w lists the counts to reset, ended by -1: day 1 resets count 0, day 6 resets 0, 1
        // and 2, day 7 resets 3 and 4. Unwritten cells are 0, a valid index, so a short row
        // without its -1 would reset count 0 as well.
        static const int kDays[8][4] = {{-1}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {0, 1, 2, -1}, {3, 4, -1}};
        // Keeps the reply inside the table: a 9 is stored as the week info but resets nothing.
        if (w >= 1 && w <= 7)
            for (int i = 0; i < 4 && kDays[w][i] >= 0; ++i) dm->resetBossWeekCount(kDays[w][i]);
    }
    dm->setIsServerConnect(true);
}
