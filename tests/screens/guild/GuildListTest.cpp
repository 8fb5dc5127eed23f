// The guild list cells: rebuilds from the client's reply copies, placement, defaults, sorts,
// single deletions and the client's list replies driving the rebuilds.
#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "ui/C_Button.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/C_Guild_Rank_Slot.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace screens_test {
namespace {

// Feeds guild lists to the server client, either parsed directly or as scripted replies, and
// checks the cells that the list keeper builds from them. A direct read only stores the list; the
// matching set...Slot() call then rebuilds the cells, and rows are made only if a scroll view was
// registered first. When the client posts and flush() delivers the reply, the rebuild follows
// without that call. Two scroll views stand ready, one of them shared by several lists.
class GuildListTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        guild = C_SERVER_GUILD_MANAGER::init();
        m = C_GUILD_MGR::init();
        // The views are only created here; each test registers those it needs with the list
        // keeper, since one test depends on there being none.
        view = ui::ScrollView::create();
        view->setContentSize(Size(240, 200));
        hub->addChild(view);
        shared = ui::ScrollView::create();
        shared->setContentSize(Size(240, 200));
        hub->addChild(shared);
    }
    void TearDown() override {
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
        ScreenFixture::TearDown();
    }
    // Joins raw JSON objects without escaping or checking them; an empty list gives a valid empty
    // array.
    static std::string members(std::initializer_list<const char*> entries) {
        std::string s = "{\"guild_member_list\":[";
        bool first = true;
        for (const char* e : entries) {
            s += (first ? "" : ",") + std::string(e);
            first = false;
        }
        return s + "]}";
    }
    // Row i has list_no i + 1 but the name G followed by i, and join_free runs 0, 1, 2 and starts
    // again. With n = 0 the array is empty.
    static std::string guilds(int n) {
        std::string s = "{\"guild_recommend_list\":[";
        for (int i = 0; i < n; ++i)
            s += (i ? "," : "") + std::string("{\"list_no\":") + std::to_string(i + 1) + ",\"guild_name\":\"G" +
                 std::to_string(i) + "\",\"guild_mem_cnt_now\":7,\"join_free\":" + std::to_string(i % 3) + "}";
        return s + "]}";
    }
    // The user names of the member cells in list order ("-" for a deleted entry).
    std::string order() {
        std::string out;
        // A deleted cell stays in the list as null, so its place remains visible in the text.
        for (C_Guild_Member_Slot* c : m->getGuildMemberSlotArrary()) out += c ? c->m_strUserName : "-";
        return out;
    }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
    C_GUILD_MGR* m = nullptr;
    ui::ScrollView* view = nullptr;
    ui::ScrollView* shared = nullptr;
};

TEST_F(GuildListTest, MemberRowsStackFromTheTopWithTheDefaultsOfMissingKeys) {
    m->setGuildMemberScrollView(view);
    ASSERT_TRUE(guild->readJsonGuildMemberList(members(
        {R"({"user_name":"Ann","user_attack_power_max":1234567,"costume_type":1,"costume_num":5})",
         R"({"user_name":"Bo","costume_num":5})", R"({"user_level":"12"})"})));
    m->setGuildMemberSlot();
    ASSERT_EQ(m->getGuildMemberListSize(), 3);
    // Three rows need only 147, yet the inner height is 980, room for 20 rows of 49. The first
    // centre lies 23.5 below the top, 980 - 23.5 = 956.5, and each next one 49 lower.
    EXPECT_EQ(view->getInnerContainerSize().height, 980);
    const float ys[] = {956.5f, 907.5f, 858.5f};
    for (int i = 0; i < 3; ++i) {
        C_Guild_Member_Slot* c = m->getGuildMemberSlot(i);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->getSlot()->getContentSize().height, 47);
        EXPECT_EQ(c->getPosition(), Vec2(4 + 120, ys[i])) << i;
        EXPECT_EQ(c->getIndex(), i);
    }
    // The third entry has no name and gives its level as text: the name falls back to "no_data"
    // and "12" is read as 12.
    EXPECT_EQ(m->getGuildMemberSlot(2)->m_strUserName, "no_data");
    EXPECT_EQ(m->getGuildMemberSlot(2)->m_nLevel, 12);
    EXPECT_EQ(m->getGuildMemberSlot(3), nullptr);
    // The same number 5 gives a three-digit 005 for type 0, but 06, one higher and with two
    // digits, for type 1.
    EXPECT_EQ(C_GUILD_CELL::costumeFrame(0, 5), "transform_005.png");
    EXPECT_EQ(C_GUILD_CELL::costumeFrame(1, 5), "pay_transform_06.png");

    m->setGuildRecommendScrollView(shared);
    // A guild without a name falls back to "no_desc", not to the members' "no_data", and this
    // list's smallest inner height is 490, half that of the members.
    ASSERT_TRUE(guild->readJsonGuildRecommendList(R"({"guild_recommend_list":[{"guild_level":3}]})"));
    m->setGuildRecommendSlot();
    ASSERT_EQ(m->getGuildRecommendListSize(), 1);
    EXPECT_EQ(m->getGuildRecommendSlot(0)->m_strGuildName, "no_desc");
    EXPECT_EQ(shared->getInnerContainerSize().height, 490);
}

