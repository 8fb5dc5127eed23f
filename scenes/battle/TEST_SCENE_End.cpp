// The end of a stage: the once-a-second timer with the 300-s limit and the two boost
// countdowns; the clear test, the timed clear sequence and every record a clear stores; the
// death check with its single revive offer; defeat and time over; the pause popup and the back
// key; the one result handler through which every popup restarts, resumes or leaves the stage.
#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "scenes/battle/C_AUTO_SELL.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Column numbers passed to stageCell. The cells hold the mission type that isClearStarMission
// tests for the second and the third star. The first star has no column, because a clear earns it
// by itself.
constexpr int kMissionTwoColumn = 28;
constexpr int kMissionThreeColumn = 29;
// Both countdowns in update3 accept remaining times from 1 up to and including this value. Zero, a
// negative number or anything larger falls into the branch that sets the countdown to 0 and ends
// the boost.
constexpr int kBoostLimit = 18000000;  // a boost time above this is no running boost
constexpr int kPausePopupTag = 2000;

// Failure popups, clear records and leaving run in real time: the normal speed follows, so a
// late slow-motion release cannot speed the popups up again.
void realTime() {
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::setTimeScale(1.0f);
}

// getInstance may return null here, unlike the init calls elsewhere, so with no toast manager
// there is nothing to delete and the call does nothing.
void deleteItemToasts() {
    if (C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance()) toasts->deleteAllItemSlot();
}

void deletePopup(Custom_Pop* popup) {
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->deletePopup(popup);
}

// Puts the text on the main scene layer kept in the store, not on a layer of this scene. If the
// manager, that layer or a free slot is missing, the message is dropped silently.
void mainSceneToast(const char* text) {
    C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance();
    Node* layer = store()->getMainSceneLayer();
    if (!toasts || !layer) return;
    if (C_SimplePop_Slot* slot = toasts->createSlot()) slot->setSlot(layer, "", text, 1, 2, 0, 0);
}
}  // namespace

// --- The timer

void TEST_SCENE::update3(float dt) {
    C_DATA_MANAGER* dm = store();
    // This sum is the one clock behind the time limit, star mission 1 and the stored clear time.
    // checkClear unschedules update3, so the value stands still during the clear sequence and
    // setClearPop1 records the time at which the stage was cleared, not the time at which the
    // popup opened.
    m_fPlayTime += dt;
    if (m_variant.redTimeMark && m_fPlayTime == kRedTimeMark && m_pPlayTimeLabel) {
        m_pPlayTimeLabel->setTextColor(Color4B(255, 0, 0, 255));
        m_pPlayTimeLabel->setScale(1.1f);
    }
    // The comparison is strict, so a play time of exactly kTimeLimit still plays on. Unscheduling
    // first keeps the defeat from being opened again by a later tick.
    if (m_variant.timeLimit && m_fPlayTime > kTimeLimit) {
        unschedule(&TEST_SCENE::update3);
        setTimeOverDefeat();
    }
    dm->updateServerTime(dt);
    dm->updatePlayTime(dt);

    // Shared by the start and the end of the VIP boost. It is called after m_fSpeedShown and the
    // stored speed have been set, since it reads both of them: the first for the label, the second
    // for the tick interval.
    auto showSpeed = [this, dm] {
        if (m_pSpeedLabel) m_pSpeedLabel->setString(stringFormat("X%.1f", m_fSpeedShown));
        // One tick per real second at the new speed, rescheduled once this tick has returned.
        if (m_variant.vipSpeedKeepsTick)
            runAction(CallFunc::create([this, dm] { schedule(&TEST_SCENE::update3, dm->getGameSpeed(), kRepeatForever, 0); }));
    };
    // The countdown drops by one per tick, and the flag follows it one tick late at both ends.
    // With 1 left and the flag set, this tick brings it to 0 and the next one takes the else
    // branch, which clears the flag. The tick that switches the boost on does not count down.
    if (m_nVipRemain >= 1 && m_nVipRemain <= kBoostLimit) {
        if (dm->getIsVip()) {
            --m_nVipRemain;
        } else {
            dm->setIsVip(true);
            showMessage(dm->getTextData("TEXT_MAIN_133"), 0.5f, 3.0f);
            // The stored speed and the shown speed differ: 1.5 is shown as X2.0 and 2 as X3.0. The
            // boost moves a player on 1.5 up to 2, while one on any other speed keeps it. The end
            // of the boost reverses exactly this step.
            if (dm->getGameSpeed() == 1.5f) {
                dm->setGameSpeed(2);
                m_fSpeedShown = 3.0f;
                applyGameSpeed(dm->getGameSpeed());
                showSpeed();
            }
        }
    } else {
        m_nVipRemain = 0;
        if (dm->getIsVip()) {
            dm->setIsVip(false);
            if (dm->getGameSpeed() == 2.0f) {
                dm->setGameSpeed(1.5f);
                m_fSpeedShown = 2.0f;
                applyGameSpeed(dm->getGameSpeed());
                showSpeed();
            }
        }
    }
    // Same countdown as the VIP boost, but without a speed change, so the flag and the message are
    // enough.
    if (m_nExpRemain >= 1 && m_nExpRemain <= kBoostLimit) {
        if (dm->getIsExp()) {
            --m_nExpRemain;
        } else {
            dm->setIsExp(true);
            showMessage(dm->getTextData("TEXT_MAIN_133"), 0.5f, 3.0f);
        }
    } else {
        m_nExpRemain = 0;
        if (dm->getIsExp()) dm->setIsExp(false);
    }
    if (dm->getIsVersionPopup()) freezeBattle(true);
}

