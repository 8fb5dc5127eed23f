// The timing-bar battle's run: the scroll, the frame step, the touches and the timing bar, the
// skills and their sweeps, three waves and the boss, and the defeat and clear tests.
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "scenes/battle/C_GAME_SCENE.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
// Each layer's scroll: far, object, near, ground.
constexpr float kFirstPace[4] = {6, 18, 30, 120};
// update1 goes over to these paces once a layer has run out and been put back. A pace divides the
// screen width to give the seconds of one run, so a larger number scrolls faster: the ground at
// 120 takes a quarter of the near layer's time at 30.
constexpr float kLaterPace[4] = {18, 18, 30, 120};
// Both ends are offsets from the middle of the screen, where the bar stands, so one sweep covers
// 601 points.
constexpr float kMarkerStart = -300;
constexpr float kMarkerEnd = 301;
constexpr float kSweepSeconds = 1.8f;
constexpr float kGround = C_GAME_SCENE::kHeroLine;
}  // namespace

// Grades a press by the marker's signed distance from the bar's middle, so the best band lies
// right of it and not on it. The bands mirror each other about 208 and rise to 3 only from 204 up
// to 212. With the middle at 320, a marker at 528 gives 208 and grade 3, while one at 532 gives
// 212 and already falls to 2. The tests must stay in rising order, since each relies on the ones
// before it having failed.
double C_GAME_SCENE::gradeAt(float x, float c) {
    const float d = x - c;
    if (d < 148) return 1;
    if (d < 192) return 1.5;
    if (d < 204) return 2;
    if (d < 212) return 3;
    if (d < 224) return 2;
    if (d < 268) return 1.5;
    return 1;
}

// The base is wave + 2, and the two draws add to it: the first up to one more for each full 1000
// stages, the second up to 3 more by the stage's place in its ten. Stage 1250, wave 2, draws 7 and
// 8 give 7 % 2 = 1, 8 % 4 = 0 and 4, so 5 monsters.
int C_GAME_SCENE::waveCount(int stage, int wave, int draw1, int draw2) {
    return draw1 % (stage / 1000 + 1) + draw2 % (((stage - 1) % 10) / 3 + 1) + (wave + 2);
}

// Starts everything that runs by itself: the first scroll, the bar, the timers and the heroes'
// walk to their places. No wave is made here; update1 does that on its first step that finds no
// monster.
void C_GAME_SCENE::gameStart() {
    Node* layers[4] = {m_pFarLayer, m_pObjectLayer, m_pNearLayer, m_pGroundLayer};
    for (int i = 0; i < 4; ++i) {
        Node* l = layers[i];
        const float x = l->getPositionX();
        l->stopAllActions();
        // The time is reckoned from where the layer stands now, so a layer as wide as the screen
        // moves at just its pace in points a second. The move ends at minus the layer's width,
        // which is the mark update1 waits for.
        l->runAction(MoveTo::create((m_fW + x) / kFirstPace[i], Vec2(-l->getContentSize().width, 0)));
    }
    // The construction builds no bar: it is built here, so every press is graded.
    setBar();
    schedule(&C_GAME_SCENE::deleteDeadUnit, 1.0f);
    schedule(&C_GAME_SCENE::update1, 0);
    // The warrior walks in and fights by the automatic fights' driver; the archer by its own.
    if (m_pHero) m_pHero->setRun(Vec2(m_fW / 2 - 55, kGround));
    if (m_pCompanion) m_pCompanion->setRun(Vec2(m_fW / 2 - 110, kGround));
    // The driver ticks five times a second from now on but does nothing until the first wave sets
    // m_bBattle.
    schedule(&C_GAME_SCENE::driveHero, 0.2f);
    eng::log("timing battle start");
}

void C_GAME_SCENE::driveHero(float) {
    if (m_bBattle) C_BATTLE_PARTY::drive(m_pHero.get(), kGround, 100, 90);
}

// Drops the scene's own pointers to dead units before the registry deletes them, so that
// checkFailed, checkClear and skillBtn find null instead of a deleted unit.
void C_GAME_SCENE::deleteDeadUnit(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    for (C_UNIT* u : units->getUnitList()) {
        if (!u || !u->isDead()) continue;
        if (u == m_pHero.get()) m_pHero.reset();
        if (u == m_pCompanion.get()) m_pCompanion.reset();
        if (u == m_pRescued.get()) m_pRescued.reset();
    }
    units->deleteDeadUnit();
}

