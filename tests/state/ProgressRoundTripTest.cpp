// Every value the progress groups' setters write comes back after a restart: each case sets,
// makes the next flushing write happen, restarts the stores and checks the reloaded value.
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

// Adds the game tables to the common store fixture. The cases of one table run in order on the
// same saved data, so a later case can start from what an earlier one left: "spend" needs the gold
// and dia added above it, and "grocery spend" needs the 7 stored just before. Moving, removing or
// inserting cases can therefore change the numbers that later ones expect.
class ProgressRoundTripTest : public StoreFixture {
protected:
    // GoogleTest calls just the most derived SetUp, so the base version has to be called by hand.
    // It goes first, so that the stores are set up before the tables are loaded for them.
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    // Passes the table on to the shared runner. A case is a label, a lambda that sets and a lambda
    // that checks. Neither lambda captures anything, so the check can see only what the manager it
    // is handed gives back, not a value remembered from the setting step.
    void run(const std::vector<RoundTripCase>& cases) { runRoundTrips(cases); }
};

// The amounts are added to an empty purse, so the sum read back equals the amount added. They all
// differ, so a currency stored or loaded in the place of another would show up as a wrong number.
TEST_F(ProgressRoundTripTest, Currencies) {
    // "spend" has to stay below "gold" and "dia", because it takes from the balances that those
    // cases saved: 1234 - 234 leaves 1000 gold and 77 - 7 leaves 70 dia. This also shows that a
    // lowered balance replaces the higher one already in the save.
    run({
        {"gold", [](DM* d) { d->addGold(1234, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getGold(), 1234); }},
        {"dia", [](DM* d) { d->addDia(77, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getDia(), 77); }},
        {"soul_stone", [](DM* d) { d->addSoulStone(5, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getSoulStone(), 5); }},
        {"soul_coin", [](DM* d) { d->addSoulCoin(6, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getSoulCoin(), 6); }},
        {"guild_coin", [](DM* d) { d->addGuildCoin(7, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getGuildCoin(), 7); }},
        {"upgrade_stone", [](DM* d) { d->addEnhanceRoll(8, false); },
         [](DM* d) { EXPECT_DOUBLE_EQ(d->getEnhanceRoll(), 8); }},
        {"mana_stone", [](DM* d) { d->addManaStone(9, false); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getManaStone(), 9); }},
        {"high_enhance_roll", [](DM* d) { d->addHighEnhanceRoll(3, false); },
         [](DM* d) { EXPECT_DOUBLE_EQ(d->getHighEnhanceRoll(), 3); }},
        {"power_roll", [](DM* d) { d->addPowerRoll(40); }, [](DM* d) { EXPECT_DOUBLE_EQ(d->getPowerRoll(), 40); }},
        {"spend", [](DM* d) { d->minGold(234); d->minDia(7, false); },
         [](DM* d) { EXPECT_DOUBLE_EQ(d->getGold(), 1000); EXPECT_DOUBLE_EQ(d->getDia(), 70); }},
    });
}

// Covers level, experience, stat points and two flags. Index 0 carries the experience and index 1
// the stat points, so resetting the experience of 0 does not bear on the stat point case.
TEST_F(ProgressRoundTripTest, Experience) {
    // The first case clears index 0 before adding, so that the total is exactly 200, which is
    // enough for level 2. The last case repeats the reset alone and expects level 1 with a total
    // of 0. It means something because the first case left level 2 in the save, and so it must
    // come later. The stat points are set by one call and saved by another, and the case makes
    // both.
    run({
        {"level and exp", [](DM* d) { d->resetExp(0); d->AddExp(0, 200); },
         [](DM* d) { EXPECT_EQ(d->getLevel(0), 2); EXPECT_DOUBLE_EQ(d->getTotalExp(0), 200); }},
        {"statpoint", [](DM* d) { d->setCharacterStatPoint(1, 6); d->saveCharacterStatPoint(1, false); },
         [](DM* d) { EXPECT_EQ(d->getCharacterStatPoint(1), 6); }},
        {"skill slot", [](DM* d) { d->setIsSkillSlot_04_Unlock(2, true, false); },
         [](DM* d) { EXPECT_TRUE(d->getIsSkillSlot_04_Unlock(2)); }},
        {"is_stat_up", [](DM* d) { d->setIsCharacterStat(true); }, [](DM* d) { EXPECT_TRUE(d->getIsCharacterStat()); }},
        {"reset", [](DM* d) { d->resetExp(0); },
         [](DM* d) { EXPECT_EQ(d->getLevel(0), 1); EXPECT_DOUBLE_EQ(d->getTotalExp(0), 0); }},
    });
}

