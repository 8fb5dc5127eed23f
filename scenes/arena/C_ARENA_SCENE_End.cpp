// The arenas' end: the win and loss checks, the report and saves, the banners, the result box,
// the ways out (the hub, a restart, the endless arena's next opponent) and the reward show.
#include <climits>
#include <vector>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/TextureCache.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "scenes/battle/C_FIGHT_END.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/PopupBattle.h"

using namespace eng;

namespace {
// Polls for a decided fight and walks it to a result in timed steps. checkClear and checkFailed
// stop the fight's timers and queue a delayed action on the scene: setClearPop or setFailedPop for
// the saves and banner, then showResult for the box. From there leaveForHub, the endless branch of
// showResult or gotoNextStage tears the fight down through gameOver before the scenes change.
// m_bLeaving keeps the way to the hub from running twice, and m_ePhase records the step reached.
// As the steps are actions of the scene, stopAllActions on it drops the ones still waiting.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::init(); }

// Turns a row's copyType into the registry's getter for that copy. Any other number gives null,
// which both checks skip, so a new arena row with its own copyType needs a case here or its copy
// is not told to die at the end.
C_UNIT* copyOfKind(int type) {
    C_UNITMGR* units = C_UNITMGR::init();
    switch (type) {
        case 16: return units->getPvpCopy();
        case 51: return units->getPvpInfinityCopy();
        case 41: return units->getMirrorCopy();
        default: return nullptr;
    }
}
}  // namespace

// Called as soon as a side is beaten. onPauseButton runs stopAllActions on the scene, which would
// cancel the delayed banner and result steps, so the pause button must not answer between the
// decision and the result box.
void C_ARENA_SCENE::endTouches() {
    if (m_top.pauseButton) m_top.pauseButton->setTouchEnabled(false);
}

// --- Checks

void C_ARENA_SCENE::checkClear(float) {
    // A dying hero blocks the win even when the last opponent is gone, so a double knock-out is
    // left to checkFailed and counts as a loss.
    if (heroDying() || C_UNITMGR::init()->getMon()) return;
    for (auto fn : {&C_ARENA_SCENE::checkClear, &C_ARENA_SCENE::checkFailed, &C_ARENA_SCENE::autoPotion,
                    &C_ARENA_SCENE::autoPvpPotion, &C_ARENA_SCENE::bulletUpdate})
        unschedule(fn);
    // With both checks and the automatic drinking and casting off, nothing here can decide the
    // fight a second time or start a new skill during the victory steps.
    unschedule(&C_ARENA_SCENE::autoSkill);
    unschedule(&C_ARENA_SCENE::autoPvpSkill);
    m_bFightRunning = false;
    endTouches();
    m_ePhase = WON;
    if (C_UNIT* h = m_hero.get()) h->setSkillAttack();
    // The registry has no opponent left for getMon, but pets and copies may still stand; they are
    // told to die here, each behind a null test because the sweep can empty a handle at any time.
    for (const C_UNIT_HANDLE& p : m_opponentPets)
        if (C_UNIT* u = p.get()) u->setDie();
    C_UNITMGR* units = C_UNITMGR::init();
    if (C_UNIT* c = units->getHeroCopy()) c->setDie();
    if (C_UNIT* c = copyOfKind(row().copyType)) c->setDie();
    // Shots and skills still in flight are removed, so none of them can land on the winner while
    // the banner is waited for.
    C_BULLETMGR::init()->stopAllAction();
    C_BULLETMGR::init()->deleteAll();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR::init()->stopAllSkill();
    eng::log("arena %s won", row().name);
    // Counted from the win: setUnSchedule at 1.0 s, setClearPop at 1.5 s and, 2.5 s after that,
    // the result at 4.0 s. The remaining timers are therefore off before the report and the saves
    // start.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setUnSchedule(); })));
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { setClearPop(); })));
}