TEST_F(GuildListTest, TheApplicationsRebuildClearsTheRecommendedRowsButNotTheOtherWay) {
    // Both lists draw into the same view, which is why the order of the rebuilds matters here.
    m->setGuildRecommendScrollView(shared);
    m->setGuildJoinScrollView(shared);
    ASSERT_TRUE(guild->readJsonGuildRecommendList(guilds(2)));
    ASSERT_TRUE(guild->readJsonGuildJoinList(R"({"guild_join_list":[{"user_name":"Me","guild_name":"G0"}]})"));
    m->setGuildRecommendSlot();
    m->setGuildJoinSlot();
    EXPECT_EQ(m->getGuildRecommendListSize(), 0);
    EXPECT_EQ(m->getGuildJoinListSize(), 1);
    // Rebuilding the recommended rows last leaves both lists filled, 2 rows and 1.
    m->setGuildRecommendSlot();
    EXPECT_EQ(m->getGuildRecommendListSize(), 2);
    ASSERT_EQ(m->getGuildJoinListSize(), 1);
    EXPECT_NE(m->getGuildJoinSlot(0), nullptr);
}

TEST_F(GuildListTest, WithoutAScrollViewOnlyTheCopiesAreTaken) {
    ASSERT_TRUE(guild->readJsonGuildMemberList(members({R"({"user_name":"Ann"})"})));
    m->setGuildMemberSlot();
    // The cell list stays empty while the group still holds the one entry read and a copy of the
    // whole reply.
    EXPECT_EQ(m->getGuildMemberListSize(), 0);
    EXPECT_EQ(m->getGuildMemberGroup().getList().size(), 1u);
    EXPECT_EQ(m->getGuildMemberGroup().getReplyCopy(), guild->getJsonGuildMemberListRoot());
}

TEST_F(GuildListTest, ALongListGrowsSoEveryRowStaysReachable) {
    struct Case {
        int rows;
        float inner;
    };
    m->setGuildRecommendScrollView(shared);
    // Ten rows of 49 fill 490 exactly, and from there the height follows the count: 25 * 49 =
    // 1225. The last centre is then 1225 - (49 * 24 + 23.5) = 25.5, still above the bottom.
    for (const Case& c : {Case{0, 490}, Case{10, 490}, Case{25, 1225}}) {
        ASSERT_TRUE(guild->readJsonGuildRecommendList(guilds(c.rows)));
        m->setGuildRecommendSlot();
        EXPECT_EQ(shared->getInnerContainerSize().height, c.inner) << c.rows;
        // With no rows the index below would be -1.
        if (c.rows) {
            EXPECT_EQ(m->getGuildRecommendSlot(c.rows - 1)->getPosition().y, c.inner - (49 * (c.rows - 1) + 23.5f))
                << c.rows;
            EXPECT_GT(m->getGuildRecommendSlot(c.rows - 1)->getPosition().y, 0) << c.rows;
        }
    }
}

