// The joystick raid's stage objects: the same gimmick kinds as a story stage's, but each with
// the raid's fixed blow and fixed places in the room of the current wave, objects at level 30.
#include <climits>

#include "battle/effects/C_BULLET.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "scenes/raid/RAID_SCENE_TEST.h"

using namespace eng;

namespace {
constexpr int kObjectLevel = 30;
constexpr float kNear = 720;   // the pair's places, back from the room's right edge
constexpr float kFar = 240;
}  // namespace

void RAID_SCENE_TEST::placeRaidObject(int typeCode, const Vec2& at) {
    C_UNIT* hero = C_UNITMGR::init()->getHero();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : at.x;
    C_UNITMGR::init()->createMon(m_pLayerCha, at, Vec2(heroX, at.y), 1, kObjectLevel, 0, typeCode, 0, Rect(0, 0, 80, 60),
                                 1.0f, 1.0f, false, 0.0f, 0.0f);
}

void RAID_SCENE_TEST::placeRaidPair(int typeCode, float y) {
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    placeRaidObject(typeCode, Vec2(room - kNear, y));
    placeRaidObject(typeCode, Vec2(room - kFar, y));
}

void RAID_SCENE_TEST::setStageObject1() {
    // It rolls in from beyond the room's right edge.
    if (C_BULLET* b = layHazard(101, 100, 0, Vec2(kRoomWidth * static_cast<float>(m_nRoomNum) + 200, 95)))
        if (b->getSprite()) b->getSprite()->runAction(MoveBy::create(20.0f, Vec2(-1200, 0)));
}

void RAID_SCENE_TEST::setStageObject2() {
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    layHazard(102, 5000, 1000, Vec2(room - kNear, kGroundY));
    layHazard(102, 5000, 1000, Vec2(room - kFar, kGroundY));
}

void RAID_SCENE_TEST::setStageObject3() { placeRaidPair(100, 190); }
void RAID_SCENE_TEST::setStageObject4() { placeRaidPair(104, kGroundY); }

void RAID_SCENE_TEST::setStageObject5() {
    // A line across the whole map, whatever the wave.
    for (int k = 0; k < 18; ++k) layHazard(105, 3000, 1000, Vec2(100.0f + 150.0f * static_cast<float>(k), 100));
}

void RAID_SCENE_TEST::setStageObject6() { placeRaidPair(106, kGroundY); }

void RAID_SCENE_TEST::setStageObject7() {
    // The summoners stand at the room's two ends.
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    placeRaidObject(107, Vec2(room - 860, kGroundY));
    placeRaidObject(107, Vec2(room - 100, kGroundY));
}

void RAID_SCENE_TEST::setStageObject8() {
    const int spot = crand() % 10;
    dropHazard(108, 2000, 0, 100.0f * static_cast<float>(spot) - 860 + kRoomWidth * static_cast<float>(m_nRoomNum));
}

void RAID_SCENE_TEST::setStageObject9() { placeRaidPair(109, kGroundY); }

void RAID_SCENE_TEST::setStageObject10() {
    placeRaidObject(110, Vec2(kRoomWidth * static_cast<float>(m_nRoomNum) - 510, kGroundY));
}

void RAID_SCENE_TEST::setStageObject11() {
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    layHazard(111, 1000, 1000, Vec2(room - kNear, kGroundY));
    layHazard(111, 1000, 1000, Vec2(room - kFar, kGroundY));
}

void RAID_SCENE_TEST::setStageObject12() {
    const int spot = crand() % 10;
    layHazard(112, 1000, 0,
              Vec2(100.0f * static_cast<float>(spot) + kRoomWidth * static_cast<float>(m_nRoomNum) - 860, 190));
}
