// The mailbox's rows played through the command channel against the local server in test mode,
// seeded with one notice: three mails (diamonds, a material, an exp booster) show their icons and
// are received one by one; the notice opens its whole text and date; the thanks list at 0 points;
// the help list. Screenshots of each (copied to $THORNWICK_SHOTS_DIR when it is set).
#include <cstdlib>

#include "screens/help/PopupHelp.h"
#include "tests/screens/PlayFixture.h"
#include "tests/support/KeptShots.h"

namespace screens_test {
namespace {

const std::string kBox = "LOBBY_SCENE_01/PopupPost/";
const std::string kGiftRow = kBox + "list_layer/list_box/gift_list/ui::Layout/post_slot/row_background/row_button";
const std::string kNoticeRow = kBox + "list_layer/list_box/notice_list/ui::Layout/notice_slot/row_background/row_button";

class MailRowsPlayTest : public PlayFixture {
protected:
    std::string seedFixture() const override {
        return R"({"notices": [{"lang": "EN", "title": "Maintenance", "short_desc": "Servers rest on Monday",
                   "long_desc": "The servers rest on Monday from 02:00 to 04:00.", "create_time": "2026-12-20 09:30:00"}]})";
    }
    // The frames and x-scales of the gift rows' icons, top row first.
    static std::vector<std::pair<std::string, double>> icons(const Json::Value& d) {
        std::vector<std::pair<std::string, double>> out;
        for (const Json::Value& row : nodes(d, "post_slot"))
            for (const Json::Value& n : nodes(row, "row_icon"))
                out.emplace_back(n["extra"]["frame"].asString(), n["scale"][0].asDouble());
        return out;
    }
    static std::vector<std::string> texts(const Json::Value& d) {
        std::vector<std::string> out;
        collect(d["scene"], out);
        return out;
    }
    static void collect(const Json::Value& n, std::vector<std::string>& out) {
        if (!n.isObject()) return;
        if (n["extra"]["text"].isString()) out.push_back(n["extra"]["text"].asString());
        for (const Json::Value& c : n["children"]) collect(c, out);
    }
    static bool shows(const Json::Value& d, const std::string& text) {
        for (const std::string& t : texts(d))
            if (t == text) return true;
        return false;
    }
    void keep(const char* shot) { testing_support::keepShots(dir, {shot}); }
};

