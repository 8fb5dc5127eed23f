// The stage scene from the fade-in on: the hero's entry, the battle ticks, the per-frame battle
// tick in its fixed order, the camera that re-centres the world once a second, the HP trail,
// the hit flash, the combo panel, and the stop after a clear and the resume after a revive.
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_SKILL_SLOTS.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/CCShake.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Card pictures by grade: 0 common, 1 rare, 2 epic, 3 legendary.
const char* const kCardTables[4] = {"card_common", "card_rare", "card_epic", "card_legendary"};

// The gap between the trail bar and the real HP is divided into this many equal steps, one taken
// per tick of setHpProgressBarAni.
constexpr int kHpTrailSteps = 12;
}  // namespace

void TEST_SCENE::setHeroStart() { bringHeroOn(); }

// Shared by the first entry and by the revive in setResumeAll, so a change here shows in both.
void TEST_SCENE::bringHeroOn() {
    setJoysticAnimation();
    if (C_UNIT* hero = m_pHero.get()) {
        if (hero->getSprite()) hero->getSprite()->setVisible(true);
        hero->setStartAnimation();
    }
    m_pLayerBattle->runAction(
        Sequence::create(DelayTime::create(0.2f), CCShake::actionWithDuration(0.5f, 3.0f, 1.5f)));
}

// An interval of 0 means once a frame. update2 first runs after roomMachineDelay and opens room 1;
// from then on setWave1 takes it off and checkMonCount puts it back, so it is not a steady tick
// like the others.
void TEST_SCENE::gameStart() {
    schedule(&TEST_SCENE::deleteDeadUnit, 1.0f, kRepeatForever, 1.0f);
    schedule(&TEST_SCENE::updateText, 0.1f, kRepeatForever, 0);
    schedule(&TEST_SCENE::updateJoystick, 0, kRepeatForever, m_variant.stickStartDelay);
    schedule(&TEST_SCENE::update1, 0, kRepeatForever, 0);
    schedule(&TEST_SCENE::update2, 0.1f, kRepeatForever, m_variant.roomMachineDelay);
    // The game speed is the interval of update3, so an earlier schedule is dropped first and the
    // tick takes the current speed.
    unschedule(&TEST_SCENE::update3);
    schedule(&TEST_SCENE::update3, store()->getGameSpeed(), kRepeatForever, 0);
    schedule(&TEST_SCENE::pausePopupCheck, 1.0f, kRepeatForever, 1.0f);
}

void TEST_SCENE::deleteDeadUnit(float) { C_UNITMGR::init()->deleteDeadUnit(); }

void TEST_SCENE::bulletUpdate(float dt) { C_BULLETMGR::init()->update1(dt); }

