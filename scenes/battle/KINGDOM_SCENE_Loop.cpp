// The kingdom battle's run: the start, the frame step, ten waves of the map's monsters and the
// boss wave, and the clear test.
#include <climits>
#include <cstdlib>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

using namespace eng;

namespace {
constexpr float kGround = 260.0f;
constexpr int kWaves = 10;
constexpr int kHighestLevel = 3500;
constexpr int kMapMonster = 12;
constexpr int kDragon = 13;

// A whole number of a "kingdom_stage" cell; anything else reads as 0.
int cellInt(int stage, int column) {
    // Cells are asked for by row (the stage) and column: 2 holds the level, 3 the largest wave.
    const char* v = C_DATA_MANAGER::init()->getXmlGameData("kingdom_stage", stage, column);
    if (!v) return 0;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // strtol() leaves `end` at the start when it finds no number, which gives 0. It stops at the
    // first character that does not belong to one, so "12a" reads as 12.
    return end == v ? 0 : static_cast<int>(n);
}
}  // namespace

int KINGDOM_SCENE::waveSize(int stage) {
    // A row without a positive count would divide by nothing: it counts as one.
    const int n = cellInt(stage, 3);
    return n > 0 ? n : 1;
}

int KINGDOM_SCENE::stageLevel(int stage) { return cellInt(stage, 2); }

// The difference of two draws spreads the level evenly to both sides and favours the middle. From
// stage 40 it shifts by -4 to 4, from 20 to 39 by -2 to 2, below 20 not at all. Level 3499 with
// draws of 4 and 1 becomes 3502 and is cut to 3500; level 2 with 0 and 4 becomes -2 and is raised
// to 1.
int KINGDOM_SCENE::jitteredLevel(int stage, int level) {
    const int a = crand();
    const int b = crand();
    if (stage >= 40)
        level += a % 5 - b % 5;
    else if (stage >= 20)
        level += a % 3 - b % 3;
    if (level > kHighestLevel) return kHighestLevel;
    return level <= 1 ? 1 : level;
}

void KINGDOM_SCENE::gameStart() {
    // A second call must not start the scroll or the schedules again.
    if (m_bStarted) return;
    m_bStarted = true;
    eng::log("kingdom battle start");
    m_pBgLayer->stopAllActions();
    // The duration is the distance divided by the speed, so this layer moves 210 units a second
    // and the second one 30. For a width of 2200 the pictures scroll for about 10.5 s and then
    // stand still.
    m_pBgLayer->runAction(MoveTo::create(m_fBgWidth / 210.0f, Vec2(-m_fBgWidth, 0)));
    m_pBgLayer2->stopAllActions();
    m_pBgLayer2->runAction(MoveTo::create(m_fBgWidth / 30.0f, Vec2(-m_fBgWidth, 0)));
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    schedule(&C_AUTO_BATTLE_SCENE::deleteDeadUnit, 1.0f, kRepeatForever, 1.0f);
    schedule(&C_AUTO_BATTLE_SCENE::updateText, 0.1f);
    // An interval of 0 means every frame; the 0.3 s is a delay before the first one.
    schedule(&C_AUTO_BATTLE_SCENE::update1, 0, kRepeatForever, 0.3f);
    // The first call comes after 1.0 s, which is the earliest moment for the first wave.
    schedule(&C_AUTO_BATTLE_SCENE::update2, 0.1f, kRepeatForever, 1.0f);
    // The scheduler runs at the game speed: an interval of the game speed is one real second.
    unschedule(&C_AUTO_BATTLE_SCENE::update3);
    schedule(&C_AUTO_BATTLE_SCENE::update3, dm->getGameSpeed());
    const int mode = dm->getAutoType();
    // Mode 1 uses potions by itself, mode 2 potions and skills; with any other value both stay
    // with the player.
    if (mode == 1 || mode == 2) schedule(&C_AUTO_BATTLE_SCENE::autoPotion, 0.05f);
    if (mode == 2) schedule(&C_AUTO_BATTLE_SCENE::autoSkill, 1.0f, kRepeatForever, 3.0f);
    schedule(&C_AUTO_BATTLE_SCENE::pausePopupCheck, 1.0f, kRepeatForever, 1.0f);
    // The warrior fights by the automatic fights' driver: it closes in and strikes.
    if (m_pHero) m_pHero->setRun(Vec2(m_winSize.width / 2 - 65, kGround));
    m_bDriving = true;
    schedule(&C_AUTO_BATTLE_SCENE::driveHero, 0.2f);
}

