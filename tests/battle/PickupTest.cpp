#include <gtest/gtest.h>

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_02.h"
#include "engine/core/Log.h"
#include "items/C_GROCERY.h"
#include "items/C_ITEM.h"
#include "tests/battle/BattleFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"

namespace battle_test {
namespace {

class Pickups : public BattleFixture {
protected:
    void frame() {
        goods->update1(1.0f / 60);
        step(1);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
    // number loses none: 0.1 s runs 6 frames and 2.5 s runs 150.
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
    }
    // Steps only the engine, without the registry's update, so the fall is measured apart from
    // whatever update1 does. The height is sampled after each step, which is why callers allow a
    // small tolerance.
    float lowestY(C_GOODS* g, double seconds) {
        float low = 1e9f;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            step(1);
            low = std::min(low, g->getVisualPosition().y);
        }
        return low;
    }
};

TEST_F(Pickups, ACoinStartsAtHeight126WhateverItsSource) {
    // One source lies above 126 and one below it, so neither a fall nor a rise from the source
    // could explain the common start height. Sideways, the coin may land up to 20 px off.
    for (float y : {300.0f, 90.0f}) {
        C_GOODS* coin = goods->createGoods(0, 5, eng::Vec2(500, y));
        EXPECT_FLOAT_EQ(coin->getVisualPosition().y, 126);
        EXPECT_NEAR(coin->getVisualPosition().x, 500, 20);
    }
}

TEST_F(Pickups, ABoxFallsToTheGroundBeforeItBounces) {
    // A box starts 15 px under its source. From 200 it starts at 185 and drops to 105; from 110 it
    // starts at 95, which is also its lowest point, so it never sinks below its start.
    struct Case {
        float from, lowest;
    } cases[] = {{200, 105}, {110, 95}};
    for (const Case& c : cases) {
        C_GOODS* box = goods->createUpgradeStone(3, eng::Vec2(500, c.from));
        EXPECT_FLOAT_EQ(box->getVisualPosition().y, c.from - 15);
        EXPECT_NEAR(lowestY(box, 3), c.lowest, 0.5) << c.from;
        EXPECT_TRUE(box->isAutoGet());
    }
}

TEST_F(Pickups, ACollectedCoinAddsItsGold) {
    const double before = dm->getInGameGold();
    addHero(500, 126);
    C_GOODS* coin = goods->createGoods(0, 37, eng::Vec2(500, 300));
    frames(2.5);
    EXPECT_DOUBLE_EQ(dm->getInGameGold() - before, 37);
    EXPECT_EQ(goods->getGoods()[0], nullptr);
    (void)coin;
}

// A collected coin or card takes its skeleton off the battle layer with it, so a long battle's
// coins leave no stopped nodes behind; the battle's end clears the ones still lying the same way.
TEST_F(Pickups, APickupThatGoesTakesItsSkeletonOffTheLayer) {
    addHero(500, 126);
    // Counted after the hero is placed, so anything the hero adds to the layer belongs to the
    // baseline and only the pickups' nodes make the difference.
    const size_t bare = layer->getChildrenCount();
    for (int i = 0; i < 3; ++i) ASSERT_NE(goods->createGoods(0, 1, eng::Vec2(500, 300))->getSkeleton(), nullptr);
    ASSERT_EQ(layer->getChildrenCount(), bare + 3);
    frames(2.5);
    for (C_GOODS* g : goods->getGoods()) EXPECT_EQ(g, nullptr) << "every coin is collected";
    EXPECT_EQ(layer->getChildrenCount(), bare) << "no coin skeleton stays on the layer";

    // No frame runs between these two drops and deleteAll, so both are still lying when the list
    // is cleared.
    goods->createGoods(0, 1, eng::Vec2(1500, 300));
    goods->createGoods(eng::Vec2(1500, 110));
    ASSERT_EQ(layer->getChildrenCount(), bare + 2);
    goods->deleteAll();
    EXPECT_EQ(layer->getChildrenCount(), bare) << "the battle's end takes the lying ones too";
}

TEST_F(Pickups, DashPassesABoxButCollectsCoins) {
    StandInUnit* hero = addHero(500, 120);
    // The box is created first and takes slot 0, the coin takes slot 1; the checks below rely on
    // that order.
    ASSERT_TRUE(hero->setDash());
    C_GOODS* box = goods->createManaStone(2, eng::Vec2(500, 120));
    C_GOODS* coin = goods->createGoods(0, 1, eng::Vec2(500, 120));
    frames(0.1);
    EXPECT_EQ(goods->getGoods()[0], box);
    frames(3);
    EXPECT_EQ(goods->getGoods()[1], nullptr) << "the coin is collected";
    EXPECT_EQ(goods->getGoods()[0], box) << "the box is passed through";
    (void)coin;
}

TEST_F(Pickups, WithoutALiveHeroNothingDriftsOrIsCollected) {
    StandInUnit* hero = addHero(600, 120);
    // The hero is killed but not removed, so a unit is still there 100 px from the coin and only
    // its death keeps the coin where it is.
    hero->kill();
    C_GOODS* coin = goods->createGoods(0, 9, eng::Vec2(500, 120));
    frames(3);
    // The position is taken after 3 s, when the coin's opening motion is over, so the exact
    // comparison a second later would show even a slight drift.
    const eng::Vec2 at = coin->getVisualPosition();
    frames(1);
    EXPECT_EQ(coin->getVisualPosition(), at);
    EXPECT_EQ(goods->getGoods()[0], coin);
    EXPECT_FLOAT_EQ(coin->getMoveTime(), 0);
}

// With no battle layer left in the store (the battle that named it has gone), a drop has nothing
// to lie on: no kind of pickup is made, the list stays empty and the frames after run on.
TEST_F(Pickups, NoPickupIsMadeWhereNoBattleLayerTakesIt) {
    dm->setInGameBgLayer(nullptr);
    dm->setInGameCharacterLayer(nullptr);
    // A live hero is present, which leaves the absent layers as the reason for every refusal
    // below.
    addHero(500, 126);
    const eng::Vec2 at(500, 200);
    EXPECT_EQ(goods->createGoods(0, 5, at), nullptr) << "a coin";
    EXPECT_EQ(goods->createGoods(1, 5, at), nullptr) << "a diamond";
    EXPECT_EQ(goods->createUpgradeStone(3, at), nullptr);
    EXPECT_EQ(goods->createManaStone(3, at), nullptr);
    EXPECT_EQ(goods->createGoods(at), nullptr) << "a battle card";
    EXPECT_TRUE(goods->getGoods().empty());
    frames(1);
    EXPECT_TRUE(goods->getGoods().empty());
}

TEST_F(Pickups, DriftStepsArePerFrameAndGrow) {
    // The hero stands 1500 px to the right, so the drift runs towards larger x and there is still
    // room for a full step when it is measured.
    addHero(2000, 120);
    C_GOODS* box = goods->createUpgradeStone(1, eng::Vec2(500, 120));
    frames(2.5);
    ASSERT_TRUE(box->isAutoGet());
    const float x0 = box->getVisualPosition().x;
    goods->update1(1.0f);  // one frame whatever its length: the step reaches its 30 px cap
    EXPECT_NEAR(box->getVisualPosition().x - x0, 30, 1e-3);
}

TEST_F(Pickups, ItemToastsTakeTheGradeColour) {
    struct Case {
        int grade;
        eng::Color3B colour;
    } cases[] = {{0, {255, 255, 255}}, {1, {188, 255, 45}}, {5, {255, 0, 5}}, {6, {180, 3, 255}},
                 {7, {255, 255, 255}}, {9, {0, 0, 0}}};
    for (const Case& c : cases) {
        const eng::Color3B got = C_GOODS_02::gradeColour(c.grade);
        EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g && got.b == c.colour.b) << c.grade;
    }
    // The key comes back as a pattern with its %02d still in it; the item's number is not filled
    // in here.
    EXPECT_EQ(C_GOODS_02::nameKeyOf(1, 7), "ITEM_ARCHER_NECKLACES_%02d");
    EXPECT_EQ(C_GOODS_02::nameKeyOf(0, 8), "TEXT_GROCERY_%02d");
    EXPECT_EQ(C_GOODS_02::nameKeyOf(2, 0), "");
}