// Works in two stages over several ticks. While the hero is dying the first block halts the fight,
// but this check stays scheduled; once he is dead the second block unschedules it and queues the
// defeat. A hero already swept passes both blocks in one call, so the phase goes from FIGHTING
// through HERO_DYING to BEATEN at once.
void C_ARENA_SCENE::checkFailed(float) {
    if (heroDying()) {
        // The first block can run again on each tick of the death, so the phase moves on from
        // FIGHTING alone and a later phase is not set back.
        if (m_ePhase == FIGHTING) m_ePhase = HERO_DYING;
        unschedule(&C_ARENA_SCENE::setWaveBoss);
        for (auto fn : {&C_ARENA_SCENE::checkClear, &C_ARENA_SCENE::autoPotion, &C_ARENA_SCENE::autoPvpPotion,
                        &C_ARENA_SCENE::bulletUpdate})
            unschedule(fn);
        unschedule(&C_ARENA_SCENE::autoSkill);
        unschedule(&C_ARENA_SCENE::autoPvpSkill);
        // Unlike the win, a loss also halts whatever actions move the two picture layers, so the
        // scenery stands still while the hero falls.
        m_pBgLayer->stopAllActions();
        m_pFrontLayer->stopAllActions();
        C_UNITMGR* units = C_UNITMGR::init();
        C_BULLETMGR::init()->stopAllAction();
        C_BULLETMGR::init()->deleteAll();
        C_SKILLMGR::init()->stopAllSkill();
        C_MON_SKILLMGR::init()->stopAllSkill();
        // The surviving side is stopped rather than killed: the opponent is still needed for his
        // closing attack below and the idle pose in setFailedPop.
        units->stopAllMon();
        if (C_UNIT* h = m_hero.get()) h->setDie();
        for (const C_UNIT_HANDLE& p : m_pets)
            if (C_UNIT* u = p.get()) u->setDie();
        endTouches();
        if (C_UNIT* c = units->getHeroCopy()) c->setDie();
        if (C_UNIT* c = units->getMonCopy()) c->setDie();
        if (C_UNIT* c = copyOfKind(row().copyType)) c->setDie();
    }
    // A hero the sweep removed counts as dead.
    if (heroDead()) {
        store()->saveDeadMonEa();
        if (C_UNIT* o = m_opponent.get()) o->setSkillAttack();
        // Without this the next tick would find the hero dead again and queue a second
        // setFailedPop, with its saves, sound and banner.
        unschedule(&C_ARENA_SCENE::checkFailed);
        unschedule(&C_ARENA_SCENE::update1);
        m_ePhase = BEATEN;
        eng::log("arena %s lost", row().name);
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop(); })));
    }
}

// --- Steps

void C_ARENA_SCENE::banner(const char* frame) { C_FIGHT_END::banner(m_pUiLayer, frame); }

// Victory step, 1.5 s after the win. The report goes through the row's member pointer, so each
// arena reaches its own server call from this one line. Each run reports again, so it must be
// entered once per fight.
void C_ARENA_SCENE::setClearPop() {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    (server->*row().report)(this);
    // Marks that the report call was made, not that the server has answered or accepted it.
    m_bReportSent = true;
    C_FIGHT_END::storeAndReread();
    // The battle clock is shared beyond this scene, so a fight speed other than 1 has to be put
    // back before the banner and the next screen.
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_UNITMGR::init()->setHeroCopyAllDie();
    C_UNITMGR::init()->setMonCopyAllDie();
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageClear.mp3", false, 1.0f);
    banner("victory.png");
    runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { setClearPop1(); })));
}

// Defeat step, 1.0 s after the hero is dead, with the result 1.0 s later. It saves like the
// victory but makes no use of the row's report; a lost fight reaches the server through the row's
// standing call in gameOver.
void C_ARENA_SCENE::setFailedPop() {
    if (C_UNIT* o = m_opponent.get()) o->setIdle();
    C_FIGHT_END::storeAndReread();
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    banner("defeat.png");
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop2(); })));
}

void C_ARENA_SCENE::setClearPop1() { showResult(true); }
void C_ARENA_SCENE::setFailedPop2() { showResult(false); }

