// Coupon codes and referral codes against the real local server.
#include <gtest/gtest.h>

#include "tests/net/ClientFixture.h"
#include "tests/net/Identity.h"

namespace net_client_test {
namespace {

// Plays coupon and referral codes against the running server with no scripted transport, so the
// verdicts, mails and counts are the server's own. The coupons come from seedFixture(), and the
// accounts are made by signUp() and switched with Identity::use(). Each step clears the notices,
// sends a request, settles, and then compares the toast or text box with the potions or waiting
// mails. The cases build on each other, because the server remembers the codes an account has
// used.
class CouponReferralTest : public ClientFixture {
protected:
    // One coupon for each kind of verdict: a shared one, one that a single account can use, an
    // expired one and one with a level gate above a new account.
    std::string seedFixture() const override {
        return R"({"coupons": [
            {"code": "WELCOME1", "rewards": [{"kind": 2, "amount": 30}]},
            {"code": "ONLYONCE", "rewards": [{"kind": 1, "amount": 500}], "single_use": true},
            {"code": "OLDCODE1", "rewards": [{"kind": 1, "amount": 5}], "expires_at": 1},
            {"code": "VETERAN25", "rewards": [{"kind": 1, "amount": 5}], "level_min": 25}]})";
    }
    // Clears the notices first, so that toasts() then counts this coupon's answer alone. A
    // time-out in here ends only the helper, and the test goes on.
    void coupon(const std::string& code) {
        client->getNotices()->clearNotices();
        client->onPostCouponResult(nullptr, code);
        ASSERT_TRUE(settle());
    }
    int textBoxes(const char* key) {
        int n = 0;
        for (const auto& x : client->getNotices()->notices())
            if (x.kind == "text_box" && x.text == dm->getTextData(key)) ++n;
        return n;
    }
    // Asks the server for the gift list again and counts its rows. The type checks come first, so
    // a reply without a list counts as zero mails.
    int mailCount() {
        client->onPostGiftBoxList(nullptr);
        EXPECT_TRUE(settle());
        Json::Value v = client->getJsonPostCopy(1);
        return v.isObject() && v["post"].isArray() ? static_cast<int>(v["post"].size()) : 0;
    }
};

TEST_F(CouponReferralTest, EachCouponVerdictShowsItsToastAndOnlySuccessMailsTheReward) {
    signUp();
    // Signing up switches the client to the new account, so each identity is read before the next
    // sign-up replaces it.
    Identity a = Identity::current();
    signUp();
    Identity b = Identity::current();
    a.use();
    // The mail counts are running totals for one account: 1 after the first success, still 1
    // through the refusals, and 2 after the single-use code. The order of the rows therefore
    // matters.
    struct Case {
        const char* code;
        const char* toastKey;
        int mails;  // gift mails waiting afterwards
    } cases[] = {
        {"welcome1", "TEXT_MAIN_297", 1},  // codes are case-blind
        {"WELCOME1", "TEXT_MAIN_296", 1},  // already used by this account
        {"NOPE12", "TEXT_MAIN_294", 1},
        {"short", "TEXT_MAIN_294", 1},
        {"OLDCODE1", "TEXT_MAIN_295", 1},
        {"VETERAN25", "TEXT_MAIN_294", 1},  // below the level gate: shown as an incorrect code
        {"ONLYONCE", "TEXT_MAIN_297", 2},
        {"x&coupon_code=WELCOME1", "TEXT_MAIN_294", 2},  // one value, not a second field
    };
    for (const auto& c : cases) {
        coupon(c.code);
        EXPECT_EQ(toasts(dm->getTextData(c.toastKey)), 1) << c.code;
        EXPECT_EQ(mailCount(), c.mails) << c.code;
    }
    // The single-use code is spent for everyone; the shared one is not.
    b.use();
    coupon("ONLYONCE");
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_296")), 1);
    coupon("WELCOME1");
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_297")), 1);
    // No account has this uuid. The second account has just used WELCOME1, so a toast other than
    // TEXT_MAIN_296 shows that the identity is judged before the code.
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    coupon("WELCOME1");
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_293")), 1);
}

TEST_F(CouponReferralTest, AReferralAddsPotionsOnceAndItsOwnerClaimsThemOnce) {
    signUp();
    Identity owner = Identity::current();
    client->onPostUserData(nullptr, owner.num);
    ASSERT_TRUE(settle());
    // Read while the owner is still signed in, since the counts reply carries the code of the
    // account that asks.
    std::string code = client->getJsonRoot()["my_recommend_code"].asString();
    ASSERT_EQ(code.size(), 8u);
    signUp();
    Identity friendly = Identity::current();

    // The rows depend on their order: the unknown code must not use up the friend's one entry, and
    // the last row is refused because the third succeeded.
    struct Case {
        const Identity* who;
        std::string code;
        const char* textKey;
        int potions;
    } cases[] = {
        {&owner, code, "TEXT_MAIN_71", 0},             // own code
        {&friendly, "ZZZZZZZZ", "TEXT_MAIN_73", 0},    // no such code
        {&friendly, code, "TEXT_MAIN_75", 3},
        {&friendly, code, "TEXT_MAIN_72", 0},          // one code per account
    };
    for (const auto& c : cases) {
        c.who->use();
        client->getNotices()->clearNotices();
        int before = dm->getVipPotionValue();
        client->onPostRecommendCode_Insert(nullptr, c.code);
        ASSERT_TRUE(settle());
        EXPECT_EQ(textBoxes(c.textKey), 1) << c.textKey;
        EXPECT_EQ(dm->getVipPotionValue(), before + c.potions) << c.textKey;
    }

    // Someone who only knows the owner's number cannot take the owner's reward.
    friendly.use();
    int before = dm->getVipPotionValue();
    // Posts the owner's number together with the friend's uuid, and that must not be enough for a
    // claim.
    client->onPostRecommendCode_GetReward(nullptr, owner.num);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getVipPotionValue(), before);

    owner.use();
    // Read again after the switch, so the 3 potions are measured from the owner's own starting
    // point.
    before = dm->getVipPotionValue();
    client->onPostRecommendCode_GetReward(nullptr, owner.num);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getVipPotionValue(), before + 3);
    // The counts were asked again after the claim.
    EXPECT_EQ(client->getJsonRoot()["recommend_code_total_count"].asInt(), 1);
    // The claim clears what is waiting, while the total of referrals stays at 1.
    EXPECT_EQ(client->getJsonRoot()["recommend_code_reward_count"].asInt(), 0);
    client->getNotices()->clearNotices();
    client->onPostRecommendCode_GetReward(nullptr, owner.num);
    ASSERT_TRUE(settle());
    // Still measured from before the first claim, so the second one added nothing.
    EXPECT_EQ(dm->getVipPotionValue(), before + 3);
    EXPECT_EQ(textBoxes("TEXT_MAIN_76"), 1);
}

}  // namespace
}  // namespace net_client_test
