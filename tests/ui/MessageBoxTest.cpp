#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/PopupBattle.h"
#include "ui/PopupBurnIn.h"
#include "ui/PopupCustom.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace {

const char* kBox = "images/white-128x128.png";      // 128 x 128
const char* kButton = "images/black-100x100.png";   // 100 x 100

class MessageBoxTest : public ui_test::UiFixture {
protected:
    PopupBattle* box() {
        auto* p = static_cast<PopupBattle*>(mgr->createPopup(C_POPUP_MGR::POPUP_BATTLE, Sprite::create(kBox), Sprite::create(kBox)));
        p->showPopup(scene);
        return p;
    }
};

TEST_F(MessageBoxTest, ButtonsTakeTheNextZOrderAndReportTheirTag) {
    PopupBattle* p = box();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPopIndex(), 44);
    // The picture stands at the window's centre, 24 up: (512, 312) in a 1024 x 576 window.
    const Vec2 offsets[] = {{-200, -150}, {0, -150}, {200, -150}};
    const int tags[] = {1, 2, 3};
    std::vector<ui::Button*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(p->addButton(kButton, "", "", ui::TextureResType::LOCAL, offsets[i], "B", tags[i]));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->getLocalZOrder(), i + 1);
        EXPECT_EQ(buttons[i]->getTag(), tags[i]);
        EXPECT_EQ(buttons[i]->getPosition(), Vec2(512, 312) + offsets[i]);
    }
    EXPECT_EQ(p->getNextZOrder(), 4);

    std::vector<int> results;
    p->setCallBackFunc2([&](Ref*, int tag) { results.push_back(tag); });
    InputInjector::tap(Vec2(512, 162));  // the second button
    EXPECT_EQ(results, (std::vector<int>{2}));
    EXPECT_EQ(p->getTagNum(), 2);
    EXPECT_EQ(mgr->getPopupNowCount(), 1) << "the box does not close itself";

    // Began on a button, ended outside: nothing is reported.
    InputInjector::drag(Vec2(712, 162), Vec2(900, 500), 5);
    EXPECT_EQ(results, (std::vector<int>{2}));
}

TEST_F(MessageBoxTest, ConfirmAndCancelThroughTheOpenersCallback) {
    struct Case {
        Vec2 tap;
        int expected;
    };
    const Case cases[] = {{{412, 162}, 1}, {{612, 162}, 0}};
    for (const Case& c : cases) {
        PopupBattle* p = box();
        p->addButton(kButton, "", "", ui::TextureResType::LOCAL, {-100, -150}, "OK", 1);
        p->addButton(kButton, "", "", ui::TextureResType::LOCAL, {100, -150}, "Cancel", 0);
        int answer = -1;
        p->setCallBackFunc2([&](Ref* sender, int tag) {
            answer = tag;
            mgr->deletePopup(static_cast<Custom_Pop*>(sender));
        });
        InputInjector::tap(c.tap);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(mgr->getPopupNowCount(), 0);
        step(1);
    }
}

TEST_F(MessageBoxTest, TextsSitOnThePictureAndOnlyTheFirstPictureCounts) {
    PopupBattle* p = box();
    Sprite* first = p->getBackgroundImage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), -1);
    p->setBackgroundImage(Sprite::create(kButton));
    EXPECT_EQ(p->getBackgroundImage(), first);

    ASSERT_NE(p->getTitle(), nullptr);
    EXPECT_EQ(p->getTitle()->getParent(), first);
    EXPECT_EQ(p->getTitle()->getLocalZOrder(), 101);
    EXPECT_EQ(p->getTitle()->getPosition(), Vec2(64, 98));
    EXPECT_EQ(p->getMessage()->getPosition(), Vec2(64, 72));
    EXPECT_EQ(p->getMessage1()->getPosition(), Vec2(64, 5));
    EXPECT_EQ(p->getTitle()->getFontSize(), 20);
    EXPECT_EQ(p->getMessage()->getFontSize(), 15);
    p->setTitleString("Defeat");
    p->setMessageString("Try again?");
    EXPECT_EQ(p->getTitle()->getString(), "Defeat");
    EXPECT_EQ(p->getMessage()->getString(), "Try again?");
}

