/*
 * Follows message, item and chat toasts from creation to their own removal, checking both the
 * manager's lists and the children of the layer they are drawn on. A manager's create call makes
 * and lists a slot; `setSlot` then draws it on a layer and starts its timed actions, which end by
 * taking it off the list and the layer. Message toasts replace one another, whereas item and chat
 * toasts move the older ones aside. Time is moved on by hand with `advance` and `step`, so the
 * checks sit just before and after the moment something changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimpleChat_Slot.h"
#include "ui/C_SimpleItem_Slot.h"
#include "ui/C_SimplePop_Slot.h"

using namespace eng;

namespace {

class ToastTest : public ui_test::UiFixture {
protected:
    // The layer belongs to the scene that the base set-up starts, so that has to run first.
    void SetUp() override {
        UiFixture::SetUp();
        toasts = C_SIMPLEPOP_MGR::init();
        chat = C_SIMPLECHAT_MGR::init();
        layer = Layer::create();
        scene->addChild(layer);
    }
    // Both toast managers are released while the engine still runs; the base tear-down comes last.
    void TearDown() override {
        C_SIMPLEPOP_MGR::release();
        C_SIMPLECHAT_MGR::release();
        UiFixture::TearDown();
    }
    C_SIMPLEPOP_MGR* toasts = nullptr;
    C_SIMPLECHAT_MGR* chat = nullptr;
    Layer* layer = nullptr;
};

TEST_F(ToastTest, OnlyTheNewestMessageToastStaysOnScreen) {
    // Creating the second slot is what removes the first, so two message toasts are not listed
    // together even for a frame.
    C_SimplePop_Slot* first = toasts->createSlot();
    first->setSlot(layer, "", "first", 0, 1, 0, 0);
    C_SimplePop_Slot* second = toasts->createSlot();
    second->setSlot(layer, "", "second", 0, 1, 0, 0);
    EXPECT_EQ(toasts->getSlotListSize(), 1);
    EXPECT_EQ(toasts->getSlotList()[0], second);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0], second);
    EXPECT_EQ(second->getLocalZOrder(), INT_MAX);
    step(2);  // the first one is freed now; nothing may reach it
    toasts->deleteAllSlot();
    EXPECT_EQ(toasts->getSlotListSize(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ToastTest, MessageToastBarTextAndIcon) {
    C_SimplePop_Slot* t = toasts->createSlot();
    t->setSlot(layer, "", "hello", 0, 1, 10, -20);
    Sprite* bar = t->getSlotBg();
    ASSERT_NE(bar, nullptr);
    // Without a given size the bar is the 1024 wide screen less 60, so 964 by 30. The last two
    // arguments shift it from the centre: (512, 288) with (10, -20) gives (522, 268).
    EXPECT_EQ(bar->getContentSize(), Size(1024 - 60, 30));
    EXPECT_EQ(bar->getPosition(), Vec2(512 + 10, 288 - 20));
    EXPECT_EQ(t->getLabel()->getString(), "hello");
    EXPECT_EQ(t->getIcon(), nullptr) << "no icon name: the text alone";
    EXPECT_FLOAT_EQ(bar->getScaleY(), 0) << "it unfolds";
    advance(0.3);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 1);

    C_SimplePop_Slot* sized = toasts->createSlot();
    sized->setSlot(layer, "06_notification.png", "with icon", 0, 1, 0, 0, 200, 40);
    EXPECT_EQ(sized->getSlotBg()->getContentSize(), Size(200, 40));
    ASSERT_NE(sized->getIcon(), nullptr);
    // The icon hangs on the label and not on the bar, so it moves and goes with the text.
    EXPECT_EQ(sized->getIcon()->getParent(), sized->getLabel());
    EXPECT_FLOAT_EQ(sized->getIcon()->getScale(), 0.75f);
}

TEST_F(ToastTest, AMessageToastRemovesItselfAfterDelayPlusStayPlusNinetyFiveHundredths) {
    struct Case {
        float delay, stay;
    };
    const Case cases[] = {{2, 1}, {0, 0.5f}};
    for (const Case& c : cases) {
        C_SimplePop_Slot* t = toasts->createSlot();
        t->setSlot(layer, "", "bye", c.delay, c.stay, 0, 0);
        // For a delay of 2 and a stay of 1 the life is 3.95 seconds: still listed at 3.90, gone at
        // 4.00. The second case ends at 1.45.
        const double life = c.delay + c.stay + 0.95;
        advance(life - 0.05);
        EXPECT_EQ(toasts->getSlotListSize(), 1) << life;
        EXPECT_EQ(layer->getChildrenCount(), 1u);
        advance(0.1);
        EXPECT_EQ(toasts->getSlotListSize(), 0) << life;
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
}

TEST_F(ToastTest, AMessageToastDriftsUpWhileFading) {
    C_SimplePop_Slot* t = toasts->createSlot();
    t->setSlot(layer, "", "up", 0, 1, 0, 0);
    const float y = t->getSlotBg()->getPositionY();
    // 1.15 is the 0.15 before the stay plus the stay of 1, then 0.3 for the bar's fade and a
    // margin of 0.1. At 1.55 seconds the bar has gone and the text has not; at 1.65 both have.
    advance(1.15 + 0.3 + 0.1);
    EXPECT_NEAR(t->getSlotBg()->getPositionY(), y + 10, 1e-3);
    EXPECT_EQ(t->getSlotBg()->getOpacity(), 0);
    EXPECT_GT(t->getLabel()->getOpacity(), 0) << "the text fades a little later";
    advance(0.1);
    EXPECT_EQ(t->getLabel()->getOpacity(), 0);
    // Moves the bar up by a further 30 from where it is, so 10 becomes 40.
    toasts->resetSlotPosition();
    EXPECT_NEAR(t->getSlotBg()->getPositionY(), y + 40, 1e-3);
}

TEST_F(ToastTest, TheTextReadsOnALightBackdropOnceItsBarHasFaded) {
    // The hub's sky is light: the letters outlive their bar there, so they carry their own dark edge.
    C_SimplePop_Slot* t = toasts->createSlot();
    t->setSlot(layer, "", "Dungeons open at level 20.", 0, 1, 0, 0);
    // Stops at 1.5 seconds, in the short gap between the end of the bar's fade and the end of the
    // text's.
    advance(1.15 + 0.3 + 0.05);
    ASSERT_EQ(t->getSlotBg()->getOpacity(), 0);
    ASSERT_GT(t->getLabel()->getOpacity(), 0);
    EXPECT_GE(t->getLabel()->getOutlineSize(), 1);
    EXPECT_EQ(t->getLabel()->getTextColor(), Color4B::WHITE);
}

TEST_F(ToastTest, ANullLayerDrawsNothingAndStaysListedUntilTheNextToast) {
    // With no layer nothing is drawn and no timed removal runs, so the slot outlasts its normal
    // 1.95 seconds. The next `createSlot` clears it, and the one entry left is the new slot.
    C_SimplePop_Slot* t = toasts->createSlot();
    t->setSlot(nullptr, "", "lost", 0, 1, 0, 0);
    EXPECT_EQ(t->getSlotBg(), nullptr);
    advance(3);
    EXPECT_EQ(toasts->getSlotListSize(), 1);
    toasts->resetSlotPosition();  // no bar: nothing to move
    toasts->createSlot();
    EXPECT_EQ(toasts->getSlotListSize(), 1);
}

TEST_F(ToastTest, ItemToastsStackDownwardNewestOnTop) {
    const Vec2 at(300, 200);
    std::vector<C_SimpleItem_Slot*> made;
    for (int i = 0; i < 3; ++i) {
        C_SimpleItem_Slot* s = toasts->createItemSlot();
        // Each new toast takes the requested place and pushes the older ones down by 20, so after
        // three the oldest is at 160 and the newest at 200.
        s->setSlot(layer, Vec2(0, 0), at, "06_notification.png", "+1 potion", Color3B(255, 200, 0), 0, 2);
        made.push_back(s);
    }
    EXPECT_EQ(toasts->getItemSlotListSize(), 3);
    EXPECT_FLOAT_EQ(made[2]->getSlotBg()->getPositionY(), 200);
    EXPECT_FLOAT_EQ(made[1]->getSlotBg()->getPositionY(), 180);
    EXPECT_FLOAT_EQ(made[0]->getSlotBg()->getPositionY(), 160);
    EXPECT_EQ(made[0]->getLabel()->getTextColor(), Color4B(255, 200, 0, 255));
    EXPECT_FLOAT_EQ(made[0]->getIcon()->getScale(), 0.4f);

    // They drift down at the end and go by themselves.
    advance(0 + 0.15 + 2 + 0.3 + 0.05);
    EXPECT_NEAR(made[2]->getSlotBg()->getPositionY(), 190, 1e-3);
    advance(0.6);
    EXPECT_EQ(toasts->getItemSlotListSize(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ToastTest, DeleteAllItemToastsStopsThemAtOnce) {
    for (int i = 0; i < 2; ++i)
        toasts->createItemSlot()->setSlot(layer, {}, Vec2(100, 100), "", "x", Color3B(255, 255, 255), 0, 5);
    toasts->deleteAllItemSlot();
    EXPECT_EQ(toasts->getItemSlotListSize(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // Longer than the stay of 5 seconds, so a removal still pending on a deleted toast would have
    // run by now.
    advance(7);  // nothing left to run
    C_SimpleItem_Slot* stranger = C_SimpleItem_Slot::create();
    toasts->deleteItemSlot(stranger);  // not listed: ignored
    toasts->deleteSlot(nullptr);
}

TEST_F(ToastTest, AToastWhoseLayerWentWithItsSceneIsClearedSafely) {
    toasts->createSlot()->setSlot(layer, "", "gone", 0, 5, 0, 0);
    toasts->createItemSlot()->setSlot(layer, {}, Vec2(100, 100), "", "x", Color3B(255, 255, 255), 0, 5);
    // The old scene takes the layer and the toasts on it along without a call to the manager. The
    // calls after it work on the lists as that leaves them and must not reach a freed toast.
    Director::getInstance()->replaceScene(Scene::create());
    step(3);
    toasts->createItemSlot();
    toasts->deleteAllSlot();
    toasts->deleteAllItemSlot();
    EXPECT_EQ(toasts->getSlotListSize(), 0);
}

TEST_F(ToastTest, ChatToastWidthComesFromTheTextsWidthUnits) {
    struct Case {
        std::string text;
        float units;
    };
    // A one-byte character counts 1 and a three-byte one 1.5, so the fourth case is 1 + 1.5 + 1 =
    // 3.5. Its literal is split because a `b` right after `\x80` would be read as another hex
    // digit. The fifth passes its length, as the string would otherwise end at the zero byte
    // before the function saw it.
    const Case cases[] = {
        {"abc", 3.0f},
        {"\xea\xb0\x80\xeb\x82\x98", 3.0f},     // two three-byte syllables
        {"", 0.0f},
        {"a\xea\xb0\x80" "b", 3.5f},
        {std::string("ab\0cd", 5), 2.0f},      // stops at a zero byte
        {"\xea\xb0", 1.5f},                    // a cut character does not read past the end
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(C_SimpleChat_Slot::checkTextLength(c.text), c.units) << c.text;

    C_SimpleChat_Slot* first = chat->createSlot();
    first->setSlot(layer, "", "hello world", 0, 1);
    // Eleven characters make 11 units at 4 points each, so 44 wide.
    EXPECT_EQ(first->getSlotBg()->getContentSize(), Size(44, 12));
    EXPECT_EQ(first->getSlotBg()->getPosition(), Vec2(136, 576 - 43));
    C_SimpleChat_Slot* second = chat->createSlot();
    second->setSlot(layer, "", "hi", 0, 1);
    // The second toast moves the first from 136 to 151, a step of 15.
    EXPECT_FLOAT_EQ(first->getSlotBg()->getPositionX(), 151) << "older chat toasts step right";
    advance(2.0);
    EXPECT_EQ(chat->getSlotListSize(), 0);
}

}  // namespace
