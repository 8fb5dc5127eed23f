// A guild member views another member and enters a guild boss, through the command channel
// against the local guild server. The guild is made and joined through the server itself.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/screens/PlayFixture.h"
#include "tests/support/KeptShots.h"

namespace screens_test {
namespace {

using testing_support::Script;

const std::string kScreen = "LOBBY_SCENE_01/PopupGuild/guild_frame/";
const std::string kPages = kScreen + "guild_base/";
const char* kStats = "user_level=50&user_attack_power_now=1200&user_attack_power_max=1500&costume_type=0&costume_num=0";

class GuildBossPlayTest : public PlayFixture {
protected:
    // The guild-boss fight runs on the headless game's quick clock: the server takes its clear as it comes.
    std::string extraSettings() const override { return testing_support::headlessFightSettings(); }
    std::string post(const std::string& path, const std::string& body) {
        httplib::Client c("127.0.0.1", port);
        auto r = c.Post(path.c_str(), body, "application/x-www-form-urlencoded; charset=utf-8");
        return r && r->status == 200 ? r->body : "";
    }
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        std::istringstream in(text);
        Json::CharReaderBuilder b;
        std::string errs;
        Json::parseFromStream(b, in, &v, &errs);
        return v;
    }
    // A second account, renamed, that joins `guild` (open to join at once).
    std::string joinAsSecondMember(const std::string& name, const std::string& guild) {
        const Json::Value acc = parse(post("/thornwick/user_name_first.php?",
                                           std::string("secret_key=") + kKeys[0][1] +
                                               "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1"));
        const std::string uuid = acc["uuid"].asString();
        EXPECT_EQ(post("/thornwick/user_name_change.php?",
                       "user_num=" + std::to_string(acc["user_num"].asInt64()) + "&change_name=" + name + "&user_uuid=" + uuid +
                           "&backup_id=" + acc["backup_id"].asString()),
                  "possible_name");
        return post("/guild/guild_search_join.php?", "user_name=" + name + "&user_uuid=" + uuid + "&guild_name=" + guild + "&" + kStats);
    }
    testing_support::GameRun run(const std::string& folder, const Script& s) {
        testing_support::GameRun r;
        r.replies = play(folder, s.text());
        std::ifstream log(dir.file(folder + ".log"));
        r.err.assign(std::istreambuf_iterator<char>(log), {});
        return r;
    }
    // A screenshot copied to THORNWICK_SHOTS_DIR when that is set (for a look by eye).
    void keep(const char* shot) { testing_support::keepShots(dir, {shot}); }
    static std::string labelText(const Json::Value& dumpReply, const std::string& name) {
        const Json::Value* n = testing_support::findNamed(dumpReply["dump"]["scene"], name);
        return n ? (*n)["extra"]["text"].asString() : "";
    }
    static bool visible(const Json::Value& dumpReply, const std::string& name) {
        const Json::Value* n = testing_support::findNamed(dumpReply["dump"]["scene"], name);
        return n && (*n)["visible"].asBool();
    }
};

TEST_F(GuildBossPlayTest, AMemberViewsAnotherAndEntersAGuildBossAndComesBackToTheBossPage) {
    // A level-50 player in the hub.
    Script first;
    std::vector<int> reached = testing_support::addBootRoad(first);
    first.add("progress exp 0 100000000");
    first.add("quit");
    const testing_support::GameRun made = run("a", first);
    ASSERT_TRUE(testing_support::expectRunOk(made, first, reached));

    // The player's guild, and a second member in it.
    const Json::Value saved = save("a");
    const std::string me = saved["user_name"].asString(), uuid = saved["user_uuid"].asString();
    ASSERT_FALSE(me.empty());
    ASSERT_EQ(post("/guild/guild_make.php?", "user_name=" + me + "&user_uuid=" + uuid + "&guild_name=Thorns&" + kStats),
              "possible_name");
    ASSERT_EQ(joinAsSecondMember("Bramble", "Thorns"), "guild_auto_search_join_complate");

    Script s;
    s.add("advance 10");
    s.add("tap 240 135");
    reached = {s.add("run_until scene Loading_Scene 5"), s.add("run_until scene LOBBY_SCENE_01 10")};
    s.add("advance 4");
    s.add("server wait 60");
    const int opened = s.add("guild open");
    for (int i = 0; i < 3; ++i) {
        s.add("advance 0.3");
        s.add("server wait 60");
    }
    s.add("advance 0.5");
    const int members = s.add("dump-json");
    s.add("screenshot " + dir.file("members.png"));
    // The second row is the other member's (the master's row comes first).
    const int tapped = s.add("tap_node " + kPages + "guild_page_0/ui::Layout/#1/row_background/row_button");
    s.add("server wait 60");
    s.add("advance 0.5");
    const int viewed = s.add("dump-json");
    s.add("screenshot " + dir.file("member_view.png"));
    const int opponent = s.add("save_file latest_pvp_user_name");
    s.add("tap_node LOBBY_SCENE_01/PopupGuildMember/guild_member_frame/close_button");
    s.add("advance 0.3");
    // The boss page (its guide box the first time), then boss 1's entry.
    s.add("tap_node " + kScreen + "guild_tab_2");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupTutorial/arrow_button");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupTutorial/close_button");
    s.add("advance 0.5");
    const int bossPage = s.add("dump-json");
    s.add("screenshot " + dir.file("boss_page.png"));
    s.add("tap_node " + kPages + "guild_page_2/ui::Layout/guild_boss_slot/boss_background/entry_button");
    s.add("advance 0.5");
    const int box = s.add("dump-json");
    s.add("tap_node LOBBY_SCENE_01/PopupGuildBossEnter/guild_boss_frame/enter_button");
    s.add("advance 1.5");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int battle = s.add("dump-json");
    // Home by the pause popup, which the back key opens once the boss is in.
    s.add("run_until log \"boss 0 difficulty 1 unit 1\" 10");
    s.add("key 6");
    s.add("advance 0.2");
    s.add("tap_node BOSS_GUILD_SCENE/pause_popup/pause_tag_1");
    s.add("advance 0.5");
    const int back = s.add("dump-json");
    s.add("quit");
    const testing_support::GameRun play2 = run("a", s);
    if (!testing_support::expectRunOk(play2, s, reached) && play2.replies.size() < s.lines.size()) return;
    const std::vector<Json::Value>& r = play2.replies;

