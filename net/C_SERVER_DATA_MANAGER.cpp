// The frame every exchange shares: base address, composing and sending, the reply prologue,
// the reply slots, the server-time ping and the download encoder.
#include "net/C_SERVER_DATA_MANAGER.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/ServerAddress.h"
#include "net/StorageRefusal.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

C_SERVER_DATA_MANAGER* C_SERVER_DATA_MANAGER::m_pStaticSinglton = nullptr;

namespace {
// The test server is the local one that the start script runs; the start script and the tests
// point the setting at the port it actually bound.
constexpr const char* kDefaultTestUrl = "http://127.0.0.1:18080/thornwick/";
}  // namespace

C_SERVER_DATA_MANAGER::C_SERVER_DATA_MANAGER() {
    m_strBaseAddress = ServerAddress::resolve(kLiveUrlSetting, kTestUrlSetting, kDefaultTestUrl, 2);
    auto size = eng::Director::getInstance()->getWinSize();
    m_fWinWidth = size.width;
    m_fWinHeight = size.height;
}

C_SERVER_DATA_MANAGER* C_SERVER_DATA_MANAGER::init() {
    if (!m_pStaticSinglton) {
        m_pStaticSinglton = new C_SERVER_DATA_MANAGER();
        // The link is installed only while the client is being created, so the store has to exist
        // by the first init; later calls just return the pointer.
        if (auto* dm = C_DATA_MANAGER::getInstance()) dm->setServerLink(m_pStaticSinglton);
    }
    return m_pStaticSinglton;
}

C_SERVER_DATA_MANAGER* C_SERVER_DATA_MANAGER::getInstance() { return m_pStaticSinglton; }

void C_SERVER_DATA_MANAGER::release() {
    C_SERVER_DATA_MANAGER* p = m_pStaticSinglton;
    if (!p) return;
    // Cleared before the teardown starts, so getInstance already answers null while the steps
    // below run, and this call cannot be entered twice for one client.
    m_pStaticSinglton = nullptr;
    // A running download holds the client; stopping it gives that hold back.
    p->cancelDownload();
    // Cleared only while it still points at this client, so a link that someone else installed
    // stays in place.
    if (auto* dm = C_DATA_MANAGER::getInstance(); dm && dm->getServerLink() == p) dm->setServerLink(nullptr);
    // Pending requests hold the client as their target; the HTTP client goes first so none of
    // them can call into a destroyed client.
    eng::HttpClient::destroyInstance();
    // Drops the creator's reference. The qualified name is needed because the static release()
    // hides the one of eng::Ref; a plain p->release() would come back here, find the pointer null
    // and free nothing.
    p->eng::Ref::release();
}

C_SERVER_DATA_MANAGER::~C_SERVER_DATA_MANAGER() {
    // Covers a client destroyed by its last reference going away without release() having run.
    if (m_pStaticSinglton == this) m_pStaticSinglton = nullptr;
    m_pDownloader.reset();
    // Gives back the reference that rememberLayer took.
    if (m_pCallerLayer) m_pCallerLayer->release();
}

void C_SERVER_DATA_MANAGER::setNotices(C_SERVER_NOTICES* notices) {
    // m_pNotices is therefore not null at any time, and the methods here use it without a check.
    m_pNotices = notices ? notices : &m_defaultNotices;
}

void C_SERVER_DATA_MANAGER::setWinSize() {
    auto* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getMainSceneLayer() : nullptr;
    // With no store or no main scene layer the size read by the constructor, or by an earlier
    // call, stays.
    if (!layer) return;
    m_fWinWidth = layer->getContentSize().width;
    m_fWinHeight = layer->getContentSize().height;
}

// ------------------------------------------------------------------------------------ composing

void C_SERVER_DATA_MANAGER::send(const Post& p) {
    auto* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::POST);
    request->setUrl(m_strBaseAddress + p.script);
    Handler h = p.handler;
    // The handler is copied out first: p may be a temporary of the caller that is gone when the
    // reply arrives, so the callback must not capture it.
    request->setResponseCallback(this, [this, h](eng::HttpClient* c, eng::HttpResponse* r) { (this->*h)(c, r); });
    // "charset=utf-8" alone is no header line; the form type carries it instead.
    if (p.header) request->setHeaders({"Content-Type: application/x-www-form-urlencoded; charset=utf-8"});
    request->setRequestData(p.body);
    request->setBodyLogged(!p.secret);
    // The reply carries this tag back, and prologue names the finished exchange by it in the debug
    // log.
    request->setTag(p.tag);
    eng::HttpClient::getInstance()->send(request);
}

