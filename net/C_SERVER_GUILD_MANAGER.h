#pragma once
// The game's one client of the guild server. Each exchange is a sender (onPost_Guild_...) that
// composes a form body and POSTs it to the guild base address plus the request's script, and a
// reply handler (onRequest_Guild_...) that runs the guild prologue, compares the whole body with
// the request's status tokens or parses it into one of seven reply slots, then updates the
// game-state store and the guild screen registered as the check popup.
//
// Split by request family: C_SERVER_GUILD_MANAGER.cpp (frame, information and lists),
// _Membership (making, joining, answering, delegating, leaving, disbanding), _Activity
// (attendance, guild boss, mark, notice and join settings).
//
// Requests that act on another player carry the asker's name and uuid as master_name and
// master_uuid, so the server can check that the master asks. Values are percent-encoded.
#include <json/json.h>

#include <array>
#include <initializer_list>
#include <string>

#include "engine/core/Ref.h"
#include "net/C_SERVER_NOTICES.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class C_SERVER_GUILD_MANAGER : public eng::Ref {
public:
    using Handler = void (C_SERVER_GUILD_MANAGER::*)(eng::HttpClient*, eng::HttpResponse*);

    // ---------------------------------------------------------------- lifecycle
    static C_SERVER_GUILD_MANAGER* init();
    static C_SERVER_GUILD_MANAGER* getInstance();
    static void release();
    ~C_SERVER_GUILD_MANAGER() override;

    // Setting names of the guild server addresses (deployment settings).
    static constexpr const char* kLiveUrlSetting = "guild_server_live_url";
    static constexpr const char* kTestUrlSetting = "guild_server_test_url";
    static constexpr int kPopupGuildLoading = 115;
    static constexpr int kPopupGuildMember = 119;

    const std::string& getBaseAddress() const { return m_strBaseAddress; }
    void setNotices(C_SERVER_NOTICES* notices);
    C_SERVER_NOTICES* getNotices() { return m_pNotices; }
    void setWinSize();
    bool isNetWork() const { return m_bIsNetWork; }
    int getPendingBossDifficulty() const { return m_nBossDifficulty; }
    // Diamonds the caller spent on the hand-over or mark request now out; given back (and
    // written) unless the reply says it was done.
    void setPendingDelegationDia(int dia) { m_nDelegationDia = dia; }
    void setPendingMarkDia(int dia) { m_nMarkDia = dia; }
    int getPendingDelegationDia() const { return m_nDelegationDia; }
    int getPendingMarkDia() const { return m_nMarkDia; }

    // ---------------------------------------------------------------- reply slots
    enum Slot { SLOT_INFO, SLOT_MEMBER_LIST, SLOT_MEMBER_INFO, SLOT_RECOMMEND, SLOT_JOIN, SLOT_JOIN_CONFIRM, SLOT_RANK,
                SLOT_COUNT };
    bool readJsonGuildInfo(const std::string& text);
    bool readJsonGuildInfo_01(const std::string& text);
    bool readJsonGuildMemberList(const std::string& text) { return fill(SLOT_MEMBER_LIST, text, true); }
    bool readJsonGuildMemberInfo(const std::string& text) { return fill(SLOT_MEMBER_INFO, text, false); }
    bool readJsonGuildRecommendList(const std::string& text) { return fill(SLOT_RECOMMEND, text, true); }
    bool readJsonGuildJoinList(const std::string& text) { return fill(SLOT_JOIN, text, true); }
    bool readJsonGuildJoinConfirmList(const std::string& text) { return fill(SLOT_JOIN_CONFIRM, text, true); }
    bool readJsonGuildRankList(const std::string& text) { return fill(SLOT_RANK, text, true); }
    const Json::Value& getJsonGuildInfoRoot() const { return m_slots[SLOT_INFO]; }
    Json::Value getJsonGuildInfoRootCopy() const { return m_slots[SLOT_INFO]; }
    const Json::Value& getJsonGuildMemberListRoot() const { return m_slots[SLOT_MEMBER_LIST]; }
    Json::Value getJsonGuildMemberListRootCopy() const { return m_slots[SLOT_MEMBER_LIST]; }
    const Json::Value& getJsonGuildMemberInfoRoot() const { return m_slots[SLOT_MEMBER_INFO]; }
    Json::Value getJsonGuildMemberInfoRootCopy() const { return m_slots[SLOT_MEMBER_INFO]; }
    const Json::Value& getJsonGuildRecommendList() const { return m_slots[SLOT_RECOMMEND]; }
    Json::Value getJsonGuildRecommendListCopy() const { return m_slots[SLOT_RECOMMEND]; }
    const Json::Value& getJsonGuildJoinListRoot() const { return m_slots[SLOT_JOIN]; }
    Json::Value getJsonGuildJoinListRootCopy() const { return m_slots[SLOT_JOIN]; }
    const Json::Value& getJsonGuildJoinConfirmListRoot() const { return m_slots[SLOT_JOIN_CONFIRM]; }
    Json::Value getJsonGuildJoinConfirmListRootCopy() const { return m_slots[SLOT_JOIN_CONFIRM]; }
    const Json::Value& getJsonGuildRankListRoot() const { return m_slots[SLOT_RANK]; }
    Json::Value getJsonGuildRankListRootCopy() const { return m_slots[SLOT_RANK]; }
    void removeJsonGuildRankListLevel() { m_slots[SLOT_RANK] = Json::Value(); }
    bool isParsed(Slot s) const { return m_parsed[s]; }

    // ---------------------------------------------------------------- information and lists
    void onPost_Guild_Info();
    void onRequest_Guild_Info(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Info_01();
    void onRequest_Guild_Info_01(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Member_List();
    void onRequest_Guild_Member_List(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Member_Info(const std::string& memberName, const std::string& memberKey);
    void onRequest_Guild_Member_Info(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Recommend_List();
    void onRequest_Guild_Recommend_List(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Join_List();
    void onRequest_Guild_Join_List(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Join_Confirm_List();
    void onRequest_Guild_Join_Confirm_List(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Ranking_List();
    void onRequest_Guild_Ranking_List(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Member_Data_Update();
    // The member-data update names the player's guild, so it goes out once the guild information
    // holds one: now when it does, else after the next guild information reply that brings one
    // (sent before it, the server finds no such guild and a member is told so on every opening).
    void onPost_Guild_Member_Data_Update_WhenKnown();
    void onRequest_Guild_Member_Data_Update(eng::HttpClient*, eng::HttpResponse* response);

    // ---------------------------------------------------------------- membership (_Membership)
    void onPost_Guild_Make(const std::string& guildName);
    void onRequest_Guild_Make(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Search_Join(const std::string& guildName);
    void onRequest_Guild_Search_Join(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Join(const std::string& guildName, const std::string& guildId);
    void onRequest_Guild_Join(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Join_Cancel(const std::string& guildName, const std::string& guildId);
    void onRequest_Guild_Join_Cancel(eng::HttpClient*, eng::HttpResponse* response);
    // The other player is named by the key the member and applicant lists give.
    void onPost_Guild_Join_Ok(const std::string& userName, const std::string& userKey);
    void onRequest_Guild_Join_Ok(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Join_Drop(const std::string& userName, const std::string& userKey);
    void onRequest_Guild_Join_Drop(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Delegation(const std::string& userName, const std::string& userKey);
    void onRequest_Guild_Delegation(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Member_Release(const std::string& userName, const std::string& userKey);
    void onRequest_Guild_Member_Release(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Member_Drop();
    void onRequest_Guild_Member_Drop(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Drop();
    void onRequest_Guild_Drop(eng::HttpClient*, eng::HttpResponse* response);

    // ---------------------------------------------------------------- activity and settings (_Activity)
    void onPost_Guild_Attendance();
    void onRequest_Guild_Attendance(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_BossEnter();
    void onRequest_Guild_BossEnter(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_BossClear(int difficulty);
    void onRequest_Guild_BossClear(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Mark_Update(int markNo);
    void onRequest_Guild_Mark_Update(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Notice_Update(const std::string& notice);
    void onRequest_Guild_Notice_Update(eng::HttpClient*, eng::HttpResponse* response);
    void onPost_Guild_Setting_Update(bool joinFree, bool joinOpen);
    void onRequest_Guild_Setting_Update(eng::HttpClient*, eng::HttpResponse* response);

private:
    C_SERVER_GUILD_MANAGER();

    bool fill(Slot slot, const std::string& text, bool refresh);
    // The body so far: user_name, user_uuid and, when asked, the guild-info slot's guild_name
    // and guild_id.
    std::string identity(bool withGuild) const;
    // The guild-info slot's guild_name and guild_id alone.
    std::string guildFields() const;
    std::string strength(bool levelFirst) const;
    void send(const char* script, const std::string& body, const char* tag, Handler handler);
    // False when the response is null or the exchange failed (the failure message box shown, or
    // the server's own sentence when it refused for its storage); else the reply flag is set and
    // `body` holds the reply.
    bool prologue(eng::HttpResponse* response, std::string& body);
    // The answers to an application to join, shared by both ways of applying: the refusals, an
    // application already waiting (the own list is asked again), joined at once (fresh guild
    // information) and waiting for the master's answer (the own list again).
    struct JoinAnswers {
        const char* memberMaxKey;
        const char* alreadyMemberKey;
        const char* joinedToken;
        const char* appliedToken;
    };
    void joinReply(const std::string& body, const JoinAnswers& answers);
    // Replies whose known tokens all ask for fresh guild information, then show their text box.
    struct TokenBox {
        const char* token;
        const char* key;
    };
    void infoThenBox(const std::string& body, std::initializer_list<TokenBox> answers);
    void textBox(const char* key);
    void resetStoreGuild();
    void writeStoreGuild();
    void checkPopupTab(int tab);
    void checkPopupUpdate();
    // The guild screen's member and applicant cells, rebuilt from the slots as they are now.
    void rebuildMembers();
    // Keeps or gives back what a request spent, then forgets it.
    void settleSpend(int& pending, bool done);
    void rebuildJoinConfirmations();
    void openLoading();
    std::string infoText(const char* member) const;

    static C_SERVER_GUILD_MANAGER* m_pStaticSinglton;

    bool m_bIsNetWork = false;
    std::array<bool, SLOT_COUNT> m_parsed{};
    bool m_bMemberUpdateWaiting = false;
    int m_nBossDifficulty = 0;
    int m_nDelegationDia = 0;
    int m_nMarkDia = 0;
    std::array<Json::Value, SLOT_COUNT> m_slots;
    float m_fWinWidth = 0, m_fWinHeight = 0;
    std::string m_strBaseAddress;
    std::string m_strFailTitle, m_strFailMessage;

    C_SERVER_NOTICES m_defaultNotices;
    C_SERVER_NOTICES* m_pNotices = &m_defaultNotices;
};
