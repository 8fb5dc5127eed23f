// The draw shop as a player meets it, through the command channel against the local game server:
// from a fresh title to the hub, the free weapon draw opened box by box, the developer keys spent
// on ten gold weapon draws, and ten card draws for diamonds.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json::Value parsed(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

// The current hero's weapons in an `items` reply.
int weapons(const Json::Value& reply) {
    int n = 0;
    for (const Json::Value& i : reply["items"]["inventory"]) n += i["part"].asInt() == 0;
    return n;
}

int cardCopies(const Json::Value& save) {
    int n = 0;
    for (const std::string& k : save.getMemberNames())
        if (k.rfind("card_", 0) == 0 && k.find("_value_") != std::string::npos) n += save[k].asInt();
    return n;
}

// Every card count key, for a save_file command.
std::string cardKeys() {
    std::string out;
    const std::pair<const char*, int> tiers[] = {{"common", 15}, {"rare", 10}, {"epic", 10}, {"legend", 5}};
    for (const auto& [tier, n] : tiers)
        for (int i = 1; i <= n; ++i) {
            char k[40];
            std::snprintf(k, sizeof k, " card_%s_value_%02d", tier, i);
            out += k;
        }
    return out.substr(1);
}

TEST(DrawRoad, FreeKeyAndDiamondDrawsFromTheHub) {
    testing_support::TempDir dir;
    const std::string shop = "LOBBY_SCENE_01/PopupItemGacha/";
    std::ostringstream script;
    // The boot road to the hub, as a new player takes it.
    script << "advance 10\ntap_node C_MAINLOADING/signin_button\nrun_until scene Intro_Scene 5\nserver wait 10\n"
           << "advance 0.5\ntap_node Intro_Scene/skip_button\nrun_until scene Loading_Scene 5\n"
           << "run_until scene INTRO_BATTLE_SCENE 10\nrun_until scene Loading_Scene 20\n"
           << "run_until scene LOBBY_SCENE_01 10\n"
           << "advance 4\nserver wait 5\ntap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n"
           << "tap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\n"
           << "tap 240 200\nadvance 2\ntap 240 200\nadvance 2\ntap 240 200\nadvance 2\nadvance 1\n"
           << "items\n"                                                         // reply 0 of the marks below
           << "tap 25 195\nstep 2\n"
           << "dump-json " << dir.file("opened.json") << "\n"
           << "screenshot " << dir.file("shop.png") << "\n"
           << "tap 143 48\nstep 2\n"                                            // the free weapon draw
           << "save_file is_get_free_gacha_00 quest_tutorial_now_value_14\n"    // mark 1
           << "dump-json " << dir.file("drawing.json") << "\n"
           << "key 6\nstep 2\n"
           << "dump-json " << dir.file("after-back.json") << "\n"
           << "advance 3.5\ntap 240 20\nstep 2\ntap 240 20\nstep 2\n"           // open all, confirm
           << "items\n"                                                         // mark 2
           << "save_file key_silver_value key_gold_value\n"                     // mark 3, before the "+"
           << "tap_node " << shop << "gacha_key_box_silver/gacha_key_plus\n"
           << "save_file key_silver_value key_gold_value\n"                     // mark 4
           << "tap 413 48\n"                                                    // gold x10 for keys
           << "save_file key_gold_value\n"                                      // mark 5
           << "advance 5.5\ntap 240 20\nstep 2\n"
           << "screenshot " << dir.file("boxes.png") << "\n"
           << "tap 240 20\nstep 2\n"
           << "items\n"                                                         // mark 6
           << "save_file dia " << cardKeys() << "\n"                              // mark 7
           << "progress add dia 450\n"
           << "tap_node " << shop << "gacha_tab_3\n"
           << "tap 413 48\nstep 2\n"                                            // gold x10 cards, 450 diamonds
           << "dump-json " << dir.file("cards.json") << "\n"
           << "missing_assets\n"                                                // mark 8
           << "quit\n";
    std::ofstream(dir.file("cmds.txt")) << script.str();
    const std::string cmd = "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + std::string(THORNWICK_SOURCE_DIR) +
                            "/scripts/play.sh " + THORNWICK_BINARY_DIR + " --headless --seed 7 --writable " +
                            dir.file("game") + " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    const auto replies = testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
    ASSERT_GT(replies.size(), 40u) << slurp(dir.file("err.log")).substr(0, 3000);
    std::vector<Json::Value> marks;
    for (const Json::Value& r : replies) {
        EXPECT_TRUE(r["ok"].asBool() || r.isMember("exit")) << Json::FastWriter().write(r);
        if (r.isMember("items") || r.isMember("values") || r.isMember("assets")) marks.push_back(r);
    }
    ASSERT_EQ(marks.size(), 9u);

    auto popups = [&](const char* name) { return parsed(slurp(dir.file(name)))["sections"]["popups"]; };
    auto classes = [](const Json::Value& list) {
        std::vector<std::string> out;
        for (const Json::Value& p : list) out.push_back(p["class"].asString());
        return out;
    };
    const Json::Value opened = parsed(slurp(dir.file("opened.json")));
    ASSERT_FALSE(popups("opened.json").empty());
    EXPECT_EQ(popups("opened.json")[popups("opened.json").size() - 1]["index"].asInt(), 143);

    // The free draw: its flag in the file at once (with guide quest 13's count of the opening,
    // kept in the store until this write), the result over the shop; the back key is locked.
    EXPECT_TRUE(marks[1]["values"]["is_get_free_gacha_00"].asBool());
    EXPECT_EQ(marks[1]["values"]["quest_tutorial_now_value_14"].asInt(), 1);
    const auto drawing = classes(popups("drawing.json"));
    ASSERT_GE(drawing.size(), 2u);
    EXPECT_EQ(drawing.back(), "PopupItemGachaAni");
    EXPECT_EQ(drawing[drawing.size() - 2], "PopupItemGacha");
    EXPECT_EQ(classes(popups("after-back.json")), drawing) << "the back key changes nothing";
    EXPECT_EQ(weapons(marks[2]), weapons(marks[0]) + 1);

    // Developer keys, then ten gold weapon draws for them.
    // (A new player holds the keys of the first day's gifts: the "+" adds ten to each.)
    const int silver = marks[3]["values"]["key_silver_value"].asInt(), gold = marks[3]["values"]["key_gold_value"].asInt();
    EXPECT_EQ(marks[4]["values"]["key_silver_value"].asInt(), std::min(99, silver + 10));
    EXPECT_EQ(marks[4]["values"]["key_gold_value"].asInt(), std::min(99, gold + 10));
    EXPECT_EQ(marks[5]["values"]["key_gold_value"].asInt(), std::min(99, gold + 10) - 10);
    EXPECT_EQ(weapons(marks[6]), weapons(marks[2]) + 10);

    // Ten card draws for 450 diamonds (no gold key left, so the diamond button takes the touch).
    const Json::Value save = parsed(slurp(dir.file("game/user_data.json")));
    EXPECT_EQ(save["dia"].asDouble(), marks[7]["values"]["dia"].asDouble());
    const int copies = cardCopies(save) - cardCopies(marks[7]["values"]);
    EXPECT_GE(copies, 10);
    EXPECT_LE(copies, 100);
    EXPECT_EQ(save["quest_daily_now_value_12"].asInt(), 1);
    EXPECT_EQ(classes(popups("cards.json")).back(), "PopupItemGachaAni");
    // Every record drawn is on disk: one free weapon and ten for keys.
    int records = 0;
    for (const std::string& k : save.getMemberNames())
        if (k.rfind("cha_01_item_", 0) == 0 && save[k].isObject()) ++records;
    EXPECT_EQ(records, weapons(marks[6]));

    // No art of these screens is missing but the background, a placeholder like every hub picture
    // (the data set ships no sounds).
    for (const Json::Value& m : marks[8]["assets"]) {
        const std::string a = m.asString();
        if (a.rfind("sound:", 0) == 0) continue;
        for (const char* own : {"gacha", "particle_finish", "btn_mark", "ani_icon", "box_select"})
            EXPECT_TRUE(a.find(own) == std::string::npos || a == "image:bg/town/10_gacha_background.png") << a;
    }
    for (const char* shot : {"shop.png", "boxes.png"}) EXPECT_GT(slurp(dir.file(shot)).size(), 1000u) << shot;
    if (const char* keep = std::getenv("THORNWICK_DRAW_SHOTS"))
        for (const char* shot : {"shop.png", "boxes.png"})
            std::ofstream(std::string(keep) + "/" + shot, std::ios::binary) << slurp(dir.file(shot));
}

}  // namespace