// The shared frame step runs first, so setStat() works with the values this frame has left.
void KINGDOM_SCENE::update1(float dt) {
    C_AUTO_BATTLE_SCENE::update1(dt);
    setStat();
}

// The wave counter is the whole state of the run: 0 to 9 means another wave is due, 10 means the
// boss is due, 11 means he has been ordered. Each step waits until the registry holds no monster,
// so waves do not overlap.
void KINGDOM_SCENE::update2(float) {
    if (C_UNITMGR::init()->getMon()) return;
    if (m_nWaveNum < kWaves) {
        ++m_nWaveNum;
        eng::log("wave count = %d", m_nWaveNum);
        setWave1();
        m_bFightRunning = true;
    } else if (m_nWaveNum == kWaves) {
        // The boss is ordered once: the counter stays past the last wave.
        m_nWaveNum = kWaves + 1;
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(1); })));
    }
}

// Serves all ten waves, despite its name; the counter gives the label its number.
void KINGDOM_SCENE::setWave1() {
    setWaveLabel(stringFormat("WAVE %d", m_nWaveNum));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    const int stage = C_DATA_MANAGER::init()->getSelectKnigdomStageNum();
    // The draw runs from 0 to one below the wave size and the loop includes n, so a size of 4
    // gives one to four monsters, never none.
    const int n = crand() % waveSize(stage);
    const int level = stageLevel(stage);
    C_UNITMGR* units = C_UNITMGR::init();
    for (int k = 0; k <= n; ++k) {
        const int id = crand() % 30 + 1;
        eng::log("monster number = %d", id);
        // Drawn anew for each monster, so the levels within one wave can differ.
        const int lv = jitteredLevel(stage, level);
        // The monsters start 200 apart beyond the middle, at +420, +620, +820 and so on, which
        // makes them arrive one after another. fieldX() turns the window position into one on the
        // field the camera shows.
        units->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(m_winSize.width / 2 + 420 + 200.0f * k), kGround),
                         Vec2(m_camera.fieldX(m_winSize.width / 2 + 40), kGround), id, lv, 0, kMapMonster, 0, Rect(0, 0, 120, 120), 3.5f,
                         3.5f, false, 0, 0);
    }
    schedule(&C_AUTO_BATTLE_SCENE::checkFailed, 1.0f);
    freeBackKey();
}

void KINGDOM_SCENE::setWaveBoss(float) {
    setWaveLabel("BOSS!!!");
    const float W = m_winSize.width, H = m_winSize.height;
    for (int k = 0; k < 2; ++k) {
        Sprite* w = Sprite::createWithSpriteFrameName("warning_01.png");
        if (!w) continue;
        // The two warning strips stand 100 apart and drift 50 to opposite sides; both are gone
        // after 2.0 s.
        const float y = H / 2 + (k == 0 ? 130 : 30);
        w->setScale(5);
        // Sampling without smoothing keeps the edges hard at five times the size.
        if (Texture* t = w->getTexture()) t->setAliasTexParameters();
        w->setPosition(W / 2, y);
        addChild(w);
        w->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.5f, Vec2(W / 2 + (k == 0 ? -50 : 50), y)),
                                      RemoveSelf::create()));
    }
    setWaveBossText();
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss1.mp3", false, 1.0f);
    const int r = crand();
    const int stage = C_DATA_MANAGER::init()->getSelectKnigdomStageNum();
    const bool castle = stage % 20 == 0;
    // The boss takes the table's level as it stands; the dragon of a castle is its own.
    const int id = castle ? stage / 20 : r % 30 + 1;
    const int level = castle ? 0 : stageLevel(stage);
    m_pBoss = C_UNITMGR::init()->createMon(m_pUnitLayer, Vec2(m_camera.fieldX(W + 470), kGround),
                                           Vec2(m_camera.fieldX(W / 2 + 40), kGround), id, level, 0,
                                           castle ? kDragon : kMapMonster, 1, Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0,
                                           0);
    eng::log("kingdom boss %d level %d", id, level);
    // Started here and not in gameStart(), so the empty field between two waves is not tested for
    // a clear.
    schedule(&C_AUTO_BATTLE_SCENE::checkClear, 1.0f, kRepeatForever, 0.5f);
}

void KINGDOM_SCENE::checkClear(float) {
    // Until settleClear() agrees, each call ends here and the next one tries again.
    if (!settleClear("kingdom battle clear")) return;
    // The schedules go at 1.0 s, half a second before setClearPop() begins the celebration, so the
    // fight's steps no longer run underneath it.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { setUnSchedule(); })));
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { setClearPop(); })));
}
