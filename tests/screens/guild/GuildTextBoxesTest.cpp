// The guild's notice edit and search-and-apply boxes: the byte check, the text sent, the early close.
#include <gtest/gtest.h>

#include "engine/ui/EditBox.h"
#include "screens/guild/PopupGuildNotice.h"
#include "screens/guild/PopupGuildSearchJoin.h"
#include "tests/screens/guild/GuildFixture.h"

using namespace eng;

namespace screens_test {
namespace {

// Runs the notice box and the search-and-apply box through the same checks, since both are used
// through C_GUILD_TEXT_BOX. Text reaches a box in two ways: type() also fires the return-key
// handler, which accepts or refuses it, while setText alone changes the field and leaves the
// accepted text behind. That difference lets the tests show that act() reads the field. Timing is
// driven by advance(), and a script is held back to prove that closing does not depend on its
// answer.
class GuildTextBoxesTest : public GuildFixture {
protected:
    struct Kind {
        int value;
        const char* script;
        const char* field;  // the form field that carries the text
    };
    // The last test picks these by index, 0 for the notice and 1 for the search, so the order
    // matters.
    static constexpr Kind kKinds[2] = {{C_POPUP_MGR::POPUP_GUILD_NOTICE, "guild_notice_update.php", "guild_notice="},
                                       {C_POPUP_MGR::POPUP_GUILD_SEARCH_JOIN, "guild_search_join.php", "guild_name="}};
    C_GUILD_TEXT_BOX* openBox(const Kind& k) { return open<C_GUILD_TEXT_BOX>(k.value); }
    static void type(C_GUILD_TEXT_BOX* b, const std::string& s) {
        b->getEditBox()->setText(s);
        b->editBoxReturn(b->getEditBox());
    }
};

TEST_F(GuildTextBoxesTest, TheReturnKeyTakesMoreThanFourBytesAndKeepsTheEarlierText) {
    for (const Kind& k : kKinds) {
        C_GUILD_TEXT_BOX* b = openBox(k);
        ASSERT_NE(b, nullptr) << k.value;
        struct Case {
            const char* typed;
            const char* kept;
        };
        // Length is counted in UTF-8 bytes, not characters: "가" is 3 bytes and is refused, "가나" is
        // 6 and is accepted. The cases run in order on one box, so a refused entry must leave the
        // text of the last accepted one.
        for (const Case& c : {Case{"abcd", ""}, Case{"abcde", "abcde"}, Case{"가", "abcde"}, Case{"가나", "가나"},
                              Case{"abc", "가나"}}) {
            // Toasts from earlier cases may still be showing, so the test compares the count
            // before and after: no new one when the text is kept, one when it is refused.
            const int before = boxesShowing(hub, text("TEXT_MAIN_52"));
            type(b, c.typed);
            EXPECT_EQ(b->getAcceptedText(), c.kept) << k.value << " " << c.typed;
            EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_52")) - before, std::string(c.kept) == c.typed ? 0 : 1)
                << k.value << " " << c.typed;
        }
        mgr->deletePopup(b);
    }
}

TEST_F(GuildTextBoxesTest, TheActionSendsTheFieldAsItStandsAndTheBoxClosesWithoutWaiting) {
    for (const Kind& k : kKinds) {
        clearSent();
        C_GUILD_TEXT_BOX* b = openBox(k);
        ASSERT_NE(b, nullptr) << k.value;
        type(b, "Alpha");
        // The accepted text is still "Alpha" here, while the field holds three bytes. Sending
        // "Alpha" would mean that act() had used the wrong one.
        b->getEditBox()->setText("Bob");
        b->act();
        EXPECT_EQ(sentCount(k.script), 0) << "a short field sends nothing, not the older text";
        EXPECT_TRUE(isOpen(b));

        // The hold must come before act(), or an answer could arrive and hide why the box closed.
        // At 0.05 s the box is still open; at 0.15 s it is gone.
        hold(k.script);
        b->getEditBox()->setText("Thorns");
        b->act();
        advance(0.05);
        EXPECT_TRUE(isOpen(b));
        advance(0.1);
        EXPECT_FALSE(isOpen(b)) << "closed 0.1 s after sending, with no answer";
        release(k.script);
        flush();
        const auto bodies = sentTo(k.script);
        ASSERT_EQ(bodies.size(), 1u) << k.value;
        EXPECT_NE(bodies[0].find(std::string(k.field) + "Thorns"), std::string::npos) << bodies[0];
    }
}

TEST_F(GuildTextBoxesTest, TheNoticeFieldShowsTheCurrentNoticeAndTheSearchFieldNothing) {
    // The guild info must be in place before the box opens, since the notice is expected as its
    // placeholder while the editable text stays empty.
    Json::Value info = guildOf(dm->getUserName());
    info["guild_notice"] = "Raid at nine";
    setInfo(info);
    C_GUILD_TEXT_BOX* notice = openBox(kKinds[0]);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getEditBox()->getPlaceHolder(), "Raid at nine");
    EXPECT_EQ(notice->getEditBox()->getText(), "");
    EXPECT_EQ(notice->getEditBox()->getInputMode(), ui::EditBox::InputMode::ANY);
    C_GUILD_TEXT_BOX* search = openBox(kKinds[1]);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getEditBox()->getPlaceHolder(), "");
    EXPECT_EQ(search->getEditBox()->getInputMode(), ui::EditBox::InputMode::SINGLE_LINE);
    advance(0.35);
    EXPECT_TRUE(search->getEditBox()->hasFocus()) << "the keyboard opens 0.3 s after the box";
}

}  // namespace
}  // namespace screens_test
