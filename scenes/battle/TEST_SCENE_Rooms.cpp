// The room machine of a story stage: each of the four rooms spawns its waves from the stage
// table while at most three enemies live, opens its gate once every enemy is gone and lets the
// hero walk through into the next; the last room brings one double-size final monster, or on
// every fifth stage the boss after its entrance show. The clear check ends the stage.
#include <algorithm>
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Monster kinds 1..6 of a wave: id column, count column.
constexpr int kIdColumn[6] = {3, 4, 5, 6, 7, 48};
// Paired by index with kIdColumn: entry 0 reads columns 3 and 9, entry 5 reads columns 48 and 49.
constexpr int kCountColumn[6] = {9, 10, 11, 12, 13, 49};
constexpr int kLevelColumn = 15;
// Also the id column of the wave kind with index 4, so a change to that cell affects both.
constexpr int kFinalIdColumn = 7;
constexpr int kBossIdColumn = 8;
// Steps 0 to 44 are drawn, so the last one lies 44 * 20 = 880 px from the start of the band.
constexpr int kGridSteps = 45;   // 20-px steps of a room's spawn band

constexpr int kStageMonster = 70;
// createMonster tests for this type to remember the unit as the boss.
constexpr int kStageBoss = 71;
}  // namespace

// Spawns on the character layer and passes scale for two arguments, so both are equal. A boss is
// also kept in m_pBoss, where setBossEffect finds it later.
void TEST_SCENE::createMonster(const Vec2& at, const Vec2& target, int id, int level, int type, int variant,
                               const Rect& hitBox, float scale, float size) {
    C_UNIT* u = C_UNITMGR::init()->createMon(m_pLayerCha, at, target, id, level, 0, type, variant, hitBox, scale, scale,
                                             false, 0.0f, size);
    if (type == kStageBoss) m_pBoss = u;
}

// Works between waves: setWave1 takes this tick off, and checkMonCount puts it back once the
// room's groups are used up. It waits until no enemy lives, opens the gate, then waits for the
// hero to walk through before it starts the next room.
void TEST_SCENE::update2(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMon()) return;
    // Room 4 has no gate to open, yet this tick can still be scheduled there: a boss stage skips
    // setWave1, and on other stages checkMonCount puts it back. Without this return it would go on
    // to a fifth room.
    if (m_nRoomNum > 3) return;
    const bool boss = isBossStage();
    C_UNIT* hero = m_pHero.get();
    if (m_nRoomNum == 0) {
        // Set before setWave1, which stores it as the wave number and starts the gimmick that
        // places things by it.
        m_nRoomNum = 1;
        setWave1(0);
        m_bSkillBtnRefresh = true;
        if (hero) hero->setIdle();
        m_way.enterRoom(1);
        return;
    }
    const int r = m_nRoomNum;
    C_BULLETMGR::init()->deleteMonBulletAll();
    // This tick comes round again until the hero has left, so m_bRoomCleared makes the gate open
    // and the counters rise once per room.
    if (!m_bRoomCleared[static_cast<size_t>(r - 1)]) setWaveClearBgMove(r);
    if (!hero || !hero->getSprite()) return;
    // The next room starts when the hero is more than 50 px past the far edge of room r, not as
    // soon as he touches it.
    if (!(hero->getSprite()->getPositionX() > kRoomWidth * static_cast<float>(r) + 50)) return;

    m_nRoomNum = r + 1;
    if (m_nRoomNum < 4) {
        setWave1(0);
        m_bSkillBtnRefresh = true;
        setWaveNextBgMove(m_nRoomNum);
        if (m_nRoomNum == 2) hero->setIdle();
        m_way.enterRoom(m_nRoomNum);
        return;
    }
    m_way.enterRoom(4);
    if (!boss) {
        // setWave1 starts checkMonCount here too, so groups counted for room 4 spawn beside the
        // final monster.
        setWave1(0);
        m_bSkillBtnRefresh = true;
        setWaveNextBgMove(4);
        createMonster(Vec2(kRoomWidth * 4 - 480, kGroundY), Vec2(hero->getSprite()->getPositionX(), kGroundY),
                      stageCell(kFinalIdColumn), stageCell(m_variant.finalLevelColumn), kStageMonster, 0, Rect(0, 0, 80, 60), 1.0f,
                      2.0f);
        schedule(&TEST_SCENE::checkClear, 1.0f, kRepeatForever, 2.0f);
        return;
    }
    prepareHeroForBoss(hero);
    // While the show runs, units, bullets, cooldowns and the camera get no tick from update1.
    // setWaveBoss puts it back.
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateStageObject);
    unschedule(&TEST_SCENE::updateJoystick);
    // The boss spawns 1 s after the text starts, and the camera sequence calls setBossEffect 1.5 s
    // after it, so m_pBoss is filled by then. Keep that order when changing a delay.
    runAction(Sequence::create(DelayTime::create(m_variant.bossTextDelay), CallFunc::create([this] { setWaveBossText(); }),
                               DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(1.0f); })));
    setWaveNextBgMove(4);
}

