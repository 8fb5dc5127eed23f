// Switches the server holds (events, guild opening, server numbers, draw purchase counts) and the
// version check with its maintenance and update notices.
#include <cstdlib>

#include "core/C_SETTINGS.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// A typed read: anything but a JSON integer reads as the default.
int memberInt(const Json::Value& v, const char* name, int def = 0) {
    // The isObject test comes first because isMember may not be asked of a value that is neither
    // an object nor null. After it, isInt turns away the string "1", the literal true, 1.5 and
    // numbers outside the int range, so asInt never has to convert anything.
    if (!v.isObject() || !v.isMember(name) || !v[name].isInt()) return def;
    return v[name].asInt();
}
}  // namespace

// The result of fillSlot is dropped here and in the next reader: their handlers go on to read the
// slot, and memberInt turns whatever is absent into 0. The draw-count reader below returns the
// result instead, so that its handler can stop.
void C_SERVER_DATA_MANAGER::readJsonEventInfo(const std::string& text) { fillSlot(SLOT_EVENT_INFO, text, true); }
void C_SERVER_DATA_MANAGER::readJsonGameSetting(const std::string& text) { fillSlot(SLOT_GAME_SETTING, text, true); }
bool C_SERVER_DATA_MANAGER::readJsonInAppGachaPurchaseCount(const std::string& text) {
    return fillSlot(SLOT_GACHA_COUNT, text, true);
}

// ------------------------------------------------------------------------------------ events

void C_SERVER_DATA_MANAGER::onPostEventInfo() {
    C_FORM_BODY f = identityForm(false, false);
    eng::log("%s", f.logText().c_str());
    send({"event_info.php?", f.str(), "onPostEventInfo", &C_SERVER_DATA_MANAGER::onRequestEventInfo});
    m_bIsNetWork = false;
}

// The two plain-word refusals are compared before parsing, and on either one the event switches
// keep their earlier values.
void C_SERVER_DATA_MANAGER::onRequestEventInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "post_no_data" || body == "event_key_error") return;
    readJsonEventInfo(body);
    const Json::Value& v = m_slots[SLOT_EVENT_INFO];
    auto* dm = C_DATA_MANAGER::getInstance();
    struct Row {
        int slot;
        const char* member;
    };
    // Slots 1, 2 and 4 have no row here, so this reply leaves them as they are.
    static const Row kRows[] = {{0, "dia_event_num"}, {3, "stone_gacha_event_num"}, {5, "get_gold_event"},
                                {6, "get_exp_event"}};
    // Each listed slot is written on every pass, and only the integer 1 switches an event on. A
    // reply holding just dia_event_num 1 therefore turns slot 0 on and slots 3, 5 and 6 off.
    for (const auto& r : kRows) dm->setEventInfo(r.slot, memberInt(v, r.member) == 1);
}

// ------------------------------------------------------------------------------------ game settings

void C_SERVER_DATA_MANAGER::onPostGameSetting() {
    // The form starts empty instead of from identityForm, so the key is its single field.
    C_FORM_BODY f;
    f.add("secret_key", C_SETTINGS::init()->getString(kGameSettingKeySetting));
    // Carries the game-setting key: not logged.
    send({"game_setting.php?", f.str(), "onRequestGameSetting", &C_SERVER_DATA_MANAGER::onRequestGameSetting, false, true});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onRequestGameSetting(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // A refused key leaves the guild switch and both server numbers untouched.
    if (body == "password error") return;
    readJsonGameSetting(body);
    const Json::Value& v = m_slots[SLOT_GAME_SETTING];
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setIsGuildOpen(memberInt(v, "is_guild_open") == 1);
    // The current number decides whether the pair is stored. With now 3 and latest 5 both are set;
    // with now missing or 0 neither is, so a reply without server numbers cannot wipe the ones
    // already held. The guild switch above is written in either case.
    int now = memberInt(v, "server_now_number");
    if (now >= 1) {
        dm->setServerListLatestNumber(memberInt(v, "server_latest_number"));
        dm->setServerListNowNumber(now);
    }
}

// ------------------------------------------------------------------------------------ draw counts

void C_SERVER_DATA_MANAGER::onPostInAppGachaPurchaseCount() {
    C_FORM_BODY f = identityForm(false, false);
    eng::log("%s", f.logText().c_str());
    send({"inapp_gacha_purchase_count.php?", f.str(), "onRequestInAppGachaPurchaseCount",
          &C_SERVER_DATA_MANAGER::onRequestInAppGachaPurchaseCount});
    m_bIsNetWork = false;
}

// Unlike the event handler, this one stops when the text does not parse. Going on would write
// zeros from an empty slot over the counts already held.
void C_SERVER_DATA_MANAGER::onRequestInAppGachaPurchaseCount(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "post_no_data" || body == "data_error") return;
    if (!readJsonInAppGachaPurchaseCount(body)) return;
    const Json::Value& v = m_slots[SLOT_GACHA_COUNT];
    auto* dm = C_DATA_MANAGER::getInstance();
    // The reply numbers its draws from 01 while the setters count from 0, so 01 goes to index 0
    // and 02 to index 1. A member missing from a reply that did parse is stored as 0.
    dm->setEquipmentGachaPurchaseCount_Server(0, memberInt(v, "equipment_gacha_01_purchase_count"));
    dm->setEquipmentGachaPurchaseCount_Server(1, memberInt(v, "equipment_gacha_02_purchase_count"));
    dm->setStoneGachaPurchaseCount_Server(0, memberInt(v, "stone_gacha_01_purchase_count"));
    dm->setStoneGachaPurchaseCount_Server(1, memberInt(v, "stone_gacha_02_purchase_count"));
}

