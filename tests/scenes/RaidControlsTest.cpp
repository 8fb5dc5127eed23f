// The joystick raid's controls: steering that changes the hero's state once per direction and
// then only walks it, the walls of the raid room, the jump window, the dash lock, skill casts and
// their cool-downs, the cool-time card and the combo badge.
#include <gtest/gtest.h>

#include "battle/units/C_UNITMGR.h"
#include "core/rivet/Joystick.h"
#include "engine/core/Director.h"
#include "engine/input/InputInjector.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

// A stand-in that counts what the scene asks of its body and may refuse a cast.
class CountingUnit : public StageUnit {
public:
    // Counts requests, not successes: the counter goes up before the base class decides, so a
    // change the base turned down would show in the total too.
    bool changeState(C_UNITSTATE::E_STATE s) override {
        ++stateChanges;
        return StageUnit::changeState(s);
    }
    bool setRunX(float dx) override {
        ++runSteps;
        return StageUnit::setRunX(dx);
    }
    // A refusal returns before the base call, so nothing the base does for a cast happens. The
    // refused case depends on this: it expects casts to stay empty while the slot still cools.
    bool setSkillAttack(eng::Node* layer, int type, float f, int n) override {
        if (refuseCasts) return false;
        return StageUnit::setSkillAttack(layer, type, f, n);
    }
    // Unlike the other overrides this never reaches StageUnit; it counts the call and reports
    // success, so a parry test sees just whether the scene asked.
    bool setParring() override {
        ++parries;
        return true;
    }
    // Nothing here sets the counters back between steps of a test. A test either zeroes them after
    // entering the raid or compares with a value read beforehand.
    int stateChanges = 0;
    int runSteps = 0;
    int parries = 0;
    bool refuseCasts = false;
};

// Each test calls enterRaid first: until then raid is null, and the helpers that use the stick go
// through it.
class RaidControlsTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The hook ignores its argument and hands out a CountingUnit each time, which lets the
        // cast in body() succeed. It has to be in place before enterRaid builds the stage.
        C_UNITMGR::setBattleClassHook([](int) -> C_UNIT* { return new CountingUnit(); });
    }
    // The raid over the hub, through its fade-in and the controls' slide: the player steers.
    void enterRaid(std::initializer_list<int> skills = {}) {
        // The selections and the fourth slot's unlock go into the data manager before the scene is
        // created. Skills land in list order: with {2, 5}, slot 0 holds skill 2.
        for (int s : skills) dm->setSkillSelectBtn(0, s, true, 0);
        dm->setIsSkillSlot_04_Unlock(0, true, true);
        runLobby();
        dm->setSelectStageNum(1);
        eng::Scene* s = RAID_SCENE_TEST::scene();
        // scene() returns a wrapping scene; the layer with the controls is its child of this name.
        // The fixture's stage pointer is then set to the same layer.
        raid = dynamic_cast<RAID_SCENE_TEST*>(s->getChildByName("RAID_SCENE_TEST"));
        stage = raid;
        eng::Director::getInstance()->pushScene(s);
        step(1);
        advance(3.0);
        // The ASSERT macros return from the function they stand in, so this helper has to be void.
        ASSERT_NE(body(), nullptr);
        ASSERT_FALSE(body()->getIsStop()) << "the controls are in";
    }
    CountingUnit* body() const { return dynamic_cast<CountingUnit*>(hero()); }
    // Presses at the stick's centre and drags sideways by dx, whose sign gives the direction. The
    // finger stays down until release(). It is touch 1; the button tests use touch 3.
    void hold(float dx) {
        const eng::Vec2 centre = raid->getJoystick()->getPosition();
        eng::InputInjector::down(1, centre);
        eng::InputInjector::move(1, centre + eng::Vec2(dx, 0));
    }
    void release() {
        eng::InputInjector::up(1, raid->getJoystick()->getPosition());
        step(2);
    }

    RAID_SCENE_TEST* raid = nullptr;
};