void C_SERVER_DATA_MANAGER::post(const Post& p, eng::Node* layer) {
    send(p);
    rememberLayer(layer);
    // One flag serves all exchanges. It tells how the latest post or prologue left it, not how one
    // particular request went, so a handler should go by the result of its own prologue.
    m_bIsNetWork = false;
}

// Leaves header and secret at false, so the request log may show the body too. A form with a fixed
// key, a backup code or the save has to go through the Post overload with secret set.
void C_SERVER_DATA_MANAGER::post(const char* script, const C_FORM_BODY& form, const char* tag, Handler handler,
                                 eng::Node* layer) {
    eng::log("%s", form.logText().c_str());
    post({script, form.str(), tag, handler}, layer);
}

// The store must exist, as it is read without a check. The fields are added in the order they are
// sent, and callers append their own after them.
C_FORM_BODY C_SERVER_DATA_MANAGER::identityForm(bool withChannel, bool withBackupId) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    if (withChannel) f.add("channel", dm->getServerNumber());
    f.add("user_num", dm->getUserNumber()).add("user_uuid", dm->getUUID());
    if (withBackupId) f.add("backup_id", dm->getBackupId());
    return f;
}

void C_SERVER_DATA_MANAGER::rememberLayer(eng::Node* layer) {
    if (layer == m_pCallerLayer) return;
    // The new layer is retained before the old one is released, because the old one may hold the
    // last other reference to it. A null layer just lets the old one go.
    if (layer) layer->retain();
    if (m_pCallerLayer) m_pCallerLayer->release();
    m_pCallerLayer = layer;
}

void C_SERVER_DATA_MANAGER::openLoading(eng::Node* layer) {
    // Background requests pass no layer and so open no loading popup.
    if (layer) m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_LOADING, layer);
}

bool C_SERVER_DATA_MANAGER::prologue(eng::HttpResponse* response, std::string& body, bool echo) {
    // Returns before the flag is touched; what post() cleared stays cleared.
    if (!response) return false;
    const std::string& tag = response->getTag();
    if (!tag.empty()) eng::logDebug("%s completed", tag.c_str());
    eng::logDebug("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        eng::logDebug("response failed");
        eng::logDebug("error buffer: %s", response->getErrorBuffer().c_str());
        m_bIsNetWork = false;
        // A server that refused for its storage was reached: the player reads its own reason.
        if (auto why = StorageRefusal::sentence(response)) {
            StorageRefusal::tell(*m_pNotices, "game server", *why);
            return false;
        }
        if (!m_bToldOffline) {
            // The player learns it once, not from a name that reads "Default".
            m_bToldOffline = true;
            std::cerr << "thornwick: the game server cannot be reached (" << response->getErrorBuffer()
                      << "); playing offline\n";
        }
        // Called on every such failure; its own flag, apart from the stderr one, limits it to a
        // single toast.
        showOfflineOnce();
        return false;
    }
    // Success here means only that the exchange worked. The body may still be empty or hold a
    // refusal token, which the handler has to check.
    m_bIsNetWork = true;
    body = response->getResponseDataString();
    if (echo) {
        echoBody(body);
    }
    return true;
}

void C_SERVER_DATA_MANAGER::showOfflineOnce() {
    if (m_bShowedOffline) return;
    // Set before the wait begins, so failures that arrive while the toast is still pending do not
    // schedule it again.
    m_bShowedOffline = true;
    // The first exchange fails before the title runs and has read its texts: the toast waits for
    // a scene to stand on and for its words.
    whenReady("offline_notice", &C_SERVER_DATA_MANAGER::tellOffline, [] {
        auto* dm = C_DATA_MANAGER::getInstance();
        // A lookup that gives back the key itself means the texts are not loaded yet.
        if (!dm || dm->getTextData("TEXT_PLAYING_OFFLINE") == "TEXT_PLAYING_OFFLINE") return false;
        return dm->getMainSceneLayer() || eng::Director::getInstance()->getRunningScene();
    });
}

