/*
 * Redeems coupon codes and referral codes through the game's scripts and checks the reply word for
 * each outcome, then what was paid. Coupon rewards arrive as mails, which the tests count per
 * account; referral rewards are claimed by a separate request. Each test walks its accounts
 * through a sequence in which earlier requests change later replies, so the order of the calls
 * matters.
 */
#include <json/json.h>

#include <fstream>

#include "server/core/Seed.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

// A server seeded with coupons, talked to like the fixture's.
class CouponScripts : public ServerFixture {
protected:
    // The base SetUp has to run first, because seeding writes to the database reached through
    // ctx(). The expiry of 1000 is an epoch second long past, so OLDCODE is expired from the
    // start.
    void SetUp() override {
        ServerFixture::SetUp();
        seed_ = std::make_unique<testing_support::TempDir>();
        std::ofstream(seed_->file("seed.json")) << R"({"coupons": [
            {"code": "WELCOME2026", "rewards": [{"kind": 2, "amount": 100}, {"kind": 1, "amount": 5000}]},
            {"code": "ONLYONCE", "rewards": [{"kind": 2, "amount": 1}], "single_use": true},
            {"code": "VETERAN25", "rewards": [{"kind": 3, "amount": 10}], "level_min": 25},
            {"code": "OLDCODE", "rewards": [{"kind": 1, "amount": 1}], "expires_at": 1000}]})";
        srv::Seed::apply(*ctx().db, seed_->file("seed.json"), serverNow());
    }
    // The code is encoded because one case holds quotes, spaces and an equals sign, which must
    // arrive as part of the value.
    std::string redeem(const TestAccount& a, const std::string& code) {
        return call("get_coupon_result.php?", a.pair() + "&coupon_code=" + enc(code));
    }
    int64_t mails(const TestAccount& a) { return mailCount(a); }
    std::unique_ptr<testing_support::TempDir> seed_;
};

TEST_F(CouponScripts, VerdictsInOrderAndRewardsByMail) {
    TestAccount a = newAccount(), b = newAccount();
    // The number of one real account with the uuid of another: both exist, but they do not belong
    // together.
    TestAccount wrong = a;
    wrong.uuid = b.uuid;
    // The rows build on each other: WELCOME2026 is spent per account, so b may still use it after
    // a, while ONLYONCE is gone for a once b has taken it.
    struct Case {
        const TestAccount* who;
        std::string code;
        const char* reply;
    } cases[] = {
        {&wrong, "WELCOME2026", "no_user_data"},
        {&a, "NOSUCHCODE", "coupon_number_is_incorrect"},
        {&a, "SHORT", "coupon_number_is_incorrect"},
        {&a, "' OR 1=1 --", "coupon_number_is_incorrect"},
        {&a, "OLDCODE", "expires_coupon"},
        {&a, "VETERAN25", "not_useing_25level_over"},
        {&a, "welcome2026", "success_get_coupon"},  // codes are upper-cased
        {&a, "WELCOME2026", "already_use_coupon"},
        {&b, "WELCOME2026", "success_get_coupon"},
        {&b, "ONLYONCE", "success_get_coupon"},
        {&a, "ONLYONCE", "using_coupon"},
    };
    for (const auto& c : cases) EXPECT_EQ(redeem(*c.who, c.code), c.reply) << c.code;
    // One mail per reward: a has the two of WELCOME2026, b has those and the one of ONLYONCE.
    // Refused codes send none.
    EXPECT_EQ(mails(a), 2);
    EXPECT_EQ(mails(b), 3);
    // The level gate reads the progress-sync snapshot.
    ASSERT_NE(call("user_data_update.php?", a.triple() + "&user_level=25").find("complete"), std::string::npos);
    // The earlier refusal for level did not use the coupon up, so the same account can redeem it
    // now.
    EXPECT_EQ(redeem(a, "VETERAN25"), "success_get_coupon");
}

TEST_F(CouponScripts, ReferralCodesCountOnceAndPayOut) {
    TestAccount owner = newAccount(), friend1 = newAccount(), friend2 = newAccount();
    Json::Value counts = parseJson(call("recommend_count_update.php?", owner.pair()));
    std::string code = counts["my_recommend_code"].asString();
    ASSERT_EQ(code.size(), 8u);
    EXPECT_TRUE(counts["recommend_code_total_count"].isInt());
    auto input = [&](const TestAccount& who, const std::string& c) {
        return call("recommend_code_input.php?", who.pair() + "&recommend_code=" + c);
    };
    // The owner's own code, an unknown one and a repeat by the same friend are each refused, so
    // only two inputs count.
    EXPECT_EQ(input(owner, code), "recommend_code_fail_mycode");
    EXPECT_EQ(input(friend1, "ZZZZZZZZ"), "recommend_code_fail_count_zero");
    EXPECT_EQ(input(friend1, code), "recommend_code_input_success");
    EXPECT_EQ(input(friend1, code), "recommend_code_fail_used");
    EXPECT_EQ(input(friend2, code), "recommend_code_input_success");
    // The number alone no longer names the caller: the uuid is required.
    EXPECT_EQ(call("recommend_get_reward.php?", "user_num=" + std::to_string(owner.userNum)),
              "recommend_get_reward_fail_zero");
    // Both rewards are still pending, so the zero reply above came from the missing uuid and that
    // call paid nothing.
    counts = parseJson(call("recommend_count_update.php?", owner.pair()));
    EXPECT_EQ(counts["recommend_code_total_count"].asInt(), 2);
    EXPECT_EQ(counts["recommend_code_reward_count"].asInt(), 2);
    EXPECT_EQ(call("recommend_get_reward.php?", owner.pair()), "6");
    // A claim empties what is pending, so a repeat finds nothing, while the total below stays at
    // 2.
    EXPECT_EQ(call("recommend_get_reward.php?", owner.pair()), "recommend_get_reward_fail_zero");
    EXPECT_EQ(parseJson(call("recommend_count_update.php?", owner.pair()))["recommend_code_total_count"].asInt(), 2);
}

}  // namespace
