// The second joystick raid's map, rooms and spear gates over the stage scene's room machine.
#include "scenes/raid/RAID_SCENE_01.h"

#include <climits>

#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/ParallaxNode.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_REWARD_SHOW.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
// Runs a fixed walk through four gated rooms on top of the inherited room machine. The constructor
// fills the m_variant settings and readStageTable names the map's table and the group counts, then
// setSummon fills the current room. When a room is cleared setWaveClearBgMove slides the world and
// lifts that room's gate, and setWaveNextBgMove drops the same gate once the hero is through. The
// two share m_nRoomNum, the counters m_nRoomRight and m_nRoomLeft that they copy into the data
// manager, and m_way, which is told of the opening first and of the passing after it.
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

constexpr int kLevelColumn = 15;
constexpr int kStageMonster = 70;
}  // namespace

RAID_SCENE_01::RAID_SCENE_01() {
    m_variant.dashLength = 0.3f;
    m_variant.bringsPet = false;
    m_variant.roomMachineDelay = 1.0f;
    m_variant.naviBar = true;
    m_variant.leaveFade = 0.5f;
    // The next group comes once the last one is wiped out; the last room's monster takes the
    // level every other spawn takes.
    m_variant.liveForNextGroup = 0;
    m_variant.finalLevelColumn = kLevelColumn;
    m_variant.bossTextDelay = 0.5f;
    m_variant.lowHpEdges = false;
    m_variant.speedButtonOpacity = 255;
    m_variant.speedLabelOpacity = 255;
    m_variant.levelLabelAt = Vec2(13, -9);
    m_variant.faceDrop = 33;
    m_variant.dashButtonScale = 1.5f;
    // A stunned hero is steered and takes its buttons as its state table allows; the stick
    // publishes no direction, and a held hero keeps its run flags.
    m_variant.stunStopsControls = false;
    m_variant.heldStickClearsFlags = false;
    m_variant.publishesStickDirection = false;
    // A dash runs its full time, thorn or not.
    m_variant.dashEndsEarly = false;
    // The twin's fall holds the shots in the air as a stage's does.
    m_variant.defeatPausesProjectiles = true;
}

// If the layer can't be made the caller still gets a scene, just an empty one, so a null check on
// the result tells nothing about the raid.
Scene* RAID_SCENE_01::scene() {
    Scene* s = Scene::create();
    if (auto* layer = createWithInit<RAID_SCENE_01>()) s->addChild(layer);
    return s;
}

void RAID_SCENE_01::loadBattleSkeletons() {
    C_SPINE_MGR* spines = C_SPINE_MGR::init();
    spines->deleteAll_Mon();
    spines->loadSpineDataByStage();
    spines->loadSpineDataByEffect();
}

void RAID_SCENE_01::releaseBattleSkeletons() { C_SPINE_MGR::init()->deleteAll_Mon(); }

void RAID_SCENE_01::readStageTable() {
    // The map number is padded to two digits, so map 3 reads "thorn_wick_map_03".
    m_strStageTable = stringFormat("thorn_wick_map_%02d", store()->getSelectMapNum());
    // One entry per room in walking order, six groups in all; a change in the number of rooms has
    // to reach the gates in setBG and the range checks of both gate moves too.
    m_nRoomGroupCount = {1, 2, 2, 1};
}

std::string RAID_SCENE_01::stageTitleText() const { return store()->getTextData("TEXT_RAID_01"); }

// The bases are the running sum of the earlier maps' tens (6, 6, 4, 4, 1, 1), so no two maps share
// an index. Map 2, stage 45: s = 44, o = 44 % 40 = 4, index = 12 + 0 + 1 = 13, and the fifth place
// gives "TEXT_BOSS_SEMI_INFO_13". Stage 50 has o = 9, the same index 13, and gives
// "TEXT_BOSS_INFO_13".
std::string RAID_SCENE_01::bossTextKey(int map, int stageNum) {
    const int s = stageNum - 1;
    int o = 0, base = 0;
    switch (map) {
        case 0: o = s % 60; break;
        case 1: o = s % 60, base = 6; break;
        case 2: o = s % 40, base = 12; break;
        case 3: o = s % 40, base = 16; break;
        case 4: o = s % 10, base = 20; break;
        case 5: o = s % 10, base = 21; break;
        // An unknown map keeps o and base at 0 and so gets "TEXT_BOSS_INFO_1", whatever the stage.
        default: break;
    }
    const int index = base + o / 10 + 1;
    return stringFormat((o + 1) % 10 == 5 ? "TEXT_BOSS_SEMI_INFO_%d" : "TEXT_BOSS_INFO_%d", index);
}

std::string RAID_SCENE_01::bossNameText() const {
    C_DATA_MANAGER* dm = store();
    return dm->getTextData(bossTextKey(dm->getSelectMapNum(), dm->getSelectStageNum()));
}