// Stands in for the hero reset in setWave1, which the boss room does not call.
void TEST_SCENE::prepareHeroForBoss(C_UNIT* hero) {
    hero->setAttackCount(-10);
    hero->setIdle();
}

// Hands the room from update2 to checkMonCount, so the two do not run side by side. m_nRoomNum
// must be set before the call.
void TEST_SCENE::setWave1(float) {
    C_DATA_MANAGER* dm = store();
    unschedule(&TEST_SCENE::update2);
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss2.mp3", false, 1.0f);
    schedule(&TEST_SCENE::checkMonCount, 1.0f, kRepeatForever, 1.0f);
    schedule(&TEST_SCENE::checkFailed, 1.0f, kRepeatForever, 0);
    m_backKey.free();
    dm->setInGameWaveNum(m_nRoomNum);
    // From room 2 on the hero walks in straight from play, so his attack and run state are reset
    // at the border.
    if (m_nRoomNum >= 2) {
        if (C_UNIT* hero = m_pHero.get()) {
            hero->setAttackCount(-10);
            hero->setIdle();
            hero->setIsAttackMotion(false);
        }
        setRunFlags(false, false, false);
    }
    startStageGimmick();
}

// Spawns at most one group per one-second tick, and none while too many enemies live. With two
// groups left, two ticks spawn and a third gives the room back to update2. Some enemies may still
// be alive then; update2 waits for the last of them.
void TEST_SCENE::checkMonCount(float) {
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMonCount() > m_variant.liveForNextGroup) return;
    if (m_nRoomNum < 1 || m_nRoomNum > 4) return;
    // A reference, so the decrement below changes the member array.
    int& waves = m_nRoomGroupCount[static_cast<size_t>(m_nRoomNum - 1)];
    if (waves >= 1) {
        --waves;
        // A wave counted while the hero is down is used up without spawning.
        if (units->getHero()) setSummon(m_nRoomNum);
        return;
    }
    unschedule(&TEST_SCENE::checkMonCount);
    schedule(&TEST_SCENE::update2, 0, kRepeatForever, 0.1f);
}

void TEST_SCENE::setSummon(int room) {
    int counts[6];
    // The cap is the width of grid; a larger count from the table would read past the end of the
    // array.
    for (int k = 0; k < 6; ++k) counts[k] = std::min(stageCell(kCountColumn[k]), kMaxPerKind);
    int grid[6][kMaxPerKind];
    // Slots are drawn for the full grid, whether a kind uses them or not. Draws are independent,
    // so two monsters can get the same slot.
    for (int i = 0; i < kMaxPerKind; ++i)
        for (int k = 0; k < 6; ++k) grid[k][i] = crand() % kGridSteps;
    const int level = stageCell(kLevelColumn);
    C_UNIT* hero = m_pHero.get();
    if (!hero) hero = C_UNITMGR::init()->getHero();
    for (int k = 0; k < 6; ++k) {
        const int id = stageCell(kIdColumn[k]);
        for (int i = 0; i < counts[k]; ++i) {
            // Slot 0 lies 930 px before the room's far edge and slot 44 lies 930 - 880 = 50 px
            // before it, so the band ends short of the edge.
            const float x = kRoomWidth * static_cast<float>(room) - 930 + 20.0f * static_cast<float>(grid[k][i]);
            float y = kGroundY, y2 = kGroundY, size = 0;
            // The kind with index 4 has its own height: 170 to 189 in room 1, drawn separately for
            // start and target, and 180 in later rooms. Index 5 stays at kGroundY but gets size
            // 1.25.
            if (k == 4) {
                if (room == 1) {
                    y = 170.0f + static_cast<float>(crand() % 20);
                    y2 = 170.0f + static_cast<float>(crand() % 20);
                } else {
                    y = y2 = 180;
                }
            } else if (k == 5) {
                size = 1.25f;
            }
            // Without a hero sprite the target x falls back to 0.
            const float hx = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
            createMonster(Vec2(x, y), Vec2(hx, y2), id, level, kStageMonster, 0, Rect(0, 0, 80, 60), 1.0f, size);
        }
    }
}