TEST_F(GuildListTest, MemberSortsAreStableAndPutDeletedEntriesLast) {
    m->setGuildMemberScrollView(view);
    // name, is_master, power, level, contribution
    ASSERT_TRUE(guild->readJsonGuildMemberList(members({
        R"({"user_name":"A","is_master":0,"user_attack_power_max":50,"user_level":5,"contribution_point":9})",
        R"({"user_name":"B","is_master":0,"user_attack_power_max":50,"user_level":5,"contribution_point":1})",
        R"({"user_name":"C","is_master":1,"user_attack_power_max":10,"user_level":1,"contribution_point":5})",
        R"({"user_name":"D","is_master":0,"user_attack_power_max":90,"user_level":2,"contribution_point":3})",
        R"({"user_name":"E","is_master":0,"user_attack_power_max":50,"user_level":9,"contribution_point":2})",
    })));
    struct Case {
        int type;
        const char* order;
    };
    // Type 0 puts the master first, then goes by power and level: C, D with 90, E with level 9,
    // then A and B. Type 1 starts at power, type 2 at level, type 3 at contribution. A and B tie
    // on power and level and keep the reply's order.
    for (const Case& c : {Case{0, "CDEAB"}, Case{1, "DEABC"}, Case{2, "EABDC"}, Case{3, "ACDEB"}, Case{7, "ACDEB"}}) {
        // Rebuilt for each case, so that ties are settled by the reply's order and not by the
        // previous sort.
        m->setGuildMemberSlot();
        // Type 7 sorts nothing. Sorting by 3 first makes that visible, because an untouched list
        // would read ABCDE.
        if (c.type == 7) m->sortGuildMemberSlot(3);
        m->sortGuildMemberSlot(c.type);
        EXPECT_EQ(order(), c.order) << c.type;
    }

    m->setGuildMemberSlot();
    // Deleting B leaves a null in its place, so the size stays 5 and the later indices do not
    // move.
    m->deleteGuildMemberSlot(m->getGuildMemberSlot(1));
    EXPECT_EQ(m->getGuildMemberListSize(), 5);
    EXPECT_EQ(m->getGuildMemberSlot(1), nullptr);
    m->resetGuildMemberPosition();
    // Index 2 now stands in the second row, 980 - (49 + 23.5) = 907.5: placing skips the null and
    // closes the gap.
    EXPECT_EQ(m->getGuildMemberSlot(2)->getPosition().y, 907.5f);
    m->sortGuildMemberSlot(0);
    EXPECT_EQ(order(), "CDEA-");
}

TEST_F(GuildListTest, TypedReadsTakeNumbersOrDecimalTextAndElseTheDefault) {
    Json::Value e;
    e["real"] = 3.9;
    e["text"] = "42";
    e["bad"] = "4x";
    e["big"] = 1e12;
    e["small"] = -1e12;
    e["flag"] = true;
    e["name"] = 7;
    struct Case {
        const char* key;
        int want;
    };
    // 3.9 is cut to 3, not rounded, and "4x" counts as no number at all rather than as 4. Values
    // beyond an int stop at its limits, and true gives the default 0, not 1.
    for (const Case& c : {Case{"real", 3}, Case{"text", 42}, Case{"bad", 0}, Case{"big", INT_MAX},
                          Case{"small", INT_MIN}, Case{"flag", 0}, Case{"missing", 0}})
        EXPECT_EQ(C_GUILD_MGR::readInt(e, c.key), c.want) << c.key;
    // A number is not turned into text, so 7 gives the default; digits stored as text come back
    // unchanged.
    EXPECT_EQ(C_GUILD_MGR::readText(e, "name", "no_data"), "no_data");
    EXPECT_EQ(C_GUILD_MGR::readText(e, "text", "no_data"), "42");
}

TEST_F(GuildListTest, TheClientsListRepliesRebuildTheCells) {
    m->setGuildMemberScrollView(view);
    m->setGuildJoinConfirmScrollView(shared);
    m->setGuildRecommendScrollView(shared);
    reply("guild_member_list.php", members({R"({"user_name":"Ann"})", R"({"user_name":"Bo"})"}));
    guild->onPost_Guild_Member_List();
    flush();
    EXPECT_EQ(m->getGuildMemberListSize(), 2);
    // A bare word instead of JSON means an empty list: the cells go and the stored root becomes
    // null, so no old rows can be built from it.
    reply("guild_member_list.php", "no_guild_member_list_data");
    guild->onPost_Guild_Member_List();
    flush();
    EXPECT_EQ(m->getGuildMemberListSize(), 0);
    EXPECT_TRUE(guild->getJsonGuildMemberListRoot().isNull());

    reply("guild_join_confirm_list.php", R"({"guild_join_confirm_list":[{"user_name":"Cy"}]})");
    guild->onPost_Guild_Join_Confirm_List();
    flush();
    EXPECT_EQ(m->getGuildJoinConfirmListSize(), 1);
    reply("guild_join_confirm_list.php", "no_guild_join_confirm_list_data");
    guild->onPost_Guild_Join_Confirm_List();
    flush();
    EXPECT_EQ(m->getGuildJoinConfirmListSize(), 0);

    reply("guild_recommend_list.php", guilds(3));
    guild->onPost_Guild_Recommend_List();
    flush();
    EXPECT_EQ(m->getGuildRecommendListSize(), 3);
    reply("guild_make.php", "possible_name");
    reply("guild_info.php", "no_guild_data");
    // The recommend reply is still the one with three rows, so the empty list at the end cannot
    // come from an empty recommend reply.
    reply("guild_join_list.php", "aleady_guild_member");
    // Covers the price of making a guild, without which the post might not go out.
    dm->addDia(9000, false);
    guild->onPost_Guild_Make("Thorns");
    flush();
    EXPECT_EQ(m->getGuildRecommendListSize(), 0);
}