// Units, bullets and goods move first; the HUD and camera parts then read the hero's state as it
// stands after that move. The one-shot flags for a hit, a used card, a chosen card and a cooldown
// reset are cleared here once handled, since a flag left up would be handled again on the next
// frame. The boss show and setUnSchedule take this tick off.
void TEST_SCENE::update1(float dt) {
    C_DATA_MANAGER* dm = store();
    C_UNITMGR* units = C_UNITMGR::init();
    units->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    C_GOODS_MGR::init()->update1(dt);
    units->checkArrow();

    // Cooldown overlays stand still while the controls are hidden.
    C_SKILL_SLOTS::holdSweeps(slotView(), m_pJoystickLayer->isVisible());

    C_UNIT* hero = m_pHero.get();
    // The far and back map layers animate only while the hero runs.
    if (dm->getHeroIsRun() || (hero && hero->isRun())) {
        m_pLayerBg1->resume();
        m_pLayerBg2->resume();
    } else {
        m_pLayerBg1->pause();
        m_pLayerBg2->pause();
    }

    C_SKILL_SLOTS::countDown(slotView(), dt, hero);
    if (hero && hero->getIsCard_Epic_CoolTimeReset()) {
        // Cleared together with the reset, so one card readies the slots once and not on the
        // following frames too.
        hero->setIsCard_Epic_CoolTimeReset(false);
        C_SKILL_SLOTS::readyAll(slotView(), m_pJoystickLayer, hero, false);
    }

    runDashLock(dt);

    // Both jump blocks count the same m_fJumpCoolTime. This one stands aside while m_bJump2 is
    // set; otherwise dt would be subtracted twice a frame and the lock would last half as long.
    if (m_bJump1 && !m_bJump2) {
        m_fJumpCoolTime -= dt;
        if (m_fJumpCoolTime < 0) {
            if (m_pJumpCoolLabel) m_pJumpCoolLabel->setVisible(false);
            m_bJump1 = false;
            m_fJumpCoolTime = 1.0f;
        }
    }
    if (m_bJump2) {
        m_fJumpCoolTime -= dt;
        if (m_fJumpCoolTime < 0) {
            // The second jump releases both locks at once and refills the timer to 1 s for the
            // next jump.
            m_bJump1 = m_bJump2 = false;
            if (m_pJumpCoolLabel) m_pJumpCoolLabel->setVisible(false);
            m_fJumpCoolTime = 1.0f;
        }
    }

    if (hero && m_variant.dashEndsEarly) {
        // m_bDashEndHandled lets the end of a dash call cancelDash once instead of on each later
        // frame in which the hero is not dashing.
        if (!m_bDashEndHandled && !hero->getIsDash()) {
            m_bDashEndHandled = true;
            cancelDash();
        }
        if (hero->getIsThornHit()) cancelDash();
    }

    if (dm->getIsSelectCard()) {
        const int n = dm->getSelectCardCount();
        // The count is 1-based and points to the newest card: n = 2 reads entry 1 and fills slot
        // 1. A grade outside 0 to 3 skips the picture, but onCardsChosen still runs. The flag is
        // cleared even when n is out of range.
        if (n >= 1 && n <= 3) {
            const int grade = dm->getSelectCardGrade(n - 1);
            const int type = dm->getSelectCardType(n - 1);
            C_Button* slot = m_pCardSlot[static_cast<size_t>(n - 1)];
            // The picture name is read from row type * 20 + 1, column 11, so type 3 reads row 61.
            if (slot && grade >= 0 && grade <= 3)
                slot->loadTextureNormal(dm->getXmlGameData(kCardTables[grade], type * 20 + 1, 11),
                                        ui::TextureResType::PLIST);
            onCardsChosen(n);
        }
        dm->setIsSelectCard(false);
    }

    // Runs when the count has risen above the one on show. stopAllActions drops the pending
    // resetCombo, so each rise starts the 0.1 + 3.5 = 3.6 s before the reset again.
    if (m_nComboShown < dm->getComboNow() && m_pComboPanel) {
        m_pComboPanel->setScale(0);
        m_nComboShown = dm->getComboNow();
        if (m_pComboNumber) m_pComboNumber->setString(stringFormat("%d", m_nComboShown));
        m_pComboPanel->stopAllActions();
        m_pComboPanel->runAction(Sequence::create(
            Spawn::create(EaseIn::create(ScaleTo::create(0.1f, 1.5f), 5.0f), FadeIn::create(0.1f)),
            DelayTime::create(3.5f), CallFunc::create([this] { resetCombo(); })));
    }

    if (hero && !m_bLeaving) {
        // With cardFirst the hit stays flagged and is taken on the next frame, because the card
        // flag is cleared further down in this one. A hit on a dead hero is skipped here and stays
        // flagged.
        const bool cardFirst = m_variant.cardUseBeforeHit && hero->getIsUseCard();
        if (!cardFirst && hero->getIsHit() && !hero->isDie()) {
            startHpTrail();
            setHeroHitEffect();
            hero->setIsHit(false);
        }
        if (hero->getIsUseCard()) {
            startHpTrail();
            hero->setIsUseCard(false);
        }
    }

    m_fCameraDelay -= dt;
    if (m_fCameraDelay <= 0) {
        setLayerPosition();
        m_fCameraDelay = m_variant.cameraEvery;
    }

    if (hero && m_pEyesight) {
        if (hero->getIsEyesSightDecrease()) {
            // The fade starts on the change from hidden to visible; without this check it would be
            // started again on each frame.
            if (!m_pEyesight->isVisible()) {
                m_pEyesight->setVisible(true);
                m_pEyesight->runAction(FadeIn::create(0.5f));
            }
        } else {
            m_pEyesight->setVisible(false);
        }
    }

    if (m_variant.followsControlLayout && dm->getJoystickPosChange()) {
        resetJoystickPos();
        dm->setJoystickPosChange(false);
    }
}

