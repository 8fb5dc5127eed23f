// The requests that only read, with the server's data on a disk that fills up: the rank lists,
// the own ranks, the mail and membership lists, the mail check, the notices and the backup-id
// check answer as they did before the disk filled, though marking the account active is a write
// the disk cannot take; once room is freed each marks the account again.
#include <json/json.h>

#include <string>
#include <vector>

#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/SmallDisk.h"

using namespace server_test;
using namespace testing_support;
namespace tok = srv::tok;

namespace {

class FullDiskReads : public ServerFixture {
protected:
    SmallDisk disk{16 << 20};
    std::string dataFolder() const override { return disk.mounted() ? disk.file("data") : dir_->file("data"); }
    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        ServerFixture::SetUp();
    }

    void sync(const TestAccount& a, int level, double exp, double power) {
        const std::string r = call("user_data_update.php?", a.triple() + "&user_level=" + std::to_string(level) +
                                                                "&user_exp=" + std::to_string(exp) +
                                                                "&attack_power_now=" + std::to_string(power));
        ASSERT_NE(r.find("user_data_update_complete"), std::string::npos) << r;
    }
    void mail(const TestAccount& a, const std::string& box) {
        auto r = post("mail", "user_num=" + std::to_string(a.userNum) + "&box=" + box + "&gift_type=1&gift_value=50&title=Hi",
                      "/__test/");
        ASSERT_TRUE(r && r->status == 200);
    }
    int64_t column(const char* sql, const TestAccount& a) {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare(sql);
            st.bind(1, a.userNum);
            return st.step() ? st.i64(0) : int64_t{-1};
        });
    }
    int64_t lastActive(const TestAccount& a) { return column("SELECT last_active FROM account WHERE user_num = ?", a); }
    int64_t level(const TestAccount& a) { return column("SELECT level FROM profile WHERE user_num = ?", a); }
};

TEST_F(FullDiskReads, TheReadOnlyRequestsAnswerAsBeforeAndMarkTheAccountOnceThereIsRoom) {
    TestAccount a = newAccount(), b = newAccount();
    ASSERT_NO_FATAL_FAILURE(sync(a, 30, 100, 5000));
    ASSERT_NO_FATAL_FAILURE(sync(b, 40, 0, 4000));
    ASSERT_NO_FATAL_FAILURE(mail(a, "gift"));
    ASSERT_NO_FATAL_FAILURE(mail(a, "membership"));
    ctx().db->write([&] {
        srv::exec(*ctx().db,
                  "INSERT INTO notice (lang, title, short_desc, long_desc, create_time) VALUES ('EN', 'News', 'n', 'nn', 't')");
        srv::exec(*ctx().db, "INSERT INTO board (board, user_num, total, best) VALUES ('tower:1', ?, 700, 700)", a.userNum);
    });
    struct Case {
        const char* script;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"rank_list_level.php?", a.pair()},
        {"rank_list_attackpower.php?", a.pair()},
        {"rank_list_raid.php?", a.pair() + "&raid_mon_type=1"},
        {"rank_list_worldboss.php?", a.pair()},
        {"rank_list_tower.php?", a.pair() + "&tower_type=1"},
        {"my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=30"},
        {"my_combat_power_ranking_info.php?", "channel=1&" + a.triple() + "&user_combat_power=5000"},
        {"post_get_list.php?", "user_uuid=" + a.uuid},
        {"membership_get_list.php?", "user_uuid=" + a.uuid},
        {"post_count_check", a.pair()},
        {"notice_get_list.php?", a.triple() + "&language_type=EN"},
        {"user_backup_id_check.php?", a.triple()},
    };
    std::vector<std::string> before;
    for (const Case& c : cases) before.push_back(call(c.script, c.body));

    disk.fill();
    // A minute on, every mark changes the account's row: a write that needs room.
    passTime(60);
    const int64_t markedBefore = lastActive(a);
    EXPECT_EQ(status("user_data_update.php?", a.triple() + "&user_level=31"), 507) << "the disk takes no write";
    for (size_t i = 0; i < cases.size(); ++i) {
        auto r = post(cases[i].script, cases[i].body);
        ASSERT_TRUE(r) << cases[i].script;
        EXPECT_EQ(r->status, 200) << cases[i].script;
        EXPECT_EQ(r->body, before[i]) << cases[i].script;
    }
    // A level the disk cannot store is placed as reported all the same.
    const Json::Value raised =
        parseJson(call("my_level_ranking_info.php?", "channel=1&" + a.triple() + "&user_level=50"));
    EXPECT_EQ(raised["my_level_rank"].asInt(), 1) << raised.toStyledString();
    EXPECT_EQ(raised["total_user"].asInt(), 2);
    // Their refusals read as they do.
    EXPECT_EQ(call("rank_list_level.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid),
              tok::PostNoData);
    EXPECT_EQ(call("user_backup_id_check.php?", a.pair() + "&backup_id=0000000000000000"), tok::BackupIdError);
    EXPECT_EQ(lastActive(a), markedBefore) << "the marks were dropped, not half written";

    EXPECT_EQ(level(a), 30) << "the raised level was not stored";

    disk.free();
    for (size_t i = 0; i < cases.size(); ++i) {
        passTime(10);
        EXPECT_EQ(call(cases[i].script, cases[i].body), before[i]) << cases[i].script;
        EXPECT_EQ(lastActive(a), serverNow()) << cases[i].script << " marks the account active";
    }
}

}  // namespace