void RAID_SCENE_01::setBG() {
    placeRaidPlanes();
    // Gate k closes the right end of room k + 1, which is why the gate moves below look it up by
    // room number minus one.
    for (int k = 0; k < 4; ++k)
        placeSpear(k, k < 2 ? "11_Battle_skill_spear.png" : "11_Battle_skill_spear_02.png",
                   kRoomWidth * static_cast<float>(k + 1), INT_MIN);
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    // The pickups share their x with the first three gates; the last gate has none.
    for (int i = 1; i <= 3; ++i) goods->createGoods(Vec2(kRoomWidth * static_cast<float>(i), 150));
    placeAurasAndEmitters();
}

// Plane 0 steps by four widths and the other planes by two, each starting half a step left of
// zero. With w = 100, tiles 0 and 1 stand at -200 and 200 on plane 0, and at -100 and 100 on the
// others.
float RAID_SCENE_01::tileX(int plane, int i, float w) const {
    const float fi = static_cast<float>(i);
    return plane == 0 ? w * 4 * fi - w * 2 : w * 2 * fi - w;
}

void RAID_SCENE_01::setHero() {
    const float W = m_winSize.width;
    m_pHero = C_UNITMGR::init()->createHero(m_pLayerCha, Vec2(512, 120), Vec2(W / 2 - 65, 120), 0, 0, 0, 9, 0,
                                            Rect(0, 0, 10, 50), 1.5f, 1.5f, false, 0, 0);
    if (C_UNIT* hero = m_pHero.get())
        if (hero->getSprite()) hero->getSprite()->setVisible(false);
}

// The room argument is ignored: the place comes from m_nRoomNum, which must already be the room
// being filled.
void RAID_SCENE_01::setSummon(int) {
    // One draw serves the whole call, so all five groups share its level and the hero position
    // they are sent towards.
    const SummonDraw d = drawSummon(kPoolSize);
    const float room = static_cast<float>(m_nRoomNum);
    for (int g = 0; g < kGroups; ++g) {
        // Groups count from 0 here, so index 4 is the fifth group.
        const float y = g == 4 ? 180.0f : kGroundY;
        // Places are measured back from the room's right end, 20 per step: step 3 in room 2 stands
        // at 2 * kRoomWidth - 930 + 60, which is 870 short of that room's gate.
        for (int i = 0; i < d.counts[g]; ++i)
            createMonster(Vec2(20.0f * static_cast<float>(d.step(g, i)) + kRoomWidth * room - 930, y), Vec2(d.heroX, y),
                          d.ids[g], d.level, kStageMonster, 0, Rect(0, 0, 80, 60), 1.0f, 0);
    }
}

void RAID_SCENE_01::setWaveClearBgMove(int r) {
    C_DATA_MANAGER* dm = store();
    C_UNIT* hero = m_pHero.get();
    // The mark is the same spot in each room, 780 from its left end. A hero at 900 in room 1 is
    // 120 past it, so the world slides 120 to the left; a hero at or before the mark leaves the
    // camera alone.
    const float mark = 780 + kRoomWidth * static_cast<float>(r - 1);
    if (hero && hero->getSprite() && hero->getSprite()->getPositionX() > mark) {
        const float d = hero->getSprite()->getPositionX() - mark;
        dm->setInGameBgLayer(m_pLayerBg4);
        dm->setInGameCharacterLayer(m_pLayerCha);
        dm->setInGameParallaxNode(_parallax_node);
        for (Node* n : worldLayers())
            n->runAction(
                Sequence::create(DelayTime::create(0.2f), EaseInOut::create(MoveBy::create(1.0f, Vec2(-d, 0)), 2.0f)));
    }
    // From here on everything runs whether or not the camera moved. The counter is raised before
    // it is copied, so the data manager sees the new value.
    ++m_nRoomRight;
    dm->setInGameWaveRightNum(m_nRoomRight);
    m_way.gateOpened();
    if (m_nRoomNum >= 1 && m_nRoomNum <= 4) {
        Sprite* gate = m_pSpear[static_cast<size_t>(m_nRoomNum - 1)];
        // The sideways steps cancel out (12, 8 and 4 each way), so the gate rises from its own x.
        // The closing callback comes after 0.42 s of wait and shaking and the 0.5 s lift, 0.92 s
        // in all. Despite its name, setCloseWaveEffect belongs to the lift.
        gate->runAction(Sequence::create(
            DelayTime::create(0.1f), MoveBy::create(0.08f, Vec2(12, 0)), MoveBy::create(0.08f, Vec2(-12, 0)),
            MoveBy::create(0.05f, Vec2(8, 0)), MoveBy::create(0.05f, Vec2(-8, 0)), MoveBy::create(0.03f, Vec2(4, 0)),
            MoveBy::create(0.03f, Vec2(-4, 0)),
            Spawn::create(EaseInOut::create(MoveBy::create(0.5f, Vec2(0, 600)), 3.0f), FadeOut::create(0.5f)),
            CallFunc::create([this] { setCloseWaveEffect(); })));
    }
    // The flags go by the argument, not by m_nRoomNum, and just the first three rooms set one.
    if (r >= 1 && r <= 3) m_bRoomCleared[static_cast<size_t>(r - 1)] = true;
}