// Time over ends the run without the revive offer: it goes straight to the defeat popup, whereas a
// death passes through setFailedPop2. The unscheduled checkFailed can then no longer start a
// second defeat on top of this one.
void TEST_SCENE::setTimeOverDefeat() {
    unschedule(&TEST_SCENE::checkFailed);
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateJoystick);
    store()->saveDeadMonEa();
    parkControls();
    m_bPause = true;
    freezeBattle(true);
    if (m_pHpTrailBar) m_pHpTrailBar->setPercentage(0);
    pause();
    openResultPopup(C_POPUP_MGR::POPUP_DEFEAT);
}

// Common way to open a result: the popup is shown on this scene and its buttons are routed to
// popCallback_Ok. Returns null when the manager creates no popup, and the caller must then carry
// the flow on itself, as checkPrincessGetText does.
Custom_Pop* TEST_SCENE::openResultPopup(int value) {
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    // The victory screen ends the wait of the back key that the clear test began.
    if (value == C_POPUP_MGR::POPUP_CLEAR_RESULT || value == C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON) m_bClearing = false;
    Custom_Pop* p = popups->createPopup(value);
    if (!p) return nullptr;
    p->showPopup(this);
    p->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    return p;
}

// --- Clear

void TEST_SCENE::checkClear(float) {
    C_UNIT* hero = m_pHero.get();
    if (!hero || hero->isDie() || hero->getIsStop()) return;
    if (C_UNITMGR::init()->getMon()) return;
    C_DATA_MANAGER* dm = store();

    // From here until openResultPopup shows the victory screen, onKeyReleased ignores the back
    // key, so no pause box can open in the middle of the timed sequence.
    m_bClearing = true;
    unschedule(&TEST_SCENE::checkMonCount);
    // Removing its own schedule makes the sequence below start once. Otherwise the next poll would
    // find the field still empty and queue the four steps again.
    unschedule(&TEST_SCENE::checkClear);
    unschedule(&TEST_SCENE::bulletUpdate);
    unschedule(&TEST_SCENE::update3);

    holdControlsForClear();
    hero->setIdle();

    dm->saveDeadMonEa();
    m_bSkillBtnRefresh = false;
    if (m_pPauseBtn) m_pPauseBtn->setTouchEnabled(false);

    // Bullets and skills still in flight are halted and then deleted, with their managers emptied
    // of monster skills and bullets before the victory steps begin.
    C_BULLETMGR* bullets = C_BULLETMGR::init();
    bullets->pauseAll();
    bullets->stopAllAction();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR* monSkills = C_MON_SKILLMGR::init();
    monSkills->stopAllSkill();
    monSkills->deleteAll();
    bullets->deleteAll();

    // Four independent timers start together: zoom at 1 s, victory animation at 2 s, rewards at 3
    // s and setUnSchedule at 3.5 s. setClearPop adds 1 s of its own, so setClearPop1 runs at about
    // 4 s. Its stopAllActions would cancel the last timer if that delay were cut below half a
    // second.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setZoomInEffect(); })));
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { setClearParticle(); })));
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setClearPop(); })));
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setUnSchedule(); })));
}

