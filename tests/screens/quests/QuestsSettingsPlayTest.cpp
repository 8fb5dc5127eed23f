// The guide's first lines, the missions screen, the options screen and the review request played
// through the command channel against the local server in test mode, from a fresh save folder.
#include <regex>
#include "tests/support/BuildPaths.h"
#include <sstream>

#include "tests/screens/PlayFixture.h"

namespace screens_test {
namespace {

// Drives the game by scripts and judges it by the replies, the dumps and the saved files. Expected
// numbers are worked out from the shipped tables, so a change of balance in the data does not need
// a change here.
class QuestsSettingsPlayTest : public PlayFixture {
protected:
    // One cell of a shipped data table (rows from 1, columns from 0).
    static std::string tableCell(const std::string& table, int row, int col) {
        std::ifstream in(testing_support::sourceDir() + "/data/game_data/" + table + ".xml");
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string xml = ss.str();
        // The dot in these patterns does not match a line break, so a row is found only if it
        // stands on one line of the file.
        const std::regex rowRe("<r>(.*?)</r>"), cellRe("<c>(.*?)</c>");
        int r = 0;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), rowRe); it != std::sregex_iterator(); ++it) {
            // The count goes up before it is compared, which makes rows start at 1. For row 9 the
            // first eight are skipped.
            if (++r != row) continue;
            // The row is copied into a named string because the inner iterator keeps pointing into
            // it while the cells are walked.
            const std::string body = (*it)[1];
            int c = 0;
            for (auto ct = std::sregex_iterator(body.begin(), body.end(), cellRe); ct != std::sregex_iterator(); ++ct)
                if (c++ == col) return (*ct)[1];
        }
        return "";
    }
    // stoi throws on a cell that does not begin with a number, so a wrong row or column ends the
    // test instead of passing as 0.
    static int tableInt(const std::string& table, int row, int col) { return std::stoi(tableCell(table, row, col)); }
    // The save-file values of the nth save_file reply.
    static Json::Value values(const std::vector<Json::Value>& replies, int nth) {
        // nth counts from 0 and goes down only at replies that carry values, because the first
        // condition shuts out the rest. Running past the last one gives a null value.
        for (const Json::Value& r : replies)
            if (r.isMember("values") && nth-- == 0) return r["values"];
        return Json::Value();
    }
    static std::string labelText(const Json::Value& d, const std::string& name) {
        // Takes the first node of that name. The marker for a missing one can't be mistaken for a
        // label that is there but empty.
        const auto n = nodes(d, name);
        return n.empty() ? "<none>" : n[0]["extra"]["text"].asString();
    }
    static bool toastShows(const Json::Value& d, const std::string& text) {
        for (const Json::Value& t : d["sections"]["toasts"]["messages"])
            if (t.asString() == text) return true;
        return false;
    }
    // Returns the raw text of the time file in the given save folder, so that a test can look for
    // a key without parsing it.
    std::string timeFile(const std::string& folder) {
        std::ifstream in(dir.file(folder + "/user_time_data.json"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(QuestsSettingsPlayTest, GuideMissionsOptionsAndReview) {
    // --- A new player reaches the hub: the guide speaks over the hub while the attendance board
    // opens; after the board the seven lines are tapped through and the back key works again.
    const std::string hub = "LOBBY_SCENE_01/";
    // All three scripts use save folder a, so each goes on from what the one before it saved. Dump
    // 0 is taken with the guide and the board open, dump 1 after the guide's lines and dump 2
    // after the back key.
    auto r1 = play("a", std::string(kBootRoad) + "advance 4\nserver wait 60\nadvance 0.5\ndump-json\n"
                            "tap_node " + hub + "PopupAttendance/attendance_outer/close_button\nadvance 0.2\n"
                            "screenshot " + dir.file("tutorial.png") + "\n" + guideLines() +
                            "advance 0.5\ndump-json\nsave_file tutorial_poptype_01\nkey 6\nadvance 0.3\ndump-json\n"
                            "popup_close\ntext_key TEXT_LOBBY_TUTORIAL_1\nprogress\n");
    const Json::Value& first = dump(r1, 0);
    ASSERT_TRUE(first.isObject()) << r1.size();
    EXPECT_TRUE(hasPopup(first, 61));
    EXPECT_TRUE(hasPopup(first, 65)) << "and the attendance board";
    std::string line1;
    // Keeps the last text reply, which is the answer to text_key near the end of the script. The
    // game is asked for its own wording, so the test holds no translated text.
    for (const Json::Value& r : r1)
        if (r.isMember("text") && r["text"].isString()) line1 = r["text"].asString();
    EXPECT_EQ(labelText(first, "text_label"), line1) << "the first line, written out";
    EXPECT_TRUE(isPng(dir.file("tutorial.png")));
    const Json::Value& afterGuide = dump(r1, 1);
    EXPECT_FALSE(hasPopup(afterGuide, 61)) << "the hub closed the box on its result";
    EXPECT_TRUE(values(r1, 0)["tutorial_poptype_01"].asBool());
    EXPECT_TRUE(hasPopup(dump(r1, 2), 42)) << "the back key opens the exit question";
    double exp = 0;
    for (const Json::Value& r : r1)
        if (r.isMember("progress")) exp = r["progress"]["heroes"][0]["exp"].asDouble();
    // The next script adds experience on top of this, so its level would come out differently if
    // the hero had already gained one.
    ASSERT_LT(exp, tableInt("level", 1, 2)) << "still at level 1";

    // --- Four levels, then the missions screen: 19 story and 5 daily cells; claim-all climbs
    // the warrior line past every step its counter covers and pays each currency once.
    const std::string back = "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                             "advance 4\n";
    // Column 3 is the running total of experience: row 4 holds what it takes to finish level 4 and
    // so to reach level 5.
    const int toLevel5 = tableInt("level", 4, 3);
    const std::string box = hub + "PopupMission/";
    const std::string options = hub + "PopupOption/";
    // First the guide box (a new player starts on guide quest 8): its quest reached, it glows; a
    // tap pays its diamonds.
    auto r2 = play("a", back + "progress quest guide 8 1\nadvance 1.5\nscreenshot " + dir.file("guide.png") + "\n"
                        "save_file dia\ntap 430 180\nadvance 0.5\nsave_file quest_tutorial_reward_09 dia\ntap 20 20\n"
                        "advance 0.3\nprogress exp 0 " + std::to_string(toLevel5) + "\nadvance 1\n"
                        "save_file quest_story_now_value_01 quest_story_type_01 gold dia upgrade_stone\n"
                        "tap_node " + hub + "bottomLayer/questButton\nadvance 0.5\ndump-json\n"
                        "screenshot " + dir.file("missions.png") + "\n"
                        "tap_node " + box + "claim_all_button\nadvance 0.5\ndump-json\n"
                        "save_file quest_story_type_01 gold dia upgrade_stone\ntap 20 20\nadvance 0.3\n"
                        "tap_node " + box + "back_button\nadvance 0.3\ndump-json\nprogress\nsave_file gold\n"
                        // The options screen: push, language, control layout, manual save.
                        "tap_node " + hub + "topLayer/settingsButton\nadvance 0.5\n"
                        "screenshot " + dir.file("options.png") + "\ndump-json\n"
                        "tap_node " + options + "settings_panel/setting_2\nadvance 0.1\nsave_file push\n"
                        "tap_node " + options + "settings_panel/setting_9\nadvance 0.3\n"
                        "tap_node " + options + "PopupLanguage/language_box/language_1\nadvance 0.1\n"
                        "save_file languagetype\ndump-json\n"
                        "tap_node " + options + "settings_panel/setting_8\nadvance 0.3\n"
                        "drag 390 50 350 120 20\nadvance 0.1\n"
                        "tap_node " + options + "PopupJoystickSetting/save_button\nadvance 0.1\nsave_file joystick_pos_1_x\n"
                        "tap_node " + options + "PopupJoystickSetting/reset_button\nadvance 0.1\nsave_file joystick_pos_1_x\n"
                        "tap_node " + options + "PopupJoystickSetting/close_button\nadvance 0.2\n"
                        "tap_node " + options + "settings_panel/setting_0\nadvance 0.1\nserver wait 60\nadvance 0.3\n"
                        "text_key TEXT_MAIN_62\ndump-json\nadvance 1\ndump-json\n");
    EXPECT_TRUE(isPng(dir.file("guide.png")));
    EXPECT_TRUE(values(r2, 1)["quest_tutorial_reward_09"].asBool());
    // Guide quest 8 is row 9 of its table, and its flag also ends in 09. Column 6 is the diamonds.
    EXPECT_DOUBLE_EQ(values(r2, 1)["dia"].asDouble(), values(r2, 0)["dia"].asDouble() + tableInt("quest_tutorial", 9, 6));
    // Read after the experience was given and before claim-all, so the guide's diamonds are
    // already in it and are not counted twice.
    const Json::Value before = values(r2, 2);
    const int counter = before["quest_story_now_value_01"].asInt();
    const int stepBefore = before["quest_story_type_01"].asInt();
    ASSERT_GE(counter, 4) << "four levels counted";
    int step = stepBefore;
    double gold = 0, dia = 0, rolls = 0;
    while (step <= 40 && tableInt("quest", step, 3) <= counter) {
        for (int r = 0; r < 2; ++r) {
            const int kind = tableInt("quest", step, 5 + 2 * r), amount = tableInt("quest", step, 6 + 2 * r);
            (kind == 1 ? gold : kind == 2 ? dia : rolls) += amount;
        }
        ++step;
    }
    // Without this a table that left nothing to claim would let the comparisons below pass with no
    // reward at all.
    ASSERT_GT(step, stepBefore) << "something to claim";
    const Json::Value& missions = dump(r2, 0);
    ASSERT_TRUE(missions.isObject()) << r2.size();
    EXPECT_TRUE(hasPopup(missions, 39));
    // Counts the boxes of both tabs, since the cells of the hidden tab are built too.
    EXPECT_EQ(count(missions, "quest_box"), 19 + 5);
    EXPECT_TRUE(isPng(dir.file("missions.png")));
    EXPECT_TRUE(hasPopup(dump(r2, 1), 154)) << "the reward list";
    const Json::Value after = values(r2, 3);
    EXPECT_EQ(after["quest_story_type_01"].asInt(), step);
    EXPECT_DOUBLE_EQ(after["gold"].asDouble(), before["gold"].asDouble() + gold);
    EXPECT_DOUBLE_EQ(after["dia"].asDouble(), before["dia"].asDouble() + dia);
    EXPECT_DOUBLE_EQ(after["upgrade_stone"].asDouble(), before["upgrade_stone"].asDouble() + rolls);
    const Json::Value& closed = dump(r2, 2);
    EXPECT_FALSE(hasPopup(closed, 39));
    // The amount in the file is compared with the one the hub shows after the screen has closed.
    EXPECT_DOUBLE_EQ(values(r2, 4)["gold"].asDouble(), money(closed, "gold")) << "the file is written on the way out";

    const Json::Value& optionsOpen = dump(r2, 3);
    EXPECT_TRUE(hasPopup(optionsOpen, 48));
    EXPECT_TRUE(isPng(dir.file("options.png")));
    // Kept from before the switch, so that the later dump can be seen to differ without knowing
    // the other language's words.
    const std::string englishCaption = labelText(optionsOpen, "caption_0");
    EXPECT_FALSE(values(r2, 5)["push"].asBool()) << "push is written at once";
    EXPECT_EQ(values(r2, 6)["languagetype"].asInt(), 1);
    EXPECT_NE(labelText(dump(r2, 4), "caption_0"), englishCaption) << "the captions follow on the next frame";
    // The drag goes from x 390 to x 350 and is saved there. Reset then brings back 390, the place
    // it started from, and saves that.
    EXPECT_DOUBLE_EQ(values(r2, 7)["joystick_pos_1_x"].asDouble(), 350) << "the dragged attack button";
    EXPECT_DOUBLE_EQ(values(r2, 8)["joystick_pos_1_x"].asDouble(), 390) << "the standard layout";
    std::string saved;
    // The last text reply is the one for TEXT_MAIN_62, asked for after the language change, so it
    // is in the language that the toast uses.
    for (const Json::Value& r : r2)
        if (r.isMember("text") && r["text"].isString()) saved = r["text"].asString();
    EXPECT_TRUE(toastShows(dump(r2, 5), saved)) << saved;
    EXPECT_NE(timeFile("a").find("data_save_time"), std::string::npos);
    EXPECT_EQ(labelText(dump(r2, 6), "save_countdown"), "00:09:59");

    // --- The hero reaches level 20: two seconds later the hub asks once for a rating; five
    // stars send the player to the store page.
    const int toLevel20 = tableInt("level", 19, 3) - toLevel5;
    const std::string review = hub + "PopupReview/review_box/";
    // The first dump comes one second after the experience and the second two seconds later, one
    // on each side of the delay. The star is chosen before the confirm button is pressed.
    auto r3 = play("a", back + "platform activity\nprogress exp 0 " + std::to_string(toLevel20) +
                            "\nadvance 1\ndump-json\nadvance 2\ndump-json\n"
                            "tap_node " + review + "star_5\ntap_node " + review + "confirm_button\nadvance 0.5\n"
                            "platform activity\nsave_file is_review\n");
    EXPECT_FALSE(hasPopup(dump(r3, 0), 67)) << "not before two seconds";
    EXPECT_TRUE(hasPopup(dump(r3, 1), 67));
    std::string activity;
    // The script asks for the platform calls twice, and the later reply overwrites the earlier
    // one, so what is searched is the list taken after the confirm button.
    for (const Json::Value& r : r3)
        if (r.isMember("calls")) activity = Json::FastWriter().write(r["calls"]);
    EXPECT_NE(activity.find("setGoToGooglePlayStore"), std::string::npos) << activity;
    EXPECT_TRUE(values(r3, 0)["is_review"].asBool());
}

}  // namespace
}  // namespace screens_test
