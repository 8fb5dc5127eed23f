// Exact scripts and bodies of the content requests (rankings, mail, arenas, raids, coupons),
// recorded through the scripted transport.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "core/C_SETTINGS.h"
#include "net/C_FORM_BODY.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Checks the script and form body of each content request, and what the client does with a
// scripted reply to it. The fixture puts a recording transport in place of the network, which
// answers every transfer with the text in the reply member. A test sets reply, calls one client
// method, lets settle() step the frames, then looks at sent, at the stored values in dm or at the
// client's notices. Tables of plain requests run through check(), while tests where order or a
// chained request matters count the transfers themselves.
class ContentRequestBodyTest : public ClientFixture {
protected:
    // The base set-up comes first, because client and dm are null until it has run. The account
    // number, uuid and backup id are then fixed, so that the expected bodies can be written out as
    // literal text. The request log is a shared instance, so it is cleared to keep earlier
    // requests out of a test that searches it.
    void SetUp() override {
        // The lambda reads the member when a transfer is answered, not when the test starts. A
        // test must therefore settle before it assigns the next reply, or a request still under
        // way could get the later text.
        ClientFixture::SetUp();
        // Every transfer answered with `reply`.
        recordTransfers([this](const eng::HttpTransfer&) { return eng::FakeTransport::reply(200, reply); });
        eng::HttpRequestLog::instance().clear();
        dm->setUserNumber(1234);
        dm->setUUID("00112233445566778899aabbccddeeff");
        dm->setBackupId("BackupId12345678");
    }
    // Settles before it takes the lock, since transfers are recorded into sent while the frames
    // run. With nothing sent it returns an empty Sent, so a search in its url simply finds
    // nothing.
    Sent lastSent() {
        EXPECT_TRUE(settle());
        std::lock_guard<std::mutex> lock(sentMutex);
        return sent.empty() ? Sent{} : sent.back();
    }
    // Counting also steps the frames until all requests are answered, so calling this after a send
    // is what lets the request go out. Don't call it with sentMutex held: it locks that mutex
    // itself, and a std::mutex can't be locked twice by one thread.
    size_t sentCount() {
        EXPECT_TRUE(settle());
        std::lock_guard<std::mutex> lock(sentMutex);
        return sent.size();
    }
    std::string reply = "ok";

    using Case = RequestCase;
    // Runs the cases in order and compares the first transfer each one causes. With 4 transfers
    // recorded before a case, its request is sent[4], and a chained one would be sent[5] and is
    // not compared here.
    void check(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            size_t before = sentCount();
            c.send();
            // A reply may chain a further request; the request itself is the first one sent.
            ASSERT_GE(sentCount(), before + 1) << c.what << ": nothing sent";
            // Copied under the lock, so the comparisons below run without holding it. The ASSERT
            // above has already made sure that the index exists.
            Sent s;
            {
                std::lock_guard<std::mutex> lock(sentMutex);
                s = sent[before];
            }
            // The whole address is compared, and it ends with the script's question mark. A field
            // moved from the body into the address would fail here.
            EXPECT_EQ(s.url, client->getBaseAddress() + c.script) << c.what;
            EXPECT_EQ(s.body, c.body) << c.what;
        }
    }
};

// An opponent copy the client accepts.
const char* const kOpponent =
    R"({"user_name":"Rival","user_level":30,"select_skill":[0,7,15],"select_skill_level":[1,2,3],)"
        R"("select_pet_count":2,"pet_type":[0,20],"pet_level":[3,4],"costume_type":21,"costume_payment":0,)"
        R"("guild_mark_no":100,"potion_ea":[1,1,1,1,1,1],"potion_level":[0,0,0,0,0,0]})";