// r is the room just cleared. If the hero is beyond the mark, 780 px into that room, the world
// slides left by the excess: 120 px past it moves the layers by -120. Otherwise the view stays
// where it is and the gate still opens.
void TEST_SCENE::setWaveClearBgMove(int r) {
    C_DATA_MANAGER* dm = store();
    C_UNIT* hero = m_pHero.get();
    const float mark = 780 + kRoomWidth * static_cast<float>(r - 1);
    if (hero && hero->getSprite() && hero->getSprite()->getPositionX() > mark) {
        const float x = hero->getSprite()->getPositionX();
        dm->setInGameBgLayer(m_pLayerBg4);
        dm->setInGameCharacterLayer(m_pLayerCha);
        dm->setInGameParallaxNode(_parallax_node);
        for (Node* n : worldLayers())
            n->runAction(Sequence::create(DelayTime::create(0.2f),
                                          EaseInOut::create(MoveBy::create(1.0f, Vec2(-(x - mark), 0)), 2.0f)));
    }
    // setLayerPosition takes its right limit from this number, so raising it lets the camera
    // follow the hero into the next room.
    ++m_nRoomRight;
    dm->setInGameWaveRightNum(m_nRoomRight);
    m_way.gateOpened();
    SkeletonNode* gate = m_pGate[static_cast<size_t>(r - 1)];
    gate->setTimeScale(0.5f);
    gate->setAnimation(0, "open", false);
    gate->addAnimation(0, "open_idle", true);
    m_bRoomCleared[static_cast<size_t>(r - 1)] = true;
}

// r is the room being entered, so the gate behind the hero has index r - 2: entering room 2 closes
// gate 0.
void TEST_SCENE::setWaveNextBgMove(int r) {
    C_DATA_MANAGER* dm = store();
    const bool toBoss = r == 4 && isBossStage();
    for (Node* n : {static_cast<Node*>(_parallax_node), static_cast<Node*>(m_pLayerCha), static_cast<Node*>(m_pLayerBg4)}) {
        // The boss show needs the same view whatever the camera did before, so it moves to an
        // absolute -2900. Other rooms shift 200 px from where the layers stand.
        ActionInterval* move = toBoss ? static_cast<ActionInterval*>(MoveTo::create(1.0f, Vec2(-2900, 0)))
                                      : static_cast<ActionInterval*>(MoveBy::create(1.0f, Vec2(-200, 0)));
        n->runAction(Sequence::create(DelayTime::create(0.2f), EaseInOut::create(move, 2.0f)));
    }
    if (C_UNIT* hero = m_pHero.get()) {
        // A hero still in the air is sent down with setJumpDown instead of being set idle in
        // mid-jump.
        if (hero->getIsJump() || hero->getIsJump2()) {
            if (m_variant.clearsDashOnRoomMove) hero->setIsDash(false);
            hero->setJumpDown();
        } else {
            hero->setIdle();
        }
    }
    ++m_nRoomLeft;
    // The camera's left limit comes from this number, so it moves one room on when the gate
    // closes.
    dm->setInGameWaveLeftNum(m_nRoomLeft);
    m_way.gatePassed();
    SkeletonNode* gate = m_pGate[static_cast<size_t>(r - 2)];
    gate->setTimeScale(1.0f);
    gate->setAnimation(0, "close", false);
    gate->addAnimation(0, "close_idle", true);
}

