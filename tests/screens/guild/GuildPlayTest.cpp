// A level-50 player opens the guild screen from the hub's road, makes a guild and attends.
#include <gtest/gtest.h>

#include "tests/screens/PlayFixture.h"

namespace screens_test {
namespace {

class GuildPlayTest : public PlayFixture {};

TEST_F(GuildPlayTest, AtLevelFiftyGuildOpenShowsTheScreenWithMakeAndSearch) {
    auto r = play("a", kBootRoad + "advance 4\nserver wait 5\nadvance 0.5\n"
                       "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
                       "progress exp 0 100000000\n"
                       "guild open\nadvance 0.2\nserver wait 5\nadvance 0.5\nserver wait 5\nadvance 0.5\ndump-json\n");
    for (const Json::Value& x : r) if (x.isMember("error")) ADD_FAILURE() << x.toStyledString();
    const Json::Value& opened = dump(r, 0);
    ASSERT_TRUE(opened.isObject()) << r.size();
    EXPECT_TRUE(hasPopup(opened, 112));
    ASSERT_EQ(count(opened, "make_button"), 1);
    EXPECT_TRUE(nodes(opened, "make_button")[0]["visible"].asBool());
    EXPECT_TRUE(nodes(opened, "search_button")[0]["visible"].asBool());
}

// The first visit's guild hint (the tutorial box) opens over the screen when the application
// list's reply turns it to page 1; it takes the next tap, so the player closes it first.
TEST_F(GuildPlayTest, ALevelFiftyPlayerMakesAGuildAndAttends) {
    const std::string screen = "LOBBY_SCENE_01/PopupGuild/guild_frame/";
    auto r = play("a", kBootRoad + "advance 4\nserver wait 5\nadvance 0.5\n"
                       "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
                       "progress exp 0 100000000\nprogress add dia 20000\n"
                       "guild open\nadvance 0.2\nserver wait 5\nadvance 0.5\nserver wait 5\nadvance 0.5\ndump-json\n"
                       "advance 2\ntap 240 200\nadvance 0.5\n"
                       "tap_node " + screen + "make_button\nadvance 0.5\ntext Thorns\nreturn\n"
                       "tap_node LOBBY_SCENE_01/PopupGuild/PopupGuildMake/guild_make_frame/make_button\n"
                       "server wait 5\nadvance 0.5\nserver wait 5\nadvance 0.5\nserver wait 5\nadvance 0.5\ndump-json\n"
                       "screenshot " + dir.file("members.png") + "\n"
                       "tap_node " + screen + "guild_base/guild_page_0/ui::Layout/guild_member_slot/row_background/row_button\n"
                       "server wait 5\nadvance 0.5\ndump-json\nguild\n");
    for (const Json::Value& x : r) if (x.isMember("error")) ADD_FAILURE() << x.toStyledString();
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
    EXPECT_EQ(money(made, "dia"), diaBefore - 9000);
    EXPECT_TRUE(save("a")["is_guild_make"].asBool());
    ASSERT_FALSE(nodes(made, "guild_name_label").empty());
    EXPECT_EQ(nodes(made, "guild_name_label")[0]["extra"]["text"].asString(), "Thorns");
    EXPECT_EQ(nodes(made, "guild_level_label")[0]["extra"]["text"].asString(), "Lv.01");
    EXPECT_EQ(count(made, "guild_member_slot"), 1);
    EXPECT_EQ(count(made, "role_button_200"), 1) << "the master's own row disbands";
    EXPECT_FALSE(hasPopup(made, 113)) << "the name box closed once the name was taken";

    const Json::Value& attended = dump(r, 2);
    ASSERT_TRUE(attended.isObject());
    EXPECT_EQ(money(attended, "guild_coin") - money(made, "guild_coin"), 20);
    const Json::Value& g = reply(r, "guild");
    EXPECT_EQ(g["cells"]["members"].asInt(), 1);
    EXPECT_TRUE(isPng(dir.file("members.png")));
}

}  // namespace
}  // namespace screens_test
