// The kingdom battle's end: the clear (progress, the map's flag, the banner, the princess of a
// castle), the result popups with the automatic restart, the one popup answer of the scene and
// its ways out (restart and next stage for energy, leave), and the teardown's own saves.
#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_STAGE_POPUP_TEXT.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupBattle.h"

using namespace eng;

// Runs once the boss is settled, 1.5 s after checkClear() sees it. It stops the scroll, records
// the progress, shows the flag and the banner, and leaves the way to the result to
// checkPrincessGetText().
void KINGDOM_SCENE::setClearPop() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pHero) m_pHero->setIdle();
    m_pBgLayer->stopAllActions();
    m_pBgLayer2->stopAllActions();
    // Changes the clock but not the stored game speed, so the next battle's init() finds the
    // player's choice again.
    applySpeed(1.0f);
    C_UNITMGR::init()->setHeroCopyAllDie();
    C_UNITMGR::init()->setMonCopyAllDie();
    const int stage = dm->getSelectKnigdomStageNum();
    // Progress moves when this stage lies beyond the stored one and the stored one is below 440.
    // With 57 stored, clearing stage 58 counts, while clearing 57 or 30 again leaves it alone.
    if (dm->getKingdomStageNum() < kLastStage && dm->getKingdomStageNum() < stage) dm->setKingdomStageNum(1);
    const Size ui = m_pUiLayer->getContentSize();
    if (SkeletonNode* flag = SkeletonNode::createWithFiles("ui/spine/flag/flag.json", "ui/spine/flag/flag.atlas", 1.0f)) {
        flag->setName("clear_flag");
        flag->setAnimation(1, stringFormat("flag%03d", dm->getKingdomMapType()), true);
        flag->setScale(0.2f);
        flag->setPosition(ui.width / 2, ui.height / 2 - 10);
        flag->setOpacity(0);
        m_pUiLayer->addChild(flag);
        // The flag lives 0.5 + 1.5 + 0.3 = 2.3 s, so it is gone before the 3.0 s wait in
        // checkPrincessGetText() ends.
        flag->runAction(Sequence::create(FadeIn::create(0.5f), DelayTime::create(1.5f), FadeOut::create(0.3f),
                                         RemoveSelf::create()));
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageClear.mp3", false, 1.0f);
    banner("stage_clear.png");
    checkPrincessGetText();
}

// Both ways lead to setClearPop1(): after 3.0 s when there is no princess to show, or 0.5 s after
// the player answers her popup in popCallback_Ok().
void KINGDOM_SCENE::checkPrincessGetText() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int stage = dm->getSelectKnigdomStageNum();
    // Castle stages count from zero: stage 20 gives princess 0, stage 440 gives 21. On other
    // stages the number is not used, because the test below stops at its first half.
    const int princess = stage / 20 - 1;
    if (stage % 20 != 0 || dm->getIsPrincessGet(princess)) {
        runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setClearPop1(); })));
        return;
    }
    // Stored before the popup is created, so the princess is kept even if no popup comes, and a
    // later clear of the same stage skips this part.
    dm->setIsPrincessGet(true, princess);
    dm->setPrincessGetNow(princess);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_PRINCESS_GET);
    if (!box) {
        runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { setClearPop1(); })));
        return;
    }
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    box->showPopup(this);
    // popCallback_Ok() takes a princess answer from this very popup and ignores others.
    m_pPrincessPopup = box;
}

// Ends the fight's run for a clear and for a defeat alike. With auto-restart on and enough energy
// no box appears and the same stage begins again; otherwise the player chooses in a popup.
void KINGDOM_SCENE::showResult(bool cleared) {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    pauseSweeps(true);
    // Delayed calls still waiting, such as the boss order from update2(), are dropped so that they
    // cannot run behind the result.
    stopAllActions();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool autoRestart = dm->getIsAutoRestart_Kingdom();
    if (autoRestart && dm->getPowerRoll() >= kEnergyCost) {
        spendAndRestart(nullptr, true, 0);
        return;
    }
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("PopupBattle");
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    // The three-button box follows every clear and every defeat the auto-restart could not pay.
    const bool three = cleared || autoRestart;
    // Two buttons stand at x = -30 and 30, three at -60, 0 and 60. The next-stage entry is last
    // because the two-button loop ends before it.
    const struct {
        int tag;
        const char* image;
        float x;
        const char* text;
    } buttons[3] = {{kRetryTag, "button_short_enhance.png", three ? -60.0f : -30.0f, "TEXT_KINGDOM_STAGE_29"},
                    {kLeaveTag, "06_inventory_popup_square_01.png", three ? 0.0f : 30.0f, "TEXT_KINGDOM_STAGE_32"},
                    {kNextTag, "06_inventory_popup_square_01.png", 60.0f, "TEXT_KINGDOM_STAGE_33"}};
    for (int i = 0; i < (three ? 3 : 2); ++i)
        box->addButton(buttons[i].image, "", "", ui::TextureResType::PLIST, Vec2(buttons[i].x, -58),
                       dm->getTextData(buttons[i].text), buttons[i].tag);
    C_STAGE_POPUP_TEXT::apply(box, three ? "TEXT_KINGDOM_STAGE_34" : "TEXT_KINGDOM_STAGE_27",
                              three ? "TEXT_KINGDOM_STAGE_35" : "TEXT_KINGDOM_STAGE_28",
                              three ? Color3B(35, 209, 26) : Color3B(255, 187, 44));
    box->showPopup(this);
    m_pResultPopup = box;
    // Auto-restart can be on here just when the energy was short, since the paid case has returned
    // above.
    if (autoRestart) say(dm->getTextData("TEXT_KINGDOM_STAGE_36"), 1.0f);
    resultShown();
}

