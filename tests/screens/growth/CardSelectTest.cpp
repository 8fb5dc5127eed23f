// The in-battle card choice on a test battle layer with a stand-in hero: the seeded draw, the
// freeze and the resume, the take, the automatic pick, and the edges the record and the draw
// meet (few owned cards, none, a fourth choice, no hero, the back key).
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "screens/growth/C_CARD_GRADE.h"
#include "screens/growth/PopupCardSelect.h"
#include "tests/battle/BattleFixture.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {
namespace {

using Card = std::pair<int, int>;

// A hero that keeps the cards it is given.
class CardHero : public battle_test::StandInUnit {
public:
    CardHero(eng::Node* layer) : StandInUnit(layer, Spec{0}) {}
    // Records the card instead of acting on it. Tests compare the whole vector, so a card given
    // twice or a missing one shows up as a wrong length.
    void setCard(int grade, int type) override { cards.push_back({grade, type}); }
    std::vector<Card> cards;
};

// Gives a card choice the surroundings it expects: three layers known to dm, the battle managers,
// a clean choice record and a fixed random sequence. Tests open the popup with pick, take a card
// with tap, and read the outcome from dm, the scheduler and the hero.
class CardSelectTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        loadEnglishTexts();
        battle = eng::Layer::create();
        joystick = eng::Layer::create();
        ui = eng::Layer::create();
        for (eng::Node* n : {static_cast<eng::Node*>(battle), static_cast<eng::Node*>(joystick), static_cast<eng::Node*>(ui)})
            scene->addChild(n);
        // This counter is the evidence for freezing: while the battle layer is paused its
        // scheduled callback does not run and the number stands still. The callback holds the
        // fixture's pointer, so it must not outlive the test.
        battle->schedule([this](float) { ++battleTicks; }, "battle_tick");
        // The battle layer serves twice, as the game scene layer here and as the character layer
        // below, so a test has one battle target to watch for the pause.
        dm->setGameSceneLayer(battle);
        dm->setJoystickLayer(joystick);
        dm->setUILayer(ui);
        dm->setInGameCharacterLayer(battle);
        C_UNITMGR::init();
        C_BULLETMGR::init();
        C_SKILLMGR::init();
        C_MON_SKILLMGR::init();
        // Earlier choices are held in dm and are left out of the draw, so a leftover count would
        // change both the offer and the slot the next card is recorded in.
        dm->resetSelectCardCount();
        // The first run's cards: every card owned at level 1.
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t) C_CARD_GRADE::setLevel(g, t, 1);
        // Fixed seeds make the draws repeat from run to run. The grade tally relies on this,
        // because its tolerance is narrow enough for an unlucky sequence to fail it.
        eng::seedRandomInt(11);
        eng::lockRandomSeed(5);
    }
    // Popups go first, while the managers and layers they work with still exist. The units follow,
    // then the managers, then dm's layer pointers, and the base tears down the rest last.
    void TearDown() override {
        C_POPUP_MGR::getInstance()->deleteAll();
        C_UNITMGR::getInstance()->deleteAll();
        C_UNITMGR::release();
        C_BULLETMGR::release();
        C_SKILLMGR::release();
        C_MON_SKILLMGR::release();
        dm->setGameSceneLayer(nullptr);
        dm->setJoystickLayer(nullptr);
        dm->setUILayer(nullptr);
        dm->setInGameCharacterLayer(nullptr);
        ScreensFixture::TearDown();
    }
    CardHero* addHero() {
        auto* h = new CardHero(battle);
        C_UNITMGR::getInstance()->pushBattleUnit(h);
        return h;
    }
    // What the pickup does: hide the joystick, make 142 and show it on the UI layer.
    PopupCardSelect* pick() {
        // The cast gives null both when no popup is made and when it is of another class. The
        // joystick is hidden after that test, so a refused choice leaves it visible.
        auto* p = dynamic_cast<PopupCardSelect*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CARD_SELECT));
        if (p) {
            joystick->setVisible(false);
            p->showPopup(ui);
        }
        return p;
    }
    // Owns only the listed cards (every other card at level 0).
    void ownOnly(const std::vector<Card>& owned) {
        // SetUp has given the player every card, so the levels are cleared before the listed ones
        // are set. The levels vary from 1 to 3 with the type: type 7 gets 1 + 7 % 3 = 2, type 2
        // gets 3.
        for (int g = 0; g < 4; ++g)
            for (int t = 0; t < C_CARD_GRADE::of(g).cards; ++t) C_CARD_GRADE::setLevel(g, t, 0);
        for (auto [g, t] : owned) C_CARD_GRADE::setLevel(g, t, 1 + t % 3);
    }
    // Records a past choice without a popup. The current count is the slot, so it is raised after
    // the write: the first call after a reset fills slot 0, the second slot 1.
    void choose(int grade, int type) {
        dm->setSelectCardInfo(grade, type, dm->getSelectCardCount());
        dm->addSelectCardCount();
    }
    // Searches by popup index, not by pointer, so it can be asked after a take has closed the
    // popup.
    bool onStack() const {
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (p->getPopIndex() == C_POPUP_MGR::POPUP_CARD_SELECT) return true;
        return false;
    }
    bool battlePaused() const { return eng::Director::getInstance()->getScheduler()->isTargetPaused(battle); }
    // Calls the button's release handler directly, with no touch position or frame in between, so
    // tests can check the results on the next line.
    static void tap(C_Button* b) { b->releaseUpEvent(); }

    eng::Layer* battle = nullptr;
    eng::Layer* joystick = nullptr;
    eng::Layer* ui = nullptr;
    int battleTicks = 0;
};

