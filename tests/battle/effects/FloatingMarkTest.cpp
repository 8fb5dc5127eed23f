// The marks over a hit boss or fighter end their rise in the window, also over a tall box in a
// zoomed world (the raid's 0.65, scaled about the window's middle), and under a fight's top bar,
// starting no lower than the skill cells at its field's foot.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/effects/C_FLOATING_MARK.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "ui/C_DAMAGE.h"

namespace battle_test {
namespace {

class FloatingMarkTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Director::getInstance()->getView().setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
        scene = runScene();
        world = eng::Layer::create();
        scene->addChild(world);
        field = eng::Node::create();
        field->setPositionY(-52);
        world->addChild(field);
    }
    // The highest window y the mark's top reaches over its life.
    float highestTop(eng::Node* mark) {
        eng::WeakHandle<eng::Node> held(mark);
        float highest = -1e9f;
        for (int frame = 0; frame < 60 && held; ++frame) {
            step(1);
            if (held) highest = std::max(highest, mark->getWorldBoundingBox().getMaxY());
        }
        return highest;
    }
    eng::Scene* scene = nullptr;
    eng::Node* world = nullptr;
    eng::Node* field = nullptr;
};

TEST_F(FloatingMarkTest, AMarkEndsItsRiseUnderTheWindowsTopOrTheFightsTopBar) {
    // Boxes whose marks would end past the top: the whole rise starts lower.
    struct Case {
        const char* what;
        float zoom, boxTop;  // the box's top on the lowered field
        bool fight;
        float ceiling;
    } cases[] = {
        {"a raid boss in the zoomed world", 0.65f, 360, false, 270},
        {"a week boss under the top bar", 1, 320, true, 234},
        {"a raid boss under the top bar", 0.65f, 360, true, 234},
    };
    for (const Case& c : cases) {
        world->setScale(c.zoom);
        C_DAMAGE::setCeiling(c.fight ? world : nullptr, c.ceiling);
        for (C_FLOATING_MARK::Mark m : {C_FLOATING_MARK::DAMAGE, C_FLOATING_MARK::DAMAGE_CRITICAL,
                                        C_FLOATING_MARK::INSTANT_KILL, C_FLOATING_MARK::PLAIN}) {
            auto* box = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 200, 200));
            box->setPosition(240, c.boxTop - 100);
            field->addChild(box);
            eng::Node* mark = C_FLOATING_MARK::show(box, m, 1020);
            ASSERT_NE(mark, nullptr);
            const float top = highestTop(mark);
            EXPECT_LE(top, c.ceiling + 1e-3) << c.what << ", mark " << m;
            EXPECT_GT(top, c.ceiling - 3) << c.what << ", mark " << m << ": it still climbs to it";
            box->removeFromParent();
        }
    }
    C_DAMAGE::setCeiling(nullptr, 0);

    // A fight whose field (its top bar's foot over its skill cells) is shorter than the rise:
    // lowered to end under the bar, each mark still starts over the cells and climbs the less.
    world->setScale(1);
    C_DAMAGE::setCeiling(world, 234, 197);
    for (C_FLOATING_MARK::Mark m : {C_FLOATING_MARK::DAMAGE, C_FLOATING_MARK::DAMAGE_CRITICAL}) {
        auto* box = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 130, 100));
        box->setPosition(240, 258 - 50);
        field->addChild(box);
        eng::Node* mark = C_FLOATING_MARK::show(box, m, 9876543);
        ASSERT_NE(mark, nullptr);
        eng::WeakHandle<eng::Node> held(mark);
        float lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 60 && held; ++frame) {
            step(1);
            if (!held || mark->getScale() <= 0) continue;
            lowest = std::min(lowest, mark->getWorldBoundingBox().getMinY());
            highest = std::max(highest, mark->getWorldBoundingBox().getMaxY());
        }
        EXPECT_GE(lowest, 197 - 1e-3) << "mark " << m;
        EXPECT_LE(highest, 234 + 1e-3) << "mark " << m;
        box->removeFromParent();
    }
    C_DAMAGE::setCeiling(nullptr, 0);

    // A low box leaves the rise as it is: from 30 under its top to 50 over it.
    world->setScale(1);
    auto* box = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 120, 60));
    box->setPosition(240, 100);
    field->addChild(box);
    eng::Node* mark = C_FLOATING_MARK::show(box, C_FLOATING_MARK::DAMAGE, 7);
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->getPositionY(), 60 - 30);
    advance(0.72);
    EXPECT_NEAR(mark->getPositionY(), 60 + 50, 0.5) << "to its end height over the box";
}

}  // namespace
}  // namespace battle_test
