// The automatic fights' shows: the "ready" and "start" signs, the wave label and boss banner,
// the field wave and the fresh fight the boss scenes carry, the swing window and its gauge, and
// the reward show (dim, bursts, the gathered gold and a diamond paid at the top bar).
#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/TextureCache.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "battle/units/C_BATTLE_CLOCK.h"

using namespace eng;

namespace {
// Fade in while sliding into `to` (and the same out).
FiniteTimeAction* slide(bool in, const Vec2& to, float moveTime, float fadeTime) {
    FiniteTimeAction* fade = in ? static_cast<FiniteTimeAction*>(FadeIn::create(fadeTime)) : FadeOut::create(fadeTime);
    return Spawn::create(fade, EaseIn::create(MoveTo::create(moveTime, to), 2.5f));
}
}  // namespace

void C_AUTO_BATTLE_SCENE::setStart() {
    const Size ui = m_pUiLayer->getContentSize();
    const Vec2 from(ui.width / 2 + 100, ui.height / 2 + 80);
    const Vec2 mid(ui.width / 2, ui.height / 2 + 80);
    const Vec2 out(-100, ui.height / 2 + 80);
    int i = 0;
    for (const char* frame : {"ready.png", "start.png"}) {
        Sprite* s = Sprite::createWithSpriteFrameName(frame);
        s->setName(frame);
        s->setPosition(from);
        s->setScale(2.5f);
        s->setOpacity(0);
        m_pUiLayer->addChild(s, INT_MAX);
        s->runAction(Sequence::create(DelayTime::create(i++ == 0 ? 0.0f : 0.9f), slide(true, mid, 0.2f, 0.3f),
                                      DelayTime::create(0.4f), slide(false, out, 0.2f, 0.3f), RemoveSelf::create()));
    }
}

void C_AUTO_BATTLE_SCENE::setWaveLabel(const std::string& text) {
    if (!m_pWaveLabel) return;
    const Size ui = m_pUiLayer->getContentSize();
    m_pWaveLabel->stopAllActions();
    m_pWaveLabel->setString(text);
    m_pWaveLabel->setColor(Color3B::WHITE);
    m_pWaveLabel->setPosition(ui.width / 2 + 20, ui.height - 88);
    m_pWaveLabel->setOpacity(0);
    m_pWaveLabel->runAction(Sequence::create(DelayTime::create(0.2f),
                                             slide(true, Vec2(ui.width / 2, ui.height - 88), 0.4f, 0.3f)));
}

void C_AUTO_BATTLE_SCENE::setWaveBossText() {
    const Size ui = m_pUiLayer->getContentSize();
    Sprite* banner = Sprite::createWithSpriteFrameName("text_boss.png");
    banner->setName("boss_banner");
    banner->setScale(4);
    banner->setPosition(ui.width + 200, ui.height / 2 + 80);
    m_pUiLayer->addChild(banner);
    banner->runAction(Sequence::create(slide(true, Vec2(ui.width / 2, ui.height / 2 + 80), 0.4f, 0.3f),
                                       DelayTime::create(1.5f),
                                       slide(false, Vec2(-200, ui.height / 2 + 80), 0.4f, 0.3f), RemoveSelf::create()));
}

void C_AUTO_BATTLE_SCENE::setWave1(float) {
    setWaveLabel(stringFormat("WAVE %d", m_nWaveNum));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    crand();
    crand();
    const int number = crand() % 30 + 1;
    const int level = C_DATA_MANAGER::init()->getStageInfinityNum() + crand() % 5;
    const Size win = Director::getInstance()->getWinSize();
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(win.width / 2 + 250, 260), Vec2(win.width / 2 + 20, 260), number, level,
                                 0, 10, 0, Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
}

void C_AUTO_BATTLE_SCENE::gotoNextStage() {
    gameOver(this);
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    m_bLeaving = true;
    m_bHandedOn = true;
    Director::getInstance()->replaceSceneWithFade(freshScene(), 1.0f);
}

void C_AUTO_BATTLE_SCENE::setSwingMode() {
    m_pSwingMarker->setVisible(true);
    m_pSwingEffect->setVisible(true);
    schedule(&C_AUTO_BATTLE_SCENE::updateSwing, 0);
    m_pSwingMarker->runAction(Sequence::create(
        DelayTime::create(4.0f), ScaleBy::create(0.1f, 2.0f), DelayTime::create(1.0f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveBy::create(1.0f, Vec2(0, 30)), 2.5f))));
    runAction(Sequence::create(DelayTime::create(5.5f), CallFunc::create([this] { gameStart(); })));
}

