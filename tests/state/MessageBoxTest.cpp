// Timed message boxes: contents, topmost order, and when they disappear.
#include "engine/core/Scene.h"
#include "state/C_BOX_LABEL.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class MessageBoxTest : public StoreFixture {
protected:
    eng::Layer* layer = nullptr;
    void SetUp() override {
        StoreFixture::SetUp();
        eng::Scene* s = runScene();
        layer = eng::Layer::create();
        s->addChild(layer);
    }
    eng::Node* box() {
        for (eng::Node* c : layer->getChildren())
            if (c->getName() == "simple_popup") return c;
        return nullptr;
    }
    std::vector<C_BOX_LABEL*> parts() {
        std::vector<C_BOX_LABEL*> out;
        if (eng::Node* b = box())
            for (eng::Node* c : b->getChildren())
                if (auto* l = dynamic_cast<C_BOX_LABEL*>(c)) out.push_back(l);
        return out;
    }
};

TEST_F(MessageBoxTest, LifetimesOfTheFourForms) {
    struct Case {
        const char* name;
        std::function<void(C_DATA_MANAGER*, eng::Node*)> show;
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
        layer->removeAllChildren();
        c.show(dm, layer);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->getLocalZOrder(), 2147483647);
        EXPECT_EQ(parts().size(), c.parts);
        advance(c.lifetime - 0.05);
        EXPECT_NE(box(), nullptr) << "gone too early";
        advance(0.1);
        EXPECT_EQ(box(), nullptr) << "still there";
    }
}

TEST_F(MessageBoxTest, TitleAndMessagePlacement) {
    dm->setSimplePopup(layer, {240, 135}, 200, 40, "Title", "Body", 1.0f, 10);
    auto p = parts();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->getText(), "Title");
    EXPECT_FLOAT_EQ(p[0]->getFontSize(), 10);
    EXPECT_FLOAT_EQ(p[0]->getPositionY(), 32);
    EXPECT_EQ(p[1]->getText(), "Body");
    EXPECT_FLOAT_EQ(p[1]->getFontSize(), 8);
    EXPECT_FLOAT_EQ(p[1]->getPositionX(), 100);
    EXPECT_EQ(p[0]->getFont(), dm->getFontList());
    EXPECT_EQ(box()->getContentSize().width, 200);
}

TEST_F(MessageBoxTest, DelayedBoxIsInvisibleUntilItsDelay) {
    dm->setSimplePopup(layer, {240, 135}, 200, 40, "X", 1.0f, 9, 1.0f);
    advance(0.5);
    EXPECT_EQ(box()->getOpacity(), 0);
    advance(0.7);
    EXPECT_EQ(box()->getOpacity(), 255);
}

TEST_F(MessageBoxTest, MaterialBoxRisesTenPoints) {
    dm->setSimplePopupGrocery(layer, {240, 135}, 200, 40, "icon.png", "X", 1.0f, 9, 0.0f);
    const float y0 = box()->getPositionY();
    advance(0.5);
    EXPECT_NEAR(box()->getPositionY() - y0, 10.0f, 0.01f);
    auto p = parts();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0]->isIcon());
    EXPECT_FLOAT_EQ(p[0]->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(p[0]->getPositionX(), 20);
}

TEST_F(MessageBoxTest, PopInAnimations) {
    eng::Node* sprite = eng::Node::create();
    layer->addChild(sprite);
    dm->setPopupAnimation(sprite);
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
    EXPECT_EQ(sprite->getOpacity(), 0);
    advance(0.2);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(sprite->getOpacity(), 255);

    eng::Layer* pop = eng::Layer::create();
    layer->addChild(pop);
    dm->setPopupAnimation(pop);
    advance(0.15);
    EXPECT_LT(pop->getOpacity(), 255);
    advance(0.15);
    EXPECT_FLOAT_EQ(pop->getScale(), 1.0f);
}

}  // namespace
