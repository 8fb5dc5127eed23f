// The guild client's frame (base address, composing, the guild prologue, text boxes, the check
// popup) and the reading requests: guild information, member list and record, recommended
// guilds, own applications, applications to the guild, ranking and the member-data update.
#include "net/C_SERVER_GUILD_MANAGER.h"

#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/ServerAddress.h"
#include "net/StorageRefusal.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

// Null until init runs and again after release, so what getInstance returns has to be checked or
// used strictly between the two.
C_SERVER_GUILD_MANAGER* C_SERVER_GUILD_MANAGER::m_pStaticSinglton = nullptr;

namespace {
// The local server serves the guild base beside the game base.
constexpr const char* kDefaultTestUrl = "http://127.0.0.1:18080/guild/";
}  // namespace

C_SERVER_GUILD_MANAGER::C_SERVER_GUILD_MANAGER() {
    // Script names are later appended directly to this base, so it has to end in a slash, as the
    // default does.
    m_strBaseAddress = ServerAddress::resolve(kLiveUrlSetting, kTestUrlSetting, kDefaultTestUrl, 3);
    // A starting size for centring text boxes; setWinSize replaces it once a main scene layer
    // exists.
    auto size = eng::Director::getInstance()->getWinSize();
    m_fWinWidth = size.width;
    m_fWinHeight = size.height;
    m_strFailTitle = "네트워크 오류";
    m_strFailMessage = "네트워크 상태가 불안정합니다.\n(길드팝업을 닫고 다시 시작해주세요.)";
}

C_SERVER_GUILD_MANAGER* C_SERVER_GUILD_MANAGER::init() {
    if (!m_pStaticSinglton) m_pStaticSinglton = new C_SERVER_GUILD_MANAGER();
    return m_pStaticSinglton;
}

C_SERVER_GUILD_MANAGER* C_SERVER_GUILD_MANAGER::getInstance() { return m_pStaticSinglton; }

// The static pointer is cleared first, so getInstance already answers null while the rest is being
// taken down.
void C_SERVER_GUILD_MANAGER::release() {
    C_SERVER_GUILD_MANAGER* p = m_pStaticSinglton;
    if (!p) return;
    m_pStaticSinglton = nullptr;
    // Pending requests hold the client as their target: the HTTP client goes first.
    eng::HttpClient::destroyInstance();
    // The qualified name is needed because this class's release hides the one in Ref. An
    // unqualified call would come back here, find the static pointer null and return without
    // dropping the reference.
    p->eng::Ref::release();
}

C_SERVER_GUILD_MANAGER::~C_SERVER_GUILD_MANAGER() {
    // The comparison protects a newer instance: if init has made another one since, deleting the
    // old object must not clear the pointer to it.
    if (m_pStaticSinglton == this) m_pStaticSinglton = nullptr;
}

void C_SERVER_GUILD_MANAGER::setNotices(C_SERVER_NOTICES* notices) {
    // Null brings back the built-in notices, so after this call the pointer is never null, and the
    // methods below use it unchecked. An object passed in must stay alive for as long as it is set
    // here.
    m_pNotices = notices ? notices : &m_defaultNotices;
}

void C_SERVER_GUILD_MANAGER::setWinSize() {
    auto* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getMainSceneLayer() : nullptr;
    // Without a main layer the earlier size is kept, so the text boxes still have a centre.
    if (!layer) return;
    m_fWinWidth = layer->getContentSize().width;
    m_fWinHeight = layer->getContentSize().height;
}

// ------------------------------------------------------------------------------------ composing

std::string C_SERVER_GUILD_MANAGER::infoText(const char* member) const {
    const Json::Value& info = m_slots[SLOT_INFO];
    // A missing member reads as a null value, which is not a string, so it gives the empty text
    // just as an unloaded slot does. Other methods rely on this: an empty guild_id means that no
    // guild is known yet. An id sent as a number would read as empty too.
    if (!info.isObject() || !info[member].isString()) return "";
    return info[member].asString();
}

// With the guild asked for, the guild name and id are joined on behind the player's name and key.
// If no guild information is loaded, those two fields are still sent, but empty.
std::string C_SERVER_GUILD_MANAGER::identity(bool withGuild) const {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_name", dm->getUserName()).add("user_uuid", dm->getUUID());
    return withGuild ? f.str() + "&" + guildFields() : f.str();
}

