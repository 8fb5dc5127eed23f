/*
 * Checks which text field receives typed input, and when. Text, backspaces and returns are put in
 * the dispatcher's queue and reach whichever target has the focus once a frame is stepped, so
 * focus counts at that moment and not at the time of typing. Taking the focus removes it from the
 * previous holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInputTarget.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Focus changes and returns share one string, so their order can be compared as well as their
// number.
struct Field : TextInputTarget {
    std::string text, events;
    void insertText(const std::string& s) override { text += s; }
    void deleteBackward() override {
        if (!text.empty()) text.pop_back();
    }
    void insertReturn() override { events += "R"; }
    void onFocusGained() override { events += "+"; }
    void onFocusLost() override { events += "-"; }
};

class TextInputTargetTest : public testing_support::EngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
};

TEST_F(TextInputTargetTest, TypedTextGoesToTheFocusedTargetOnly) {
    runScene();
    Field a, b;
    a.takeFocus();
    dispatcher()->queueText("hi");
    step(1);
    b.takeFocus();  // a hears that it lost the focus
    dispatcher()->queueText("yo!");
    // One step applies the three in order: "yo!" loses its last character and then the return is
    // noted.
    dispatcher()->queueBackspace();
    dispatcher()->queueReturn();
    step(1);
    EXPECT_EQ(a.text, "hi");
    EXPECT_EQ(a.events, "+-");
    EXPECT_EQ(b.text, "yo");
    EXPECT_EQ(b.events, "+R");
    EXPECT_EQ(TextInputTarget::focused(), &b);
    a.releaseFocus();  // not focused: nothing changes
    EXPECT_TRUE(b.hasFocus());
    b.releaseFocus();
    EXPECT_EQ(b.events, "+R-");
}

TEST_F(TextInputTargetTest, TextIsQueuedUntilTheFrameAndDroppedWithoutFocus) {
    runScene();
    auto field = std::make_unique<Field>();
    field->takeFocus();
    dispatcher()->queueText("a");
    EXPECT_EQ(field->text, "");  // nothing before the frame starts
    field.reset();               // a destroyed target gives the focus up
    EXPECT_EQ(TextInputTarget::focused(), nullptr);
    // Read after the field is gone and before the step, so the increase of one belongs to the
    // frame that found no target for the "a".
    const auto dropped = dispatcher()->droppedInputCount();
    step(1);
    EXPECT_EQ(dispatcher()->droppedInputCount(), dropped + 1);
}

}  // namespace