// Bodies are compared as text, so the order of the fields counts as much as their values. The
// channel, level and power come from dm, because the test doesn't fix them itself.
TEST_F(ContentRequestBodyTest, RankingRequests) {
    const std::string pair = "user_num=1234&user_uuid=00112233445566778899aabbccddeeff";
    const std::string ch = "channel=" + std::to_string(dm->getServerNumber()) + "&";
    const std::string own = ch + pair + "&backup_id=BackupId12345678";
    char power[64];
    // "%.0f" gives a whole number without exponent or decimals, so 1234.6 would be written as
    // 1235.
    std::snprintf(power, sizeof power, "%.0f", dm->getAttackPower(dm->getCharacterType()));
    // The raid and tower types are passed as arguments here and posted unchanged: 1 stays 1 and 3
    // stays 3.
    check({
        {"level", [&] { client->onPostRankListLevel(nullptr); }, "rank_list_level.php?", pair},
        {"power", [&] { client->onPostRankListAttackPower(nullptr); }, "rank_list_attackpower.php?", pair},
        {"pvp", [&] { client->onPostRankListPvp(nullptr); }, "rank_list_pvp.php?", ch + pair},
        {"infinity", [&] { client->onPostRankListPvpInfinity(nullptr); }, "rank_list_pvp_infinity.php?", ch + pair},
        {"mirror", [&] { client->onPostRankListPvpMirror(nullptr); }, "rank_list_pvp_mirror.php?", ch + pair},
        {"raid", [&] { client->onPostRankListRaid(nullptr, 1); }, "rank_list_raid.php?", pair + "&raid_mon_type=1"},
        {"world boss", [&] { client->onPostRankListWorldBoss(nullptr); }, "rank_list_worldboss.php?", pair},
        {"tower", [&] { client->onPostRankListTower(nullptr, 3); }, "rank_list_tower.php?", pair + "&tower_type=3"},
        {"own level", [&] { client->onPostMyLevelRankingInfo(nullptr); }, "my_level_ranking_info.php?",
         own + "&user_level=" + std::to_string(dm->getLevel(dm->getCharacterType()))},
        {"own power", [&] { client->onPostMyCombatPowerRankingInfo(nullptr); }, "my_combat_power_ranking_info.php?",
         own + "&user_combat_power=" + power},
    });
}

TEST_F(ContentRequestBodyTest, MailRequests) {
    const std::string uu = "user_uuid=00112233445566778899aabbccddeeff";
    // The two claims below name rows 42 and 43, so each list is given its row first. The last
    // argument picks the list: 1 is the gift box, 2 the membership mail.
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":3,\"gift_value\":5}]}", 1);
    client->readJsonPost("{\"post\":[{\"list_no\":43,\"gift_type\":1,\"gift_value\":5}]}", 2);
    // Sets the language that the notices request must post as KR.
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    check({
        {"gift claim", [&] { client->onPostGiftBoxReward(nullptr, 42); }, "post_get_reward.php?",
         uu + "&backup_id=BackupId12345678&list_no=42"},
        {"membership claim", [&] { client->onPostMembershipReward(nullptr, 43); }, "membership_get_reward.php?",
         uu + "&backup_id=BackupId12345678&list_no=43"},
        {"notices", [&] { client->onPostNoticeList(nullptr); }, "notice_get_list.php?",
         "user_num=1234&" + uu + "&backup_id=BackupId12345678&language_type=KR"},
        {"gift list", [&] { client->onPostGiftBoxList(nullptr); }, "post_get_list.php?", uu},
        {"claim all", [&] { client->onPostGiftBoxRewardAll(nullptr); }, "post_get_reward_all.php?",
         "user_num=1234&" + uu + "&backup_id=BackupId12345678"},
        {"membership list", [&] { client->onPostMembershipList(nullptr); }, "membership_get_list.php?", uu},
        {"count", [&] { client->onPostPostCountCheck(nullptr); }, "post_count_check?", "user_num=1234&" + uu},
    });
}

// The coupon code holds an ampersand and a space on purpose. Form encoding turns "AB&C D" into
// "AB%26C+D", so it stays one value and can't start a new field. The referral claim is followed by
// a request for the counts, and check() compares just the claim.
TEST_F(ContentRequestBodyTest, CouponAndReferralRequestsCarryTheAskersUuid) {
    const std::string uu = "user_uuid=00112233445566778899aabbccddeeff";
    check({
        {"coupon", [&] { client->onPostCouponResult(nullptr, "AB&C D"); }, "get_coupon_result.php?",
         "user_num=1234&" + uu + "&coupon_code=AB%26C+D"},
        {"referral entry", [&] { client->onPostRecommendCode_Insert(nullptr, "QWER1234"); },
         "recommend_code_input.php?", "user_num=1234&recommend_code=QWER1234&" + uu},
        {"referral claim", [&] { client->onPostRecommendCode_GetReward(nullptr, 1234); }, "recommend_get_reward.php?",
         "user_num=1234&" + uu},
        {"referral counts", [&] { client->onPostUserData(nullptr, 1234); }, "recommend_count_update.php?",
         "user_num=1234&" + uu},
    });
}

