// The drops and grants the stage objects, the dragon's minion and the Ruvir group share: stones
// thrown to the purse (counts, doubling, bounds), the item box and its bag room, and the
// currency grants with the store's limits.
#include <gtest/gtest.h>

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_02.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "core/C_SPINE_MGR.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Fixes what the drops depend on before a test runs: the week dungeon's skeleton data, a locked
// random seed and both boosters off. Tests that need an exact roll queue it on top of the seed.
class DroppingEnemy : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
        eng::lockRandomSeed(3);
        dm->setIsGoldBooster(false, false);
        dm->setIsUpgradeStoneBooster(false, false);
    }
    // Queued draws are dropped before the seed is unlocked, and the stone booster is switched off
    // again because the stone test turns it on for some of its cases.
    void TearDown() override {
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        dm->setIsUpgradeStoneBooster(false, false);
        MonsterFixture::TearDown();
    }
    // Unit number 1 and level 12 point to different rows of "monster_stat", so a test can tell
    // which of the two a value is read from.
    C_MON_WEEK_DRAGON_MINI* minion(int bossFlag = 0) {
        return dynamic_cast<C_MON_WEEK_DRAGON_MINI*>(units->createMon(layer, {500, 90}, {500, 90}, 1, 12, 0, 402,
                                                                       bossFlag, eng::Rect(0, 0, 80, 60), 1.0f,
                                                                       1.0f, false, 0, 0));
    }
    // Stones in flight are told from the layer's other children by name. Flights of an earlier
    // drop count too, so the caller compares with a count taken beforehand.
    int flightsInLayer() {
        int n = 0;
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "purse_flight") ++n;
        return n;
    }
    // The cast yields null for goods of another kind and for an empty entry, so neither is
    // counted.
    int itemBoxes() {
        int n = 0;
        for (C_GOODS* g : goods->getGoods())
            if (dynamic_cast<C_GOODS_02*>(g)) ++n;
        return n;
    }
};

// The count is the low bound plus the draw: 2 + 1 = 3, doubled to 6 for a boss and again to 12
// with the booster. Reversed or equal bounds give the low one, so 5..2 pays 5 and 4..4 pays 4.
// Soul stones are doubled by neither: the boss case with the booster still pays 3.
TEST_F(DroppingEnemy, StonesCountByTheUnitRowDoubledForABossAndTheBooster) {
    hero(100);
    // The minion is unit 1: its stone counts come from "monster_stat" row 1, not its level's row.
    struct Case {
        bool soul;
        int boss;
        bool booster;
        const char *low, *high;
        int draw;
        int stones;
    } cases[] = {
        {false, 0, false, "2", "5", 1, 3},  {false, 1, false, "2", "5", 1, 6}, {false, 1, true, "2", "5", 1, 12},
        {false, 0, true, "2", "5", 2, 8},   {false, 0, false, "5", "2", 1, 5}, {false, 0, false, "4", "4", 1, 4},
        {false, 0, false, "0", "0", 1, 0},  {true, 1, true, "2", "5", 1, 3},   {true, 0, false, "6", "3", 0, 6},
    };
    for (const Case& c : cases) {
        // Both column pairs get the same bounds, so one table of cases serves upgrade and soul
        // stones.
        setRow("monster_stat", 1, {{19, c.low}, {20, c.high}, {25, c.low}, {26, c.high}});
        dm->setIsUpgradeStoneBooster(c.booster, false);
        C_MON_WEEK_DRAGON_MINI* m = minion(c.boss);
        const double rolls = dm->getEnhanceRoll(), souls = dm->getSoulStone();
        const int before = flightsInLayer();
        eng::queueRandom({c.draw});
        if (c.soul)
            m->createSoulStone();
        else
            m->createUpgradeStone();
        // A draw left in the queue would otherwise be taken by the next minion's set-up rolls.
        eng::clearQueuedRandom();
        const std::string what = std::string(c.soul ? "soul " : "upgrade ") + c.low + ".." + c.high +
                                 " boss " + std::to_string(c.boss) + " booster " + std::to_string(c.booster);
        EXPECT_EQ(flightsInLayer() - before, c.stones) << what;
        EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), rolls) << "nothing is paid before a stone lands: " << what;
        // Freed before its stones land: each flight pays what it carries.
        clearField();
        hero(100);
        advance(4);
        EXPECT_EQ(flightsInLayer(), 0) << what;
        EXPECT_DOUBLE_EQ(dm->getEnhanceRoll() - rolls, c.soul ? 0 : c.stones) << what;
        EXPECT_DOUBLE_EQ(dm->getSoulStone() - souls, c.soul ? c.stones : 0) << what;
    }
}

