#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/MissingAssets.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FramePixels.h"

using namespace eng;
using namespace eng::ui;

namespace {

const char* kImage = "images/white-128x128.png";  // 128 x 128, listed in the asset manifest

class WidgetTest : public testing_support::EngineFixture {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    Button* button(const Vec2& centre) {
        Button* b = Button::create(kImage);
        b->setPosition(centre);
        scene->addChild(b, 1);
        return b;
    }
};

TEST_F(WidgetTest, ButtonPhasesBeganMovedEndedInsideAndCancelledOutside) {
    Button* b = button({200, 200});
    std::vector<TouchEventType> events;
    b->addTouchEventListener([&](Ref*, TouchEventType t) { events.push_back(t); });

    InputInjector::tap({210, 190});
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));

    events.clear();
    InputInjector::down(1, {200, 200});
    step(1);
    InputInjector::move(1, {400, 400});  // leaves the button
    step(1);
    EXPECT_FALSE(b->isHighlighted());
    InputInjector::up(1, {400, 400});
    step(1);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED}));

    events.clear();
    InputInjector::tap({500, 500});  // misses
    EXPECT_TRUE(events.empty());
}

struct OrderedButton : Button {
    std::vector<std::string>* log = nullptr;
    void releaseUpEvent() override {
        Button::releaseUpEvent();
        log->push_back("after");
    }
};

TEST_F(WidgetTest, ReleaseUpHookRunsAfterTheEndedEvent) {
    auto* b = new OrderedButton();
    ASSERT_TRUE(b->init(kImage, "", "", TextureResType::LOCAL));
    b->autorelease();
    std::vector<std::string> log;
    b->log = &log;
    b->setPosition(100, 100);
    scene->addChild(b);
    b->addTouchEventListener([&](Ref*, TouchEventType t) {
        if (t == TouchEventType::ENDED) log.push_back("ended");
    });
    InputInjector::tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "after"}));
}

TEST_F(WidgetTest, SwallowingDecidesWhetherTheTouchReachesTheButtonBelow) {
    Button* below = button({300, 300});
    Button* above = button({300, 300});
    int belowEvents = 0, aboveEvents = 0;
    below->addTouchEventListener([&](Ref*, TouchEventType) { ++belowEvents; });
    above->addTouchEventListener([&](Ref*, TouchEventType) { ++aboveEvents; });
    InputInjector::tap({300, 300});
    EXPECT_EQ(aboveEvents, 2);
    EXPECT_EQ(belowEvents, 0);
    above->setSwallowTouches(false);
    InputInjector::tap({300, 300});
    EXPECT_EQ(aboveEvents, 4);
    EXPECT_EQ(belowEvents, 2);
}

TEST_F(WidgetTest, ButtonWithoutAHandlerStillSwallowsAndUnknownImagesGiveThePlaceholder) {
    Button* below = button({300, 300});
    int belowEvents = 0;
    below->addTouchEventListener([&](Ref*, TouchEventType) { ++belowEvents; });
    button({300, 300});  // no listener of its own
    InputInjector::tap({300, 300});
    EXPECT_EQ(belowEvents, 0);
    // Art missing from the data set and from the asset list still makes a whole button: its
    // image is the placeholder box, and the name is listed as missing.
    struct Case {
        const char* normal;
        const char* pressed;
        TextureResType type;
        const char* missing;
    };
    for (const Case& c : {Case{"no/such/image.png", "", TextureResType::LOCAL, "image:no/such/image.png"},
                          Case{kImage, "no/such/pressed.png", TextureResType::LOCAL, "image:no/such/pressed.png"},
                          Case{"no_such_frame.png", "", TextureResType::PLIST, "frame:no_such_frame.png"}}) {
        Button* b = Button::create(c.normal, c.pressed, "", c.type);
        ASSERT_NE(b, nullptr) << c.normal;
        ASSERT_NE(b->getRendererNormal(), nullptr) << c.normal;
        EXPECT_GT(b->getContentSize().width, 0) << c.normal;
        const std::vector<std::string> missing = MissingAssets::instance().list();
        EXPECT_NE(std::find(missing.begin(), missing.end(), c.missing), missing.end()) << c.missing;
    }
    EXPECT_TRUE(Button::create("no_such_frame.png", "", "", TextureResType::PLIST)->getRendererNormal()->isPlaceholder());
    Button* ok = Button::create(kImage);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), Size(128, 128));
}

TEST_F(WidgetTest, HiddenOrClippedButtonsTakeNoTouch) {
    Button* b = button({300, 300});
    int events = 0;
    b->addTouchEventListener([&](Ref*, TouchEventType) { ++events; });
    b->setVisible(false);
    InputInjector::tap({300, 300});
    EXPECT_EQ(events, 0);
    b->setVisible(true);
    b->setOpacity(0);  // opacity plays no part
    InputInjector::tap({300, 300});
    EXPECT_EQ(events, 2);
}

