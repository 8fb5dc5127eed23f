// Boss-stage progress, package stock and the ten-purchase rollover with its notice.
#include "engine/core/Scene.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// The tests drive counters that stop at a limit, selections that are not saved, and a purchase
// counter that shows a popup when it wraps. Most setters here add to or take from a value instead
// of replacing it, so the order of calls matters. Stock values pass through json() and reach the
// getters only after initDataAll() or reload().
class SelectionsTest : public StoreFixture {
protected:
    // Counts direct children only, so a popup nested deeper would be missed. The layer must not be
    // null.
    int boxes(eng::Node* layer) {
        int n = 0;
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "simple_popup") ++n;
        return n;
    }
};

TEST_F(SelectionsTest, BossStageStopsAtThirty) {
    // The setter adds, so a new store goes from 0 to 29 and then to 30. The third call would give
    // 31 and is held at 30.
    dm->setBossStage(29);
    dm->setBossStage(1);
    EXPECT_EQ(dm->getBossStage(), 30);
    dm->setBossStage(1);
    EXPECT_EQ(dm->getBossStage(), 30);
}

TEST_F(SelectionsTest, PackageStockNeverGoesBelowZero) {
    dm->resetPackagePurchaseCountAll();
    // The reset writes only to json(), so the reload is needed before the getter sees a stock of
    // 5.
    reload();
    // The second argument is taken off the stock: 5 - 3 leaves 2, then 2 - 3 is held at 0.
    dm->setPackagePurchaseCount(3, 3);
    EXPECT_EQ(dm->getPackagePurchaseCount(3), 2);
    dm->setPackagePurchaseCount(3, 3);
    EXPECT_EQ(dm->getPackagePurchaseCount(3), 0);
}

TEST_F(SelectionsTest, StockResetShowsAfterTheNextLoad) {
    dm->resetPackagePurchaseCountAll();
    EXPECT_EQ(dm->getPackagePurchaseCount(0), 0);  // the member keeps the old stock
    EXPECT_EQ(json()->getIntegerForKey("package_purchase_count_00"), 5);
    dm->initDataAll();
    EXPECT_EQ(dm->getPackagePurchaseCount(0), 5);
}

TEST_F(SelectionsTest, TenthPurchaseRollsOverAndTellsThePlayer) {
    eng::Scene* s = runScene();
    eng::Layer* ui = eng::Layer::create();
    // The layer hangs in the running scene so that advance() can play the popup's timing to its
    // end.
    s->addChild(ui);
    dm->setUILayer(ui);
    struct Case {
        const char* name;
        void (C_DATA_MANAGER::*add)(int, int);
        int (C_DATA_MANAGER::*get)(int) const;
    };
    const std::vector<Case> kinds = {
        {"runes", &C_DATA_MANAGER::setStoneGachaPurchaseCount, &C_DATA_MANAGER::getStoneGachaPurchaseCount},
        {"equipment", &C_DATA_MANAGER::setEquipmentGachaPurchaseCount, &C_DATA_MANAGER::getEquipmentGachaPurchaseCount},
    };
    for (const Case& k : kinds) {
        SCOPED_TRACE(k.name);
        // Removes the box left by the previous kind, so the count starts from none.
        ui->removeAllChildren();
        (dm->*k.add)(0, 8);
        EXPECT_EQ((dm->*k.get)(0), 8);
        (dm->*k.add)(0, 1);
        EXPECT_EQ((dm->*k.get)(0), 9);
        EXPECT_EQ(boxes(ui), 0);
        (dm->*k.add)(0, 1);
        // 8 + 1 + 1 reaches ten, which sets the counter back to 0 and adds one box.
        EXPECT_EQ((dm->*k.get)(0), 0);
        EXPECT_EQ(boxes(ui), 1);
        (dm->*k.add)(0, -3);
        // A negative amount can't take the counter below 0.
        EXPECT_EQ((dm->*k.get)(0), 0);
    }
    // The box is gone after its second of showing and the fade out (0.1 + 1 + 0.5 s).
    advance(1.7);
    EXPECT_EQ(boxes(ui), 0);
}

TEST_F(SelectionsTest, SelectionsAreRunStateOnly) {
    dm->setGachaType(3);
    dm->setTowerNum(12);
    dm->setRaidMonID(5);
    // Reading the saved data again must leave these three selections as they were set.
    dm->initDataAll();
    EXPECT_EQ(dm->getGachaType(), 3);
    EXPECT_EQ(dm->getTowerNum(), 12);
    EXPECT_EQ(dm->getRaidMonID(), 5);
    dm->setStoneGachaPurchaseCount_Server(1, 4);
    EXPECT_EQ(dm->getStoneGachaPurchaseCount_Server(1), 4);
    EXPECT_EQ(dm->getEquipmentGachaPurchaseCount_Server(1), 0);
    EXPECT_EQ(dm->getStoneGachaPurchaseCount_Server(2), 0);  // out of range reads 0
}

}  // namespace
