/*
 * Runs an automatic fight from its entry animation to its result, for the endless stage and the
 * boss fights alike; row() supplies their timings and isEndless() picks the branches. init clears
 * the shared unit manager, builds the layers, hero and HUD in a fixed order, and starts a fade
 * that ends in gameStart. That schedules the callbacks: update1 moves the fight every frame, while
 * slower ones bring the boss, steer the hero and sweep the dead. checkClear and checkFailed poll
 * for the end, and whichever decides first unschedules the other. onExit gives back what the scene
 * placed in the shared managers.
 */
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "ui/C_Button.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

using namespace eng;

namespace {
// The height on the unit layer where hero and boss are made and where the hero is driven.
constexpr float kGround = 260.0f;
}  // namespace

// The steps depend on each other: the layers come before everything placed on them, and the HUD
// parts before markField and drawHudUnderFighters, which read their pointers.
bool C_AUTO_BATTLE_SCENE::init() {
    if (!Layer::init()) return false;
    const bool endless = isEndless();
    setName(row().name);
    m_bPause = false;
    const Size win = Director::getInstance()->getWinSize();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The endless stage makes no overlay, which is why later uses test the pointer first.
    if (!endless) {
        m_pSwingOverlay = LayerColor::create(Color4B(0, 0, 0, 150), win.width, win.height);
        m_pSwingOverlay->setName("swing_overlay");
        m_pSwingOverlay->setVisible(false);
        addChild(m_pSwingOverlay, INT_MAX);
        // The file is read back only when the save succeeded.
        if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
    }
    m_bSwingSignalA = m_bSwingSignalB = false;
    m_fSwingGauge = 0;
    if (!endless) dm->setSwingGagePoint(m_fSwingGauge + 0.5f);
    m_fSwingStep = 0.05f;
    m_fSwingTime = 3.0f;
    m_fAutoSkillTimer = 0;
    m_fSwingGaugeMax = 1.0f;
    setKeyboardEnabled(true);
    m_bSkillCooling = {};
    m_nSkillUseCount = 0;
    m_nWaveNum = 0;
    m_bFightRunning = false;
    m_potions.load();
    // The unit list is shared between scenes, so it is emptied before setHero adds to it; done
    // later, this would take the new hero as well.
    C_UNITMGR::init()->deleteAll();
    // The endless stage plays on the whole player state as the save holds it.
    if (endless) dm->initDataAll();
    C_BULLETMGR::init();
    C_SKILLMGR::init();
    C_MON_SKILLMGR::init();
    if (endless) C_STONE_MGR::init();
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->stopAllBgms("");
    sound->playBgm(row().music, true, true, 1.0f);
    dm->setNowPosition(row().nowPosition);
    C_SERVER_DATA_MANAGER::init()->onHttpPost();
    C_BATTLE_PARTY::registerArmatures();
    if (endless) {
        // The stage's monster set is loaded once here, so the first wave finds it ready.
        const int map = dm->getInfinityMapType();
        const std::string json = dm->getXmlGameData("mon_infinity_spine_list", map, 2);
        const std::string atlas = dm->getXmlGameData("mon_infinity_spine_list", map, 3);
        SkeletonNode::createWithFiles(json, atlas, 1.0f);
    }
    dm->setStateAll(dm->getCharacterType());
    // registerLayers hands out the pointers made here, and setHero places its units on the unit
    // layer, so setBG has to run first.
    setBG();
    registerLayers();
    setTopUI();
    // setStart runs once per fight: here when the boss stands from the beginning, otherwise from
    // gameStart.
    if (row().bossAtStart) setStart();
    setHero(0);
    setHpMpBar();
    setSkill();
    markField();
    setBtn();
    if (endless) {
        updateText(0);
        // When beginTutorial answers true, the entry animation isn't started here, and so neither
        // is the gameStart call at its end.
        if (!beginTutorial()) setInAnimation();
    } else {
        setInAnimation();
        updateText(0);
    }
    // The boss fights run at normal speed whatever the stored game speed; the endless stage at it.
    C_BATTLE_CLOCK::setNormalSpeed(endless ? dm->getGameSpeed() : 1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    m_pWaveLabel = Label::createWithTTF("", dm->getFontList(), dm->getFontSize()[3]);
    m_pWaveLabel->setName("wave_label");
    m_pWaveLabel->setScaleX(dm->getFontScaleX()[3]);
    m_pWaveLabel->setTextColor(Color4B::WHITE);
    m_pWaveLabel->enableOutline(Color4B::BLACK, 1);
    const Size ui = m_pUiLayer->getContentSize();
    m_pWaveLabel->setPosition(ui.width / 2 + 30, ui.height - 88);
    // Starts fully transparent, so the empty label stays unseen until something raises its
    // opacity.
    m_pWaveLabel->setOpacity(0);
    m_pUiLayer->addChild(m_pWaveLabel, INT_MAX);
    // Runs after the wave label is made, because that label is in its list.
    drawHudUnderFighters();
    if (endless && dm->getIsBurnInSaving()) {
        // The popup may fail to be made; the toast appears either way.
        if (Custom_Pop* burnIn = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_BURN_IN)) {
            burnIn->showPopup(this);
            m_pBurnInPopup = burnIn;
        }
        toast("TEXT_MAIN_256", 0.5f);
    }
    dm->setGamePlayScene(endless ? 2 : row().playScene);
    return true;
}

