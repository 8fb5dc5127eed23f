// The guild screen: the experience line, who sees which buttons, sorting, tabs, ranking rows,
// making, join settings, the confirmations' answers and the clean-up when it goes.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/PopupGuild.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "tests/screens/guild/GuildFixture.h"
#include "ui/C_Button.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace screens_test {
namespace {

// Checks the guild screen by feeding guild records and lists to the client while the screen is
// open, then reading its labels, buttons and pages or calling its press methods. Requests are
// caught by the scripted server, and confirmations are answered by passing a tagged box to the
// screen's callback. The screen shares its member cells and their scroll view with the guild
// manager singleton, so rows are built from a parsed list by a separate call, and closing the
// screen has to leave that singleton empty.
class GuildScreenTest : public GuildFixture {
protected:
    // Also registers the screen as the checked popup; the clean-up test relies on this to see the
    // registration removed.
    PopupGuild* openScreen() {
        auto* p = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
        if (p) mgr->setCheckPopup(p);
        return p;
    }
    // A confirmation box answering `tag` to the screen.
    void answer(PopupGuild* screen, int tag) {
        // Builds a plain box and hands it over with the tag set, so a test can give an answer
        // without first pressing the button that asks the question.
        Custom_Pop* box = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr);
        ASSERT_NE(box, nullptr);
        box->showPopup(hub);
        box->setTagNum(tag);
        screen->popCallback_Ok(box);
    }
};

TEST_F(GuildScreenTest, TheExperienceLineHoldsLevelsAndExperienceInTheTable) {
    struct Case {
        int level, exp;
        const char* text;
        float percent;
    };
    // Levels are held to 1 through 30: 0 reads as 1 and 31 as 30. Experience is held to the
    // level's own span: 100 at level 2 shows 0, and 5000 at level 1 shows the full 1,000. The
    // percentage drops its fraction, so 999 of 1,000, which is 99.9, reads 99.00%.
    for (const Case& c : {Case{1, 500, "500 / 1,000 (50.00%)", 50}, Case{1, 999, "999 / 1,000 (99.00%)", 99},
                          Case{30, 1000000, "0 / 8,999,999 (0.00%)", 0}, Case{0, 500, "500 / 1,000 (50.00%)", 50},
                          Case{31, 1000000, "0 / 8,999,999 (0.00%)", 0}, Case{2, 100, "0 / 2,000 (0.00%)", 0},
                          Case{1, 5000, "1,000 / 1,000 (100.00%)", 100}}) {
        const PopupGuild::ExpLine e = PopupGuild::expLine(c.level, c.exp);
        EXPECT_EQ(e.text, c.text) << c.level << " " << c.exp;
        EXPECT_EQ(e.percent, c.percent) << c.level << " " << c.exp;
    }
}

TEST_F(GuildScreenTest, OpeningReadiesTheQuestCellsAndCountsNoMemberOfTwenty) {
    // Released first, so the manager found after opening cannot be one left over from earlier.
    C_QUEST_MGR::release();
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(C_QUEST_MGR::getInstance(), nullptr);
    ASSERT_NE(s->getMemberCountLabel(), nullptr);
    EXPECT_EQ(s->getMemberCountLabel()->getString(), "Members 0/20") << "before the guild server answers";
}

