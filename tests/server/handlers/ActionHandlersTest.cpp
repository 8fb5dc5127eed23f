/*
 * Tests the scripts that log a player's compose, gacha and craft actions, and the purchase counts
 * read back from that log. An accepted action answers LogInsertCompleted, a bad argument or a
 * spent limit an empty reply, and a wrong uuid its own token.
 */
#include <json/json.h>

#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
namespace tok = srv::tok;

namespace {

class ActionScripts : public ServerFixture {};

TEST_F(ActionScripts, ChecksLogOnlyValidActionsOfTheRightAccount) {
    TestAccount a = newAccount(), b = newAccount();
    // A real account number with another account's uuid, so only the match between the two can
    // fail.
    std::string wrong = "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid;
    struct Case {
        const char* script;
        std::string args;
        const char* token;
    } cases[] = {
        {"online_compose_check.php?", "item_type=2&item_ea=3&item_avg_lv=12.5", tok::LogInsertCompleted},
        {"online_compose_check.php?", "item_type=8&item_ea=3&item_avg_lv=12.5", ""},
        {"online_compose_check.php?", "item_type=2&item_ea=51&item_avg_lv=12.5", ""},
        {"online_compose_check.php?", "item_type=2&item_ea=0&item_avg_lv=12.5", ""},
        {"online_compose_check.php?", "item_type=2&item_ea=3&item_avg_lv=x", ""},
        {"online_gacha_check.php?", "gacha_type=1000", tok::LogInsertCompleted},
        {"online_gacha_check.php?", "gacha_type=1001", tok::LogInsertCompleted},
        {"online_gacha_check.php?", "gacha_type=999", ""},
        {"online_craft_stone_check.php?", "stone_type=25", tok::LogInsertCompleted},
        {"online_craft_stone_check.php?", "stone_type=26", ""},
        {"online_craft_stone_check.php?", "stone_type=0", ""},
        {"online_craft_equipment_check.php?", "equipment_type=26", tok::LogInsertCompleted},
        {"online_craft_equipment_check.php?", "equipment_type=25", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.script, a.pair() + "&" + c.args), c.token) << c.script << " " << c.args;
        // The wrong uuid is sent with the invalid arguments too and still gets the identity token,
        // so identity is checked before the arguments.
        EXPECT_EQ(call(c.script, wrong + "&" + c.args), tok::NotUseingNameUuid) << c.script;
    }
    Json::Value v;
    std::istringstream in(call("inapp_gacha_purchase_count.php?", a.pair()));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr));
    // The loop logged one gacha of type 1000 and one of 1001 for a. The refused type 999 and the
    // calls with b's uuid added nothing. Only five actions were accepted in all, so the limit of
    // ten a minute stays out of the way.
    EXPECT_EQ(v["equipment_gacha_01_purchase_count"].asInt(), 1);
    EXPECT_EQ(v["equipment_gacha_02_purchase_count"].asInt(), 1);
    EXPECT_TRUE(v["stone_gacha_01_purchase_count"].isInt());
    EXPECT_EQ(call("inapp_gacha_purchase_count.php?", wrong), tok::DataError);
    EXPECT_EQ(call("inapp_gacha_purchase_count.php?", "user_num=9&user_uuid=" + a.uuid), tok::PostNoData);
}

TEST_F(ActionScripts, AtMostTenConfirmedActionsPerMinute) {
    shiftClock(0);
    TestAccount a = newAccount(), b = newAccount();
    // Ten accepted crafts fill the minute, so the gacha that follows is refused although its
    // arguments are valid.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(call("online_craft_stone_check.php?", a.pair() + "&stone_type=3"), tok::LogInsertCompleted) << i;
    // The limit spans all four kinds, and only this account.
    EXPECT_EQ(call("online_gacha_check.php?", a.pair() + "&gacha_type=1000"), "");
    EXPECT_EQ(call("online_gacha_check.php?", b.pair() + "&gacha_type=1000"), tok::LogInsertCompleted);
    // Sixty seconds on, the ten crafts no longer count against a.
    shiftClock(60);
    EXPECT_EQ(call("online_gacha_check.php?", a.pair() + "&gacha_type=1000"), tok::LogInsertCompleted);
}

}  // namespace
