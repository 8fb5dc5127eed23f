// The guild client against the real local server's guild base: making, applying, the master's
// answers with the asker checked, kicking, leaving, disbanding, attendance and settings, and
// what one account's actions look like through another account's own requests.
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "net/GuildCommands.h"
#include "tests/net/ClientFixture.h"
#include "tests/net/Identity.h"
#include "tests/support/PlayRun.h"

namespace net_client_test {
namespace {

// Three accounts on one local server share a single client: `a` makes the guilds, `b` and `c`
// apply, join or stand outside. The client's slots describe whoever asked last, so tests switch
// accounts through as(), which loads them again, and use Identity::use() alone where the stale
// slots or the first answer are the point.
class GuildRequestsTest : public ClientFixture {
protected:
    // The boss's clear follows its entry at once: the server takes it however short the fight.
    std::string extraSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }
    void SetUp() override {
        ClientFixture::SetUp();
        // The address is set before the manager is made again, so the new one starts with the
        // local server's guild address in place.
        C_SETTINGS::init()->set(C_SERVER_GUILD_MANAGER::kTestUrlSetting,
                                "http://127.0.0.1:" + std::to_string(port) + "/guild/");
        C_SERVER_GUILD_MANAGER::release();
        guild = C_SERVER_GUILD_MANAGER::init();
        signUp();
        // Each signUp() makes its new account the current one, so it has to be captured before the
        // next call replaces it. SetUp therefore ends with `c` signed in.
        a = Identity::current();
        signUp();
        b = Identity::current();
        signUp();
        c = Identity::current();
    }
    void TearDown() override {
        C_SERVER_GUILD_MANAGER::release();
        ClientFixture::TearDown();
    }
    bool guildSettle() {
        return stepUntil([] { return !eng::HttpClient::hasInstance() || eng::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // Acts as `who`, refreshing the guild slots from that account's own guild information first.
    void as(const Identity& who) {
        who.use();
        // The information's answer also fetches the member list and, for the master, the
        // applications to answer, or else the player's own applications. That is why tests read
        // those lists right after as() without asking for them.
        guild->onPost_Guild_Info();
        ASSERT_TRUE(guildSettle());
        // Drops the boxes of the refresh itself: a player without a guild gets TEXT_POP_GUILD_85
        // from the information request, which a later count would take for the answer under test.
        guild->getNotices()->clearNotices();
    }
    int boxes(const char* key) {
        int n = 0;
        for (const auto& x : guild->getNotices()->notices())
            if (x.kind == "text_box" && x.text == dm->getTextData(key)) ++n;
        return n;
    }
    // Runs one request and expects its text box.
    void expect(const std::function<void()>& send, const char* key, const char* what) {
        // Clearing first ties the count to this one request. Exactly one box with the key must
        // appear by the time all traffic has ended; boxes with other texts are not looked at. A
        // failed ASSERT leaves just this helper, and the test goes on.
        guild->getNotices()->clearNotices();
        send();
        ASSERT_TRUE(guildSettle()) << what;
        EXPECT_EQ(boxes(key), 1) << what;
    }
    // With no guild the slot is null, and get() then yields the default, so "" means "in no
    // guild".
    std::string inGuild() { return guild->getJsonGuildInfoRoot().get("guild_name", "").asString(); }
    // The member key the lists give for a player's name ("" when the list does not hold them).
    std::string keyOf(const Json::Value& list, const char* member, const std::string& name) {
        // A null list or a missing member simply has no rows to walk, which ends in "" as well;
        // callers check for that before they use the key.
        for (const auto& row : list[member])
            if (row["user_name"].asString() == name) return row["user_uuid"].asString();
        return "";
    }
    // Leaves `a` signed in as the master of a guild with free join on, so applicants become
    // members at once unless a test switches that off. The name is compared only after a further
    // wait, once the slot holds the new guild.
    void makeGuild(const char* name) {
        as(a);
        expect([&] { guild->onPost_Guild_Make(name); }, "TEXT_POP_GUILD_75", "make");
        ASSERT_TRUE(guildSettle());
        ASSERT_EQ(inGuild(), name);
    }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
    Identity a, b, c;
};

TEST_F(GuildRequestsTest, MakingAGuildSpendsDiamondsOnlyWhenTheNameIsTaken) {
    as(a);
    EXPECT_EQ(inGuild(), "");
    double dia = dm->getDia();
    struct Case {
        const char* name;
        const char* key;
    } refused[] = {{"bad name!", "TEXT_POP_GUILD_71"}, {"admin", "TEXT_POP_GUILD_74"}};
    // The two refusals have different texts, one for characters that are not allowed and one for a
    // name that may not be used. Neither may cost anything or set the made flag.
    for (const auto& r : refused) expect([&] { guild->onPost_Guild_Make(r.name); }, r.key, r.name);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    EXPECT_FALSE(dm->getIsGuildMake());
    expect([&] { guild->onPost_Guild_Make("Thornwall"); }, "TEXT_POP_GUILD_75", "made");
    ASSERT_TRUE(guildSettle());
    // The price is 9000 and the balance stops at zero: 12000 diamonds would leave 3000, and 5000
    // would leave 0.
    EXPECT_DOUBLE_EQ(dm->getDia(), std::max(0.0, dia - 9000));
    EXPECT_TRUE(dm->getIsGuildMake());
    EXPECT_EQ(inGuild(), "Thornwall");
    EXPECT_EQ(guild->getJsonGuildInfoRoot()["guild_master"].asString(), a.name);
    expect([&] { guild->onPost_Guild_Make("Another1"); }, "TEXT_POP_GUILD_72", "already in one");
    as(b);
    expect([&] { guild->onPost_Guild_Make("Thornwall"); }, "TEXT_POP_GUILD_73", "name in use");
}

TEST_F(GuildRequestsTest, ApplicationsAreAnsweredOnlyByTheMasterAndSeenByTheApplicant) {
    makeGuild("Thornwall");
    // Free join off but still open: applications now wait for the master. With both off, the guild
    // takes none at all.
    guild->onPost_Guild_Setting_Update(false, true);
    ASSERT_TRUE(guildSettle());

    as(b);
    expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_90", "application filed");
    ASSERT_TRUE(guildSettle());
    EXPECT_EQ(guild->getJsonGuildJoinListRoot()["guild_join_list"][0]["guild_name"].asString(), "Thornwall");
    expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_87", "filed twice");
    // TEXT_POP_GUILD_85 answers several refusals, among them an unknown guild, a closed one and a
    // player who is in none, so the label is what tells a failure here from the others.
    expect([&] { guild->onPost_Guild_Search_Join("NoSuchGuild"); }, "TEXT_POP_GUILD_85", "unknown guild");

    // The master sees the application with a member key, never the applicant's uuid.
    as(a);
    Json::Value confirm = guild->getJsonGuildJoinConfirmListRoot();
    // The key is read while the master is signed in, since the list of applications to answer is
    // fetched for the master alone. As a plain string it outlives the slots, which the next as()
    // replaces.
    std::string bKey = keyOf(confirm, "guild_join_confirm_list", b.name);
    ASSERT_FALSE(bKey.empty());
    EXPECT_NE(bKey, b.uuid);

    // Someone else cannot answer it, not even with the right key.
    as(c);
    expect([&] { guild->onPost_Guild_Join_Ok(b.name, bKey); }, "TEXT_POP_GUILD_91", "stranger accepts");
    expect([&] { guild->onPost_Guild_Join_Drop(b.name, bKey); }, "TEXT_POP_GUILD_95", "stranger rejects");

    as(a);
    // The uuid gets the same answer as the stranger did. The next line sends the key the stranger
    // used and succeeds, so it was the asker that was refused there, not the key.
    expect([&] { guild->onPost_Guild_Join_Ok(b.name, b.uuid); }, "TEXT_POP_GUILD_91", "a uuid is not a key");
    expect([&] { guild->onPost_Guild_Join_Ok(b.name, bKey); }, "TEXT_POP_GUILD_93", "accepted");
    ASSERT_TRUE(guildSettle());
    EXPECT_EQ(guild->getJsonGuildMemberListRoot()["guild_member_list"].size(), 2u);

    // B's own requests show the guild now.
    as(b);
    EXPECT_EQ(inGuild(), "Thornwall");
    EXPECT_EQ(guild->getJsonGuildMemberListRoot()["guild_member_list"].size(), 2u);

    // C applies from the recommended list and is rejected by the master.
    as(c);
    guild->onPost_Guild_Recommend_List();
    ASSERT_TRUE(guildSettle());
    Json::Value rec = guild->getJsonGuildRecommendList()["guild_recommend_list"];
    // The database holds just the one guild, so row 0 is Thornwall. Joining from the list needs
    // its guild_id, which a search by name does not.
    ASSERT_EQ(rec.size(), 1u);
    std::string gid = rec[0]["guild_id"].asString();
    expect([&] { guild->onPost_Guild_Join("Thornwall", gid); }, "TEXT_POP_GUILD_90", "applied");
    as(b);
    std::string cKey;
    {
        as(a);
        cKey = keyOf(guild->getJsonGuildJoinConfirmListRoot(), "guild_join_confirm_list", c.name);
        ASSERT_FALSE(cKey.empty());
    }
    as(b);
    // B belongs to the guild by now, and membership is still not enough: the answer is the one the
    // stranger got. The application must stay in place for the master's rejection that follows.
    expect([&] { guild->onPost_Guild_Join_Drop(c.name, cKey); }, "TEXT_POP_GUILD_95", "a member rejects");
    as(a);
    expect([&] { guild->onPost_Guild_Join_Drop(c.name, cKey); }, "TEXT_POP_GUILD_94", "rejected");
    // The first rejection removed the application, so the second finds nothing and says so with a
    // text of its own.
    expect([&] { guild->onPost_Guild_Join_Drop(c.name, cKey); }, "TEXT_POP_GUILD_97", "rejected twice");
    as(c);
    EXPECT_EQ(inGuild(), "");
    guild->onPost_Guild_Join_List();
    ASSERT_TRUE(guildSettle());
    // An empty list of applications leaves the slot null rather than holding an empty array.
    EXPECT_TRUE(guild->getJsonGuildJoinListRoot().isNull()) << "C's application is gone";
}

TEST_F(GuildRequestsTest, KickLeaveAndDisbandAreCheckedAgainstWhoAsks) {
    makeGuild("Thornwall");  // free join: applicants join at once
    // Both join through their own sessions, so the guild has three members before any of the
    // refusals are tried.
    for (const Identity* who : {&b, &c}) {
        as(*who);
        expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_89", "joined at once");
    }
    as(a);
    Json::Value members = guild->getJsonGuildMemberListRoot();
    ASSERT_EQ(members["guild_member_list"].size(), 3u);
    // Keys for both the master and a member are taken up front; the refusals below then come from
    // who asks and not from a key that is unknown.
    std::string aKey = keyOf(members, "guild_member_list", a.name);
    std::string bKey = keyOf(members, "guild_member_list", b.name);

    // A member cannot kick the master or anyone else.
    as(c);
    expect([&] { guild->onPost_Guild_Member_Release(b.name, bKey); }, "TEXT_POP_GUILD_85", "member kicks");
    expect([&] { guild->onPost_Guild_Delegation(c.name, bKey); }, "TEXT_POP_GUILD_81", "member hands over");
    expect([&] { guild->onPost_Guild_Drop(); }, "TEXT_POP_GUILD_78", "member disbands");
    as(a);
    // A master cannot get out by kicking himself any more than by leaving: both give
    // TEXT_POP_GUILD_106. When he tries to leave, C is still a member, B having just been kicked.
    expect([&] { guild->onPost_Guild_Member_Release(a.name, aKey); }, "TEXT_POP_GUILD_106", "master kicks self");
    expect([&] { guild->onPost_Guild_Member_Release(b.name, bKey); }, "TEXT_POP_GUILD_108", "kicked");
    expect([&] { guild->onPost_Guild_Member_Drop(); }, "TEXT_POP_GUILD_106", "master leaves with members");

    // B sees the kick through its own request.
    b.use();
    expect([&] { guild->onPost_Guild_Info(); }, "TEXT_POP_GUILD_85", "B is out");
    EXPECT_TRUE(guild->getJsonGuildInfoRoot().isNull());

    as(c);
    // With B kicked and C gone, `a` is the last member when the guild is disbanded.
    expect([&] { guild->onPost_Guild_Member_Drop(); }, "TEXT_POP_GUILD_107", "C leaves");
    as(a);
    expect([&] { guild->onPost_Guild_Drop(); }, "TEXT_POP_GUILD_79", "disbanded");
    ASSERT_TRUE(guildSettle());
    EXPECT_TRUE(guild->getJsonGuildInfoRoot().isNull());
    // The name is free again.
    as(b);
    expect([&] { guild->onPost_Guild_Make("Thornwall"); }, "TEXT_POP_GUILD_75", "name reused");
}

// The coins are counted from one balance taken before the first attendance, so every refused
// request in between must add nothing for the later sums to hold.
TEST_F(GuildRequestsTest, AttendanceBossAndSettingsGrantAndChangeOnlyOnCompletion) {
    makeGuild("Thornwall");
    as(b);
    expect([&] { guild->onPost_Guild_Attendance(); }, "TEXT_POP_GUILD_85", "not in a guild");
    expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_89", "joined");
    // Refreshes the slots after joining, since the requests that follow carry the guild's name and
    // id from them.
    as(b);
    double coins = dm->getGuildCoin();
    expect([&] { guild->onPost_Guild_Attendance(); }, "TEXT_POP_GUILD_111", "attended");
    expect([&] { guild->onPost_Guild_Attendance(); }, "TEXT_POP_GUILD_110", "attended twice");
    EXPECT_DOUBLE_EQ(dm->getGuildCoin(), coins + 20);
    // The refused clear must not leave its 7 behind as a grant; the coins stay at +20 until an
    // entry has been made.
    expect([&] { guild->onPost_Guild_BossClear(7); }, "TEXT_POP_GUILD_109", "clear without entry");
    EXPECT_DOUBLE_EQ(dm->getGuildCoin(), coins + 20);
    expect([&] { guild->onPost_Guild_BossEnter(); }, "TEXT_POP_GUILD_112", "entered");
    expect([&] { guild->onPost_Guild_BossClear(7); }, "TEXT_POP_GUILD_113", "cleared");
    // The sum is 20 from the one attendance that counted and 12 from the entry and the clear
    // together, 7 of those being the difficulty.
    EXPECT_DOUBLE_EQ(dm->getGuildCoin(), coins + 32);
    // Back at 0, the remembered difficulty cannot be paid out a second time by another completion.
    EXPECT_EQ(guild->getPendingBossDifficulty(), 0);
    // Only the master changes the guild's face.
    expect([&] { guild->onPost_Guild_Mark_Update(5); }, "TEXT_POP_GUILD_84", "member marks");
    as(a);
    expect([&] { guild->onPost_Guild_Mark_Update(101); }, "TEXT_POP_GUILD_85", "mark out of range");
    expect([&] { guild->onPost_Guild_Mark_Update(5); }, "TEXT_POP_GUILD_117", "marked");
    // The "&" has to survive the form encoding, the server's storage and the JSON reply, so B must
    // read exactly this text below.
    expect([&] { guild->onPost_Guild_Notice_Update("Raid at 9 & bring potions"); }, "TEXT_POP_GUILD_118", "notice");
    guild->onPost_Guild_Setting_Update(false, false);
    ASSERT_TRUE(guildSettle());
    // B reads the changes through its own guild information.
    as(b);
    // A reference into the client's slot, good only until another account's information replaces
    // it; all four reads come before as(c).
    const Json::Value& info = guild->getJsonGuildInfoRoot();
    EXPECT_EQ(info["guild_mark_no"].asInt(), 5);
    EXPECT_EQ(info["guild_notice"].asString(), "Raid at 9 & bring potions");
    EXPECT_EQ(info["join_free"].asInt(), 0);
    EXPECT_EQ(info["join_open"].asInt(), 0);
    // A closed guild takes no applications.
    as(c);
    expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_85", "closed");
}

TEST_F(GuildRequestsTest, TheOpeningsMemberUpdateWaitsForTheGuildInformation) {
    makeGuild("Thornwall");
    // A new session knows nothing of the guild yet: sent at once, the update would name no guild.
    C_SERVER_GUILD_MANAGER::release();
    guild = C_SERVER_GUILD_MANAGER::init();
    const int hero = dm->getCharacterType();
    // Raises the level above the one stored when the guild was made, so the server's row can match
    // only if the update arrived.
    dm->addLevel(hero, 4);
    const int level = dm->getLevel(hero);
    guild->getNotices()->clearNotices();
    // The order matters: the update is asked for first and held back, and the information's answer
    // supplies the guild name that lets it go out.
    guild->onPost_Guild_Member_Data_Update_WhenKnown();
    guild->onPost_Guild_Info();
    ASSERT_TRUE(guildSettle());
    EXPECT_EQ(boxes("TEXT_POP_GUILD_85"), 0) << "a member is not told the guild is missing";
    // Asks for the list again because the one fetched along with the information may have been
    // answered before the update was stored.
    guild->onPost_Guild_Member_List();
    ASSERT_TRUE(guildSettle());
    // Starts at -1, so a list without A's row fails the comparison instead of passing by chance.
    int stored = -1;
    for (const auto& row : guild->getJsonGuildMemberListRoot()["guild_member_list"])
        if (row["user_name"].asString() == a.name) stored = row["user_level"].asInt();
    EXPECT_EQ(stored, level) << "the update reached the guild once its name was known";
    // Known from then on, it goes out at once, and only once for the one opening.
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Member_Data_Update_WhenKnown();
    guild->onPost_Guild_Info();
    ASSERT_TRUE(guildSettle());
    EXPECT_EQ(boxes("TEXT_POP_GUILD_85"), 0);
    // A player without a guild has nothing to update: only the information's own answer shows.
    b.use();
    // Without a new manager the client would still know A's guild, and the update would go out
    // under that name for B.
    C_SERVER_GUILD_MANAGER::release();
    guild = C_SERVER_GUILD_MANAGER::init();
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Member_Data_Update_WhenKnown();
    guild->onPost_Guild_Info();
    ASSERT_TRUE(guildSettle());
    // One box is the information's own answer; a second would mean the update was sent as well.
    EXPECT_EQ(boxes("TEXT_POP_GUILD_85"), 1);
}

TEST_F(GuildRequestsTest, AMemberRecordIsShownOnlyWithinOnesOwnGuild) {
    makeGuild("Thornwall");
    as(b);
    expect([&] { guild->onPost_Guild_Search_Join("Thornwall"); }, "TEXT_POP_GUILD_89", "joined");
    as(a);
    // Any member's list carries the keys of the others. The key only points at a member and gives
    // no right to see the record, as C's attempt below shows.
    std::string bKey = keyOf(guild->getJsonGuildMemberListRoot(), "guild_member_list", b.name);
    ASSERT_FALSE(bKey.empty());
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Member_Info(b.name, bKey);
    ASSERT_TRUE(guildSettle());
    EXPECT_EQ(guild->getNotices()->count("popup", C_SERVER_GUILD_MANAGER::kPopupGuildMember), 1);
    EXPECT_EQ(guild->getJsonGuildMemberInfoRoot()["user_name"].asString(), b.name);
    // An outsider with the same key learns nothing.
    as(c);
    expect([&] { guild->onPost_Guild_Member_Info(b.name, bKey); }, "TEXT_POP_GUILD_114", "outsider");
    // The refusal must come as text alone, with no member screen opened over an empty or older
    // record.
    EXPECT_EQ(guild->getNotices()->count("popup", C_SERVER_GUILD_MANAGER::kPopupGuildMember), 0);
}

TEST_F(GuildRequestsTest, AForeignUuidIsNoUser) {
    makeGuild("Thornwall");
    // Only the uuid changes; the name stays A's, and A is the master of a guild. A matching name
    // must therefore not be enough to be recognised.
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    expect([&] { guild->onPost_Guild_Info(); }, "TEXT_POP_GUILD_85", "info");
    // A player the server knows but who is in no guild gets TEXT_POP_GUILD_85 here; an unknown
    // account gets 84.
    expect([&] { guild->onPost_Guild_Attendance(); }, "TEXT_POP_GUILD_84", "attendance");
    // Making answers an unknown account with a token the screen has no text for: nothing is spent.
    double dia = dm->getDia();
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Make("Other1");
    ASSERT_TRUE(guildSettle());
    EXPECT_DOUBLE_EQ(dm->getDia(), dia);
    EXPECT_EQ(guild->getNotices()->count("text_box"), 0);
}

TEST_F(GuildRequestsTest, TheHarnessCommandSendsGuildRequestsAndSummarisesTheSlots) {
    installGuildCommands();
    auto run = [](const std::string& line) {
        Json::Value v;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), v);
        return v;
    };
    // use() is enough, since making a guild needs nothing from the slots.
    a.use();
    EXPECT_TRUE(run("guild send make Harnessed")["ok"].asBool());
    ASSERT_TRUE(guildSettle());
    Json::Value s = run("guild");
    ASSERT_TRUE(s["ok"].asBool());
    EXPECT_EQ(s["guild"]["guild_name"].asString(), "Harnessed");
    EXPECT_EQ(s["guild"]["members"].asInt(), 1);
    // "ok" says that the command was understood and the request sent, not that the server agreed:
    // no boss was entered, so this clear is sent without an entry and the command still reports
    // success.
    EXPECT_TRUE(run("guild send boss_clear 3")["ok"].asBool());
    ASSERT_TRUE(guildSettle());
    // One case for each way a line can be wrong: an unknown request, a missing argument, one too
    // many, a word where a number belongs, and an unknown verb.
    struct Case {
        const char* line;
    } refused[] = {{"guild send nothing"}, {"guild send make"}, {"guild send info extra"}, {"guild send mark x"},
                   {"guild go"}};
    for (const auto& c : refused) EXPECT_FALSE(run(c.line)["ok"].asBool()) << c.line;
    // The dump is searched as text, so the account's uuid may not appear anywhere in it, whichever
    // section would hold it. Finding "guild_client" first proves that the guild part was written
    // at all.
    std::string dump = Json::FastWriter().write(eng::SceneDump::instance().toJson());
    EXPECT_NE(dump.find("guild_client"), std::string::npos);
    EXPECT_EQ(dump.find(a.uuid), std::string::npos);
}

}  // namespace
}  // namespace net_client_test
