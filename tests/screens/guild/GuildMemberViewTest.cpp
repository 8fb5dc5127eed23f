// The guild member view: another member's stored copy drawn in its frame (costume, potions,
// skills, pets, stats with their touches, bars, name and guild lines), opened by the guild
// client's member-info reply.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/C_JSON_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/arena/C_PLAYER_COPY_PANEL.h"
#include "screens/guild/PopupGuildMember.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"

using namespace eng;

namespace screens_test {
namespace {

// Feeds a member's record to the guild client as reply text, opens the member view on it and
// compares the drawn nodes with the record's values. The tests share one full record and change
// just the fields they are about, so a number expected in a label can be traced back to it. Most
// build the view directly; the last one goes through the request and its reply. Tests that try
// several records delete the view before the next one opens.
class GuildMemberViewTest : public ScreenFixture {
protected:
    // The guild client is created once the base fixture stands and released before the base is
    // torn down, so it does not outlive what the fixture set up.
    void SetUp() override {
        ScreenFixture::SetUp();
        guild = C_SERVER_GUILD_MANAGER::init();
    }
    void TearDown() override {
        C_SERVER_GUILD_MANAGER::release();
        ScreenFixture::TearDown();
    }
    // The values are picked to show formatting: hp 12345.6 has to round, crt 7.26 has to lose a
    // digit, and the first potion differs from the rest. Some stats are left out on purpose, to be
    // read as 0. The mark is 0, so a test that wants the guild line sets its own.
    static Json::Value member() {
        Json::Value v;
        v["user_name"] = "Ann";
        v["user_level"] = 42;
        v["attack_power_now"] = 1234567;
        v["costume_type"] = 0;
        v["costume_payment"] = 0;
        v["hp"] = 12345.6;
        v["mp"] = 300;
        v["crt"] = 7.26;
        v["atk_min"] = 10;
        v["atk_max"] = 25;
        v["weight"] = 80;
        for (int i = 0; i < 6; ++i) {
            v["potion_level"].append(i == 0 ? 3 : 0);
            v["potion_ea"].append(i == 0 ? 12 : 1);
        }
        for (int i = 0; i < 3; ++i) {
            v["select_skill"].append(i + 1);
            v["select_skill_level"].append(5 + i);
        }
        v["select_pet_count"] = 0;
        v["guild_mark_no"] = 0;
        v["guild_name"] = "Thorns";
        return v;
    }
    // Writes the record out as JSON text and lets the client parse it, as with a server reply. The
    // check is an EXPECT because an ASSERT cannot stand in a function that returns a value;
    // callers test the pointer themselves.
    PopupGuildMember* view(const Json::Value& copy) {
        EXPECT_TRUE(guild->readJsonGuildMemberInfo(Json::writeString(Json::StreamWriterBuilder(), copy)));
        return open<PopupGuildMember>(C_POPUP_MGR::POPUP_GUILD_MEMBER);
    }
    // Where a node stands relative to the frame's centre.
    static Vec2 offset(const PopupGuildMember* v, const Node* n) {
        // Takes half the frame's content size from the node's own position, so the middle of the
        // frame gives (0, 0). The position is the one in the node's parent, with no scale applied.
        const Size f = v->getFrame()->getContentSize();
        return {n->getPositionX() - f.width / 2, n->getPositionY() - f.height / 2};
    }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
};

TEST_F(GuildMemberViewTest, TheCostumeStandsByItsKind) {
    struct Case {
        int payment, type;
        float scale;
        Vec2 at;
    };
    // Size and height depend on both fields: type 3 is drawn at 0.17 and 70 below the centre with
    // payment 1, but at 0.2 and 60 below with payment 0. Type 5 with payment 1 keeps the lower
    // place at the larger scale.
    for (const Case& c : {Case{1, 3, 0.17f, {0, -70}}, Case{1, 2, 0.17f, {0, -70}}, Case{1, 5, 0.2f, {0, -70}},
                          Case{0, 3, 0.2f, {0, -60}}}) {
        Json::Value copy = member();
        copy["costume_payment"] = c.payment;
        copy["costume_type"] = c.type;
        PopupGuildMember* v = view(copy);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getCostumeType(), c.type);
        // Both files of the row, each read whole (the table hands out one shared buffer).
        const auto files = C_PLAYER_COPY_PANEL::costumeFiles(copy);
        // The subtraction is unsigned, so a name shorter than its ending would make substr throw
        // instead of comparing unequal.
        EXPECT_EQ(files.first.substr(files.first.size() - 5), ".json") << files.first;
        EXPECT_EQ(files.second.substr(files.second.size() - 6), ".atlas") << files.second;
        SkeletonNode* figure = v->getPanel().getCostume();
        ASSERT_NE(figure, nullptr) << c.payment << " " << c.type;
        EXPECT_FLOAT_EQ(figure->getScaleY(), c.scale) << c.payment << " " << c.type;
        // A negative x scale mirrors the figure while its height stays upright.
        EXPECT_FLOAT_EQ(figure->getScaleX(), -c.scale) << "faces left";
        EXPECT_EQ(offset(v, figure), c.at) << c.payment << " " << c.type;
        mgr->deletePopup(v);
    }
}

// The panel's blocks reach some 370 points round its centre, more than the window is tall: the
// view draws them smaller so that the frame, the stat board, the name and guild lines and the
// figures all stay in the window, inside the frame and under its title.
TEST_F(GuildMemberViewTest, EveryPartStaysInTheFrameUnderTheTitle) {
    struct Case {
        int payment, type;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.payment << " " << c.type);
        Json::Value copy = member();
        copy["costume_payment"] = c.payment;
        copy["costume_type"] = c.type;
        // A mark of 1 or more is needed for the guild label and its sprite to exist; both are
        // measured further down. Five pets fill the row to its widest.
        copy["guild_mark_no"] = 12;
        copy["select_pet_count"] = 5;
        for (int i = 0; i < 5; ++i) copy["pet_type"].append(i);
        PopupGuildMember* v = view(copy);
        ASSERT_NE(v, nullptr);
        step(1);
        Node* frame = v->getFrame();
        testing_support::hideRawTextKeys(frame);
        EXPECT_TRUE(testing_support::insideWindow(frame)) << testing_support::boxOf(frame);
        EXPECT_EQ(testing_support::partsOutsideFrame(frame), std::vector<std::string>{});
        const Node* title = frame->getChildByName("guild_member_title");
        ASSERT_NE(title, nullptr);
        // World y grows upwards, so the title's lowest edge is the ceiling for what stands below
        // it.
        const float titleFoot = title->getWorldBoundingBox().getMinY();
        const Rect inner = frame->getWorldBoundingBox();
        const C_PLAYER_COPY_PANEL& p = v->getPanel();
        // The pets and the costume go into one list, since the same limits hold for them.
        std::vector<const SkeletonNode*> figures(p.getPets().begin(), p.getPets().end());
        figures.push_back(p.getCostume());
        for (const SkeletonNode* figure : figures) {
            ASSERT_NE(figure, nullptr);
            // Measures the figure in its pose, in the same world coordinates as the title and the
            // frame.
            const Rect box = testing_support::poseBoxInWorld(figure);
            EXPECT_LE(box.getMaxY(), titleFoot) << "under the title " << testing_support::boxText(box);
            // The frame's top edge is left out here: the title's foot, checked just before, is the
            // limit on that side.
            EXPECT_TRUE(box.getMinX() >= inner.getMinX() && box.getMaxX() <= inner.getMaxX() && box.getMinY() >= inner.getMinY())
                << testing_support::boxText(box) << " in " << testing_support::boxText(inner);
        }
        // The casts give the list one element type; label and sprite pointers side by side would
        // not deduce to a common one.
        for (const Node* part : {static_cast<const Node*>(p.getNameBar()), static_cast<const Node*>(p.getGuildLabel()),
                                 static_cast<const Node*>(p.getGuildMark())}) {
            ASSERT_NE(part, nullptr);
            EXPECT_LE(part->getWorldBoundingBox().getMaxY(), titleFoot) << part->getName() << " " << testing_support::boxOf(part);
        }
        const Rect board = p.getStatBoard()->getWorldBoundingBox();
        EXPECT_NEAR(board.getMidX(), inner.getMidX(), 0.5f) << "the stat board on the frame's middle";
        mgr->deletePopup(v);
    }
}

