// Raids and the world boss against the real local server: shared HP pools that every player's
// reported damage lowers, one report per started fight, and the damage boards.
#include <gtest/gtest.h>

#include <functional>

#include "tests/net/ClientFixture.h"
#include "tests/net/Identity.h"
#include "tests/support/PlayRun.h"

namespace net_client_test {
namespace {

constexpr const char* kRaidKey = "raidkeyabcd";

class RaidRequestsTest : public ClientFixture {
protected:
    std::string extraSettings() const override {
        // The reports follow their starts at once: the server takes them however short the fight.
        return std::string("{\"raid_result_key\":\"") + kRaidKey + "\",\"tower_result_key\":\"towerkeyab\"," +
               testing_support::headlessFightSettings() + "}";
    }
    std::string seedFixture() const override {
        return R"({"bosses": {"raid": [
            {"raid_type": 1, "mon_id": 501, "raid_mon_type": 1, "hp_max": 1000, "stats": {"atk_min": 5}},
            {"raid_type": 1, "mon_id": 502, "raid_mon_type": 2, "hp_max": 500}],
            "worldboss": [{"mon_id": 901, "mon_type": 1, "hp_max": 5000}]}})";
    }
    void SetUp() override {
        ClientFixture::SetUp();
        C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kRaidResultKeySetting, kRaidKey);
        dm->setRaidNum(0);
    }
    // The hero grown to `level`; a new account's starts come after a sign-up of its own.
    void heroAt(int level) {
        const int hero = dm->getCharacterType();
        dm->addLevel(hero, level - dm->getLevel(hero));
    }
    // A new account whose hero stands at the world boss's level, past the first raid's.
    void signUpAtLevel() {
        signUp();
        heroAt(20);
    }
    // Starts a raid fight; the boss's HP left as the start reported it (-1 when none started).
    double startRaid() {
        client->getNotices()->clearNotices();
        dm->resetRaidCount(0);
        client->onPostRaidStart(nullptr);
        EXPECT_TRUE(settle());
        if (client->getNotices()->count("scene") != 1) return -1;
        return client->getJsonRaidCopy()["hp"].asDouble();
    }
    void reportRaid(double damage) {
        dm->resetRaidDamage();
        dm->setRaidDamage(damage);
        client->onPostRaidResultUpdate(nullptr);
        ASSERT_TRUE(settle());
    }
    Json::Value board() {
        client->onPostRankListRaid(nullptr, 1);
        EXPECT_TRUE(settle());
        return client->getJsonRankListRaidCopy()["raid_rank"];
    }
};

TEST_F(RaidRequestsTest, DamageFromEveryPlayerLowersTheSharedPoolAndFillsTheBoard) {
    signUpAtLevel();
    Identity a = Identity::current();
    signUpAtLevel();
    Identity b = Identity::current();

    a.use();
    ASSERT_DOUBLE_EQ(startRaid(), 1000);
    EXPECT_EQ(dm->getRaidMonID(), 501);
    EXPECT_EQ(client->getJsonRaidCopy()["atk_min"].asInt(), 5);
    reportRaid(300.4);

    b.use();
    EXPECT_DOUBLE_EQ(startRaid(), 700);
    reportRaid(250);
    Json::Value rows = board();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["user_name"].asString(), a.name);
    EXPECT_DOUBLE_EQ(rows[0]["damage"].asDouble(), 300);
    EXPECT_EQ(rows[1]["user_name"].asString(), b.name);

    // The last blow is clipped to the HP left; the next boss of the cycle comes up (for B: each
    // player has two entries of a raid a day).
    a.use();
    EXPECT_DOUBLE_EQ(startRaid(), 450);
    reportRaid(1000);
    EXPECT_DOUBLE_EQ(board()[0]["damage"].asDouble(), 750);
    b.use();
    EXPECT_DOUBLE_EQ(startRaid(), 500);
    EXPECT_EQ(dm->getRaidMonID(), 502);
    reportRaid(500);
    // The whole cycle is down.
    a.use();
    EXPECT_DOUBLE_EQ(startRaid(), -1);
    int boxes = 0;
    for (const auto& n : client->getNotices()->notices())
        if (n.kind == "text_box" && n.text == dm->getTextData("TEXT_POP_RAID_23")) ++boxes;
    EXPECT_EQ(boxes, 1);
}

