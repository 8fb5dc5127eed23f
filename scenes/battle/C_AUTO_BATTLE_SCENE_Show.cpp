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
#include "scenes/battle/C_REWARD_SHOW.h"
#include "state/C_DATA_MANAGER.h"
#include "battle/units/C_BATTLE_CLOCK.h"

using namespace eng;

namespace {
// Fade in while sliding into `to` (and the same out).
FiniteTimeAction* slide(bool in, const Vec2& to, float moveTime, float fadeTime) {
    // The cast gives both branches of the conditional a common type; FadeIn and FadeOut pointers
    // do not convert to each other.
    FiniteTimeAction* fade = in ? static_cast<FiniteTimeAction*>(FadeIn::create(fadeTime)) : FadeOut::create(fadeTime);
    // Both parts run together, so a slide lasts as long as the longer one: a 0.2 move with a 0.3
    // fade takes 0.3 seconds. The easing shapes only the move.
    return Spawn::create(fade, EaseIn::create(MoveTo::create(moveTime, to), 2.5f));
}
}  // namespace

// Each sign slides in for 0.3 seconds, holds for 0.4 and slides out for 0.3, one second after its
// delay. With delays 0 and 0.9 the second sign enters as the first spends its last 0.1 second
// leaving; the endless delays 0.3 and 1.2 keep the same overlap.
void C_AUTO_BATTLE_SCENE::setStart() {
    const Size ui = m_pUiLayer->getContentSize();
    const Vec2 from(ui.width / 2 + 100, ui.height / 2 + 80);
    const Vec2 mid(ui.width / 2, ui.height / 2 + 80);
    const Vec2 out(-100, ui.height / 2 + 80);
    // The endless stage shows its signs a little later.
    const float delays[2] = {isEndless() ? 0.3f : 0.0f, isEndless() ? 1.2f : 0.9f};
    int i = 0;
    for (const char* frame : {"ready.png", "start.png"}) {
        Sprite* s = Sprite::createWithSpriteFrameName(frame);
        s->setName(frame);
        s->setPosition(from);
        s->setScale(2.5f);
        // The sign is already on the layer while its delay runs, so it must start fully
        // transparent.
        s->setOpacity(0);
        m_pUiLayer->addChild(s, INT_MAX);
        s->runAction(Sequence::create(DelayTime::create(delays[i++]), slide(true, mid, 0.2f, 0.3f),
                                      DelayTime::create(0.4f), slide(false, out, 0.2f, 0.3f), RemoveSelf::create()));
    }
}

void C_AUTO_BATTLE_SCENE::setWaveLabel(const std::string& text) {
    if (!m_pWaveLabel) return;
    eng::log("wave label %s", text.c_str());
    const Size ui = m_pUiLayer->getContentSize();
    // A label still sliding from an earlier call would go on moving and fading against the new
    // text's slide.
    m_pWaveLabel->stopAllActions();
    m_pWaveLabel->setString(text);
    m_pWaveLabel->setColor(Color3B::WHITE);
    m_pWaveLabel->setPosition(ui.width / 2 + 20, ui.height - 88);
    m_pWaveLabel->setOpacity(0);
    m_pWaveLabel->runAction(Sequence::create(DelayTime::create(0.2f),
                                             slide(true, Vec2(ui.width / 2, ui.height - 88), 0.4f, 0.3f)));
}

// Positions come from the UI layer's size even when the banner is put on a host, so the host needs
// matching coordinates. The banner takes 0.4 + 1.5 + 0.4 = 2.3 seconds and then removes itself.
void C_AUTO_BATTLE_SCENE::setWaveBossText(Node* host) {
    const Size ui = m_pUiLayer->getContentSize();
    Sprite* banner = Sprite::createWithSpriteFrameName("text_boss.png");
    banner->setName("boss_banner");
    banner->setScale(4);
    banner->setPosition(ui.width + 200, ui.height / 2 + 80);
    (host ? host : m_pUiLayer)->addChild(banner);
    banner->runAction(Sequence::create(slide(true, Vec2(ui.width / 2, ui.height / 2 + 80), 0.4f, 0.3f),
                                       DelayTime::create(1.5f),
                                       slide(false, Vec2(-200, ui.height / 2 + 80), 0.4f, 0.3f), RemoveSelf::create()));
}

