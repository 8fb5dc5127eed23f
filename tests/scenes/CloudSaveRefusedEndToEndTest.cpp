// The options screen's save upload through the command channel of the real executable, against a
// local server whose disk is full (its data on a small filesystem the test fills): the server
// refuses the upload and says why, and the game meets it as a failed upload: no "saved" toast, the
// wait box gives up with "Fail", and its own save stays as the player left it. The player reads
// the server's sentence, and nothing of playing offline. Once room is freed, the next upload goes.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>

#include "tests/support/PlayedGameTest.h"
#include "tests/support/SmallDisk.h"

namespace {

class CloudSaveRefused : public testing_support::PlayedGameTest {
protected:
    testing_support::SmallDisk disk{64 << 20};
    std::string serverFolder() const override { return disk.mounted() ? disk.file("server") : dir.file("server"); }
    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        PlayedGameTest::SetUp();
    }

    Json::Value dump() { return send("dump-json")["dump"]; }
    // The last upload the game sent and the reply it read.
    Json::Value lastUpload() {
        const Json::Value reply = send("http requests");
        Json::Value last;
        for (const Json::Value& r : reply["requests"])
            if (r["url"].asString().find("user_data_save.php") != std::string::npos) last = r;
        return last;
    }
    static bool toastShows(const Json::Value& d, const std::string& text) {
        for (const Json::Value& t : d["sections"]["toasts"]["messages"])
            if (t.asString() == text) return true;
        return false;
    }
    // The text of the first label under the wait box, or "" when none is open.
    std::string waitBoxCaption() {
        const Json::Value d = dump();
        const Json::Value* box = find(d["scene"], "PopupLoading");
        if (!box) return "";
        return captionUnder(*box);
    }
    static std::string captionUnder(const Json::Value& node) {
        if (node["extra"]["text"].isString() && !node["extra"]["text"].asString().empty())
            return node["extra"]["text"].asString();
        for (const Json::Value& c : node["children"])
            if (std::string t = captionUnder(c); !t.empty()) return t;
        return "";
    }
};

TEST_F(CloudSaveRefused, TheGameKeepsItsSaveAndTheWaitBoxGivesUp) {
    ASSERT_TRUE(bootToHub());
    const std::string saved = send("text_key TEXT_MAIN_62")["text"].asString();
    ASSERT_FALSE(saved.empty());
    send("progress add gold 777");
    const double gold = dump()["sections"]["progress"]["currencies"]["gold"].asDouble();
    disk.fill();

    ASSERT_TRUE(send("tap_node LOBBY_SCENE_01/topLayer/settingsButton")["ok"].asBool());
    send("advance 0.5");
    ASSERT_TRUE(send("tap_node LOBBY_SCENE_01/PopupOption/settings_panel/setting_0")["ok"].asBool());
    send("advance 0.1");
    // The game's clock stands still while the server answers, so the wait box's five seconds are
    // the game's alone.
    send("server settle 60");
    const Json::Value refused = lastUpload();
    EXPECT_EQ(refused["status"].asInt(), 507) << refused.toStyledString();
    EXPECT_FALSE(refused["succeed"].asBool());
    EXPECT_EQ(waitBoxCaption(), "Loading");
    const std::string why = "The server's disk is full: nothing of this request was stored.";
    const std::string offline = send("text_key TEXT_PLAYING_OFFLINE")["text"].asString();
    send("advance 0.7");
    const Json::Value told = dump();
    EXPECT_TRUE(toastShows(told, why)) << "the player reads why";
    EXPECT_FALSE(toastShows(told, offline));
    send("advance 4.3");
    EXPECT_EQ(waitBoxCaption(), "Fail") << "the wait box gives up on the failed upload";
    send("advance 1");
    EXPECT_EQ(waitBoxCaption(), "") << "and closes";
    const Json::Value after = dump();
    EXPECT_FALSE(toastShows(after, saved)) << "no \"saved\" toast for a refused upload";
    EXPECT_DOUBLE_EQ(after["sections"]["progress"]["currencies"]["gold"].asDouble(), gold);
    EXPECT_EQ(game.errorOutput().find("playing offline"), std::string::npos) << "a server that answered is no lost server";
    EXPECT_NE(game.errorOutput().find(why), std::string::npos);

    disk.free();
    send("server send save");
    send("server settle 60");
    const Json::Value taken = lastUpload();
    EXPECT_EQ(taken["status"].asInt(), 200) << taken.toStyledString();
    EXPECT_TRUE(taken["succeed"].asBool());
    // The game's own save holds the progress the refused upload carried.
    EXPECT_EQ(quit(), 0);
    std::ifstream in(dir.file("game") + "/user_data.json");
    Json::Value file;
    ASSERT_TRUE(Json::Reader().parse(in, file));
    EXPECT_DOUBLE_EQ(file["gold"].asDouble(), gold);
}

}  // namespace
