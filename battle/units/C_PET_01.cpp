/*
 * Sets up the pet's stats and figure, moves it between following the hero and shooting, and casts
 * skills on its behalf. Idle does most of the work: it brings the pet back into view, then aims at
 * a monster in reach, then follows the hero. The inherited attack cycle calls setBulletAttack with
 * the unit number, which selects the bullet and its starting offset. Skills bypass that cycle and
 * go straight to C_SKILLMGR, aimed from the held target's position.
 */
#include "battle/units/C_PET_01.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* dm() { return C_DATA_MANAGER::getInstance(); }
constexpr float kFollowBand = 40;
}  // namespace

void C_PET_01::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int petNum, int level, int third,
                       int typeCode, int fifth, eng::Rect hitRect, float f1, float f2, bool ranged, float range,
                       float f4) {
    C_UNIT::setUnit(layer, pos, pos2, petNum, level, third, typeCode, fifth, hitRect, f1, f2, ranged, range, f4);
    setFighterFlags(typeCode, petNum, ranged, true);
    m_fReach = range;
    buildHitBox(layer, pos, pos2, hitRect);
    C_DATA_MANAGER* d = dm();
    // Table rows are read at petNum + 1, so pet 0 uses row 1. The scale has to be known before
    // placeSkeleton below applies it.
    m_fSkeletonScale = d ? static_cast<float>(std::atof(d->getXmlGameData("pet", petNum + 1, 17))) : 1.0f;

    m_dHp = m_dMaxHp = m_dHpBase = 1000000;
    m_dMp = m_dMaxMp = 100000;
    const double v = d ? d->getPetAttackValue(petNum) : 0;
    C_STONE_MGR* stones = C_STONE_MGR::getInstance();
    const double r = stones ? stones->getEquipmentOptionStatPoint(21) : 0;
    // The rune option is a percentage on top of the pet's value: 200 with 15 points gives 230. It
    // reaches only the small attack, the one setBulletAttack fires with; skills that use the magic
    // attack get the plain 200. The Base copies are what the boost timers restore.
    m_dAtkSmall = m_dAtkSmallBase = v * (1 + r * 0.01);
    m_dAtkLarge = m_dAtkLargeBase = v;
    m_dAtkMagic = m_dAtkMagicBase = v;
    m_fDef = m_fDefBase = m_fDefMagic = m_fDefMagicBase = 1.0f;
    m_fCrt = m_fCrtBase = d ? static_cast<float>(d->getCRTP(d->getCharacterType())) : 0;
    m_fCrtDmg = m_fCrtDmgBase = 2.0f;
    m_fAcc = m_fAccBase = 2.0f;
    m_fMoveSpeed = m_fMoveSpeedBase = 140;
    m_fStateTime[C_UNITSTATE::ATTACK] = m_fAttackSpeedBase = m_fAttackSpeed;

    C_SPINE_MGR* spine = C_SPINE_MGR::getInstance();
    placeSkeleton(eng::SkeletonNode::createWithData(spine ? spine->getSkeletonData_Pet(petNum) : nullptr));
    m_nProp = d ? d->getXmlGameInt("pet", petNum + 1, 2) : 0;
}

bool C_PET_01::updateIdleState(float dt) {
    // A pet still past the window's edge keeps up with the hero before it aims: a wide boss is in
    // range from there, and it would shoot from where the player never sees it.
    if (!shown() && followHero(kFollowBand, m_fMoveSpeed * dt)) return true;
    // A monster in range takes a second of aiming; otherwise the pet keeps up with the hero.
    if (watchMonsters(dt, searchTime, 1.0f)) return true;
    // The result is ignored on purpose of flow: the base idle update below runs whether or not the
    // pet moved. The step is speed times dt, so 140 at a dt of 0.05 moves it 7.
    followHero(kFollowBand, m_fMoveSpeed * dt);
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}

bool C_PET_01::updateRunState(float dt) {
    // Out of view the run is cut short, because only the idle state brings the pet back to the
    // hero.
    if (!shown()) return setIdle();
    return runWatch(dt, runTime, false);
}

bool C_PET_01::shown() { return C_UNITMGR::init()->getField().shows(this); }

