// The warrior's input: the queued ground combo, the combo window, the jump-attack slam, the
// forward step, the parry and its counter.
#include <gtest/gtest.h>

#include "battle/effects/C_SKILL.h"
#include "tests/battle/HeroFixture.h"
#include "ui/CCShake.h"

namespace battle_test {
namespace {

// The tests share these helpers: one makes a button press, one runs frames until a state ends, and
// one looks up the running shake. The helpers keep no state, so each test sets up its own warrior
// and passes it in.
class WarriorActions : public HeroFixture {
protected:
    // What the stage scene's attack button does on the ground.
    void press(C_PLAYER_HERO* h) {
        // The result is dropped on purpose. From Idle this call starts the combo, while during
        // Attack it is refused and only the count below takes effect, so one helper serves both
        // the first press and later ones.
        h->setAttack(nullptr);
        h->setAttackCount(1);
    }
    // Frames until the hero leaves `s` (at most `limit`).
    int framesIn(C_PLAYER_HERO* h, C_UNITSTATE::E_STATE s, int limit = 600) {
        // Returns 0 if the hero is not in `s` to begin with, and `limit` if it never leaves, so a
        // stuck state ends the loop instead of hanging the test.
        int n = 0;
        while (h->getUnitState() == s && n < limit) frame(), ++n;
        return n;
    }
    // Null until a shake runs under the tag, which lets the tests poll it frame by frame.
    CCShake* shake() { return dynamic_cast<CCShake*>(shakeLayer->getActionByTag(C_PLAYER_HERO::kShakeTag)); }
};

TEST_F(WarriorActions, FiveQuickPressesQueueFiveStepsAndASixthIsIgnored) {
    Warrior* w = warrior();
    frame();
    for (int i = 0; i < 6; ++i) press(w);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::ATTACK);
    EXPECT_EQ(w->attackCount, 5) << "the sixth press finds the queue full";
    EXPECT_TRUE(w->isAttackCountFull);
    // The first press has already begun step one, so the loop counts only the four relays after
    // it.
    int steps = 1;
    std::vector<std::string> animations{track0(w->getSkeleton())};
    for (int guard = 0; guard < 600 && w->getUnitState() == C_UNITSTATE::ATTACK; ++guard) {
        const int before = w->comboStep;
        frame();
        // The state is checked again after the frame so that a change of comboStep on the way out
        // of Attack is not counted as a step.
        if (w->getUnitState() == C_UNITSTATE::ATTACK && w->comboStep != before) {
            ++steps;
            animations.push_back(track0(w->getSkeleton()));
        }
    }
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(animations.back(), "sin_attack_05");
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FALSE(w->isAttackCountFull) << "the fifth end opens the queue again";
}

TEST_F(WarriorActions, APressDuringAStepOnlyLengthensTheQueue) {
    Warrior* w = warrior();
    press(w);
    frame(3);
    const float timer = w->getStateTime();
    EXPECT_FALSE(w->setAttack(nullptr)) << "Attack may not follow Attack";
    w->setAttackCount(1);
    EXPECT_EQ(w->comboStep, 1);
    // An unchanged timer shows that the second press did not restart the running swing.
    EXPECT_FLOAT_EQ(w->getStateTime(), timer);
    EXPECT_EQ(w->attackCount, 2);
    // The relay stays in Attack, so this runs its full 30 frames, past the end of the 0.25 s first
    // step.
    framesIn(w, C_UNITSTATE::ATTACK, 30);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::ATTACK) << "the relay starts the second step";
    EXPECT_EQ(track0(w->getSkeleton()), "sin_attack_02");
}

