// A raid or world-boss start the server turns down, asked for through the boss list's rows and
// their confirmations against the real game and its local server: the list closes, no fight
// starts, no entry is spent, and the server's answer stands on the window over the hub (its words
// shown, inside the window, nothing drawn over them). Two servers, each from the raid seed: one
// without a world boss, so the second raid row and the world-boss row have no boss to fight; one
// whose raid boss and world boss fall to the first blow, so once each has fallen the list that the
// fight's home road opens on its tab offers a boss that is already felled.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

using testing_support::dataText;
using testing_support::popupOnStack;

// One start from the list: its tab, its row, the confirmation it opens, the fight it would push
// and the text key of the server's answer when it is turned down.
struct Start {
    const char* what;
    int tab;
    const char* row;
    const char* confirmation;
    const char* scene;
    const char* refusal;
};

struct Box {
    double x, y, w, h;
    bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool inside(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

Box boxOf(const Json::Value& node) {
    const Json::Value& b = node["bounds"];
    return {b[0].asDouble(), b[1].asDouble(), b[2].asDouble(), b[3].asDouble()};
}

// A node of the tree as the last frame drew it: shown only while it and every parent are visible
// and not wholly transparent.
struct Seen {
    const Json::Value* node;
    bool shown;
};

void walk(const Json::Value& node, bool shown, std::vector<Seen>& out) {
    shown = shown && node["visible"].asBool() && node["opacity"].asInt() > 0;
    out.push_back({&node, shown});
    for (const Json::Value& c : node["children"]) walk(c, shown, out);
}

// The slash path of the first node named `name` under the tree's root, as tap_node takes it.
bool pathTo(const Json::Value& node, const std::string& name, std::string& path) {
    for (const Json::Value& c : node["children"]) {
        const std::string here = path.empty() ? c["name"].asString() : path + "/" + c["name"].asString();
        if (c["name"].asString() == name) {
            path = here;
            return true;
        }
        std::string below = here;
        if (pathTo(c, name, below)) {
            path = below;
            return true;
        }
    }
    return false;
}

class BossStartRefusalEndToEnd : public testing_support::PlayedGameTest {
protected:
    // What this server's bosses are, changed from the raid seed's.
    virtual void adjust(Json::Value& bosses) const = 0;

    void SetUp() override {
        Json::Value seed;
        std::ifstream in(testing_support::sourceDir() + "/tests/fixtures/raid_seed.json");
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &seed, nullptr));
        adjust(seed["bosses"]);
        std::ofstream(dir.file("seed.json")) << seed.toStyledString();
        PlayedGameTest::SetUp();
    }
    std::string serverSeed() const override { return dir.file("seed.json"); }
    // The fights run on the headless game's quick clock: the server takes their reports as they come.
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }

    // The hub of a new player at level 30, where every raid row and the world-boss row are open.
    void bootAtLevel30() {
        ASSERT_TRUE(bootToHub());
        send("progress exp 0 70000");
        // Levels 20 to 30 ask once for a review two seconds after the hub's next tick: awaited and
        // closed, or it would take the list's taps.
        const bool review = send("run_until node LOBBY_SCENE_01/PopupReview 5")["met"].asBool();
        EXPECT_TRUE(review) << "the review request";
        if (review) send("popup_close");
    }
    Json::Value dump() { return send("dump-json"); }
    // The list's guide box of a tab, when it opened over the list.
    void closeGuide() {
        if (popupOnStack(dump(), 61, "PopupTutorial")) send("popup_close");
    }
    // The hub's boss button, on the start's tab; whatever the list asked the server settles first.
    void openList(const Start& s) {
        send("hub boss " + std::to_string(s.tab));
        EXPECT_TRUE(send("server wait 60")["settled"].asBool());
        send("advance 0.3");
        closeGuide();
    }
    // The row's Enter, then its confirmation's Enter, and the server's answer.
    void confirm(const Start& s) {
        const std::string enter = "LOBBY_SCENE_01/PopupBoss/boss_frame/lists/list_" + std::to_string(s.tab) +
                                  "/ui::Layout/" + s.row + "/row/enter";
        send("scroll " + enter);
        send("tap_node " + enter);
        send("advance 0.3");
        std::string box;
        ASSERT_TRUE(pathTo(dump()["dump"]["scene"], s.confirmation, box)) << s.confirmation << " did not open";
        send("tap_node " + box + "/frame/ok");
        EXPECT_TRUE(send("server wait 60")["settled"].asBool());
        send("advance 0.3");  // past the message's fade-in
    }
    // From the list's confirmation to the fight's fall and its home road back to the hub.
    void fellTheBoss(const Start& s) {
        openList(s);
        confirm(s);
        ASSERT_TRUE(send(std::string("run_until scene ") + s.scene + " 10")["met"].asBool()) << s.what;
        ASSERT_TRUE(send("run_until log \"auto battle clear\" 600")["met"].asBool()) << "the boss falls to a blow";
        ASSERT_TRUE(send(std::string("run_until node ") + s.scene + "/result_popup 60")["met"].asBool());
        EXPECT_TRUE(send("server wait 60")["settled"].asBool()) << "the fight's report";
        send(std::string("tap_node ") + s.scene + "/result_popup/home_button");
        ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
        EXPECT_TRUE(send("server wait 60")["settled"].asBool());
        send("advance 0.3");
        closeGuide();
    }
    // What is wrong with the refusal `key` on the window now (empty when it reads there): its
    // label, shown with every parent, inside the window, and no shown node drawn over it later.
    std::vector<std::string> refusalOnWindow(const std::string& key) {
        const std::string words = dataText(key);
        if (words.empty()) return {"no text for " + key};
        const Json::Value d = dump();
        const Json::Value& root = d["dump"]["scene"];
        std::vector<Seen> nodes;
        walk(root, true, nodes);
        const Seen* label = nullptr;
        for (const Seen& n : nodes)
            if ((*n.node)["kind"].asString() == "Label" && (*n.node)["extra"]["text"].asString() == words)
                label = &n;
        if (!label) return {"\"" + words + "\" is not in the scene"};
        std::vector<std::string> wrong;
        const Box at = boxOf(*label->node);
        const long long drawn = (*label->node)["drawn"].asInt64();
        if (!label->shown) wrong.push_back("\"" + words + "\" is hidden or transparent");
        if (drawn <= 0) wrong.push_back("\"" + words + "\" was never drawn");
        if (!at.inside(boxOf(root))) wrong.push_back("\"" + words + "\" lies outside the window");
        for (const Seen& n : nodes) {
            const Json::Value& o = *n.node;
            if (n.shown && o["drawn"].asInt64() > drawn && boxOf(o).meets(at))
                wrong.push_back("\"" + words + "\" lies under " + o["kind"].asString() + " " + o["name"].asString());
        }
        return wrong;
    }
    // The list closed, no fight, the hub running, the refusal on the window, and the entry kept.
    void expectTurnedDown(const Start& s, int raidEntries, int worldBossEntries) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(refusalOnWindow(s.refusal), std::vector<std::string>{});
        const Json::Value d = dump();
        EXPECT_FALSE(popupOnStack(d, 26, "PopupBoss")) << "every start closes the list";
        Json::Value hubOnly(Json::arrayValue);
        hubOnly.append("LOBBY_SCENE_01");
        EXPECT_EQ(d["dump"]["stack_layers"], hubOnly) << "the hub runs alone";
        EXPECT_EQ(send("fight state")["fight"], Json::Value(Json::objectValue)) << "no fight";
        const Json::Value entries = send("store")["store"]["entries"];
        EXPECT_EQ(entries["raid"][0].asInt(), raidEntries);
        EXPECT_EQ(entries["raid"][1].asInt(), 2);
        EXPECT_EQ(entries["worldboss"].asInt(), worldBossEntries);
    }
};