// Auto play is switched off along with the manual controls, since otherwise it could go on
// steering the hero while the clear sequence runs.
void TEST_SCENE::holdControlsForClear() {
    parkControls();
    setAutoPlayOnOff(false);
    if (m_pJoystick) m_pJoystick->setIsToucheEnable(false);
}

void TEST_SCENE::setClearParticle() {
    SkeletonNode* victory = makeSkeleton("ui/spine/victory01/victory", 1.0f, 0.25f);
    victory->setName("victory");
    victory->setPosition(m_winSize.width / 2, m_winSize.height / 2 + 15);
    victory->setAnimation(0, "start_01", false);
    addChild(victory);
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageClear.mp3", false, 1.0f);
}

// Pays out the run's groceries and saves before any popup is shown, so these rewards do not depend
// on which button the player presses later.
void TEST_SCENE::setClearPop() {
    C_DATA_MANAGER* dm = store();
    const int n = dm->getSelectStageNum();
    // Every tenth stage counts for the daily quest and sets the unlock flag: stage 20 passes,
    // stage 25 does not. The quest entry is written only while its value is 2 or less.
    if (n % 10 == 0) {
        if (dm->getQuest_Daily_Value(0) <= 2) dm->setQuest_Daily_Value(0, 1);
        dm->setIsStageUnLock(true);
    }
    if (C_UNIT* hero = m_pHero.get()) hero->setIdle();
    m_pLayerBg1->stopAllActions();
    m_pLayerBg2->stopAllActions();

    C_ITEM_MGR::init()->saveInGameDataAll();
    // The index is the same in the run's list and in the permanent one. Kinds with no gain are
    // skipped, so no zero or negative amount is booked.
    for (int i = 0; i < 30; ++i) {
        const int gain = dm->getInGameGrocery(i);
        if (gain > 0) dm->setGroceryValue(i, gain);
    }
    // The run's enhance rolls are paid by the result with its gold and mana stones, as it shows
    // them: adding them here as well paid them twice.
    C_JSON_MGR::getInstance()->saveAndKeep();

    // Set before the next delay is queued, so the second until setClearPop1 is a real one even if
    // the battle ran faster.
    realTime();
    C_UNITMGR::init()->setMonCopyAllDie();
    // The progress call is made only when the cleared stage lies above the stored number and that
    // number is below 440. With 12 stored, clearing stage 13 passes, while replaying stage 12 or 5
    // leaves progress alone.
    if (dm->getKingdomStageNum() < 440 && dm->getKingdomStageNum() < n) dm->setKingdomStageNum(1);
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setClearPop1(); })));
    C_SOUND_MGR::getInstance()->playEffect("sounds/success.mp3", false, 1.0f);
}

// Stores the records of the clear and then opens the result. It is reached from setClearPop, from
// checkPrincessGetText and from closing a princess popup.
void TEST_SCENE::setClearPop1() {
    C_DATA_MANAGER* dm = store();
    const int type = dm->getSelectStageType();
    const int difficulty = dm->getStageDifficulty(type);
    const int n = dm->getSelectStageNum();

    dm->setStagePlayTime(m_fPlayTime);
    // The play time is cut to whole seconds, so 95.7 is stored as 95. Time, combo and star count
    // are addressed with n - 1, the star mission flags with n, and the two forms must not be
    // mixed.
    dm->setClearStageTime(type, difficulty, n - 1, static_cast<int>(m_fPlayTime));
    dm->setClearStageCombo(type, difficulty, n - 1, dm->getComboMax());

    dm->setClearStageStarMission01(type, difficulty, n, true);
    bool two = false, three = false;
    // A mission missed in this run still counts if an earlier run earned it. Say mission two was
    // won before and missed now, and mission three is met now: both flags are true and 1 + 1 + 1
    // gives 3 stars, so a weaker replay does not lose a star.
    if (isClearStarMission(stageCell(kMissionTwoColumn))) {
        dm->setClearStageStarMission02(type, difficulty, n, true);
        two = true;
    } else {
        two = dm->getIsClearStageStarMission02(type, difficulty, n);
    }
    if (isClearStarMission(stageCell(kMissionThreeColumn))) {
        dm->setClearStageStarMission03(type, difficulty, n, true);
        three = true;
    } else {
        three = dm->getIsClearStageStarMission03(type, difficulty, n);
    }
    dm->setQuest_Story_Value(6, 1);
    // Every fifth stage feeds this second story quest entry, so stage 25 counts as well as stage
    // 20.
    if (n % 5 == 0) dm->setQuest_Story_Value(8, 1);
    dm->setClearStageStar(type, difficulty, n - 1, 1 + (two ? 1 : 0) + (three ? 1 : 0));
    dm->setStageClearLatestNum(type, n);

    parkControls();
    freezeBattle(false);
    // Drops whatever timed steps are still queued on the scene, so none of them fires behind the
    // result popup.
    stopAllActions();
    openResultPopup(C_POPUP_MGR::POPUP_CLEAR_RESULT);
}

