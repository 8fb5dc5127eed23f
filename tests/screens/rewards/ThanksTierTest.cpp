// The thanks-gift tier rows: the gauge and the claim button against the tier's threshold, and
// what a claim sends and which tier a confirmation marks.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_FORM_BODY.h"
#include "screens/rewards/C_ThanksPoint_Slot.h"
#include "screens/rewards/PopupThanks.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/TableOverrides.h"
#include "engine/ui/ScrollView.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Checks the gift tiers both as single rows added to the hub and as rows of the opened window.
// Points, threshold and taken flag decide a row's gauge, button and caption. A tap sends the
// claim, and the server's answer sets the flag, which the row picks up on a following frame. Rows
// are indexed from 0, while the flags, the table rows and the sent reward type count from 1, so
// row 2 belongs to flag 3. Points and replies have to be in place before the row is built or
// tapped.
class ThanksTierTest : public ScreenFixture {
protected:
    // The setter adds to the stored points, so the difference is passed: going from 999 to 5000
    // adds 4001, and going down adds a negative amount.
    void setPoints(int points) { dm->setPurchasePoint(points - dm->getPurchasePoint(), false); }
    // Builds one row outside the window. Tests set the points, table and flag before calling this,
    // and then read what the row shows straight away. The hub holds the row until it is removed.
    C_ThanksPoint_Slot* tier(int index) {
        C_ThanksPoint_Slot* c = C_ThanksPoint_Slot::create();
        c->setLayer(hub);
        c->setSlot(index);
        hub->addChild(c);
        return c;
    }
    static std::string frame(C_ThanksPoint_Slot* c) { return c->getButton()->getRendererNormal()->getFrameName(); }
    // The tier list shows a row or two at a time: the row is scrolled into view, then its button tapped.
    void claim(PopupThanks* p, int tier) {
        eng::ui::ScrollView* list = p->getList();
        eng::Node* button = p->getTier(tier)->getButton();
        const float buttonY = button->convertToWorldSpaceAR(eng::Vec2::ZERO).y;
        const float viewY = list->convertToWorldSpace(eng::Vec2(0, list->getContentSize().height / 2)).y;
        eng::Node* inner = list->getInnerContainer();
        // Moving the inner container moves the button by the same amount, so adding the gap puts
        // the button at the middle of the view. With the button at 40 and the middle at 150, the
        // container goes up by 110.
        inner->setPositionY(inner->getPositionY() + viewY - buttonY);
        tapNode(button);
    }

    testing_support::TableOverrides tables;
};

