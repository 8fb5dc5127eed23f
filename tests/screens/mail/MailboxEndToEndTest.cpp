// The mailbox through the command channel of the real executable against the local server: a new
// player's box emptied by claiming the day's gift says it is empty (never that the server does not
// know the account) in the middle of the screen; a gift of a kind the device cannot grant says so
// when tapped and stays in the box.
#include <sqlite3.h>

#include <functional>

#include "tests/screens/PlayFixture.h"

namespace screens_test {
namespace {

class MailboxEndToEnd : public PlayFixture {
protected:
    // The texts of the timed text boxes of a dump, each with its place.
    struct Box {
        std::string text;
        double x, y;
    };
    static std::vector<Box> boxes(const Json::Value& d) {
        std::vector<Box> out;
        for (const Json::Value& b : nodes(d, "simple_popup")) {
            std::vector<Json::Value> texts;
            std::function<void(const Json::Value&)> walk = [&](const Json::Value& n) {
                if (n["extra"].isMember("text")) texts.push_back(n);
                for (const Json::Value& c : n["children"]) walk(c);
            };
            walk(b);
            for (const Json::Value& t : texts)
                out.push_back({t["extra"]["text"].asString(), b["position"][0].asDouble(), b["position"][1].asDouble()});
        }
        return out;
    }
    // A mail row written straight into the server's database, beside the running server.
    bool mailDirectly(int userNum, int kind) {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(serverDir.file("data/game.sqlite3").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                  SQLITE_OK;
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        ok = ok && sqlite3_prepare_v2(db,
                                      "INSERT INTO mail (user_num, box, title, body, gift_type, gift_value, created_at, "
                                      "expires_at, source) VALUES (?, 'gift', 'Runes', 'for you', ?, 1, "
                                      "CAST(strftime('%s', 'now') AS INTEGER), "
                                      "CAST(strftime('%s', 'now') AS INTEGER) + 30 * 86400, NULL)",
                                      -1, &st, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int(st, 1, userNum);
            sqlite3_bind_int(st, 2, kind);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return ok;
    }
    static bool shows(const std::vector<Box>& all, const std::string& text) {
        for (const Box& b : all)
            if (b.text == text) return true;
        return false;
    }

    const std::string box = "LOBBY_SCENE_01/PopupPost/";
    const std::string row = box + "list_layer/list_box/gift_list/ui::Layout/post_slot/row_background/row_button";
    const std::string openMail = "tap_node LOBBY_SCENE_01/topLayer/mailButton\nadvance 1\nserver wait 5\nadvance 0.5\n"
                                 "tap_node " + box + "tab_gift\n";
};

TEST_F(MailboxEndToEnd, AnEmptyBoxSaysSoAndAGiftThisDeviceCannotGrantStays) {
    // --- The day's gift claimed, the box opened again: empty.
    auto r1 = play("a", kBootRoad + "advance 4\nserver wait 5\nadvance 0.5\n"
                        "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
                        "server send gifts\nserver wait 5\n" + openMail + "dump-json\ntap_node " + row + "\n"
                        "server wait 5\nadvance 0.5\ntap 20 20\nadvance 0.2\ntap_node " + box + "close_button\n"
                        "advance 0.5\n" + openMail + "advance 0.5\nscreenshot " + dir.file("empty.png") +
                        "\ndump-json\nserver\n");
    const Json::Value& first = dump(r1, 0);
    ASSERT_TRUE(first.isObject()) << r1.size();
    ASSERT_EQ(count(first, "post_slot"), 1) << "the day's gift";
    const Json::Value& empty = dump(r1, 1);
    ASSERT_TRUE(empty.isObject()) << r1.size();
    EXPECT_TRUE(hasPopup(empty, 35));
    EXPECT_EQ(count(empty, "post_slot"), 0);
    const std::vector<Box> said = boxes(empty);
    EXPECT_FALSE(shows(said, "The server does not know this account.")) << "an empty box is no unknown account";
    EXPECT_TRUE(shows(said, "There are no notices."));
    EXPECT_TRUE(shows(said, "There are no membership rewards."));
    for (const Box& b : said) {
        EXPECT_GT(b.x, 0) << b.text;
        EXPECT_LT(b.x, 480) << b.text << ": on the screen";
        EXPECT_GT(b.y, 0) << b.text;
        EXPECT_LT(b.y, 270) << b.text;
    }
    EXPECT_TRUE(isPng(dir.file("empty.png")));
    const int userNum = reply(r1, "server")["user_number"].asInt();
    ASSERT_GT(userNum, 0);

    // --- A rune package (kind 500), which this server's tools refuse to send, is put into the
    // box as an older server might have: tapped, it says it cannot be received here and stays,
    // also once the box is opened again.
    ASSERT_TRUE(mailDirectly(userNum, 500)) << "the mail table of " << serverDir.file("data/game.sqlite3");
    auto r2 = play("a", "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                        "advance 4\nserver wait 5\nserver send gifts\nserver wait 5\n" + openMail + "tap_node " + row + "\nadvance 0.3\nscreenshot " +
                        dir.file("refused.png") + "\ndump-json\nserver wait 2\ntap_node " + box + "close_button\n"
                        "advance 0.5\n" + openMail + "dump-json\n");
    const Json::Value& refused = dump(r2, 0);
    ASSERT_TRUE(refused.isObject()) << r2.size();
    EXPECT_EQ(count(refused, "post_slot"), 1);
    EXPECT_TRUE(shows(boxes(refused), "This gift cannot be received on this device. It stays in your mailbox."));
    EXPECT_TRUE(isPng(dir.file("refused.png")));
    const Json::Value& again = dump(r2, 1);
    ASSERT_TRUE(again.isObject()) << r2.size();
    EXPECT_EQ(count(again, "post_slot"), 1) << "still in the box on the server";
}

}  // namespace
}  // namespace screens_test
