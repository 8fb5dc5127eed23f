// The joystick raid's frame and boss loop: the raid map, the warrior with its pets, the Ruvir
// asleep behind its sealing stone, the crystals and minion groups once it wakes, and the clear.
#include "scenes/raid/RAID_SCENE_TEST.h"

#include <algorithm>
#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "engine/visuals/TextureCache.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "engine/visuals/Label.h"

using namespace eng;

namespace {
// Builds the raid in the stage scene's hooks, then lets a polled loop drive it to the clear. The
// planes, units and table state are laid out first. From then on update2 reads the boss's state:
// the first time it is 1, the crystals are made and the win and defeat checks start, and from 1
// upward a countdown keeps calling setSummon. Summons are placed from m_nRoomNum, which therefore
// has to be set before the first one. checkClear polls for an empty field, unschedules the loops
// and queues the result as delayed actions on the scene itself.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// The raid's planes, far to front (the far two are the day dungeon's).
const char* const kTiles[4] = {"bg/raid/04.jpg", "bg/raid/03.png", "bg/raid/02.png", "bg/raid/01.png"};

constexpr int kGroupIdColumn = 3;     // 3..7: unit numbers of groups 1..5
constexpr int kBossIdColumn = 8;
constexpr int kGroupCountColumn = 9;  // 9..13: units in groups 1..5
constexpr int kLevelColumn = 15;
// Steps run 0..44, so the widest offset is 44 * 20 = 880 px.
constexpr int kOffsetSteps = 45;      // 20-px steps across a room
constexpr float kWorldStartX = -256;
const Rect kMinionBox(0, 0, 80, 60);
const Rect kSealBox(0, 0, 40, 60);
}  // namespace

// The variant is filled in the constructor so that it is complete before createWithInit runs init.
// restartEnergy uses the same kEnergy that the result handler compares against, and heroStartX
// matches the 512 that setHero passes for the warrior.
RAID_SCENE_TEST::RAID_SCENE_TEST() {
    m_variant.parkedY = -300;
    m_variant.heroStartX = 512;
    m_variant.cameraEvery = kCameraEvery;
    m_variant.backsUpLevel = false;
    m_variant.restartEnergy = kEnergy;
    m_variant.leaveFade = 1.0f;
    m_variant.reviveStun = 3;
    m_variant.fastSpeed = 1.5f;
    m_variant.naviBar = false;
    m_variant.timeLimit = false;
    m_variant.vipSpeedKeepsTick = true;
    m_variant.castNeedsMp = true;
    m_variant.hitFlash = false;
    m_variant.autoPlaySwitches = false;
    m_variant.speedControlsAlways = true;
    m_variant.levelLabelAt = Vec2(15, -9);
    m_variant.buffIconsCentred = true;
    m_variant.testParryScale = 1.0f;
    m_variant.pauseBoard = "00_box_L.png";
    m_variant.pauseBoardScale = 1;
    m_variant.pauseButtonImage = "00_box01.png";
    m_variant.pauseButtonY = -50;
    m_variant.pauseButtonSpread = 84;
    // A fall leaves the shots in the air flying on; only the defeat box holds them.
    m_variant.defeatPausesProjectiles = false;
}

Scene* RAID_SCENE_TEST::scene() {
    Scene* s = Scene::create();
    // If the layer cannot be made, the caller still gets a scene, only an empty one.
    if (auto* layer = createWithInit<RAID_SCENE_TEST>()) s->addChild(layer);
    return s;
}

bool RAID_SCENE_TEST::init() {
    // A raid walked into counts for the story quest before the battle's state is flushed to disk.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::init()) dm->setQuest_Story_Value(15, 1);
    // The joystick is adjusted only after the stage's init has succeeded, because m_pJoystick has
    // to exist by then; a failed init leaves without touching it.
    if (!TEST_SCENE::init()) return false;
    m_pJoystick->setPosition(90, 50);
    m_pJoystick->m_touchArea = rivet::Rect(0, 0, 200, 150);
    return true;
}