// Radians from `from` toward `to`, unlike aimAt, which gives degrees in the opposite direction;
// the two results cannot be swapped.
float C_PET_01::getAngle(eng::Vec2 from, eng::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

void C_PET_01::setBulletAttack(int petNum) {
    C_UNIT* target = getTargetUnit();
    if (!target || !target->getSprite() || petNum > 4) return;
    // Turn first: the side the shot starts on is read below from the sign of the skeleton's x
    // scale. Pet 3 at x 100 facing left starts its shot at 90.
    faceTowards(target->getSprite()->getPositionX());
    C_BULLET* shot = C_BULLETMGR::init()->createBullet(petNum <= 3 ? 200 : 201, static_cast<float>(m_dAtkSmall),
                                                      m_nProp, petNum);
    if (!shot || !shot->getSprite()) return;
    const float ahead = petNum == 2 ? 5 : petNum == 3 ? 10 : 2;
    const float side = m_pSkeleton && m_pSkeleton->getScaleX() < 0 ? -1.0f : 1.0f;
    const eng::Vec2 start(m_pSprite->getPositionX() + side * ahead, m_pSprite->getPositionY() + 5);
    shot->getSprite()->setPosition(start);
    if (m_pBgLayer) m_pBgLayer->addChild(shot->getSprite(), INT_MAX);
    const float a = aimAt(start, target);
    shot->setRadian(a + 180);
    // The picture turns against the heading: for a target up and to the right at 45 degrees, a is
    // -135, the heading is 45 and the rotation 315, which is -45.
    shot->getSprite()->setRotation(180 - a);
    shot->setSpeed(300);
}

bool C_PET_01::setSkillAttack(eng::Node* layer, int skill, float value) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return false;
    // The slot only keeps the read of the cost table in range; the switch below still works on
    // `skill` itself.
    const int slot = skill >= 0 && skill < 18 ? skill : 0;
    if (m_dMp >= m_dSkillMp[slot]) m_dMp -= m_dSkillMp[slot];
    C_SKILLMGR* skills = C_SKILLMGR::init();
    const float x = m_pSprite->getPositionX();
    C_UNIT* target = getTargetUnit();
    // With no target, skills aimed at tx land 100 ahead on the right; skill 0 falls back to the
    // pet's own x instead.
    const float tx = target && target->getSprite() ? target->getSprite()->getPositionX() : x + 100;
    const float magic = static_cast<float>(m_dAtkMagic);
    auto cast = [&](int type, float at, float attack, float delay) {
        skills->createSkill(layer, type, eng::Vec2(at, 120), attack, delay, 1, 0, 0);
    };
    switch (skill) {
        case 0:
            changeState(C_UNITSTATE::SKILL_ATTACK);
            for (float delay : {0.0f, 0.25f, 0.5f}) cast(0, target ? tx : x, magic, delay);
            break;
        case 1:
        case 5:
            changeState(C_UNITSTATE::SKILL_ATTACK);
            // Ten casts on one spot, 0.1 s apart, the last after 0.9 s.
            for (int i = 0; i < 10; ++i) cast(skill, tx, magic, 0.1f * i);
            break;
        case 2: {
            changeState(C_UNITSTATE::SKILL_ATTACK);
            C_DATA_MANAGER* d = dm();
            const int lv = d ? d->getSkillLv(0, 2) : 0;
            if (lv < -299) break;
            int i = 0;
            // The level sets the number of casts, each 60 further right and 0.25 s later: level
            // 250 gives 250 / 100 + 2 = 4, the last at tx + 180 after 0.75 s. The body runs at
            // least once, so level -299, where the count comes to 0, still casts one.
            do {
                cast(2, tx + 60 * i, magic, 0.25f * i);
                ++i;
            } while (i < lv / 100 + 2);
            break;
        }
        // This skill leaves the pet's state alone, so an attack under way carries on. Like 4, 6
        // and 7 it strikes with the caller's value, not the pet's magic attack.
        case 3: cast(3, x + 100, value, 0); break;
        case 4:
        case 6:
        case 7:
            changeState(C_UNITSTATE::SKILL_ATTACK);
            cast(skill, x, value, 0);
            break;
        default: break;
    }
    return true;
}

void C_PET_01::setPotion(int potion) { drinkPetPotion(potion); }
