/*
 * Runs a one-room boss fight by overriding steps of the stage scene. The first update2 that finds
 * no monster starts a timed show: the map slides over, the boss's name appears, then the boss is
 * created and the checks are scheduled. Battle cards run beside this on their own gauge, whose
 * action sequence brings out the next pickup. The dungeon number read from the store picks the
 * pictures, texts and level table, so it must be read before any of them.
 */
#include "scenes/battle/DAY_DUNGEON_SCENE.h"

#include <climits>

#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

constexpr int kBossLevelColumn = 15;
const Vec2 kFirstCard(120, 110);
const Vec2 kOutOfReach(-200, 110);
}  // namespace

DAY_DUNGEON_SCENE::DAY_DUNGEON_SCENE() {
    // Filled in the constructor so that the values are in place before init runs the base class's
    // set-up.
    m_variant.parkedY = kControlsParkedY;
    m_variant.walkLeftMargin = 860;
    m_variant.walkRightMargin = 200;
    m_variant.heroStartX = 240;
    m_variant.redTimeMark = false;
    m_variant.autoPlaySwitches = false;
    m_variant.cardUseBeforeHit = true;
    m_variant.pauseButtonLocked = true;
    m_variant.naviBar = false;
    m_variant.stageName = false;
    m_variant.controlsCheck = false;
    m_variant.stopMotionTogglesUi = false;
}

Scene* DAY_DUNGEON_SCENE::scene() {
    Scene* s = Scene::create();
    // If init fails, the scene is still returned, only without a battle layer.
    if (auto* layer = createWithInit<DAY_DUNGEON_SCENE>()) s->addChild(layer);
    return s;
}

bool DAY_DUNGEON_SCENE::init() {
    // The base init has to come first: the stick changed below is used without a null check.
    if (!TEST_SCENE::init()) return false;
    // The stick takes a touch anywhere in the window and stays as visible as it was made.
    m_pJoystick->m_touchArea = rivet::Rect(0, 0, m_winSize.width, m_winSize.height);
    m_pJoystick->setOpacity(255);
    return true;
}

void DAY_DUNGEON_SCENE::loadBattleSkeletons() {
    C_SPINE_MGR* spines = C_SPINE_MGR::init();
    spines->deleteAll_WeekDungeon();
    spines->loadSpineDataByWeekDungeon();
}

void DAY_DUNGEON_SCENE::releaseBattleSkeletons() { C_SPINE_MGR::init()->deleteAll_WeekDungeon(); }

void DAY_DUNGEON_SCENE::readStageTable() {
    C_DATA_MANAGER* dm = store();
    m_nDungeon = dm->getBossWeekNum();
    m_nDifficulty = dm->getBossWeekDifficulty(m_nDungeon);
    m_strStageTable.clear();
    m_nRoomGroupCount.fill(0);
}