void RAID_SCENE_TEST::loadBattleSkeletons() {
    C_SPINE_MGR* spines = C_SPINE_MGR::init();
    // The raid group is emptied before it is loaded, so a second raid starts from a fresh set. The
    // other order would throw away what was just loaded.
    spines->deleteAll_Raid();
    spines->loadSpineDataByRaid();
}

void RAID_SCENE_TEST::releaseBattleSkeletons() { C_SPINE_MGR::init()->deleteAll_Raid(); }

void RAID_SCENE_TEST::playBattleMusic() {
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    // The stop comes first, since stopping all tracks after playBgm would silence the raid's own
    // music too.
    sound->stopAllBgms("");
    sound->playBgm("sounds/6.bgm_tower.mp3", true, true, 1.0f);
}

void RAID_SCENE_TEST::readStageTable() {
    m_strStageTable = kStageTable;
    m_nRoomGroupCount = {1, 2, 2, 1};
    // These two lines put the boss loop back at its start: asleep, with the short first countdown
    // ahead.
    m_bBossAwake = false;
    m_fSummonTime = kFirstSummon;
}

void RAID_SCENE_TEST::releaseMapTextures() {
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The tile path serves as the key in both caches, so each image is dropped from both. The list
    // is the one placeRaidPlanes draws from, so a tile changed there is released here as well.
    for (const char* tile : kTiles) {
        textures->removeTextureForKey(tile);
        frames->removeSpriteFrameByName(tile);
    }
}

std::string RAID_SCENE_TEST::stageTitleText() const { return store()->getTextData("TEXT_MAP_INFO_0"); }

void RAID_SCENE_TEST::setBG() {
    // The planes come first because this call makes the layers that the shift, the spears and the
    // auras below work on.
    placeRaidPlanes();
    for (Node* n : {static_cast<Node*>(_parallax_node), static_cast<Node*>(m_pLayerCha), static_cast<Node*>(m_pLayerBg4)})
        n->setPositionX(kWorldStartX);
    // Spears stand at 0, 1, 2 and 3 room widths. The last three share their x with the auras, and
    // z INT_MIN + 102 against the auras' INT_MIN + 1 draws the spear over the aura.
    for (int k = 0; k < 4; ++k)
        placeSpear(k, "11_Battle_skill_spear_02.png", kRoomWidth * static_cast<float>(k), INT_MIN + 102);
    placeAurasAndEmitters();
}

// Tiles are anchored at their centre, so the spacing must equal the drawn width: 4w for the far
// plane, 2w for the others. With w = 1000 the far centres are 1900, 5900, 9900 and 13900; tile 0
// covers -100..3900 and tile 1 begins at 3900. Every plane starts 0.1w left of zero. A change of
// scale in placeRaidPlanes needs the same change here.
float RAID_SCENE_TEST::tileX(int plane, int i, float w) const {
    const float fi = static_cast<float>(i);
    return plane == 0 ? w * 1.9f + w * 4 * fi : w * 0.9f + w * 2 * fi;
}

void RAID_SCENE_TEST::placeRaidPlanes() {
    C_DATA_MANAGER* dm = store();
    // makeLayers has to run before the array below copies the layer pointers.
    makeLayers();
    m_nMapNum = dm->getSelectMapNum();
    m_nStageType = dm->getSelectStageType();

    // Every second tile is mirrored so that neighbours meet edge to edge; the far plane is drawn
    // at four times its size, the others at twice.
    Layer* layers[4] = {m_pLayerBg1, m_pLayerBg2, m_pLayerBg3, m_pLayerBg4};
    for (int k = 0; k < 4; ++k) {
        const float scale = k == 0 ? 4.0f : 2.0f;
        for (int i = 0; i < 4; ++i) {
            Sprite* tile = Sprite::create(kTiles[k]);
            const float w = tile->getContentSize().width;
            tile->setName(stringFormat("raid_tile_%d_%d", k, i));
            tile->setAnchorPoint(Vec2(0.5f, 0));
            tile->setScale(scale);
            // setScale sets both axes, so the mirroring must follow it; the other way round the
            // minus sign would be lost.
            if (i % 2 == 1) tile->setScaleX(-scale);
            tile->setPosition(tileX(k, i, w), 0);
            layers[k]->addChild(tile);
        }
    }
    // Stacking comes last, once each plane holds its tiles.
    stackLayers();
}

