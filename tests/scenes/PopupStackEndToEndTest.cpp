// Closing the popup stack through the command channel when one close takes other boxes along,
// through the real game from a hub save: the town's ranking overview asks the server for its
// lists and shows a wait box over itself for each request; closing the overview frees those boxes
// with it, and `popup_close all` walks the stack as it now stands instead of past its end.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/scenes/RoadGame.h"

namespace {

using scenes_test::RoadGame;

TEST(PopupStackEndToEnd, ClosingEveryPopupWhenOneTakesTheBoxesOverItAlong) {
    RoadGame game;
    std::string error;
    ASSERT_TRUE(game.makeHubSave(error)) << error;
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(RoadGame::ok(game.send("scene push LOBBY_SCENE")));
    ASSERT_TRUE(game.send("run_until scene LOBBY_SCENE 5")["met"].asBool());
    game.send("advance 2");
    ASSERT_TRUE(RoadGame::ok(game.send("popup 37 main")));
    // The overview and, shown over it while the replies are on their way, its wait boxes.
    ASSERT_TRUE(RoadGame::ok(game.send("dump-json " + game.dumpFile())));
    const Json::Value open = game.dump()["sections"]["popups"];
    int waits = 0, overviews = 0;
    for (const Json::Value& p : open) {
        waits += p["class"].asString() == "PopupLoading";
        overviews += p["class"].asString() == "PopupRankingAll";
    }
    ASSERT_EQ(overviews, 1) << open;
    ASSERT_GE(waits, 2) << "more than one box goes with the overview";

    const Json::Value closed = game.send("popup_close all");
    ASSERT_TRUE(RoadGame::ok(closed)) << "the game answers: " << game.commands();
    EXPECT_EQ(closed["count"].asInt(), 0);
    ASSERT_TRUE(RoadGame::ok(game.send("dump-json " + game.dumpFile())));
    EXPECT_TRUE(game.dump()["sections"]["popups"].empty());
    EXPECT_FALSE(RoadGame::ok(game.send("popup_close"))) << "nothing is left to close";
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