// Every hundredth endless stage uses the boss picture: 200 % 100 is 0, while 250 reads the map's
// own entry. A boss fight looks up difficulty + 10 * number, so boss 3 at difficulty 2 reads key
// 32; difficulties must stay below 10 for the keys to stay distinct. A null entry becomes an empty
// name, which setBackdrop takes as no picture.
std::string C_AUTO_BATTLE_SCENE::backgroundFile() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (isEndless() && dm->getStageInfinityNum() % 100 == 0) return "bg/bg_boss.jpg";
    const char* file = isEndless() ? dm->getXmlGameData(row().table, dm->getInfinityMapType(), 4)
                                   : dm->getXmlGameData(row().table, bossDifficulty() + bossNum() * 10, 36);
    return file ? file : "";
}

// The battle layer carries backdrop, units and effects, so a zoom or shake applied to it moves
// them together and leaves the UI layer, its sibling, in place.
void C_AUTO_BATTLE_SCENE::setBG() {
    const Size win = Director::getInstance()->getWinSize();
    m_pBgLayer = createWithInit<Layer>();
    m_pBgLayer2 = createWithInit<Layer>();
    m_pUnitLayer = createWithInit<Layer>();
    m_pEffectLayer = createWithInit<Layer>();
    m_pBattleLayer = createWithInit<Layer>();
    // The UI layer draws nothing itself: its fade and colour pass to what it holds.
    m_pUiLayer = createWithInit<Layer>();
    // Without the opacity cascade, the fade-in of setInAnimation would run on this layer alone and
    // not show on the HUD.
    m_pUiLayer->setCascadeOpacityEnabled(true);
    m_pUiLayer->setCascadeColorEnabled(true);
    // The order of adding is the drawing order: both backdrops, then the units, then the effects
    // over them.
    for (Node* n : {m_pBgLayer, m_pBgLayer2, m_pUnitLayer, m_pEffectLayer}) m_pBattleLayer->addChild(n);
    C_BATTLE_PARTY::lowerToField(m_pUnitLayer, m_pEffectLayer);
    m_camera.set(m_pUnitLayer, m_pEffectLayer);
    m_pBattleLayer->setName("battle_layer");
    m_pUnitLayer->setName("unit_layer");
    m_pUiLayer->setName("ui_layer");
    m_pUiLayer->setContentSize(win);
    addChild(m_pBattleLayer);
    C_SKILLMGR::init()->setShakeLayer(m_pBattleLayer);
    C_MON_SKILLMGR::init()->setShakeLayer(m_pBattleLayer);
    initBossSkills(m_pBattleLayer);
    addChild(m_pUiLayer);
    setBackdrop();
}

// Publishes this scene's layers in the shared store. onExit takes each back only if it is still
// the registered one.
void C_AUTO_BATTLE_SCENE::registerLayers() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setUILayer(m_pUiLayer);
    dm->setGameSceneLayer(this);
    dm->setBgLayer(m_pBattleLayer);
}

