// Creating the account, checking, registering and changing the nickname, the retention log and
// the chat report.
#include <cstdlib>

#include "core/C_SETTINGS.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/Analytics.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The number only picks the name that osTypeName puts in the request: Android gives 3, iOS 4. With
// no application object the answer is 1, the same as Linux, while a platform the switch does not
// list falls through to -1.
int targetPlatform() {
    auto* app = eng::Application::getInstance();
    if (!app) return 1;
    switch (app->getTargetPlatform()) {
        case eng::Application::Platform::LINUX: return 1;
        case eng::Application::Platform::ANDROID: return 3;
        case eng::Application::Platform::IOS: return 4;
    }
    return -1;
}

// Absent, wrongly typed and non-object input all end in def, so a number where text belongs is not
// converted. The account reply passes "no_result" as def, which lets one comparison catch a
// missing member and a server that wrote that word itself.
std::string memberText(const Json::Value& v, const char* name, const char* def) {
    if (!v.isObject() || !v.isMember(name)) return def;
    const Json::Value& m = v[name];
    if (m.isString()) return m.asString();
    return def;
}

// Text is not parsed as a number: "12" in quotes gives def, just as a missing member does. With
// def 0, a missing user number and a literal 0 are refused by the same test.
int memberInt(const Json::Value& v, const char* name, int def) {
    if (!v.isObject() || !v.isMember(name) || !v[name].isInt()) return def;
    return v[name].asInt();
}

// A UUID as the server issues it: one token, nothing around it.
bool isSingleToken(const std::string& s) {
    // Accepts 1 to 128 characters. An error page fails at its first "<", and a reply with a
    // trailing space or newline fails too, because nothing is trimmed first.
    if (s.empty() || s.size() > 128) return false;
    for (unsigned char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_'))
            return false;
    return true;
}
}  // namespace

void C_SERVER_DATA_MANAGER::onPostNameAndUuid() {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("secret_key", C_SETTINGS::init()->getString(kClientKeySetting))
        .add("os_type", osTypeName(targetPlatform()))
        .add("lan_type", langCode(dm->getLangType()))
        .add("is_paid_version", dm->getIsPaid() ? 1 : 0)
        .add("channel", dm->getServerNumber());
    // The body carries the client key: it is not logged.
    send({"user_name_first.php?", f.str(), "POST NAME INSERT", &C_SERVER_DATA_MANAGER::onRequestNameAndUuid, true, true});
    m_bIsNetWork = false;
}

// Everything the account cannot do without is checked before the first setter runs, so a refused
// reply shows a toast and leaves the stored name, UUID and user number as they were.
void C_SERVER_DATA_MANAGER::onRequestNameAndUuid(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // The reply carries the backup code: never echoed.
    if (!prologue(response, body, false)) return;
    // This refusal is a bare word, not JSON, so it has to be caught before the body goes to the
    // slot.
    if (body == "post_no_data") return toastKey("TEXT_POP_PVP_12");
    fillSlot(SLOT_FIRST, body, false);
    const Json::Value& v = m_slots[SLOT_FIRST];
    // The result of fillSlot is not looked at; the slot itself decides. Null, an empty object and
    // anything that is not an object count as no account.
    if (v.isNull() || (v.isObject() && v.empty()) || !v.isObject()) return toastKey("TEXT_POP_PVP_12");
    std::string name = memberText(v, "name", "no_result");
    if (name == "no_result") return toastKey("TEXT_POP_PVP_12");
    std::string uuid = memberText(v, "uuid", "no_result");
    if (uuid == "no_result") return toastKey("TEXT_POP_PVP_12");
    int userNum = memberInt(v, "user_num", 0);
    if (userNum == 0) return toastKey("TEXT_POP_PVP_12");

    auto* dm = C_DATA_MANAGER::getInstance();
    // Read once, so the three gacha timers and both pass starts carry exactly the same moment.
    int now = dm->getServerTime();
    for (int kind = 3; kind <= 5; ++kind) dm->setFreeGachaTime(kind, now);
    dm->setPassStartTime(1, now, false);
    dm->setPassStartTime(2, now, false);
    dm->setUserName(name.c_str());
    dm->setUUID(uuid.c_str());
    dm->setUserNumber(userNum);
    // Unlike the name and UUID, the backup id and code are optional here: if one is missing, the
    // account is still accepted and the text "no_result" is stored in its place.
    dm->setBackupId(memberText(v, "backup_id", "no_result").c_str());
    dm->setBackupCode(memberText(v, "backup_code", "no_result").c_str());
    // Comes after the setters, so whatever is read from the data manager from here on already
    // belongs to the new account.
    if (m_pNotices->isSignedIn()) writeCloudKey();
    // User number 42 becomes "G42", used both as the analytics user id and as the property name.
    std::string gid = "G" + std::to_string(userNum);
    platform::Analytics::instance().setUserId(gid);
    platform::Analytics::instance().setUserProperty(gid, "AOS");
    // Last step: each refusal above returns before it, so the intro does not start without a
    // stored account.
    m_pNotices->runIntro();
}