// One frame of the battle: units and bullets move first, then the clocks, the scroll and the
// cooldowns, and last the test for the next wave. Since that test can return early, work needed in
// every frame has to stand above it.
void C_GAME_SCENE::update1(float dt) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_UNITMGR::init()->update1(dt);
    C_BULLETMGR::init()->update1(dt);
    dm->updateKingdom(dt);
    // The store's play clock counts whole seconds (and starts its saves and checks by them).
    m_fPlaySeconds += dt;
    // A long frame can hold more than one second: with 2.5 gathered the loop pays two and keeps
    // 0.5 for later frames.
    while (m_fPlaySeconds >= 1.0f) {
        m_fPlaySeconds -= 1.0f;
        dm->updatePlayTime(1.0f);
    }
    Node* layers[4] = {m_pFarLayer, m_pObjectLayer, m_pNearLayer, m_pGroundLayer};
    for (int i = 0; i < 4; ++i) {
        Node* l = layers[i];
        const float w = l->getContentSize().width;
        // A finished move leaves the layer exactly at -w, so equality must count as run out. The
        // layer then jumps back to 0 and starts a whole new run.
        if (l->getPositionX() > -w) continue;
        l->setPosition(0, 0);
        l->stopAllActions();
        l->runAction(MoveTo::create(m_fW / kLaterPace[i], Vec2(-w, 0)));
    }
    for (size_t k = 0; k < 4; ++k) {
        // m_fCool has two meanings: the seconds left while m_bCool is set, and the full cooldown
        // while the slot is ready. It is therefore filled again as soon as it runs out, because
        // skillBtn hands it to the sweep as the length of the next one.
        if (!m_bCool[k]) continue;
        m_fCool[k] -= dt;
        if (m_fCool[k] > 0) continue;
        if (m_pCoolLabel[k]) m_pCoolLabel[k]->setVisible(false);
        m_bCool[k] = false;
        m_fCool[k] = m_pHero ? m_pHero->getCoolTime(m_nSkill[k]) : 0;
    }
    // While the registry still finds a monster the wave number stands; the first frame without one
    // moves the battle on by one step.
    if (C_UNITMGR::init()->getMon()) return;
    switch (m_nWave) {
        case 0:
            // The number is raised before the call because setWave1 reads m_nWave for its banner,
            // count and look.
            m_nWave = 1;
            setWave1();
            // Opens the fight for driveHero and for presses on the skill buttons; checkClear
            // closes it again.
            m_bBattle = true;
            break;
        case 1:
            m_nWave = 2;
            setWave2();
            break;
        case 2:
            m_nWave = 3;
            setWave3();
            break;
        case 3:
            // The boss comes a second later and no monster stands until then. Raising the number
            // first sends the frames between to the default case, so only one boss is queued.
            m_nWave = 4;
            runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(); })));
            break;
        default: break;
    }
}

bool C_GAME_SCENE::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    eng::log("touch x = %f, y = %f", static_cast<double>(at.x), static_cast<double>(at.y));
    int pressed = -1;
    for (int k = 0; k < 4 && pressed < 0; ++k)
        if (Sprite* b = m_pBtn[static_cast<size_t>(k)]; b && b->getBoundingBox().containsPoint(at)) pressed = k;
    if (pressed < 0) return true;
    // In mode 1 a press only marks the button as chosen and restarts the marker; in mode 0 it
    // casts the skill at once, and only during the battle.
    if (m_nBtnType == 1) {
        m_bChosen[static_cast<size_t>(pressed)] = true;
        if (m_pMarker) setTimeBarMove1();
    } else if (m_nBtnType == 0 && m_bBattle) {
        skillBtn(pressed);
    }
    return true;
}

void C_GAME_SCENE::onTouchEnded(Touch* touch, Event*) { (void)touch->getLocation(); }

// A second call returns at once, so there is one bar and one marker. In mode 0 the marker sets off
// right away; in mode 1 it waits at the left for a press.
void C_GAME_SCENE::setBar() {
    if (m_pBar) return;
    m_pBar = Sprite::createWithSpriteFrameName("ui_game_selectbar.png");
    m_pBar->setName("timing_bar");
    m_pBar->setPosition(m_fW / 2, kBarLine);
    m_pUiLayer->addChild(m_pBar);
    m_pMarker = Sprite::createWithSpriteFrameName("ui_game_select.png");
    m_pMarker->setName("timing_marker");
    m_pMarker->setPosition(m_fW / 2 + kMarkerStart, kBarLine + kMarkerLift);
    m_pUiLayer->addChild(m_pMarker);
    if (m_nBtnType == 0) setTimeBarMove();
}