TEST_F(GuildMemberViewTest, PetsStandThirtyApartAndTheRoomHoldsFive) {
    struct Case {
        int count;
        size_t shown;
    };
    // A count of -1 draws no pets, the same as 0.
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{5, 5}}) {
        Json::Value copy = member();
        copy["select_pet_count"] = c.count;
        for (int i = 0; i < std::max(c.count, 0); ++i) copy["pet_type"].append(i);
        PopupGuildMember* v = view(copy);
        ASSERT_NE(v, nullptr);
        const auto& pets = v->getPanel().getPets();
        ASSERT_EQ(pets.size(), c.shown) << c.count;
        for (size_t i = 0; i < pets.size(); ++i) {
            // The first pet stands 30 right of the centre and the next ones 30 further on: 30, 60,
            // 90, 120 and 150 for five, at one height.
            EXPECT_EQ(offset(v, pets[i]), Vec2(30 + 30.0f * i, 100)) << i;
            EXPECT_FLOAT_EQ(pets[i]->getScaleX(), -0.11f);
        }
        mgr->deletePopup(v);
    }
}

TEST_F(GuildMemberViewTest, TheGuildLineNeedsAMark) {
    // Marks below 1 stand for no guild, so neither label nor sprite is made although the record
    // still carries the name "Thorns".
    for (int mark : {0, -3, 37}) {
        Json::Value copy = member();
        copy["guild_mark_no"] = mark;
        PopupGuildMember* v = view(copy);
        ASSERT_NE(v, nullptr);
        Label* guildLabel = v->getPanel().getGuildLabel();
        if (mark < 1) {
            EXPECT_EQ(guildLabel, nullptr) << mark;
            EXPECT_EQ(v->getPanel().getGuildMark(), nullptr);
        } else {
            ASSERT_NE(guildLabel, nullptr);
            EXPECT_EQ(guildLabel->getString(), "Thorns");
            EXPECT_EQ(guildLabel->getParent(), v->getPanel().getArea());
            EXPECT_EQ(offset(v, guildLabel), Vec2(10, 170));
            Sprite* m = v->getPanel().getGuildMark();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->getParent(), guildLabel);
            // The number is padded to three digits, so 37 becomes 037.
            EXPECT_EQ(m->getFrameName(), "guildmark_037.png");
            EXPECT_FLOAT_EQ(m->getScale(), 1);
            // The sprite is a child of the label, so this place is counted from the label's
            // corner: 15 points left of the text and halfway up it.
            EXPECT_EQ(m->getPosition(), Vec2(-15, guildLabel->getContentSize().height / 2));
        }
        mgr->deletePopup(v);
    }
}

