// The stage types' gimmicks: hazards that fall, crawl or wait in the rooms and stage objects
// that hold a room shut until they are destroyed. Room gimmicks come a second after each room
// starts; the timed hazards of types 1, 8 and 12 come on a random countdown that runs only
// while enemies live.
#include <climits>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "state/C_DATA_MANAGER.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Column of the stage row whose value is the level of placed objects. rollingHazardDamage uses the
// same value as its row in monster_stat.
constexpr int kLevelColumn = 15;
}  // namespace

// Called at the end of setWave1, so m_nRoomNum must already hold the room that is starting. Types
// with a room method pick it through the member pointer; a type without a case returns before the
// pointer, still null, could be called.
void TEST_SCENE::startStageGimmick() {
    const int type = store()->getSelectStageType();
    void (TEST_SCENE::*room)() = nullptr;
    switch (type) {
        case 2: room = &TEST_SCENE::setStageObject2; break;
        case 3: room = &TEST_SCENE::setStageObject3; break;
        case 4: room = &TEST_SCENE::setStageObject4; break;
        case 5: room = &TEST_SCENE::setStageObject5; break;
        case 6: room = &TEST_SCENE::setStageObject6; break;
        case 7: room = &TEST_SCENE::setStageObject7; break;
        case 9: room = &TEST_SCENE::setStageObject9; break;
        case 10: room = &TEST_SCENE::setStageObject10; break;
        case 11: room = &TEST_SCENE::setStageObject11; break;
        case 1:
        case 8:
        case 12:
            // Scheduled in room 1 alone, because the repeating tick runs on through the later
            // rooms until the boss show or setUnSchedule takes it off.
            if (m_nRoomNum == 1) schedule(&TEST_SCENE::updateStageObject, 0.1f, kRepeatForever, 1.0f);
            return;
        default: return;
    }
    // The room method reads m_nRoomNum when it runs, a second after this call, not when it is
    // queued.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this, room] { (this->*room)(); })));
}

// With no enemy alive the method returns before subtracting dt, so the rest of the wait is kept
// for the next wave instead of running out in an empty room.
void TEST_SCENE::updateStageObject(float dt) {
    if (!C_UNITMGR::init()->getMon()) return;
    m_fStageObjectTime -= dt;
    if (m_fStageObjectTime > 0) return;
    const int type = store()->getSelectStageType();
    switch (type) {
        case 1:
            // The base plus 0 to 29 tenths gives a wait of 7.0 to 9.9 s. Types 8 and 12 add 0 to
            // 14 tenths, which gives 1.5 to 2.9 s and 1.0 to 2.4 s.
            m_fStageObjectTime = timedGimmickWait(1) + 0.1f * static_cast<float>(crand() % 30);
            setStageObject1();
            break;
        case 8:
            m_fStageObjectTime = timedGimmickWait(8) + 0.1f * static_cast<float>(crand() % 15);
            setStageObject8();
            break;
        case 12:
            m_fStageObjectTime = timedGimmickWait(12) + 0.1f * static_cast<float>(crand() % 15);
            setStageObject12();
            break;
        default: break;
    }
}

float TEST_SCENE::timedGimmickWait(int type) const { return type == 1 ? 7.0f : type == 8 ? 1.5f : 1.0f; }

int TEST_SCENE::rollingHazardDamage() const {
    // The stage level is the row here. With a cell value of 40 and difficulty 2 the damage comes
    // to 2 * 40 * 3 = 240.
    const int attack = store()->getXmlGameInt("monster_stat", stageCell(kLevelColumn), 3);
    return 2 * attack * (store()->getStageDifficulty(1) + 1);
}

// Difficulty 0, 1 and 2 give 5, 10 and 15, so the lowest difficulty still leaves the damage
// formulas a factor above zero.
int TEST_SCENE::difficultyStep(int type) const { return 5 * store()->getStageDifficulty(type) + 5; }

// Can return null or a bullet without a sprite; nothing is put on the layer then, and callers that
// start a move check both again. The sprite joins the character layer, so the position is in that
// layer's coordinates and the hazard scrolls with the room.
C_BULLET* TEST_SCENE::layHazard(int type, int damage, int kind, const Vec2& at) {
    C_BULLET* b = C_BULLETMGR::init()->createBullet(type, static_cast<float>(damage), 0, kind);
    if (!b || !b->getSprite()) return b;
    b->getSprite()->setPosition(at);
    m_pLayerCha->addChild(b->getSprite(), INT_MAX);
    return b;
}

// Stage objects are created as units by C_UNITMGR, with typeCode telling them from the wave
// monsters. The target is the hero's x at the object's own height, or the object's own x when
// there is no hero sprite.
void TEST_SCENE::placeObject(int typeCode, const Vec2& at) {
    C_UNIT* hero = m_pHero.get();
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : at.x;
    C_UNITMGR::init()->createMon(m_pLayerCha, at, Vec2(heroX, at.y), 1, stageCell(kLevelColumn), 0, typeCode, 0,
                                 Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0.0f, 0.0f);
}

