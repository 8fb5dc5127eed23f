// The five ranking lists and the five reward tables: the request each sends, how the rows fill
// from the client's copy (and only from a copy for their own raid or tower), and the rows of
// every reward table from its data.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/ranking/PopupRanking.h"
#include "screens/ranking/PopupRankingList.h"
#include "screens/ranking/PopupRewardTable.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/ranking/RankingTestHelpers.h"
#include "tests/support/FrameBounds.h"

using namespace eng;

namespace screens_test {
namespace {

// Opens a list by its popup value, which alone decides which of the five lists the shared class
// becomes. Rows and columns of a cell count from zero, with the player's name in column 0, while
// the rank shown beside a row counts from one.
class RankingListsTest : public ScreenFixture {
protected:
    PopupRankingList* list(int value) { return open<PopupRankingList>(value); }
    static std::string cell(const PopupRankingList* p, int row, int column) { return textOf(p->getList().getCell(row, column)); }
};

TEST_F(RankingListsTest, EachListSendsItsOwnRequest) {
    struct Case {
        int value;
        const char* script;
        const char* field;  // "" when none is sent
    };
    // The client counts raids and towers from zero and the server from one: raid 1 is sent as
    // raid_mon_type=2 and tower 2 as tower_type=3.
    dm->setRaidNum(1);
    dm->setTowerNum(2);
    for (const Case& c : {Case{32, "rank_list_raid", "raid_mon_type=2"}, Case{104, "rank_list_tower", "tower_type=3"},
                          Case{121, "rank_list_worldboss", ""}, Case{101, "rank_list_pvp_infinity", ""},
                          Case{102, "rank_list_pvp_mirror", ""}}) {
        // The record is emptied for each case so that the count of exactly one request belongs to
        // the list just opened. A list that asked twice would fail as well.
        clearSent();
        PopupRankingList* p = list(c.value);
        ASSERT_NE(p, nullptr) << c.value;
        flush();
        const std::vector<std::string> sent = sentTo(c.script);
        ASSERT_EQ(sent.size(), 1u) << c.value;
        EXPECT_NE(sent[0].find(c.field), std::string::npos) << sent[0];
        mgr->deletePopup(p);
    }
}

// One class serves the five lists and one the five tables: each popup still shows in the dump
// and the stack under its own popup name.
TEST_F(RankingListsTest, EveryListAndTableKeepsItsOwnPopupName) {
    // The first five values are the lists, the other five the reward tables. They are opened
    // through their common base, since two different classes are involved.
    for (int value : {32, 104, 121, 101, 102, 99, 100, 33, 105, 122}) {
        Custom_Pop* p = open<Custom_Pop>(value);
        ASSERT_NE(p, nullptr) << value;
        const std::string name = C_POPUP_MGR::popupClassName(value);
        // Without this check a value missing from the name table could pass by comparing one empty
        // name with another.
        EXPECT_FALSE(name.empty()) << value;
        EXPECT_EQ(p->className(), name) << value;
        EXPECT_EQ(p->getName(), name) << value;
        mgr->deletePopup(p);
    }
}

// The column header sits on the plate's top strip over the list, the own place and a table's note
// under the plate, all inside the 300 x 220 frame.
TEST_F(RankingListsTest, HeaderOwnPlaceAndNoteStandInsideTheFrameAroundTheList) {
    struct Case {
        const char* screen;
        const Node* frame;
        const ui::ScrollView* view;
        const Node* above;
        const Node* below;
    };
    auto* window = open<PopupRanking>(C_POPUP_MGR::POPUP_RANKING);
    auto* endless = list(C_POPUP_MGR::POPUP_PVP_INFINITY_RANKING);
    auto* table = open<PopupRewardTable>(C_POPUP_MGR::POPUP_RAID_REWARD);
    ASSERT_TRUE(window && endless && table);
    const ui::ScrollView* windowView = window->getView(0);
    // The window offers no direct way to its frame, so it is reached as the view's grandparent,
    // and the header is looked up by name from there. A further layer between frame and view would
    // break this lookup.
    const Case cases[] = {
            {"ranking window", windowView->getParent()->getParent(), windowView,
             windowView->getParent()->getParent()->getChildByName("header_0"), window->getStrip(0)},
            {"endless ranking", endless->getFrame(), endless->getList().getView(), endless->getHeader(), endless->getOwnPanel()},
            {"raid reward", table->getView()->getParent()->getParent(), table->getView(), table->getHeader(), table->getNote()},
    };
    advance(1.0);  // past any pop-in
    for (const Case& c : cases) {
        ASSERT_TRUE(c.frame && c.view && c.above && c.below) << c.screen;
        // World boxes are compared because the frame, list, header and strip have different
        // parents, and their local positions do not share one origin.
        const Rect frame = c.frame->getWorldBoundingBox(), view = c.view->getWorldBoundingBox();
        const Rect above = c.above->getWorldBoundingBox(), below = c.below->getWorldBoundingBox();
        for (const Rect& r : {view, above, below}) {
            EXPECT_GE(r.getMinY(), frame.getMinY()) << c.screen;
            EXPECT_LE(r.getMaxY(), frame.getMaxY()) << c.screen;
            EXPECT_GE(r.getMinX(), frame.getMinX()) << c.screen;
            EXPECT_LE(r.getMaxX(), frame.getMaxX()) << c.screen;
        }
        // Y grows upwards: the header's lower edge must be at or above the list's upper edge, and
        // what stands below must end at or under the list's foot. Touching edges are allowed.
        EXPECT_GE(above.getMinY(), view.getMaxY()) << c.screen << ": the header over the list";
        EXPECT_LE(below.getMaxY(), view.getMinY()) << c.screen << ": under the list";
    }
}

// A long player name is narrowed to its column on every own-standing strip: it runs neither
// past the strip's end nor over the wins (or the level tier) beside it.
TEST_F(RankingListsTest, ALongNameStaysInItsColumnOnTheOwnStrips) {
    // Set before the popups open, so that the strips are built with the long name already in
    // place.
    dm->setUserName("Player1000013WithALongName");
    auto* window = open<PopupRanking>(C_POPUP_MGR::POPUP_RANKING);
    auto* endless = list(C_POPUP_MGR::POPUP_PVP_INFINITY_RANKING);
    auto* mirror = list(102);
    ASSERT_TRUE(window && endless && mirror);
    advance(1.0);  // past any pop-in
    for (const Node* strip : {static_cast<const Node*>(window->getStrip(0)), static_cast<const Node*>(window->getStrip(1)),
                              static_cast<const Node*>(endless->getOwnPanel()), static_cast<const Node*>(mirror->getOwnPanel())}) {
        ASSERT_NE(strip, nullptr);
        std::vector<const Node*> values;
        // Only the value labels are collected. The title is also a child of the strip but does not
        // belong to the columns.
        for (const Node* c : strip->getChildren())
            if (c->getName().rfind("value_", 0) == 0) values.push_back(c);
        // Stops the test before values[0] is read from an empty vector, and makes sure there are
        // neighbours for the name to run into.
        ASSERT_GE(values.size(), 6u);
        // The label must still hold the full text: the name is to be squeezed into its column, not
        // cut short.
        EXPECT_EQ(textOf(dynamic_cast<const Label*>(values[0])), "Player1000013WithALongName");
        EXPECT_EQ(testing_support::partsMeeting(values), std::vector<std::string>{});
        for (const Node* v : values) EXPECT_TRUE(testing_support::insideOf(v, strip)) << v->getName() << " " << testing_support::boxOf(v);
    }
}

// At rest every ranking list shows its first three rows whole and cuts none across its foot
// (the third stood half under the plate's edge).
TEST_F(RankingListsTest, EachListShowsWholeRowsAtRest) {
    auto* window = open<PopupRanking>(C_POPUP_MGR::POPUP_RANKING);
    auto* endless = list(C_POPUP_MGR::POPUP_PVP_INFINITY_RANKING);
    auto* raid = list(32);
    ASSERT_TRUE(window && endless && raid);
    advance(1.0);  // past any pop-in
    const struct {
        const char* screen;
        const ui::ScrollView* view;
    } cases[] = {{"window's levels", window->getView(0)}, {"window's arena", window->getView(1)},
                 {"endless ranking", endless->getList().getView()}, {"raid ranking", raid->getList().getView()}};
    for (const auto& c : cases) {
        ASSERT_NE(c.view, nullptr) << c.screen;
        const Rect view = c.view->getWorldBoundingBox();
        // A row is whole when it lies between both edges of the view, give or take half a unit.
        // Every other row must lie entirely below the foot. With the foot at 10, a row starting at
        // 9.6 is whole, while one reaching from 2 to 20 is cut and fails.
        int whole = 0, rows = 0;
        for (const Node* row : c.view->getInnerContainer()->getChildren()) {
            if (row->getName().rfind("row_", 0) != 0) continue;
            ++rows;
            const Rect r = row->getWorldBoundingBox();
            if (r.getMinY() >= view.getMinY() - 0.5f && r.getMaxY() <= view.getMaxY() + 0.5f) ++whole;
            else EXPECT_LE(r.getMaxY(), view.getMinY() + 0.5f) << c.screen << ": " << row->getName() << " cut by the list's foot";
        }
        // Makes sure the rows really were built and found by name, so that the layout is judged on
        // a full list.
        EXPECT_GE(rows, 50) << c.screen;
        EXPECT_EQ(whole, 3) << c.screen;
    }
}

TEST_F(RankingListsTest, ABoardFillsItsRowsOnceFromTheReply) {
    // The reply is set before the list opens, because opening is what sends the request. The two
    // damages test the number format: 12.6 is rounded to 13, and 1e15 has to appear with all its
    // digits, not as an exponent.
    reply("rank_list_worldboss", rankingReply("worldboss_rank", 3, [](int i, Json::Value& r) {
              r["user_level"] = 40 + i;
              r["damage"] = i == 0 ? 12.6 : 1e15;
          }));
    PopupRankingList* p = list(121);
    ASSERT_NE(p, nullptr);
    // The rows exist before the reply has been handled. Filling writes into them and does not
    // create them, so their number does not depend on how many players the server sends.
    EXPECT_EQ(p->getList().rowCount(), 50);
    flush();
    // The reply alone changes nothing on the screen: the list looks for the client's copy on a
    // one-second tick, so time has to pass after flush.
    advance(1.0);
    ASSERT_TRUE(p->isFilled());
    EXPECT_EQ(cell(p, 0, 0), "Bot_1");
    EXPECT_EQ(cell(p, 0, 1), "40");
    EXPECT_EQ(cell(p, 0, 2), "13");
    EXPECT_EQ(cell(p, 1, 2), "1000000000000000");
    // With three players in the reply, index 3 is the first row without one and 49 the last. Both
    // keep their rank, 4 and 50, and get the default name and damage.
    for (int row : {3, 49}) {
        EXPECT_EQ(textOf(p->getList().getRank(row)), std::to_string(row + 1));
        EXPECT_EQ(cell(p, row, 0), "no_name");
        EXPECT_EQ(cell(p, row, 2), "0");
    }
    // A later copy does not change the filled rows.
    client->readJsonRankListWorldBoss(rankingReply("worldboss_rank", 1, [](int, Json::Value& r) { r["user_name"] = "Late"; }));
    // A full tick passes after the late copy, so a list that still looked for data would have
    // changed by now.
    advance(1.0);
    EXPECT_EQ(cell(p, 0, 0), "Bot_1");
}

TEST_F(RankingListsTest, AnArenaListScrollsToItsHundredthRowInsideItsArea) {
    // The points fall by one per row, so the last row, i = 99, must show 2000 - 99 = 1901. A list
    // that stopped early or shifted by one would show something else.
    reply("rank_list_pvp_mirror", rankingReply("pvp_mirror_rank", 100, [](int i, Json::Value& r) {
              r["win"] = 100 - i;
              r["lose"] = i;
              r["rank_point"] = 2000 - i;
          }));
    PopupRankingList* p = list(102);
    ASSERT_NE(p, nullptr);
    flush();
    advance(1.0);
    EXPECT_EQ(cell(p, 99, 0), "Bot_100");
    EXPECT_EQ(cell(p, 99, 3), "1901");
    const ui::ScrollView* v = p->getList().getView();
    EXPECT_FLOAT_EQ(v->getInnerContainerSize().height, 2046);
    const Sprite* last = p->getList().getRow(99);
    // The position is the row's middle, so half the height is taken off to get its lower edge.
    // Below zero it would lie outside the inner container, where scrolling cannot reach it.
    EXPECT_GE(last->getPositionY() - last->getContentSize().height / 2, 0);
    ASSERT_NE(p->getOwnPanel(), nullptr);
    EXPECT_EQ(textOf(dynamic_cast<Label*>(p->getOwnPanel()->getChildByName("title"))), text("TEXT_MAIN_317"));
}

TEST_F(RankingListsTest, ARaidListWaitsForTheReplyForItsOwnRaid) {
    // Raid 0's board is in the client's copy, as the raid fight or an earlier list left it.
    reply("rank_list_raid", rankingReply("raid_rank", 2, [](int, Json::Value& r) { r["user_name"] = "RaidZero"; }));
    dm->setRaidNum(0);
    // The popup is deleted before flush delivers the reply, so the copy ends up in the client with
    // no list on screen to use it.
    mgr->deletePopup(list(32));
    flush();
    // The client remembers which raid its copy is for, in the server's count: 1 stands for raid 0.
    // The list for raid 1 has to see 2 there before it may fill.
    ASSERT_EQ(client->getRankListRaidType(), 1);
    // Held back so that the list spends two seconds with only raid 0's copy at hand. An immediate
    // reply would hide a list that takes whatever copy it finds.
    hold("rank_list_raid");
    dm->setRaidNum(1);
    PopupRankingList* p = list(32);
    advance(2.0);
    EXPECT_FALSE(p->isFilled());
    EXPECT_EQ(cell(p, 0, 0), "no_name");
    reply("rank_list_raid", rankingReply("raid_rank", 1, [](int, Json::Value& r) { r["user_name"] = "RaidOne"; }));
    release("rank_list_raid");
    flush();
    advance(1.0);
    EXPECT_EQ(cell(p, 0, 0), "RaidOne");
    // The subtitle follows the raid as well: the key ending in 18 belongs to raid 1, the same one
    // its reward table uses.
    EXPECT_EQ(textOf(p->getSubtitle()), text("TEXT_POP_RAID_REWARD_18"));
}

TEST_F(RankingListsTest, ATowerCopyOfAnotherTowerIsNotShown) {
    reply("rank_list_tower", rankingReply("tower_rank", 1, [](int, Json::Value& r) { r["user_name"] = "Boss"; }));
    dm->setTowerNum(0);
    mgr->deletePopup(list(104));
    flush();
    // The first tower's reply is already in the client. Holding the next one leaves the list for
    // tower 2 with a copy that is not its own.
    hold("rank_list_tower");
    dm->setTowerNum(2);
    PopupRankingList* p = list(104);
    advance(2.0);
    EXPECT_EQ(cell(p, 0, 0), "no_name");
    release("rank_list_tower");
    flush();
    advance(1.0);
    // Both requests get the same body, so the name could not tell the two copies apart. What
    // counts is that the list fills only after the release.
    EXPECT_TRUE(p->isFilled());
}

TEST_F(RankingListsTest, MalformedRepliesLeaveThePlaceholders) {
    // Text that is not JSON, JSON that is not an object, and a member that is null: none of them
    // may count as a copy, so the list stays unfilled and keeps waiting.
    for (const char* body : {"not json", "[1,2]", "{\"pvp_infinity_rank\": null}"}) {
        // Removes what an earlier round may have left in the client, so that each body is judged
        // alone.
        client->removeJsonRankListPvpInfinity();
        reply("rank_list_pvp_infinity", body);
        PopupRankingList* p = list(101);
        flush();
        advance(1.0);
        EXPECT_FALSE(p->isFilled()) << body;
        mgr->deletePopup(p);
    }
    // A member that is not an array fills every row with the defaults and stops.
    reply("rank_list_pvp_infinity", "{\"pvp_infinity_rank\": {\"a\": 1}}");
    PopupRankingList* p = list(101);
    flush();
    advance(1.0);
    // Unlike null, an object in place of the array counts as a reply without players, so the list
    // regards itself as filled.
    EXPECT_TRUE(p->isFilled());
    EXPECT_EQ(cell(p, 0, 0), "no_name");
}

// As with the lists, the popup value picks which of the five tables the shared class shows. The
// raid or tower number has to be set before opening, as the table has no other way to be told.
class RewardTablesTest : public ScreenFixture {
protected:
    PopupRewardTable* table(int value) { return open<PopupRewardTable>(value); }
};

TEST_F(RewardTablesTest, EachTableReadsItsRowsFromItsData) {
    struct Case {
        int value;
        int raid, tower;
        const char* subtitle;
        const char* format;
        std::vector<int> firstRow;
        int rows;
    };
    // The text keys advance with the raid or tower: raid 1 has the subtitle 17 + 1 = 18 and the
    // format 5 + 1 = 6, tower 2 has 19 and 7. The world boss has just one set, so its row leaves
    // both numbers at 0.
    for (const Case& c : {Case{33, 1, 0, "TEXT_POP_RAID_REWARD_18", "TEXT_POP_RAID_REWARD_6", {10, 7, 3, 1}, 25},
                          Case{105, 0, 2, "TEXT_POP_TOWER_REWARD_19", "TEXT_POP_TOWER_REWARD_7", {11, 3, 2}, 25},
                          Case{122, 0, 0, "TEXT_POP_WORLDBOSS_REWARD_17", "TEXT_POP_WORLDBOSS_REWARD_5", {15, 2, 1}, 30}}) {
        dm->setRaidNum(c.raid);
        dm->setTowerNum(c.tower);
        PopupRewardTable* t = table(c.value);
        ASSERT_NE(t, nullptr) << c.value;
        EXPECT_EQ(textOf(t->getSubtitle()), text(c.subtitle));
        std::vector<C_TEXT_FORMAT::Arg> args(c.firstRow.begin(), c.firstRow.end());
        EXPECT_EQ(textOf(t->getReward(0)), C_TEXT_FORMAT::format(text(c.format), args)) << c.value;
        // The pair of checks fixes the row count exactly: the last index has a row, and the one
        // after it returns null rather than reading past the end.
        EXPECT_NE(t->getRow(c.rows - 1), nullptr);
        EXPECT_EQ(t->getRow(c.rows), nullptr);
        // Only the world boss's bracket is held against a fixed text. For the other two the label
        // is compared with the table's own bracketText, which shows that the two agree, not what
        // they say.
        EXPECT_EQ(textOf(t->getBracket(0)), c.value == 122 ? text("TEXT_POP_WORLDBOSS_REWARD_20") : t->bracketText(0));
        mgr->deletePopup(t);
    }
    // The tables are built from the client's own data, so opening all three must not have sent any
    // request.
    EXPECT_TRUE(sentScripts().empty());
}

TEST_F(RewardTablesTest, ArenaTablesShowTheirTextsAndTheMirrorRepeatsItsNote) {
    PopupRewardTable* mirror = table(100);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(textOf(mirror->getSubtitle()), text("TEXT_POP_MIRROR_REWARD_6"));
    EXPECT_EQ(textOf(mirror->getNote()), text("TEXT_POP_MIRROR_REWARD_6"));
    EXPECT_EQ(mirror->rowCount(), 10);
    // The tenth and last row, counted from zero. Together with the first bracket it shows that the
    // texts run through to the end of the table.
    EXPECT_EQ(textOf(mirror->getReward(9)), text("TEXT_POP_MIRROR_REWARD_26"));
    EXPECT_EQ(textOf(mirror->getBracket(0)), text("TEXT_POP_MIRROR_REWARD_7"));
    EXPECT_FLOAT_EQ(mirror->getView()->getInnerContainerSize().height, 281.27f);
}

TEST_F(RewardTablesTest, ARaidOrTowerNumberOutsideTheThreeShowsTheFirst) {
    // Valid numbers are 0 to 2. The values try one below the range, the first one above it and one
    // further out.
    for (int n : {-1, 3, 5}) {
        dm->setRaidNum(n);
        dm->setTowerNum(n);
        PopupRewardTable* raid = table(33);
        ASSERT_NE(raid, nullptr);
        EXPECT_EQ(raid->getNumber(), 0) << n;
        EXPECT_EQ(textOf(raid->getSubtitle()), text("TEXT_POP_RAID_REWARD_17"));
        // Raid 0's first row ends in a 0 that is still passed to the format like the other
        // numbers. The same goes for the tower's row below.
        EXPECT_EQ(raid->rewardText(0), C_TEXT_FORMAT::format(text("TEXT_POP_RAID_REWARD_5"), {10, 2, 1, 0}));
        mgr->deletePopup(raid);
        PopupRewardTable* tower = table(105);
        EXPECT_EQ(tower->rewardText(0), C_TEXT_FORMAT::format(text("TEXT_POP_TOWER_REWARD_5"), {3, 1, 0}));
        mgr->deletePopup(tower);
    }
}

}  // namespace
}  // namespace screens_test
