// Who belongs to which guild: making, applying, withdrawing, the master's answers, handing over,
// removing, leaving and disbanding. Every completed change ends with a fresh guild information.
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Price in diamonds, taken only when the server answers that the name was accepted, not when the
// request is sent.
constexpr double kGuildMakeDia = 9000;

// The other player first, then the guild, then the asker (the master) who vouches for the act.
std::string actOnOther(const std::string& userName, const std::string& userKey, const std::string& guild,
                       bool withMaster) {
    // In this layout user_name and user_uuid mean the player acted upon, whereas identity() uses
    // the same two fields for the asker. The two must therefore not be joined in one body; the
    // asker goes in as master_name and master_uuid instead. The guild argument is an already
    // encoded piece and is appended as it stands.
    C_FORM_BODY f;
    f.add("user_name", userName).add("user_uuid", userKey);
    std::string body = f.str() + "&" + guild;
    if (withMaster) {
        auto* dm = C_DATA_MANAGER::getInstance();
        C_FORM_BODY m;
        m.add("master_name", dm->getUserName()).add("master_uuid", dm->getUUID());
        body += "&" + m.str();
    }
    return body;
}

// Takes the guild from the caller, for players applying to a guild that is not their own.
// guildFields() reads the guild-info slot instead and suits only requests about the player's
// present guild.
std::string guildPair(const std::string& name, const std::string& id) {
    C_FORM_BODY f;
    f.add("guild_name", name).add("guild_id", id);
    return f.str();
}
}  // namespace

// ------------------------------------------------------------------------------------ making