// Judges one mission type against the state at the moment of the call, so it must run before that
// state is reset. An unknown type is simply not met, and setClearPop1 then falls back on the
// stored flag.
bool TEST_SCENE::isClearStarMission(int type) {
    C_DATA_MANAGER* dm = store();
    // Without a health bar the value is 0, so types 2 and 3 fail. The figure is a percentage, not
    // hit points.
    const float hp = m_pHpBar ? m_pHpBar->getPercentage() : 0;
    const int grade = dm->getSelectCardGradeMax();
    const int combo = dm->getComboMax();
    switch (type) {
        case 1: return m_fPlayTime <= 120;
        case 2: return hp >= 50;
        case 3: return hp >= 75;
        // Types 4 and 5 overlap at one value: exactly 10 skill uses satisfies both, 9 only the
        // second and 11 only the first.
        case 4: return m_nSkillUseCount > 9;
        case 5: return m_nSkillUseCount <= 10;
        case 6: return dm->getIsEquipmentFarming();
        case 7: return dm->getIsGroceryFarming();
        case 8: return grade > 2;
        case 9: return grade > 3;
        case 10:
            return dm->getIsExpBooster() || dm->getIsGoldBooster() || dm->getIsManaStoneBooster() ||
                   dm->getIsUpgradeStoneBooster();
        case 11: return combo >= 30;
        case 12: return combo >= 50;
        case 13: return combo >= 100;
        case 14: return combo >= 200;
        case 15: return combo >= 300;
        default: return false;
    }
}

// --- Death, revive and defeat

void TEST_SCENE::checkFailed(float) {
    C_UNIT* hero = m_pHero.get();
    // A hero that is gone counts as dead, so the run still ends when the unit has been removed.
    if (hero && !hero->isDie()) return;
    // The check removes itself, so one death starts one defeat sequence. After a revive, another
    // death is noticed only if checkFailed has been scheduled again.
    unschedule(&TEST_SCENE::checkFailed);
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateJoystick);
    parkControls();
    m_bPause = true;
    freezeBattle(false, m_variant.defeatPausesProjectiles);
    if (m_pHpTrailBar) m_pHpTrailBar->setPercentage(0);
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { setFailedPop(); })));
}

// Second step of the defeat, half a second after the death. The popup follows after
// m_variant.failedPopDelay, counted in real time because realTime has run first.
void TEST_SCENE::setFailedPop() {
    realTime();
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    if (m_variant.gameOverBanner) {
        const Size ui = m_pUILayer->getContentSize();
        Sprite* banner = Sprite::create("gameover.png");
        banner->setName("gameover");
        banner->setPosition(ui.width / 2, ui.height / 2 - 10);
        m_pUILayer->addChild(banner);
        // The banner rises 20 units in 1 s, stays for 1 s, fades in 0.3 s and then removes itself,
        // so nothing has to clean it up by name.
        banner->runAction(
            Sequence::create(EaseOut::create(MoveTo::create(1.0f, Vec2(ui.width / 2, ui.height / 2 + 10)), 3.0f),
                             DelayTime::create(1.0f), FadeOut::create(0.3f), RemoveSelf::create()));
    }
    runAction(Sequence::create(DelayTime::create(m_variant.failedPopDelay), CallFunc::create([this] { setFailedPop2(); })));
}

