// The account, attendance and mail screens played through the command channel against the local
// server in test mode: the boot road to the hub, the day's attendance, a mail claim through the
// hub's mail button, receive-all, the nickname, a backup code moved to a fresh install, and a timed
// block counted down to its end.
#include "tests/screens/PlayFixture.h"

namespace screens_test {
namespace {

class AccountMailPlayTest : public PlayFixture {};

TEST_F(AccountMailPlayTest, AttendanceMailNicknameBackupAndBlock) {
    // --- A new player takes the boot road to the hub; the day's attendance opens the board,
    // whose reward the server mails; the mail button collects it.
    const std::string road = kBootRoad;
    const std::string guide = guideLines();
    const std::string box = "LOBBY_SCENE_01/PopupPost/";
    const std::string openMail = "server send gifts\nserver wait 60\ntap_node LOBBY_SCENE_01/topLayer/mailButton\n"
                                 "advance 1\nserver wait 60\nadvance 0.5\ntap_node " + box + "tab_gift\n";
    auto r1 = play("a", road + "advance 4\nserver wait 60\nadvance 0.5\nscreenshot " + dir.file("attendance.png") +
                            "\ndump-json\ntap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" +
                            guide + openMail + "screenshot " + dir.file("mailbox.png") + "\ndump-json\n"
                            "tap_node " + box + "list_layer/list_box/gift_list/ui::Layout/post_slot/row_background/row_button\n"
                            "server wait 60\nadvance 0.5\ndump-json\ntap 20 20\nadvance 0.2\ndump-json\nserver\n");
    const Json::Value& board = dump(r1, 0);
    ASSERT_TRUE(board.isObject()) << r1.size();
    EXPECT_TRUE(hasPopup(board, 65)) << "the day's attendance opened the board";
    const auto checks = nodes(board, "day_01_check");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0]["visible"].asBool());
    ASSERT_FALSE(nodes(board, "day_02_check").empty());
    EXPECT_FALSE(nodes(board, "day_02_check")[0]["visible"].asBool());
    EXPECT_EQ(save("a")["attendance_value"].asInt(), 1);
    EXPECT_EQ(save("a")["attendance_reward_value"].asInt(), 1);
    EXPECT_TRUE(isPng(dir.file("attendance.png")));

    const Json::Value& mailbox = dump(r1, 1);
    EXPECT_FALSE(hasPopup(mailbox, 65));
    EXPECT_TRUE(hasPopup(mailbox, 35));
    EXPECT_EQ(count(mailbox, "post_slot"), 1) << "the day's reward waits as one gift";
    EXPECT_TRUE(isPng(dir.file("mailbox.png")));
    const double goldBefore = money(mailbox, "gold");

    const Json::Value& claimed = dump(r1, 2);
    EXPECT_DOUBLE_EQ(money(claimed, "gold"), goldBefore + 10000);
    EXPECT_TRUE(hasPopup(claimed, 154));
    EXPECT_EQ(count(claimed, "reward_box"), 1);
    const Json::Value& closed = dump(r1, 3);
    EXPECT_FALSE(hasPopup(closed, 154));
    EXPECT_EQ(count(closed, "post_slot"), 0) << "the gift tab is empty";
    const Json::Value& summary = reply(r1, "server");
    EXPECT_FALSE(summary["mail_badge"].asBool()) << Json::FastWriter().write(summary);
    const int userNum = summary["user_number"].asInt();
    ASSERT_GT(userNum, 0);

