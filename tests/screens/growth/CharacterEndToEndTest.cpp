// The character screen as a player reaches it: the game and its local server started by the
// start script, a fresh writable folder, the boot road into the hub and the hub's character
// button, commands on the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

// Every node named `name`, in tree order.
void allNamed(const Json::Value& node, const std::string& name, std::vector<const Json::Value*>& out) {
    // Collects pointers into the dump, not copies, so the replies must outlive the list. A parent
    // comes before its children, which makes the first entry the topmost match in tree order.
    if (node["name"].asString() == name) out.push_back(&node);
    for (const Json::Value& c : node["children"]) allNamed(c, name, out);
}

// Looks for a part of a label, not the whole text, so a short needle also matches longer numbers
// that begin with it.
bool hasText(const Json::Value& node, const std::string& needle) {
    for (const std::string& t : testing_support::labelTexts(node))
        if (t.find(needle) != std::string::npos) return true;
    return false;
}

bool listsPopup(const Json::Value& dump, int index) {
    for (const Json::Value& p : dump["dump"]["sections"]["popups"])
        if (p["index"].asInt() == index) return true;
    return false;
}

// The visible preview's skeleton file.
std::string shownPreview(const Json::Value& dump) {
    // The scene can hold several previews under one name, so visibility decides. The result is
    // empty when none is shown.
    std::vector<const Json::Value*> previews;
    allNamed(dump["dump"]["scene"], "hero_preview", previews);
    for (const Json::Value* p : previews)
        if ((*p)["visible"].asBool()) return (*p)["extra"]["skeleton"].asString();
    return "";
}

const std::string kScreen = "LOBBY_SCENE_01/PopupCharacter/hero_page_0";
// The hold lasts 0.65 s, long enough for the repeats at 0.5 s and 0.6 s after the first point.
const std::string kStatAdd = "long_press 463 192 0.65";