void RAID_SCENE_01::setWaveNextBgMove(int) {
    C_DATA_MANAGER* dm = store();
    for (Node* n : {static_cast<Node*>(_parallax_node), static_cast<Node*>(m_pLayerCha), static_cast<Node*>(m_pLayerBg4)})
        n->runAction(
            Sequence::create(DelayTime::create(0.2f), EaseInOut::create(MoveBy::create(1.0f, Vec2(-240, 0)), 2.0f)));
    if (C_UNIT* hero = m_pHero.get()) hero->setIdle();
    ++m_nRoomLeft;
    dm->setInGameWaveLeftNum(m_nRoomLeft);
    m_way.gatePassed();
    // The hero already counts as being in the next room, so the gate behind it is two below the
    // room number: entering room 2 drops gate 0.
    if (m_nRoomNum >= 2 && m_nRoomNum <= 5) {
        Sprite* gate = m_pSpear[static_cast<size_t>(m_nRoomNum - 2)];
        // The fall of 600 must equal the lift in setWaveClearBgMove, as both are relative moves
        // and a difference would leave the gate off its place. The effect fires 0.68 s in, at the
        // first jolt after landing, and the remaining steps bring the gate back to its own x.
        gate->runAction(Sequence::create(
            DelayTime::create(0.1f),
            Spawn::create(EaseIn::create(MoveBy::create(0.5f, Vec2(0, -600)), 3.0f), FadeIn::create(0.5f)),
            MoveBy::create(0.08f, Vec2(12, 0)), CallFunc::create([this] { setOpenWaveEffect(); }),
            MoveBy::create(0.08f, Vec2(-12, 0)), MoveBy::create(0.05f, Vec2(8, 0)), MoveBy::create(0.05f, Vec2(-8, 0)),
            MoveBy::create(0.03f, Vec2(4, 0)), MoveBy::create(0.03f, Vec2(-4, 0))));
    }
}

void RAID_SCENE_01::gameStart() {
    TEST_SCENE::gameStart();
    const int mode = store()->getAutoType();
    // Any other stored mode leaves the fight with the plain start and neither timer.
    if (mode != 1 && mode != 2) return;
    schedule(&TEST_SCENE::autoPotion, 0.05f, kRepeatForever, 0);
    // Potions are checked twenty times a second from the start, skills once a second and not
    // before 3 s have passed.
    if (mode == 2) schedule(&TEST_SCENE::autoSkill, 1.0f, kRepeatForever, 3.0f);
}

void RAID_SCENE_01::setWaveBossText() {
    TEST_SCENE::setWaveBossText();
    // The wait is an action of m_pLayerBattle, so it is dropped if that layer's actions are
    // stopped or the layer goes first.
    m_pLayerBattle->runAction(
        Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { setParringBtnOn(); })));
}

// The order is part of the contract: onCostumeArrow picks the one animation that doesn't loop by
// its index, 1. A name too many won't compile, but one too few leaves a null pointer at the end,
// so kBossAnimations has to change with the list.
const char* RAID_SCENE_01::bossAnimation(int i) {
    static const char* const kNames[kBossAnimations] = {
        "enter1",
        "enter2",
        "idle",
        "left_attack_01",
        "left_attack_02",
        "left_attack_03",
        "left_hand_die",
        "left_hand_die_idle",
        "left_hand_die_right_attack_01",
        "left_hand_die_right_attack_02",
        "left_hand_die_right_attack_03",
        "left_hand_die_right_skill_attack",
        "left_next_right_hand_die",
        "left_skill_attack",
        "right_attack_01",
        "right_attack_02",
        "right_attack_03",
        "right_hand_die",
        "right_hand_die_idle",
        "right_hand_die_left_attack_01",
        "right_hand_die_left_attack_02",
        "right_hand_die_left_attack_03",
        "right_hand_die_left_skill_attack",
        "right_next_left_hand_die",
        "right_skill_attack",
        "skill_attack_03",
        "body_idle",
        "body_idle2",
    };
    // An index out of range gives an empty name rather than a null pointer.
    return i >= 0 && i < kBossAnimations ? kNames[i] : "";
}

void RAID_SCENE_01::onCostumeArrow(bool right) {
    const int last = kBossAnimations - 1;
    if (right) m_nBossAniNum = m_nBossAniNum < last ? m_nBossAniNum + 1 : 0;
    else m_nBossAniNum = m_nBossAniNum - 1 < 0 ? last : m_nBossAniNum - 1;
    // "enter2" is the one entrance that plays once; every other animation loops.
    if (m_pBossPreview) m_pBossPreview->setAnimation(0, bossAnimation(m_nBossAniNum), m_nBossAniNum != 1);
}

int RAID_SCENE_01::resultRecordType() const { return store()->getSelectMapNum(); }

void RAID_SCENE_01::getStageReward() {
    setWaveLabel("");
    // The pay callback reads m_pLayerReward through `this` when it is called, not when it is made,
    // so it sees the layer only once run has returned and the member is set.
    m_pLayerReward = C_REWARD_SHOW::run(
        this, m_pUILayer, getContentSize(), [this] { setClearParticle(); },
        [this] { C_REWARD_SHOW::pay(m_pUILayer, m_winSize, m_pLayerReward); }, [this] { setClearPop(); });
}
