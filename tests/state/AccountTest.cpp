// Identity strings and their writers.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/state/StoreFixture.h"
#include "tests/support/SavedFiles.h"

using namespace state_test;

namespace {

// Exercises the backup code, the paid flag and the block values through dm, comparing the values
// it returns with what user_data.json holds on disk. The file is looked at after waitForSaves(),
// so a pending save cannot be mistaken for no save. reload() separates values that survive in the
// store from those that lived in memory.
class AccountTest : public StoreFixture {
protected:
    std::string saveFile() {
        testing_support::waitForSaves();
        std::ifstream in(writable() + "/user_data.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(AccountTest, SameBackupCodeWritesNothing) {
    dm->setBackupCode("K1");
    const std::string before = saveFile();
    ASSERT_FALSE(before.empty());
    testing_support::waitForSaves();
    // With the file gone, its existence becomes the probe: a write caused by the second "K1" would
    // bring it back, while "K2" must.
    std::filesystem::remove(writable() + "/user_data.json");
    std::filesystem::remove(writable() + "/user_data.json.bak");  // a fresh install has no copy either
    dm->setBackupCode("K1");
    testing_support::waitForSaves();
    EXPECT_FALSE(std::filesystem::exists(writable() + "/user_data.json"));
    dm->setBackupCode("K2");
    testing_support::waitForSaves();
    EXPECT_TRUE(std::filesystem::exists(writable() + "/user_data.json"));
    EXPECT_STREQ(dm->getBackupCode(), "K2");
}

TEST_F(AccountTest, ResetBackupCodeIsEmptyNotDefault) {
    dm->setBackupCode("K1");
    dm->resetBackupCode();
    EXPECT_STREQ(dm->getBackupCode(), "");
    reload();
    EXPECT_STREQ(dm->getBackupCode(), "");
}

TEST_F(AccountTest, PaidVersionIsReadFromTheStore) {
    EXPECT_FALSE(dm->getIsPaid());
    // The flag goes straight into the store with no call on dm, so a remembered false would fail
    // the next check.
    json()->setBoolForKey("vip_version", true, false);
    EXPECT_TRUE(dm->getIsPaid());
}

TEST_F(AccountTest, BlockValuesAreRunState) {
    dm->setBlockType(2);
    dm->setChatBlockTime(600);
    dm->setGameBlockTime(3600);
    // Initialising again must leave the block values alone; after reload() the type is back to 0.
    dm->initDataAll();
    EXPECT_EQ(dm->getBlockType(), 2);
    EXPECT_EQ(dm->getChatBlockTime(), 600u);
    EXPECT_EQ(dm->getGameBlockTime(), 3600u);
    reload();
    EXPECT_EQ(dm->getBlockType(), 0);
}

}  // namespace