class ScrollViewTest : public WidgetTest {
protected:
    ScrollView* view = nullptr;
    Button* cell = nullptr;
    void SetUp() override {
        WidgetTest::SetUp();
        view = ScrollView::create();
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize({200, 300});
        view->setPosition(100, 100);
        view->setInnerContainerSize({200, 1000});
        scene->addChild(view);
        cell = Button::create(kImage);
        cell->setPosition(100, 900);  // inner coordinates: near the top, shown at first
        view->addChild(cell);
    }
};

TEST_F(ScrollViewTest, StartsShowingTheTopAndJumpsToPercents) {
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -700);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    view->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -350);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -700);
}

TEST_F(ScrollViewTest, GrowingTheInnerContainerKeepsTheTopInView) {
    view->setInnerContainerSize({200, 1500});
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -1200);
    view->setInnerContainerSize({200, 100});  // never smaller than the view
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
}

TEST_F(ScrollViewTest, ADragBeyondTheThresholdScrollsAndCancelsTheChildTap) {
    std::vector<TouchEventType> events;
    cell->addTouchEventListener([&](Ref*, TouchEventType t) { events.push_back(t); });
    Vec2 start = cell->getWorldBoundingBox().origin + Vec2(64, 64);
    InputInjector::drag(start, start + Vec2(0, -60), 6);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), TouchEventType::BEGAN);
    EXPECT_EQ(events.back(), TouchEventType::CANCELED);
    EXPECT_EQ(std::count(events.begin(), events.end(), TouchEventType::ENDED), 0);
    EXPECT_LT(view->getInnerContainerPosition().y, -700 + 1) << "scrolling down is clamped at the top";

    // A small wobble stays a tap.
    view->jumpToTop();
    events.clear();
    start = cell->getWorldBoundingBox().origin + Vec2(64, 64);
    InputInjector::down(2, start);
    step(1);
    InputInjector::move(2, start + Vec2(3, 3));
    step(1);
    InputInjector::up(2, start + Vec2(3, 3));
    step(1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), TouchEventType::ENDED);

    // Scrolled out of the view, the cell is clipped away and takes nothing.
    view->jumpToPercentVertical(50);
    events.clear();
    InputInjector::tap(cell->getWorldBoundingBox().origin + Vec2(64, 64));
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, DraggingUpMovesTheContainerAndTouchSwitchOffStopsScrolling) {
    Vec2 start(200, 250);
    InputInjector::drag(start, start + Vec2(0, 100), 10);
    float moved = view->getInnerContainerPosition().y;
    EXPECT_GT(moved, -700);
    view->setTouchEnabled(false);
    InputInjector::drag(start, start + Vec2(0, 100), 10);
    advance(1);
    EXPECT_GE(view->getInnerContainerPosition().y, moved);
}

TEST_F(ScrollViewTest, ChildrenOutsideTheViewTakeNoTouch) {
    int events = 0;
    Button* hidden = Button::create(kImage);
    hidden->setPosition(100, 100);  // inner coordinates: below the visible window at first
    view->addChild(hidden);
    hidden->addTouchEventListener([&](Ref*, TouchEventType) { ++events; });
    Rect box = hidden->getWorldBoundingBox();
    InputInjector::tap({box.getMidX(), box.getMidY()});
    EXPECT_EQ(events, 0);
}

// The bars show only along the ways a view scrolls: a vertical list whose inner area is a little
// wider than the view has no bar across its foot, and a horizontal one none down its side.
TEST_F(ScrollViewTest, ABarShowsOnlyAlongTheWayTheViewScrolls) {
    cell->setVisible(false);
    view->setScrollBarEnabled(true);
    view->setScrollBarWidth(4);
    view->setScrollBarPositionFromCorner({2, 2});
    view->setScrollBarColor(Color3B::WHITE);
    view->setScrollBarOpacity(255);
    const Vec2 foot(200, 104), side(296, 390);  // the middle of where each bar would stand
    struct Case {
        ScrollView::Direction direction;
        bool footBar, sideBar;
    } cases[] = {{ScrollView::Direction::VERTICAL, false, true},
                 {ScrollView::Direction::HORIZONTAL, true, false},
                 {ScrollView::Direction::BOTH, true, true}};
    for (const Case& c : cases) {
        view->setDirection(c.direction);
        view->setInnerContainerSize({202, 1000});
        view->jumpToTop();
        step(1);
        EXPECT_EQ(testing_support::framePixelAt(foot).r == 255, c.footBar) << static_cast<int>(c.direction);
        EXPECT_EQ(testing_support::framePixelAt(side).r == 255, c.sideBar) << static_cast<int>(c.direction);
    }
}