// One long session played as a single script, so later stages build on the gold, diamonds and
// levels left by earlier ones. The replies are checked after the run, by the positions that add
// returned.
TEST(CharacterScreenEndToEnd, StatsSkillsAndSkinsOfANewPlayer) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int start = s.add("progress");
    const int assetsBefore = s.add("missing_assets");

    // Stats: three points held into STR, confirmed; one more pending, dropped by the exit.
    const int opened = s.add("tap_node LOBBY_SCENE_01/bottomLayer/characterButton");
    s.add("advance 0.5");
    const int openDump = s.add("dump-json");
    s.add("screenshot " + dir.file("stats.png"));
    s.add(kStatAdd);
    const int heldDump = s.add("dump-json");
    s.add("tap 443 34");
    s.add("advance 0.2");
    // Reads the saved values right after the confirm, before another point is made pending, so
    // they show the confirmed points alone.
    const int confirmed = s.add("save_file character_01_statpoint character_01_stat_00");
    const int afterConfirm = s.add("progress");
    s.add("tap 463 192");
    s.add("advance 0.2");
    // Leaves the screen with the point from the last tap still unconfirmed, and the progress asked
    // for afterwards must not contain it.
    s.add("tap 460 255");
    s.add("advance 0.5");
    const int afterExit = s.add("progress");

    // The paid reset.
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/characterButton");
    s.add("advance 0.5");
    s.add("tap 384 34");
    s.add("advance 0.2");
    s.add("tap 205 95");
    s.add("advance 0.2");
    const int reset = s.add("save_file dia character_01_statpoint character_01_stat_00");

    // Skills at hero level 3: equip and upgrade skill 1.
    s.add("tap 460 255");
    s.add("advance 0.5");
    // The experience is given while the screen is closed, and the screen is then opened again on a
    // hero that is already at level 3.
    s.add("progress exp 0 300");
    const int levelled = s.add("progress");
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/characterButton");
    s.add("advance 0.5");
    s.add("tap_node " + kScreen + "/page_tab_1");
    s.add("advance 0.2");
    s.add("tap_node " + kScreen + "/stat_box/tab_scroll_1/ui::Layout/skill_icon_1");
    s.add("advance 0.2");
    s.add("tap 262 44.5");
    s.add("advance 0.2");
    const int equipped = s.add("save_file character_01_skill_select_btn_01");
    s.add("tap 192 44.5");
    s.add("advance 0.2");
    const int upgraded = s.add("progress");
    const int skillDump = s.add("dump-json");
    s.add("screenshot " + dir.file("skills.png"));

    // Skins: skin 1 on, then off.
    s.add("tap_node " + kScreen + "/page_tab_2");
    s.add("advance 0.2");
    // The first skin's cell is number 0 but is saved as costume 1, because 0 in the saved value
    // means that no skin is worn.
    const std::string select = kScreen + "/stat_box/tab_scroll_2/ui::Layout/skin_cell_0/skin_picture/skin_select";
    s.add("tap_node " + select);
    const int wornFile = s.add("save_file selected_costume_number_01");
    // The saved number is read at once, but the preview is looked at after one more frame.
    s.add("step 1");
    const int wornDump = s.add("dump-json");
    s.add("screenshot " + dir.file("skins.png"));
    s.add("tap_node " + select);
    const int offFile = s.add("save_file selected_costume_number_01");
    s.add("step 1");
    const int offDump = s.add("dump-json");

    s.add("tap 460 255");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    s.add("popup 3");
    s.add("advance 0.2");
    const int listDump = s.add("dump-json");
    s.add("popup_close");

    // The older item detail's enhance: the goal to the highest level, then the run's summary.
    s.add("item_craft 0 10 2");
    // Supplies the rolls that the enhancement uses up later in the script.
    s.add("progress add enhance_roll 500");
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/inventoryButton");
    s.add("advance 0.5");
    s.add("tap 285 190");
    s.add("advance 0.5");
    const int olderDetail = s.add("popup 8");
    s.add("advance 0.5");
    s.add("tap 240 110");
    s.add("advance 0.5");
    const int goalDump = s.add("dump-json");
    // Drags level to the right along the slider, far enough to reach its end and with it the
    // highest goal.
    s.add("drag 240 150 470 150 12");
    s.add("advance 0.2");
    const int draggedDump = s.add("dump-json");
    s.add("tap_node PopupItem/PopupAutoUpgrade/auto_upgrade_panel/auto_upgrade_confirm");
    s.add("advance 2");
    const int resultDump = s.add("dump-json");
    const int enhancedFile = s.add("save_file cha_01_item_1");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    testing_support::expectRunOk(run, s, reached);
    // Guards the reply indexes below against a run that ended early.
    ASSERT_GE(r.size(), s.lines.size());

    // A new player: four free points, 1,000 gold and, in the developers' mode, 1,000 diamonds.
    const Json::Value& hero0 = r[start]["progress"]["heroes"][0];
    EXPECT_EQ(hero0["stat_points"].asInt(), 4);
    EXPECT_DOUBLE_EQ(r[start]["progress"]["currencies"]["gold"].asDouble(), 1000);
    EXPECT_DOUBLE_EQ(r[start]["progress"]["currencies"]["dia"].asDouble(), 1000);

    EXPECT_NE(r[opened]["node"].asString().find("characterButton"), std::string::npos);
    EXPECT_TRUE(listsPopup(r[openDump], 140));

    // The hold: three points at once, at 0.5 s and at 0.6 s; STR's rows green.
    const Json::Value& held = r[heldDump]["dump"]["scene"];
    std::vector<const Json::Value*> points;
    allNamed(held, "stat_point_label", points);
    ASSERT_FALSE(points.empty());
    // Four free points less the three held into the stat leave one, although nothing is confirmed
    // yet.
    EXPECT_EQ((*points[0])["extra"]["text"].asString(), "STAT POINT : 01");
    for (int row : {0, 1, 4, 5}) {
        const Json::Value* value = findNamed(held, "stat_value_" + std::to_string(row));
        ASSERT_NE(value, nullptr) << row;
        EXPECT_EQ((*value)["extra"]["textColor"].asString(), "0,255,0,255") << row;
    }
    EXPECT_EQ(r[confirmed]["values"]["character_01_statpoint"].asInt(), 1);
    EXPECT_EQ(r[confirmed]["values"]["character_01_stat_00"].asInt(), 3);
    const Json::Value& exited = r[afterExit]["progress"]["heroes"][0];
    // One point was left after the confirm, the extra tap spent it, and leaving returned it. The
    // attack power must also equal the value taken after the confirm, so the dropped point has
    // left no bonus behind.
    EXPECT_EQ(exited["stat_points"].asInt(), 1) << "the unconfirmed point went back";
    EXPECT_DOUBLE_EQ(exited["attack_power"].asDouble(), r[afterConfirm]["progress"]["heroes"][0]["attack_power"].asDouble());

    // The reset costs 100 of the 1,000 diamonds and returns the three spent points to the one
    // still free, which makes four again.
    EXPECT_DOUBLE_EQ(r[reset]["values"]["dia"].asDouble(), 900);
    EXPECT_EQ(r[reset]["values"]["character_01_statpoint"].asInt(), 4);
    EXPECT_EQ(r[reset]["values"]["character_01_stat_00"].asInt(), 0);

    EXPECT_EQ(r[levelled]["progress"]["heroes"][0]["level"].asInt(), 3);
    EXPECT_TRUE(r[equipped]["values"]["character_01_skill_select_btn_01"].asBool());
    // The upgrade takes 250 of the 1,000 gold; the steps before it have cost no gold.
    EXPECT_DOUBLE_EQ(r[upgraded]["progress"]["currencies"]["gold"].asDouble(), 750);
    const Json::Value* cell = findNamed(r[skillDump]["dump"]["scene"], "skill_cell_1");
    ASSERT_NE(cell, nullptr);
    // The cell is written out as compact text without spaces and searched as a whole, so the label
    // is found at whatever depth it lies.
    EXPECT_NE(Json::FastWriter().write(*cell).find("\"text\":\"Lv.02\""), std::string::npos);

    EXPECT_EQ(r[wornFile]["values"]["selected_costume_number_01"].asInt(), 1);
    EXPECT_EQ(shownPreview(r[wornDump]), "character/character_01/skin/Light_dragon_knight.json");
    EXPECT_EQ(r[offFile]["values"]["selected_costume_number_01"].asInt(), 0);
    EXPECT_EQ(shownPreview(r[offDump]), "character/character_01/character.json");

    EXPECT_FALSE(listsPopup(r[closedDump], 140));
    EXPECT_TRUE(listsPopup(r[listDump], 3)) << "the older skill list";
    // The goal offers the next level first and the highest at the slider's end; the confirm runs
    // the enhancement there and the summary's last number is the level the file holds.
    EXPECT_EQ(r[olderDetail]["class"].asString(), "PopupItem");
    EXPECT_TRUE(testing_support::popupOnStack(r[goalDump], 92, "PopupAutoUpgrade"));
    const Json::Value* goal = findNamed(r[goalDump]["dump"]["scene"], "auto_upgrade_panel");
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(hasText(*goal, "Enhance up to +1"));
    // The check above would also accept +10, because +1 is its beginning, so this one rules that
    // out.
    EXPECT_FALSE(hasText(*goal, "Enhance up to +10"));
    const Json::Value* dragged = findNamed(r[draggedDump]["dump"]["scene"], "auto_upgrade_panel");
    ASSERT_NE(dragged, nullptr);
    EXPECT_TRUE(hasText(*dragged, "Enhance up to +20"));
    EXPECT_FALSE(testing_support::popupOnStack(r[resultDump], 92, "PopupAutoUpgrade"));
    EXPECT_TRUE(testing_support::popupOnStack(r[resultDump], 93, "PopupAutoUpgradeResult"));
    const Json::Value* summary = findNamed(r[resultDump]["dump"]["scene"], "auto_upgrade_result_panel");
    ASSERT_NE(summary, nullptr);
    // The values start at -1, so if no label fits the format the check for attempts above zero
    // fails. A label counts as the summary when all five numbers are read from it.
    int attempts = -1, used = -1, successes = -1, failures = -1, reached20 = -1;
    for (const std::string& t : testing_support::labelTexts(*summary))
        if (std::sscanf(t.c_str(), "Attempts %d, enhance rolls used %d, successes %d, failures %d, reached +%d", &attempts,
                        &used, &successes, &failures, &reached20) == 5)
            break;
    const Json::Value& item = r[enhancedFile]["values"]["cha_01_item_1"];
    // The item is saved as an object. Stopping here keeps a missing entry from being read as
    // enhancement level 0.
    ASSERT_TRUE(item.isObject());
    EXPECT_GT(attempts, 0);
    // Every attempt must end as a success or a failure, so the two add up to the total.
    EXPECT_EQ(successes + failures, attempts);
    EXPECT_GT(used, 0);
    // Ties the number shown to the player to the level saved for the item, without fixing how far
    // the random run must get.
    EXPECT_EQ(reached20, item["nEnhance"].asInt());

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"stats.png", "skills.png", "skins.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