TEST_F(ContentRequestBodyTest, CouponRepliesWithoutATokenShowTheirFallbacks) {
    struct Case {
        const char* reply;
        std::string toast;
    } cases[] = {{"ok", "Etc Error"}, {"", dm->getTextData("TEXT_MAIN_193")}};
    // The notices are cleared for each reply, so the single toast counted belongs to that reply
    // and not to the one before.
    for (const auto& c : cases) {
        reply = c.reply;
        client->getNotices()->clearNotices();
        client->onPostCouponResult(nullptr, "WELCOME1");
        ASSERT_TRUE(settle());
        EXPECT_EQ(toasts(c.toast), 1) << c.reply;
    }
    // A claim reply of a number adds that many potions; the counts are asked for after every reply.
    for (const char* reply : {"5", "0", "recommend_get_reward_fail_zero", "-4"}) {
        // The loop variable hides the member of the same name, so this-> is needed to reach the
        // text the transport answers with.
        this->reply = reply;
        int before = dm->getVipPotionValue();
        size_t count = sentCount();
        client->onPostRecommendCode_GetReward(nullptr, 1234);
        ASSERT_TRUE(settle());
        // Of the four replies just "5" adds potions. Zero, a failure token and a negative number
        // leave the count as it was. The counts request that follows gets the same "5" as its
        // answer, and must not add it a second time.
        EXPECT_EQ(dm->getVipPotionValue(), before + (std::string(reply) == "5" ? 5 : 0)) << reply;
        // Two transfers: the claim, then the request for the counts, which goes out after a
        // refused claim as well.
        ASSERT_EQ(sentCount(), count + 2) << reply;
        EXPECT_NE(lastSent().url.find("recommend_count_update.php?"), std::string::npos) << reply;
    }
}

