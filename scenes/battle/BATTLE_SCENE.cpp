/*
 * Runs the endless stage: ten ordinary waves, then a boss, then the next stage or a defeat. A
 * repeating check sends in the next wave once no monster is left, and a clear or defeat check ends
 * the run. The stage number lives in the data store and outlasts the scene; its setter takes a
 * step, so callers pass differences. Going on, retrying and restarting build a fresh scene that
 * reads the number again. Popup answers all come through one callback, which decides between
 * resuming, starting over and going home.
 */
#include "scenes/battle/BATTLE_SCENE.h"

#include <algorithm>

#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupBattle.h"

using namespace eng;

namespace {
constexpr float kGround = 260.0f;
constexpr int kResumeAgainTag = 21;
constexpr int kTutorialTags[2] = {1001, 1023};
}  // namespace

Scene* BATTLE_SCENE::scene() {
    Scene* s = Scene::create();
    // If the layer's set-up fails, the scene is still returned, but without a child.
    if (BATTLE_SCENE* layer = create()) s->addChild(layer);
    return s;
}

BATTLE_SCENE* BATTLE_SCENE::create() { return createWithInit<BATTLE_SCENE>(); }

bool BATTLE_SCENE::startFromHub(Node* hubLayer) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->isBattleOk()) {
        if (hubLayer) {
            const Size w = Director::getInstance()->getWinSize();
            dm->setSimplePopup(hubLayer, Vec2(w.width / 2, w.height / 2), 200, 40, dm->getTextData("TEXT_MAIN_41"), 1.5f, 8,
                               0);
        }
        return false;
    }
    // Saving comes before the stores are emptied below; in the other order the emptied inventory
    // would be what gets written. The re-read happens only after a successful save.
    if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
    dm->initDataAll();
    C_INVENTORY_MGR* inventory = C_INVENTORY_MGR::init();
    inventory->removeAll();
    inventory->removeEquipAll();
    inventory->removeGachaAll();
    inventory->removeComposeAll();
    C_ITEM_MGR::init()->removeAll();
    Director::getInstance()->pushSceneWithFade(scene(), 1.0f);
    return true;
}

// Scatters a wave's level around the stage: exact below 10, up to 2 either way below 100, up to 4
// from there on. Stage 120 with draws 7 and 4 gives 120 + 2 - 4 = 118. The clamp matters near the
// top, where 3500 could otherwise become 3504.
int BATTLE_SCENE::waveLevel(int stage, int r1, int r2) {
    int level = stage;
    if (stage >= 100)
        level = stage + r1 % 5 - r2 % 5;
    else if (stage >= 10)
        level = stage + r1 % 3 - r2 % 3;
    return std::clamp(level, 1, kTopStage);
}

// Kept within the table's rows like the waves' (at stage 3500 it would reach 3504).
int BATTLE_SCENE::eliteLevel(int stage, int r) { return std::clamp(stage + r % 5, 1, kTopStage); }

// The endless fight has no boss index of its own, so the stage number takes its place.
int BATTLE_SCENE::bossNum() const { return C_DATA_MANAGER::init()->getStageInfinityNum(); }

const C_AUTO_BATTLE_SCENE::Row& BATTLE_SCENE::row() const {
    // Built once on first use and shared by every endless scene, so it must not hold anything that
    // differs from run to run.
    static const Row r = [] {
        Row x{"BATTLE_SCENE", "mon_infinity_spine_list", 18, 120.0f, "TEXT_INFINITY_STAGE_%d", false, true, 0};
        x.music = "sounds/bg2.mp3";
        x.nowPosition = 1;
        x.endless = true;
        return x;
    }();
    return r;
}

Scene* BATTLE_SCENE::freshScene() const { return scene(); }

void BATTLE_SCENE::update2(float) {
    // Nothing advances while a monster is still there, so waves never overlap.
    if (C_UNITMGR::init()->getMon()) return;
    // The counter goes up before the wave is sent, so a value of 9 still yields wave 10, the last
    // ordinary one.
    if (m_nWaveNum <= 9) {
        ++m_nWaveNum;
        eng::log("wave count = %d", m_nWaveNum);
        BATTLE_SCENE::setWave1(0);
        m_bFightRunning = true;
    } else if (m_nWaveNum == 10) {
        // Moving on to 11 matches neither branch, so the boss can be ordered only once even if
        // this check runs again. The check is then unscheduled, and the delayed action alone
        // brings the boss in.
        m_nWaveNum = 11;
        runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create([this] { setWaveBoss(0); })));
        unschedule(&C_AUTO_BATTLE_SCENE::update2);
    }
}