// k indexes m_pSpear and must stay within 0..3; getSpear hands out the same slot.
void RAID_SCENE_TEST::placeSpear(int k, const char* frame, float x, int z) {
    Sprite* spear = Sprite::createWithSpriteFrameName(frame);
    spear->setName(stringFormat("spear_%d", k));
    spear->setRotation(90);
    spear->setPosition(x, 200);
    spear->setScale(1.5f);
    m_pLayerBg4->addChild(spear, z);
    m_pSpear[static_cast<size_t>(k)] = spear;
}

void RAID_SCENE_TEST::placeAurasAndEmitters() {
    for (int k = 0; k < 3; ++k) {
        SkeletonNode* aura = makeSkeleton("effect/aura_01", 0.5f, 0.35f);
        // Names count from 1 while the m_pAura slots count from 0, so "aura_1" is slot 0 and
        // stands one room width in.
        aura->setName(stringFormat("aura_%d", k + 1));
        aura->setPosition(kRoomWidth * static_cast<float>(k + 1), 120);
        aura->setAnimation(0, "aura_01", true);
        m_pLayerBg4->addChild(aura, INT_MIN + 1);
        m_pAura[static_cast<size_t>(k)] = aura;
    }
    addBackgroundEmitters();
}

void RAID_SCENE_TEST::setHero() {
    C_DATA_MANAGER* dm = store();
    C_UNITMGR* units = C_UNITMGR::init();
    const float W = m_winSize.width;
    m_pHero = units->createHero(m_pLayerCha, Vec2(512, 120), Vec2(W / 2 - 55, 120), 0, 0, 0, 9, 0, Rect(0, 0, 12, 70),
                                1.5f, 1.5f, false, 0, 0);
    // The warrior starts invisible, though the unit itself already exists. Both the handle and the
    // sprite are checked before use.
    if (C_UNIT* hero = m_pHero.get())
        if (hero->getSprite()) hero->getSprite()->setVisible(false);

    // The selected pets in button order; only five places stand beside the hero.
    m_nPetNum.fill(-1);
    int count = 0;
    // Takes the first five chosen buttons out of 16 and ignores later ones. With buttons 2, 5 and
    // 9 chosen, m_nPetNum becomes 2, 5, 9, -1, -1, and slot k of m_pPets belongs to entry k.
    for (int j = 0; j < 16 && count < kPets; ++j)
        if (dm->getPetSelectBtn(j)) m_nPetNum[static_cast<size_t>(count++)] = j;
    // Pets stand 30 px apart: -10, 20, 50, 80, 110. The third pet's literal x values, 50 and W / 2
    // - 35, are the same formulas at k = 2, so a new spacing must be carried over to them by hand.
    for (int k = 0; k < count; ++k) {
        const float fk = static_cast<float>(k);
        const int pet = m_nPetNum[static_cast<size_t>(k)];
        // The third pet walks higher and smaller, behind the others.
        m_pPets[static_cast<size_t>(k)] =
            k == 2 ? units->createHero(m_pLayerCha, Vec2(50, 180), Vec2(W / 2 - 35, 180), pet, 0, 0, 4, 1,
                                       Rect(0, 0, 60, 50), 1.5f, 1.5f, true, 200, 0)
                   : units->createHero(m_pLayerCha, Vec2(30 * fk - 10, 150), Vec2(W / 2 - 95 + 30 * fk, 150), pet, 0, 0,
                                       4, 1, Rect(0, 0, 60, 50), 3, 3, true, 100, 0);
    }
    // m_pPet is a raw pointer to the first pet, while m_pPets keeps the handles. With no pet
    // chosen it is left untouched.
    if (count > 0) m_pPet = m_pPets[0].get();

    const int level = stageCell(kLevelColumn);
    m_pBoss = units->createMon(m_pLayerCha, Vec2(512, kGroundY), Vec2(W / 2 + 2344, kGroundY), stageCell(kBossIdColumn),
                               level, 0, kBossCode, 1, Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0, 0);
    // The stone's handle is not kept: update2 learns of the waking from the boss's own state, not
    // from the stone.
    units->createMon(m_pLayerCha, Vec2(512, kGroundY), Vec2(212, kGroundY), 1, level, 0, kStoneCode, 0, kSealBox, 1, 1,
                     false, 0, 0);
    m_bSkillBtnRefresh = true;
}