void DAY_DUNGEON_SCENE::setBG() {
    makeLayers();
    m_nMapNum = store()->getSelectMapNum();
    // Dungeons count from 0, but pictures, texts and tables from 1: dungeon 0 uses bg/dungeon/1
    // and the table ending in 01.
    m_nStageType = m_nDungeon + 1;

    // Four columns; the first and third are mirrored so the columns join without a seam.
    const std::string tiles[4] = {"bg/raid/04.jpg", "bg/raid/03.png", stringFormat("bg/dungeon/%d/02.png", m_nStageType),
                                  stringFormat("bg/dungeon/%d/01.png", m_nStageType)};
    Layer* layers[4] = {m_pLayerBg1, m_pLayerBg2, m_pLayerBg3, m_pLayerBg4};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            Sprite* tile = Sprite::create(tiles[k]);
            const float w = tile->getContentSize().width;
            const float scale = k == 0 ? 4.0f : 2.0f;
            tile->setAnchorPoint(Vec2(0.5f, 0));
            tile->setScale(scale);
            if (i % 2 == 0) tile->setScaleX(-scale);
            // The anchor is the middle of the bottom edge, so neighbours stand one scaled width
            // apart. With w = 100 at scale 2 the centres are 90, 290, 490 and 690, and the first
            // tile covers -10 to 190. At scale 4 they start at 190 and step by 400, again from
            // -10. Mirroring turns a tile about its centre and leaves the covered span as it was.
            const float x = k == 0 ? 1.9f * w + 4 * w * static_cast<float>(i) : 0.9f * w + 2 * w * static_cast<float>(i);
            tile->setPosition(x, 0);
            layers[k]->addChild(tile);
        }
    }

    stackLayers();

    SkeletonNode* figure = SkeletonNode::createWithData(C_SPINE_MGR::init()->getSkeletonData_LobbyObject(4));
    figure->setAnimation(0, "idle", true);
    figure->setTimeScale(0.5f);
    figure->setOpacity(150);
    figure->setScale(0.22f);
    figure->setPosition(500, 120);
    m_pLayerBg3->addChild(figure);

    addBackgroundEmitters();

    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    m_pCardPickup[0] = goods->createGoods(kFirstCard);
    m_pCardPickup[1] = goods->createGoods(kOutOfReach);
    m_pCardPickup[2] = goods->createGoods(kOutOfReach);

    m_pCardCoolFrame = Sprite::createWithSpriteFrameName("22_dungeon_cool_01.png");
    m_pCardCoolFrame->setName("card_cool_frame");
    m_pCardCoolFrame->setPosition(120, 130);
    m_pCardCoolFrame->setVisible(false);
    m_pLayerCha->addChild(m_pCardCoolFrame);
    m_pCardCoolGauge = ProgressTimer::create(Sprite::createWithSpriteFrameName("22_dungeon_cool_02.png"));
    m_pCardCoolGauge->setName("card_cool_gauge");
    m_pCardCoolGauge->setPosition(120, 128);
    m_pCardCoolGauge->setVisible(false);
    m_pLayerCha->addChild(m_pCardCoolGauge);
}

void DAY_DUNGEON_SCENE::onCardsChosen(int count) {
    // The number of choices made is also the index of the next pickup, as card 0 lies in reach
    // from the start: the first choice brings card 1, the second card 2. Any other count starts no
    // cool-down.
    if (count != 1 && count != 2) return;
    m_pCardCoolFrame->setVisible(true);
    m_pCardCoolGauge->setVisible(true);
    // After the first cool-down the gauge still stands at 100, so a 0.01-second step empties it
    // before it fills again.
    m_pCardCoolGauge->runAction(Sequence::create(ProgressTo::create(0.01f, 0), ProgressTo::create(kCardCoolSeconds, 100),
                                                 CallFunc::create([this, count] { openCard(count); })));
}

void DAY_DUNGEON_SCENE::openCard(int index) {
    m_pCardCoolFrame->setVisible(false);
    m_pCardCoolGauge->setVisible(false);
    if (index < 0 || index > 2) return;
    // The handle reads as null once the pickup is gone, and then nothing moves.
    if (C_GOODS* card = m_pCardPickup[static_cast<size_t>(index)].get())
        if (SkeletonNode* look = card->getSkeleton()) look->setPosition(kFirstCard);
}

// --- The boss battle

void DAY_DUNGEON_SCENE::update2(float) {
    // Setting the room number to 1 makes every later run return here, so the show starts once.
    if (C_UNITMGR::init()->getMon() || m_nRoomNum != 0) return;
    m_nRoomNum = 1;
    if (C_UNIT* hero = m_pHero.get()) hero->setIdle();
    m_bSkillBtnRefresh = true;
    // The frame loop and the stick rest during the show. setWaveBoss schedules update1 and
    // updateJoystick again, but not updateStageObject.
    unschedule(&TEST_SCENE::update1);
    unschedule(&TEST_SCENE::updateStageObject);
    unschedule(&TEST_SCENE::updateJoystick);
    // Counted from here, the name shows at 0.1 s and the boss comes at 1.1 s, while the map slides
    // from 0.2 to 1.2 s.
    runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { setWaveBossText(); }),
                               DelayTime::create(1.0f), CallFunc::create([this] { setWaveBoss(1.0f); })));
    setWaveNextBgMove(1);
}