TEST_F(WarriorActions, TheSeventhStepWrapsShakesHardAndPlaysTheLastSwing) {
    Warrior* w = warrior();
    monster(130);
    // Starting from 6, a single press plays the seventh step without six swings before it.
    w->comboStep = 6;
    press(w);
    EXPECT_EQ(track0(w->getSkeleton()), "sin_attack_07");
    EXPECT_EQ(w->comboStep, 0);
    EXPECT_TRUE(w->getIsLastAttack());
    // The hit comes at 0.8 x 0.2 s.
    for (int i = 0; i < 12 && !shake(); ++i) frame();
    // The hit at 0.16 s falls near frame 10, inside the 12 frames polled. The assert stops the
    // test before a null shake is read.
    ASSERT_NE(shake(), nullptr);
    EXPECT_FLOAT_EQ(shake()->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(shake()->getStrengthX(), 1.5f);
    EXPECT_FLOAT_EQ(shake()->getStrengthY(), 2.5f);
    EXPECT_GT(playing("sounds/knight_attack/ef_attack_07.mp3"), 0);
}

TEST_F(WarriorActions, EarlierStepsShakeForHalfTheirLength) {
    Warrior* w = warrior();
    monster(130);
    press(w);  // step 1 of 0.25 s
    for (int i = 0; i < 12 && !shake(); ++i) frame();
    ASSERT_NE(shake(), nullptr);
    // Half of the 0.25 s step.
    EXPECT_FLOAT_EQ(shake()->getDuration(), 0.125f);
    EXPECT_FLOAT_EQ(shake()->getStrengthY(), 1.0f);
    EXPECT_GT(playing("sounds/knight_attack/ef_attack_01.mp3"), 0);
}

TEST_F(WarriorActions, AClosingComboWindowEmptiesTheQueue) {
    Warrior* w = warrior();
    w->setAttackSpeed(4.0f);  // a slowed interval: the first step (1.0 s) outlasts the window
    press(w);
    w->setAttackCount(1);
    w->setAttackCount(1);
    // 0.95 s falls after the window closes but before the 1.0 s step ends, so the queue is seen
    // emptied while the swing still plays.
    seconds(0.95);
    EXPECT_FALSE(w->isComboWindow);
    EXPECT_EQ(w->attackCount, 0);
    EXPECT_EQ(w->comboStep, 0);
    framesIn(w, C_UNITSTATE::ATTACK);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
    press(w);
    EXPECT_EQ(track0(w->getSkeleton()), "sin_attack_01") << "the next press starts over";
}

TEST_F(WarriorActions, TheFourthJumpAttackSlamsDownFrom220In01Seconds) {
    Warrior* w = warrior(100, 220);
    w->setJump();
    w->jumpAttackStep = 3;
    // Ends the jump's own movement, which would otherwise shift the sprite away from the 220 set
    // next.
    w->getSprite()->stopAllActions();
    w->getSprite()->setPositionY(220);
    ASSERT_TRUE(w->setJumpAttack());
    w->setJumpAttackCount(1);
    EXPECT_EQ(w->jumpAttackStep, 0);
    seconds(0.1);
    EXPECT_NEAR(w->getSprite()->getPositionY(), 120, 0.01);
    EXPECT_TRUE(w->getIsJump());
    // 0.55 s after landing is still short of the 0.6 s, and the 0.1 s that follows passes it.
    seconds(0.55);
    EXPECT_TRUE(w->getIsJump());
    seconds(0.1);
    EXPECT_FALSE(w->getIsJump()) << "cleared 0.6 s after landing";
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
}

TEST_F(WarriorActions, WithTheStickReleasedAttacksNeverMoveTheHeroOrTheLayers) {
    Warrior* w = warrior(300);
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    const eng::Vec2 heroAt = w->getSprite()->getPosition(), layerAt = layer->getPosition();
    press(w);
    // With the press before it this makes five, a full queue.
    w->setAttackCount(4);
    seconds(2.5);
    EXPECT_EQ(w->getSprite()->getPosition(), heroAt);
    EXPECT_EQ(layer->getPosition(), layerAt);
    dm->setJoystickDirection(2);
    press(w);
    seconds(0.8);
    // Measured from the first position, which holds because the released combo left the hero in
    // place.
    EXPECT_NEAR(w->getSprite()->getPositionX(), heroAt.x + 20, 0.01) << "held: a 20-px step";
}

TEST_F(WarriorActions, AParryWithoutABossIsThreeTenthsOfASecondOfAnimation) {
    Warrior* w = warrior();
    ASSERT_TRUE(w->setParring());
    EXPECT_EQ(track0(w->getSkeleton()), "parry");
    EXPECT_TRUE(w->isParring());
    // 0.3 s at 60 frames a second is 18 frames, with one frame allowed for rounding.
    EXPECT_NEAR(framesIn(w, C_UNITSTATE::PARRING), 18, 1);
    EXPECT_EQ(w->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FALSE(w->isParring());
    EXPECT_FALSE(dm->getIsSuccessParrying());
}

}  // namespace
}  // namespace battle_test
