// Which settings survive a restart without a flush, key spellings and run-time flags.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Each test sets values through dm and then either calls reload(), which keeps only what was
// flushed, or initDataAll(), which reads the data again into the same store. Some setters flush by
// themselves, while others wait for a save call such as saveGameSpeed or saveJoystickPosition. The
// checks pin down which is which, along with what an index out of range returns.
class SettingsTest : public StoreFixture {};

TEST_F(SettingsTest, UnflushedSettingsAreLostAtAQuit) {
    struct Case {
        const char* name;
        // The store is passed in on each call, not captured, so a row works on whatever dm points
        // to after a reload.
        std::function<void(C_DATA_MANAGER*)> set;
        std::function<bool(C_DATA_MANAGER*)> kept;
        bool survives;
    };
    const std::vector<Case> cases = {
        {"battery saving", [](C_DATA_MANAGER* d) { d->setIsBatterySaving(true); },
         [](C_DATA_MANAGER* d) { return d->getIsBatterySaving(); }, false},
        {"burn-in saving", [](C_DATA_MANAGER* d) { d->setIsBurnInSaving(true); },
         [](C_DATA_MANAGER* d) { return d->getIsBurnInSaving(); }, false},
        {"auto pause", [](C_DATA_MANAGER* d) { d->setIsAutoPause(true); },
         [](C_DATA_MANAGER* d) { return d->getIsAutoPause(); }, false},
        {"game speed", [](C_DATA_MANAGER* d) { d->setGameSpeed(2.0f); },
         [](C_DATA_MANAGER* d) { return d->getGameSpeed() == 2.0f; }, false},
        {"joystick", [](C_DATA_MANAGER* d) { d->setJoystickPosition(0, eng::Vec2(5, 6)); },
         [](C_DATA_MANAGER* d) { return d->getJoystickPosition(0).x == 5; }, false},
        {"out pause", [](C_DATA_MANAGER* d) { d->setIsOutPause(true); },
         [](C_DATA_MANAGER* d) { return d->getIsOutPause(); }, true},
        {"server number", [](C_DATA_MANAGER* d) { d->setServerNumber(4); },
         [](C_DATA_MANAGER* d) { return d->getServerNumber() == 4; }, true},
        {"language", [](C_DATA_MANAGER* d) { d->setLangType(NAMEINFO::E_LANGUAGE_GERMAN); },
         [](C_DATA_MANAGER* d) { return d->getLangType() == 7; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops unflushed values left by the previous row, so each row starts from saved data.
        reload();
        c.set(dm);
        EXPECT_TRUE(c.kept(dm));
        reload();
        // Rows marked false must lose the value. A setter that began to flush by itself would fail
        // here too.
        EXPECT_EQ(c.kept(dm), c.survives);
    }
}

TEST_F(SettingsTest, GameSpeedReadsBackExactly) {
    // All four speeds are exact in binary, 1.25 being 5/4, so a difference would come from storing
    // them and not from the literals.
    for (float v : {1.0f, 1.25f, 1.5f, 2.0f}) {
        dm->setGameSpeed(v);
        dm->saveGameSpeed(true);
        reload();
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), v);
    }
}

TEST_F(SettingsTest, GradeLockKeepsItsStoredSpelling) {
    dm->setIsSellItemGradeLock(4, true);
    // The key really is spelled "itema". Correcting it would leave grade locks saved under this
    // name unread.
    EXPECT_TRUE(json()->getBoolForKey("is_sell_itema_grade_lock_04"));
    EXPECT_TRUE(dm->getIsSellItemGradeLock(4));
    EXPECT_FALSE(dm->getIsSellItemGradeLock(3));
}

TEST_F(SettingsTest, JoystickLayoutCommitsAllPositionsAtOnce) {
    // Each position has its own x and y, for example (30, 3.5) for n = 3, so swapped slots or axes
    // would show. The setter alone does not survive a reload, and the one save call below commits
    // all eleven.
    for (int n = 0; n <= 10; ++n) dm->setJoystickPosition(n, eng::Vec2(n * 10.0f, n + 0.5f));
    dm->saveJoystickPosition();
    reload();
    for (int n = 0; n <= 10; ++n) {
        EXPECT_FLOAT_EQ(dm->getJoystickPosition(n).x, n * 10.0f);
        EXPECT_FLOAT_EQ(dm->getJoystickPosition(n).y, n + 0.5f);
    }
    // Index 11 is past the last position and reads as zero.
    EXPECT_FLOAT_EQ(dm->getJoystickPosition(11).x, 0.0f);
}

TEST_F(SettingsTest, OfflineRewardsAreAlwaysZero) {
    // A non-zero time is set first, so the zeros below don't merely come from an empty value.
    dm->setOfflineTurm(86400);
    EXPECT_EQ(dm->getOfflineRewardGold(), 0.0);
    EXPECT_EQ(dm->getOfflineRewardExp(), 0.0);
}

TEST_F(SettingsTest, RunTimeFlagsSurviveAReload) {
    dm->setIsPause(3, true);
    dm->setGamePlayScene(5);
    dm->setServerListNowNumber(2);
    dm->setIsNeedUpdate(true);
    // initDataAll() is used here instead of reload() because these values live only in the store
    // object.
    dm->initDataAll();
    EXPECT_TRUE(dm->getIsPause(3));
    EXPECT_FALSE(dm->getIsPause(2));
    // An index out of range reads as not paused.
    EXPECT_FALSE(dm->getIsPause(99));
    EXPECT_EQ(dm->getGamePlayScene(), 5);
    EXPECT_EQ(dm->getServerListNowNumber(), 2);
    EXPECT_TRUE(dm->getIsNeedUpdate());
}

}  // namespace