// A hero below the level a raid or the world boss asks finds no boss there: the server answers as
// for none, the game shows its no-boss text and spends no entry. Grown to the level it starts at
// once: the start's own progress sync tells the server the new level first.
TEST_F(RaidRequestsTest, AHeroBelowTheLevelABossAsksFindsNoneAndSpendsNoEntry) {
    signUp();
    struct Boss {
        const char* what;
        int level;
        const char* noneText;
        std::function<void()> start;
        std::function<int()> entries;
    } bosses[] = {
        {"raid 1", 10, "TEXT_POP_RAID_24", [&] { client->onPostRaidStart(nullptr); }, [&] { return dm->getRaidCount(0); }},
        {"world boss", 20, "TEXT_POP_WORLDBOSS_24", [&] { client->onPostWorldBossStart(nullptr); },
         [&] { return dm->getWorldBossCount(); }},
    };
    dm->resetRaidCount(0);
    dm->resetWorldBossCount();
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.what);
        heroAt(boss.level - 1);
        const int entries = boss.entries();
        client->getNotices()->clearNotices();
        boss.start();
        ASSERT_TRUE(settle());
        EXPECT_EQ(client->getNotices()->count("scene"), 0);
        EXPECT_EQ(client->getNotices()->count("text_box"), 1);
        for (const auto& n : client->getNotices()->notices())
            if (n.kind == "text_box") {
                EXPECT_EQ(n.text, dm->getTextData(boss.noneText));
            }
        EXPECT_EQ(boss.entries(), entries);
        heroAt(boss.level);
        boss.start();
        ASSERT_TRUE(settle());
        EXPECT_EQ(client->getNotices()->count("scene"), 1) << "at the level";
        EXPECT_EQ(boss.entries(), entries - 1);
    }
}

TEST_F(RaidRequestsTest, OnlyOneReportPerStartedFightCounts) {
    signUpAtLevel();
    // A report without a start changes nothing.
    dm->setRaidMonID(501);
    reportRaid(100);
    EXPECT_EQ(board().size(), 0u);
    ASSERT_DOUBLE_EQ(startRaid(), 1000);
    reportRaid(100);
    reportRaid(100);  // the same fight again
    ASSERT_EQ(board().size(), 1u);
    EXPECT_DOUBLE_EQ(board()[0]["damage"].asDouble(), 100);
    // A report with the wrong key is refused, and so is damage above the boss's HP.
    EXPECT_DOUBLE_EQ(startRaid(), 900);
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kRaidResultKeySetting, "wrongkeyabc");
    reportRaid(100);
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kRaidResultKeySetting, kRaidKey);
    EXPECT_DOUBLE_EQ(board()[0]["damage"].asDouble(), 100);
    signUpAtLevel();  // the first player's two entries of the day are spent
    EXPECT_DOUBLE_EQ(startRaid(), 900);
    // Damage above the boss's HP goes out as the HP the fight started with (the server's own
    // refusal of more is its handlers' test): it counts and brings the boss down.
    reportRaid(5000);
    EXPECT_DOUBLE_EQ(startRaid(), 500);
    // A foreign identity is told so.
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    client->getNotices()->clearNotices();
    reportRaid(10);
    int boxes = 0;
    for (const auto& n : client->getNotices()->notices())
        if (n.kind == "text_box" && n.text == dm->getTextData("TEXT_MAIN_149")) ++boxes;
    EXPECT_EQ(boxes, 1);
}

TEST_F(RaidRequestsTest, WorldBossFightsReportWithTheRaidKey) {
    signUpAtLevel();
    dm->resetWorldBossCount();
    int entries = dm->getWorldBossCount();
    client->onPostWorldBossStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("scene"), 1);
    EXPECT_EQ(dm->getWorldBossMonID(), 901);
    EXPECT_EQ(dm->getWorldBossCount(), std::max(0, entries - 1));
    dm->resetWorldBossDamage();
    dm->setWorldBossDamage(1234.6);
    client->onPostWorldBossResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    client->onPostRankListWorldBoss(nullptr);
    ASSERT_TRUE(settle());
    Json::Value rows = client->getJsonRankListWorldBossCopy()["worldboss_rank"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0]["damage"].asDouble(), 1235);
    client->onPostWorldBossStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(client->getJsonWorldBossCopy()["hp"].asDouble(), 5000 - 1235);
}