TEST_F(MessageBoxTest, WithoutPictureOrImagesTheBoxStillWorks) {
    auto* p = static_cast<PopupBattle*>(mgr->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, nullptr));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getBackgroundImage(), nullptr);
    EXPECT_EQ(p->getMessage()->getParent(), p) << "texts stand on the popup";
    ui::Button* missing = p->addButton("no-such-image.png", "", "", ui::TextureResType::LOCAL, {10, 10}, "x", 1);
    ASSERT_NE(missing, nullptr) << "missing art gives the placeholder button";
    EXPECT_EQ(p->getNextZOrder(), 2);
    ui::Button* b = p->addButton(kButton, "", "", ui::TextureResType::LOCAL, {10, 10}, "x", 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPosition(), Vec2(10, 10)) << "the offset itself without a picture";
}

TEST_F(MessageBoxTest, GenericBoxesLayTheirTextsOverTheWindow) {
    // The hub's exit question: a frame without a board, two frame buttons, the title rule shown.
    auto* ok = dynamic_cast<PopupOk*>(
        mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    ASSERT_NE(ok, nullptr);
    ok->showPopup(scene);
    EXPECT_EQ(ok->getBackgroundImage()->getPosition(), Vec2(512, 288));
    EXPECT_EQ(ok->getTitleString()->getPosition(), Vec2(512, 348));
    EXPECT_EQ(ok->getMessageString()->getPosition(), Vec2(512, 290));
    EXPECT_EQ(ok->getMessageString1()->getPosition(), Vec2(512, 198));
    EXPECT_EQ(ok->getTitleString()->getParent(), ok);
    EXPECT_EQ(ok->getTitleString()->getLocalZOrder(), 101);
    ASSERT_NE(ok->getTitleLine(), nullptr);
    EXPECT_FALSE(ok->getTitleLine()->isVisible());
    ok->setIsTitleLine(true);
    EXPECT_TRUE(ok->getTitleLine()->isVisible());
    ok->addButton("box_select_red_L.png", "", "", ui::TextureResType::PLIST, {-45, -55}, "Exit", 2000);
    ok->addButton("box_select_01_L.png", "", "", ui::TextureResType::PLIST, {45, -55}, "Stay", 2001);
    int answer = 0;
    ok->setCallBackFunc2([&](Ref* sender, int tag) {
        answer = tag;
        mgr->deletePopup(static_cast<Custom_Pop*>(sender));
    });
    InputInjector::tap(Vec2(512 + 45, 288 - 55));
    EXPECT_EQ(answer, 2001);
    EXPECT_EQ(mgr->getPopupNowCount(), 0);

    auto* custom = dynamic_cast<PopupCustom*>(mgr->createPopup(C_POPUP_MGR::POPUP_CUSTOM, nullptr, nullptr));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->getPopIndex(), 43);
    EXPECT_EQ(custom->getTitleString()->getPosition(), Vec2(512, 546));
    EXPECT_EQ(custom->getMessageString()->getPosition(), Vec2(512, 296));
    EXPECT_EQ(custom->getMessageString1()->getPosition(), Vec2(512, 5));
}

TEST_F(MessageBoxTest, BurnInCoverClosesOnTheThirdTouch) {
    Custom_Pop* p = mgr->createPopup(C_POPUP_MGR::POPUP_BURN_IN);
    ASSERT_NE(p, nullptr);
    p->showPopup(scene);
    for (int touch = 1; touch <= 2; ++touch) {
        InputInjector::tap({300, 300});
        EXPECT_EQ(mgr->getPopupNowCount(), 1) << "still open after touch " << touch;
    }
    InputInjector::tap({300, 300});
    EXPECT_EQ(mgr->getPopupNowCount(), 0);
    step(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