std::string C_SERVER_GUILD_MANAGER::guildFields() const {
    C_FORM_BODY f;
    f.add("guild_name", infoText("guild_name")).add("guild_id", infoText("guild_id"));
    return f.str();
}

// The flag only moves user_level: ahead of the two attack powers when true, behind them when
// false. The fields and their values are the same either way.
std::string C_SERVER_GUILD_MANAGER::strength(bool levelFirst) const {
    auto* dm = C_DATA_MANAGER::getInstance();
    int hero = dm->getCharacterType();
    C_FORM_BODY f;
    if (levelFirst) f.add("user_level", dm->getLevel(hero));
    f.addWhole("user_attack_power_now", dm->getAttackPower(hero))
        .addWhole("user_attack_power_max", dm->getAttackPowerMax(hero));
    if (!levelFirst) f.add("user_level", dm->getLevel(hero));
    f.add("costume_type", dm->getIsSelectPurchaseCostume() ? 1 : 0).add("costume_num", dm->getCostumeSelectedNum(0));
    return f.str();
}

void C_SERVER_GUILD_MANAGER::send(const char* script, const std::string& body, const char* tag, Handler handler) {
    auto* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::POST);
    request->setUrl(m_strBaseAddress + script);
    // The handler is a member function pointer, so the lambda binds it to this object. The object
    // is also given as the request's target, which is why release has to destroy the HTTP client
    // before letting go of the object.
    request->setResponseCallback(this, [this, handler](eng::HttpClient* c, eng::HttpResponse* r) { (this->*handler)(c, r); });
    request->setRequestData(body);
    request->setTag(tag);
    eng::log("%s", C_FORM_BODY::logText(body).c_str());
    eng::HttpClient::getInstance()->send(request);
    // The flag stays down while the reply is awaited and goes up again when prologue accepts one.
    m_bIsNetWork = false;
}

void C_SERVER_GUILD_MANAGER::openLoading() {
    auto* dm = C_DATA_MANAGER::getInstance();
    m_pNotices->openPopup(kPopupGuildLoading, dm ? dm->getMainSceneLayer() : nullptr);
}

// The handlers below call this first and simply return on false, because by then the player has
// already been told. The body is filled only on success, and it may still be empty, a case left to
// the caller.
bool C_SERVER_GUILD_MANAGER::prologue(eng::HttpResponse* response, std::string& body) {
    if (!response) {
        eng::Device::showMessageBox(m_strFailMessage, m_strFailTitle);
        return false;
    }
    const std::string& tag = response->getTag();
    if (!tag.empty()) eng::logDebug("%s completed", tag.c_str());
    eng::logDebug("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        // A server that refused for its storage was reached: the player reads its own reason, not
        // that the network is unstable.
        const auto why = StorageRefusal::sentence(response);
        // A refusal with a storage reason goes through the notices with its own sentence; any
        // other failure gets the general network message box. The player sees one of the two,
        // never both.
        if (why)
            StorageRefusal::tell(*m_pNotices, "guild server", *why);
        else
            eng::Device::showMessageBox(m_strFailMessage, m_strFailTitle);
        eng::logDebug("response failed");
        eng::logDebug("error buffer: %s", response->getErrorBuffer().c_str());
        m_bIsNetWork = false;
        return false;
    }
    m_bIsNetWork = true;
    body = response->getResponseDataString();
    // The dump and the body line both go through the redacting log: guild replies carry member
    // keys, and the headless command channel owns standard output.
    const std::string shown = C_FORM_BODY::redactReply(body);
    eng::logDebug("Http Test, dump data: %s", shown.c_str());
    eng::log("%s", shown.c_str());
    return true;
}

void C_SERVER_GUILD_MANAGER::textBox(const char* key) {
    auto* dm = C_DATA_MANAGER::getInstance();
    std::string text = dm->getTextData(key);
    // The popup at the centre of the window needs the main layer, but the notices receive the text
    // either way. Both are given two seconds.
    if (eng::Node* main = dm->getMainSceneLayer())
        dm->setSimplePopup(main, eng::Vec2(m_fWinWidth / 2, m_fWinHeight / 2), 200, 40, text, 2.0f, 9, 0);
    m_pNotices->textBox(text, 0, 2.0f);
}