void C_SERVER_GUILD_MANAGER::onPost_Guild_Make(const std::string& guildName) {
    C_FORM_BODY f;
    f.add("guild_name", guildName);
    // The new guild's name is added by hand and identity() is asked without a guild, since the
    // guild-info slot holds no guild to name yet.
    send("guild_make.php?", identity(false) + "&" + f.str() + "&" + strength(true), "onRequest_Guild_Make",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Make);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Make(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // An empty body that got through the prologue counts as a refusal with its own text, so it
    // must be tested before the unknown bodies are dropped below.
    if (body.empty()) return textBox("TEXT_POP_GUILD_70");
    if (body == "space_spacial") return textBox("TEXT_POP_GUILD_71");
    if (body == "joined_guild") return textBox("TEXT_POP_GUILD_72");
    if (body == "useing_name") return textBox("TEXT_POP_GUILD_73");
    if (body == "prohibit_name") return textBox("TEXT_POP_GUILD_74");
    // The one accepting token. Everything past this line spends diamonds and changes state, so an
    // unknown body has to leave here.
    if (body != "possible_name") return;
    auto* dm = C_DATA_MANAGER::getInstance();
    // The price is taken and saved before the user data is posted to the game server, so that post
    // follows the deduction and the guild-made flag. Moving it up would send it out ahead of both.
    dm->minDia(kGuildMakeDia, true);
    dm->saveDia(true);
    textBox("TEXT_POP_GUILD_75");
    dm->setIsGuildMake(true);
    if (auto* game = C_SERVER_DATA_MANAGER::getInstance()) game->onHttpPostUserDataAutoSave();
    onPost_Guild_Info();
    checkPopupTab(0);
    // The founder now has a guild, so the recommendations are dropped from both places that hold
    // them: the reply slot and the cells on the guild screen, if that screen exists.
    m_slots[SLOT_RECOMMEND] = Json::Value();
    if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->deleteGuildRecommendAll();
}

// ------------------------------------------------------------------------------------ applying

void C_SERVER_GUILD_MANAGER::onPost_Guild_Search_Join(const std::string& guildName) {
    C_FORM_BODY f;
    f.add("guild_name", guildName);
    send("guild_search_join.php?", identity(false) + "&" + f.str() + "&" + strength(false),
         "onRequest_Guild_Search_Join", &C_SERVER_GUILD_MANAGER::onRequest_Guild_Search_Join);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Search_Join(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // The four strings are matched to JoinAnswers by position: guild full, already a member,
    // joined at once, waiting for the master. All have the same type, so a swapped pair would
    // still compile and show the wrong text or refresh the wrong data.
    joinReply(body, {"TEXT_POP_GUILD_116", "TEXT_POP_GUILD_92", "guild_auto_search_join_complate",
                     "guild_search_join_complate"});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join(const std::string& guildName, const std::string& guildId) {
    send("guild_join.php?", identity(false) + "&" + guildPair(guildName, guildId) + "&" + strength(false),
         "onRequest_Guild_Join", &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    joinReply(body, {"TEXT_POP_GUILD_86", "TEXT_POP_GUILD_88", "guild_auto_join_complate", "guild_join_complate"});
}

void C_SERVER_GUILD_MANAGER::joinReply(const std::string& body, const JoinAnswers& answers) {
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_84");
    if (body == "no_guild_data") return textBox("TEXT_POP_GUILD_85");
    if (body == "guild_member_max") return textBox(answers.memberMaxKey);
    if (body == "already_join_list") {
        // The application already exists on the server, so the own list is asked for again to
        // bring the screen in line with it.
        onPost_Guild_Join_List();
        return textBox("TEXT_POP_GUILD_87");
    }
    if (body == "already_member_list") return textBox(answers.alreadyMemberKey);
    // Joining at once changes the player's guild, so guild information is refreshed; a waiting
    // application changes only the own list. For a direct join, "guild_auto_join_complate" leads
    // to onPost_Guild_Info and text 89, "guild_join_complate" to onPost_Guild_Join_List and text
    // 90.
    if (body == answers.joinedToken) {
        onPost_Guild_Info();
        return textBox("TEXT_POP_GUILD_89");
    }
    if (body == answers.appliedToken) {
        onPost_Guild_Join_List();
        return textBox("TEXT_POP_GUILD_90");
    }
}

void C_SERVER_GUILD_MANAGER::infoThenBox(const std::string& body, std::initializer_list<TokenBox> answers) {
    for (const auto& a : answers) {
        // The first matching token ends the loop, so at most one refresh and one box come from a
        // reply. A body matching no entry does nothing.
        if (body != a.token) continue;
        onPost_Guild_Info();
        return textBox(a.key);
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Cancel(const std::string& guildName, const std::string& guildId) {
    send("guild_join_cancel.php?", identity(false) + "&" + guildPair(guildName, guildId), "onRequest_Guild_Join_Cancel",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Cancel);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Cancel(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "guild_join_cancel_complate") {
        // Empties the own application list at once, before new recommendations are asked for, so
        // that the withdrawn application is not read from the slot meanwhile.
        m_slots[SLOT_JOIN] = Json::Value();
        onPost_Guild_Recommend_List();
        return textBox("TEXT_POP_GUILD_98");
    }
    if (body == "no_user_data") {
        onPost_Guild_Info();
        return textBox("TEXT_POP_GUILD_98");
    }
    // There was nothing left to withdraw, so the client's picture is out of date: guild
    // information is asked for rather than recommendations, and the application slot is left as it
    // is.
    if (body == "no_guild_join_data") {
        onPost_Guild_Info();
        return textBox("TEXT_POP_GUILD_100");
    }
}

// ------------------------------------------------------------------------------------ the master's answers

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Ok(const std::string& userName, const std::string& userKey) {
    // The guild comes from the guild-info slot, so that slot must already hold the master's guild.
    // The applicant's name and key come from the caller.
    send("guild_join_ok.php?", actOnOther(userName, userKey, guildFields(), true), "onRequest_Guild_Join_Ok",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Ok);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Ok(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // Refusals refresh too, because they show that the master's lists are behind the server. For
    // example, "already_member" asks for guild information and then shows text 92, just as the
    // completion token does with text 93.
    infoThenBox(body, {{"no_join_list", "TEXT_POP_GUILD_91"},
                       {"guild_member_max", "TEXT_POP_GUILD_116"},
                       {"already_member", "TEXT_POP_GUILD_92"},
                       {"guild_join_ok_complate", "TEXT_POP_GUILD_93"}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Join_Drop(const std::string& userName, const std::string& userKey) {
    send("guild_join_drop.php?", actOnOther(userName, userKey, guildFields(), true), "onRequest_Guild_Join_Drop",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Drop);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Join_Drop(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "guild_join_drop_complate") {
        // Turning someone down leaves the membership alone, so only the list of applicants waiting
        // for an answer is fetched again. The refusals below refresh nothing.
        onPost_Guild_Join_Confirm_List();
        return textBox("TEXT_POP_GUILD_94");
    }
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_95");
    if (body == "already_member") return textBox("TEXT_POP_GUILD_96");
    if (body == "no_join_data") return textBox("TEXT_POP_GUILD_97");
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Delegation(const std::string& userName, const std::string& userKey) {
    C_FORM_BODY f;
    // Here the asker fills the ordinary user fields through identity(), and the successor has
    // fields of its own. This is the reverse of actOnOther(), so the two layouts cannot be
    // exchanged.
    f.add("delegate_user_name", userName).add("delegate_user_uuid", userKey);
    send("guild_member_delegate.php?", identity(true) + "&" + f.str(), "onRequest_Guild_Delegation",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Delegation);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Delegation(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    const bool answered = prologue(response, body);
    // Settled before the return on failure, since diamonds spent by the caller must come back when
    // no usable reply arrives. Only the completion token keeps them spent; "no_guild_member", for
    // one, gives them back and then shows its text.
    settleSpend(m_nDelegationDia, answered && body == "guild_member_delegate_complate");
    if (!answered) return;
    if (body == "no_guild_master") return textBox("TEXT_POP_GUILD_81");
    if (body == "no_guild_member") return textBox("TEXT_POP_GUILD_109");
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_84");
    if (body == "guild_member_delegate_complate") {
        textBox("TEXT_POP_GUILD_83");
        // The player is no longer master after this, so the guild information has to be read
        // again.
        onPost_Guild_Info();
    }
}

// ------------------------------------------------------------------------------------ removing and leaving

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Release(const std::string& userName, const std::string& userKey) {
    send("guild_member_release.php?", actOnOther(userName, userKey, guildFields(), true),
         "onRequest_Guild_Member_Release", &C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Release);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Release(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // Both missing-data tokens share text 85. A new server token needs an entry here, or its reply
    // passes without refresh or box.
    infoThenBox(body, {{"no_user_data", "TEXT_POP_GUILD_85"},
                       {"no_release_member", "TEXT_POP_GUILD_106"},
                       {"no_guild_data", "TEXT_POP_GUILD_85"},
                       {"guild_member_release_complate", "TEXT_POP_GUILD_108"}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Member_Drop() {
    // The player leaves on their own behalf, so the body names only them and their guild, with no
    // master fields as in a removal.
    send("guild_member_drop.php?", identity(true), "onRequest_Guild_Member_Drop",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Drop);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Member_Drop(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    infoThenBox(body, {{"no_user_data", "TEXT_POP_GUILD_85"},
                       {"no_drop_member", "TEXT_POP_GUILD_106"},
                       {"no_guild_data", "TEXT_POP_GUILD_85"},
                       {"guild_member_drop_complate", "TEXT_POP_GUILD_107"}});
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Drop() {
    send("guild_drop.php?", identity(true), "onRequest_Guild_Drop", &C_SERVER_GUILD_MANAGER::onRequest_Guild_Drop);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Drop(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (body == "no_user_data") return textBox("TEXT_POP_GUILD_76");
    // Two tokens, one meaning for the player: the guild is not there to disband. Like the other
    // refusals here, it shows its text without asking for fresh information.
    if (body == "no_guild_data" || body == "aleady_drop_guild") return textBox("TEXT_POP_GUILD_77");
    if (body == "no_drop_member") return textBox("TEXT_POP_GUILD_78");
    if (body == "guild_drop_complate") {
        textBox("TEXT_POP_GUILD_79");
        // The guild-info slot still names the disbanded guild, and identity(true) would go on
        // sending it, so the information is asked for again.
        onPost_Guild_Info();
    }
}