// The _Max setters have no getter of their own: they write the same progress number as the plain
// setters. That is why "story max" puts 11 in with setQuest_Story_Value_Max and reads it with
// getQuest_Story_Value. The story value cases use different lines, 7 and 8, so neither starts from
// the progress of the other.
TEST_F(ProgressRoundTripTest, Quests) {
    // The daily draw is random and no seed is set here, so the check has to hold for whatever is
    // drawn. Quest 0 is a valid pick, but the five picks differ, so at most one place can hold 0.
    // Places 1 and 2 both reading 0 would mean that the draw was not kept. A draw with 0 at place
    // 1 and 3 at place 2 passes. The daily value, done and reward cases share quest 4 and so show
    // that the three records are kept side by side.
    run({
        {"story value", [](DM* d) { d->setQuest_Story_Value(7, 3); }, [](DM* d) { EXPECT_EQ(d->getQuest_Story_Value(7), 3); }},
        {"story max", [](DM* d) { d->setQuest_Story_Value_Max(8, 11); },
         [](DM* d) { EXPECT_EQ(d->getQuest_Story_Value(8), 11); }},
        {"story level", [](DM* d) { d->setQuest_Story_Level(3, 4, false); },
         [](DM* d) { EXPECT_EQ(d->getQuest_Story_Level(3), 4); }},
        {"story reward", [](DM* d) { d->setIsReward_Quest_Story(3, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsReward_Quest_Story(3)); }},
        {"notify", [](DM* d) { d->setIsReward_Quest_Notify(true); }, [](DM* d) { EXPECT_TRUE(d->getIsReward_Quest_Notify()); }},
        {"daily value", [](DM* d) { d->setQuest_Daily_Value_Max(4, 2); }, [](DM* d) { EXPECT_EQ(d->getQuest_Daily_Value(4), 2); }},
        {"daily done", [](DM* d) { d->set_Is_Quest_Daily(4, true); }, [](DM* d) { EXPECT_TRUE(d->get_Is_Quest_Daily(4)); }},
        {"daily reward", [](DM* d) { d->setIsReward_Quest_Daily(4, true, false); },
         [](DM* d) { EXPECT_TRUE(d->getIsReward_Quest_Daily(4)); }},
        {"daily draw", [](DM* d) { d->setRandomQuestDailyNum(); },
         [](DM* d) { EXPECT_FALSE(d->getQuestDailyNum(1) == 0 && d->getQuestDailyNum(2) == 0); }},
        {"daily total", [](DM* d) { d->setQuest_Daily_GetReward_TotalCount(3); },
         [](DM* d) { EXPECT_EQ(d->getQuest_Daily_GetReward_TotalCount(), 3); }},
        {"tutorial value", [](DM* d) { d->setQuest_Tutorial_Value_Max(5, 2); },
         [](DM* d) { EXPECT_EQ(d->getQuest_Tutorial_Value(5), 2); }},
        {"tutorial achieved", [](DM* d) { d->setQuest_Tutorial_AchieveNum(2); },
         [](DM* d) { EXPECT_EQ(d->getQuest_Tutorial_AchieveNum(), 2); }},
        {"tutorial reward", [](DM* d) { d->setIsReward_Quest_Tutorial(5, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsReward_Quest_Tutorial(5)); }},
    });
}