void C_SERVER_GUILD_MANAGER::checkPopupTab(int tab) {
    // Either the popup manager or its check popup may be absent, for instance when the guild
    // window has been closed before the reply came. The tab change is then dropped.
    if (auto* pm = C_POPUP_MGR::getInstance())
        if (Custom_Pop* p = pm->getCheckPopup()) p->setTab(tab);
}

void C_SERVER_GUILD_MANAGER::checkPopupUpdate() {
    if (auto* pm = C_POPUP_MGR::getInstance())
        if (Custom_Pop* p = pm->getCheckPopup()) p->setUpdate();
}

// The slot is emptied before parsing and again on failure, so neither the previous reply nor a
// half-read one can be taken for the new data. The list handlers pass false for refresh because
// they must rebuild their rows before the popup updates, and then call checkPopupUpdate
// themselves.
bool C_SERVER_GUILD_MANAGER::fill(Slot slot, const std::string& text, bool refresh) {
    m_slots[slot] = Json::Value();
    const bool ok = eng::JsonReader::parse(text, m_slots[slot]);
    if (!ok) m_slots[slot] = Json::Value();
    eng::log(ok ? "parser success!!!" : "parser failed!!!");
    m_parsed[slot] = ok;
    if (ok && refresh) checkPopupUpdate();
    return ok;
}

// Having no guild is stored as an empty name with mark 0 and level 0. The exchange flag is raised
// here as it is in writeStoreGuild, so leaving a guild is signalled in the same way as a change of
// its data.
void C_SERVER_GUILD_MANAGER::resetStoreGuild() {
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->setGuildName("");
    dm->setGuildMarkNum(0);
    dm->setGuildLevel(0);
    dm->setExchangeGuildInfo(true);
}

void C_SERVER_GUILD_MANAGER::writeStoreGuild() {
    auto* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& info = m_slots[SLOT_INFO];
    // Works like infoText but for numbers: a missing member or one of another type gives 0, the
    // same value that resetStoreGuild stores.
    auto intOf = [&](const char* m) { return info.isObject() && info[m].isInt() ? info[m].asInt() : 0; };
    dm->setGuildName(infoText("guild_name").c_str());
    dm->setGuildMarkNum(intOf("guild_mark_no"));
    dm->setGuildLevel(intOf("guild_level"));
    dm->setExchangeGuildInfo(true);
}

// Closes a diamond spend once its outcome is known. With 300 pending and done false, the 300 are
// added back and saved; with done true they stay spent.
void C_SERVER_GUILD_MANAGER::settleSpend(int& pending, bool done) {
    const int spent = pending;
    // Cleared before anything else, so a second call for the same spend finds 0 and cannot pay the
    // diamonds back twice.
    pending = 0;
    if (done || spent <= 0) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    dm->addDia(spent, false);
    dm->saveDia(true);
}

// The old rows are removed before new ones are set, or members would be listed twice. The slot
// must hold its new content before this call. Without a guild screen nothing is drawn, and the
// slot simply keeps the data.
void C_SERVER_GUILD_MANAGER::rebuildMembers() {
    if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) {
        mgr->deleteGuildMemberAll();
        mgr->setGuildMemberSlot();
    }
}

void C_SERVER_GUILD_MANAGER::rebuildJoinConfirmations() {
    if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) {
        mgr->deleteGuildJoinConfirmAll();
        mgr->setGuildJoinConfirmSlot();
    }
}

// The stored guild is written only while the check popup exists, after that popup has been told to
// update. Without the popup the slot is still filled and the result is still true.
bool C_SERVER_GUILD_MANAGER::readJsonGuildInfo(const std::string& text) {
    bool ok = fill(SLOT_INFO, text, false);
    if (!ok) return false;
    auto* pm = C_POPUP_MGR::getInstance();
    if (pm && pm->getCheckPopup()) {
        pm->getCheckPopup()->setUpdate();
        writeStoreGuild();
    }
    return true;
}

// The variant that needs no popup: a successful parse always goes on to the stored guild.
bool C_SERVER_GUILD_MANAGER::readJsonGuildInfo_01(const std::string& text) {
    bool ok = fill(SLOT_INFO, text, false);
    if (ok) writeStoreGuild();
    return ok;
}

// ------------------------------------------------------------------------------------ information

