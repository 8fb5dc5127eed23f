// Timed message boxes: contents, topmost order, and when they disappear.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Shows timed message boxes on a layer of a running scene and checks what hangs on that layer as
// time moves on. Each popup test has dm put a box on the layer from SetUp, then steps the clock
// with advance and looks again. The helpers build on each other: box finds the popup by node name,
// parts takes its children in order, and label casts one of them. The lookup is repeated on each
// call because a box removes itself when its time is up.
class MessageBoxTest : public StoreFixture {
protected:
    eng::Layer* layer = nullptr;
    void SetUp() override {
        StoreFixture::SetUp();
        eng::Scene* s = runScene();
        layer = eng::Layer::create();
        s->addChild(layer);
    }
    // Returns nullptr when no child bears the name, which is how the tests see that a box has
    // ended. If several boxes are present, the first child found is returned.
    eng::Node* box() {
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "simple_popup") return c;
        return nullptr;
    }
    // A box that is gone gives an empty list, so a size check fails as an ordinary expectation
    // instead of reading through a null pointer.
    std::vector<eng::Node*> parts() {
        eng::Node* b = box();
        return b ? b->getChildren() : std::vector<eng::Node*>{};
    }
    // at throws for an index past the last child, and the cast gives nullptr for a part that is
    // not a Label, so check the part count first and the pointer after it.
    eng::Label* label(size_t i) { return dynamic_cast<eng::Label*>(parts().at(i)); }
};