void BATTLE_SCENE::setWave1(float) {
    setWaveLabel(stringFormat("WAVE %d", m_nWaveNum));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    // Two draws are thrown away before the monster number is picked. Removing them would shift
    // every later draw in the sequence.
    crand();
    crand();
    const int number = crand() % 30 + 1;
    eng::log("monster number = %d", number);
    const int stage = C_DATA_MANAGER::init()->getStageInfinityNum();
    // The draws are separate statements because C++ does not fix the order in which call arguments
    // are evaluated.
    const int r1 = crand();
    const int r2 = crand();
    const int level = waveLevel(stage, r1, r2);
    const Size win = Director::getInstance()->getWinSize();
    // The two points lie 370 and 40 to the right of the screen's centre, and the camera maps them
    // to field positions so that they hold wherever the view stands.
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(win.width / 2 + 370), kGround),
                                 Vec2(m_camera.fieldX(win.width / 2 + 40), kGround), number, level, 0, 10, 0,
                                 Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
    schedule(&C_AUTO_BATTLE_SCENE::checkFailed, 1.0f);
}

void BATTLE_SCENE::setWaveBoss(float) {
    setWaveLabel("BOSS!!!");
    warnBoss();
    const int stage = C_DATA_MANAGER::init()->getStageInfinityNum();
    const Size win = Director::getInstance()->getWinSize();
    int kind = 10, number = 0, level = 0;
    // Every hundredth stage has its own boss, numbered by the hundreds: stage 300 brings number 3
    // at level 0. The lower bound of 1 covers stage 0, which also divides evenly. Other stages get
    // a random unit from 1 to 30 at elite level.
    if (stage % 100 == 0) {
        kind = 18;
        number = std::max(1, stage / 100);
    } else {
        number = crand() % 30 + 1;
        level = eliteLevel(stage, crand());
    }
    m_pBoss = C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(win.width + 370), kGround),
                                           Vec2(m_camera.fieldX(win.width / 2 + 40), kGround),
                                           number, level, 0, kind, 1, Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
    eng::log("endless stage %d boss kind %d unit %d level %d", stage, kind, number, level);
    schedule(&C_AUTO_BATTLE_SCENE::checkClear, 1.0f, kRepeatForever, 0.5f);
}

void BATTLE_SCENE::setClearPop() {
    if (m_pHero) m_pHero->setIdle();
    storeAndReread();
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    C_UNITMGR::init()->setHeroCopyAllDie();
    C_UNITMGR::init()->setMonCopyAllDie();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int stage = dm->getStageInfinityNum();
    // The difference is passed because the setter adds: 1 for an ordinary clear, and 3401 - 3500 =
    // -99 at the top stage.
    dm->setStageInfinityNum(stageAfterClear(stage) - stage);
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageClear.mp3", false, 1.0f);
    banner("stage_clear.png");
    autoSell();
    // The stage has already been raised when this wait begins; the delay leaves the banner on
    // screen before the scene changes.
    runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] {
                                   eng::log("endless stage %d next", C_DATA_MANAGER::init()->getStageInfinityNum());
                                   gotoNextStage();
                               })));
}

// Every clear climbs one stage; the top stage goes back a hundred less one, so the climb keeps
// meeting the endless boss every hundredth stage.
int BATTLE_SCENE::stageAfterClear(int stage) { return stage >= kTopStage ? kTopStage - 99 : stage + 1; }

void BATTLE_SCENE::gotoNextStage() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The limit itself does not trigger a reset: with a limit of 100, stage 100 goes on and stage
    // 101 resets.
    if (dm->getIsAutoReset() && dm->getAutoReset() < dm->getStageInfinityNum()) {
        // The payout is the stage just reached, read before the reset lowers it.
        const double payout = dm->getSoulStoneValueFromReset();
        dm->setInfinityStageReset();
        dm->addSoulStone(payout, false);
        eng::log("endless auto reset: %.0f soul stones, stage %d", payout, dm->getStageInfinityNum());
    }
    C_AUTO_BATTLE_SCENE::gotoNextStage();
}