void TEST_SCENE::setFailedPop2() {
    C_DATA_MANAGER* dm = store();
    // The flag is set when the offer is shown, not when it is accepted, so turning it down uses it
    // up too. With too few diamonds the popup is skipped and the flag stays unset. The advert
    // button sits behind the same diamond check.
    if (!dm->getIsResurrection() && dm->getDia() >= kReviveDiamonds) {
        dm->setIsResurrection(true);
        openResultPopup(C_POPUP_MGR::POPUP_YOU_DIE);
        return;
    }
    openDefeat();
}

void TEST_SCENE::openDefeat() {
    store()->saveDeadMonEa();
    parkControls();
    freezeBattle(false);
    pause();
    openResultPopup(C_POPUP_MGR::POPUP_DEFEAT);
}

// Reached after the revive offer is given up. checkFailed has by then unscheduled the update loops
// and parked the controls.
void TEST_SCENE::setPopupDefeat() { openResultPopup(C_POPUP_MGR::POPUP_DEFEAT); }

// Polls once a second for the reward flag in the store. The flag is cleared as soon as it is seen,
// so one advert gives one revive, and the hero is revived before the battle resumes 0.2 s later.
void TEST_SCENE::checkAdResurrection(float) {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsAdResurrectionReward()) return;
    dm->setIsAdResurrectionReward(false);
    unschedule(&TEST_SCENE::checkAdResurrection);
    if (C_UNIT* hero = m_pHero.get()) hero->setResurrection();
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->deletePopup(popups->getLastPopup());
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { setResumeAll(); })));
}

// --- Pause

void TEST_SCENE::openPauseBox(const char* title, const char* message, const char* message1, float spread,
                              const std::array<const char*, 3>& captions, bool tagged) {
    C_DATA_MANAGER* dm = store();
    Sprite* board = Sprite::createWithSpriteFrameName(m_variant.pauseBoard);
    board->setScale(m_variant.pauseBoardScale);
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, board));
    if (!box) return;
    box->setName("pause_popup");
    if (tagged) box->setTag(kPausePopupTag);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    const char* const images[3] = {"11_battle_puase_replay.png", "11_battle_puase_home.png", "11_battle_puase_next.png"};
    // Position and tag both come from i: with a spread of 84 the buttons stand at -84, 0 and 84.
    // Their tags count up from TAG_PAUSE_REPLAY, so the tag values for replay, home and continue
    // must stay consecutive and in this order for popCallback_Ok to match them.
    for (int i = 0; i < 3; ++i)
        box->addButton(m_variant.pauseButtonImage ? m_variant.pauseButtonImage : images[i], "", "",
                       ui::TextureResType::PLIST, Vec2(spread * static_cast<float>(i - 1), m_variant.pauseButtonY),
                       dm->getTextData(captions[static_cast<size_t>(i)]), TAG_PAUSE_REPLAY + i);
    const float W = m_winSize.width, H = m_winSize.height;
    const Color3B grey(166, 161, 139);
    box->setTitleString(dm->getTextData(title));
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setPosition_Title(Vec2(W / 2, H / 2 + 40));
    box->setMessageString(dm->getTextData(message));
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
    if (message1) {
        box->setPosition_Msg(Vec2(W / 2, H / 2));
        box->setMessageString1(dm->getTextData(message1));
        box->setFontName_Msg1(dm->getFontList());
        box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
        box->setColor_Msg1(Color3B(35, 209, 26));
        box->setPosition_Msg1(Vec2(W / 2, H / 2 - 70));
    }
    box->showPopup(this);
    m_pauseBox = box;
}

void TEST_SCENE::setPausePopup() {
    parkControls();
    m_bPause = true;
    freezeBattle(true);
    openPauseBox("TEXT_INFINITY_STAGE_27", "TEXT_INFINITY_STAGE_28", nullptr, 84,
                 {"TEXT_INFINITY_STAGE_31", "TEXT_INFINITY_STAGE_32", "TEXT_INFINITY_STAGE_33"}, true);
}

// Turns a pause request left in the store into the popup. The request is cleared afterwards, so it
// opens one box and not one per poll.
void TEST_SCENE::pausePopupCheck(float) {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsPause(2)) return;
    setPausePopup();
    dm->setIsPause(2, false);
}

