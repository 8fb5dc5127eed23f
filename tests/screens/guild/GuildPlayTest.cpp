// Level-50 players on the guild screen from the hub's road: one makes a guild and attends, gives
// it a mark, a notice and a join setting and buys runes in its shop; another finds it by name and
// applies; the first takes the application.
#include <gtest/gtest.h>

#include "tests/screens/PlayFixture.h"

namespace screens_test {
namespace {

// Plays whole sessions from text scripts: helpers build the lines for the common stretches, a test
// joins them, and the replies come back as a list from which dumps are picked by their order. A
// script says where to wait for the server, since a tap on a node fails to find what a reply has
// not yet brought. Players are told apart by the name given to play, and what they did stays on
// the server, so the later sessions of the last test build on the earlier ones.
class GuildPlayTest : public PlayFixture {
protected:
    static inline const std::string kScreen = "LOBBY_SCENE_01/PopupGuild/guild_frame/";
    // Two rounds, because a reply may set off further requests: a changed setting, for one, is
    // followed by a reload of the guild.
    static inline const std::string kReplies = "server wait 60\nadvance 0.5\nserver wait 60\nadvance 0.5\n";
    // A new player's road to the hub, then hero level 50, 20000 more diamonds and the guild
    // screen with its first replies.
    static std::string newPlayerOpensTheGuild() {
        // The attendance popup is closed and the guide lines are played before the guild opens.
        // The level comes from added experience, and the 20000 diamonds cover the 9000 for a guild
        // and the 1000 for a mark.
        return kBootRoad + "advance 4\nserver wait 60\nadvance 0.5\n"
                           "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
               "progress exp 0 100000000\nprogress add dia 20000\n"
               "guild open\nadvance 0.2\n" + kReplies;
    }
    // The first visit's guild hint (the tutorial box) opens over the screen when the application
    // list's reply turns it to page 1; it takes the next tap, so the player closes it first.
    static std::string closeTheHint() { return "advance 2\ntap 240 200\nadvance 0.5\n"; }
    // The make button, the name typed, the name box's make button; the replies.
    static std::string makeGuild(const std::string& name) {
        // The two make buttons share a name but not a path: the first is the screen's own and
        // opens the name box, the second sends the typed name. A third wait follows for the lists
        // that load after the guild is made.
        return "tap_node " + kScreen + "make_button\nadvance 0.5\ntext " + name + "\nreturn\n"
               "tap_node LOBBY_SCENE_01/PopupGuild/PopupGuildMake/guild_make_frame/make_button\n" + kReplies +
               "server wait 60\nadvance 0.5\n";
    }
    static std::string attend() {
        // The row button belongs to the member list on page 0, so the player must already be in a
        // guild and the list must have arrived.
        return "tap_node " + kScreen + "guild_base/guild_page_0/ui::Layout/guild_member_slot/row_background/row_button\n"
               "server wait 60\nadvance 0.5\n";
    }
    void expectNoErrors(const std::vector<Json::Value>& r) {
        // Adds a failure without stopping, so one run reports all the error replies of a script.
        for (const Json::Value& x : r) if (x.isMember("error")) ADD_FAILURE() << x.toStyledString();
    }
    static std::string labelText(const Json::Value& d, const std::string& name) {
        const auto n = nodes(d, name);
        return n.empty() ? "<none>" : n[0]["extra"]["text"].asString();
    }
};

TEST_F(GuildPlayTest, AtLevelFiftyGuildOpenShowsTheScreenWithMakeAndSearch) {
    auto r = play("a", kBootRoad + "advance 4\nserver wait 60\nadvance 0.5\n"
                       "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
                       "progress exp 0 100000000\n"
                       "guild open\nadvance 0.2\nserver wait 60\nadvance 0.5\nserver wait 60\nadvance 0.5\ndump-json\n");
    expectNoErrors(r);
    const Json::Value& opened = dump(r, 0);
    // Without the dump the checks below would read nothing; the number of replies hints at how far
    // the script got.
    ASSERT_TRUE(opened.isObject()) << r.size();
    EXPECT_TRUE(hasPopup(opened, 112));
    ASSERT_EQ(count(opened, "make_button"), 1);
    EXPECT_TRUE(nodes(opened, "make_button")[0]["visible"].asBool());
    EXPECT_TRUE(nodes(opened, "search_button")[0]["visible"].asBool());
}

TEST_F(GuildPlayTest, ALevelFiftyPlayerMakesAGuildAndAttends) {
    // Three dumps are taken, in this order: the screen just opened, the guild made, and the
    // attendance given. The indexes below follow that order, so a dump added in between shifts
    // them.
    auto r = play("a", newPlayerOpensTheGuild() + "dump-json\n" + closeTheHint() + makeGuild("Thorns") + "dump-json\n"
                       "screenshot " + dir.file("members.png") + "\n" + attend() + "dump-json\nguild\n");
    expectNoErrors(r);
    const Json::Value& opened = dump(r, 0);
    ASSERT_TRUE(opened.isObject()) << r.size();
    EXPECT_TRUE(hasPopup(opened, 112));
    EXPECT_TRUE(hasPopup(opened, 61)) << "the guild hint of a first visit";
    ASSERT_EQ(count(opened, "make_button"), 1);
    EXPECT_TRUE(nodes(opened, "make_button")[0]["visible"].asBool());
    EXPECT_TRUE(nodes(opened, "search_button")[0]["visible"].asBool());
    const double diaBefore = money(opened, "dia");

    const Json::Value& made = dump(r, 1);
    ASSERT_TRUE(made.isObject());
    // Measured against the dump before the making, so the price is checked and not the balance a
    // new player happens to have.
    EXPECT_EQ(money(made, "dia"), diaBefore - 9000);
    EXPECT_TRUE(save("a")["is_guild_make"].asBool());
    EXPECT_EQ(labelText(made, "guild_name_label"), "Thorns");
    EXPECT_EQ(labelText(made, "guild_level_label"), "Lv.01");
    EXPECT_EQ(count(made, "guild_member_slot"), 1);
    EXPECT_EQ(count(made, "role_button_200"), 1) << "the master's own row disbands";
    EXPECT_FALSE(hasPopup(made, 113)) << "the name box closed once the name was taken";

    const Json::Value& attended = dump(r, 2);
    ASSERT_TRUE(attended.isObject());
    // Compared as a difference for the same reason: attending brings 20 guild coins on top of what
    // was there.
    EXPECT_EQ(money(attended, "guild_coin") - money(made, "guild_coin"), 20);
    const Json::Value& g = reply(r, "guild");
    EXPECT_EQ(g["cells"]["members"].asInt(), 1);
    EXPECT_TRUE(isPng(dir.file("members.png")));
}

TEST_F(GuildPlayTest, TheMasterMarksAndWritesTheNoticeAnotherPlayerAppliesAndTheShopSellsRunes) {
    const std::string markBox = "LOBBY_SCENE_01/PopupGuild/PopupGuildMark/guild_mark_frame/";
    // The master: a guild, attendance, mark 37 (row 7 lies below the grid's window: the grid is
    // dragged up first), the notice, applications only by the master's leave, then the shop.
    auto a = play("a", newPlayerOpensTheGuild() + closeTheHint() + makeGuild("Thorns") + attend() + "dump-json\n"
                       "tap_node " + kScreen + "guild_panel_holder/mark_button\nadvance 0.5\n"
                       "drag 240 60 240 300 60\nadvance 1.5\n"
                       "screenshot " + dir.file("marks.png") + "\n"
                       "tap_node " + markBox + "guild_mark_page/ui::Layout/mark_37\nadvance 0.2\n"
                       "tap_node " + markBox + "change_button\nadvance 0.5\n"
                       "tap_node LOBBY_SCENE_01/PopupGuild/PopupGuildMark/guild_mark_confirm/#200\n" + kReplies +
                       "dump-json\n"
                       "tap_node " + kScreen + "guild_panel_holder/notice_head/notice_button\nadvance 0.5\n"
                       "text Welcome all\n"
                       "tap_node LOBBY_SCENE_01/PopupGuild/PopupGuildNotice/guild_text_frame/action_button\n" + kReplies +
                       "tap_node " + kScreen + "guild_panel_holder/join_free_box\n" + kReplies + "dump-json\n"
                       "progress add guild_coin 300\ntap_node " + kScreen + "guild_tab_4\nadvance 0.5\n"
                       "screenshot " + dir.file("shop.png") + "\n"
                       "tap_node " + kScreen + "guild_base/guild_page_4/ui::Layout/guild_shop_cell_0/shop_cell_root/shop_cell_buy\n"
                       "advance 0.5\ntap_node LOBBY_SCENE_01/guild_shop_confirm/#1001\nadvance 0.5\n" + kReplies +
                       "dump-json\nitems\n");
    expectNoErrors(a);
    const Json::Value& attended = dump(a, 0);
    ASSERT_TRUE(attended.isObject()) << a.size();
    // Taken after the guild was made, so its 9000 diamonds are already gone and the difference is
    // the mark's price alone.
    const double dia = money(attended, "dia");
    const Json::Value& marked = dump(a, 1);
    ASSERT_TRUE(marked.isObject());
    EXPECT_EQ(money(marked, "dia"), dia - 1000);
    // The save file has to hold the lowered balance as well as the screen.
    EXPECT_EQ(save("a")["dia"].asDouble(), dia - 1000) << "spent at once";
    ASSERT_EQ(count(marked, "mark_button"), 1);
    EXPECT_EQ(nodes(marked, "mark_button")[0]["extra"]["image"].asString(), "guildmark_037.png");
    EXPECT_FALSE(hasPopup(marked, 114)) << "the mark box closed once sent";
    const Json::Value& noticed = dump(a, 2);
    ASSERT_TRUE(noticed.isObject());
    EXPECT_EQ(labelText(noticed, "guild_notice_label"), "Welcome all") << "after the guild's reload";
    EXPECT_FALSE(hasPopup(noticed, 116));
    ASSERT_EQ(count(noticed, "join_free_box"), 1);
    EXPECT_EQ(nodes(noticed, "join_free_box")[0]["extra"]["image"].asString(), "00_checkbox01.png")
        << "no longer free to join";
    const Json::Value& bought = dump(a, 3);
    ASSERT_TRUE(bought.isObject());
    // The script adds 300 coins after the earlier dump and the runes cost 300, so the two balances
    // match.
    EXPECT_EQ(money(bought, "guild_coin"), money(noticed, "guild_coin") + 300 - 300);
    EXPECT_TRUE(hasPopup(bought, 154)) << "the runes' reward list";
    EXPECT_EQ(reply(a, "items")["runes"].asInt(), 3);
    EXPECT_EQ(save("a")["guild_coin"].asDouble(), money(bought, "guild_coin"));
    EXPECT_TRUE(isPng(dir.file("marks.png")));
    EXPECT_TRUE(isPng(dir.file("shop.png")));

    // Another player finds the guild by name: the guild takes applications now, so it applies.
    auto b = play("b", newPlayerOpensTheGuild() + closeTheHint() + "tap_node " + kScreen + "search_button\n"
                       "advance 0.5\ntext Thorns\nreturn\n"
                       "tap_node LOBBY_SCENE_01/PopupGuild/PopupGuildSearchJoin/guild_text_frame/action_button\n" +
                       kReplies + "dump-json\nguild\n");
    expectNoErrors(b);
    const Json::Value& applied = dump(b, 0);
    ASSERT_TRUE(applied.isObject()) << b.size();
    EXPECT_FALSE(hasPopup(applied, 117)) << "the search box closed once sent";
    // Seen from both sides: the player's guild data counts one application and the screen shows
    // its row.
    EXPECT_EQ(reply(b, "guild")["applications"].asInt(), 1);
    EXPECT_EQ(count(applied, "guild_join_slot"), 1) << "the application's row";

    // The master comes back: the application waits on page 1; taking it makes two members.
    auto c = play("a", "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                       "advance 4\nserver wait 60\nadvance 0.5\nguild open\nadvance 0.2\n" + kReplies + "dump-json\n"
                       "tap_node " + kScreen + "guild_tab_1\nadvance 0.5\n"
                       "tap_node " + kScreen + "guild_base/guild_page_1/ui::Layout/guild_join_confirm_slot/row_background/accept_button\n" +
                       kReplies + "server wait 60\nadvance 0.5\ndump-json\nguild\n");
    expectNoErrors(c);
    const Json::Value& back = dump(c, 0);
    ASSERT_TRUE(back.isObject()) << c.size();
    // Counted before the tab is turned: the row is already built when the screen opens. Turning to
    // page 1 is needed for the tap on its accept button.
    EXPECT_EQ(count(back, "guild_join_confirm_slot"), 1);
    EXPECT_EQ(labelText(back, "guild_notice_label"), "Welcome all") << "kept by the server";
    const Json::Value& taken = dump(c, 1);
    ASSERT_TRUE(taken.isObject());
    // The accepted player shows up in the member rows after the reload, and the client's own data
    // agrees on two.
    EXPECT_EQ(count(taken, "guild_member_slot"), 2);
    EXPECT_EQ(reply(c, "guild")["members"].asInt(), 2);
}

}  // namespace
}  // namespace screens_test