// Counts down the lock behind m_bDash, which is separate from the dash's own length in
// m_fDashTime, and refills it to 1 s when it runs out.
void TEST_SCENE::runDashLock(float dt) {
    if (!m_bDash) return;
    m_fDashCoolTime -= dt;
    if (m_fDashCoolTime < 0) {
        if (m_pDashCoolLabel) m_pDashCoolLabel->setVisible(false);
        m_bDash = false;
        m_fDashCoolTime = 1.0f;
    }
}

// Sends the trail bar from where it stands to the hero's real HP. With the bar at 90 and 300 of
// 500 HP left, percent is 60 and the step is (90 - 60) / 12 = 2.5. If HP has gone up the step is
// negative and the bar rises. A maximum of 0 counts as 0 percent, which avoids a division by zero.
void TEST_SCENE::startHpTrail() {
    C_UNIT* hero = m_pHero.get();
    if (!hero || !m_pHpTrailBar) return;
    const double max = hero->getMaxHp();
    const double percent = max > 0 ? hero->getHp() * 100 / max : 0;
    m_fHpTrailStep = static_cast<float>((m_pHpTrailBar->getPercentage() - percent) / kHpTrailSteps);
    // A trail still under way is replaced. Its remaining distance is not lost, because the new
    // step was measured from the bar's present value.
    unschedule(&TEST_SCENE::setHpProgressBarAni);
    schedule(&TEST_SCENE::setHpProgressBarAni, 0, kHpTrailSteps, 0);
}

void TEST_SCENE::setHpProgressBarAni(float) {
    if (!m_pHpTrailBar) return;
    m_pHpTrailBar->setPercentage(m_pHpTrailBar->getPercentage() - m_fHpTrailStep);
    // The low-HP edges grow stronger as the bar sinks: 100 percent gives 0, and 40 percent gives
    // 60 * 2.55 = 153.
    const uint8_t strength = static_cast<uint8_t>((100 - m_pHpTrailBar->getPercentage()) * 2.55f);
    if (m_pLowHpTop) m_pLowHpTop->setOpacity(strength);
    if (m_pLowHpBottom) m_pLowHpBottom->setOpacity(strength);
}

void TEST_SCENE::setHeroHitEffect() {
    for (Scale9Sprite* flash : {m_pHitFlashTop, m_pHitFlashBottom}) {
        if (!flash) continue;
        // Stopping the old actions also drops their pending callback, which would otherwise hide
        // the new flash halfway through.
        flash->stopAllActions();
        flash->setOpacity(0);
        flash->setVisible(true);
    }
    // Both flashes last 0.1 + 0.2 + 0.1 = 0.4 s, so a single callback, on the top one, is enough
    // to hide the pair at the end.
    auto flashOnce = [](bool last, TEST_SCENE* self) {
        Sequence* s = Sequence::create(EaseIn::create(FadeIn::create(0.1f), 2.0f), FadeOut::create(0.2f),
                                       DelayTime::create(0.1f));
        if (!last) return s;
        return Sequence::create(s, CallFunc::create([self] { self->setHeroHitEffectOrignal(); }));
    };
    if (m_pHitFlashTop) m_pHitFlashTop->runAction(flashOnce(true, this));
    if (m_pHitFlashBottom) m_pHitFlashBottom->runAction(flashOnce(false, this));
}

void TEST_SCENE::setHeroHitEffectOrignal() {
    for (Scale9Sprite* flash : {m_pHitFlashTop, m_pHitFlashBottom}) {
        if (!flash) continue;
        flash->setOpacity(0);
        flash->setVisible(false);
    }
}

// The stored count and m_nComboShown must fall together. If the shown count stayed at 8, update1
// would not open the panel again until a combo reached 9.
void TEST_SCENE::resetCombo() {
    if (m_pComboPanel) m_pComboPanel->setScale(0);
    store()->resetComboNow();
    m_nComboShown = 0;
}