void C_SERVER_GUILD_MANAGER::onPost_Guild_Info() {
    send("guild_info.php?", identity(false) + "&", "onRequest_Guild_Info", &C_SERVER_GUILD_MANAGER::onRequest_Guild_Info);
    openLoading();
}

// The entry to the guild window: this one reply decides which lists are requested next. A usable
// reply leads to the member list and then, depending on the player's role, to one of the two
// application lists.
void C_SERVER_GUILD_MANAGER::onRequest_Guild_Info(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    // The waiting mark is taken only after a reply has been accepted, so a failed request leaves
    // it for the next one. It is cleared before the branches so that it serves a single reply,
    // even one that says there is no guild.
    const bool memberUpdateWaiting = m_bMemberUpdateWaiting;
    m_bMemberUpdateWaiting = false;
    if (body == "no_user_data") {
        textBox("TEXT_POP_GUILD_85");
        return resetStoreGuild();
    }
    if (body == "no_guild_data") {
        // Emptied before the member list is posted, because that request takes its guild name and
        // id from this slot and would otherwise send those of the former guild.
        m_slots[SLOT_INFO] = Json::Value();
        m_parsed[SLOT_INFO] = false;
        onPost_Guild_Member_List();
        onPost_Guild_Join_List();
        resetStoreGuild();
        return textBox("TEXT_POP_GUILD_85");
    }
    if (!readJsonGuildInfo(body)) return resetStoreGuild();
    // The postponed update needs the guild id in its body, so it can go out only now that the slot
    // is filled.
    if (memberUpdateWaiting && !infoText("guild_id").empty()) onPost_Guild_Member_Data_Update();
    onPost_Guild_Member_List();
    // The master is recognised by name. He gets the applications made to the guild, while other
    // members get the list of their own applications.
    if (infoText("guild_master") == C_DATA_MANAGER::getInstance()->getUserName())
        onPost_Guild_Join_Confirm_List();
    else
        onPost_Guild_Join_List();
}

// Asks the same script without a loading popup. Its handler refreshes the stored guild and
// requests no lists, and it leaves a waiting member update untouched.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Info_01() {
    send("guild_info.php?", identity(false) + "&", "onRequest_Guild_Info_01",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Info_01);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Info_01(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_84");
    if (body == "no_guild_data") {
        m_slots[SLOT_INFO] = Json::Value();
        m_parsed[SLOT_INFO] = false;
        eng::log("parser failed!!!");
        return resetStoreGuild();
    }
    // A reply that does not parse is treated like having no guild, so the stored name, mark and
    // level never outlive a slot that fill has just emptied.
    if (!readJsonGuildInfo_01(body)) resetStoreGuild();
}

