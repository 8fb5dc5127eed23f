// The lobby's ranking overview and the second hub's ranking window: what they ask the server
// for, how their rows read the cached lists, the cache life and the own-rank strips.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/C_JSON_MGR.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/ranking/C_OWN_RANK_PANEL.h"
#include "screens/ranking/PopupRanking.h"
#include "screens/ranking/PopupRankingAll.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/ranking/RankingTestHelpers.h"
#include "tests/support/SavedFiles.h"

using namespace eng;

namespace screens_test {
namespace {

// Opens the lobby's overview and the hub's ranking window on scripted replies and reads back their
// labels, requests and cached lists. Data enters through the client's readJson calls, which stand
// for earlier answers; opening a window then builds placeholder rows, and the first tick copies
// the lists into them. The order is therefore lists and reset stamp first, then the window, then
// advance, then the checks. The tests share one fixed server time, so stamps and countdowns come
// out as exact numbers. The ranking window's tests derive from this fixture and reuse its lists
// and clock.
class RankingOverviewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The first-time help of the ranking window is read elsewhere.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        dm->setServerTime(1'700'000'000);
        // The server clock the ranking window's ping reads.
        reply("test2", "1700000000");
    }
    void TearDown() override {
        // The builder is registered on the manager class, not on one object, so it would outlast
        // this test. It is taken out before the base fixture is torn down, the reverse of SetUp.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, nullptr);
        ScreenFixture::TearDown();
    }
    // Both lists of the overview held by the client, as earlier replies left them.
    void cacheBoth(int levelRows = 3, int powerRows = 3) {
        // The values fall with the row index, so a row shown in the wrong place gives a wrong
        // number: row 0 has level 120 and row 1 level 119. The fraction in 5000.4 checks that the
        // experience column prints whole numbers.
        client->readJsonRankListLevel(rankingReply("level_rank", levelRows, [](int i, Json::Value& r) {
            r["user_level"] = 120 - i;
            r["user_exp"] = 5000.4 - i;
        }));
        client->readJsonRankListAttackPower(rankingReply("attack_power_rank", powerRows, [](int i, Json::Value& r) {
            r["attack_power"] = 900 - i;
            r["user_level"] = 50 - i;
        }));
    }
    static std::string cell(const C_RANK_LIST& list, int row, int column) { return textOf(list.getCell(row, column)); }
};

// With no list held, the own standing is asked for before each list, and attack power comes before
// level. With both lists held, the own standings are not asked for either.
TEST_F(RankingOverviewTest, AsksOnlyForTheListsTheClientLacksInOrder) {
    open<PopupRankingAll>(C_POPUP_MGR::POPUP_RANKING_ALL);
    flush();
    EXPECT_EQ(sentScripts(), (std::vector<std::string>{"my_combat_power_ranking_info", "rank_list_attackpower",
                                                       "my_level_ranking_info", "rank_list_level"}));
    // The first opening's four scripts must go, or the second check would count them again.
    clearSent();
    cacheBoth();
    auto* overview = open<PopupRankingAll>(C_POPUP_MGR::POPUP_RANKING_ALL);
    ASSERT_NE(overview, nullptr);
    flush();
    EXPECT_TRUE(sentScripts().empty());
}

TEST_F(RankingOverviewTest, RowsFillAtTheFirstTickThenTheLevelCopyGoesAndThePowerCopyStays) {
    cacheBoth();
    // A stamp of 5 lies far before the fixture's clock, so it counts as run out. That makes this
    // opening drop the level list and write a new stamp.
    dm->setRankResetTime(5);
    auto* overview = open<PopupRankingAll>(C_POPUP_MGR::POPUP_RANKING_ALL);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(cell(overview->getList(0), 0, 0), "no_name");
    EXPECT_TRUE(overview->getCountdownLabel()->isVisible());
    // This tick does several things at once: it fills the rows, hides the countdown, drops the
    // level copy and renews the stamp. The rows keep their text after the copy is gone.
    advance(1.0);
    EXPECT_EQ(cell(overview->getList(0), 0, 0), "Bot_1");
    EXPECT_EQ(cell(overview->getList(0), 0, 1), "120");
    EXPECT_EQ(cell(overview->getList(0), 0, 2), "5000");
    EXPECT_EQ(cell(overview->getList(1), 1, 1), "899");
    EXPECT_FALSE(overview->getCountdownLabel()->isVisible());
    EXPECT_FALSE(C_RANK_LIST::present(client->getJsonRankListLevelCopy(), "level_rank"));
    EXPECT_TRUE(C_RANK_LIST::present(client->getJsonRankListAttackPowerCopy(), "attack_power_rank"));
    EXPECT_EQ(dm->getRankResetTime(), 1'700'000'000);
    // The stamp is read from the saved file as well as from memory, since the two are separate
    // results of the renewal.
    Json::Value saved;
    ASSERT_TRUE(Json::Reader().parse(testing_support::savedText(writable() + "/user_time_data.json"), saved));
    EXPECT_EQ(saved["rank_reset_time"].asInt(), 1'700'000'000);
}

TEST_F(RankingOverviewTest, RowsReadTheirColumnsByTypeAndShortListsKeepThePlaceholders) {
    client->readJsonRankListLevel(rankingReply("level_rank", 0, nullptr));
    // Each of the four rows carries one odd type. A 64-bit number and a numeric string print as
    // they are, an object in a number column falls back to "0", and a number in the name column
    // falls back to "no_name".
    client->readJsonRankListAttackPower(rankingReply("attack_power_rank", 4, [](int i, Json::Value& r) {
        // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value, so the column has
        // to be read as a wider type.
        if (i == 0) r["attack_power"] = Json::Int64(3'000'000'000LL);
        if (i == 1) r["attack_power"] = "12";
        if (i == 2) r["attack_power"] = Json::objectValue;
        if (i == 3) r["user_name"] = 77;
    }));
    auto* overview = open<PopupRankingAll>(C_POPUP_MGR::POPUP_RANKING_ALL);
    ASSERT_NE(overview, nullptr);
    advance(1.0);
    const C_RANK_LIST& power = overview->getList(1);
    EXPECT_EQ(cell(power, 0, 1), "3000000000");
    EXPECT_EQ(cell(power, 1, 1), "12");
    EXPECT_EQ(cell(power, 2, 1), "0");
    EXPECT_EQ(cell(power, 3, 0), "no_name");
    // The reply ends at row 3, so these rows have no data: one just past the end, one in the
    // middle and the last of the hundred. The rank number comes from the row index and stays
    // right, for example "100" at row 99.
    for (int row : {4, 50, 99}) {
        EXPECT_EQ(textOf(power.getRank(row)), std::to_string(row + 1));
        EXPECT_EQ(cell(power, row, 0), "no_name");
        EXPECT_EQ(cell(power, row, 1), "0");
        EXPECT_EQ(cell(power, row, 2), "0");
    }
    ASSERT_NE(power.getMedal(2), nullptr);
    EXPECT_FLOAT_EQ(power.getMedal(2)->getScale(), 0.8f);
    EXPECT_EQ(power.getMedal(3), nullptr);
    // Every row sits inside the 2200-point area.
    const Sprite* last = power.getRow(99);
    // The position is taken as the row's centre, so half the height is subtracted to get the
    // bottom edge.
    EXPECT_GE(last->getPositionY() - last->getContentSize().height / 2, 0);
}

TEST_F(RankingOverviewTest, TabsSwitchListsAndThePlusButtonsOpenTheirShopPages) {
    cacheBoth();
    auto* overview = open<PopupRankingAll>(C_POPUP_MGR::POPUP_RANKING_ALL);
    ASSERT_NE(overview, nullptr);
    tapNode(overview->getTabButton(1));
    EXPECT_EQ(overview->getTab(), 1);
    EXPECT_FALSE(overview->getList(0).getView()->isVisible());
    EXPECT_TRUE(overview->getHeader(1)->isVisible());
    // The third tab button leaves the chosen list as it was, so the tab stays 1.
    tapNode(overview->getTabButton(2));
    EXPECT_EQ(overview->getTab(), 1);
    // Gold, diamonds, energy.
    EXPECT_EQ(plusTabs(overview->getCurrency()), (std::vector<int>{5, 4, 6}));
}

// A tier spans 25 levels, with the upper bound included: (25 - 1) / 25 + 1 gives 1 and (26 - 1) /
// 25 + 1 gives 2. Level 200 is the last of tier 8, and 201 falls outside the bands and gives 0.
TEST_F(RankingOverviewTest, LevelTiers) {
    struct Case {
        int level, tier;
    };
    for (const Case& c : {Case{1, 1}, Case{25, 1}, Case{26, 2}, Case{50, 2}, Case{51, 3}, Case{176, 8}, Case{200, 8},
                          Case{201, 0}})
        EXPECT_EQ(C_OWN_RANK_PANEL::levelTier(c.level), c.tier) << c.level;
}

// The squeeze starts at the tenth character and takes a fixed 0.15 off the slot's scale. The flag
// limits it to one window: the same ten characters keep the full scale when it is false.
TEST_F(RankingOverviewTest, LongArenaCaptionsAreSqueezedInTheRankingWindowOnly) {
    const float slot = dm->getFontScaleX()[1];
    EXPECT_FLOAT_EQ(C_OWN_RANK_PANEL::captionScale("123456789", true), slot);
    EXPECT_FLOAT_EQ(C_OWN_RANK_PANEL::captionScale("1234567890", true), slot - 0.15f);
    EXPECT_FLOAT_EQ(C_OWN_RANK_PANEL::captionScale("1234567890", false), slot);
}

class RankingWindowTest : public RankingOverviewTest {
protected:
    // The window over the hub while the server answers (its ping at opening is not scripted).
    PopupRanking* window(bool connected = true) {
        dm->setIsServerConnect(connected);
        // The clock is set again on every call, so a stamp's age is exact at opening even if the
        // test has already run ticks.
        dm->setServerTime(1'700'000'000);
        return open<PopupRanking>(C_POPUP_MGR::POPUP_RANKING);
    }
    static std::string strip(const PopupRanking* w, int i, const char* caption) {
        const Node* n = w->getStrip(i)->getChildByName(std::string("value_") + caption);
        return textOf(dynamic_cast<const Label*>(n));
    }
};

TEST_F(RankingWindowTest, TheCountdownRunsFromTheStampAndDropsTheListsWhenItEnds) {
    cacheBoth();
    client->readJsonRankListPvp(rankingReply("pvp_rank", 2, nullptr));
    dm->setIsServerConnect(true);
    dm->setRankResetTime(1'700'000'000 - 100);
    PopupRanking* w = window();
    ASSERT_NE(w, nullptr);
    // The countdown is 600 seconds less the stamp's age: 600 - 100 = 500. The label still shows
    // zeros until the first tick, which takes it to 499 seconds, or 00:08:19.
    EXPECT_EQ(w->getCountdown(), 500);
    EXPECT_NE(textOf(w->getCountdownLabel()).find("00:00:00"), std::string::npos);
    advance(1.0);
    EXPECT_NE(textOf(w->getCountdownLabel()).find("00:08:19"), std::string::npos);
    EXPECT_TRUE(C_RANK_LIST::present(client->getJsonRankListLevelCopy(), "level_rank"));
    mgr->deletePopup(w);

    // An age of 601 would give -1, so the countdown is held at 0 and the lists are dropped at the
    // next tick.
    dm->setRankResetTime(1'700'000'000 - 601);
    w = window();
    EXPECT_EQ(w->getCountdown(), 0);
    advance(1.0);
    // The row is filled although the copies are gone in the next checks, so filling has to come
    // before dropping.
    EXPECT_EQ(textOf(w->getList(1).getCell(1, 0)), "Bot_2");
    EXPECT_FALSE(C_RANK_LIST::present(client->getJsonRankListLevelCopy(), "level_rank"));
    EXPECT_FALSE(C_RANK_LIST::present(client->getJsonRankListPvpCopy(), "pvp_rank"));
    EXPECT_EQ(dm->getRankResetTime(), 1'700'000'000);
    mgr->deletePopup(w);

    // The stamp was just renewed to the clock's own time, so its age is 0 and the countdown starts
    // at the full 600.
    EXPECT_EQ(window(false)->getCountdown(), 600);
}

TEST_F(RankingWindowTest, ClosedTabsOnlyShowTheirBoxAndOpenTabsJumpToTheTop) {
    cacheBoth(100);
    client->readJsonRankListPvp(rankingReply("pvp_rank", 2, nullptr));
    PopupRanking* w = window();
    ASSERT_NE(w, nullptr);
    w->setTab(0);
    // Each of these taps puts up a box and leaves the first list showing, which gives the three
    // boxes counted below.
    for (int tab : {2, 3, 4}) {
        tapNode(w->getTabButton(tab));
        EXPECT_EQ(w->getTab(), 0) << tab;
        EXPECT_TRUE(w->getView(0)->isVisible());
    }
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_RANKING_32")), 3);
    // The list is scrolled away first, so the tap on the tab that is already chosen has a visible
    // effect: it returns to the top.
    w->getView(0)->jumpToBottom();
    tapNode(w->getTabButton(0));
    const ui::ScrollView* v = w->getView(0);
    // The inner container is placed by its bottom edge, so the top of the list shows at view
    // height minus content height. A 300-point view over 2200 points of content would stand at
    // -1900.
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, v->getContentSize().height - v->getInnerContainerSize().height);
    tapNode(w->getTabButton(1));
    EXPECT_EQ(w->getTab(), 1);
    EXPECT_TRUE(w->getStrip(1)->isVisible());
    EXPECT_FALSE(w->getStrip(0)->isVisible());
}

TEST_F(RankingWindowTest, TheOwnStripsShowTheStoredStanding) {
    // addLevel takes a difference, so the current level is subtracted to land on exactly 30. Level
    // 30 lies in the 26 to 50 band, hence the "2" expected below.
    dm->addLevel(dm->getCharacterType(), 30 - dm->getLevel(dm->getCharacterType()));
    PopupRanking* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(strip(w, 0, "TEXT_POP_RANKING_16"), "2");
    EXPECT_EQ(strip(w, 0, "TEXT_POP_RANKING_17"), "Lv.30");
    // No ranked users and no battles yet: the store's rates are 0.
    EXPECT_EQ(strip(w, 0, "TEXT_POP_RANKING_20"), "(0.00%)");
    EXPECT_EQ(strip(w, 1, "TEXT_POP_RANKING_25"), "(0.0%)");
    EXPECT_EQ(w->getStrip(2)->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace screens_test
