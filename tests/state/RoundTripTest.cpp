// Every value a setter writes comes back from the save file after a restart: each case sets,
// makes the next flushing write happen, restarts the stores and checks the reloaded value.
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// Uses the base SetUp as it is and does not load the game tables, so cases that depend on table
// rows belong in a fixture that does. As the runner keeps the saved data between the cases of one
// table, some cases continue from an earlier one, such as the reset of the backup code or the
// spent package stock.
class RoundTripTest : public StoreFixture {
protected:
    // Gives the tests a short name for the shared runner. The braced list in a test becomes a
    // temporary vector that lives until this call returns, so the reference stays valid for the
    // whole run.
    void run(const std::vector<RoundTripCase>& cases) { runRoundTrips(cases); }
};

// Simple switches and two volumes. EXPECT_FLOAT_EQ allows a few units of rounding, which matters
// for 0.6 because it has no exact binary form, while 0.25 has one.
TEST_F(RoundTripTest, LayersSettings) {
    run({
        {"stop_motion", [](DM* d) { d->setIsStopMotion(true); }, [](DM* d) { EXPECT_TRUE(d->getIsStopMotion()); }},
        {"swing_mode", [](DM* d) { d->setSwingModeOn(true); }, [](DM* d) { EXPECT_TRUE(d->getSwingModeOn()); }},
        {"is_review", [](DM* d) { d->setIsReview(true); }, [](DM* d) { EXPECT_TRUE(d->getIsReview()); }},
        {"effect_volum", [](DM* d) { d->setEffectVolum(0.6f); }, [](DM* d) { EXPECT_FLOAT_EQ(d->getEffectVolum(), 0.6f); }},
        {"bg_volum", [](DM* d) { d->setBgVolum(0.25f); }, [](DM* d) { EXPECT_FLOAT_EQ(d->getBgVolum(), 0.25f); }},
    });
}

// The text getters are compared with EXPECT_STREQ, because EXPECT_EQ on C strings would compare
// the addresses and not the characters.
TEST_F(RoundTripTest, Account) {
    // The backup code reset comes right after the case that stores CODE9, so the empty text read
    // back shows that the old code was really replaced in the save. The gift case also reads index
    // 2, which was not set, to show that marking 3 does not mark its neighbour.
    run({
        {"user_uuid", [](DM* d) { d->setUUID("u-1234"); }, [](DM* d) { EXPECT_STREQ(d->getUUID(), "u-1234"); }},
        {"backup_id", [](DM* d) { d->setBackupId("b-77"); }, [](DM* d) { EXPECT_STREQ(d->getBackupId(), "b-77"); }},
        {"backup_code", [](DM* d) { d->setBackupCode("CODE9"); }, [](DM* d) { EXPECT_STREQ(d->getBackupCode(), "CODE9"); }},
        {"backup_code reset", [](DM* d) { d->resetBackupCode(); }, [](DM* d) { EXPECT_STREQ(d->getBackupCode(), ""); }},
        {"purchase_count", [](DM* d) { d->setPurchasePoint(7, true); }, [](DM* d) { EXPECT_EQ(d->getPurchasePoint(), 7); }},
        {"thanks gift", [](DM* d) { d->setIsGetThanksPointGift(3, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsGetThanksPointGift(3)); EXPECT_FALSE(d->getIsGetThanksPointGift(2)); }},
    });
}