const Start kSecondRaid{"the second raid, which has no boss", 1, "raid_1", "PopupRaidEnter", "RAID_SCENE",
                        "TEXT_POP_RAID_24"};
const Start kNoWorldBoss{"the world boss, which is not out", 3, "worldboss_0", "PopupWorldBossEnter",
                         "WORLDBOSS_SCENE", "TEXT_POP_WORLDBOSS_24"};
const Start kFelledRaid{"the first raid, whose boss fell", 1, "raid_0", "PopupRaidEnter", "RAID_SCENE",
                        "TEXT_POP_RAID_23"};
const Start kFelledWorldBoss{"the world boss, which fell", 3, "worldboss_0", "PopupWorldBossEnter",
                             "WORLDBOSS_SCENE", "TEXT_POP_WORLDBOSS_23"};

// One raid boss (the first raid's) and no world boss.
class NoBossToFight : public BossStartRefusalEndToEnd {
protected:
    void adjust(Json::Value& bosses) const override { bosses.removeMember("worldboss"); }
};

TEST_F(NoBossToFight, TheListsStartsShowTheServersAnswerOverTheHub) {
    bootAtLevel30();
    for (const Start& s : {kSecondRaid, kNoWorldBoss}) {
        openList(s);
        confirm(s);
        expectTurnedDown(s, 2, 2);
    }
    EXPECT_EQ(quit(), 0);
}

// The first raid's boss and the world boss, each with 1 HP.
class EveryBossFelled : public BossStartRefusalEndToEnd {
protected:
    void adjust(Json::Value& bosses) const override {
        bosses["raid"][0]["hp_max"] = 1;
        bosses["worldboss"][0]["hp_max"] = 1;
    }
};

TEST_F(EveryBossFelled, TheListsStartsAfterTheFallShowTheServersAnswerOverTheHub) {
    bootAtLevel30();
    fellTheBoss(kFelledRaid);
    confirm(kFelledRaid);
    expectTurnedDown(kFelledRaid, 1, 2);
    fellTheBoss(kFelledWorldBoss);
    confirm(kFelledWorldBoss);
    expectTurnedDown(kFelledWorldBoss, 1, 1);
    EXPECT_EQ(quit(), 0);
}

}  // namespace
