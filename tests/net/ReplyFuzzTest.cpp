// Every reply handler of both server clients against hostile bodies: nesting far past any real
// reply, numbers past every integer type, long strings, members of the wrong type, truncated
// JSON and the clients' own status words. A handler must take its error path; none may crash.
// Cases are drawn from a fixed seed; a failure names the handler, the case and its body.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include "tests/support/BuildSpeed.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "net/GuildCommands.h"
#include "state/C_DATA_MANAGER.h"
#include "engine/core/Log.h"
#include "tests/support/CrashNote.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace {

constexpr uint32_t kSeed = 0x5eed2024;
// Three rounds of the eight body kinds per handler; the slower sanitizer build runs one round.
constexpr int kCasesPerHandler = std::max(8, 24 / testing_support::kBuildSlowdown);

std::string slurp(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Names of the reply handlers a client header declares (the fuzz tables below must cover them).
std::set<std::string> declaredHandlers(const std::string& header) {
    std::set<std::string> out;
    static const std::regex kDecl(R"re(void (\w+)\(eng::HttpClient\*[^,]*, eng::HttpResponse\*[^)]*\))re");
    const std::string text = slurp(testing_support::sourceDir() + "/" + header);
    for (std::sregex_iterator it(text.begin(), text.end(), kDecl), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

// The words the clients read from replies, taken from their sources: member names ("rank_no")
// and status words ("post_no_data"), so generated bodies reach past the first check.
struct Vocabulary {
    std::vector<std::string> members, tokens;
};

const Vocabulary& vocabulary() {
    static const Vocabulary v = [] {
        Vocabulary out;
        std::set<std::string> members, tokens;
        static const std::regex kMember(R"re(\[\s*"([A-Za-z_0-9]+)"\s*\]|isMember\("([A-Za-z_0-9]+)"\)|get\("([A-Za-z_0-9]+)")re");
        static const std::regex kToken(R"re("([a-z][a-z_0-9]{3,})")re");
        for (const char* f : {"C_SERVER_DATA_MANAGER.cpp", "C_SERVER_DATA_MANAGER_Account.cpp", "C_SERVER_DATA_MANAGER_Arena.cpp",
                              "C_SERVER_DATA_MANAGER_Backup.cpp", "C_SERVER_DATA_MANAGER_Coupon.cpp",
                              "C_SERVER_DATA_MANAGER_Daily.cpp", "C_SERVER_DATA_MANAGER_Mail.cpp",
                              "C_SERVER_DATA_MANAGER_Raid.cpp", "C_SERVER_DATA_MANAGER_Ranking.cpp",
                              "C_SERVER_DATA_MANAGER_Settings.cpp", "C_SERVER_DATA_MANAGER_Sync.cpp",
                              "C_SERVER_GUILD_MANAGER.cpp", "C_SERVER_GUILD_MANAGER_Activity.cpp",
                              "C_SERVER_GUILD_MANAGER_Membership.cpp"}) {
            const std::string text = slurp(testing_support::sourceDir() + "/net/" + f);
            for (std::sregex_iterator it(text.begin(), text.end(), kMember), end; it != end; ++it)
                for (int g = 1; g <= 3; ++g)
                    if ((*it)[g].matched) members.insert((*it)[g]);
            for (std::sregex_iterator it(text.begin(), text.end(), kToken), end; it != end; ++it) tokens.insert((*it)[1]);
        }
        // Words the code compares replies with are often member names read through a helper.
        members.insert(tokens.begin(), tokens.end());
        out.members.assign(members.begin(), members.end());
        out.tokens.assign(tokens.begin(), tokens.end());
        return out;
    }();
    return v;
}

// Hostile bodies, one per case number, all from the seed.
class BodyMaker {
public:
    explicit BodyMaker(uint32_t seed) : rng_(seed) {}

    std::string make(int caseNumber) {
        switch (caseNumber % 8) {
            case 0: return deep(1000 + pick(2000), pick(2) == 0);
            case 1: return object(3, Flavour::HugeNumbers);
            case 2: return std::string(50 * 1024 + pick(1024), static_cast<char>('a' + pick(26)));
            case 3: return object(3, Flavour::WrongTypes);
            case 4: {
                const std::string whole = object(4, Flavour::Mixed);
                return whole.substr(0, pick(static_cast<int>(whole.size())));
            }
            case 5: {
                const auto& t = vocabulary().tokens;
                std::string s = t[pick(static_cast<int>(t.size()))];
                if (pick(2)) s += std::string(1 + pick(8), "{}[]\",:x9"[pick(9)]);
                return s;
            }
            case 6: return "[" + object(2, Flavour::Mixed) + "," + value(3, Flavour::Mixed) + "]";
            default: return object(5, Flavour::Mixed);
        }
    }

private:
    enum class Flavour { HugeNumbers, WrongTypes, Mixed };
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    static std::string deep(int depth, bool arrays) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += arrays ? "[" : "{\"rank\":";
        s += "1";
        for (int i = 0; i < depth; ++i) s += arrays ? "]" : "}";
        return s;
    }

    std::string number(Flavour f) {
        static const char* huge[] = {"9223372036854775808", "-9223372036854775809", "18446744073709551615",
                                     "18446744073709551616", "1e308", "-1e308", "4294967296", "-2147483649",
                                     "2147483648", "1.5", "-0.0", "1e-320", "123456789012345678901234567890"};
        if (f == Flavour::HugeNumbers || pick(3) == 0) return huge[pick(13)];
        return std::to_string(static_cast<int>(rng_() % 2000) - 1000);
    }

    std::string text() {
        if (pick(5) == 0) return "\"" + std::string(4096 + pick(4096), 'x') + "\"";
        const auto& t = vocabulary().tokens;
        return "\"" + t[pick(static_cast<int>(t.size()))] + "\"";
    }

    std::string value(int depth, Flavour f) {
        const int kind = f == Flavour::HugeNumbers ? (pick(4) == 0 ? 4 : 0) : pick(depth > 0 ? 7 : 4);
        switch (kind) {
            case 0: return number(f);
            case 1: return text();
            case 2: return pick(2) ? "true" : "false";
            case 3: return "null";
            case 4: return depth > 0 ? object(depth - 1, f) : "{}";
            default: {
                std::string a = "[";
                const int n = pick(4);
                for (int i = 0; i < n; ++i) a += (i ? "," : "") + (pick(2) ? object(depth - 1, f) : value(depth - 1, f));
                return a + "]";
            }
        }
    }

    std::string object(int depth, Flavour f) {
        const auto& m = vocabulary().members;
        std::string s = "{";
        const int n = 1 + pick(f == Flavour::Mixed ? 12 : 40);
        for (int i = 0; i < n; ++i) {
            s += (i ? "," : "") + ("\"" + m[pick(static_cast<int>(m.size()))] + "\":");
            s += f == Flavour::WrongTypes && pick(2) ? (pick(2) ? "[]" : "\"7\"") : value(depth, f);
        }
        return s + "}";
    }

    std::mt19937 rng_;
};

class ReplyFuzzTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS* s = C_SETTINGS::init();
        s->resetOverrides();
        s->set("game_mode", "2");
        // The handlers log what they read: thousands of hostile bodies would bury the report.
        eng::LogCapture::instance().setEcho(false);
        // Nothing leaves the process: every request a handler sends is answered "no connection".
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(std::make_shared<eng::FakeTransport>());
        C_SERVER_GUILD_MANAGER::release();
        C_SERVER_DATA_MANAGER::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        C_JSON_MGR::init()->readJson(false);
        dm = C_DATA_MANAGER::init();
        dm->initDataAll();
        C_POPUP_MGR::init();
        runScene();
        layer = eng::Layer::create();
        eng::Director::getInstance()->getRunningScene()->addChild(layer);
        dm->setUILayer(layer);
        dm->setMainSceneLayer(layer);
        client = C_SERVER_DATA_MANAGER::init();
        guild = C_SERVER_GUILD_MANAGER::init();
    }
    void TearDown() override {
        testing_support::CrashNote::clear();
        eng::LogCapture::instance().setEcho(true);
        C_SERVER_GUILD_MANAGER::release();
        C_SERVER_DATA_MANAGER::release();
        C_POPUP_MGR::release();
        eng::HttpClient::destroyInstance();
        eng::HttpClient::setDefaultTransport(nullptr);
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }

    // One reply as the HTTP client hands it over.
    template <typename Client, typename Handler>
    void deliver(Client* c, Handler h, const std::string& body) {
        eng::HttpRequest* req = eng::HttpRequest::create();
        req->setTag("fuzz");
        auto* res = new eng::HttpResponse(req);
        res->setSucceed(true);
        res->setResponseCode(200);
        res->setResponseData(std::vector<char>(body.begin(), body.end()));
        (c->*h)(nullptr, res);
        res->release();
        step(1);  // whatever the handler scheduled runs too
    }

    // `after` runs once each reply is in (a reader of what the reply left behind).
    template <typename Client, typename Handler>
    void fuzz(Client* c, const std::vector<std::pair<const char*, Handler>>& handlers, uint32_t seed,
              const std::function<void()>& after = {}) {
        for (const auto& [name, h] : handlers) {
            BodyMaker maker(seed ^ static_cast<uint32_t>(std::hash<std::string>()(name)));
            for (int n = 0; n < kCasesPerHandler; ++n) {
                const std::string body = maker.make(n);
                const std::string where = std::string(name) + ", case " + std::to_string(n) + " of seed " +
                                          std::to_string(seed) + ": " + body.substr(0, 300);
                SCOPED_TRACE(where);
                testing_support::CrashNote::set(where);
                deliver(c, h, body);
                if (after) after();
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }

    C_DATA_MANAGER* dm = nullptr;
    C_SERVER_DATA_MANAGER* client = nullptr;
    C_SERVER_GUILD_MANAGER* guild = nullptr;
    eng::Layer* layer = nullptr;
};

#define GAME(name) {#name, &C_SERVER_DATA_MANAGER::name}
const std::vector<std::pair<const char*, C_SERVER_DATA_MANAGER::Handler>>& gameHandlers() {
    static const std::vector<std::pair<const char*, C_SERVER_DATA_MANAGER::Handler>> table = {
        GAME(onHttpRequestCompleted), GAME(onRequestNameAndUuid), GAME(onRequestNameCheck), GAME(onRequestNameInsert),
        GAME(onRequestNameChange), GAME(onRequestLog), GAME(onRequestChattingReport),
        GAME(onHttpRequestUserDataAutoSaveCompleted), GAME(onHttpRequestUserDataSaveCompleted),
        GAME(onRequestGetBackupKey), GAME(onRequestUserDataBackup), GAME(onRequestBackupidCheckFirst),
        GAME(onRequestBackupidCheck), GAME(onRequestBackupidReset), GAME(onRequestUuidReset),
        GAME(onHttpRequestUserDataLoadCompleted), GAME(fileRequestCompleted), GAME(onRequestPvpResetDate),
        GAME(onRequestAttendance), GAME(onRequestAttendanceRemainingTime), GAME(onRequestAttendanceReward),
        GAME(onRequestAttendanceUpdate), GAME(onRequestAttendanceMonthly), GAME(onRequestAttendanceDaily),
        GAME(onRequestOfflineTimeCheck), GAME(onRequestThanksPointReward), GAME(onRequestWeekInfo),
        GAME(onRequestEventInfo), GAME(onRequestGameSetting), GAME(onRequestInAppGachaPurchaseCount),
        GAME(onRequestCheckVersion), GAME(onRequestUserDataUpdate), GAME(onRequestCheckCompose),
        GAME(onRequestCheckGacha), GAME(onRequestCheckCraftStone), GAME(onRequestCheckCraftEquipment),
        GAME(onRequestRankListLevel), GAME(onRequestRankListAttackPower), GAME(onRequestRankListPvp),
        GAME(onRequestRankListPvpInfinity), GAME(onRequestRankListPvpMirror), GAME(onRequestRankListRaid),
        GAME(onRequestRankListWorldBoss), GAME(onRequestRankListTower), GAME(onRequestMyLevelRankingInfo),
        GAME(onRequestMyCombatPowerRankingInfo), GAME(onRequestLevelRankList), GAME(onRequestNoticeList),
        GAME(onRequestGiftBoxList), GAME(onRequestMembershipList), GAME(onRequestGiftBoxReward),
        GAME(onRequestGiftBoxRewardAll), GAME(onRequestMembershipReward), GAME(onRequestPostCountCheck),
        GAME(onRequestCouponResult), GAME(onRequestRecommendCode_Insert), GAME(onRequestRecommendCode_GetReward),
        GAME(onPostRequestUserDataCompleted), GAME(onRequestPvpUserInfoInit), GAME(onRequestPvpUserInfo),
        GAME(onRequestPvpStart), GAME(onRequestPvpResultUpdate), GAME(onRequestMyPvpRankingInfo),
        GAME(onRequestPvpInfinityUserInfo), GAME(onRequestPvpInfinityStart), GAME(onRequestPvpInfinityResultUpdate),
        GAME(onRequestMyPvpInfinityRankingInfo), GAME(onRequestPvpMirrorStart), GAME(onRequestPvpMirrorResultUpdate),
        GAME(onRequestMyPvpMirrorRankingInfo), GAME(onRequestPvpRank), GAME(onRequestPvpInfinityRank),
        GAME(onRequestMyPvpInfo), GAME(onRequestMyPvpTotals), GAME(onRequestSyncAhead), GAME(onRequestMyPvpInfinityInfo), GAME(onRequestRaidStart),
        GAME(onRequestWorldBossStart), GAME(onRequestRaidResultUpdate), GAME(onRequestWorldBossResultUpdate),
        GAME(onRequestTowerStart), GAME(onRequestTowerResultUpdate), GAME(onRequestMyRaidRankingInfo),
        GAME(onRequestMyWorldBossRankingInfo),
    };
    return table;
}
#undef GAME

#define GUILD(name) {#name, &C_SERVER_GUILD_MANAGER::name}
const std::vector<std::pair<const char*, C_SERVER_GUILD_MANAGER::Handler>>& guildHandlers() {
    static const std::vector<std::pair<const char*, C_SERVER_GUILD_MANAGER::Handler>> table = {
        GUILD(onRequest_Guild_Info), GUILD(onRequest_Guild_Info_01), GUILD(onRequest_Guild_Member_List),
        GUILD(onRequest_Guild_Member_Info), GUILD(onRequest_Guild_Recommend_List), GUILD(onRequest_Guild_Join_List),
        GUILD(onRequest_Guild_Join_Confirm_List), GUILD(onRequest_Guild_Ranking_List),
        GUILD(onRequest_Guild_Member_Data_Update), GUILD(onRequest_Guild_Make), GUILD(onRequest_Guild_Search_Join),
        GUILD(onRequest_Guild_Join), GUILD(onRequest_Guild_Join_Cancel), GUILD(onRequest_Guild_Join_Ok),
        GUILD(onRequest_Guild_Join_Drop), GUILD(onRequest_Guild_Delegation), GUILD(onRequest_Guild_Member_Release),
        GUILD(onRequest_Guild_Member_Drop), GUILD(onRequest_Guild_Drop), GUILD(onRequest_Guild_Attendance),
        GUILD(onRequest_Guild_BossEnter), GUILD(onRequest_Guild_BossClear), GUILD(onRequest_Guild_Mark_Update),
        GUILD(onRequest_Guild_Notice_Update), GUILD(onRequest_Guild_Setting_Update),
    };
    return table;
}
#undef GUILD

template <typename Table>
std::set<std::string> namesOf(const Table& t) {
    std::set<std::string> out;
    for (const auto& e : t) out.insert(e.first);
    return out;
}

TEST_F(ReplyFuzzTest, TheTablesCoverEveryDeclaredReplyHandler) {
    EXPECT_EQ(namesOf(gameHandlers()), declaredHandlers("net/C_SERVER_DATA_MANAGER.h"))
        << "a reply handler was added or renamed: give it a line in gameHandlers()";
    EXPECT_EQ(namesOf(guildHandlers()), declaredHandlers("net/C_SERVER_GUILD_MANAGER.h"))
        << "a reply handler was added or renamed: give it a line in guildHandlers()";
    EXPECT_GT(vocabulary().members.size(), 100u);
    EXPECT_GT(vocabulary().tokens.size(), 50u);
}

// The replies that used to bring the game down, each now taking its handler's error path.
TEST_F(ReplyFuzzTest, KnownHostileRepliesTakeTheErrorPath) {
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "{\"rank\":";
    deep += "1" + std::string(1000, '}');
    const double goldBefore = dm->getGold();

    deliver(client, &C_SERVER_DATA_MANAGER::onRequestGiftBoxRewardAll, "{\"gold\":9223372036854775808}");
    EXPECT_DOUBLE_EQ(dm->getGold(), goldBefore) << "an amount past int64 pays nothing";
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestGiftBoxRewardAll, "{\"gold\":18446744073709551615,\"diamond\":1e308}");
    EXPECT_DOUBLE_EQ(dm->getGold(), goldBefore);

    EXPECT_FALSE(client->readJson(deep)) << "nesting past the limit is unreadable";
    EXPECT_TRUE(client->getJsonRoot().isNull());
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestRankListLevel, deep);
    deliver(guild, &C_SERVER_GUILD_MANAGER::onRequest_Guild_Info, deep);
    // Fifty kilobytes of letters goes through the reply log's redaction in one pass.
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestRecommendCode_Insert, std::string(50 * 1024, 'a'));
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestRaidStart,
            "{\"mon_id\":1,\"attack_type\":9223372036854775808,\"potion_level\":[18446744073709551615]}");
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestPvpUserInfo, "{\"user_level\":1e308,\"pet_type_01\":-9223372036854775809}");
    deliver(client, &C_SERVER_DATA_MANAGER::onRequestGiftBoxList,
            "{\"post\":[{\"list_no\":9223372036854775808,\"gift_type\":4294967296,\"gift_value\":1e308}]}");
    EXPECT_DOUBLE_EQ(dm->getGold(), goldBefore);
}

TEST_F(ReplyFuzzTest, GameServerRepliesNeverCrashTheClient) { fuzz(client, gameHandlers(), kSeed); }

// The harness's guild summary reads the guild-info slot as the last reply left it.
TEST_F(ReplyFuzzTest, GuildServerRepliesNeverCrashTheClient) {
    installGuildCommands();
    fuzz(guild, guildHandlers(), kSeed,
         [] { EXPECT_NE(eng::CommandChannel::instance().execute("guild").find("\"ok\":true"), std::string::npos); });
}

}  // namespace
