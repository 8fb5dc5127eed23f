// The timing-bar battle's end: the rescued character runs in and thanks the player, the reward
// show pays the battle's gold doubled and a diamond, the gold is banked (after a defeat too), and
// 2 s later the scene slides away and goes back to the scene below.
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureBone.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_GAME_SCENE.h"
#include "scenes/battle/C_REWARD_SHOW.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_TEXTBOX.h"

using namespace eng;

namespace {
constexpr int kHighestFloor = 3500;
constexpr float kLeaveAfter = 2.0f;

// The battle's units go and the unit registry with them (a town below the battle keeps its
// residents aside from the registry until it is shown again).
void releaseUnits() {
    C_UNITMGR::init()->deleteAll();
    C_UNITMGR::release();
}
}  // namespace

void C_GAME_SCENE::rescueStart() {
    // It walks the heroes' line: at 550 it stood far above the window.
    m_pRescued = C_UNITMGR::init()->createHero(m_pUnitLayer, Vec2(m_fW + 100, kHeroLine), Vec2(m_fW / 2 + 80, kHeroLine),
                                               1, 0, 0, 3, 0, Rect(0, 0, 100, 100), 1.8f, 1.8f, true, 0, 0);
    // Without the rescued character the show follows at once.
    if (!m_pRescued) {
        getStageReward();
        return;
    }
    m_pRescued->setRun(Vec2(m_fW / 2 + 80, kHeroLine));
    if (Armature* a = m_pRescued->getArmature()) a->setScaleX(-0.75f);
    runAction(Sequence::create(DelayTime::create(3.1f), CallFunc::create([this] { setClearStory1(); })));
}

void C_GAME_SCENE::setClearStory1() {
    if (m_pRescued) {
        if (Armature* a = m_pRescued->getArmature()) {
            if (a->getAnimation()) a->getAnimation()->playWithIndex(0, -1, 1);
            if (ArmatureBone* eyes = a->getBone("eyes")) eyes->changeDisplayWithIndex(1, true);
        }
        // The thanks, in a box over the rescued character's head.
        C_TEXTBOX* box = C_TEXTBOX::create();
        box->setName("rescue_textbox");
        box->setTextboxBg(Sprite::createWithSpriteFrameName("00_box01.png"));
        if (Node* body = m_pRescued->getSprite()) box->setPosition(body->getPositionX(), body->getPositionY() + 90);
        m_pUnitLayer->addChild(box);
        box->setTextbox("구해주셔서\n감사합니다!", 24, 1.0f);
    }
    // The show starts once the thanks have gone.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { getStageReward(); })));
}

void C_GAME_SCENE::getStageReward() {
    m_pDimLayer = C_REWARD_SHOW::run(
        this, m_pUiLayer, Size(m_fW, m_fH), [this] { setClearParticle(); }, [this] { addGameReward(); },
        [this] { setClearPop(); });
}

void C_GAME_SCENE::setClearParticle() { C_REWARD_SHOW::burst(m_pUiLayer); }

void C_GAME_SCENE::addGameReward() { C_REWARD_SHOW::pay(m_pUiLayer, Size(m_fW, m_fH), m_pDimLayer); }

void C_GAME_SCENE::setClearPop() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    dm->addGold(dm->getInGameGold(), false);
    dm->initInGameGold();
    if (dm->getNowStage() < kHighestFloor) dm->setNowStage(1);
    m_bBanked = true;
    eng::log("timing battle banked");
    runAction(Sequence::create(DelayTime::create(kLeaveAfter), CallFunc::create([this] { setOutAnimation(); })));
}

void C_GAME_SCENE::setFailedPop() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_BATTLE_CLOCK::setTimeScale(1.0f);
    dm->addGold(dm->getInGameGold(), false);
    dm->initInGameGold();
    C_SOUND_MGR::getInstance()->playEffect("sounds/miracle.mp3", false, 1.0f);
    m_bBanked = true;
    eng::log("timing battle banked");
    runAction(Sequence::create(DelayTime::create(kLeaveAfter), CallFunc::create([this] { setOutAnimation(); })));
}

void C_GAME_SCENE::setOutAnimation() {
    unschedule(&C_GAME_SCENE::update1);
    m_pUnitLayer->setVisible(false);
    m_pUiLayer->setVisible(false);
    const float delays[3] = {0.2f, 0.2f, 0.2f};
    int i = 0;
    for (Node* l : {m_pNearLayer, m_pObjectLayer, m_pFarLayer})
        l->runAction(Sequence::create(DelayTime::create(delays[i++]),
                                      EaseInOut::create(MoveTo::create(0.5f, Vec2(l->getPositionX(), m_fH)), 5.0f)));
    m_pGroundLayer->runAction(
        Sequence::create(DelayTime::create(0.6f),
                         EaseInOut::create(MoveTo::create(0.5f, Vec2(m_pGroundLayer->getPositionX(), -550)), 5.0f),
                         CallFunc::create([this] { menuCloseCallback(); })));
    m_pUnitLayer->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.5f, Vec2(0, -550))));
    m_pUiLayer->runAction(EaseInOut::create(FadeOut::create(1.0f), 5.0f));
}

void C_GAME_SCENE::menuCloseCallback() {
    if (m_bReleased) return;
    unschedule(&C_GAME_SCENE::update1);
    unschedule(&C_GAME_SCENE::deleteDeadUnit);
    m_pHero = m_pCompanion = m_pRescued = nullptr;
    C_SKILLMGR::init()->deleteAll();
    C_SKILLMGR::release();
    C_BULLETMGR::init()->deleteAll();
    C_BULLETMGR::release();
    releaseUnits();
    m_bReleased = true;
    // The registries are made again by the next scene that opens them.
    Director* d = Director::getInstance();
    if (d->getRunningScene() && d->getRunningScene() == getParent()) d->popScene();
}

void C_GAME_SCENE::btnModeChange() {
    unschedule(&C_GAME_SCENE::update1);
    unschedule(&C_GAME_SCENE::deleteDeadUnit);
    m_pHero = m_pCompanion = m_pRescued = nullptr;
    releaseUnits();
    C_BULLETMGR::init()->deleteAll();
    C_BULLETMGR::release();
    C_SKILLMGR::init()->deleteAll();
    C_SKILLMGR::release();
    m_bReleased = true;
}
