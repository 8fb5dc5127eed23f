// The automatic fights' field: the figures too tall for it drawn smaller on their feet, within
// their hit boxes, and the monsters' health bars kept clear above the controls.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/monsters/C_BOSS_MONSTER.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class BattleFieldTest : public MonsterFixture {
protected:
    void TearDown() override {
        // The field refers to a layer of this test's scene, so it is taken off the registry before
        // the base fixture tears down.
        units->setField(nullptr, 0, 0);
        MonsterFixture::TearDown();
    }
    // An endless field mob (elite or not) at its post on `on`, as the endless waves make it.
    C_BOSS_MONSTER* mob(eng::Node* on, int elite = 0) {
        // The cast gives null if createMon makes another class. The hit box is 120 x 120 and both
        // scales are 3.5.
        return dynamic_cast<C_BOSS_MONSTER*>(
            units->createMon(on, {280, 260}, {280, 260}, 5, 3, 0, 10, elite, eng::Rect(0, 0, 120, 120), 3.5f, 3.5f,
                             false, 0, 0));
    }
    static float feetOf(C_UNIT* u) {
        // The skeleton's origin is at the feet. Converting through its parent gives world
        // coordinates, so the scale and position of the layer count as well.
        return u->getSkeleton()->getParent()->convertToWorldSpace(u->getSkeleton()->getPosition()).y;
    }
    static float barLabelY(C_BOSS_MONSTER* m) {
        return m->getGauge()->convertToWorldSpace(m->getGauge()->getChildByName("level")->getPosition()).y;
    }
};

TEST_F(BattleFieldTest, ATallFigureShrinksOnItsFeetWithinItsBoxAndItsBarClearsTheControls) {
    // This mob is measured with no field set and then deleted; its feet, bar and scale are the
    // baseline for both cases.
    C_BOSS_MONSTER* plain = mob(layer);
    ASSERT_NE(plain, nullptr);
    const float feet = feetOf(plain), tall = C_BATTLE_FIELD::figureBox(plain).getMaxY() - feet;
    const eng::Rect bar = C_BATTLE_FIELD::barBox(plain);
    const float labelOverBar = barLabelY(plain) - bar.getMinY();
    const float skeletonScale = plain->getSkeletonScale();
    units->deleteAll();
    ASSERT_GT(tall, 60) << "the shipped mob stands taller than the room left below";
    // The top leaves 60 px over the feet, less than the mob's height, which forces it to shrink.
    // The floor lies 25 px over the bar's usual place, which forces the bar up.
    const float top = feet + 60, floor = bar.getMinY() + 25;
    units->setField(layer, top, floor);
    struct Case {
        const char* what;
        int elite;
    } cases[] = {{"mob", 0}, {"elite", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C_BOSS_MONSTER* m = mob(layer, c.elite);
        const float scale = m->getDisplayScale();
        EXPECT_LT(scale, 1);
        const eng::Rect figure = C_BATTLE_FIELD::figureBox(m);
        EXPECT_NEAR(feetOf(m), feet, 0.01) << "on its feet";
        // With 60 px of room the figure may reach 54 px over its feet, and the next check wants
        // more than 51, so the scale is held from both sides.
        EXPECT_LE(figure.getMaxY(), top - 0.1f * (top - feet) + 0.01) << "a tenth left for its sway";
        EXPECT_GT(figure.getMaxY(), top - 0.15f * (top - feet)) << "no smaller than it needs";
        const eng::Rect box = m->getSprite()->getWorldBoundingBox();
        EXPECT_EQ(m->getSprite()->getContentSize(), eng::Size(120, 120)) << "the fight's own contacts";
        EXPECT_TRUE(box.getMinX() <= figure.getMinX() && figure.getMaxX() <= box.getMaxX() &&
                    box.getMinY() <= figure.getMinY() && figure.getMaxY() <= box.getMaxY())
            << "what is drawn lies within the box the blows meet";
        const eng::Rect lifted = C_BATTLE_FIELD::barBox(m);
        EXPECT_NEAR(lifted.getMinY(), floor, 0.01) << "the bar onto the floor";
        EXPECT_NEAR(lifted.getMidX(), bar.getMidX(), 0.01) << "over the same place";
        EXPECT_NEAR(barLabelY(m) - lifted.getMinY(), labelOverBar, 0.01) << "the level rides on its gauge";
        EXPECT_NEAR(m->getSkeletonScale(), skeletonScale * scale, 1e-6) << "a turn keeps the smaller size";
    }
}

TEST_F(BattleFieldTest, OnlyTheFieldsLayerIsFittedAndNothingGrows) {
    eng::Node* other = eng::Layer::create();
    scene->addChild(other);
    // Limits this far away bind nothing, which gives the bar's unlifted place to compare with
    // later.
    units->setField(layer, 10000, -10000);
    C_BOSS_MONSTER* roomy = mob(layer);
    EXPECT_FLOAT_EQ(roomy->getDisplayScale(), 1) << "room to spare: never enlarged";
    const eng::Rect bar = C_BATTLE_FIELD::barBox(roomy);
    // A top at 0 leaves no room above the feet, so no usable scale can come of it and the figure
    // stays at 1.
    units->setField(layer, 0, -10000);
    EXPECT_FLOAT_EQ(roomy->getDisplayScale(), 1) << "no room at all above its feet: left as it is";
    // The mob already exists here, so it is setField that has to fit it, not its creation.
    units->setField(layer, feetOf(roomy) + 30, bar.getMinY() + 5);
    EXPECT_LT(roomy->getDisplayScale(), 1) << "those on the layer are fitted when the field is set";
    EXPECT_NEAR(C_BATTLE_FIELD::barBox(roomy).getMinY(), bar.getMinY() + 5, 0.01);
    // Created while the tight field is still set, so only its layer spares it.
    C_BOSS_MONSTER* elsewhere = mob(other);
    EXPECT_FLOAT_EQ(elsewhere->getDisplayScale(), 1) << "another layer's units stand as they are";
    EXPECT_NEAR(C_BATTLE_FIELD::barBox(elsewhere).getMinY(), bar.getMinY(), 0.01);
}

TEST_F(BattleFieldTest, EachFrameTheBarHangsWhereItWasBuiltOrOnTheFloorWhileThatIsUnderIt) {
    C_BOSS_MONSTER* m = mob(layer);
    eng::Sprite* box = m->getSprite();
    const eng::Rect built = C_BATTLE_FIELD::barBox(m);
    // The bar's built height is kept in the hit box's own space, so each step can work out where
    // it would hang after the box has moved or the layer has been scaled.
    const float builtAt = box->convertToNodeSpace(eng::Vec2(0, built.getMinY())).y;
    // The floor lies 10 px under the built bar, so sinking by 30 px would put the bar 20 px below
    // the floor.
    const float floor = built.getMinY() - 10, y = box->getPositionY();
    units->setField(layer, 10000, floor);
    struct Step {
        const char* what;
        float dy, scale, layerY;
        bool onFloor;
    } steps[] = {
        {"clear of the floor: as built", 0, 1, 0, false},
        {"sunk in a strike: on the floor", -30, 1, 0, true},
        {"back up: as built again", 0, 1, 0, false},
        {"a world zoomed out low: on the floor", 0, 0.5f, -60, true},
        {"zoomed in again: as built", 0, 1, 0, false},
    };
    // Steps that lower the bar alternate with steps that restore it, so a lift carried over from
    // one step would show in the next.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        box->setPositionY(y + s.dy);
        layer->setScale(s.scale);
        layer->setPositionY(s.layerY);
        // Runs the per-frame pass with no time passing, so only the changes made above move the
        // bar.
        units->update1(0);
        const float asBuilt = box->convertToWorldSpace(eng::Vec2(0, builtAt)).y;
        // Checks the step's own numbers first: it must really put the built place under the floor,
        // or not.
        EXPECT_EQ(asBuilt < floor, s.onFloor);
        EXPECT_NEAR(C_BATTLE_FIELD::barBox(m).getMinY(), std::max(asBuilt, floor), 0.01);
    }
    EXPECT_NEAR(m->getBarLift(), 0, 1e-3) << "nothing kept from the lowest it hung";
}