void TEST_SCENE::onKeyReleased(KeyCode code, Event*) {
    log("onKeyPressed %d", static_cast<int>(code));
    C_DATA_MANAGER* dm = store();
    // A blocked or locked back key ends here, before the pause state is touched.
    if (dm->getBlockType() > 1 || dm->getBackKeyLock()) return;
    if (code != KeyCode::KEY_BACK && code != KeyCode::KEY_BACKSPACE) return;
    if (m_bClearing) return;
    // The key works as a toggle: it closes the popup of a held battle and otherwise opens the
    // pause box.
    if (m_bPause) {
        m_bPause = false;
        if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) {
            // The pause box goes, even when it is the only popup or another stands over it; a
            // battle held by another popup (revive, defeat) closes the topmost one.
            Custom_Pop* box = m_pauseBox.get();
            const auto& open = popups->getPopupList();
            // Continue in popCallback_Ok closes the box without resetting m_pauseBox, so the
            // pointer alone does not prove that the box is still open. It is looked up in the list
            // of open popups before it is deleted.
            if (!box || std::find(open.begin(), open.end(), box) == open.end()) box = popups->getLastPopup();
            popups->deletePopup(box);
        }
        m_pauseBox.reset();
        unfreezeBattle();
        setVipTimeCheck();
        unparkControls();
        return;
    }
    setPausePopup();
}

// --- Results

void TEST_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    const int tag = popup ? popup->getTagNum() : 0;
    log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    C_DATA_MANAGER* dm = store();

    // Takes this tag and everything above it, ahead of the switch. A new button tag for the switch
    // must therefore be smaller than TAG_PRINCESS_FIRST or it would never get there.
    if (tag >= TAG_PRINCESS_FIRST) {
        deletePopup(popup);
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { setClearPop1(); })));
        return;
    }
    switch (tag) {
        case TAG_PAUSE_REPLAY:
        case TAG_RETRY:
            // Tested before anything is stopped or deleted, so a player short of energy sees the
            // message and can still pick another button. Having exactly restartEnergy is enough.
            if (dm->getPowerRoll() < m_variant.restartEnergy) {
                showMessage(dm->getTextData("TEXT_KINGDOM_STAGE_36"), 0, 1.0f);
                return;
            }
            stopAllActions();
            deleteItemToasts();
            deletePopup(popup);
            // The daily quest entry is written for a replay from the pause box, not for a retry
            // from the result.
            if (tag == TAG_PAUSE_REPLAY && dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
            dm->minPowerRoll(m_variant.restartEnergy);
            dm->restartPowerChargeClock();
            m_bLeaving = true;
            restartStage(tag == TAG_PAUSE_REPLAY, tag == TAG_RETRY);
            return;
        case TAG_PAUSE_HOME:
        case TAG_MAIN:
        case TAG_NEXT:
            returnHome(popup);
            return;
        case TAG_PAUSE_CONTINUE:
            unparkControls();
            m_bPause = false;
            deletePopup(popup);
            unfreezeBattle();
            return;
        // The card box freezes the battle without parking the controls, so its buttons resume
        // without unparkControls, unlike the pause box.
        case TAG_CARD_FIRST:
        case TAG_CARD_FIRST + 1:
        case TAG_CARD_LAST:
            m_bPause = false;
            deletePopup(popup);
            unfreezeBattle();
            return;
        case TAG_GIVE_UP:
            deletePopup(popup);
            runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { setPopupDefeat(); })));
            return;
        case TAG_REVIVE:
            // The balance is checked again at the press, since the offer was made earlier. If it
            // no longer suffices, nothing is charged and the popup stays.
            if (dm->getDia() < kReviveDiamonds) return;
            dm->minDia(kReviveDiamonds, true);
            if (C_UNIT* hero = m_pHero.get()) hero->setResurrection();
            deletePopup(popup);
            runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { setResumeAll(); })));
            return;
        case TAG_AD_REVIVE: {
            if (!dm->getIsServerConnect()) {
                mainSceneToast("Server connect error!");
                return;
            }
            platform::AdMob& ads = platform::AdMob::instance();
            if (!ads.isAvailable("rewarded")) {
                mainSceneToast("AD Loading Error!");
                return;
            }
            // The reward type is set before the advert is shown, so it is already in place when
            // the reward comes in.
            dm->setAdmobRewardType(21);
            ads.show("rewarded");
            deletePopup(popup);
            // The poll below runs on this scene's scheduler, which must not be paused, or
            // checkAdResurrection would never tick and the reward would go unnoticed.
            Director::getInstance()->getScheduler()->resumeTarget(this);
            schedule(&TEST_SCENE::checkAdResurrection, 1.0f, kRepeatForever, 0);
            return;
        }
        default:
            return;
    }
}