void C_AUTO_BATTLE_SCENE::setBackdrop() {
    const Size win = Director::getInstance()->getWinSize();
    const std::string file = backgroundFile();
    Sprite* a = file.empty() ? nullptr : Sprite::create(file);
    Sprite* b = file.empty() ? nullptr : Sprite::create(file);
    // Both copies are drawn at 2.2 times their size, so a picture 400 wide counts as 880. Without
    // a picture the window's width stands in, which keeps the scroll distance and its duration
    // above zero.
    m_fBgWidth = a ? a->getContentSize().width * 2.2f : win.width;
    int i = 0;
    for (Sprite* s : {a, b}) {
        if (!s) continue;
        s->setScale(2.2f);
        s->setAnchorPoint(Vec2(0, 0));
        s->setColor(Color3B(200, 200, 200));
        if (isEndless()) s->setOpacity(200);
        // The copies stand side by side, at 0 and at one width. Once the layer has slid left by
        // that width, the second copy fills the view as the first did, so the layer can jump back
        // unseen.
        s->setPosition(i++ * m_fBgWidth, C_BATTLE_PARTY::kBackdropFoot);
        m_pBgLayer->addChild(s);
    }
}

// The fighting zoom is set only for the duration of the call, so the field is marked at that scale
// whatever the layer's present one, which is then put back.
void C_AUTO_BATTLE_SCENE::markField() {
    const float now = m_pBattleLayer->getScale();
    m_pBattleLayer->setScale(m_fWorldZoom);
    C_BATTLE_PARTY::markField(m_pUnitLayer, m_top.bar, m_pSkillBack);
    m_pBattleLayer->setScale(now);
}

void C_AUTO_BATTLE_SCENE::drawHudUnderFighters() {
    C_BATTLE_PARTY::drawUnderFighters({m_pBgLayer, m_pBgLayer2, m_top.bar, m_pWaveLabel, m_panel.autoLabel()});
    for (Node* n : m_fieldCaptions) C_BATTLE_PARTY::drawUnderFighters({n});
    for (size_t i = 0; i < 3; ++i)
        C_BATTLE_PARTY::drawUnderFighters({m_pSkillBack[i], m_pSkillButton[i], m_pSkillCoolLabel[i]});
    // The running buffs' icons stand on the field too, under the top bar.
    for (int j = 0; j < C_POTION_BAR::kBuffs; ++j) C_BATTLE_PARTY::drawUnderFighters({m_potions.buffIcon(j)});
}

void C_AUTO_BATTLE_SCENE::setHero(int) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNITMGR* units = C_UNITMGR::init();
    const Size win = Director::getInstance()->getWinSize();
    // An edited save may carry a negative costume: the hero is still made, in costume 0, since
    // every check of the fight reads it.
    const int costume = std::max(0, dm->getCostumeSelectedNum(0));
    // The hero is made left of the screen, at x -70. The second point, 65 left of the middle, is
    // the one gameStart sends it running to: 175 on a window 480 wide.
    m_pHero = units->createHero(m_pUnitLayer, Vec2(-70, kGround), Vec2(win.width / 2 - 65, kGround), costume, 0, 0, 0, 0,
                                Rect(0, 0, 120, 100), 1.5f, 1.5f, false, 0, 0);
    C_BATTLE_PARTY::createPets(m_pUnitLayer, 5, m_nPetIndex, m_pPets.data());
}

// The backdrops drop in from one UI height above and land after 0.2 + 0.5 = 0.7 seconds. The UI
// waits 0.6 and fades in over 1.0, so gameStart comes after 1.6 seconds.
void C_AUTO_BATTLE_SCENE::setInAnimation() {
    const float h = m_pUiLayer->getContentSize().height;
    if (m_pSwingAtkLabel) m_pSwingAtkLabel->setVisible(false);
    if (m_pSwingOverlay) m_pSwingOverlay->setVisible(false);
    for (Node* l : {m_pBgLayer, m_pBgLayer2}) {
        l->setPosition(l->getPositionX(), h);
        l->runAction(Sequence::create(DelayTime::create(0.2f),
                                      EaseInOut::create(MoveTo::create(0.5f, Vec2(l->getPositionX(), 0)), 5.0f)));
    }
    m_pUiLayer->runAction(Sequence::create(DelayTime::create(0.6f), EaseInOut::create(FadeIn::create(1.0f), 5.0f),
                                           CallFunc::create([this] { gameStart(); })));
}