// The board's rows, from the top: title with help, close and the guild coins; the own-guild panel
// (or the make and search buttons); the tabs; the list plate with its strip and pages. Each part
// stands inside the window and no two rows cover each other.
TEST_F(GuildScreenTest, TheBoardsRowsStandInTheWindowAndClearOfEachOther) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    // Searches depth first and returns the first node of that name. It is a std::function because
    // a plain lambda cannot call itself by name. Visibility is not looked at, so hidden parts are
    // measured too.
    std::function<Node*(Node*, const std::string&)> find = [&](Node* n, const std::string& name) -> Node* {
        if (n->getName() == name) return n;
        for (Node* c : n->getChildren())
            if (Node* f = find(c, name)) return f;
        return nullptr;
    };
    // Turns two opposite corners into world points and orders them, so scaled or mirrored parents
    // still give a box with a positive size. A missing node is reported here and yields an empty
    // box, since an ASSERT cannot be used in a lambda that returns a value.
    auto box = [&](const std::string& name) {
        Node* n = find(s, name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return Rect();
        const Vec2 a = n->convertToWorldSpace(Vec2::ZERO), b = n->convertToWorldSpace(Vec2(n->getContentSize().width, n->getContentSize().height));
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const Size win = Director::getInstance()->getWinSize();
    std::vector<std::string> parts = {"guild_title", "close_button", "help_button", "coin_box", "guild_panel",
                                      "make_button", "search_button", "guild_base", "sort_button", "member_count_label",
                                      "rank_header"};
    // The tab names follow the page count, so a page added later is checked without touching the
    // list.
    for (int i = 0; i < PopupGuild::kPageCount; ++i) parts.push_back("guild_tab_" + std::to_string(i));
    for (const std::string& p : parts) {
        const Rect r = box(p);
        EXPECT_GE(r.getMinX(), 0) << p;
        EXPECT_GE(r.getMinY(), 0) << p;
        EXPECT_LE(r.getMaxX(), win.width) << p;
        EXPECT_LE(r.getMaxY(), win.height) << p;
    }
    struct Pair {
        const char *upper, *lower;
    };
    // The pairs are neighbours that could run into each other. The own-guild panel and the make
    // and search buttons take turns in the same row, so both are held against the title and the
    // tabs but not against each other.
    for (const Pair& p : {Pair{"coin_box", "guild_tab_4"}, Pair{"coin_box", "guild_title"}, Pair{"help_button", "coin_box"},
                          Pair{"guild_title", "guild_panel"}, Pair{"guild_title", "make_button"},
                          Pair{"guild_panel", "guild_tab_0"}, Pair{"make_button", "guild_tab_0"},
                          Pair{"search_button", "guild_tab_4"}, Pair{"guild_tab_2", "guild_base"}}) {
        const Rect a = box(p.upper), b = box(p.lower);
        // Edges may touch (half a point of slack), areas may not meet.
        EXPECT_FALSE(a.getMinY() < b.getMaxY() - 0.5f && b.getMinY() < a.getMaxY() - 0.5f &&
                     a.getMinX() < b.getMaxX() - 0.5f && b.getMinX() < a.getMaxX() - 0.5f)
            << p.upper << " covers " << p.lower;
    }
    // The strip's parts and the pages lie on the plate; a page shows two member rows at once.
    const Rect plate = box("guild_base");
    for (const char* p : {"sort_button", "member_count_label", "rank_header"}) {
        const Rect r = box(p);
        EXPECT_TRUE(r.getMinY() >= plate.getMinY() && r.getMaxY() <= plate.getMaxY()) << p;
    }
    // Two rows of 48 points and 2 more make 98, the least height a page may have.
    EXPECT_GE(s->getPage(0)->getContentSize().height, 2 * 48 + 2);
    EXPECT_LE(s->getPage(0)->getContentSize().height, plate.size.height);
}

TEST_F(GuildScreenTest, TheMasterSeesTheSettingsAndAMemberDoesNot) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getMakeButton()->isVisible());  // nothing answered yet: no guild shown
    struct Case {
        bool master;
    };
    // The same open screen goes from master to member, so the settings must be hidden again and
    // not merely left out when the screen is built.
    for (const Case& c : {Case{true}, Case{false}}) {
        setInfo(guildOf(c.master ? dm->getUserName() : "Someone"));
        EXPECT_EQ(s->getJoinFreeBox()->isVisible(), c.master);
        EXPECT_EQ(s->getJoinOpenBox()->isVisible(), c.master);
        EXPECT_EQ(s->getNoticeButton()->isVisible(), c.master);
        // For the mark button it is the touch that depends on the role, not the visibility.
        EXPECT_EQ(s->getMarkButton()->isTouchEnabled(), c.master);
        EXPECT_FALSE(s->getMakeButton()->isVisible());
        EXPECT_EQ(s->getNameLabel()->getString(), "Thorns");
        EXPECT_EQ(s->getLevelLabel()->getString(), "Lv.01");
        EXPECT_EQ(s->getExpLabel()->getString(), "500 / 1,000 (50.00%)");
    }
    // An empty object is an answer that says there is no guild. That differs from having no answer
    // yet, when the make button stayed hidden at the top of this test.
    setInfo(Json::Value(Json::objectValue));
    EXPECT_TRUE(s->getMakeButton()->isVisible());
    EXPECT_TRUE(s->getSearchButton()->isVisible());
    EXPECT_FALSE(s->getPanel()->isVisible());
}

