// Every bundle code: what it grants, what it shows and that it always asks for an auto-save.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "core/C_JSON_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"
#include "items/StoreCalls.h"
#include "tests/state/StoreFixture.h"
#include "engine/core/Scene.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace state_test {
namespace {

// Sends bundle codes through dm->payment() and checks each grant where it lands: balances, items
// or runes, reward cells, store keys and log or toast text. The counting link stands in for the
// server and tallies the auto-save requests. The item and reward managers are singletons, so the
// fixture sets them up afresh and releases them afterwards. Tests that pay several codes empty the
// reward cells or the log between them where one code's traces could pass for another's.
class CountingLink : public C_DATA_MANAGER_SERVER_LINK {
public:
    void onHttpPostUserDataAutoSave() override { ++saves; }
    int saves = 0;
};

class BundlesTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        // Any item manager left from earlier is dropped first, so the item counts below start from
        // this fixture's own store.
        C_ITEM_MGR::release();
        im = C_ITEM_MGR::init();
        im->loadItemData(0, -1);
        C_REWARD_MGR::init()->deleteAll();
        dm->setServerLink(&link);
    }
    void TearDown() override {
        // The link is a member of the fixture, so the manager must forget it before the fixture is
        // destroyed.
        dm->setServerLink(nullptr);
        im->removeAll();
        C_ITEM_MGR::release();
        C_REWARD_MGR::release();
        StoreFixture::TearDown();
    }
    // Collects the amounts in slot order, so comparing the vectors checks the number and order of
    // the cells as well as their values.
    std::vector<int> cellAmounts() {
        std::vector<int> out;
        for (C_Reward_Slot* s : C_REWARD_MGR::getInstance()->getSlotArrary()) out.push_back(s->getAmount());
        return out;
    }
    CountingLink link;
    C_ITEM_MGR* im = nullptr;
};

TEST_F(BundlesTest, DiamondCodes) {
    // Indexed by code; entry 0 only fills the place before code 1.
    const int amounts[7] = {0, 100, 600, 1500, 4500, 9000, 20000};
    for (int code = 1; code <= 6; ++code) {
        C_REWARD_MGR::getInstance()->deleteAll();
        const double before = store::getDia();
        dm->payment(code, 0);
        EXPECT_DOUBLE_EQ(store::getDia() - before, amounts[code]) << code;
        EXPECT_EQ(cellAmounts(), std::vector<int>{amounts[code]});
    }
    EXPECT_EQ(link.saves, 6);
}

TEST_F(BundlesTest, DiamondsStopAtTheCap) {
    // 9990000 + 20000 would pass the cap, so the balance ends at 9999999, a gain of 9999. The
    // reward cell still shows the full 20000.
    store::addDia(9990000);
    dm->payment(6, 0);
    EXPECT_DOUBLE_EQ(store::getDia(), 9999999);
    EXPECT_EQ(cellAmounts(), std::vector<int>{20000});
}

TEST_F(BundlesTest, SuperPackages) {
    // The reader v belongs to the balance that the first cell pays into; the second cell of 101,
    // 500, is checked as a cell only.
    struct Case { int code; std::vector<int> cells; std::function<double()> v; double gain; } cases[] = {
        {101, {5000, 500}, [] { return store::getGold(); }, 5000},
        {102, {10000}, [] { return store::getDia(); }, 10000},
        {103, {1000000}, [] { return store::getGold(); }, 1000000},
        {104, {5000}, [] { return store::getEnhanceRoll(); }, 5000},
        {105, {2500}, [] { return store::getManaStone(); }, 2500},
    };
    for (const Case& c : cases) {
        C_REWARD_MGR::getInstance()->deleteAll();
        const double before = c.v();
        dm->payment(c.code, 0);
        EXPECT_DOUBLE_EQ(c.v() - before, c.gain) << c.code;
        EXPECT_EQ(cellAmounts(), c.cells) << c.code;
        EXPECT_EQ(dm->getPackageType(), c.code);
        // Codes 101 to 105 use purchase slots 0 to 4.
        EXPECT_TRUE(dm->getSuperPackagePurchase(c.code - 101));
    }
    EXPECT_TRUE(dm->getRemoveAds());
    // The purchase flags must come back from the store, not just from memory.
    reload();
    EXPECT_TRUE(dm->getRemoveAds());
    EXPECT_TRUE(dm->getSuperPackagePurchase(4));
}

TEST_F(BundlesTest, EquipmentSets) {
    struct Case { int code, hero, level; const char* text; } cases[] = {
        {110, 0, 5, "5Level"},  {111, 0, 10, "10Level"}, {112, 0, 15, "15Level"}, {113, 0, 20, "20Level"},
        {120, 1, 5, "5Level"},  {121, 1, 10, "10Level"}, {122, 1, 15, "15Level"}, {123, 1, 20, "20Level"}};
    for (const Case& c : cases) {
        eng::LogCapture::instance().clear();
        // New pieces are appended, so this count is also the index of the first one; the five that
        // follow are parts 0 to 4 in order.
        const int before = im->getItemCountMax();
        const int story = store::getQuest_Story_Value(11);
        dm->payment(c.code, 0);
        ASSERT_EQ(im->getItemCountMax(), before + 5) << c.code;
        for (int p = 0; p < 5; ++p) {
            C_ITEM* it = im->getItem(before + p);
            EXPECT_EQ(it->eType, p);
            EXPECT_EQ(it->nNum, c.level);
            EXPECT_EQ(it->nCharacterType, c.hero);
            EXPECT_EQ(it->eGrade, 4);
        }
        // The story value rises by one for each piece, not once for the set.
        EXPECT_EQ(store::getQuest_Story_Value(11), story + 5);
        EXPECT_EQ(dm->getPackageType(), c.code);
        EXPECT_TRUE(eng::LogCapture::instance().contains(std::string("Purchase complete ") + c.text + " Equipment Set!"))
            << c.code;
    }
    const Json::Value& root = json()->userDataObject();
    // Item numbers in the store begin at 1, so no key ending in item_0 may appear.
    EXPECT_TRUE(root.isMember("cha_02_item_1"));
    EXPECT_FALSE(root.isMember("cha_01_item_0"));
}

