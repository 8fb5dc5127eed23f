// The guild's mark choice: the grid, the frame, the confirmation and its diamonds.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/guild/PopupGuildMark.h"
#include "tests/screens/guild/GuildFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"

using namespace eng;

namespace screens_test {
namespace {

// Drives the mark popup through its own methods against a scripted guild server: a guild record is
// stored, the popup opens on it, a mark is chosen and the confirmation box is answered. The
// outcome is then read from the diamonds, the request bodies and whether the popup still stands.
// The record has to be stored before the popup opens, and a reply has to be scripted before the
// flush that delivers it.
class GuildMarkTest : public GuildFixture {
protected:
    PopupGuildMark* openMark() { return open<PopupGuildMark>(C_POPUP_MGR::POPUP_GUILD_MARK); }
    // Presses change and answers the confirmation box with `tag`.
    void confirm(PopupGuildMark* p, int tag) {
        // Answers by handing the box to the popup's callback with the tag set, so no button of the
        // box is tapped. Tag 200 accepts and 201 cancels. A failed assertion leaves this helper
        // but not the test that called it.
        p->pressChange();
        Custom_Pop* box = popupNamed("guild_mark_confirm");
        ASSERT_NE(box, nullptr);
        box->setTagNum(tag);
        p->popCallback_Ok(box);
        EXPECT_FALSE(isOpen(box));
    }
    // Cuts the mark out of the latest body: in "mark_no=37&..." the value starts 8 characters on
    // and runs to the next '&'. With no '&' the length becomes huge and substr stops at the end.
    // An empty result means nothing was sent, "?" that the field was absent.
    std::string sentMark() {
        const auto bodies = sentTo("guild_mark_update.php");
        if (bodies.empty()) return "";
        const std::string& b = bodies.back();
        const size_t at = b.find("mark_no=");
        return at == std::string::npos ? "?" : b.substr(at + 8, b.find('&', at) - at - 8);
    }
};

TEST_F(GuildMarkTest, TheGridHoldsAHundredMarksAndTheChosenOneIsFramedAndSent) {
    setInfo(guildOf(dm->getUserName(), 5));
    PopupGuildMark* p = openMark();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getMarkButton(100), nullptr);
    EXPECT_EQ(p->getPage()->getInnerContainerSize().height, 1200);
    // Marks count from 1 and stand five to a row, so 37 gives (37 - 1) / 5 = row 7 and 36 % 5 =
    // column 1, both counted from 0.
    C_Button* m37 = p->getMarkButton(37);
    const float v = p->getPage()->getContentSize().width;
    EXPECT_FLOAT_EQ(m37->getPositionY(), 844) << "row 7";
    EXPECT_FLOAT_EQ(m37->getPositionX(), v / 2 - 80 + 40) << "column 1";
    EXPECT_FLOAT_EQ(m37->getScale(), 1.75f);
    EXPECT_EQ(p->getChosenMark(), 5);
    EXPECT_EQ(p->getSelectFrame()->getParent(), p->getMarkButton(5));