// ------------------------------------------------------------------------------------ version

void C_SERVER_DATA_MANAGER::onPostCheckVersion(eng::Node* layer) {
    // The request has no body and no tag. The layer is noted for the reply, whose maintenance and
    // update branches do nothing while m_pCallerLayer is null.
    send({"stormhaven_version.php", "", "", &C_SERVER_DATA_MANAGER::onRequestCheckVersion});
    rememberLayer(layer);
}

// The shared prologue is not used here, because a failed check has its own effects on the stored
// connection state. The body is a bare number: 100 announces maintenance, and any other value is
// compared with the client's own version.
void C_SERVER_DATA_MANAGER::onRequestCheckVersion(eng::HttpClient*, eng::HttpResponse* response) {
    auto* dm = C_DATA_MANAGER::getInstance();
    // Position 0 puts notices on the main scene layer, and every other position puts them on the
    // game scene layer.
    eng::Node* target = dm->getNowPosition() == 0 ? dm->getMainSceneLayer() : dm->getGameSceneLayer();
    auto open = [this](int popup, eng::Node* parent) {
        // A missing parent skips just the popup. Flags set before the call, such as the one for a
        // needed update, stay set.
        if (parent) m_pNotices->openPopup(popup, parent);
    };
    if (!response) {
        dm->setIsNetworkConnect(true);
        if (!dm->getUILayer()) return;
        // With no response at all, the connection popup appears at positions 0 and 3; at other
        // positions the failure passes without a popup.
        if (dm->getNowPosition() == 0)
            open(C_SERVER_NOTICES::POPUP_CONNECT_ERROR, dm->getMainSceneLayer());
        else if (dm->getNowPosition() == 3)
            open(C_SERVER_NOTICES::POPUP_CONNECT_ERROR, dm->getGameSceneLayer());
        return;
    }
    eng::logDebug("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        eng::logDebug("response failed");
        eng::logDebug("error buffer: %s", response->getErrorBuffer().c_str());
        dm->setServerTime(0);
        dm->setIsServerConnect(false);
        // Code -1 alone brings up the popup. A reply with code 500, for instance, clears the
        // server time and the connected flag without telling the player.
        if (response->getResponseCode() == -1) open(C_SERVER_NOTICES::POPUP_CONNECT_ERROR, target);
        return;
    }
    std::string body = response->getResponseDataString();
    echoBody(body);
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    double client = static_cast<double>(dm->getGameVersion());
    eng::log("%f", client);
    // This test must come before the version comparison: with client version 1.5, a body of 100
    // would otherwise also count as a newer version and ask for an update. Text that does not
    // start with a number reads as 0 and passes on.
    if (std::atoi(body.c_str()) == 100) {
        if (!m_pCallerLayer) return;
        dm->setIsVersionPopup(true);
        open(C_SERVER_NOTICES::POPUP_SERVER_CHECK, target);
        return;
    }
    // Only a strictly greater number asks for an update. For client 1.5, a body of 1.6 sets the
    // flag and opens the notice, while 1.5 or 1.4 does nothing.
    if (std::atof(body.c_str()) > client && m_pCallerLayer) {
        dm->setIsNeedUpdate(true);
        open(C_SERVER_NOTICES::POPUP_NEED_UPDATE, target);
    }
}