void C_AUTO_BATTLE_SCENE::gameStart() {
    // A second call would run setStart and the opening moves again, so only the first one counts.
    if (m_bStarted) return;
    m_bStarted = true;
    eng::log("auto battle start");
    const bool endless = isEndless();
    if (m_pSwingOverlay) m_pSwingOverlay->setVisible(false);
    if (!row().bossAtStart) setStart();
    if (row().scrollingGround) {
        m_pBgLayer->stopAllActions();
        // Dividing the width by 210 makes the speed 210 units a second whatever the picture's
        // size: 880 takes about 4.2 seconds. The second layer moves at 30 a second.
        m_pBgLayer->runAction(MoveTo::create(m_fBgWidth / 210.0f, Vec2(-m_fBgWidth, 0)));
        m_pBgLayer2->stopAllActions();
        m_pBgLayer2->runAction(MoveTo::create(m_fBgWidth / 30.0f, Vec2(-m_fBgWidth, 0)));
    }
    schedule(&C_AUTO_BATTLE_SCENE::deleteDeadUnit, 1.0f, kRepeatForever, 1.0f);
    schedule(&C_AUTO_BATTLE_SCENE::updateText, 0.1f);
    // Interval 0 means every frame, after a first delay of half a second.
    schedule(&C_AUTO_BATTLE_SCENE::update1, 0, kRepeatForever, 0.5f);
    // In a boss fight update2 runs once and waits bossLag itself before the boss comes, so the lag
    // is taken off here. With bossAfter 3 and bossLag 1 it fires at 2 and the boss arrives at 3.
    if (endless)
        schedule(&C_AUTO_BATTLE_SCENE::update2, 0.1f, kRepeatForever, 1.5f);
    else
        scheduleOnce(&C_AUTO_BATTLE_SCENE::update2, row().bossAfter - row().bossLag);
    // The clock of the boosts ticks once a real second: the boss fights run at time scale 1, the
    // endless stage at the game speed.
    unschedule(&C_AUTO_BATTLE_SCENE::update3);
    // Scheduled time runs faster with the game speed, so the interval grows with it: at speed 2,
    // two scheduled seconds pass in one real second.
    schedule(&C_AUTO_BATTLE_SCENE::update3, endless ? C_DATA_MANAGER::init()->getGameSpeed() : 1.0f);
    const int mode = C_DATA_MANAGER::init()->getAutoType();
    // Type 1 automates the potions only, type 2 the potions and the skills. The skills first wait
    // 3 seconds.
    if (mode == 1 || mode == 2) schedule(&C_AUTO_BATTLE_SCENE::autoPotion, 0.05f);
    if (mode == 2) schedule(&C_AUTO_BATTLE_SCENE::autoSkill, 1.0f, kRepeatForever, 3.0f);
    m_bDriving = drivesHero();
    // The hero runs to its fighting place first; from then on driveHero steers it five times a
    // second.
    if (m_bDriving) {
        if (m_pHero) m_pHero->setRun(Vec2(Director::getInstance()->getWinSize().width / 2 - 65, kGround));
        schedule(&C_AUTO_BATTLE_SCENE::driveHero, 0.2f);
    }
    schedule(&C_AUTO_BATTLE_SCENE::pausePopupCheck, 1.0f, kRepeatForever, 1.0f);
}