TEST_F(BundlesTest, SkinsPassesAndCodesWithoutARow) {
    struct Case { int code; const char* key; const char* shown; } cases[] = {
        {201, "skin_00_payment_01", "Lightning Warrior"}, {202, "skin_00_payment_02", "Pengin Warrior"},
        {203, "skin_00_payment_03", "Devil Warrior"},     {211, "skin_01_payment_01", "Lightning Archer"},
        {212, "skin_01_payment_02", "Pengin Archer"},     {213, "skin_01_payment_03", "Devil Archer"},
        {301, "pass_purchase_possible_01", "Battle Pass 1"},
        {302, "pass_purchase_possible_02", "Battle Pass 2"}, {303, "pass_purchase_possible_03", nullptr}};
    for (const Case& c : cases) {
        // Without this, a name logged for an earlier code could satisfy the check for the present
        // one.
        eng::LogCapture::instance().clear();
        dm->payment(c.code, 0);
        EXPECT_TRUE(json()->getBoolForKey(c.key)) << c.code;
        // Code 303 sets its key but must show no toast at all.
        if (c.shown) EXPECT_TRUE(eng::LogCapture::instance().contains(c.shown)) << c.code;
        else EXPECT_FALSE(eng::LogCapture::instance().contains("toast")) << c.code;
    }
    // From here on the codes grant nothing, yet each must ask for an auto-save: seven in the first
    // loop and three in the second make the 10 expected below. Of these, 106, 114 and 124 are
    // checked to record their package type.
    const int saves = link.saves;
    dm->setPackageType(0);
    for (int code : {0, 7, 10, 107, 200, 502, 999}) dm->payment(code, 0);
    for (int code : {106, 114, 124}) {
        dm->payment(code, 0);
        EXPECT_EQ(dm->getPackageType(), code);
    }
    EXPECT_EQ(link.saves, saves + 10);
    EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 0);
    EXPECT_DOUBLE_EQ(store::getDia(), 0);
}

TEST_F(BundlesTest, GuildShopCodesMakeTheirRunesAndSaveThem) {
    struct Case { int code, runes, grade; } cases[] = {{500, 3, 0}, {501, 3, 1}, {610, 1, 2}, {611, 5, 2}};
    for (const Case& c : cases) {
        C_STONE_MGR::release();
        C_STONE_MGR* sm = C_STONE_MGR::init();
        // Begins each code with no runes, so the size after payment is exactly what that code
        // made.
        for (C_STONE* r : sm->getStoneArrary()) sm->removeStone(r);
        C_REWARD_MGR::getInstance()->deleteAll();
        const int saves = link.saves;
        dm->payment(c.code, 0);
        ASSERT_EQ(static_cast<int>(sm->getStoneArrary().size()), c.runes) << c.code;
        for (C_STONE* r : sm->getStoneArrary()) {
            EXPECT_EQ(r->eGrade, c.grade) << c.code;
            EXPECT_TRUE(r->eType >= 1 && r->eType <= 5) << c.code;
        }
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), c.runes) << "one reward cell each";
        // One request per payment, however many runes it made: 611 makes five and still adds one.
        EXPECT_EQ(link.saves, saves + 1) << c.code;
        // Written to the save file: a fresh load finds them.
        C_STONE_MGR::release();
        // The manager was released first, so the runes found after this reading can only come from
        // the file.
        C_JSON_MGR::getInstance()->readJson(false);
        sm = C_STONE_MGR::init();
        sm->loadStoneData(0);
        EXPECT_EQ(static_cast<int>(sm->getStoneArrary().size()), c.runes) << c.code;
        // Takes these runes out again, so they do not carry over into the next code.
        for (C_STONE* r : sm->getStoneArrary()) sm->removeStone(r);
    }
    C_STONE_MGR::release();
}

TEST_F(BundlesTest, SetToastsOnTheMainLayer) {
    C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::init();
    eng::Scene* scene = runScene();
    // The toast manager and the main layer must both be in place before the payment, because the
    // set's toast is shown on that layer.
    dm->setMainSceneLayer(scene);
    dm->payment(120, 0);
    EXPECT_GE(toasts->getSlotListSize(), 1);
    dm->setMainSceneLayer(nullptr);
    C_SIMPLEPOP_MGR::release();
}

TEST_F(BundlesTest, FullInventoryGrantsWhatFits) {
    const int max = dm->getInventoryMax(0);
    // Fills numbers 1 to max - 2 and leaves two free places for a set of five pieces.
    for (int n = 1; n <= max - 2; ++n) {
        C_ITEM i;
        i.nItemNum = n;
        // The fillers are written to the store and not handed to im, which is why its count below
        // is 2, the granted pieces alone, and not the full inventory.
        i.saveItem(0, false);
    }
    dm->payment(111, 0);
    EXPECT_EQ(im->getItemCountMax(), 2);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_0"));
}

}  // namespace
}  // namespace state_test