// The ad time here is the one without an index. The overload that takes an index first is a
// separate value and is covered with the other timers. The counts 2, 4 and 3 differ, so a mix-up
// between the three counters would be noticed.
TEST_F(ProgressRoundTripTest, AdsAndShopFlags) {
    run({
        {"ads_time", [](DM* d) { d->setAdsTime(500); }, [](DM* d) { EXPECT_EQ(d->getAdsTime(), 500); }},
        {"ads_reward_count", [](DM* d) { d->setAdsRewardCount(2); }, [](DM* d) { EXPECT_EQ(d->getAdsRewardCount(), 2); }},
        {"ads_daily_count", [](DM* d) { d->setAdsDailyCount(4); }, [](DM* d) { EXPECT_EQ(d->getAdsDailyCount(), 4); }},
        {"is_ads", [](DM* d) { d->setIsAds(true); }, [](DM* d) { EXPECT_TRUE(d->getIsAds()); }},
        {"reward_suess_count", [](DM* d) { d->setRewardAdsSuccessCount(3); },
         [](DM* d) { EXPECT_EQ(d->getRewardAdsSuccessCount(), 3); }},
        {"pass purchase", [](DM* d) { d->setIsPassPurchase(2, true); }, [](DM* d) { EXPECT_TRUE(d->getIsPassPurchase(2)); }},
    });
}

// For the equipped item the value comes last, after two indexes: 42 is stored under 1 and 3. All
// three numbers differ, so swapped arguments would not read back correctly.
TEST_F(ProgressRoundTripTest, HeroChoice) {
    // The stat case takes three steps in a fixed order: index 0 gets two points, one is put into
    // stat 4, and the stat is then saved by its own call. The check looks at the stat, which
    // becomes 1, and not at the points that remain.
    run({
        {"character_type", [](DM* d) { d->setCharacterType(1, false); }, [](DM* d) { EXPECT_EQ(d->getCharacterType(), 1); }},
        {"equip", [](DM* d) { d->setEquipItemNum(1, 3, 42); }, [](DM* d) { EXPECT_EQ(d->getEquipItemNum(1, 3), 42); }},
        {"stat", [](DM* d) { d->setCharacterStatPoint(0, 2); d->addCharacterStat(0, 4, 1); d->saveCharacterStat(0, 4, false); },
         [](DM* d) { EXPECT_EQ(d->getCharacterStat(0, 4), 1); }},
    });
}

// setKingdomLevel stores the level it is given, so 3 comes back as 3. The upgrade calls tested
// further down take a number of steps instead. Index 6 and level 3 differ, so exchanging them
// would fail.
TEST_F(ProgressRoundTripTest, Kingdom) {
    run({
        {"kingdom level", [](DM* d) { d->setKingdomLevel(6, 3); }, [](DM* d) { EXPECT_EQ(d->getKingdomLevel(6), 3); }},
    });
}

