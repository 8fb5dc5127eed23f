// The chat window's connection: connect and identity steps, the server's events, the delegate
// callbacks and the diagnostic endpoint.
#include <cstring>

#include "core/C_SETTINGS.h"
#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/net/SIOClient.h"
#include "engine/net/SocketIO.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/ServerAddress.h"
#include "screens/chat/ChatPayload.h"
#include "screens/chat/PopupChatting.h"
#include "state/C_DATA_MANAGER.h"

namespace {

constexpr const char* kLiveUrlSetting = "chat_server_live_url";
constexpr const char* kTestUrlSetting = "chat_server_test_url";
constexpr const char* kDefaultTestUrl = "http://127.0.0.1:9002";
constexpr const char* kEndpointSetting = "chat_endpoint_url";
constexpr const char* kDefaultEndpointUrl = "ws://127.0.0.1:4000/testpoint";
constexpr const char* kClientTag = "Test Client";
constexpr const char* kEndpointTag = "Test Endpoint";
// Both places that queue the sequence set this tag, so setUpdate can cancel a waiting one.
constexpr int kTimedTag = 0x5c0;  // the connect-and-identify sequence

}  // namespace

std::string PopupChatting::chatServerAddress() {
    return ServerAddress::resolve(kLiveUrlSetting, kTestUrlSetting, kDefaultTestUrl, 2);
}

std::string PopupChatting::endpointAddress() {
    C_SETTINGS* settings = C_SETTINGS::init();
    // The default is registered before the read, so a player with nothing stored still gets an
    // address.
    settings->setDefault(kEndpointSetting, kDefaultEndpointUrl);
    return settings->getString(kEndpointSetting);
}

PopupChatting::~PopupChatting() {
    // The connections end with the window, so no event can reach it afterwards.
    dropClient();
    // Null is accepted, so an endpoint that was never opened needs no check here.
    closedSocketAction(m_pEndpoint);
}

void PopupChatting::closePopup() {
    // Goes through onClose rather than dropClient so that the status line reports the closing too.
    // The diagnostic endpoint is not touched here; the destructor ends it.
    if (m_pClient) onClose(m_pClient);
    Custom_Pop::closePopup();
}

void PopupChatting::dropClient() {
    // With no client held this does nothing, so closePopup and the destructor can both lead here.
    if (!m_pClient) return;
    eng::SIOClient* c = m_pClient;
    // The member is emptied before the calls below, so anything they trigger finds no client: emit
    // does nothing and a second dropClient returns at once. The delegate is cleared ahead of
    // disconnect so the window is not called back about a close it asked for. The release pairs
    // with the retain in onMenuSIOClientClicked and comes last, since it may destroy the client.
    m_pClient = nullptr;
    c->clearDelegate();
    c->disconnect();
    c->release();
}

void PopupChatting::emit(const char* event, const std::string& text) {
    if (!m_pClient) return;
    // Compares characters, not pointers, since event is a C string. This event carries the backup
    // id, so it takes the emit that hides its text.
    if (std::strcmp(event, "setUserDeviceId") == 0)
        m_pClient->emitHidden(event, text);
    else
        m_pClient->emit(event, text);
}

void PopupChatting::statusLine(const std::string& text) {
    // A peer could send the backup id back; it never reaches the label or the log.
    std::string shown = text;
    const std::string id = C_DATA_MANAGER::init()->getBackupId();
    // An empty id must skip the loop: find would match at once every time and stars would be
    // inserted for ever. With the id "ab12", "got ab12" becomes "got ***".
    if (!id.empty())
        for (size_t at = shown.find(id); at != std::string::npos; at = shown.find(id, at))
            shown.replace(at, id.size(), "***");
    // Passed as an argument and not as the format, because server text may contain percent signs.
    eng::log("%s", shown.c_str());
    if (m_pStatusLabel) m_pStatusLabel->setString(shown);
}

void PopupChatting::startConnecting(float first, float second) {
    // The waits add up: startConnecting(1, 2), as onError calls it, connects after 1 s and
    // identifies at 3 s.
    eng::Action* a = eng::Sequence::create(eng::DelayTime::create(first),
                                           eng::CallFunc::create([this] { onMenuSIOClientClicked(); }),
                                           eng::DelayTime::create(second),
                                           eng::CallFunc::create([this] { onMenuTestEventClicked(); }));
    a->setTag(kTimedTag);
    runAction(a);
}

// ------------------------------------------------------------------------------------ steps