TEST_F(GuildScreenTest, SortTapsCycleTheFourOrders) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    std::vector<std::string> seen;
    // The screen starts in mode 0, whose label is 22. The first tap already moves on to 23, and
    // the fourth wraps round to 22 and mode 0.
    for (int i = 0; i < 4; ++i) {
        s->pressSort();
        seen.push_back(s->getSortLabel()->getString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{text("TEXT_POP_GUILD_23"), text("TEXT_POP_GUILD_24"),
                                              text("TEXT_POP_GUILD_25"), text("TEXT_POP_GUILD_22")}));
    EXPECT_EQ(s->getSortMode(), 0);
}

TEST_F(GuildScreenTest, TheBossPageNeedsAMarkAndTheRankingFillsOnce) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    // The guild is stored with mark 0, meaning that none has been chosen yet, so the boss tab
    // answers with a message and its page stays hidden.
    setInfo(guildOf("Someone", 0));
    s->pressTab(2);
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_GUILD_124")), 1);
    EXPECT_FALSE(s->getPage(2)->isVisible());
    s->pressTab(3);
    EXPECT_TRUE(s->getPage(3)->isVisible());
    EXPECT_FALSE(s->getPage(0)->isVisible());

    // Two of the three guilds come without a mark number, and their rows still have to fill.
    ASSERT_TRUE(guild->readJsonGuildRankList(R"({"guild_rank":[
        {"guild_name":"A","guild_master":"a","guild_level":9,"guild_contribution_point":900,"guild_mark_no":37},
        {"guild_name":"B","guild_master":"b","guild_level":8,"guild_contribution_point":800},
        {"guild_name":"C","guild_master":"c","guild_level":7,"guild_contribution_point":700}]})"));
    s->updateRankListLevel(1);
    ASSERT_TRUE(s->isRankFilled());
    EXPECT_EQ(s->getRankName(0)->getString(), "A\n[a]");
    EXPECT_EQ(s->getRankLevel(2)->getString(), "7");
    EXPECT_EQ(s->getRankContribution(1)->getString(), "800");
    // The table has twenty rows whatever the reply holds; with three guilds, rows 3 to 19 show the
    // placeholders.
    for (int r = 3; r < 20; ++r) {
        EXPECT_EQ(s->getRankName(r)->getString(), "no_name\n[no_data]") << r;
        EXPECT_EQ(s->getRankLevel(r)->getString(), "0") << r;
        EXPECT_EQ(s->getRankContribution(r)->getString(), "0") << r;
    }
}

TEST_F(GuildScreenTest, MakingNeedsNineThousandDiamondsAndTheBoxesSendTheFlippedSetting) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    int made = 0;
    // The make popup is swapped for a counter, so the test sees whether the screen tried to open
    // it without building one. The cast gives the lambda a popup pointer as its return type, where
    // a bare nullptr would not.
    C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_GUILD_MAKE, [&made] {
        ++made;
        return static_cast<Custom_Pop*>(nullptr);
    });
    dm->addDia(8999 - dm->getDia(), false);
    s->pressMake();
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_GUILD_130")), 1);
    EXPECT_EQ(made, 0);
    // Raises the balance from 8999 to 9000, the exact price, which must be enough.
    dm->addDia(1, false);
    s->pressMake();
    EXPECT_EQ(made, 1);

    setInfo(guildOf(dm->getUserName()));
    // The accepted setting is followed by a reload of the guild and its lists, so those replies
    // are scripted as well.
    reply("guild_setting_update.php", "guild_setting_update_complate");
    reply("guild_info.php", "no_guild_data");
    reply("guild_member_list.php", "no_guild_member_list_data");
    reply("guild_join_list.php", "no_guild_join_list_data");
    reply("guild_recommend_list.php", "no_guild_recommend_list_data");
    // Forgets what went out earlier, so the count below covers the press alone.
    clearSent();
    s->pressJoinFree();
    flush();
    const std::vector<std::string> sent = sentTo("guild_setting_update.php");
    ASSERT_EQ(sent.size(), 1u);
    // Both settings travel in one request: the pressed one flipped to 0, the other as 1.
    EXPECT_NE(sent[0].find("join_free=0"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("join_open=1"), std::string::npos) << sent[0];
}