// When the condition already holds, the action runs inside this call and no timer is made, so
// callers must have their state in order beforehand.
void C_SERVER_DATA_MANAGER::whenReady(const char* name, void (C_SERVER_DATA_MANAGER::*then)(),
                                      std::function<bool()> ready) {
    if (ready()) return (this->*then)();
    // The client is only the timer's key: the timer reaches it through getInstance, so a client
    // released first leaves nothing to call.
    eng::Ref* key = this;
    eng::Director::getInstance()->getScheduler()->schedule(
        [key, name, then, ready](float) {
            C_SERVER_DATA_MANAGER* client = getInstance();
            // With the client gone or replaced, ready is not asked at all: the timer is removed
            // and the action dropped. Only the client that set the timer keeps waiting or gets the
            // call.
            if (client == key && !ready()) return;
            eng::Director::getInstance()->getScheduler()->unschedule(name, key);
            if (client == key) (client->*then)();
        },
        key, name, 0, eng::kRepeatForever, 0, false);
}

void C_SERVER_DATA_MANAGER::tellOffline() {
    eng::log("offline_notice_shown");
    toastKey("TEXT_PLAYING_OFFLINE", 0.5f, 3.0f);
}

// A failure ends in one of two ways: a missing response or a storage refusal returns false without
// a further message, and any other failed exchange also queues the box about the needed server.
bool C_SERVER_DATA_MANAGER::fightPrologue(eng::HttpResponse* response, std::string& body, bool echo) {
    if (prologue(response, body, echo)) return true;
    // A server that refused for its storage was reached, and said why itself.
    if (response && !StorageRefusal::sentence(response)) tellNeedsServer();
    return false;
}

namespace {
// A wait box (the loading popup) is open on any screen.
bool waitBoxUp() {
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    // Without a popup manager no wait box can be open, so the notice need not wait.
    if (!popups) return false;
    for (const Custom_Pop* p : popups->getPopupList())
        if (p->getPopIndex() == C_SERVER_NOTICES::POPUP_LOADING) return true;
    return false;
}
}  // namespace

void C_SERVER_DATA_MANAGER::tellNeedsServer() {
    if (m_bNeedsServerDue) return;
    // Must be set before whenReady, which may run tellNeedsServerNow at once; that call clears the
    // flag, and setting it afterwards would block all later notices.
    m_bNeedsServerDue = true;
    whenReady("needs_server_notice", &C_SERVER_DATA_MANAGER::tellNeedsServerNow, [] { return !waitBoxUp(); });
}

void C_SERVER_DATA_MANAGER::tellNeedsServerNow() {
    // Cleared so that a later failure is told again, unlike the offline toast, which shows once.
    m_bNeedsServerDue = false;
    eng::log("needs_server_notice_shown");
    textBox("TEXT_MAIN_130");
}

bool C_SERVER_DATA_MANAGER::clockPrologue(eng::HttpResponse* response, std::string& body) {
    if (!prologue(response, body)) {
        // A server that refused for its storage was reached, and its clock still holds.
        if (response && !StorageRefusal::sentence(response)) {
            if (auto* dm = C_DATA_MANAGER::getInstance()) {
                // Time 0 together with the cleared connection flag marks the server clock as lost,
                // the same pair the ping handler sets.
                dm->setServerTime(0);
                dm->setIsServerConnect(false);
            }
        }
        return false;
    }
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    return true;
}

void C_SERVER_DATA_MANAGER::echoBody(const std::string& body) {
    // Standard error, not standard output: the headless command channel owns standard output.
    // A dump for a developer: only at the debug level.
    if (!eng::LogCapture::instance().debugEcho()) return;
    std::fputs("Http Test, dump data: ", stderr);
    // Written by length, so a body with zero bytes, such as a zip, is not cut short.
    std::fwrite(body.data(), 1, body.size(), stderr);
    std::fputs("\n", stderr);
}

void C_SERVER_DATA_MANAGER::toastKey(const char* key, float delay, float stay) {
    auto* dm = C_DATA_MANAGER::getInstance();
    // Without the store the key itself is shown in place of its text.
    m_pNotices->toast(dm ? dm->getTextData(key) : std::string(key), delay, stay);
}

void C_SERVER_DATA_MANAGER::restart() { m_pNotices->restart(); }

// ------------------------------------------------------------------------------------ slots

bool C_SERVER_DATA_MANAGER::fillSlot(Slot slot, const std::string& text, bool logSuccess) {
    // Emptied first, so an old reply cannot pass for the new one. The getters that return a
    // reference see this change at once; a screen that must keep the data takes a Copy getter.
    m_slots[slot] = Json::Value();
    const bool ok = eng::JsonReader::parse(text, m_slots[slot]);
    if (!ok) {
        // A failed parse may leave part of the text behind; readers get a null value instead.
        m_slots[slot] = Json::Value();
        eng::log("parser failed!!!");
    } else if (logSuccess) {
        eng::log("parser success!!!");
    }
    return ok;
}