// Covers the three arenas, the raid, the world boss and the tower in one table, so the state set
// up here is shared by all the rows. The requests that a progress sync precedes have a table of
// their own further down.
TEST_F(ContentRequestBodyTest, ArenaAndRaidRequests) {
    C_SETTINGS* st = C_SETTINGS::init();
    // Each result request posts the key of its group: the arena key for all three arenas, the raid
    // key for the raid and the world boss, the tower key for the tower. The three values differ,
    // so a mixed-up key shows in the body.
    st->set(C_SERVER_DATA_MANAGER::kArenaResultKeySetting, "arenakeyab");
    st->set(C_SERVER_DATA_MANAGER::kRaidResultKeySetting, "raidkeyabcd");
    st->set(C_SERVER_DATA_MANAGER::kTowerResultKeySetting, "towerkeyab");
    const std::string pair = "user_num=1234&user_uuid=00112233445566778899aabbccddeeff";
    const std::string tri = pair + "&backup_id=BackupId12345678";
    const std::string ch = "channel=" + std::to_string(dm->getServerNumber()) + "&";
    int hero = dm->getCharacterType();
    char power[128];
    // The endless and mirror starts append this level and power text. The plain arena start posts
    // the identity fields alone.
    std::snprintf(power, sizeof power, "&user_level=%d&attack_power=%.0f&attack_power_max=%.0f", dm->getLevel(hero),
                  dm->getAttackPower(hero), dm->getAttackPowerMax(hero));
    // Posted as pvp_backup_user_num by the first opponent request and as pvp_user_num by the
    // second. The endless arena doesn't use it and asks with -1.
    dm->setLatestPvpUserNumber(77);
    // The starts go out only with an opponent in the slot.
    client->readJsonPvp(kOpponent);
    // The endless arena has a slot of its own, so filling the plain one would not let its start go
    // out.
    client->readJsonPvpInfinity(kOpponent);
    // The stored raid and tower numbers count from zero and the posted types from one: raid number
    // 0 is sent as type 1, and tower number 2 below as type 3.
    dm->setRaidNum(0);
    dm->setRaidMonID(5);
    dm->setRaidDamage(1234.6);
    dm->setWorldBossMonID(9);
    dm->setTowerNum(2);
    // Rounds to the nearest whole number by adding one half and cutting off the rest: 1234.6
    // becomes 1235.1 and then 1235.
    std::string raidDamage = "&damage=" + std::to_string(static_cast<long long>(dm->getRaidDamage() + 0.5));
    // The hero's totals under the names a copy gives them, each printed exactly.
    const std::pair<const char*, double> kTotals[] = {
        {"hp", dm->getHp(hero)},          {"mp", dm->getMp(hero)},          {"atk_min", dm->getATK_Min(hero)},
        {"atk_max", dm->getATK_Max(hero)}, {"atk_magic", dm->getMAGIC(hero)}, {"def", dm->getDEF(hero)},
        {"def_magic", dm->getMagicDEF(hero)}, {"crt", dm->getCRTP(hero)},   {"crt_dmg", dm->getCrtDmg(hero)},
        {"pen", dm->getPEN(hero)},        {"acc", dm->getACC(hero)},        {"dod", dm->getDOD(hero)},
        {"die", dm->getDIE(hero)},        {"hp_res", dm->getHP_RES(hero)},  {"mp_res", dm->getMP_RES(hero)},
        {"die_def", dm->getDIE_DEF(hero)}, {"crt_def", dm->getCRTP_DEF(hero)}, {"crt_dmg_def", dm->getCrtDmg_DEF(hero)},
        {"weight", dm->getWeight(hero)},  {"pen_magic", dm->getPEN_Magic(hero)}};
    std::string ownTotals;
    // A new form body for each total yields a bare "name=value", and the ampersand is put in front
    // by hand. The order of the table is the order in the posted body, so moving a row changes the
    // expected text.
    for (const auto& [name, value] : kTotals) ownTotals += "&" + C_FORM_BODY().addExact(name, value).str();
    check({
        {"opponent init", [&] { client->onPostPvpUserInfoInit(nullptr); }, "get_pvp_user_info_init.php?",
         pair + "&pvp_backup_user_num=77"},
        {"opponent", [&] { client->onPostPvpUserInfo(nullptr); }, "get_pvp_user_info.php?", tri + "&pvp_user_num=77"},
        {"start", [&] { client->onPostPvpStart(nullptr); }, "pvp_battle_start.php?", tri},
        {"result", [&] { client->onPostPvpResultUpdate(nullptr); }, "pvp_battle_result.php?",
         tri + "&result_key=arenakeyab"},
        {"standing", [&] { client->onPostMyPvpRankingInfo(nullptr); }, "my_pvp_ranking_info.php?", ch + tri},
        {"endless opponent", [&] { client->onPostPvpInfinityUserInfo(nullptr); }, "get_pvp_infinity_user_info.php?",
         pair + "&pvp_user_num=-1"},
        {"endless start", [&] { client->onPostPvpInfinityStart(nullptr); }, "pvp_infinity_battle_start.php?",
         tri + power},
        {"endless result", [&] { client->onPostPvpInfinityResultUpdate(nullptr); }, "pvp_infinity_battle_result.php?",
         tri + "&result_key=arenakeyab"},
        {"endless standing", [&] { client->onPostMyPvpInfinityRankingInfo(nullptr); },
         "my_pvp_infinity_ranking_info.php?", ch + pair},
        {"mirror start", [&] { client->onPostPvpMirrorStart(nullptr); }, "pvp_mirror_battle_start.php?", tri + power},
        {"mirror result", [&] { client->onPostPvpMirrorResultUpdate(nullptr); }, "pvp_mirror_battle_result.php?",
         tri + "&result_key=arenakeyab"},
        {"mirror standing", [&] { client->onPostMyPvpMirrorRankingInfo(nullptr); }, "my_pvp_mirror_ranking_info.php?",
         ch + pair},
        {"rank update", [&] { client->onPostPvpRank(1); }, "pvp_rank_update.php?", "user_num=1234&pvp_result=1"},
        {"endless rank update", [&] { client->onPostPvpInfinityRank(2); }, "pvp_infinity_rank_update.php?",
         "user_num=1234&pvp_result=2"},
        {"raid result", [&] { client->onPostRaidResultUpdate(nullptr); }, "raid_battle_result.php?",
         tri + "&result_key=raidkeyabcd&raid_type=1&raid_mon_id=5" + raidDamage},
        {"world boss result", [&] { client->onPostWorldBossResultUpdate(nullptr); }, "worldboss_battle_result.php?",
         tri + "&result_key=raidkeyabcd&worldboss_mon_id=9&damage=0"},
        {"tower result", [&] { client->onPostTowerResultUpdate(nullptr); }, "tower_battle_result.php?",
         tri + "&result_key=towerkeyab&tower_type=3&damage=0"},
    });
    // The own copy's totals follow the progress sync: the server holds them to the level and power
    // the account synced. So do the raid's and the world boss's starts: the server opens a boss to
    // the level it holds.
    const Case afterSync[] = {
        {"own totals", [&] { client->onPostMyPvpInfo(nullptr); }, "pvp_my_data_update.php?",
         tri + "&user_level=" + std::to_string(dm->getLevel(hero)) + ownTotals},
        {"raid start", [&] { client->onPostRaidStart(nullptr); }, "get_raid_monster_info.php?", tri + "&raid_mon_type=1"},
        {"world boss start", [&] { client->onPostWorldBossStart(nullptr); }, "get_worldboss_monster_info.php?", tri},
    };
    // These cases can't go through check(), which would compare the sync with the case's own
    // script. Exactly two transfers are expected: the sync at index before and the request right
    // after it.
    for (const Case& c : afterSync) {
        const size_t before = sentCount();
        c.send();
        ASSERT_EQ(sentCount(), before + 2) << c.what;
        // Taken after sentCount() has returned and released at the end of the turn, because the
        // next turn's sentCount() locks the same mutex.
        std::lock_guard<std::mutex> lock(sentMutex);
        EXPECT_EQ(sent[before].url, client->getBaseAddress() + "user_data_update.php?") << c.what;
        // The expected sync body is built only now, after the replies have come in. It matches as
        // long as those replies changed nothing that the sync posts.
        EXPECT_EQ(sent[before].body, client->userDataUpdateBody()) << c.what;
        EXPECT_EQ(sent[before + 1].url, client->getBaseAddress() + c.script) << c.what;
        EXPECT_EQ(sent[before + 1].body, c.body) << c.what;
    }
    // The keys stay out of the request log.
    std::string requests = Json::FastWriter().write(eng::HttpRequestLog::instance().toJson());
    // All three keys were posted by the results above, so the log had its chance to pick them up.
    // It is searched as one text, which finds a key in whatever member it might sit.
    for (const char* key : {"arenakeyab", "raidkeyabcd", "towerkeyab"})
        EXPECT_EQ(requests.find(key), std::string::npos) << key;
}