TEST_F(GuildScreenTest, ClosingOrDestroyingTheScreenClearsCellsViewsAndTheRegistration) {
    for (bool destroy : {false, true}) {
        PopupGuild* s = openScreen();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(guild->readJsonGuildMemberList(R"({"guild_member_list":[{"user_name":"A"},{"user_name":"B"}]})"));
        C_GUILD_MGR::getInstance()->setGuildMemberSlot();
        ASSERT_EQ(C_GUILD_MGR::getInstance()->getGuildMemberListSize(), 2);
        // The screen can go in two ways, through the popup manager or along with its parent
        // without being closed, and both must clean up alike.
        if (destroy) {
            // Freed with its parent, without being closed.
            s->removeFromParentAndCleanup(true);
            step();
        } else {
            mgr->deletePopup(s);
        }
        EXPECT_EQ(C_GUILD_MGR::getInstance()->getGuildMemberListSize(), 0) << destroy;
        EXPECT_EQ(C_GUILD_MGR::getInstance()->getGuildMemberGroup().getScrollView(), nullptr) << destroy;
        EXPECT_EQ(mgr->getCheckPopup(), nullptr) << destroy;
        // With the scroll view gone there is nowhere to put rows, so building them again must add
        // none.
        C_GUILD_MGR::getInstance()->setGuildMemberSlot();
        EXPECT_EQ(C_GUILD_MGR::getInstance()->getGuildMemberListSize(), 0) << destroy;
    }
}

TEST_F(GuildScreenTest, TheConfirmationsSendTheirRequestsWithTheKeptMember) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    setInfo(guildOf(dm->getUserName()));
    C_GUILD_MGR* m = C_GUILD_MGR::getInstance();
    ASSERT_TRUE(guild->readJsonGuildMemberList(R"({"guild_member_list":[{"user_name":"Bo","user_uuid":"key-bo"}]})"));
    m->setGuildMemberSlot();
    // Selecting a row stores the member that a later confirmation is about.
    m->setSelectGuildMemberSlot(m->getGuildMemberSlot(0));
    // A list reply rebuilds the rows: the selected cell is gone, its name and key are kept.
    m->setGuildMemberSlot();
    EXPECT_EQ(m->getSelectGuildMemberSlot(), nullptr);
    struct Case {
        int tag;
        const char* script;
        const char* toastKey;
    };
    // The tag decides which request goes out: 200 gives up the guild, 201 releases the kept member
    // and 202 leaves the guild.
    for (const Case& c : {Case{200, "guild_drop.php", "TEXT_POP_GUILD_61"},
                          Case{201, "guild_member_release.php", "TEXT_POP_GUILD_69"},
                          Case{202, "guild_member_drop.php", "TEXT_POP_GUILD_65"}}) {
        clearSent();
        answer(s, c.tag);
        flush();
        ASSERT_EQ(sentCount(c.script), 1) << c.tag;
        EXPECT_EQ(boxesShowing(hub, text(c.toastKey)), 1) << c.tag;
        // The release names its target by both key and name, and the cell they came from no longer
        // exists at this point.
        if (c.tag == 201) {
            EXPECT_NE(sentTo(c.script)[0].find("key-bo"), std::string::npos);
            EXPECT_NE(sentTo(c.script)[0].find("Bo"), std::string::npos);
        }
    }
    // Tags that belong to no question of this screen must not send a request.
    for (int tag : {0, 11}) {
        clearSent();
        answer(s, tag);
        flush();
        EXPECT_TRUE(sentTo("").empty()) << tag;
    }
}

TEST_F(GuildScreenTest, HandingOverCostsFiveThousandAndARefusalGivesThemBack) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    setInfo(guildOf(dm->getUserName()));
    C_GUILD_MGR* m = C_GUILD_MGR::getInstance();
    ASSERT_TRUE(guild->readJsonGuildMemberList(R"({"guild_member_list":[{"user_name":"Bo","user_uuid":"key-bo"}]})"));
    m->setGuildMemberSlot();
    m->setSelectGuildMemberSlot(m->getGuildMemberSlot(0));
    // One diamond short of the price: a message appears, no request goes out and the balance stays
    // whole.
    dm->addDia(4999 - dm->getDia(), false);
    clearSent();
    answer(s, 501);
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_GUILD_130")), 1);
    EXPECT_EQ(sentCount("guild_member_delegate.php"), 0);
    EXPECT_EQ(dm->getDia(), 4999);

    dm->addDia(1, false);
    // The refusal is scripted before the answer is given. The 5000 diamonds are gone as soon as
    // the box is answered and come back once the flush has delivered the refusal.
    reply("guild_member_delegate.php", "no_guild_member");
    answer(s, 501);
    EXPECT_EQ(dm->getDia(), 0);
    flush();
    EXPECT_EQ(sentCount("guild_member_delegate.php"), 1);
    EXPECT_EQ(dm->getDia(), 5000);
}

}  // namespace
}  // namespace screens_test