// Glides the world until the hero is at the screen centre. x is his place in the layer and L the
// layer's offset, so x + L is his place on screen. With W = 960, x = 1500 and L = -900 he stands
// at 600, and dx is 480 - 600 = -120.
void TEST_SCENE::setLayerPosition() {
    C_UNIT* hero = m_pHero.get();
    if (!hero || !hero->getSprite()) return;
    C_DATA_MANAGER* dm = store();
    Node* cha = dm->getInGameCharacterLayer();
    if (!cha) return;
    const float x = hero->getSprite()->getPositionX();
    const float L = cha->getPositionX();
    const float W = m_winSize.width;
    const int left = dm->getInGameWaveLeftNum(), right = dm->getInGameWaveRightNum();
    bool move = false;
    // Facing right, the hero must be past the first half screen of the leftmost open room and the
    // layer must still be short of its right limit; facing left is the mirrored test. The limits
    // follow the left and right room numbers, which rise as gates close and open.
    if (heroFacesRight())
        move = x > kRoomWidth * static_cast<float>(left - 1) + W / 2 && L > 480 - kRoomWidth * static_cast<float>(right);
    else
        move = x < kRoomWidth * static_cast<float>(right) - 180 && L < kRoomWidth - kRoomWidth * static_cast<float>(left);
    if (!move) return;
    const float dx = W / 2 - (x + L);
    // The layers get the same dx so that they stay in step. The wait and the glide take 0.7 s;
    // with a shorter cameraEvery the next dx would be measured from a layer still on its way, and
    // the moves would add up to too much.
    for (Node* n : worldLayers()) {
        if (!n) continue;
        n->runAction(Sequence::create(DelayTime::create(0.2f), EaseInOut::create(MoveBy::create(0.5f, Vec2(dx, 0)), 2.0f)));
    }
}

// Stops the dash tick and refills m_fDashTime for the next dash. The lock in m_bDash is left
// alone, so runDashLock goes on counting it.
void TEST_SCENE::cancelDash() {
    unschedule(&TEST_SCENE::updateDash);
    setRunFlags(true, false, false);
    m_fDashTime = m_variant.dashLength;
}

// Takes off the frame tick, the hazard countdown and the movement ticks. update2, update3 and the
// one-second checks are not touched here.
void TEST_SCENE::setUnSchedule() {
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateStageObject);
    unschedule(&TEST_SCENE::updateJoystick);
    unschedule(&TEST_SCENE::updateJump);
    unschedule(&TEST_SCENE::updateJump2);
    unschedule(&TEST_SCENE::updateDash);
    m_pLayerBg1->stopAllActions();
    m_pLayerBg2->stopAllActions();
    if (C_UNIT* hero = m_pHero.get()) hero->setSkillAttack();
}

void TEST_SCENE::setResumeAll() {
    C_UNITMGR* units = C_UNITMGR::init();
    // The stun and the removal of monster bullets come before unfreezeBattle, so the hero is back
    // before the enemies can act again.
    units->setMonAllStun(m_variant.reviveStun);
    C_BULLETMGR::init()->deleteMonBulletAll();

    bringHeroOn();
    unparkControls();
    m_bPause = false;
    unfreezeBattle();
    units->resumeAll();

    // The failure popups left the time scale at 1: the revived battle runs at its game speed.
    applyGameSpeed(store()->getGameSpeed());

    schedule(&TEST_SCENE::checkFailed, 1.0f, kRepeatForever, 1.0f);
    schedule(&TEST_SCENE::update1, 0, kRepeatForever, 0);
    setAutoPlayOnOff(store()->getAutoType() == 1);
}

// The two flags choose whether units and bullets pause as well; the scene's scheduled methods,
// both skill managers and the cooldown timers stop in either case. Schedules are paused, not
// removed, so unfreezeBattle can carry on with them.
void TEST_SCENE::freezeBattle(bool units, bool projectiles) {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    if (projectiles) C_BULLETMGR::init()->pauseAll();
    // The timers are nodes of their own, which pausing the scene's target does not reach. Slots
    // without a timer are null.
    for (ProgressTimer* t : m_pSkillCoolTimer)
        if (t) t->pause();
    if (units) C_UNITMGR::init()->pauseAll();
}

// Resumes everything freezeBattle can pause, whichever flags it was given, so the caller need not
// remember them.
void TEST_SCENE::unfreezeBattle() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    C_SKILLMGR::init()->resumeAll();
    C_MON_SKILLMGR::init()->resumeAll();
    C_BULLETMGR::init()->resumeAll();
    C_UNITMGR::init()->resumeAll();
    for (ProgressTimer* t : m_pSkillCoolTimer)
        if (t) t->resume();
}

// Moves the control layer away instead of hiding it. update1 passes isVisible() to holdSweeps, and
// parking leaves that value as it was.
void TEST_SCENE::parkControls() { m_pJoystickLayer->setPosition(0, m_variant.parkedY); }

void TEST_SCENE::unparkControls() { m_pJoystickLayer->setPosition(0, 0); }
