// The secret shop's draw (bounded, over the shipped table and over a table that offers nothing)
// and the roulette's refills.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// These tests change the secret shop or roulette state through dm, then read it back from the
// getters, from json(), or after reload(), which gives the test a new store holding only what was
// saved. The tables are loaded after the base SetUp because a draw takes its rows from them. One
// test points the shared table manager at another folder, so it must put the shipped tables back
// before it ends.
class SecretShopTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
};

TEST_F(SecretShopTest, DrawOffersSixLotsWithAmounts) {
    // Slot 2 is marked as purchased first, so the check in the loop proves that a new draw clears
    // old marks.
    dm->setIsPurchaseSecretShopList(2, true);
    dm->resetSecretShopList(true);
    EXPECT_TRUE(dm->getIsResetSecretShopList());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int row = dm->getSecretShopListNum(i);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 420);
        EXPECT_GT(dm->getSecretShopListGroceryValue(i), 0);
        EXPECT_GE(dm->getSecretShopListGroceryType(i), 1);
        EXPECT_LE(dm->getSecretShopListGroceryType(i), 30);
        EXPECT_GT(dm->getSecretShopListPurchaseDiaValue(i), 0);
        EXPECT_GT(dm->getSecretShopListSaleValue(i), dm->getSecretShopListPurchaseDiaValue(i));
        EXPECT_FALSE(dm->getIsPurchaseSecretShopList(i));
    }
    // The draw above was made with true, so its rows must outlive the reload. Slot 6 is one past
    // the last lot and reads 0.
    reload();
    for (int i = 0; i < 6; ++i) EXPECT_GE(dm->getSecretShopListNum(i), 1);
    EXPECT_EQ(dm->getSecretShopListNum(6), 0);
}

TEST_F(SecretShopTest, UnflushedDrawIsLostButTheMarksAreReloaded) {
    dm->resetSecretShopList(false);
    const int first = dm->getSecretShopListNum(0);
    // An unflushed draw is in json() at once, but the reload drops it. Drawn rows start at 1, so
    // the 0 read afterwards can't be a drawn row.
    EXPECT_EQ(json()->getIntegerForKey("secret_shop_list_00"), first);
    reload();
    EXPECT_EQ(dm->getSecretShopListNum(0), 0);
}

TEST_F(SecretShopTest, AdCountersAndRouletteRefills) {
    dm->resetSecretShopAdsCount();
    // The setter adds its argument: the reset gives 3, and 3 - 1 leaves 2. The total moves the
    // other way, from 0 to 1.
    dm->setSecretShopAdsCount(-1);
    EXPECT_EQ(dm->getSecretShopAdsCount(), 2);
    EXPECT_EQ(dm->getSecretShopAdsCountTotal(), 1);
    EXPECT_EQ(json()->getIntegerForKey("secretshop_ads_count_total"), 1);

    struct Case {
        int start;
        int afterReset;
    };
    for (const Case& c : std::vector<Case>{{5, 5}, {3, 3}, {2, 3}, {0, 3}}) {
        // This setter also adds, so the difference brings the count to exactly c.start. The reset
        // then only lifts a low count: 2 and 0 become 3, while 5 stays 5.
        dm->setRouletteCountNow(c.start - dm->getRouletteCountNow());
        dm->resetRouletteCountNow();
        EXPECT_EQ(dm->getRouletteCountNow(), c.afterReset) << c.start;
    }
    const int used = dm->getRouletteCountUseTotal();
    // The total rises by one for this call, not by the amount passed.
    dm->setRouletteCountNow(+2);
    EXPECT_EQ(dm->getRouletteCountUseTotal(), used + 1);

    dm->setRouletteAdsCount(2);
    dm->resetRouletteAdsCount();
    EXPECT_EQ(dm->getRouletteAdsCount(), 3);
}

// A data folder whose secret-shop table offers nothing must not hang the draw.
TEST_F(SecretShopTest, TableWithoutOffersEndsTheDrawAndSaysSo) {
    const std::string dir = writable() + "/data";
    // The test works on a copy so that the shipped table is never overwritten.
    std::filesystem::copy(sourceDir() + "/data", dir, std::filesystem::copy_options::recursive);
    {
        // The inner block closes the stream, so the whole table is on disk before it is loaded.
        std::ofstream out(dir + "/game_data/secret_shop.xml");
        out << "<?xml version=\"1.0\"?>\n<table>\n";
        for (int r = 1; r <= 420; ++r) out << "<r><c>" << r << "</c><c>x</c><c>0</c><c>1</c><c>0</c><c>5</c><c>9</c></r>\n";
        out << "</table>\n";
    }
    eng::FileUtils::getInstance()->setResourceRoot(dir);
    // The new root must be set before this reload, or the shipped rows would be read again.
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
    eng::LogCapture::instance().clear();
    dm->resetSecretShopList(false);
    EXPECT_TRUE(eng::LogCapture::instance().contains("secret shop: the table offers no lot"));
    // Even a draw that finds no lot leaves a row number of at least 1 in each slot, with a grocery
    // value of 0.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(dm->getSecretShopListNum(i), 1);
        EXPECT_EQ(dm->getSecretShopListGroceryValue(i), 0);
    }
    // Back to the shipped tables for the other tests.
    eng::FileUtils::getInstance()->setResourceRoot(sourceDir() + "/data");
    // A failed EXPECT does not leave the test, so this restore still runs after a mismatch.
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
}

}  // namespace

namespace {

TEST_F(SecretShopTest, DrawFollowsTheLockedSeed) {
    auto draw = [this] {
        std::vector<int> rows;
        dm->resetSecretShopList(false);
        for (int i = 0; i < 6; ++i) rows.push_back(dm->getSecretShopListNum(i));
        return rows;
    };
    eng::lockRandomSeed(5);
    const std::vector<int> first = draw();
    // The first draw has used up part of the random sequence, so the seed is locked again to
    // restart it.
    eng::lockRandomSeed(5);
    reload();  // the new store's own reseeding must not change the sequence
    EXPECT_EQ(draw(), first);
}

}  // namespace