TEST_F(RaidControlsTest, HoldingTheStickChangesTheStateOnceThenOnlyWalks) {
    enterRaid();
    CountingUnit* h = body();
    // Entering the raid may already have changed the state or walked the hero, so counting starts
    // from here.
    h->stateChanges = h->runSteps = 0;
    hold(30);
    step(30);
    EXPECT_TRUE(raid->isRunRight());
    EXPECT_EQ(h->getUnitState(), C_UNITSTATE::RUN);
    EXPECT_EQ(h->stateChanges, 1) << "one change for the new direction";
    // One of the 30 frames may go to the state change instead of a step, hence at least 29.
    EXPECT_GE(h->runSteps, 29) << "then a walking step a frame";
    // The stick swings over without a release, so the second change comes from the new direction
    // alone and not from a stop in between.
    hold(-30);
    step(10);
    EXPECT_EQ(h->stateChanges, 2) << "turning back is a new direction";
    release();
}

TEST_F(RaidControlsTest, TheHeroStopsAtTheRaidRoomWalls) {
    enterRaid();
    struct Case {
        float x, stick;
        bool walks;
    };
    // Each wall is tried one unit before its limit and exactly on it: at 909 a push to the right
    // still walks, at 910 it does not.
    const Case cases[] = {
        {909, 30, true}, {910, 30, false},   // the right wall
        {11, -30, true}, {10, -30, false},   // the left wall
    };
    for (const Case& c : cases) {
        body()->setX(c.x);
        body()->runSteps = 0;
        hold(c.stick);
        step(1);
        EXPECT_EQ(body()->runSteps > 0, c.walks) << c.x;
        if (!c.walks) {
            EXPECT_FLOAT_EQ(body()->x(), c.x) << c.x;
        }
        release();
    }
}

TEST_F(RaidControlsTest, ASecondJumpWithinTheSecondIsTheDoubleJump) {
    enterRaid();
    raid->setHeroJump();
    EXPECT_TRUE(raid->isJump1());
    EXPECT_EQ(body()->jumps, 1);
    advance(0.9);
    raid->setHeroJump();
    EXPECT_TRUE(raid->isJump2()) << "0.9 s after the first";
    EXPECT_EQ(body()->jumps, 2);
}

TEST_F(RaidControlsTest, TheDashLocksForASecondAndAnAttackEndsIt) {
    enterRaid();
    raid->setHeroDash();
    EXPECT_EQ(body()->dashes, 1);
    // Dash and state are both ended first, so the time lock is the one thing left to refuse the
    // next dash.
    body()->endDash();
    body()->changeState(C_UNITSTATE::IDLE);
    advance(0.5);
    raid->setHeroDash();
    EXPECT_EQ(body()->dashes, 1) << "locked within the second";
    // 0.5 + 0.6 puts this 1.1 s after the first dash, just past the lock.
    advance(0.6);
    raid->setHeroDash();
    ASSERT_EQ(body()->dashes, 2);
    // Checked before the attack, since otherwise finding it unscheduled afterwards would prove
    // nothing.
    ASSERT_TRUE(raid->isScheduled(&TEST_SCENE::updateDash));
    const int attacks = body()->attacks;
    raid->setHeroAttack();
    EXPECT_EQ(body()->attacks, attacks + 1);
    EXPECT_FALSE(raid->isScheduled(&TEST_SCENE::updateDash)) << "the attack takes over from the dash";
    EXPECT_FALSE(body()->getIsDash());
}

TEST_F(RaidControlsTest, ASkillCastsOnlyWithItsMpAndARefusedCastStillCools) {
    enterRaid({2, 5});
    ASSERT_EQ(raid->getSkillId(0), 2);
    struct Case {
        const char* what;
        bool enoughMp, refused;
        bool casts, cools;
    };
    // Missing MP stops the cast before the cool-down starts. A refusal by the hero comes too late
    // for that: casts stays empty, yet the slot dims to 50 and gets its blocker.
    const Case cases[] = {
        {"a plain cast", true, false, true, true},
        {"without the MP", false, false, false, false},
        {"refused by the hero", true, true, false, true},
    };
    for (const Case& c : cases) {
        body()->enoughMp = c.enoughMp;
        body()->refuseCasts = c.refused;
        body()->casts.clear();
        raid->setHeroSkillAttack(0);
        EXPECT_EQ(!body()->casts.empty(), c.casts) << c.what;
        EXPECT_EQ(raid->isSkillCooling(0), c.cools) << c.what;
        EXPECT_EQ(raid->getSkillBtn(0)->getOpacity(), c.cools ? 50 : 255) << c.what;
        EXPECT_EQ(raid->getJoystickLayer()->getChildByTag(100) != nullptr, c.cools) << c.what << ": the blocker";
        advance(2.1);  // the stand-in's cool time is 2 s
        ASSERT_FALSE(raid->isSkillCooling(0)) << c.what;
    }
}