// Starts three timelines at once: the plate with 3.3 s, the bars with 3.0 s and the camera with
// 4.0 s. None waits for another, so a change to one has to be matched by hand in the rest.
void TEST_SCENE::setWaveBossText() {
    onBossShowStart();
    if (C_UNIT* hero = m_pHero.get()) {
        if (!hero->isDie()) {
            hero->setIsStop(true);
            // update2 does not take updateDash off for the show, so a dash under way is ended
            // here.
            if (isScheduled(&TEST_SCENE::updateDash)) cancelDash();
        }
    }
    const Size ui = m_pUILayer->getContentSize();
    const Vec2 centre(ui.width / 2, ui.height / 2);

    Sprite* plate = Sprite::createWithSpriteFrameName("11_Battle_boss.png");
    plate->setName("boss_plate");
    plate->setCascadeOpacityEnabled(true);
    plate->setOpacity(0);
    plate->setPosition(centre + Vec2(0, 10));
    m_pUILayer->addChild(plate);
    Sprite* name = Sprite::createWithSpriteFrameName("11_Battle_bossname.png");
    name->setCascadeOpacityEnabled(true);
    name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2 - 30);
    plate->addChild(name);
    C_DATA_MANAGER* dm = store();
    Label* label = Label::createWithTTF(bossNameText(), dm->getFontList(), dm->getFontSize()[2]);
    label->setName("boss_name");
    label->setScaleX(dm->getFontScaleX()[2]);
    label->enableOutline(Color4B(0, 0, 0, 255), 1);
    label->setPosition(name->getContentSize().width / 2, name->getContentSize().height / 2 - 5);
    name->addChild(label);
    // A Spawn lasts as long as its longest part, so the plate takes 0.5 + 0.4 + 2.0 + 0.4 = 3.3 s
    // and then removes itself.
    plate->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, centre + Vec2(0, 20)), 2.5f)),
        DelayTime::create(2.0f),
        Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.4f, centre + Vec2(0, 30)), 2.5f)),
        RemoveSelf::create()));

    const float W = m_winSize.width, H = m_winSize.height;
    struct Bar {
        float height;
        Vec2 from, to;
    };
    // The top bar covers 15 percent of the height and slides in from above the screen; the bottom
    // one is 80 px high and comes from below. Each goes back the way it came.
    for (const Bar& b : {Bar{H * 0.15f, Vec2(0, H), Vec2(0, H * 0.85f)}, Bar{80, Vec2(0, -80), Vec2(0, 0)}}) {
        LayerColor* bar = LayerColor::create(Color4B(0, 0, 0, 255), W, b.height);
        bar->setName("letterbox");
        bar->setOpacity(0);
        bar->setPosition(b.from);
        m_pUILayer->addChild(bar, INT_MAX);
        bar->runAction(Sequence::create(
            Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.5f, b.to), 2.5f)),
            DelayTime::create(2.0f),
            Spawn::create(FadeOut::create(0.3f), EaseIn::create(MoveTo::create(0.5f, b.from), 2.5f)),
            RemoveSelf::create()));
    }

    // The zoom is reached at 1.0 s, setBossEffect comes at 1.5 s and the view is back at 4.0 s,
    // when setJoysticAnimation runs. The controls are parked right away, below, not at the end of
    // this sequence.
    m_pLayerBattle->runAction(Sequence::create(
        DelayTime::create(0.5f),
        Spawn::create(EaseOut::create(MoveTo::create(0.5f, Vec2(-80, 0)), 3.0f),
                      EaseOut::create(ScaleTo::create(0.5f, 1.2f), 3.0f)),
        DelayTime::create(0.5f), CallFunc::create([this] { setBossEffect(); }), DelayTime::create(2.0f),
        Spawn::create(EaseOut::create(MoveTo::create(0.5f, Vec2(0, 0)), 3.0f),
                      EaseOut::create(ScaleTo::create(0.5f, 1.0f), 3.0f)),
        CallFunc::create([this] { setJoysticAnimation(); })));
    parkControls();
}