// Covers timers, entry counts, reset marks and boosters. The times are small made-up numbers: the
// cases compare what was stored with what is loaded and do not depend on the real clock.
TEST_F(ProgressRoundTripTest, TimersAndEntries) {
    // For several entry counts the number passed is not the number read back. After a reset,
    // passing 1 for the week boss gives 2 and passing 4 for the competition gives 6, so the reset
    // has to come first to fix the starting point. Resetting alone leaves 2 for the guild boss,
    // the raid and the world boss. The boosters are checked as one number with a digit for each,
    // 1*1000 + 2*100 + 3*10 + 4 = 1234, so gold and exp exchanged would give 2134. The reset times
    // are checked by their sum, 11 + 22 + 33 = 66.
    run({
        {"ads_time_03", [](DM* d) { d->setAdsTime(3, 1234u); }, [](DM* d) { EXPECT_EQ(d->getAdsTime(3), 1234); }},
        {"free_gacha_time", [](DM* d) { d->setFreeGachaTime(5, 99u); }, [](DM* d) { EXPECT_EQ(d->getFreeGachaTime(5), 99); }},
        {"free_gold_time", [](DM* d) { d->setFreeGoldTime(55u); }, [](DM* d) { EXPECT_EQ(d->getFreeGoldTime(), 55); }},
        {"free_dia_time", [](DM* d) { d->setFreeDiaTime(66u); }, [](DM* d) { EXPECT_EQ(d->getFreeDiaTime(), 66); }},
        {"free_gacha_count", [](DM* d) { d->setFreeGachaCount(2); }, [](DM* d) { EXPECT_EQ(d->getFreeGachaCount(), 2); }},
        {"boss_week_count", [](DM* d) { d->resetBossWeekCount(1); d->setBossWeekCount(1, 1); },
         [](DM* d) { EXPECT_EQ(d->getBossWeekCount(1), 2); }},
        {"boss_Guild_count", [](DM* d) { d->resetBossGuildCount(0); }, [](DM* d) { EXPECT_EQ(d->getBossGuildCount(0), 2); }},
        {"boss_count", [](DM* d) { d->setBossCount(4, 1); d->saveBossCount(4); }, [](DM* d) { EXPECT_EQ(d->getBossCount(4), 0); }},
        {"raid_count", [](DM* d) { d->resetRaidCount(3); }, [](DM* d) { EXPECT_EQ(d->getRaidCount(3), 2); }},
        {"competition_count", [](DM* d) { d->resetCompetitionCount(1); d->setCompetitionCount(1, 4); },
         [](DM* d) { EXPECT_EQ(d->getCompetitionCount(1), 6); }},
        {"worldboss_count", [](DM* d) { d->resetWorldBossCount(); }, [](DM* d) { EXPECT_EQ(d->getWorldBossCount(), 2); }},
        {"guild total", [](DM* d) { d->setBossGuildTotalEnterCount(4); },
         [](DM* d) { EXPECT_EQ(d->getBossGuildTotalEnterCount(), 4); }},
        {"boss_enter_count_total", [](DM* d) { d->setBossEnterCount(3); }, [](DM* d) { EXPECT_EQ(d->getBossEnterCount(), 3); }},
        {"boss_week_enter_count_total", [](DM* d) { d->setBossWeekEnterCount(5); },
         [](DM* d) { EXPECT_EQ(d->getBossWeekEnterCount(), 5); }},
        {"reset flags", [](DM* d) { d->setBossWeekIsReset(true); d->setBossGuildIsReset(true); d->setRaidIsReset(true); d->setWorldBossIsReset(true); d->setBossIsReset(true); },
         [](DM* d) { EXPECT_TRUE(d->getBossWeekIsReset() && d->getBossGuildIsReset() && d->getRaidIsReset() && d->getWorldBossIsReset() && d->getBossIsReset()); }},
        {"reset times", [](DM* d) { d->setBossResetTime(11); d->setRaidResetTime(22); d->setWorldBossResetTime(33); },
         [](DM* d) { EXPECT_EQ(d->getBossResetTime() + d->getRaidResetTime() + d->getWorldBossResetTime(), 66); }},
        {"power charge", [](DM* d) { d->setIsPowerCharge(true); d->setPowerChargeTime(777u); },
         [](DM* d) { EXPECT_TRUE(d->getIsPowerCharge()); EXPECT_EQ(d->getPowerChargeTime(), 777); }},
        {"boosters", [](DM* d) { d->setGoldBooster(1); d->setExpBooster(2); d->setUpgradeStoneBooster(3); d->setManaStoneBooster(4); },
         [](DM* d) { EXPECT_EQ(d->getGoldBooster() * 1000 + d->getExpBooster() * 100 + d->getUpgradeStoneBooster() * 10 + d->getManaStoneBooster(), 1234); }},
        {"booster use", [](DM* d) { d->setIsGoldBooster(true, false); d->setIsExpBooster(true, false); d->setIsUpgradeStoneBooster(true, false); },
         [](DM* d) { EXPECT_TRUE(d->getIsGoldBooster() && d->getIsExpBooster() && d->getIsUpgradeStoneBooster()); }},
    });
}

