// The draw shop as a player meets it, through the command channel against the local game server:
// from a fresh title to the hub, the free weapon draw opened box by box, the developer keys spent
// on ten gold weapon draws, and ten card draws for diamonds.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

// The current hero's weapons in an `items` reply.
int weapons(const Json::Value& reply) {
    int n = 0;
    for (const Json::Value& i : reply["items"]["inventory"]) n += i["part"].asInt() == 0;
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

int cardCopies(const Json::Value& values) {
    int n = 0;
    for (const std::string& k : values.getMemberNames())
        if (k.rfind("card_", 0) == 0) n += values[k].asInt();
    return n;
}

std::vector<std::string> popupClasses(const Json::Value& dumpReply) {
    std::vector<std::string> out;
    for (const Json::Value& p : dumpReply["dump"]["sections"]["popups"]) out.push_back(p["class"].asString());
    return out;
}

TEST(DrawRoad, FreeKeyAndDiamondDrawsFromTheHub) {
    testing_support::TempDir dir;
    const std::string shop = "LOBBY_SCENE_01/PopupItemGacha/";
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    const int itemsBefore = s.add("items");
    s.add("tap 25 195");  // the hub's draw button
    s.add("step 2");
    const int opened = s.add("dump-json");
    s.add("screenshot " + dir.file("shop.png"));
    s.add("tap 143 48");  // the free weapon draw
    s.add("step 2");
    const int freeFlag = s.add("save_file is_get_free_gacha_00 quest_tutorial_now_value_14");
    const int drawing = s.add("dump-json");
    s.add("key 6");
    s.add("step 2");
    const int afterBack = s.add("dump-json");
    s.add("advance 3.5");
    s.add("tap 240 20");  // open all
    s.add("step 2");
    s.add("tap 240 20");  // confirm
    s.add("step 2");
    const int afterFree = s.add("items");
    const int keysBefore = s.add("save_file key_silver_value key_gold_value");
    s.add("tap_node " + shop + "gacha_key_box_silver/gacha_key_plus");
    const int keysAfter = s.add("save_file key_silver_value key_gold_value");
    s.add("tap 413 48");  // gold x10 for keys
    const int keysSpent = s.add("save_file key_gold_value");
    s.add("advance 5.5");
    s.add("tap 240 20");
    s.add("step 2");
    s.add("screenshot " + dir.file("boxes.png"));
    s.add("tap 240 20");
    s.add("step 2");
    const int afterKeys = s.add("items");
    const int cardsBefore = s.add("save_file dia " + cardKeys());
    s.add("progress add dia 450");
    s.add("tap_node " + shop + "gacha_tab_3");
    s.add("tap 413 48");  // gold x10 cards: no gold key left for ten, so the diamond button takes it
    s.add("step 2");
    const int cardsDrawn = s.add("dump-json");
    const int cardsAfter = s.add("save_file dia " + cardKeys());
    // The older draw popup, which only the popup command opens.
    s.add("popup_close all");
    s.add("popup 17");
    s.add("step 2");
    const int older = s.add("dump-json");
    s.add("screenshot " + dir.file("older.png"));
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_EQ(run.replies.size(), s.lines.size() + 1) << run.err.substr(0, 3000);
    for (int i : reached) ASSERT_TRUE(run.replies[i]["met"].asBool()) << s.lines[i];
    for (const Json::Value& r : run.replies) EXPECT_TRUE(r["ok"].asBool() || r.isMember("exit")) << Json::FastWriter().write(r);
    auto values = [&](int i) { return run.replies[i]["values"]; };

    EXPECT_TRUE(testing_support::popupOnStack(run.replies[opened], 143, "PopupItemGacha"));
    EXPECT_EQ(popupClasses(run.replies[opened]).back(), "PopupItemGacha");

    // The free draw: its flag in the file at once (with guide quest 13's count of the opening,
    // kept in the store until this write), the result over the shop; the back key is locked.
    EXPECT_TRUE(values(freeFlag)["is_get_free_gacha_00"].asBool());
    EXPECT_EQ(values(freeFlag)["quest_tutorial_now_value_14"].asInt(), 1);
    const auto stack = popupClasses(run.replies[drawing]);
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack.back(), "PopupItemGachaAni");
    EXPECT_EQ(stack[stack.size() - 2], "PopupItemGacha");
    EXPECT_EQ(popupClasses(run.replies[afterBack]), stack) << "the back key changes nothing";
    EXPECT_EQ(weapons(run.replies[afterFree]), weapons(run.replies[itemsBefore]) + 1);

    // Developer keys (a new player holds the first day's gifts: the "+" adds ten to each), then
    // ten gold weapon draws for ten of them.
    const int silver = values(keysBefore)["key_silver_value"].asInt(), gold = values(keysBefore)["key_gold_value"].asInt();
    EXPECT_EQ(values(keysAfter)["key_silver_value"].asInt(), std::min(99, silver + 10));
    EXPECT_EQ(values(keysAfter)["key_gold_value"].asInt(), std::min(99, gold + 10));
    EXPECT_EQ(values(keysSpent)["key_gold_value"].asInt(), std::min(99, gold + 10) - 10);
    EXPECT_EQ(weapons(run.replies[afterKeys]), weapons(run.replies[afterFree]) + 10);

    // Ten card draws for the 450 diamonds, each of 1..10 copies.
    EXPECT_EQ(values(cardsAfter)["dia"].asDouble(), values(cardsBefore)["dia"].asDouble());
    const int copies = cardCopies(values(cardsAfter)) - cardCopies(values(cardsBefore));
    EXPECT_GE(copies, 10);
    EXPECT_LE(copies, 100);
    EXPECT_EQ(popupClasses(run.replies[cardsDrawn]).back(), "PopupItemGachaAni");

    // The older popup: five tabs, six free draw cells.
    EXPECT_TRUE(testing_support::popupOnStack(run.replies[older], 17, "PopupGacha"));
    const std::string olderDump = Json::FastWriter().write(run.replies[older]["dump"]);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(testing_support::countText(olderDump, "\"gacha_tab_" + std::to_string(t) + "\""), 1) << t;
    for (int r = 0; r < 6; ++r) EXPECT_EQ(testing_support::countText(olderDump, "\"gacha_cell_0_" + std::to_string(r) + "\""), 1) << r;
    EXPECT_EQ(testing_support::countText(olderDump, "\"gacha_cell_0_6\""), 0);

    // Every weapon drawn has its record on disk.
    std::ifstream in(dir.file("game/user_data.json"));
    Json::Value save;
    Json::Reader().parse(in, save);
    int records = 0;
    for (const std::string& k : save.getMemberNames())
        if (k.rfind("cha_01_item_", 0) == 0 && save[k].isObject()) ++records;
    EXPECT_EQ(records, weapons(run.replies[afterKeys]));
    // The daily quest counts after the draw's own write; the file has it from the quit's.
    EXPECT_EQ(save["quest_daily_now_value_12"].asInt(), 1);

    // Nothing these screens ask for is outside the data set; of the manifest's placeholders only
    // the background shows, a loose picture like every hub background.
    EXPECT_TRUE(testing_support::assetsOutsideTheManifest(run.replies[assetsBefore], run.replies[assetsAfter]).empty());
    for (const Json::Value& m : run.replies[assetsAfter]["assets"]) {
        const std::string a = m.asString();
        if (a.rfind("sound:", 0) == 0) continue;
        for (const char* own : {"gacha", "particle_finish", "btn_mark", "ani_icon", "box_select"})
            EXPECT_TRUE(a.find(own) == std::string::npos || a == "image:bg/town/10_gacha_background.png") << a;
    }
    for (const char* shot : {"shop.png", "boxes.png", "older.png"}) {
        std::ifstream f(dir.file(shot), std::ios::binary);
        std::stringstream bytes;
        bytes << f.rdbuf();
        EXPECT_GT(bytes.str().size(), 1000u) << shot;
        if (const char* keep = std::getenv("THORNWICK_DRAW_SHOTS"))
            std::ofstream(std::string(keep) + "/" + shot, std::ios::binary) << bytes.str();
    }
}

}  // namespace