// Runs from wherever the marker stands, so callers put it back first. The ease makes it start
// slowly and be fastest towards the right, where the high grades lie.
void C_GAME_SCENE::setTimeBarMove() {
    if (!m_pMarker) return;
    m_pMarker->runAction(
        EaseIn::create(MoveTo::create(kSweepSeconds, Vec2(m_fW / 2 + kMarkerEnd, m_pMarker->getPositionY())), 2.3f));
}

// The reset must come first, as it stops all the marker's actions and would end a sweep begun
// before it.
void C_GAME_SCENE::setTimeBarMove1() {
    setTimeBarMove2();
    setTimeBarMove();
}

void C_GAME_SCENE::setTimeBarMove2() {
    if (!m_pMarker) return;
    m_pMarker->stopAllActions();
    m_pMarker->setPositionX(m_fW / 2 + kMarkerStart);
}

// Freezes the marker, grades the place where it stopped and shows the grade for half a second
// before the marker goes back. Without a marker the grade is a plain 1.0 and nothing is shown.
double C_GAME_SCENE::checkTiming() {
    if (!m_pMarker) return m_dTiming = 1.0;
    m_pMarker->stopAllActions();
    m_dTiming = gradeAt(m_pMarker->getPositionX(), m_fW / 2);
    viewTimingPoint(m_dTiming);
    if (m_nBtnType == 0 || m_nBtnType == 1) {
        // The mode is taken at the press, so a change of mode within the half second doesn't alter
        // what the marker does next.
        const bool sweep = m_nBtnType == 0;
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, sweep] {
                                       sweep ? setTimeBarMove1() : setTimeBarMove2();
                                   })));
    }
    return m_dTiming;
}

// Shows the grade with two decimals, 1.5 as 1.50, over the bar. The figure pops up and rises 10
// points in half a second, then removes itself, so no pointer to it is kept.
void C_GAME_SCENE::viewTimingPoint(double m) {
    Label* l = Label::createWithCharMap("images/num_score_ingame.png", 12, 18, '0');
    if (!l || !m_pBar) return;
    l->setName("timing_point");
    l->setString(stringFormat("%.2f", m));
    l->setScale(0);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Vec2 at = m_pBar->getPosition();
    l->setPosition(at);
    m_pUiLayer->addChild(l, INT_MAX);
    l->runAction(Sequence::create(Spawn::create(EaseBackOut::create(ScaleTo::create(0.2f, 3)), FadeIn::create(0.2f),
                                                MoveTo::create(0.5f, Vec2(at.x, at.y + 10))),
                                  RemoveSelf::create()));
}

// Refuses the press before anything changes if the hero is gone, dying or short of mana for the
// skill. After that the cooldown, the faded button and the sweep begin together, and the grade of
// this press goes on to the attack.
void C_GAME_SCENE::skillBtn(int k) {
    if (k < 0 || k > 3) return;
    const size_t i = static_cast<size_t>(k);
    const int s = m_nSkill[i];
    C_UNIT* hero = m_pHero.get();
    if (!hero || !hero->isEnoughMp(s) || hero->isDie()) return;
    m_bCool[i] = true;
    if (m_pCoolLabel[i]) m_pCoolLabel[i]->setVisible(true);
    m_pBtn[i]->setOpacity(30);
    // Sweeps are numbered from 1 while the arrays start at 0; progressOver takes the 1 off again.
    const int n = k + 1;
    C_SKILL_SWEEP::start(m_pUiLayer, stringFormat("ui_game_btn_%02d.png", s), m_pBtn[i]->getPosition(), 2.0f, n, m_fCool[i],
                         [this, n](Node* node) { progressOver(n, node); });
    const double m = checkTiming();
    hero->setSkillAttack(m_pEffectLayer, s, static_cast<float>(m), 0);
}

// Ends only the picture of the cooldown, giving the button its full opacity back. The m_bCool flag
// is cleared by update1's own countdown.
void C_GAME_SCENE::progressOver(int n, Node* node) {
    if (n < 1 || n > 4) return;
    if (Sprite* b = m_pBtn[static_cast<size_t>(n - 1)]) b->setOpacity(255);
    C_SKILL_SWEEP::end(m_pUiLayer, n, node);
}