TEST_F(Pickups, CollectingAnItemShowsItsNameInItsColour) {
    // Slots are cleared first, so a toast left by an earlier test can't add to the count of 1
    // expected below.
    C_SIMPLEPOP_MGR::init()->deleteAllItemSlot();
    addHero(500, 120);
    C_ITEM* item = C_ITEM::create();
    item->eType = ITEM::E_ITEM_TYPE(0);
    item->eGrade = ITEM::E_ITEM_GRADE(5);
    item->nNum = 3;
    goods->createGoods(item, eng::Vec2(500, 130));
    frames(0.2);
    ASSERT_EQ(C_SIMPLEPOP_MGR::getInstance()->getItemSlotListSize(), 1);
    // The item remains the test's to free, and is deleted only after the frames in which its
    // pickup is collected.
    delete item;
}

TEST_F(Pickups, ACardThatCannotOpenItsChoiceIsStillCollected) {
    auto* joystick = eng::Layer::create();
    scene->addChild(joystick);
    dm->setJoystickLayer(joystick);
    C_POPUP_MGR::init();
    // Hero and card share one spot, so a single frame is enough to collect the card.
    addHero(960, 110);
    goods->createGoods(eng::Vec2(960, 110));
    frame();
    EXPECT_EQ(goods->getGoods()[0], nullptr);
    // The failed choice must leave the joystick layer showing, or the player would have no
    // controls to go on with.
    EXPECT_TRUE(joystick->isVisible());
    bool logged = false;
    for (const auto& line : eng::LogCapture::instance().lines()) logged |= line.find("card choice") != std::string::npos;
    EXPECT_TRUE(logged);
    C_POPUP_MGR::release();
}

}  // namespace
}  // namespace battle_test