TEST_F(MessageBoxTest, LifetimesOfTheFourForms) {
    struct Case {
        const char* name;
        std::function<void(C_DATA_MANAGER*, eng::Node*)> show;
        // Seconds from the call until the box is gone: the delay argument where the form takes
        // one, 0.1 or 0.3 depending on the form, the 2 seconds asked for, and 0.5 more. The
        // one-text form gives 0.5 + 0.1 + 2 + 0.5 = 3.1.
        double lifetime;
        size_t parts;
    };
    const std::vector<Case> cases = {
        {"title and message", [](C_DATA_MANAGER* d, eng::Node* l) { d->setSimplePopup(l, {240, 135}, 200, 40, "T", "M", 2.0f, 9); },
         0.1 + 2 + 0.5, 2},
        {"one text", [](C_DATA_MANAGER* d, eng::Node* l) { d->setSimplePopup(l, {240, 135}, 200, 40, "X", 2.0f, 9, 0.5f); },
         0.5 + 0.1 + 2 + 0.5, 1},
        {"material", [](C_DATA_MANAGER* d, eng::Node* l) { d->setSimplePopupGrocery(l, {240, 135}, 200, 40, "icon.png", "X", 2.0f, 9, 0.5f); },
         0.5 + 0.3 + 2 + 0.5, 2},
        {"animated", [](C_DATA_MANAGER* d, eng::Node* l) { d->setSimplePopupAni(l, {240, 135}, 200, 40, "icon.png", "X", 2.0f, 9, 0.5f); },
         0.5 + 0.3 + 2 + 0.5, 2},
        {"animated without icon", [](C_DATA_MANAGER* d, eng::Node* l) { d->setSimplePopupAni(l, {240, 135}, 200, 40, "", "X", 2.0f, 9, 0.5f); },
         0.5 + 0.3 + 2 + 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A box left by a failed case would otherwise be the one box() finds here.
        layer->removeAllChildren();
        c.show(dm, layer);
        ASSERT_NE(box(), nullptr);
        // This is the largest 32-bit signed value, so no sibling can have a higher local order.
        EXPECT_EQ(box()->getLocalZOrder(), 2147483647);
        EXPECT_EQ(parts().size(), c.parts);
        // The two steps bracket the end by 0.05 s on each side. For the title form, with a
        // lifetime of 2.6, the box must exist at 2.55 and be gone at 2.65.
        advance(c.lifetime - 0.05);
        EXPECT_NE(box(), nullptr) << "gone too early";
        advance(0.1);
        EXPECT_EQ(box(), nullptr) << "still there";
    }
}

TEST_F(MessageBoxTest, TitleAndMessagePlacement) {
    dm->setSimplePopup(layer, {240, 135}, 200, 40, "Title", "Body", 1.0f, 10);
    ASSERT_EQ(parts().size(), 2u);
    eng::Label* title = label(0);
    eng::Label* body = label(1);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_FLOAT_EQ(title->getTTFSize(), 10);
    EXPECT_FLOAT_EQ(title->getPositionY(), 32);
    EXPECT_EQ(body->getString(), "Body");
    // The size argument of 10 goes to the title unchanged, while the body is drawn smaller, at 8.
    EXPECT_FLOAT_EQ(body->getTTFSize(), 8);
    // Half of the box width of 200, so the body is centred across the box.
    EXPECT_FLOAT_EQ(body->getPositionX(), 100);
    EXPECT_EQ(title->getFontName(), dm->getFontList());
    EXPECT_EQ(body->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(box()->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(box()->getContentSize().height, 40);
    EXPECT_EQ(box()->getPosition(), eng::Vec2(240, 135));
}

TEST_F(MessageBoxTest, DelayedBoxIsInvisibleUntilItsDelay) {
    dm->setSimplePopup(layer, {240, 135}, 200, 40, "X", 1.0f, 9, 1.0f);
    advance(0.5);
    EXPECT_EQ(box()->getOpacity(), 0);
    // The clock now stands at 1.2 s, past the delay of 1.0 plus the 0.1 this form needs to appear,
    // and well before the box ends.
    advance(0.7);
    EXPECT_EQ(box()->getOpacity(), 255);
}

TEST_F(MessageBoxTest, MaterialBoxRisesTenPoints) {
    dm->setSimplePopupGrocery(layer, {240, 135}, 200, 40, "icon.png", "X", 1.0f, 9, 0.0f);
    // Taken before any time passes, so the rise is measured from the starting height. After 0.5 s
    // the 0.3 s entrance is over and the box is still being shown.
    const float y0 = box()->getPositionY();
    advance(0.5);
    EXPECT_NEAR(box()->getPositionY() - y0, 10.0f, 0.01f);
    auto p = parts();
    ASSERT_EQ(p.size(), 2u);
    auto* icon = dynamic_cast<eng::Sprite*>(p[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFrameName(), "icon.png");
    EXPECT_FLOAT_EQ(icon->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 20);
    EXPECT_NE(dynamic_cast<eng::Label*>(p[1]), nullptr);
}

TEST_F(MessageBoxTest, PopInAnimations) {
    eng::Node* sprite = eng::Node::create();
    layer->addChild(sprite);
    dm->setPopupAnimation(sprite);
    // The call itself sets the starting scale and opacity, before the clock has moved.
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_EQ(sprite->getOpacity(), 0);
    advance(0.2);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(sprite->getOpacity(), 255);

    eng::Layer* pop = eng::Layer::create();
    layer->addChild(pop);
    dm->setPopupAnimation(pop);
    // Halfway through the 0.3 s looked at here, the layer must still be partly transparent; by the
    // end it must be at full size.
    advance(0.15);
    EXPECT_LT(pop->getOpacity(), 255);
    advance(0.15);
    EXPECT_FLOAT_EQ(pop->getScale(), 1.0f);
}

}  // namespace

namespace {

TEST_F(MessageBoxTest, NoLayerShowsNothing) {
    // The capture is shared through instance(), so a message left by an earlier test could satisfy
    // the check below.
    eng::LogCapture::instance().clear();
    dm->setSimplePopup(nullptr, {0, 0}, 10, 10, "A", "B", 1.0f, 9);
    dm->setSimplePopup(nullptr, {0, 0}, 10, 10, "A", 1.0f, 9, 0.0f);
    dm->setSimplePopupGrocery(nullptr, {0, 0}, 10, 10, "i.png", "A", 1.0f, 9, 0.0f);
    dm->setSimplePopupAni(nullptr, {0, 0}, 10, 10, "", "A", 1.0f, 9, 0.0f);
    EXPECT_TRUE(eng::LogCapture::instance().contains("message box without a layer"));
}

}  // namespace
