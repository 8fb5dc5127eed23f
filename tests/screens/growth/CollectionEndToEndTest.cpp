// The collection as a player reaches it, through the real game and its local server: the hub's
// collection button opens the book, the developer mode's entry taps collect the first area's
// four entries (each announced by its notice) and with them the area's completion, the rows'
// stage buttons refuse a locked area and open the first one's stage list; and a stage clear's
// collection win shows its notice with the entry's bonus.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CommandSession.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::popupOnStack;
using testing_support::Script;

// Plays the collection by sending text commands to the running game and reading its JSON replies.
// The first test queues its whole script, keeps the index that add returns for each reply it
// needs, and checks them after the run has ended. The second talks to the game command by command,
// because how often it reopens the clear result depends on the rolls. Both go through the boot
// road first, address nodes by slash-separated paths and judge the outcome by dumps of the scene
// and popup stack and by the saved values.
const std::string kBook = "LOBBY_SCENE_01/PopupCollection";
// Built from kBook while the file's globals are initialised, in the order they are written, so
// kBook has to stay above it.
const std::string kRows = kBook + "/collection_frame/collection_list_0/ui::Layout/";
const std::string kLocked = "Clear stage 10 of the previous area to open this area.";

// Areas count from 1 here: area 1 with "entry_3" ends in collection_row_01/row_back/entry_3.
std::string rowNode(int area, const std::string& child) {
    char row[32];
    std::snprintf(row, sizeof row, "collection_row_%02d", area);
    return kRows + row + "/row_back/" + child;
}

// A missing node gives an empty string, so a comparison with the expected text fails as a check
// instead of following a null pointer.
std::string textOf(const Json::Value& dumpReply, const std::string& name) {
    const Json::Value* n = findNamed(dumpReply["dump"]["scene"], name);
    return n ? (*n)["extra"]["text"].asString() : "";
}

bool has(const Json::Value& list, const std::string& s) {
    for (const Json::Value& e : list)
        if (e.asString() == s) return true;
    return false;
}

// Looks at the node itself and then its whole subtree. rfind with position 0 matches at the start
// of the name alone, so a name with the prefix further in is not counted.
int countNamed(const Json::Value& node, const std::string& prefix) {
    int n = node["name"].asString().rfind(prefix, 0) == 0 ? 1 : 0;
    for (const Json::Value& c : node["children"]) n += countNamed(c, prefix);
    return n;
}

TEST(CollectionEndToEnd, TheBookFromTheHubCollectsTheFirstAreaAndLeadsToItsStages) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // Taken before the book is first opened and again at the end, so the two replies can be
    // compared for what these screens asked for.
    const int assetsBefore = s.add("missing_assets");
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/collectionBox");
    s.add("advance 0.5");
    const int opened = s.add("dump-json");
    s.add("screenshot " + dir.file("book.png"));
    // Holds reply indexes, not replies: nothing has run yet while the script is being put
    // together.
    std::vector<int> notices;
    for (int k = 1; k <= 4; ++k) {
        s.add("tap_node " + rowNode(1, "entry_" + std::to_string(k)));
        s.add("advance 0.5");
        notices.push_back(s.add("dump-json"));
        // The notice lies over the book, so it is confirmed before the next entry is tapped.
        s.add("tap_node LOBBY_SCENE_01/PopupCollectionResult/confirm_button");
        s.add("advance 0.3");
    }
    // Collecting area 1's entries does not clear its stages, so area 2 stays locked. The dump
    // follows 1.2 s later, while the refusal is expected to be still on screen.
    s.add("tap_node " + rowNode(2, "goto_stage"));
    s.add("advance 1.2");
    const int refused = s.add("dump-json");
    s.add("tap_node " + rowNode(1, "goto_stage"));
    s.add("advance 2.5");
    const int stages = s.add("dump-json");
    // The stage list is on top of the book and goes first, so that the next tap can reach the
    // book's own close button.
    s.add("popup_close");
    s.add("tap_node " + kBook + "/close_button");
    s.add("advance 0.5");
    const int closed = s.add("dump-json");
    // The summary is read when the book opens, so the new count needs a second opening.
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/collectionBox");
    s.add("advance 0.5");
    const int reopened = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    // The replies are indexed below, so a run that did not complete must stop the test here.
    ASSERT_TRUE(testing_support::expectRunOk(run, s, reached));
    const std::vector<Json::Value>& r = run.replies;

    EXPECT_TRUE(popupOnStack(r[opened], 156, "PopupCollection"));
    EXPECT_EQ(textOf(r[opened], "summary_title"), "Collected 0/60");
    EXPECT_EQ(countNamed(r[opened]["dump"]["scene"], "collection_row_"), 12);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(popupOnStack(r[notices[k]], 157, "PopupCollectionResult")) << "entry " << k + 1;
        EXPECT_TRUE(popupOnStack(r[notices[k]], 156, "PopupCollection")) << "the book stays under it";
    }
    EXPECT_TRUE(has(r[refused]["dump"]["sections"]["toasts"]["messages"], kLocked));
    EXPECT_FALSE(popupOnStack(r[refused], 132, "PopupStageList"));
    EXPECT_TRUE(popupOnStack(r[stages], 132, "PopupStageList"));
    EXPECT_TRUE(popupOnStack(r[stages], 156, "PopupCollection"));
    EXPECT_FALSE(popupOnStack(r[closed], 156, "PopupCollection"));
    EXPECT_EQ(textOf(r[reopened], "summary_title"), "Collected 5/60") << "the four entries and the area's completion";

    Json::Value saved;
    std::ifstream in(dir.file("game/user_data.json"));
    ASSERT_TRUE(Json::Reader().parse(in, saved));
    // Keys 01 to 04 are the tapped entries. 05 is the completion, which no command asked for.
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(saved["achieve_collection_stage01_0" + std::to_string(k)].asBool()) << "entry " << k;
    EXPECT_FALSE(saved["achieve_collection_stage02_01"].asBool());
    EXPECT_FALSE(saved["is_collection"].asBool()) << "the close put the hub's mark out";

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    EXPECT_TRUE(std::ifstream(dir.file("book.png")).good());
}