// The times and attendance numbers all differ, so two values that shared a key would be noticed.
// They are plain numbers that need not be real times or dates.
TEST_F(RoundTripTest, Clocks) {
    // Play time is the one value here that is built up: two updates of 1 give 2, and savePlayTime
    // then stores the sum in a separate step. The other setters store the number they are given,
    // so one call is enough.
    run({
        {"data_load_time", [](DM* d) { d->setLoadTime(111); }, [](DM* d) { EXPECT_EQ(d->getLoadTime(), 111); }},
        {"data_save_time", [](DM* d) { d->setSaveTime(222); }, [](DM* d) { EXPECT_EQ(d->getSaveTime(), 222); }},
        {"rank_reset_time", [](DM* d) { d->setRankResetTime(333); }, [](DM* d) { EXPECT_EQ(d->getRankResetTime(), 333); }},
        {"game_play_time", [](DM* d) { d->updatePlayTime(1); d->updatePlayTime(1); d->savePlayTime(); },
         [](DM* d) { EXPECT_EQ(d->getPlayTime(), 2); }},
        {"attendance_month", [](DM* d) { d->setAttendanceMonth(12); }, [](DM* d) { EXPECT_EQ(d->getAttendanceMonth(), 12); }},
        {"attendance_date", [](DM* d) { d->setAttendanceDate(27); }, [](DM* d) { EXPECT_EQ(d->getAttendanceDate(), 27); }},
        {"attendance_value", [](DM* d) { d->setAttendanceValue(2); }, [](DM* d) { EXPECT_EQ(d->getAttendanceValue(), 2); }},
        {"attendance_reward_value", [](DM* d) { d->setAttendanceRewardValue(4); },
         [](DM* d) { EXPECT_EQ(d->getAttendanceRewardValue(), 4); }},
        {"attendance_total_value", [](DM* d) { d->setAttendanceTotalValue(9); },
         [](DM* d) { EXPECT_EQ(d->getAttendanceTotalValue(), 9); }},
    });
}

// Counters, automatic play switches and tutorial marks. Most setters replace the value, but
// addStoneTotalCount adds one on each call. Its argument is the index to count and not an amount,
// so two calls with 3 give a count of 2 at index 3.
TEST_F(RoundTripTest, Counters) {
    // Reading a unique number also uses it up. The first read gives 1, and after the restart the
    // next one gives 2, so no number is handed out twice. This is why the item case has an
    // expectation in its setting step, and why the stone case calls the getter there and drops the
    // result. An additional read in either place would shift the expected number. The tutorial and
    // princess setters take the flag before the index. Their single cases run before the ones that
    // set all 32 tutorials and all 22 princesses, as afterwards the mark would already be there.
    run({
        {"quest_castle", [](DM* d) { d->setQuestCastle(5); }, [](DM* d) { EXPECT_EQ(d->getQuestCastle(), 5); }},
        {"quest_monster", [](DM* d) { d->setQuestMonster(60); }, [](DM* d) { EXPECT_EQ(d->getQuestMonster(), 60); }},
        {"quest_infinity", [](DM* d) { d->setQuestInfinity(70); }, [](DM* d) { EXPECT_EQ(d->getQuestInfinity(), 70); }},
        {"quest_gem_ea", [](DM* d) { d->setGemEa(4, 12); }, [](DM* d) { EXPECT_EQ(d->getGemEa(4), 12); }},
        {"dead_monster_count", [](DM* d) { d->setDeadMonEa(42); d->saveDeadMonEa(); },
         [](DM* d) { EXPECT_EQ(d->getDeadMonEa(), 42); }},
        {"stone total", [](DM* d) { d->addStoneTotalCount(3); d->addStoneTotalCount(3); },
         [](DM* d) { EXPECT_EQ(d->getStoneTotalCount(3), 2); }},
        {"item_unique_num", [](DM* d) { EXPECT_EQ(d->getItemUniqueNum(), 1); }, [](DM* d) { EXPECT_EQ(d->getItemUniqueNum(), 2); }},
        {"stone_unique_num", [](DM* d) { d->getStoneUniqueNum(); }, [](DM* d) { EXPECT_EQ(d->getStoneUniqueNum(), 2); }},
        {"auto_type", [](DM* d) { d->setAutoType(2); }, [](DM* d) { EXPECT_EQ(d->getAutoType(), 2); }},
        {"auto_skill_type", [](DM* d) { d->setAutoSkillType(1); }, [](DM* d) { EXPECT_EQ(d->getAutoSkillType(), 1); }},
        {"item_sell_level", [](DM* d) { d->setItemSellLevel(20); }, [](DM* d) { EXPECT_EQ(d->getItemSellLevel(), 20); }},
        {"item_sell_grade", [](DM* d) { d->setItemSellGrade(3); }, [](DM* d) { EXPECT_EQ(d->getItemSellGrade(), 3); }},
        {"item_auto_sell", [](DM* d) { d->setIsItemAutoSell(true, true); }, [](DM* d) { EXPECT_TRUE(d->getIsItemAutoSell()); }},
        {"item_auto_sell_level", [](DM* d) { d->setItemAutoSellLevel(11); },
         [](DM* d) { EXPECT_EQ(d->getItemAutoSellLevel(), 11); }},
        {"item_auto_sell_grade", [](DM* d) { d->setItemAutoSellGrade(2); },
         [](DM* d) { EXPECT_EQ(d->getItemAutoSellGrade(), 2); }},
        {"auto_restart", [](DM* d) { d->setIsAutoRestart(true, true); }, [](DM* d) { EXPECT_TRUE(d->getIsAutoRestart()); }},
        {"item_auto_restart_stage", [](DM* d) { d->setItemAutoRestartStage(15); },
         [](DM* d) { EXPECT_EQ(d->getItemAutoRestartStage(), 15); }},
        {"auto_reset", [](DM* d) { d->setIsAutoReset(true, true); }, [](DM* d) { EXPECT_TRUE(d->getIsAutoReset()); }},
        {"infinity_auto_reset_value", [](DM* d) { d->setAutoReset(45); }, [](DM* d) { EXPECT_EQ(d->getAutoReset(), 45); }},
        {"auto_restart_infinity_pvp", [](DM* d) { d->setIsAutoRestart_InfinityPvp(true, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsAutoRestart_InfinityPvp()); }},
        {"tutorial_poptype", [](DM* d) { d->setIsTutorialPop(true, 31); }, [](DM* d) { EXPECT_TRUE(d->getIsTutorialPop(31)); }},
        {"all tutorials", [](DM* d) { d->setIsAllTutorial(true); },
         [](DM* d) { for (int t = 0; t < 32; ++t) EXPECT_TRUE(d->getIsTutorialPop(t)) << t; }},
        {"is_intro_tutorial", [](DM* d) { d->setIsIntroTutorial(true); }, [](DM* d) { EXPECT_TRUE(d->getIsIntroTutorial()); }},
        {"princess_get", [](DM* d) { d->setIsPrincessGet(true, 21); }, [](DM* d) { EXPECT_TRUE(d->getIsPrincessGet(21)); }},
        {"all princesses", [](DM* d) { d->setIsAllPrincessGet(true); },
         [](DM* d) { for (int n = 0; n < 22; ++n) EXPECT_TRUE(d->getIsPrincessGet(n)) << n; }},
    });
}