TEST_F(RaidControlsTest, TheCoolTimeCardReadiesAllFourSlots) {
    enterRaid({1, 2, 3, 5});
    for (int k = 0; k < 4; ++k) raid->setHeroSkillAttack(k);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(raid->isSkillCooling(k)) << k;
    // The card is a flag on the hero that the scene uses up within one frame, clearing it as it
    // readies the slots.
    body()->setIsCard_Epic_CoolTimeReset(true);
    step(1);
    EXPECT_FALSE(body()->getIsCard_Epic_CoolTimeReset());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(raid->isSkillCooling(k)) << k;
        EXPECT_EQ(raid->getSkillBtn(k)->getOpacity(), 255) << k;
        EXPECT_FALSE(raid->getSkillCoolLabel(k)->isVisible()) << k;
        // Tags follow the slot: blockers are 100, 200, 300 and 400, gauges 1001 to 1004.
        EXPECT_EQ(raid->getJoystickLayer()->getChildByTag(100 * (k + 1)), nullptr) << k << ": the blocker";
        EXPECT_EQ(raid->getJoystickLayer()->getChildByTag(1001 + k), nullptr) << k << ": the gauge";
    }
    const size_t before = body()->casts.size();
    raid->setHeroSkillAttack(3);
    EXPECT_EQ(body()->casts.size(), before + 1) << "usable again at once";
}

TEST_F(RaidControlsTest, TheComboBadgeGoesThreePointSixSecondsAfterTheLastHit) {
    enterRaid();
    // setComboNow adds to the running combo: 2 and then 1 make the 3 expected below.
    dm->setComboNow(2);
    step(1);
    advance(2.0);
    dm->setComboNow(1);  // a new hit restarts the badge's time
    step(1);
    EXPECT_EQ(raid->getComboShown(), 3);
    // This is 5.4 s after the first hit but 3.4 s after the second, so a badge still up shows the
    // time was restarted. The next 0.3 s reach 3.7 s, past the limit.
    advance(3.4);
    EXPECT_EQ(dm->getComboNow(), 3) << "3.4 s after the last hit";
    EXPECT_GT(raid->getComboPanel()->getScale(), 0);
    advance(0.3);
    EXPECT_EQ(dm->getComboNow(), 0);
    EXPECT_EQ(raid->getComboShown(), 0);
    EXPECT_FLOAT_EQ(raid->getComboPanel()->getScale(), 0);
}

TEST_F(RaidControlsTest, TheParryButtonParriesUnlessTheHeroIsBlocked) {
    enterRaid();
    C_Button* parry = raid->getParryBtn();
    ASSERT_NE(parry, nullptr);
    const float W = raid->getJoystickLayer()->getContentSize().width;
    EXPECT_EQ(parry->getPosition(), eng::Vec2(W - 182, 63));
    EXPECT_FLOAT_EQ(parry->getScale(), 1.5f);
    // Its cool-down is set once and shown nowhere.
    EXPECT_FLOAT_EQ(raid->getParryCool(), 5.0f);
    ASSERT_NE(raid->getParryCoolLabel(), nullptr);
    EXPECT_FALSE(raid->getParryCoolLabel()->isVisible());
    EXPECT_EQ(raid->getParryCoolLabel()->getPosition(), eng::Vec2(W - 180, 50));
    struct Case {
        bool stunned, stopped;
        bool parries;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(eng::stringFormat("stunned %d stopped %d", c.stunned, c.stopped));
        const int before = body()->parries;
        body()->setStunned(c.stunned);
        body()->setIsStop(c.stopped);
        // The button's position is relative to its parent, while the injected touch needs world
        // coordinates.
        const eng::Vec2 at = parry->getParent()->convertToWorldSpace(parry->getPosition());
        eng::InputInjector::down(3, at);
        step(1);
        // Read while the finger is still down: the parry comes on the press, not on the release.
        EXPECT_EQ(body()->parries - before, c.parries ? 1 : 0);
        eng::InputInjector::up(3, at);
        step(1);
        body()->setStunned(false);
        body()->setIsStop(false);
    }
}

