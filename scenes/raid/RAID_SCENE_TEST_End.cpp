// The joystick raid's endings: the clear records and stars, the clear result or the automatic
// restart, the one free revive of a run, and the result handler's raid rules (energy asked for
// but not taken, the next stage, the way home).
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_REWARD_SHOW.h"
#include "scenes/battle/C_STAGE_POPUP_TEXT.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupBattle.h"

using namespace eng;

namespace {
// Carries a finished raid from its last blow to the next scene. A win passes through setClearPop
// and, a second later, setClearPop1, which writes the records and then opens the result, restarts
// by itself or shows the energy box. The box's buttons come back through popCallback_Ok, which
// settles the raid's own tags and passes the rest to the stage. gameOver marks the raid as torn
// down, and setPopScene reads that mark so the tear-down is not run a second time.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Resets both clock factors, so a faster battle speed does not carry over into the clear.
void realTime() {
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::setTimeScale(1.0f);
}

void deletePopup(Custom_Pop* popup) {
    // Without a popup manager there is nothing to delete, and the call does nothing.
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->deletePopup(popup);
}
}  // namespace

int RAID_SCENE_TEST::clearStars(float playTime, int bestCombo) {
    // The time limit is strict and the combo limit inclusive: 119.9 s with a combo of 30 gives 3
    // stars, 120 s with 29 gives 1.
    return 1 + (playTime < 120 ? 1 : 0) + (bestCombo >= 30 ? 1 : 0);
}

void RAID_SCENE_TEST::setClearParticle() { C_REWARD_SHOW::burst(m_pUILayer); }

void RAID_SCENE_TEST::setClearPop() {
    C_DATA_MANAGER* dm = store();
    if (C_UNIT* hero = m_pHero.get()) hero->setIdle();
    m_pLayerBg1->stopAllActions();
    m_pLayerBg2->stopAllActions();
    realTime();
    C_UNITMGR* units = C_UNITMGR::init();
    units->setHeroCopyAllDie();
    units->setMonCopyAllDie();
    const int reached = dm->getKingdomStageNum();
    // Progress moves only when the stage just won lies beyond the one reached. With 12 reached,
    // winning stage 12 changes nothing and winning 13 does; from 440 on it stays put.
    if (reached < kLastStage && reached < dm->getSelectStageNum()) dm->setKingdomStageNum(1);
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setClearPop1(); })));
    C_SOUND_MGR::getInstance()->playEffect("sounds/success.mp3", false, 1.0f);
}

int RAID_SCENE_TEST::resultRecordType() const { return store()->getSelectStageType(); }

void RAID_SCENE_TEST::setClearPop1() {
    C_DATA_MANAGER* dm = store();
    const int type = resultRecordType();
    const int difficulty = dm->getStageDifficulty(type);
    const int n = dm->getSelectStageNum();
    const int combo = dm->getComboMax();
    dm->setStagePlayTime(m_fPlayTime);
    // Stage numbers start at 1 and the record slots at 0, hence n - 1; the latest-clear number
    // below takes n itself. The stored time is cut to whole seconds, while the stars are judged on
    // the exact time.
    dm->setClearStageTime(type, difficulty, n - 1, static_cast<int>(m_fPlayTime));
    dm->setClearStageCombo(type, difficulty, n - 1, combo);
    dm->setClearStageStar(type, difficulty, n - 1, clearStars(m_fPlayTime, combo));
    dm->setStageClearLatestNum(type, n);

    parkControls();
    freezeBattle(false);
    // This drops every action still queued on the scene, so anything delayed has to be started
    // after this line.
    stopAllActions();
    if (!dm->getIsAutoRestart_Kingdom()) {
        openResultPopup(C_POPUP_MGR::POPUP_CLEAR_RESULT);
        return;
    }
    if (dm->getPowerRoll() >= kEnergy) {
        if (dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
        dm->minPowerRoll(kEnergy);
        dm->restartPowerChargeClock();
        // The tear-down must finish before freshScene builds the next raid: both work through the
        // same shared managers, and a later one would hit the new raid's units.
        gameOver(this);
        Director* director = Director::getInstance();
        director->popScene();
        director->pushSceneWithFade(freshScene(), 1.0f);
        return;
    }
    // Too little energy for the automatic restart: the box with retry, home and next.
    auto* box = dynamic_cast<PopupBattle*>(C_POPUP_MGR::init()->createPopup(
        C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::createWithSpriteFrameName("00_box_L.png")));
    // If the box cannot be made, the buttons are skipped and the message below still appears.
    if (box) {
        box->setName("no_energy_popup");
        box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
        const char* const captions[3] = {"TEXT_KINGDOM_STAGE_29", "TEXT_KINGDOM_STAGE_32", "TEXT_KINGDOM_STAGE_33"};
        const int tags[3] = {TAG_RETRY, TAG_MAIN, TAG_NEXT};
        // The three buttons stand at x -84, 0 and 84: retry, home, next.
        for (int i = 0; i < 3; ++i)
            box->addButton("00_box01.png", "", "", ui::TextureResType::PLIST, Vec2(84.0f * static_cast<float>(i - 1), -50),
                           dm->getTextData(captions[i]), tags[i]);
        C_STAGE_POPUP_TEXT::apply(box, "TEXT_KINGDOM_STAGE_34", "TEXT_KINGDOM_STAGE_35");
        box->showPopup(this);
    }
    showMessage(dm->getTextData("TEXT_KINGDOM_STAGE_36"), 0, 1.0f);
}

void RAID_SCENE_TEST::setFailedPop2() {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsResurrection()) {
        // The revive is used up when it is offered, not when it is accepted, so turning it down
        // does not keep it for the next death.
        dm->setIsResurrection(true);
        openResultPopup(C_POPUP_MGR::POPUP_YOU_DIE);
        return;
    }
    openDefeat();
}

