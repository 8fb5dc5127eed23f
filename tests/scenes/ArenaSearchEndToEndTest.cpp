// The ranked search through the real game and its local server, among the default seed's bots
// (five at every hero level, each the hero of its level in its level's kit): an account whose
// warrior is level 90 in its level's kit and whose chosen archer is level 30 with nothing worn asks
// the arena's entry for an opponent, and meets one that fights with about the archer's power; the
// server keeps the archer's own totals as the account's copy.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "data/generated/TableScales.h"
#include "server/core/ArenaCopy.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ServerDatabase.h"

namespace {

class ArenaSearchEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override { return testing_support::defaultServerSeedFile(); }

    // The level of the copy the server keeps for the account named `name` (-1 when none).
    int keptCopyLevel(const std::string& name) {
        return static_cast<int>(testing_support::serverQueryInt(
            serverFolder() + "/game.sqlite3",
            "SELECT t.level FROM arena_totals t JOIN account a ON a.user_num = t.user_num WHERE a.name = ?", {name}));
    }
};

TEST_F(ArenaSearchEndToEnd, TheChosenSecondHeroMeetsOpponentsOfItsOwnStrength) {
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kitOf(90));
    // The archer to level 30, chosen on the character screen.
    send("progress exp 1 " + send("table level 29 3")["text"].asString());
    send("tap_node LOBBY_SCENE_01/bottomLayer/characterButton");
    send("advance 0.5");
    send("tap_node LOBBY_SCENE_01/PopupCharacter/hero_tab_1");
    send("advance 0.2");
    send("tap_node LOBBY_SCENE_01/PopupCharacter/hero_page_1/select_button");
    send("advance 0.2");
    send("tap_node LOBBY_SCENE_01/PopupCharacter/close_button");
    send("advance 0.5");
    const Json::Value progress = send("progress")["progress"];
    ASSERT_EQ(progress["hero"].asInt(), 1) << progress;
    ASSERT_EQ(progress["heroes"][1]["level"].asInt(), 30);
    const double archer = progress["heroes"][1]["attack_power"].asDouble();
    ASSERT_GT(progress["heroes"][0]["attack_power"].asDouble(), 20 * archer) << "the warrior is far the stronger";

    send("hub arena");
    send("server wait 10");
    const Json::Value arena = send("arena")["arena"];
    const int level = arena["ranked_slot_level"].asInt();
    ASSERT_GT(level, 0) << arena;
    EXPECT_NEAR(srv::ArenaCopy::madeUpPower(level) / archer, 1, 0.25)
        << arena["ranked_slot"] << " of level " << level << " for an archer of power " << archer;
    EXPECT_EQ(keptCopyLevel(send("save_file user_name")["values"]["user_name"].asString()), 30)
        << "the archer's own totals are its copy";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