    EXPECT_TRUE(r[opened]["opened"].asBool());
    const Json::Value* page0 = testing_support::findNamed(r[members]["dump"]["scene"], "guild_page_0");
    ASSERT_NE(page0, nullptr);
    EXPECT_EQ(testing_support::countText(Json::FastWriter().write(*page0), "\"guild_member_slot\""), 2);
    EXPECT_TRUE(isPng(dir.file("members.png")));
    keep("members.png");

    // The other member's view, named on its name line; the name kept as the latest opponent.
    EXPECT_NE(r[tapped]["node"].asString().find("row_button"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[viewed], 119, "PopupGuildMember"));
    EXPECT_EQ(labelText(r[viewed], "copy_name_line").rfind("Bramble / ", 0), 0u) << labelText(r[viewed], "copy_name_line");
    EXPECT_EQ(labelText(r[viewed], "copy_guild_label"), "Thorns");
    EXPECT_EQ(r[opponent]["values"]["latest_pvp_user_name"].asString(), "Bramble");
    EXPECT_TRUE(isPng(dir.file("member_view.png")));
    keep("member_view.png");

    // The boss page with its three cells; the entry box of boss 1 with both entries left.
    EXPECT_TRUE(visible(r[bossPage], "guild_page_2"));
    const Json::Value* page2 = testing_support::findNamed(r[bossPage]["dump"]["scene"], "guild_page_2");
    ASSERT_NE(page2, nullptr);
    EXPECT_EQ(testing_support::countText(Json::FastWriter().write(*page2), "\"guild_boss_slot\""), 3);
    EXPECT_TRUE(isPng(dir.file("boss_page.png")));
    keep("boss_page.png");
    EXPECT_TRUE(testing_support::popupOnStack(r[box], 118, "PopupGuildBossEnter"));
    EXPECT_EQ(labelText(r[box], "boss_number_label"), "Guild Boss 01");
    EXPECT_EQ(labelText(r[box], "boss_entries_label"), "2 / 2");

    // Entered: the guild screen gone, the battle stand-in on the stack, the server told.
    const std::string stack = Json::FastWriter().write(r[battle]["dump"]["stack_layers"]);
    EXPECT_NE(stack.find("BOSS_GUILD_SCENE"), std::string::npos) << stack;
    EXPECT_FALSE(testing_support::popupOnStack(r[battle], 112, "PopupGuild"));
    // The server's answer to the entry pays its guild coins.
    EXPECT_EQ(money(r[battle]["dump"], "guild_coin") - money(r[box]["dump"], "guild_coin"), 5);