// A stage record is addressed by three numbers, and the value follows them. Star, time and combo
// are all written for stage 4, 1, 12 with the values 2, 77 and 8, so the three records of one
// stage must not overwrite each other.
TEST_F(ProgressRoundTripTest, StageRecords) {
    // The mission marks use stage 13, which the cases above have not touched. Missions 1 and 3 are
    // set in one case, so marking the second must not clear the first. Week dungeon and raid
    // records take two indexes instead of three, and the raid case uses 0 as a valid second index.
    run({
        {"star", [](DM* d) { d->setClearStageStar(4, 1, 12, 2); }, [](DM* d) { EXPECT_EQ(d->getClearStageStar(4, 1, 12), 2); }},
        {"time", [](DM* d) { d->setClearStageTime(4, 1, 12, 77); }, [](DM* d) { EXPECT_EQ(d->getClearStageTime(4, 1, 12), 77); }},
        {"combo", [](DM* d) { d->setClearStageCombo(4, 1, 12, 8); }, [](DM* d) { EXPECT_EQ(d->getClearStageCombo(4, 1, 12), 8); }},
        {"missions", [](DM* d) { d->setClearStageStarMission01(4, 1, 13); d->setClearStageStarMission03(4, 1, 13); },
         [](DM* d) { EXPECT_TRUE(d->getIsClearStageStarMission01(4, 1, 13)); EXPECT_TRUE(d->getIsClearStageStarMission03(4, 1, 13)); }},
        {"latest", [](DM* d) { d->setStageClearLatestNum(4, 13); }, [](DM* d) { EXPECT_EQ(d->getStageClearLatestNum(4), 13); }},
        {"week dungeon", [](DM* d) { d->setWeekDungeonClearTime(4, 19, 45); d->setWeekDungeonClearCombo(4, 19, 9); },
         [](DM* d) { EXPECT_EQ(d->getWeekDungeonClearTime(4, 19), 45); EXPECT_EQ(d->getWeekDungeonClearCombo(4, 19), 9); }},
        {"raid", [](DM* d) { d->setRaidClearTime(2, 0, 120); d->setRaidClearCombo(2, 0, 14); },
         [](DM* d) { EXPECT_EQ(d->getRaidClearTime(2, 0), 120); EXPECT_EQ(d->getRaidClearCombo(2, 0), 14); }},
        {"now_stage", [](DM* d) { d->setNowStage(12); }, [](DM* d) { EXPECT_EQ(d->getNowStage(), 12); }},
    });
}

// The upgrade calls take the number of levels to add, and these levels start at 1. The artifact
// goes from 1 by 4 to 5, and the princess from 1 by 8 to 9. The infinity upgrade is set directly,
// so 5 stays 5.
TEST_F(ProgressRoundTripTest, Upgrades) {
    // Mind the argument order: setIsArtifactGet takes the flag first and the index second, while
    // setIsInfinityUpgrade takes the index first. Since bool and int convert silently, writing 8,
    // true for the artifact would still compile and would mark index 1. The devil case also calls
    // saveDevilArtiAll after its upgrade, which the other upgrade cases do not need.
    run({
        {"artifact", [](DM* d) { d->upgradeArtiLevel(2, 4, false); }, [](DM* d) { EXPECT_EQ(d->getArtifactLevel(2), 5); }},
        {"manage", [](DM* d) { d->upgradeKingdomManageLevel(3, 2, false); }, [](DM* d) { EXPECT_EQ(d->getKingdomManageLevel(3), 3); }},
        {"devil", [](DM* d) { d->upgradeDevilArtiLevel(4, 1, false); d->saveDevilArtiAll(); }, [](DM* d) { EXPECT_EQ(d->getDevilArtiLevel(4), 2); }},
        {"angel", [](DM* d) { d->upgradeAngelArtiLevel(5, 6, false); }, [](DM* d) { EXPECT_EQ(d->getAngelArtiLevel(5), 7); }},
        {"princess", [](DM* d) { d->upgradePrincessLevel(6, 8, false); }, [](DM* d) { EXPECT_EQ(d->getPrincessLevel(6), 9); }},
        {"infinity upgrade", [](DM* d) { d->setInfinityUpgradeLevel(9, 5); }, [](DM* d) { EXPECT_EQ(d->getInfinityUpgradeLevel(9), 5); }},
        {"infinity unlocked", [](DM* d) { d->setIsInfinityUpgrade(9, true); }, [](DM* d) { EXPECT_TRUE(d->getIsInfinityUpgrade(9)); }},
        {"artifact get", [](DM* d) { d->setIsArtifactGet(true, 8); d->setIsArtifactGetUpdate(true); },
         [](DM* d) { EXPECT_TRUE(d->getIsArtifactGet(8)); EXPECT_TRUE(d->getIsArtifactGetUpdate()); }},
    });
}

