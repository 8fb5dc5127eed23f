// Coupon and referral codes: what is accepted from the field, what is sent, and what the server's
// answers show and grant.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "platform/ActivityBridge.h"
#include "screens/dialogue/PopupRecommend.h"
#include "screens/settings/PopupCoupon.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"

using namespace eng;

namespace screens_test {
namespace {

// The boxes are driven through their own edit fields and not by setting a code on them, so the
// checks on a stored code and on a sent request both rest on what the field let through.
class CodesTest : public ScreenFixture {
protected:
    // The keyboard is opened first so that the injected letters have a field to go to. The old
    // text is replaced, so a second entry stands alone: ABCDEF typed after ABCDE must not arrive
    // as ABCDEABCDEF. The closing newline plays the return key that ends the entry.
    static void typeInto(ui::EditBox* field, const std::string& s) {
        field->openKeyboard();
        field->setText("");
        InputInjector::type(s + "\n");
    }
};

TEST_F(CodesTest, ACouponCodeNeedsSixBytesBeforeEnterSendsIt) {
    auto* box = open<PopupCoupon>(94);
    ASSERT_NE(box, nullptr);
    advance(0.2);
    // This tap comes before any code exists. Its outcome is checked only by the zero count further
    // down, together with the tap after the short code.
    tapNode(box->getEnterButton());
    typeInto(box->getEditBox(), "ABCDE");
    step(1);
    EXPECT_EQ(box->getCode(), "");
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_301")), 1);
    tapNode(box->getEnterButton());
    flush();
    EXPECT_EQ(sentCount("get_coupon_result.php"), 0) << "nothing before a code, nothing after a short one";

    typeInto(box->getEditBox(), "ABCDEF");
    step(1);
    tapNode(box->getEnterButton());
    flush();
    // Asserted and not just expected, because the next line indexes the first request.
    ASSERT_EQ(sentCount("get_coupon_result.php"), 1);
    EXPECT_NE(sentTo("get_coupon_result.php")[0].find("coupon_code=ABCDEF"), std::string::npos);
    EXPECT_TRUE(isOpen(box));
    EXPECT_EQ(box->getEditBox()->getMaxLength(), 12);
}

TEST_F(CodesTest, EachCouponAnswerShowsItsToast) {
    struct Case {
        const char* reply;
        std::string toast;
    };
    // Several answers share a toast: the level limit reads like an incorrect number, and a used
    // coupon like one in use. An answer outside the known ones gives a fixed English text instead
    // of one from the text table.
    const Case cases[] = {
        {"no_user_data", text("TEXT_MAIN_293")},          {"coupon_number_is_incorrect", text("TEXT_MAIN_294")},
        {"expires_coupon", text("TEXT_MAIN_295")},        {"using_coupon", text("TEXT_MAIN_296")},
        {"not_useing_25level_over", text("TEXT_MAIN_294")}, {"already_use_coupon", text("TEXT_MAIN_296")},
        {"success_get_coupon", text("TEXT_MAIN_297")},    {"", text("TEXT_MAIN_193")},
        {"something_new", "Etc Error"},
    };
    for (const Case& c : cases) {
        reply("get_coupon_result.php", c.reply);
        // Toasts of earlier rounds could still be listed and would spoil the count of one, so each
        // answer starts from a cleared list.
        client->getNotices()->clearNotices();
        client->onPostCouponResult(hub, "ABCDEF");
        flush();
        ASSERT_EQ(client->getNotices()->count("toast"), 1) << c.reply;
        EXPECT_EQ(client->getNotices()->notices().back().text, c.toast) << c.reply;
    }
}

TEST_F(CodesTest, ReferralCopiesTheOwnCodeAndCollectsTheCountedPotions) {
    reply("recommend_count_update.php", R"({"my_recommend_code":"FRI3ND","recommend_code_reward_count":2,"recommend_code_total_count":5})");
    // The answer is held back before the box opens, which leaves time to look at the box without
    // its own code. The release and flush below then deliver it.
    hold("recommend_count_update.php");
    auto* box = open<PopupRecommend>(38);
    ASSERT_NE(box, nullptr);
    advance(0.2);
    tapNode(box->getCopyButton());
    EXPECT_EQ(platform::ActivityBridge::instance().getClipboardText(), "no_code") << "before the count reply";
    EXPECT_EQ(box->getOwnField()->getText(), "");
    release();
    flush();
    advance(0.2);
    EXPECT_EQ(box->getOwnField()->getText(), "FRI3ND");
    EXPECT_NE(box->getCountsLabel()->getString().find("2"), std::string::npos);
    tapNode(box->getCopyButton());
    EXPECT_EQ(platform::ActivityBridge::instance().getClipboardText(), "FRI3ND");

    struct Case {
        const char* reply;
        int potions;
    };
    for (const Case& c : {Case{"0", 0}, Case{"4", 4}, Case{"recommend_get_reward_fail_zero", 0}}) {
        // The potions carry over from round to round, so the gain is measured and not the total.
        // After the answer "4" the next round starts four higher, and the refusal must leave that
        // value as it is.
        const int before = dm->getVipPotionValue();
        reply("recommend_get_reward.php", c.reply);
        tapNode(box->getCollectButton());
        flush();
        flush();
        EXPECT_EQ(dm->getVipPotionValue() - before, c.potions) << c.reply;
    }
}

TEST_F(CodesTest, AFriendCodeOfSixCharactersIsSentAndAShorterOneIsRefused) {
    auto* box = open<PopupRecommend>(38);
    advance(0.2);
    typeInto(box->getFriendField(), "ABCDE");
    step(1);
    EXPECT_EQ(box->getFriendCode(), "");
    EXPECT_EQ(boxesShowing(hub, text("TEXT_POP_RECOMMEND_13")), 1);
    tapNode(box->getSendButton());
    flush();
    EXPECT_EQ(sentCount("recommend_code_input.php"), 0);
    typeInto(box->getFriendField(), "ABCDEF");
    step(1);
    EXPECT_EQ(box->getFriendCode(), "ABCDEF");
    reply("recommend_code_input.php", "recommend_code_input_success");
    tapNode(box->getSendButton());
    flush();
    ASSERT_EQ(sentCount("recommend_code_input.php"), 1);
    EXPECT_NE(sentTo("recommend_code_input.php")[0].find("recommend_code=ABCDEF"), std::string::npos);
    // Read as a total and not as a gain, so it also depends on the potions the fixture starts
    // with.
    EXPECT_EQ(dm->getVipPotionValue(), 3);
}

}  // namespace
}  // namespace screens_test