void RAID_SCENE_TEST::popCallback_Ok(Ref* sender) {
    auto* popup = dynamic_cast<Custom_Pop*>(sender);
    // A sender that is no Custom_Pop counts as tag 0.
    const int tag = popup ? popup->getTagNum() : 0;
    const bool raidTag = tag == TAG_PAUSE_REPLAY || tag == TAG_PAUSE_HOME || tag == TAG_RETRY || tag == TAG_MAIN ||
                         tag == TAG_NEXT || tag == TAG_REVIVE || tag == TAG_AD_REVIVE;
    if (!raidTag) {
        TEST_SCENE::popCallback_Ok(sender);
        return;
    }
    log("TagNum %d", tag);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    C_DATA_MANAGER* dm = store();
    // True means the request was refused and the player told so. Callers ask before deleting the
    // popup, so a refusal leaves it open for another choice; exactly 10 energy is enough.
    const auto noEnergy = [&] {
        if (dm->getPowerRoll() >= kEnergy) return false;
        showMessage(dm->getTextData("TEXT_KINGDOM_STAGE_36"), 0, 1.0f);
        return true;
    };
    switch (tag) {
        case TAG_PAUSE_REPLAY:
            if (noEnergy()) return;
            deletePopup(popup);
            if (dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
            dm->restartPowerChargeClock();
            m_bLeaving = true;
            restartStage(true, false);
            return;
        case TAG_NEXT:
            // Stage 439 may still go on to 440; at 440 the popup stays open and nothing changes.
            if (dm->getSelectStageNum() >= kLastStage) {
                showMessage(dm->getTextData("TEXT_KINGDOM_STAGE_44"), 0, 1.0f);
                return;
            }
            [[fallthrough]];
        case TAG_RETRY:
            if (noEnergy()) return;
            deletePopup(popup);
            // Retry shares this branch, but only the next stage counts towards the daily quest
            // here.
            if (tag == TAG_NEXT && dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
            dm->restartPowerChargeClock();
            m_bLeaving = true;
            // The number is raised after the energy check, so a refusal keeps the selection, and
            // before restartStage, so the new raid is built for the new stage.
            if (tag == TAG_NEXT) dm->setSelectStageNum(dm->getSelectStageNum() + 1);
            restartStage(false, true);
            return;
        case TAG_PAUSE_HOME:
        case TAG_MAIN:
            // gameOver sets m_bTornDown, so setPopScene will not repeat the tear-down once the
            // curtain is through.
            if (tearsDownBeforeCurtain()) gameOver(this);
            returnHome(popup);
            return;
        // The raidTag filter above leaves only TAG_REVIVE and TAG_AD_REVIVE for this branch. The
        // battle resumes 0.2 s after the popup is gone.
        default:  // the revive, free in the raid
            if (C_UNIT* hero = m_pHero.get()) hero->setResurrection();
            deletePopup(popup);
            runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { setResumeAll(); })));
            return;
    }
}

void RAID_SCENE_TEST::keepRunDrops() {
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    // Saving comes first; removing the run's finds before that would lose them.
    items->saveInGameDataAll();
    items->removeInGameDataAll();
}

void RAID_SCENE_TEST::setPopScene() {
    if (!tearsDownBeforeCurtain()) {
        TEST_SCENE::setPopScene();
        return;
    }
    // A leave that came by no curtain (the back road, the command channel) tears down here:
    // the registries must not outlive the scene whose nodes their units hold.
    if (!m_bTornDown) gameOver(this);
    setVipTimeCheck();
    Director::getInstance()->popScene();
    C_DATA_MANAGER* dm = store();
    dm->restoreHubLayers();
    dm->setGamePlayScene(1);
}

void RAID_SCENE_TEST::gameOver(Ref* sender) {
    TEST_SCENE::gameOver(sender);
    // The sale follows the tear-down because the run's finds reach the inventory only during it.
    autoSell();
    m_bTornDown = true;
}