// --- The boss loop

void RAID_SCENE_TEST::update2(float dt) {
    // This stands before the boss check, so the key is freed even when there is no boss.
    if (!m_backKey.isFreed()) m_backKey.free();
    C_UNIT* boss = m_pBoss.get();
    // Without a boss unit the countdown stands still, so no further summons come.
    if (!boss) return;
    const int phase = boss->getState();
    // The flag makes this block run once, however many ticks the boss spends in state 1.
    if (phase == 1 && !m_bBossAwake) {
        m_bBossAwake = true;
        C_UNITMGR* units = C_UNITMGR::init();
        const int level = stageCell(kLevelColumn);
        // Index 0 holds the Ruvir's left hand, index 1 its right.
        units->createMon(m_pLayerCha, Vec2(300, kGroundY), Vec2(212, kGroundY), 1, level, 0, kCrystalCode, 0, kSealBox, 1,
                         1, false, 0, 0);
        units->createMon(m_pLayerCha, Vec2(724, kGroundY), Vec2(212, kGroundY), 1, level, 1, kCrystalCode, 0, kSealBox, 1,
                         1, false, 0, 0);
        // The win check waits 2 s before its first look, then both checks repeat every second. The
        // crystals are made above, before either check can run.
        schedule(&TEST_SCENE::checkClear, 1.0f, kRepeatForever, 2.0f);
        schedule(&TEST_SCENE::checkFailed, 1.0f, kRepeatForever, 0);
        // setSummon multiplies the room width by this number, so it is set before the countdown
        // below can fire.
        m_nRoomNum = 1;
    }
    if (phase >= 1) {
        m_fSummonTime -= dt;
        if (m_fSummonTime <= 0) {
            // The countdown restarts at the full 10 s and drops any overshoot, so a late tick
            // pushes later summons back slightly.
            m_fSummonTime = kSummonEvery;
            setSummon(1);
        }
    }
}

RAID_SCENE_TEST::SummonDraw RAID_SCENE_TEST::drawSummon(int poolSize) {
    SummonDraw d{};
    for (int g = 0; g < kGroups; ++g) {
        d.ids[g] = stageCell(kGroupIdColumn + g);
        // The cut keeps i below poolSize, so step() never reads into the next group's share or
        // past the end of the vector.
        d.counts[g] = std::min(stageCell(kGroupCountColumn + g), poolSize);
    }
    d.level = stageCell(kLevelColumn);
    d.poolSize = poolSize;
    // Steps are drawn for full pools whatever the counts are: 5 * 50 = 250 values, laid out group
    // by group. step(2, 3) reads index 2 * 50 + 3 = 103.
    d.steps.resize(static_cast<size_t>(kGroups * poolSize));
    for (int& v : d.steps) v = crand() % kOffsetSteps;
    C_UNIT* hero = m_pHero.get();
    // With no hero or no sprite, the summon heads for x = 0.
    d.heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : 0;
    return d;
}