TEST_F(ThanksTierTest, TheGaugeAndButtonFollowPointsThresholdAndTheTakenFlag) {
    // percent is the uncapped result and gauge is what the bar shows, held at 100. on covers both
    // the button's picture and whether it takes touches.
    struct Case {
        int points, threshold;
        bool taken;
        float percent, gauge;
        bool on;
        const char* caption;
    };
    // The percentage is points x 100 / threshold in whole numbers, so 999 of 1000 gives 99 and not
    // 99.9. Reaching the threshold exactly is enough to claim. The taken flag decides the caption
    // before the points do, even at 0 points. A threshold of 0 or below gives 0 percent and no
    // claim, which also avoids a division by zero.
    const Case cases[] = {
        {1000, 1000, false, 100, 100, true, "TEXT_POP_THANKS_3"},
        {999, 1000, false, 99, 99, false, "TEXT_POP_THANKS_4"},
        {5000, 1000, false, 500, 100, true, "TEXT_POP_THANKS_3"},
        {5000, 1000, true, 500, 100, false, "TEXT_POP_THANKS_5"},
        {0, 1000, true, 0, 0, false, "TEXT_POP_THANKS_5"},
        {10, 0, false, 0, 0, false, "TEXT_POP_THANKS_4"},
        {10, -5, false, 0, 0, false, "TEXT_POP_THANKS_4"},
        // Points x 100 passes 32 bits here.
        {30000000, 1000, false, 3000000, 100, true, "TEXT_POP_THANKS_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << "p of " << c.threshold << (c.taken ? ", taken" : ""));
        ASSERT_TRUE(tables.set("thanks_point", {{"1", "tier_01", std::to_string(c.threshold)}}));
        setPoints(c.points);
        // Flag 1 belongs to row index 0, and it is set in every case, so a taken case does not
        // carry over into the next.
        dm->setIsGetThanksPointGift(1, c.taken);
        C_ThanksPoint_Slot* t = tier(0);
        EXPECT_FLOAT_EQ(t->getPercent(), c.percent);
        EXPECT_FLOAT_EQ(t->getGauge()->getPercentage(), c.gauge);
        EXPECT_EQ(t->getPointsText()->getString(),
                  std::to_string(c.points) + "p / " + std::to_string(c.threshold) + "p");
        EXPECT_EQ(frame(t), c.on ? "popup_btn_on.png" : "popup_btn_off.png");
        EXPECT_EQ(t->getButton()->isTouchEnabled(), c.on);
        EXPECT_EQ(t->getButtonLabel()->getString(), text(c.caption));
        // Without this the rows of earlier cases would pile up on the hub.
        t->removeFromParent();
    }
    // A tier without a row reads as not reached.
    ASSERT_TRUE(tables.set("thanks_point", {{"1", "tier_01", "10"}}));
    setPoints(100);
    // The table now holds one row, for index 0, so index 5 finds none and its threshold reads 0.
    // Having 100 points does not make such a tier claimable.
    C_ThanksPoint_Slot* missing = tier(5);
    EXPECT_EQ(missing->getThreshold(), 0);
    EXPECT_FALSE(missing->getButton()->isTouchEnabled());
}

TEST_F(ThanksTierTest, TheRowShowsItsTierNameGiftAndClaimButtonInsideTheFrame) {
    setPoints(0);
    C_ThanksPoint_Slot* t = tier(4);
    const eng::Size s = t->getSlot()->getContentSize();
    EXPECT_EQ(t->getButton()->getPosition(), eng::Vec2(s.width / 2 + 81, s.height / 2));
    // The button is placed from the middle of the row, so its position plus half its width is its
    // right edge, which must not pass the row's width.
    EXPECT_LE(t->getButton()->getPosition().x + t->getButton()->getContentSize().width / 2, s.width);
    // Index 4 is shown as 5, in the number and in the name alike.
    EXPECT_EQ(t->getTierNumber()->getString(), "5");
    EXPECT_EQ(t->getTierName()->getString(), "5 단계");
    EXPECT_EQ(t->getGiftText()->getString(), text("TEXT_POP_THANKS_15"));
    EXPECT_EQ(t->getGauge()->getPosition(), eng::Vec2(s.width / 2 - 5, 8));
}

// The points line under the title and the note at the foot both show inside the panel, with
// the tier plate between them (both stood off the window before).
TEST_F(ThanksTierTest, PointsNoteAndPlateShareThePanel) {
    setPoints(123456);
    auto* p = open<PopupThanks>(95);
    ASSERT_NE(p, nullptr);
    // The rows scroll past the list's edges by design: the list's own box is checked instead.
    p->getList()->setVisible(false);
    EXPECT_EQ(testing_support::partsOutsideFrame(p->getPanel()), std::vector<std::string>{});
    p->getList()->setVisible(true);
    const eng::Rect plate = p->getPlate()->getWorldBoundingBox();
    const eng::Rect points = p->getPointsLine()->getWorldBoundingBox();
    const eng::Node* note = p->getPanel()->getChildByName("note_label");
    ASSERT_NE(note, nullptr);
    // World y grows upwards, so the points line is above the plate when its lowest edge is at or
    // over the plate's highest. The note is checked the other way round.
    EXPECT_GE(points.getMinY(), plate.getMaxY());
    EXPECT_LE(note->getWorldBoundingBox().getMaxY(), plate.getMinY());
    EXPECT_GE(plate.size.height, 100) << "two tier rows show at a time";
    const eng::Rect list = p->getList()->getWorldBoundingBox();
    // Both boxes are upright rectangles, so two opposite corners inside the plate mean the whole
    // list is inside.
    EXPECT_TRUE(plate.containsPoint(list.origin) && plate.containsPoint({list.getMaxX(), list.getMaxY()}));
}

TEST_F(ThanksTierTest, AClaimSendsItsTierTitleAndSixLines) {
    setPoints(100);
    auto* p = open<PopupThanks>(95);
    ASSERT_NE(p, nullptr);
    // The answer is scripted before the tap, so it is ready when flush lets the request finish.
    reply("thanks_point_reward.php", "thanks_point_reward_complete");
    advance(0.2);
    const int n = 2;
    claim(p, n);
    flush();
    ASSERT_EQ(sentCount("thanks_point_reward.php"), 1);
    const std::string body = sentTo("thanks_point_reward.php")[0];
    EXPECT_NE(body.find("reward_type=3&"), std::string::npos);
    C_FORM_BODY expected;
    // A tier takes seven text keys in a row, a title and six lines. For n = 2 the title is key 7 x
    // 2 + 32 = 46 and the lines are keys 47 to 52.
    expected.add("title", text(("TEXT_POP_THANKS_" + std::to_string(7 * n + 32)).c_str()));
    static const char* kDesc[] = {"desc_01", "desc_02", "desc_03", "desc_04", "desc_05", "desc_06"};
    for (int i = 0; i < 6; ++i)
        expected.add(kDesc[i], text(("TEXT_POP_THANKS_" + std::to_string(7 * n + 33 + i)).c_str()));
    // The expected part is built with the form class, so it has the same encoding as the request.
    // It is searched for as one string, which makes the order of the seven fields part of the
    // check.
    EXPECT_NE(body.find(expected.str()), std::string::npos) << body;
    // reward_type=3 and flag 3 both belong to row 2. Flag 2 is checked too, to catch a
    // confirmation marked one tier off.
    EXPECT_TRUE(dm->getIsGetThanksPointGift(3));
    EXPECT_FALSE(dm->getIsGetThanksPointGift(2));
}

TEST_F(ThanksTierTest, TwoClaimsBeforeEitherAnswerBothCount) {
    setPoints(100);
    auto* p = open<PopupThanks>(95);
    ASSERT_NE(p, nullptr);
    advance(0.2);
    reply("thanks_point_reward.php", "thanks_point_reward_complete");
    // Both requests stay unanswered until the release, so the second claim is made while the first
    // is still open. Each answer then has to mark the tier of its own request and not the one
    // tapped last.
    hold("thanks_point_reward.php");
    claim(p, 0);
    claim(p, 1);
    EXPECT_TRUE(p->getTier(0)->getButton()->isTouchEnabled()) << "claimable until the answer";
    release("thanks_point_reward.php");
    flush();
    EXPECT_EQ(sentCount("thanks_point_reward.php"), 2);
    EXPECT_TRUE(dm->getIsGetThanksPointGift(1));
    EXPECT_TRUE(dm->getIsGetThanksPointGift(2));
    EXPECT_FALSE(dm->getIsGetThanksPointGift(3));
    // The flags are already set here, but the captions are read only after another frame has let
    // the rows refresh.
    step(1);
    EXPECT_EQ(p->getTier(0)->getButtonLabel()->getString(), text("TEXT_POP_THANKS_5"));
    EXPECT_EQ(p->getTier(1)->getButtonLabel()->getString(), text("TEXT_POP_THANKS_5"));
}

TEST_F(ThanksTierTest, AnAlreadyRewardedAnswerLeavesTheTierClaimable) {
    setPoints(100);
    auto* p = open<PopupThanks>(95);
    ASSERT_NE(p, nullptr);
    advance(0.2);
    reply("thanks_point_reward.php", "aleady reward");
    tapNode(p->getTier(2)->getButton());
    flush();
    step(1);
    // No flag is set for this answer, so after the next frame the row still has its claim caption
    // and a live button.
    EXPECT_FALSE(dm->getIsGetThanksPointGift(3));
    EXPECT_TRUE(p->getTier(2)->getButton()->isTouchEnabled());
    EXPECT_EQ(p->getTier(2)->getButtonLabel()->getString(), text("TEXT_POP_THANKS_3"));
}

}  // namespace
}  // namespace screens_test