void C_AUTO_BATTLE_SCENE::update1(float dt) {
    C_UNITMGR::init()->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    // The camera follows after the units have moved, so it uses this frame's position of the hero.
    m_camera.follow(m_pHero.get(), dt);
    const bool moving = C_DATA_MANAGER::init()->getHeroIsRun() || (m_pHero && m_pHero->isRun());
    // Pausing the layers halts their scroll without losing it, so the ground moves only while the
    // hero runs and goes on from the same spot.
    for (Node* l : {m_pBgLayer, m_pBgLayer2}) moving ? l->resume() : l->pause();
    // After one full width the layer returns to 0 and starts the same slide anew. The finished
    // move has to be replaced, since it doesn't repeat by itself.
    if (row().scrollingGround && m_pBgLayer->getPositionX() <= -m_fBgWidth) {
        m_pBgLayer->setPosition(0, 0);
        m_pBgLayer->stopAllActions();
        m_pBgLayer->runAction(MoveTo::create(m_fBgWidth / 210.0f, Vec2(-m_fBgWidth, 0)));
    }
    // Each cooling skill loses the frame's time: with 0.01 left and a frame of 0.016 it falls to
    // -0.006 and is ready. The counter is then refilled with the skill's full cool time for its
    // next use, or with 0 when the hero is gone.
    for (size_t k = 0; k < 3; ++k) {
        if (!m_bSkillCooling[k]) continue;
        m_fSkillCoolLeft[k] -= dt;
        if (m_fSkillCoolLeft[k] > 0) continue;
        if (m_pSkillCoolLabel[k]) m_pSkillCoolLabel[k]->setVisible(false);
        m_bSkillCooling[k] = false;
        m_fSkillCoolLeft[k] = m_pHero ? m_pHero->getCoolTime(m_nSkillId[k]) : 0;
    }
    // Set every frame in both directions, so the lock opens by itself when the stun ends or the
    // hero has been removed.
    if (row().stunLock) setSkillLock(m_pHero && m_pHero->getIsStun());
    m_potions.refreshBuffs(m_pHero.get(), [this] { setStat(); });
}

void C_AUTO_BATTLE_SCENE::update2(float) {
    if (row().bossLag > 0)
        runAction(Sequence::create(DelayTime::create(row().bossLag), CallFunc::create([this] { setWaveBoss(0); })));
    else
        runAction(CallFunc::create([this] { setWaveBoss(0); }));
    // Set at once, so with a lag the fight already counts as running before the boss appears.
    m_bFightRunning = true;
}

// checkClear reads an empty monster list as a win, so the boss is made before that check is
// scheduled, and the check waits another half second. The hero's fall is watched from the first
// line on.
void C_AUTO_BATTLE_SCENE::setWaveBoss(float) {
    const float every = row().checkEvery;
    schedule(&C_AUTO_BATTLE_SCENE::checkFailed, every);
    if (!row().bossAtStart) {
        warnBoss();
        m_pBoss = createBoss();
        eng::log("boss %d difficulty %d unit %d", bossNum(), bossDifficulty(), bossDifficulty() + 10 * bossNum());
    }
    schedule(&C_AUTO_BATTLE_SCENE::checkClear, every, kRepeatForever, 0.5f);
    freeBackKey();
}

void C_AUTO_BATTLE_SCENE::freeBackKey() { m_backKey.free(); }

// Shows two warning strips 100 apart that hold for half a second, slide 50 in opposite directions
// and remove themselves after 2 seconds in all. Without a host they go on the scene itself.
void C_AUTO_BATTLE_SCENE::warnBoss(Node* host) {
    setWaveBossText(host);
    const Size win = Director::getInstance()->getWinSize();
    for (int k = 0; k < 2; ++k) {
        Sprite* w = Sprite::createWithSpriteFrameName("warning_01.png");
        if (!w) continue;
        const float y = win.height / 2 + (k == 0 ? 130 : 30);
        w->setScale(5);
        // Enlarged five times, the picture would blur under smooth filtering; this keeps its
        // pixels hard-edged.
        if (Texture* t = w->getTexture()) t->setAliasTexParameters();
        w->setPosition(win.width / 2, y);
        (host ? host : this)->addChild(w);
        w->runAction(Sequence::create(DelayTime::create(0.5f),
                                      MoveTo::create(1.5f, Vec2(win.width / 2 + (k == 0 ? -50 : 50), y)),
                                      RemoveSelf::create()));
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss1.mp3", false, 1.0f);
}

// The boss comes in from 250 beyond the right edge. Its places go through the camera, which has
// been following the hero by now, whereas setHero places the hero before any camera move. The unit
// number is built like the background key: boss 3 at difficulty 2 is unit 32.
C_UNIT* C_AUTO_BATTLE_SCENE::createBoss() {
    const Size win = Director::getInstance()->getWinSize();
    return C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(win.width + 250), kGround),
                                        Vec2(m_camera.fieldX(win.width / 2 + 40), kGround),
                                        bossDifficulty() + 10 * bossNum(), 0, 0, row().bossKind, 1,
                                        Rect(0, 0, row().bossBoxWidth, 120), 3.5f, 3.5f, false, 0, 0);
}

