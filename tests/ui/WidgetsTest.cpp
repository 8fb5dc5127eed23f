/*
 * Runs the small visual pieces of the interface, such as damage numbers, shakes, the text box,
 * speech bubbles and menu items, and samples their position, scale or text at chosen moments. Most
 * tests put a node on the shared layer, start its actions and move time on with `advance` or frame
 * by frame with `step`. Widgets that remove themselves are checked through the layer's child
 * count. The expected times are cumulative, so a changed `advance` shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/CCShake.h"
#include "ui/C_CUSTOMACTION.h"
#include "ui/C_DAMAGE.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_TEXTBOX.h"
#include "ui/CustomMenuSprite.h"

using namespace eng;

namespace {

class WidgetsTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        layer = Layer::create();
        scene->addChild(layer);
    }
    Layer* layer = nullptr;
};

TEST_F(WidgetsTest, DamageNumbersShowWholeNumbersInTheirTint) {
    struct Case {
        double damage;
        bool critical;
        int hitType;
        const char* text;
        Color3B tint;
    };
    // The value is rounded to a whole number: 123.6 reads 124 and 0.4 reads 0. Types 0 and 7 both
    // come out white, and a critical hit turns type 2 from green to red.
    const Case cases[] = {
        {123.6, false, 0, "124", {255, 255, 255}},
        {0.4, false, 7, "0", {255, 255, 255}},
        {99999999.0, false, 1, "99999999", {255, 0, 0}},
        {5, false, 2, "5", {30, 255, 0}},
        {5, true, 2, "5", {255, 0, 0}},  // critical wins over the hit type
        {5, false, 3, "5", {0, 150, 255}},
        {5, false, 4, "5", {120, 0, 120}},
        {5, false, 5, "5", {255, 200, 0}},
    };
    for (const Case& c : cases) {
        C_DAMAGE* d = C_DAMAGE::create();
        d->setDamage(c.damage, {100, 100}, layer, c.critical, c.hitType);
        ASSERT_NE(d->getLabel(), nullptr);
        EXPECT_EQ(d->getLabel()->getString(), c.text) << c.damage;
        EXPECT_EQ(d->getLabel()->getColor(), c.tint) << c.hitType;
        EXPECT_EQ(d->getLabel()->getKind(), Label::Kind::CHARMAP);
        EXPECT_EQ(d->getParent(), layer);
        EXPECT_EQ(d->getLocalZOrder(), INT_MAX);
    }
    C_DAMAGE::create()->setDamage(1, {0, 0}, nullptr, false, 0);  // no layer: nothing happens
}

TEST_F(WidgetsTest, ADamageNumberRisesFiftyFivePointsAndIsGoneAfterAboutOnePointFourSeconds) {
    C_DAMAGE* d = C_DAMAGE::create();
    d->setDamage(10, {200, 100}, layer, false, 0);
    EXPECT_FLOAT_EQ(d->getScale(), 0);
    // The checks fall at 0.15, 1.10, 1.20 and 1.45 seconds: grown to 0.7, risen by 50, risen by
    // the full 55, removed.
    advance(0.15);
    EXPECT_NEAR(d->getScale(), 0.7f, 1e-4);
    advance(0.95);
    EXPECT_NEAR(d->getPositionY(), 150, 1e-3);
    advance(0.1);
    EXPECT_NEAR(d->getPositionY(), 155, 1e-3);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    advance(0.25);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(WidgetsTest, ADamageNumberOverATallUnitStartsLowEnoughToStayInTheWindow) {
    // The day dungeon's dragon: its box ends at 240 of 270, and a scaled, moved battle layer.
    Director::getInstance()->getView().setDesignResolutionSize(480, 270, ResolutionPolicy::FIXED_HEIGHT);
    const float H = Director::getInstance()->getWinSize().height;
    ASSERT_FLOAT_EQ(H, 270);
    struct Case { float scale, layerY, y; };
    // On the plain layer 240 + 55 = 295 passes the top at 270. On the scaled one 20 + 0.65 × 395 =
    // 276.75 does too. Both must therefore start lower, while 100 has room and rises to 155.
    for (const Case c : {Case{1, 0, 240}, Case{0.65f, 20, 340}, Case{1, 0, 100}}) {
        layer->setScale(c.scale);
        layer->setPosition(0, c.layerY);
        C_DAMAGE* d = C_DAMAGE::create();
        d->setDamage(10, {200, c.y}, layer, false, 0);
        advance(1.2);
        // Half the label's height at the number's final scale of 0.7, in the layer's units; the
        // layer's own scale and offset come in with the conversion to world space.
        const float half = 0.7f * d->getLabel()->getContentSize().height / 2;
        const float top = layer->convertToWorldSpace({200, d->getPositionY() + half}).y;
        EXPECT_LE(top, H + 1e-3) << "its top at the end of the rise, layer scale " << c.scale;
        if (layer->convertToWorldSpace({200, c.y + 55 + half}).y <= H) {
            EXPECT_NEAR(d->getPositionY(), c.y + 55, 1e-3) << "a number with room rises from its own place";
        }
        // Lets the number remove itself before the next case rescales the layer.
        advance(0.5);
    }
}

TEST_F(WidgetsTest, ANumberInAFightEndsItsRiseUnderTheFightsCeilingAsItsWorldZooms) {
    // A fight whose top bar's foot is at 234, its world at the raid's 0.65 or zooming onto it
    // from 0.5 during the number's life; a number beside the fight keeps the window's top.
    Director::getInstance()->getView().setDesignResolutionSize(480, 270, ResolutionPolicy::FIXED_HEIGHT);
    Layer* fight = Layer::create();
    scene->addChild(fight);
    Node* world = Node::create();
    fight->addChild(world);
    // The ceiling is set for the fight, yet the numbers hang on the world node inside it, so it
    // has to hold for descendants too.
    C_DAMAGE::setCeiling(fight, 234);
    struct Case {
        const char* what;
        Node* parent;
        float from, to;
        float ceiling;
    };
    // The zooming case is the hard one. At scale 0.5 the end of the rise is at 0.5 × 395 = 197.5
    // and seems to fit under 234, but at 0.65 it is 256.75, so a place picked from the starting
    // scale alone would end too high.
    for (const Case& c : {Case{"in the fight", world, 0.65f, 0.65f, 234},
                          Case{"as its world zooms", world, 0.5f, 0.65f, 234}, Case{"beside the fight", layer, 1, 1, 270}}) {
        c.parent->setScale(c.from);
        if (c.to != c.from) c.parent->runAction(ScaleTo::create(1.0f, c.to));
        C_DAMAGE* d = C_DAMAGE::create();
        d->setDamage(10, {200, 340}, c.parent, false, 0);
        // Its highest top over its life, frame by frame until it removes itself.
        const WeakHandle<Label> shown(d->getLabel());
        float highest = 0;
        for (int frame = 0; frame < 90 && shown; ++frame) {
            step(1);
            if (shown) highest = std::max(highest, shown->getWorldBoundingBox().getMaxY());
        }
        EXPECT_LE(highest, c.ceiling + 1e-3) << c.what;
        // The lower bound keeps the test from passing with a number that merely starts far too
        // low.
        EXPECT_GT(highest, c.ceiling - 3) << c.what << ": it still climbs to it";
        c.parent->stopAllActions();
    }
}

TEST_F(WidgetsTest, ShakeStaysWithinItsStrengthsAndPutsTheNodeBack) {
    struct Case {
        float duration, sx, sy;
    };
    const Case cases[] = {{0.5f, 3, 1.5f}, {0.3f, 0, 2}, {0.3f, 2.5f, 0}};
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setPosition(40, 60);
        layer->addChild(n);
        n->runAction(CCShake::actionWithDuration(c.duration, c.sx, c.sy));
        bool movedX = false, movedY = false;
        // Stops a frame short of the end, 29 frames for half a second, so the samples are taken
        // while the shake still runs. The three steps after the loop carry it past its end.
        for (int f = 0; f < static_cast<int>(c.duration * 60) - 1; ++f) {
            step(1);
            const Vec2 p = n->getPosition();
            EXPECT_LE(std::fabs(p.x - 40), c.sx + 1e-4);
            EXPECT_LE(std::fabs(p.y - 60), c.sy + 1e-4);
            // Compared exactly, so an axis of strength 0 must keep its value without any rounding
            // drift.
            movedX |= p.x != 40;
            movedY |= p.y != 60;
        }
        EXPECT_EQ(movedX, c.sx > 0) << "an axis of strength 0 never moves";
        EXPECT_EQ(movedY, c.sy > 0);
        step(3);
        EXPECT_EQ(n->getPosition(), Vec2(40, 60)) << "back where it started";
    }
}

TEST_F(WidgetsTest, ShakesAtOnceAndAShakeStoppedEarlyRestoreThePosition) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->setPosition(10, 10);
    b->setPosition(300, 5);
    layer->addChild(a);
    layer->addChild(b);
    a->runAction(ScreenShake::actionWithDuration(1.0f, 2.5f));
    Action* shakeB = b->runAction(CCShake::actionWithDuration(1.0f, 4, 4));
    advance(0.5);
    b->stopAction(shakeB);
    // No frame runs between the stop and this check, so stopping must itself put the node back.
    EXPECT_EQ(b->getPosition(), Vec2(300, 5));
    advance(0.6);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));

    // A bad duration leaves the strengths at 0: the action exists but moves nothing.
    CCShake* broken = CCShake::actionWithDuration(std::nanf(""), 5, 5);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getStrengthX(), 0);
    EXPECT_EQ(broken->getStrengthY(), 0);
}

// Shakes that overlap on one node (the town's residents appear together, each with its shake)
// rest where the first found the node, not where another had it jolted: staggered shakes, and a
// short one that starts and ends inside a long one. The rest is no one's once they are over: a
// node moved afterwards shakes about its new place.
TEST_F(WidgetsTest, OverlappingShakesRestWhereTheFirstFoundTheNode) {
    Node* n = Node::create();
    n->setPosition(40, 60);
    layer->addChild(n);
    // Each shake lasts 18 frames and a new one starts every 2, so all six overlap. From the second
    // on, each finds the node jolted, and taking that as its rest would leave the node off its
    // place.
    for (int i = 0; i < 6; ++i) {
        n->runAction(CCShake::actionWithDuration(0.3f, 1.5f, 2));
        step(2);
    }
    advance(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(40, 60)) << "after the staggered shakes";

    n->runAction(CCShake::actionWithDuration(1.0f, 3, 3));
    step(5);
    n->runAction(CCShake::actionWithDuration(0.2f, 1, 1));
    // The short shake is over by now and the long one is not, so the jitter must be within 3 of
    // the rest; 0.6 more takes it past its full second.
    advance(0.4);
    const Vec2 during = n->getPosition();
    EXPECT_LE(std::fabs(during.x - 40), 3 + 1e-4) << "the long shake still jitters about the rest";
    EXPECT_LE(std::fabs(during.y - 60), 3 + 1e-4);
    advance(0.6);
    EXPECT_EQ(n->getPosition(), Vec2(40, 60)) << "after the long shake";

    // Had the old rest at (40, 60) been kept on the node, the next shake would pull it back there.
    n->setPosition(100, 0);
    n->runAction(CCShake::actionWithDuration(0.2f, 2, 2));
    advance(0.4);
    EXPECT_EQ(n->getPosition(), Vec2(100, 0)) << "a later shake rests at the node's new place";
}

TEST_F(WidgetsTest, RangeRandStaysInItsRange) {
    // A fixed seed makes the 200 draws the same on each run. The lower bound may be drawn and the
    // upper may not, except that equal bounds give that value.
    eng::lockRandomSeed(7);
    for (int i = 0; i < 200; ++i) {
        const float v = fgRangeRand(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
    }
    EXPECT_EQ(fgRangeRand(4, 4), 4);
}

TEST_F(WidgetsTest, TextBoxKeepsAFullShowAfterANewText) {
    C_TEXTBOX* box = C_TEXTBOX::create();
    layer->addChild(box);
    box->setTextboxBg(Sprite::create("images/white-128x128.png"));
    EXPECT_FALSE(box->isVisible());
    ASSERT_NE(box->getLabel(), nullptr);
    // The label sits at the middle of the 128 wide background and 12 below its centre.
    EXPECT_EQ(box->getLabel()->getPosition(), Vec2(64, 52));

    box->setTextbox("first", 9, 3);
    EXPECT_TRUE(box->isVisible());
    advance(1);
    box->setTextbox("second", 11, 3);
    EXPECT_EQ(box->getLabel()->getString(), "second");
    EXPECT_FLOAT_EQ(box->getLabel()->getSystemFontSize(), 11);
    // The first text would end at 3 seconds and the second, shown at 1, ends at 4. The checks at
    // 3.5 and 4.5 therefore tell a restarted timer from a leftover one.
    advance(2.5);
    EXPECT_TRUE(box->isVisible()) << "the first show's end must not hide the second";
    advance(1);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(WidgetsTest, SpeechBubblesSitNextToTheControlAndGo) {
    C_INFORMATION* g = C_INFORMATION::create();
    g->setGroceryInfo(3, {100, 100}, layer, 1.0f);
    // The grocery bubble stands 30 above the given point; the collection bubble below stands 30 to
    // its right.
    EXPECT_EQ(g->getPosition(), Vec2(100, 130));
    ASSERT_NE(g->getUpperLabel(), nullptr);
    EXPECT_EQ(g->getUpperLabel()->getString(), "TEXT_GROCERY_01_03") << "a missing text shows its key";

    C_INFORMATION* c = C_INFORMATION::create();
    c->setCollectionInfo(1, 2, {100, 100}, layer, 1.0f);
    EXPECT_EQ(c->getPosition(), Vec2(130, 100));
    // Stage and number are padded to two digits, so 1 and 2 become 01_02 in both keys.
    EXPECT_EQ(c->getUpperLabel()->getString(), "TEXT_COLLECTION_TITLE_STAGE_01_02");
    EXPECT_EQ(c->getLowerLabel()->getString(), "TEXT_COLLECTION_DESC_STAGE_01_02");
    advance(0.3);
    EXPECT_NEAR(c->getScale(), 1.25f, 1e-4);
    advance(1.5);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    C_INFORMATION::create()->setGroceryInfo(1, {0, 0}, nullptr, 1);  // no parent: nothing
}

TEST_F(WidgetsTest, APressedMenuItemNeverGrowsPastOnePointOneTimesItsRest) {
    CustomMenuSprite* item = CustomMenuSprite::create(Sprite::create("images/white-128x128.png"), nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(128, 128));
    layer->addChild(item);
    item->setScale(2);
    item->selected();
    advance(0.1);
    item->unselected();
    // The item is between its rest and pressed scales here. Taking the current scale as the rest
    // would make it grow a little with each quick press; the rest has to stay 2, which gives 2 ×
    // 1.1 = 2.2.
    item->selected();  // again while it still moves
    advance(1);
    EXPECT_NEAR(item->getScale(), 2.2f, 1e-3);
    EXPECT_FLOAT_EQ(item->getRestScale(), 2);
    item->unselected();
    advance(1);
    EXPECT_NEAR(item->getScale(), 2.0f, 1e-3);
}

TEST_F(WidgetsTest, ActionHolderFliesBulletsToTheRightEdge) {
    C_CUSTOMACTION* holder = C_CUSTOMACTION::create();
    Sprite* bullet = Sprite::create("images/white-128x128.png");
    bullet->setPosition(100, 50);
    layer->addChild(bullet);
    holder->setActionBullet(bullet, 1.0f);
    EXPECT_NE(holder->getLastAction(), nullptr);
    holder->setActionSkill(bullet, bullet, 1, 1.0f);
    advance(1.1);
    // The flight ends at x = 800 whatever the start, and y keeps its 50. The skill action started
    // on the same sprite must not leave it anywhere else.
    EXPECT_EQ(bullet->getPosition(), Vec2(800, 50));
}

}  // namespace
