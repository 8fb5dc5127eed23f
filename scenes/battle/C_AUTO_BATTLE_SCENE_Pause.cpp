// The automatic fights' pause: the back key, the store's pause request and the pause popup.
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/device/Device.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "platform/AdMob.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace {
// One button of the pause popup. A row's index in the table is handed to addButton as the button's
// tag, and popCallback_Ok acts on that tag, so moving a row changes what its image and caption do.
struct PauseButton {
    const char* image;
    float x;
    const char* caption;
};
const PauseButton kPauseButtons[3] = {
    {"button_short_enhance.png", -60, "TEXT_INFINITY_STAGE_31"},
    {"button_short_enhance.png", 0, "TEXT_INFINITY_STAGE_32"},
    {"06_inventory_popup_square_01.png", 60, "TEXT_INFINITY_STAGE_33"},
};
}  // namespace

// Stops the fight in every part that runs by itself, then opens the popup. resumeFight undoes the
// same steps, so a new thing stopped here needs its counterpart there.
void C_AUTO_BATTLE_SCENE::setPausePopup() {
    m_bPause = true;
    Director::getInstance()->getScheduler()->pauseTarget(this);
    C_SKILLMGR::init()->pauseAll();
    C_MON_SKILLMGR::init()->pauseAll();
    // The sweeps are nodes with a pause of their own, so pausing the scene's scheduled callbacks
    // does not hold them.
    pauseSweeps(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    auto* box = dynamic_cast<PopupOk*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("pause_popup");
    box->setTag(kPausePopupTag);
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    for (int i = 0; i < 3; ++i)
        if (ui::Button* b = box->addButton(kPauseButtons[i].image, "", "", ui::TextureResType::PLIST,
                                           Vec2(kPauseButtons[i].x, -58), dm->getTextData(kPauseButtons[i].caption), i))
            b->setName(stringFormat("pause_tag_%d", i));
    const Color3B grey(166, 161, 139);
    box->setTitleString(dm->getTextData("TEXT_INFINITY_STAGE_27"));
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setMessageString(dm->getTextData("TEXT_INFINITY_STAGE_28"));
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
    box->showPopup(this);
    // popCallback_Ok ignores a popup that is neither this one nor the result popup, so without
    // this assignment the three buttons would do nothing.
    m_pPausePopup = box;
}

// Looks the held popup up in the manager's open list instead of trusting the member, so a pause
// popup that was closed elsewhere gives null.
Node* C_AUTO_BATTLE_SCENE::getPausePopup() const {
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    Custom_Pop* box = m_pPausePopup.get();
    if (!popups || !box) return nullptr;
    for (Custom_Pop* p : popups->getPopupList())
        if (p == box) return p;
    return nullptr;
}

// Turns a pause request raised elsewhere into the popup. The request is cleared once served; left
// set, it would open another popup at the next check after the fight resumes.
void C_AUTO_BATTLE_SCENE::pausePopupCheck(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsPause(pauseRequest())) return;
    setPausePopup();
    dm->setIsPause(pauseRequest(), false);
}

// Restarts what setPausePopup stopped. It only drops the reference to the popup and does not close
// it, so callers delete the popup first.
void C_AUTO_BATTLE_SCENE::resumeFight() {
    m_bPause = false;
    m_pPausePopup.reset();
    Director::getInstance()->getScheduler()->resumeTarget(this);
    C_SKILLMGR::init()->resumeAll();
    C_MON_SKILLMGR::init()->resumeAll();
    pauseSweeps(false);
}

void C_AUTO_BATTLE_SCENE::onKeyReleased(KeyCode code, Event*) {
    eng::log("onKeyPressed %d", static_cast<int>(code));
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A block type above 1 swallows the key in every fight, while the back key lock counts only
    // outside the endless stage.
    if (dm->getBlockType() > 1 || (!isEndless() && dm->getBackKeyLock())) return;
    if (code != KeyCode::KEY_BACK && code != KeyCode::KEY_BACKSPACE) return;
    // With an outcome reached the result popup's buttons decide what follows, so the key neither
    // pauses nor resumes any more.
    if (m_nOutcome != 0 || m_bLeaving) return;
    if (!m_bPause) return setPausePopup();
    // The topmost popup goes (the pause popup above the hub's chat window); when the pause
    // popup is the only one open, it goes itself.
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    Custom_Pop* top = popups->getLastPopup();
    if (!top) top = dynamic_cast<Custom_Pop*>(getPausePopup());
    if (top) popups->deletePopup(top);
    resumeFight();
    // Works the boost's remaining seconds out again from the stored time, because the scene's
    // scheduled callbacks stood still during the pause.
    setVipTimeCheck();
    if (isEndless()) setExpTimeCheck();
}

// Shared answer to the buttons of the pause and result popups: the popup's tag number picks the
// road. A sender that is no Custom_Pop gives tag -1 and goes no further than the check below.
void C_AUTO_BATTLE_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    const int tag = popup ? popup->getTagNum() : -1;
    eng::log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    // Drops presses from a popup this scene no longer holds, and every press once the scene is
    // being left, so a second tap cannot leave or pay twice.
    if (!popup || (popup != m_pResultPopup.get() && popup != m_pPausePopup.get()) || m_bLeaving) return;
    switch (tag) {
        case kHomeTag: return homeRoad(popup);
        case kResumeTag:
            if (!m_bPause) return;
            C_POPUP_MGR::init()->deletePopup(popup);
            return resumeFight();
        case kRetryTag: return retry(popup);
        case kBonusTag: return bonus(popup);
        default: return;
    }
}