// Potion and skill levels start at 0, unlike the artifact levels: four potion upgrades give 4 and
// three skill upgrades give 3.
TEST_F(ProgressRoundTripTest, PotionsAndSkills) {
    // Skill 2, 9 has a level and a separate now level, and the second case leaves the now level at
    // 2, under the level 3 saved by the case before. The quick bar setter takes the flag third and
    // one more number after it, which the getter needs again to find the entry. The raid and world
    // boss selections have no such number and are kept apart from the normal one.
    run({
        {"potion level", [](DM* d) { d->upgradePotionLv(3, 4); }, [](DM* d) { EXPECT_EQ(d->getPotionLv(3), 4); }},
        {"potion ea", [](DM* d) { d->setPotionEa(5, 7); }, [](DM* d) { EXPECT_EQ(d->getPotionEa(5), 7); }},
        {"skill level", [](DM* d) { d->upgradeSkillLv(2, 9, 3); }, [](DM* d) { EXPECT_EQ(d->getSkillLv(2, 9), 3); }},
        {"skill now level", [](DM* d) { d->addSkillNowLv(2, 9, 2); }, [](DM* d) { EXPECT_EQ(d->getSkillNowLv(2, 9), 2); }},
        {"quick bar", [](DM* d) { d->setSkillSelectBtn(2, 9, true, 1); d->setSkillSelectBtnRaid(2, 9, true); d->setSkillSelectBtnWorldBoss(2, 8, true); },
         [](DM* d) { EXPECT_TRUE(d->getSkillSelectBtn(2, 9, 1)); EXPECT_TRUE(d->getSkillSelectBtnRaid(2, 9)); EXPECT_TRUE(d->getSkillSelectBtnWorldBoss(2, 8)); }},
        {"quick set", [](DM* d) { d->setSkillQuickSet(3, 1); }, [](DM* d) { EXPECT_EQ(d->getSkillQuickSet(3), 1); }},
    });
}

// Normal and paid costumes are numbered separately: both level cases use 8, yet one ends at 3 and
// the other at 4. Both start at level 1, so 2 and 3 upgrades give these results. Pet levels start
// at 0, so 2 upgrades give 2.
TEST_F(ProgressRoundTripTest, CostumesAndPets) {
    // Pet 7 is chosen as the shown pet one case before it is marked as owned, so the stored choice
    // does not depend on ownership. A check for that in the setter would break this order.
    run({
        {"costume level", [](DM* d) { d->upgradeCostumeLv(8, 2); }, [](DM* d) { EXPECT_EQ(d->getCostumeLv(8), 3); }},
        {"paid costume level", [](DM* d) { d->upgradePurchaseCostumeLv(8, 3); }, [](DM* d) { EXPECT_EQ(d->getPurchaseCostumeLv(8), 4); }},
        {"paid costume owned", [](DM* d) { d->setPurchaseCostumeIsPayment(8, true); }, [](DM* d) { EXPECT_TRUE(d->getPurchaseCostumeIsPayment(8)); }},
        {"worn", [](DM* d) { d->setCostumeSelectedNum(2, 12); }, [](DM* d) { EXPECT_EQ(d->getCostumeSelectedNum(2), 12); }},
        {"slot chosen", [](DM* d) { d->setIsSelectCostume(3, true); }, [](DM* d) { EXPECT_TRUE(d->getIsSelectCostume(3)); }},
        {"paid worn", [](DM* d) { d->setIsSelectPurchaseCostume(true); }, [](DM* d) { EXPECT_TRUE(d->getIsSelectPurchaseCostume()); }},
        {"skin", [](DM* d) { d->setPurchaseSkinIsPayment(1, 6, true); }, [](DM* d) { EXPECT_TRUE(d->getPurchaseSkinIsPayment(1, 6)); }},
        {"pet level", [](DM* d) { d->upgradePetLv(20, 2); }, [](DM* d) { EXPECT_EQ(d->getPetLv(20), 2); }},
        {"pet select", [](DM* d) { d->setPetSelectBtn(20, true, false); }, [](DM* d) { EXPECT_TRUE(d->getPetSelectBtn(20)); }},
        {"pet shown", [](DM* d) { d->setPetSelectedNum(7); }, [](DM* d) { EXPECT_EQ(d->getPetSelectedNum(), 7); }},
        {"pet owned", [](DM* d) { d->setPetisPayment(7, true); }, [](DM* d) { EXPECT_TRUE(d->getPetisPayment(7)); }},
    });
}