// Ends the fight either by moving on or with a box. The endless branch does not look at `won`, so
// a lost fight goes on as well; with the checkbox on, a competition count of 1 still continues and
// a count of 0 brings up the box.
void C_ARENA_SCENE::showResult(bool won) {
    C_DATA_MANAGER* dm = store();
    if (row().endless && dm->getIsAutoRestart_InfinityPvp() && dm->getCompetitionCount(0) >= 1) {
        // Straight on: no box, the next opponent asked for over the hub.
        m_ePhase = LEFT;
        // Set before the teardown, so a leave request arriving from a popup or from leaveScene
        // returns at once and does not pop a second scene.
        m_bLeaving = true;
        dm->setNowPosition(0);
        C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
        server->onHttpPost();
        server->removePvpInfinityUserInfoJsonFile();
        // The teardown comes before popScene, and the request for the next opponent after it,
        // because that request is handed the hub's layer and not this one.
        gameOver(nullptr);
        C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
        sound->stopAllBgms("");
        sound->playBgm("sounds/bg3.mp3", true, true, 1.0f);
        Director::getInstance()->popScene();
        server->onPostPvpInfinityUserInfo(dm->getMainSceneLayer());
        eng::log("arena %s goes on to the next opponent", row().name);
        return;
    }
    m_ePhase = RESULT;
    // Freezes the scene behind the box: scheduled methods are paused and pending actions dropped.
    // Nothing on this path resumes them, as the box leads out of the arena.
    Director::getInstance()->getScheduler()->pauseTarget(this);
    stopAllActions();
    auto* box = dynamic_cast<PopupBattle*>(
        C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BATTLE, nullptr, Sprite::create("popup_small_b.png")));
    if (!box) return;
    box->setName("PopupBattle");
    // The button number is ignored, so whichever button is tapped takes the same way out.
    box->setCallBackFunc2([this](Ref* sender, int) { popCallback_Ok(sender); });
    box->addButton("button_short_enhance.png", "", "", ui::TextureResType::PLIST, Vec2(0, -58),
                   dm->getTextData("TEXT_POP_PVP_9"), 3);
    C_FIGHT_END::titleAndMessage(box, dm->getTextData(won ? "TEXT_POP_PVP_5" : "TEXT_POP_PVP_7"),
                                 dm->getTextData(won ? "TEXT_POP_PVP_6" : "TEXT_POP_PVP_8"));
    box->showPopup(this);
    // Remembered for two readers: onPauseButton refuses to open while it is set, and leaveForHub
    // closes the box through it.
    m_pResultPopup = box;
}

// --- Ways out

void C_ARENA_SCENE::leaveSteps() {
    C_DATA_MANAGER* dm = store();
    dm->setNowPosition(0);
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    server->onHttpPost();
    // The member pointer is null for an arena that keeps no opponent slot, and calling through a
    // null member pointer is undefined, hence the test.
    if (row().emptySlot) (server->*row().emptySlot)();
}

void C_ARENA_SCENE::popCallback_Ok(Ref* sender) {
    // Tested before the sender is touched: once leaving has begun, the box that sent a late tap
    // may already be deleted.
    if (m_bLeaving) return;
    auto* box = dynamic_cast<Custom_Pop*>(sender);
    eng::log("TagNum %d", box ? box->getTagNum() : -1);
    leaveForHub(box);
}

// The common way to the hub, from a box button or, with a null `box`, from leaveScene. The order
// matters: boxes are closed and the fight torn down while this scene is still current, then the
// scene is popped, and last the hub redraws its figures from what gameOver has just saved.
void C_ARENA_SCENE::leaveForHub(Custom_Pop* box) {
    if (m_bLeaving) return;
    m_bLeaving = true;
    leaveSteps();
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    for (Custom_Pop* p : {box, m_pResultPopup.get(), m_pPausePopup.get()})
        if (p) popups->deletePopup(p);
    m_pResultPopup.reset();
    m_pPausePopup.reset();
    gameOver(nullptr);
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm("sounds/bg3.mp3", true, true, 1.0f);
    m_ePhase = LEFT;
    Director::getInstance()->popScene();
    if (C_HUB_SCENE* hub = store()->getHub()) hub->setStat();
}