void BATTLE_SCENE::setFailedPop2() {
    // Updates, sweeps and actions are all halted first, so no scheduled check or delayed step can
    // fire behind the popup or during the restart.
    Director::getInstance()->getScheduler()->pauseTarget(this);
    pauseSweeps(true);
    stopAllActions();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsAutoRestart()) {
        // The item's value is passed negated, as a step down from the current stage. This path
        // shows no popup and restarts at once.
        dm->setStageInfinityNum(-dm->getItemAutoRestartStage());
        eng::log("endless auto restart at stage %d", dm->getStageInfinityNum());
        gameOver(this);
        C_BATTLE_CLOCK::setNormalSpeed(1.0f);
        C_BATTLE_CLOCK::restoreNormalSpeed();
        return startAgain(2.0f, false);
    }
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("result_popup");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    if (ui::Button* retry = box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST, Vec2(-30, -58),
                                           dm->getTextData("TEXT_INFINITY_STAGE_31"), kRetryTag))
        retry->setName("retry_button");
    if (ui::Button* home = box->addButton("06_inventory_popup_square_01.png", "", "", ui::TextureResType::PLIST,
                                          Vec2(30, -58), dm->getTextData("TEXT_INFINITY_STAGE_34"), kEndlessHomeTag))
        home->setName("home_button");
    const Color3B grey(166, 161, 139);
    box->setTitleString(dm->getTextData("TEXT_INFINITY_STAGE_29"));
    box->setMessageString(dm->getTextData("TEXT_INFINITY_STAGE_30"));
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
    box->showPopup(this);
    // The callback ignores popups it does not recognise, so without this assignment the retry and
    // home buttons would do nothing.
    m_pResultPopup = box;
}

void BATTLE_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // The tag and the tutorial flag are taken now because the popup is deleted before they are
    // used.
    const int tag = popup ? popup->getTagNum() : -1;
    eng::log("TagNum %d", tag);
    const bool tutorial = popup && popup == m_pTutorialPopup.get();
    // Answers are accepted only from the result, pause or tutorial popup this scene holds, and
    // none once leaving has begun. A late second tap therefore cannot start another scene change.
    if (!popup || (popup != m_pResultPopup.get() && popup != m_pPausePopup.get() && !tutorial) || m_bLeaving) return;
    // Every answer closes the popup that gave it.
    C_POPUP_MGR::init()->deletePopup(popup);
    forgetPopup(popup);
    if (tutorial) m_pTutorialPopup.reset();
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    switch (tag) {
        case kRestartTag:
            m_bPause = false;
            autoSell();
            gameOver(this);
            return startAgain(4.0f, false);
        case kHomeTag:
        case kEndlessHomeTag:
            // Home from the defeat popup carries its own tag and leaves the pause flag alone;
            // otherwise both ways home are the same.
            if (tag == kHomeTag) m_bPause = false;
            autoSell();
            gameOver(this);
            return goHome();
        case kResumeTag:
        case kResumeAgainTag:
            resumeFight();
            setVipTimeCheck();
            setExpTimeCheck();
            return;
        case kRetryTag:
            m_bPause = false;
            autoSell();
            gameOver(this);
            setVipTimeCheck();
            setExpTimeCheck();
            // Retry replaces this scene, whereas the restart above pops it and pushes a new one.
            return startAgain(4.0f, true);
        default:
            // Closing a tutorial box wakes the layer first and starts the fight 0.2 seconds later.
            if (tag == kTutorialTags[0] || tag == kTutorialTags[1]) {
                resume();
                m_pUiLayer->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { gameStart(); })));
            }
            return;
    }
}

void BATTLE_SCENE::goHome() {
    // Keeps the way home from running twice, or after a restart has already claimed the scene.
    if (m_bLeaving) return;
    setVipTimeCheck();
    setExpTimeCheck();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setNowPosition(0);
    leaveToHub();
    if (C_HUB_SCENE* hub = dm->getHub()) {
        hub->setUiAnimationIn();
        hub->setTutorial();
    }
    C_SERVER_DATA_MANAGER::init()->onPostPostCountCheck(dm->getMainSceneLayer());
}

void BATTLE_SCENE::vipBoostChanged(bool started) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Only a player at the top speed is moved: from 1.5 to 2.0 when the boost starts, and back
    // when it ends. Any other speed stays as chosen. Both values are exact in binary, so the
    // direct comparison is reliable.
    const float from = started ? 1.5f : 2.0f;
    if (dm->getGameSpeed() != from) return;
    applySpeed(started ? 2.0f : 1.5f, started ? 3.0f : 2.0f);
}

void BATTLE_SCENE::startAgain(float seconds, bool replace) {
    // The flags are set before the director is called, so popup answers and the way home are
    // already shut off while the fade runs.
    m_bLeaving = true;
    m_bHandedOn = true;
    Director* d = Director::getInstance();
    if (replace) return d->replaceSceneWithFade(freshScene(), seconds);
    d->popScene();
    d->pushSceneWithFade(freshScene(), seconds);
}