TEST_F(MailRowsPlayTest, GiftIconsClaimsNoticeThanksAndHelp) {
    // --- A new player reaches the hub; the day's attendance gift is collected to leave the box empty.
    const std::string openMail = "server send gifts\nserver wait 60\ntap_node LOBBY_SCENE_01/topLayer/mailButton\n"
                                 "advance 1\nserver wait 60\nadvance 0.5\ntap_node " + kBox + "tab_gift\n";
    auto r1 = play("a", std::string(kBootRoad) + "advance 4\nserver wait 60\nadvance 0.5\n"
                            "tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" + guideLines() +
                            openMail + "tap_node " + kGiftRow + "\nserver wait 60\nadvance 0.5\ntap 20 20\nadvance 0.2\n"
                            "dump-json\nserver\n");
    ASSERT_EQ(count(dump(r1, 0), "post_slot"), 0) << r1.size();
    const int userNum = reply(r1, "server")["user_number"].asInt();
    ASSERT_GT(userNum, 0);

    // --- Three mails; the server makes no mail of a kind nothing grants.
    const std::string un = "user_num=" + std::to_string(userNum);
    for (const char* mail : {"&gift_type=2&gift_value=50&title=Diamonds", "&gift_type=301&gift_value=3&title=Material",
                             "&gift_type=16&gift_value=1&title=Booster"})
        ASSERT_GT(std::atoi(test("mail", un + mail).c_str()), 0) << mail;
    const Json::Value before = save("a");

    const std::string back = "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                             "advance 4\nserver wait 60\n";
    auto r2 = play("a", back + openMail + "screenshot " + dir.file("gift_tab.png") + "\ndump-json\n"
                        // The first row twice, quickly: one claim.
                        "tap_node " + kGiftRow + "\ntap_node " + kGiftRow + "\nserver wait 60\nadvance 0.5\n"
                        "save_file dia\ndump-json\ntap 20 20\nadvance 0.2\n"
                        // The material, then the booster.
                        "tap_node " + kGiftRow + "\nserver wait 60\nadvance 0.3\ndump-json\nsave_file grocery_001_values\n"
                        "advance 2\ntap_node " + kGiftRow + "\nserver wait 60\nadvance 0.5\nsave_file booster_exp\n"
                        "tap 20 20\nadvance 0.2\nlog 600\n"
                        // The notice tab and its box.
                        "tap_node " + kBox + "tab_notice\nadvance 0.2\ndump-json\ntap_node " + kNoticeRow + "\n"
                        "advance 0.5\nscreenshot " + dir.file("notice.png") + "\ndump-json\ntap 240 65\nadvance 0.2\n"
                        "dump-json\ntap_node " + kBox + "close_button\nadvance 0.5\n"
                        // The thanks list at 0 points, and the help list from its help button.
                        "popup 95\nadvance 0.3\nscreenshot " + dir.file("thanks.png") + "\ndump-json\n"
                        // Its help button opens the help list on the thanks topics; the next arrow
                        // steps to the guild's.
                        "tap_node PopupThanks/thanks_panel/help_button\nadvance 0.3\n"
                        "tap_node PopupThanks/PopupHelp/help_frame/next_arrow\nadvance 0.3\nscreenshot " +
                        dir.file("help.png") + "\ndump-json\n");
    const Json::Value& gifts = dump(r2, 0);
    ASSERT_TRUE(gifts.isObject()) << r2.size();
    EXPECT_EQ(count(gifts, "post_slot"), 3);
    std::vector<std::pair<std::string, double>> expected = {
        {"03_Lobby_diamond.png", 1.0}, {"grocery_001.png", 1.5}, {"boost_01.png", 0.8}};
    auto shown = icons(gifts);
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].first, expected[i].first);
        EXPECT_NEAR(shown[i].second, expected[i].second, 1e-4) << shown[i].first;
    }
    EXPECT_TRUE(isPng(dir.file("gift_tab.png")));
    keep("gift_tab.png");
    const std::vector<std::string> order = {icons(gifts)[0].first, icons(gifts)[1].first, icons(gifts)[2].first};

    // The rows are received top first, whatever order the server lists them in.
    auto savedAfter = [&](const char* key) {
        for (const Json::Value& r : r2)
            if (r.isMember("values") && r["values"].isMember(key)) return r["values"][key].asDouble();
        return -1.0;
    };
    int claims = 0;
    for (const Json::Value& r : r2)
        if (r["lines"].isArray())
            for (const Json::Value& line : r["lines"]) claims += line.asString().find("gift_get_reward completed") != std::string::npos;
    EXPECT_EQ(claims, 3) << "one request for each mail, the first one tapped twice";
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        if (order[i] == "03_Lobby_diamond.png") {
            EXPECT_DOUBLE_EQ(savedAfter("dia"), before["dia"].asDouble() + 50);
        }
        if (order[i] == "grocery_001.png") {
            EXPECT_DOUBLE_EQ(savedAfter("grocery_001_values"), before["grocery_001_values"].asDouble() + 3);
        }
        if (order[i] == "boost_01.png") {
            EXPECT_DOUBLE_EQ(savedAfter("booster_exp"), before["booster_exp"].asDouble() + 1);
        }
    }
    EXPECT_EQ(order[0], "03_Lobby_diamond.png") << "the mails in the order they were sent";

    const Json::Value& notices = dump(r2, 3);
    ASSERT_TRUE(notices.isObject());
    EXPECT_EQ(count(notices, "notice_slot"), 1);
    EXPECT_TRUE(shows(notices, "[ThornWick]"));
    EXPECT_TRUE(shows(notices, "Servers rest on Monday"));
    const Json::Value& open = dump(r2, 4);
    EXPECT_TRUE(hasPopup(open, 42));
    EXPECT_TRUE(shows(open, "The servers rest on Monday from 02:00 to 04:00."));
    EXPECT_TRUE(shows(open, "2026-12-20 09:30:00"));
    EXPECT_TRUE(isPng(dir.file("notice.png")));
    keep("notice.png");
    EXPECT_FALSE(hasPopup(dump(r2, 5), 42)) << "its button closes the box";
    EXPECT_TRUE(hasPopup(dump(r2, 5), 35));

    const Json::Value& thanks = dump(r2, 6);
    ASSERT_TRUE(hasPopup(thanks, 95));
    int tiers = 0;
    for (int t = 1; t <= 13; ++t) {
        char name[24];
        std::snprintf(name, sizeof name, "thanks_tier_%02d", t);
        tiers += count(thanks, name);
    }
    EXPECT_EQ(tiers, 13);
    const auto buttons = nodes(thanks, "claim_button");
    ASSERT_EQ(buttons.size(), 13u);
    for (const Json::Value& b : buttons) EXPECT_EQ(b["extra"]["image"].asString(), "popup_btn_off.png");
    const auto captions = nodes(thanks, "claim_caption");
    ASSERT_EQ(captions.size(), 13u);
    for (const Json::Value& c : captions) EXPECT_EQ(c["extra"]["text"].asString(), "Locked");
    EXPECT_TRUE(isPng(dir.file("thanks.png")));
    keep("thanks.png");

    const Json::Value& help = dump(r2, 7);
    ASSERT_TRUE(hasPopup(help, 41));
    const int guild = 13;
    EXPECT_EQ(count(help, "picture"), PopupHelp::ranges()[guild].topics) << "one row per topic of the category";
    EXPECT_TRUE(isPng(dir.file("help.png")));
    keep("help.png");
}

}  // namespace
}  // namespace screens_test
