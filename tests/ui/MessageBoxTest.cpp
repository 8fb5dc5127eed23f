#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "tests/support/FramePixels.h"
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

// Every opener of the three boxes lays buttons along the panel's lower edge and sets its own
// texts, sizes and places: however long the texts, they end up inside the panel, the title
// above the lines, the lines above the buttons and clear of each other.
TEST_F(MessageBoxTest, TextsStayInsideThePanelAboveTheButtons) {
    const std::string longLine = "Diamonds will be spent on this purchase, and the purchase cannot be undone later.";
    struct Case {
        int value;
        const char* panel;
        Vec2 buttons[2];
        int titleSize, messageSize, message1Size;  // 0: the box's own size
        bool movedLine;                             // the opener also moves the second line below the panel
    };
    const Case cases[] = {
        {C_POPUP_MGR::POPUP_OK, "popup_small_b.png", {{-30, -58}, {30, -58}}, 0, 0, 0, false},
        {C_POPUP_MGR::POPUP_OK, "popup_small_b.png", {{-30, -58}, {30, -58}}, 9, 9, 7, true},
        {C_POPUP_MGR::POPUP_CUSTOM, "popup_small_b.png", {{-30, -58}, {30, -58}}, 0, 0, 0, false},
        {C_POPUP_MGR::POPUP_BATTLE, "popup_small_b.png", {{-60, -58}, {60, -58}}, 12, 9, 7, false},
        {C_POPUP_MGR::POPUP_BATTLE, "00_box_L.png", {{-42, -30}, {42, -30}}, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " on " + c.panel);
        auto* box = dynamic_cast<C_MESSAGE_BOX*>(mgr->createPopup(c.value, nullptr, Sprite::createWithSpriteFrameName(c.panel)));
        ASSERT_NE(box, nullptr);
        box->showPopup(scene);
        std::vector<ui::Button*> buttons;
        for (const Vec2& at : c.buttons)
            buttons.push_back(box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST, at, "Buy", 1));
        box->setTitleString("Buy this?");
        if (c.titleSize) box->setFontSize_Title(c.titleSize);
        box->setMessageString(longLine);
        if (c.messageSize) box->setFontSize_Msg(c.messageSize);
        box->setMessageString1("Purchases cannot be undone.");
        if (c.message1Size) box->setFontSize_Msg1(c.message1Size);
        if (c.movedLine) box->setPosition_Msg1(Vec2(0, -200));

        const Rect panel = box->getBackgroundImage()->getWorldBoundingBox();
        float buttonsTop = panel.getMinY();
        for (ui::Button* b : buttons) buttonsTop = std::max(buttonsTop, b->getWorldBoundingBox().getMaxY());
        auto inside = [&](const Rect& r) {
            return r.getMinX() >= panel.getMinX() - 0.5f && r.getMaxX() <= panel.getMaxX() + 0.5f &&
                   r.getMinY() >= panel.getMinY() - 0.5f && r.getMaxY() <= panel.getMaxY() + 0.5f;
        };
        // What each text draws (its label), wherever the text itself stands.
        const Rect title = box->getTitle()->getVirtualRenderer()->getWorldBoundingBox();
        const Rect message = box->getMessage()->getVirtualRenderer()->getWorldBoundingBox();
        const Rect message1 = box->getMessage1()->getVirtualRenderer()->getWorldBoundingBox();
        EXPECT_TRUE(inside(title)) << "title outside the panel";
        EXPECT_TRUE(inside(message)) << "message outside the panel";
        EXPECT_TRUE(inside(message1)) << "second line outside the panel";
        EXPECT_GE(message1.getMinY(), buttonsTop) << "the second line lies over the buttons";
        EXPECT_GE(message.getMinY(), message1.getMaxY()) << "the lines overlap";
        EXPECT_GE(title.getMinY(), message.getMaxY()) << "the message runs into the title";
        EXPECT_GT(box->getMessage()->getVirtualRenderer()->getStringNumLines(), 1) << "the long line wraps";
        mgr->deletePopup(box);
        step(1);
    }
}

// The row of buttons on the picture's lower half stands inside the picture's drawn frame (its
// dark edge and trim, 3 points): three 70-point buttons 84 apart on the 240-point box are drawn
// smaller alike, each about the place its opener gave it; a row with room keeps its size, and a
// button on the upper half (a close button in a corner) stays as its opener made it.
TEST_F(MessageBoxTest, TheRowOfButtonsStandsInsideThePicturesFrame) {
    struct Case {
        std::vector<Vec2> row;
        bool shrunk;
    };
    const Case cases[] = {{{{-84, -50}, {0, -50}, {84, -50}}, true}, {{{-42, -30}, {42, -30}}, false}, {{{0, -50}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row.size()) + " buttons");
        auto* box = dynamic_cast<C_MESSAGE_BOX*>(
            mgr->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
        ASSERT_NE(box, nullptr);
        box->showPopup(scene);
        const Vec2 centre = box->getBackgroundImage()->getPosition();
        ui::Button* corner = box->addButton("12_map_exit.png", "", "", ui::TextureResType::PLIST, {110, 60}, "", 9);
        std::vector<ui::Button*> row;
        for (const Vec2& at : c.row) row.push_back(box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, at, "Next", 5));
        step(1);
        const Rect frame = box->getBackgroundImage()->getWorldBoundingBox();
        const Rect inner(frame.getMinX() + 3, frame.getMinY() + 3, frame.size.width - 6, frame.size.height - 6);
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_NE(row[i], nullptr);
            const Rect r = row[i]->getWorldBoundingBox();
            EXPECT_GE(r.getMinX(), inner.getMinX()) << "button " << i << " past the frame's left side";
            EXPECT_LE(r.getMaxX(), inner.getMaxX()) << "button " << i << " past the frame's right side";
            EXPECT_GE(r.getMinY(), inner.getMinY()) << "button " << i << " past the frame's foot";
            EXPECT_EQ(row[i]->getPosition(), centre + c.row[i]) << "the opener's place";
            EXPECT_FLOAT_EQ(row[i]->getScale(), row[0]->getScale()) << "the row drawn alike";
        }
        EXPECT_EQ(row[0]->getScale() < 1, c.shrunk);
        ASSERT_NE(corner, nullptr);
        EXPECT_FLOAT_EQ(corner->getScale(), 1) << "the corner button";
        mgr->deletePopup(box);
        step(1);
    }
}

