/*
 * Checks the popup factory's stack: what gets built for a value, in which order popups are kept
 * and closed, and how touch and the lobby layer's visibility follow. Probe popups stand in for
 * real screens and write their pop index to a log when closed, so a test can compare both the log
 * and the values left on the stack. `createPopup` pushes an entry at once, while `showPopup`
 * attaches it to a parent or, without one, to the running scene. Several tests step a frame on
 * purpose, because an unshown popup lives only until the frame ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputInjector.h"
#include "tests/ui/UiFixture.h"
#include "ui/Custom_Pop.h"

using namespace eng;

namespace {

// Records its closes in a shared log, by pop index.
struct ProbePopup : Custom_Pop {
    // Static because the builders take no arguments and could not pass a log in. It is null
    // outside a test, hence the check before writing.
    static std::vector<int>* closes;
    static ProbePopup* create() { return createWithInit<ProbePopup>(); }
    // The index is logged before the base class closes the popup, so nothing is read from the
    // popup afterwards.
    void closePopup() override {
        if (closes) closes->push_back(getPopIndex());
        Custom_Pop::closePopup();
    }
};
std::vector<int>* ProbePopup::closes = nullptr;

// Counts the touches that reach it.
struct CountingLayer : Layer {
    int touches = 0;
    static CountingLayer* create() { return createWithInit<CountingLayer>(); }
    // Returning true claims the touch; the count therefore shows whether a popup above let the tap
    // through.
    bool onTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
};

class PopupStackTest : public ui_test::UiFixture {
protected:
    // The builders go in after the base set-up, which clears all builders as part of its own
    // reset; put in earlier they would be lost.
    void SetUp() override {
        UiFixture::SetUp();
        ProbePopup::closes = &closes;
        // Stand-in classes for values whose screens are not here.
        for (int v : {0, 1, 2, 3, 5, 11, 25, 36, 37, 39, 48, 60, 79, 124, 125, 139, 140, 141, 143, 145, 149})
            C_POPUP_MGR::setBuilder(v, [] { return ProbePopup::create(); });
    }
    // The loop runs one value past each end of the list, from -1 to `kPopupCount` itself. The log
    // pointer is cleared before the base tear-down because it points into this fixture, which is
    // about to go.
    void TearDown() override {
        for (int v = -1; v <= C_POPUP_MGR::kPopupCount; ++v) C_POPUP_MGR::setBuilder(v, nullptr);
        ProbePopup::closes = nullptr;
        UiFixture::TearDown();
    }
    // Builds and shows in one go. It gives null when nothing was built, so callers that need the
    // popup must check; a null parent means the running scene.
    Custom_Pop* open(int value, Node* parent = nullptr) {
        Custom_Pop* p = mgr->createPopup(value);
        if (p) p->showPopup(parent);
        return p;
    }
    // Oldest entry first, in the order the manager keeps them.
    std::vector<int> stackValues() const {
        std::vector<int> out;
        for (Custom_Pop* p : mgr->getPopupList()) out.push_back(p->getPopIndex());
        return out;
    }
    std::vector<int> closes;
};

TEST_F(PopupStackTest, ValuesThatNameNoPopupOrAClassNotBuiltGiveNullAndRecordNothing) {
    struct Case {
        int value;
        const char* why;
    };
    const Case cases[] = {
        {4, "gap"}, {30, "gap"}, {40, "gap"}, {72, "gap"}, {162, "above the list"}, {-1, "negative"},
        {42, "message box needs sprites"}, {43, "message box needs sprites"}, {44, "message box needs sprites"},
        {49, "class missing"}, {53, "class missing"},
    };
    // A value whose class is missing: its builder makes nothing.
    for (int v : {49, 53}) C_POPUP_MGR::setBuilder(v, [] { return static_cast<Custom_Pop*>(nullptr); });
    for (const Case& c : cases) {
        EXPECT_EQ(mgr->createPopup(c.value), nullptr) << c.value << " " << c.why;
    }
    for (int v : {49, 53}) C_POPUP_MGR::setBuilder(v, nullptr);
    // The overload with two sprites refuses even a value that has a builder: 25 is registered in
    // the set-up and still gives null here.
    for (int v : {0, 25, 77, 161, -3})
        EXPECT_EQ(mgr->createPopup(v, nullptr, nullptr), nullptr) << v << ": only 42..44 take sprites";
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
}

TEST_F(PopupStackTest, CreateRecordsTheValueAndPushesWithoutShowing) {
    // No frame is stepped in this test, since neither popup is shown and both would be freed at
    // the frame's end.
    Custom_Pop* a = mgr->createPopup(48);
    Custom_Pop* b = mgr->createPopup(C_POPUP_MGR::POPUP_BURN_IN);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getPopIndex(), 48);
    EXPECT_EQ(b->getPopIndex(), 77);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(stackValues(), (std::vector<int>{48, 77}));
    EXPECT_STREQ(C_POPUP_MGR::popupClassName(77), "PopupBurnIn");
    EXPECT_STREQ(C_POPUP_MGR::popupClassName(161), "PopupLanguage");
    EXPECT_STREQ(C_POPUP_MGR::popupClassName(72), "");
}

TEST_F(PopupStackTest, FullScreenValuesHideTheLobbyLayerAndOthersLeaveIt) {
    const int hiding[] = {5, 11, 25, 36, 37, 39, 79, 124, 125, 139, 140, 141, 143, 145};
    // Walks the whole range instead of the listed values alone, so a value that starts hiding the
    // lobby by mistake fails as well.
    for (int v = 0; v < C_POPUP_MGR::kPopupCount; ++v) {
        bool expected = std::find(std::begin(hiding), std::end(hiding), v) != std::end(hiding);
        EXPECT_EQ(C_POPUP_MGR::hidesLobby(v), expected) << v;
    }
    Layer* lobby = Layer::create();
    scene->addChild(lobby);
    mgr->setLobbyLayer(lobby);

    ASSERT_NE(open(25), nullptr);
    EXPECT_FALSE(lobby->isVisible()) << "the shop covers the hub";

    // The layer is set by hand between the steps because popup 25 is still open and has hidden it;
    // without this the next check would see the old state.
    lobby->setVisible(true);
    ASSERT_NE(open(48), nullptr);
    EXPECT_TRUE(lobby->isVisible()) << "options leave the hub as it was";

    lobby->setVisible(false);
    ASSERT_NE(open(48), nullptr);
    EXPECT_FALSE(lobby->isVisible()) << "and do not show a hidden hub either";

    // Without a lobby layer nothing happens.
    mgr->setLobbyLayer(nullptr);
    EXPECT_NE(open(25), nullptr);
}

TEST_F(PopupStackTest, AFullScreenValueWhoseClassIsMissingLeavesTheHubShowing) {
    Layer* lobby = Layer::create();
    scene->addChild(lobby);
    mgr->setLobbyLayer(lobby);
    // A full-screen value whose class stands missing (its builder makes nothing), and another.
    C_POPUP_MGR::setBuilder(36, [] { return static_cast<Custom_Pop*>(nullptr); });
    // Value 36 is one of those that hide the lobby, so the hiding has to depend on a popup having
    // been built and not on the value alone.
    EXPECT_EQ(mgr->createPopup(36), nullptr);
    EXPECT_TRUE(lobby->isVisible()) << "no popup would ever show the hub again";
    C_POPUP_MGR::setBuilder(36, nullptr);
    C_POPUP_MGR::setBuilder(53, [] { return static_cast<Custom_Pop*>(nullptr); });
    EXPECT_EQ(mgr->createPopup(53), nullptr);
    EXPECT_TRUE(lobby->isVisible());
    C_POPUP_MGR::setBuilder(53, nullptr);
}

// With 149 alone on the stack the answer is null; with 149 and 48 it is 48, and with 60 added it
// is 60.
TEST_F(PopupStackTest, LastPopupNeedsTwoEntries) {
    EXPECT_EQ(mgr->getLastPopup(), nullptr);
    Custom_Pop* chat = open(149);
    EXPECT_EQ(mgr->getChattingPopup(), chat) << "the chat window is recorded when built";
    EXPECT_EQ(mgr->getLastPopup(), nullptr) << "one entry: only the chat window, no screen";
    Custom_Pop* shop = open(48);
    EXPECT_EQ(mgr->getLastPopup(), shop);
    Custom_Pop* third = open(60);
    EXPECT_EQ(mgr->getLastPopup(), third);
    EXPECT_EQ(mgr->getPopupNowCount(), 3);
}

TEST_F(PopupStackTest, DeleteClosesOnceAndKeepsTheOrderOfTheOthers) {
    open(0);
    Custom_Pop* middle = open(1);
    open(2);
    // The log holds a single 1, so taking the popup off the stack and closing it do not close it
    // twice.
    mgr->deletePopup(middle);
    EXPECT_EQ(closes, (std::vector<int>{1}));
    EXPECT_EQ(stackValues(), (std::vector<int>{0, 2}));

    // Null, and a popup that is not on the stack, change nothing.
    mgr->deletePopup(nullptr);
    ProbePopup* stranger = ProbePopup::create();
    // The stranger gets an index no other popup here has, so a wrong close would show up as 99 in
    // the log.
    stranger->setPopIndex(99);
    mgr->deletePopup(stranger);
    EXPECT_EQ(closes, (std::vector<int>{1}));
    EXPECT_EQ(stackValues(), (std::vector<int>{0, 2}));
}

TEST_F(PopupStackTest, ResetKeepsTheTwoOldestAndDeleteAllClosesOldestFirst) {
    struct Case {
        int entries;
        std::vector<int> closed, left;
    };
    const Case cases[] = {
        {0, {}, {}},
        {2, {}, {0, 1}},
        {3, {2}, {0, 1}},
        {5, {2, 3, 5}, {0, 1}},
    };
    // These are pop values, not positions: the fifth entry is 5 because 4 names no popup. Five
    // entries therefore close as 2, 3, 5 and leave 0 and 1.
    const int values[] = {0, 1, 2, 3, 5};
    for (const Case& c : cases) {
        // Empties what the previous case left, lets a frame pass and clears the log last, so those
        // closes do not count for this case.
        mgr->deleteAll();
        step(1);
        closes.clear();
        for (int i = 0; i < c.entries; ++i) open(values[i]);
        mgr->resetPopup();
        EXPECT_EQ(closes, c.closed) << c.entries << " entries";
        EXPECT_EQ(stackValues(), c.left) << c.entries << " entries";
    }
    closes.clear();
    // The last case left 0 and 1 open, so this makes three entries and the log must read 0, 1, 60.
    open(60);
    mgr->deleteAll();
    EXPECT_EQ(closes, (std::vector<int>{0, 1, 60}));
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
}

TEST_F(PopupStackTest, DeleteAllSkipsPopupsThatWentWithAPopupUnderThem) {
    Custom_Pop* under = open(0);
    open(1, under);  // shown over the first popup: its child
    open(2);
    // Until the frame ends a new popup is also held by the autorelease pool, which would keep the
    // child alive after its parent was removed and hide the case under test.
    step(1);  // the scene graph alone holds them now
    mgr->deleteAll();
    EXPECT_EQ(closes, (std::vector<int>{0, 2})) << "the child was freed with its parent";
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
}

TEST_F(PopupStackTest, TouchGoesToThePopupAndBackToTheLayerUnderIt) {
    CountingLayer* a = CountingLayer::create();
    a->setTouchEnabled(true);
    scene->addChild(a);

    // Showing a popup on a layer switches that layer's touch off and remembers the layer, so that
    // closing can switch it on again.
    Custom_Pop* first = open(0, a);
    EXPECT_FALSE(a->isTouchEnabled());
    EXPECT_EQ(first->getParentLayer(), a);
    EXPECT_TRUE(first->isTouchEnabled());
    EXPECT_TRUE(first->isSwallowsTouches());
    EXPECT_TRUE(first->isKeyboardEnabled());
    Custom_Pop* second = open(1, a);

    // The layer's touch does not wait for the last popup over it. What still blocks the tap is the
    // second popup, which lies above and swallows it.
    mgr->deletePopup(first);
    EXPECT_TRUE(a->isTouchEnabled()) << "closing the first gives the touch back at once";
    InputInjector::tap({500, 300});
    EXPECT_EQ(a->touches, 0) << "the second popup lies above the layer and takes the touch";

    mgr->deletePopup(second);
    InputInjector::tap({500, 300});
    EXPECT_EQ(a->touches, 1);

    // Closing turns the layer's touch on even when it was off before the popup came.
    a->setTouchEnabled(false);
    mgr->deletePopup(open(2, a));
    EXPECT_TRUE(a->isTouchEnabled());
}

TEST_F(PopupStackTest, APopupOnTheRunningSceneTakesTouchesAndGivesNoneBack) {
    CountingLayer* a = CountingLayer::create();
    a->setTouchEnabled(true);
    scene->addChild(a);
    // With no parent given the popup hangs on the scene at one below the highest order. It has no
    // parent layer to restore, and the layer keeps its own touch switch: it misses the first tap
    // because the popup swallows it, and gets the second once the popup is gone.
    Custom_Pop* p = open(0);
    EXPECT_EQ(p->getParent(), scene);
    EXPECT_EQ(p->getLocalZOrder(), INT_MAX - 1);
    EXPECT_EQ(p->getParentLayer(), nullptr);
    InputInjector::tap({100, 100});
    EXPECT_EQ(a->touches, 0);
    mgr->deletePopup(p);
    InputInjector::tap({100, 100});
    EXPECT_EQ(a->touches, 1);
}

TEST_F(PopupStackTest, APopupFreedOutsideTheFactoryLeavesTheStack) {
    Custom_Pop* check = open(0);
    mgr->setCheckPopup(check);
    open(1);
    // A scene change frees everything on the old scene without telling the factory.
    Director::getInstance()->replaceScene(Scene::create());
    // The swap and the freeing of the old scene happen as frames run, so the stack is checked
    // after two of them. The check popup has to be forgotten along with the entries, or its
    // pointer would dangle.
    step(2);
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
    EXPECT_EQ(mgr->getCheckPopup(), nullptr);
    mgr->deleteAll();  // nothing dangling to close
    mgr->resetPopup();

    // A popup built but never shown is freed at the end of the frame.
    mgr->createPopup(48);
    step(1);
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
}

TEST_F(PopupStackTest, CallbacksRunOneArgumentFirstAndMayDeleteTheSender) {
    Custom_Pop* p = open(0);
    std::vector<std::string> calls;
    p->setCallBackFunc([&](Ref* sender) {
        calls.push_back("one");
        EXPECT_EQ(sender, p);
    });
    // The tag number set below arrives as the result, 7. This callback takes the popup off the
    // stack while the popup is still inside `onCallBackFunc`, so the sender must not be relied on
    // once it returns.
    p->setCallBackFunc2([&](Ref* sender, int result) {
        calls.push_back("two:" + std::to_string(result));
        mgr->deletePopup(static_cast<Custom_Pop*>(sender));
    });
    p->setTagNum(7);
    p->onCallBackFunc();
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two:7"}));
    EXPECT_EQ(mgr->getPopupNowCount(), 0);

    // Unset callbacks are skipped; an empty callable clears a slot.
    Custom_Pop* q = open(1);
    q->setCallBackFunc([&](Ref*) { calls.push_back("x"); });
    // Clearing the slot must win over the callable set just before; the call list stays at the two
    // entries from the first popup.
    q->setCallBackFunc(nullptr);
    q->onCallBackFunc();
    EXPECT_EQ(calls.size(), 2u);
}

// Stands for a screen whose own content cannot be loaded.
struct FailingInit : Custom_Pop {
    bool onInit() override { return false; }
};

// A failed `onInit` does not make creation give null, so callers get a popup with a dim layer and
// no content. The dim layer has the lowest order possible and so lies under whatever the popup
// adds. The popup did not come from the factory, so its index stays 0.
TEST_F(PopupStackTest, APopupWhoseContentFailsIsStillBuiltWithItsDimLayer) {
    FailingInit* p = createWithInit<FailingInit>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getDimLayer(), nullptr);
    EXPECT_EQ(p->getDimLayer()->getLocalZOrder(), INT_MIN);
    EXPECT_EQ(p->getDimLayer()->getOpacity(), 150);
    EXPECT_EQ(p->getTagNum(), 0);
    EXPECT_EQ(p->getPopIndex(), 0);
}

TEST_F(PopupStackTest, SceneDumpListsTheStackInOrder) {
    Custom_Pop* a = open(48);
    // The dump's tag is the one set by `setTag`, not the number from `setTagNum` that goes to the
    // callbacks.
    a->setTag(5);
    Custom_Pop* b = open(77);
    b->setVisible(false);
    Json::Value dump = SceneDump::instance().toJson();
    const Json::Value& list = dump["sections"]["popups"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["index"].asInt(), 48);
    EXPECT_EQ(list[0]["tag"].asInt(), 5);
    EXPECT_TRUE(list[0]["visible"].asBool());
    EXPECT_EQ(list[1]["index"].asInt(), 77);
    EXPECT_EQ(list[1]["class"].asString(), "PopupBurnIn");
    EXPECT_FALSE(list[1]["visible"].asBool());
}

}  // namespace