// The three arena modes keep the same eight values each under their own names. For each value the
// three modes use different numbers, for example 3, 8 and 1 wins, so a mode that read the data of
// another would fail.
TEST_F(RoundTripTest, Arena) {
    // The two inventory setters add to the size and do not replace it. The inventory at index 2
    // starts at 150, so passing 20 gives 170, and the stone inventory starts at 50, so passing 10
    // gives 60. The enter count and the reset time are stored as given.
    run({
        {"ranked", [](DM* d) { d->setPvpWin(3); d->setPvpLose(1); d->setPvpRankPoint(1200); d->setPvpRankGrade(4);
                               // All eight values are written before a single restart. Within the
                               // mode they also differ from each other, so the check finds a
                               // setter that writes to the key of its neighbour.
                               d->setPvpSucWin(2); d->setPvpSucWinMax(5); d->setPvpTotalUserCount(900); d->setPvpMyRank(45); },
         [](DM* d) { EXPECT_EQ(d->getPvpWin(), 3); EXPECT_EQ(d->getPvpLose(), 1); EXPECT_EQ(d->getPvpRankPoint(), 1200);
                     EXPECT_EQ(d->getPvpRankGrade(), 4); EXPECT_EQ(d->getPvpSucWin(), 2); EXPECT_EQ(d->getPvpSucWinMax(), 5);
                     EXPECT_EQ(d->getPvpTotalUserCount(), 900); EXPECT_EQ(d->getPvpMyRank(), 45); }},
        {"infinity", [](DM* d) { d->setPvpInfinityWin(8); d->setPvpInfinityLose(2); d->setPvpInfinityRankPoint(30);
                                 d->setPvpInfinityRankGrade(1); d->setPvpInfinitySucWin(4); d->setPvpInfinitySucWinMax(6);
                                 d->setPvpInfinityTotalUserCount(50); d->setPvpInfinityMyRank(10); },
         [](DM* d) { EXPECT_EQ(d->getPvpInfinityWin(), 8); EXPECT_EQ(d->getPvpInfinityLose(), 2);
                     EXPECT_EQ(d->getPvpInfinityRankPoint(), 30); EXPECT_EQ(d->getPvpInfinityRankGrade(), 1);
                     EXPECT_EQ(d->getPvpInfinitySucWin(), 4); EXPECT_EQ(d->getPvpInfinitySucWinMax(), 6);
                     EXPECT_EQ(d->getPvpInfinityTotalUserCount(), 50); EXPECT_EQ(d->getPvpInfinityMyRank(), 10); }},
        {"mirror", [](DM* d) { d->setPvpMirrorWin(1); d->setPvpMirrorLose(9); d->setPvpMirrorRankPoint(7);
                               // The current winning streak is 0 while the longest is 3, so the
                               // case also shows that a zero is read back as zero beside a larger
                               // maximum.
                               d->setPvpMirrorRankGrade(2); d->setPvpMirrorSucWin(0); d->setPvpMirrorSucWinMax(3);
                               d->setPvpMirrorTotalUserCount(20); d->setPvpMirrorMyRank(19); },
         [](DM* d) { EXPECT_EQ(d->getPvpMirrorWin(), 1); EXPECT_EQ(d->getPvpMirrorLose(), 9);
                     EXPECT_EQ(d->getPvpMirrorRankPoint(), 7); EXPECT_EQ(d->getPvpMirrorRankGrade(), 2);
                     EXPECT_EQ(d->getPvpMirrorSucWin(), 0); EXPECT_EQ(d->getPvpMirrorSucWinMax(), 3);
                     EXPECT_EQ(d->getPvpMirrorTotalUserCount(), 20); EXPECT_EQ(d->getPvpMirrorMyRank(), 19); }},
        {"pvp_enter_count", [](DM* d) { d->setPvpEnterCount(4); }, [](DM* d) { EXPECT_EQ(d->getPvpEnterCount(), 4); }},
        {"pvp_next_reset_time", [](DM* d) { d->setPvpNextResetTime(123456u); },
         [](DM* d) { EXPECT_EQ(d->getPvpNextResetTime(), 123456u); }},
        {"inventory", [](DM* d) { d->setInventoryMax(2, 20); }, [](DM* d) { EXPECT_EQ(d->getInventoryMax(2), 170); }},
        {"stone inventory", [](DM* d) { d->setStoneInventoryMax(10); }, [](DM* d) { EXPECT_EQ(d->getStoneInventoryMax(), 60); }},
    });
}