// The first argument is unused; the second adds the VIP check and real time for a retry from the
// result.
void TEST_SCENE::restartStage(bool, bool fromResult) {
    gameOver(this);
    if (fromResult) {
        setVipTimeCheck();
        realTime();
    }
    Director* director = Director::getInstance();
    // Popping before pushing keeps the scene stack at its depth: hub and stage become hub and
    // fresh stage. Leaving the new stage with popScene then leads back to the hub and not to the
    // old battle.
    director->popScene();
    director->pushSceneWithFade(freshScene(), 1.0f);
    C_ITEM_MGR::init()->removeInGameDataAll();
}

void TEST_SCENE::returnHome(Custom_Pop* popup) {
    deleteItemToasts();
    store()->setNowPosition(0);
    deletePopup(popup);
    leaveWithCurtain();
}

void TEST_SCENE::leaveWithCurtain() {
    // Cancels delayed steps still queued on the scene, such as a pending popup, so they cannot
    // fire during the fade. The fade itself runs on the curtain and is not touched by a
    // stopAllActions on the scene.
    stopAllActions();
    m_bLeaving = true;
    realTime();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg_boss.mp3", true, true, 1.0f);
    // The curtain starts fully transparent above every other child and setPopScene is called when
    // its fade has ended, so the scene change happens behind a black screen.
    LayerColor* curtain = LayerColor::create(Color4B(0, 0, 0, 0), m_winSize.width, m_winSize.height);
    curtain->setName("leave_curtain");
    addChild(curtain, INT_MAX);
    curtain->runAction(Sequence::create(FadeIn::create(m_variant.leaveFade), CallFunc::create([this] { setPopScene(); })));
    C_ITEM_MGR::init()->removeInGameDataAll();
}

void TEST_SCENE::setPopScene() {
    m_bLeaving = true;
    // The teardown needs this scene's layers and schedules, so it comes before popScene. After the
    // pop only the store is used, no member of the scene.
    gameOver(this);
    setVipTimeCheck();
    Director::getInstance()->popScene();
    C_DATA_MANAGER* dm = store();
    // The stage took the back key at its start and frees it only when its first room starts: a
    // stage left before that hands the hub, which is shown again and not built anew, its key back.
    dm->setBackKeyLock(false);
    dm->restoreHubLayers();
    dm->setGamePlayScene(1);
}

// Teardown shared by restart, leaving and next stage. It does not change the scene; the caller
// does that afterwards. The argument is unused.
void TEST_SCENE::gameOver(Ref*) {
    C_DATA_MANAGER* dm = store();
    for (Node* n : {static_cast<Node*>(m_pLayerBg1), static_cast<Node*>(m_pLayerBg2), static_cast<Node*>(m_pLayerBg3),
                    static_cast<Node*>(m_pLayerBg4), static_cast<Node*>(m_pLayerCha), static_cast<Node*>(m_pLayerUnder),
                    static_cast<Node*>(m_pLayerBattle), static_cast<Node*>(m_pSkillLayer),
                    static_cast<Node*>(m_pUILayer), static_cast<Node*>(m_pJoystickLayer)})
        if (n) n->stopAllActions();
    // The store outlives the scene, so its pointer to the layer is cleared here, as are the four
    // sprite pointers further down. Otherwise the store would keep pointing at nodes that go away
    // with the scene.
    dm->setUILayer(nullptr);
    unschedule(&TEST_SCENE::updateJump);
    unschedule(&TEST_SCENE::updateJump2);
    unschedule(&TEST_SCENE::updateDash);
    unschedule(&TEST_SCENE::update3);
    unschedule(&TEST_SCENE::update2);
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateStageObject);
    unschedule(&TEST_SCENE::updateJoystick);
    unschedule(&TEST_SCENE::updateText);
    unschedule(&TEST_SCENE::deleteDeadUnit);
    unschedule(&TEST_SCENE::setWave1);
    unschedule(&TEST_SCENE::setWaveBoss);
    unschedule(&TEST_SCENE::checkFailed);
    unschedule(&TEST_SCENE::checkClear);
    unschedule(&TEST_SCENE::autoPotion);
    unschedule(&TEST_SCENE::autoSkill);
    unschedule(&TEST_SCENE::pausePopupCheck);
    for (C_Button* b : m_pSkillBtn)
        if (b) b->setTouchEnabled(false);
    unschedule(&TEST_SCENE::updateAutoSearchNearMon);
    unschedule(&TEST_SCENE::updateAutoDirection);
    unschedule(&TEST_SCENE::updateAutoAttack);
    unschedule(&TEST_SCENE::updateAutoJump);
    unschedule(&TEST_SCENE::updateAutoDash);
    unschedule(&TEST_SCENE::updateAutoSkill);
    keepRunDrops();
    // Comes after the updates above are unscheduled, because a tick that still ran could reach
    // units that no longer exist.
    C_BATTLE_REGISTRIES::deleteAll();
    releaseBattleSkeletons();
    // Must follow the release of the skeletons: a texture still held by one counts as used and
    // would stay in memory.
    TextureCache::getInstance()->removeUnusedTextures();
    dm->savePlayTime();
    C_JSON_MGR::getInstance()->saveAndKeep();
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);
    // The battle's recorded speed goes with it.
    C_BATTLE_CLOCK::resetNormalSpeed();
}