TEST_F(RaidRequestsTest, AKillingFightReportsNoMoreThanTheBossHadAndBringsItDown) {
    signUpAtLevel();
    ASSERT_DOUBLE_EQ(startRaid(), 1000);
    // The run's total counts the killing blow in full: far above the boss's whole pool.
    reportRaid(1e15);
    ASSERT_EQ(board().size(), 1u);
    EXPECT_DOUBLE_EQ(board()[0]["damage"].asDouble(), 1000) << "counted, at the HP the fight started with";
    EXPECT_DOUBLE_EQ(startRaid(), 500) << "the next boss of the cycle";
    EXPECT_EQ(dm->getRaidMonID(), 502);
    reportRaid(499);
    signUpAtLevel();  // the first player's two entries of the day are spent
    EXPECT_DOUBLE_EQ(startRaid(), 1);
    // The world boss alike.
    dm->resetWorldBossCount();
    client->onPostWorldBossStart(nullptr);
    ASSERT_TRUE(settle());
    dm->resetWorldBossDamage();
    dm->setWorldBossDamage(1e12);
    client->onPostWorldBossResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    client->getNotices()->clearNotices();
    client->onPostWorldBossStart(nullptr);
    ASSERT_TRUE(settle());
    int boxes = 0;
    for (const auto& n : client->getNotices()->notices())
        if (n.kind == "text_box" && n.text == dm->getTextData("TEXT_POP_WORLDBOSS_23")) ++boxes;
    EXPECT_EQ(boxes, 1) << "the world boss is down";
}

TEST_F(RaidRequestsTest, ABoardRequestEmptiesItsSlotUntilItsOwnReplyComes) {
    signUpAtLevel();
    // An earlier fight's boards, another raid's among them.
    client->readJsonRankListRaid(R"({"raid_rank": [{"user_name": "old", "damage": 5}]})");
    client->readJsonRankListWorldBoss(R"({"worldboss_rank": [{"user_name": "old", "damage": 5}]})");
    client->onPostRankListRaid(nullptr, 2);
    client->onPostRankListWorldBoss(nullptr);
    EXPECT_TRUE(client->getJsonRankListRaidCopy().isNull());
    EXPECT_TRUE(client->getJsonRankListWorldBossCopy().isNull());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client->getJsonRankListRaidCopy().isObject()) << "this raid's own board";
    EXPECT_EQ(client->getJsonRankListRaidCopy()["raid_rank"].size(), 0u);
    EXPECT_EQ(client->getJsonRankListWorldBossCopy()["worldboss_rank"].size(), 0u);
}

TEST_F(RaidRequestsTest, TowerReportsCloseTheirStartedFightAndKeepTheBest) {
    signUpAtLevel();
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kTowerResultKeySetting, "towerkeyab");
    dm->setTowerNum(1);
    auto start = [&] {
        client->onPostTowerStart(nullptr);
        ASSERT_TRUE(settle());
    };
    auto report = [&](double damage) {
        dm->resetTowerDamage();
        dm->setTowerDamage(damage);
        client->onPostTowerResultUpdate(nullptr);
        ASSERT_TRUE(settle());
    };
    auto best = [&] {
        client->onPostRankListTower(nullptr, 2);
        EXPECT_TRUE(settle());
        Json::Value rows = client->getJsonRankListTowerCopy()["tower_rank"];
        return rows.size() == 1 ? rows[0]["damage"].asDouble() : -1.0;
    };
    report(900);  // no fight was started
    EXPECT_DOUBLE_EQ(best(), -1);
    start();
    report(500);
    EXPECT_DOUBLE_EQ(best(), 500);
    report(900);  // the fight was reported already
    EXPECT_DOUBLE_EQ(best(), 500);
    start();
    report(300);
    EXPECT_DOUBLE_EQ(best(), 500) << "a weaker run keeps the best";
    start();
    report(800);
    EXPECT_DOUBLE_EQ(best(), 800);
}

}  // namespace
}  // namespace net_client_test