TEST_F(GuildMemberViewTest, NameLineStatsBarsAndTheLatestOpponent) {
    // An older opponent is stored first, so the name found at the end must have been written by
    // opening the view.
    dm->setLatestPvpUserName("Someone");
    PopupGuildMember* v = view(member());
    ASSERT_NE(v, nullptr);
    const C_PLAYER_COPY_PANEL& p = v->getPanel();
    EXPECT_EQ(p.getNameLine()->getString(), "Ann / " + text("TEXT_POP_PVP_26") + ":1,234,567");
    EXPECT_EQ(p.getStatValue(0)->getString(), "1,234,567");
    EXPECT_EQ(p.getStatValue(1)->getString(), "80");
    EXPECT_EQ(p.getStatValue(4)->getString(), "S:10 / L:25");
    // One decimal is kept, rounded: 7.26 reads 7.3%.
    EXPECT_EQ(p.getStatValue(9)->getString(), "7.3%");
    EXPECT_EQ(p.getStatValue(12)->getString(), "0.0%") << "a missing stat reads 0";
    // Rounded to a whole number, 12345.6 gives 12346; current and full value are the same figure,
    // so the bar reads as full.
    EXPECT_EQ(p.getHpLabel()->getString(), "12346/12346");
    EXPECT_EQ(p.getMpLabel()->getString(), "300/300");
    EXPECT_EQ(p.getLevelLabel()->getString(), "Lv.42");
    EXPECT_EQ(p.getPotionLevel(0)->getString(), "Lv.3");
    EXPECT_EQ(p.getPotionLevel(1)->getString(), "Lv.0");
    EXPECT_EQ(p.getPotionCount(0)->getString(), "x12");
    EXPECT_EQ(offset(v, p.getPotionIcon(2)), Vec2(-70, -75));
    // Slot 1 holds skill 2, and its picture is numbered one higher, hence 003.
    EXPECT_EQ(p.getSkillIcon(1)->getFrameName(), "skill_003.png");
    EXPECT_EQ(offset(v, p.getSkillIcon(1)), Vec2(65, -75));
    // The levels were stored as 5 + i, so slot 2 shows 7.
    EXPECT_EQ(p.getSkillLevel(2)->getString(), "Lv.7");
    EXPECT_FLOAT_EQ(p.getStatLayer()->getScale(), 0.9f);
    EXPECT_EQ(offset(v, p.getStatBoard()), Vec2(0, -170));
    EXPECT_EQ(offset(v, p.getBarFrame()), Vec2(0, -115));
    EXPECT_EQ(offset(v, p.getNameBar()), Vec2(0, 145));
    // The viewer is far below ten million: the power cell is narrowed to 0.9 only.
    EXPECT_FLOAT_EQ(p.getStatValue(0)->getScaleX(), 0.9f);
    // The name goes to two places, the running data and the stored settings, and both have to
    // agree.
    EXPECT_EQ(dm->getLatestPvpUserName(), "Ann");
    EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("latest_pvp_user_name"), "Ann");
}