// The popup is deleted without a take in each round, so the record stays at two choices and the
// same two cards must be missing from all 40 offers.
TEST_F(CardSelectTest, ThreeDistinctOwnedCardsNoneChosenBefore) {
    choose(0, 0);
    choose(1, 2);
    for (int round = 0; round < 40; ++round) {
        PopupCardSelect* p = pick();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->getOfferCount(), 3);
        std::set<Card> offered;
        for (int k = 0; k < 3; ++k) {
            const Card c{p->getGrade(k), p->getType(k)};
            offered.insert(c);
            EXPECT_NE(c, Card(0, 0));
            EXPECT_NE(c, Card(1, 2));
            EXPECT_EQ(p->getLevel(k), C_CARD_GRADE::level(c.first, c.second));
            EXPECT_EQ(p->getLevelLabel(k)->getString(), eng::stringFormat("Lv.%02d", p->getLevel(k)));
        }
        // A set drops duplicates, so a size of three proves that the cards differ from one
        // another.
        EXPECT_EQ(offered.size(), 3u);
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

// Each card's level and name keep their own lines and stay on the card.
TEST_F(CardSelectTest, TheLevelStandsClearOfTheNameOnItsCard) {
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    for (int k = 0; k < p->getOfferCount(); ++k) {
        EXPECT_FALSE(testing_support::boxesMeet(p->getLevelLabel(k), p->getTitleLabel(k)))
            << testing_support::boxOf(p->getLevelLabel(k)) << " " << testing_support::boxOf(p->getTitleLabel(k));
        EXPECT_TRUE(testing_support::insideOf(p->getLevelLabel(k), p->getCardButton(k))) << k;
    }
}

TEST_F(CardSelectTest, GradesComeOutFortyThirtyTwentyTen) {
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    int counts[4] = {};
    for (int i = 0; i < 10000; ++i) {
        // Redraws the grade of place 0 in the same popup, which avoids 10,000 popups.
        p->setRandomGrade(0);
        ++counts[p->getGrade(0)];
    }
    const double expected[4] = {40, 30, 20, 10};
    // Dividing by 100 turns a count of 10,000 into percent, so 4,000 draws read as 40.0. The
    // tolerance of one point is 100 draws, about two standard deviations for the most frequent
    // grade.
    for (int g = 0; g < 4; ++g) EXPECT_NEAR(counts[g] / 100.0, expected[g], 1.0) << g;
}

TEST_F(CardSelectTest, FewerEligibleCardsGiveASmallerOffer) {
    ownOnly({{0, 1}, {1, 4}, {2, 7}, {3, 2}});
    choose(0, 1);
    choose(3, 2);
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getOfferCount(), 2);
    // The draw may put the two cards in either order, so they are compared as sets.
    EXPECT_EQ((std::set<Card>{{p->getGrade(0), p->getType(0)}, {p->getGrade(1), p->getType(1)}}),
              (std::set<Card>{{1, 4}, {2, 7}}));
    EXPECT_EQ(p->getCardButton(2), nullptr);
    advance(0.5);
    // Two cards take the outer places.
    EXPECT_FLOAT_EQ(p->getCardButton(0)->getPositionX(), eng::Director::getInstance()->getWinSize().width / 2 - 120);
    EXPECT_FLOAT_EQ(p->getCardButton(1)->getPositionX(), eng::Director::getInstance()->getWinSize().width / 2 + 120);
}

// The one owned card is already chosen, so no card is left. The refusal must come before the popup
// pauses the battle or locks the back key, since no popup would exist to undo it.
TEST_F(CardSelectTest, NothingLeftToOfferMakesNoPopupAndPausesNothing) {
    ownOnly({{2, 3}});
    choose(2, 3);
    EXPECT_EQ(pick(), nullptr);
    EXPECT_FALSE(battlePaused());
    EXPECT_FALSE(dm->getBackKeyLock());
    EXPECT_TRUE(joystick->isVisible());
}

