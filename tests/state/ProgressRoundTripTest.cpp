// Every value the progress groups' setters write comes back after a restart: each case sets,
// makes the next flushing write happen, restarts the stores and checks the reloaded value.
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

class ProgressRoundTripTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    void run(const std::vector<RoundTripCase>& cases) {
        for (const RoundTripCase& c : cases) {
            SCOPED_TRACE(c.name);
            c.set(dm);
            flush();
            reload();
            c.check(dm);
        }
    }
};

TEST_F(ProgressRoundTripTest, Currencies) {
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

TEST_F(ProgressRoundTripTest, Experience) {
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

TEST_F(ProgressRoundTripTest, Quests) {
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

TEST_F(ProgressRoundTripTest, HeroChoice) {
    run({
        {"character_type", [](DM* d) { d->setCharacterType(1, false); }, [](DM* d) { EXPECT_EQ(d->getCharacterType(), 1); }},
        {"equip", [](DM* d) { d->setEquipItemNum(1, 3, 42); }, [](DM* d) { EXPECT_EQ(d->getEquipItemNum(1, 3), 42); }},
        {"stat", [](DM* d) { d->setCharacterStatPoint(0, 2); d->addCharacterStat(0, 4, 1); d->saveCharacterStat(0, 4, false); },
         [](DM* d) { EXPECT_EQ(d->getCharacterStat(0, 4), 1); }},
    });
}

}  // namespace