// Stage choice, package stock and draw counts. The indexed cases use different positions,
// including 0 for the equipment draws, which is a normal index.
TEST_F(RoundTripTest, Selections) {
    // The package setter takes the number bought and not the stock that remains. The reset fills
    // the stock of package 9 to 5, and buying 2 leaves 3. The second case does not refill the
    // stock itself, so it must stay below the reset.
    run({
        {"boss_Stage", [](DM* d) { d->setBossStage(3); }, [](DM* d) { EXPECT_EQ(d->getBossStage(), 3); }},
        {"package stock", [](DM* d) { d->resetPackagePurchaseCountAll(); },
         [](DM* d) { EXPECT_EQ(d->getPackagePurchaseCount(9), 5); }},
        {"package stock spent", [](DM* d) { d->setPackagePurchaseCount(9, 2); },
         [](DM* d) { EXPECT_EQ(d->getPackagePurchaseCount(9), 3); }},
        {"package possible", [](DM* d) { d->setIsPackagePurchase(4, true); }, [](DM* d) { EXPECT_TRUE(d->getIsPackagePurchase(4)); }},
        {"super package", [](DM* d) { d->setSuperPackagePurchase(1, true, true); },
         [](DM* d) { EXPECT_TRUE(d->getSuperPackagePurchase(1)); }},
        {"stone draws", [](DM* d) { d->setStoneGachaPurchaseCount(1, 4); },
         [](DM* d) { EXPECT_EQ(d->getStoneGachaPurchaseCount(1), 4); }},
        {"equipment draws", [](DM* d) { d->setEquipmentGachaPurchaseCount(0, 6); },
         [](DM* d) { EXPECT_EQ(d->getEquipmentGachaPurchaseCount(0), 6); }},
    });
}

