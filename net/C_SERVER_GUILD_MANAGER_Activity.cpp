// What a member does for the guild (attendance, guild boss) and how the guild presents itself
// (mark, notice, join settings). Guild coins are granted only on the completion tokens.
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Coins granted locally when the completion token arrives. The request body carries no amount, so
// changing this number changes only what the client adds.
constexpr double kAttendanceCoins = 20;
constexpr double kBossEnterCoins = 5;

// The three errors every activity reply shares; true when the body was one of them.
const char* commonError(const std::string& body) {
    // Returns the text key itself, so a handler can test and show it in one step. Null means any
    // other body, the completion token included, and the handler goes on comparing.
    if (body == "no_user_data") return "TEXT_POP_GUILD_84";
    if (body == "no_guild_data") return "TEXT_POP_GUILD_85";
    return nullptr;
}
}  // namespace

void C_SERVER_GUILD_MANAGER::onPost_Guild_Attendance() {
    send("guild_attendance.php?", identity(true), "onRequest_Guild_Attendance",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Attendance);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Attendance(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (const char* key = commonError(body)) return textBox(key);
    if (body == "no_guild_member") return textBox("TEXT_POP_GUILD_109");
    if (body == "aleady_guild_attendanced") return textBox("TEXT_POP_GUILD_110");
    if (body == "aleady_another_guild_attendanced") return textBox("TEXT_POP_GUILD_120");
    // Tokens are compared with the whole body, spelling included. Respelling one here without the
    // same change on the server would make the reply an unknown one, which falls through with no
    // coins and no box.
    if (body == "guild_attendance_complate") {
        C_DATA_MANAGER::getInstance()->addGuildCoin(kAttendanceCoins, false);
        onPost_Guild_Info();
        textBox("TEXT_POP_GUILD_111");
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_BossEnter() {
    send("guild_boss_enter.php?", identity(true), "onRequest_Guild_BossEnter",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_BossEnter);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_BossEnter(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (const char* key = commonError(body)) return textBox(key);
    if (body == "no_guild_member") return textBox("TEXT_POP_GUILD_109");
    if (body == "guild_boss_enter_complate") {
        // Unlike attendance, entering the boss grants its coins without asking for fresh guild
        // information.
        C_DATA_MANAGER::getInstance()->addGuildCoin(kBossEnterCoins, false);
        textBox("TEXT_POP_GUILD_112");
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_BossClear(int difficulty) {
    // Kept because the completion reply is a bare token: the handler reads the coin amount from
    // here. With difficulty 3, the body carries boss_difficulty 3 and the completion token later
    // adds 3 coins. It holds one request's value, and the next post overwrites it.
    m_nBossDifficulty = difficulty;
    C_FORM_BODY f;
    f.add("boss_difficulty", difficulty);
    send("guild_boss_clear.php?", identity(true) + "&" + f.str(), "onRequest_Guild_BossClear",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_BossClear);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_BossClear(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (const char* key = commonError(body)) return textBox(key);
    if (body == "no_guild_member") return textBox("TEXT_POP_GUILD_109");
    if (body == "guild_boss_clear_complate") {
        // A negative difficulty would take coins away.
        if (m_nBossDifficulty > 0) C_DATA_MANAGER::getInstance()->addGuildCoin(m_nBossDifficulty, false);
        // Zeroed after the grant, so a second completion token without a new post fails the test
        // above and adds nothing.
        m_nBossDifficulty = 0;
        textBox("TEXT_POP_GUILD_113");
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Mark_Update(int markNo) {
    C_FORM_BODY f;
    f.add("mark_no", markNo);
    send("guild_mark_update.php?", identity(true) + "&" + f.str(), "onRequest_Guild_Mark_Update",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Mark_Update);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Mark_Update(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    const bool answered = prologue(response, body);
    // Must run before the early return, so that a failed exchange gives the diamonds back too.
    // With 50 pending, a lost reply or "no_guild_data" returns the 50, while the completion token
    // keeps them spent; either way the pending amount is then forgotten. The token here and in the
    // branch below must stay the same.
    settleSpend(m_nMarkDia, answered && body == "guild_mark_update_complate");
    if (!answered) return;
    if (const char* key = commonError(body)) return textBox(key);
    if (body == "guild_mark_update_complate") {
        onPost_Guild_Info();
        textBox("TEXT_POP_GUILD_117");
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Notice_Update(const std::string& notice) {
    C_FORM_BODY f;
    f.add("guild_notice", notice);
    send("guild_notice_update.php?", identity(true) + "&" + f.str(), "onRequest_Guild_Notice_Update",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Notice_Update);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Notice_Update(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (const char* key = commonError(body)) return textBox(key);
    if (body == "guild_notice_update_complate") {
        onPost_Guild_Info();
        textBox("TEXT_POP_GUILD_118");
    }
}

void C_SERVER_GUILD_MANAGER::onPost_Guild_Setting_Update(bool joinFree, bool joinOpen) {
    C_FORM_BODY f;
    // The flags travel as numbers: free joining on and open joining off gives join_free 1 and
    // join_open 0.
    f.add("join_free", joinFree ? 1 : 0).add("join_open", joinOpen ? 1 : 0);
    send("guild_setting_update.php?", identity(true) + "&" + f.str(), "onRequest_Guild_Setting_Update",
         &C_SERVER_GUILD_MANAGER::onRequest_Guild_Setting_Update);
}

void C_SERVER_GUILD_MANAGER::onRequest_Guild_Setting_Update(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    if (const char* key = commonError(body)) return textBox(key);
    // Success shows no text box here; the fresh guild information is the only reaction. Any other
    // unknown body is ignored.
    if (body == "guild_setting_update_complate") onPost_Guild_Info();
}
