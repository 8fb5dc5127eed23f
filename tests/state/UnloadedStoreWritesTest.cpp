// The game-state store before its first full load: its members hold construction defaults, so a
// write then lands only where the value is the store's own, and a fight run over such a store (a
// reply that reached the title) cannot write its zeros over the player's saved values.
#include <string>

#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class UnloadedStoreWritesTest : public StoreFixture {
protected:
    // A returning player's save, then a new launch whose store is made and not loaded.
    void SetUp() override {
        StoreFixture::SetUp();
        json()->setDoubleForKey("gold", 1000, false);
        json()->setDoubleForKey("dia", 11000, false);
        json()->setIntegerForKey("character_01_level", 30, false);
        json()->setIntegerForKey("pvp_enter_count", 4, false);
        json()->setIntegerForKey("languagetype", 1, true);
        // And the time stamps' file beside it.
        json()->setIntegerForTimeKey("data_load_time", 1111, false);
        json()->setIntegerForTimeKey("data_save_time", 2222, false);
        json()->setIntegerForTimeKey("rank_reset_time", 3333, true);
        reopenUnloaded();
    }
};

TEST_F(UnloadedStoreWritesTest, WritesOfValuesTheStoreNeverReadLeaveTheSavedOnesAlone) {
    ASSERT_FALSE(dm->isProgressLoaded());
    // What a fight and its reward box do with currencies, entries and levels it never loaded.
    dm->addGold(50, false);
    dm->addDia(5, false);
    dm->minDia(0, true);
    dm->saveGold(true);
    dm->setPvpEnterCount(1);
    dm->addLevel(0, 1, true);
    flush();
    EXPECT_DOUBLE_EQ(json()->getDoubleForKey("gold"), 1000);
    EXPECT_DOUBLE_EQ(json()->getDoubleForKey("dia"), 11000);
    EXPECT_EQ(json()->getIntegerForKey("pvp_enter_count"), 4);
    EXPECT_EQ(json()->getIntegerForKey("character_01_level"), 30);
    // The time stamps the same: the store's own zeros, and a new stamp over one it never read.
    dm->saveLoadTime();
    dm->saveRankResetTime();
    dm->saveDataAll();  // the save time among them
    dm->setLoadTime(5);
    EXPECT_EQ(dm->getLoadTime(), 1111) << "the stamp it read back in place of the refused one";
    json()->saveTimeJson();
    json()->readTimeJson();
    EXPECT_EQ(json()->getIntegerForTimeKey("data_load_time"), 1111);
    EXPECT_EQ(json()->getIntegerForTimeKey("data_save_time"), 2222);
    EXPECT_EQ(json()->getIntegerForTimeKey("rank_reset_time"), 3333);

    // Once loaded, the store holds the save's values and writes as always.
    dm->initDataAll();
    EXPECT_DOUBLE_EQ(dm->getGold(), 1000);
    EXPECT_EQ(dm->getRankResetTime(), 3333);
    dm->addGold(50, false);
    dm->minDia(100, true);
    dm->setRankResetTime(4444);
    EXPECT_DOUBLE_EQ(json()->getDoubleForKey("gold"), 1050);
    EXPECT_DOUBLE_EQ(json()->getDoubleForKey("dia"), 10900);
    EXPECT_EQ(json()->getIntegerForTimeKey("rank_reset_time"), 4444);
}

TEST_F(UnloadedStoreWritesTest, TheTitleStillWritesWhatItReadsAndWhatTheSaveLacks) {
    // The title reads the language, and may change it.
    dm->initLangType();
    dm->setLangType(NAMEINFO::E_LANGUAGE_ENGLISH);
    // A key the save does not hold yet: nothing of the player's is there to lose.
    dm->setIsGuest(true);
    // A key read through its getter first.
    EXPECT_FALSE(dm->getIsGoogleSignIn());
    dm->setIsGoogleSignIn(true);
    // A value the store wrote itself is its own from then on.
    dm->setServerNumber(3);
    dm->setServerNumber(4);
    // A stamp the store read first is its own too.
    dm->initRankResetTime();
    dm->setRankResetTime(4444);
    flush();
    EXPECT_EQ(json()->getIntegerForTimeKey("rank_reset_time"), 4444);
    EXPECT_EQ(json()->getIntegerForKey("languagetype"), static_cast<int>(NAMEINFO::E_LANGUAGE_ENGLISH));
    EXPECT_TRUE(json()->getBoolForKey("is_guest"));
    EXPECT_TRUE(json()->getBoolForKey("is_google_sign_in"));
    EXPECT_EQ(json()->getIntegerForKey("server_number"), 4);
}

}  // namespace