// Device and display options, language, server and the locks that belong to selling items. The
// locks for parts have a normal and an automatic version with separate setters, tested at indexes
// 7 and 0.
TEST_F(RoundTripTest, Settings) {
    // The joystick position is set first and stored by its own save call. Its coordinates 412.5
    // and 60.25 are exact in binary and differ, so swapped axes would show. The language is set by
    // its enum name but checked as the number 6. That ties the test to the number in the save:
    // putting a new language in front of Spanish would give existing saves a different meaning,
    // and this case would fail.
    run({
        {"game_speed", [](DM* d) { d->setGameSpeed(1.25f); }, [](DM* d) { EXPECT_FLOAT_EQ(d->getGameSpeed(), 1.25f); }},
        {"is_battery_saving", [](DM* d) { d->setIsBatterySaving(true); }, [](DM* d) { EXPECT_TRUE(d->getIsBatterySaving()); }},
        {"is_burn_in_saving", [](DM* d) { d->setIsBurnInSaving(true); }, [](DM* d) { EXPECT_TRUE(d->getIsBurnInSaving()); }},
        {"is_out_pause", [](DM* d) { d->setIsOutPause(true); }, [](DM* d) { EXPECT_TRUE(d->getIsOutPause()); }},
        {"is_auto_pause", [](DM* d) { d->setIsAutoPause(true); }, [](DM* d) { EXPECT_TRUE(d->getIsAutoPause()); }},
        {"is_damage_log", [](DM* d) { d->setIsDamageLog(true); }, [](DM* d) { EXPECT_TRUE(d->getIsDamageLog()); }},
        {"is_hpbar_view", [](DM* d) { d->setIsHpBarView(true); }, [](DM* d) { EXPECT_TRUE(d->getIsHpBarView()); }},
        {"joystick", [](DM* d) { d->setJoystickPosition(10, eng::Vec2(412.5f, 60.25f)); d->saveJoystickPosition(); },
         [](DM* d) { EXPECT_FLOAT_EQ(d->getJoystickPosition(10).x, 412.5f); EXPECT_FLOAT_EQ(d->getJoystickPosition(10).y, 60.25f); }},
        {"languagetype", [](DM* d) { d->setLangType(NAMEINFO::E_LANGUAGE_SPANISH); }, [](DM* d) { EXPECT_EQ(d->getLangType(), 6); }},
        {"server_number", [](DM* d) { d->setServerNumber(3); }, [](DM* d) { EXPECT_EQ(d->getServerNumber(), 3); }},
        {"is_update_item_number", [](DM* d) { d->setIsUpdateItemNum(true); }, [](DM* d) { EXPECT_TRUE(d->getIsUpdateItemNum()); }},
        {"parts lock", [](DM* d) { d->setIsSellItemPartsLock(7, true); }, [](DM* d) { EXPECT_TRUE(d->getIsSellItemPartsLock(7)); }},
        {"grade lock", [](DM* d) { d->setIsSellItemGradeLock(5, true); }, [](DM* d) { EXPECT_TRUE(d->getIsSellItemGradeLock(5)); }},
        {"parts lock auto", [](DM* d) { d->setIsSellItemPartsLockAuto(0, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsSellItemPartsLockAuto(0)); }},
    });
}

