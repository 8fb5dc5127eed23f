// The shop as a player meets it, through the command channel against the local game server:
// sign in on a fresh title, open the shop, buy on four tabs, watch an ad, leave and come back.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json::Value saved(const testing_support::TempDir& dir) {
    Json::Value v;
    Json::Reader().parse(slurp(dir.file("game/user_data.json")), v);
    return v;
}

TEST(ShopRoad, APlayerBuysOnEveryKindOfTabAndLeaves) {
    testing_support::TempDir dir;
    const std::string shop = "LOBBY_SCENE_01/PopupShop/";
    const std::string cells = shop + "shop_box_layer/shop_box/";
    std::ostringstream script;
    // The boot road to the hub, as a new player takes it.
    script << "advance 10\ntap_node C_MAINLOADING/signin_button\nrun_until scene Intro_Scene 5\nserver wait 60\n"
           << "advance 0.5\ntap_node Intro_Scene/skip_button\nrun_until scene Loading_Scene 5\n"
           << "run_until scene INTRO_BATTLE_SCENE 10\n" << testing_support::leaveTutorialForHomeText()
           << "run_until scene Loading_Scene 20\n"
           << "run_until scene LOBBY_SCENE_01 10\n"
           // A new player's first day opens the attendance board 3.5 s in; it is closed first.
           << "advance 4\nserver wait 60\ntap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n"
           // Then the guide's seven lines of a first visit, each tapped once it is written out.
           << "tap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\n"
           << "tap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\nadvance 1\n"
           << "tap_node LOBBY_SCENE_01/bottomLayer/shopButton\nstep 2\n"
           << "dump-json " << dir.file("opened.json") << "\n"
           << "screenshot " << dir.file("tab0.png") << "\n"
           // Diamonds: bundle 1.
           << "tap_node " << shop << "shop_tab_4\n"
           << "screenshot " << dir.file("tab4.png") << "\n"
           << "tap_node " << cells << "shop_list_4/shop_cells/shop_cell_1/shop_cell_root/shop_cell_buy\n"
           << "dump-json " << dir.file("after-bundle.json") << "\n"
           << "popup_close\n"  // the reward list each grant opens
           // Gold: offer 1 for 10 diamonds, confirmed.
           << "tap_node " << shop << "shop_tab_5\n"
           << "tap_node " << cells << "shop_list_5/shop_cells/shop_cell_1/shop_cell_root/shop_cell_buy\n"
           << "tap_node LOBBY_SCENE_01/PopupOk/#301\n"
           << "popup_close\n"
           // Ads (before the ad removal of package 1): offer 2 watched to the end, offer 3 skipped.
           << "tap_node " << shop << "shop_tab_6\nscreenshot " << dir.file("tab6.png") << "\n"
           << "tap_node " << shop << "shop_tab_7\nadvance 61\n"
           << "ad complete\n"
           << "tap_node " << cells << "shop_list_7/shop_cells/shop_cell_1/shop_cell_root/shop_ad_watch\n"
           << "advance 3\n"
           << "popup_close\n"
           << "ad skip\n"
           << "tap_node " << cells << "shop_list_7/shop_cells/shop_cell_2/shop_cell_root/shop_ad_watch\n"
           << "advance 3\n"
           // Packages: package 1, twice.
           << "tap_node " << shop << "shop_tab_2\n"
           << "tap_node " << cells << "shop_list_2/shop_cells/shop_cell_0/shop_cell_root/shop_cell_buy\n"
           << "popup_close\n"
           << "tap_node " << cells << "shop_list_2/shop_cells/shop_cell_0/shop_cell_root/shop_cell_buy\n"
           << "dump-json " << dir.file("after-package.json") << "\n"
           // Pass 1: the grant button.
           << "tap_node " << shop << "shop_tab_0\n"
           << "tap_node " << cells << "shop_list_0/shop_cells/pass_grant\n"
           << "tap_node " << shop << "shop_back\n"
           << "dump-json " << dir.file("closed.json") << "\n"
           << "tap_node LOBBY_SCENE_01/bottomLayer/shopButton\nstep 2\n"
           << "dump-json " << dir.file("reopened.json") << "\n"
           << "quit\n";
    std::ofstream(dir.file("cmds.txt")) << script.str();
    const std::string cmd = "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + testing_support::sourceDir() +
                            "/scripts/play.sh " + testing_support::binaryDir() + " --headless --writable " + dir.file("game") +
                            " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    const auto replies = testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
    ASSERT_GT(replies.size(), 20u) << slurp(dir.file("err.log")).substr(0, 3000);
    for (const Json::Value& r : replies)
        EXPECT_TRUE(r["ok"].asBool() || r.isMember("exit")) << Json::FastWriter().write(r);

    auto dumpOf = [&](const char* name) {
        Json::Value v;
        Json::Reader().parse(slurp(dir.file(name)), v);
        return v;
    };
    auto popups = [](const Json::Value& d) { return Json::FastWriter().write(d["sections"]["popups"]); };
    const Json::Value opened = dumpOf("opened.json");
    EXPECT_NE(popups(dumpOf("after-bundle.json")).find("PopupReward"), std::string::npos) << "the reward list";
    EXPECT_NE(popups(opened).find("PopupShop"), std::string::npos) << popups(opened);
    const Json::Value& before = opened["sections"]["save"]["values"];
    const Json::Value save = saved(dir);
    // + 100 (bundle 1) - 10 (gold 1) + 500 (package 1) + 20 (ad offer 2); the second package touch
    // and the skipped ad gave nothing.
    EXPECT_EQ(save["dia"].asDouble() - before["dia"].asDouble(), 610);
    EXPECT_EQ(save["gold"].asDouble() - before["gold"].asDouble(), 200 + 5000);
    EXPECT_EQ(save["power_roll"].asDouble(), before["power_roll"].asDouble()) << "the skipped ad paid nothing";
    EXPECT_TRUE(save["remove_Ads"].asBool());
    EXPECT_TRUE(save["super_package_purchase_00"].asBool());
    EXPECT_TRUE(save["pass_purchase_possible_01"].asBool());
    EXPECT_GT(save["quest_tutorial_now_value_25"].asInt(), before["quest_tutorial_now_value_25"].asInt());
    EXPECT_EQ(popups(dumpOf("closed.json")).find("PopupShop"), std::string::npos);
    EXPECT_NE(popups(dumpOf("reopened.json")).find("PopupShop"), std::string::npos);
    for (const char* shot : {"tab0.png", "tab4.png", "tab6.png"}) EXPECT_GT(slurp(dir.file(shot)).size(), 1000u) << shot;
    if (const char* keep = std::getenv("THORNWICK_SHOP_SHOTS"))
        for (const char* shot : {"tab0.png", "tab4.png", "tab6.png"})
            std::ofstream(std::string(keep) + "/" + shot, std::ios::binary) << slurp(dir.file(shot));
}

}  // namespace