TEST_F(GuildListTest, RoleButtonsFollowWhoIsMasterAndWhoseRowItIs) {
    const std::string me = dm->getUserName();
    m->setGuildMemberScrollView(view);
    struct Case {
        bool iAmMaster;
        const char* row;  // "own" or "other"
        int rowIsMaster;
        std::vector<std::string> buttons;
        const char* mainKey;
    };
    const Case cases[] = {
        {true, "own", 1, {"role_button_200"}, "TEXT_POP_GUILD_28"},
        {true, "other", 0, {"role_button_201", "role_button_501"}, "TEXT_POP_GUILD_27"},
        {false, "own", 0, {"role_button_202"}, "TEXT_POP_GUILD_28"},
        {false, "other", 1, {}, "TEXT_POP_GUILD_27"},
    };
    // The guild's record is read before the rebuild, since the buttons depend on its master's name
    // as well as on the row's own. Own rows get one button, 200 for the master and 202 for a
    // member; a master sees 201 and 501 on others, a member none.
    for (const Case& c : cases) {
        Json::Value info;
        info["guild_master"] = c.iAmMaster ? me : "Someone";
        ASSERT_TRUE(guild->readJsonGuildInfo(Json::writeString(Json::StreamWriterBuilder(), info)));
        Json::Value list;
        Json::Value e;
        e["user_name"] = std::string(c.row) == "own" ? me : "Other";
        e["is_master"] = c.rowIsMaster;
        e["user_attack_power_max"] = 1234567;
        list["guild_member_list"].append(e);
        ASSERT_TRUE(guild->readJsonGuildMemberList(Json::writeString(Json::StreamWriterBuilder(), list)));
        m->setGuildMemberSlot();
        C_Guild_Member_Slot* cell = m->getGuildMemberSlot(0);
        ASSERT_NE(cell, nullptr);
        std::vector<std::string> names;
        // A row has at most two role buttons, and an unused place is null. The names are gathered
        // in order, so the comparison checks number and order too.
        for (int i = 0; i < 2; ++i)
            if (cell->getRoleButton(i)) names.push_back(cell->getRoleButton(i)->getName());
        EXPECT_EQ(names, c.buttons) << c.iAmMaster << c.row;
        EXPECT_NE(cell->getLine(0)->getString().find("1,234,567"), std::string::npos);
        std::string caption;
        // The caption is a label among the main button's children; if there were several, the last
        // one would count.
        for (Node* n : cell->getMainButton()->getChildren())
            if (auto* l = dynamic_cast<Label*>(n)) caption = l->getString();
        EXPECT_EQ(caption, text(c.mainKey)) << c.iAmMaster << c.row;
    }
}

TEST_F(GuildListTest, RecommendedRowsShowMembersOfTwentyAndTheJoinFreeLabelForOne) {
    m->setGuildRecommendScrollView(shared);
    ASSERT_TRUE(guild->readJsonGuildRecommendList(guilds(3)));  // join_free 0, 1, 2
    m->setGuildRecommendSlot();
    for (int i = 0; i < 3; ++i) {
        C_Guild_Recommend_Slot* c = m->getGuildRecommendSlot(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getLine(0)->getString(), text("TEXT_POP_GUILD_2") + std::string(" : 7/20"));
        // Only the value 1 brings the label. The row with 2 is there to show that a test for
        // non-zero would be wrong.
        EXPECT_EQ(c->getSlot()->getChildByName("join_free_label") != nullptr, i == 1) << i;
    }
}

TEST_F(GuildListTest, TheRankRowAndTheRoleBoxUseTheirFontSlots) {
    C_Guild_Rank_Slot* row = C_Guild_Rank_Slot::create();
    ASSERT_NE(row, nullptr);
    // The texts are set before setSlot(), which builds the labels that are measured below.
    row->m_strUserName = "Someone";
    row->m_strComment = "a comment";
    row->setSlot(0);
    const auto sizes = dm->getFontSize();
    EXPECT_FLOAT_EQ(row->getNameLabel()->getTTFSize(), sizes[3]) << "the name line";
    ASSERT_NE(row->getLine(0), nullptr);
    EXPECT_FLOAT_EQ(row->getLine(0)->getTTFSize(), sizes[2]) << "the first line";
    EXPECT_FLOAT_EQ(row->getBarCaption()->getTTFSize(), sizes[1]) << "the bar caption";
    C_GUILD_MGR::openConfirmation(202);
    auto* box = dynamic_cast<PopupOk*>(mgr->getPopupList().back());
    ASSERT_NE(box, nullptr);
    // The title's size is a whole number, so the table's value is cut before the comparison: 12.5
    // would be expected as 12.
    EXPECT_FLOAT_EQ(box->getTitleString()->getFontSize(), static_cast<int>(sizes[3])) << "the box's title";
}

}  // namespace
}  // namespace screens_test
