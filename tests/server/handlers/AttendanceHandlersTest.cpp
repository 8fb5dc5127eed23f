/*
 * Drives the attendance and thanks reward scripts through the server fixture and compares each
 * reply with its expected token. Tests for mailed rewards also count the account's mails, so a
 * refusal that still sent something would show up. Day changes are simulated by moving the server
 * clock. Each offset is measured from real time and replaces the one before, so offsets do not add
 * up.
 */
#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
namespace tok = srv::tok;

namespace {

class AttendanceScripts : public ServerFixture {
protected:
    // The defaults form a claim the server accepts, so each test overrides just the part it is
    // about. The key is appended without encoding and must therefore be form-safe.
    std::string claim(const TestAccount& a, const std::string& key = kAttendanceKey, int type = 1, int value = 10000) {
        return call("attendance_reward.php?", "lan_type=EN&channel=1&" + a.pair() + "&present_type=" +
                                                  std::to_string(type) + "&present_value=" + std::to_string(value) +
                                                  "&present_title=" + enc("Day reward") +
                                                  "&present_desc_01=" + enc("Gold : 10000") + "&sceret_key=" + key);
    }
    int64_t mails(const TestAccount& a) { return mailCount(a); }
};

TEST_F(AttendanceScripts, OneClaimPerServerDayAcrossMidnight) {
    int64_t now = time(nullptr);
    // Rounds up to the next multiple of 86400 seconds, which is midnight UTC. The two shifts then
    // land 30 seconds before and after it, so a limit based on 24 elapsed hours would fail here.
    int64_t midnight = (now / 86400 + 1) * 86400;
    shiftClock(midnight - 30 - now);
    TestAccount a = newAccount();
    EXPECT_EQ(claim(a), tok::AttendanceRewardComplete);
    EXPECT_EQ(claim(a), tok::AleadyReward);
    EXPECT_EQ(mails(a), 1);
    shiftClock(midnight + 30 - now);
    EXPECT_EQ(claim(a), tok::AttendanceRewardComplete);
    EXPECT_EQ(claim(a), tok::AleadyReward);
    EXPECT_EQ(mails(a), 2);
}

TEST_F(AttendanceScripts, TheBoardStopsAtTwentyEightClaimsWithServerRewards) {
    TestAccount a = newAccount();
    // Days 0 to 27 fill the board, and days 28 and 29 must be refused although each is a new day.
    // Claiming at noon keeps a slow run from slipping into the next day.
    for (int day = 0; day < 30; ++day) {
        shiftClock(noonOffset() + day * 86400);
        // The client's own kind and amount do not decide what is mailed.
        EXPECT_EQ(claim(a, kAttendanceKey, 2, 999999), day < 28 ? tok::AttendanceRewardComplete : tok::AleadyReward)
            << day;
    }
    EXPECT_EQ(mails(a), 28);
    // MAX covers all of the account's mails at once, so a single one carrying the client's 999999
    // would fail the check.
    auto big = ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT MAX(gift_value) FROM mail WHERE user_num = ?");
        st.bind(1, a.userNum);
        st.step();
        return st.i64(0);
    });
    EXPECT_LT(big, 999999);
}

TEST_F(AttendanceScripts, ClaimRefusals) {
    TestAccount a = newAccount(), b = newAccount();
    // Pairs a real number with a uuid that exists but belongs to another account, so a check that
    // the uuid is merely known would not be enough.
    TestAccount wrong = a;
    wrong.uuid = b.uuid;
    TestAccount unknown = a;
    unknown.userNum = 12;
    EXPECT_EQ(claim(unknown), tok::UserNumberInvalid);
    EXPECT_EQ(claim(wrong), tok::UuidInvalid);
    EXPECT_EQ(claim(a, "attendkk43"), tok::NotFoundKey);
    EXPECT_EQ(claim(a, ""), tok::NotFoundKey);
    EXPECT_EQ(mails(a), 0);
}

TEST_F(AttendanceScripts, UpdateStoresBoundedCounters) {
    TestAccount a = newAccount();
    auto update = [&](const std::string& values) {
        return call("attendance_update.php?", "channel=1&" + a.pair() + "&" + values);
    };
    EXPECT_EQ(update("attendance_total=40&attendance_value=12&attendance_reward_value=11"), tok::AttendanceUpdateComplete);
    // Only attendance_value differs from the accepted request above, so the refusal must come from
    // 29, one more than the 28 claims a board holds.
    EXPECT_EQ(update("attendance_total=40&attendance_value=29&attendance_reward_value=11"), tok::DataError);
    EXPECT_EQ(update("attendance_total=-1&attendance_value=1&attendance_reward_value=1"), tok::DataError);
    EXPECT_EQ(update("attendance_total=1&attendance_value=1"), tok::DataError);
}

TEST_F(AttendanceScripts, DailyMailOncePerDay) {
    shiftClock(noonOffset());
    TestAccount a = newAccount();
    std::string body = "lan_type=EN&channel=1&" + a.pair() + "&user_name=" + a.name +
                       "&present_title=Hi&present_desc_01=a&present_desc_02=b&present_desc_03=c&sceret_key=" +
                       kAttendanceKey;
    EXPECT_EQ(call("attendance_daily.php?", body), tok::AttendanceDailyComplete);
    EXPECT_EQ(call("attendance_daily.php?", body), tok::AleadyReward);
    shiftClock(noonOffset() + 86400);
    EXPECT_EQ(call("attendance_daily.php?", body), tok::AttendanceDailyComplete);
}

TEST_F(AttendanceScripts, ThanksTiersAreClaimedOnce) {
    TestAccount a = newAccount(), b = newAccount();
    // Takes the identity as text rather than an account, so that mismatched numbers and uuids can
    // be sent too.
    auto thanks = [&](const std::string& pair, const std::string& tier) {
        std::string body = "lan_type=EN&" + pair + "&reward_type=" + tier + "&title=" + enc("Thanks!");
        for (int i = 1; i <= 6; ++i) body += "&desc_0" + std::to_string(i) + "=" + enc("line & more");
        return call("thanks_point_reward.php?", body);
    };
    EXPECT_EQ(thanks(a.pair(), "1"), tok::ThanksRewardComplete);
    EXPECT_EQ(thanks(a.pair(), "1"), tok::AleadyReward);
    // Tier 13 succeeds with 2 to 12 unclaimed, so tiers need no order; 14 and 0 lie just outside
    // the accepted range.
    EXPECT_EQ(thanks(a.pair(), "13"), tok::ThanksRewardComplete);
    EXPECT_EQ(thanks(a.pair(), "14"), tok::DataError);
    EXPECT_EQ(thanks(a.pair(), "0"), tok::DataError);
    // Tier 2 is still unclaimed here, so these two refusals can come only from the identity.
    EXPECT_EQ(thanks("user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid, "2"), tok::UuidInvalid);
    EXPECT_EQ(thanks("user_num=3&user_uuid=" + a.uuid, "2"), tok::UserNumberInvalid);
    EXPECT_EQ(thanks(b.pair(), "1"), tok::ThanksRewardComplete);  // tiers are per account
    EXPECT_EQ(mails(a), 2);
}

}  // namespace