void PopupChatting::onMenuSIOClientClicked() {
    // One connection at a time: a new connect ends the one held.
    dropClient();
    const std::string address = chatServerAddress();
    // The old client is already gone here, so an empty address leaves none held and the later
    // identity step sends nothing.
    if (address.empty()) {
        statusLine("Socket.io Test Client has no chat server address");
        return;
    }
    m_pClient = eng::SocketIO::connect(address, *this);
    // The window's own reference, kept until dropClient releases it.
    m_pClient->retain();
    m_pClient->setTag(kClientTag);
    using Handler = void (PopupChatting::*)(eng::SIOClient*, const std::string&);
    // A new server event needs a row here as well as its method; without the row nothing routes it
    // to the window.
    const std::pair<const char*, Handler> events[] = {
        {"setUserLevel", &PopupChatting::setUserLevel},
        {"setUserNum", &PopupChatting::setUserNum},
        {"setUserCostumeKey", &PopupChatting::setUserCostumeKey},
        {"setUserRank", &PopupChatting::setUserRank},
        {"setUserDeviceId", &PopupChatting::setUserDeviceId},
        {"setNickName", &PopupChatting::setNickName},
        {"chatMessageBuffer", &PopupChatting::chatMessageBuffer},
        {"mySaying", &PopupChatting::mySaying},
        {"enterChannel", &PopupChatting::enterChannel},
        {"channel", &PopupChatting::channel},
        {"chatMessage", &PopupChatting::chatMessage},
        {"userDeviceIdCheck", &PopupChatting::userDeviceIdCheck},
        {"chatItemPushMessage", &PopupChatting::chatItemPushMessage},
    };
    // The lambda copies the member pointer because the table is a local that ends with this
    // method. It also keeps a plain this, which is why the client must be dropped before the
    // window goes.
    for (const auto& [name, handler] : events)
        m_pClient->on(name, [this, h = handler](eng::SIOClient* c, const std::string& d) { (this->*h)(c, d); });
}

// Sends the player's data one value per event, then the name, then the channel. The server's
// setNickName event is what opens the edit box, so the name follows the other values. Without a
// held client each emit returns at once.
void PopupChatting::onMenuTestEventClicked() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    emit("setUserLevel", std::to_string(dm->getLevel(dm->getCharacterType())));
    emit("setUserNum", std::to_string(dm->getUserNumber()));
    emit("setUserCostumeKey", std::to_string(dm->getCostumeSelectedNum(1)));
    emit("setUserRank", std::to_string(dm->getMyCombatPowerRank()));
    emit("setUserDeviceId", dm->getBackupId());
    emit("setNickName", dm->getUserName());
    emit("channel", "1");
}

void PopupChatting::setUpdate() {
    // With a client held this block is skipped and only the channel request goes out.
    if (!m_pClient) {
        // A window built this moment has its own connect sequence waiting: that one would drop
        // the connection made here, and the channel switch queued on it, a second later.
        stopActionByTag(kTimedTag);
        // The same steps as startConnecting but with no wait before the connect; identity follows
        // 1 s later.
        eng::Action* a = eng::Sequence::create(eng::CallFunc::create([this] { onMenuSIOClientClicked(); }),
                                               eng::DelayTime::create(1.0f),
                                               eng::CallFunc::create([this] { onMenuTestEventClicked(); }));
        a->setTag(kTimedTag);
        runAction(a);
    }
    // Added after the connect sequence, so that the request follows the connect step; emit would
    // drop it while no client is held.
    runAction(eng::CallFunc::create([this] { onSwitchChannel(); }));
}

// This only asks: m_nEnteredChannel changes when the enterChannel event confirms the move.
void PopupChatting::onSwitchChannel() { emit("switch_channel", std::to_string(m_nSelectedChannel)); }

void PopupChatting::onSetItemPushMessage() { emit("setItemPushMessage", "{\"item_type\":1, \"item_number\":1}"); }

// ------------------------------------------------------------------------------------ events

void PopupChatting::statusEvent(eng::SIOClient* client, const std::string& data) {
    statusLine(client->getTag() + " received event testevent with data: " + ChatPayload::cut(data));
}

// These events only feed the status line; they change no other state of the window.
void PopupChatting::setUserLevel(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }
void PopupChatting::setUserNum(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }
void PopupChatting::setUserCostumeKey(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }
void PopupChatting::setUserRank(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }
void PopupChatting::setUserDeviceId(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }
void PopupChatting::channel(eng::SIOClient* c, const std::string& d) { statusEvent(c, d); }

void PopupChatting::setNickName(eng::SIOClient* c, const std::string& d) {
    statusEvent(c, d);
    if (m_pEditBox) m_pEditBox->setTouchEnabled(true);
}