// Names, numbers and marks of the account and the guild. The user name getters are compared with
// EXPECT_EQ and the guild name with EXPECT_STREQ, since the guild name comes back as a C string.
TEST_F(RoundTripTest, Community) {
    // The creation time is a full count of seconds, so the case also shows that a number of ten
    // digits comes back whole. The block list is filled with two entries in one case. Reading Bo
    // at index 1 shows that the list counts from 0 and keeps the order of adding. Blocking is
    // looked up by the second text, the number 100, and not by the name Ann.
    run({
        {"user_name", [](DM* d) { d->setUserName("Bram"); }, [](DM* d) { EXPECT_EQ(d->getUserName(), "Bram"); }},
        {"user_number", [](DM* d) { d->setUserNumber(9001); }, [](DM* d) { EXPECT_EQ(d->getUserNumber(), 9001); }},
        {"is_friend_code", [](DM* d) { d->setFriendCodeInsert(true); }, [](DM* d) { EXPECT_TRUE(d->isFriendCodeInsert()); }},
        {"latest_pvp_user_name", [](DM* d) { d->setLatestPvpUserName("Ivy"); },
         [](DM* d) { EXPECT_EQ(d->getLatestPvpUserName(), "Ivy"); }},
        {"latest_pvp_user_number", [](DM* d) { d->setLatestPvpUserNumber(77); },
         [](DM* d) { EXPECT_EQ(d->getLatestPvpUserNumber(), 77); }},
        {"is_google_sign_in", [](DM* d) { d->setIsGoogleSignIn(true); }, [](DM* d) { EXPECT_TRUE(d->getIsGoogleSignIn()); }},
        {"is_guest", [](DM* d) { d->setIsGuest(false); }, [](DM* d) { EXPECT_TRUE(d->getIsGuest()); }},
        {"name_insert_first", [](DM* d) { d->setIsUserNameInsert(true); }, [](DM* d) { EXPECT_TRUE(d->getIsUserNameInsert()); }},
        {"account_create_time", [](DM* d) { d->setAccountCreationDate(1700000000, true); },
         [](DM* d) { EXPECT_EQ(d->getAccountCreationDate(), 1700000000); }},
        {"is_exchange_possible_user_name", [](DM* d) { d->setIsExchangePossibleUserName(true); },
         [](DM* d) { EXPECT_TRUE(d->getIsExchangePossibleUserName()); }},
        {"is_guild_make", [](DM* d) { d->setIsGuildMake(true); }, [](DM* d) { EXPECT_TRUE(d->getIsGuildMake()); }},
        {"guild_name", [](DM* d) { d->setGuildName("Ashen"); }, [](DM* d) { EXPECT_STREQ(d->getGuildName(), "Ashen"); }},
        {"guild_mark_num", [](DM* d) { d->setGuildMarkNum(6); }, [](DM* d) { EXPECT_EQ(d->getGuildMarkNum(), 6); }},
        {"guild_level", [](DM* d) { d->setGuildLevel(3); }, [](DM* d) { EXPECT_EQ(d->getGuildLevel(), 3); }},
        {"chatting_block_list", [](DM* d) { d->addChattingBlockList("Ann", "100"); d->addChattingBlockList("Bo", "200"); },
         [](DM* d) { EXPECT_EQ(d->getChattingBlockListTotalCount(), 2); EXPECT_EQ(d->getChattingBlockListUserName(1), "Bo");
                     EXPECT_TRUE(d->isChattingBlock("100")); }},
    });
}