// --- Offered by the scene, called by no flow

void TEST_SCENE::gotoNextStage() {
    gameOver(this);
    Director::getInstance()->replaceSceneWithFade(freshScene(), m_variant.nextStageFade);
}

void TEST_SCENE::setCardSelectPopup() {
    m_bPause = true;
    freezeBattle(true);
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::createWithSpriteFrameName("blank.png")));
    if (!box) return;
    box->setTag(kPausePopupTag);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    box->addButton("13_card_front.png", "", "", ui::TextureResType::PLIST, Vec2(-120, -20), "", TAG_CARD_FIRST);
    box->addButton("13_card_back.png", "", "", ui::TextureResType::PLIST, Vec2(0, -20), "", TAG_CARD_FIRST + 1);
    box->addButton("13_card_front.png", "", "", ui::TextureResType::PLIST, Vec2(120, -20), "", TAG_CARD_LAST);
    box->showPopup(this);
}

void TEST_SCENE::autoSell() {
    C_DATA_MANAGER* dm = store();
    const double price = C_AUTO_SELL::sell();
    // When the sale brings in nothing, no message is shown.
    if (price <= 0) return;
    showMessage(C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_181"), {price}), 0, 1.5f);
}

void TEST_SCENE::checkPrincessGetText() {
    C_DATA_MANAGER* dm = store();
    const int n = dm->getSelectStageNum();
    auto later = [this] {
        runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setClearPop1(); })));
    };
    // Only multiples of 20 can bring a princess: stage 40 gives index 1, while stage 45 goes
    // straight to the result after 3 s.
    if (n % 20 != 0) {
        later();
        return;
    }
    const int index = n / 20 - 1;
    if (dm->getIsPrincessGet(index)) {
        later();
        return;
    }
    // Marked as owned before the popup opens, so clearing the same stage again takes the branch
    // above.
    dm->setIsPrincessGet(true, index);
    dm->setPrincessGetNow(index);
    // Closing the popup normally leads on to setClearPop1 through popCallback_Ok. If no popup
    // could be created, the timer takes over, since otherwise the clear would never be recorded.
    if (!openResultPopup(C_POPUP_MGR::POPUP_PRINCESS_GET)) later();
}

void TEST_SCENE::addGameReward() {
    C_DATA_MANAGER* dm = store();
    dm->addInGameGold(dm->getInGameGold());
    dm->addDia(1, false);
    const float W = m_visibleSize.width, H = m_visibleSize.height;
    for (const Vec2& at : {Vec2(W / 2 - 158, H - 40), Vec2(W / 2 + 86, H - 40)}) {
        Armature* heal = Armature::create("effect_heal");
        // A missing animation costs just this one effect; the loop goes on and the sound still
        // plays.
        if (!heal) continue;
        if (heal->getAnimation()) heal->getAnimation()->playWithIndex(0);
        heal->setScale(0.7f);
        heal->setPosition(at);
        m_pUILayer->addChild(heal, INT_MAX);
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3", false, 1.0f);
}