void RAID_SCENE_TEST::setSummon(int summon) {
    // ids and counts below point into this draw, so it must live until the loops end.
    const SummonDraw d = drawSummon(kPoolSize);
    const int* ids = d.ids;
    const int* counts = d.counts;
    const int level = d.level;
    const float hx = d.heroX;
    const float wave = static_cast<float>(m_nRoomNum);
    auto make = [&](const Vec2& at, float toY, int id, float size) {
        C_UNITMGR::init()->createMon(m_pLayerCha, at, Vec2(hx, toY), id, level, 0, kMinionCode, 0, kMinionBox, 1, 1,
                                     false, 0, size);
    };
    // The leader is one extra unit on top of the counts, of a random group's kind and with size
    // 1.5 where the others pass 0. The boss loop passes 1 and so never brings one.
    if (summon != 1) {
        const int leader = ids[crand() % kGroups];
        make(Vec2(kRoomWidth * wave - 480, kGroundY), kGroundY, leader, 1.5f);
    }
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < counts[g]; ++i) {
            // The offset spans 0..880, which puts units between 930 and 50 px short of the room's
            // right edge. In room 1, step 10 gives 200 - 930, or 730 px short of it.
            const float x = 20.0f * static_cast<float>(d.step(g, i)) + kRoomWidth * wave - 930;
            float y = kGroundY, toY = kGroundY;
            if (g == 4) {
                if (summon == 1) {
                    // Start and target heights are rolled separately, so each unit of this group
                    // may climb or sink on its way; the other branch keeps it level.
                    y = 170.0f + static_cast<float>(crand() % 20);
                    toY = 170.0f + static_cast<float>(crand() % 20);
                } else {
                    y = toY = 180;
                }
            }
            make(Vec2(x, y), toY, ids[g], 0);
        }
    }
}

void RAID_SCENE_TEST::checkClear(float) {
    C_UNIT* hero = m_pHero.get();
    // A fallen or halted hero only postpones the win: the check stays scheduled and looks again a
    // second later.
    if (!hero || hero->isDie() || hero->getIsStop()) return;
    C_UNITMGR* units = C_UNITMGR::init();
    if (units->getMon()) return;

    m_bClearing = true;
    unschedule(&TEST_SCENE::checkMonCount);
    unschedule(&TEST_SCENE::checkClear);
    unschedule(&TEST_SCENE::bulletUpdate);
    // Nothing may come or fall once the raid is won.
    unschedule(&TEST_SCENE::checkFailed);
    unschedule(&TEST_SCENE::update2);
    store()->saveDeadMonEa();
    m_bSkillBtnRefresh = false;
    // With the button off, no pause box can be opened from it while the result is pending.
    if (m_pPauseBtn) m_pPauseBtn->setTouchEnabled(false);
    if (C_UNIT* copy = units->getHeroCopy()) copy->setDie();
    C_BULLETMGR::init()->stopAllAction();
    C_SKILLMGR::init()->stopAllSkill();
    C_MON_SKILLMGR::init()->stopAllSkill();
    // Both delays run as actions on this scene, so a stopAllActions on it within these 4 s would
    // cancel the result. The unscheduling is timed half a second ahead of setClearPop.
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { setUnSchedule(); })));
    runAction(Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { setClearPop(); })));
}

// --- The parry

void RAID_SCENE_TEST::setSkill() {
    TEST_SCENE::setSkill();
    // The parry button and its label are placed from the layer's right edge, so they keep their
    // distance from it at any width.
    const float W = m_pJoystickLayer->getContentSize().width;
    m_pParryBtn = makeButton("11_battle_parry.png", m_pJoystickLayer, Vec2(W - 182, 63), "parry_button");
    m_pParryBtn->setScale(1.5f);
    m_pParryBtn->setIsSound(false);
    m_pParryBtn->addTouchEventListener([this](Ref*, ui::TouchEventType t) {
        // The parry fires on the press, not the release, and only when the hero accepts input at
        // that moment.
        if (t != ui::TouchEventType::BEGAN || heroRefusesInput(true)) return;
        // The hero itself decides whether the parry meets a blow; there is no cool-down here.
        m_pHero->setParring();
    });
    m_fParryCool = 5.0f;
    m_pParryCoolLabel = makeCoolLabel(m_fParryCool, Vec2(W - 180, 50));
    m_pParryCoolLabel->setName("parry_cool_label");
}

void RAID_SCENE_TEST::onKeyReleased(KeyCode code, Event* event) {
    // The stage handles the key first, so m_bPause is read below as that call left it.
    TEST_SCENE::onKeyReleased(code, event);
    // The test key lets the stick go while the pause box is up.
    C_DATA_MANAGER* dm = store();
    if (code != KeyCode::KEY_TEST || !m_bPause || !testKeyFreesStick()) return;
    // A block type above 1 or a locked back key leaves the stick's direction as it is.
    if (dm->getBlockType() > 1 || dm->getBackKeyLock()) return;
    dm->setJoystickDirection(0);
}