// The kingdom stage is stored as given, but the infinity stage moves on by one: passing 40 makes
// both the current stage and the maximum 41, and the cumulative value rises from 0 to 1.
TEST_F(ProgressRoundTripTest, Campaign) {
    // The reset must follow the infinity case, since only then does going back to stage 1 differ
    // from what was saved. The reset count becomes 1. The soul stone total is checked only for not
    // being negative, so the case does not fix how much a reset pays.
    run({
        {"kingdom stage", [](DM* d) { d->setKingdomStageNum(30); }, [](DM* d) { EXPECT_EQ(d->getKingdomStageNum(), 30); }},
        {"episode", [](DM* d) { d->setIsEpisodeClear(3, true); d->setEpisodeNum(3); },
         [](DM* d) { EXPECT_TRUE(d->getIsEpisodeClear(3)); EXPECT_EQ(d->getEpisodeNum(), 3); }},
        {"infinity", [](DM* d) { d->setStageInfinityNum(40); },
         [](DM* d) { EXPECT_EQ(d->getStageInfinityNum(), 41); EXPECT_EQ(d->getInfinityMax(), 41); EXPECT_EQ(d->getCumulativeInfinityValue(), 1); }},
        {"reset", [](DM* d) { d->setInfinityStageReset(); },
         [](DM* d) { EXPECT_EQ(d->getCumulativeResetCount(), 1); EXPECT_EQ(d->getStageInfinityNum(), 1); EXPECT_GE(d->getCumulativeSoulStone(), 0); }},
    });
}

// Each kind of card has its own levels and values, and the cases mix the plain value setter with
// the _Max one. Both are read with the same getter. Index 0 is used for the epic card, so 0 is a
// real card and not a mark for none.
TEST_F(ProgressRoundTripTest, Cards) {
    // The marks belong to a card index, while the notices are single flags for a whole kind. Each
    // group is set in one go and checked with one expectation, so a failure says that at least one
    // flag was lost but not which.
    run({
        {"common", [](DM* d) { d->setCard_Common_Level(19, 4); d->setCard_Common_Value(19, 9); },
         [](DM* d) { EXPECT_EQ(d->getCard_Common_Level(19), 4); EXPECT_EQ(d->getCard_Common_Value(19), 9); }},
        {"rare", [](DM* d) { d->setCard_Rare_Level(9, 2); d->setCard_Rare_Value_Max(9, 3); },
         [](DM* d) { EXPECT_EQ(d->getCard_Rare_Level(9), 2); EXPECT_EQ(d->getCard_Rare_Value(9), 3); }},
        {"epic", [](DM* d) { d->setCard_Epic_Level(0, 5); d->setCard_Epic_Value(0, 1); },
         [](DM* d) { EXPECT_EQ(d->getCard_Epic_Level(0), 5); EXPECT_EQ(d->getCard_Epic_Value(0), 1); }},
        {"legend", [](DM* d) { d->setCard_Legend_Level(3, 6); d->setCard_Legend_Value_Max(3, 2); },
         [](DM* d) { EXPECT_EQ(d->getCard_Legend_Level(3), 6); EXPECT_EQ(d->getCard_Legend_Value(3), 2); }},
        {"marks", [](DM* d) { d->setIsUpgrade_Card_Common(1, true); d->setIsUpgrade_Card_Rare(1, true); d->setIsUpgrade_Card_Epic(1, true); },
         [](DM* d) { EXPECT_TRUE(d->getIsUpgrade_Card_Common(1) && d->getIsUpgrade_Card_Rare(1) && d->getIsUpgrade_Card_Epic(1)); }},
        {"notices", [](DM* d) { d->setIsUpgrade_Card_Notify(true); d->setIsUpgrade_Card_Rare_Notify(true); d->setIsUpgrade_Card_Legend_Notify(true); d->setIsUpgrade_Card_Common_Notify(true); },
         [](DM* d) { EXPECT_TRUE(d->getIsUpgrade_Card_Notify() && d->getIsUpgrade_Card_Rare_Notify() && d->getIsUpgrade_Card_Legend_Notify() && d->getIsUpgrade_Card_Common_Notify()); }},
    });
}

