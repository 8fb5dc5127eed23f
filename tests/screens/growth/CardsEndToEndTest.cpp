// The card collection as a player reaches it: the boot road into the hub, the hub's card button,
// the first-run common card raised, through the real game and its local server.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <iterator>
#include <vector>

#include "engine/visuals/ImageCodec.h"
#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

// Counts the node itself and then its subtree. A find from the end limited to position 0 matches
// at the start of the name alone, so it is a prefix test. A node without children adds nothing
// further.
int countNamed(const Json::Value& node, const std::string& prefix) {
    int n = node["name"].asString().rfind(prefix, 0) == 0 ? 1 : 0;
    for (const Json::Value& c : node["children"]) n += countNamed(c, prefix);
    return n;
}

// The badge is looked up inside the first tab, so one on another tab does not count. A missing tab
// or badge also gives false, the same as a hidden badge.
bool badgeShown(const Json::Value& dump) {
    const Json::Value* tab = findNamed(dump["dump"]["scene"], "card_tab_0");
    const Json::Value* badge = tab ? findNamed(*tab, "card_tab_badge") : nullptr;
    return badge && (*badge)["visible"].asBool();
}

// The whole script is written first and played once. Each add returns the position of its reply,
// and those numbers are used to pick replies after the run, so the order of the adds is the order
// of play.
TEST(CardsEndToEnd, TheFirstRunCommonCardIsRaisedFromTheHub) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // Asked here and again at the end, so the assets reported missing before the card screen can
    // be told from those it brings in.
    const int assetsBefore = s.add("missing_assets");
    const int opened = s.add("tap_node LOBBY_SCENE_01/bottomLayer/cardButton");
    s.add("advance 0.5");
    const int openDump = s.add("dump-json");
    s.add("screenshot " + dir.file("cards.png"));
    const int raised = s.add("tap_node LOBBY_SCENE_01/PopupCard/card_frame_layer/card_frame/card_list_0/ui::Layout/card_cell_0/card_back");
    s.add("advance 0.5");
    const int raisedDump = s.add("dump-json");
    s.add("tap_node LOBBY_SCENE_01/PopupCard/close_button");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    testing_support::expectRunOk(run, s, reached);
    // A run that stopped early has fewer replies than lines, and the indexes used below would then
    // read past the end.
    ASSERT_GE(r.size(), s.lines.size());

    EXPECT_NE(r[opened]["node"].asString().find("cardButton"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[openDump], 141, "PopupCard"));
    EXPECT_EQ(countNamed(r[openDump]["dump"]["scene"], "card_cell_"), 40);
    EXPECT_TRUE(badgeShown(r[openDump])) << "common card 0 has the copies its level needs";

    EXPECT_NE(r[raised]["node"].asString().find("card_cell_0"), std::string::npos);
    const Json::Value* cell = findNamed(r[raisedDump]["dump"]["scene"], "card_cell_0");
    ASSERT_NE(cell, nullptr);
    const std::vector<std::string> texts = testing_support::labelTexts(*cell);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lv.02"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5/15"), texts.end());
    // After the raise the card stands at 5 of the 15 copies for the next level, so the badge must
    // go out.
    EXPECT_FALSE(badgeShown(r[raisedDump]));
    EXPECT_FALSE(testing_support::popupOnStack(r[closedDump], 141, "PopupCard"));

    // The raise is in the file once the game has written it at its end.
    Json::Value saved;
    std::ifstream in(dir.file("game/user_data.json"));
    ASSERT_TRUE(Json::Reader().parse(in, saved));
    // The saved key counts cards from 01 while the screen counts cells from 0, so this is the card
    // in card_cell_0.
    EXPECT_EQ(saved["card_common_level_01"].asInt(), 2);

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    EXPECT_TRUE(std::ifstream(dir.file("cards.png")).good());
    // The first card's effect takes two lines: both stand on the card's dark strip, not over its
    // picture window. Within the lines' band across the text field, the pixels that are not the
    // white letters are the strip's dark ones.
    const Json::Value* description = findNamed(r[openDump]["dump"]["scene"], "card_description");
    ASSERT_NE(description, nullptr);
    const Json::Value& b = (*description)["bounds"];
    std::ifstream shot(dir.file("cards.png"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(shot), std::istreambuf_iterator<char>()};
    const eng::DecodedImage img = eng::ImageCodec::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(img.ok());
    // Bounds in the dump are in a 480 by 270 space, the shot in its own pixels. A shot of 960 by
    // 540 would give a scale of 2 both ways.
    const double sx = img.width / 480.0, sy = img.height / 270.0;
    // Dump heights run up from the bottom and picture rows down from the top, so the middle is
    // flipped: a box at y 100 and 20 high has its middle at 110, which is 160 from the top.
    const double midY = 270 - (b[1].asDouble() + b[3].asDouble() / 2);
    long ground = 0, dark = 0;
    for (int y = static_cast<int>((midY - 9) * sy); y < static_cast<int>((midY + 9) * sy); ++y)
        for (int x = static_cast<int>((b[0].asDouble() + 4) * sx); x < static_cast<int>((b[0].asDouble() + b[2].asDouble() - 4) * sx); ++x) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            // The lowest channel finds white, since a white pixel is high in all three. The
            // highest finds dark, since a dark one is low in all three. A pixel of 200, 120, 40 is
            // neither: it counts as ground but not as dark, as a colourful picture behind the text
            // would.
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            if (lo > 150) continue;  // a letter
            ++ground;
            dark += hi < 110;
        }
    // Without this a band with nothing but bright pixels would divide by zero below.
    ASSERT_GT(ground, 0);
    EXPECT_GT(static_cast<double>(dark) / ground, 0.85) << (*description)["extra"]["text"].asString();
    testing_support::keepShots(dir, {"cards.png"});
}

}  // namespace