TEST_F(CardSelectTest, ATakeGivesTheHeroTheCardRecordsItAndResumes) {
    CardHero* hero = addHero();
    // An earlier choice occupies slot 0, so the taken card must land in slot 1 and bring the count
    // to 2. That shows it is appended and does not overwrite.
    choose(0, 5);
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(battlePaused());
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isTargetPaused(joystick));
    const int ticks = battleTicks;
    advance(1);
    EXPECT_EQ(battleTicks, ticks) << "the battle is frozen";
    // Read before the tap, because the take closes the popup these values come from.
    const Card taken{p->getGrade(1), p->getType(1)};
    C_Button* others[] = {p->getCardButton(0), p->getCardButton(2)};
    for (C_Button* b : others) b->retain();  // the take closes the popup, and the buttons with it
    tap(p->getCardButton(1));
    for (C_Button* b : others) {
        // The cards not taken must stop accepting touches, or a second tap could take another card
        // from the same offer.
        EXPECT_FALSE(b->isTouchEnabled());
        b->release();
    }
    EXPECT_EQ(hero->cards, std::vector<Card>{taken});
    EXPECT_EQ(dm->getSelectCardCount(), 2);
    EXPECT_EQ(Card(dm->getSelectCardGrade(1), dm->getSelectCardType(1)), taken);
    EXPECT_TRUE(dm->getIsSelectCard());
    EXPECT_TRUE(joystick->isVisible());
    EXPECT_FALSE(battlePaused());
    EXPECT_FALSE(onStack());
    step(2);
    EXPECT_GT(battleTicks, ticks) << "the battle goes on";
}

TEST_F(CardSelectTest, OnlyAutomaticPlayTakesACardAfterTwoSeconds) {
    // Mode 1 is the one that picks by itself; 0 and 2 must leave the popup open. The record is
    // reset on each pass because the first pass adds a card to it.
    for (int mode : {1, 0, 2}) {
        CardHero* hero = addHero();
        dm->setAutoType(mode);
        dm->resetSelectCardCount();
        ASSERT_NE(pick(), nullptr);
        advance(1.95);
        EXPECT_TRUE(onStack()) << mode;
        // Brings the time to 2.05 s, so the two checks stand on either side of the two-second
        // mark.
        advance(0.1);
        EXPECT_EQ(onStack(), mode != 1) << mode;
        EXPECT_EQ(hero->cards.size(), mode == 1 ? 1u : 0u) << mode;
        // In modes 0 and 2 the popup is still open here, and it has to go before the next pass
        // opens its own and adds a new hero.
        C_POPUP_MGR::getInstance()->deleteAll();
        C_UNITMGR::getInstance()->deleteAll();
    }
}

TEST_F(CardSelectTest, ATapBeforeTheAutomaticPickLeavesNothingToFire) {
    CardHero* hero = addHero();
    dm->setAutoType(1);
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    advance(1.0);
    tap(p->getCardButton(0));
    // Ends 3 s after opening, well past the moment of the automatic pick. A timer that survived
    // the tap would give the hero a second card.
    advance(2.0);
    EXPECT_EQ(hero->cards.size(), 1u);
    EXPECT_EQ(dm->getSelectCardCount(), 1);
}

// Three choices fill the record. A further take must still reach the hero and resume the battle,
// but leave the count at 3, the entries unchanged and the new-card flag unset.
TEST_F(CardSelectTest, AFourthChoiceGoesToTheHeroWithoutARecord) {
    CardHero* hero = addHero();
    choose(0, 0);
    choose(0, 1);
    choose(0, 2);
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    const Card taken{p->getGrade(0), p->getType(0)};
    tap(p->getCardButton(0));
    EXPECT_EQ(hero->cards, std::vector<Card>{taken});
    EXPECT_EQ(dm->getSelectCardCount(), 3);
    EXPECT_EQ(Card(dm->getSelectCardGrade(0), dm->getSelectCardType(0)), Card(0, 0)) << "entries kept";
    EXPECT_FALSE(dm->getIsSelectCard()) << "the bar has three slots";
    EXPECT_FALSE(battlePaused());
}

// No unit is added to C_UNITMGR, so the take has nobody to give the card to and must still finish
// its other steps.
TEST_F(CardSelectTest, WithoutAHeroTheCardIsRecordedAndTheBattleResumes) {
    PopupCardSelect* p = pick();
    ASSERT_NE(p, nullptr);
    tap(p->getCardButton(2));
    EXPECT_EQ(dm->getSelectCardCount(), 1);
    EXPECT_FALSE(battlePaused());
    EXPECT_FALSE(onStack());
}

TEST_F(CardSelectTest, TheBackKeyIsLockedWhileOpenAndGivenBackAfter) {
    // Starting from both states shows that the popup restores the earlier lock. Simply unlocking
    // on close would pass for false and fail for true.
    for (bool before : {false, true}) {
        dm->setBackKeyLock(before);
        dm->resetSelectCardCount();
        PopupCardSelect* p = pick();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(dm->getBackKeyLock());
        tap(p->getCardButton(0));
        EXPECT_EQ(dm->getBackKeyLock(), before);
    }
}

}  // namespace
}  // namespace screens_test