TEST_F(GuildMemberViewTest, StatCellsSwapIconAndNameOnTouchWithTheirDescription) {
    PopupGuildMember* v = view(member());
    ASSERT_NE(v, nullptr);
    C_PLAYER_COPY_PANEL& p = v->getPanel();
    const std::string weight = text("TEXT_MAIN_33");
    // The starting state is asserted first, because a swap from the wrong side would make the
    // checks below meaningless.
    ASSERT_TRUE(p.getStatIcon(1)->isVisible());
    ASSERT_FALSE(p.getStatName(1)->isVisible());
    tapNode(p.getStatIcon(1));
    EXPECT_FALSE(p.getStatIcon(1)->isVisible());
    EXPECT_TRUE(p.getStatName(1)->isVisible());
    EXPECT_EQ(boxesShowing(v, weight), 1);
    // Touching the name swaps the pair back and opens a description too. The first box is still
    // up, which is why the count reaches 2.
    p.touchStatName(1);
    EXPECT_TRUE(p.getStatIcon(1)->isVisible());
    EXPECT_FALSE(p.getStatName(1)->isVisible());
    EXPECT_EQ(boxesShowing(v, weight), 2);
    // The combat power's name never hides.
    EXPECT_EQ(p.getStatIcon(0), nullptr);
    p.touchStatName(0);
    EXPECT_TRUE(p.getStatName(0)->isVisible());
    EXPECT_EQ(boxesShowing(v, text("TEXT_MAIN_292")), 1);
}

TEST_F(GuildMemberViewTest, AMemberInfoReplyOpensTheViewOnTheHubAndItKeepsItsCopy) {
    // The reply has to be scripted before the request is posted; the flush then delivers it and
    // the steps let the view appear.
    reply("guild_member_info.php", Json::writeString(Json::StreamWriterBuilder(), member()));
    guild->onPost_Guild_Member_Info("Ann", "key16chars000000");
    flush();
    step(2);
    PopupGuildMember* v = nullptr;
    // The view was opened by the reply and not by this test, so it is looked up by type among the
    // open popups.
    for (Custom_Pop* p : mgr->getPopupList())
        if (auto* m = dynamic_cast<PopupGuildMember*>(p)) v = m;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getParent(), hub);
    EXPECT_EQ(v->getCopy()["user_name"].asString(), "Ann");
    // Parsing a second record replaces what the client holds. The open view must still show Ann,
    // which shows that it does not read the client's latest record.
    Json::Value other = member();
    other["user_name"] = "Bob";
    ASSERT_TRUE(guild->readJsonGuildMemberInfo(Json::writeString(Json::StreamWriterBuilder(), other)));
    EXPECT_EQ(v->getCopy()["user_name"].asString(), "Ann") << "a later reply leaves an open view alone";
    tapNode(v->getFrame()->getChildByName("close_button"));
    step(2);
    EXPECT_FALSE(isOpen(v));
}

}  // namespace
}  // namespace screens_test