// The value in room is the x of the room's far edge. The first object stands 770 to 670 px before
// it, the second 340 to 140 px. Since a is part of both positions, the gap is 430 + b, so the two
// are at least 430 px apart.
void TEST_SCENE::placeObjectPair(int typeCode, float y) {
    const float a = static_cast<float>(crand() % 101);
    const float b = static_cast<float>(crand() % 101);
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    placeObject(typeCode, Vec2(room - 770 + a, y));
    placeObject(typeCode, Vec2(room - 340 + a + b, y));
}

void TEST_SCENE::setStageObject1() {
    const int damage = rollingHazardDamage();
    // Starts 50 to 199 px beyond the far edge, then crosses to the left at 1200 / 20 = 60 px a
    // second.
    const float x = kRoomWidth * static_cast<float>(m_nRoomNum) + 50 + static_cast<float>(crand() % 150);
    if (C_BULLET* b = layHazard(101, damage, 1010, Vec2(x, 97)))
        if (b->getSprite()) b->getSprite()->runAction(MoveBy::create(20.0f, Vec2(-1200, 0)));
}

void TEST_SCENE::setStageObject2() {
    // Difficulty 1 on stage number 3 gives 20 * 10 * 3 + 50 = 650.
    const int damage = 20 * difficultyStep(2) * store()->getSelectStageNum() + 50;
    const float a = static_cast<float>(crand() % 101);
    const float b = static_cast<float>(crand() % 101);
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    layHazard(102, damage, 1020, Vec2(room - 770 + a, kGroundY));
    layHazard(102, damage, 1020, Vec2(room - 340 + a + b, kGroundY));
}

void TEST_SCENE::setStageObject3() { placeObjectPair(100, 190); }
void TEST_SCENE::setStageObject4() { placeObjectPair(104, kGroundY); }

void TEST_SCENE::setStageObject5() {
    const int damage = 50 * difficultyStep(5) * store()->getSelectStageNum() + 100;
    // Twelve hazards stand at x = 200, 400 and so on up to 2400. m_nRoomNum plays no part, so the
    // positions are the same whichever room starts.
    for (int x = 200; x <= 2400; x += 200) layHazard(105, damage, 1050, Vec2(static_cast<float>(x), 100));
}

void TEST_SCENE::setStageObject6() { placeObjectPair(106, kGroundY); }
void TEST_SCENE::setStageObject7() { placeObjectPair(107, kGroundY); }

void TEST_SCENE::setStageObject8() {
    const int damage = 50 * difficultyStep(8) * store()->getSelectStageNum() + 200;
    // Picks one of ten columns 100 px apart, from 860 px before the far edge (k = 0) to 40 px
    // beyond it (k = 9).
    const int k = crand() % 10;
    dropHazard(108, damage, 1080, kRoomWidth * static_cast<float>(m_nRoomNum) - 860 + 100.0f * static_cast<float>(k));
}

void TEST_SCENE::dropHazard(int type, int damage, int kind, float x) {
    // Falls from y 340 to y 60 in 2 s, slowly at first because of the ease. The dust is removed
    // after the same 2 s, so the two durations must change together. The dust is shown even if no
    // bullet could be made.
    if (C_BULLET* b = layHazard(type, damage, kind, Vec2(x, 340)))
        if (b->getSprite()) b->getSprite()->runAction(EaseIn::create(MoveBy::create(2.0f, Vec2(0, -280)), 3.0f));
    // The dust marks where it lands.
    SkeletonNode* dust = makeSkeleton("monster/object/8stage_object_dust", 1.0f, 0.5f);
    dust->setName("hazard_dust");
    dust->setPosition(x, kGroundY);
    dust->setAnimation(0, "8stage_object_dust", true);
    m_pLayerCha->addChild(dust, INT_MAX);
    dust->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
}

void TEST_SCENE::setStageObject9() { placeObjectPair(109, kGroundY); }

void TEST_SCENE::setStageObject10() {
    const float c = static_cast<float>(crand() % 201);
    // A single object, 610 to 410 px before the far edge.
    placeObject(110, Vec2(kRoomWidth * static_cast<float>(m_nRoomNum) - 610 + c, kGroundY));
}

void TEST_SCENE::setStageObject11() {
    const int damage = 200 * difficultyStep(11) * store()->getSelectStageNum() + 400;
    const float room = kRoomWidth * static_cast<float>(m_nRoomNum);
    layHazard(111, damage, 1110, Vec2(room - 720, kGroundY));
    layHazard(111, damage, 1110, Vec2(room - 240, kGroundY));
}

void TEST_SCENE::setStageObject12() {
    const int damage = 100 * difficultyStep(12) * store()->getSelectStageNum() + 500;
    const int k = crand() % 10;
    // The same ten columns as type 8, but laid at a height of 190 and with no move started here.
    layHazard(112, damage, 1120, Vec2(kRoomWidth * static_cast<float>(m_nRoomNum) - 860 + 100.0f * static_cast<float>(k), 190));
}