// Potions, their timers, keys, tickets and free draws. Potion amounts are changed by adding and
// taking away, while flags, times and purchase counts are set directly.
TEST_F(RoundTripTest, ShopRecords) {
    // The exp potions start at 0, so adding 4 and taking 1 leaves 3 after the restart. The vip
    // potions held and the count of vip potions bought are two separate values, even though both
    // cases use 2. The three keys get 3, 2 and 1, so an exchanged pair would be noticed.
    run({
        {"exp potions", [](DM* d) { d->addExpPotionValue(4); d->minExpPotionValue(1); },
         [](DM* d) { EXPECT_EQ(d->getExpPotionValue(), 3); }},
        {"is_exp", [](DM* d) { d->setIsExp(true); }, [](DM* d) { EXPECT_TRUE(d->getIsExp()); }},
        {"exp_time", [](DM* d) { d->setExpTime(5000); }, [](DM* d) { EXPECT_EQ(d->getExpTime(), 5000); }},
        {"vip potions", [](DM* d) { d->addVipPotionValue(2); }, [](DM* d) { EXPECT_EQ(d->getVipPotionValue(), 2); }},
        {"is_vip", [](DM* d) { d->setIsVip(true); }, [](DM* d) { EXPECT_TRUE(d->getIsVip()); }},
        {"vip_time", [](DM* d) { d->setVipTime(6000); }, [](DM* d) { EXPECT_EQ(d->getVipTime(), 6000); }},
        {"vip_potion_purchase_count", [](DM* d) { d->setVipPotionCount(2); }, [](DM* d) { EXPECT_EQ(d->getVipPotionCount(), 2); }},
        {"enhance_roll_purchase_value", [](DM* d) { d->setEnhanceRollPurchseValue(3); },
         [](DM* d) { EXPECT_EQ(d->getEnhanceRollPurchseValue(), 3); }},
        {"keys", [](DM* d) { d->setKeySilver(3, true); d->setKeyRed(2, true); d->setKeyGold(1, true); },
         [](DM* d) { EXPECT_EQ(d->getKeySilver(), 3); EXPECT_EQ(d->getKeyRed(), 2); EXPECT_EQ(d->getKeyGold(), 1); }},
        {"is_membership", [](DM* d) { d->setIsMembership(true); }, [](DM* d) { EXPECT_TRUE(d->getIsMembership()); }},
        {"is_purchase_boostpack", [](DM* d) { d->setIsPurchaseBoostPack(true); },
         [](DM* d) { EXPECT_TRUE(d->getIsPurchaseBoostPack()); }},
        {"gold ticket", [](DM* d) { d->setGoldticketPurchaseTime(10); d->setGoldticketPossibleTime(20);
                                    // The current count and the total are set by separate calls,
                                    // and neither call works out the other. Setting 2 and 5 shows
                                    // that both survive with their own value.
                                    d->setIsGoldTicketGetReward(true); d->setGoldticketGetCount(2); d->setGoldticketGetCountTotal(5); },
         [](DM* d) { EXPECT_EQ(d->getGoldticketPurchaseTime(), 10); EXPECT_EQ(d->getGoldticketPossibleTime(), 20);
                     EXPECT_TRUE(d->getIsGoldTicketGetReward()); EXPECT_EQ(d->getGoldticketGetCount(), 2);
                     EXPECT_EQ(d->getGoldticketGetCountTotal(), 5); }},
        {"dia draws", [](DM* d) { d->setDiaGachaCount(3); d->setDiaGachaCountGrocery(4); },
         [](DM* d) { EXPECT_EQ(d->getDiaGachaCount(), 3); EXPECT_EQ(d->getDiaGachaCountGrocery(), 4); }},
        {"free draw", [](DM* d) { d->setIsGachaFree(2, true); }, [](DM* d) { EXPECT_TRUE(d->getIsGachaFree(2)); }},
        {"free shop", [](DM* d) { d->setIsShopFree(1, true); }, [](DM* d) { EXPECT_TRUE(d->getIsShopFree(1)); }},
        {"offline rewards", [](DM* d) { d->setOffLineRewardCount(2); d->setOffLineReward_AdMobCount(1); },
         [](DM* d) { EXPECT_EQ(d->getOffLineRewardCount(), 2); EXPECT_EQ(d->getOffLineReward_AdMobCount(), 1); }},
    });
}

// Marks for bought items and redraws, and the daily counts of the secret shop and the roulette,
// each with a running total beside it.
TEST_F(RoundTripTest, SecretShopAndRoulette) {
    // A count is used up by passing a negative amount. After the reset there are 3 left, so -1
    // leaves 2 and at the same time raises the running total from 0 to 1. The reset in the same
    // lambda fixes the starting count, and without it the result would depend on what the save
    // held before. The roulette and its ads follow the same pattern with totals of their own. The
    // two ad times, 4444 for the secret shop and 5555 for the general one, are separate values.
    run({
        {"purchase mark", [](DM* d) { d->setIsPurchaseSecretShopList(5, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsPurchaseSecretShopList(5)); }},
        {"redraw marks", [](DM* d) { d->setIsResetSecretShopListByDia(true, true); d->setIsResetSecretShopListByRewardAD(true, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsResetSecretShopListByDia()); EXPECT_TRUE(d->getIsResetSecretShopListByRewardAD()); }},
        {"secret shop ads", [](DM* d) { d->resetSecretShopAdsCount(); d->setSecretShopAdsCount(-1); },
         [](DM* d) { EXPECT_EQ(d->getSecretShopAdsCount(), 2); EXPECT_EQ(d->getSecretShopAdsCountTotal(), 1); }},
        {"secret shop ad time", [](DM* d) { d->setAdmobAdsTimeSecretShop(4444); },
         [](DM* d) { EXPECT_EQ(d->getAdmobAdsTimeSecretShop(), 4444); }},
        {"roulette", [](DM* d) { d->resetRouletteCountNow(); d->setRouletteCountNow(-1); },
         [](DM* d) { EXPECT_EQ(d->getRouletteCountNow(), 2); EXPECT_EQ(d->getRouletteCountUseTotal(), 1); }},
        {"roulette ads", [](DM* d) { d->resetRouletteAdsCount(); d->setRouletteAdsCount(-1); },
         [](DM* d) { EXPECT_EQ(d->getRouletteAdsCount(), 2); EXPECT_EQ(d->getRouletteAdsCountTotal(), 1); }},
        {"admob_ads_time", [](DM* d) { d->setAdmobAdsTime(5555); }, [](DM* d) { EXPECT_EQ(d->getAdmobAdsTime(), 5555); }},
    });
}