    p->chooseMark(37);
    EXPECT_EQ(p->getSelectFrame()->getParent(), m37);
    EXPECT_EQ(p->getMarkButton(5)->getChildByName("mark_select"), nullptr) << "one frame only";
    // Adding the difference sets the balance to exactly 1000 whatever the player held, so the
    // price leaves 0.
    dm->addDia(1000 - dm->getDia(), false);
    reply("guild_mark_update.php", "guild_mark_update_complate");
    reply("guild_info.php", "no_guild_data");
    confirm(p, 200);
    flush();
    EXPECT_EQ(sentMark(), "37");
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_FALSE(isOpen(p));
}

// The grid panel keeps to the frame, clear of the price note on the frame's foot, and the change
// and cancel buttons under the frame stay whole in the window.
TEST_F(GuildMarkTest, ThePanelTheNoteAndTheButtonsKeepTheirRoom) {
    setInfo(guildOf(dm->getUserName(), 5));
    PopupGuildMark* p = openMark();
    ASSERT_NE(p, nullptr);
    using namespace testing_support;
    EXPECT_TRUE(insideOf(p->getPanel(), p->getFrame())) << boxOf(p->getPanel()) << " on " << boxOf(p->getFrame());
    EXPECT_FALSE(boxesMeet(p->getNote(), p->getPanel())) << boxOf(p->getNote()) << " under " << boxOf(p->getPanel());
    EXPECT_TRUE(insideWindow(p->getFrame())) << boxOf(p->getFrame());
    for (const C_Button* b : {p->getChangeButton(), p->getCancelButton()}) {
        EXPECT_TRUE(insideWindow(b)) << b->getName() << " " << boxOf(b);
        EXPECT_FALSE(boxesMeet(b, p->getNote())) << b->getName();
    }
}

// A missing, zero, negative or too large number falls back to mark 1. 150 is not pulled down to
// 100, and 100 itself is still valid.
TEST_F(GuildMarkTest, AStoredMarkOutsideTheGridFramesAndSendsTheFirst) {
    struct Case {
        Json::Value stored;  // null: no mark in the record
        int shown;
    };
    for (const Case& c : {Case{Json::Value(), 1}, Case{0, 1}, Case{150, 1}, Case{-3, 1}, Case{42, 42}, Case{100, 100}}) {
        Json::Value info = guildOf(dm->getUserName());
        if (c.stored.isNull()) info.removeMember("guild_mark_no");
        else info["guild_mark_no"] = c.stored;
        setInfo(info);
        PopupGuildMark* p = openMark();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getChosenMark(), c.shown) << c.stored;
        EXPECT_EQ(p->getSelectFrame()->getParent(), p->getMarkButton(c.shown)) << c.stored;
        // The rounds share one fixture, so a body left from the round before could pass for this
        // one's.
        clearSent();
        dm->addDia(5000 - dm->getDia(), false);
        confirm(p, 200);
        flush();
        EXPECT_EQ(sentMark(), std::to_string(c.shown)) << "confirmed untouched: " << c.stored;
    }
}

TEST_F(GuildMarkTest, TheChangeCostsAThousandAndARefusalGivesThemBack) {
    setInfo(guildOf(dm->getUserName()));
    PopupGuildMark* p = openMark();
    ASSERT_NE(p, nullptr);
    dm->addDia(999 - dm->getDia(), false);
    confirm(p, 200);
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_GUILD_130")), 1);
    EXPECT_EQ(sentCount("guild_mark_update.php"), 0);
    EXPECT_EQ(dm->getDia(), 999);
    EXPECT_TRUE(isOpen(p));

    // One more diamond makes exactly 1000, which is enough.
    dm->addDia(1, false);
    reply("guild_mark_update.php", "no_guild_data");
    confirm(p, 200);
    EXPECT_EQ(dm->getDia(), 0) << "spent before the answer";
    flush();
    EXPECT_EQ(sentCount("guild_mark_update.php"), 1);
    EXPECT_EQ(dm->getDia(), 1000) << "the refusal gave them back";
}

TEST_F(GuildMarkTest, CancelKeepsTheChoiceAndOnlyTheCloseButtonFreesTheBackKey) {
    setInfo(guildOf(dm->getUserName()));
    PopupGuildMark* p = openMark();
    ASSERT_NE(p, nullptr);
    p->chooseMark(12);
    confirm(p, 201);
    EXPECT_TRUE(isOpen(p));
    EXPECT_EQ(p->getChosenMark(), 12);
    EXPECT_EQ(sentCount("guild_mark_update.php"), 0);

    // The lock is set by hand so that it shows which way of closing releases it; it is still set
    // when the popup opens again for the close button.
    dm->setBackKeyLock(true);
    tapNode(p->getCancelButton());
    advance(0.05);
    EXPECT_FALSE(isOpen(p));
    EXPECT_TRUE(dm->getBackKeyLock()) << "cancel leaves the lock";

    p = openMark();
    ASSERT_NE(p, nullptr);
    tapNode(p->getCloseButton());
    advance(0.05);
    EXPECT_FALSE(isOpen(p));
    EXPECT_FALSE(dm->getBackKeyLock());
}

}  // namespace
}  // namespace screens_test
