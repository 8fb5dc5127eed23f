// Look-up wrappers over the shipped tables and texts, and the reload's table-driven values.
#include <cstdlib>
#include <cstring>

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Checks the store's reads from the shipped tables and texts: single cells by row and column,
// texts by key, and the values a reload derives from tables. The fixture loads the tables before
// each test, while the texts are loaded only by the test that needs them. The last test records
// look-ups that miss, then drives the reload and the table readers over many inputs and expects no
// record.
class LookupsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
};

TEST_F(LookupsTest, EachWrapperOwnsOneBuffer) {
    const char* first = dm->getXmlGameData("kingdom", 1, 4);
    // The text has to be copied before the next call, which writes over the buffer that first
    // points to.
    const std::string copy = first;
    const char* second = dm->getXmlGameData("kingdom", 2, 4);
    // On two char pointers this compares addresses; the line below compares the texts.
    EXPECT_EQ(first, second);  // the same buffer, overwritten
    EXPECT_STRNE(copy.c_str(), second);
    // The other wrappers leave it alone.
    dm->getXmlTextData("thornwick_text_all_1", 1, 0);
    dm->getXmlSoundData("soundlist", 1, 1);
    EXPECT_STREQ(second, dm->getXmlGameData("kingdom", 2, 4));
}

TEST_F(LookupsTest, NumbersOfCells) {
    EXPECT_EQ(dm->getXmlGameInt("kingdom", 1, 4), 60);
    EXPECT_DOUBLE_EQ(dm->getXmlGameDouble("raid_damage_step", 2, 2), 10000.0);
}

TEST_F(LookupsTest, TextsByKey) {
    C_TEXT_MGR::init();
    C_TEXT_MGR::getInstance()->loadTextDataAll();
    EXPECT_EQ(dm->getTextData("TEXT_MAIN_263"), "Ten purchases done: the purchase bonus count starts again.");
    // A key without a text comes back unchanged.
    EXPECT_EQ(dm->getTextData("NO_SUCH_KEY_ANYWHERE"), "NO_SUCH_KEY_ANYWHERE");
}

TEST_F(LookupsTest, ReloadReadsKingdomIntervalsAndPotionWeights) {
    json()->setIntegerForKey("potion_ea_00", 3, false);
    json()->setIntegerForKey("potion_ea_05", 2, true);
    // Drops earlier log lines, so the weight message looked for at the end can only come from this
    // reload.
    eng::LogCapture::instance().clear();
    reload();
    for (int k = 0; k < 20; ++k) {
        // Kingdoms count from 0 and table rows from 1, so kingdom 0 reads row 1.
        EXPECT_FLOAT_EQ(C_DATA_MANAGER_TestAccess::kingdomInterval(dm, k), dm->getXmlGameInt("kingdom", k + 1, 4));
        EXPECT_GT(C_DATA_MANAGER_TestAccess::kingdomInterval(dm, k), 0.0f);
    }
    // The same shift applies here: potion_ea_00 belongs to row 1 and potion_ea_05 to row 6.
    const double expected = 3 * dm->getXmlGameInt("potion", 1, 4) + 2 * dm->getXmlGameInt("potion", 6, 4);
    EXPECT_DOUBLE_EQ(dm->getPotionTotalWeight(), expected);
    EXPECT_TRUE(eng::LogCapture::instance().contains("potion weight = 6"));
}

}  // namespace

namespace {

// Every table address the store reads exists in the shipped data: the reload and each table
// reader run with strict look-ups on and leave no record.
TEST_F(LookupsTest, StoreReadsOnlyAddressesTheDataHolds) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    x->clearStrictRecords();
    x->setStrictLookups(true);
    dm->initDataAll();
    for (int i = 0; i < 20; ++i) dm->resetSecretShopList(false);
    for (int i = 0; i < 6; ++i) {
        dm->getSecretShopListGroceryType(i);
        dm->getSecretShopListGroceryValue(i);
        dm->getSecretShopListPurchaseDiaValue(i);
        dm->getSecretShopListSaleValue(i);
    }
    for (double sum : {0.0, 5e4, 1e7, 1e9, 1e14, 1e16}) {
        // Resetting first keeps one round's sum from carrying over into the next.
        dm->resetTowerDamage();
        dm->resetRaidDamage();
        dm->resetWorldBossDamage();
        dm->setTowerDamage(sum);
        dm->setRaidDamage(sum);
        dm->setWorldBossDamage(sum);
        for (int t = 1; t <= 3; ++t) {
            dm->getTowerRewardGem(t);
            dm->getTowerRewardMythril(t);
            dm->getTowerRewardSpecialGrocery(t);
            dm->getRaidRewardGem(t);
            dm->getRaidRewardMythril(t);
            dm->getRaidRewardSpecialGrocery(t);
            dm->getRaidDia(t);
        }
        dm->getWorldBossRewardMythril();
        dm->getWorldBossDia();
        dm->getWorldBossRewardSpecialGrocery();
    }
    for (int q = 0; q < 40; ++q) dm->setQuest_Tutorial_Value(q, 1);
    // Switched off before reporting, so later look-ups add no records.
    x->setStrictLookups(false);
    for (const auto& r : x->strictRecords())
        ADD_FAILURE() << r.table << " row " << r.row << " column " << r.column << ": " << r.reason;
    x->clearStrictRecords();
}

}  // namespace