TEST_F(DroppingEnemy, OneFreePlaceInTheBagTakesOneItemBox) {
    hero(100);
    dm->initInventoryMax();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    const int c = dm->getCharacterType();
    // Fills the bag to one place short of its limit. The assertion also ends the loop when an item
    // cannot be made, since the count would then never get there.
    while (items->getItemCountMax() + items->getInGameItemCountMax() < dm->getInventoryMax(c) - 1)
        ASSERT_NE(items->createItemKingdom(c, 0, 0, 1, false), nullptr);
    C_MON_WEEK_DRAGON_MINI* m = minion();
    goods->deleteAll();
    dm->setIsEquipmentFarming(false);
    m->createItem();
    EXPECT_EQ(itemBoxes(), 1);
    EXPECT_TRUE(dm->getIsEquipmentFarming());
    dm->setIsEquipmentFarming(false);
    // The first box holds the last place from the moment it drops, though no time has passed in
    // which it could be picked up.
    m->createItem();
    EXPECT_EQ(itemBoxes(), 1) << "the bag is full now";
    EXPECT_FALSE(dm->getIsEquipmentFarming()) << "a full bag sets no farming flag";
}

TEST_F(DroppingEnemy, GrantsPayOneEachWithinTheStoresLimits) {
    hero(100);
    // The gold comes from the row of the level, 12, while the stones above use row 1 of the unit.
    setRow("monster_stat", 12, {{20, "1000"}});
    eng::queueRandom({99, 2});  // the luck factor 1.0, three coins
    // Set-up takes both draws, so they have to be queued before the minion is made.
    C_MON_WEEK_DRAGON_MINI* m = minion();
    eng::clearQueuedRandom();
    ASSERT_DOUBLE_EQ(m->getGold(), 1000);
    ASSERT_DOUBLE_EQ(m->getCoinCount(), 3);
    // Reading the sounds empties the list, so this call discards the earlier ones and the next
    // read shows what addGold plays.
    sounds();
    const double gold = dm->getGold();
    m->addGold();
    EXPECT_NEAR(dm->getGold() - gold, 1000.0 / 3, 1e-9) << "not cut to whole coins";
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ef_getgold.mp3"});

    // setKeySilver adds to the balance: minus the present count plus 5 leaves exactly 5.
    dm->setKeySilver(-dm->getKeySilver() + 5, false);
    m->addKey();
    EXPECT_EQ(dm->getKeySilver(), 6) << "key kind 0 is silver";
    // 6 + 99 goes past the limit, so the balance still reads 99 after the next grant.
    dm->setKeySilver(99, false);
    sounds();
    m->addKey();
    EXPECT_EQ(dm->getKeySilver(), 99);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ef_getgold.mp3"}) << "the sound plays at the cap too";

    const double dia = dm->getDia(), rolls = dm->getEnhanceRoll(), souls = dm->getSoulStone();
    m->addDia();
    m->addEnhanceRoll();
    m->addSoulStone();
    EXPECT_DOUBLE_EQ(dm->getDia() - dia, 1);
    EXPECT_DOUBLE_EQ(dm->getEnhanceRoll() - rolls, 1);
    EXPECT_DOUBLE_EQ(dm->getSoulStone() - souls, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/ef_getgold.mp3"}) << "only the diamond rings";
}

}  // namespace
}  // namespace monster_test