void C_AUTO_BATTLE_SCENE::driveHero(float) { C_BATTLE_PARTY::drive(m_pHero.get(), kGround, kReach, kCloseIn); }

void C_AUTO_BATTLE_SCENE::standIdle() {
    for (auto fn : {&C_AUTO_BATTLE_SCENE::driveHero, &C_AUTO_BATTLE_SCENE::autoPotion, &C_AUTO_BATTLE_SCENE::autoSkill})
        unschedule(fn);
    m_bDriving = false;
}

// Answers true once, at the moment the fight is won: no monster is left and the hero isn't dying.
// If both fall together the hero's fall counts, so the fight is lost. A false answer changes
// nothing, and the check goes on.
bool C_AUTO_BATTLE_SCENE::settleClear(const char* logLine) {
    if (heroDying() || C_UNITMGR::init()->getMon()) return false;
    unschedule(&C_AUTO_BATTLE_SCENE::checkClear);
    // The clear is decided: a late fall of the hero makes no second result.
    unschedule(&C_AUTO_BATTLE_SCENE::checkFailed);
    // A won fight drinks no potion and casts no skill while the hero poses.
    standIdle();
    C_DATA_MANAGER::init()->saveDeadMonEa();
    m_bFightRunning = false;
    if (m_top.pauseButton) m_top.pauseButton->setTouchEnabled(false);
    // 1 stands for a win here; checkFailed writes 2 for a defeat.
    m_nOutcome = 1;
    if (C_UNIT* copy = C_UNITMGR::init()->getHeroCopy()) copy->setDie();
    C_BULLETMGR::init()->stopAllAction();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR::init()->stopAllSkill();
    stopBossSkills();
    eng::log("%s", logLine);
    return true;
}

void C_AUTO_BATTLE_SCENE::checkClear(float) {
    if (!settleClear("auto battle clear")) return;
    fightEnded(true);
    if (isEndless()) setKeyboardEnabled(false);
    // update1 keeps running for another second, so units still move before setUnSchedule stops
    // them. The popup follows its own delay from the row.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setUnSchedule(); })));
    runAction(Sequence::create(DelayTime::create(row().clearPopAfter), CallFunc::create([this] { setClearPop(); })));
}

// Runs over several checks. The first pass with a dying hero stops the attackers and fells the
// hero's side; later passes wait until the hero is dead or gone, and only then is the defeat
// recorded. update1 stays scheduled until that point.
void C_AUTO_BATTLE_SCENE::checkFailed(float) {
    if (!heroDying()) return;
    for (auto fn : {&C_AUTO_BATTLE_SCENE::setWaveBoss, &C_AUTO_BATTLE_SCENE::checkClear,
                    &C_AUTO_BATTLE_SCENE::autoPotion, &C_AUTO_BATTLE_SCENE::pausePopupCheck,
                    &C_AUTO_BATTLE_SCENE::driveHero, &C_AUTO_BATTLE_SCENE::setWave1})
        unschedule(fn);
    unschedule(&C_AUTO_BATTLE_SCENE::autoSkill);
    if (m_top.pauseButton) m_top.pauseButton->setTouchEnabled(false);
    m_bDriving = false;
    m_pBgLayer->stopAllActions();
    m_pBgLayer2->stopAllActions();
    C_UNITMGR* units = C_UNITMGR::init();
    C_BULLETMGR::init()->stopAllAction();
    units->stopAllMon();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR::init()->stopAllSkill();
    stopBossSkills();
    // Each check repeats this while the hero falls: a unit already falling is left to finish.
    auto fall = [](C_UNIT* u) {
        if (u && !u->isDie()) u->setDie();
    };
    fall(m_pHero.get());
    for (const C_UNIT_HANDLE& p : m_pPets) fall(p.get());
    fall(units->getHeroCopy());
    fall(units->getMonCopy());
    // The player's hero waits in its dying state for a revive offer, which these fights never
    // make: one check after it fell it is put to death, so the defeat comes.
    if (m_pHero && !m_pHero->isDead() && m_nFallChecks++ >= 1) m_pHero->setDead();
    if (m_pHero && !m_pHero->isDead()) return;
    C_DATA_MANAGER::init()->saveDeadMonEa();
    // From here no further check runs, so the defeat is recorded and its popup ordered only once.
    unschedule(&C_AUTO_BATTLE_SCENE::checkFailed);
    unschedule(&C_AUTO_BATTLE_SCENE::update1);
    m_nOutcome = 2;
    eng::log("auto battle defeat");
    fightEnded(false);
    // The endless stage sells first and then shows its popup, both after one second; the boss
    // fights wait the time their row gives.
    if (isEndless()) {
        setKeyboardEnabled(false);
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                       autoSell();
                                       setFailedPop();
                                   })));
        return;
    }
    runAction(Sequence::create(DelayTime::create(row().failedPopAfter), CallFunc::create([this] { setFailedPop(); })));
}