// Clears whichever member still names this popup. It compares addresses only and never reads the
// popup, so it may be called after deletePopup, as leaveFight and retry do.
void C_AUTO_BATTLE_SCENE::forgetPopup(Custom_Pop* popup) {
    if (popup == m_pResultPopup.get()) m_pResultPopup.reset();
    if (popup == m_pPausePopup.get()) m_pPausePopup.reset();
    if (popup == m_pBurnInPopup.get()) m_pBurnInPopup.reset();
}

// Closes the popup and ends the fight but does not change the scene. The caller must follow with
// goHome or leaveToHub.
void C_AUTO_BATTLE_SCENE::leaveFight(Custom_Pop* popup) {
    C_DATA_MANAGER::init()->setNowPosition(0);
    C_POPUP_MGR::init()->deletePopup(popup);
    forgetPopup(popup);
    gameOver(this);
}

void C_AUTO_BATTLE_SCENE::homeRoad(Custom_Pop* popup) {
    leaveFight(popup);
    goHome();
}

// Starts the same kind of fight again for one entry. With no entry left it shows a notice and
// returns before anything is changed, so the popup stays open for another choice.
void C_AUTO_BATTLE_SCENE::retry(Custom_Pop* popup) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (entriesLeft() < 1) {
        const Size s = getContentSize();
        dm->setSimplePopup(this, Vec2(s.width / 2, s.height / 2), 200, 40,
                           dm->getTextData(stringFormat(row().textKeys, 53)), 1.0f, 8, 0);
        return;
    }
    setTouchEnabled(false);
    C_POPUP_MGR::init()->deletePopup(popup);
    forgetPopup(popup);
    spendEntry();
    gameOver(this);
    // From here on goHome, leaveToHub and popCallback_Ok's roads do nothing, so a late call cannot
    // pop the new fight off the stack.
    m_bLeaving = true;
    m_bHandedOn = true;
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    Director* d = Director::getInstance();
    // Popping first lets the new fight take this scene's place above the one beneath, instead of
    // piling up on the finished fight.
    d->popScene();
    d->pushSceneWithFade(freshScene(), 1.0f);
}

// Takes one of three roads: with at least one gold ticket day left the bonus is paid without an
// ad; otherwise an available rewarded ad is shown; with neither, a message appears and the popup
// stays.
void C_AUTO_BATTLE_SCENE::bonus(Custom_Pop* popup) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getGoldticketRemainingDays() >= 1) {
        homeRoad(popup);
        payTicketBonus();
        return;
    }
    platform::AdMob& ads = platform::AdMob::instance();
    if (ads.isAvailable("rewarded")) {
        leaveFight(popup);
        leaveToHub();
        // The reward type is stored before the ad is shown, so it is in place by the time the ad
        // can finish.
        dm->setAdmobRewardType(row().bonusAdType);
        if (marksAdBonus()) dm->markFightAdReward();
        ads.show("rewarded");
        openHomePopup();
        return;
    }
    eng::Device::showMessageBox(dm->getTextData("TEXT_MAIN_214"), dm->getTextData("TEXT_MAIN_213"));
}

void C_AUTO_BATTLE_SCENE::payTicketBonus() { C_DATA_MANAGER::init()->payFightBonus(row().bonusAdType); }

// Leaves without a button press, so there is no sender popup: both held popups are closed if
// present. The endless stage also runs autoSell before the fight is ended.
void C_AUTO_BATTLE_SCENE::leaveForHome() {
    if (m_bLeaving) return;
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    for (Custom_Pop* p : {m_pPausePopup.get(), m_pResultPopup.get()})
        if (p) popups->deletePopup(p);
    m_pPausePopup.reset();
    m_pResultPopup.reset();
    C_DATA_MANAGER::init()->setNowPosition(0);
    if (isEndless()) autoSell();
    gameOver(this);
    goHome();
}

void C_AUTO_BATTLE_SCENE::goHome() {
    // leaveToHub has the same check, but it returns silently; without this one openHomePopup would
    // still run a second time.
    if (m_bLeaving) return;
    leaveToHub();
    openHomePopup();
}

void C_AUTO_BATTLE_SCENE::leaveToHub() {
    if (m_bLeaving) return;
    // Set before the scene is popped, so a repeated call cannot pop the hub as well.
    m_bLeaving = true;
    // The battle clock is reached through static calls and outlives this scene, so its speed is
    // put back before the hub takes over.
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg3.mp3", true, true, 1.0f);
    Director::getInstance()->popScene();
    // The fight took the back key at its start and frees it only with the boss's wave: a fight
    // left before that (the top bar's pause is open from the start) hands the hub its key back.
    C_DATA_MANAGER::init()->setBackKeyLock(false);
    if (C_HUB_SCENE* hub = C_DATA_MANAGER::init()->getHub()) hub->setStat();
}
