/*
 * Gives the summoned elemental its stats and drives it between Idle and Run. Idle looks for
 * monsters first, then trails the hero, and passes to Run once it is close enough; Run leaves the
 * watching to runWatch. The attack values come from C_DATA_MANAGER, and the bolts use only the
 * magic one, so the card's value does not change their damage.
 */
#include "battle/units/C_SUMMON_ELIMENTAL.h"

#include <climits>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr float kFollowBand = 45;
// Units per second, scaled by dt: a frame of 0.05 s moves it up to 6.
constexpr float kDriftSpeed = 120;
constexpr float kFloatHeight = 105;
}  // namespace

void C_SUMMON_ELIMENTAL::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int unitNum, int level, int third,
                                 int typeCode, int fifth, eng::Rect hitRect, float f1, float f2, bool ranged,
                                 float reach, float f4) {
    // The base class goes first so that the values set below have the last word.
    C_UNIT::setUnit(layer, pos, pos2, unitNum, level, third, typeCode, fifth, hitRect, f1, f2, ranged, reach, f4);
    m_isSmall = true;
    m_isGod = true;
    m_fReach = reach;
    m_isRanged = ranged;
    m_isDie = false;
    m_nUnitType = typeCode;
    m_nUnitNum = unitNum;
    buildHitBox(layer, pos, pos2, hitRect);
    m_fWalkSpeed = f1;
    m_fRunSpeed = f2;

    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    const int cards = d ? d->getCard_Legend_Value(2) : 0;
    m_dHp = m_dMaxHp = m_dHpBase = 1000000;
    m_dMp = m_dMaxMp = 100000;
    // A card value of 3 gives 2000 here and 4000 for the large attack. Without a data manager they
    // are 500 and 1000, and the magic attack is 0.
    m_dAtkSmall = m_dAtkSmallBase = cards * 500.0 + 500;
    m_dAtkLarge = m_dAtkLargeBase = cards * 1000.0 + 1000;
    m_dAtkMagic = m_dAtkMagicBase = d ? d->getMAGIC(d->getCharacterType()) : 0;
    m_fDef = m_fDefBase = m_fDefMagic = m_fDefMagicBase = 1.0f;
    m_fAcc = m_fAccBase = 2.0f;
    m_fCrtDmg = m_fCrtDmgBase = 2.0f;
    m_nProp = 0;
    m_fSkeletonScale = 0.11f;
    placeSkeleton(eng::SkeletonNode::createWithFiles("effect/card_effect/summon_elimental/summon_elimental.json",
                                                     "effect/card_effect/summon_elimental/summon_elimental.atlas"));
}

bool C_SUMMON_ELIMENTAL::updateIdleState(float dt) {
    // Stays false when watchMonsters returns true, because followHero is then not called; the
    // elemental therefore does not enter Run from here.
    bool within = false;
    // Beside the hero it holds its place in Run for a second at a time, watching for monsters.
    if (!watchMonsters(dt, attackWaitTime, 0.5f) && !followHero(kFollowBand, dt * kDriftSpeed, &within) && within)
        setRun(eng::Vec2(m_pSprite->getPositionX(), kFloatHeight));
    setOriginalColor();
    return C_UNIT::updateIdleState(dt);
}

bool C_SUMMON_ELIMENTAL::updateRunState(float dt) { return runWatch(dt, runTime, true); }

void C_SUMMON_ELIMENTAL::setBulletAttack(int n) {
    C_UNIT* target = getTargetUnit();
    if (n != 1 || !target || !target->getSprite()) return;
    const bool right = m_pSkeleton && m_pSkeleton->getScaleX() > 0;
    const eng::Vec2 start(m_pSprite->getPositionX() + (right ? 15 : -15), m_pSprite->getPositionY() + 20);
    float a = 0;
    bool first = true;
    for (float offset : {0.0f, 3.0f, -3.0f}) {
        C_BULLET* bolt = C_BULLETMGR::init()->createBullet(300, static_cast<float>(m_dAtkMagic), m_nProp, m_nUnitNum);
        if (!bolt || !bolt->getSprite()) continue;
        bolt->getSprite()->setPosition(start);
        if (m_pBgLayer) m_pBgLayer->addChild(bolt->getSprite(), INT_MAX);
        // The angle is taken once, for the first bolt that exists, and the others fan out from it.
        // With 30 the headings are 210, 213 and 207 and the sprite rotations 150, 147 and 153, all
        // in degrees.
        if (first) a = aimAt(start, target);
        first = false;
        bolt->setRadian(a + offset + 180);
        bolt->getSprite()->setRotation(180 - (a + offset));
        bolt->setSpeed(200);
    }
}