void DAY_DUNGEON_SCENE::setWaveNextBgMove(int) {
    for (Node* n : worldLayers())
        n->runAction(Sequence::create(DelayTime::create(0.2f),
                                      EaseInOut::create(MoveTo::create(1.0f, Vec2(-480, 0)), 2.0f)));
    m_way.gatePassed();
}

std::string DAY_DUNGEON_SCENE::bossNameText() const {
    return store()->getTextData(stringFormat("TEXT_POP_DAYDUNGEON_%02d_TITLE", m_nDungeon + 1));
}

void DAY_DUNGEON_SCENE::setWaveBossText() {
    TEST_SCENE::setWaveBossText();
    // The map comes back to its start after the show.
    for (Node* n : worldLayers())
        n->runAction(
            Sequence::create(DelayTime::create(3.5f), EaseInOut::create(MoveTo::create(1.0f, Vec2(0, 0)), 2.0f)));
}

void DAY_DUNGEON_SCENE::setWaveBoss(float) {
    C_DATA_MANAGER* dm = store();
    if (m_pPauseBtn) m_pPauseBtn->setTouchEnabled(true);
    schedule(&TEST_SCENE::update1, 0, kRepeatForever, 0);
    schedule(&TEST_SCENE::updateJoystick, 0, kRepeatForever, 0);
    // The 4-second delay counts from 1.1 s, so this check waits until about 5.1 s, when the map is
    // back.
    schedule(&TEST_SCENE::checkMonCount, 1.0f, kRepeatForever, 4.0f);
    schedule(&TEST_SCENE::checkFailed, 1.0f, kRepeatForever, 1.0f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/boss1.mp3", false, 1.0f);
    m_strStageTable = stringFormat("thorn_wick_stage_weekdungeon_%02d", m_nDungeon + 1);
    // The table name must be built first, since readStageTable left it empty. The difficulty is
    // the row, and the level found there goes to createMon.
    const int level = dm->getXmlGameInt(m_strStageTable, m_nDifficulty, kBossLevelColumn);
    m_pBoss = C_UNITMGR::init()->createMon(m_pLayerCha, Vec2(kDragonX, kGroundY), Vec2(kDragonX, kGroundY), kDragonUnit,
                                           level, 0, 401, 1, Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0.0f, 0.0f);
    schedule(&TEST_SCENE::checkClear, 1.0f, kRepeatForever, 0.5f);
    dm->setInGameWaveNum(m_nRoomNum);
}

// --- The end

void DAY_DUNGEON_SCENE::holdControlsForClear() { setAutoPlayOnOff(false); }

void DAY_DUNGEON_SCENE::setClearPop() {
    // Set before the base step, so that keepRunDrops leaves the drops alone from here on and
    // cannot save them twice.
    m_bDropsStored = true;
    TEST_SCENE::setClearPop();
}

void DAY_DUNGEON_SCENE::setClearPop1() {
    C_DATA_MANAGER* dm = store();
    // The cast drops the fraction: 83.9 s is recorded as 83.
    const int seconds = static_cast<int>(m_fPlayTime);
    const int combo = dm->getComboMax();
    dm->setWeekDungeonClearTime(m_nDungeon, m_nDifficulty, seconds);
    dm->setWeekDungeonClearCombo(m_nDungeon, m_nDifficulty, combo);
    dm->setWeekDungeonClearTimeNow(seconds);
    dm->setWeekDungeonClearComboNow(combo);
    parkControls();
    freezeBattle(false);
    stopAllActions();
    openResultPopup(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON);
}

void DAY_DUNGEON_SCENE::setFailedPop2() { openDefeat(); }

void DAY_DUNGEON_SCENE::keepRunDrops() {
    // The buttons are locked even when the drops are already stored, so this loop stands before
    // the early return.
    for (C_Button* b : m_pSkillBtn)
        if (b) b->setTouchEnabled(false);
    if (m_bDropsStored) return;
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    // Saving must come before removing, or the run's drops would be lost.
    items->saveInGameDataAll();
    items->removeInGameDataAll();
}