// Teardown shared by all the ways out; the argument is unused. It stops the timers, empties the
// battle managers, saves play time and experience, and sends the row's standing call, whether the
// fight was won, lost or left halfway.
void C_ARENA_SCENE::gameOver(Ref*) {
    C_DATA_MANAGER* dm = store();
    // Cleared only while it still points at this arena's layer, so a layer another screen has
    // registered since is left alone.
    if (dm->getUILayer() == m_pUiLayer) dm->setUILayer(nullptr);
    unschedule(&C_ARENA_SCENE::updateText);
    unschedule(&C_ARENA_SCENE::update1);
    unschedule(&C_ARENA_SCENE::deleteDeadUnit);
    unschedule(&C_ARENA_SCENE::setWave1);
    unschedule(&C_ARENA_SCENE::setWaveBoss);
    // The checks have to stop before the units are deleted: an emptied hero handle reads as dying
    // and dead, so a further checkFailed tick would book a defeat for a fight that was merely
    // left.
    unschedule(&C_ARENA_SCENE::checkFailed);
    unschedule(&C_ARENA_SCENE::checkClear);
    unschedule(&C_ARENA_SCENE::autoPotion);
    unschedule(&C_ARENA_SCENE::autoSkill);
    unschedule(&C_ARENA_SCENE::autoPvpPotion);
    unschedule(&C_ARENA_SCENE::autoPvpSkill);
    for (C_Button* b : m_pSkillButton)
        if (b) b->setTouchEnabled(false);
    m_potions.setTouch(false);
    C_SKILLMGR::init()->deleteAll();
    C_MON_SKILLMGR::init()->deleteAll();
    C_BULLETMGR::init()->deleteAll();
    C_UNITMGR::init()->deleteAll();
    dm->savePlayTime();
    dm->saveExp(dm->getCharacterType(), true);
    // The store outlives this scene, so its pointers to the bar's sprites are cleared before those
    // sprites go.
    dm->setGoldSprite(nullptr);
    dm->setDiaSprite(nullptr);
    dm->setEnhanceRollSprite(nullptr);
    dm->setSoulStoneSprite(nullptr);
    (C_SERVER_DATA_MANAGER::init()->*row().standing)(this);
}

// The battle managers are shared by all arenas, so the old fight is emptied first; done after
// freshScene(), the teardown could delete what the new layer had just set up. leaveSteps is not
// run, so the stored position and the opponent slot stay as they are.
void C_ARENA_SCENE::gotoNextStage() {
    gameOver(nullptr);
    if (Scene* next = freshScene()) Director::getInstance()->replaceSceneWithFade(next, 1.0f);
}

// --- The reward show