void C_SERVER_DATA_MANAGER::onPostNameCheck(eng::Node* layer, const std::string& name) {
    C_FORM_BODY f;
    f.add("user_name", name);
    eng::log("post check = %s", name.c_str());
    eng::log("post check = %s", f.logText().c_str());
    post({"user_name_check.php?", f.str(), "POST NAME CHECK", &C_SERVER_DATA_MANAGER::onRequestNameCheck, true}, layer);
    // A yes for an earlier name must not count for this one. The flag stays false until a reply
    // accepts the name, which relies on that reply arriving after this call has returned.
    m_bIsName = false;
}

void C_SERVER_DATA_MANAGER::onRequestNameCheck(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    // A refusal has already shown its own toast by now, so returning here keeps the general
    // message below from appearing as well.
    if (nameRefused(body)) return;
    if (body == "possible_name") {
        toastKey("TEXT_MAIN_146");
        m_bIsName = true;
        return;
    }
    toastKey("TEXT_MAIN_147");
}

// Shared by the name check and the name change. It both shows the toast and tells the caller to
// stop: "useing_name" shows TEXT_MAIN_144 and returns true, while "possible_name" shows nothing
// and returns false. The words are matched exactly as the server spells them, so correcting the
// spelling here would break the match.
bool C_SERVER_DATA_MANAGER::nameRefused(const std::string& body) {
    const char* key = body == "space_spacial"   ? "TEXT_MAIN_143"
                      : body == "useing_name"   ? "TEXT_MAIN_144"
                      : body == "prohibit_name" ? "TEXT_MAIN_145"
                                                : nullptr;
    if (key) toastKey(key);
    return key != nullptr;
}

void C_SERVER_DATA_MANAGER::onPostNameInsert(const std::string& name) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_name", name)
        .add("os_type", osTypeName(targetPlatform()))
        .add("lan_type", langCode(dm->getLangType()))
        .add("is_paid_version", dm->getIsPaid() ? 1 : 0);
    eng::log("post check = %s", name.c_str());
    eng::log("post check = %s", f.logText().c_str());
    send({"user_name_insert.php?", f.str(), "POST NAME INSERT", &C_SERVER_DATA_MANAGER::onRequestNameInsert, true});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onRequestNameInsert(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // Only a UUID-shaped body becomes the UUID: a refusal token or an error page must never
    // replace the device's identity.
    bool isToken = body == "space_spacial" || body == "useing_name" || body == "prohibit_name" ||
                   body == "possible_name" || body == "post_no_data" || body == "no_result";
    // Both tests are needed. "no_result" consists of letters and an underscore, so it would pass
    // isSingleToken; the list stops the known words, and the shape test stops everything else that
    // is not one token.
    if (isToken || !isSingleToken(body)) {
        eng::log("name insert refused: %s", C_FORM_BODY::redactReply(body).c_str());
        return;
    }
    C_DATA_MANAGER::getInstance()->setUUID(body.c_str());
}