TEST_F(RaidControlsTest, AHitDrainsTheTrailInThirteenStepsAndDarkensTheEdges) {
    enterRaid();
    body()->setHpNow(body()->getMaxHp() * 0.4);
    body()->setIsHit(true);
    step(1);
    EXPECT_FALSE(body()->getIsHit());
    // A twelfth of the 60-point gap per frame, thirteen frames: one step past the HP.
    step(13);
    // The trail starts at 100 with HP at 40, so a frame takes 60 / 12 = 5 and thirteen frames take
    // 65, leaving 35.
    EXPECT_NEAR(raid->getHpTrailBar()->getPercentage(), 35, 0.01);
    // 65 * 2.55 is 165.75, which the cast cuts to 165.
    EXPECT_EQ(raid->getLowHpTop()->getOpacity(), static_cast<int>((100 - 35) * 2.55f));
    step(3);
    EXPECT_NEAR(raid->getHpTrailBar()->getPercentage(), 35, 0.01) << "and rests there";
    EXPECT_EQ(raid->getHitFlashTop(), nullptr) << "the raid has no red hit flash";
}

TEST_F(RaidControlsTest, PickedCardsShowInTheirSlotsFromTheirGradesTable) {
    enterRaid();
    struct Case {
        int count, grade, card;
        const char* table;  // of slot `count`, or null for no change
    };
    const Case cases[] = {{1, 2, 1, "card_epic"}, {2, 0, 4, "card_common"}, {3, 3, 2, "card_legendary"},
                          {4, 1, 1, nullptr}};
    std::string first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        dm->resetSelectCardCount();
        for (int i = 0; i < c.count; ++i) dm->addSelectCardCount();
        // Slots count from 0, so the pick that brings the count to 3 fills slot 2.
        if (c.table) dm->setSelectCardInfo(c.grade, c.card, c.count - 1);
        dm->setIsSelectCard(true);
        step(1);
        EXPECT_FALSE(dm->getIsSelectCard());
        if (!c.table) continue;
        const std::string frame = dm->getXmlGameData(c.table, c.card * 20 + 1, 11);
        // Without this, an empty table entry could match a slot that shows no frame.
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(raid->getCardSlot(c.count - 1)->getRendererNormal()->getFrameName(), frame);
        if (c.count == 1) first = frame;
    }
    EXPECT_EQ(raid->getCardSlot(0)->getRendererNormal()->getFrameName(), first) << "a fourth pick changes no slot";
}

TEST_F(RaidControlsTest, TheAttackButtonPutsTheCameraThreeSecondsOff) {
    enterRaid();
    C_Button* attack = raid->getAttackBtn();
    ASSERT_NE(attack, nullptr);
    // Lets the delay run down to 1.5 or less, for at most 40 * 0.1 = 4 s, so that the rise to 3
    // can only come from the press.
    for (int i = 0; i < 40 && raid->getCameraDelay() > 1.5f; ++i) advance(0.1);
    ASSERT_LE(raid->getCameraDelay(), 1.5f);
    const eng::Vec2 at = attack->getParent()->convertToWorldSpace(attack->getPosition());
    eng::InputInjector::down(3, at);
    step(1);
    // The frame that handles the press may already take a little off, hence the tolerance.
    EXPECT_NEAR(raid->getCameraDelay(), 3.0f, 0.05f);
    eng::InputInjector::up(3, at);
    step(1);
}

}  // namespace
}  // namespace scenes_test