// ------------------------------------------------------------------------------------ lists

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_List() {
    send("guild_member_list.php?", identity(true), "onRequest_Guild_Member_List",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_List);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_List(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_85");
    if (body == "no_guild_member_list_data") {
        // The slot is emptied first and the rows are rebuilt from it, which clears the members of
        // the previous list from the screen before the message appears.
        m_slots[SLOT_MEMBER_LIST] = Json::Value();
        rebuildMembers();
        return textBox("TEXT_POP_GUILD_114");
    }
    if (fill(SLOT_MEMBER_LIST, body, false)) {
        // The rows come first and the popup update second, so the popup refreshes over the new
        // rows.
        rebuildMembers();
        checkPopupUpdate();
    }
}

// The request carries two identities: the player's own with the guild, and behind it the name and
// key of the member being looked up.
void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Info(const std::string& memberName, const std::string& memberKey) {
    C_FORM_BODY f;
    f.add("guild_member_name", memberName).add("guild_member_uuid", memberKey);
    send("guild_member_info.php?", identity(true) + "&" + f.str(), "onRequest_Guild_Member_Info",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Info);
    openLoading();
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Info(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_85");
    if (body == "no_guild_member_info_data") {
        m_slots[SLOT_MEMBER_LIST] = Json::Value();
        rebuildMembers();
        return textBox("TEXT_POP_GUILD_114");
    }
    auto* dm = C_DATA_MANAGER::getInstance();
    // The member screen builds arena-style units from the record: its table numbers are checked
    // like an arena opponent's.
    if (readJsonGuildMemberInfo(body) && C_SERVER_DATA_MANAGER::isUsablePlayerCopy(m_slots[SLOT_MEMBER_INFO])) {
        m_pNotices->openPopup(kPopupGuildMember, dm->getMainSceneLayer());
        return;
    }
    // A record that failed the check may have parsed well, so the slot and its parsed mark are
    // both reset here to keep its numbers from later use.
    m_slots[SLOT_MEMBER_INFO] = Json::Value();
    m_parsed[SLOT_MEMBER_INFO] = false;
    textBox("TEXT_POP_GUILD_114");
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Recommend_List() {
    send("guild_recommend_list.php?", identity(false), "onRequest_Guild_Recommend_List",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Recommend_List);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Recommend_List(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_85");
    if (body == "no_guild_recommend_list_data") {
        m_slots[SLOT_RECOMMEND] = Json::Value();
        // The screen is refreshed from the emptied slot, so recommendations from an earlier reply
        // do not stay on view.
        if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->setGuildRecommendSlot();
        return textBox("TEXT_POP_GUILD_115");
    }
    if (fill(SLOT_RECOMMEND, body, false)) {
        if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->setGuildRecommendSlot();
        checkPopupUpdate();
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_List() {
    send("guild_join_list.php?", identity(false), "onRequest_Guild_Join_List",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_List);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_List(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_101");
    // With no applications of his own, the player is led on to finding a guild: the
    // recommendations are requested, and the popup changes to tab 1 without waiting for them.
    if (body == "no_guild_join_list_data") {
        m_slots[SLOT_JOIN] = Json::Value();
        if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->setGuildJoinSlot();
        onPost_Guild_Recommend_List();
        checkPopupTab(1);
        return textBox("TEXT_POP_GUILD_102");
    }
    // The spelling is part of the exchange with the server. Corrected here, the word would no
    // longer match and would go to the parser as if it were a list. A member has no applications
    // to show, so the list is emptied without a message.
    if (body == "aleady_guild_member") {
        m_slots[SLOT_JOIN] = Json::Value();
        if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->setGuildJoinSlot();
        return;
    }
    if (fill(SLOT_JOIN, body, false)) {
        if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->setGuildJoinSlot();
        checkPopupUpdate();
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Confirm_List() {
    send("guild_join_confirm_list.php?", identity(true), "onRequest_Guild_Join_Confirm_List",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Confirm_List);
}

// The two refusals leave the slot and its rows as they were. An empty list is an ordinary state
// for a master, so the rows are cleared without a text box.
void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Confirm_List(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body) || body.empty()) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_104");
    if (body == "no_guild_master") return textBox("TEXT_POP_GUILD_105");
    if (body == "no_guild_join_confirm_list_data") {
        m_slots[SLOT_JOIN_CONFIRM] = Json::Value();
        return rebuildJoinConfirmations();
    }
    if (fill(SLOT_JOIN_CONFIRM, body, false)) {
        rebuildJoinConfirmations();
        checkPopupUpdate();
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Ranking_List() {
    send("guild_rank_list.php?", identity(true), "onRequest_Guild_Ranking_List",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Ranking_List);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Ranking_List(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // An empty body brings up a message here, whereas the list handlers above return silently on
    // one. The last text compared is a ranking with no value after its colon; that is not valid
    // JSON, so it is caught as text before parsing.
    if (body.empty() || body == "guild_rank_error" || body == "{\"guild_rank\":}") return textBox("TEXT_POP_GUILD_119");
    readJsonGuildRankList(body);
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Data_Update() {
    // The level goes behind the attack powers in this request, hence the false passed to strength.
    send("guild_member_data_update.php?", identity(true) + "&" + strength(false), "onRequest_Guild_Member_Data_Update",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Data_Update);
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Data_Update_WhenKnown() {
    // With a known guild id the update is posted at once and the mark is down. Without one the
    // mark stays up until onRequest_Guild_Info accepts a reply, and the update follows from there
    // if that reply names a guild.
    m_bMemberUpdateWaiting = infoText("guild_id").empty();
    if (!m_bMemberUpdateWaiting) onPost_Guild_Member_Data_Update();
}

// The reply brings no data to store. The two refusals are told to the player, and any other text,
// an empty one included, ends quietly.
void C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Data_Update(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_84");
    if (body == "no_guild_data") return textBox("TEXT_POP_GUILD_85");
}