    // Left: the guild screen again, on its boss page.
    EXPECT_TRUE(testing_support::popupOnStack(r[back], 112, "PopupGuild"));
    EXPECT_TRUE(visible(r[back], "guild_page_2"));
    EXPECT_FALSE(visible(r[back], "guild_page_0"));
    EXPECT_EQ(testing_support::findNamed(r[back]["dump"]["scene"], "BOSS_GUILD_SCENE"), nullptr);
    EXPECT_EQ(save("a")["boss_Guild_count_00"].asInt(), 1) << "one of the two entries used";
    EXPECT_EQ(save("a")["boss_Guild_count_01"].asInt(), 2);
}

// The entry plays the automatic fight to its clear: the report goes to the guild server, whose
// answer pays the difficulty's guild coin, and home is the guild screen on its boss page.
TEST_F(GuildBossPlayTest, AGuildBossFightsToItsClearReportsItAndComesHomeToTheBossPage) {
    Script first;
    std::vector<int> reached = testing_support::addBootRoad(first);
    first.add("progress exp 0 100000000");
    first.add("quit");
    const testing_support::GameRun made = run("a", first);
    ASSERT_TRUE(testing_support::expectRunOk(made, first, reached));
    const Json::Value saved = save("a");
    const std::string me = saved["user_name"].asString(), uuid = saved["user_uuid"].asString();
    ASSERT_EQ(post("/guild/guild_make.php?", "user_name=" + me + "&user_uuid=" + uuid + "&guild_name=Thorns&" + kStats),
              "possible_name");

    Script s;
    s.add("advance 10");
    s.add("tap 240 135");
    reached = {s.add("run_until scene Loading_Scene 5"), s.add("run_until scene LOBBY_SCENE_01 10")};
    s.add("advance 4");
    s.add("server wait 60");
    s.add("guild open");
    for (int i = 0; i < 3; ++i) {
        s.add("advance 0.3");
        s.add("server wait 60");
    }
    s.add("tap_node " + kScreen + "guild_tab_2");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupTutorial/arrow_button");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupTutorial/close_button");
    s.add("advance 0.5");
    s.add("tap_node " + kPages + "guild_page_2/ui::Layout/guild_boss_slot/boss_background/entry_button");
    s.add("advance 0.5");
    s.add("tap_node LOBBY_SCENE_01/PopupGuildBossEnter/guild_boss_frame/enter_button");
    const int pushed = s.add("run_until scene BOSS_GUILD_SCENE 5");
    s.add("server wait 60");
    const int entered = s.add("dump-json");
    const int boss = s.add("run_until log \"boss 0 difficulty 1 unit 1\" 10");
    s.add("advance 0.5");
    s.add("fight hit touch 1e15");
    const int clear = s.add("run_until log \"auto battle clear\" 5");
    const int popup = s.add("run_until node BOSS_GUILD_SCENE/result_popup/home_button 8");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int result = s.add("dump-json");
    s.add("tap_node BOSS_GUILD_SCENE/result_popup/home_button");
    const int home = s.add("run_until scene LOBBY_SCENE_01 5");
    s.add("server wait 60");
    s.add("advance 0.5");
    const int back = s.add("dump-json");
    s.add("quit");
    const testing_support::GameRun play2 = run("a", s);
    if (!testing_support::expectRunOk(play2, s, reached) && play2.replies.size() < s.lines.size()) return;
    const std::vector<Json::Value>& r = play2.replies;
    EXPECT_TRUE(r[pushed]["met"].asBool());
    EXPECT_TRUE(r[boss]["met"].asBool()) << "the fight itself, not a stand-in";
    EXPECT_TRUE(r[clear]["met"].asBool());
    EXPECT_TRUE(r[popup]["met"].asBool());
    EXPECT_TRUE(testing_support::popupOnStack(r[result], 44, "PopupBattle"));
    EXPECT_EQ(r[result]["dump"]["sections"]["fight"]["outcome"].asString(), "clear");
    // The clear's report answered: difficulty 1 pays one guild coin.
    EXPECT_EQ(money(r[result]["dump"], "guild_coin") - money(r[entered]["dump"], "guild_coin"), 1);
    EXPECT_TRUE(r[home]["met"].asBool());
    EXPECT_TRUE(testing_support::popupOnStack(r[back], 112, "PopupGuild"));
    EXPECT_TRUE(visible(r[back], "guild_page_2"));
    EXPECT_EQ(save("a")["boss_Guild_count_00"].asInt(), 1);
}

}  // namespace
}  // namespace screens_test
