// The hub's name box through the command channel of the real executable and the local server the
// start script runs: a new player types a name into the field the box opens and taps the box's
// confirm button without pressing return; the server takes that name and the hub's top bar shows
// it once the box has closed.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class NameBoxEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The text of the hub's name label, or "" while there is none.
    std::string hubName() {
        const Json::Value d = send("dump-json");
        const Json::Value* label = find(d["dump"]["scene"], "nameLabel");
        return label ? (*label)["extra"]["text"].asString() : "";
    }
    bool boxOpen() { return testing_support::popupOnStack(send("dump-json"), 106, "PopupChangeNickName"); }
};

TEST_F(NameBoxEndToEnd, ANameTypedAndConfirmedWithoutReturnBecomesTheHubsName) {
    ASSERT_TRUE(bootToHub());
    const std::string before = hubName();
    ASSERT_FALSE(before.empty());
    ASSERT_NE(before, "Reginald");

    send("tap_node LOBBY_SCENE_01/bottomLayer/nameChangeBox");
    ASSERT_TRUE(send("run_until node LOBBY_SCENE_01/PopupChangeNickName/name_box/name_field 5")["met"].asBool());
    send("advance 0.5");  // the keyboard opens on the field 0.3 s after the box
    EXPECT_TRUE(send("text Reginald")["focused"].asBool()) << "the field took the typing";
    send("tap_node LOBBY_SCENE_01/PopupChangeNickName/name_box/ok_button");

    // The server's verdict comes over a real socket; the box closes on it and the bar follows.
    std::string shown = hubName();
    for (int look = 0; look < 300 && (shown != "Reginald" || boxOpen()); ++look) {
        send("server wait 10");
        send("advance 0.1");
        shown = hubName();
    }
    EXPECT_EQ(shown, "Reginald");
    EXPECT_FALSE(boxOpen()) << "the accepted name closed the box";
    bool sent = false;
    const Json::Value requests = send("http requests");
    for (const Json::Value& r : requests["requests"])
        sent = sent || (r["url"].asString().find("user_name_change.php") != std::string::npos &&
                        r["body"].asString().find("change_name=Reginald") != std::string::npos);
    EXPECT_TRUE(sent) << "the typed name went to the server";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