// setGroceryValue adds to what is held, despite its name. Index 29 goes from 0 to 7 in the first
// case and then by -2 to 5 in the second, which therefore has to run after it. The spending case
// follows the change with saveGroceryValue.
TEST_F(ProgressRoundTripTest, Materials) {
    run({
        {"grocery", [](DM* d) { d->setGroceryValue(0, 5); d->setGroceryValue(29, 7); },
         [](DM* d) { EXPECT_DOUBLE_EQ(d->getGroceryValue(0), 5); EXPECT_DOUBLE_EQ(d->getGroceryValue(29), 7); }},
        {"grocery spend", [](DM* d) { d->setGroceryValue(29, -2); d->saveGroceryValue(29, false); },
         [](DM* d) { EXPECT_DOUBLE_EQ(d->getGroceryValue(29), 5); }},
    });
}

// These are mostly single marks addressed by one to three indexes. The pass reward at 2, 2, 12 and
// the mark that all rewards of pass 2 are taken are stored independently, and neither case sets
// the other.
TEST_F(ProgressRoundTripTest, PassesAndMarks) {
    // achieveCollection takes no flag, just the two indexes of the entry to mark. The last case
    // sets two of its flags to true and the third to false, so a reload that gave all three the
    // same value would fail.
    run({
        {"level reward", [](DM* d) { d->setIsLevelRewardAchievement(2, true, false); }, [](DM* d) { EXPECT_TRUE(d->getIsLevelRewardAchievement(2)); }},
        {"star reward", [](DM* d) { d->setIsStarRewardByStage(3, 2, 1, true); }, [](DM* d) { EXPECT_TRUE(d->getIsStarRewardByStage(3, 2, 1)); }},
        {"scenario", [](DM* d) { d->setIsScenarioOpen(4, true); }, [](DM* d) { EXPECT_TRUE(d->getIsScenarioOpen(4)); }},
        {"pass reward", [](DM* d) { d->setIsPassReward(2, 2, 12, true); }, [](DM* d) { EXPECT_TRUE(d->getIsPassReward(2, 2, 12)); }},
        {"all taken", [](DM* d) { d->setIsGetAllPassReward(2, true); }, [](DM* d) { EXPECT_TRUE(d->getIsGetAllPassReward(2)); }},
        {"pass start", [](DM* d) { d->setPassStartTime(1, 4321, false); }, [](DM* d) { EXPECT_EQ(d->getPassStartTime(1), 4321); }},
        {"collection", [](DM* d) { d->achieveCollection(22, 4); }, [](DM* d) { EXPECT_TRUE(d->getIsAchieveCollection(22, 4)); }},
        {"red dots", [](DM* d) { d->setIsEquipment(true); d->setIsRune(true); d->setIsCollection(false); },
         [](DM* d) { EXPECT_TRUE(d->getIsEquipment()); EXPECT_TRUE(d->getIsRune()); EXPECT_FALSE(d->getIsCollection()); }},
    });
}

}  // namespace