void PopupChatting::lineEvent(const std::string& data, LineKind kind) {
    Json::Value v;
    // Data that does not parse, or parses to something other than an object, adds no line and
    // raises no toast.
    if (!ChatPayload::parse(data, v) || !v.isObject()) return;
    const std::string userNum = ChatPayload::text(v, "user_num", "");
    const std::string level = ChatPayload::text(v, "level", "1");
    // Cut to the server's own limits before any layout: a peer may send megabytes.
    const std::string name = ChatPayload::cut(ChatPayload::text(v, "user_name", "Guest"), ChatPayload::kNameMaxBytes,
                                              ChatPayload::kNameMaxBytes);
    const std::string saying = ChatPayload::cut(ChatPayload::text(v, "user_saying", ""));
    const int rank = ChatPayload::decimal(ChatPayload::text(v, "user_ranking", "9999"), 9999);
    // addLine refuses blocked senders, and returning here keeps them out of the toast as well.
    if (!addLine(userNum, ChatPayload::decimal(level, 1), name, saying, rank)) return;
    // The player's own line arrives as Mine and so never toasts. The level is read again as text,
    // to show it as it was sent: level 12, name Guest and the text hi give "12 Guest : hi".
    if (kind == LineKind::Live && !isVisible())
        chatToast(C_TEXT_FORMAT::format("%s %s : %s", {ChatPayload::cut(ChatPayload::text(v, "level", "Lv.00")), name, saying}));
}

void PopupChatting::mySaying(eng::SIOClient*, const std::string& data) { lineEvent(data, LineKind::Mine); }
void PopupChatting::chatMessage(eng::SIOClient*, const std::string& data) { lineEvent(data, LineKind::Live); }

void PopupChatting::chatMessageBuffer(eng::SIOClient*, const std::string& data) {
    Json::Value v;
    if (!ChatPayload::parse(data, v) || !v.isArray()) return;
    // Last element first, so element 0 ends as the newest line; only the 40 the list keeps.
    const int n = static_cast<int>(v.size());
    // For 50 elements the loop runs from 39 down to 0 and leaves out 40 to 49; for 3 it runs 2, 1,
    // 0; for an empty array it starts at -1 and does nothing.
    for (int i = std::min(n, 40) - 1; i >= 0; --i) {
        const Json::Value& e = v[i];
        // One malformed element is skipped without losing the rest.
        if (!e.isObject()) continue;
        // Buffered entries use other keys than live lines: user_level, read as an integer, and
        // user_message, in place of level and user_saying. They raise no toast.
        addLine(ChatPayload::text(e, "user_num", ""), ChatPayload::integer(e, "user_level", 1),
                ChatPayload::cut(ChatPayload::text(e, "user_name", "Guest"), ChatPayload::kNameMaxBytes,
                                 ChatPayload::kNameMaxBytes),
                ChatPayload::cut(ChatPayload::text(e, "user_message", "")),
                ChatPayload::decimal(ChatPayload::text(e, "user_ranking", "9999"), 9999));
    }
}

void PopupChatting::enterChannel(eng::SIOClient*, const std::string& data) {
    Json::Value v;
    // A refused or unreadable answer leaves the entered channel and its lines as they were.
    if (!ChatPayload::parse(data, v) || !ChatPayload::isTrue(v, "success")) return;
    m_nEnteredChannel = ChatPayload::decimal(ChatPayload::text(v, "channel_number", ""), m_nEnteredChannel);
    // Cleared before the buffer is asked for: the answer is added line by line through addLine, so
    // the old channel's lines would otherwise stay mixed with the new ones.
    clearLines();
    emit("setMessageBuffer", std::to_string(m_nEnteredChannel));
}

void PopupChatting::userDeviceIdCheck(eng::SIOClient*, const std::string& data) {
    Json::Value v;
    if (!ChatPayload::parse(data, v)) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const std::string userNum = ChatPayload::text(v, "user_num", "");
    (void)ChatPayload::text(v, "device_id", "");  // read, not compared: the game server decides
    // Compared as text: for player number 7 only "7" matches, not "07". An event that names
    // another player goes no further.
    if (userNum == std::to_string(dm->getUserNumber())) C_SERVER_DATA_MANAGER::init()->onPostBackupidCheck(dm->getUILayer());
}

void PopupChatting::chatItemPushMessage(eng::SIOClient*, const std::string& data) {
    Json::Value v;
    if (!ChatPayload::parse(data, v) || !v.isObject()) return;
    // Item type 3 and number 12 make the text begin with "3-12".
    const std::string item = C_TEXT_FORMAT::format(
        "%d-%d아이템을 획득하였습니다.", {ChatPayload::integer(v, "item_type", 0), ChatPayload::integer(v, "item_num", 0)});
    (void)ChatPayload::text(v, "user_num", "");
    // Unlike a chat line, this toasts whether the window is shown or hidden, and it adds nothing
    // to the list.
    chatToast(C_TEXT_FORMAT::format("%s %s : %s", {ChatPayload::cut(ChatPayload::text(v, "level", "")),
                                                   ChatPayload::cut(ChatPayload::text(v, "user_name", ""),
                                                                    ChatPayload::kNameMaxBytes, ChatPayload::kNameMaxBytes),
                                                   item}));
}