// A start is confirmed by a reply that names it, and then pushes its scene. Other text is shown in
// a text box as it stands, except for a known token such as not_useing_name_uuid, which is shown
// as a localized text. A refused start must spend no entry.
TEST_F(ContentRequestBodyTest, StartRepliesPushTheirSceneOrShowTheServersText) {
    struct Case {
        std::function<void()> send;
        const char* reply;
        const char* scene;  // null: none pushed
        // When empty, no text box may appear.
        std::string textBox;
        // The endless arena spends from kind 0 and the mirror arena from kind 1. The plain arena
        // spends from neither.
        int kind0, kind1;  // competition entries spent
    } cases[] = {
        {[&] { client->onPostPvpStart(nullptr); }, "pvp_battle_start", "PVP_SCENE", "", 0, 0},
        {[&] { client->onPostPvpInfinityStart(nullptr); }, "pvp_infinity_battle_start", "PVP_INFINITY_SCENE", "", 1, 0},
        {[&] { client->onPostPvpMirrorStart(nullptr); }, "pvp_mirror_battle_start", "MIRROR_SCENE", "", 0, 1},
        {[&] { client->onPostPvpStart(nullptr); }, "Daily arena limit reached", nullptr, "Daily arena limit reached", 0,
         0},
        {[&] { client->onPostPvpMirrorStart(nullptr); }, "not_useing_name_uuid", nullptr,
         dm->getTextData("TEXT_MAIN_149"), 0, 0},
    };
    // The slots are filled once for all the cases. The plain arena starts twice, so its first
    // start must leave the opponent in place, or the second would send nothing and never show the
    // server's text.
    client->readJsonPvp(kOpponent);
    client->readJsonPvpInfinity(kOpponent);
    for (const auto& c : cases) {
        reply = c.reply;
        client->getNotices()->clearNotices();
        // Both counts are refilled for each case, so an entry spent by an earlier one doesn't
        // carry over.
        for (int k = 0; k < 2; ++k) dm->resetCompetitionCount(k);
        int before0 = dm->getCompetitionCount(0), before1 = dm->getCompetitionCount(1);
        c.send();
        ASSERT_TRUE(settle());
        const auto& notes = client->getNotices()->notices();
        int scenes = 0, boxes = 0;
        // The loop checks the text of every scene and box, and the totals after it check how many
        // there were. Without those totals a missing notice would pass unseen.
        for (const auto& n : notes) {
            if (n.kind == "scene") {
                ++scenes;
                EXPECT_EQ(n.text, c.scene ? c.scene : "") << c.reply;
            }
            if (n.kind == "text_box") {
                ++boxes;
                EXPECT_EQ(n.text, c.textBox) << c.reply;
            }
        }
        EXPECT_EQ(scenes, c.scene ? 1 : 0) << c.reply;
        EXPECT_EQ(boxes, c.textBox.empty() ? 0 : 1) << c.reply;
        // A count is expected to stop at zero and not to go negative.
        EXPECT_EQ(dm->getCompetitionCount(0), std::max(0, before0 - c.kind0)) << c.reply;
        EXPECT_EQ(dm->getCompetitionCount(1), std::max(0, before1 - c.kind1)) << c.reply;
    }
}