void C_SERVER_DATA_MANAGER::readJsonFirst(const std::string& text) { fillSlot(SLOT_FIRST, text, false); }
void C_SERVER_DATA_MANAGER::readJsonBackupId(const std::string& text) { fillSlot(SLOT_BACKUP_ID, text, false); }

bool C_SERVER_DATA_MANAGER::readJson(const std::string& text) {
    bool ok = fillSlot(SLOT_ROOT, text, false);
    if (ok) {
        // The const reference matters: on a non-const Json::Value, looking up a missing member
        // would insert it. Each type is checked before it is read. {"rank":[{"rank_no":7}]} logs
        // 7, an empty list logs 0, and both return true.
        const Json::Value& root = m_slots[SLOT_ROOT];
        int rankNo = 0;
        if (root.isObject() && root["rank"].isArray() && !root["rank"].empty() && root["rank"][0].isObject() &&
            root["rank"][0]["rank_no"].isInt())
            rankNo = root["rank"][0]["rank_no"].asInt();
        eng::log("%d", rankNo);
    }
    return ok;
}

// ------------------------------------------------------------------------------------ ping

void C_SERVER_DATA_MANAGER::onHttpPost() {
    // Uses send, not post, so the ping leaves the remembered layer and the reply flag of other
    // requests alone.
    send({"test2.php", "", "", &C_SERVER_DATA_MANAGER::onHttpRequestCompleted});
}

void C_SERVER_DATA_MANAGER::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    auto* dm = C_DATA_MANAGER::getInstance();
    // All failure paths end here, and it copes with a store that does not exist.
    auto disconnected = [dm] {
        if (!dm) return;
        dm->setIsServerConnect(false);
        dm->setServerTime(0);
    };
    if (!response) return disconnected();
    eng::logDebug("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        eng::logDebug("response failed");
        eng::logDebug("error buffer: %s", response->getErrorBuffer().c_str());
        return disconnected();
    }
    std::string body = response->getResponseDataString();
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    // The reply is a plain number of seconds. atol reads the leading digits and gives 0 for other
    // text, so an error page that starts with "<" counts as disconnected, as do an empty body and
    // a negative number.
    long t = body.empty() ? 0 : std::atol(body.c_str());
    if (t < 1) return disconnected();
    if (!dm) return;
    dm->setServerTime(static_cast<int>(t));
    dm->setIsServerConnect(true);
}

// ------------------------------------------------------------------------------------ encoders

char* C_SERVER_DATA_MANAGER::qURLencode(const char* text) {
    if (!text) return nullptr;
    size_t len = std::strlen(text);
    // Room for the worst case, every byte becoming three, plus the end mark: "a b" needs 3 of its
    // 10 bytes.
    char* out = new (std::nothrow) char[3 * len + 1];
    if (!out) return nullptr;
    char* p = out;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text); *s; ++s) {
        unsigned char c = *s;
        // ":" and "/" stay, so a whole address can be passed. "%" does not, so encoding a text
        // twice changes it: "%20" becomes "%2520".
        bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                    c == '.' || c == '/' || c == ':' || c == '@' || c == '\\' || c == '_';
        if (keep) {
            *p++ = static_cast<char>(c);
        } else if (c == ' ') {
            *p++ = '+';
        } else {
            // Writes three characters and a zero. The next character overwrites that zero, and
            // after the last byte it lands in the extra place of the buffer. Byte 0xC3 gives
            // "%c3".
            std::snprintf(p, 4, "%%%02x", c);
            p += 3;
        }
    }
    *p = '\0';
    return out;
}

const char* C_SERVER_DATA_MANAGER::langCode(int langType) {
    // Entry 0 only fills the place below the first type, so that the type is the index: 1 gives
    // "KR", 3 gives "JP", and 0 or 10 falls back to "EN".
    static const char* kCodes[] = {"EN", "KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR"};
    return (langType >= 1 && langType <= 9) ? kCodes[langType] : "EN";
}

const char* C_SERVER_DATA_MANAGER::osTypeName(int platform) {
    // The platform number is the index, so the order must not change, and a new name at the end
    // needs the bound below raised with it.
    static const char* kNames[] = {"OS_WINDOWS", "OS_LINUX", "OS_MAC", "OS_ANDROID", "OS_IPHONE", "OS_IPAD",
                                   "OS_BLACKBERRY", "OS_NACL", "OS_EMSCRIPTEN", "OS_TIZEN", "OS_WINRT", "OS_WP8"};
    return (platform >= 0 && platform <= 11) ? kNames[platform] : "UNKNOWN";
}