// The one answer for the princess, result and pause popups, told apart by the popup's tag number.
// An answer counts if it comes from a popup this scene remembers; the stored handles are compared,
// not just the tag.
void KINGDOM_SCENE::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    const int tag = popup ? popup->getTagNum() : -1;
    eng::log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    // m_bLeaving is set shortly before the scene is popped, so a second press during the change
    // neither spends energy again nor pops another scene.
    if (!popup || m_bLeaving) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (tag >= kPrincessTag) {
        if (popup != m_pPrincessPopup.get()) return;
        C_POPUP_MGR::init()->deletePopup(popup);
        m_pPrincessPopup.reset();
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { setClearPop1(); })));
        return;
    }
    if (popup != m_pResultPopup.get() && popup != m_pPausePopup.get()) return;
    // Tells whether the energy would suffice; nothing is spent yet. With 9 the toast appears and
    // the popup stays open for another choice, with 10 the restart goes ahead and uses them up.
    const bool paid = dm->getPowerRoll() >= kEnergyCost;
    const std::string noEnergy = dm->getTextData("TEXT_KINGDOM_STAGE_36");
    switch (tag) {
        case kRestartTag:
            if (!paid) return say(noEnergy, 1.0f);
            spendAndRestart(popup, true, 0);
            return;
        case kHomeTag: return leave(popup, true);
        case kResumeTag:
            // Resume has a meaning in a paused fight; without the pause the answer is dropped and
            // the popup stays.
            if (!m_bPause) return;
            C_POPUP_MGR::init()->deletePopup(popup);
            return resumeFight();
        case kRetryTag:
            if (!paid) return say(noEnergy, 1.0f);
            // Retry from the result differs from the pause's restart in one point: it does not
            // count for the daily quest.
            spendAndRestart(popup, false, 0);
            return;
        case kLeaveTag: return leave(popup, false);
        case kNextTag: {
            const int stage = dm->getSelectKnigdomStageNum();
            // Tested before the energy, so on stage 440 the player reads about the last stage even
            // when energy is short too.
            if (stage >= kLastStage) return say(dm->getTextData("TEXT_KINGDOM_STAGE_44"), 1.0f);
            if (!paid) return say(noEnergy, 1.0f);
            spendAndRestart(popup, true, stage + 1);
            return;
        }
        default: return;
    }
}

// `popup` is null when showResult() restarts by itself. A `nextStage` of 0 keeps the selected
// stage. The callers check the energy; here it is taken without a further test.
void KINGDOM_SCENE::spendAndRestart(Custom_Pop* popup, bool countQuest, int nextStage) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (popup) C_POPUP_MGR::init()->deletePopup(popup);
    forgetPopup(popup);
    if (countQuest && dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
    dm->minPowerRoll(kEnergyCost);
    // With the flag set, the charge time becomes the server's present time and the flag is
    // cleared; without it the stored time stays as it is.
    if (dm->getIsPowerCharge()) {
        dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
        dm->setIsPowerCharge(false);
    }
    setTouchEnabled(false);
    gameOver(this);
    setVipTimeCheck();
    // Must precede freshScene(): the new scene's init() reads the selected stage for its picture,
    // music and title.
    if (nextStage > 0) dm->setSelectKnigdomStageNum(nextStage);
    // The fresh battle fills the registries before this one leaves: its exit keeps them.
    m_bLeaving = true;
    m_bHandedOn = true;
    // Also before freshScene(), whose init() sets the stored speed; done later, this would put the
    // new battle back to 1.0.
    applySpeed(1.0f);
    Director* d = Director::getInstance();
    d->popScene();
    d->pushSceneWithFade(freshScene(), 1.0f);
}

void KINGDOM_SCENE::leave(Custom_Pop* popup, bool refreshHub) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setNowPosition(0);
    C_POPUP_MGR::init()->deletePopup(popup);
    forgetPopup(popup);
    gameOver(this);
    setVipTimeCheck();
    m_bLeaving = true;
    applySpeed(1.0f);
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg3.mp3", true, true, 1.0f);
    // From here on the store and the argument are used, but no member of this scene, which is on
    // its way out.
    Director::getInstance()->popScene();
    // Taken at the start and freed by the first wave: a battle left before it gives the key back.
    dm->setBackKeyLock(false);
    if (refreshHub)
        if (C_HUB_SCENE* hub = dm->getHub()) hub->setStat();
}

// Shared by spendAndRestart() and leave(). update2() is stopped first, because it orders a new
// wave whenever it finds no monster, and the teardown must not set that off.
void KINGDOM_SCENE::gameOver(Ref* sender) {
    unschedule(&C_AUTO_BATTLE_SCENE::update2);
    unschedule(&C_AUTO_BATTLE_SCENE::update3);
    C_AUTO_BATTLE_SCENE::gameOver(sender);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->saveGold(false);
    dm->saveDia(false);
    // The data is read back if the save reports success, so a failed save does not replace what is
    // in memory.
    if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
}
