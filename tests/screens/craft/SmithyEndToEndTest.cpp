// The smithy as the command channel reaches it: the game and its local server started by the
// start script, a fresh writable folder, the boot road into the hub, two crafted weapons, the
// smithy opened by its popup value on the hub's layer, both weapons listed for a compose through their details,
// and the compose the server confirms with its animation and result.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

// On the hub's main scene layer, as its openers show it: its details open over it there.
const std::string kSide = "LOBBY_SCENE_01/PopupForge/forge_compose_side/";

TEST(SmithyEndToEnd, TwoWeaponsComposedOnceTheServerConfirmsIt) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    const int made1 = s.add("item_craft 0 10 2");
    const int made2 = s.add("item_craft 0 10 2");
    s.add("progress add dia 20000");
    const int before = s.add("progress");
    const int opened = s.add("popup 7 main");
    s.add("advance 0.5");
    const int listDump = s.add("dump-json");
    s.add("screenshot " + dir.file("smithy.png"));
    std::vector<int> details, composes;
    for (int i = 0; i < 2; ++i) {
        details.push_back(s.add("tap_node " + kSide + "forge_equipment_panel/forge_equipment_list/ui::Layout/forge_item_" + std::to_string(i)));
        s.add("advance 0.5");
        composes.push_back(s.add("tap_node LOBBY_SCENE_01/PopupItem/item_board/item_compose"));
        s.add("advance 0.5");
    }
    const int panelDump = s.add("dump-json");
    const int composed = s.add("tap_node " + kSide + "forge_compose_bg/forge_compose");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int requests = s.add("http requests");
    const int saved = s.add("save_file cha_01_item_1 cha_01_item_2 cha_01_item_3 dia");
    const int aniDump = s.add("dump-json");
    s.add("advance 1.5");
    const int resultDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    // Both weapons in the smithy's list.
    EXPECT_EQ(r[opened]["class"].asString(), "PopupForge");
    const Json::Value* list = testing_support::findNamed(r[listDump]["dump"]["scene"], "forge_equipment_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(testing_support::countText(Json::FastWriter().write(*list), "\"C_Inventory_Slot\""), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(r[details[i]]["node"].asString().find("forge_item_"), std::string::npos);
        EXPECT_NE(r[composes[i]]["node"].asString().find("item_compose"), std::string::npos);
    }

    // Two marks and the price of two.
    const Json::Value* panel = testing_support::findNamed(r[panelDump]["dump"]["scene"], "forge_compose_bg");
    ASSERT_NE(panel, nullptr);
    int marks = 0;
    for (int i = 0; i < 4; ++i) {
        const Json::Value* m = testing_support::findNamed(*panel, "forge_compose_mark_" + std::to_string(i));
        marks += m && (*m)["visible"].asBool();
    }
    EXPECT_EQ(marks, 2);
    const std::vector<std::string> texts = testing_support::labelTexts(*panel);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "20"), texts.end());

    // The report, then both records gone and one new in their place.
    EXPECT_NE(r[composed]["node"].asString().find("forge_compose"), std::string::npos);
    bool reported = false;
    for (const Json::Value& q : r[requests]["requests"])
        reported |= q["url"].asString().find("online_compose_check.php?") != std::string::npos &&
                    q["body"].asString().find("item_ea=2") != std::string::npos;
    EXPECT_TRUE(reported);
    const Json::Value& v = r[saved]["values"];
    const int n1 = r[made1]["item"]["number"].asInt(), n2 = r[made2]["item"]["number"].asInt();
    int records = 0;
    for (int n = 1; n <= 3; ++n) records += v["cha_01_item_" + std::to_string(n)].isObject();
    EXPECT_EQ(records, 1);
    EXPECT_FALSE(n1 == n2);
    EXPECT_DOUBLE_EQ(v["dia"].asDouble(), r[before]["progress"]["currencies"]["dia"].asDouble() - 20);

    // The animation, and 1.5 s later the result.
    EXPECT_TRUE(testing_support::popupOnStack(r[aniDump], 15, "PopupItemComposeAni"));
    EXPECT_TRUE(testing_support::popupOnStack(r[resultDump], 14, "PopupComposeResult"));
    EXPECT_FALSE(testing_support::popupOnStack(r[resultDump], 15, "PopupItemComposeAni"));

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    EXPECT_TRUE(std::ifstream(dir.file("smithy.png")).good());
}

}  // namespace
