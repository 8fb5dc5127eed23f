// Material amounts, recipe checks, spending and refunds over a recipe table written for the test.
#include <filesystem>
#include <fstream>

#include "core/C_XML_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "engine/files/FileUtils.h"
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Runs the store's material bookkeeping against two recipe tables: the shipped one, and a small
// one written to a scratch copy of the data. A recording link stands in for the UI and collects
// the reward cells that a refund produces, so the tests can check both the amounts and the cells.
// The setters add to what is there, which is why the own helper clears an amount before setting
// it.
class MaterialsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        dm->setUiLink(&ui);
    }
    void TearDown() override {
        // The store keeps a pointer to ui, a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        dm->setUiLink(nullptr);
        StoreFixture::TearDown();
    }
    void own(int m, double v) {
        // Adding the negative of the current amount brings it to zero, so the next line sets an
        // exact value.
        dm->setGroceryValue(m, -dm->getGroceryValue(m));
        dm->setGroceryValue(m, v);
    }
    // The shipped recipe row r needs `need[m]` of material m (1..22).
    std::map<int, int> needs(int recipe) {
        std::map<int, int> out;
        for (int m = 1; m <= 22; ++m) {
            // The amounts sit in columns 7 to 28, so material 1 is read from column 7.
            const int n = dm->getXmlGameInt("craft", recipe, m + 6);
            if (n > 0) out[m] = n;
        }
        return out;
    }
    FakeUiLink ui;
};

TEST_F(MaterialsTest, AmountsNeverGoBelowZero) {
    own(3, 4);
    dm->setGroceryValue(3, -10);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(3), 0);
    dm->setGroceryValue(29, 2.5);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(29), 2.5);
    dm->setInGameGrocery(4, 3);
    dm->setInGameGrocery(4, -1);
    EXPECT_DOUBLE_EQ(dm->getInGameGrocery(4), 2);
    dm->initInGameGrocery();
    EXPECT_DOUBLE_EQ(dm->getInGameGrocery(4), 0);
}

TEST_F(MaterialsTest, RecipeCheckSpendAndRefund) {
    const int recipe = 7;
    const auto need = needs(recipe);
    ASSERT_GE(need.size(), 2u);
    for (auto [m, n] : need) own(m, n);
    EXPECT_TRUE(dm->getIsCraftStone(recipe));
    // A map is sorted by key, so this is the lowest-numbered material of the recipe.
    const int shortOne = need.begin()->first;
    own(shortOne, need.begin()->second - 1);
    EXPECT_FALSE(dm->getIsCraftStone(recipe));
    // Spending skips the short material and takes the others.
    dm->setCraftStoneMinValue(recipe);
    for (auto [m, n] : need) EXPECT_DOUBLE_EQ(dm->getGroceryValue(m), m == shortOne ? n - 1 : 0) << m;
    dm->setSellStoneRefundValue(recipe);
    // Both operands are integers, so the division drops the remainder: a need of 7 returns 1.
    for (auto [m, n] : need) EXPECT_DOUBLE_EQ(dm->getGroceryValue(m), (m == shortOne ? n - 1 : 0) + n / 5) << m;
    ASSERT_EQ(ui.cells.size(), need.size());
    auto it = need.begin();
    for (const auto& cell : ui.cells) {
        EXPECT_EQ(cell.first, it->first + 20);
        EXPECT_DOUBLE_EQ(cell.second, it->second / 5);
        ++it;
    }
}

// Over a recipe table of our own: recipe 1 needs nothing, recipe 2 needs 7 of material 2 and 4
// of material 3 (their fifths are 1 and 0).
TEST_F(MaterialsTest, EmptyRecipeAndRefundFifthsRoundDown) {
    // The data is copied into the writable directory so that the shipped recipe file is not
    // overwritten.
    const std::string dir = writable() + "/data";
    std::filesystem::copy(sourceDir() + "/data", dir, std::filesystem::copy_options::recursive);
    {
        std::ofstream out(dir + "/game_data/craft.xml");
        out << "<?xml version=\"1.0\"?>\n<table>\n";
        for (int r = 1; r <= 2; ++r) {
            // Seven cells come before the amounts, which puts material 1 in column 7, where the
            // recipe look-up expects it.
            out << "<r><c>" << r << "</c><c>x</c><c>1</c><c>0</c><c>0</c><c>0</c><c>0</c>";
            for (int m = 1; m <= 22; ++m) out << "<c>" << (r == 2 && m == 2 ? 7 : r == 2 && m == 3 ? 4 : 0) << "</c>";
            out << "</r>\n";
        }
        out << "</table>\n";
    }
    eng::FileUtils::getInstance()->setResourceRoot(dir);
    // The root has to change before the tables are loaded again; releasing first drops the shipped
    // ones.
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
    for (int m = 0; m < 30; ++m) own(m, 0);
    EXPECT_TRUE(dm->getIsCraftStone(1));
    EXPECT_FALSE(dm->getIsCraftStone(2));
    dm->setSellStoneRefundValue(2);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(2), 1);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(3), 0);
    // Material 3 still gets a cell although its fifth, 4 / 5, is 0.
    EXPECT_EQ(ui.cells, (std::vector<std::pair<int, double>>{{22, 1}, {23, 0}}));
    // Without a recording link the cells go to the reward-cell manager.
    dm->setUiLink(nullptr);
    C_REWARD_MGR* cells = C_REWARD_MGR::init();
    const int before = cells->getVectorSize();
    dm->setSellStoneRefundValue(2);
    EXPECT_EQ(cells->getVectorSize(), before + 2);
    C_REWARD_MGR::release();
    // The root and the tables outlive this test, so the shipped data is put back for the tests
    // that follow.
    eng::FileUtils::getInstance()->setResourceRoot(sourceDir() + "/data");
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
}

TEST_F(MaterialsTest, EnhancementRunCountersReset) {
    dm->setEnhanceTotalCount(3);
    dm->setEnhanceSuccessCount(2);
    dm->setEnhanceFailCount(1);
    dm->setEnhanceResult(4);
    dm->setEnhanceRollMinValue(12);
    // The setter adds to the count: 3 and then 1 make 4.
    dm->setEnhanceTotalCount(1);
    EXPECT_EQ(dm->getEnhanceTotalCount(), 4);
    EXPECT_EQ(dm->getEnhanceSettingMaxValue(), 20);
    dm->resetEnhanceAtOnce();
    EXPECT_EQ(dm->getEnhanceTotalCount() + dm->getEnhanceSuccessCount() + dm->getEnhanceFailCount() +
                  dm->getEnhanceResult() + dm->getEnhanceRollMinValue(),
              0);
}

}  // namespace