void C_SERVER_DATA_MANAGER::onPostNameChange(eng::Node* layer, const std::string& name) {
    auto* dm = C_DATA_MANAGER::getInstance();
    // The reply says only whether the name was accepted, not which name it was, so the name is
    // kept here until onRequestNameChange stores it.
    m_strPendingName = name;
    C_FORM_BODY f;
    f.add("user_num", dm->getUserNumber()).add("change_name", name).add("user_uuid", dm->getUUID());
    eng::log("post check = %s", name.c_str());
    eng::log("post check = %s", f.logText().c_str());
    // Last and unlogged: the server renames only for the device holding the current backup id.
    f.add("backup_id", dm->getBackupId());
    post({"user_name_change.php?", f.str(), "POST NAME CHECK", &C_SERVER_DATA_MANAGER::onRequestNameChange, true},
         layer);
    m_bIsName = false;
}

void C_SERVER_DATA_MANAGER::onRequestNameChange(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    if (nameRefused(body)) return;
    if (body != "possible_name") return toastKey("TEXT_MAIN_147");
    toastKey("TEXT_MAIN_334");
    auto* dm = C_DATA_MANAGER::getInstance();
    // Every change after the first costs 500 diamonds, taken here when the server accepts it: the
    // name box may be gone by then, and the rename must not come free with it.
    if (dm->getIsUserNameInsert()) dm->minDia(500, true);
    // From here the order matters: the price above is decided by the insert flag as it stood
    // before this rename.
    dm->setUserName(m_strPendingName.c_str());
    dm->setIsExchangePossibleUserName(false);
    dm->setIsExchangeUserName(true);
    // Set only after the price was decided. On the first change the flag is still false and
    // nothing is taken; it is true from then on, so the second change costs 500.
    dm->setIsUserNameInsert(true);
    // Called once the name, the flags and any payment are in place, so the save starts from the
    // finished rename.
    onHttpPostUserDataAutoSave();
    dm->setQuest_Tutorial_Value(27, 1);
    m_bIsName = true;
}

void C_SERVER_DATA_MANAGER::onPostLog(eng::Node* layer, int retentionType) {
    C_FORM_BODY f;
    f.add("retention_type", retentionType);
    eng::log("retention check = %d", retentionType);
    eng::log("post check = %s", f.logText().c_str());
    post({"retention_check.php?", f.str(), "POST retention CHECK", &C_SERVER_DATA_MANAGER::onRequestLog, true}, layer);
}

// The reply is only logged; no game state depends on it, and a failed one is dropped.
void C_SERVER_DATA_MANAGER::onRequestLog(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
}

void C_SERVER_DATA_MANAGER::onPostChattingReport(int reportUserNum, const std::string& reportUserName,
                                                 const std::string& reportChatting) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_num", dm->getUserNumber())
        .add("user_name", dm->getUserName())
        .add("user_uuid", dm->getUUID())
        .add("report_user_num", reportUserNum)
        .add("report_user_name", reportUserName)
        .add("report_chatting", reportChatting);
    eng::log("%s", f.logText().c_str());
    send({"chatting_report.php?", f.str(), "onRequestChattingReport", &C_SERVER_DATA_MANAGER::onRequestChattingReport});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onRequestChattingReport(eng::HttpClient*, eng::HttpResponse* response) {
    // A report that did not reach the server is not worth ending the player's session over.
    if (!response) {
        eng::log("chat report: no response");
        return;
    }
    std::string body;
    // The body is not read in either case: an accepted report needs no follow-up, and a failed one
    // leaves just this log line.
    if (!prologue(response, body)) eng::log("chat report failed; the game goes on");
}