// The banner slides in from 200 points beyond the right edge, rests 1.5 s in the middle and leaves
// to the left, 2.3 s in all, then removes itself. Aliased texture sampling keeps the small bitmap
// font sharp at three times its size.
void C_GAME_SCENE::setWaveLabel(const std::string& text) {
    Label* l = Label::createWithBMFont("fonts/font.fnt", text);
    l->setName("wave_banner");
    l->setScale(3);
    if (l->getTexture()) l->getTexture()->setAliasTexParameters();
    const Size ui = m_pUiLayer->getContentSize();
    l->setPosition(ui.width + 200, ui.height / 2 + 150);
    m_pUiLayer->addChild(l, INT_MAX);
    auto slide = [](bool in, const Vec2& to) {
        // The two fades are different types, so one needs the cast to their common base for the
        // conditional to compile.
        FiniteTimeAction* fade = in ? static_cast<FiniteTimeAction*>(FadeIn::create(0.3f)) : FadeOut::create(0.3f);
        return Spawn::create(fade, EaseIn::create(MoveTo::create(0.4f, to), 2.5f));
    };
    l->runAction(Sequence::create(slide(true, Vec2(ui.width / 2, ui.height / 2 + 150)), DelayTime::create(1.5f),
                                  slide(false, Vec2(-200, ui.height / 2 + 150)), RemoveSelf::create()));
}

// setWaveLabel returns no pointer, so the new banner is found again by its name and text and then
// turned red.
void C_GAME_SCENE::setWaveBossLabel(const std::string& text) {
    setWaveLabel(text);
    for (Node* c : m_pUiLayer->getChildren())
        if (c->getName() == "wave_banner" && static_cast<Label*>(c)->getString() == text) c->setColor(Color3B(255, 0, 0));
}

namespace {
// Monster j, counted from 1, enters at startX + stepX * j beyond the right edge.
struct WaveLook {
    float startX, stepX, y;
    Rect box;
    float scale;
};
// The big kinds of the last wave and the boss were placed at 530, above the 270-high floor and
// out of every blow's reach: they walk the monsters' line like the others.
constexpr float kMonsterGround = C_GAME_SCENE::kMonsterLine;
// Row w - 1 serves wave w. The first monsters of wave 1 enter 100 and 150 points past the edge,
// those of wave 3 300 and 500, as they are drawn far larger.
const WaveLook kWaves[3] = {{50, 50, kMonsterGround, Rect(0, 0, 75, 125), 2.2f},
                            {50, 75, kMonsterGround, Rect(0, 0, 75, 125), 2.4f},
                            {100, 200, kMonsterGround, Rect(0, 0, 150, 250), 5.0f}};
}  // namespace

// Makes any of the three waves, chosen by m_nWave; the clamp to 1..3 keeps the index into kWaves
// inside the table.
void C_GAME_SCENE::setWave1() {
    const int w = m_nWave < 1 ? 1 : (m_nWave > 3 ? 3 : m_nWave);
    setWaveLabel(stringFormat("WAVE%d", w));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    const int S = C_DATA_MANAGER::init()->getNowStage();
    // Each draw gets its own statement because the order in which a call's arguments are evaluated
    // isn't fixed, and swapped draws would give another count.
    const int a = crand();
    const int b = crand();
    const int n = waveCount(S, w, a, b);
    const int number = waveNumber(S, w);
    const WaveLook& look = kWaves[w - 1];
    C_UNITMGR* units = C_UNITMGR::init();
    // The tower's monsters are the kingdom monster; its ids run 1..30.
    for (int j = 1; j <= n; ++j)
        units->createMon(m_pUnitLayer, Vec2(m_fW + look.startX + look.stepX * j, look.y), Vec2(m_fW / 2, look.y),
                         monsterId(number), 0, 0, kMapMonster, 0, look.box, look.scale, look.scale, false, 0, 0);
    eng::log("timing wave %d: %d of number %d", w, n, number);
    // The defeat test is started once, with the first wave, and runs through all the later ones.
    if (w == 1) schedule(&C_GAME_SCENE::checkFailed, 1.0f);
    if (m_pWaveCounter) m_pWaveCounter->setString(stringFormat("%d/4", m_nWave));
}

void C_GAME_SCENE::setWave2() { setWave1(); }
void C_GAME_SCENE::setWave3() { setWave1(); }

// The stage picks the boss: 1234 gives number 34 at grade 1, 1230 number 30 at grade 2, and 1200
// number 12 at grade 3 with its own box and scale.
void C_GAME_SCENE::setWaveBoss() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    const int S = C_DATA_MANAGER::init()->getNowStage();
    int number = S % 100, grade = 1;
    Rect box(0, 0, 400, 500);
    float scale = 4.5f;
    // Hundreds are tested before tens, since every hundred is also a ten and would otherwise stop
    // at grade 2.
    if (S % 100 == 0) {
        number = S / 100;
        grade = 3;
        box = Rect(0, 0, 300, 400);
        scale = 5;
    } else if (S % 10 == 0) {
        grade = 2;
        scale = 4.7f;
    }
    // Every grade of boss is an elite.
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_fW + 100, kMonsterGround), Vec2(m_fW / 2, kMonsterGround),
                                 monsterId(number), 3, 0,
                                 kMapMonster, grade > 0 ? 1 : 0, box, scale, scale, false, 0, 0);
    eng::log("timing boss number %d grade %d", number, grade);
    // The clear test starts only after the boss has been made, so the empty field between two
    // waves can't count as a win.
    schedule(&C_GAME_SCENE::checkClear, 1.0f, kRepeatForever, 0.5f);
    if (m_pWaveCounter) m_pWaveCounter->setString(stringFormat("%d/4", m_nWave));
}