void C_AUTO_BATTLE_SCENE::setWave1(float) {
    setWaveLabel(stringFormat("WAVE %d", m_nWaveNum));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    // These two draws are thrown away, but they advance the generator and so affect the number and
    // level drawn next.
    crand();
    crand();
    // Gives 1 to 30: a draw of 29 becomes 30, and a draw of 60 becomes 1.
    const int number = crand() % 30 + 1;
    // The level lies up to 4 above the stage number: stage 12 gives 12 to 16.
    const int level = C_DATA_MANAGER::init()->getStageInfinityNum() + crand() % 5;
    const Size win = Director::getInstance()->getWinSize();
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(win.width / 2 + 250), 260),
                                 Vec2(m_camera.fieldX(win.width / 2 + 20), 260), number, level,
                                 0, 10, 0, Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
}

// Hands over to a fresh fight as retry does, but spends no entry and replaces the scene directly.
// The leaving flag then turns later calls to goHome and leaveToHub into no-ops.
void C_AUTO_BATTLE_SCENE::gotoNextStage() {
    gameOver(this);
    C_BATTLE_CLOCK::setNormalSpeed(1.0f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    m_bLeaving = true;
    m_bHandedOn = true;
    Director::getInstance()->replaceSceneWithFade(freshScene(), 1.0f);
}

void C_AUTO_BATTLE_SCENE::setSwingMode() {
    // Only the boss fights build the swing window's marker and effect; without them (the endless
    // stage) there is no swing phase, and the fight starts by its entrance alone.
    if (!m_pSwingMarker || !m_pSwingEffect) return;
    m_pSwingMarker->setVisible(true);
    m_pSwingEffect->setVisible(true);
    // An interval of zero runs updateSwing every frame; it unschedules itself when the swing time
    // is used up.
    schedule(&C_AUTO_BATTLE_SCENE::updateSwing, 0);
    m_pSwingMarker->runAction(Sequence::create(
        DelayTime::create(4.0f), ScaleBy::create(0.1f, 2.0f), DelayTime::create(1.0f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveBy::create(1.0f, Vec2(0, 30)), 2.5f))));
    // The fight starts at 5.5 seconds. The marker's fade ends at 4.0 + 0.1 + 1.0 + 0.3 = 5.4, so
    // it is already invisible by then, though its move runs on to 6.1.
    runAction(Sequence::create(DelayTime::create(5.5f), CallFunc::create([this] { gameStart(); })));
}

void C_AUTO_BATTLE_SCENE::updateSwing(float dt) {
    m_fSwingTime -= dt;
    if (m_fSwingTime > 0) {
        // The gauge runs from 0 to 1 and is published as 0.5 to 1.5, so an untouched gauge counts
        // as one half.
        C_DATA_MANAGER::init()->setSwingGagePoint(m_fSwingGauge + 0.5f);
        // A step needs both signals, and both are cleared afterwards, so one pair raises the gauge
        // once however many frames follow.
        if (m_bSwingSignalA && m_bSwingSignalB) {
            // Caps the gauge: 0.95 with a step of 0.1 would pass 1.0, so it becomes exactly 1.0.
            // Below the cap the marker is scaled before the step is added: from 0.4 it gets 1.4
            // while the gauge moves to 0.5.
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
    setWaveLabel("");
    // addGameReward reads m_pDimLayer, so its callback relies on running only after this call has
    // returned and the layer is stored.
    m_pDimLayer = C_REWARD_SHOW::run(
        this, m_pUiLayer, getContentSize(), [this] { setClearParticle(); }, [this] { addGameReward(); },
        [this] { setClearPop(); });
}

void C_AUTO_BATTLE_SCENE::setClearParticle() { C_REWARD_SHOW::burst(m_pUiLayer); }

void C_AUTO_BATTLE_SCENE::addGameReward() {
    C_REWARD_SHOW::pay(m_pUiLayer, getContentSize(), m_pDimLayer);
    eng::log("reward show paid");
}