TEST_F(ScrollViewTest, ScrollToPercentHorizontalArrivesAfterItsTime) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize({800, 300});
    view->scrollToPercentHorizontal(100, 1.0f, true);
    advance(0.5);
    float mid = view->getInnerContainerPosition().x;
    EXPECT_LT(mid, 0);
    EXPECT_GT(mid, -600);
    advance(0.6);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -600);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(WidgetTest, SliderValuesAreClampedAndOnlyAnAttachedListenerHearsAChange) {
    Slider* s = Slider::create(kImage, kImage);
    s->setPosition(200, 200);
    scene->addChild(s);
    s->setMaximumValue(10);
    s->setValue(4);  // no listener yet
    int changes = 0;
    s->addEventListener([&](Ref*, Slider::EventType t) {
        if (t == Slider::EventType::ON_PERCENTAGE_CHANGED) ++changes;
    });
    s->setValue(20);
    EXPECT_FLOAT_EQ(s->getValue(), 10);
    EXPECT_EQ(changes, 1);
    InputInjector::tap({200 - 64 + 32, 200});  // a quarter of the way along the 128-point track
    EXPECT_NEAR(s->getValue(), 2.5f, 0.01f);
    EXPECT_EQ(changes, 2);
}

struct RecordingDelegate : EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { calls.push_back("changed:" + t); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

TEST_F(WidgetTest, EditBoxDelegateOrderAndMaxLengthInCharacters) {
    EditBox* box = EditBox::create({200, 30}, kImage);
    box->setPosition(200, 100);
    scene->addChild(box);
    RecordingDelegate d;
    box->setDelegate(&d);
    box->setMaxLength(3);
    InputInjector::tap({200, 100});
    EXPECT_TRUE(box->isEditing());
    InputInjector::type("가나다라");  // four Korean characters, 12 bytes
    step(1);
    EXPECT_EQ(box->getText(), "가나다");
    InputInjector::type("\b");
    step(1);
    InputInjector::type("\n");
    step(1);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(d.calls, (std::vector<std::string>{"began", "changed:가나다", "changed:가나", "ended", "return"}));
}

// Typed text reaches the reader without the return key: a touch anywhere off the field ends its
// editing before the touched button acts (a form's confirm button reads what was typed); a
// touch on the field itself, or inside it where a scroll view clips it away, is told apart.
TEST_F(WidgetTest, ATouchOffTheFieldEndsItsEditingBeforeTheTouchedButtonActs) {
    EditBox* box = EditBox::create({200, 30}, kImage);
    box->setPosition(200, 100);  // its area is (100..300, 85..115)
    scene->addChild(box);
    RecordingDelegate d;
    box->setDelegate(&d);
    Button* confirm = button({200, 300});
    confirm->addClickEventListener([&](Ref*) { d.calls.push_back("confirm:" + box->getText()); });

    InputInjector::tap({150, 100});
    InputInjector::type("Reginald");
    step(1);
    InputInjector::tap({290, 110});  // on the field again: still editing
    EXPECT_TRUE(box->isEditing());
    InputInjector::down(1, {200, 300});
    step(1);
    EXPECT_FALSE(box->isEditing()) << "the touch's start ends the editing";
    InputInjector::up(1, {200, 300});
    step(1);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"began", "changed:Reginald", "ended", "return", "confirm:Reginald"}));

    // A touch on nothing at all ends it too; with no field editing a touch changes nothing.
    d.calls.clear();
    box->openKeyboard();
    InputInjector::tap({450, 20});
    EXPECT_EQ(d.calls, (std::vector<std::string>{"began", "ended", "return"}));
    InputInjector::tap({450, 20});
    EXPECT_EQ(d.calls.size(), 3u);

    // Scrolled out of its list's view, the field's area no longer holds the touch.
    ScrollView* list = ScrollView::create();
    list->setContentSize({200, 40});
    list->setPosition({100, 150});
    scene->addChild(list);
    EditBox* inList = EditBox::create({200, 30}, kImage);
    inList->setPosition(100, 60);  // (100..300, 195..225) on screen, above the view's top at 190
    list->addChild(inList);
    inList->openKeyboard();
    InputInjector::tap({150, 210});
    EXPECT_FALSE(inList->isEditing());
}

}  // namespace

namespace {

// A new font size or font keeps what the text was made to look like: its wrap width, alignment,
// colour and outline (the message boxes set the text, then its size).
TEST_F(WidgetTest, TextKeepsItsWrapColourAndOutlineThroughAFontChange) {
    eng::ui::Text* text = eng::ui::Text::create();
    text->setFontName("fonts/KaiGenGothicKR-Bold.ttf");
    text->setTextAreaSize({80, 0});
    text->setTextColor(eng::Color4B(10, 20, 30, 255));
    text->enableOutline(eng::Color4B::BLACK, 1);
    text->setString("a line long enough to wrap inside eighty points");
    text->setTextHorizontalAlignment(1);
    for (float size : {9.0f, 15.0f}) {
        text->setFontSize(size);
        eng::Label* label = text->getVirtualRenderer();
        EXPECT_EQ(label->getDimensions().width, 80) << size;
        EXPECT_LE(text->getContentSize().width, 80 + 2) << size;
        EXPECT_GT(label->getStringNumLines(), 1) << size;
        EXPECT_EQ(label->getTextColor(), eng::Color4B(10, 20, 30, 255)) << size;
        EXPECT_EQ(label->getOutlineSize(), 1) << size;
        EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER) << size;
    }
}

}  // namespace
