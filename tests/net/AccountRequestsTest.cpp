// Identity, names, settings, events, draw counts and the version check against the real server.
#include <gtest/gtest.h>

#include <regex>

#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

using AccountRequestsTest = ClientFixture;

// The first ping fills the store's clock, and the second, sent by a new client to an address where
// nothing answers, has to end with that clock at zero.
TEST_F(AccountRequestsTest, PingSetsTheServerClockAndAClosedPortDisconnects) {
    client->onHttpPost();
    ASSERT_TRUE(settle());
    EXPECT_GT(dm->getServerTime(), 1700000000);
    // Without a server behind the address the exchange fails.
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kTestUrlSetting, "http://127.0.0.1:1/thornwick/");
    // The released client must not be used again, so the fixture's pointer is taken anew from
    // init() before the next request.
    C_SERVER_DATA_MANAGER::release();
    client = C_SERVER_DATA_MANAGER::init();
    client->onHttpPost();
    ASSERT_TRUE(settle());
    // The store in dm is not remade along with the client and held the first ping's time, so zero
    // means that value was cleared, not that it was never set.
    EXPECT_EQ(dm->getServerTime(), 0);
}

TEST_F(AccountRequestsTest, FirstLoginStoresTheNewIdentityAndRunsTheIntro) {
    client->onPostNameAndUuid();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client->isNetWork());
    EXPECT_NE(dm->getUserNumber(), 0);
    // regex_match has to cover the whole string, so 31 or 33 digits, capital letters or dashes
    // would all fail.
    EXPECT_TRUE(std::regex_match(std::string(dm->getUUID()), std::regex("[0-9a-f]{32}"))) << dm->getUUID();
    EXPECT_EQ(std::string(dm->getBackupId()).size(), 16u);
    EXPECT_EQ(std::string(dm->getBackupCode()).size(), 10u);
    EXPECT_FALSE(dm->getUserName().empty());
    EXPECT_EQ(client->getNotices()->count("intro"), 1);
}

TEST_F(AccountRequestsTest, FirstLoginWithAWrongKeyChangesNothing) {
    // The server keeps the key that SetUp wrote into its settings file; changing only the client's
    // setting makes the two disagree.
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kClientKeySetting, "wrongwro0000");
    client->onPostNameAndUuid();
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getUserNumber(), 0);
    EXPECT_EQ(toasts(dm->getTextData("TEXT_POP_PVP_12")), 1);
    EXPECT_EQ(client->getNotices()->count("intro"), 0);
}

TEST_F(AccountRequestsTest, NameCheckAnswersEachToken) {
    // A name someone registered.
    raw("/thornwick/user_name_insert.php?", "user_name=TakenName1&os_type=OS_LINUX&lan_type=EN&is_paid_version=0");
    // The name was registered by a direct post to the server, so the client under test holds no
    // trace of it and can learn that it is taken only from the reply.
    std::string taken = "TakenName1";
    struct Case {
        std::string name;
        const char* toastKey;
        bool accepted;
    } cases[] = {
        {"FreshName1", "TEXT_MAIN_146", true},
        {"bad name!", "TEXT_MAIN_143", false},
        {"admin", "TEXT_MAIN_145", false},
        {taken, "TEXT_MAIN_144", false},
        {"x' OR 1=1 --", "TEXT_MAIN_143", false},
    };
    // One client runs through all the cases, so each starts by clearing the notices. The second
    // and fifth cases expect the same toast, and without the clearing the fifth would count two.
    for (const auto& c : cases) {
        client->getNotices()->clearNotices();
        client->onPostNameCheck(nullptr, c.name);
        // The flag must drop as soon as a check is sent. The first case leaves it true, so the
        // second would fail here if the old acceptance lasted until the new reply.
        EXPECT_FALSE(client->isName());
        ASSERT_TRUE(settle());
        EXPECT_EQ(client->isName(), c.accepted) << c.name;
        EXPECT_EQ(toasts(dm->getTextData(c.toastKey)), 1) << c.name;
    }
}

TEST_F(AccountRequestsTest, NameChangeAppliesOnlyAnAcceptedNameOfTheRealOwner) {
    signUp();
    std::string before = dm->getUserName();
    std::string uuid = dm->getUUID();
    // Only the store's copy of the identity changes; the account made by signUp() still exists on
    // the server under the saved uuid.
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    client->onPostNameChange(nullptr, "OtherName7");
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getUserName(), before);
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_147")), 1);  // not_useing_name_uuid

    // With the real identity back, the same name is asked for again, which also shows that the
    // refused attempt did not use the name up.
    dm->setUUID(uuid.c_str());
    client->onPostNameChange(nullptr, "OtherName7");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client->isName());
    EXPECT_EQ(dm->getUserName(), "OtherName7");
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_334")), 1);
}

