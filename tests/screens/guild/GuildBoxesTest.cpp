// The guild's small boxes: the name box's byte check and its poll, and the guild wait box.
#include <gtest/gtest.h>

#include "engine/ui/EditBox.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/PopupGuildLoading.h"
#include "screens/guild/PopupGuildMake.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_TEXTBOX.h"

using namespace eng;

namespace screens_test {
namespace {

// Opens the guild name box and the wait box and drives them through scripted replies and advanced
// time. The name box is judged by the name it accepts, the notices on the hub, the posts sent and
// the currency left. The wait box is judged by its caption, its closing and the back key lock.
// Held replies let a test choose when, or whether, the server answers in time.
class GuildBoxesTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        guild = C_SERVER_GUILD_MANAGER::init();
    }
    void TearDown() override {
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
        ScreenFixture::TearDown();
    }
    static std::string caption(PopupGuildLoading* p) { return p->getTextbox()->getLabel()->getString(); }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
};

TEST_F(GuildBoxesTest, TheNameBoxTakesMoreThanFourBytes) {
    auto* box = open<PopupGuildMake>(C_POPUP_MGR::POPUP_GUILD_MAKE);
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* typed;
        bool accepted;
    };
    // The length counts in bytes, not characters: "abcd" has 4 and is refused, while the two
    // Korean letters take 3 bytes each in UTF-8, 6 in all, and pass.
    for (const Case& c : {Case{"abcd", false}, Case{"abcde", true}, Case{"가나", true}}) {
        // Notices from earlier cases may still be on the hub, so only the difference is checked.
        const int before = boxesShowing(hub, text("TEXT_MAIN_52"));
        box->getEditBox()->setText(c.typed);
        box->editBoxReturn(box->getEditBox());
        EXPECT_EQ(box->getGuildName() == c.typed, c.accepted) << c.typed;
        EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_52")) - before, c.accepted ? 0 : 1) << c.typed;
    }
}

TEST_F(GuildBoxesTest, MakeSendsTheFieldAsItStandsAndClosesOnceTheNameIsTaken) {
    auto* box = open<PopupGuildMake>(C_POPUP_MGR::POPUP_GUILD_MAKE);
    ASSERT_NE(box, nullptr);
    box->getEditBox()->setText("Alpha");
    box->editBoxReturn(box->getEditBox());
    // Put in the field without editBoxReturn, so "Alpha" is still the accepted name. Had make()
    // used that one, a post would have gone out; the 3 bytes of "Bob" stop it.
    box->getEditBox()->setText("Bob");
    box->make();
    EXPECT_EQ(sentCount("guild_make.php"), 0);
    EXPECT_FALSE(box->isPolling());

    // Adds the difference, which brings the balance to exactly 9000 whatever it was; the accepted
    // name later takes it to 0.
    dm->addDia(9000 - dm->getDia(), false);
    reply("guild_make.php", "useing_name");
    box->getEditBox()->setText("Thorns");
    box->make();
    flush();
    advance(0.3);
    EXPECT_TRUE(isOpen(box));
    EXPECT_EQ(dm->getDia(), 9000);

    reply("guild_make.php", "possible_name");
    // Answers for the guild's record and lists, in case they are asked for once the name is taken.
    reply("guild_info.php", "no_guild_data");
    reply("guild_member_list.php", "no_guild_member_list_data");
    reply("guild_join_list.php", "no_guild_join_list_data");
    reply("guild_recommend_list.php", "no_guild_recommend_list_data");
    box->make();
    flush();
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_TRUE(dm->getIsGuildMake());
    advance(0.1);
    EXPECT_FALSE(isOpen(box));
}

TEST_F(GuildBoxesTest, TheWaitBoxEndsWithSuccessOrAfterTenSecondsWithFail) {
    struct Case {
        bool answered;
        double at;        // the reply's arrival, or the time-out
        const char* word;
        double closeAfter;
    };
    for (const Case& c : {Case{true, 3.0, "Success", 0.2}, Case{false, 10.0, "Fail", 0.6}}) {
        // Keeps the reply back until release(), so the wait box stays up for as long as the case
        // needs.
        hold("guild_info.php");
        reply("guild_info.php", "no_user_data");
        guild->onPost_Guild_Info();
        PopupGuildLoading* box = nullptr;
        for (Custom_Pop* p : mgr->getPopupList())
            if (auto* l = dynamic_cast<PopupGuildLoading*>(p)) box = l;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(dm->getBackKeyLock());
        if (c.answered) {
            // Stops 0.05 s short of the reply's time, then looks 0.05 s after it: 2.95 + 0.1 =
            // 3.05 s. The other branch adds up to 4.85 + 5.2 = 10.05 s, just past the time-out.
            advance(c.at - 0.05);
            release("guild_info.php");
            flush();
            advance(0.1);
        } else {
            advance(4.85);
            EXPECT_FALSE(box->getTextbox()->isVisible()) << "Loading is shown for 4.8 s";
            advance(c.at - 4.85 + 0.05);
        }
        EXPECT_EQ(caption(box), c.word);
        EXPECT_TRUE(isOpen(box));
        advance(c.closeAfter + 0.05);
        EXPECT_FALSE(isOpen(box)) << c.word;
        EXPECT_FALSE(dm->getBackKeyLock()) << c.word;
        // Lets the late reply through after the box has closed, so the held request does not
        // outlive its case.
        if (!c.answered) {
            release("guild_info.php");
            flush();
        }
    }
}

TEST_F(GuildBoxesTest, ClosingTheWaitBoxAnyWayFreesTheBackKey) {
    auto* box = open<PopupGuildLoading>(C_POPUP_MGR::POPUP_GUILD_LOADING);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    // Neither an answer nor the time-out has happened here, so the lock must be freed by the
    // removal itself.
    mgr->deletePopup(box);
    EXPECT_FALSE(dm->getBackKeyLock());
}

}  // namespace
}  // namespace screens_test