TEST_F(ContentRequestBodyTest, NoStartGoesOutWithAnEmptyOpponentSlot) {
    // The server would open a fight against its current opponent and settle it as lost.
    client->removePvpUserInfoJsonFile();
    client->removePvpInfinityUserInfoJsonFile();
    for (const auto& send : std::vector<std::function<void()>>{[&] { client->onPostPvpStart(nullptr); },
                                                              [&] { client->onPostPvpInfinityStart(nullptr); }}) {
        client->getNotices()->clearNotices();
        const size_t before = sentCount();
        send();
        // sentCount() steps the frames first, so a request that was merely queued would still be
        // seen.
        EXPECT_EQ(sentCount(), before);
        const auto& notes = client->getNotices()->notices();
        // An ASSERT, because the next lines index the first notice.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].kind, "text_box");
        EXPECT_EQ(notes[0].text, dm->getTextData("TEXT_POP_PVP_13"));
    }
}

// The accepted copy sits on several upper limits: skill 15, pet 20 and mark 100 pass, while 16, 21
// and 101 are refused. Ids are checked because they index tables, and list lengths are checked
// too. The table is run twice, first on the check itself and then through a server reply.
TEST_F(ContentRequestBodyTest, OpponentCopiesThatIndexOutsideTheirTablesAreRefused) {
    const std::string good =
        R"({"user_name":"Rival","user_level":30,"select_skill":[0,7,15],"select_skill_level":[1,2,3],)"
        R"("select_pet_count":2,"pet_type":[0,20],"pet_level":[3,4],"costume_type":21,"costume_payment":0,)"
        R"("guild_mark_no":100,"potion_ea":[1,1,1,1,1,1],"potion_level":[0,0,0,0,0,0]})";
    struct Case {
        const char* what;
        std::string copy;
        // True when the copy must be accepted.
        bool usable;
    } cases[] = {
        {"good", good, true},
        {"no optional members", R"({"user_name":"Bare"})", true},
        {"skill 16", R"({"select_skill":[0,16,1]})", false},
        {"negative skill", R"({"select_skill":[-1,0,1]})", false},
        {"four skills", R"({"select_skill":[0,1,2,3]})", false},
        {"pet 21", R"({"select_pet_count":1,"pet_type":[21],"pet_level":[1]})", false},
        {"six pets", R"({"select_pet_count":6,"pet_type":[0,0,0,0,0,0],"pet_level":[1,1,1,1,1,1]})", false},
        {"fewer pets than counted", R"({"select_pet_count":3,"pet_type":[0],"pet_level":[1,1,1]})", false},
        {"costume 31", R"({"costume_type":31})", false},
        {"costume text", R"({"costume_type":"3"})", false},
        {"mark 101", R"({"guild_mark_no":101})", false},
        {"seven potions", R"({"potion_ea":[0,0,0,0,0,0,0]})", false},
        {"not an object", R"([1,2,3])", false},
    };
    for (const auto& c : cases) {
        Json::Value v;
        // Each text in the table is valid JSON, the bare array too, so a refusal comes from the
        // content and not from the parser.
        Json::Reader().parse(c.copy, v);
        EXPECT_EQ(C_SERVER_DATA_MANAGER::isUsablePlayerCopy(v), c.usable) << c.what;
    }
    // Through the reply: a refused copy opens no arena screen and leaves the slot empty.
    for (const auto& c : cases) {
        reply = c.copy;
        // An opponent already held is kept, so without emptying the slot the good first case would
        // stay in it and a refused copy would look accepted.
        client->removePvpUserInfoJsonFile();
        client->getNotices()->clearNotices();
        client->onPostPvpUserInfo(nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(client->getNotices()->count("popup", 98), c.usable ? 1 : 0) << c.what;
        // The slot must be null exactly when the copy was refused.
        EXPECT_EQ(client->getJsonPvpCopy().isNull(), !c.usable) << c.what;
    }
    // An endless-arena copy that is refused sends no start.
    reply = R"({"select_skill":[99]})";
    size_t before = sentCount();
    client->onPostPvpInfinityUserInfo(nullptr);
    ASSERT_TRUE(settle());
    // One transfer means that just the opponent request went out. An accepted endless copy chains
    // the start and makes two.
    EXPECT_EQ(sentCount(), before + 1);
    EXPECT_TRUE(client->getJsonPvpInfinityCopy().isNull());
}

TEST_F(ContentRequestBodyTest, AHeldOpponentIsKeptUntilTheScreenEmptiesTheSlot) {
    reply = R"({"user_name":"First"})";
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    reply = R"({"user_name":"Second"})";
    client->getNotices()->clearNotices();
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    // The second reply doesn't replace the held opponent, yet the arena screen still opens, now
    // showing the first one.
    EXPECT_EQ(client->getJsonPvpCopy()["user_name"].asString(), "First");
    EXPECT_EQ(client->getNotices()->count("popup", 98), 1);
    // No opponent, asked without a caller layer: nothing is shown.
    reply = "post_no_data";
    client->getNotices()->clearNotices();
    client->onPostPvpUserInfoInit(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("text_box"), 0);
    // An endless opponent that parses starts the fight at once.
    reply = R"({"user_name":"Chain"})";
    size_t before = sentCount();
    client->onPostPvpInfinityUserInfo(nullptr);
    ASSERT_TRUE(settle());
    // The opponent request and the start it chains, with no further call from the test. It is an
    // ASSERT so that the last transfer is known to be the chained one.
    ASSERT_EQ(sentCount(), before + 2);
    EXPECT_NE(lastSent().url.find("pvp_infinity_battle_start.php?"), std::string::npos);
}

TEST_F(ContentRequestBodyTest, OwnStandingSetsEveryMemberAndZeroesTheAbsentOnes) {
    // Set to a value other than zero, because the reply below leaves out the losses. Only then
    // does the later zero prove that an absent member was reset.
    dm->setPvpLose(4);
    reply = R"({"win":12,"rank_point":1500,"my_pvp_rank":3})";
    client->onPostMyPvpRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpWin(), 12);
    EXPECT_EQ(dm->getPvpLose(), 0);
    EXPECT_EQ(dm->getPvpRankPoint(), 1500);
    EXPECT_EQ(dm->getPvpMyRank(), 3);
    reply = "post_no_data";
    client->onPostMyPvpRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    // A reply without data is not an empty standing: the 12 wins stay and are not zeroed.
    EXPECT_EQ(dm->getPvpWin(), 12);
    reply = R"({"win":2,"suc_win_max":5})";
    client->onPostMyPvpMirrorRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpMirrorWin(), 2);
    EXPECT_EQ(dm->getPvpMirrorSucWinMax(), 5);
    // The mirror reply carried 2 wins. Had both arenas shared one record, this would read 2.
    EXPECT_EQ(dm->getPvpWin(), 12) << "the mirror standing is its own";
}

