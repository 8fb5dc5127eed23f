// The revive offer: its countdown and bar, the single automatic leave at 10.5 s, and what its
// two buttons report.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "screens/boss/PopupYouDie.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_Button.h"

namespace {

// Each test gets a freshly shown popup, so its countdown starts at 10. What the popup reports is
// collected in `tags`: 101 for leaving, by button or by time, and 102 for reviving.
class PopupYouDieTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        popup = dynamic_cast<PopupYouDie*>(mgr->createPopup(C_POPUP_MGR::POPUP_YOU_DIE));
        // A fatal failure in SetUp keeps the test body from running, so the tests use `popup`
        // unchecked.
        ASSERT_NE(popup, nullptr);
        popup->showPopup(scene);
        popup->setCallBackFunc2([this](eng::Ref*, int tag) { tags.push_back(tag); });
    }
    std::string count() const { return popup->getCountLabel()->getString(); }

    PopupYouDie* popup = nullptr;
    // Every report is kept, not just the last, so that a second leave would show.
    std::vector<int> tags;
};

TEST_F(PopupYouDieTest, WithoutATouchItCountsDownAndLeavesOnceAtTenAndAHalfSeconds) {
    EXPECT_EQ(count(), "10");
    EXPECT_FLOAT_EQ(popup->getTimeBar()->getPercentage(), 100);
    std::vector<std::string> shown;
    for (int s = 1; s <= 10; ++s) {
        advance(1.0);
        shown.push_back(count());
        if (s == 5) {
            // Half of the ten seconds is left, so the bar stands at 50; the tolerance of 0.5
            // allows for 0.05 s of frame rounding.
            EXPECT_NEAR(popup->getTimeBar()->getPercentage(), 50, 0.5);
        }
    }
    // Compared as one list, so a skipped or repeated second shows in its place. At 10 s the label
    // is at 0, yet no leave has been reported.
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_NEAR(popup->getTimeBar()->getPercentage(), 0, 0.5);
    EXPECT_TRUE(tags.empty());
    // The next two advances close in on 10.5 s from both sides: nothing at 10.4 s, one leave by
    // 10.6 s.
    advance(0.4);
    EXPECT_TRUE(tags.empty());
    advance(0.2);
    EXPECT_EQ(tags, std::vector<int>{101});
    // Kept open past 11 s: the label shows -1 once and no second leave follows.
    advance(0.6);
    // The clock is at 11.2 s here and at 14.2 s after the next advance; the label must stop at -1
    // and not go on to -4.
    EXPECT_EQ(count(), "-1");
    advance(3.0);
    EXPECT_EQ(count(), "-1");
    EXPECT_EQ(tags, std::vector<int>{101});
}

TEST_F(PopupYouDieTest, TheReviveButtonReportsAtOnce) {
    advance(3.0);
    // Three seconds in, the automatic leave is far off, so the report can come from the button
    // alone.
    eng::InputInjector::tap(eng::InputInjector::centreOf(popup->getReviveButton()));
    step(2);
    EXPECT_EQ(tags, std::vector<int>{102});
    // The popup keeps the same tag it passed to the callback, for callers that read it from the
    // popup.
    EXPECT_EQ(popup->getTagNum(), 102);
}

TEST_F(PopupYouDieTest, TheLeaveButtonReportsLeave) {
    eng::InputInjector::tap(eng::InputInjector::centreOf(popup->getExitButton()));
    step(2);
    EXPECT_EQ(tags, std::vector<int>{101});
}

TEST_F(PopupYouDieTest, ACancelledOrMovedOffTouchReportsNothing) {
    // Each button gets two touches: one cancelled in place, one that starts on it and is released
    // 300 right and 200 up. The steps have to stay well short of 10.5 s in all, or the automatic
    // leave would put 101 into `tags`.
    for (C_Button* b : {popup->getReviveButton(), popup->getExitButton()}) {
        const eng::Vec2 at = eng::InputInjector::centreOf(b);
        eng::InputInjector::down(1, at);
        step(1);
        eng::InputInjector::cancel(1, at);
        step(1);
        eng::InputInjector::down(2, at);
        step(1);
        eng::InputInjector::move(2, at + eng::Vec2(300, 200));
        step(1);
        eng::InputInjector::up(2, at + eng::Vec2(300, 200));
        step(1);
    }
    EXPECT_TRUE(tags.empty());
}

}  // namespace