    // --- Two diamond gifts and one of every other currency: receive-all pays them in 7 cells.
    // Then the nickname box: the first name is free.
    const std::string un = "user_num=" + std::to_string(userNum);
    for (int i = 0; i < 2; ++i) ASSERT_GT(std::atoi(test("mail", un + "&gift_type=2&gift_value=50&title=t").c_str()), 0);
    for (int kind : {1, 3, 4, 5, 11, 12}) test("mail", un + "&gift_type=" + std::to_string(kind) + "&gift_value=3&title=t");
    const std::string back = "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                             "advance 4\nserver wait 60\n";
    auto r2 = play("a", back + openMail + "dump-json\ntap_node " + box + "receive_all_button\nserver wait 60\n"
                        "advance 0.5\nscreenshot " + dir.file("rewards.png") + "\ndump-json\ntap 20 20\n"
                        "tap_node " + box + "close_button\ntap_node LOBBY_SCENE_01/bottomLayer/nameChangeBox\n"
                        "advance 0.5\ntext tester\nreturn\n"
                        "tap_node LOBBY_SCENE_01/PopupChangeNickName/name_box/ok_button\nserver wait 60\nadvance 0.3\n"
                        "server wait 60\ndump-json\npopup 76\nadvance 0.3\ntap_node PopupSave/save_box/code_button\n"
                        "server wait 60\nadvance 0.5\nserver wait 60\nadvance 0.5\nplatform activity\n");
    const Json::Value& before = dump(r2, 0);
    ASSERT_TRUE(before.isObject()) << r2.size();
    EXPECT_EQ(count(before, "post_slot"), 8);
    const double diaBefore = money(before, "dia");
    const Json::Value& all = dump(r2, 1);
    EXPECT_DOUBLE_EQ(money(all, "dia"), diaBefore + 100);
    EXPECT_EQ(count(all, "post_slot"), 0);
    EXPECT_TRUE(hasPopup(all, 154));
    EXPECT_TRUE(isPng(dir.file("rewards.png")));
    const Json::Value& named = dump(r2, 2);
    EXPECT_FALSE(hasPopup(named, 106)) << "the accepted name closed the box";
    EXPECT_EQ(save("a")["user_name"].asString(), "tester");
    EXPECT_TRUE(save("a")["name_insert_first"].asBool());
    EXPECT_DOUBLE_EQ(money(named, "dia"), diaBefore + 100) << "the first name is free";
    const std::string code = save("a")["backup_code"].asString();
    ASSERT_EQ(code.size(), 10u) << code;
    std::string activity;
    for (const Json::Value& r : r2)
        if (r.isMember("calls")) activity = Json::FastWriter().write(r["calls"]);
    EXPECT_NE(activity.find("setClipboardText"), std::string::npos) << activity;
    EXPECT_NE(activity.find("10 bytes"), std::string::npos);

    // --- A fresh install restores that save by its code and restarts at the title.
    auto r3 = play("b", "advance 10\ndump-json\npopup 75\nadvance 0.3\n"
                        "tap_node PopupBackup/backup_box/code_field\ntext " + code + "\nreturn\n"
                        "tap_node PopupBackup/backup_box/restore_button\nserver wait 60\nadvance 1\nserver wait 60\n"
                        "advance 3\nserver wait 60\nadvance 10\ndump-json\n");
    const Json::Value& fresh = dump(r3, 0);
    ASSERT_TRUE(fresh.isObject());
    EXPECT_EQ(count(fresh, "backup_button"), 0) << "no restore button before a name is stored";
    const Json::Value& restored = dump(r3, 1);
    ASSERT_TRUE(restored.isObject()) << r3.size();
    EXPECT_EQ(save("b")["user_name"].asString(), "tester");
    EXPECT_EQ(count(restored, "C_MAINLOADING"), 1) << "back at the title";
    EXPECT_EQ(count(restored, "backup_button"), 1);

    // --- A timed block counts down to its end; the notice's button ends the game. The block is the
    // restored account's (the first device's backup id went with the restore). It runs on the
    // server's clock from now, so it is long enough to outlast the game's start on a loaded machine;
    // the notice counts down what is left in game time.
    ASSERT_EQ(test("moderation", un + "&game_block_seconds=90"), "ok");
    // The sync carries the player's values, so the store loads the save first (`progress` does,
    // as the hub would): at the bare title it sends nothing.
    auto r4 = play("b", "advance 10\nprogress\nserver send sync\nserver wait 60\nserver\npopup 70\nadvance 91.2\ndump-json\n"
                        "tap_node PopupBlock/block_box/block_button\nadvance 1\n");
    EXPECT_EQ(reply(r4, "server")["block_type"].asInt(), 2);
    const Json::Value& blocked = dump(r4, 0);
    const auto message = nodes(blocked, "block_message");
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0]["extra"]["text"].asString(), "The block has ended. Please restart the game.")
        << Json::FastWriter().write(message[0]);
    EXPECT_TRUE(r4.back().isMember("exit")) << "the game ended";
    EXPECT_TRUE(r4[r4.size() - 2].isMember("node")) << "nothing ran after the button";
}

}  // namespace
}  // namespace screens_test