// ------------------------------------------------------------------------------------ delegate

void PopupChatting::onClose(eng::SIOClient* client) {
    if (!client) return;
    // The tag is read before the branches below, since both release the client and it may not
    // exist afterwards.
    statusLine(client->getTag() + " closed!");
    // Either connection can report here; a client that is neither of the two held is only written
    // to the status line.
    if (client == m_pClient)
        dropClient();
    else if (client == m_pEndpoint)
        closedSocketAction(client);
}

void PopupChatting::onError(eng::SIOClient* client, const std::string& data) {
    ClipboardHelper::setToastMessage(data, "Chatting Error");
    statusLine((client ? client->getTag() : std::string()) + " received error with content: " + ChatPayload::cut(data));
    // A retry is queued only when no client is held; otherwise the error is just reported.
    if (!m_pClient) startConnecting(1.0f, 2.0f);
}

// ------------------------------------------------------------------------------------ diagnostics

void PopupChatting::onMenuSIOEndpointClicked() {
    // Ends an endpoint that is already open, so at most one is held; on first use the pointer is
    // null and the call returns at once.
    closedSocketAction(m_pEndpoint);
    m_pEndpoint = eng::SocketIO::connect(endpointAddress(), *this);
    m_pEndpoint->retain();
    m_pEndpoint->setTag(kEndpointTag);
    using Handler = void (PopupChatting::*)(eng::SIOClient*, const std::string&);
    const std::pair<const char*, Handler> events[] = {
        {"testevent", &PopupChatting::testevent}, {"echotest", &PopupChatting::echotest},
        {"message", &PopupChatting::message},     {"json", &PopupChatting::json},
        {"connect", &PopupChatting::connect},     {"disconnect", &PopupChatting::disconnect},
    };
    for (const auto& [name, handler] : events)
        m_pEndpoint->on(name, [this, h = handler](eng::SIOClient* c, const std::string& d) { (this->*h)(c, d); });
}

void PopupChatting::onMenuTestMessageClicked() {
    if (m_pClient) m_pClient->send("Hello Socket.IO!");
}

void PopupChatting::onMenuTestMessageEndpointClicked() {
    if (m_pEndpoint) m_pEndpoint->send("Hello Socket.IO!");
}

void PopupChatting::onMenuTestEventEndpointClicked() {
    if (m_pEndpoint) m_pEndpoint->emit("echotest", "{\"name\":\"myname\",\"type\":\"mytype\"}");
}

void PopupChatting::onMenuTestClientDisconnectClicked() {
    if (!m_pClient) {
        statusLine("Socket.io Test Client not initialized!");
        return;
    }
    // Reported first, because dropClient empties m_pClient and the tag could not be read through
    // it afterwards.
    statusLine(m_pClient->getTag() + " manually closed!");
    dropClient();
}

void PopupChatting::onMenuTestEndpointDisconnectClicked() {
    if (!m_pEndpoint) {
        statusLine("Socket.io Test Endpoint not initialized!");
        return;
    }
    statusLine(m_pEndpoint->getTag() + " manually closed!");
    closedSocketAction(m_pEndpoint);
}

void PopupChatting::closedSocketAction(eng::SIOClient* client) {
    // client is a copy of the pointer, so a caller may pass m_pEndpoint itself: emptying the
    // member still leaves the copy for the calls that follow. A pointer that matches neither
    // member is left alone.
    if (!client) return;
    if (client == m_pClient) {
        dropClient();
    } else if (client == m_pEndpoint) {
        // Emptied first for the same reason as in dropClient: whatever disconnect triggers finds
        // no endpoint held.
        m_pEndpoint = nullptr;
        client->clearDelegate();
        client->disconnect();
        client->release();
    }
}

void PopupChatting::testevent(eng::SIOClient* c, const std::string& d) {
    statusLine(c->getTag() + " received event testevent with data: " + ChatPayload::cut(d));
}
void PopupChatting::echotest(eng::SIOClient* c, const std::string& d) {
    statusLine(c->getTag() + " received event echotest with data: " + ChatPayload::cut(d));
}
void PopupChatting::message(eng::SIOClient* c, const std::string& d) {
    statusLine(c->getTag() + " received message with content: " + ChatPayload::cut(d));
}
void PopupChatting::json(eng::SIOClient* c, const std::string& d) {
    statusLine(c->getTag() + " received json message with content: " + ChatPayload::cut(d));
}
void PopupChatting::connect(eng::SIOClient* c, const std::string&) { statusLine(c->getTag() + " connected!"); }
void PopupChatting::disconnect(eng::SIOClient* c, const std::string&) {
    // The tag is read while the client is still held; the next call lets go of it.
    statusLine(c->getTag() + " disconnected by server!");
    closedSocketAction(c);
}