void C_AUTO_BATTLE_SCENE::updateSwing(float dt) {
    m_fSwingTime -= dt;
    if (m_fSwingTime > 0) {
        C_DATA_MANAGER::init()->setSwingGagePoint(m_fSwingGauge + 0.5f);
        if (m_bSwingSignalA && m_bSwingSignalB) {
            if (m_fSwingGauge + m_fSwingStep > 1.0f) {
                m_fSwingGauge = 1.0f;
                m_pSwingMarker->setScale(2.0f);
            } else {
                m_pSwingMarker->setScale(m_fSwingGauge + 1.0f);
                m_fSwingGauge += m_fSwingStep;
            }
            m_bSwingSignalA = m_bSwingSignalB = false;
        }
        return;
    }
    m_fSwingTime = 0;
    m_pSwingMarker->setColor(Color3B::RED);
    m_pSwingEffect->stopAllActions();
    m_pSwingEffect->setVisible(false);
    unschedule(&C_AUTO_BATTLE_SCENE::updateSwing);
}

void C_AUTO_BATTLE_SCENE::getStageReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    setWaveLabel("");
    const Size ui = m_pUiLayer->getContentSize();
    const Size win = getContentSize();
    m_pDimLayer = LayerColor::create(Color4B(0, 0, 0, 150), win.width, win.height);
    m_pDimLayer->setName("reward_dim");
    m_pDimLayer->setAnchorPoint(Vec2(0, 0));
    m_pDimLayer->setPosition(0, 0);
    m_pUiLayer->addChild(m_pDimLayer);
    auto burst = Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { setClearParticle(); }));
    m_pUiLayer->runAction(Repeat::create(burst, 5));

    auto amount = [](const std::string& text, const Color3B& colour, Node* on) {
        Label* l = Label::createWithBMFont("fonts/font.fnt", text);
        l->setScale(1.75f);
        l->setColor(colour);
        l->setAlignment(TextHAlignment::LEFT);
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(100, on->getContentSize().height / 2);
        on->addChild(l);
    };
    Sprite* gold = Sprite::createWithSpriteFrameName("ui_main_gold1.png");
    gold->setName("reward_gold_line");
    gold->setPosition(ui.width + 200, ui.height / 2 + 40);
    m_pUiLayer->addChild(gold);
    amount(dm->setBigNum2(dm->getInGameGold()), Color3B(255, 200, 0), gold);
    Sprite* dia = Sprite::createWithSpriteFrameName("ui_main_dia1.png");
    dia->setPosition(gold->getContentSize().width / 2, -40);
    gold->addChild(dia);
    amount("1", Color3B(150, 255, 255), dia);
    gold->runAction(Sequence::create(slide(true, Vec2(ui.width / 2 - 100, ui.height / 2 + 40), 0.4f, 0.3f),
                                     DelayTime::create(1.7f), FadeOut::create(0.3f), RemoveSelf::create()));

    struct Flight {
        const char* frame;
        Vec2 from, to;
        bool pays;
    };
    const Flight flights[2] = {
        {"ui_main_gold1.png", Vec2(ui.width / 2 - 100, ui.height / 2 + 40), Vec2(win.width / 2 - 158, win.height - 40), true},
        {"ui_main_dia1.png", Vec2(ui.width / 2 - 100, ui.height / 2 - 30), Vec2(win.width / 2 + 86, win.height - 40), false},
    };
    for (const Flight& f : flights) {
        Sprite* s = Sprite::createWithSpriteFrameName(f.frame);
        s->setPosition(f.from);
        s->setOpacity(0);
        m_pUiLayer->addChild(s);
        // The gold icon alone pays: one reward a show.
        FiniteTimeAction* pay = f.pays ? static_cast<FiniteTimeAction*>(CallFunc::create([this] { addGameReward(); }))
                                       : DelayTime::create(0);
        s->runAction(Sequence::create(DelayTime::create(2.0f), FadeIn::create(0.1f),
                                      EaseIn::create(MoveTo::create(0.7f, f.to), 3.0f), ScaleTo::create(0.2f, 2.0f), pay,
                                      RemoveSelf::create()));
    }
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setClearPop(); })));
}

void C_AUTO_BATTLE_SCENE::setClearParticle() {
    const Size ui = m_pUiLayer->getContentSize();
    ParticleFlower* p = ParticleFlower::create();
    p->setName("reward_burst");
    p->setTexture(TextureCache::getInstance()->addImage("images/effects/fire.png"));
    p->setScale(2.5f);
    p->setDuration(0.1f);
    p->setAutoRemoveOnFinish(true);
    const float x = ui.width / 2 - 200 + static_cast<float>(crand() % 400);
    const float y = ui.height / 2 - 150 + static_cast<float>(crand() % 500);
    p->setPosition(x, y);
    m_pUiLayer->addChild(p);
}

void C_AUTO_BATTLE_SCENE::addGameReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->addInGameGold(dm->getInGameGold());
    dm->addDia(1, false);
    const Size win = getContentSize();
    for (const Vec2& at : {Vec2(win.width / 2 - 158, win.height - 40), Vec2(win.width / 2 + 86, win.height - 40)}) {
        Armature* heal = Armature::create("effect_heal");
        heal->setScale(0.7f);
        heal->setPosition(at);
        m_pUiLayer->addChild(heal, INT_MAX);
        heal->getAnimation()->playWithIndex(0, -1, 0);
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3", false, 1.0f);
    if (m_pDimLayer) m_pDimLayer->setVisible(false);
    eng::log("reward show paid");
}