void C_ARENA_SCENE::getStageReward() {
    setWaveLabel("");
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    m_pResultOverlay = LayerColor::create(Color4B(0, 0, 0, 150), W, H);
    m_pResultOverlay->setName("result_overlay");
    m_pResultOverlay->setAnchorPoint(Vec2(0, 0));
    m_pResultOverlay->setPosition(0, 0);
    m_pUiLayer->addChild(m_pResultOverlay);
    std::vector<FiniteTimeAction*> bursts;
    for (int i = 0; i < 5; ++i) {
        bursts.push_back(DelayTime::create(0.3f));
        bursts.push_back(CallFunc::create([this] { setClearParticle(); }));
    }
    m_pUiLayer->runAction(Sequence::createWithVector(bursts));
    C_DATA_MANAGER* dm = store();
    auto amount = [](const std::string& text, const Color3B& colour, float y) {
        Label* l = Label::createWithBMFont("fonts/font.fnt", text);
        l->setScale(1.75f);
        l->setColor(colour);
        l->setAlignment(TextHAlignment::LEFT);
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(100, y);
        return l;
    };
    Sprite* gold = Sprite::createWithSpriteFrameName("ui_main_gold1.png");
    gold->setName("reward_gold");
    gold->setPosition(W + 200, H / 2 + 40);
    m_pUiLayer->addChild(gold);
    gold->addChild(amount(stringFormat("%s", dm->setBigNum2(dm->getInGameGold()).c_str()), Color3B(255, 200, 0),
                          gold->getContentSize().height / 2));
    Sprite* dia = Sprite::createWithSpriteFrameName("ui_main_dia1.png");
    dia->setPosition(gold->getContentSize().width / 2, -40);
    // A child of the gold sprite, so it slides in and is removed along with it and needs no action
    // of its own.
    gold->addChild(dia);
    dia->addChild(amount("1", Color3B(150, 255, 255), dia->getContentSize().height / 2));
    const Vec2 stop(W / 2 - 100, H / 2 + 40);
    gold->runAction(Sequence::create(Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, stop), 2.5f)),
                                     DelayTime::create(1.7f),
                                     Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.4f, stop), 2.5f)),
                                     RemoveSelf::create()));
    Sprite* flyGold = Sprite::createWithSpriteFrameName("ui_main_gold1.png");
    flyGold->setPosition(W / 2 - 100, H / 2 + 40);
    flyGold->setOpacity(0);
    m_pUiLayer->addChild(flyGold);
    // 2.0 s wait, 0.1 fade, 0.7 flight and 0.2 scaling add up to the 3.0 s at which addGameReward
    // runs. The target point is repeated there for the flash, so the two must be changed together.
    flyGold->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(0.1f),
                                        EaseIn::create(MoveTo::create(0.7f, Vec2(W / 2 - 158, H - 40)), 3.0f),
                                        ScaleTo::create(0.2f, 2), CallFunc::create([this] { addGameReward(); }),
                                        RemoveSelf::create()));
    Sprite* flyDia = Sprite::createWithSpriteFrameName("ui_main_dia1.png");
    flyDia->setPosition(W / 2 - 100, H / 2 - 30);
    flyDia->setOpacity(0);
    m_pUiLayer->addChild(flyDia);
    flyDia->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(0.1f),
                                       EaseIn::create(MoveTo::create(0.7f, Vec2(W / 2 + 86, H - 40)), 3.0f),
                                       ScaleTo::create(0.2f, 2), RemoveSelf::create()));
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setClearPop(); })));
}

void C_ARENA_SCENE::setClearParticle() {
    const Size win = Director::getInstance()->getWinSize();
    ParticleSystem* p = ParticleFlower::create();
    if (!p) return;
    p->setTexture(TextureCache::getInstance()->addImage("images/effects/fire.png"));
    p->setScale(2.5f);
    p->setDuration(0.1f);
    p->setAutoRemoveOnFinish(true);
    // Drawn into two variables because C++ leaves the order of evaluating function arguments open.
    // A first draw of 950 gives 950 % 400 = 150, so x is 50 left of the middle; x spans -200 to
    // +199 and y -150 to +349 around it.
    const int r1 = eng::crand(), r2 = eng::crand();
    p->setPosition(win.width / 2 - 200 + static_cast<float>(r1 % 400), win.height / 2 - 150 + static_cast<float>(r2 % 500));
    m_pUiLayer->addChild(p);
}

void C_ARENA_SCENE::addGameReward() {
    C_DATA_MANAGER* dm = store();
    // Adding the current amount to itself doubles it: 500 becomes 1000. A second call would double
    // again to 2000, so this must run once per fight.
    dm->addInGameGold(dm->getInGameGold());
    dm->addDia(1, false);
    const Size win = Director::getInstance()->getWinSize();
    for (const Vec2& at : {Vec2(win.width / 2 - 158, win.height - 40), Vec2(win.width / 2 + 86, win.height - 40)}) {
        Armature* flash = Armature::create("effect_heal");
        flash->getAnimation()->playWithIndex(0, 0, 0);
        flash->setScale(0.7f);
        flash->setPosition(at);
        m_pUiLayer->addChild(flash, INT_MAX);
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3", false, 1.0f);
    // Hidden rather than removed, so m_pResultOverlay still points at a live node for
    // getResultOverlay.
    if (m_pResultOverlay) m_pResultOverlay->setVisible(false);
}