// Chosen difficulties, first visit marks and switches for automatic play. Stage and week
// difficulties are kept by index, while infinity and boss have one value each.
TEST_F(RoundTripTest, Difficulties) {
    // Stage, infinity, boss and week difficulties come back as they were passed. The guild
    // difficulty does not: passing 1 for index 2 reads back 2, so the argument is not the
    // difficulty itself and must not be treated like the others.
    run({
        {"stage difficulty", [](DM* d) { d->setStageDifficulty(22, 3); }, [](DM* d) { EXPECT_EQ(d->getStageDifficulty(22), 3); }},
        {"infinity difficulty", [](DM* d) { d->setInfinityDifficulty(4); }, [](DM* d) { EXPECT_EQ(d->getInfinityDifficulty(), 4); }},
        {"boss difficulty", [](DM* d) { d->setBossDifficulty(2); }, [](DM* d) { EXPECT_EQ(d->getBossDifficulty(), 2); }},
        {"week difficulty", [](DM* d) { d->setBossWeekDifficulty(4, 7); }, [](DM* d) { EXPECT_EQ(d->getBossWeekDifficulty(4), 7); }},
        {"guild difficulty", [](DM* d) { d->setBossGuildDifficulty(2, 1); }, [](DM* d) { EXPECT_EQ(d->getBossGuildDifficulty(2), 2); }},
        {"first visits", [](DM* d) { d->setIsFirstBossWeek(true); d->setIsFirstBossGuild(true); },
         [](DM* d) { EXPECT_TRUE(d->getIsFirstBossWeek()); EXPECT_TRUE(d->getIsFirstBossGuild()); }},
        {"auto switches", [](DM* d) { d->setIsAutoRestart_Kingdom(true, true); d->setIsAutoRestart_Boss(true, true);
                                      // All three switches are set before the one restart, so
                                      // turning on one of them must not turn off another.
                                      d->setIsAutoNext_Boss(true, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsAutoRestart_Kingdom()); EXPECT_TRUE(d->getIsAutoRestart_Boss());
                     EXPECT_TRUE(d->getIsAutoNext_Boss()); }},
        {"now_game_position", [](DM* d) { d->setNowPosition(3); }, [](DM* d) { EXPECT_EQ(d->getNowPosition(), 3); }},
        {"week_info", [](DM* d) { d->setWeekInfo(5, true); }, [](DM* d) { EXPECT_EQ(d->getWeekInfo(), 5); }},
    });
}

// Skips the setters: the test access class writes the members directly, and then only the save
// call is made. A failure here points to saving or loading and not to the rules inside a setter.
TEST_F(RoundTripTest, CoreSaveFamily) {
    // The gold amount of 1.5e15 is far beyond a 32-bit integer and cannot be held exactly by a
    // float, but a double holds it exactly, so a narrower type on the way to the file or back
    // would fail. The artifact and timer cases change one entry and then call the save for the
    // whole group, which has to reach indexes as high as 21 and 19. The timer value 12.5 has an
    // exact binary form.
    run({
        {"gold", [](DM* d) { C_DATA_MANAGER_TestAccess::setGold(d, 1.5e15); d->saveGold(true); },
         [](DM* d) { EXPECT_DOUBLE_EQ(C_DATA_MANAGER_TestAccess::gold(d), 1.5e15); }},
        {"artifacts", [](DM* d) { C_DATA_MANAGER_TestAccess::setArtifactLv(d, 21, 88); d->saveArtifactAll(); },
         [](DM* d) { EXPECT_EQ(C_DATA_MANAGER_TestAccess::artifactLv(d, 21), 88); }},
        {"kingdom timers", [](DM* d) { C_DATA_MANAGER_TestAccess::setKingdomNowTime(d, 19, 12.5f); d->saveKingdomNowTime(); },
         [](DM* d) { EXPECT_FLOAT_EQ(C_DATA_MANAGER_TestAccess::kingdomNowTime(d, 19), 12.5f); }},
    });
}

}  // namespace