TEST_F(AccountRequestsTest, NameInsertTakesOnlyAUuidAsTheUuid) {
    // The marker is deliberately not 32 hex digits, so storing anything in its place would show.
    dm->setUUID("keepme");
    // A refusal comes back as plain text where a uuid would otherwise stand; taking the reply
    // unchecked would overwrite the marker with that token.
    client->onPostNameInsert("bad name!");  // refused with a token
    ASSERT_TRUE(settle());
    EXPECT_STREQ(dm->getUUID(), "keepme");
    client->onPostNameInsert("InsertName1");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(std::regex_match(std::string(dm->getUUID()), std::regex("[0-9a-f]{32}"))) << dm->getUUID();
}

TEST_F(AccountRequestsTest, GameSettingsOpenGuildsAndAWrongKeyKeepsTheFlags) {
    client->onPostGameSetting();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dm->getIsGuildOpen());
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kGameSettingKeySetting, "wrong-12345");
    // The first reply left the flag true, so it is lowered by hand; otherwise the last check could
    // not tell a kept flag from one set again.
    dm->setIsGuildOpen(false);
    client->onPostGameSetting();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(dm->getIsGuildOpen());  // "password error" changes nothing
}

TEST_F(AccountRequestsTest, EventsAndDrawCountsNeedTheRightPair) {
    signUp();
    // The slots are set to the opposite of what the server will answer, so that finding them false
    // later can only be the work of an accepted reply.
    for (int slot : {0, 3, 5, 6}) dm->setEventInfo(slot, true);
    std::string uuid = dm->getUUID();
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    dm->setEquipmentGachaPurchaseCount_Server(0, 9);
    client->onPostEventInfo();
    // Both requests go out before a single settle(), which waits until no request is pending, so
    // the checks below see the outcome of both.
    client->onPostInAppGachaPurchaseCount();
    ASSERT_TRUE(settle());
    for (int slot : {0, 3, 5, 6}) EXPECT_TRUE(dm->getEventInfo(slot)) << slot;  // event_key_error
    EXPECT_EQ(dm->getEquipmentGachaPurchaseCount_Server(0), 9);                 // data_error

    dm->setUUID(uuid.c_str());
    client->onPostEventInfo();
    client->onPostInAppGachaPurchaseCount();
    ASSERT_TRUE(settle());
    for (int slot : {0, 3, 5, 6}) EXPECT_FALSE(dm->getEventInfo(slot)) << slot;  // no event runs
    // The count goes from the planted 9 to the server's 0 for an account that has drawn nothing.
    EXPECT_EQ(dm->getEquipmentGachaPurchaseCount_Server(0), 0);
}

TEST_F(AccountRequestsTest, TheShippedVersionNeedsNoUpdate) {
    eng::Node* layer = keptNode();
    dm->setMainSceneLayer(layer);
    client->onPostCheckVersion(layer);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(dm->getIsNeedUpdate());
    EXPECT_FALSE(dm->getIsVersionPopup());
    // Counts cannot be negative, so a sum of zero rules out both popups at once.
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_NEED_UPDATE) + popups(C_SERVER_NOTICES::POPUP_SERVER_CHECK), 0);
}

// The version goes into the settings file that the server reads at its start, so it has to come
// from this override and not from the test body.
class NewerVersionTest : public ClientFixture {
    std::string extraSettings() const override { return R"({"version":"1.0141"})"; }
};

TEST_F(NewerVersionTest, ANewerServerVersionOpensTheUpdateNoticeOnlyWithACallerLayer) {
    eng::Node* layer = keptNode();
    dm->setMainSceneLayer(layer);
    // The main scene layer is set in the store, yet a null caller must still leave the update flag
    // down; the layer passed with the request is what counts.
    client->onPostCheckVersion(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(dm->getIsNeedUpdate());
    client->onPostCheckVersion(layer);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dm->getIsNeedUpdate());
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_NEED_UPDATE), 1);
}

// The server of this fixture reports maintenance from its first request on, while the client's
// settings stay as in the other tests.
class MaintenanceTest : public ClientFixture {
    std::string extraSettings() const override { return R"({"maintenance":true})"; }
};

TEST_F(MaintenanceTest, MaintenanceOpensTheServerCheck) {
    eng::Node* layer = keptNode();
    dm->setMainSceneLayer(layer);
    client->onPostCheckVersion(layer);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dm->getIsVersionPopup());
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_SERVER_CHECK), 1);
}

}  // namespace
}  // namespace net_client_test