// Each refusal must show its own text, push no scene and leave the entry count alone. The replies
// with an attack type, costume or potion list that is out of bounds are valid JSON, so they test
// the check of the boss's members.
TEST_F(ContentRequestBodyTest, RaidStartSpendsAnEntryOnlyForABossThatParsed) {
    dm->setRaidNum(1);
    // Refills the entries of raid number 1, the one started below, so the accepted case has
    // something to spend.
    dm->resetRaidCount(1);
    int entries = dm->getRaidCount(1);
    struct Case {
        const char* reply;
        bool starts;
        // Null for the case that starts, where no text is looked for.
        const char* textKey;
    } cases[] = {
        {R"({"mon_id":41,"raid_mon_type":2,"hp":900,"hp_max":1000})", true, nullptr},
        {"post_no_data", false, "TEXT_POP_RAID_24"},
        {"battle_all_raid_monster", false, "TEXT_POP_RAID_23"},
        {"<html>", false, "TEXT_POP_PVP_13"},
        {R"({"mon_id":42,"attack_type":9})", false, "TEXT_POP_PVP_13"},
        {R"({"mon_id":42,"costume_type":31})", false, "TEXT_POP_PVP_13"},
        {R"({"mon_id":42,"potion_level":[0,0,0,0,0,0,0]})", false, "TEXT_POP_PVP_13"},
    };
    for (const auto& c : cases) {
        reply = c.reply;
        client->getNotices()->clearNotices();
        int before = dm->getRaidCount(1);
        client->onPostRaidStart(nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(client->getNotices()->count("scene"), c.starts ? 1 : 0) << c.reply;
        // Only a started raid costs an entry, and the count stops at zero.
        EXPECT_EQ(dm->getRaidCount(1), c.starts ? std::max(0, before - 1) : before) << c.reply;
        int boxes = 0;
        // Boxes are matched by their text, so other notices don't disturb the count. The test on
        // textKey comes before the lookup and keeps a null key from reaching getTextData().
        for (const auto& n : client->getNotices()->notices())
            if (n.kind == "text_box" && c.textKey && n.text == dm->getTextData(c.textKey)) ++boxes;
        EXPECT_EQ(boxes, c.textKey ? 1 : 0) << c.reply;
    }
    // The refused bosses carry id 42, so 41 shows that none of them overwrote the accepted one.
    EXPECT_EQ(dm->getRaidMonID(), 41);
    EXPECT_LE(dm->getRaidCount(1), entries);
    // "post_no_data" left the earlier boss; the unparsable reply emptied it.
    EXPECT_TRUE(client->getJsonRaidCopy().isNull());
}

// Needs no fixture, since the function is static. Codes exist for 1 to 10, and the values just
// outside, 0, 11 and -1, give an empty string. EXPECT_STREQ tells that apart from a null pointer,
// so null would fail.
TEST(MailLanguage, EveryStoreLanguageHasItsCodeAndOthersAreEmpty) {
    const char* codes[] = {"", "KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR", "ETC", ""};
    for (int i = 0; i <= 11; ++i) EXPECT_STREQ(C_SERVER_DATA_MANAGER::mailLangCode(i), codes[i]) << i;
    EXPECT_STREQ(C_SERVER_DATA_MANAGER::mailLangCode(-1), "");
}

// One reply stops a letter short of the full completion token, so a near match must not count as a
// confirmation. The row also has to stay in the list.
TEST_F(ContentRequestBodyTest, AnEmptyOrUnconfirmedReplyGrantsNoMembershipReward) {
    for (const char* reply : {"", "membership_get_reward_complet", "<html>"}) {
        this->reply = reply;
        client->readJsonPost("{\"post\":[{\"list_no\":43,\"gift_type\":2,\"gift_value\":5}]}", 2);
        double dia = dm->getDia();
        // The claim must be accepted here. If it were turned down at once, an unchanged diamond
        // count would say nothing about the reply.
        ASSERT_TRUE(client->onPostMembershipReward(nullptr, 43));
        ASSERT_TRUE(settle());
        EXPECT_DOUBLE_EQ(dm->getDia(), dia) << reply;
        EXPECT_EQ(client->getJsonPostCopy(2)["post"].size(), 1u) << reply;
    }
}

TEST_F(ContentRequestBodyTest, AClaimReplyAfterTheListWasEmptiedGrantsTheClaimedRow) {
    reply = "post_get_reward_complete";
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":2,\"gift_value\":7}]}", 1);
    double dia = dm->getDia();
    // Not settled yet on purpose: the claim is still waiting for its answer when the list is
    // replaced below.
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, 42));
    // The mailbox closes and a new list arrives before the reply.
    client->readJsonPost("{\"post\":[{\"list_no\":50,\"gift_type\":1,\"gift_value\":1000}]}", 1);
    ASSERT_TRUE(settle());
    // The grant is the 7 diamonds of row 42 as it stood when claimed, not the value of a row in
    // the new list.
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 7);
    // Row 50 stays, because the reply belongs to row 42 and that number is no longer in the list.
    EXPECT_EQ(client->getJsonPostCopy(1)["post"].size(), 1u);
}