std::string TEST_SCENE::bossNameText() const {
    C_DATA_MANAGER* dm = store();
    // With a boss on every fifth stage the last digit is 5 or 0: stage 15 reads a SEMI_BOSS_NAME
    // text and stage 20 a BOSS_NAME text. Stage type 3 adds the suffix 03.
    const char* format = dm->getSelectStageNum() % 10 == 5 ? "SEMI_BOSS_NAME_%02d" : "BOSS_NAME_%02d";
    return dm->getTextData(stringFormat(format, m_nStageType));
}

int TEST_SCENE::bossLevel() const { return stageCell(kLevelColumn); }

// Auto play comes back if the stored setting is on and it has been unlocked; either one alone
// leaves it off.
void TEST_SCENE::resumeAfterBossShow() { setAutoPlayOnOff(store()->getAutoType() == 1 && m_bAutoUnlocked); }

void TEST_SCENE::setWaveBoss(float) {
    C_DATA_MANAGER* dm = store();
    for (Node* n : {static_cast<Node*>(m_pStageNameLabel), static_cast<Node*>(m_pNaviBar),
                    static_cast<Node*>(m_pNaviProgress), static_cast<Node*>(m_pWaveLabel)})
        if (n) n->setVisible(false);
    // Puts back the frame tick that update2 took off for the show. The show's camera is still
    // running at this point.
    schedule(&TEST_SCENE::update1, 0, kRepeatForever, 0);
    resumeAfterBossShow();
    // The boss room skipped setWave1, so the group count for room 4 is started here, with a first
    // check after 4 s.
    schedule(&TEST_SCENE::checkMonCount, 1.0f, kRepeatForever, 4.0f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss1.mp3", false, 1.0f);
    // With the layers at -2900 the start x of W + 2840 comes to W - 60, just inside the right edge
    // of the unzoomed view. The boss is created before checkClear is scheduled, so that check does
    // not start on a room still waiting for him.
    createMonster(Vec2(m_winSize.width + 2840, kGroundY), Vec2(m_winSize.width / 2 + 2344, kGroundY),
                  stageCell(kBossIdColumn), bossLevel(), kStageBoss, 1, Rect(0, 0, 240, 120), 1.5f, 0.0f);
    schedule(&TEST_SCENE::checkClear, 1.0f, kRepeatForever, 0.5f);
    dm->setInGameWaveNum(m_nRoomNum);
}

void TEST_SCENE::setBossEffect() {
    // The pointer is empty when no boss is there, and the effect is then skipped.
    if (C_UNIT* boss = m_pBoss.get()) boss->setSkillAttack();
}

// Nothing here brings the view or the controls back; the zoom and the parked layer stay until
// other code resets them.
void TEST_SCENE::setZoomInEffect() {
    m_pLayerBattle->runAction(Spawn::create(EaseOut::create(MoveTo::create(1.0f, Vec2(-80, 0)), 3.0f),
                                            EaseOut::create(ScaleTo::create(1.0f, 1.25f), 3.0f)));
    parkControls();
}

void TEST_SCENE::setWaveLabel(const char* text) {
    if (!m_pWaveLabel) return;
    const Size ui = m_pUILayer->getContentSize();
    const Vec2 at(ui.width / 2 - 25, ui.height - 30);
    // A null text gives an empty label.
    m_pWaveLabel->setString(text ? text : "");
    m_pWaveLabel->setTextColor(Color4B(255, 255, 255, 255));
    m_pWaveLabel->setPosition(at);
    m_pWaveLabel->setOpacity(0);
    m_pWaveLabel->runAction(Sequence::create(
        DelayTime::create(0.2f), Spawn::create(FadeIn::create(0.3f), EaseIn::create(MoveTo::create(0.4f, at), 2.5f))));
}

void TEST_SCENE::setOpenWaveEffect() {
    // Entries may be null, so each is tested; setCloseWaveEffect does the same when hiding them.
    for (SkeletonNode* aura : m_pAura)
        if (aura) aura->setVisible(true);
}

void TEST_SCENE::setCloseWaveEffect() {
    for (SkeletonNode* aura : m_pAura)
        if (aura) aura->setVisible(false);
}