TEST_F(BattleFieldTest, APoseThatReachesOverTheTopIsDrawnSmallerOnce) {
    C_BOSS_MONSTER* m = mob(layer);
    const float feet = feetOf(m), tall = C_BATTLE_FIELD::figureBox(m).getMaxY() - feet;
    // A tenth of the room is kept for sway, so a figure fits when it fills at most 0.9 of it. If
    // it is 90 px tall, the room is 90 / 0.9 + 1 = 101, and the 1 px keeps rounding from shrinking
    // it.
    const float top = feet + tall / 0.9f + 1;
    units->setField(layer, top, -10000);
    ASSERT_FLOAT_EQ(m->getDisplayScale(), 1) << "room for its first pose and its sway";
    // Standing higher than that room, as a leap or a knock-up lifts it.
    const float rise = top - feet - tall + 5;
    // Lifts the figure's head 5 px over the top: with 90 px of figure and 101 of room the rise is
    // 16, and 90 + 16 = 106.
    m->getSprite()->setPositionY(m->getSprite()->getPositionY() + rise);
    units->update1(0);
    const float scale = m->getDisplayScale();
    EXPECT_LT(scale, 1);
    // Unlike the first fit, this one leaves no tenth for sway; the figure ends exactly at the top.
    EXPECT_NEAR(C_BATTLE_FIELD::figureBox(m).getMaxY(), top, 0.01) << "ends at the top, no lower";
    EXPECT_NEAR(feetOf(m), feet + rise, 0.01) << "on its feet";
    // Back down there is room for the full size again, yet the smaller scale has to stay.
    m->getSprite()->setPositionY(m->getSprite()->getPositionY() - rise);
    units->update1(0);
    EXPECT_FLOAT_EQ(m->getDisplayScale(), scale) << "never enlarged again";
}

}  // namespace
}  // namespace monster_test