// A line that fits where its opener put it is drawn there; the texts' own positions are always
// the opener's, so an opener that moves a line by an offset from where it stands keeps working.
TEST_F(MessageBoxTest, LinesThatFitKeepTheirOpenersPlace) {
    auto* box = dynamic_cast<PopupOk*>(
        mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("popup_small_b.png")));
    ASSERT_NE(box, nullptr);
    box->showPopup(scene);
    box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST, {-30, -58}, "Buy", 1);
    const Vec2 centre = box->getBackgroundImage()->getPosition();
    box->setMessageString("Buy?");
    box->setFontSize_Msg(9);
    box->setPosition_Msg(centre + Vec2(0, 10));
    box->setMessageString1("Really?");
    box->setFontSize_Msg1(7);
    box->setPosition_Msg1(centre + Vec2(0, -15));
    step(1);
    auto drawnCentre = [](ui::Text* t) {
        const Rect r = t->getVirtualRenderer()->getWorldBoundingBox();
        return Vec2(r.getMidX(), r.getMidY());
    };
    EXPECT_EQ(box->getMessage()->getPosition(), centre + Vec2(0, 10));
    EXPECT_EQ(drawnCentre(box->getMessage()), centre + Vec2(0, 10));
    EXPECT_EQ(drawnCentre(box->getMessage1()), centre + Vec2(0, -15));
    // Moved under the buttons, the second line still stands where it was put, and is drawn
    // above the buttons inside the panel; moved back, it is drawn where it stands again.
    box->setPosition_Msg1(box->getMessage1()->getPosition() + Vec2(0, -55));
    step(1);
    EXPECT_EQ(box->getMessage1()->getPosition(), centre + Vec2(0, -70));
    EXPECT_GT(box->getMessage1()->getVirtualRenderer()->getWorldBoundingBox().getMinY(), centre.y - 58);
    box->setPosition_Msg1(box->getMessage1()->getPosition() + Vec2(0, 55));
    step(1);
    EXPECT_EQ(drawnCentre(box->getMessage1()), centre + Vec2(0, -15));
}

// Under a box's dim layer the screen beneath darkens alike: the rows of a scroll view (drawn
// through its clip) as much as a picture beside it.
TEST_F(MessageBoxTest, TheDimLayerDarkensScrolledRowsAsMuchAsThePictureBesideThem) {
    auto* list = ui::ScrollView::create();
    list->setContentSize({140, 300});
    list->setInnerContainerSize({140, 900});
    list->setPosition({20, 150});
    for (int row = 0; row < 6; ++row) {
        Sprite* r = Sprite::create(kBox);
        r->setPosition(70, 900 - 70 - 140.0f * row);
        list->addChild(r);
    }
    scene->addChild(list);
    Sprite* beside = Sprite::create(kBox);
    beside->setPosition(900, 300);
    scene->addChild(beside);
    list->jumpToPercentVertical(40);
    step(1);
    // A spot of a row inside the view, and one of the picture, both away from the box's panel.
    Vec2 rowSpot;
    bool found = false;
    for (Node* r : list->getInnerContainer()->getChildren()) {
        const Rect b = r->getWorldBoundingBox();
        const Vec2 mid(b.getMidX(), b.getMidY());
        if (mid.y > 160 && mid.y < 440) {
            rowSpot = mid;
            found = true;
        }
    }
    ASSERT_TRUE(found) << "a row shows in the view";
    const Vec2 besideSpot(900, 300);
    ASSERT_EQ(testing_support::framePixelAt(rowSpot).r, 255);
    ASSERT_EQ(testing_support::framePixelAt(besideSpot).r, 255);

    auto* box = mgr->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("popup_small_b.png"));
    ASSERT_NE(box, nullptr);
    box->showPopup(scene);
    step(1);
    const Color4B row = testing_support::framePixelAt(rowSpot), picture = testing_support::framePixelAt(besideSpot);
    // Black at 150 of 255 over white leaves about 105.
    EXPECT_NEAR(picture.r, 105, 4);
    EXPECT_NEAR(row.r, picture.r, 2) << "the row under the dim layer";
    EXPECT_EQ(row.g, row.r);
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