// The clear result of the second area's fifth stage on its hard difficulty (the first entry at
// 30 %) rolls for its entry 2 s after it opens; it is opened again until a roll wins.
TEST(CollectionEndToEnd, AStageClearsCollectionWinShowsItsNotice) {
    using testing_support::CommandSession;
    testing_support::TempDir dir;
    CommandSession game;
    ASSERT_TRUE(game.start(dir.file("game"), dir.file("server"), {"--seed", "3"}));
    // A refused command is recorded with up to 300 characters of its reply, and the test goes on
    // with that reply, since EXPECT does not stop it.
    auto must = [&game](const std::string& command) {
        Json::Value r = game.send(command);
        EXPECT_TRUE(CommandSession::ok(r)) << command << ": " << CommandSession::text(r).substr(0, 300);
        return r;
    };
    const std::string file = dir.file("dump.json");
    // The command writes the dump to a file, which each call overwrites. The content is put under
    // "dump" so that it has the shape of a dump-json reply and popupOnStack can read both.
    auto dump = [&] {
        must("dump-json " + file);
        std::ifstream in(file);
        Json::Value wrapped;
        Json::Reader().parse(in, wrapped["dump"]);
        return wrapped;
    };
    Script boot;
    const std::vector<int> reached = testing_support::addBootRoad(boot);
    for (size_t i = 0; i < boot.lines.size(); ++i) {
        const Json::Value r = must(boot.lines[i]);
        // reached holds the positions of the boot commands that wait for something. Being accepted
        // is not enough for these: the wait must also have been met.
        if (std::find(reached.begin(), reached.end(), static_cast<int>(i)) != reached.end()) {
            EXPECT_TRUE(r["met"].asBool()) << boot.lines[i];
        }
    }
    // The stage is entered and left, so the hub holds it as the stage last played.
    must("stage_enter 2 5 2");
    EXPECT_TRUE(must("run_until scene TEST_SCENE 10")["met"].asBool());
    must("advance 2");
    must("tap_node TEST_SCENE/ui_layer/pause_button");
    must("advance 0.5");
    must("tap_node TEST_SCENE/pause_popup/#1");
    EXPECT_TRUE(must("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    must("advance 1");

    bool won = false;
    // With a 30 % chance each time, forty misses in a row come to about 0.7^40, less than one in a
    // million.
    for (int tries = 0; tries < 40 && !won; ++tries) {
        must("popup 146 main");
        must("advance 2.2");
        won = popupOnStack(dump(), 157, "PopupCollectionResult");
        // After a miss the clear result is closed, so that the next opening rolls anew. After a
        // win it stays open under the notice, which the last popup check relies on.
        if (!won) must("popup_close");
    }
    ASSERT_TRUE(won) << "a 30 % roll won within 40 clears";
    Json::Value shown = dump();
    const Json::Value* line = findNamed(shown["dump"]["scene"], "bonus_line");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE((*line)["visible"].asBool()) << "0.2 s into the notice";
    EXPECT_EQ((*line)["extra"]["text"].asString(), "Max. attack +6") << "the entry's own bonus";
    // 0.2 s have passed since the roll at 2 s, so this brings the notice to about 1.7 s, past the
    // 1.5 s at which its bonus line appears.
    must("advance 1.5");
    shown = dump();
    // line pointed into the old dump, which the assignment to shown has replaced, so it has to be
    // looked up again.
    line = findNamed(shown["dump"]["scene"], "bonus_line");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE((*line)["visible"].asBool());
    must("screenshot " + dir.file("notice.png"));
    EXPECT_TRUE(must("save_file achieve_collection_stage02_01")["values"]["achieve_collection_stage02_01"].asBool());
    must("tap 20 20");
    must("advance 0.2");
    EXPECT_FALSE(popupOnStack(dump(), 157, "PopupCollectionResult")) << "a tap beside the box closes it";
    EXPECT_TRUE(popupOnStack(dump(), 146, "PopupClearResult"));
    EXPECT_EQ(game.quit(), 0);
    EXPECT_TRUE(std::ifstream(dir.file("notice.png")).good());
}

}  // namespace