// Both claims are under way at once and get the same reply text, which names no row. The client
// has to remember which row each reply belongs to, or one reward would be granted twice and the
// other lost.
TEST_F(ContentRequestBodyTest, OverlappingClaimsEachGrantTheirOwnRow) {
    reply = "post_get_reward_complete";
    client->readJsonPost(R"({"post":[{"list_no":42,"gift_type":2,"gift_value":7},)"
                         R"({"list_no":43,"gift_type":4,"gift_value":3}]})",
                         1);
    double dia = dm->getDia(), stones = dm->getEnhanceRoll();
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, 42));
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, 43));
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 7);
    // Gift type 2 was paid in diamonds and type 4 here in enhancement stones, so swapped or
    // doubled rows would show in the sums.
    EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), stones + 3);
    EXPECT_EQ(client->getJsonPostCopy(1)["post"].size(), 0u);
}

// Two replies that must grant nothing: text that doesn't parse, and an object with a negative and
// a zero amount.
TEST_F(ContentRequestBodyTest, ClaimAllThatIsNotJsonChangesNothing) {
    reply = "{not json";
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":2,\"gift_value\":7}]}", 1);
    double gold = dm->getGold();
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    // The row is kept, so the mail can still be claimed after a broken reply.
    EXPECT_EQ(client->getJsonPostCopy(1)["post"].size(), 1u);
    // Negative members are never taken away.
    reply = "{\"gold\":-500,\"diamond\":0}";
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    // Neither -500 gold nor 0 diamonds may appear as a reward on screen.
    EXPECT_TRUE(client->getRewardCells().empty());
}

}  // namespace
}  // namespace net_client_test