void C_GAME_SCENE::setMon() {
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_fW / 2, kHeroLine), Vec2(-100, kHeroLine), monsterId(1), 0, 0, kMapMonster, 0,
                                 Rect(0, 0, 75, 125), 3, 3, false, 0, 0);
}

void C_GAME_SCENE::setBoss() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss1.mp3", false, 1.0f);
    C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_fW + 50, kHeroLine), Vec2(-100, kHeroLine), 1, 0, 0, kMapMonster, 0,
                                 Rect(0, 0, 200, 200), 1.5f, 1.5f, false, 0, 0);
}

// The speed is in points per frame at 60 frames a second: 0.5 is the near layer's pace of 30. Zero
// or less is refused, which also keeps the division sound.
void C_GAME_SCENE::setBgMove(Node* layer, float speed) {
    if (!layer || speed <= 0) return;
    const float x = layer->getPositionX();
    layer->stopAllActions();
    layer->runAction(MoveTo::create((m_fW + x) / (60 * speed), Vec2(-layer->getContentSize().width, 0)));
}

void C_GAME_SCENE::setOriginalColor(Node* node) {
    if (node) node->setColor(Color3B(255, 255, 255));
}

// Works in two steps. While the hero is dying each tick holds the field still; once he is dead or
// gone the defeat is settled and the gold is banked a second later.
void C_GAME_SCENE::checkFailed(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (!m_pHero || m_pHero->isDie()) {
        // Ends the clear test first, so a boss falling together with the hero can't turn the
        // defeat into a win.
        unschedule(&C_GAME_SCENE::checkClear);
        for (Node* l : {m_pGroundLayer, m_pFarLayer, m_pObjectLayer, m_pNearLayer}) l->stopAllActions();
        units->stopAllMon();
        if (m_pHero && !m_pHero->isDead()) m_pHero->setDie();
        if (m_pCompanion) {
            m_pCompanion->setIsEnable(false);
            m_pCompanion->setIdle();
        }
        if (C_UNIT* copy = units->getHeroCopy()) copy->setDie();
        if (C_UNIT* copy = units->getMonCopy()) copy->setDie();
    }
    // A hero who still stands, or is still falling, leaves the test running for the next second.
    if (m_pHero && !m_pHero->isDead()) return;
    C_DATA_MANAGER::init()->saveDeadMonEa();
    unschedule(&C_GAME_SCENE::checkFailed);
    unschedule(&C_GAME_SCENE::update1);
    unschedule(&C_GAME_SCENE::driveHero);
    m_nOutcome = 2;
    eng::log("timing battle defeat");
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setFailedPop(); })));
}

// A dying hero blocks the clear, which leaves the outcome to checkFailed. Each of the two tests
// unschedules the other when it decides, so a battle gets one outcome and saves its kills once.
void C_GAME_SCENE::checkClear(float) {
    if (!m_pHero || m_pHero->isDie() || C_UNITMGR::init()->getMon()) return;
    unschedule(&C_GAME_SCENE::checkClear);
    unschedule(&C_GAME_SCENE::checkFailed);
    unschedule(&C_GAME_SCENE::driveHero);
    C_DATA_MANAGER::init()->saveDeadMonEa();
    m_bBattle = false;
    for (Node* l : {m_pGroundLayer, m_pFarLayer, m_pObjectLayer, m_pNearLayer}) l->stopAllActions();
    m_pHero->setIdle();
    if (m_pCompanion) m_pCompanion->setIdle();
    if (C_UNIT* copy = C_UNITMGR::init()->getHeroCopy()) copy->setDie();
    // update1 hides these labels when a cooldown ends, but it is about to stop, so they are hidden
    // here.
    for (Label* l : m_pCoolLabel)
        if (l) l->setVisible(false);
    C_BULLETMGR::init()->deleteAll();
    unschedule(&C_GAME_SCENE::update1);
    m_nOutcome = 1;
    eng::log("timing battle clear");
    rescueStart();
}