// Once the hero has been swept m_pHero is null, which is why the frame callbacks test it before
// use.
void C_AUTO_BATTLE_SCENE::deleteDeadUnit(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    // The hero and the boss are swept like any unit: forget them before they go.
    for (C_UNIT* u : units->getUnitList()) {
        if (!u || !u->isDead()) continue;
        if (u == m_pBoss.get()) m_pBoss = nullptr;
        if (u == m_pHero.get()) m_pHero = nullptr;
        for (C_UNIT_HANDLE& p : m_pPets)
            if (p.get() == u) p.reset();
    }
    units->deleteDeadUnit();
    if (!isEndless()) return;
    // A blocked account, a required update or a failed version check freezes the endless stage;
    // only its pause popup leads out.
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (bool freeze : {dm->getBlockType() == 4, dm->getIsNeedUpdate(), dm->getIsNetworkConnect()}) {
        if (!freeze) continue;
        // This also pauses the sweep that is running now, so the scene can't thaw itself; onExit
        // resumes the target. If several conditions hold, repeating the same steps changes
        // nothing.
        Director::getInstance()->getScheduler()->pauseTarget(this);
        pauseSweeps(true);
        m_bFrozen = true;
    }
}

void C_AUTO_BATTLE_SCENE::setUnSchedule() {
    unschedule(&C_AUTO_BATTLE_SCENE::update1);
    m_pBgLayer->stopAllActions();
    m_pBgLayer2->stopAllActions();
    if (m_pHero) m_pHero->setSkillAttack();
    if (isEndless()) pauseSweeps(true);
}


void C_AUTO_BATTLE_SCENE::onEnter() {
    // The key taken here is given back by setWaveBoss through freeBackKey, or by onExit if the
    // scene leaves earlier.
    C_BATTLE_LAYER::onEnter();
    // The boss scenes take no back key until their boss is in; the endless stage takes it at once.
    if (!isEndless()) m_backKey.take();
}

void C_AUTO_BATTLE_SCENE::onExit() {
    m_backKey.leave();
    unscheduleAllCallbacks();
    // Undoes the pause that deleteDeadUnit may have set on this scene.
    Director::getInstance()->getScheduler()->resumeTarget(this);
    // What the lists still hold goes, but the shares of the other scenes: the successor of a
    // retry or the next fight, built before this one leaves, and a scene below shown again.
    sparingOthers([] { C_BATTLE_REGISTRIES::deleteAll(); });
    // The units behind these handles may just have been deleted, so every handle is cleared in the
    // same step.
    m_pHero = m_pBoss = nullptr;
    for (C_UNIT_HANDLE& p : m_pPets) p.reset();
    // A successor already built keeps the speed it recorded (the endless stage plays at the game
    // speed).
    if (!m_bHandedOn) {
        C_BATTLE_CLOCK::resetNormalSpeed();
        C_BATTLE_CLOCK::restoreNormalSpeed();
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A successor built earlier has already registered its own layers in init. Each entry is
    // therefore cleared only while it still points at this scene's; otherwise the new scene would
    // lose its layers.
    if (dm->getUILayer() == m_pUiLayer) dm->setUILayer(nullptr);
    if (dm->getBgLayer() == m_pBattleLayer) dm->setBgLayer(nullptr);
    if (dm->getGameSceneLayer() == this) dm->setGameSceneLayer(nullptr);
    Layer::onExit();
    dm->setIsBattle(true);
    dm->setIsBattle1(true);
    dm->setIsBattle2(true);
}
