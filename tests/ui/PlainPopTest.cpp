// The tutorial box a system screen opens once: it answers its screen while the screen is open, and
// closes itself when the screen went first.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/UiFixture.h"
#include "ui/C_PLAIN_POP.h"

namespace ui_test {
namespace {

// The tutorial box: it answers when told, as the real box does when the player is done reading.
class TutorialStandIn : public Custom_Pop {
public:
    static TutorialStandIn* create() { return eng::createWithInit<TutorialStandIn>(); }
    void answer() {
        setTagNum(1);
        onCallBackFunc();
    }
};

// A screen that closes the box that reports to it.
class ReadingScreen : public C_PLAIN_POP {
public:
    static ReadingScreen* create() { return eng::createWithInit<ReadingScreen>(); }
    void popCallback_Ok(eng::Ref* sender) override {
        ++answers;
        closeChild(sender);
    }
    int answers = 0;
};

class PlainPopTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [this]() -> Custom_Pop* {
            box = TutorialStandIn::create();
            return box;
        });
        C_DATA_MANAGER::init()->setMainSceneLayer(scene);
    }
    void TearDown() override {
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, {});
        UiFixture::TearDown();
    }
    bool boxOnStack() const {
        const auto& list = mgr->getPopupList();
        return std::find(list.begin(), list.end(), box) != list.end();
    }
    TutorialStandIn* box = nullptr;
};

TEST_F(PlainPopTest, TheTutorialBoxAnswersItsOpenScreen) {
    ReadingScreen* screen = ReadingScreen::create();
    scene->addChild(screen);
    screen->openTutorialOnce(9);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(boxOnStack());
    box->answer();
    EXPECT_EQ(screen->answers, 1);
    EXPECT_FALSE(boxOnStack());
}

TEST_F(PlainPopTest, ABoxAnsweringAfterItsScreenClosedClosesItself) {
    ReadingScreen* screen = ReadingScreen::create();
    scene->addChild(screen);
    screen->openTutorialOnce(9);
    ASSERT_NE(box, nullptr);
    screen->removeFromParent();
    step(1);  // the screen is freed
    box->retain();
    box->answer();
    EXPECT_FALSE(boxOnStack()) << "nobody is left to close it";
    box->release();
}

}  // namespace
}  // namespace ui_test
