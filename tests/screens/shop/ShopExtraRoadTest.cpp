// The stand-aside shop screens as a player reaches them through the command channel of the real
// game with its local server: the secret shop, the count selectors, the gold ticket, the pass
// popup and the random box, from a fresh save in the hub.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>
#include <tinyxml2.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

// Column `col` of row `row` of a shipped table.
int tableInt(const std::string& table, int row, int col) {
    tinyxml2::XMLDocument doc;
    doc.LoadFile((testing_support::sourceDir() + "/data/game_data/" + table + ".xml").c_str());
    const tinyxml2::XMLElement* r = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr;
    for (int i = 1; r && i < row; ++i) r = r->NextSiblingElement();
    const tinyxml2::XMLElement* c = r ? r->FirstChildElement() : nullptr;
    for (int i = 0; c && i < col; ++i) c = c->NextSiblingElement();
    return c && c->GetText() ? std::atoi(c->GetText()) : 0;
}

double num(const Json::Value& saveReply, const std::string& key) { return saveReply["values"][key].asDouble(); }

TEST(ShopExtraRoad, SecretShopSelectorsTicketPassAndRandomBox) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int added = s.add("progress add dia 5000");
    const std::string secret = "pop_secret_shop/secret_board/";
    const std::string cell0 = secret + "secret_list_box/secret_list/secret_cells/secret_cell_0/shop_cell_root/";

    // The secret shop: offer 0 bought and confirmed, sold out within half a second; then the
    // diamond reset.
    const int opened91 = s.add("popup 91");
    s.add("step 2");
    const int list91 = s.add("dump-json");
    s.add("screenshot " + dir.file("secret_shop.png"));
    const int before91 = s.add("save_file dia secret_shop_list_00");
    s.add("tap_node " + cell0 + "secret_buy");
    s.add("tap_node PopupOk/#0");
    const int bought = s.add("save_file dia secret_shop_list_00 secret_shop_is_purchse_00");
    s.add("advance 0.6");
    const int soldOut = s.add("dump-json");
    s.add("tap_node " + secret + "secret_dia_reset");
    s.add("tap_node pop_secret_shop/PopupOk/#100");
    const int reset = s.add(
        "save_file dia is_reset_secretshop_dia secret_shop_list_00 secret_shop_list_01 secret_shop_list_02 "
        "secret_shop_list_03 secret_shop_list_04 secret_shop_list_05 secret_shop_is_purchse_00");
    s.add("popup_close");

    // Enhance rolls: one step (200), confirmed; then plus held for a second.
    s.add("popup 97");
    s.add("advance 0.5");
    s.add("screenshot " + dir.file("enhance_rolls.png"));
    const int before97 = s.add("save_file dia upgrade_stone");
    s.add("tap_node pop_enhance_roll_buy/selector_board/selector_plus");
    s.add("tap_node pop_enhance_roll_buy/selector_board/selector_confirm");
    const int after97 = s.add("save_file dia upgrade_stone");
    s.add("long_press 215 126.5 1");
    const int held = s.add("dump-json");
    s.add("popup_close");

    // One VIP potion: in the file at once.
    s.add("popup 96");
    s.add("advance 0.5");
    s.add("tap_node pop_vip_potion_buy/selector_board/selector_confirm");
    const int after96 = s.add("save_file dia vip_potion_value");
    s.add("popup_close");

    // The gold ticket: armed by its confirm button, claimed at the next opening.
    s.add("popup 59");
    s.add("advance 0.5");
    s.add("screenshot " + dir.file("ticket.png"));
    s.add("tap_node pop_ticket/ticket_board/ticket_confirm");
    s.add("popup_close");
    const int before59 = s.add("save_file dia vip_potion_value upgrade_stone");
    s.add("popup 59");
    s.add("advance 2.5");
    const int after59 = s.add("save_file dia vip_potion_value upgrade_stone ticket_gold_get_count");
    s.add("popup_close");

    // The pass popup: pass 2 granted shows its owned look.
    s.add("popup 158");
    s.add("step 2");
    s.add("tap_node PopupPass/shop_tab_1");
    s.add("tap_node PopupPass/shop_box_layer/shop_box/shop_list_1/shop_cells/pass_grant");
    s.add("advance 2");
    const int passDump = s.add("dump-json");
    const int passSave = s.add("save_file pass_purchase_possible_02");
    s.add("popup_close");

    // A random box without a draw kind: four rows of empty frames, then close; the back key
    // works again (it opens the hub's exit question).
    s.add("popup 20");
    s.add("advance 4");
    const int boxDump = s.add("dump-json");
    s.add("tap_node pop_gacha_ani/box_close");
    const int afterBox = s.add("dump-json");
    s.add("key back");
    s.add("step 2");
    const int afterBack = s.add("dump-json");
    s.add("popup_close all");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    ASSERT_GT(run.replies.size(), static_cast<size_t>(passSave)) << run.err.substr(0, 3000);
    for (int i : reached) ASSERT_TRUE(run.replies[i]["met"].asBool()) << i << run.err.substr(0, 2000);
    for (size_t i = 0; i < run.replies.size(); ++i)
        EXPECT_TRUE(run.replies[i]["ok"].asBool() || run.replies[i].isMember("exit"))
            << i << " " << s.lines[i] << " " << Json::FastWriter().write(run.replies[i]);
    const auto& r = run.replies;

    // Six offers.
    EXPECT_EQ(r[opened91]["class"].asString(), "PopupSecretShop");
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(testing_support::findNamed(r[list91]["dump"]["scene"], "secret_cell_" + std::to_string(i)), nullptr) << i;
    // Offer 0: its price spent, its material's amount added in the file.
    const int row = static_cast<int>(num(r[before91], "secret_shop_list_00"));
    const int type = tableInt("secret_shop", row, 3), amount = tableInt("secret_shop", row, 4),
              price = tableInt("secret_shop", row, 5);
    ASSERT_GT(price, 0);
    EXPECT_EQ(r[added]["progress"]["currencies"]["dia"].asDouble() - num(r[bought], "dia"), price);
    EXPECT_TRUE(r[bought]["values"]["secret_shop_is_purchse_00"].asBool());
    char key[32];
    std::snprintf(key, sizeof key, "grocery_%03d_values", type);
    const Json::Value* soldButton = testing_support::findNamed(r[soldOut]["dump"]["scene"], "secret_sold_out");
    ASSERT_NE(soldButton, nullptr);
    EXPECT_TRUE((*soldButton)["visible"].asBool()) << "sold out within half a second";
    // The diamond reset: 300 more, a new list, the flag set.
    EXPECT_EQ(num(r[bought], "dia") - num(r[reset], "dia"), 300);
    EXPECT_TRUE(r[reset]["values"]["is_reset_secretshop_dia"].asBool());
    EXPECT_FALSE(r[reset]["values"]["secret_shop_is_purchse_00"].asBool()) << "a new list is unbought";
    for (int i = 0; i < 6; ++i) {
        const Json::Value& v = r[reset]["values"]["secret_shop_list_0" + std::to_string(i)];
        EXPECT_TRUE(v.isInt() && v.asInt() >= 1 && v.asInt() <= 420) << i;
    }

    // Enhance rolls: 200 for 400 diamonds; the held plus stops near 5,300.
    EXPECT_EQ(num(r[before97], "dia") - num(r[after97], "dia"), 400);
    EXPECT_EQ(num(r[after97], "upgrade_stone") - num(r[before97], "upgrade_stone"), 200);
    const std::vector<std::string> heldTexts = testing_support::labelTexts(r[held]["dump"]["scene"]);
    int count = 0;
    for (const std::string& t : heldTexts)
        if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) count = std::max(count, std::stoi(t));
    EXPECT_GE(count, 5000);
    EXPECT_LE(count, 5600);

    // The VIP potion: 100 diamonds, the count on disk.
    EXPECT_EQ(num(r[after97], "dia") - num(r[after96], "dia"), 100);
    EXPECT_EQ(num(r[after96], "vip_potion_value"), 1);

    // The ticket's claim.
    EXPECT_EQ(num(r[after59], "dia") - num(r[before59], "dia"), 1000);
    EXPECT_EQ(num(r[after59], "vip_potion_value") - num(r[before59], "vip_potion_value"), 5);
    EXPECT_EQ(num(r[after59], "upgrade_stone") - num(r[before59], "upgrade_stone"), 1000);
    EXPECT_EQ(num(r[after59], "ticket_gold_get_count"), 1);

    // The pass popup's owned look.
    EXPECT_TRUE(r[passSave]["values"]["pass_purchase_possible_02"].asBool());
    const Json::Value* grant = testing_support::findNamed(r[passDump]["dump"]["scene"], "pass_grant");
    ASSERT_NE(grant, nullptr);

    // The random box: twenty empty frames, the close button, the lock gone with it.
    const Json::Value* box = testing_support::findNamed(r[boxDump]["dump"]["scene"], "pop_gacha_ani");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(testing_support::findNamed(*box, "box_close"), nullptr);
    EXPECT_FALSE(testing_support::popupOnStack(r[afterBox], 20, "PopupRandomGachaAni"));
    EXPECT_GT(r[afterBack]["dump"]["sections"]["popups"].size(), r[afterBox]["dump"]["sections"]["popups"].size())
        << "the back key opens the exit question again";

    // The material bought in the secret shop, in the file at the end.
    std::ifstream in(dir.file("game/user_data.json"));
    Json::Value save;
    Json::Reader().parse(in, save);
    EXPECT_GE(save[key].asDouble(), amount);

    for (const char* shot : {"secret_shop.png", "enhance_rolls.png", "ticket.png"}) {
        std::ifstream f(dir.file(shot), std::ios::binary | std::ios::ate);
        EXPECT_GT(static_cast<long>(f.tellg()), 1000L) << shot;
        if (const char* keep = std::getenv("THORNWICK_SHOP_SHOTS")) {
            std::ifstream src(dir.file(shot), std::ios::binary);
            std::ofstream(std::string(keep) + "/" + shot, std::ios::binary) << src.rdbuf();
        }
    }
}

}  // namespace
