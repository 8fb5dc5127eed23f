// The second hub through the command channel of the real executable and the local servers the
// start script runs: a new player boots to the lobby, asks the server for the saved data and
// lands on the second hub, opens the shop from the gold box, closes it and the exit question
// with the back key and the cancel button, reads a story episode to its end, starts as a guest
// on the account scene and looks at the title picture.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

class HubEndToEnd : public testing_support::PlayedGameTest {
protected:
    Json::Value dump() { return send("dump-json")["dump"]; }
    std::string topLayer() {
        const Json::Value d = dump();
        const Json::Value layers = d["stack_layers"];
        return layers.empty() ? "" : layers[layers.size() - 1].asString();
    }
    Json::Value popups() {
        const Json::Value d = dump();
        return d["sections"]["popups"];
    }
    int requestsTo(const std::string& script) {
        int n = 0;
        const Json::Value reply = send("http requests");
        for (const Json::Value& r : reply["requests"]) n += r["url"].asString().find(script) != std::string::npos;
        return n;
    }
};

TEST_F(HubEndToEnd, RestoreToTheSecondHubAndTheScenesAroundIt) {
    ASSERT_TRUE(bootToHub());
    // The log from here on holds what the restore and the hub send (the saves the boot road
    // uploaded make a long list).
    ASSERT_TRUE(send("http clear")["ok"].asBool());

    // The saved data's reply replaces the lobby by the second hub.
    ASSERT_TRUE(send("server send user_data_load")["ok"].asBool());
    // The reply comes over a real socket: wait for it, not for game seconds.
    send("server wait 60");
    ASSERT_TRUE(send("run_until scene MainScene 30")["met"].asBool());
    send("advance 2");
    EXPECT_EQ(topLayer(), "MainScene");
    // The start-up's requests hold the loading box until the local server has answered them,
    // which on a loaded machine can take longer than the two seconds of play above.
    Json::Value list = popups();
    for (int look = 0; look < 600 && list.size() > 1; ++look) {
        send("advance 0.1");
        list = popups();
    }
    ASSERT_EQ(list.size(), 1u) << list.toStyledString();
    EXPECT_EQ(list[0]["index"].asInt(), 149) << "the hidden chat window";
    EXPECT_FALSE(list[0]["visible"].asBool());
    for (const char* script : {"offline_time_check.php", "pvp_reset_date.php", "my_pvp_ranking_info.php",
                               "my_pvp_infinity_ranking_info.php", "my_pvp_mirror_ranking_info.php", "event_info.php",
                               "game_setting.php", "inapp_gacha_purchase_count.php", "my_level_ranking_info.php"})
        EXPECT_GE(requestsTo(script), 1) << script;
    EXPECT_GE(requestsTo("user_data_update.php"), 1);

    // The gold box's "+" opens the shop; the back key closes it, then asks to leave.
    ASSERT_TRUE(send("tap_node MainScene/topLayer/gold_box/gold_plus")["ok"].asBool());
    send("advance 0.5");
    list = popups();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["index"].asInt(), 25);
    {
        const Json::Value d = dump();
        const Json::Value* page = find(d["scene"], "shop_list_5");
        ASSERT_TRUE(page) << "the shop's gold page";
        EXPECT_TRUE((*page)["visible"].asBool()) << "the shop opened on its gold page";
        const Json::Value* other = find(d["scene"], "shop_list_4");
        if (other) {
            EXPECT_FALSE((*other)["visible"].asBool());
        }
    }
    send("key 6");
    send("step 2");
    EXPECT_EQ(popups().size(), 1u) << "the shop closed";
    send("key 6");
    send("step 2");
    list = popups();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["index"].asInt(), 42) << "the exit box";
    ASSERT_TRUE(send("tap_node MainScene/PopupOk/#2001")["ok"].asBool());
    send("step 2");
    EXPECT_EQ(popups().size(), 1u) << "cancel closed the exit box";

    // A story episode read to its end pops itself.
    ASSERT_TRUE(send("scene push Episode_Scene")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene Episode_Scene 5")["met"].asBool());
    for (int i = 0; i < 5 && topLayer() == "Episode_Scene"; ++i) {
        send("tap 240 200");
        send("advance 0.5");
    }
    send("advance 1.5");
    EXPECT_EQ(topLayer(), "MainScene") << "the episode popped";

    // The title picture, over the hub and back.
    ASSERT_TRUE(send("scene push LOGO_SCENE")["ok"].asBool());
    send("advance 1.5");
    EXPECT_TRUE(send("screenshot " + dir.file("logo.png"))["ok"].asBool());
    ASSERT_TRUE(send("scene pop")["ok"].asBool());
    send("advance 1.5");
    EXPECT_EQ(topLayer(), "MainScene");
    EXPECT_TRUE(send("screenshot " + dir.file("hub.png"))["ok"].asBool());

    // The account scene's guest start sends the first login.
    ASSERT_TRUE(send("http clear")["ok"].asBool());
    ASSERT_TRUE(send("scene push Agree_Scene")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene Agree_Scene 5")["met"].asBool());
    ASSERT_TRUE(send("tap_node Agree_Scene/guestButton")["ok"].asBool());
    send("server wait 5");
    EXPECT_EQ(requestsTo("user_name_first.php"), 1);
}

}  // namespace
