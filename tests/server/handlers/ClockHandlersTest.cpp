/*
 * Asks the test server's clock-driven and settings-driven scripts for their replies and checks
 * them against values worked out here. ClockScripts moves the server's clock with shiftClock to
 * reach a chosen day, while the two later fixtures give the server settings of their own through
 * extraSettings. Successful game-setting and event replies are JSON and go through parse; the
 * others are compared as bare text or numbers.
 */
#include <json/json.h>

#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void; after a failure the
// caller goes on with whatever v holds.
Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errs;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(b, in, &v, &errs)) << text;
    return v;
}

class ClockScripts : public ServerFixture {};

TEST_F(ClockScripts, PingIsTheServerClockInDecimalSeconds) {
    std::string body = call("test2.php");
    ASSERT_FALSE(body.empty());
    // stoll alone would let leading blanks, a sign or trailing text pass.
    EXPECT_EQ(body.find_first_not_of("0123456789"), std::string::npos) << body;
    int64_t now = std::stoll(body);
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(time(nullptr)), 5.0);
}

TEST_F(ClockScripts, VersionDefaultsToTheShippedVersion) { EXPECT_EQ(call("stormhaven_version.php"), "1.014"); }

TEST_F(ClockScripts, GameSettingNeedsItsKey) {
    // The last row adds one character to the right key, so matching only the key's beginning is
    // not enough.
    struct Case {
        std::string body;
        bool accepted;
    } cases[] = {
        {std::string("secret_key=") + kGameSettingKey, true},
        {"secret_key=qwert-12346", false},
        {"secret_key=", false},
        {"", false},
        {std::string("secret_key=") + kGameSettingKey + "x", false},
    };
    for (const auto& c : cases) {
        std::string body = call("game_setting.php?", c.body);
        if (!c.accepted) {
            EXPECT_EQ(body, srv::tok::PasswordError) << c.body;
            continue;
        }
        Json::Value v = parse(body);
        // Typed members: the client reads integers.
        ASSERT_TRUE(v["is_guild_open"].isInt());
        EXPECT_EQ(v["is_guild_open"].asInt(), 1);
        EXPECT_TRUE(v["server_now_number"].isInt());
        EXPECT_TRUE(v["server_latest_number"].isInt());
    }
}

TEST_F(ClockScripts, DayValuesFollowTheServerClockAcrossMidnight) {
    // Put the server ten seconds before a UTC midnight (room for a slow machine), then step over it.
    int64_t now = time(nullptr);
    // Integer division drops the part of the day gone by: now = 200000 gives 2, so the next
    // midnight is 3 * 86400 = 259200.
    int64_t nextMidnight = (now / 86400 + 1) * 86400;
    shiftClock(nextMidnight - 10 - now);

    int64_t dayBefore = std::stoll(call("attendance.php"));
    int64_t resetBefore = std::stoll(call("pvp_reset_date.php"));
    int64_t left = std::stoll(call("attendance_time.php"));
    int weekBefore = std::stoi(call("week_info.php"));
    EXPECT_EQ(resetBefore, nextMidnight - 86400);
    EXPECT_GE(left, 1);
    EXPECT_LE(left, 11);

    // Measured from the real time like the first shift, not added on top of it, so it lands one
    // second past midnight.
    shiftClock(nextMidnight + 1 - now);
    EXPECT_EQ(std::stoll(call("attendance.php")), dayBefore + 1);
    // The client stores reset + 86400 and resets once a reply reaches it: the new day's value
    // must be exactly that.
    EXPECT_EQ(std::stoll(call("pvp_reset_date.php")), resetBefore + 86400);
    int weekAfter = std::stoi(call("week_info.php"));
    // Weekdays run from 1 to 7: a 3 becomes 4, and Sunday's 7 wraps to 1.
    EXPECT_EQ(weekAfter, weekBefore % 7 + 1);
    int64_t leftAfter = std::stoll(call("attendance_time.php"));
    // One second into the day 86399 remain; the lower bound leaves a second for the requests in
    // between.
    EXPECT_GE(leftAfter, 86398);
    EXPECT_LE(leftAfter, 86400);
}

TEST_F(ClockScripts, WeekInfoIsIsoWeekdayAndMonthOnlyGrows) {
    // 2026-01-04 was a Sunday, 2026-01-05 a Monday; 2026-01-31 -> 2026-02-01 moves the month.
    struct Case {
        int64_t at;
        const char* weekday;
        const char* month;
    } cases[] = {
        {1767484800 + 3600, "7", "202601"},
        {1767571200 + 3600, "1", "202601"},
        {1769904000 - 10, "6", "202601"},
        {1769904000 + 10, "7", "202602"},
    };
    for (const auto& c : cases) {
        // The offset is worked out anew for each row, so time spent on earlier rows does not add
        // up.
        shiftClock(c.at - time(nullptr));
        EXPECT_EQ(call("week_info.php"), c.weekday) << c.at;
        EXPECT_EQ(call("attendance_monthly.php"), c.month) << c.at;
    }
}

class MaintenanceServer : public ServerFixture {
    // The version is set as well, yet the script answers 100: maintenance takes precedence over
    // it.
    std::string extraSettings() const override { return R"({"maintenance": true, "version": "1.0141"})"; }
};

TEST_F(MaintenanceServer, VersionScriptReportsMaintenance) { EXPECT_EQ(call("stormhaven_version.php"), "100"); }

class EventServer : public ServerFixture {
    std::string extraSettings() const override {
        // The gold window closed at second 2 of the Unix epoch; the exp window has no end and so
        // stays open.
        return R"({"events": {"dia_event_num": 1, "stone_gacha_event_num": 2,
                   "get_gold_event": {"on": 1, "from": 1, "until": 2},
                   "get_exp_event": {"on": 1, "from": 1}}})";
    }
};

TEST_F(EventServer, EventFlagsNeedThePairAndHonourWindows) {
    TestAccount a = newAccount();
    Json::Value v = parse(call("event_info.php?", a.pair()));
    EXPECT_EQ(v["dia_event_num"].asInt(), 1);
    EXPECT_EQ(v["stone_gacha_event_num"].asInt(), 0);  // only 1 means on
    EXPECT_EQ(v["get_gold_event"].asInt(), 0);         // window over
    EXPECT_EQ(v["get_exp_event"].asInt(), 1);
    EXPECT_TRUE(v["dia_event_num"].isInt());

    // A real number with a foreign uuid gets its own reply, unlike the two calls below.
    EXPECT_EQ(call("event_info.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + std::string(32, 'a')),
              srv::tok::EventKeyError);
    EXPECT_EQ(call("event_info.php?", "user_num=42&user_uuid=" + a.uuid), srv::tok::PostNoData);
    EXPECT_EQ(call("event_info.php?", ""), srv::tok::PostNoData);
}

}  // namespace
